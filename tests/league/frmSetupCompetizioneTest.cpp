// The competition rules window driven through its controls on the season fixture: a new
// competition and a stored one loaded, the dependencies between the options, the band grids,
// OK's checks and saving, the presets, the copies, and Annulla leaving the file as it was.
#include "common/WindowPlacement.h"
#include "db/records/cCompetizione.h"
#include "db/settings/Bands.h"
#include "db/settings/CompetitionRules.h"
#include "db/settings/Formations.h"
#include "engine/grades/GradeContextFromLeague.h"
#include "engine/match/PlayerGrades.h"
#include "engine/match/StoredMatch.h"
#include "league/CompetitionBands.h"
#include "league/gui/frmRU.h"
#include "league/gui/frmSetupCompetizione.h"
#include "output/gui/UpDown.h"
#include "tests/league/LeagueTestSupport.h"
#include "tests/support/CelleTabella.h"
#include "tests/league/ModalHelpers.h"
#include "tests/support/Season.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QPushButton>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QToolButton>

#include <memory>

namespace qvr::test {

namespace {

// The four short helpers below tie controllo to one widget class each. A control is looked up by
// its object name, so renaming a control in the window means changing the matching strings in
// these tests too.
QCheckBox *casella(QWidget &w, const char *nome)
{
    return controllo<QCheckBox>(w, nome);
}
QComboBox *combo(QWidget &w, const char *nome)
{
    return controllo<QComboBox>(w, nome);
}
QTableWidget *griglia(QWidget &w, const char *nome)
{
    return controllo<QTableWidget>(w, nome);
}
// The pointer is used without a check, so nome has to be the object name of a label in the window.
// testo does the same for line edits.
QString etichetta(QWidget &w, const char *nome)
{
    return controllo<QLabel>(w, nome)->text();
}
QString testo(QWidget &w, const char *nome)
{
    return controllo<QLineEdit>(w, nome)->text();
}
// Column `col` of every row.
QStringList colonna(QTableWidget *g, int col)
{
    // Cells are read as text, in the order shown, so expectations carry the comma and the trailing
    // zeros of the display, as in "66,000". QTableWidget::item returns null for a cell that was
    // never given an item, so the column must be filled in every row.
    QStringList l;
    for (int r = 0; r < g->rowCount(); ++r)
        l << g->item(r, col)->text();
    return l;
}
// Column 2 of the formations grid holds the tick and column 1 the name. The names come back in row
// order, so an expected list must follow the order of the grid.
QStringList spuntati(QTableWidget *moduli)
{
    QStringList l;
    for (int r = 0; r < moduli->rowCount(); ++r)
        if (moduli->item(r, 2)->checkState() == Qt::Checked)
            l << moduli->item(r, 1)->text();
    return l;
}
void su(QWidget &w, const char *spin)
{
    // A real mouse click on the spinner's up button, not a direct change of the label. Qt gives no
    // mouse input to a disabled widget, so the option that enables the spinner has to be set
    // first.
    QTest::mouseClick(controllo<UpDown>(w, spin)->btnUp(), Qt::LeftButton);
}
// The season's competitions allow no formation yet: OK needs one.
void ammetti(QWidget &w, const QList<int> &righe = {8})
{
    // Rows are counted from 1 here and from 0 in the table: ammetti(w, {9}) ticks item(8, 2), the
    // 4-4-2 row. Ticks already there are left alone, so calls add up.
    for (int r : righe)
        controllo<QTableWidget>(w, "grdModuli")->item(r - 1, 2)->setCheckState(Qt::Checked);
}
// Writes each band as start:value for comparison with short literals. QString::number uses a point
// and drops trailing zeros, so a band from 60.5 worth 9 becomes "60.5:9", while the grids show the
// same start as "60,500".
QStringList soglie(const QList<cFascia> &fasce)
{
    QStringList l;
    for (const cFascia &f : fasce)
        l << QString::number(f.Min) + u':' + QString::number(f.Valore);
    return l;
}

} // namespace

// Each test gets its own Season, with its own league file, and drives a real window on it. The
// window works inside a transaction level that btnOk or btnAnnulla closes; until then its writes
// can be read through db but can still be taken back. Tests therefore look at three places: the
// controls, the stored rows and the transaction depth.
class frmSetupCompetizioneTest : public ::testing::Test
{
protected:
    // The id goes into txtIDCompetizione before show(), and the controls are read only after it;
    // -2 asks for a new competition. EXPECT is used because gtest's ASSERT macros need a function
    // returning void. The caller owns the window and closes it with btnOk or btnAnnulla, which
    // ends the level.
    std::unique_ptr<frmSetupCompetizione> apri(qint32 id)
    {
        auto w = std::make_unique<frmSetupCompetizione>(db, smart);
        EXPECT_TRUE(w->livelloAperto());
        w->txtIDCompetizione()->setText(QString::number(id));
        w->show();
        return w;
    }
    // A fresh read by ID, so it reports what is stored and not what a window holds in memory.
    cCompetizione letta(qint32 id)
    {
        cCompetizione c;
        c.ID = id;
        LeggiCompetizione(db, c);
        return c;
    }
    // Stores changed rules straight into the file, as another window would have.
    void regole(qint32 id, const std::function<void(cCompetizione &)> &cambia)
    {
        // Read, change, write back: fields that cambia does not touch keep their stored values.
        // Call it before apri, so that the window loads the changed rules.
        cCompetizione c = letta(id);
        cambia(c);
        AggiornaCompetizione(db, c);
    }
    QString fileLega() { return s.f.dataFile(Season::lega().fileLega()); }
    // Reads through the same league handle the window writes with, so bands stored by a window
    // that is still open are found here before OK.
    QList<cFascia> fasce(TabellaFasce tabella, qint32 id)
    {
        QList<cFascia> l;
        ListaFasce(db.leagueHandle(), tabella, id, l);
        return l;
    }

