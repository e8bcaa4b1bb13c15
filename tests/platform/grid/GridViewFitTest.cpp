// The widths a window gives the columns it fills (GridView::fitColumnsToTexts), on a small grid
// on the screen, offscreen: a position, a column of names and one of figures, and a row of names
// under the figures.
#include "platform/grid/gui/GridView.h"
#include "platform/grid/gui/CellPainter.h"
#include "tests/support/BordoColonna.h"
#include "tests/support/CelleLette.h"

#include <QApplication>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

using namespace qvr::grid;

namespace {

const QString kLungo = QStringLiteral("Polisportiva Brontolo Valdarno Superiore Unita");
const QString kCorto = QStringLiteral("Brontolo FC");

class GridViewFitTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Grid &g = view.grid();
        g.setMaxCols(3);
        g.setMaxRows(3);
        g.setColWidth(0, 0);
        for (int c = 1; c <= 3; ++c)
            g.setColWidth(c, kLarghezzaData);
        g.SetText(1, 0, QStringLiteral("Pos"));
        g.SetText(2, 0, QStringLiteral("Squadra"));
        g.SetText(3, 0, QStringLiteral("Punti"));
        for (int r = 1; r <= 2; ++r) {
            g.SetText(1, r, r);
            g.SetText(2, r, kCorto);
            g.SetText(3, r, QStringLiteral("1234567,500"));
        }
        g.SetText(3, kRigaAvversario, kLungo);
        view.resize(kLarghezzaVista, 160);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        adatta();
    }

    void adatta()
    {
        view.fitColumnsToTexts(1, 3, {.columns = {2}, .rows = {kRigaAvversario}});
        view.refresh();
        QApplication::processEvents();
    }
    int larghezza(int colonna) const { return view.columnWidth(colonna - 1); }
    int inPixel(const QString &testo) const
    {
        return QFontMetrics(view.model()->index(0, 1).data(Qt::FontRole).value<QFont>()).horizontalAdvance(testo);
    }
    // The whole text of a cell as its tip.
    QString suggerimento(int colonna, int riga)
    {
        return view.showTipAt(colonna, riga, view.viewport()->mapToGlobal(QPoint(1, 1))) ? QToolTip::text() : QString();
    }

    static constexpr double kLarghezzaData = 5; // the window's own widths, in characters
    static constexpr int kLarghezzaVista = 240;
    static constexpr int kRigaAvversario = 3;
    GridView view;
};

} // namespace

// The names take what the view shows of the row beside the position, no more: a longer name
// ends in "…" with the whole name as its tip, and shows whole once the view is wide enough. The
// figures and headings show whole, the name under the figures takes their width.
TEST_F(GridViewFitTest, NamesTakeTheRoomTheViewShowsFiguresAndHeadingsShowWhole)
{
    view.grid().SetText(2, 1, kLungo);
    adatta();
    ASSERT_GT(inPixel(kLungo), view.viewport()->width());
    EXPECT_EQ(view.columnViewportPosition(1) + larghezza(2), view.viewport()->width())
        << "the name column ends at the frame";
    qvr::test::CelleLette lette = qvr::test::LeggiCelle(&view);
    const QString letto = lette.celle.value({2, 1});
    EXPECT_TRUE(letto.endsWith(u'…') && kLungo.startsWith(letto.chopped(1))) << qPrintable(letto);
    EXPECT_EQ(suggerimento(2, 1), kLungo);
    EXPECT_EQ(lette.celle.value({3, 1}), QStringLiteral("1234567,500"));
    EXPECT_EQ(lette.intestazioni.value(3), QStringLiteral("Punti"));
    EXPECT_LT(larghezza(3), inPixel(kLungo.left(NameCells::kOrdinaryName + 1))) << "the name under the figures";
    const QString avversario = lette.celle.value({3, kRigaAvversario});
    EXPECT_TRUE(avversario.endsWith(u'…') && kLungo.startsWith(avversario.chopped(1))) << qPrintable(avversario);
    EXPECT_EQ(suggerimento(3, kRigaAvversario), kLungo);

    view.resize(900, 160);
    QApplication::processEvents();
    lette = qvr::test::LeggiCelle(&view);
    EXPECT_EQ(lette.celle.value({2, 1}), kLungo) << "in a wider view";
    EXPECT_NE(lette.celle.value({3, kRigaAvversario}), kLungo) << "the figures' width is the same in any view";

    view.resize(kLarghezzaVista, 160);
    QApplication::processEvents();
    EXPECT_EQ(view.columnViewportPosition(1) + larghezza(2), view.viewport()->width()) << "narrowed again";
}

