// Long names on paper: a name far longer than the others of its column, a heading running over
// the columns under it and a name beside figures wrap inside their cells, and the page keeps
// the shape, the type and the column widths that ordinary names give it. A column of names
// with long ones prints as wide as its other names need, and a name of ordinary length,
// whatever width a window gave it.
#include "platform/grid/Grid.h"
#include "platform/grid/gui/GridPages.h"
#include "platform/grid/gui/QtPrintEngine.h"
#include "tests/support/StampaLetta.h"
#include "tests/support/TempDir.h"

#include <QPageSize>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

using namespace qvr;
using namespace qvr::grid;

namespace {

constexpr int kSquadre = 20;
constexpr int kColonne = 18;
constexpr int kAvversari = kSquadre + 3; // the row of opponents under the figures

// A table as wide as the standings: a heading row, the teams' names in column 1 with their
// figures beside them, and a row of opponents, one under each column of figures. Smart print
// shrinks it to fit a turned page.
void tabella(Grid &g)
{
    g.setMaxCols(kColonne + 1);
    g.setMaxRows(kAvversari);
    g.setDisplayColHeaders(false);
    g.setDisplayRowHeaders(false);
    g.setPrintSmartPrint(true);
    g.setAllowCellOverflow(true);
    g.setColWidth(1, 14);
    for (int c = 2; c <= kColonne + 1; ++c) {
        g.setColWidth(c, 8);
        for (int r = 3; r < 3 + kSquadre; ++r)
            g.SetText(c, r, QStringLiteral("%1,%2").arg(60 + r).arg(800 + c));
        g.SetText(c, kAvversari, QStringLiteral("Pisa"));
    }
    for (int r = 3; r < 3 + kSquadre; ++r)
        g.SetText(1, r, QStringLiteral("Virtus Pisa %1").arg(r));
    g.SetText(1, kAvversari, QStringLiteral("Avversario"));
    g.SetText(2, 1, QStringLiteral("Classifica"));
    g.setCol(2);
    g.setRow(1);
    g.setFontSize(26);
    g.setFontBold(true);
    g.setPrintNameCols({1});
    g.setPrintNameRows({kAvversari});
}

struct Caso
{
    const char *nome;
    int col, row;       // where the long text goes
    bool colonnaDiNomi; // in a column of names, which prints no wider than its names need
};

const QString kLungo = QStringLiteral("Unione Sportiva Città di Brontolo Football Club e Cultura A.S.D");

} // namespace

TEST(PrintedNames, WrapInsideTheirCellsAndLeaveThePageAsOrdinaryNamesDo)
{
    if (!test::StampaLetta::disponibile())
        GTEST_SKIP() << "poppler-utils missing (scripts/deps.sh)";
    const Caso casi[] = {
        {"a team's name among ordinary ones", 1, 7, true},
        {"a heading over the table", 2, 1, false},
        {"an opponent under a column of figures", 5, kAvversari, false},
    };
    const QSizeF a4 = QPageSize(QPageSize::A4).size(QPageSize::Point);
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.nome);
        Grid corta, lunga;
        tabella(corta);
        tabella(lunga);
        lunga.SetText(caso.col, caso.row, kLungo);
        // A column of names is never narrower than a name of ordinary length: the long name
        // leaves the page as its first characters would, an ordinary name among the others.
        if (caso.colonnaDiNomi)
            corta.SetText(caso.col, caso.row, kLungo.left(kOrdinaryNameLength));
        const GridPages prima(corta, a4), dopo(lunga, a4);
        EXPECT_EQ(dopo.landscape(), prima.landscape());
        EXPECT_EQ(dopo.pageCount(), prima.pageCount());
        const double scala = prima.layout().scale;
        EXPECT_GE(dopo.layout().scale, scala - 1e-9);
        EXPECT_LE(dopo.layout().scale, scala * (caso.colonnaDiNomi ? 1.02 : 1 + 1e-9));
        for (int c = 1; c <= kColonne + 1; ++c) {
            if (caso.colonnaDiNomi && c == caso.col)
                EXPECT_LE(dopo.layout().colWidth(c), prima.layout().colWidth(c)) << "column " << c;
            else
                EXPECT_NEAR(dopo.layout().colWidth(c), prima.layout().colWidth(c), 1e-6) << "column " << c;
        }
        EXPECT_GT(dopo.layout().rowHeight(lunga, caso.row), 1.5 * prima.layout().rowHeight(corta, caso.row));

        // On paper the whole name, in the lines of its own cell.
        test::TempDir dir;
        QtPrintEngine engine;
        const QString pdf = dir.file(QStringLiteral("nomi.pdf"));
        engine.setPdfOutput(pdf);
        lunga.setPrintEngine(&engine);
        lunga.setAction(ActionPrint);
        const test::StampaLetta stampa(pdf);
        const QList<test::ParolaStampata> dove = stampa.intero(kLungo);
        ASSERT_EQ(dove.size(), 1);
        QStringList proprie = kLungo.split(u' ');
        for (const test::ParolaStampata &p : stampa.parole()) {
            if (dove[0].box.contains(p.box.center())) {
                EXPECT_TRUE(proprie.removeOne(p.testo)) << "«" << qPrintable(p.testo) << "» among its lines";
            }
        }
        EXPECT_EQ(stampa.sovrapposte(), QStringList());
        EXPECT_EQ(stampa.tagliate(), QStringList());
    }
}

