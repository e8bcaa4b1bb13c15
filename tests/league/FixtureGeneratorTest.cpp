// The fixture generator of one group on its three grids: formats and generated rows, the
// moves between the grids, and what OK stores on the season league.
#include "league/FixtureGenerator.h"

#include "db/fixtures/Entries.h"
#include "db/fixtures/Groups.h"
#include "db/records/CompetitionRecords.h"
#include "platform/grid/Grid.h"
#include "tests/league/LeagueTestSupport.h"
#include "tests/support/Season.h"
#include "tests/support/TempDir.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace qvr::test {

namespace {

namespace cg = colonnaGenerata;

// Rows are counted from 1, row 0 being the header. An empty string marks a row whose matchday has
// been moved away.
QStringList etichette(const grid::Grid &g)
{
    QStringList t;
    for (int r = 1; r <= g.MaxRows(); ++r)
        t << g.GetText(cg::Etichetta, r);
    return t;
}

// Works like etichette() for any column, including the hidden ones that travel with a matchday.
QStringList colonna(const grid::Grid &g, int c)
{
    QStringList t;
    for (int r = 1; r <= g.MaxRows(); ++r)
        t << g.GetText(c, r);
    return t;
}

// The row numbers 1 to MaxRows(), as the selection that a move of the whole grid expects.
std::vector<int> tutte(const grid::Grid &g)
{
    std::vector<int> r;
    for (int i = 1; i <= g.MaxRows(); ++i)
        r.push_back(i);
    return r;
}

// The three grids of the generator with the rows already generated. formato is the zero-based
// position in FormatiGirone(). The grids are set up first, because GeneraGiornate() works on the
// prepared matchday and Serie A grids.
struct Griglie
{
    Griglie(qint16 squadre, TipoGirone tipo, int formato, int giornateDiA = 38)
    {
        PreparaGrigliaGiornate(giornate);
        PreparaGrigliaSerieA(serieA, giornateDiA);
        PreparaGrigliaGiaDefinite(giaDef);
        GeneraGiornate(giornate, serieA, tipo, formato, squadre);
    }
    grid::Grid giornate, serieA, giaDef;
};

// A group of the season's championship with `squadre` entries at positions 1 to n.
qint32 nuovoGirone(Season &s, qint16 squadre)
{
    // The group is stored before its entries, which need its ID. With 21 entries, the last one has
    // position 21, team 21 and league 55, while the league's own teams carry league 0.
    LeagueDb &db = s.db();
    cGirone g;
    g.IDCompetizione = s.competizioni.campionato;
    g.Nome = QStringLiteral("Nuovo");
    EXPECT_TRUE(AggiungiGirone(db, g));
    const QList<qint32> squadreLega = SquadreLega(db);
    for (qint16 p = 1; p <= squadre; ++p) {
        cIscritta i;
        i.IDGirone = g.ID;
        i.InPosizione = p;
        // Past the league's twenty teams, teams of another league.
        i.IDSquadra = p <= squadreLega.size() ? squadreLega[p - 1] : p;
        i.IDLega = p <= squadreLega.size() ? 0 : 55;
        EXPECT_TRUE(AggiungiIscritta(db, i));
    }
    return g.ID;
}

// (kind, home, away, Serie A matchday) of the group's pairings, by ID.
QList<std::tuple<int, int, int, int>> accoppiamenti(LeagueDb &db, qint32 girone)
{
    // Ordering by ID gives the order in which the pairings were written, so tests can compare the
    // first ones directly.
    QList<std::tuple<int, int, int, int>> r;
    dao::Recordset rs = db.leagueHandle().OpenRecordset(
        QStringLiteral("SELECT IDTipo, PosCasa, PosFuori, GiornataDiA FROM Accoppiamento WHERE IDGirone=%1 ORDER BY ID")
            .arg(girone),
        dao::dbOpenForwardOnly);
    for (; !rs.Eof(); rs.MoveNext())
        r << std::make_tuple(rs[0].Value().toInt(), rs[1].Value().toInt(), rs[2].Value().toInt(), rs[3].Value().toInt());
    return r;
}

// The folder of the test program, passed as the place of the fixture templates.
QString cartella()
{
    return QCoreApplication::applicationDirPath();
}

} // namespace

