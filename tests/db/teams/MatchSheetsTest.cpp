// Match sheets: storage of long lists, reading, deleting, and the text format of the lists.
#include "db/records/cTabellino.h"
#include "db/teams/MatchSheetFormat.h"
#include "db/teams/MatchSheets.h"
#include "tests/support/LeagueFileTestSupport.h"
#include "tests/db/teams/TeamsFixture.h"

#include <gtest/gtest.h>

namespace qvr::test {

namespace {

// Sets the three key fields and nothing else, so whatever else a test finds in a record after
// reading it came from the store. League 0 stands for the open league's own teams.
cTabellino chiave(qint32 incontro, qint32 squadra, qint32 lega = 0)
{
    cTabellino t;
    t.IDIncontro = incontro;
    t.IDSquadra = squadra;
    t.IDLega = lega;
    return t;
}

} // namespace

TEST(MatchSheets, LongListsKeepEveryEntry)
{
    TeamsFixture t;
    cTabellino s = chiave(1, 2);
    // A different digit fills each list, so two columns swapped on the way in or out would show.
    // The lengths run from just under 255 characters to far beyond it.
    s.Lista = QString(254, u'1');
    s.Ruolo = QString(255, u'2');
    s.Voto = QString(600, u'3');
    s.Modif = QStringLiteral("  0%1%2  ");
    s.Tot = QString(2000, u'5');
    s.ListaRigori = QStringLiteral("7%8");
    s.Gol = 3;
    s.GolEsiste = true;
    s.ModDifesa = 1.5;
    s.ModDifesaEsiste = true;
    ASSERT_TRUE(AggiungiTabellino(t.db(), s));
    // A list of 254 characters fits its first column, and the continuation column stays Null
    // instead of holding an empty text.
    EXPECT_TRUE(scalar(t.db().leagueHandle(), QStringLiteral("SELECT Lista2 FROM Tabellino;")).isNull());

    cTabellino letta = chiave(1, 2);
    ASSERT_TRUE(LeggiTabellino(t.db(), letta));
    EXPECT_EQ(letta.Lista, s.Lista);
    EXPECT_EQ(letta.Ruolo, s.Ruolo);
    EXPECT_EQ(letta.Voto, s.Voto);
    EXPECT_EQ(letta.Tot, s.Tot);
    // The outer spaces are gone after the round trip, so a list's text must not depend on them.
    EXPECT_EQ(letta.Modif, QStringLiteral("0%1%2"));
    EXPECT_EQ(letta.ListaRigori, QStringLiteral("7%8"));
    EXPECT_EQ(letta.Gol, 3);
    EXPECT_TRUE(letta.ModDifesaEsiste);
    EXPECT_DOUBLE_EQ(letta.ModDifesa, 1.5);
}

TEST(MatchSheets, ATextTheStoreCannotHoldIsReported)
{
    TeamsFixture t;
    cTabellino s = chiave(1, 2);
    // This list has less room than the main ones: 300 characters are refused here, while Tot above
    // takes 2000.
    s.ListaRigori = QString(300, u'1');
    // The failed write happens inside a transaction that the caller cancels, so the final count of
    // 0 holds for the two together and does not show that AggiungiTabellino cleans up by itself.
    t.db().IniziaTransazione();
    EXPECT_FALSE(AggiungiTabellino(t.db(), s));
    t.db().AnnullaTransazione();
    ASSERT_EQ(t.f.ui.boxes().size(), 1);
    EXPECT_EQ(t.f.ui.boxes()[0].title, QStringLiteral("Errore rilevato"));
    EXPECT_EQ(scalar(t.db().leagueHandle(), QStringLiteral("SELECT Count(*) FROM Tabellino;")).toInt(), 0);
}

TEST(MatchSheets, SentinelDuplicatesAndDeletion)
{
    TeamsFixture t;
    cTabellino casa = chiave(5, 1);
    casa.Lista = QStringLiteral("1%2");
    // Differs from the first key in the league alone, and both inserts succeed: the league is part
    // of the key.
    cTabellino fuori = chiave(5, 1, 99); // same number, a team of another league
    ASSERT_TRUE(AggiungiTabellino(t.db(), casa));
    ASSERT_TRUE(AggiungiTabellino(t.db(), fuori));

    cTabellino mancante = chiave(6, 1);
    // Values set before a failed read must survive it, so a caller can put a marker in the record
    // and recognise a missing sheet by finding it unchanged.
    mancante.Lista = QStringLiteral("***");
    mancante.TotaleSquadra = 7;
    EXPECT_FALSE(LeggiTabellino(t.db(), mancante));
    EXPECT_EQ(mancante.Lista, QStringLiteral("***"));
    EXPECT_EQ(mancante.TotaleSquadra, 7);

    t.db().IniziaTransazione();
    // The copy carries the same key with another list. The insert must fail and not overwrite,
    // which is why the sheet read afterwards still holds 1%2.
    cTabellino doppio = casa;
    doppio.Lista = QStringLiteral("9");
    EXPECT_FALSE(AggiungiTabellino(t.db(), doppio));
    t.db().AnnullaTransazione();
    cTabellino letta = chiave(5, 1);
    LeggiTabellino(t.db(), letta);
    EXPECT_EQ(letta.Lista, QStringLiteral("1%2"));

    EXPECT_TRUE(EliminaTabellino(t.db(), casa));
    // The second deletion finds no row and returns false. The one sheet left is that of league 99,
    // so deletion matches the league too.
    EXPECT_FALSE(EliminaTabellino(t.db(), casa));
    EXPECT_EQ(scalar(t.db().leagueHandle(), QStringLiteral("SELECT Count(*) FROM Tabellino;")).toInt(), 1);
}

TEST(MatchSheets, FractionalGoalsRoundHalfToEven)
{
    TeamsFixture t;
    AggiungiTabellino(t.db(), chiave(1, 1));
    AggiungiTabellino(t.db(), chiave(1, 2));
    // The halves go in through SQL to reach the reader unrounded. Both are needed: rounding half
    // up would give 3 and 4, cutting the fraction 2 and 3, while half to even gives 2 and 4.
    t.db().leagueHandle().Execute(QStringLiteral("UPDATE Tabellino SET Gol=2.5 WHERE IDSquadra=1;"));
    t.db().leagueHandle().Execute(QStringLiteral("UPDATE Tabellino SET Gol=3.5 WHERE IDSquadra=2;"));
    cTabellino a = chiave(1, 1), b = chiave(1, 2);
    LeggiTabellino(t.db(), a);
    LeggiTabellino(t.db(), b);
    EXPECT_EQ(a.Gol, 2);
    EXPECT_EQ(b.Gol, 4);
}

TEST(MatchSheetFormat, Numbers)
{
    // Decimal comma, no thousands separator, no padding zeros and no minus on zero. Binary noise
    // as in 0.1 + 0.2 must vanish, while real digits past the third decimal, as in 0.0005, must
    // not be lost.
    const QPair<double, QString> casi[] = {{6.4 + 0.5, QStringLiteral("6,9")}, {-0.5, QStringLiteral("-0,5")},
                                           {10, QStringLiteral("10")},         {0, QStringLiteral("0")},
                                           {66.125, QStringLiteral("66,125")}, {-1, QStringLiteral("-1")},
                                           {1234567, QStringLiteral("1234567")},
                                           // Three decimals at most, and the general way past them.
                                           {0.1 + 0.2, QStringLiteral("0,3")},   {-0.0, QStringLiteral("0")},
                                           {-0.125, QStringLiteral("-0,125")},   {6.05, QStringLiteral("6,05")},
                                           {1000000000.125, QStringLiteral("1000000000,125")},
                                           {0.0005, QStringLiteral("0,0005")},  {-1.0625, QStringLiteral("-1,0625")},
                                           {6.5 + 1e-13, QStringLiteral("6,5000000000001")}};
    for (const auto &[valore, testo] : casi)
        EXPECT_EQ(NumeroTabellino(valore), testo) << valore;
    // An empty text gives no elements, whereas a plain QString split would give one empty string.
    EXPECT_EQ(ElementiLista(QString()), QStringList());
    EXPECT_EQ(ElementiLista(QStringLiteral("1%-1%0")), (QStringList{"1", "-1", "0"}));
}

TEST(MatchSheetFormat, TheSixteenEntrySheet)
{
    using T = SlotTabellino::Tipo;
    // The total is grade plus modifier: player 105 has 7 + 3 = 10, player 101 has 6 - 1 = 5. The
    // last slot has no player and takes its total, 4, from its sixth value.
    const QList<SlotTabellino> undici = {
        {T::Titolare, 101, 1, 6, -1},   {T::Titolare, 102, 2, 6.5, 0}, {T::Titolare, 103, 2, 5.5, -0.5},
        {T::Titolare, 104, 2, 6, 0},    {T::Titolare, 105, 3, 7, 3},   {T::Titolare, 106, 3, 6, 1},
        {T::Subentrato, 114, 3, 6, 0},  {T::Titolare, 108, 3, 5.5, 0}, {T::Titolare, 109, 4, 6.5, 3},
        {T::Titolare, 110, 4, 6, 0},    {T::RiservaUfficio, 0, 4, 0, 0, 4},
    };
    // In loading order: the stand and bench rows need not come sorted.
    const QList<GiocatoreFuoriTabellino> altri = {
        {120, 4, -1, QStringLiteral("Zeta"), 7, 3},
        {113, 2, 2, QStringLiteral("Bench D"), -1, 0},
        {107, 3, 0, QStringLiteral("Starter C"), -1, 0},
        {112, 1, 1, QStringLiteral("Bench P"), 6, 0},
        {111, 4, 0, QStringLiteral("Starter A"), -1, 0},
    };
    const ListeTabellino l = ComponiListePrincipali(undici, altri, false);
    // The eleven come first in slot order, the slot without a player as -1. Then follow the
    // starters who dropped out (position 0), the bench by position, and the stand (position -1)
    // last.
    EXPECT_EQ(l.Lista, QStringLiteral("101%102%103%104%105%106%114%108%109%110%-1%107%111%112%113%120"));
    // The code joins role and standing: a plain role for a starter, role + 4 for a substitute who
    // came on (3 gives 7) or a bench player (1 gives 5), minus the role for a starter left out,
    // and -(4 + 4) = -8 for the forward in the stand.
    EXPECT_EQ(l.Ruolo, QStringLiteral("1%2%2%2%3%3%7%3%4%4%4%-3%-4%5%6%-8"));
    // A grade of -1 among the others is written sv/ng, in the totals as well, so readers of these
    // lists must expect text there.
    EXPECT_EQ(l.Voto, QStringLiteral("6%6,5%5,5%6%7%6%6%5,5%6,5%6%0%sv/ng%sv/ng%6%sv/ng%7"));
    EXPECT_EQ(l.Modif, QStringLiteral("-1%0%-0,5%0%3%1%0%0%3%0%0%0%0%0%0%3"));
    EXPECT_EQ(l.Tot, QStringLiteral("5%6,5%5%6%10%7%6%5,5%9,5%6%4%sv/ng%sv/ng%6%sv/ng%10"));
}

TEST(MatchSheetFormat, EmptySlotsExtraTimePenaltiesAndScoreOnlySheets)
{
    // Ten slots stay at their defaults and must still be written, because the lists are matched by
    // position: dropping one would shift the entries after it.
    QList<SlotTabellino> undici(11);
    undici[0] = {SlotTabellino::Tipo::Titolare, 1, 1, 6, 0};
    const ListeTabellino l = ComponiListePrincipali(undici, {}, false);
    EXPECT_EQ(ElementiLista(l.Lista).size(), 11);
    EXPECT_EQ(ElementiLista(l.Tot).last(), QStringLiteral("0"));

    QString lista, voti;
    ComponiListeSupplementari({{5, 6.5}, {-1, 5}, {0, 0}}, lista, voti);
    EXPECT_EQ(lista, QStringLiteral("5%-1%0"));
    EXPECT_EQ(voti, QStringLiteral("6,5%5%0"));
    // The same two strings are reused, so the function has to replace their content and not append
    // to it. The zero in the middle keeps its place.
    ComponiListeRigori({{9, 7}, {0, 0}, {-1, 5}}, lista, voti);
    EXPECT_EQ(lista, QStringLiteral("9%0%-1"));

    // The fourth argument decides: with 2 the partial score 71 is stored but marked absent, and so
    // are the goals; with 1 the same figures count as present.
    const cTabellino riposo = TabellinoSoloPunteggio(1, 2, 0, 2, 60, 70, 71, 3);
    EXPECT_EQ(riposo.ParzialeSquadra, 71);
    EXPECT_FALSE(riposo.ParzialeSquadraEsiste);
    EXPECT_FALSE(riposo.GolEsiste);
    EXPECT_TRUE(riposo.Lista.isEmpty());
    const cTabellino normale = TabellinoSoloPunteggio(1, 2, 0, 1, 60, 70, 71, 3);
    EXPECT_EQ(normale.Gol, 3);
    EXPECT_TRUE(normale.ParzialeSquadraEsiste);
    const cTabellino vuoto = TabellinoSegnaposto(1, 2, 0);
    EXPECT_FALSE(vuoto.TotaleSquadraEsiste);
}

} // namespace qvr::test