namespace {

// The grid printed to a PDF and read back.
test::StampaLetta stampata(Grid &g, const test::TempDir &dir, const QString &nome)
{
    QtPrintEngine engine;
    const QString pdf = dir.file(nome + QStringLiteral(".pdf"));
    engine.setPdfOutput(pdf);
    g.setPrintEngine(&engine);
    g.setAction(ActionPrint);
    g.setPrintEngine(nullptr);
    return test::StampaLetta(pdf);
}

// The lines the text takes where it stands whole on paper, each as its words read; one empty
// line where it stands whole nowhere.
QList<QStringList> lineeDi(const test::StampaLetta &stampa, const QString &testo, int pagina = 1)
{
    for (const test::ParolaStampata &dove : stampa.intero(testo)) {
        if (dove.pagina != pagina)
            continue;
        QList<QStringList> linee;
        for (const QList<test::ParolaStampata> &linea : stampa.lineeDi(dove)) {
            linee.append(QStringList());
            for (const test::ParolaStampata &p : linea)
                linee.last() << p.testo;
        }
        return linee;
    }
    return {QStringList()};
}

QString unaRiga(const QStringList &parole)
{
    return parole.join(u' ');
}

const QString kPolisportiva = QStringLiteral("Polisportiva Inter Nos Calcio Fratellanza 1923 ASD");
const QString kGiocatore = QStringLiteral("Baretti Alessandro Maria Giovanni Battista Pellegrino Da Ros");

// A sheet of that size with no column headers, and its row headers where it prints them.
void foglio(Grid &g, int colonne, int righe, bool intestazioniRighe)
{
    g.setMaxCols(colonne);
    g.setMaxRows(righe);
    g.setDisplayColHeaders(false);
    g.setDisplayRowHeaders(intestazioniRighe);
}

} // namespace

