// The grade entry window driven through its controls on the season fixture: the rows and their
// states, every kind of edit stored at once, the viewed-team check, the closing buttons and
// the import.
#include "common/WindowPlacement.h"
#include "db/archive/GradeRecords.h"
#include "db/archive/SerieAMatchdays.h"
#include "db/archive/SerieAPlayers.h"
#include "db/archive/SerieATeams.h"
#include "db/core/LeagueDb.h"
#include "db/records/SerieARecords.h"
#include "db/settings/LeagueSettingByIndex.h"
#include "matchday/archive/FileKrv.h"
#include "matchday/archive/InserimentoVoti.h"
#include "matchday/gui/frmVoti.h"
#include "platform/grid/gui/GridView.h"
#include "tests/matchday/SupportoArchivio.h"
#include "tests/support/ContaDisegni.h"
#include "tests/support/FileKrv.h"
#include "tests/support/Season.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QLineEdit>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

#include <gtest/gtest.h>

using namespace qvr;
using namespace qvr::test;

namespace {

constexpr grid::Colour kGrigio = grid::rgb(192, 192, 192);
constexpr grid::Colour kBlu = grid::rgb(0, 0, 128);
constexpr grid::Colour kRosso = grid::rgb(128, 0, 0);

class frmVotiTest : public ::testing::Test
{
protected:
    frmVotiTest() : posizioni(stagione.f.folder.path(), [] { return QString(); }) {}

    std::unique_ptr<frmVoti> apri(int giornata)
    {
        auto f = std::make_unique<frmVoti>(db, stagione.f.competizioni, posizioni, stagione.f.ui,
                                           ChiaviFileKrv::predefinite());
        f->sceltaImportazione = &dialoghi;
        f->listaNonTrovati = &dialoghi;
        f->show();
        f->txtGiornataDiA->setText(QString::number(giornata));
        EXPECT_TRUE(QTest::qWaitForWindowExposed(f.get()));
        return f;
    }

    grid::Grid &g(frmVoti &f) { return f.grdVoti->grid(); }

    // A click on a cell of the grid, as the mouse does it.
    void clicca(frmVoti &f, int colonna, int riga)
    {
        f.grdVoti->scrollTo(f.grdVoti->model()->index(riga - 1, colonna - 1));
        const QRect r = f.grdVoti->visualRect(f.grdVoti->model()->index(riga - 1, colonna - 1));
        QTest::mouseClick(f.grdVoti->viewport(), Qt::LeftButton, {}, r.center());
    }

    // A value typed into a cell.
    void scrivi(frmVoti &f, int colonna, int riga, const QString &testo)
    {
        f.grdVoti->model()->setData(f.grdVoti->model()->index(riga - 1, colonna - 1), testo, Qt::EditRole);
    }

    void scegli(frmVoti &f, int colonna, int voce)
    {
        f.grdVoti->model()->setData(f.grdVoti->model()->index(0, colonna - 1), voce, Qt::EditRole);
    }

    // The grid row of a player, by his code.
    int riga(frmVoti &f, qint32 codice)
    {
        const qint32 id = IdGiocatorePerCodice(db, codice);
        for (int r = 2; r <= g(f).MaxRows(); ++r)
            if (qint32(g(f).GetNumber(frmVoti::ColID, r).value_or(0)) == id)
                return r;
        ADD_FAILURE() << "no row for " << codice;
        return 2;
    }

    cPunteggio salvato(qint32 codice, int giornata)
    {
        cPunteggio p;
        p.ID = AppartenenzaDi(db, IdGiocatorePerCodice(db, codice), giornata)->idPunteggio;
        EXPECT_TRUE(LeggiPunteggio(db, p));
        return p;
    }

    // Every team shown once, with Page Down from the first.
    void mostraTutte(frmVoti &f)
    {
        for (int i = 0; i < f.cmbSq->count(); ++i)
            QTest::keyClick(f.grdVoti, Qt::Key_PageDown);
    }

