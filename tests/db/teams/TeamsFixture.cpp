/*
 * Builds small leagues row by row for the database tests. Archive rows, matches and their groups
 * are inserted straight into the tables through one local helper, while roster entries and line-up
 * rows go through the program's own add functions. Most methods return the key of the new row,
 * which the caller passes on to the next: a player and a Serie A team first, then appearances,
 * registrations, a match and its line-ups. Keys are not checked against each other, so a test can
 * also set up rows that point nowhere.
 */
#include "tests/db/teams/TeamsFixture.h"

#include "db/records/CacheRecords.h"
#include "db/records/cFormazione.h"
#include "db/records/cTesserato.h"
#include "db/teams/LineupRows.h"
#include "db/teams/Rosters.h"
#include "tests/support/DbTestSupport.h"

#include <gtest/gtest.h>

namespace qvr::test {

namespace {

// Inserts one row and returns its key, or 0 when the table has no ID column.
qint32 aggiungi(dao::Database &db, const QString &tabella, const Values &valori)
{
    dao::Recordset rs = db.OpenRecordset(tabella, dao::dbOpenTable);
    rs.AddNew();
    qint32 id = 0;
    // The automatic key is already assigned once AddNew has run. It is read now because after
    // Update the recordset does not stand on the new row.
    for (int i = 0; i < rs.Fields().Count(); ++i)
        if (rs[i].Name() == QLatin1String("ID"))
            id = rs[i].Value().toInt();
    for (const auto &[campo, valore] : valori)
        rs[campo].SetValue(valore);
    rs.Update();
    rs.Close();
    return id;
}

} // namespace

// One competition is enough, and incontro needs it: the group it creates is attached to the
// competition with the lowest key.
TestLeague TeamsFixture::legaDiProva()
{
    TestLeague l;
    l.competizioni = {QStringLiteral("Campionato")};
    return l;
}

TeamsFixture::TeamsFixture(const TestLeague &lega, const QList<TestLeague> &altre)
{
    // The other leagues are only created. The league opened afterwards is the one that the
    // remaining methods reach through f.db.
    for (const TestLeague &altra : altre)
        f.createLeague(altra);
    f.openLeague(lega);
    // Each test adds the Serie A matchdays it needs: the latest one decides the rosters.
    f.db.archiveHandle().Execute(QStringLiteral("DELETE FROM GiornataDiA;"));
}

qint32 TeamsFixture::squadraA(const QString &nome)
{
    return aggiungi(f.db.archiveHandle(), QStringLiteral("SquadraDiA"), {{QStringLiteral("Nome"), nome}});
}

// The mark starts as false, so the player is not flagged as held before a search has run.
qint32 TeamsFixture::giocatore(int ruolo, const QString &nome, qint32 codice, int costo, bool extracom)
{
    return aggiungi(f.db.archiveHandle(), QStringLiteral("GiocatoreA"),
                    {{QStringLiteral("Ruolo"), ruolo},
                     {QStringLiteral("Nome"), nome},
                     {QStringLiteral("CodiceDudud"), codice},
                     {QStringLiteral("CostoDudud"), costo},
                     {QStringLiteral("Extracom"), extracom},
                     {QStringLiteral("MarkTesserato"), false}});
}

// Adds the matchday alone, without appearances. Adding a higher number later changes which
// appearances the roster loaders look at, so tests add just the matchdays they mean to have.
void TeamsFixture::giornataA(int giornata)
{
    aggiungi(f.db.archiveHandle(), QStringLiteral("GiornataDiA"), {{QStringLiteral("Giornata"), giornata}});
}

// Writes two rows, the grade record first because the appearance stores its key. The returned key
// is that of the grade record, not of the appearance. The matchday row is not created here and has
// to come from giornataA.
qint32 TeamsFixture::presenza(qint32 giocatore, int giornata, qint32 squadraA, double voto1)
{
    const qint32 punteggio =
        aggiungi(f.db.archiveHandle(), QStringLiteral("Punteggio"), {{QStringLiteral("Voto1"), voto1}});
    aggiungi(f.db.archiveHandle(), QStringLiteral("GiocaIn"),
             {{QStringLiteral("IDGiocatore"), giocatore},
              {QStringLiteral("Giornata"), giornata},
              {QStringLiteral("IDSquadra"), squadraA},
              {QStringLiteral("IDPunteggio"), punteggio}});
    return punteggio;
}

// An infortunio of -1 means not injured, any matchday number from 1 up is the start of an injury,
// and venduto ends the registration. Repeated calls for the same player add further entries, which
// is how a changed or double role is made.
qint32 TeamsFixture::tessera(qint32 squadra, qint32 giocatore, int ruolo, bool venduto, int infortunio, int contratto)
{
    cTesserato t;
    t.IDSquadra = squadra;
    t.IDGiocatore = giocatore;
    t.Ruolo = quint8(ruolo);
    t.Venduto = venduto;
    t.InizioInfortunio = qint16(infortunio);
    t.AnnoDiContratto = qint16(contratto);
    // The add function writes the new key into the record, and that key is returned. A failed add
    // is recorded as a test failure but does not stop the test.
    EXPECT_TRUE(AggiungiTesserato(f.db, t));
    return t.ID;
}

// The Serie A matchday is stored on the match itself. The teams' leagues are stored beside their
// keys, since a key alone does not identify a team of another league.
qint32 TeamsFixture::incontro(int giornataA, qint32 casa, qint32 fuori, bool giocato, int tipo, qint32 legaCasa,
                              qint32 legaFuori)
{
    dao::Database &lega = f.db.leagueHandle();
    // The first match creates a group and a league matchday, and later ones reuse them; a zero key
    // marks that they do not exist yet. Two matches on Serie A matchdays 1 and 2 thus still share
    // one league matchday.
    if (m_girone == 0) {
        const qint32 competizione =
            lega.OpenRecordset(QStringLiteral("SELECT Min(ID) FROM Competizione;"), dao::dbOpenForwardOnly)[0]
                .Value()
                .toInt();
        m_girone = aggiungi(lega, QStringLiteral("Girone"),
                            {{QStringLiteral("IDCompetizione"), competizione}, {QStringLiteral("Nome"), QStringLiteral("A")}});
        m_giornata = aggiungi(lega, QStringLiteral("Giornata"), {{QStringLiteral("Desc"), QStringLiteral("1")}});
    }
    return aggiungi(lega, QStringLiteral("Incontro"),
                    {{QStringLiteral("IDTipo"), tipo},
                     {QStringLiteral("IDCasa"), casa},
                     {QStringLiteral("IDFuori"), fuori},
                     {QStringLiteral("IDLegaCasa"), legaCasa},
                     {QStringLiteral("IDLegaFuori"), legaFuori},
                     {QStringLiteral("IDGirone"), m_girone},
                     {QStringLiteral("IDGiornata"), m_giornata},
                     {QStringLiteral("GiornataDiA"), giornataA},
                     {QStringLiteral("Giocato"), giocato}});
}

// Position 0 is a starter, positive numbers give the bench order and -1 is a player left out.
void TeamsFixture::formazione(qint32 incontro, qint32 squadra, qint32 giocatore, int pos, qint32 lega, int rig)
{
    cFormazione r;
    r.IDGIoc = giocatore;
    r.IDIncontro = incontro;
    r.IDSquadra = squadra;
    r.IDLega = lega;
    r.pos = qint16(pos);
    r.Rig = quint8(rig);
    EXPECT_TRUE(AggiungiFormazione(f.db, r));
}

qint32 TeamsFixture::squadra(int numero)
{
    dao::Recordset rs = f.db.leagueHandle().OpenRecordset(
        QStringLiteral("SELECT ID FROM Fantasquadra WHERE NumeroSquadra=%1;").arg(numero), dao::dbOpenForwardOnly);
    // A team number without a team gives 0 instead of a failure, so a mistyped number shows up
    // only in what the test does next.
    const qint32 id = rs.Eof() ? 0 : rs[0].Value().toInt();
    rs.Close();
    return id;
}

// Fills a record in memory and stores nothing; the caller decides where it goes.
cCacheFantasquadra TeamsFixture::squadraInCache(qint32 lega, qint32 squadra, const QString &nome, const QString &presidente)
{
    cCacheFantasquadra c;
    c.IDLega = lega;
    c.IDSquadra = squadra;
    c.Nome = nome;
    c.Presidente = presidente;
    return c;
}

// Sets up one team whose players cover the different registration histories, in a match on each of
// two Serie A matchdays, so that loaders can be compared on the same awkward rows.
CasiTesseramento PreparaCasiTesseramento(TeamsFixture &t)
{
    CasiTesseramento c;
    c.juve = t.squadraA(QStringLiteral("Juve"));
    t.giornataA(1);
    t.giornataA(2);
    c.uno = t.squadra(1);
    c.due = t.squadra(2);
    c.andata = t.incontro(1, c.uno, c.due);
    c.ritorno = t.incontro(2, c.due, c.uno);
    // The away side is team 77 of league 4242, for which no team row is made.
    c.altraLega = t.incontro(1, c.uno, 77, false, 1, 0, 4242);
    // The first grade depends on role and matchday: role 3 gets 9 on the first and 8 on the
    // second. A loader that took the wrong matchday would return a visibly different grade.
    const auto gioc = [&](int ruolo, const QString &nome, bool seconda = true) {
        const qint32 g = t.giocatore(ruolo, nome);
        t.presenza(g, 1, c.juve, 6 + ruolo);
        if (seconda)
            t.presenza(g, 2, c.juve, 5 + ruolo);
        return g;
    };
    c.gk = gioc(1, QStringLiteral("Toldo"));
    c.cambio = gioc(3, QStringLiteral("Rossi"));
    c.finiti = gioc(4, QStringLiteral("Finiti"));
    c.doppio = gioc(2, QStringLiteral("Doppio"));
    c.mai = gioc(4, QStringLiteral("Mai tesserato"));
    c.primaSola = gioc(4, QStringLiteral("Solo andata"), false);
    // Against one plain entry for the goalkeeper, cambio has an ended role 3 and a current role 2,
    // finiti has two ended entries, and doppio has two current ones. The player in mai gets no
    // entry at all, although he is lined up below.
    t.tessera(c.uno, c.gk, 1);
    t.tessera(c.uno, c.cambio, 3, true);
    t.tessera(c.uno, c.cambio, 2);
    t.tessera(c.uno, c.finiti, 3, true);
    t.tessera(c.uno, c.finiti, 4, true);
    t.tessera(c.uno, c.doppio, 2);
    t.tessera(c.uno, c.doppio, 3);
    t.tessera(c.uno, c.primaSola, 4);
    c.fuori = gioc(3, QStringLiteral("Fuori"));
    t.tessera(c.uno, c.fuori, 3);
    // The goalkeeper is registered with both teams, so a lookup by player alone would mix their
    // entries.
    t.tessera(c.due, c.gk, 1);
    // Both matches get the same seven rows. In the second, primaSola is lined up without an
    // appearance on that matchday, so there is no grade to find for him.
    for (qint32 incontro : {c.andata, c.ritorno}) {
        const QList<QPair<qint32, int>> posti{{c.gk, 0},  {c.cambio, 1},    {c.finiti, 2}, {c.doppio, 0},
                                              {c.mai, 0}, {c.primaSola, 3}, {c.fuori, -1}};
        for (const auto &[g, pos] : posti)
            t.formazione(incontro, c.uno, g, pos);
    }
    // The second team lines up in the first match only, which leaves its side of the return match
    // empty.
    t.formazione(c.andata, c.due, c.gk, 0);
    // This row carries the first team's key but league 4242, so reading that team's own line-ups
    // must leave it out.
    t.formazione(c.altraLega, c.uno, c.doppio, 0, 4242);
    return c;
}

} // namespace qvr::test
