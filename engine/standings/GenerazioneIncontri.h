#pragma once
// The fixture generation: keeps the league's stored matches in line with its competition
// structure and the results played so far. For every group of every competition it fills the
// group's positions from its entries and from the qualification passes into it (resolved
// once their source has ended, from the standings computed now), and turns each pairing
// template into a match; a match produced again keeps its identity, scores and line-ups.
// When every group of a competition has ended, its final placings enter the roll of honour.
//
// The caller holds a transaction open around the run and commits after it. One thread.
#include "db/records/FixtureRecords.h"

#include <QHash>
#include <QList>
#include <QSet>

#include <functional>

namespace qvr {

class Classifiche;
struct cCompetizione;
struct cGirone;
class MagazzinoGenerazione;

// What a run could not settle, for its caller to report.
struct EsitoGenerazioneIncontri
{
    // Groups whose positions could not all be filled: their played matches were kept as they
    // are, and no new match was made for them.
    QList<qint32> GironiIncompleti;
    // Groups reached again through their own passes: the pass that closes the cycle stays
    // unresolved.
    QList<qint32> GironiInCiclo;
};

class GenerazioneIncontri
{
public:
    // Receives whole numbers from 0 to 100.
    using Progresso = std::function<void(int)>;

    // The storage and the standings engine of the open league outlive this object.
    GenerazioneIncontri(MagazzinoGenerazione &magazzino, Classifiche &classifiche);

    // One run. The progress, when given, goes from 0 to 100.
    EsitoGenerazioneIncontri GeneraIncontri(const Progresso *progresso = nullptr);

    // The group processed once per run; position -1 asks for nothing back. Otherwise the team
    // at that position of the group's standings once it has ended, (-1, 0) before.
    SquadraLega GeneraIncontriGirone(qint32 idCompetizione, qint32 idGirone, qint16 posizione);
    // The x-th of the ranking of the y-th placed teams of the groups of a group of groups, once
    // every one of them has ended.
    SquadraLega CalcolaPassaggioGruppo(qint32 idCompetizione, qint32 idGruppo, qint16 x, qint16 y);
    bool GironeGiaElaborato(qint32 idGirone) const { return m_gironiElaborati.contains(idGirone); }

private:
    void scriviAlbo(const cCompetizione &competizione, const QList<cGirone> &gironi);
    SquadraLega squadraDelGirone(qint32 idCompetizione, qint32 idGirone, qint16 posizione);
    bool terminato(qint32 idGirone);

    MagazzinoGenerazione &m_magazzino;
    Classifiche &m_classifiche;
    QSet<qint32> m_gironiElaborati;
    QSet<qint32> m_gironiInCorso;
    QHash<qint32, bool> m_terminati;
    EsitoGenerazioneIncontri m_esito;
};

} // namespace qvr
