/*
 * Checks the placement rules of SmartDialogs against a fake window whose geometry is plain numbers
 * in twips, so no widget is shown and results can be compared exactly. The fixture gives a test
 * its own temporary folder, an ini file inside it and a league text that picks the section. Tests
 * put values in the file, through a save call or by writing keys directly, and look at the file or
 * at the window's fields afterwards. View window sizes take another path: they are held in the
 * SmartDialogs object and do not pass to a new one.
 */
#include "common/WindowPlacement.h"
#include "platform/ini/IniFile.h"
#include "tests/support/TempDir.h"

#include <QFile>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

using namespace qvr;

namespace {

// A window of the screen 19200 x 14400 twips (1280 x 960 pixels).
struct FakeWindow : PlacementWindow
{
    struct Grid
    {
        QString name;
        std::vector<double> widths; // [0] is the header column
    };

    QString title = QStringLiteral("Acquista calciatore");
    QString form = QStringLiteral("frmAcquista");
    // The default size counts as the design size. Centring it gives (19200 - 3000) / 2 = 8100 and
    // (14400 - 2000) / 2 = 6200, the pair that recurs in the expectations below.
    double x = 0, y = 0, w = 3000, h = 2000;
    int state = 0;
    bool sizeable = true;
    QStringList buttons;
    std::vector<int> buttonFlat; // -1 untouched, 0 standard, 1 flat
    std::vector<Grid> grids;
    std::function<void()> onResize; // a view's resize handler

    QString caption() const override { return title; }
    QString formName() const override { return form; }
    double left() const override { return x; }
    double top() const override { return y; }
    double width() const override { return w; }
    double height() const override { return h; }
    int windowState() const override { return state; }
    bool isSizeable() const override { return sizeable; }
    double screenWidth() const override { return 19200; }
    double screenHeight() const override { return 14400; }
    void move(double l, double t) override { x = l; y = t; }
    // The handler runs after each single dimension, so between setWidth and setHeight it sees the
    // new width with the old height.
    void setWidth(double v) override { w = v; if (onResize) onResize(); }
    void setHeight(double v) override { h = v; if (onResize) onResize(); }
    void setWindowState(int s) override { state = s; }
    int pushButtonCount() const override { return int(buttons.size()); }
    QString pushButtonName(int i) const override { return buttons[i]; }
    void setPushButtonFlat(int i, bool flat) override { buttonFlat[i] = flat ? 1 : 0; }
    int gridCount() const override { return int(grids.size()); }
    QString gridName(int g) const override { return grids[g].name; }
    // Column numbers run from 1 to this count, as element 0 is the header. A grid therefore needs
    // at least that one element, which withGrid provides even for 0 columns.
    int gridColumnCount(int g) const override { return int(grids[g].widths.size()) - 1; }
    double gridColumnWidth(int g, int c) const override { return grids[g].widths[c]; }
    void setGridColumnWidth(int g, int c, double v) override { grids[g].widths[c] = v; }

    FakeWindow &withGrid(const QString &name, int columns, double width = 10)
    {
        grids.push_back({name, std::vector<double>(columns + 1, width)});
        return *this;
    }
};

class WindowPlacementTest : public ::testing::Test
{
protected:
    WindowPlacementTest()
    {
        smart.ImpostaMemorizzaPosizioni(true);
    }

    QString value(const QString &section, const QString &key) const
    {
        return ini::IniFile(smart.percorsoFile()).readString(section, key, QStringLiteral("<none>"));
    }
    void store(const QString &key, const QString &text, const QString &section = QStringLiteral("**GENERALE**"))
    {
        ini::IniFile(smart.percorsoFile()).writeString(section, key, text);
    }

    // A file holding only the given placement values of one window (nullptr: key missing),
    // in the order Left, Top, Width, Height, WindowState.
    void storeOnly(const QString &windowKey, const std::array<const char *, 5> &values)
    {
        // Starting from no file keeps the keys of the previous case out, which matters where a
        // case wants a key to be missing.
        QFile::remove(smart.percorsoFile());
        const char *const names[] = {".Left", ".Top", ".Width", ".Height", ".WindowState"};
        for (int i = 0; i < 5; ++i) {
            if (values[i])
                store(windowKey + QLatin1String(names[i]), QLatin1String(values[i]));
        }
    }

    // smart comes last because members are built in declaration order and its initialiser uses
    // dir. The lambda reads league at call time, so a test can change the league text after smart
    // exists.
    test::TempDir dir;
    QString league;
    SmartDialogs smart{dir.path(), [this] { return league; }};
};

} // namespace