    // Members are initialised in the order declared, and db, smart and the two ids all take their
    // values from s. Season must stay first.
    Season s;
    LeagueDb &db = s.db();
    SmartDialogs smart{s.f.folder.path(), [] { return QString(); }};
    const qint32 campionato = s.competizioni.campionato;
    const qint32 coppa = s.competizioni.coppa;
};

TEST_F(frmSetupCompetizioneTest, ANewCompetitionShowsTheDefaultRulesAndAnnullaTakesItBack)
{
    // The bytes of the whole league file are kept, so the comparison at the end covers the tables
    // this test does not name as well.
    const QByteArray prima = ContenutoFile(fileLega());
    const int competizioni = conta(db, QStringLiteral("Competizione"));
    auto w = apri(-2);
    // The window has swapped the -2 it was given for an id of its own, which is why something has
    // to be taken back by btnAnnulla.
    EXPECT_NE(w->idCompetizione(), -2);
    EXPECT_EQ(testo(*w, "txtNomeComp"), QStringLiteral("Nome competizione"));
    EXPECT_TRUE(casella(*w, "chkUsaQuot_1")->isChecked());
    EXPECT_FALSE(casella(*w, "chkUsaQuot_2")->isChecked());
    // isHidden tells whether the widget itself was hidden. isVisible would also be false when a
    // parent is not shown, and would then say nothing about the option under test.
    EXPECT_TRUE(controllo<QWidget>(*w, "fra2Quot")->isHidden());
    EXPECT_TRUE(controllo<QWidget>(*w, "fra3quot")->isHidden());
    // With a single series of grades this box is off and locked; a second series unlocks it, as
    // the test of the options shows.
    EXPECT_FALSE(casella(*w, "chkCalcoloPreciso")->isChecked());
    EXPECT_FALSE(casella(*w, "chkCalcoloPreciso")->isEnabled());
    EXPECT_TRUE(casella(*w, "chkConverti")->isChecked());
    EXPECT_FALSE(griglia(*w, "grdGol")->isHidden());
    EXPECT_EQ(colonna(griglia(*w, "grdGol"), 0).mid(0, 4),
              (QStringList{"66,000", "72,000", "77,000", "81,000"}));
    // The first steps are 6, 5 and 4 points, and the last band fits going on by 4: 81 is worth 4
    // goals, 149 is 68 points higher, which is 17 more goals, and 4 + 17 = 21.
    EXPECT_EQ(colonna(griglia(*w, "grdGol"), 0).last(), QStringLiteral("149,000"));
    EXPECT_EQ(colonna(griglia(*w, "grdGol"), 1).last(), QStringLiteral("21"));
    EXPECT_EQ(colonna(griglia(*w, "grdGolSup"), 0),
              (QStringList{"20,000", "24,000", "28,000", "32,000", "36,000", "40,000", "44,000", "48,000", "52,000", "56,000"}));
    // The control names of the four roles differ only in the last letter, so they are built. The
    // byte arrays are named variables because constData() points into them and must stay valid
    // while the lookup runs.
    for (const char *ruolo : {"P", "D", "C", "A"}) {
        const QByteArray chk = QByteArray("chkNoLimit") + ruolo;
        const QByteArray cmb = QByteArray("cmbPanchina") + ruolo;
        EXPECT_TRUE(casella(*w, chk.constData())->isChecked()) << ruolo;
        EXPECT_FALSE(combo(*w, cmb.constData())->isEnabled()) << ruolo;
        EXPECT_EQ(combo(*w, cmb.constData())->currentText(), QStringLiteral("0")) << ruolo;
    }
    // With no role limited there is nothing to add up, so the total is a free choice that starts
    // at 7.
    EXPECT_EQ(combo(*w, "cmbPanchinaTotale")->currentText(), QStringLiteral("7"));
    EXPECT_TRUE(combo(*w, "cmbPanchinaTotale")->isEnabled());
    EXPECT_EQ(spuntati(griglia(*w, "grdModuli")),
              (QStringList{"4-3-3", "4-4-2", "4-5-1", "5-3-2", "5-4-1", "6-3-1"}));
    // The new competition is the one offered nothing to copy from but the other three.
    EXPECT_EQ(combo(*w, "cmbCompetizione")->count(), 3);

    // Cancelling has to close the window, report nothing saved and bring the depth back to 0. The
    // row count is checked before the bytes because it tells more when it fails.
    clic(*w, "btnAnnulla");
    EXPECT_TRUE(w->isHidden());
    EXPECT_FALSE(w->salvata());
    EXPECT_EQ(db.ProfonditaTransazioni(), 0);
    EXPECT_EQ(conta(db, QStringLiteral("Competizione")), competizioni);
    EXPECT_EQ(ContenutoFile(fileLega()), prima);
}

TEST_F(frmSetupCompetizioneTest, StoredValuesLoadAsTheirControlsShowThem)
{
    // Each case changes the stored rules with cambia before the window opens and reads the
    // controls with verifica afterwards. The values include ones the window would not offer
    // itself, such as 1 or 4 points a win.
    struct Caso
    {
        const char *nome;
        std::function<void(cCompetizione &)> cambia;
        std::function<void(frmSetupCompetizione &)> verifica;
    };
    const QList<Caso> casi = {
        {"1 point a win shows 3", [](cCompetizione &c) { c.PuntiPerVittoria = 1; },
         [](frmSetupCompetizione &w) { EXPECT_EQ(combo(w, "cmbPuntiPerVittoria")->currentText(), QStringLiteral("3")); }},
        {"4 points a win shows 3", [](cCompetizione &c) { c.PuntiPerVittoria = 4; },
         [](frmSetupCompetizione &w) { EXPECT_EQ(combo(w, "cmbPuntiPerVittoria")->currentText(), QStringLiteral("3")); }},
        {"goal sheet 4 is the majority", [](cCompetizione &c) { c.UsaTabellino = 4; },
         [](frmSetupCompetizione &w) {
             // The stored number counts from 1 while combo indexes count from 0, so a stored 0
             // leaves the combo at index -1, with nothing selected.
             EXPECT_EQ(combo(w, "cmbTabellinoGol")->currentText(), QStringLiteral("[Maggioranza dei tre]"));
         }},
        {"goal sheet 0 selects nothing", [](cCompetizione &c) { c.UsaTabellino = 0; },
         [](frmSetupCompetizione &w) { EXPECT_EQ(combo(w, "cmbTabellinoGol")->currentIndex(), -1); }},
        {"99 substitutions", [](cCompetizione &c) { c.NumeroSostituzioni = 99; },
         [](frmSetupCompetizione &w) {
             // "No limit" is stored as 99 for substitutions and office reserves, but as -1 for
             // non-EU players. The label then shows a starting number instead of the stored one:
             // 3, 0 and 1 in these three cases. For substitutions the box is ticked although it is
             // hidden.
             EXPECT_TRUE(casella(w, "chkNoLimitSost")->isChecked());
             EXPECT_TRUE(casella(w, "chkNoLimitSost")->isHidden());
             EXPECT_EQ(etichetta(w, "txtMaxSost"), QStringLiteral("3"));
             EXPECT_FALSE(controllo<QLabel>(w, "txtMaxSost")->isEnabled());
             EXPECT_FALSE(controllo<QWidget>(w, "UpDown2")->isEnabled());
         }},
        {"99 office reserves", [](cCompetizione &c) { c.NumeroRisUfficio = 99; },
         [](frmSetupCompetizione &w) {
             EXPECT_TRUE(casella(w, "chkNoLimitRisUff")->isChecked());
             EXPECT_EQ(etichetta(w, "txtMaxRisUff"), QStringLiteral("0"));
         }},
        {"-1 non-EU players", [](cCompetizione &c) { c.MaxExtracomunitariInFormazione = -1; },
         [](frmSetupCompetizione &w) {
             EXPECT_TRUE(casella(w, "chkNoLimitExtra")->isChecked());
             EXPECT_EQ(etichetta(w, "txtMaxExtra"), QStringLiteral("1"));
         }},
        {"both midfield modifiers end with the average only",
         [](cCompetizione &c) { c.RegolaCentDiffe = c.RegolaCentMedia = true; },
         [](frmSetupCompetizione &w) {
             // The two boxes exclude each other, so rules stored with both on cannot be shown as
             // they are. The average wins and the grid of the difference goes out of sight.
             EXPECT_TRUE(casella(w, "chkUsaCentMedia")->isChecked());
             EXPECT_FALSE(casella(w, "chkUsaCentDiffe")->isChecked());
             EXPECT_TRUE(griglia(w, "grdCentDiffe")->isHidden());
         }},
        {"an unticked rule keeps the starting text",
         [](cCompetizione &c) {
             c.RegolaDiff4 = false;
             c.RegolaDiff4Valore = 5;
         },
         [](frmSetupCompetizione &w) {
             // The stored 5 is not shown while the rule is off: the box holds 4, the number the
             // rule starts from, and is locked.
             EXPECT_FALSE(casella(w, "chkDiff4")->isChecked());
             EXPECT_EQ(testo(w, "txtDiff4Valore"), QStringLiteral("4"));
             EXPECT_FALSE(controllo<QLineEdit>(w, "txtDiff4Valore")->isEnabled());
         }},
        {"special events", [](cCompetizione &c) {
             c.UsaSpeciale1 = true;
             c.NomeSpeciale1 = QStringLiteral("  Bonus capitano ");
             c.UsaSpeciale2 = false;
             c.NomeSpeciale2 = QStringLiteral("Dimenticato");
         },
         [](frmSetupCompetizione &w) {
             // The name reaches the grid without its outer spaces. For an event that is off the
             // stored name is passed over, and the row shows its numbered placeholder.
             QTableWidget *g = griglia(w, "grdSpeciali");
             EXPECT_EQ(g->item(0, 0)->text(), QStringLiteral("Bonus capitano"));
             EXPECT_EQ(g->item(0, 1)->checkState(), Qt::Checked);
             EXPECT_EQ(g->item(1, 0)->text(), QStringLiteral("Nome speciale 2"));
             EXPECT_EQ(g->item(1, 1)->checkState(), Qt::Unchecked);
         }},
        {"all four roles set keep the stored total",
         [](cCompetizione &c) {
             c.GiocInPanchinaP = 1;
             c.GiocInPanchinaD = 2;
             c.GiocInPanchinaC = 2;
             c.GiocInPanchinaA = 2;
             c.GiocInPanchinaTotale = 5;
         },
         [](frmSetupCompetizione &w) {
             // The roles add up to 1 + 2 + 2 + 2 = 7, yet the stored 5 stays and the combo is
             // open. Loading must not run the sum that editing the role combos runs, or opening a
             // competition would change its total.
             EXPECT_EQ(combo(w, "cmbPanchinaTotale")->currentText(), QStringLiteral("5"));
             EXPECT_TRUE(combo(w, "cmbPanchinaTotale")->isEnabled());
         }},
        {"a bench number no list holds leaves the combo empty",
         [](cCompetizione &c) { c.GiocInPanchinaTotale = 40; },
         [](frmSetupCompetizione &w) { EXPECT_EQ(combo(w, "cmbPanchinaTotale")->currentIndex(), -1); }},
    };
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.nome);
        // The change to the cup is made in this outer level and the window opens another inside
        // it, so btnAnnulla takes back the window's work alone. livello is declared before w, so
        // the window is destroyed before the outer level ends.
        LivelloComando livello(db);
        regole(coppa, caso.cambia);
        auto w = apri(coppa);
        caso.verifica(*w);
        clic(*w, "btnAnnulla");
    }
}

