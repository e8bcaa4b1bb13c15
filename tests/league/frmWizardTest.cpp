// The competition wizard driven through its controls, offscreen, on new leagues.
#include "common/WindowPlacement.h"
#include "db/records/cDivisione.h"
#include "db/settings/Divisions.h"
#include "db/fixtures/RoundRobinTemplates.h"
#include "league/gui/frmWizard.h"
#include "platform/grid/gui/GridView.h"
#include "tests/league/LeagueTestSupport.h"
#include "tests/league/ModalHelpers.h"
#include "tests/support/LeagueFactory.h"
#include "db/fixtures/MatchdayState.h"
#include "engine/grades/GradeContextFromLeague.h"
#include "engine/match/PlayerGrades.h"
#include "engine/match/StoredMatch.h"
#include "tests/support/SeasonArchive.h"
#include "tests/support/SeasonCompetitions.h"
#include "tests/support/SeasonTeams.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace qvr;
using namespace qvr::test;

namespace {

// Walks the competition wizard page by page on leagues built for each test, and checks which pages
// and options it offers, how matchdays are assigned, and what is written on OK or left alone on
// Annulla. In the fixture apri() opens a league and finestra() builds the window on it; only then
// can c() and the page helpers reach a control, since they go through w. finoAlleCompetizioni()
// takes the common first three pages, after which a test makes its own choices. The last tests
// generate a calendar, count its matches and calculate a first matchday.
class WizardTest : public ::testing::Test
{
protected:
    LeagueDb &apri(int squadre, int giornateArchivio = 38)
    {
        // The default teams are cleared so the league has exactly the number asked for. The
        // matchday count is set after opening because it needs the open database; the sums in the
        // tests below start from the default of 38.
        TestLeague l;
        l.squadre.clear();
        for (int k = 1; k <= squadre; ++k)
            l.squadre << QStringLiteral("Team %1").arg(k);
        LeagueDb &db = f.openLeague(l);
        impostaGiornateArchivio(db, giornateArchivio);
        return db;
    }
    frmWizard &finestra()
    {
        // The callback at the end gets the list by reference and leaves it untouched, so it
        // doesn't change the order. Assigning to w destroys a previous window, which lets a loop
        // open one per case.
        w = std::make_unique<frmWizard>(f.db, calendario, smart, f.ui, nullptr, [](QList<qint16> &, qint32) {});
        w->txtNome()->setText(QStringLiteral("Lega di prova"));
        w->txtStagione()->setText(QStringLiteral("1"));
        w->show();
        return *w;
    }
    template <class T = QAbstractButton> T *c(const char *nome) { return controllo<T>(*w, nome); }
    void avanti() { clic(*w, "btnAvanti"); }
    void indietro() { clic(*w, "btnIndietro"); }
    bool abilitato(const char *nome) { return c<QWidget>(nome)->isEnabled(); }
    // Pages 1 to 3 of a head-to-head league, the first Serie A matchday at `prima`.
    void finoAlleCompetizioni(int tipo = 0, int prima = 1)
    {
        avanti();
        c(qPrintable(QStringLiteral("optTipo_%1").arg(tipo)))->click();
        avanti();
        c<QComboBox>("cmbGior")->setCurrentIndex(prima - 1);
        avanti();
    }
    void scegliCoppa(int n, int indice)
    {
        for (QComboBox *combo : c<QGroupBox>(qPrintable(FormatoCoppaPer(n)->cornice))->findChildren<QComboBox *>())
            combo->setCurrentIndex(indice);
    }
    grid::GridView *griglia(const char *nome) { return c<grid::GridView>(nome); }
    // Marks rows `da` to `a`, columns `c1` to `c2`, of a grid, and drops that grid on `bersaglio`
    // at the centre of the target's cell (col, row), as the right-button drag does.
    void trascina(grid::GridView *sorgente, int da, int a, int c1, int c2, grid::GridView *bersaglio, int col, int row)
    {
        // Callers count rows and columns from 1, as GetText does, and the model counts from 0,
        // hence the -1 on each index. ClearAndSelect drops the marks of an earlier drag.
        sorgente->selectionModel()->select(
            QItemSelection(sorgente->model()->index(da - 1, c1 - 1), sorgente->model()->index(a - 1, c2 - 1)),
            QItemSelectionModel::ClearAndSelect);
        bersaglio->refresh();
        // A row below 1 stands for a drop outside the cells: the point lies 5 pixels above the
        // viewport, where no row can be found.
        const QPoint punto = row < 1 ? QPoint(5, -5)
                                     : bersaglio->visualRect(bersaglio->model()->index(row - 1, col - 1)).center();
        // sendEvent returns only after the event is handled, so one data object can serve both
        // events and be deleted right after the second. No QDrag is involved that would own it.
        auto *dati = new grid::GridDragData(sorgente);
        QDragEnterEvent entra(punto, Qt::MoveAction, dati, Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(bersaglio->viewport(), &entra);
        QDropEvent lascia(QPointF(punto), Qt::MoveAction, dati, Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(bersaglio->viewport(), &lascia);
        delete dati;
    }

    LeagueFactory f;
    CalendarioStandard calendario{QCoreApplication::applicationDirPath()};
    SmartDialogs smart{f.folder.path(), [] { return QString(); }};
    // Declared last so it is destroyed first: the window is built on the database, the calendar,
    // the dialogs and the message interface held by the members above.
    std::unique_ptr<frmWizard> w;
};

} // namespace

// The pages depend on the ticked competitions: 5 belongs to the championship, 6 to the cup, 7 to
// the super cup, and 9 stands in for pages 4 to 8 in a Grand Prix. Page 10 is the last. For
// championship and cup the way is 4, 5, 6, 8, 10, and back the same from 8 down to 3.
TEST_F(WizardTest, ThePagesWalkedForEachChoiceAndBack)
{
    struct Caso
    {
        const char *nome;
        int tipo;
        QList<int> comp;
        QList<int> avanti; // pages after page 3
        QList<int> indietro;
    };
    const QList<Caso> casi{
        // From page 3 on; pages 1 to 3 are always walked.
        {"championship", 0, {0}, {4, 5, 8, 10}, {8, 5, 4, 3}},
        {"cup", 1, {1}, {4, 6, 8, 10}, {8, 6, 4, 3}},
        {"championship and cup", 0, {0, 1}, {4, 5, 6, 8, 10}, {8, 6, 5, 4, 3}},
        {"all three", 0, {0, 1, 2}, {4, 5, 6, 7, 8, 10}, {8, 7, 6, 5, 4, 3}},
        {"Grand Prix", 2, {}, {9, 10}, {9, 3}},
    };
    apri(8);
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.nome);
        finestra();
        EXPECT_EQ(w->pagina(), 1);
        EXPECT_FALSE(abilitato("btnIndietro"));
        EXPECT_FALSE(abilitato("btnOk"));
        finoAlleCompetizioni(caso.tipo);
        QList<int> visti{w->pagina()};
        for (int k : caso.comp)
            c(qPrintable(QStringLiteral("chkComp_%1").arg(k)))->click();
        c("optGir_2")->click();
        // Pages 5, 6 and 8 are given their choices before btnAvanti is pressed, as they don't let
        // the user on without them. The limit of 8 steps ends the loop if a page doesn't advance,
        // and the comparison below then shows where it stopped.
        for (int passo = 0; passo < 8 && w->pagina() != 10; ++passo) {
            if (w->pagina() == 5)
                c("optGir_2")->click();
            if (w->pagina() == 6)
                scegliCoppa(8, 0);
            if (w->pagina() == 8)
                clic(*w, "btnAuto");
            avanti();
            visti << w->pagina();
        }
        EXPECT_EQ(visti, caso.avanti);
        EXPECT_TRUE(abilitato("btnOk"));
        EXPECT_FALSE(abilitato("btnAvanti"));
        QList<int> ritorno;
        while (w->pagina() != 3) {
            indietro();
            ritorno << w->pagina();
        }
        EXPECT_EQ(ritorno, caso.indietro);
        clic(*w, "btnAnnulla");
    }
}