TEST(WindowKey, RunsOfBlanksAreHalved)
{
    // A run of n blanks becomes n / 2, rounded down: 1 gives none, 2 and 3 give one, 4 give two.
    // Slash, colon and hyphen stay as they are.
    const struct { const char *caption, *key; } cases[] = {
        {"Acquista calciatore", "Acquistacalciatore"},
        {"Dati  squadra", "Dati squadra"},
        {"a   b", "a b"},
        {"a    b", "a  b"},
        {" Ricerca ", "Ricerca"},
        {"Nome/squadra: A-Z", "Nome/squadra:A-Z"},
        {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SmartDialogs::ChiaveFinestra(QString::fromUtf8(c.caption)), QString::fromUtf8(c.key)) << c.caption;
}

TEST_F(WindowPlacementTest, ADialogComesBackWhereItWasLeft)
{
    FakeWindow closing;
    closing.x = 1260;
    closing.y = 900.5; // halves go to the even number
    closing.w = 6000;
    closing.h = 4000;
    smart.SalvaPosizioneForm(closing);
    EXPECT_EQ(value(QStringLiteral("**GENERALE**"), QStringLiteral("Acquistacalciatore.Left")), QStringLiteral("1260"));
    EXPECT_EQ(value(QStringLiteral("**generale**"), QStringLiteral("acquistacalciatore.top")), QStringLiteral("900"));
    EXPECT_EQ(value(QStringLiteral("**GENERALE**"), QStringLiteral("Acquistacalciatore.WindowState")), QStringLiteral("0"));

    FakeWindow opening; // design size 3000 x 2000
    smart.RipristinaPosizioneForm(opening);
    EXPECT_EQ(opening.x, 1260);
    EXPECT_EQ(opening.y, 900);
    EXPECT_EQ(opening.w, 6000);
    EXPECT_EQ(opening.h, 4000);
    EXPECT_EQ(opening.state, 0);
}

TEST_F(WindowPlacementTest, PlacementRules)
{
    struct Case
    {
        const char *name;
        const char *left, *top, *width, *height, *state; // nullptr: not in the file
        bool sizeable;
        double x, y, w, h;
        int st;
    };
    // Right and bottom limits come from the screen less the design size, 19200 - 3000 = 16200 and
    // 14400 - 2000 = 12400, even where a saved width of 5000 is then applied. Both coordinates at
    // 0 count as nothing saved, while a lone Left of 500 is used and the missing Top becomes 0.
    const Case cases[] = {
        {"nothing saved: centred at design size", nullptr, nullptr, nullptr, nullptr, nullptr, true, 8100, 6200, 3000, 2000, 0},
        {"saved at 0,0: centred as if nothing was saved", "0", "0", "5000", "4000", "0", true, 8100, 6200, 5000, 4000, 0},
        {"closed maximised: maximised, negative edges clamped, earlier size", "-60", "-45", "7000", "5000", "2", true, 0, 0, 7000, 5000, 2},
        {"fixed border: position and state, never the size", "300", "400", "9000", "9000", "0", false, 300, 400, 3000, 2000, 0},
        {"design size decides the clamp on the right", "18000", "13000", "5000", "1000", "0", true, 16200, 12400, 5000, 1000, 0},
        {"only left saved", "500", nullptr, nullptr, nullptr, nullptr, true, 500, 0, 3000, 2000, 0},
    };
    for (const Case &c : cases) {
        storeOnly(QStringLiteral("Acquistacalciatore"), {c.left, c.top, c.width, c.height, c.state});
        FakeWindow w;
        w.sizeable = c.sizeable;
        smart.RipristinaPosizioneForm(w);
        EXPECT_EQ(w.x, c.x) << c.name;
        EXPECT_EQ(w.y, c.y) << c.name;
        EXPECT_EQ(w.w, c.w) << c.name;
        EXPECT_EQ(w.h, c.h) << c.name;
        EXPECT_EQ(w.state, c.st) << c.name;
    }
}

TEST_F(WindowPlacementTest, MaximisedCloseKeepsTheNormalSizeAndFarPositionsAreClamped)
{
    FakeWindow w;
    w.x = 100;
    w.y = 200;
    w.w = 5000;
    w.h = 3000;
    smart.SalvaPosizioneForm(w);
    // While the window is maximised, position and state are written but the width key keeps its
    // earlier 5000, so a later restore still has a normal size to return to.
    w.state = 2;
    w.x = -60;
    w.w = 19500;
    smart.SalvaPosizioneForm(w);
    EXPECT_EQ(value(QStringLiteral("**GENERALE**"), QStringLiteral("Acquistacalciatore.Width")), QStringLiteral("5000"));
    EXPECT_EQ(value(QStringLiteral("**GENERALE**"), QStringLiteral("Acquistacalciatore.Left")), QStringLiteral("-60"));
    EXPECT_EQ(value(QStringLiteral("**GENERALE**"), QStringLiteral("Acquistacalciatore.WindowState")), QStringLiteral("2"));

    w.state = 0;
    w.x = 40000; // a second screen far to the right
    smart.SalvaPosizioneForm(w);
    EXPECT_EQ(value(QStringLiteral("**GENERALE**"), QStringLiteral("Acquistacalciatore.Left")), QStringLiteral("32767"));
}

TEST_F(WindowPlacementTest, WithoutTheRememberFlagNothingIsReadOrWrittenButGridWidths)
{
    store(QStringLiteral("Acquistacalciatore.Left"), QStringLiteral("500"));
    store(QStringLiteral("Acquistacalciatore.Top"), QStringLiteral("500"));
    store(QStringLiteral("Acquistacalciatore.grdA"), QStringLiteral("7|8"));
    // The keys are on disk but the flag is off, so the window is centred at 8100, 6200. Grid
    // widths do not depend on the flag: column 2 takes 8 from the file in place of its 10.
    smart.ImpostaMemorizzaPosizioni(false);
    FakeWindow w;
    w.withGrid(QStringLiteral("grdA"), 2);
    smart.RipristinaPosizioneForm(w);
    EXPECT_EQ(w.x, 8100);
    EXPECT_EQ(w.y, 6200);
    EXPECT_EQ(w.grids[0].widths[2], 8);

    w.x = 1;
    w.grids[0].widths[1] = 9;
    smart.SalvaPosizioneForm(w);
    EXPECT_EQ(value(QStringLiteral("**GENERALE**"), QStringLiteral("Acquistacalciatore.Left")), QStringLiteral("500"));
    EXPECT_EQ(value(QStringLiteral("**GENERALE**"), QStringLiteral("Acquistacalciatore.grdA")), QStringLiteral("9|8"));
}

TEST_F(WindowPlacementTest, TheSectionFollowsTheCurrentLeagueFileText)
{
    FakeWindow w;
    w.x = 111;
    smart.SalvaPosizioneForm(w);
    league = QStringLiteral("data\\Amici-07-2007.qvr");
    w.x = 222;
    smart.SalvaPosizioneForm(w);
    // A league text of blanks alone counts as no league, so this save goes to the general section
    // and replaces the 111 written first.
    league = QStringLiteral("   ");
    w.x = 333;
    smart.SalvaPosizioneForm(w);
    EXPECT_EQ(value(QStringLiteral("data\\Amici-07-2007.qvr"), QStringLiteral("Acquistacalciatore.Left")), QStringLiteral("222"));
    EXPECT_EQ(value(QStringLiteral("**GENERALE**"), QStringLiteral("Acquistacalciatore.Left")), QStringLiteral("333"));

    league = QStringLiteral("data\\Amici-07-2007.qvr");
    FakeWindow again;
    smart.RipristinaPosizioneForm(again);
    EXPECT_EQ(again.x, 222);
}

TEST_F(WindowPlacementTest, GridWidthsAreSavedAndRestoredColumnByColumn)
{
    FakeWindow w;
    w.withGrid(QStringLiteral("grdDati"), 3).withGrid(QStringLiteral("grdVuota"), 0, 4.5);
    w.grids[0].widths = {1, 8.43, 12, 5.5};
    smart.SalvaGriglieForm(w);
    EXPECT_EQ(value(QStringLiteral("**GENERALE**"), QStringLiteral("Acquistacalciatore.grdDati")), QStringLiteral("8,43|12|5,5"));
    // A grid without columns writes its header column alone.
    EXPECT_EQ(value(QStringLiteral("**GENERALE**"), QStringLiteral("Acquistacalciatore.grdVuota")), QStringLiteral("4,5"));

    struct Case { const char *saved; int columns; std::vector<double> expected; };
    // Columns and saved widths are matched by position. Surplus saved widths are ignored, columns
    // beyond the saved ones keep their 99, and so does a column whose text is no number, without
    // shifting the 7 after it. The header's 0 is untouched throughout.
    const Case cases[] = {
        {"1|2|3|4|5|6|7|8|9|10|11|12", 10, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"1|2|3|4|5|6|7|8|9|10|11|12", 14, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 99, 99}},
        {"3,25|abc|7", 3, {0, 3.25, 99, 7}},
        {"  ", 2, {0, 99, 99}},
    };
    for (const Case &c : cases) {
        store(QStringLiteral("Elenco.grd"), QLatin1String(c.saved));
        FakeWindow v;
        v.title = QStringLiteral("Elenco");
        v.withGrid(QStringLiteral("grd"), c.columns, 99).grids[0].widths[0] = 0;
        // The list is rebuilt by the call, so stale must vanish. Element 0 is an empty string and
        // grid names follow from 1; a grid whose saved text is blank is not listed.
        QStringList restored = {QStringLiteral("stale")};
        smart.RipristinaGriglieForm(v, restored);
        EXPECT_EQ(v.grids[0].widths, c.expected) << c.saved;
        EXPECT_EQ(restored, QString::fromLatin1(c.saved).trimmed().isEmpty()
                                ? QStringList{QString()} : (QStringList{QString(), QStringLiteral("grd")})) << c.saved;
    }
}