TEST_F(frmSetupCompetizioneTest, TheGradeSourcesNameTheirBoxes)
{
    // The name is written before the window opens, because the captions are filled from it on
    // loading. The expected "&1" is Qt's mark for a keyboard shortcut, which text() returns along
    // with the caption.
    db.EseguiSQL(QStringLiteral("UPDATE Archivio SET NomeQuot1='Alfa'"), false);
    auto w = apri(campionato);
    EXPECT_EQ(casella(*w, "chkUsaQuot_1")->text(), QStringLiteral("Usa serie di voti &1 (Alfa)"));
    EXPECT_EQ(combo(*w, "cmbTabellinoGol")->itemText(0), QStringLiteral("Alfa"));
    clic(*w, "btnAnnulla");
}

TEST_F(frmSetupCompetizioneTest, TheOptionsBringTheirDependentsIntoLine)
{
    auto w = apri(campionato);
    // Grade sources.
    casella(*w, "chkUsaQuot_2")->setChecked(true);
    // One frame belongs to two series and another to three, and they replace each other. With
    // three series the precise calculation is ticked by the window itself.
    EXPECT_FALSE(controllo<QWidget>(*w, "fra2Quot")->isHidden());
    EXPECT_TRUE(casella(*w, "chkCalcoloPreciso")->isEnabled());
    casella(*w, "chkUsaQuot_3")->setChecked(true);
    EXPECT_TRUE(controllo<QWidget>(*w, "fra2Quot")->isHidden());
    EXPECT_FALSE(controllo<QWidget>(*w, "fra3quot")->isHidden());
    EXPECT_TRUE(casella(*w, "chkCalcoloPreciso")->isChecked());
    // Back at one series, the box must lose both its tick and its enabled state; a tick left
    // behind could no longer be removed by the user.
    casella(*w, "chkUsaQuot_2")->setChecked(false);
    casella(*w, "chkUsaQuot_3")->setChecked(false);
    EXPECT_FALSE(casella(*w, "chkCalcoloPreciso")->isChecked());
    EXPECT_FALSE(casella(*w, "chkCalcoloPreciso")->isEnabled());

    // The minimum difference of 3 and its chain.
    casella(*w, "chkDelta3")->setChecked(true);
    // Both dependents are ticked first. Had they started unticked, the checks after chkDelta3 goes
    // off would pass without the window doing anything.
    casella(*w, "chkDelta3Dirette")->setChecked(true);
    casella(*w, "chkDelta3Drevani")->setChecked(true);
    casella(*w, "chkDelta3")->setChecked(false);
    EXPECT_FALSE(casella(*w, "chkDelta3Dirette")->isChecked());
    EXPECT_FALSE(casella(*w, "chkDelta3Dirette")->isEnabled());
    EXPECT_FALSE(casella(*w, "chkDelta3Drevani")->isChecked());
    EXPECT_FALSE(casella(*w, "chkDelta3Drevani")->isEnabled());
    // A rule under 59 puts its numbers back whatever was typed.
    casella(*w, "chkMin59")->setChecked(true);
    controllo<QLineEdit>(*w, "txtMin59Valore")->setText(QStringLiteral("55"));
    casella(*w, "chkMin59")->setChecked(false);
    // Three boxes joined into one string: "59", "3" and "59" give "59359". The 55 typed above must
    // be gone.
    EXPECT_EQ(testo(*w, "txtMin59Valore") + testo(*w, "txtMin59Delta") + testo(*w, "txtMin59Almeno"), QStringLiteral("59359"));

    // The bench: 2, 2, 2 and 1 with no role box ticked lock the total at 7.
    for (const char *chk : {"chkNoLimitP", "chkNoLimitD", "chkNoLimitC", "chkNoLimitA"})
        casella(*w, chk)->setChecked(true);
    // right(1) turns "cmbPanchinaP" into "P", which names the matching box. The box is unticked
    // before the combo is set, since a ticked role locks its combo. The lists start at 0, so index
    // 2 is two players, and 2 + 2 + 2 + 1 = 7.
    for (const auto &[cmb, n] : {std::pair{"cmbPanchinaP", 2}, std::pair{"cmbPanchinaD", 2}, std::pair{"cmbPanchinaC", 2},
                                 std::pair{"cmbPanchinaA", 1}}) {
        const QByteArray ruolo = QByteArray("chkNoLimit") + QByteArray(cmb).right(1);
        casella(*w, ruolo.constData())->setChecked(false);
        combo(*w, cmb)->setCurrentIndex(n);
    }
    EXPECT_EQ(combo(*w, "cmbPanchinaTotale")->currentText(), QStringLiteral("7"));
    EXPECT_FALSE(combo(*w, "cmbPanchinaTotale")->isEnabled());
    // One role without a limit is enough to make the sum meaningless. The total opens again at the
    // 7 it had, and moving the defenders to 6 no longer touches it. Once the last role is limited
    // again the sum returns: 2 + 6 + 2 + 1 = 11, with the forwards' 1 still counted.
    casella(*w, "chkNoLimitA")->setChecked(true);
    EXPECT_TRUE(combo(*w, "cmbPanchinaTotale")->isEnabled());
    EXPECT_FALSE(casella(*w, "chkNoLimitTotale")->isChecked());
    combo(*w, "cmbPanchinaD")->setCurrentIndex(6);
    EXPECT_EQ(combo(*w, "cmbPanchinaTotale")->currentText(), QStringLiteral("7"));
    casella(*w, "chkNoLimitA")->setChecked(false);
    EXPECT_EQ(combo(*w, "cmbPanchinaTotale")->currentText(), QStringLiteral("11"));
    // Roles over 15 lock the total at 15.
    combo(*w, "cmbPanchinaP")->setCurrentIndex(5);
    // The roles now come to 5 + 6 + 6 + 6 = 23, and the total stops at 15.
    combo(*w, "cmbPanchinaC")->setCurrentIndex(6);
    combo(*w, "cmbPanchinaA")->setCurrentIndex(6);
    EXPECT_EQ(combo(*w, "cmbPanchinaTotale")->currentText(), QStringLiteral("15"));

    // Counters: the limits, and the two midfield grades mirroring each other.
    casella(*w, "chkNoLimitSost")->setChecked(false);
    // Twelve clicks are more than the 11 steps from 0 to the limit, so the counter has to stop by
    // itself wherever it started. The 120 clicks on the next counter do the same for 99.
    for (int i = 0; i < 12; ++i)
        su(*w, "UpDown2");
    EXPECT_EQ(etichetta(*w, "txtMaxSost"), QStringLiteral("11"));
    casella(*w, "chkNoLimitExtra")->setChecked(false);
    for (int i = 0; i < 120; ++i)
        su(*w, "UpDown3");
    EXPECT_EQ(etichetta(*w, "txtMaxExtra"), QStringLiteral("99"));
    casella(*w, "chkUsaCentDiffe")->setChecked(true);
    // UpDown8 and UpDown5 move the same grade by half a point: the first click brings both labels
    // to 5,5 and a click on the other spinner goes on from there to 6, not from a value of its
    // own.
    su(*w, "UpDown8");
    EXPECT_EQ(etichetta(*w, "txtVUCent"), QStringLiteral("5,5"));
    EXPECT_EQ(etichetta(*w, "txtVUCent2"), QStringLiteral("5,5"));
    su(*w, "UpDown5");
    EXPECT_EQ(etichetta(*w, "txtVUCent"), QStringLiteral("6"));
    // The two midfield modifiers exclude each other.
    casella(*w, "chkUsaCentMedia")->setChecked(true);
    EXPECT_FALSE(casella(*w, "chkUsaCentDiffe")->isChecked());
    EXPECT_TRUE(griglia(*w, "grdCentDiffe")->isHidden());
    EXPECT_TRUE(controllo<QLabel>(*w, "txtVUCent")->isHidden());
    EXPECT_FALSE(griglia(*w, "grdCentMedia")->isHidden());
    // The office-grade pair with both modifiers on.
    casella(*w, "chkUsaDifesa")->setChecked(true);
    casella(*w, "chkDifeVotoDufficio")->setChecked(true);
    // Ticking the defence's box ticks the midfield's, and further down unticking the midfield's
    // clears the defence's. Both directions are tried, because each box has to drive the other
    // without setting off an endless exchange.
    EXPECT_TRUE(casella(*w, "chkCentVotoDufficio")->isChecked());
    EXPECT_FALSE(controllo<QLabel>(*w, "txtVUdife")->isHidden());
    EXPECT_FALSE(controllo<QLabel>(*w, "txtVUCent2")->isHidden());
    casella(*w, "chkCentVotoDufficio")->setChecked(false);
    EXPECT_FALSE(casella(*w, "chkDifeVotoDufficio")->isChecked());
    EXPECT_TRUE(controllo<QLabel>(*w, "txtVUdife")->isHidden());
    clic(*w, "btnAnnulla");
}