// The super cup depends on both other boxes: it opens once 0 and 1 are ticked. Losing the cup has
// to clear its tick as well as disable it, or it would stay chosen with no cup to draw on.
TEST_F(WizardTest, TheCompetitionBoxesAndTheSuperCup)
{
    apri(8);
    finestra();
    finoAlleCompetizioni();
    EXPECT_FALSE(abilitato("btnAvanti")); // nothing ticked
    EXPECT_FALSE(abilitato("chkComp_2"));
    c("chkComp_0")->click();
    c("chkComp_1")->click();
    ASSERT_TRUE(abilitato("chkComp_2"));
    c("chkComp_2")->click();
    c("chkComp_1")->click(); // unticking the cup unticks and disables the super cup
    EXPECT_FALSE(c("chkComp_2")->isChecked());
    EXPECT_FALSE(abilitato("chkComp_2"));
    EXPECT_TRUE(abilitato("btnAvanti"));
}

TEST_F(WizardTest, NoCupIsOfferedWhereNoFormatFits)
{
    for (int squadre : {3, 17}) {
        SCOPED_TRACE(squadre);
        LeagueFactory fabbrica;
        TestLeague l;
        l.squadre.clear();
        for (int k = 1; k <= squadre; ++k)
            l.squadre << QStringLiteral("T%1").arg(k);
        fabbrica.openLeague(l);
        frmWizard finestra(fabbrica.db, calendario, smart, fabbrica.ui);
        finestra.txtStagione()->setText(QStringLiteral("1"));
        finestra.show();
        for (int p = 0; p < 3; ++p) {
            if (p == 1)
                controllo(finestra, "optTipo_0")->click();
            clic(finestra, "btnAvanti");
        }
        ASSERT_EQ(finestra.pagina(), 4);
        EXPECT_FALSE(controllo(finestra, "chkComp_1")->isEnabled());
        for (const FormatoCoppa &formato : FormatiCoppa())
            EXPECT_TRUE(controllo<QGroupBox>(finestra, qPrintable(formato.cornice))->isHidden());
    }
}

