#pragma once
// Loading many line-ups at once: every open-league side of the matches of one Serie A
// matchday, of a list of matches, or of every match of one open-league team. Each side's line-up is the one
// CaricaFormazioneConPunteggio gives for it (element 0 empty, then the rows with their
// grade records, by role and then name); read by matchday or by list of matches, also the one
// CaricaFormazione gives (every row, graded or not). Everything is read with a few statements in all (for a list of
// matches, one per 32 matches and the registrations once; for a matchday, for a team and for the
// Serie A matchdays of a long list that hold more than four of its matches, the grade of a
// player's matchday once however many of its competitions' line-ups he is in) instead of two
// per side.
// The rows are read straight from the statements, without recordsets. Sides of another league's teams (Formazione.IDLega not 0) are not read here: their
// roles come from that league's own file, through CaricaFormazioneConPunteggio.
// Nothing is written to the database and no transaction is begun; an engine error reaches the
// caller.
#include "db/records/cFormazione.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>

#include <memory>

namespace qvr {

class ConteggioTitolariEdEntrati;
class LeagueDb;

class FormazioniConPunteggio
{
public:
    struct Lato
    {
        qint32 idIncontro = 0;
        qint32 idSquadra = 0;
    };

    // The sides with at least one row with a grade record, by match and then team. Not for
    // line-ups read without grades.
    QList<Lato> lati() const;
    // The side's line-up with grades; only element 0 for a side with no such rows. Not for
    // line-ups read without grades.
    QList<RigaFormazioneConPunteggio> formazione(qint32 idIncontro, qint32 idSquadra) const;
    // The side's line-up as CaricaFormazione gives it: also the rows of players without a
    // grade record on the matchday. Only for line-ups read by matchday or by list of matches
    // (the team's reader reads graded rows alone).
    QList<RigaFormazione> formazioneSenzaVoti(qint32 idIncontro, qint32 idSquadra) const;
    // True when the flag of who played (Formazione.Entrato) is set, as read, on the rows of
    // exactly these players (in any order, a repeat counting once) among every row of the side,
    // also those its line-up leaves out: marking them would change nothing. Only for a match
    // whose line-ups were read by matchday with grades; false for others.
    bool entratiGiaMemorizzati(qint32 idIncontro, qint32 idSquadra, QList<qint32> giocatori) const;
    // The side's flags of who played as RegistroEntrati::Registra has just left them, set on
    // the rows of exactly these players (all of them rows of the side): what was read stays
    // what the file holds. Only for line-ups read by matchday with grades.
    void entratiMemorizzati(qint32 idIncontro, qint32 idSquadra, const QList<qint32> &giocatori);

private:
    friend struct LettoreFormazioni;
    struct Righe
    {
        QList<RigaFormazioneConPunteggio> righe;   // element 0 empty, then every row
        QSet<qint32> senzaVoto;                    // the players of rows without a grade record
    };
    QHash<QPair<qint32, qint32>, Righe> m_lati;
    // By side, the players of every row read whose flag of who played is set.
    QHash<QPair<qint32, qint32>, QList<qint32>> m_entrati;
    bool m_conRigheSenzaVoto = false;
    bool m_conVoti = true;
    bool m_conEntrati = false;
};

// The open-league sides of every match played on the Serie A matchday.
FormazioniConPunteggio CaricaFormazioniGiornataConPunteggio(LeagueDb &db, qint16 giornataDiA);
// The same sides read without their grade records, for those who show only who was fielded
// where (the site): only formazioneSenzaVoti answers.
FormazioniConPunteggio CaricaFormazioniGiornataSenzaVoti(LeagueDb &db, qint16 giornataDiA);

// The same readings for many matchdays one after another (a recalculation, the site), inside
// one transaction or read level in which nobody changes the teams' registrations or the Serie A
// teams: those are read once, at the first matchday, for all of them.
class LettoreFormazioniGiornate
{
public:
    explicit LettoreFormazioniGiornate(LeagueDb &db);
    ~LettoreFormazioniGiornate();

    FormazioniConPunteggio ConPunteggio(qint16 giornataDiA);
    FormazioniConPunteggio SenzaVoti(qint16 giornataDiA);

private:
    FormazioniConPunteggio leggi(qint16 giornataDiA, bool senzaVoti);

    struct Letture;
    LeagueDb &m_db;
    std::unique_ptr<Letture> m_letture;
};
// Every match of the open league's team. With `conteggio`, each of the team's open-league rows
// read (those of a missing match too) is also tallied there, for the team's statistics.
FormazioniConPunteggio CaricaFormazioniSquadraConPunteggio(LeagueDb &db, qint32 idSquadra,
                                                           ConteggioTitolariEdEntrati *conteggio = nullptr);
// Every match of every open-league team, each team's sides as CaricaFormazioniSquadraConPunteggio
// gives them: for those who need every team's (the team window's comparison with all teams).
// With `conteggi`, each team's rows are tallied in its entry, as `conteggio` there.
FormazioniConPunteggio CaricaFormazioniSquadreConPunteggio(LeagueDb &db,
                                                            QHash<qint32, ConteggioTitolariEdEntrati> *conteggi = nullptr);
// The open-league sides of the matches listed (any order; repeated IDs count once).
FormazioniConPunteggio CaricaFormazioniIncontriConPunteggio(LeagueDb &db, QList<qint32> incontri);

} // namespace qvr