TEST_F(frmSetupCompetizioneTest, OkStoresTheControlsAsTheRulesSay)
{
    // These two rules have no control in the window. They are set to true in the file first, so
    // that a save writing defaults for them would be noticed at the end.
    regole(campionato, [](cCompetizione &c) {
        c.DSostituisceC = true;
        c.ASostituisceD = true;
    });
    auto w = apri(campionato);
    controllo<QLineEdit>(*w, "txtNomeComp")->setText(QStringLiteral("  Serie Zeta  "));
    casella(*w, "chkNoLimitRisUff")->setChecked(true);
    casella(*w, "chkNoLimitExtra")->setChecked(true);
    casella(*w, "chkNoLimitP")->setChecked(true);
    // Rules left off store their fixed numbers whatever the boxes show.
    for (const char *regola : {"chkDiff4", "chkDiff10", "chkMin60", "chkDelta3", "chkMin59"}) {
        // Ticking and then unticking makes sure the rule really changes to off, even where it was
        // off already.
        casella(*w, regola)->setChecked(true);
        casella(*w, regola)->setChecked(false);
    }
    // The 77s have to come after the loop above, since switching a rule off puts its numbers back
    // into the boxes. setText also works on a disabled line edit, so the boxes now disagree with
    // what must be stored.
    for (const char *campo : {"txtDiff4Valore", "txtDiff10Valore", "txtMin60Valore", "txtMin60Delta", "txtDelta3Valore",
                              "txtMin59Valore", "txtMin59Delta", "txtMin59Almeno"})
        controllo<QLineEdit>(*w, campo)->setText(QStringLiteral("77"));
    // The midfield average's office grade overrides the defence's.
    casella(*w, "chkUsaCentMedia")->setChecked(true);
    casella(*w, "chkUsaDifesa")->setChecked(false);
    casella(*w, "chkCentVotoDufficio")->setChecked(true);
    controllo<QLineEdit>(*w, "txtFCSup")->setText(QStringLiteral("1,5"));
    QTableWidget *speciali = griglia(*w, "grdSpeciali");
    // The third event gets a name but no tick, so neither the flag nor the name may reach the
    // file.
    speciali->item(2, 0)->setText(QStringLiteral("Non usato"));
    // The season's championship starts without goal bands, while OK wants goal and extra-time
    // tables when points are converted. With this box off the save does not depend on them.
    casella(*w, "chkConverti")->setChecked(false);
    ammetti(*w);
    clic(*w, "btnOk");
    EXPECT_TRUE(w->isHidden());
    EXPECT_TRUE(w->salvata());
    EXPECT_EQ(db.ProfonditaTransazioni(), 0);

    const cCompetizione c = letta(campionato);
    EXPECT_EQ(c.Nome, QStringLiteral("Serie Zeta"));
    EXPECT_EQ(c.NumeroRisUfficio, 99);
    EXPECT_EQ(c.MaxExtracomunitariInFormazione, -1);
    EXPECT_EQ(c.GiocInPanchinaP, -1);
    // The order follows the fields listed: 4 and 10, then 60 with 6, then 3, then 59 with 3 and
    // 59. None of the 77s may appear.
    EXPECT_EQ(QList<double>({c.RegolaDiff4Valore, c.RegolaDiff10Valore, c.RegolaMin60Valore, c.RegolaMin60Delta,
                             c.RegolaDelta3Valore, c.RegolaMin59Valore, c.RegolaMin59Delta, c.RegolaMin59Almeno}),
              QList<double>({4, 10, 60, 6, 3, 59, 3, 59}));
    EXPECT_FALSE(c.RegolaDiff4 || c.RegolaDiff10 || c.RegolaMin60 || c.RegolaDelta3 || c.RegolaMin59);
    EXPECT_TRUE(c.RegolaCentMedia);
    EXPECT_FALSE(c.RegolaDifesa);
    // The flag for the defence's office grade is stored as on although the defence modifier itself
    // is off: it follows the midfield's box, the one ticked above.
    EXPECT_TRUE(c.RegolaDifesaVU);
    EXPECT_EQ(c.FattoreCampoSupple, 1.5);
    EXPECT_FALSE(c.UsaSpeciale3);
    EXPECT_TRUE(c.NomeSpeciale3.isEmpty());
    // Fields without a control keep their stored values.
    EXPECT_TRUE(c.DSostituisceC && c.ASostituisceD);
    EXPECT_FALSE(c.CSostituisceA);
}

TEST_F(frmSetupCompetizioneTest, DecimalsTypedTheItalianWayAreStoredAsTyped)
{
    auto w = apri(campionato);
    casella(*w, "chkUsaDifesa")->setChecked(true);
    // The cases below address row 0 of the goal and defence grids, so one band must exist in each
    // before anything is typed.
    clic(*w, "btnAddFasciaG");
    clic(*w, "btnAddFasciaD");
    ammetti(*w, {9});
    // The cases share one window and run in order. A refused entry is measured against what
    // earlier cases left: "1000" has to leave the "66,500" typed before it, and the grid fixes the
    // number of decimals shown.
    struct Caso
    {
        const char *griglia;
        int riga, colonna;
        const char *digitato;
        const char *mostrato; // what the cell shows afterwards; null: what it showed before
    } casi[] = {
        {"grdPaz", 0, 1, "-0,5", "-0,50"},      // Ammonizione
        {"grdPaz", 2, 1, "3,5", "3,50"},        // Gol fatto su Azione [Portiere]
        {"grdPaz", 3, 1, "2,75", "2,75"},       // the keypad's point is a decimal sign too
        {"grdGol", 0, 0, "66,5", "66,500"},     // the first goal threshold
        {"grdDife", 0, 0, "-6,5", "-6,500"},    // a defence band
        {"grdDife", 0, 2, "1,25", "1,250"},
        {"grdModuli", 8, 3, "0,5", "0,50"},     // 4-4-2's own modifier
        {"grdModuli", 8, 4, "-0,25", "-0,25"},
        // Refused: the cell keeps what it showed.
        {"grdGol", 0, 0, "1000", nullptr},      // beyond the goal threshold's range
        {"grdGol", 0, 1, "100", nullptr},       // at most 99 goals
        {"grdPaz", 4, 1, "abc", nullptr},       // no number
    };
    for (const Caso &caso : casi) {
        SCOPED_TRACE(std::string(caso.griglia) + " " + caso.digitato);
        QTableWidget *g = griglia(*w, caso.griglia);
        // Taken before typing, because a refused entry must bring back exactly this text, neither
        // an empty cell nor a zero.
        const QString prima = g->item(caso.riga, caso.colonna)->text();
        DigitaInCella(g, caso.riga, caso.colonna, QString::fromLatin1(caso.digitato));
        EXPECT_EQ(g->item(caso.riga, caso.colonna)->text(), caso.mostrato ? QString::fromLatin1(caso.mostrato) : prima);
    }
    // A band cell is stored as soon as it is typed.
    EXPECT_EQ(fasce(TabellaFasce::Gol, campionato).value(0).Min, 66.5);
    const cFascia difesa = fasce(TabellaFasce::Difesa, campionato).value(0);
    EXPECT_EQ(difesa.Min, -6.5);
    EXPECT_EQ(difesa.Valore, 1.25);

    casella(*w, "chkConverti")->setChecked(false);
    clic(*w, "btnOk");
    ASSERT_TRUE(w->salvata());
    const cCompetizione c = letta(campionato);
    EXPECT_EQ(c.PAzAmm, -0.5);
    EXPECT_EQ(c.PAzGolFattoP, 3.5);
    EXPECT_EQ(c.PAzGolFattoD, 2.75);
    QList<cModulo> moduli;
    QList<cModuloAmmesso> ammessi;
    ListaModuliCompetizione(db, campionato, moduli, ammessi);
    // Stops the test before the indexing below. The two lists run side by side: ammessi[0] holds
    // the modifiers of the formation in moduli[0]. The three digits are joined as 4 * 100 + 4 * 10
    // + 2 = 442.
    ASSERT_EQ(ammessi.size(), 1);
    EXPECT_EQ(moduli[0].NumDife * 100 + moduli[0].NumCent * 10 + moduli[0].NumAtta, 442);
    EXPECT_EQ(ammessi[0].Modif, 0.5);
    EXPECT_EQ(ammessi[0].ModifAvv, -0.25);

    // Opened again, the stored decimals show with the comma.
    w = apri(campionato);
    EXPECT_EQ(griglia(*w, "grdPaz")->item(0, 1)->text(), QStringLiteral("-0,50"));
    ASSERT_GT(griglia(*w, "grdDife")->rowCount(), 0);
    EXPECT_EQ(griglia(*w, "grdDife")->item(0, 0)->text(), QStringLiteral("-6,500"));
    EXPECT_EQ(griglia(*w, "grdModuli")->item(8, 3)->text(), QStringLiteral("0,50"));
    clic(*w, "btnAnnulla");
}