// Two choices are kept apart: the ticked rows say which divisions the competition belongs to, and
// chkSoloDiv whether only their teams take part. With five teams the count goes 3, 5 and then 0 as
// they change.
TEST_F(WizardTest, DivisionsChooseTheTeamsAndRefuseAnEmptyChoice)
{
    LeagueDb &db = apri(5);
    QList<qint32> id;
    for (const char *nome : {"Alfa", "Beta", "Gamma"}) {
        cDivisione d;
        d.Nome = QString::fromLatin1(nome);
        AggiungiDivisione(db, d);
        id << d.ID;
    }
    // Alfa: teams 1 and 2; Beta: team 3; Gamma: none; teams 4 and 5 in no division.
    sql(db, QStringLiteral("UPDATE Fantasquadra SET IDDivisione=%1 WHERE NumeroSquadra<=2").arg(id[0]));
    sql(db, QStringLiteral("UPDATE Fantasquadra SET IDDivisione=%1 WHERE NumeroSquadra=3").arg(id[1]));
    finestra();
    auto *griglia = c<QTableWidget>("grdDivisioni");
    ASSERT_EQ(griglia->rowCount(), 3);
    EXPECT_TRUE(c("chkSoloDiv")->isChecked());
    EXPECT_EQ(c<QLabel>("lblNSq")->text(), QStringLiteral("3"));
    EXPECT_EQ(c<QLabel>("lbl_1")->text(), QStringLiteral("Seleziona opzionalmente un sottoinsieme di Divisioni e premi "
                                                         "Avanti per proseguire o Annulla."));
    c("chkSoloDiv")->click();
    EXPECT_EQ(c<QLabel>("lblNSq")->text(), QStringLiteral("5"));

    for (int r = 0; r < 3; ++r)
        griglia->item(r, 1)->setCheckState(Qt::Unchecked);
    avanti();
    EXPECT_EQ(w->pagina(), 1);
    EXPECT_EQ(f.ui.texts().last(),
              QStringLiteral("Devi selezionare almeno una Divisione di appartenenza della Competizione."));

    griglia->item(2, 1)->setCheckState(Qt::Checked); // Gamma alone
    // chkSoloDiv is ticked again here, so only Gamma's teams count, and it has none. This gets a
    // different message from an empty choice of divisions.
    c("chkSoloDiv")->click();
    EXPECT_EQ(c<QLabel>("lblNSq")->text(), QStringLiteral("0"));
    avanti();
    EXPECT_EQ(w->pagina(), 1);
    EXPECT_EQ(f.ui.texts().last(), QStringLiteral("Non vi è nessuna fantasquadra iscritta nelle Divisioni selezionate. "
                                                  "Effettua un'altra selezione."));
    c("chkSoloDiv")->click(); // all teams, still belonging to Gamma
    avanti();
    EXPECT_EQ(w->pagina(), 2);
    EXPECT_FALSE(c<QGroupBox>("fra5sq")->isHidden());
}