// A fitted width follows the texts shown now, narrower too, never under the window's own width;
// a width the user dragged stays, whatever the names.
TEST_F(GridViewFitTest, AFittedWidthNarrowsAgainWithItsTextsAndADraggedOneStays)
{
    const int propria = larghezza(2);
    view.grid().SetText(2, 1, QStringLiteral("Brontolo Valdarno"));
    adatta();
    ASSERT_GT(larghezza(2), propria);
    view.grid().SetText(2, 1, kCorto);
    adatta();
    EXPECT_EQ(larghezza(2), propria);

    qvr::test::TrascinaBordoColonna(&view, 2, 30);
    const int trascinata = larghezza(2);
    ASSERT_TRUE(view.columnSizedByUser(2));
    for (const QString &nome : {QStringLiteral("Brontolo Valdarno"), kCorto}) {
        view.grid().SetText(2, 1, nome);
        adatta();
        EXPECT_EQ(larghezza(2), trascinata) << qPrintable(nome);
    }
}

// A width brought back by the placement memory or a saved view: the user's stays; one the user
// did not choose shows until the next fitting, which starts again from the window's own width;
// a width of 0 keeps the column hidden.
TEST_F(GridViewFitTest, ARememberedWidthIsTheUsersOnlyWhenTheUserChoseIt)
{
    const int propria = larghezza(2);
    struct Caso
    {
        const char *nome;
        bool dellUtente;
        double ricordata; // characters
        double dopo;      // characters, after the next fitting; negative: as fitted anew
    };
    const Caso casi[] = {
        {"fitted to a long name once", false, 40, -1},
        {"dragged by the user", true, 40, 40},
        {"hidden", false, 0, 0},
    };
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.nome);
        view.setColumnsSizedByUser(caso.dellUtente ? QList<int>{2} : QList<int>{});
        view.setRememberedColumnWidth(2, caso.ricordata);
        view.refresh();
        EXPECT_EQ(view.grid().ColWidth(2), caso.ricordata);
        adatta();
        if (caso.dopo < 0) {
            EXPECT_EQ(larghezza(2), propria);
        } else {
            EXPECT_EQ(view.grid().ColWidth(2), caso.dopo);
        }
        view.setColumnsSizedByUser({});
        view.grid().setColWidth(2, kLarghezzaData);
    }
}

// A name under a matchday's grades widens their column as far as a name of ordinary length
// needs: up to 20 characters it reads whole, capitals too, beside grades far narrower; a longer
// one shows its first characters and "…", whole as its tip.
TEST_F(GridViewFitTest, AnOpponentOfOrdinaryLengthReadsWholeUnderNarrowGrades)
{
    Grid &g = view.grid();
    for (int r = 1; r <= 2; ++r)
        g.SetText(3, r, QStringLiteral("6,5"));
    g.SetText(3, 0, QStringLiteral("1"));
    const struct
    {
        QString nome;
        bool intero;
    } casi[] = {
        {QStringLiteral("SPORTING PIACENZA"), true},
        {QStringLiteral("DINAMO CANTIANO"), true},
        {QStringLiteral("MMMMMMMMMMMMMMMMMMMM"), true},
        {QStringLiteral("POLISPORTIVA BRONTOLO VALDARNO"), false},
    };
    for (const auto &caso : casi) {
        SCOPED_TRACE(caso.nome.toStdString());
        g.SetText(3, kRigaAvversario, caso.nome);
        adatta();
        const QString letto = qvr::test::LeggiCelle(&view).celle.value({3, kRigaAvversario});
        if (caso.intero) {
            EXPECT_EQ(letto, caso.nome);
        } else {
            EXPECT_TRUE(letto.endsWith(u'…') && caso.nome.startsWith(letto.chopped(1))) << qPrintable(letto);
            EXPECT_GE(letto.size(), NameCells::kOrdinaryName - 3) << qPrintable(letto);
            EXPECT_EQ(suggerimento(3, kRigaAvversario), caso.nome);
        }
    }
}