TEST_F(frmSetupCompetizioneTest, TheClosingBandNoticeIsForTablesTheUserLeftClosing)
{
    // The cup holds a goal table whose last band is worth goals, for the copy.
    for (double gol : {1, 2, 3})
        ASSERT_TRUE(AggiungiFasciaCompetizione(db, TabellaFasce::Gol, coppa, gol));
    ASSERT_TRUE(AggiungiFasciaCompetizione(db, TabellaFasce::GolSupple, coppa, 0));
    // The last row is looked up again at each use, since presets, copies and added bands change
    // how many rows there are.
    const auto ultima = [](frmSetupCompetizione &w) { return griglia(w, "grdGol")->rowCount() - 1; };
    struct Caso
    {
        const char *nome;
        // azione is what happens to the tables after the user has built them, and avviso whether
        // OK must then show the notice about the closing band.
        std::function<void(frmSetupCompetizione &)> azione;
        bool avviso;
    };
    const QList<Caso> casi = {
        {"the official preset",
         [](frmSetupCompetizione &w) {
             // The answer to the year chooser is prepared before the click that opens it, because
             // the chooser has to be dealt with while that click is still being handled.
             quandoAppare<frmRU>([](frmRU &ru) {
                 QTest::mouseClick(ru.findChild<QRadioButton *>(QStringLiteral("optRU_") + QString::number(0)), Qt::LeftButton);
                 clic(ru, "btnOk");
             });
             clic(w, "btnKRV");
         },
         false},
        {"the default sets",
         [](frmSetupCompetizione &w) {
             clic(w, "btnFasceNew");
             clic(w, "btnFasceSupOld");
         },
         false},
        {"a copy of the cup",
         [&](frmSetupCompetizione &w) {
             QComboBox *altre = combo(w, "cmbCompetizione");
             // The cup is found by its id and not by its place in the list, which leaves out the
             // competition being edited.
             altre->setCurrentIndex(altre->findData(coppa));
             clic(w, "btnCopiaComp");
         },
         false},
        {"goals typed into the last band",
         [&](frmSetupCompetizione &w) { DigitaInCella(griglia(w, "grdGol"), ultima(w), 1, QStringLiteral("7")); },
         true},
        {"an open end from 999 points",
         [&](frmSetupCompetizione &w) {
             // The band still ends up worth 7 goals, as in the case before. What keeps the notice
             // away is its start: from 999 points on, the last band counts as an open end.
             DigitaInCella(griglia(w, "grdGol"), ultima(w), 0, QStringLiteral("999,5"));
             DigitaInCella(griglia(w, "grdGol"), ultima(w), 1, QStringLiteral("7"));
         },
         false},
    };
    // OK saves in each case, so the next one opens on the tables the previous one stored. That is
    // why the extra-time band is added only when the grid is empty.
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.nome);
        auto w = apri(campionato);
        // A table the user built first: the program's own writes come after it. OK wants an
        // extra-time table too; its first band is worth no goal and closes nothing.
        for (int i = 0; i < 6; ++i)
            clic(*w, "btnAddFasciaG");
        if (griglia(*w, "grdGolSup")->rowCount() == 0)
            clic(*w, "btnAddFasciaSupGol");
        caso.azione(*w);
        ammetti(*w);
        // Cleared after the action, because a preset shows a message of its own. What is left to
        // search was said by OK.
        s.f.ui.clear();
        clic(*w, "btnOk");
        ASSERT_TRUE(w->salvata());
        // A fragment is searched for, since the full sentence carries the points of the band and
        // those differ from case to case.
        const bool avvisato = s.f.ui.texts().join(u'|').contains(QStringLiteral("chiude la tabella"));
        EXPECT_EQ(avvisato, caso.avviso) << s.f.ui.texts().join(u'|').toStdString();
    }
}