TEST_F(WizardTest, MoreThanTwentyTeamsLeaveOnlyTheGrandPrix)
{
    // 21 teams, 20 of them in the only division: the choice on page 1 decides.
    LeagueDb &db = apri(21);
    cDivisione d;
    d.Nome = QStringLiteral("Serie");
    AggiungiDivisione(db, d);
    sql(db, QStringLiteral("UPDATE Fantasquadra SET IDDivisione=%1 WHERE NumeroSquadra<=20").arg(d.ID));
    finestra();
    avanti();
    ASSERT_TRUE(abilitato("optTipo_0"));
    c("optTipo_0")->click();
    EXPECT_TRUE(abilitato("btnAvanti"));
    indietro();
    // Going back and taking in the team without a division raises the count from 20 to 21. The
    // championship chosen earlier must then be cleared, not just disabled, so btnAvanti stays shut
    // until optTipo_3 is picked.
    c("chkSoloDiv")->click();
    EXPECT_EQ(c<QLabel>("lblNSq")->text(), QStringLiteral("21"));
    avanti();
    EXPECT_FALSE(abilitato("optTipo_0"));
    EXPECT_FALSE(abilitato("optTipo_1"));
    EXPECT_FALSE(c("optTipo_0")->isChecked());
    EXPECT_FALSE(abilitato("btnAvanti"));
    EXPECT_TRUE(abilitato("optTipo_3"));
    c("optTipo_3")->click();
    EXPECT_TRUE(abilitato("btnAvanti"));
}

