// Fantasy teams: single rows, the first free number, a team found by name, the lists, and a
// team deleted or emptied with what hangs on it.
#include "db/records/CacheRecords.h"
#include "db/records/cFantasquadra.h"
#include "db/teams/FantasyTeams.h"
#include "db/teams/Ledger.h"
#include "db/teams/OtherLeagueCache.h"
#include "db/teams/TeamLists.h"
#include "db/records/cEntryInBilancio.h"
#include "tests/support/DbTestSupport.h"
#include "tests/support/LeagueFileTestSupport.h"
#include "tests/db/teams/TeamsFixture.h"

#include <gtest/gtest.h>

namespace qvr::test {

namespace {

// Gives each test a team with recognisable values. The number and the name are parameters because
// a number already in use makes the add fail, and the key is left for the add to set.
cFantasquadra squadraCompleta(qint16 numero, const QString &nome)
{
    cFantasquadra s;
    s.NumeroSquadra = numero;
    s.Nome = nome;
    // The outer blanks here and the blanks-only phone below are handled differently: the first
    // must survive, the second must end as Null.
    s.Presidente = QStringLiteral(" Mario ");
    s.Telef1 = QStringLiteral("   ");
    s.Email = QStringLiteral("m@x.it");
    s.Codice = QStringLiteral("C1");
    s.Password = QStringLiteral("pw");
    s.CreditiBonus = 12;
    s.OperazioniP = 2;
    // Above 127, so a read through a signed byte would give -6.
    s.OperazioniDCA = 250;
    s.PresGioc = true;
    s.CMTerminato = true;
    s.TipoMaglia = 3;
    s.ColoreMaglia1 = 0xff;
    // 65280, too large for a signed 16-bit number, so a colour cut to that size would show.
    s.ColoreCalzettone2 = 0x00ff00;
    s.IDDIvisione = 0;
    return s;
}

} // namespace

TEST(FantasyTeams, AddReadUpdateKeepEveryField)
{
    TeamsFixture t;
    cFantasquadra nuova = squadraCompleta(9, QStringLiteral("Zebre"));
    ASSERT_TRUE(AggiungiFantasquadra(t.db(), nuova));
    EXPECT_GT(nuova.ID, 0);

    // A fresh record with only the key set, so the values checked below must come from the file.
    cFantasquadra letta;
    letta.ID = nuova.ID;
    ASSERT_TRUE(LeggiFantasquadra(t.db(), letta));
    EXPECT_EQ(letta.Nome, QStringLiteral("Zebre"));
    EXPECT_EQ(letta.Presidente, QStringLiteral(" Mario ")); // stored untrimmed
    EXPECT_EQ(letta.Telef1, QString());                     // blanks stored as Null
    // The record alone cannot tell Null from an empty text, so the column is queried as well.
    EXPECT_TRUE(scalar(t.db().leagueHandle(),
                       QStringLiteral("SELECT Telef1 FROM Fantasquadra WHERE ID=%1;").arg(nuova.ID))
                    .isNull());
    EXPECT_EQ(letta.OperazioniDCA, 250);
    EXPECT_EQ(letta.ColoreCalzettone2, 0x00ff00);
    EXPECT_TRUE(letta.PresGioc);
    EXPECT_EQ(letta.Codice, QStringLiteral("C1"));

    // Only the name changes before the update. OperazioniP is checked again afterwards, because an
    // update from the record must not lose the other fields.
    letta.Nome = QStringLiteral("Zebre 2");
    ASSERT_TRUE(AggiornaFantasquadra(t.db(), letta));
    cFantasquadra riletta;
    riletta.ID = nuova.ID;
    LeggiFantasquadra(t.db(), riletta);
    EXPECT_EQ(riletta.Nome, QStringLiteral("Zebre 2"));
    EXPECT_EQ(riletta.OperazioniP, 2);

    cFantasquadra altra = squadraCompleta(10, QStringLiteral("Yak"));
    AggiungiFantasquadra(t.db(), altra);
    EXPECT_NE(altra.ID, nuova.ID);
}

// Separates two outcomes that both return false: a key without a row is silent and leaves the
// record as it was, while an add that the file refuses shows an error box.
TEST(FantasyTeams, MissingRowsAndFailuresLeaveTheRecord)
{
    TeamsFixture t;
    cFantasquadra s = squadraCompleta(7, QStringLiteral("Prima"));
    // A key that no team has, set on a filled record so that a wrong overwrite would be seen in
    // the name.
    s.ID = 9999;
    EXPECT_FALSE(LeggiFantasquadra(t.db(), s));
    EXPECT_EQ(s.Nome, QStringLiteral("Prima"));
    EXPECT_FALSE(AggiornaFantasquadra(t.db(), s));
    EXPECT_TRUE(t.f.ui.texts().isEmpty());

    // A team number taken already: refused, reported, and no ID of a row that is not there.
    cFantasquadra doppia = squadraCompleta(1, QStringLiteral("Doppia"));
    doppia.ID = 0;
    // The refused add runs inside a transaction that is then rolled back, so the ID is checked
    // after the rollback, when no row can stand behind it.
    t.db().IniziaTransazione();
    EXPECT_FALSE(AggiungiFantasquadra(t.db(), doppia));
    t.db().AnnullaTransazione();
    EXPECT_EQ(doppia.ID, 0);
    ASSERT_EQ(t.f.ui.boxes().size(), 1);
    EXPECT_EQ(t.f.ui.boxes()[0].title, QStringLiteral("Errore rilevato"));
}

TEST(FantasyTeams, NullCountersReadAsZero)
{
    // There is no WHERE, so the Nulls go into all teams, whichever one is read below.
    TeamsFixture t;
    t.db().leagueHandle().Execute(
        QStringLiteral("UPDATE Fantasquadra SET OperazioniP=Null, OperazioniDCA=Null, IDDivisione=Null;"));
    cFantasquadra s;
    s.ID = t.squadra(1);
    // Preset to 5, so the 0 after the read shows that a Null overwrites the field instead of being
    // skipped.
    s.OperazioniP = 5;
    ASSERT_TRUE(LeggiFantasquadra(t.db(), s));
    EXPECT_EQ(s.OperazioniP, 0);
    EXPECT_EQ(s.IDDIvisione, 0);
}

TEST(FantasyTeams, FirstFreeNumber)
{
    TeamsFixture t;
    EXPECT_EQ(PrimoNumeroSquadraLibero(t.db()), 5); // teams 1 to 4
    // The lowest gap wins over the next number at the end: with 1, 2 and 4 taken the result is 3,
    // not 5.
    EliminaFantasquadra(t.db(), t.squadra(3));
    EXPECT_EQ(PrimoNumeroSquadraLibero(t.db()), 3);
    t.db().leagueHandle().Execute(QStringLiteral("DELETE FROM Fantasquadra;"));
    EXPECT_EQ(PrimoNumeroSquadraLibero(t.db()), 1);
}

TEST(FantasyTeams, FoundByNameLiterally)
{
    TeamsFixture t;
    // Quotes of both kinds and a semicolon would end a text literal early if the name were pasted
    // into a statement unescaped.
    cFantasquadra virgolette = squadraCompleta(8, QStringLiteral("Gli \"Ultimi\" ' ; DROP"));
    AggiungiFantasquadra(t.db(), virgolette);

    struct Caso
    {
        QString cercato;
        bool trovato;
        QString nome;
    };
    // Covers a match that ignores case and outer blanks, a name full of quotes, and a name that no
    // team has. When a team is found, the record takes the name as it is stored, so "  briganti "
    // turns into "Briganti".
    const Caso casi[] = {
        {QStringLiteral("  briganti "), true, QStringLiteral("Briganti")},
        {QStringLiteral("Gli \"Ultimi\" ' ; DROP"), true, QStringLiteral("Gli \"Ultimi\" ' ; DROP")},
        {QStringLiteral("Nessuno"), false, QStringLiteral("Nessuno")},
    };
    for (const Caso &c : casi) {
        // Built anew for each case, so the ID of 0 expected for a name not found cannot be a
        // leftover, nor can an earlier hit hide a failure.
        cFantasquadra s;
        s.Nome = c.cercato;
        EXPECT_EQ(CercaFantasquadraPerNome(t.db(), s), c.trovato) << c.cercato.toStdString();
        if (c.trovato)
            EXPECT_EQ(s.Nome, c.nome);
        else
            EXPECT_EQ(s.ID, 0);
    }
}

TEST(TeamLists, ByNumberByNameAndCached)
{
    TeamsFixture t;
    cFantasquadra s = t.squadra(2) ? cFantasquadra{} : cFantasquadra{};
    s.ID = t.squadra(2);
    LeggiFantasquadra(t.db(), s);
    // In lower case on purpose: ignoring case, "aaa" comes before "Aquile", whereas by character
    // code the capital A (65) would come before the small one (97).
    s.Nome = QStringLiteral("aaa");
    AggiornaFantasquadra(t.db(), s);

    QList<cFantasquadra> perNumero, perNome;
    ListaFantasquadre(t.db(), perNumero);
    ListaFantasquadrePerNome(t.db(), perNome);
    // Four teams plus a leading entry with ID 0. That entry shifts the rest by one, so index 2 is
    // team number 2.
    ASSERT_EQ(perNumero.size(), 5);
    EXPECT_EQ(perNumero[0].ID, 0);
    EXPECT_EQ(perNumero[2].Nome, QStringLiteral("aaa"));
    EXPECT_EQ(perNome[1].Nome, QStringLiteral("aaa"));
    EXPECT_EQ(perNome[2].Nome, QStringLiteral("Aquile"));

    // Added with Zeta first, yet Alfa must come first in the list. This list has a leading entry
    // too, hence three elements for two teams.
    const cCacheFantasquadra c1 = TeamsFixture::squadraInCache(7, 3, QStringLiteral("Zeta"));
    const cCacheFantasquadra c2 = TeamsFixture::squadraInCache(7, 1, QStringLiteral("Alfa"));
    AggiungiCacheFantasquadra(t.db(), c1);
    AggiungiCacheFantasquadra(t.db(), c2);
    QList<cCacheFantasquadra> cache;
    ListaFantasquadreCache(t.db(), cache);
    ASSERT_EQ(cache.size(), 3);
    EXPECT_EQ(cache[1].Nome, QStringLiteral("Alfa"));
    EXPECT_EQ(cache[2].IDSquadra, 3);

    t.db().leagueHandle().Execute(QStringLiteral("DELETE FROM Fantasquadra;"));
    // Reuses the filled list: one element means that the old content was replaced and the leading
    // entry is there even without teams.
    ListaFantasquadre(t.db(), perNumero);
    EXPECT_EQ(perNumero.size(), 1);
}

// The same player is registered twice with the same team, and only the last argument differs. Both
// registrations must be listed, told apart by Vend, after a leading entry that also remains for a
// player without teams.
TEST(TeamLists, TeamsOfAPlayerOneColumnPerRegistration)
{
    TeamsFixture t;
    const qint32 g = t.giocatore(2, QStringLiteral("Rossi"));
    t.tessera(t.squadra(1), g, 2, true);
    t.tessera(t.squadra(1), g, 2, false);
    QList<SquadraDelGiocatore> squadre;
    ListaFantasquadreGiocatore(t.db(), g, squadre);
    ASSERT_EQ(squadre.size(), 3);
    EXPECT_EQ(squadre[1].Sq, QStringLiteral("Aquile"));
    EXPECT_NE(squadre[1].Vend, squadre[2].Vend);
    ListaFantasquadreGiocatore(t.db(), 12345, squadre);
    EXPECT_EQ(squadre.size(), 1);
}

// Team keys are unique only within a league, so rows of league 77 may carry the same number and
// mean another team. The setup gives most tables one row for the deleted team and one for its
// namesake, and the counts at the end check that only the first kind goes.
TEST(TeamLists, DeletionTakesEverythingOfTheTeamOnly)
{
    TeamsFixture t;
    const qint32 id = t.squadra(1);
    const qint32 g = t.giocatore(1, QStringLiteral("Buffo"));
    t.tessera(id, g, 1);
    cEntryInBilancio voce;
    voce.IDSquadra = id;
    voce.Progressivo = 1;
    AggiungiEntryInBilancio(t.db(), voce);
    const qint32 partita = t.incontro(1, id, t.squadra(2));
    // Here the number belongs to a team of league 77, so this match and its line-up must outlive
    // the deletion.
    const qint32 partitaAltraLega = t.incontro(1, t.squadra(3), id, false, 1, 0, 77);
    t.formazione(partitaAltraLega, id, g, 0, 77);
    dao::Database &lega = t.db().leagueHandle();
    // Takes a group that the factory's league already has, so the rows below refer to an existing
    // one.
    const qint32 girone = scalar(lega, QStringLiteral("SELECT Min(ID) FROM Girone;")).toInt();
    // The team holds position 2; another league's team with the same number position 3.
    addRow(lega, QStringLiteral("Iscritta"),
           {{QStringLiteral("IDGirone"), girone}, {QStringLiteral("IDSquadra"), id}, {QStringLiteral("InPosizione"), 2},
            {QStringLiteral("IDLega"), 0}});
    addRow(lega, QStringLiteral("Iscritta"),
           {{QStringLiteral("IDGirone"), girone}, {QStringLiteral("IDSquadra"), id}, {QStringLiteral("InPosizione"), 3},
            {QStringLiteral("IDLega"), 77}});
    const qint32 giornata = scalar(lega, QStringLiteral("SELECT Min(ID) FROM Giornata;")).toInt();
    // Match sheets: both sides of the team's match, and the other league's team's sheet.
    for (const auto &[incontro, squadra, idLega] :
         QList<std::tuple<qint32, qint32, qint32>>{{partita, id, 0}, {partita, t.squadra(2), 0}, {partitaAltraLega, id, 77}})
        addRow(lega, QStringLiteral("Tabellino"),
               {{QStringLiteral("IDIncontro"), incontro}, {QStringLiteral("IDSquadra"), squadra},
                {QStringLiteral("IDLega"), idLega}});
    // Two rows that are equal but for the league, so only IDLega can decide which one is deleted.
    for (const qint32 idLega : {0, 77})
        addRow(lega, QStringLiteral("IscrittaPassaggio"),
               {{QStringLiteral("GironeGruppo"), 1}, {QStringLiteral("IDSquadra"), id}, {QStringLiteral("IDLega"), idLega},
                {QStringLiteral("IDGirone"), girone}, {QStringLiteral("InPosizione"), 4}});
    // Pairings name positions, not teams. The deleted team holds position 2, so the first two
    // pairs must go, while the two with position 3, held by the team of league 77, must stay.
    for (const auto &[casa, fuori] : QList<QPair<int, int>>{{2, 1}, {1, 2}, {3, 1}, {1, 3}})
        addRow(lega, QStringLiteral("Accoppiamento"),
               {{QStringLiteral("IDGirone"), girone}, {QStringLiteral("IDGiornata"), giornata},
                {QStringLiteral("IDTipo"), 1}, {QStringLiteral("PosCasa"), casa}, {QStringLiteral("PosFuori"), fuori}});

    EliminaFantasquadra(t.db(), id);

    EXPECT_EQ(scalar(lega, QStringLiteral("SELECT Count(*) FROM Fantasquadra WHERE ID=%1;").arg(id)).toInt(), 0);
    // Counted over the whole table, which is right because the only registration and the only
    // ledger entry made above belong to this team.
    EXPECT_EQ(scalar(lega, QStringLiteral("SELECT Count(*) FROM Tesserato;")).toInt(), 0);
    EXPECT_EQ(scalar(lega, QStringLiteral("SELECT Count(*) FROM EntryInBilancio;")).toInt(), 0);
    EXPECT_EQ(scalar(lega, QStringLiteral("SELECT Count(*) FROM Incontro WHERE ID=%1;").arg(partita)).toInt(), 0);
    // The match where the number stands for another league's team stays, with its line-up.
    EXPECT_EQ(scalar(lega, QStringLiteral("SELECT Count(*) FROM Formazione WHERE IDLega=77;")).toInt(), 1);
    EXPECT_EQ(scalar(lega, QStringLiteral("SELECT Count(*) FROM Iscritta;")).toInt(), 1);
    // The opponent's sheet goes too, since the match it belongs to is deleted.
    EXPECT_EQ(scalar(lega, QStringLiteral("SELECT Count(*) FROM Tabellino WHERE IDIncontro=%1;").arg(partita)).toInt(), 0);
    EXPECT_EQ(scalar(lega, QStringLiteral("SELECT Count(*) FROM Tabellino WHERE IDLega=77;")).toInt(), 1);
    EXPECT_EQ(scalar(lega, QStringLiteral("SELECT Count(*) FROM IscrittaPassaggio WHERE IDLega=0;")).toInt(), 0);
    EXPECT_EQ(scalar(lega, QStringLiteral("SELECT Count(*) FROM IscrittaPassaggio WHERE IDLega=77;")).toInt(), 1);
    EXPECT_EQ(scalar(lega, QStringLiteral("SELECT Count(*) FROM Accoppiamento;")).toInt(), 2);
    // The count of two above does not say which pairings are left; this shows that none with
    // position 2 is among them.
    EXPECT_EQ(scalar(lega, QStringLiteral("SELECT Count(*) FROM Accoppiamento WHERE PosCasa=2 OR PosFuori=2;")).toInt(), 0);
    // The deleted team had number 1, which is now the first free one again.
    EXPECT_EQ(PrimoNumeroSquadraLibero(t.db()), 1);
    EliminaFantasquadra(t.db(), 4242); // no such team: no error
}

TEST(TeamLists, EmptyingReopensTheMarketAndKeepsTheRest)
{
    TeamsFixture t;
    const qint32 id = t.squadra(2);
    // The row is read before it is changed, so the update writes back its other fields with their
    // own values.
    cFantasquadra s;
    s.ID = id;
    LeggiFantasquadra(t.db(), s);
    s.CMTerminato = true;
    s.OperazioniP = 4;
    AggiornaFantasquadra(t.db(), s);
    t.tessera(id, t.giocatore(3, QStringLiteral("Pirlo")), 3);
    const qint32 partita = t.incontro(1, id, t.squadra(1));

    // Emptying removes the registrations and clears CMTerminato, but the team's row, its operation
    // count of 4 and its match stay.
    SvuotaFantasquadra(t.db(), id);

    cFantasquadra dopo;
    dopo.ID = id;
    LeggiFantasquadra(t.db(), dopo);
    EXPECT_FALSE(dopo.CMTerminato);
    EXPECT_EQ(dopo.OperazioniP, 4);
    dao::Database &lega = t.db().leagueHandle();
    EXPECT_EQ(scalar(lega, QStringLiteral("SELECT Count(*) FROM Tesserato;")).toInt(), 0);
    EXPECT_EQ(scalar(lega, QStringLiteral("SELECT Count(*) FROM Incontro WHERE ID=%1;").arg(partita)).toInt(), 1);
}

} // namespace qvr::test