namespace {

// A standings-like grid: two columns of names, the team's and its owner's, then figures; and
// a grid of a team's statistics, its column headed by the team's name.
class NomiEFigureTest : public ::testing::Test
{
protected:
    void prepara(const QStringList &intestazioni, const QList<QStringList> &righe, const QList<double> &larghezze)
    {
        Grid &g = view.grid();
        g.setMaxCols(int(intestazioni.size()));
        g.setMaxRows(int(righe.size()));
        g.setColWidth(0, 0);
        for (int c = 1; c <= g.MaxCols(); ++c) {
            g.SetText(c, 0, intestazioni[c - 1]);
            g.setColWidth(c, larghezze[c - 1]);
        }
        for (int r = 1; r <= g.MaxRows(); ++r)
            for (int c = 1; c <= g.MaxCols(); ++c)
                g.SetText(c, r, righe[r - 1][c - 1]);
        view.resize(520, 200);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    }
    void adatta(const NameCells &nomi)
    {
        view.fitColumnsToTexts(1, view.grid().MaxCols(), nomi);
        view.refresh();
        QApplication::processEvents();
    }
    QString suggerimento(int colonna, int riga)
    {
        return view.showTipAt(colonna, riga, view.viewport()->mapToGlobal(QPoint(1, 1))) ? QToolTip::text() : QString();
    }
    // The texts of a cell, or of a heading (row 0), that do not read on the first page as a
    // person must read them there: whole, or, for a name, its beginning ending in "…" with the
    // whole name as its tip.
    QStringList nonLettiSullaPrimaPagina(const QList<int> &colonne, bool nomiAccorciabili)
    {
        const qvr::test::CelleLette lette = qvr::test::LeggiPrimaPagina(&view);
        QStringList difetti;
        for (int c : colonne)
            for (int r = 0; r <= view.grid().MaxRows(); ++r) {
                const QString intero = view.grid().GetText(c, r);
                const QString letto = r == 0 ? lette.intestazioni.value(c) : lette.celle.value({c, r});
                if (letto == intero)
                    continue;
                if (nomiAccorciabili && letto.endsWith(u'…') && intero.startsWith(letto.chopped(1))
                    && suggerimento(c, r) == intero)
                    continue;
                difetti << QStringLiteral("%1,%2: «%3» for «%4»").arg(c).arg(r).arg(letto, intero);
            }
        return difetti;
    }
    int fine(int colonna) const { return view.columnViewportPosition(colonna - 1) + view.columnWidth(colonna - 1); }

    GridView view;
};

const QString kSquadraLunga = QStringLiteral("Unione Sportiva Città di Brontolo Football Club e Cultura A.S.D");
const QString kPresidenteLungo = QStringLiteral("Gianfilippo Maria Bartolomeo Degli Esposti di Valdarno Sopra");

} // namespace