// A match too wide for its column breaks between its two teams before it breaks inside one, each
// team on lines of its own, and a team of ordinary length stands whole on its line: the long
// team's last words do not go onto its opponent's line, nor an ordinary team's last word onto a
// line of its own.
TEST(PrintedNames, BreakBetweenTheTeamsOfAMatchAndNeverInsideAnOrdinaryName)
{
    if (!test::StampaLetta::disponibile())
        GTEST_SKIP() << "poppler-utils missing (scripts/deps.sh)";
    const QStringList squadre{QStringLiteral("Brontolo FC"),   QStringLiteral("Real Ciabatta"),
                              QStringLiteral("Dinamo Pigna"),  QStringLiteral("Cavolfiore SC"),
                              QStringLiteral("Virtus Pisolo"), QStringLiteral("Mestolo 1908")};
    const QStringList lunghe{kPolisportiva + QStringLiteral(" - Real Ciabatta"),
                             QStringLiteral("Cavolfiore SC - ") + kLungo};
    // A calendar's column of matches beside their scores, the scores as wide as the rest of the
    // page.
    Grid g;
    foglio(g, 2, int(squadre.size() + lunghe.size()), false);
    g.setColWidth(1, 30);
    g.setColWidth(2, 538.3 / kPointsPerChar - 30);
    int r = 1;
    for (qsizetype i = 0; i + 1 < squadre.size(); i += 2, ++r)
        g.SetText(1, r, squadre[i] + QStringLiteral(" - ") + squadre[i + 1]);
    for (const QString &incontro : lunghe)
        g.SetText(1, r++, incontro);
    for (int k = 1; k < r; ++k)
        g.SetText(2, k, QStringLiteral("2 - 1"));
    g.setPrintNameCols({1});

    test::TempDir dir;
    const test::StampaLetta stampa = stampata(g, dir, QStringLiteral("incontri"));
    stampa.salvaPagina(QStringLiteral("nomi_incontri"));
    ASSERT_EQ(stampa.pagine(), 1);
    // The ordinary matches on one line each.
    for (qsizetype i = 0; i + 1 < squadre.size(); i += 2)
        EXPECT_EQ(lineeDi(stampa, squadre[i] + QStringLiteral(" - ") + squadre[i + 1]).size(), 1) << i;
    const QList<QStringList> casa = lineeDi(stampa, lunghe[0]), fuori = lineeDi(stampa, lunghe[1]);
    ASSERT_GE(casa.size(), 3);
    EXPECT_EQ(unaRiga(casa.last()), QStringLiteral("Real Ciabatta"));
    EXPECT_EQ(casa[casa.size() - 2].last(), QStringLiteral("-"));
    ASSERT_GE(fuori.size(), 3);
    EXPECT_EQ(unaRiga(fuori.first()), QStringLiteral("Cavolfiore SC -"));
    QStringList restanti;
    for (qsizetype i = 1; i < fuori.size(); ++i)
        restanti << fuori[i];
    EXPECT_EQ(unaRiga(restanti), kLungo);
    EXPECT_EQ(stampa.sovrapposte(), QStringList());
    EXPECT_EQ(stampa.tagliate(), QStringList());
}

// A page that leaves empty the columns only other pages fill, as a roster's page leaves those
// of the ledger on the next one, gives their width to its long names: the name that needs it
// takes one line there, and the other page keeps its columns where they were.
TEST(PrintedNames, TakeTheWidthOfTheColumnsOnlyOtherPagesFill)
{
    if (!test::StampaLetta::disponibile())
        GTEST_SKIP() << "poppler-utils missing (scripts/deps.sh)";
    // Players with their cost in columns 1 and 2, then on a page of its own a ledger, whose
    // amounts and dates fill columns 3 and 4 too: the columns fill the page.
    const auto rosa = [](Grid &g, bool lungo) {
        foglio(g, 4, 20, false);
        g.setAllowCellOverflow(true);
        const double larghezze[] = {32, 8, 20, 538.3 / kPointsPerChar - 60};
        for (int c = 1; c <= 4; ++c)
            g.setColWidth(c, larghezze[c - 1]);
        for (int r = 1; r <= 10; ++r) {
            g.SetText(1, r, lungo && r == 4 ? kGiocatore : QStringLiteral("Giocatore %1").arg(r));
            g.SetText(2, r, QStringLiteral("%1").arg(10 + r));
        }
        for (int r = 12; r <= 20; ++r) {
            g.SetText(1, r, QStringLiteral("Acquisto %1").arg(r));
            g.SetText(3, r, QStringLiteral("%1").arg(r));
            g.SetText(4, r, QStringLiteral("31/12/2026 02:53:%1").arg(r));
        }
        g.setRow(12);
        g.setRowPageBreak(true);
        g.setPrintNameCols({1});
    };
    Grid corta, lunga;
    rosa(corta, false);
    rosa(lunga, true);
    test::TempDir dir;
    const test::StampaLetta prima = stampata(corta, dir, QStringLiteral("corta")),
                            dopo = stampata(lunga, dir, QStringLiteral("lunga"));
    dopo.salvaPagina(QStringLiteral("nomi_colonne_vuote"));
    ASSERT_EQ(dopo.pagine(), 2);
    ASSERT_EQ(prima.pagine(), 2);
    EXPECT_EQ(lineeDi(dopo, kGiocatore).size(), 1);
    for (const test::ParolaStampata &p : prima.parole()) {
        if (p.pagina != 2)
            continue;
        const auto uguale = [&p](const test::ParolaStampata &q) {
            return q.pagina == 2 && q.testo == p.testo && std::abs(q.box.left() - p.box.left()) < 0.1
                   && std::abs(q.box.top() - p.box.top()) < 0.1;
        };
        EXPECT_TRUE(std::any_of(dopo.parole().begin(), dopo.parole().end(), uguale)) << qPrintable(p.testo);
    }
}

