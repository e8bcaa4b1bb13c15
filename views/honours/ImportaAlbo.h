#pragma once
// The roll of honour gathered from another league file of DATA: its competitions, its
// fantasy teams, or its own roll (competitions and teams paired with the ones here, then the
// placings). The other file is only read, on a connection of its own.
#include "db/records/cAlbo.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

namespace qvr {

class LeagueDb;
struct InfoLega;

namespace dao {
class Database;
}

// Another league file open read-only for one import; closed when the object goes.
class AltraLegaAlbo
{
public:
    // Opens the league-list entry's file; on failure nullptr and `errore` says why.
    static std::unique_ptr<AltraLegaAlbo> apri(LeagueDb &db, const InfoLega &lega, QString &errore);
    ~AltraLegaAlbo();
    dao::Database &db();
    const QString &nomeFile() const { return m_file; }

private:
    struct Stato;
    explicit AltraLegaAlbo(std::unique_ptr<Stato> stato, QString file);
    std::unique_ptr<Stato> m_stato;
    QString m_file;
};

// The warning for another file that cannot be read as a league.
QString AvvisoLegaIlleggibile(const QString &file, const QString &perche);
// The warning for a file without the roll-of-honour tables, naming the file.
QString AvvisoSenzaPiazzamenti(const QString &file);
QString AvvisoCompetizioneSenzaPiazzamenti(const QString &competizione);

// Every competition (team) of the other file becomes a roll entry here with the other
// file's archive year; returns how many were added (it stops at a failed write).
int ImportaCompetizioniAlbo(LeagueDb &db, dao::Database &altra);
int ImportaFantasquadreAlbo(LeagueDb &db, dao::Database &altra, qint16 anno);

// The choice a pairing row starts on (row from 1; `voci` items, the last one or two being
// "- Aggiungi -" and "- NON importare -"): paired by position while the roll here lasts,
// "- Aggiungi -" right after it, the first item later.
int SceltaPredefinitaAssociazione(int riga, int voci);

// Where a roll entry of the other file goes: an ID of this file's roll, or one of these.
inline constexpr qint32 kAlboAggiungi = -1;
inline constexpr qint32 kAlboNonImportare = -2;

struct AlboAltraLega
{
    QList<cAlboCompetizione> competizioni; // in the table's order
    QList<cAlboFantasquadra> squadre;      // by name
};
// Reads the other file's roll; false when it has no roll tables.
bool LeggiAlboAltraLega(dao::Database &altra, AlboAltraLega &albo);

struct EsitoImportaAlbo
{
    bool senzaTabella = false;            // nothing written
    bool fallito = false;                 // a write failed and was reported
    QStringList competizioniSenzaPiazzamenti;
    int piazzamentiSenzaSquadra = 0;      // skipped: their team is not in the other roll
    int piazzamentiImportati = 0;
};

// Merges the other roll: `destinoCompetizioni[i]` for competition i, `destinoSquadre[j]` for
// team j. The placings are read before anything is written.
EsitoImportaAlbo ImportaPiazzamentiAlbo(LeagueDb &db, dao::Database &altra, const AlboAltraLega &albo,
                                        const QList<qint32> &destinoCompetizioni, const QList<qint32> &destinoSquadre);
QString MessaggioPiazzamentiSenzaSquadra(int quanti);

} // namespace qvr