// With a long team and a long owner the names share what the first figures leave of the first
// page: the points and their heading read whole there, the long names end in "…" with their
// tips, the ordinary ones read whole. In a view wide enough every name reads whole, and with
// names as short as the window's widths the columns keep those widths.
TEST_F(NomiEFigureTest, ColumnsOfNamesLeaveTheFirstFiguresInSight)
{
    prepara({QStringLiteral("Squadra"), QStringLiteral("Presidente"), QStringLiteral("PT"), QStringLiteral("PcV"),
             QStringLiteral("PcN")},
            {{kSquadraLunga, kPresidenteLungo, QStringLiteral("68"), QStringLiteral("12"), QStringLiteral("3")},
             {QStringLiteral("Brontolo FC"), QStringLiteral("Paolo Gualtieri"), QStringLiteral("7"),
              QStringLiteral("1"), QStringLiteral("0")}},
            {20, 23, 3.6, 3.6, 3.6});
    const NameCells nomi{.columns = {1, 2}, .figuresInSight = 1};
    adatta(nomi);
    ASSERT_GT(QFontMetrics(view.font()).horizontalAdvance(kSquadraLunga + kPresidenteLungo), view.viewport()->width());
    EXPECT_LE(fine(3), view.viewport()->width()) << "the points lie past the frame";
    QStringList difetti = nonLettiSullaPrimaPagina({3}, false);
    EXPECT_TRUE(difetti.isEmpty()) << qPrintable(difetti.join(u'\n'));
    difetti = nonLettiSullaPrimaPagina({1, 2}, true);
    EXPECT_TRUE(difetti.isEmpty()) << qPrintable(difetti.join(u'\n'));
    EXPECT_NE(qvr::test::LeggiPrimaPagina(&view).celle.value({1, 1}), kSquadraLunga);
    EXPECT_GT(view.columnWidth(1), 3 * QFontMetrics(view.font()).horizontalAdvance(QStringLiteral("M")))
        << "the owner's name took the team's room";

    view.resize(1200, 200);
    QApplication::processEvents();
    difetti = nonLettiSullaPrimaPagina({1, 2, 3, 4, 5}, false);
    EXPECT_TRUE(difetti.isEmpty()) << "in a wider view:\n" << qPrintable(difetti.join(u'\n'));

    view.resize(520, 200);
    view.grid().SetText(1, 1, QStringLiteral("Inter Nos"));
    view.grid().SetText(2, 1, QStringLiteral("Elena Carraro"));
    adatta(nomi);
    EXPECT_EQ(view.grid().ColWidth(1), 20) << "short names";
    EXPECT_EQ(view.grid().ColWidth(2), 23) << "short names";
}

// A column left of a column of names dragged wider: the names' column ends at the frame, its
// names in "…" with their tips, at once and at every fitting after; dragged so wide that the
// names' column starts past the frame, the names read whole where the user scrolls to them.
TEST_F(NomiEFigureTest, AColumnOfNamesPushedToTheFrameByADraggedColumnEndsThere)
{
    const QString lunga = QStringLiteral("Polisportiva Intercomunale Valdarno Superiore Unita");
    prepara({QStringLiteral("R"), QStringLiteral("Nome (Squadra)"), QStringLiteral("Media"), QStringLiteral("Tess")},
            {{QStringLiteral("P"), QStringLiteral("Torelli C. (Messina)"), QStringLiteral("6"),
              QStringLiteral("Union Polenta")},
             {QStringLiteral("D"), QStringLiteral("Mononi M. (Parma)"), QStringLiteral("8,333"), lunga}},
            {2.5, 28, 6, 14});
    view.resize(420, 200);
    QApplication::processEvents();
    const NameCells nomi{.columns = {2, 4}};
    adatta(nomi);
    ASSERT_LE(fine(4), view.viewport()->width());
    const int spazio = view.viewport()->width() - fine(4) + 60;
    qvr::test::TrascinaBordoColonna(&view, 2, spazio);
    QApplication::processEvents();
    for (const char *quando : {"at once", "fitted again"}) {
        SCOPED_TRACE(quando);
        if (std::string(quando) != "at once")
            adatta(nomi);
        EXPECT_EQ(fine(4), view.viewport()->width());
        const QStringList difetti = nonLettiSullaPrimaPagina({1, 2, 3, 4}, true);
        EXPECT_TRUE(difetti.isEmpty()) << qPrintable(difetti.join(u'\n'));
    }

    qvr::test::TrascinaBordoColonna(&view, 2, view.viewport()->width());
    adatta(nomi);
    ASSERT_GE(view.columnViewportPosition(3), view.viewport()->width());
    EXPECT_EQ(qvr::test::LeggiCelle(&view).celle.value({4, 2}), lunga);
}