TEST_F(WindowPlacementTest, AGridTextIsReadCutTo255Characters)
{
    QStringList parts;
    for (int i = 0; i < 50; ++i)
        parts << QStringLiteral("12345");
    // Fifty widths of 5 characters and 49 separators make 299. At 6 characters for a width and its
    // separator, 42 of them fill 252, which leaves 123 for column 43.
    store(QStringLiteral("Elenco.grd"), parts.join(u'|')); // 299 characters
    FakeWindow v;
    v.title = QStringLiteral("Elenco");
    v.withGrid(QStringLiteral("grd"), 50, 1);
    smart.RipristinaGriglieForm(v, parts);
    // 255 characters hold 42 whole widths and the first three digits of the 43rd.
    EXPECT_EQ(v.grids[0].widths[42], 12345);
    EXPECT_EQ(v.grids[0].widths[43], 123);
    EXPECT_EQ(v.grids[0].widths[44], 1);
}

TEST_F(WindowPlacementTest, PushButtonStyleSparesGroupButtons)
{
    FakeWindow w;
    // Names starting with grp in either case are skipped and keep their -1. Gr is too short for
    // the prefix and is treated as an ordinary button.
    w.buttons = {QStringLiteral("btnOk"), QStringLiteral("GRPRuoli"), QStringLiteral("grpX"), QStringLiteral("Gr")};
    w.buttonFlat = {-1, -1, -1, -1};
    smart.impostaPulsantiPiatti(true);
    smart.ApplicaStilePulsanti(w);
    EXPECT_EQ(w.buttonFlat, (std::vector<int>{1, -1, -1, 1}));
    smart.impostaPulsantiPiatti(false);
    // Restoring a window applies the button style as well, so no separate ApplicaStilePulsanti
    // call is needed here.
    smart.RipristinaPosizioneForm(w);
    EXPECT_EQ(w.buttonFlat, (std::vector<int>{0, -1, -1, 0}));
}

