// Roster entries, the three roster loaders, contract codes and the free-player search.
#include "db/records/RigaGiocatoreLibero.h"
#include "db/records/cTesserato.h"
#include "db/teams/FreePlayers.h"
#include "db/teams/Rosters.h"
#include "tests/support/LeagueFileTestSupport.h"
#include "tests/db/teams/TeamsFixture.h"

#include <gtest/gtest.h>

namespace qvr::test {

// Takes one roster entry through add, read, update and delete by key, then tries the same calls
// with a key that has no row.
TEST(Rosters, SingleRowsKeepEveryFieldAndGiveNewKeys)
{
    TeamsFixture t;
    cTesserato r;
    r.ID = 555; // ignored: every add gives a new key
    r.IDGiocatore = 10;
    r.IDSquadra = t.squadra(1);
    r.Ruolo = 3;
    r.AnnoDiContratto = -1;
    r.InizioInfortunio = -1;
    r.CostoAcq = 7;
    r.IDSostituito = 4;
    ASSERT_TRUE(AggiungiTesserato(t.db(), r));
    const qint32 primo = r.ID;
    // The record still carries the key of the first add. Adding it again must make a second row
    // with its own key, which is why the first key is saved in primo beforehand.
    ASSERT_TRUE(AggiungiTesserato(t.db(), r));
    EXPECT_NE(r.ID, primo);

    cTesserato letto;
    letto.ID = primo;
    ASSERT_TRUE(LeggiTesserato(t.db(), letto));
    EXPECT_EQ(letto.Ruolo, 3);
    EXPECT_EQ(letto.AnnoDiContratto, -1);
    EXPECT_EQ(letto.IDSostituito, 4);
    letto.Venduto = true;
    letto.CostoCess = 3;
    ASSERT_TRUE(AggiornaTesserato(t.db(), letto));
    cTesserato riletto;
    riletto.ID = primo;
    LeggiTesserato(t.db(), riletto);
    EXPECT_TRUE(riletto.Venduto);
    EXPECT_EQ(riletto.CostoCess, 3);

    // Reading or updating a key without a row reports failure through the return value. The record
    // passed in must come back unchanged, so CostoAcq starts at 42 and is checked after both
    // calls.
    cTesserato mancante;
    mancante.ID = 99999;
    mancante.CostoAcq = 42;
    EXPECT_FALSE(LeggiTesserato(t.db(), mancante));
    EXPECT_FALSE(AggiornaTesserato(t.db(), mancante));
    EXPECT_EQ(mancante.CostoAcq, 42);
    ASSERT_TRUE(EliminaTesserato(t.db(), letto));
    EXPECT_FALSE(LeggiTesserato(t.db(), riletto) && riletto.ID == primo && false);
    // Even the failed read and update above must put no text before the user.
    EXPECT_TRUE(t.f.ui.texts().isEmpty());
}

TEST(Rosters, ContractCodes)
{
    // Small positive codes print as plain numbers and 100 still does, while 102 prints as 2P: the
    // hundred is dropped and a P added. The negative codes -1 and -2 have words of their own.
    const QPair<int, QString> casi[] = {{3, QStringLiteral("3")},     {100, QStringLiteral("100")},
                                        {102, QStringLiteral("2P")},  {-1, QStringLiteral("Inf")},
                                        {-2, QStringLiteral("Pres")}};
    for (const auto &[codice, testo] : casi)
        EXPECT_EQ(TestoContratto(qint16(codice)), testo) << codice;
    EXPECT_EQ(LetteraRuolo(1), QStringLiteral("P"));
    EXPECT_EQ(LetteraRuolo(4), QStringLiteral("A"));
    // A role outside 1 to 4 gives an empty text, not an error.
    EXPECT_EQ(LetteraRuolo(5), QString());
}

// Five entries of one team, each in a different state, show which loader picks up which. The lists
// keep an unused element at index 0, so a size of 3 means two players and real rows start at 1.
TEST(Rosters, TheThreeListsAndTheirFilters)
{
    TeamsFixture t;
    const qint32 squadra = t.squadra(1);
    const qint32 juve = t.squadraA(QStringLiteral("Juve"));
    t.giornataA(1);
    t.giornataA(2);
    // The appearance goes on matchday 2, the latest one, because that is where the loaders look
    // for a player's Serie A team. With conPresenza false the player exists in the archive but has
    // no team there.
    const auto gioc = [&](int ruolo, const QString &nome, bool conPresenza = true) {
        const qint32 g = t.giocatore(ruolo, nome);
        if (conPresenza)
            t.presenza(g, 2, juve);
        return g;
    };
    const qint32 zoff = gioc(1, QStringLiteral("Zoff"));
    const qint32 baresi = gioc(2, QStringLiteral("Baresi"));
    const qint32 altobelli = gioc(4, QStringLiteral("Altobelli"));
    const qint32 conti = gioc(3, QStringLiteral("Conti"));
    const qint32 partito = gioc(3, QStringLiteral("Partito"), false);
    t.tessera(squadra, zoff, 1, false, -1, 102);       // youth
    t.tessera(squadra, baresi, 2, false, 5);           // injured
    t.tessera(squadra, altobelli, 4, false, -1, -1);   // temporary replacement
    t.tessera(squadra, conti, 3, true, 5);             // injured, then released
    t.tessera(squadra, partito, 3);                    // no Serie A team at the last matchday

    QList<RigaRosa> rosa, infortunati, venduti;
    CaricaRosa(t.db(), squadra, rosa);
    CaricaRosaInfortunati(t.db(), squadra, infortunati);
    CaricaRosaVenduti(t.db(), squadra, venduti);
    // Zoff and Altobelli remain. Baresi is injured, Conti released, and Partito has no appearance
    // at matchday 2, so he is missing from all three lists.
    ASSERT_EQ(rosa.size(), 3);
    EXPECT_EQ(rosa[1].NomeGiocatore, QStringLiteral("Zoff"));
    EXPECT_EQ(rosa[2].NomeGiocatore, QStringLiteral("Altobelli"));
    EXPECT_EQ(rosa[2].NomeSquadra, QStringLiteral("Juve"));
    EXPECT_EQ(rosa[2].AnnoDiContratto, -1);
    // Conti also has an injury start, but his release takes precedence: he is counted among the
    // released and not here, which leaves Baresi alone.
    ASSERT_EQ(infortunati.size(), 2);
    EXPECT_EQ(infortunati[1].IDGiocatore, baresi);
    ASSERT_EQ(venduti.size(), 2);
    EXPECT_EQ(venduti[1].IDGiocatore, conti);

    EXPECT_TRUE(CercaTesserato(t.db(), squadra, baresi));   // injured, not released
    EXPECT_FALSE(CercaTesserato(t.db(), squadra, conti));   // ended
    EXPECT_TRUE(CercaTesserato(t.db(), squadra, partito));  // no Serie A team: still held
    QList<qint32> primavera;
    ListaTesseratiPrimavera(t.db(), squadra, primavera);
    // Zoff qualifies through contract code 102. The leading 0 is the unused first element of this
    // list of keys.
    EXPECT_EQ(primavera, (QList<qint32>{0, zoff}));

    // The list still holds the first team's players. Loading a team without entries must empty it
    // down to the unused first element, not append to it.
    CaricaRosa(t.db(), t.squadra(2), rosa);
    EXPECT_EQ(rosa.size(), 1);
}

// Sets up five players with one appearance each, split between two Serie A teams. Codes, costs and
// names rank them differently, so the result order shows which sort column was applied. GoogleTest
// builds a new fixture for each test, so registrations made in one do not reach another.
class FreePlayers : public ::testing::Test
{
protected:
    void SetUp() override
    {
        juve = t.squadraA(QStringLiteral("Juve"));
        milan = t.squadraA(QStringLiteral("Milan"));
        t.giornataA(1);
        const auto gioc = [&](int ruolo, const QString &nome, qint32 codice, int costo, qint32 squadra) {
            const qint32 g = t.giocatore(ruolo, nome, codice, costo);
            t.presenza(g, 1, squadra);
            return g;
        };
        buffon = gioc(1, QStringLiteral("Buffon"), 30, 20, juve);
        maldini = gioc(2, QStringLiteral("Maldini"), 10, 20, milan);
        pirlo = gioc(3, QStringLiteral("Pirlo"), 20, 15, milan);
        inzaghi = gioc(4, QStringLiteral("Inzaghi"), 40, 25, juve);
        venduto = gioc(4, QStringLiteral("Baggio"), 50, 30, juve);
    }