// A column headed by a team's name over its figures: the heading widens the column as far as
// a name of ordinary length needs, a longer one ending in "…" with the whole name as its tip,
// inside the frame; the figures under it read whole.
TEST_F(NomiEFigureTest, AHeadingThatIsANameWidensItsColumnAsFarAsAnOrdinaryName)
{
    prepara({kSquadraLunga}, {{QStringLiteral("1,375")}, {QStringLiteral("12")}}, {5});
    view.resize(300, 200);
    QApplication::processEvents();
    const NameCells nomi{.headings = {1}};
    adatta(nomi);
    ASSERT_GT(QFontMetrics(view.font()).horizontalAdvance(kSquadraLunga), view.viewport()->width());
    EXPECT_LE(fine(1), view.viewport()->width());
    QStringList difetti = nonLettiSullaPrimaPagina({1}, true);
    EXPECT_TRUE(difetti.isEmpty()) << qPrintable(difetti.join(u'\n'));
    const QString letta = qvr::test::LeggiPrimaPagina(&view).intestazioni.value(1);
    EXPECT_GE(letta.size(), NameCells::kOrdinaryName - 3) << qPrintable(letta);

    const QString ordinaria = QStringLiteral("Polisportiva Brontol");
    view.grid().SetText(1, 0, ordinaria);
    adatta(nomi);
    EXPECT_EQ(qvr::test::LeggiPrimaPagina(&view).intestazioni.value(1), ordinaria);
}

namespace {

// A team's line-up: the role, the player with his club, his grade and the team that holds him.
const QList<QStringList> kFormazione = {
    {QStringLiteral("P"), QStringLiteral("Graoni P. (Fiorentina)"), QStringLiteral("5"), QStringLiteral("Brontolo FC")},
    {QStringLiteral("D"), QStringLiteral("Sanetti E. (Empoli)"), QStringLiteral("8,2"), QStringLiteral("Brontolo FC")},
    {QStringLiteral("D"), QStringLiteral("Serucci F. (Milan)"), QStringLiteral("7"), QStringLiteral("Brontolo FC")},
    {QStringLiteral("C"), QStringLiteral("Maroni G. (Cagliari)"), QStringLiteral("6,833"),
     QStringLiteral("Brontolo FC")},
    {QStringLiteral("A"), QStringLiteral("Serini M. (Fiorentina)"), QStringLiteral("7,25"),
     QStringLiteral("Brontolo FC")},
};

} // namespace

// The players of a line-up beside their grades and, last, the team that holds them, which
// yields: in a view that holds the players and the grades but not the owners' few letters too,
// every player reads whole on the first page, and the owners start at the frame, whole where the
// user scrolls to them; in a wider view they read on the first page.
TEST_F(NomiEFigureTest, TheNamesReadWholeBeforeAColumnThatYieldsTakesRoom)
{
    prepara({QStringLiteral("R"), QStringLiteral("Nome (Squadra)"), QStringLiteral("Media"), QStringLiteral("Tess")},
            kFormazione, {2.5, 28, 6, 14});
    const NameCells nomi{.columns = {2}, .yielding = {4}};
    adatta(nomi);
    int nome = 0;
    for (const QStringList &riga : kFormazione)
        nome = std::max(nome,
                        int(std::ceil(QFontMetricsF(view.font()).horizontalAdvance(riga[1]) + 2 * kCellPadding)) + 1);
    const int giocatori = view.columnWidth(0) + nome + view.columnWidth(2) + 2 * view.frameWidth();

    view.resize(giocatori + 12, 200);
    QApplication::processEvents();
    QStringList difetti = nonLettiSullaPrimaPagina({1, 2, 3}, false);
    EXPECT_TRUE(difetti.isEmpty()) << qPrintable(difetti.join(u'\n'));
    EXPECT_GE(view.columnViewportPosition(3), view.viewport()->width()) << "the owners start before the frame";
    const qvr::test::CelleLette lette = qvr::test::LeggiCelle(&view);
    for (int r = 1; r <= view.grid().MaxRows(); ++r)
        EXPECT_EQ(lette.celle.value({4, r}), QStringLiteral("Brontolo FC")) << "scrolled to, row " << r;

    view.resize(giocatori + 200, 200);
    QApplication::processEvents();
    difetti = nonLettiSullaPrimaPagina({1, 2, 3, 4}, false);
    EXPECT_TRUE(difetti.isEmpty()) << "in a wider view:\n" << qPrintable(difetti.join(u'\n'));
}