TEST(FixtureGeneratorTest, TypesAndFormats)
{
    auto testi = [](qint16 n) {
        QStringList t;
        for (const auto &tipo : TipiGirone(n))
            t << tipo.first;
        return t;
    };
    // A single team can play only a Grand Prix; four teams have all three types to choose from.
    EXPECT_EQ(testi(1), QStringList{QStringLiteral("Girone a Gran Premio")});
    EXPECT_EQ(testi(4), (QStringList{"Girone a scontri diretti", "Girone a Gran Premio", "Girone ad eliminazione diretta"}));
    EXPECT_EQ(FormatiGirone(TipoGirone::ScontriDiretti, 38).size(), 22);
    // Index 9 is the format with five legs that later tests pass as the number 9.
    EXPECT_EQ(FormatiGirone(TipoGirone::ScontriDiretti, 38)[9], QStringLiteral("2 Andate + 1 Campo Neutro + 2 Ritorni"));
    // Even with no Serie A matchdays one format is offered. With 38 there are 38, and index k
    // stands for k + 1 matchdays, so index 2 means three.
    EXPECT_EQ(FormatiGirone(TipoGirone::GranPremio, 0), QStringList{QStringLiteral("1 Giornata di Gran Premio")});
    EXPECT_EQ(FormatiGirone(TipoGirone::GranPremio, 38).size(), 38);
    EXPECT_EQ(FormatiGirone(TipoGirone::GranPremio, 38)[2], QStringLiteral("3 Giornate di Gran Premio"));
    EXPECT_EQ(FormatiGirone(TipoGirone::EliminazioneDiretta, 38).size(), 2);
}

TEST(FixtureGeneratorTest, GeneratedRows)
{
    // The expected outcome of generating one format. An empty numeri means that column is not
    // compared for the case.
    struct Caso
    {
        const char *nome;
        qint16 squadre;
        TipoGirone tipo;
        int formato;
        QStringList prime;   // the first labels
        int righe;
        QStringList tipi;    // column 10 of every row
        QStringList numeri;  // column 9 of every row, when given
    };
    // An even number of teams needs one matchday fewer than teams per leg, an odd number as many
    // as teams, since one rests each time: 4 teams give 3 rows, 5 give 5, and 6 teams over two
    // legs give 2 x 5 = 10. The number within the phase starts again at 1 with the return leg.
    const QList<Caso> casi{
        {"4 teams, one home leg", 4, TipoGirone::ScontriDiretti, 0,
         {"1a Camp. (Andata)", "2a Camp. (Andata)", "3a Camp. (Andata)"}, 3, {"1", "1", "1"}, {"1", "2", "3"}},
        {"5 teams: a matchday per team", 5, TipoGirone::ScontriDiretti, 0, {"1a Camp. (Andata)"}, 5,
         {"1", "1", "1", "1", "1"}, {}},
        {"6 teams, home and return legs", 6, TipoGirone::ScontriDiretti, 3,
         {"1a Camp. (Andata)", "2a Camp. (Andata)", "3a Camp. (Andata)", "4a Camp. (Andata)", "5a Camp. (Andata)",
          "6a Camp. (Ritorno)", "7a Camp. (Ritorno)"},
         10, {"1", "1", "1", "1", "1", "2", "2", "2", "2", "2"}, {"1", "2", "3", "4", "5", "1", "2", "3", "4", "5"}},
        {"Grand Prix of three", 4, TipoGirone::GranPremio, 2,
         {"1a Giornata Gran Premio", "2a Giornata Gran Premio", "3a Giornata Gran Premio"}, 3, {"4", "4", "4"}, {}},
        {"single knock-out match", 2, TipoGirone::EliminazioneDiretta, 0, {"Incontro eliminazione diretta"}, 1, {"7"},
         {}},
        {"two-legged tie", 2, TipoGirone::EliminazioneDiretta, 1,
         {"Andata eliminazione diretta", "Ritorno eliminazione diretta"}, 2, {"5", "6"}, {}},
    };
    for (const Caso &caso : casi) {
        Griglie g(caso.squadre, caso.tipo, caso.formato);
        EXPECT_EQ(g.giornate.MaxRows(), caso.righe) << caso.nome;
        EXPECT_EQ(etichette(g.giornate).mid(0, caso.prime.size()), caso.prime) << caso.nome;
        EXPECT_EQ(colonna(g.giornate, cg::TipoRiga), caso.tipi) << caso.nome;
        if (!caso.numeri.isEmpty()) {
            EXPECT_EQ(colonna(g.giornate, cg::NumeroNellaFase), caso.numeri) << caso.nome;
        }
        // Each row stores its own number, which stays with the matchday when it is moved and tells
        // it where to return.
        for (int r = 1; r <= g.giornate.MaxRows(); ++r)
            EXPECT_EQ(g.giornate.RowData(r), r) << caso.nome;
    }

    // Four teams, two home legs, a neutral one, two return legs: 15 rows, rows 7 to 9 neutral.
    Griglie g(4, TipoGirone::ScontriDiretti, 9);
    // Five legs of three matchdays each.
    ASSERT_EQ(g.giornate.MaxRows(), 15);
    EXPECT_EQ(etichette(g.giornate).mid(6, 3),
              (QStringList{"7a Camp. (Campo Neutro)", "8a Camp. (Campo Neutro)", "9a Camp. (Campo Neutro)"}));
    // The label goes on counting through all legs, while the number within the phase restarts: row
    // 7 is "7a" but round 1 of its leg.
    EXPECT_EQ(colonna(g.giornate, cg::NumeroNellaFase).mid(6, 3), (QStringList{"1", "2", "3"}));
    // Row 4 opens the second leg and is already a return one: home and return legs alternate, and
    // the neutral leg comes third.
    EXPECT_EQ(g.giornate.GetText(cg::Etichetta, 4), QStringLiteral("4a Camp. (1o Ritorno)"));
}