TEST_F(WindowPlacementTest, MainWindowUsesTheGeneralSection)
{
    FakeWindow main;
    main.title = QStringLiteral("Quorvane 2006 - Vantor Edition");
    main.x = 600;
    main.y = 300;
    main.w = 12000;
    main.h = 9000;
    league = QStringLiteral("data\\Amici-07-2007.qvr");
    smart.SalvaPosizioneMDI(main);
    EXPECT_EQ(value(QStringLiteral("**GENERALE**"), QStringLiteral("Quorvane2006-VantorEdition.Left")), QStringLiteral("600"));
    // The league section has no such key because the main window is stored in the general one even
    // while a league is set.
    EXPECT_EQ(value(league, QStringLiteral("Quorvane2006-VantorEdition.Left")), QStringLiteral("<none>"));

    // The routine hands its result back in this structure. Starting from -1 shows which fields it
    // left alone.
    PosizioneMDI pos{-1, -1, -1, -1, -1};
    ASSERT_TRUE(smart.RipristinaPosizioneMDI(main, pos));
    EXPECT_EQ(pos.left, 600);
    EXPECT_EQ(pos.top, 300);
    EXPECT_EQ(pos.width, 12000);
    EXPECT_EQ(pos.height, 9000);
    EXPECT_EQ(pos.state, -1); // not produced for a normal window
}