TEST_F(frmSetupCompetizioneTest, OkRefusesWhatCannotBeStored)
{
    struct Caso
    {
        const char *nome;
        std::function<void(frmSetupCompetizione &)> cambia;
        QString messaggio;
    };
    const QString regola = QStringLiteral("I dati inseriti nella tabella della Regola Portiere non sono corretti.\n"
                                          " - Per ogni riga, \"Da\" deve essere minore di \"A\";\n"
                                          " - Ogni fascia deve differire di 0.001.");
    const QString differenza = QStringLiteral("I dati inseriti nella tabella Centrocampo Differenza non sono corretti.\n"
                                              " - La prima casella \"Da\" deve contenere 0;\n"
                                              " - Per ogni riga, \"Da\" deve essere minore di \"A\";\n"
                                              " - Ogni fascia deve differire di 0.001;\n"
                                              " - Il voto d'ufficio deve essere definito.");
    // Returns a change that makes the goalkeeper table hold exactly the rows given. righe is
    // captured by value because the returned function runs long after this call has ended. Rows
    // are added and removed with the window's buttons, then their texts are overwritten.
    const auto portiere = [](QList<std::array<const char *, 2>> righe) {
        return [righe](frmSetupCompetizione &w) {
            casella(w, "chkUsaPortiere")->setChecked(true);
            QTableWidget *g = griglia(w, "grdPort");
            while (g->rowCount() < righe.size())
                clic(w, "btnAddFasciaP");
            while (g->rowCount() > righe.size()) {
                // The remove button works on the current row, so one has to be selected before
                // each click.
                g->setCurrentCell(0, 0);
                clic(w, "btnRimFasciaP");
            }
            for (int r = 0; r < righe.size(); ++r) {
                g->item(r, 0)->setText(QString::fromLatin1(righe[r][0]));
                g->item(r, 1)->setText(QString::fromLatin1(righe[r][1]));
            }
        };
    };
    // Goalkeeper bands must follow each other by 0.001. From 4,999 to 5,001 is 0.002, a gap; from
    // 5,000 to 5,000 is 0, an overlap; and a band from 3,000 to 3,000 has no width. The three
    // share one message.
    const QList<Caso> casi = {
        {"blank name", [](frmSetupCompetizione &w) { controllo<QLineEdit>(w, "txtNomeComp")->setText(QStringLiteral("   ")); },
         QStringLiteral("La competizione deve avere un nome.")},
        {"no grade source", [](frmSetupCompetizione &w) { casella(w, "chkUsaQuot_1")->setChecked(false); },
         QStringLiteral("Almeno una serie di voti deve essere definita.")},
        {"goalkeeper gap", portiere({{"0,000", "4,999"}, {"5,001", "9,999"}}), regola},
        {"goalkeeper overlap", portiere({{"0,000", "5,000"}, {"5,000", "9,999"}}), regola},
        {"goalkeeper from equal to", portiere({{"3,000", "3,000"}}), regola},
        {"midfield difference starting at 0.500",
         [](frmSetupCompetizione &w) {
             casella(w, "chkUsaCentDiffe")->setChecked(true);
             QTableWidget *g = griglia(w, "grdCentDiffe");
             // Whatever bands are there go first, so that the single band from 0,500 is the first
             // one and breaks the rule that the table starts at 0.
             while (g->rowCount() > 0) {
                 g->setCurrentCell(0, 0);
                 clic(w, "btnRimFasciaCd");
             }
             clic(w, "btnAddFasciaCd");
             g->item(0, 0)->setText(QStringLiteral("0,500"));
             g->item(0, 1)->setText(QStringLiteral("2,000"));
         },
         differenza},
        {"empty midfield difference",
         [](frmSetupCompetizione &w) {
             // A table with no rows has no first "Da" to be 0, and is refused with the same
             // message as a wrong start.
             casella(w, "chkUsaCentDiffe")->setChecked(true);
             QTableWidget *g = griglia(w, "grdCentDiffe");
             while (g->rowCount() > 0) {
                 g->setCurrentCell(0, 0);
                 clic(w, "btnRimFasciaCd");
             }
         },
         differenza},
        {"no formation",
         [](frmSetupCompetizione &w) {
             QTableWidget *g = griglia(w, "grdModuli");
             // The loop below allows one formation before this runs, so the whole grid of 16 rows
             // is cleared to leave none.
             for (int r = 0; r < 16; ++r)
                 g->item(r, 2)->setCheckState(Qt::Unchecked);
         },
         QStringLiteral("Almeno un modulo di gioco deve essere abilitato.")},
        {"special event without a name",
         [](frmSetupCompetizione &w) {
             // A name made of spaces counts as no name once the event is ticked.
             griglia(w, "grdSpeciali")->item(1, 0)->setText(QStringLiteral("  "));
             griglia(w, "grdSpeciali")->item(1, 1)->setCheckState(Qt::Checked);
         },
         QStringLiteral("Un modificatore speciale è abilitato e non ha un nome definito.")},
        {"a ticked formation missing from the league's formations",
         [this](frmSetupCompetizione &w) {
             // The row is deleted after the window has opened, hence inside its level, and
             // btnAnnulla brings it back for the next case. Row 1 of the grid is 3-2-5, the
             // formation deleted.
             sql(db, QStringLiteral("DELETE FROM Modulo WHERE NumDife=3 AND NumCent=2 AND NumAtta=5"));
             ammetti(w, {1});
         },
         QStringLiteral("Il modulo 3-2-5 non è presente nella tabella dei moduli della lega: non può essere ammesso.")},
        {"home factor no number", [](frmSetupCompetizione &w) { controllo<QLineEdit>(w, "txtFC")->setText(QStringLiteral("-")); },
         QStringLiteral("Il valore di \"Fattore Campo:\" deve essere un numero.")},
    };
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.nome);
        s.f.ui.clear();
        auto w = apri(campionato);
        // Conversion off and one formation allowed give a window that OK would accept, so the
        // change made by the case is the one reason left for a refusal.
        casella(*w, "chkConverti")->setChecked(false);
        ammetti(*w);
        caso.cambia(*w);
        clic(*w, "btnOk");
        EXPECT_FALSE(w->isHidden());
        EXPECT_EQ(s.f.ui.texts().value(0), caso.messaggio);
        // A refusal leaves the window's level open, so the user can correct the value and press OK
        // again. Only btnAnnulla ends it here.
        EXPECT_EQ(db.ProfonditaTransazioni(), 1);
        clic(*w, "btnAnnulla");
    }
}

// A formation that the engine cannot look up is not a formation missing from the league: OK says
// the engine's failure through the shared report, and the window stays, its level failed.
TEST_F(frmSetupCompetizioneTest, AFormationLookupTheEngineFailsIsSaidByTheSharedReport)
{
    auto w = apri(campionato);
    casella(*w, "chkConverti")->setChecked(false);
    ammetti(*w, {1});
    s.f.ui.clear();
    // The table of the formations gone within the window's level, which the report undoes.
    db.leagueHandle().Relations().Delete(QStringLiteral("R_ModuloModuloAmmesso"));
    // The relation goes before the table it binds. Both deletions happen after the window has
    // opened, so they belong to its level.
    db.leagueHandle().TableDefs().Delete(QStringLiteral("Modulo"));
    clic(*w, "btnOk");
    EXPECT_FALSE(w->isHidden());
    ASSERT_FALSE(s.f.ui.boxes().isEmpty());
    EXPECT_EQ(s.f.ui.boxes()[0].title, QStringLiteral("Errore rilevato"));
    EXPECT_TRUE(s.f.ui.boxes()[0].text.contains(QStringLiteral(" nel modulo frmSetupCompetizione alla linea 0.")))
        << s.f.ui.boxes()[0].text.toStdString();
    // The level is still counted as open but marked as failed. What remains is to cancel, and the
    // last lines check that this brings the deleted table back.
    EXPECT_EQ(db.ProfonditaTransazioni(), 1);
    EXPECT_TRUE(db.LivelloInternoFallito());
    clic(*w, "btnAnnulla");
    EXPECT_EQ(db.ProfonditaTransazioni(), 0);
    EXPECT_TRUE(db.leagueHandle().TableDefs().Contains(QStringLiteral("Modulo")));
}

TEST_F(frmSetupCompetizioneTest, AWindowThatCannotBeginItsLevelDoesNotOpen)
{
    // Five levels are the most that can be open together. The window needs a sixth, so it must say
    // so and not appear.
    for (int i = 0; i < 5; ++i)
        db.IniziaTransazione();
    s.f.ui.clear();
    MostraImpostazioniCompetizione(db, smart, -2, nullptr);
    EXPECT_EQ(s.f.ui.texts().value(0), QStringLiteral("TROPPE TRANSAZIONI APERTE! Chiudere il programma e contattare l'autore!"));
    // The refused level must not be counted, or the five calls below would leave one open. The
    // final count of 3 shows that no new competition was created for the -2.
    EXPECT_EQ(db.ProfonditaTransazioni(), 5);
    for (int i = 0; i < 5; ++i)
        db.AnnullaTransazione();
    EXPECT_EQ(conta(db, QStringLiteral("Competizione")), 3);
}

TEST_F(frmSetupCompetizioneTest, ContiguousBandsPassAndShowSortedAfterOk)
{
    auto w = apri(campionato);
    casella(*w, "chkUsaPortiere")->setChecked(true);
    QTableWidget *g = griglia(*w, "grdPort");
    while (g->rowCount() > 0) {
        g->setCurrentCell(0, 0);
        clic(*w, "btnRimFasciaP");
    }
    clic(*w, "btnAddFasciaP");
    clic(*w, "btnAddFasciaP");
    // The upper band is typed into the first row on purpose. The check has to sort before it
    // compares: 4,999 and 5,000 are 0.001 apart and pass, while in the order typed they would not
    // follow each other.
    g->item(0, 0)->setText(QStringLiteral("5,000"));
    g->item(0, 1)->setText(QStringLiteral("9,999"));
    g->item(1, 0)->setText(QStringLiteral("0,000"));
    g->item(1, 1)->setText(QStringLiteral("4,999"));
    casella(*w, "chkConverti")->setChecked(false);
    ammetti(*w);
    clic(*w, "btnOk");
    EXPECT_TRUE(w->salvata());
    // The window is hidden after OK but w still owns it, so the grid can be read. It now shows the
    // sorted order, the same as the stored one.
    EXPECT_EQ(colonna(g, 0), (QStringList{"0,000", "5,000"}));
    EXPECT_EQ(soglie(fasce(TabellaFasce::Portiere, campionato)), (QStringList{"0:0", "5:0"}));
}