TEST(FixtureGeneratorTest, AssignAndTakeBack)
{
    // Only ten Serie A matchdays, so the last row is easy to reach below.
    Griglie g(4, TipoGirone::ScontriDiretti, 0, 10);
    // Serie A matchday 6 is taken: three matchdays dropped on 5 land on 5, 7 and 8.
    AssegnaGiornate(g.giornate, {2}, g.serieA, 6);
    // Row 2 already sits on matchday 6, so the selection still has rows 1 and 3 to place. The
    // first lands on 5; the next free matchday after it is 7, where the other goes.
    AssegnaGiornate(g.giornate, tutte(g.giornate), g.serieA, 5);
    EXPECT_EQ(etichette(g.giornate), (QStringList{"", "", ""}));
    EXPECT_EQ(g.serieA.GetText(1, 5), QStringLiteral("1a Camp. (Andata)"));
    EXPECT_EQ(g.serieA.GetText(1, 6), QStringLiteral("2a Camp. (Andata)"));
    EXPECT_EQ(g.serieA.GetText(1, 7), QStringLiteral("3a Camp. (Andata)"));
    // The home row, 3, has moved along with the label, as have the row type and the round number
    // in the hidden columns.
    EXPECT_EQ(g.serieA.RowData(7), 3);
    EXPECT_EQ(g.serieA.GetText(cg::TipoRiga, 7), QStringLiteral("1"));
    EXPECT_EQ(g.serieA.GetText(cg::NumeroNellaFase, 7), QStringLiteral("3"));

    // Taken back wherever dropped: each to its home row, with its hidden columns.
    RiprendiGiornate(g.serieA, {6, 7}, g.giornate);
    // Row 1 stays empty because its matchday is still on 5, which was not in the selection.
    EXPECT_EQ(etichette(g.giornate), (QStringList{"", "2a Camp. (Andata)", "3a Camp. (Andata)"}));
    EXPECT_EQ(g.giornate.GetText(cg::NumeroNellaFase, 3), QStringLiteral("3"));
    // The Serie A row is emptied of its hidden columns too, not just of its label.
    EXPECT_TRUE(g.serieA.GetText(cg::NumeroNellaFase, 7).isEmpty());

    // On the last row while it is taken: nothing moves; on the header: from matchday 1.
    AssegnaGiornate(g.serieA, {}, g.serieA, 0);
    // Text in the label column alone is enough for a matchday to count as taken.
    g.serieA.SetText(1, 10, QStringLiteral("occupata"));
    AssegnaGiornate(g.giornate, {2}, g.serieA, 10);
    // With matchday 10 occupied and none after it, the move is dropped and the label stays where
    // it was.
    EXPECT_EQ(g.giornate.GetText(1, 2), QStringLiteral("2a Camp. (Andata)"));
    AssegnaGiornate(g.giornate, {2, 3}, g.serieA, 0);
    // A drop on the header, row 0, starts at the first matchday: rows 2 and 3 fill matchdays 1 and
    // 2.
    EXPECT_EQ(g.serieA.GetText(1, 1), QStringLiteral("2a Camp. (Andata)"));
    EXPECT_EQ(g.serieA.GetText(1, 2), QStringLiteral("3a Camp. (Andata)"));
}

