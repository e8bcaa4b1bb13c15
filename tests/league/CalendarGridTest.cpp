// The calendar grid built from plain rows: headers and buttons, group labels, team texts of
// matches and pairings, the order, the two layouts and the row scrolled to the top.
#include "league/CalendarGrid.h"

#include "platform/grid/Grid.h"

#include <gtest/gtest.h>

namespace qvr::test {

namespace {

namespace col = colonnaIncontro;

// A calendar entry in plain values; the defaults make an unplayed match Alfa - Beta of matchday 1,
// and a test names only what differs. Designated initialisers must follow the declaration order,
// so moving a field here can break the tests that use them.
struct Voce
{
    int giornataA = 1;
    QString comp = QStringLiteral("Campionato");
    QString girone = QString();
    QString desc = QStringLiteral("1a giornata");
    QString casa = QStringLiteral("Alfa");
    QString fuori = QStringLiteral("Beta");
    int tipo = 1;
    bool giocato = false;
    int golCasa = 0, golFuori = 0;
    double totCasa = 0;
    bool accoppiamento = false; // casa/fuori then are ignored; posizioni are used
    // In a pairing these two hold positions in the group, not team IDs.
    int idCasa = 1, idFuori = 2;
    int legaCasa = 0, legaFuori = 0;
    int idComp = 7, idGirone = 3;
};

// A null group name becomes a null column. A pairing gets blank team names and no score or league
// columns, since no teams are set for it yet.
RigaTabellaIncontri riga(const Voce &v)
{
    RigaTabellaIncontri r;
    r[col::TipoRiga] = ValoreVariant::integer(v.accoppiamento ? tipoRiga::AccoppiamentoSenzaIncontro : tipoRiga::Incontro);
    r[col::IDTipo] = ValoreVariant::lungo(v.tipo);
    r[col::IDCasa] = ValoreVariant::lungo(v.idCasa);
    r[col::IDFuori] = ValoreVariant::lungo(v.idFuori);
    r[col::GiornataDiA] = ValoreVariant::integer(qint16(v.giornataA));
    r[col::IDCompetizione] = ValoreVariant::lungo(v.idComp);
    r[col::IDGirone] = ValoreVariant::lungo(v.idGirone);
    r[col::NomeCompetizione] = ValoreVariant::testo(v.comp);
    r[col::NomeGirone] = v.girone.isNull() ? ValoreVariant::null() : ValoreVariant::testo(v.girone);
    r[col::DescGiornata] = ValoreVariant::testo(v.desc);
    r[col::NomeCasa] = ValoreVariant::testo(v.accoppiamento ? QString() : v.casa);
    r[col::NomeFuori] = ValoreVariant::testo(v.accoppiamento ? QString() : v.fuori);
    r[col::Giocato] = ValoreVariant::boolean(v.giocato);
    if (!v.accoppiamento) {
        r[col::TotCasa] = ValoreVariant::doppio(v.totCasa);
        r[col::GolCasa] = ValoreVariant::byte(quint8(v.golCasa));
        r[col::GolFuori] = ValoreVariant::byte(quint8(v.golFuori));
        r[col::IDLegaCasa] = ValoreVariant::lungo(v.legaCasa);
        r[col::IDLegaFuori] = ValoreVariant::lungo(v.legaFuori);
    }
    return r;
}

TabellaIncontri voci(const QList<Voce> &elenco)
{
    TabellaIncontri t;
    for (const Voce &v : elenco)
        t << riga(v);
    return t;
}

// The shown texts of a column, blanks trimmed away, one per row.
QStringList colonna(const grid::Grid &g, int c)
{
    QStringList testi;
    for (int r = 1; r <= g.MaxRows(); ++r) {
        const grid::Cell &cella = g.cell(c, r);
        // Buttons are marked with brackets, so "[Mod]" cannot be mistaken for a cell with the text
        // Mod.
        testi << (cella.fmt().type == grid::CellType::Button ? QStringLiteral("[") + cella.fmt().buttonText + QStringLiteral("]")
                                                             : g.GetText(c, r).trimmed());
    }
    return testi;
}

EsitoCalendario costruisci(grid::Grid &g, const QList<Voce> &elenco, const NomiCalendario &nomi = {},
                           LayoutCalendario layout = LayoutCalendario::Orizzontale)
{
    OpzioniCalendario o;
    o.layout = layout;
    return CaricaCalendario(g, voci(elenco), nomi, o);
}

// Grid rows count from 1 and indexOf from 0, hence the + 1; a text not found gives -1 + 1 = 0,
// which is no row.
int rigaDi(const grid::Grid &g, int c, const QString &testo)
{
    return int(colonna(g, c).indexOf(testo)) + 1;
}

} // namespace

TEST(CalendarGridTest, NoEntryLeavesOneEmptyRowAndFitsTheColumns)
{
    grid::Grid g;
    const EsitoCalendario esito = costruisci(g, {});
    EXPECT_EQ(g.MaxRows(), 1);
    EXPECT_EQ(g.MaxCols(), 9);
    EXPECT_FALSE(esito.rigaDaMostrare);
    EXPECT_EQ(colonna(g, 1), QStringList{QString()});
    for (int c = 1; c <= 5; ++c)
        EXPECT_EQ(g.ColWidth(c), 1) << c;
    // Columns 6 to 9 carry data for the buttons: the matchday of the left and right block, then
    // the competition of the left and right block. They stay hidden even with no entry.
    for (int c = 6; c <= 9; ++c)
        EXPECT_TRUE(g.isColHidden(c)) << c;
}

// The entries of the first two cases are given in reverse, so the texts also show that the grid
// sorts them. A block ends with one empty row.
TEST(CalendarGridTest, HeadersGroupLabelsAndLines)
{
    struct Caso
    {
        const char *nome;
        QList<Voce> elenco;
        QStringList testi;    // column 1
        QStringList pulsanti; // column 2
    };
    const Voce a{.girone = QStringLiteral("A")};
    const Voce b{.girone = QStringLiteral("B"), .casa = QStringLiteral("Gamma"), .fuori = QStringLiteral("Delta")};
    const Voce senzaNome{.girone = QString()};
    const Voce altraDesc{.desc = QStringLiteral("2a giornata"), .casa = QStringLiteral("Gamma"),
                         .fuori = QStringLiteral("Delta")};
    const Voce senzaDesc{.desc = QString()};
    const QList<Caso> casi{
        {"two groups, one header",
         {b, a},
         {"Giornata di A: 1", "Campionato: 1a giornata", "A", "Alfa - Beta", "B", "Gamma - Delta", ""},
         {"[Tabe]", "[Mod]", "", "", "", "", ""}},
        {"two descriptions, two headers",
         {altraDesc, senzaNome},
         {"Giornata di A: 1", "Campionato: 1a giornata", "Alfa - Beta", "Campionato: 2a giornata", "Gamma - Delta", ""},
         {"[Tabe]", "[Mod]", "", "[Mod]", "", ""}},
        {"no description: the competition alone",
         {senzaDesc},
         {"Giornata di A: 1", "Campionato", "Alfa - Beta", ""},
         {"[Tabe]", "[Mod]", "", ""}},
    };
    for (const Caso &caso : casi) {
        grid::Grid g;
        costruisci(g, caso.elenco);
        EXPECT_EQ(colonna(g, 1), caso.testi) << caso.nome;
        EXPECT_EQ(colonna(g, 2), caso.pulsanti) << caso.nome;
        for (int r = 1; r <= g.MaxRows(); ++r) {
            if (g.cell(2, r).fmt().type != grid::CellType::Button)
                continue;
            EXPECT_EQ(g.GetText(6, r), QStringLiteral("1")) << caso.nome << " row " << r;
            const bool mod = g.cell(2, r).fmt().buttonText == kPulsanteMod;
            // Mod needs the competition, 7 from the defaults of Voce, while Tabe leaves the column
            // blank.
            EXPECT_EQ(g.GetText(8, r).trimmed(), mod ? QStringLiteral("7") : QString()) << caso.nome << " row " << r;
        }
    }
}

// Rows 1 to 3 are the matchday, competition and group headings, each in its own colour; the three
// matches in rows 4 to 6 alternate yellow, grey, yellow.
TEST(CalendarGridTest, LooksOfHeadersLabelsAndLines)
{
    grid::Grid g;
    costruisci(g, {Voce{.girone = QStringLiteral("A")}, Voce{.girone = QStringLiteral("A"), .casa = QStringLiteral("C")},
                   Voce{.girone = QStringLiteral("A"), .casa = QStringLiteral("D")}});
    struct Atteso
    {
        int riga;
        grid::Colour testo;
        bool grassetto;
        grid::Colour sfondo;
    };
    for (const Atteso &a : {Atteso{1, grid::rgb(0, 0, 128), true, grid::colour::White},
                            Atteso{2, grid::rgb(128, 0, 0), true, grid::colour::White},
                            Atteso{3, grid::rgb(0, 128, 0), true, grid::colour::White},
                            Atteso{4, grid::colour::Black, false, grid::rgb(255, 255, 0)},
                            Atteso{5, grid::colour::Black, false, grid::rgb(192, 192, 192)},
                            Atteso{6, grid::colour::Black, false, grid::rgb(255, 255, 0)}}) {
        const grid::CellFormat &f = g.cell(1, a.riga).fmt();
        EXPECT_EQ(f.fore, a.testo) << a.riga;
        EXPECT_EQ(f.bold, a.grassetto) << a.riga;
        EXPECT_EQ(f.back, a.sfondo) << a.riga;
        EXPECT_EQ(f.type, grid::CellType::StaticText) << a.riga;
    }
    EXPECT_EQ(g.cell(1, 4).fmt().hAlign, grid::AlignCenter);
    EXPECT_EQ(g.cell(2, 5).fmt().back, grid::rgb(192, 192, 192));
}

TEST(CalendarGridTest, ScoresByMatchKind)
{
    NomiCalendario nomi;
    cIscritta tardi;
    // Team 1 and group 3 are the defaults of Voce, so this entry applies to the cases below that
    // don't set another idCasa.
    tardi.IDSquadra = 1;
    tardi.IDGirone = 3;
    tardi.GiornataDiIscrizione = 5;
    nomi.iscritte << tardi;
    struct Caso
    {
        const char *nome;
        Voce voce;
        QString squadre;
        QString punteggio;
        bool grassetto;
    };
    // A Grand Prix score is bold from the matchday of joining on: with 5 as that matchday, 71,5 on
    // matchday 5 is bold and 70 on matchday 4 is not. Team 9 has no entry record, so no such
    // limit, and is bold on matchday 1.
    const QList<Caso> casi{
        {"head to head", Voce{.giocato = true, .golCasa = 3, .golFuori = 1}, "Alfa - Beta", "3 - 1", true},
        {"unplayed", Voce{.golCasa = 3}, "Alfa - Beta", "", false},
        // A rest's two blanks are blank like any empty cell.
        {"played rest", Voce{.tipo = 2, .giocato = true}, "Alfa Riposa", " ", true},
        {"unplayed rest", Voce{.tipo = 2}, "Alfa Riposa", "", false},
        {"Grand Prix after joining", Voce{.giornataA = 5, .tipo = 3, .giocato = true, .totCasa = 71.5}, "Alfa", "71,5",
         true},
        {"Grand Prix before joining", Voce{.giornataA = 4, .tipo = 3, .giocato = true, .totCasa = 70}, "Alfa", "70",
         false},
        {"Grand Prix of a team without entry", Voce{.giornataA = 1, .tipo = 3, .giocato = true, .totCasa = 66.25,
                                                    .idCasa = 9},
         "Alfa", "66,25", true},
    };
    for (const Caso &caso : casi) {
        grid::Grid g;
        costruisci(g, {caso.voce}, nomi);
        // Row 3 is the match itself: it follows the matchday and competition headers, with no
        // group label because girone is null.
        EXPECT_EQ(g.GetText(1, 3), caso.squadre) << caso.nome;
        // Empty cells hold one blank, so a printout has none; a rest's score is two.
        EXPECT_EQ(g.GetText(2, 3), caso.punteggio.isEmpty() ? QStringLiteral(" ") : caso.punteggio) << caso.nome;
        if (!caso.punteggio.isEmpty()) {
            EXPECT_EQ(g.cell(2, 3).fmt().bold, caso.grassetto) << caso.nome;
        }
    }
}

TEST(CalendarGridTest, TeamsOfOtherLeaguesAndPairingSides)
{
    NomiCalendario nomi;
    nomi.squadre.insert(11, QStringLiteral(" Aquile "));
    nomi.squadreCache.insert({500, 21}, QStringLiteral("Lupi"));
    nomi.nomiLega.insert(500, QStringLiteral("Lega B"));
    nomi.gironi.insert(40, QStringLiteral("A"));
    // A group with an empty name is shown by its number, as "Girone 41", the same as group 99,
    // which is not in the map at all.
    nomi.gironi.insert(41, QString());
    nomi.gruppi.insert(60, QStringLiteral("Semifinali"));
    // Puts a team on a position of group 3, the default group of Voce. Positions 1 and 2 are taken
    // this way, so pairings on them show team names.
    auto entra = [&nomi](qint32 squadra, qint16 pos, qint32 lega) {
        cIscritta i;
        i.IDSquadra = squadra;
        i.IDGirone = 3;
        i.InPosizione = pos;
        i.IDLega = lega;
        nomi.iscritte << i;
    };
    entra(11, 1, 0);
    entra(21, 2, 500);
    // The team placed x-th in group da passes to position pos of group 3. League 0 stands for the
    // calendar's own league.
    auto daGirone = [&nomi](qint32 da, qint16 x, qint16 pos, qint32 legaPart, qint32 legaDest = 0) {
        cPassaGirone p;
        p.IDGirPart = da;
        p.IDGirDest = 3;
        p.Xesimo = x;
        p.InPosizione = pos;
        p.IDLegaPart = legaPart;
        p.IDLegaDest = legaDest;
        nomi.passaGirone << p;
    };
    // Among the teams placed y-th in the groups of da, the x-th best passes on: x 1 and y 2 read
    // "1a migliore 2a Gruppo Semifinali".
    auto daGruppo = [&nomi](qint32 da, qint16 x, qint16 y, qint16 pos, qint32 legaPart) {
        cPassaGruppo p;
        p.IDGruppoPart = da;
        p.IDGirDest = 3;
        p.Xesimo = x;
        p.PosYesima = y;
        p.InPosizione = pos;
        p.IDLegaPart = legaPart;
        nomi.passaGruppo << p;
    };
    // Position 3: a pass meant for another league's group does not count; the group pass wins
    // over the group-of-groups pass.
    daGirone(40, 2, 3, 0, 500);
    daGirone(40, 1, 3, 0);
    daGruppo(60, 1, 2, 3, 0);
    daGruppo(60, 1, 2, 4, 0);
    // Group 12 has no name in nomi.gruppi, so its number is shown, followed by the league in
    // braces.
    daGruppo(12, 1, 3, 5, 500);
    daGirone(41, 2, 6, 0);
    daGirone(99, 1, 7, 500);

    struct Caso
    {
        const char *nome;
        Voce voce;
        QString testo;
    };
    const Voce pairing{.accoppiamento = true};
    auto accoppia = [&pairing](int casa, int fuori, int tipo = 1) {
        Voce v = pairing;
        v.idCasa = casa;
        v.idFuori = fuori;
        v.tipo = tipo;
        return v;
    };
    // The first case is a match whose home name is empty and is found in the cache; the others are
    // pairings. Position 8 has neither a team nor a pass, so its bare number is shown.
    const QList<Caso> casi{
        {"other league's match", Voce{.casa = QString(), .idCasa = 21, .legaCasa = 500}, "Lupi {Lega B} - Beta"},
        {"held positions", accoppia(1, 2), "Aquile - Lupi {Lega B}"},
        {"named group and group of groups", accoppia(3, 4), "1a Girone A - 1a migliore 2a Gruppo Semifinali"},
        {"group of groups of another league", accoppia(5, 1), "1a migliore 3a Gruppo 12 {Lega B} - Aquile"},
        {"unnamed group, other league's group", accoppia(6, 7), "2a Girone 41 - 1a Girone 99 {Lega B}"},
        {"nobody and no pass", accoppia(8, 1), "Posizione 8 - Aquile"},
        {"a rest", accoppia(3, 0, 2), "1a Girone A Riposa"},
        {"a Grand Prix", accoppia(1, 0, 3), "Aquile"},
    };
    for (const Caso &caso : casi) {
        grid::Grid g;
        costruisci(g, {caso.voce}, nomi);
        EXPECT_EQ(g.GetText(1, 3), caso.testo) << caso.nome;
        EXPECT_EQ(g.GetText(2, 3), QStringLiteral(" ")) << caso.nome;
    }
}

// Sorting uses the home name stored in the row, not the text shown: "Zeta {Altra}" and "Posizione
// 9" are both stored with an empty name and so come before Alfa.
TEST(CalendarGridTest, OrderWithinAMatchdayFollowsTheHomeNameWithEmptyNamesFirst)
{
    NomiCalendario nomi;
    nomi.squadreCache.insert({500, 21}, QStringLiteral("Zeta"));
    nomi.nomiLega.insert(500, QStringLiteral("Altra"));
    grid::Grid g;
    costruisci(g,
               {Voce{.giornataA = 2, .casa = QStringLiteral("gamma")}, Voce{.casa = QStringLiteral("beta")},
                Voce{.accoppiamento = true, .idCasa = 9, .idFuori = 8},
                Voce{.casa = QStringLiteral("Alfa")},
                Voce{.casa = QString(), .idCasa = 21, .legaCasa = 500}},
               nomi);
    EXPECT_EQ(colonna(g, 1), (QStringList{"Giornata di A: 1", "Campionato: 1a giornata", "Zeta {Altra} - Beta",
                                          "Posizione 9 - Posizione 8", "Alfa - Beta", "beta - Beta", ""}));
    // Matchday 2 was given first but goes to the right block. Column 4 is cut to three rows
    // because the longer left block adds blank rows below.
    EXPECT_EQ(colonna(g, 4).mid(0, 3), (QStringList{"Giornata di A: 2", "Campionato: 1a giornata", "gamma - Beta"}));
}

// A matchday is judged by its first entry alone: if that is unplayed, or is a rest even when
// played, a later played match doesn't count and matchday 1 is shown instead. Without matchday 1
// in the list there is no row to show.
TEST(CalendarGridTest, RowScrolledToTheTop)
{
    struct Caso
    {
        const char *nome;
        QList<Voce> elenco;
        int giornata; // 0: none
    };
    const Voce g1{.giornataA = 1}, g2{.giornataA = 2}, g3{.giornataA = 3};
    Voce g2Giocata = g2;
    g2Giocata.giocato = true;
    Voce g2Dopo = g2;
    g2Dopo.casa = QStringLiteral("Zeta");
    g2Dopo.giocato = true;
    Voce riposo = g2;
    riposo.casa = QStringLiteral("Aaa");
    riposo.tipo = 2;
    riposo.giocato = true;
    const QList<Caso> casi{
        {"the first entry of matchday 2 played", {g1, g2Giocata, g3}, 2},
        {"nothing played, matchday 1 listed", {g1, g2, g3}, 1},
        {"nothing played, matchday 1 not listed", {g2, g3}, 0},
        {"first entry unplayed, a later one played", {g1, g2, g2Dopo, g3}, 1},
        {"first entry a played rest", {g1, riposo, g2Dopo, g3}, 1},
    };
    for (const Caso &caso : casi) {
        grid::Grid g;
        OpzioniCalendario o;
        // The row that must stay on top when there is none to show, as in the case without
        // matchday 1.
        o.rigaSuperiore = 4;
        const EsitoCalendario esito = CaricaCalendario(g, voci(caso.elenco), {}, o);
        if (caso.giornata == 0) {
            EXPECT_FALSE(esito.rigaDaMostrare) << caso.nome;
            EXPECT_EQ(g.TopRow(), 4) << caso.nome;
            continue;
        }
        ASSERT_TRUE(esito.rigaDaMostrare) << caso.nome;
        const QString titolo = QStringLiteral("Giornata di A: ") + QString::number(caso.giornata);
        // A header is in column 1 or column 4; rigaDi gives 0 for the column without it, so the
        // larger value is its row.
        const int riga = std::max(rigaDi(g, 1, titolo), rigaDi(g, 4, titolo));
        EXPECT_EQ(*esito.rigaDaMostrare, riga) << caso.nome;
        EXPECT_EQ(g.TopRow(), riga) << caso.nome;
    }
}

// Odd matchdays have two entries and even ones one, from m % 2 + 1. Matchday 1 takes rows 1 to 4
// (two headers, two matches) and row 5 stays empty, so 3 starts on 6 and ends on 9; 5 starts on 11
// and ends on 14, and the empty row after it makes 15.
TEST(CalendarGridTest, HorizontalLayoutPairsMatchdaysSideBySide)
{
    QList<Voce> elenco;
    for (int m = 1; m <= 5; ++m)
        for (int i = 0; i < m % 2 + 1; ++i)
            elenco << Voce{.giornataA = m, .casa = QStringLiteral("S%1").arg(i)};
    grid::Grid g;
    const EsitoCalendario esito = costruisci(g, elenco);
    // 1 (2 lines) and 2 (1 line) from row 1; 3 and 4 one empty row below the longer; 5 alone.
    EXPECT_EQ(rigaDi(g, 1, "Giornata di A: 1"), 1);
    EXPECT_EQ(rigaDi(g, 4, "Giornata di A: 2"), 1);
    EXPECT_EQ(rigaDi(g, 1, "Giornata di A: 3"), 6);
    EXPECT_EQ(rigaDi(g, 4, "Giornata di A: 4"), 6);
    EXPECT_EQ(rigaDi(g, 1, "Giornata di A: 5"), 11);
    EXPECT_EQ(esito.righe, 15);
    EXPECT_EQ(g.GetText(7, 1), QStringLiteral("2"));
    EXPECT_EQ(g.GetText(7, 2), QStringLiteral("2"));
    EXPECT_EQ(g.GetText(9, 2), QStringLiteral("7"));
    EXPECT_EQ(g.GetText(6, 6), QStringLiteral("3"));
    EXPECT_EQ(g.cell(5, 1).fmt().buttonText, kPulsanteTabe);
}

// The move to the right block happens between matchdays and is not taken back: the three matches
// of matchday 1 in the last case stay together, and in the third case 2 and 3 are both on the
// right. A single matchday goes to the right as well.
TEST(CalendarGridTest, VerticalLayoutMovesToTheRightHalfOnce)
{
    struct Caso
    {
        QList<int> giornate; // one entry each
        QList<int> destra;   // the matchdays in the right block
    };
    for (const Caso &caso : {Caso{{1}, {1}}, Caso{{1, 2}, {2}}, Caso{{1, 2, 3}, {2, 3}}, Caso{{1, 1, 1, 2}, {2}}}) {
        QList<Voce> elenco;
        for (int m : caso.giornate)
            elenco << Voce{.giornataA = m, .casa = QStringLiteral("S%1").arg(elenco.size())};
        grid::Grid g;
        costruisci(g, elenco, {}, LayoutCalendario::Verticale);
        QList<int> destra;
        int riga = 1;
        for (int r = 1; r <= g.MaxRows(); ++r)
            if (g.GetText(4, r).startsWith(QStringLiteral("Giornata di A: "))) {
                destra << g.GetText(7, r).toInt();
                // Only the first header found on the right sets riga, which must be 1: the right
                // block starts at the top, not level with where the left one stopped.
                if (destra.size() == 1)
                    riga = r;
            }
        EXPECT_EQ(destra, caso.destra) << caso.giornate.size();
        EXPECT_EQ(riga, 1);
    }
    // One empty row between matchdays down a block.
    grid::Grid g;
    // Matchdays 1 and 2 have one match each, so three rows plus an empty one: 1 starts on row 1, 2
    // on 5, 3 on 9. Matchday 3 has two matches and is not split; 4 opens the right block.
    costruisci(g, {Voce{.giornataA = 1}, Voce{.giornataA = 2}, Voce{.giornataA = 3}, Voce{.giornataA = 3, .casa = QStringLiteral("X")},
                   Voce{.giornataA = 4}, Voce{.giornataA = 5}},
               {}, LayoutCalendario::Verticale);
    EXPECT_EQ(rigaDi(g, 1, "Giornata di A: 2"), 5);
    EXPECT_EQ(rigaDi(g, 1, "Giornata di A: 3"), 9);
    EXPECT_EQ(rigaDi(g, 4, "Giornata di A: 4"), 1);
    EXPECT_EQ(rigaDi(g, 4, "Giornata di A: 5"), 5);
}

// Column 2 goes with hidden columns 6 and 8, column 5 with 7 and 9. Tabe has a blank competition,
// which comes back as 0; a text cell or a score cell gives no value.
TEST(CalendarGridTest, ButtonsReadTheHiddenColumnsOfTheirSide)
{
    grid::Grid g;
    costruisci(g, {Voce{.giornataA = 3, .idComp = 11}, Voce{.giornataA = 4, .idComp = 12}});
    struct Caso
    {
        int colonna, riga;
        std::optional<PulsanteCalendario> atteso;
    };
    for (const Caso &caso : {Caso{2, 1, PulsanteCalendario{true, 3, 0}}, Caso{2, 2, PulsanteCalendario{false, 3, 11}},
                             Caso{5, 1, PulsanteCalendario{true, 4, 0}}, Caso{5, 2, PulsanteCalendario{false, 4, 12}},
                             Caso{1, 1, std::nullopt}, Caso{2, 3, std::nullopt}}) {
        const auto p = LeggiPulsanteCalendario(g, caso.colonna, caso.riga);
        ASSERT_EQ(p.has_value(), caso.atteso.has_value()) << caso.colonna << "," << caso.riga;
        if (p) {
            EXPECT_EQ(p->tabe, caso.atteso->tabe);
            EXPECT_EQ(p->giornataDiA, caso.atteso->giornataDiA);
            EXPECT_EQ(p->idCompetizione, caso.atteso->idCompetizione);
        }
    }
}

// Every build fits the columns to the texts it wrote, whatever widths the grid had, but for a
// column the user sized.
TEST(CalendarGridTest, WidthsFitTheTextsUnlessTheUserSizedThemAndProgressReachesTheEnd)
{
    grid::Grid g;
    QList<int> passi;
    OpzioniCalendario o;
    o.avanzamento = [&passi](int v) { passi << v; };
    CaricaCalendario(g, voci({Voce{}, Voce{.casa = QStringLiteral("Alfa lunga")}}), {}, o);
    EXPECT_EQ(passi, (QList<int>{60, 100}));
    // The width is the longest text plus 1: the competition header has 23 characters, more than
    // "Alfa lunga - Beta" with 17, so 24.
    EXPECT_EQ(g.ColWidth(1), QStringLiteral("Campionato: 1a giornata").size() + 1);
    EXPECT_EQ(g.ColWidth(3), 1);
    const double pulsanti = g.ColWidth(2);

    g.setColWidth(1, 33);
    // Column 1 is listed as sized by the user and keeps 33; column 2 is changed but not listed, so
    // the next build fits it to the button texts again and gives the earlier width.
    g.setColWidth(2, 20);
    o.colonneDellUtente = {1};
    CaricaCalendario(g, voci({Voce{}}), {}, o);
    EXPECT_EQ(g.ColWidth(1), 33);
    EXPECT_EQ(g.ColWidth(2), pulsanti);
}

} // namespace qvr::test