TEST_F(frmSetupCompetizioneTest, TheBandGridsAddRemoveAndWriteTheDefaultSets)
{
    auto w = apri(campionato);
    QTableWidget *gol = griglia(*w, "grdGol");
    // The rows and numbers that follow count from an empty table.
    ASSERT_EQ(gol->rowCount(), 0);
    clic(*w, "btnAddFasciaG");
    EXPECT_EQ(colonna(gol, 0), QStringList{"0,000"});
    EXPECT_EQ(colonna(gol, 1), QStringList{"0"});
    // Goals 1 to 5: a new band is worth 0, the next 6; goals 0, 1 and 3: the new one 2.
    for (int i = 0; i < 4; ++i)
        clic(*w, "btnAddFasciaG");
    for (int r = 0; r < 5; ++r)
        gol->item(r, 1)->setText(QString::number(r + 1));
    clic(*w, "btnAddFasciaG");
    // A new band takes the lowest number of goals not in use. The checks count or search the
    // column instead of naming a row, so they do not depend on where the new band is placed.
    EXPECT_EQ(colonna(gol, 1).count(QStringLiteral("0")), 1);
    clic(*w, "btnAddFasciaG");
    EXPECT_TRUE(colonna(gol, 1).contains(QStringLiteral("6")));
    while (gol->rowCount() > 3) {
        gol->setCurrentCell(0, 0);
        clic(*w, "btnRimFasciaG");
    }
    for (int r = 0; r < 3; ++r)
        gol->item(r, 1)->setText(QStringList{"0", "1", "3"}[r]);
    clic(*w, "btnAddFasciaG");
    EXPECT_EQ(colonna(gol, 1).count(QStringLiteral("2")), 1);
    ASSERT_EQ(gol->rowCount(), 4);
    // A default set is written over the rows that exist and adds none: four rows take its first
    // four bands. Eight rows, further down, take the older set up to 66 + 7 * 6 = 108.
    clic(*w, "btnFasceNew");
    EXPECT_EQ(soglie(fasce(TabellaFasce::Gol, campionato)), (QStringList{"66:1", "72:2", "77:3", "81:4"}));
    // Changing only the goals of a band rewrites its start too, from the grid.
    gol->item(0, 0)->setText(QStringLiteral("60,500"));
    gol->item(0, 1)->setText(QStringLiteral("9"));
    EXPECT_EQ(soglie(fasce(TabellaFasce::Gol, campionato)).first(), QStringLiteral("60.5:9"));
    for (int i = 0; i < 4; ++i)
        clic(*w, "btnAddFasciaG");
    clic(*w, "btnRiordinaGol");
    clic(*w, "btnFasceOld");
    EXPECT_EQ(colonna(gol, 0), (QStringList{"66,000", "72,000", "78,000", "84,000", "90,000", "96,000", "102,000", "108,000"}));
    EXPECT_EQ(colonna(gol, 1), (QStringList{"1", "2", "3", "4", "5", "6", "7", "8"}));

    QTableWidget *sup = griglia(*w, "grdGolSup");
    for (int i = 0; i < 4; ++i)
        clic(*w, "btnAddFasciaSupGol");
    // The same with four extra-time rows: the newer set starts at 20 and rises by 4, the older one
    // at 18 and rises by 3.
    clic(*w, "btnFasceSupNew");
    EXPECT_EQ(soglie(fasce(TabellaFasce::GolSupple, campionato)), (QStringList{"20:1", "24:2", "28:3", "32:4"}));
    clic(*w, "btnFasceSupOld");
    EXPECT_EQ(soglie(fasce(TabellaFasce::GolSupple, campionato)), (QStringList{"18:1", "21:2", "24:3", "27:4"}));
    // The extra-time band removed takes its link row with it.
    sup->setCurrentCell(2, 0);
    // Row 2 counted from 0 is the band from 24 worth 3, so 18, 21 and 27 stay, each with the goals
    // it had.
    clic(*w, "btnRimFasciaSupGol");
    EXPECT_EQ(soglie(fasce(TabellaFasce::GolSupple, campionato)), (QStringList{"18:1", "21:2", "27:4"}));
    EXPECT_EQ(conta(db, QStringLiteral("TabellaGolSupple"), QStringLiteral("IDFascia NOT IN (SELECT ID FROM Fascia)")), 0);
    // A modifier band starts at 0 to 0, worth 0, where Min 0 falls.
    casella(*w, "chkUsaDifesa")->setChecked(true);
    clic(*w, "btnAddFasciaD");
    EXPECT_EQ(colonna(griglia(*w, "grdDife"), 2), QStringList{"0,000"});
    clic(*w, "btnAnnulla");
    // The bands were stored while they were being edited, yet none is left after btnAnnulla,
    // because those writes were made inside the window's level.
    EXPECT_TRUE(fasce(TabellaFasce::Gol, campionato).isEmpty());
    EXPECT_TRUE(fasce(TabellaFasce::GolSupple, campionato).isEmpty());
}

TEST_F(frmSetupCompetizioneTest, ChangedGoalBandsReachARecomputedMatch)
{
    // Computes matchday 1 anew on each call, building the context from the league again so that
    // bands changed in between are taken in. Results come back as "1-1"; matches of other
    // competitions and those ending in an error are left out.
    const auto gol = [&] {
        ContestoVoti contesto = ContestoDaLega(db, s.f.competizioni, false);
        ValutazioneDaVoti valutazione(contesto);
        CalcoloIncontri calcolo(db, valutazione);
        QStringList l;
        for (const EsitoIncontro &e : calcolo.CalcolaGiornata(1))
            if (e.incontro.IDCompetizione == campionato && !e.errore)
                l << QString::number(e.scontro.lati[0].Gol) + u'-' + QString::number(e.scontro.lati[1].Gol);
        return l;
    };
    const QStringList prima = gol();
    // With no result to compare, the checks that follow would pass without proving anything.
    ASSERT_FALSE(prima.isEmpty());
    // Ticking the 16 formation rows keeps the results from turning on which formation a side
    // fields.
    QList<int> tutti;
    for (int r = 1; r <= 16; ++r)
        tutti << r;
    // One band from 0 points worth a goal: it is also the last, which closes the table, and OK
    // says so before it saves.
    auto w = apri(campionato);
    clic(*w, "btnAddFasciaG");
    griglia(*w, "grdGol")->item(0, 1)->setText(QStringLiteral("1"));
    clic(*w, "btnAddFasciaSupGol");
    ammetti(*w, tutti);
    s.f.ui.clear();
    clic(*w, "btnOk");
    ASSERT_TRUE(w->salvata());
    EXPECT_EQ(s.f.ui.texts().value(0),
              QStringLiteral("Nella tabella delle fasce di gol l'ultima fascia (da 0,000) chiude la tabella: da 0,000 "
                             "punti in su si segnano 0 gol."));
    // The closing band gives 0 goals from 0 points up, whatever it says it is worth, so the
    // results are the same as with no bands at all.
    EXPECT_EQ(gol(), prima);

    // A closing band from 999 points: every side now scores one goal.
    w = apri(campionato);
    // The stored band is worth 1, so the new one takes 0, the lowest number free. Both start at 0
    // points, so the loop finds the new one by its goals and moves it to 999. The points from 0 up
    // to 999 now fall in the band worth 1.
    clic(*w, "btnAddFasciaG");
    QTableWidget *g = griglia(*w, "grdGol");
    for (int r = 0; r < g->rowCount(); ++r)
        if (g->item(r, 1)->text() == u"0")
            g->item(r, 0)->setText(QStringLiteral("999,000"));
    s.f.ui.clear();
    clic(*w, "btnOk");
    ASSERT_TRUE(w->salvata());
    EXPECT_TRUE(s.f.ui.texts().isEmpty());
    const QStringList dopo = gol();
    ASSERT_EQ(dopo.size(), prima.size());
    EXPECT_NE(dopo, prima);
    for (const QString &risultato : dopo)
        EXPECT_EQ(risultato, QStringLiteral("1-1"));
}