    Season stagione;
    LeagueDb &db = stagione.db();
    SmartDialogs posizioni;
    DialoghiScritti dialoghi;
};

TEST_F(frmVotiTest, TheFirstTeamIsShownWithTheRowsInTheirStates)
{
    auto f = apri(5);
    EXPECT_EQ(f->cmbSq->currentText(), QStringLiteral("Ascoli"));
    EXPECT_EQ(f->cmbSq->count(), 23);
    EXPECT_EQ(g(*f).MaxRows(), 31);
    EXPECT_TRUE(f->visualizzata(0));
    EXPECT_FALSE(f->visualizzata(1));
    EXPECT_FALSE(f->fraTutti6->isVisible());
    // Without a remembered placement the window opens at its own size, not squeezed to its
    // controls' minimum with a grid a few rows high.
    EXPECT_GE(f->width(), 720);
    EXPECT_GE(f->height(), 560);
    for (int r = 2; r <= 31; ++r) {
        const cPunteggio &p = f->punteggioRiga(r);
        if (p.Voto1 == -1) {
            EXPECT_EQ(g(*f).GetNumber(frmVoti::ColGioca, r).value_or(-1), 0) << r;
            EXPECT_EQ(g(*f).cell(frmVoti::ColNome, r).fmt().fore, kGrigio) << r;
            EXPECT_EQ(g(*f).GetText(frmVoti::ColTot, r), QStringLiteral("0")) << r;
        } else {
            EXPECT_EQ(g(*f).GetNumber(frmVoti::ColGioca, r).value_or(-1), 1) << r;
            EXPECT_EQ(g(*f).GetNumber(frmVoti::ColVoto, r).value_or(-1), p.Voto1) << r;
            EXPECT_EQ(g(*f).cell(frmVoti::ColVoto, r).fmt().fore, kBlu) << r;
        }
    }
    // Another source and another event kind, kept from one team to the next.
    scegli(*f, frmVoti::ColVoto, 2);
    scegli(*f, frmVoti::ColEvento, 9);
    QTest::keyClick(f->grdVoti, Qt::Key_PageDown);
    EXPECT_EQ(f->cmbSq->currentIndex(), 1);
    EXPECT_EQ(g(*f).cell(frmVoti::ColVoto, 1).listIndex, 2);
    EXPECT_EQ(g(*f).cell(frmVoti::ColEvento, 1).listIndex, 9);
    for (int r = 2; r <= g(*f).MaxRows(); ++r)
        EXPECT_EQ(g(*f).GetNumber(frmVoti::ColEvento, r).value_or(-1), f->punteggioRiga(r).GolVittoria ? 1 : 0);
    // Page Up on the first team and Page Down on the last change nothing.
    QTest::keyClick(f->grdVoti, Qt::Key_PageUp);
    QTest::keyClick(f->grdVoti, Qt::Key_PageUp);
    EXPECT_EQ(f->cmbSq->currentIndex(), 0);
    f->cmbSq->setCurrentIndex(f->cmbSq->count() - 1);
    QTest::keyClick(f->grdVoti, Qt::Key_PageDown);
    EXPECT_EQ(f->cmbSq->currentIndex(), f->cmbSq->count() - 1);
}

TEST_F(frmVotiTest, ANewMatchdayProposesASixForEveryone)
{
    ASSERT_TRUE(InizializzaGiornataDiA(db, 39));
    auto f = apri(39);
    EXPECT_FALSE(f->btnRis->isEnabled());
    for (int r = 2; r <= g(*f).MaxRows(); ++r) {
        EXPECT_EQ(g(*f).GetNumber(frmVoti::ColVoto, r).value_or(0), 6);
        EXPECT_EQ(g(*f).cell(frmVoti::ColVoto, r).fmt().fore, kRosso);
        EXPECT_EQ(g(*f).GetText(frmVoti::ColTot, r), QStringLiteral("?"));
    }
    // Clicking the proposal stores it as the grade.
    clicca(*f, frmVoti::ColVoto, 2);
    EXPECT_EQ(g(*f).cell(frmVoti::ColVoto, 2).fmt().fore, kBlu);
    EXPECT_NE(g(*f).GetText(frmVoti::ColTot, 2), QStringLiteral("?"));
    const qint32 id = qint32(g(*f).GetNumber(frmVoti::ColID, 2).value_or(0));
    cPunteggio p;
    p.ID = AppartenenzaDi(db, id, 39)->idPunteggio;
    ASSERT_TRUE(LeggiPunteggio(db, p));
    EXPECT_TRUE(p.Def1);
    EXPECT_DOUBLE_EQ(p.Voto1, 6);
}

TEST_F(frmVotiTest, EveryEditIsStoredAtOnce)
{
    auto f = apri(5);
    const int portiere = riga(*f, 101);
    // Whatever the fixture gave him, he starts as a player who played.
    if (g(*f).GetNumber(frmVoti::ColGioca, portiere).value_or(0) == 0)
        clicca(*f, frmVoti::ColGioca, portiere);
    ASSERT_EQ(g(*f).GetNumber(frmVoti::ColGioca, portiere).value_or(0), 1);
    // Typed grade, the played box, the grade buttons.
    scrivi(*f, frmVoti::ColVoto, portiere, QStringLiteral("7,5"));
    EXPECT_DOUBLE_EQ(salvato(101, 5).Voto1, 7.5);
    clicca(*f, frmVoti::ColGioca, portiere);
    EXPECT_DOUBLE_EQ(salvato(101, 5).Voto1, -1);
    EXPECT_EQ(g(*f).GetText(frmVoti::ColTot, portiere), QStringLiteral("0"));
    EXPECT_EQ(g(*f).cell(frmVoti::ColVoto, portiere).fmt().fore, kGrigio);
    // On a grey row the buttons change no value.
    clicca(*f, frmVoti::ColVotoPiu, portiere);
    EXPECT_DOUBLE_EQ(salvato(101, 5).Voto1, -1);
    clicca(*f, frmVoti::ColGioca, portiere);
    EXPECT_DOUBLE_EQ(salvato(101, 5).Voto1, 6);
    clicca(*f, frmVoti::ColVotoPiu, portiere);
    EXPECT_DOUBLE_EQ(salvato(101, 5).Voto1, 6.5);
    clicca(*f, frmVoti::ColVotoMeno, portiere);
    clicca(*f, frmVoti::ColVotoMeno, portiere);
    EXPECT_DOUBLE_EQ(salvato(101, 5).Voto1, 5.5);
    // A grade above 9.5 does not rise, but the row is stored all the same.
    scrivi(*f, frmVoti::ColVoto, portiere, QStringLiteral("9,6"));
    clicca(*f, frmVoti::ColVotoPiu, portiere);
    EXPECT_DOUBLE_EQ(salvato(101, 5).Voto1, 9.6);

    // Goals conceded, then penalties conceded held at them.
    scegli(*f, frmVoti::ColEvento, 0);
    scrivi(*f, frmVoti::ColEvento, portiere, QStringLiteral("2"));
    scegli(*f, frmVoti::ColEvento, 1);
    scrivi(*f, frmVoti::ColEvento, portiere, QStringLiteral("3"));
    EXPECT_EQ(salvato(101, 5).GolSubitiSuRigore, 2);
    EXPECT_EQ(g(*f).GetNumber(frmVoti::ColEvento, portiere).value_or(-1), 2);
    clicca(*f, frmVoti::ColEventoPiu, portiere);
    EXPECT_EQ(salvato(101, 5).GolSubitiSuRigore, 2);
    // A count typed out of its range is held in it.
    scegli(*f, frmVoti::ColEvento, 13);
    scrivi(*f, frmVoti::ColEvento, portiere, QStringLiteral("400"));
    EXPECT_EQ(salvato(101, 5).Assist, 255);

    // Booked and sent off exclude each other, in the grid and in the record.
    clicca(*f, frmVoti::ColAmm, portiere);
    if (!salvato(101, 5).Amm)
        clicca(*f, frmVoti::ColAmm, portiere);
    ASSERT_TRUE(salvato(101, 5).Amm);
    clicca(*f, frmVoti::ColEsp, portiere);
    EXPECT_TRUE(salvato(101, 5).Esp);
    EXPECT_FALSE(salvato(101, 5).Amm);
    EXPECT_EQ(g(*f).GetNumber(frmVoti::ColAmm, portiere).value_or(-1), 0);
}

TEST_F(frmVotiTest, UnitedGoalsGoToEverySourceAndTheDecisiveGoalFollowsTheBonusRule)
{
    auto f = apri(5);
    const int r = riga(*f, 122);
    scegli(*f, frmVoti::ColEvento, 3);
    scrivi(*f, frmVoti::ColEvento, r, QStringLiteral("0"));
    f->chkUniti->setChecked(true);
    scegli(*f, frmVoti::ColEvento, 2);
    scrivi(*f, frmVoti::ColEvento, r, QStringLiteral("2"));
    cPunteggio p = salvato(122, 5);
    EXPECT_EQ(p.GolFatti1, 2);
    EXPECT_EQ(p.GolFatti2, 2);
    EXPECT_EQ(p.GolFatti3, 2);
    f->chkUniti->setChecked(false);
    scrivi(*f, frmVoti::ColEvento, r, QStringLiteral("0"));
    p = salvato(122, 5);
    EXPECT_EQ(p.GolFatti1, 0);
    EXPECT_EQ(p.GolFatti2, 2);
    // The test league's rule counts source 1's goals: with none, "+" on the winner does
    // nothing.
    scegli(*f, frmVoti::ColEvento, 9);
    clicca(*f, frmVoti::ColEventoPiu, r);
    EXPECT_FALSE(salvato(122, 5).GolVittoria);
    scegli(*f, frmVoti::ColEvento, 2);
    scrivi(*f, frmVoti::ColEvento, r, QStringLiteral("1"));
    scegli(*f, frmVoti::ColEvento, 8);
    clicca(*f, frmVoti::ColEventoPiu, r);
    EXPECT_TRUE(salvato(122, 5).GolPareggio);
    scegli(*f, frmVoti::ColEvento, 9);
    scrivi(*f, frmVoti::ColEvento, r, QStringLiteral("1"));
    EXPECT_TRUE(salvato(122, 5).GolVittoria);
    EXPECT_FALSE(salvato(122, 5).GolPareggio);
}

TEST_F(frmVotiTest, AMatchdayEnteredTeamByTeamStoresTheSerieAScores)
{
    auto f = apri(5);
    mostraTutte(*f);
    // Ascoli's first goalkeeper concedes 4: the opponent's score becomes 4.
    f->cmbSq->setCurrentIndex(0);
    scegli(*f, frmVoti::ColEvento, 0);
    scrivi(*f, frmVoti::ColEvento, riga(*f, 101), QStringLiteral("4"));
    scrivi(*f, frmVoti::ColEvento, riga(*f, 102), QStringLiteral("0"));
    scrivi(*f, frmVoti::ColEvento, riga(*f, 103), QStringLiteral("0"));
    QTest::mouseClick(f->btnRis, Qt::LeftButton);
    EXPECT_TRUE(stagione.f.ui.boxes().isEmpty());
    EXPECT_EQ(f->txtRetval->text(), QStringLiteral("True"));
    EXPECT_EQ(db.ProfonditaTransazioni(), 0);
    const qint32 ascoli = CercaIDSquadraDiAPerNome(db, QStringLiteral("Ascoli"));
    cIncontraInA incontro;
    const bool casa = CaricaIncontroSerieASquadra(db, ascoli, 5, incontro);
    EXPECT_EQ(casa ? incontro.GolFuori : incontro.GolCasa, 4);
}

TEST_F(frmVotiTest, TeamsNeverShownAreNamedBeforeClosing)
{
    auto f = apri(5);
    mostraTutte(*f);
    f->cmbSq->setCurrentIndex(0);
    auto nuova = apri(5);   // a second window: only its first team was shown
    stagione.f.ui.queueAnswer(ui::Answer::No);
    QTest::mouseClick(nuova->btnOk, Qt::LeftButton);
    ASSERT_EQ(stagione.f.ui.boxes().size(), 1);
    const QString testo = stagione.f.ui.boxes()[0].text;
    EXPECT_TRUE(testo.startsWith(QStringLiteral("Non tutte le squadre sono state visualizzate almeno una volta.")));
    EXPECT_TRUE(testo.contains(QStringLiteral("Atalanta\n")));
    EXPECT_TRUE(testo.contains(QStringLiteral("{SERIE MINORE}\n")));
    EXPECT_FALSE(testo.contains(QStringLiteral("Ascoli")));
    EXPECT_TRUE(nuova->txtRetval->text().isEmpty());
    EXPECT_TRUE(nuova->isVisible());
    stagione.f.ui.queueAnswer(ui::Answer::Yes);
    QTest::mouseClick(nuova->btnRis, Qt::LeftButton);
    EXPECT_EQ(nuova->txtRetval->text(), QStringLiteral("True"));
    // The first window (every team shown) closes without a question.
    stagione.f.ui.clear();
    QTest::mouseClick(f->btnOk, Qt::LeftButton);
    EXPECT_TRUE(stagione.f.ui.boxes().isEmpty());
    EXPECT_EQ(f->txtRetval->text(), QStringLiteral("False"));
}

TEST_F(frmVotiTest, AnnullaUndoesEditsFlatSixesAndAnImport)
{
    SetParametroLega(db, 28, dao::Variant(true));
    const QStringList prima = FotoArchivio(db);
    QStringList righe;
    for (const RigaVotiTest &r : RigheStagione(db, 5, 10))
        righe << r.testo();
    ScriviFileKrv(QDir(CartellaVoti(db)).filePath(QStringLiteral("VOTI05A.KRV")), ChiaviFileKrv::predefinite().voti, righe);

    auto f = apri(5);
    EXPECT_TRUE(f->fraTutti6->isVisible());
    scrivi(*f, frmVoti::ColVoto, riga(*f, 101), QStringLiteral("3"));
    f->chkTutti6[1]->click();
    EXPECT_TRUE(EsisteTutti6(db, f->cmbSq->currentData().toInt(), 5, 2));
    f->chkTutti6[1]->click();
    f->chkTutti6[1]->click();
    QTest::mouseClick(f->btnImporta, Qt::LeftButton);
    EXPECT_TRUE(f->importazioneEseguita());
    QTest::mouseClick(f->btnAnnulla, Qt::LeftButton);
    EXPECT_EQ(f->txtRetval->text(), QStringLiteral("False"));
    EXPECT_EQ(db.ProfonditaTransazioni(), 0);
    EXPECT_EQ(FotoArchivio(db), prima);
}

// "Importa" with no grade file for the matchday: the box ends at the folder where the file
// goes, then names the file.
TEST_F(frmVotiTest, AnImportWithoutItsFileNamesTheFolderItGoesIn)
{
    auto f = apri(5);
    stagione.f.ui.clear();
    QTest::mouseClick(f->btnImporta, Qt::LeftButton);
    EXPECT_EQ(stagione.f.ui.texts(),
              QStringList{QStringLiteral("I file di aggiornamento per questa giornata non sono stati trovati nella directory:\n")
                          + QDir::cleanPath(CartellaVoti(db)) + QStringLiteral("/\nFile cercato: VOTI05A.KRV.")});
}

TEST_F(frmVotiTest, AfterAnImportNoQuestionIsAskedAndShiftPicksTheAlternativeKey)
{
    QStringList righe;
    for (const RigaVotiTest &r : RigheStagione(db, 5))
        righe << r.testo();
    ScriviFileKrv(QDir(CartellaVoti(db)).filePath(QStringLiteral("VOTI05A.KRV")),
                  ChiaviFileKrv::predefinite().votiAlternativa, righe);
    auto f = apri(5);
    QTest::mouseClick(f->btnImporta, Qt::LeftButton, Qt::ShiftModifier);
    ASSERT_TRUE(f->importazioneEseguita());
    EXPECT_DOUBLE_EQ(f->punteggioRiga(riga(*f, 101)).Voto1, 6);
    stagione.f.ui.clear();
    QTest::mouseClick(f->btnOk, Qt::LeftButton);
    EXPECT_TRUE(stagione.f.ui.boxes().isEmpty());
    EXPECT_EQ(f->txtRetval->text(), QStringLiteral("False"));
}

TEST_F(frmVotiTest, TheImportOfAWholeMatchdayDrawsItsProgressAtMostEveryFiftyMilliseconds)
{
    QStringList righe;
    for (const RigaVotiTest &r : RigheStagione(db, 5))
        righe << r.testo();
    ASSERT_GE(righe.size(), 500);
    ScriviFileKrv(QDir(CartellaVoti(db)).filePath(QStringLiteral("VOTI05A.KRV")), ChiaviFileKrv::predefinite().voti, righe);
    auto f = apri(5);
    ContaDisegni percentuale(f->EclipseBar1);
    ContaDisegni barra(f->prcImport);
    QElapsedTimer tempo;
    tempo.start();
    QTest::mouseClick(f->btnImporta, Qt::LeftButton);
    const qint64 trascorsi = tempo.elapsed();
    ASSERT_TRUE(f->importazioneEseguita());
    // The bar at 0, then at most one drawing every 50 ms, and the bar at 100.
    EXPECT_LE(percentuale.disegni + barra.disegni, 3 + trascorsi / 50) << trascorsi << " ms";
    EXPECT_FALSE(f->EclipseBar1->isVisible());
    EXPECT_FALSE(f->label10->isVisible());
}

TEST_F(frmVotiTest, TheNeededPlayersFilterListsOnlyPlayersInALineUp)
{
    auto f = apri(5);
    // Team by team the filter keeps a part of the players; somewhere it leaves some out.
    bool ridotta = false;
    for (int s = 0; s < f->cmbSq->count(); ++s) {
        f->cmbSq->setCurrentIndex(s);
        const int tutti = g(*f).MaxRows();
        f->chkTutti->click();
        EXPECT_LE(g(*f).MaxRows(), tutti) << s;
        ridotta = ridotta || g(*f).MaxRows() < tutti;
        f->chkTutti->click();
        EXPECT_EQ(g(*f).MaxRows(), tutti) << s;
    }
    EXPECT_TRUE(ridotta);
}

} // namespace