// The available matchdays run from the first chosen one to the 38th: starting at 5 leaves 34,
// starting at 1 all 38, starting at 11 leaves 28.
TEST_F(WizardTest, TheRoundsThatFitTheAvailableMatchdays)
{
    apri(8);
    finestra();
    finoAlleCompetizioni(0, 5);
    EXPECT_EQ(c<QLabel>("lblDisp_0")->text(), QStringLiteral("34"));
    EXPECT_EQ(c<QLabel>("lblDisp_1")->text(), QStringLiteral("34"));
    indietro();
    c<QComboBox>("cmbGior")->setCurrentIndex(0); // 38 available
    avanti();
    c("chkComp_0")->click();
    avanti();
    ASSERT_EQ(w->pagina(), 5);
    // P = 7: 70, 56 and 42 do not fit in 38; 35 does.
    for (int i = 0; i < kSchemiCampionato; ++i)
        EXPECT_EQ(abilitato(qPrintable(QStringLiteral("optGir_%1").arg(i))), i < 8) << i;
    EXPECT_FALSE(abilitato("btnAvanti"));

    // An option that stops fitting is deselected.
    c("optGir_6")->click();
    // Two steps back reach page 3, where the first matchday is set, and two forward return to page
    // 5, which has to judge the old choice against the new number.
    indietro();
    indietro();
    c<QComboBox>("cmbGior")->setCurrentIndex(10); // 28 available: 35 no longer fits
    avanti();
    avanti();
    EXPECT_FALSE(c("optGir_6")->isChecked());
    EXPECT_FALSE(abilitato("btnAvanti"));
}

// Twelve teams play 11 matchdays a round, so three rounds take 33. The cup adds 5 and the super
// cup 1, which makes 39, one more than the 38 available.
TEST_F(WizardTest, TheNeededCountTurnsDarkRedAboveTheAvailable)
{
    apri(12);
    finestra();
    finoAlleCompetizioni();
    for (const char *k : {"chkComp_0", "chkComp_1", "chkComp_2"})
        c(k)->click();
    avanti();
    c("optGir_3")->click(); // 3 × 11
    avanti();
    ASSERT_EQ(w->pagina(), 6);
    EXPECT_FALSE(abilitato("btnAvanti"));
    c<QComboBox>("cmb12Qua")->setCurrentIndex(0);
    c<QComboBox>("cmb12Sem")->setCurrentIndex(0);
    EXPECT_FALSE(abilitato("btnAvanti"));
    c<QComboBox>("cmb12Fin")->setCurrentIndex(0);
    EXPECT_TRUE(abilitato("btnAvanti"));
    avanti(); // 33 + 5 + 1
    EXPECT_EQ(c<QLabel>("lblNec_1")->text(), QStringLiteral("39"));
    // The excess shows as a colour here and as a disabled btnAuto on page 8, not as a refusal when
    // the choices are made.
    EXPECT_TRUE(c<QLabel>("lblNec_0")->styleSheet().contains(QStringLiteral("#800000")));
    avanti();
    EXPECT_FALSE(abilitato("btnAuto"));
    indietro();
    indietro();
    indietro();
    c("chkComp_1")->click(); // no cup, no super cup: 33
    avanti();
    avanti();
    EXPECT_EQ(w->pagina(), 8);
    EXPECT_TRUE(abilitato("btnAuto"));
}