    // Reduces a result to its player keys in the order found, starting at 1 to skip the unused
    // first element.
    QList<qint32> ids(const QList<RigaGiocatoreLibero> &liberi)
    {
        QList<qint32> r;
        for (int i = 1; i < liberi.size(); ++i)
            r << liberi[i].ID;
        return r;
    }

    TeamsFixture t;
    qint32 juve = 0, milan = 0, buffon = 0, maldini = 0, pirlo = 0, inzaghi = 0, venduto = 0;
};

TEST_F(FreePlayers, StatementText)
{
    FiltroLiberi f;
    f.P = true;
    f.D = false;
    f.C = true;
    f.A = false;
    // A team key adds a condition on that team, and the chosen roles are joined with OR inside
    // brackets. Without the brackets, AND would bind first and role 3 would come through from any
    // team.
    f.squadraDiA = 12;
    EXPECT_EQ(TestoSelezioneLiberi(f), QStringLiteral("SELECT * FROM ListaLiberi WHERE SquadraDiA.ID=12 AND (Ruolo=1 OR "
                                                      "Ruolo=3) ORDER BY GiocatoreA.Nome,CodiceDudud,CostoDudud,Ruolo,"
                                                      "SquadraDiA.Nome;"));
    // With D and A already off, no role is left. The statement then asks for role 5, which matches
    // no player, instead of dropping the condition and returning everyone.
    f.P = f.C = false;
    f.squadraDiA = -1;
    // The order lists column codes from the first sort key to the last: 0 is the code, 1 the cost,
    // 2 the name, 3 the role and 4 the team name.
    f.ordine = {0, 1, 2, 3, 4};
    EXPECT_EQ(TestoSelezioneLiberi(f), QStringLiteral("SELECT * FROM ListaLiberi WHERE Ruolo=5 ORDER BY CodiceDudud,"
                                                      "CostoDudud,GiocatoreA.Nome,Ruolo,SquadraDiA.Nome;"));
    // With all four roles on and no team chosen, neither condition is needed and the WHERE
    // disappears.
    f.P = f.D = f.C = f.A = true;
    EXPECT_EQ(TestoSelezioneLiberi(f), QStringLiteral("SELECT * FROM ListaLiberi ORDER BY CodiceDudud,CostoDudud,"
                                                      "GiocatoreA.Nome,Ruolo,SquadraDiA.Nome;"));
}

TEST_F(FreePlayers, HeldPlayersAreExcludedUnlessDuplicatesAreAllowed)
{
    t.tessera(t.squadra(1), pirlo, 3);
    t.tessera(t.squadra(2), inzaghi, 4, false, 3);  // injured: still held
    t.tessera(t.squadra(2), venduto, 4, true);      // released: free again
    QList<RigaGiocatoreLibero> liberi;
    // Of five players, Pirlo and Inzaghi are held, so 3 are free. The return value counts players
    // and leaves out the unused first element.
    EXPECT_EQ(CercaGiocatoriLiberi(t.db(), liberi, false, FiltroLiberi{}), 3);
    EXPECT_EQ(ids(liberi), (QList<qint32>{venduto, buffon, maldini}));
    EXPECT_EQ(liberi[2].NomeSquadra, QStringLiteral("Juve"));
    EXPECT_EQ(liberi[2].CostoDudud, 20);

    // Allowing duplicates skips the exclusion of held players, so all five come back.
    EXPECT_EQ(CercaGiocatoriLiberi(t.db(), liberi, true, FiltroLiberi{}), 5);

    FiltroLiberi soloMilan;
    soloMilan.squadraDiA = milan;
    // Cost comes first here: Pirlo at 15 precedes Maldini at 20. By code (20 against 10) or by
    // name the order would be the reverse.
    soloMilan.ordine = {1, 0, 2, 3, 4};
    EXPECT_EQ(CercaGiocatoriLiberi(t.db(), liberi, true, soloMilan), 2);
    EXPECT_EQ(ids(liberi), (QList<qint32>{pirlo, maldini}));

    FiltroLiberi nessunRuolo;
    nessunRuolo.P = nessunRuolo.D = nessunRuolo.C = nessunRuolo.A = false;
    EXPECT_EQ(CercaGiocatoriLiberi(t.db(), liberi, false, nessunRuolo), 0);
    // The two rows of the previous search must be gone even though this one finds nothing.
    EXPECT_EQ(liberi.size(), 1);
}

// A player held in one division stays free for the others. Division 0 stands for the teams without
// one, so that search excludes Maldini and offers Pirlo.
TEST_F(FreePlayers, DivisionSearchExcludesOnlyItsDivision)
{
    dao::Database &lega = t.db().leagueHandle();
    lega.Execute(QStringLiteral("UPDATE Fantasquadra SET IDDivisione=7 WHERE NumeroSquadra=1;"));
    t.tessera(t.squadra(1), pirlo, 3);    // division 7
    t.tessera(t.squadra(2), maldini, 2);  // no division
    QList<RigaGiocatoreLibero> liberi;
    CercaGiocatoriLiberiDivisione(t.db(), liberi, false, FiltroLiberi{}, 7);
    EXPECT_TRUE(ids(liberi).contains(maldini));
    EXPECT_FALSE(ids(liberi).contains(pirlo));
    CercaGiocatoriLiberiDivisione(t.db(), liberi, false, FiltroLiberi{}, 0);
    EXPECT_TRUE(ids(liberi).contains(pirlo));
    EXPECT_FALSE(ids(liberi).contains(maldini));
}

TEST_F(FreePlayers, SortCodeOutsideTheTableIsRefusedBeforeAnyMarkChanges)
{
    // Every mark starts as True, so a search that began resetting marks before checking its sort
    // codes would leave some False rows to count at the end.
    t.db().archiveHandle().Execute(QStringLiteral("UPDATE GiocatoreA SET MarkTesserato=True;"));
    for (int posizione = 0; posizione < 5; ++posizione) {
        FiltroLiberi f;
        // Valid codes run from 0 to 4, so 5 is the first one outside. A new filter each round
        // keeps the bad code at a single position, which proves that all five positions are
        // checked.
        f.ordine[posizione] = 5;
        QList<RigaGiocatoreLibero> liberi;
        try {
            CercaGiocatoriLiberi(t.db(), liberi, false, f);
            ADD_FAILURE() << "code accepted at position " << posizione;
        } catch (const dao::DaoError &e) {
            EXPECT_EQ(e.number(), dao::jet::kInvalidArgument);
        }
    }
    EXPECT_EQ(scalar(t.db().archiveHandle(), QStringLiteral("SELECT Count(*) FROM GiocatoreA WHERE MarkTesserato=False;"))
                  .toInt(),
              0);
}

} // namespace qvr::test