TEST(FixtureGeneratorTest, TieAndUntie)
{
    Season s;
    LeagueDb &db = s.db();
    // Two stored matchdays without pairings, one with a description and one without, to cover both
    // ways of naming them in the list.
    sql(db, QStringLiteral("INSERT INTO Giornata (Desc) VALUES ('D')"));
    sql(db, QStringLiteral("INSERT INTO Giornata (Desc) VALUES (NULL)"));
    Griglie g(4, TipoGirone::ScontriDiretti, 0);
    CaricaGiornateGiaDefinite(db, g.giaDef);
    // indexOf counts from 0 and the grid rows from 1. A missing "D" would give -1 + 1 = 0, which
    // the assertion below catches.
    const int d = int(etichette(g.giaDef).indexOf(QStringLiteral("D"))) + 1;
    const int senza = g.giaDef.MaxRows();
    // Column 3 holds the ID, which also stands in for the description when that is missing.
    const QString idSenza = g.giaDef.GetText(3, senza);
    ASSERT_GT(d, 0);
    // A stored matchday that no pairing uses shows Serie A matchday 0.
    EXPECT_EQ(g.giaDef.GetText(2, d), QStringLiteral("0"));
    EXPECT_EQ(g.giaDef.GetText(1, senza), QStringLiteral("(ID:") + idSenza + QStringLiteral(")"));
    EXPECT_EQ(g.giaDef.GetText(2, 1), QStringLiteral("1")); // the championship's first matchday
    // Written in the grid only, to see this number carried through tying and untying.
    g.giaDef.SetText(2, d, QStringLiteral("5"));

    LegaGiornate(g.giaDef, {d}, g.giornate, 1);
    // The tied label is the generated one, a colon, the stored description and the Serie A
    // matchday in brackets.
    EXPECT_EQ(g.giornate.GetText(1, 1), QStringLiteral("1a Camp. (Andata):D [5]"));
    EXPECT_EQ(g.giornate.cell(1, 1).fmt().fore, kRossoLegata);
    EXPECT_EQ(g.giornate.GetText(cg::IDGiaDefinita, 1), g.giaDef.GetText(3, d));
    EXPECT_EQ(g.giornate.GetText(cg::GiornataGiaDefinita, 1), QStringLiteral("5"));
    // The stored matchday leaves the list while tied, so it cannot be tied twice.
    EXPECT_TRUE(g.giaDef.GetText(1, d).isEmpty());
    EXPECT_TRUE(g.giaDef.GetText(2, d).isEmpty());

    // A second tie dropped on the tied row goes to the next untied one.
    LegaGiornate(g.giaDef, {senza}, g.giornate, 1);
    // Row 1 is already tied, so the drop moves on to row 2.
    EXPECT_EQ(g.giornate.GetText(1, 2), QStringLiteral("2a Camp. (Andata):(ID:") + idSenza + QStringLiteral(") [0]"));

    // Assigned and taken back with its tie; a black row dropped on the list does nothing.
    AssegnaGiornate(g.giornate, {1}, g.serieA, 4);
    // The red colour marks a tie, and it has to follow the row to the Serie A grid and back; the
    // cell left behind turns black again.
    EXPECT_EQ(g.serieA.cell(1, 4).fmt().fore, kRossoLegata);
    RiprendiGiornate(g.serieA, {4}, g.giornate);
    EXPECT_EQ(g.giornate.cell(1, 1).fmt().fore, kRossoLegata);
    EXPECT_EQ(g.serieA.cell(1, 4).fmt().fore, grid::colour::Black);
    // Row 3 has no tie, so its label stays as it is.
    SciogliGiornate(db, g.giornate, {3}, g.giaDef);
    EXPECT_EQ(g.giornate.GetText(1, 3), QStringLiteral("3a Camp. (Andata)"));

    SciogliGiornate(db, g.giornate, {1, 2}, g.giaDef);
    // The generated label comes back without the part added by the tie.
    EXPECT_EQ(etichette(g.giornate).mid(0, 2), (QStringList{"1a Camp. (Andata)", "2a Camp. (Andata)"}));
    EXPECT_EQ(g.giornate.cell(1, 1).fmt().fore, grid::colour::Black);
    // The hidden column of the generated row survives, while the ID of the stored matchday is
    // cleared.
    EXPECT_EQ(g.giornate.GetText(cg::NumeroNellaFase, 1), QStringLiteral("1"));
    EXPECT_TRUE(g.giornate.GetText(cg::IDGiaDefinita, 1).isEmpty());
    EXPECT_EQ(g.giaDef.GetText(1, d), QStringLiteral("D"));
    // The database has no 5 for this matchday, so the value returned to the list was kept in the
    // tied row.
    EXPECT_EQ(g.giaDef.GetText(2, d), QStringLiteral("5"));
    EXPECT_EQ(g.giaDef.GetText(1, senza), QStringLiteral("(ID:") + idSenza + QStringLiteral(")"));
}