TEST_F(frmSetupCompetizioneTest, ThePresetsFillTheWindowAndAnnullaTakesTheirBandsBack)
{
    // Taken before a preset has run. Each case cancels its window, so this one list serves for
    // them all.
    const QStringList golPrima = soglie(fasce(TabellaFasce::Gol, campionato));
    struct Caso
    {
        // The number at the end of the radio button's name in the year chooser, not a calendar
        // year.
        int anno;
        std::function<void(frmSetupCompetizione &)> verifica;
    };
    const QList<Caso> casi = {
        {0,
         [](frmSetupCompetizione &w) {
             EXPECT_TRUE(casella(w, "chkDiff4")->isChecked());
             EXPECT_TRUE(casella(w, "chkDiff10")->isChecked());
             EXPECT_TRUE(casella(w, "chkMin60")->isChecked());
             EXPECT_FALSE(casella(w, "chkDelta3")->isChecked());
             EXPECT_FALSE(casella(w, "chkMin59")->isChecked());
             // The preset writes zeros into the three boxes of a rule it leaves off, unlike
             // unticking the rule by hand, which puts back 59, 3 and 59.
             EXPECT_EQ(testo(w, "txtMin59Valore") + testo(w, "txtMin59Delta") + testo(w, "txtMin59Almeno"), QStringLiteral("000"));
             EXPECT_EQ(testo(w, "txtFCSup"), QStringLiteral("2"));
             EXPECT_EQ(colonna(griglia(w, "grdGol"), 0).mid(0, 3), (QStringList{"66,000", "72,000", "78,000"}));
             EXPECT_EQ(colonna(griglia(w, "grdGolSup"), 0).mid(0, 3), (QStringList{"18,000", "21,000", "24,000"}));
         }},
        {1,
         [](frmSetupCompetizione &w) {
             // Cases 1 and 2 are told apart by two boxes with opposite states: one has the direct
             // matches on and the penalty takers off, the other the reverse.
             EXPECT_TRUE(casella(w, "chkDelta3Dirette")->isChecked());
             EXPECT_FALSE(casella(w, "chkTuttiRigoristi")->isChecked());
             EXPECT_EQ(colonna(griglia(w, "grdGol"), 0).mid(0, 3), (QStringList{"66,000", "72,000", "77,000"}));
         }},
        {2,
         [](frmSetupCompetizione &w) {
             EXPECT_FALSE(casella(w, "chkDelta3Dirette")->isChecked());
             EXPECT_TRUE(casella(w, "chkTuttiRigoristi")->isChecked());
             EXPECT_EQ(griglia(w, "grdPaz")->item(6, 1)->text(), QStringLiteral("3,00"));
         }},
        {3, [](frmSetupCompetizione &w) { EXPECT_EQ(colonna(griglia(w, "grdPaz"), 1).mid(6, 4), QStringList(4, "2,00")); }},
        {5,
         [](frmSetupCompetizione &w) {
             EXPECT_EQ(combo(w, "cmbRisVoti3VSVSV")->currentText(), QStringLiteral("Senza voto"));
             // Ticked and locked together, which differs from a single series of grades, where the
             // box is locked but empty.
             EXPECT_TRUE(casella(w, "chkCalcoloPreciso")->isChecked());
             EXPECT_FALSE(casella(w, "chkCalcoloPreciso")->isEnabled());
             EXPECT_TRUE(casella(w, "chkDelta3Drevani")->isChecked());
             EXPECT_FALSE(casella(w, "chkNoLimitTotale")->isChecked());
             EXPECT_EQ(spuntati(griglia(w, "grdModuli")),
                       (QStringList{"4-3-3", "4-4-2", "4-5-1", "5-3-2", "5-4-1", "6-3-1"}));
         }},
    };
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.anno);
        auto w = apri(campionato);
        // Three bands of each kind, as many as the checks on the grids read with mid(0, 3).
        for (int i = 0; i < 3; ++i) {
            clic(*w, "btnAddFasciaG");
            clic(*w, "btnAddFasciaSupGol");
        }
        s.f.ui.clear();
        quandoAppare<frmRU>([anno = caso.anno](frmRU &ru) {
            QTest::mouseClick(ru.findChild<QRadioButton *>(QStringLiteral("optRU_") + QString::number(anno)), Qt::LeftButton);
            clic(ru, "btnOk");
        });
        clic(*w, "btnKRV");
        // Only the beginning is compared, as the text is allowed to go on after it.
        EXPECT_TRUE(s.f.ui.texts().value(0).startsWith(QStringLiteral("Sono state definite tutte le impostazioni secondo il Regolamento Ufficiale")));
        caso.verifica(*w);
        clic(*w, "btnAnnulla");
        EXPECT_EQ(soglie(fasce(TabellaFasce::Gol, campionato)), golPrima);
    }

    // The Grand Prix preset: seven formations, no modifier, goal bands untouched.
    auto w = apri(campionato);
    // Both boxes are ticked beforehand so that the preset has something to clear.
    casella(*w, "chkDelta3")->setChecked(true);
    casella(*w, "chkDelta3Dirette")->setChecked(true);
    clic(*w, "btnDudud");
    EXPECT_EQ(spuntati(griglia(*w, "grdModuli")), (QStringList{"3-4-3", "3-5-2", "4-3-3", "4-4-2", "4-5-1", "5-3-2", "5-4-1"}));
    EXPECT_EQ(colonna(griglia(*w, "grdModuli"), 3), QStringList(16, "0,00"));
    EXPECT_FALSE(casella(*w, "chkDelta3Dirette")->isChecked());
    EXPECT_EQ(combo(*w, "cmbPanchinaTotale")->currentText(), QStringLiteral("7"));
    // Checked while the window is still open, so it is the preset that left the bands alone and
    // not btnAnnulla that restored them.
    EXPECT_EQ(soglie(fasce(TabellaFasce::Gol, campionato)), golPrima);
    // Annulla in the year chooser changes nothing.
    controllo<QLineEdit>(*w, "txtNomeComp")->setText(QStringLiteral("Invariata"));
    quandoAppare<frmRU>([](frmRU &ru) { clic(ru, "btnAnnulla"); });
    clic(*w, "btnKRV");
    EXPECT_EQ(testo(*w, "txtNomeComp"), QStringLiteral("Invariata"));
    clic(*w, "btnAnnulla");
}

TEST_F(frmSetupCompetizioneTest, ACopyWithinTheLeagueKeepsTheNameAndGivesNewBands)
{
    for (double gol : {1, 2, 3})
        ASSERT_TRUE(AggiungiFasciaCompetizione(db, TabellaFasce::Gol, coppa, gol));
    ASSERT_TRUE(AggiungiFasciaCompetizione(db, TabellaFasce::GolSupple, coppa, 1));
    // The file is read after the cup has received its bands, as those belong to the starting state
    // and must survive the cancelled copy.
    const QByteArray prima = ContenutoFile(fileLega());
    const QList<cFascia> origine = fasce(TabellaFasce::Gol, coppa);
    // The cancelled round comes first. It must leave the file byte for byte as it was, so the
    // confirmed round starts from the same state.
    for (const bool conferma : {false, true}) {
        auto w = apri(campionato);
        QComboBox *altre = combo(*w, "cmbCompetizione");
        // A competition is not offered as a source for itself.
        EXPECT_EQ(altre->findData(campionato), -1);
        altre->setCurrentIndex(altre->findData(coppa));
        clic(*w, "btnCopiaComp");
        EXPECT_EQ(testo(*w, "txtNomeComp"), QStringLiteral("Campionato"));
        if (!conferma) {
            clic(*w, "btnAnnulla");
            EXPECT_EQ(ContenutoFile(fileLega()), prima);
            continue;
        }
        ammetti(*w);
        clic(*w, "btnOk");
        ASSERT_TRUE(w->salvata());
    }
    const QList<cFascia> copiate = fasce(TabellaFasce::Gol, campionato);
    EXPECT_EQ(soglie(copiate), soglie(origine));
    // Equal thresholds with different ids mean the bands were duplicated and not shared. Each id
    // of the copy is compared with each id of the cup, since a match at another position would be
    // sharing too.
    for (const cFascia &f : copiate)
        for (const cFascia &o : origine)
            EXPECT_NE(f.ID, o.ID);
    EXPECT_EQ(letta(campionato).Nome, QStringLiteral("Campionato"));
    // Editing the copy leaves the source alone.
    auto w = apri(campionato);
    // The edit is confirmed with OK, so it is really stored for the championship. The cup must
    // still hold the thresholds read before the copy.
    griglia(*w, "grdGol")->item(0, 0)->setText(QStringLiteral("50,000"));
    ammetti(*w);
    clic(*w, "btnOk");
    EXPECT_EQ(soglie(fasce(TabellaFasce::Gol, coppa)), soglie(origine));
}

} // namespace qvr::test