// grdG lists the league matchdays still to be placed and grdA the 38 of Serie A. GetText takes the
// column first and then the row. The two pointers are kept through the page changes, as the same
// grids are used again.
TEST_F(WizardTest, MatchdaysDraggedOntoSerieAAndBackAndTheCheckBeforeLeaving)
{
    apri(4);
    finestra();
    finoAlleCompetizioni();
    c("chkComp_0")->click();
    avanti();
    c("optGir_0")->click(); // 3 championship matchdays
    avanti();
    ASSERT_EQ(w->pagina(), 8);
    grid::GridView *g = griglia("grdG"), *a = griglia("grdA");
    ASSERT_EQ(a->grid().MaxRows(), 38);
    ASSERT_EQ(g->grid().MaxRows(), 3);

    avanti();
    EXPECT_EQ(w->pagina(), 8);
    EXPECT_EQ(f.ui.texts().last(), QStringLiteral("Il calendario non è definito correttamente:\r - tutte le "
                                                  "fantagiornate devono essere associate;\r - la Supercoppa deve essere "
                                                  "inserita dopo la fine del Campionato della Coppa.\r\rCorreggi il "
                                                  "calendario prima di proseguire."));

    // Rows 1 and 2 land on rows 5 and 6: the drop cell gives the first row and the rest follow
    // downward. In grdG the moved rows are emptied rather than removed, so the third matchday
    // stays on row 3.
    trascina(g, 1, 2, 1, 1, a, 1, 5);
    EXPECT_EQ(a->grid().GetText(1, 5), QStringLiteral("1a Campionato"));
    EXPECT_EQ(a->grid().GetText(1, 6), QStringLiteral("2a Campionato"));
    EXPECT_EQ(a->grid().GetText(4, 6), QStringLiteral("2"));
    EXPECT_TRUE(g->grid().GetText(1, 1).isEmpty());
    trascina(g, 1, 3, 1, 1, a, 1, 5); // only the third still waits: row 7
    EXPECT_EQ(a->grid().GetText(1, 7), QStringLiteral("3a Campionato"));

    // Coming back, each matchday returns to the row of its own number, so the second is on row 2
    // again.
    trascina(a, 5, 6, 1, 3, g, 1, 1); // back
    EXPECT_EQ(g->grid().GetText(1, 1), QStringLiteral("1a Campionato"));
    EXPECT_EQ(g->grid().GetText(2, 2), QStringLiteral("2"));
    EXPECT_TRUE(a->grid().GetText(1, 5).isEmpty());
    EXPECT_TRUE(a->grid().GetText(4, 5).isEmpty());
    trascina(a, 7, 7, 0, 0, g, 1, 1); // the Serie A column alone: nothing
    EXPECT_EQ(a->grid().GetText(1, 7), QStringLiteral("3a Campionato"));
    trascina(a, 1, 1, 1, 1, a, 1, 3); // a grid onto itself: nothing
    trascina(g, 1, 2, 1, 1, a, 1, 0); // outside the rows: from row 1
    EXPECT_EQ(a->grid().GetText(1, 1), QStringLiteral("1a Campionato"));
    EXPECT_EQ(a->grid().GetText(1, 2), QStringLiteral("2a Campionato"));

    avanti();
    EXPECT_EQ(w->pagina(), 10);
    // Going back and forth without a change keeps the assignment; a change rebuilds it.
    indietro();
    indietro();
    avanti();
    EXPECT_EQ(a->grid().GetText(1, 7), QStringLiteral("3a Campionato"));
    indietro();
    // For four teams optGir_0 is one round of 3 matchdays and optGir_2 two rounds, hence the 6
    // rows. The earlier placement on row 7 is gone.
    c("optGir_2")->click();
    avanti();
    EXPECT_TRUE(a->grid().GetText(1, 7).isEmpty());
    EXPECT_EQ(g->grid().MaxRows(), 6);
}

TEST_F(WizardTest, AnnullaLeavesTheFileAsItWas)
{
    LeagueDb &db = apri(8);
    const QString file = f.dataFile(TestLeague{}.fileLega());
    const QByteArray prima = ContenutoFile(file);
    finestra();
    finoAlleCompetizioni();
    c("chkComp_0")->click();
    avanti();
    c("optGir_2")->click();
    avanti();
    clic(*w, "btnAuto");
    avanti();
    clic(*w, "btnAnnulla");
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(w->generato());
    EXPECT_EQ(db.ProfonditaTransazioni(), 0);
    // The window goes before the league it was built on is closed, and the file is read only after
    // closing, so a late write would still be noticed.
    w.reset();
    db.ChiudiLegaCorrente();
    EXPECT_EQ(ContenutoFile(file), prima);
}

namespace {

struct Corsa
{
    const char *nome;
    int tipo;
    QList<int> comp;
    int incontri; // matches the fixture engine stores at once
};

class WizardCorsaTest : public WizardTest, public ::testing::WithParamInterface<Corsa>
{
};

} // namespace

