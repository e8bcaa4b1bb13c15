#pragma once
// What the fixture generation reads and writes of the open league: its competitions, groups,
// entries, passes, pairing templates and placings; the matches it parks and keeps; the pass
// entries; the passes whose source lies in another league file; the roll of honour.
//
// The storage behind it runs inside the caller's open transaction; its procedures report
// their own failures as the storage layers do and answer with what they read.
#include "db/records/CompetitionRecords.h"
#include "db/records/FixtureRecords.h"

#include <QList>
#include <QString>

namespace qvr {

struct cCompetizione;

// A final placing that enters the roll of honour: a team of the open league, the placing it
// earned and its points in its group's standings.
struct PiazzamentoAlbo
{
    qint32 IDSquadra = 0;
    qint16 Posizione = 0;
    double Punti = 0;
};

class MagazzinoGenerazione
{
public:
    virtual ~MagazzinoGenerazione() = default;

    virtual QList<cCompetizione> ListaCompetizioni() = 0;
    virtual QList<cGirone> ListaGironiCompetizione(qint32 idCompetizione) = 0;
    virtual QList<cGirone> ListaGironi() = 0;
    virtual QList<cIscritta> ListaIscritteGirone(qint32 idGirone) = 0;
    virtual QList<cPassaGirone> ListaPassaGirone() = 0;
    virtual QList<cPassaGruppo> ListaPassaGruppo() = 0;
    // The group's templates by ascending Serie A matchday.
    virtual QList<cAccoppiamento> ListaAccoppiamentiGirone(qint32 idGirone) = 0;
    virtual QList<cPiazzamento> ListaPiazzamentiGirone(qint32 idGirone) = 0;
    // `incontriGenerati`: the run has just made a match for each of the group's pairings.
    virtual bool GironeTerminato(qint32 idGirone, bool incontriGenerati) = 0;

    // The run's matches: park the stored match with the same key (or add it), keep the
    // played matches of a group that produces none this run, and at the end delete what was
    // not parked and what lies beyond the archive's last Serie A matchday.
    virtual void ParcheggiaIncontro(cIncontro &incontro) = 0;
    virtual void ConservaGironeIncompleto(qint32 idGirone) = 0;
    virtual void Concludi() = 0;

    virtual void SvuotaIscrittaPassaggio() = 0;
    virtual void EliminaIscrittaPassaggio(const cIscrittaPassaggio &iscritta) = 0;
    virtual void AggiungiIscrittaPassaggio(const cIscrittaPassaggio &iscritta) = 0;

    // A pass whose source group or group of groups lies in league `idLega`'s file.
    virtual SquadraLega CalcolaPassaggioInterlega(qint32 idCompetizione, qint32 idGirone, qint16 xesimo,
                                                  qint32 idLega) = 0;
    virtual SquadraLega CalcolaPassaggioGruppoInterlega(qint32 idCompetizione, qint32 idGruppo, qint16 xesimo,
                                                        qint16 posYesima, qint32 idLega) = 0;

    // Replaces the ended competition's placings of the league's archive year with these.
    virtual void ScriviAlboCompetizione(const cCompetizione &competizione,
                                        const QList<PiazzamentoAlbo> &piazzamenti) = 0;
};

} // namespace qvr