// Two columns of names, each with one name far longer than the others, share a view that holds
// their ordinary names and a little more: every ordinary name of both reads whole, the owners'
// longer than the teams', and each long one ends in "…" with its tip, the points in sight.
TEST_F(NomiEFigureTest, EachColumnOfNamesShowsItsOrdinaryNamesWholeBeforeTheLongOnesTakeMore)
{
    QList<QStringList> righe;
    for (int i = 1; i <= 6; ++i)
        righe << QStringList{QStringLiteral("Squadra %1").arg(i), QStringLiteral("Presidente Gualtieri %1").arg(i),
                             QString::number(70 - i)};
    righe << QStringList{kSquadraLunga, kPresidenteLungo, QStringLiteral("12")};
    prepara({QStringLiteral("Squadra"), QStringLiteral("Presidente"), QStringLiteral("PT")}, righe, {5, 5, 3.6});
    const NameCells nomi{.columns = {1, 2}, .figuresInSight = 1};
    const auto serve = [&](const QString &testo) {
        return int(std::ceil(QFontMetricsF(view.font()).horizontalAdvance(testo) + 2 * kCellPadding)) + 1;
    };
    view.resize(serve(QStringLiteral("Squadra 6")) + serve(QStringLiteral("Presidente Gualtieri 6"))
                    + serve(QStringLiteral("PT")) + 30 + 2 * view.frameWidth(),
                200);
    adatta(nomi);
    ASSERT_LT(fine(3), QFontMetrics(view.font()).horizontalAdvance(kSquadraLunga));
    EXPECT_LE(fine(3), view.viewport()->width()) << "the points lie past the frame";
    const QStringList difetti = nonLettiSullaPrimaPagina({1, 2, 3}, true);
    EXPECT_TRUE(difetti.isEmpty()) << qPrintable(difetti.join(u'\n'));
    const qvr::test::CelleLette lette = qvr::test::LeggiPrimaPagina(&view);
    for (int r = 1; r < view.grid().MaxRows(); ++r)
        for (int c : {1, 2})
            EXPECT_EQ(lette.celle.value({c, r}), view.grid().GetText(c, r));
    for (int c : {1, 2})
        EXPECT_TRUE(lette.celle.value({c, view.grid().MaxRows()}).endsWith(u'…'));
}

// Players' names as the row headings beside their grades, one far longer than the others: the
// first two columns of grades stay in sight, every ordinary name reads whole, the long one ends
// in "…" with the whole name as its tip; in a view wide enough it reads whole.
TEST_F(NomiEFigureTest, RowHeadingsOfNamesLeaveTheFirstGradesInSight)
{
    const QString lungo = QStringLiteral("Baretti Alessandro Maria Giovanni Battista Pellegrino Da Ros");
    prepara({QStringLiteral("1a (Campionato)"), QStringLiteral("2a (Campionato)"), QStringLiteral("3a (Campionato)")},
            {{QStringLiteral("6,5"), QStringLiteral("7"), QStringLiteral("sv/ng")},
             {QStringLiteral("5,5"), QStringLiteral("6"), QStringLiteral("6")},
             {QStringLiteral("7,5"), QStringLiteral("sv/ng"), QStringLiteral("6,5")}},
            {9, 9, 9});
    Grid &g = view.grid();
    const QStringList giocatori{lungo, QStringLiteral("Graoni P."), QStringLiteral("Sanetti E.")};
    g.setColWidth(0, 10);
    for (int r = 1; r <= 3; ++r)
        g.SetText(0, r, giocatori[r - 1]);
    view.resize(330, 200);
    view.fitColumnsToTexts(0, g.MaxCols(), {.columns = {0}, .figuresInSight = 2});
    view.refresh();
    QApplication::processEvents();
    ASSERT_GT(QFontMetrics(view.verticalHeader()->font()).horizontalAdvance(lungo) + fine(2), view.width());
    EXPECT_LE(fine(2), view.viewport()->width()) << "the second grades lie past the frame";
    qvr::test::CelleLette lette = qvr::test::LeggiPrimaPagina(&view);
    EXPECT_EQ(lette.righe.value(2), giocatori[1]);
    EXPECT_EQ(lette.righe.value(3), giocatori[2]);
    const QString letto = lette.righe.value(1);
    EXPECT_TRUE(letto.size() > 1 && qvr::test::InteroOInizio(letto, lungo) && letto != lungo) << qPrintable(letto);
    EXPECT_EQ(suggerimento(0, 1), lungo);
    EXPECT_EQ(suggerimento(0, 2), QString()) << "a whole name has no tip";

    view.resize(1200, 200);
    QApplication::processEvents();
    lette = qvr::test::LeggiPrimaPagina(&view);
    EXPECT_EQ(lette.righe.value(1), lungo) << "in a wider view";
}