TEST_F(WindowPlacementTest, MainWindowRules)
{
    struct Case
    {
        const char *name;
        const char *left, *top, *width, *height, *state;
        PosizioneMDI expected;
    };
    // Expected values list state, left, top, width, height, while the file columns put state last.
    // Row two: centring the design size gives 8100, 6200, then the saved 12000 x 8000 limits left
    // to 19200 - 12000 = 7200 and top to 6400, which 6200 already meets. Row four: 19200 - 6000 =
    // 13200, and -20 becomes 0.
    const Case cases[] = {
        {"maximised: only the state", "700", "700", "5000", "5000", "2", {2, -1, -1, -1, -1}},
        {"at 0,0: centred with the design size, clamped with the saved one", "0", "0", "12000", "8000", "0", {-1, 7200, 6200, 12000, 8000}},
        {"nothing saved: centred, size left to the caller", nullptr, nullptr, nullptr, nullptr, nullptr, {-1, 8100, 6200, -1, -1}},
        {"the saved size decides the clamp", "15000", "-20", "6000", "3000", "0", {-1, 13200, 0, 6000, 3000}},
    };
    for (const Case &c : cases) {
        storeOnly(QStringLiteral("Principale"), {c.left, c.top, c.width, c.height, c.state});
        FakeWindow main;
        main.title = QStringLiteral("Principale");
        PosizioneMDI pos{-1, -1, -1, -1, -1};
        ASSERT_TRUE(smart.RipristinaPosizioneMDI(main, pos)) << c.name;
        EXPECT_EQ(pos.state, c.expected.state) << c.name;
        EXPECT_EQ(pos.left, c.expected.left) << c.name;
        EXPECT_EQ(pos.top, c.expected.top) << c.name;
        EXPECT_EQ(pos.width, c.expected.width) << c.name;
        EXPECT_EQ(pos.height, c.expected.height) << c.name;
    }

    // The last case left a file behind. It has to go first, or the check that saving creates none
    // would fail.
    QFile::remove(smart.percorsoFile());
    smart.ImpostaMemorizzaPosizioni(false);
    FakeWindow main;
    PosizioneMDI pos{-1, -1, -1, -1, -1};
    EXPECT_FALSE(smart.RipristinaPosizioneMDI(main, pos));
    EXPECT_EQ(pos.left, -1);
    smart.SalvaPosizioneMDI(main);
    EXPECT_FALSE(QFile::exists(smart.percorsoFile()));
}

TEST_F(WindowPlacementTest, ViewWindowsOpenAtTheLastSizeOfTheirKind)
{
    // A view window as its handlers drive the routines: resize ends with Memorizza...
    auto makeView = [this](const QString &form) {
        auto v = std::make_unique<FakeWindow>();
        v->form = form;
        FakeWindow *raw = v.get();
        v->onResize = [this, raw] { smart.MemorizzaDimensioniVista(*raw); };
        // ... and load sets its initial size under the guard.
        smart.impostaBloccoDimensioni(true);
        // Both setters fire the handler. Without the guard, opening a second window would store
        // its 4000 x 3000 over the remembered size before that could be read.
        raw->setWidth(4000);
        raw->setHeight(3000);
        smart.impostaBloccoDimensioni(false);
        smart.RipristinaDimensioniVista(*raw);
        return v;
    };

    auto first = makeView(QStringLiteral("frmClassifica"));
    EXPECT_EQ(first->w, 4000); // nothing remembered yet
    first->setWidth(9000);
    first->setHeight(6000);

    // Restoring also goes through the setters, so the handler runs while one dimension is new and
    // the other still old. Both must nevertheless end at the remembered 9000 x 6000.
    auto second = makeView(QStringLiteral("frmClassifica"));
    EXPECT_EQ(second->w, 9000);
    EXPECT_EQ(second->h, 6000);

    // Other kinds, and a name differing only in case, have slots of their own.
    EXPECT_EQ(makeView(QStringLiteral("frmCalendario"))->w, 4000);
    EXPECT_EQ(makeView(QStringLiteral("FRMCLASSIFICA"))->w, 4000);

    // A maximised window does not change the slot.
    second->state = 2;
    second->setWidth(19200);
    EXPECT_EQ(makeView(QStringLiteral("frmClassifica"))->w, 9000);

    // A new run starts with empty slots.
    SmartDialogs nextRun(dir.path(), [] { return QString(); });
    FakeWindow fresh;
    fresh.form = QStringLiteral("frmClassifica");
    // This second object uses the same folder, yet the width stays at 3000, so these sizes are not
    // read back from the ini file.
    nextRun.RipristinaDimensioniVista(fresh);
    EXPECT_EQ(fresh.w, 3000);
}