// A grade typed on a row whose "Gio" is clear is not stored, as a clear played box stores no
// grade: the cell goes back to the look of a row without a grade, TOT stays 0, and the status
// bar tells the user to tick "Gio" first. Ticked, the same grade is taken.
TEST_F(frmVotiTest, AGradeTypedForAPlayerWhoDidNotPlayIsRefusedOnScreenToo)
{
    auto f = apri(5);
    const int portiere = riga(*f, 101);
    if (g(*f).GetNumber(frmVoti::ColGioca, portiere).value_or(0) != 0)
        clicca(*f, frmVoti::ColGioca, portiere);
    ASSERT_EQ(g(*f).GetNumber(frmVoti::ColGioca, portiere).value_or(-1), 0);
    const QString senzaVoto = g(*f).shownText(frmVoti::ColVoto, portiere);

    scrivi(*f, frmVoti::ColVoto, portiere, QStringLiteral("6"));
    EXPECT_DOUBLE_EQ(salvato(101, 5).Voto1, -1);
    EXPECT_EQ(g(*f).shownText(frmVoti::ColVoto, portiere), senzaVoto);
    EXPECT_EQ(g(*f).cell(frmVoti::ColVoto, portiere).fmt().fore, kGrigio);
    EXPECT_EQ(g(*f).GetText(frmVoti::ColTot, portiere), QStringLiteral("0"));
    const QString messaggio = f->StatusBar->currentMessage();
    EXPECT_TRUE(messaggio.contains(QStringLiteral("spuntare prima la casella \"Gio\""))) << qPrintable(messaggio);
    EXPECT_TRUE(messaggio.contains(g(*f).GetText(frmVoti::ColNome, portiere).trimmed())) << qPrintable(messaggio);

    clicca(*f, frmVoti::ColGioca, portiere);
    EXPECT_TRUE(f->StatusBar->currentMessage().isEmpty());
    scrivi(*f, frmVoti::ColVoto, portiere, QStringLiteral("6,5"));
    EXPECT_DOUBLE_EQ(salvato(101, 5).Voto1, 6.5);
    EXPECT_EQ(g(*f).cell(frmVoti::ColVoto, portiere).fmt().fore, kBlu);
    EXPECT_TRUE(f->StatusBar->currentMessage().isEmpty());
}
