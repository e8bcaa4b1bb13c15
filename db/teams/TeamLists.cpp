/*
 * Builds the lists of fantasy teams and removes or empties a team by running SQL on the open
 * league's database. The list functions gather keys from a short forward-only query, close it, and
 * then load the full records through the record readers. Deletion and emptying run one statement
 * per table, in an order that matters where one table is needed to find the rows of another.
 * Nothing is undone here when a step fails, so a caller that wants all or nothing has to hold the
 * transaction.
 */
#include "db/teams/TeamLists.h"

#include "db/core/LeagueDb.h"
#include "db/records/CacheRecords.h"
#include "db/records/cFantasquadra.h"
#include "db/teams/FantasyTeams.h"
#include "db/teams/OtherLeagueCache.h"

namespace qvr {

namespace {
namespace THIS_FILE {

// The column name in `ordine` goes into the SQL text as it is, so it must come from code and not
// from user input. The IDs are collected and the recordset closed before the first full read, so
// no cursor stays open while LeggiFantasquadra runs its own queries.
void listaPerOrdine(LeagueDb &db, QList<cFantasquadra> &squadre, const QString &ordine)
{
    squadre = {cFantasquadra{}};
    dao::Recordset rs = db.leagueHandle().OpenRecordset(
        QStringLiteral("SELECT ID FROM Fantasquadra ORDER BY %1;").arg(ordine), dao::dbOpenForwardOnly);
    QList<qint32> id;
    for (; !rs.Eof(); rs.MoveNext())
        id << rs[0].Value().toInt();
    rs.Close();
    for (qint32 i : id) {
        cFantasquadra s;
        s.ID = i;
        LeggiFantasquadra(db, s);
        squadre << s;
    }
}

void eseguiIstruzione(LeagueDb &db, const QString &sql)
{
    db.leagueHandle().Execute(sql);
}

} // namespace THIS_FILE
} // namespace

void ListaFantasquadre(LeagueDb &db, QList<cFantasquadra> &squadre)
{
    THIS_FILE::listaPerOrdine(db, squadre, QStringLiteral("NumeroSquadra"));
}

void ListaFantasquadrePerNome(LeagueDb &db, QList<cFantasquadra> &squadre)
{
    THIS_FILE::listaPerOrdine(db, squadre, QStringLiteral("Nome"));
}

// A cached team is identified by league and number together, since two leagues can use the same
// number. The keys are read first and the records afterwards, in the order by name that the query
// gave.
bool ListaFantasquadreCache(LeagueDb &db, QList<cCacheFantasquadra> &squadre)
{
    squadre = {cCacheFantasquadra{}};
    dao::Recordset rs = db.leagueHandle().OpenRecordset(
        QStringLiteral("SELECT IDLega, IDSquadra FROM CacheFantasquadra ORDER BY Nome;"), dao::dbOpenForwardOnly);
    QList<cCacheFantasquadra> chiavi;
    for (; !rs.Eof(); rs.MoveNext()) {
        cCacheFantasquadra c;
        c.IDLega = rs[0].Value().toInt();
        c.IDSquadra = rs[1].Value().toInt();
        chiavi << c;
    }
    rs.Close();
    for (cCacheFantasquadra &c : chiavi) {
        // A list with a team missing would pass for the whole list.
        if (!LeggiCacheFantasquadra(db, c)) {
            squadre = {cCacheFantasquadra{}};
            return false;
        }
        squadre << c;
    }
    return true;
}

void ListaFantasquadreGiocatore(LeagueDb &db, qint32 idGiocatore, QList<SquadraDelGiocatore> &squadre)
{
    squadre = {SquadraDelGiocatore{}};
    dao::Recordset rs = db.leagueHandle().OpenRecordset(
        QStringLiteral("SELECT Fantasquadra.Nome AS Sq, Tesserato.Venduto AS Vend FROM Tesserato INNER JOIN "
                       "Fantasquadra ON Fantasquadra.ID = Tesserato.IDSquadra WHERE Tesserato.IDGiocatore=%1;")
            .arg(idGiocatore),
        dao::dbOpenForwardOnly);
    for (; !rs.Eof(); rs.MoveNext())
        squadre << SquadraDelGiocatore{rs["Sq"].Value().toString(), rs["Vend"].Value().toBool()};
    rs.Close();
}

// IDLega=0 marks rows of the open league's own teams; without that condition, rows of another
// league's team with the same number would go too. The positions are read first because the
// Iscritta rows that hold them are deleted further down.
void EliminaFantasquadra(LeagueDb &db, qint32 idSquadra)
{
    const QString t = QString::number(idSquadra);
    // The pairing templates name a team only by the position it holds in a group.
    dao::Recordset posizioni = db.leagueHandle().OpenRecordset(
        QStringLiteral("SELECT IDGirone, InPosizione FROM Iscritta WHERE IDSquadra=%1 AND IDLega=0;").arg(t),
        dao::dbOpenForwardOnly);
    // Every group's pairings of the team in one statement, which reads each group's pairings once.
    QStringList occupate;
    // A team at position 2 of group 3 adds "(IDGirone=3 AND (PosCasa=2 OR PosFuori=2))"; a second
    // group adds another such term, joined by OR.
    for (; !posizioni.Eof(); posizioni.MoveNext())
        occupate << QStringLiteral("(IDGirone=%1 AND (PosCasa=%2 OR PosFuori=%2))")
                        .arg(posizioni[0].Value().toInt())
                        .arg(posizioni[1].Value().toInt());
    posizioni.Close();
    // A team in no group leaves the list empty, and a WHERE with no condition would be a syntax
    // error.
    if (!occupate.isEmpty())
        THIS_FILE::eseguiIstruzione(db, QStringLiteral("DELETE FROM Accoppiamento WHERE %1;").arg(occupate.join(QStringLiteral(" OR "))));
    THIS_FILE::eseguiIstruzione(db, QStringLiteral("DELETE FROM Fantasquadra WHERE ID=%1;").arg(t));
    THIS_FILE::eseguiIstruzione(db, QStringLiteral("DELETE FROM Tesserato WHERE IDSquadra=%1;").arg(t));
    THIS_FILE::eseguiIstruzione(db, QStringLiteral("DELETE FROM EntryInBilancio WHERE IDSquadra=%1;").arg(t));
    // No relation ties the match sheets to their matches: both sides' sheets of the team's
    // matches go first, while the matches that name them are still there.
    const QString partite =
        QStringLiteral("(IDLegaCasa=0 AND IDCasa=%1) OR (IDLegaFuori=0 AND IDFuori=%1)").arg(t);
    THIS_FILE::eseguiIstruzione(db, QStringLiteral("DELETE FROM Tabellino WHERE (IDLega=0 AND IDSquadra=%1) OR IDIncontro IN "
                                        "(SELECT ID FROM Incontro WHERE %2);")
                   .arg(t, partite));
    THIS_FILE::eseguiIstruzione(db, QStringLiteral("DELETE FROM Incontro WHERE %1;").arg(partite));
    THIS_FILE::eseguiIstruzione(db, QStringLiteral("DELETE FROM Formazione WHERE IDLega=0 AND IDSquadra=%1;").arg(t));
    THIS_FILE::eseguiIstruzione(db, QStringLiteral("DELETE FROM Iscritta WHERE IDLega=0 AND IDSquadra=%1;").arg(t));
    // A pass's entry of the team would otherwise name a team that no longer exists.
    THIS_FILE::eseguiIstruzione(db, QStringLiteral("DELETE FROM IscrittaPassaggio WHERE IDLega=0 AND IDSquadra=%1;").arg(t));
}

void SvuotaFantasquadra(LeagueDb &db, qint32 idSquadra)
{
    const QString t = QString::number(idSquadra);
    THIS_FILE::eseguiIstruzione(db, QStringLiteral("DELETE FROM Tesserato WHERE IDSquadra=%1;").arg(t));
    THIS_FILE::eseguiIstruzione(db, QStringLiteral("DELETE FROM EntryInBilancio WHERE IDSquadra=%1;").arg(t));
    THIS_FILE::eseguiIstruzione(db, QStringLiteral("DELETE FROM Formazione WHERE IDLega=0 AND IDSquadra=%1;").arg(t));
    cFantasquadra squadra;
    squadra.ID = idSquadra;
    // The record is read in full before it is written, so the other fields go back with the values
    // they had. For an ID without a team the read fails and nothing is written.
    if (LeggiFantasquadra(db, squadra)) {
        squadra.CMTerminato = false;
        AggiornaFantasquadra(db, squadra);
    }
}

} // namespace qvr