// Row headings print on every page across: a long one takes the room the fullest of those pages
// leaves beside its columns, and the columns keep their pages.
TEST(PrintedNames, RowHeadingsTakeTheRoomEveryPageAcrossLeaves)
{
    if (!test::StampaLetta::disponibile())
        GTEST_SKIP() << "poppler-utils missing (scripts/deps.sh)";
    // Twelve columns of figures, four to a page beside the headings.
    const auto registro = [](Grid &g, bool lungo) {
        foglio(g, 12, 8, true);
        g.setColWidth(0, 11);
        for (int c = 1; c <= 12; ++c) {
            g.setColWidth(c, 19);
            for (int r = 1; r <= 8; ++r)
                g.SetText(c, r, QStringLiteral("6,5"));
        }
        for (int r = 1; r <= 8; ++r)
            g.SetText(0, r, lungo && r == 3 ? kGiocatore : QStringLiteral("Graoni P. %1").arg(r));
        g.setPrintNameCols({0});
    };
    Grid corta, lunga;
    registro(corta, false);
    registro(lunga, true);
    const QSizeF a4 = QPageSize(QPageSize::A4).size(QPageSize::Point);
    const GridPages prima(corta, a4), dopo(lunga, a4);
    ASSERT_EQ(prima.layout().pagesAcross, 3);
    EXPECT_EQ(dopo.layout().pagesAcross, 3);
    EXPECT_EQ(dopo.pageCount(), prima.pageCount());
    EXPECT_EQ(dopo.landscape(), prima.landscape());

    test::TempDir dir;
    const test::StampaLetta stampa = stampata(lunga, dir, QStringLiteral("registro"));
    stampa.salvaPagina(QStringLiteral("nomi_intestazioni_righe"));
    ASSERT_EQ(stampa.pagine(), 3);
    for (int p = 1; p <= 3; ++p)
        EXPECT_LE(lineeDi(stampa, kGiocatore, p).size(), 2) << "page " << p;
    EXPECT_EQ(stampa.sovrapposte(), QStringList());
}

// A window gives its column of names the width of an ordinary name, and widens it further for a
// long one: on paper the column with the long name is no narrower than with the ordinary names,
// and the figures beside it keep their type.
TEST(PrintedNames, AColumnOfNamesKeepsTheWidthOfAnOrdinaryName)
{
    Grid corta, lunga;
    tabella(corta);
    tabella(lunga);
    corta.setColWidth(1, kOrdinaryNameLength);
    lunga.setColWidth(1, 48);
    lunga.SetText(1, 7, kLungo);
    const QSizeF a4 = QPageSize(QPageSize::A4).size(QPageSize::Point);
    const GridPages prima(corta, a4), dopo(lunga, a4);
    EXPECT_GE(dopo.layout().colWidth(1), prima.layout().colWidth(1) - 1e-6);
    EXPECT_LE(dopo.layout().scale, prima.layout().scale + 1e-9);
    EXPECT_EQ(dopo.landscape(), prima.landscape());
    EXPECT_EQ(dopo.pageCount(), prima.pageCount());
}

// The names of a grid are rows and columns the owner counts when it lays the grid out: rows
// and columns inserted before them move them, deleted ones take theirs with them.
TEST(PrintedNames, FollowTheirRowsAndColumns)
{
    Grid g;
    g.setMaxCols(6);
    g.setMaxRows(10);
    g.setPrintNameCols({0, 2, 5});
    g.setPrintNameRows({4, 9});
    g.setCol(1);
    g.setAction(ActionInsertCol);
    g.setRow(1);
    g.setAction(ActionInsertRow);
    EXPECT_EQ(g.PrintNameCols(), (std::vector<int>{0, 3, 6}));
    EXPECT_EQ(g.PrintNameRows(), (std::vector<int>{5, 10}));
    g.setCol(3);
    g.setAction(ActionDeleteCol);
    g.setRow(10);
    g.setAction(ActionDeleteRow);
    EXPECT_EQ(g.PrintNameCols(), (std::vector<int>{0, 5}));
    EXPECT_EQ(g.PrintNameRows(), (std::vector<int>{5}));
}