TEST(FixtureGeneratorTest, StoredMatchdaysAndPairings)
{
    using T = std::tuple<int, int, int, int>;
    // One format generated, assigned, stored and read back. giornateDiA has one entry per
    // generated row, and T follows the order of accoppiamenti(): kind, home, away, Serie A
    // matchday.
    struct Caso
    {
        const char *nome;
        qint16 squadre;
        TipoGirone tipo;
        int formato;
        QList<int> giornateDiA; // where the rows go, in order
        int coppie;             // pairings stored
        QList<T> prime;         // the first pairings
    };
    // The number of pairings is rounds times rows per round. Four teams give 3 x 2 = 6, and over
    // five legs 15 x 2 = 30. Five teams give 5 x 3 = 15, because each round has two matches and a
    // rest. In a return match the positions are swapped: 1-2 becomes 2-1.
    const QList<Caso> casi{
        {"4 teams", 4, TipoGirone::ScontriDiretti, 0, {3, 5, 9}, 6, {}},
        {"5 teams with rests", 5, TipoGirone::ScontriDiretti, 0, {1, 2, 3, 4, 5}, 15, {}},
        {"2 teams, home and return", 2, TipoGirone::ScontriDiretti, 3, {1, 2}, 2, {T{1, 1, 2, 1}, T{1, 2, 1, 2}}},
        {"4 teams with a neutral leg", 4, TipoGirone::ScontriDiretti, 9,
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, 30, {}},
        {"two-legged tie", 2, TipoGirone::EliminazioneDiretta, 1, {12, 13}, 2, {T{5, 1, 2, 12}, T{6, 2, 1, 13}}},
        {"single match", 2, TipoGirone::EliminazioneDiretta, 0, {15}, 1, {T{7, 1, 2, 15}}},
    };
    for (const Caso &caso : casi) {
        // A new season for each case, so no pairing or matchday of an earlier case enters the
        // counts.
        Season s;
        LeagueDb &db = s.db();
        const qint32 girone = nuovoGirone(s, caso.squadre);
        const int giornatePrima = conta(db, QStringLiteral("Giornata"));
        Griglie g(caso.squadre, caso.tipo, caso.formato);
        // Rows are moved one at a time, each to its own matchday, which allows gaps such as 3, 5,
        // 9.
        for (int i = 0; i < caso.giornateDiA.size(); ++i)
            AssegnaGiornate(g.giornate, {i + 1}, g.serieA, caso.giornateDiA[i]);
        ASSERT_EQ(MemorizzaGiornateGenerate(db, s.f.ui, g.giornate, g.serieA, girone, caso.squadre, cartella()),
                  EsitoGenerazione::Memorizzato)
            << caso.nome;
        EXPECT_EQ(conta(db, QStringLiteral("Giornata")), giornatePrima + caso.giornateDiA.size()) << caso.nome;
        const QList<T> coppie = accoppiamenti(db, girone);
        EXPECT_EQ(coppie.size(), caso.coppie) << caso.nome;
        EXPECT_EQ(coppie.mid(0, caso.prime.size()), caso.prime) << caso.nome;
        // The distinct matchdays in the order the pairings were written. Comparing them with the
        // assigned list shows that pairings are stored one matchday after another, in Serie A
        // order.
        QList<int> giornate;
        for (const T &c : coppie)
            if (!giornate.contains(std::get<3>(c)))
                giornate << std::get<3>(c);
        EXPECT_EQ(giornate, caso.giornateDiA) << caso.nome;
        for (const T &c : coppie) {
            const int tipo = std::get<0>(c);
            if (caso.formato == 9 && caso.tipo == TipoGirone::ScontriDiretti) {
                // In the five-leg format matchdays 7 to 9 are the neutral leg and get kind 4; home
                // and return matches both get kind 1.
                EXPECT_EQ(tipo, std::get<3>(c) >= 7 && std::get<3>(c) <= 9 ? 4 : 1) << caso.nome;
            }
            if (caso.squadre == 5) {
                // A rest is stored as a pairing of kind 2 whose away position is 0.
                EXPECT_TRUE(tipo == 1 || (tipo == 2 && std::get<2>(c) == 0)) << caso.nome;
            }
        }
        if (caso.squadre == 5) {
            // One rest per round, so five in all.
            EXPECT_EQ(conta(db, QStringLiteral("Accoppiamento"), QStringLiteral("IDGirone=%1 AND IDTipo=2").arg(girone)), 5);
        }
        // The new matchdays are described by their labels, in Serie A order.
        EXPECT_EQ(valore(db, QStringLiteral("SELECT Desc FROM Giornata WHERE ID=(SELECT Min(IDGiornata) FROM "
                                            "Accoppiamento WHERE IDGirone=%1)")
                                 .arg(girone))
                      .toString(),
                  g.serieA.GetText(1, caso.giornateDiA[0]).isEmpty() ? etichette(g.serieA).join(QString())
                                                                     : g.serieA.GetText(1, caso.giornateDiA[0]))
            << caso.nome;
    }
}

