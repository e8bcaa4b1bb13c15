#include "db/archive/PlayerLists.h"

#include "db/archive/PlayerRow.h"

#include "db/archive/ArchiveSql.h"
#include "db/archive/SerieAMatchdays.h"
#include "db/core/LeagueDb.h"
#include "db/records/SerieARecords.h"
#include "db/settings/CampiRecord.h"

#include <functional>
#include <initializer_list>
#include <utility>

namespace qvr {

namespace {
namespace THIS_FILE {

// Runs the stored query of a team's players at a matchday and hands each row on; a failure
// goes to the error report (the rows read so far stay with the caller).
template <class PerRiga>
bool perOgniGiocatoreDellaSquadra(LeagueDb &db, const QString &procedura, qint32 idSquadra, qint16 giornata,
                                  PerRiga &&perRiga)
{
    dao::QueryDef query;
    dao::Recordset rs;
    try {
        query = db.archiveHandle().QueryDefs()[QStringLiteral("ListaGiocatoriSquadra")];
        query.SetParameter(QStringLiteral("IDSquadra"), int(idSquadra));
        query.SetParameter(QStringLiteral("Giornata"), int(giornata));
        rs = query.OpenRecordset(dao::dbOpenForwardOnly);
        for (; !rs.Eof(); rs.MoveNext())
            perRiga(rs);
        rs.Close();
        query.Close();
        return true;
    } catch (const dao::DaoError &e) {
        dao::onErrorResumeNext([&] { rs.Close(); });
        dao::onErrorResumeNext([&] { query.Close(); });
        db.GestisciErroreDB(e, procedura);
        return false;
    }
}

// Players with an appearance on the matchday; the filter leaves out the special teams
// when asked.
QString sqlGiocatoriGiornata(const QString &colonne, const QString &filtroSquadre, qint16 giornata,
                             const QString &ordine)
{
    return QStringLiteral("SELECT ") + colonne
        + QStringLiteral(" FROM SquadraDiA INNER JOIN (GiocatoreA INNER JOIN GiocaIn ON GiocatoreA.ID = "
                         "GiocaIn.IDGiocatore) ON SquadraDiA.ID = GiocaIn.IDSquadra WHERE ")
        + filtroSquadre + QStringLiteral("((GiocaIn.Giornata)=") + archivio::n(giornata) + QStringLiteral(")") + ordine
        + QStringLiteral(";");
}

const QString kFuoriSquadreSpeciali = QStringLiteral(
    "SquadraDiA.Nome<>'{SERIE ESTERA}' and SquadraDiA.Nome<>'{SERIE MINORE}' and SquadraDiA.Nome<>'{ELIMINATA}' and ");

// The rows of the players of a matchday that the filter keeps, counted by the engine.
qint16 contaGiocatori(LeagueDb &db, const QString &filtroSquadre, qint16 giornata)
{
    return qint16(
        archivio::primoValore(db.archiveHandle(), sqlGiocatoriGiornata(QStringLiteral("Count(*)"), filtroSquadre, giornata, QString()))
            .toInt());
}

// The rows of an archive statement read straight from it, its whole-number parameters set by
// name; a failure goes to the error report under `procedura` (the rows read so far stay).
bool leggiRighe(LeagueDb &db, const QString &procedura, const QString &sql,
                std::initializer_list<std::pair<QString, int>> parametri,
                const std::function<void(const dao::Row &)> &perRiga)
{
    try {
        dao::QueryDef q = db.archiveHandle().CreateQueryDef(QString(), sql);
        for (const auto &[nome, valore] : parametri)
            q.SetParameter(nome, valore);
        q.ReadRows(perRiga);
        return true;
    } catch (const dao::DaoError &e) {
        db.GestisciErroreDB(e, procedura);
        return false;
    }
}

} // namespace THIS_FILE
} // namespace

bool ListaGiocatoriSquadraDiA(LeagueDb &db, QList<qint32> &ids, qint32 idSquadra, qint16 giornata)
{
    archivio::svuota(ids);
    return THIS_FILE::perOgniGiocatoreDellaSquadra(db, QStringLiteral("ListaGiocatoriSquadraDiA"), idSquadra, giornata,
                                        [&](dao::Recordset &rs) { ids.append(rs[QStringLiteral("ID")].Value().toInt()); });
}

bool ListaGiocatoriSquadraCompleta(LeagueDb &db, QList<cGiocatoreA> &giocatori, qint32 idSquadra, qint16 giornata)
{
    archivio::svuota(giocatori);
    return THIS_FILE::perOgniGiocatoreDellaSquadra(
        db, QStringLiteral("ListaGiocatoriSquadraCompleta"), idSquadra, giornata, [&](dao::Recordset &rs) {
            giocatori.append(cGiocatoreA{});
            leggiRigaGiocatore(rs, giocatori.last());
        });
}

bool ListaGiocatoriSquadraDiABreve(LeagueDb &db, QList<GiocatoreRuolo> &giocatori, qint32 idSquadra, qint16 giornata)
{
    archivio::svuota(giocatori);
    // The stored query's rows and order, only the three columns asked for, read straight from
    // the statement: every register of a Serie A team reads its list, and a recordset kept
    // the twelve columns of each row as Variants found by name.
    return THIS_FILE::leggiRighe(
        db, QStringLiteral("ListaGiocatoriSquadraDiABreve"),
        QStringLiteral("PARAMETERS [IDSquadra] Long, [Giornata] Long; SELECT GiocatoreA.ID, GiocatoreA.Ruolo, "
                       "GiocatoreA.Nome FROM GiocatoreA INNER JOIN GiocaIn ON GiocatoreA.ID = GiocaIn.IDGiocatore "
                       "WHERE (((GiocaIn.IDSquadra)=[IDSquadra]) AND ((GiocaIn.Giornata)=[Giornata])) ORDER BY "
                       "GiocatoreA.Ruolo, GiocatoreA.Nome;"),
        {{QStringLiteral("IDSquadra"), int(idSquadra)}, {QStringLiteral("Giornata"), int(giornata)}},
        [&giocatori](const dao::Row &riga) {
            giocatori.append({qint16(riga[1].toInt()), riga[0].toInt(), riga[2].toString()});
        });
}

bool ListaGiocatoriSquadreDiABreve(LeagueDb &db, QHash<qint32, QList<GiocatoreRuolo>> &perSquadra, qint16 giornata)
{
    perSquadra.clear();
    // A list of every team read team by team went through the matchday's rows once a team.
    return THIS_FILE::leggiRighe(
        db, QStringLiteral("ListaGiocatoriSquadreDiABreve"),
        QStringLiteral("PARAMETERS [Giornata] Long; SELECT GiocaIn.IDSquadra, GiocatoreA.ID, GiocatoreA.Ruolo, "
                       "GiocatoreA.Nome FROM GiocatoreA INNER JOIN GiocaIn ON GiocatoreA.ID = GiocaIn.IDGiocatore "
                       "WHERE ((GiocaIn.Giornata)=[Giornata]) ORDER BY GiocaIn.IDSquadra, GiocatoreA.Ruolo, "
                       "GiocatoreA.Nome;"),
        {{QStringLiteral("Giornata"), int(giornata)}}, [&perSquadra](const dao::Row &riga) {
            perSquadra[riga[0].toInt()].append({qint16(riga[2].toInt()), riga[1].toInt(), riga[3].toString()});
        });
}

void ListaGiocatoriSerieAGiornata(LeagueDb &db, QList<GiocatoreInElenco> &giocatori, qint16 giornata)
{
    archivio::svuota(giocatori);
    dao::Recordset rs = db.leagueHandle().OpenRecordset(
        THIS_FILE::sqlGiocatoriGiornata(QStringLiteral("GiocatoreA.ID, GiocatoreA.Ruolo, GiocatoreA.CodiceDudud, GiocatoreA.CostoDudud, "
                                            "GiocatoreA.Extracom, GiocatoreA.Nome, SquadraDiA.ID, SquadraDiA.Nome"),
                             THIS_FILE::kFuoriSquadreSpeciali + QStringLiteral("((GiocatoreA.MarkTesserato)=true) AND "),
                             giornata, QStringLiteral(" ORDER BY SquadraDiA.Nome,GiocatoreA.Nome")),
        dao::dbOpenDynaset);
    for (; !rs.Eof(); rs.MoveNext()) {
        // Columns by position: the two ID and Nome columns share their names.
        GiocatoreInElenco g;
        g.ID = rs[0].Value().toInt();
        g.Ruolo = qint16(rs[1].Value().toInt());
        g.CodiceDudud = rs[2].Value().toInt();
        g.CostoDudud = qint16(rs[3].Value().toInt());
        g.Extracom = rs[4].Value().toBool();
        g.Nome = rs[5].Value().toString();
        g.NomeSquadra = rs[7].Value().toString();
        giocatori.append(g);
    }
    rs.Close();
}

QString ListaGiocatoriGiornataConSquadra(LeagueDb &db, QList<qint32> &ids, QStringList &nomi)
{
    archivio::svuota(ids);
    archivio::svuota(nomi);
    qint16 giornata = UltimaGiornataGiocata(db);
    if (giornata == 0)
        giornata = 1;
    dao::Recordset rs = archivio::leggi(
        db.archiveHandle(),
        THIS_FILE::sqlGiocatoriGiornata(QStringLiteral("GiocatoreA.ID AS ID, GiocatoreA.Nome AS NomeGioc, SquadraDiA.Nome AS NomeSq "),
                             QString(), giornata, QStringLiteral(" ORDER BY GiocatoreA.Nome")));
    QStringList voci;
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString nome = rs[QStringLiteral("NomeGioc")].Value().toString();
        ids.append(rs[QStringLiteral("ID")].Value().toInt());
        nomi.append(nome);
        voci.append(nome.trimmed() + QStringLiteral(" (") + rs[QStringLiteral("NomeSq")].Value().toString().trimmed()
                    + QStringLiteral(")"));
    }
    rs.Close();
    return voci.join(QLatin1Char('\t'));
}

qint16 ContaGiocatoriSerieAGiornata(LeagueDb &db, qint16 giornata)
{
    return THIS_FILE::contaGiocatori(db, THIS_FILE::kFuoriSquadreSpeciali, giornata);
}

qint16 ContaGiocatoriGiornata(LeagueDb &db, qint16 giornata)
{
    return THIS_FILE::contaGiocatori(db, QString(), giornata);
}

} // namespace qvr
