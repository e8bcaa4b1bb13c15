/*
 * Fills the grade and matchday lists by running queries on the open archive and turning each row
 * into one list entry. Nearly all of them go through one row loop, which takes a query name, its
 * parameters and a callback that does the appending. A second form of that loop catches a
 * DaoError, reports it and gives false. The public functions mostly choose the query, the filter
 * and what the callback keeps. The season list builds its own SQL instead and groups the rows by
 * matchday as they arrive.
 */
#include "db/archive/GradeLists.h"

#include "db/archive/ArchiveSql.h"
#include "db/archive/GradeRecordColumns.h"
#include "db/archive/SerieAMatchdays.h"
#include "db/core/LeagueDb.h"
#include "db/records/SerieARecords.h"
#include "db/settings/CampiRecord.h"

#include <functional>

namespace qvr {

namespace {
namespace THIS_FILE {

// The name must be that of a parameter declared in the stored query; callers widen their IDs and
// matchdays to int.
struct Parametro
{
    QString nome;
    int valore;
};

// Runs a stored query of the open archive with its parameters, forward-only, handing each
// row on. A DaoError reaches the caller.
void perOgniRiga(LeagueDb &db, const QString &query, const QList<Parametro> &parametri,
                 const std::function<void(dao::Recordset &)> &perRiga)
{
    // The parameters must be set before the recordset is opened, because the query runs with the
    // values it holds at that moment.
    dao::QueryDef def = db.archiveHandle().QueryDefs()[query];
    for (const Parametro &p : parametri)
        def.SetParameter(p.nome, p.valore);
    dao::Recordset rs = def.OpenRecordset(dao::dbOpenForwardOnly);
    // Eof is tested before the first row, so an empty result calls perRiga zero times. The
    // callback must not move the recordset, since the loop does.
    for (; !rs.Eof(); rs.MoveNext())
        perRiga(rs);
    rs.Close();
    def.Close();
}

// The same for the lists of grade entry, which report a failure and keep what they read.
bool perOgniRigaConSegnalazione(LeagueDb &db, const QString &procedura, const QString &query,
                                const QList<Parametro> &parametri, const std::function<void(dao::Recordset &)> &perRiga)
{
    // perRiga runs inside the try as well, so a value that fails to convert is reported like a
    // failed query. Rows handed on before the failure stay with the caller, and `procedura` names
    // the public function in the report.
    try {
        perOgniRiga(db, query, parametri, perRiga);
        return true;
    } catch (const dao::DaoError &e) {
        db.GestisciErroreDB(e, procedura);
        return false;
    }
}

// Home matchdays, then away ones; `tieni` says which matchdays go into the lists, `annota`
// hears each one with its signed position.
void giornateCasaFuori(LeagueDb &db, qint32 idGiocatore, QList<qint16> &casa, QList<qint16> &fuori,
                       const std::function<bool(qint16)> &tieni, const std::function<void(qint16, qint16)> &annota)
{
    // Both lists are reset before the first query, so an error in the away query leaves the home
    // list complete and no old matchdays in the other.
    archivio::svuota(casa);
    archivio::svuota(fuori);
    const QList<Parametro> parametri{{QStringLiteral("IDGiocatore"), int(idGiocatore)}};
    const auto riempi = [&](const QString &query, QList<qint16> &giornate, int segno) {
        perOgniRiga(db, query, parametri, [&](dao::Recordset &rs) {
            const qint16 giornata = qint16(rs[0].Value().toInt());
            if (!tieni(giornata))
                return;
            giornate.append(giornata);
            // Element 0 is a placeholder, so the size after the append less one is the position
            // counted from 1. The first home matchday makes the size 2 and gives 1; the third away
            // one makes it 4 and gives -3. Only matchdays that `tieni` accepts are counted.
            annota(giornata, qint16(segno * (giornate.size() - 1)));
        });
    };
    riempi(QStringLiteral("GiocateInCasa"), casa, 1);
    riempi(QStringLiteral("GiocateFuoriCasa"), fuori, -1);
}

// Kept apart from the 25 values because leggiValoriPunteggio on a recordset leaves the keys alone,
// and the player's own list does not need them.
void leggiChiavi(dao::Recordset &rs, cPunteggio &p)
{
    campi::leggi(rs, QStringLiteral("Finder1"), p.Finder1);
    campi::leggi(rs, QStringLiteral("Finder2"), p.Finder2);
}

// The two lists of grade entry: players with ID, Ruolo and Nome, records with their ID.
bool giocatoriConPunteggi(LeagueDb &db, const QString &procedura, const QString &query, QList<cGiocatoreA> &giocatori,
                          QList<cPunteggio> &punteggi, qint32 idSquadra, qint16 giornata)
{
    archivio::svuota(giocatori);
    archivio::svuota(punteggi);
    return perOgniRigaConSegnalazione(
        db, procedura, query, {{QStringLiteral("IDSquadra"), int(idSquadra)}, {QStringLiteral("Giornata"), int(giornata)}},
        [&](dao::Recordset &rs) {
            giocatori.append(cGiocatoreA{});
            punteggi.append(cPunteggio{});
            // The references are taken after both appends, since an append may move a list's
            // elements. Player i and record i come from the same row, so the two lists must grow
            // together.
            cGiocatoreA &g = giocatori.last();
            cPunteggio &p = punteggi.last();
            // The table name is part of the column name here because both the player and the grade
            // record have an ID.
            campi::leggi(rs, QStringLiteral("GiocatoreA.ID"), g.ID);
            campi::leggi(rs, QStringLiteral("Ruolo"), g.Ruolo);
            // A Null name becomes an empty string, whereas a Null among the grade values is an
            // error.
            campi::leggiConNull(rs, QStringLiteral("Nome"), g.Nome, QString());
            campi::leggi(rs, QStringLiteral("Punteggio.ID"), p.ID);
            leggiValoriPunteggio(rs, p);
            leggiChiavi(rs, p);
        });
}

} // namespace THIS_FILE
} // namespace

void ListaPunteggiGiocatore(LeagueDb &db, qint32 idGiocatore, QList<std::optional<cPunteggio>> &punteggi,
                            std::optional<int> giornataLimite)
{
    const int limite = giornataLimite ? *giornataLimite : UltimaGiornataDiA(db);
    // The list is indexed by matchday, not by row: a limit of 38 gives 39 slots, and a limit of 0
    // or less leaves slot 0 alone.
    punteggi = QList<std::optional<cPunteggio>>(qMax(limite, 0) + 1);
    THIS_FILE::perOgniRiga(db, QStringLiteral("TuttiPunteggiGiocatoreDaID"), {{QStringLiteral("IDGiocatore"), int(idGiocatore)}},
                [&](dao::Recordset &rs) {
                    const int giornata = rs[QStringLiteral("Giornata")].Value().toInt();
                    // This check keeps the index below inside the list, as the query takes no
                    // limit and may return later matchdays.
                    if (giornata < 1 || giornata > limite)
                        return;
                    // Only the 25 values are read, so ID, Finder1 and Finder2 keep their defaults
                    // and can't be used to find the stored record.
                    cPunteggio p;
                    leggiValoriPunteggio(rs, p);
                    punteggi[giornata] = p;
                });
}

void ListaSquadreDiAGiocatore(LeagueDb &db, qint32 idGiocatore, QList<AppartenenzaSquadra> &squadre)
{
    archivio::svuota(squadre);
    THIS_FILE::perOgniRiga(db, QStringLiteral("ListaSquadreAppartenenzaGiocatore"),
                {{QStringLiteral("IDGiocatore"), int(idGiocatore)}}, [&](dao::Recordset &rs) {
                    // The braces fill the entry by position, so the order of these four values
                    // must follow that of AppartenenzaSquadra.
                    squadre.append({rs[QStringLiteral("Iniziale")].Value().toInt(),
                                    rs[QStringLiteral("Finale")].Value().toInt(),
                                    rs[QStringLiteral("IDSquadra")].Value().toInt(),
                                    rs[QStringLiteral("Nome")].Value().toString()});
                });
}

void ListaGiornateCasaFuori(LeagueDb &db, qint32 idGiocatore, QList<qint16> &giornateCasa, QList<qint16> &giornateFuori)
{
    THIS_FILE::giornateCasaFuori(db, idGiocatore, giornateCasa, giornateFuori, [](qint16) { return true; }, [](qint16, qint16) {});
}

void ListaGiornateCasaFuoriIntervallo(LeagueDb &db, qint32 idGiocatore, QList<qint16> &giornateCasa,
                                      QList<qint16> &giornateFuori, qint16 da, qint16 a)
{
    // If `da` is greater than `a`, no matchday passes and both lists hold just their placeholder.
    THIS_FILE::giornateCasaFuori(
        db, idGiocatore, giornateCasa, giornateFuori, [&](qint16 g) { return g >= da && g <= a; }, [](qint16, qint16) {});
}

void ListaGiornateCasaFuoriGiocatore(LeagueDb &db, qint32 idGiocatore, QList<qint16> &giornateCasa,
                                     QList<qint16> &giornateFuori, QList<qint16> &posizioneGiornata)
{
    THIS_FILE::giornateCasaFuori(db, idGiocatore, giornateCasa, giornateFuori, [](qint16) { return true; },
                      [&](qint16 giornata, qint16 posizione) {
                          // The caller's list is not resized: a matchday beyond its end still
                          // enters the home or away list but gets no position.
                          if (giornata >= 0 && giornata < posizioneGiornata.size())
                              posizioneGiornata[giornata] = posizione;
                      });
}

bool ListaPunteggiSquadraDiA(LeagueDb &db, QList<cPunteggio> &punteggi, QList<qint16> &ruoli, qint32 idSquadra,
                             qint16 giornata)
{
    QList<cPunteggio> nuoviPunteggi{cPunteggio{}};
    QList<qint16> nuoviRuoli{0};
    const bool ok = THIS_FILE::perOgniRigaConSegnalazione(
        db, QStringLiteral("ListaPunteggiSquadraDiA"), QStringLiteral("ListaPunteggiSquadra"),
        {{QStringLiteral("IDSquadra"), int(idSquadra)}, {QStringLiteral("Giornata"), int(giornata)}},
        [&](dao::Recordset &rs) {
            // The role is converted and appended first, and the size of this list later tells
            // whether a first row was reached. A role that can't be converted in the first row
            // therefore counts as no row.
            nuoviRuoli.append(qint16(rs[QStringLiteral("Ruolo")].Value().toInt()));
            nuoviPunteggi.append(cPunteggio{});
            leggiValoriPunteggio(rs, nuoviPunteggi.last());
            THIS_FILE::leggiChiavi(rs, nuoviPunteggi.last());
        });
    // Before its first row a failure leaves the caller's lists as they were.
    if (ok || nuoviRuoli.size() > 1) {
        // A successful read without rows also gets here and replaces the caller's lists with the
        // placeholder alone.
        punteggi = nuoviPunteggi;
        ruoli = nuoviRuoli;
    }
    return ok;
}

bool ListaPunteggiSquadraStagione(LeagueDb &db, QMap<qint16, PunteggiSquadraGiornata> &perGiornata,
                                  qint32 idSquadra)
{
    // Rows are collected in a local map, so a failure halfway through the season leaves the
    // caller's map as it was.
    QMap<qint16, PunteggiSquadraGiornata> nuove;
    try {
        dao::Recordset rs = archivio::leggi(
            db.archiveHandle(),
            QStringLiteral("SELECT GiocaIn.Giornata, GiocatoreA.Ruolo, Punteggio.* FROM Punteggio INNER JOIN "
                           "(GiocatoreA INNER JOIN GiocaIn ON GiocatoreA.ID = GiocaIn.IDGiocatore) ON Punteggio.ID = "
                           "GiocaIn.IDPunteggio WHERE GiocaIn.IDSquadra = ")
                + archivio::n(idSquadra)
                + QStringLiteral(" AND (Punteggio.Voto1 > 0 OR Punteggio.Voto2 > 0 OR Punteggio.Voto3 > 0) "
                                 "ORDER BY GiocaIn.Giornata;"));
        for (; !rs.Eof(); rs.MoveNext()) {
            PunteggiSquadraGiornata &g = nuove[qint16(rs[QStringLiteral("Giornata")].Value().toInt())];
            // An empty list means operator[] has just created the entry, so the placeholders go in
            // before its first player. Two graded players on matchday 5 give lists of size 3
            // there. Grouping goes by key and does not depend on the row order.
            if (g.punteggi.isEmpty()) {
                g.punteggi.append(cPunteggio{});
                g.ruoli.append(0);
            }
            g.ruoli.append(qint16(rs[QStringLiteral("Ruolo")].Value().toInt()));
            g.punteggi.append(cPunteggio{});
            leggiValoriPunteggio(rs, g.punteggi.last());
            THIS_FILE::leggiChiavi(rs, g.punteggi.last());
        }
        rs.Close();
    } catch (const dao::DaoError &e) {
        db.GestisciErroreDB(e, QStringLiteral("ListaPunteggiSquadraStagione"));
        return false;
    }
    perGiornata = nuove;
    return true;
}

bool ListaGiocatoriConPunteggi(LeagueDb &db, QList<cGiocatoreA> &giocatori, QList<cPunteggio> &punteggi,
                               qint32 idSquadra, qint16 giornata)
{
    return THIS_FILE::giocatoriConPunteggi(db, QStringLiteral("ListaGiocatoriConPunteggi"),
                                QStringLiteral("ListaGiocatoriSquadraConPunteggi"), giocatori, punteggi, idSquadra,
                                giornata);
}

// Differs from ListaGiocatoriConPunteggi in the stored query alone, so both must return the same
// column names.
bool ListaGiocatoriNecessariConPunteggi(LeagueDb &db, QList<cGiocatoreA> &giocatori, QList<cPunteggio> &punteggi,
                                        qint32 idSquadra, qint16 giornata)
{
    return THIS_FILE::giocatoriConPunteggi(db, QStringLiteral("ListaGiocatoriNecessariConPunteggi"),
                                QStringLiteral("ListaGiocatoriSquadraNecessariConPunteggi"), giocatori, punteggi,
                                idSquadra, giornata);
}

} // namespace qvr
