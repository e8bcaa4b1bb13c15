/*
 * Finds free players in a fixed order: build the statement, clear the marks in GiocatoreA, mark
 * the held players, then select those left unmarked. Both searches share this path and differ only
 * in the marking statement they pass in as a function. The marks are stored in the database, so
 * they outlast a search and every new one has to start by resetting them.
 */
#include "db/teams/FreePlayers.h"

#include "db/core/LeagueDb.h"
#include "db/records/RigaGiocatoreLibero.h"
#include "db/teams/RecordValues.h"

#include <functional>

namespace qvr {

namespace {
namespace THIS_FILE {

// The sort keys by code; any other code is refused.
const QString &campoOrdinamento(qint16 codice)
{
    // The position in the array is the sort code, so entries cannot be reordered freely, and the
    // range check below has to follow the array's length.
    static const QString chiavi[] = {QStringLiteral("CodiceDudud"), QStringLiteral("CostoDudud"),
                                     QStringLiteral("GiocatoreA.Nome"), QStringLiteral("Ruolo"),
                                     QStringLiteral("SquadraDiA.Nome")};
    if (codice < 0 || codice > 4)
        throw dao::jetError(dao::jet::kInvalidArgument);
    return chiavi[codice];
}

qint16 cerca(LeagueDb &db, QList<RigaGiocatoreLibero> &liberi, const FiltroLiberi &filtro,
             const std::function<void(dao::Database &)> &marca)
{
    // The caller's list is emptied at once, so a failing search leaves just the blank element 0
    // and not the results of an earlier one.
    liberi = {RigaGiocatoreLibero{}};
    // Built first: a bad sort code is refused before any mark changes.
    const QString sql = TestoSelezioneLiberi(filtro);
    dao::Database &lega = db.leagueHandle();
    // Without this reset, players marked by the previous search would stay excluded. When
    // duplicates are wanted no marking function is given, and the cleared marks let everyone
    // through.
    lega.QueryDefs()[QStringLiteral("ResettaTesserati")].Execute();
    if (marca)
        marca(lega);
    dao::Recordset rs = lega.OpenRecordset(sql, dao::dbOpenForwardOnly);
    QList<RigaGiocatoreLibero> righe{RigaGiocatoreLibero{}};
    for (; !rs.Eof(); rs.MoveNext()) {
        RigaGiocatoreLibero r;
        // The names carry their table because the player and the Serie A team both have a column
        // called Nome.
        r.ID = interoRichiesto(rs["GiocatoreA.iD"]);
        r.CodiceDudud = interoRichiesto(rs["CodiceDudud"]);
        r.CostoDudud = qint16(interoRichiesto(rs["CostoDudud"]));
        r.Extracom = booleanoRichiesto(rs["Extracom"]);
        r.Nome = nonNullo(rs["GiocatoreA.Nome"].Value()).toString();
        r.NomeSquadra = nonNullo(rs["SquadraDiA.Nome"].Value()).toString();
        r.Ruolo = qint16(interoRichiesto(rs["Ruolo"]));
        righe << r;
    }
    rs.Close();
    liberi = std::move(righe);
    // Element 0 is not a player: three rows found make a list of four, and 3 is returned.
    return qint16(liberi.size() - 1);
}

} // namespace THIS_FILE
} // namespace

QString TestoSelezioneLiberi(const FiltroLiberi &filtro)
{
    QString condizione;
    if (filtro.squadraDiA != -1)
        condizione = QStringLiteral("SquadraDiA.ID=") + QString::number(filtro.squadraDiA);
    const bool ruoli[] = {filtro.P, filtro.D, filtro.C, filtro.A};
    const int scelti = int(ruoli[0]) + int(ruoli[1]) + int(ruoli[2]) + int(ruoli[3]);
    if (scelti == 0) {
        // No player has role 5: nothing is listed.
        condizione += condizione.isEmpty() ? QStringLiteral(" Ruolo=5") : QStringLiteral(" AND Ruolo=5");
    } else if (scelti < 4) {
        // The brackets keep the role alternatives together, as AND binds tighter than OR. Team 7
        // with P and A gives "SquadraDiA.ID=7 AND (Ruolo=1 OR Ruolo=4)". With all four roles
        // chosen no role condition is added.
        condizione += condizione.isEmpty() ? QStringLiteral(" (") : QStringLiteral(" AND (");
        bool primo = true;
        for (int r = 0; r < 4; ++r) {
            if (!ruoli[r])
                continue;
            condizione += (primo ? QString() : QStringLiteral(" OR ")) + QStringLiteral("Ruolo=") + QString::number(r + 1);
            primo = false;
        }
        condizione += u')';
    }
    QString ordine = QStringLiteral(" ORDER BY ");
    // All five keys are used, separated by commas, and the semicolon after the last one ends the
    // whole statement; that is why the WHERE part is put in before this text.
    for (int i = 0; i < 5; ++i)
        ordine += THIS_FILE::campoOrdinamento(filtro.ordine[i]) + (i < 4 ? u',' : u';');

    QString sql = QStringLiteral("SELECT * FROM ListaLiberi");
    if (!condizione.trimmed().isEmpty())
        sql += QStringLiteral(" WHERE ") + condizione.trimmed();
    return sql + u' ' + ordine.trimmed();
}

// The marks are those of the stored queries MarcaTesserati and MarcaTesseratiDivisione: the
// players with a registration that has not ended (in the league, or in the division's teams)
// and a Serie A team at the latest matchday. The engine runs this form without reading the
// registrations again for every player of the archive.
qint16 CercaGiocatoriLiberi(LeagueDb &db, QList<RigaGiocatoreLibero> &liberi, bool duplicati,
                            const FiltroLiberi &filtro)
{
    // The empty function is spelled out so that both branches of the choice convert to one type;
    // cerca sees that it is empty and marks nobody.
    return THIS_FILE::cerca(db, liberi, filtro, duplicati ? std::function<void(dao::Database &)>() : [](dao::Database &lega) {
        lega.Execute(QStringLiteral(
            "UPDATE GiocatoreA SET MarkTesserato=True WHERE ID IN (SELECT Tesserato.IDGiocatore FROM Tesserato INNER "
            "JOIN GiocaIn ON GiocaIn.IDGiocatore = Tesserato.IDGiocatore WHERE Tesserato.Venduto=False AND "
            "GiocaIn.Giornata=(SELECT Max(Giornata) FROM GiornataDiA));"));
    });
}

qint16 CercaGiocatoriLiberiDivisione(LeagueDb &db, QList<RigaGiocatoreLibero> &liberi, bool duplicati,
                                     const FiltroLiberi &filtro, qint32 idDivisione)
{
    return THIS_FILE::cerca(db, liberi, filtro,
                 duplicati ? std::function<void(dao::Database &)>() : [idDivisione](dao::Database &lega) {
                     // The join through Fantasquadra ties each registration to its team's
                     // division. A player held only in another division stays unmarked and is
                     // listed as free.
                     lega.Execute(QStringLiteral("UPDATE GiocatoreA SET MarkTesserato=True WHERE ID IN (SELECT "
                                                 "Tesserato.IDGiocatore FROM (Tesserato INNER JOIN Fantasquadra ON "
                                                 "Fantasquadra.ID = Tesserato.IDSquadra) INNER JOIN GiocaIn ON "
                                                 "GiocaIn.IDGiocatore = Tesserato.IDGiocatore WHERE "
                                                 "Fantasquadra.IDDivisione=%1 AND Tesserato.Venduto=False AND "
                                                 "GiocaIn.Giornata=(SELECT Max(Giornata) FROM GiornataDiA));")
                                      .arg(idDivisione));
                 });
}

} // namespace qvr