// A match, its two teams joined by " - ", in a column narrower than the match: each team ends in
// "…" on its own, a short one whole beside a long one, and the whole match shows as the tip;
// written again as one text, it is shortened at its end.
TEST_F(NomiEFigureTest, AMatchTooWideForItsColumnShortensEachTeamOnItsOwn)
{
    prepara({QStringLiteral("Partita")}, {{QString()}, {QString()}, {QString()}}, {30});
    Grid &g = view.grid();
    const QString corta = QStringLiteral("Cavolfiore SC");
    const QString media = QStringLiteral("Polisportiva Inter Nos Calcio Fratellanza 1923 ASD");
    const struct
    {
        QString casa, fuori;
    } partite[] = {{kSquadraLunga, corta}, {corta, media}, {kSquadraLunga, media}};
    for (int r = 1; r <= 3; ++r)
        g.SetJoinedText(1, r, partite[r - 1].casa, QStringLiteral(" - "), partite[r - 1].fuori);
    view.refresh();
    QApplication::processEvents();
    const qvr::test::CelleLette lette = qvr::test::LeggiPrimaPagina(&view);
    for (int r = 1; r <= 3; ++r) {
        SCOPED_TRACE(r);
        const QString letto = lette.celle.value({1, r});
        const qsizetype giunto = letto.indexOf(QStringLiteral(" - "));
        ASSERT_GT(giunto, 0) << qPrintable(letto);
        const QString casa = letto.left(giunto), fuori = letto.mid(giunto + 3);
        EXPECT_TRUE(qvr::test::InteroOInizio(casa, partite[r - 1].casa) && casa.size() > 4) << qPrintable(letto);
        EXPECT_TRUE(qvr::test::InteroOInizio(fuori, partite[r - 1].fuori) && fuori.size() > 4) << qPrintable(letto);
        EXPECT_TRUE(qvr::test::LettoAccorciato(g, 1, r, letto)) << qPrintable(letto);
        EXPECT_EQ(suggerimento(1, r), partite[r - 1].casa + QStringLiteral(" - ") + partite[r - 1].fuori);
    }
    EXPECT_EQ(lette.celle.value({1, 1}).mid(lette.celle.value({1, 1}).indexOf(QStringLiteral(" - ")) + 3), corta);
    EXPECT_TRUE(lette.celle.value({1, 2}).startsWith(corta + QStringLiteral(" - ")));

    g.SetText(1, 1, kSquadraLunga + QStringLiteral(" - ") + corta);
    view.refresh();
    QApplication::processEvents();
    const QString unaSola = qvr::test::LeggiPrimaPagina(&view).celle.value({1, 1});
    EXPECT_TRUE(qvr::test::InteroOInizio(unaSola, kSquadraLunga)) << qPrintable(unaSola);
}