TEST(FixtureGeneratorTest, OverTwentyTeamsATiedMatchdayAndRefusals)
{
    Season s;
    LeagueDb &db = s.db();
    // The three blocks below share this group. The first stores no pairings, so the second can
    // count its own without subtracting any.
    const qint32 girone = nuovoGirone(s, 21);

    // Round robin of 21: one message, matchdays without pairings.
    {
        Griglie g(21, TipoGirone::ScontriDiretti, 0);
        // An odd number of teams gives 21 rows, which fill matchdays 1 to 21.
        AssegnaGiornate(g.giornate, tutte(g.giornate), g.serieA, 1);
        const int prima = conta(db, QStringLiteral("Giornata"));
        EXPECT_EQ(MemorizzaGiornateGenerate(db, s.f.ui, g.giornate, g.serieA, girone, 21, cartella()),
                  EsitoGenerazione::Memorizzato);
        // The matchdays are stored all the same, although none gets a pairing, and the result
        // still counts as stored.
        EXPECT_EQ(conta(db, QStringLiteral("Giornata")), prima + 21);
        EXPECT_EQ(accoppiamenti(db, girone).size(), 0);
        ASSERT_EQ(s.f.ui.boxes().size(), 1);
        EXPECT_EQ(s.f.ui.boxes()[0].text, AvvisoOltreVentiSquadre());
        EXPECT_TRUE(s.f.ui.boxes()[0].text.startsWith(QStringLiteral("Quorvane 2006 - Vantor Edition non è")));
    }
    // A Grand Prix of three: 21 pairings of kind 3 on each matchday; the second tied to a
    // stored matchday, which gets no new row and keeps its description.
    {
        Griglie g(21, TipoGirone::GranPremio, 2);
        CaricaGiornateGiaDefinite(db, g.giaDef);
        // The tie goes on row 2 before the move. The three rows dropped on 20 then land on 20, 21
        // and 22, which puts the tied one on 21.
        LegaGiornate(g.giaDef, {1}, g.giornate, 2);
        AssegnaGiornate(g.giornate, tutte(g.giornate), g.serieA, 20);
        // Read before storing, to be compared afterwards.
        const QString descrizione = valore(db, QStringLiteral("SELECT Desc FROM Giornata WHERE ID=%1")
                                                   .arg(g.serieA.GetText(cg::IDGiaDefinita, 21)))
                                        .toString();
        const int prima = conta(db, QStringLiteral("Giornata"));
        EXPECT_EQ(MemorizzaGiornateGenerate(db, s.f.ui, g.giornate, g.serieA, girone, 21, cartella()),
                  EsitoGenerazione::Memorizzato);
        // Three matchdays are played but only two are new, because the tied one reuses its stored
        // row.
        EXPECT_EQ(conta(db, QStringLiteral("Giornata")), prima + 2);
        // A Grand Prix has one pairing per team on each matchday, the tied one included.
        for (int m : {20, 21, 22})
            EXPECT_EQ(conta(db, QStringLiteral("Accoppiamento"),
                            QStringLiteral("IDGirone=%1 AND IDTipo=3 AND GiornataDiA=%2").arg(girone).arg(m)),
                      21)
                << m;
        EXPECT_EQ(valore(db, QStringLiteral("SELECT Desc FROM Giornata WHERE ID=%1")
                                 .arg(g.serieA.GetText(cg::IDGiaDefinita, 21)))
                      .toString(),
                  descrizione);
    }
    // OK while a matchday is unassigned, or with the templates missing: nothing stored.
    {
        // The messages are read by position below, so the list has to start empty.
        s.f.ui.clear();
        Griglie g(4, TipoGirone::ScontriDiretti, 0);
        // Row 3 is left behind on purpose: one unassigned matchday is enough for the refusal.
        AssegnaGiornate(g.giornate, {1, 2}, g.serieA, 1);
        const int prima = conta(db, QStringLiteral("Giornata"));
        EXPECT_EQ(MemorizzaGiornateGenerate(db, s.f.ui, g.giornate, g.serieA, girone, 4, cartella()),
                  EsitoGenerazione::DaAssegnare);
        EXPECT_EQ(s.f.ui.boxes().value(0).text, AvvisoGiornateNonAssegnate());
        // Dropped on matchday 1, which is taken like matchday 2, the last row lands on 3. From
        // here on the assignment is complete, and the next refusals have other causes.
        AssegnaGiornate(g.giornate, {3}, g.serieA, 1);
        // An empty folder, so the template file cannot be found.
        TempDir vuota;
        EXPECT_EQ(MemorizzaGiornateGenerate(db, s.f.ui, g.giornate, g.serieA, girone, 4, vuota.path()),
                  EsitoGenerazione::Mancante);
        EXPECT_TRUE(s.f.ui.boxes().value(1).text.contains(QStringLiteral("CalendarioSD.mdb")));
        // A round the templates lack: the message names the count and the round.
        g.serieA.SetText(cg::NumeroNellaFase, 3, QStringLiteral("7"));
        // Four teams have rounds 1 to 3 only, so round 7, set on the third matchday, is not in the
        // template. This comes to light after the templates have been found, and still nothing may
        // be stored.
        EXPECT_EQ(MemorizzaGiornateGenerate(db, s.f.ui, g.giornate, g.serieA, girone, 4, cartella()),
                  EsitoGenerazione::Mancante);
        EXPECT_TRUE(s.f.ui.boxes().value(2).text.contains(QStringLiteral("per 4 squadre non contiene la giornata 7")));
        // Checked once, after all three refusals: none of them may leave a matchday behind.
        EXPECT_EQ(conta(db, QStringLiteral("Giornata")), prima);
    }
}

} // namespace qvr::test