TEST_P(WizardCorsaTest, OkGeneratesAndCommits)
{
    const Corsa &corsa = GetParam();
    LeagueDb &db = apri(8);
    finestra();
    finoAlleCompetizioni(corsa.tipo);
    for (int k : corsa.comp)
        c(qPrintable(QStringLiteral("chkComp_%1").arg(k)))->click();
    // Takes the same route as the page test but picks the second entry in the cup and super cup
    // combo boxes, so other settings reach the generator. On page 9 index 9 is chosen, the tenth
    // entry, which goes with the 10 in the expected 38 * 10.
    for (int passo = 0; passo < 8 && w->pagina() != 10; ++passo) {
        if (w->pagina() == 5)
            c("optGir_2")->click();
        if (w->pagina() == 6)
            scegliCoppa(8, 1);
        if (w->pagina() == 7)
            c<QComboBox>("cmbScop")->setCurrentIndex(1);
        if (w->pagina() == 8)
            clic(*w, "btnAuto");
        if (w->pagina() == 9)
            c<QComboBox>("cmbNumSq")->setCurrentIndex(9);
        avanti();
    }
    ASSERT_EQ(w->pagina(), 10);
    clic(*w, "btnOk");
    EXPECT_TRUE(w->generato());
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(db.ProfonditaTransazioni(), 0);
    EXPECT_EQ(c<QProgressBar>("prcGen")->value(), 100);
    EXPECT_EQ(conta(db, QStringLiteral("Incontro")), corsa.incontri);
    EXPECT_EQ(erroriRiportati(f.ui), 0);
}

// Eight teams over two rounds play 14 matchdays of 4 matches, which gives 56. The cup accounts for
// 8 more; with all three competitions the total is 64, so the super cup adds no match at this
// point.
INSTANTIATE_TEST_SUITE_P(Strade, WizardCorsaTest,
                         ::testing::Values(Corsa{"championship", 0, {0}, 56}, Corsa{"cup", 1, {1}, 8},
                                           Corsa{"all three", 0, {0, 1, 2}, 56 + 8},
                                           Corsa{"Grand Prix", 3, {}, 38 * 10}));

TEST_F(WizardTest, TheGeneratedSeasonIsPlayedFromItsFirstAssignedMatchday)
{
    TestLeague l;
    l.squadre.clear();
    for (int k = 1; k <= 8; ++k)
        l.squadre << QStringLiteral("Team %1").arg(k);
    LeagueDb &db = f.openLeague(l);
    SeasonArchive::riempi(db);
    finestra();
    finoAlleCompetizioni(0, 3); // from Serie A matchday 3
    for (const char *k : {"chkComp_0", "chkComp_1", "chkComp_2"})
        c(k)->click();
    avanti();
    c("optGir_2")->click();
    avanti();
    scegliCoppa(8, 0);
    avanti();
    avanti();
    // Automatic assignment begins at the chosen matchday, which is why the next one to play is 3
    // below and not 1.
    clic(*w, "btnAuto");
    avanti();
    clic(*w, "btnOk");
    ASSERT_TRUE(w->generato());

    // Squads are bought and line-ups fielded before the calculation, which needs players to grade;
    // the assertion on formazioni stops the test if none were fielded.
    SeasonTeams squadre = SeasonTeams::compraRose(db);
    squadre.schieraFormazioni(db);
    ASSERT_GT(squadre.formazioni, 0);
    EXPECT_EQ(ProssimaGiornataDaGiocare(db), 3);
    ContestoVoti contesto = ContestoDaLega(db, f.competizioni, false);
    ValutazioneDaVoti valutazione(contesto);
    CalcoloIncontri calcolo(db, valutazione);
    const QList<EsitoIncontro> esiti = calcolo.CalcolaGiornata(3);
    // Four is eight teams in pairs, which also shows that no cup match falls on this matchday.
    ASSERT_EQ(esiti.size(), 4); // the championship's first matchday
    for (const EsitoIncontro &e : esiti)
        EXPECT_FALSE(e.errore.has_value()) << e.errore.value_or(QString()).toStdString();
}
