// The windows of the season continuation driven through their controls, offscreen: the
// association window, the history and continuation progress windows, the archive check.
#include "common/WindowPlacement.h"
#include "db/archive/ArchiveSql.h"
#include "db/core/SeparateFile.h"
#include "exchange/gui/frmAssociaGiocatori.h"
#include "exchange/gui/frmCalcolaDatiStorici.h"
#include "exchange/gui/frmContinuazioneLega.h"
#include "exchange/gui/frmFix.h"
#include "platform/grid/gui/GridView.h"
#include "tests/support/Season.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

namespace qvr::test {

namespace {

// Drives the windows of the season continuation offscreen, by clicks, keys and timers, and checks
// what their labels, grid cells, files and tables hold afterwards. The fixture fills the
// association grid with four old players proposed against the three candidates returned here, and
// its tests confirm, remove or cancel those rows. The progress windows are tested on a season
// built on disk: each test sets the window's inputs, calls esegui(), which runs the whole job
// before it returns, and then reads the outcome. Message boxes go to a ScriptedUi, which takes its
// answers from a queue and records the texts shown.
CandidatiAssociazione candidati()
{
    return CandidatiAssociazione(
        {{11, QStringLiteral("ABCDE")}, {12, QStringLiteral("DA QWE")}, {13, QStringLiteral("DAK")}});
}

class FinestraAssociazione : public ::testing::Test
{
protected:
    // The window is built, filled and shown here, so each test starts from the same four rows. The
    // lambda stands in for a dependency of SmartDialogs that these tests do not exercise.
    FinestraAssociazione() : posizioni(cartella.path(), [] { return QString(); }), finestra(posizioni, ui)
    {
        const CandidatiAssociazione c = candidati();
        finestra.prepara(c);
        // The list text is built once and handed to each row, so the four rows share the same
        // choices.
        const QString lista = c.testoLista();
        // To check, sure, absent, to check.
        for (const auto &[id, nome] : {std::pair{1, "DA XYZ"}, {2, "Abcde"}, {3, "Zeta"}, {4, "Dako"}})
            sicure << finestra.AggiungiRigaAssociazione(id, QString::fromLatin1(nome), lista, c);
        // The counter of rows still to check is set by hand: rows 1 and 4 are unsure, hence 2.
        // From here on the window itself lowers it.
        finestra.lblM->setText(QStringLiteral("2"));
        finestra.grd->grid().setReDraw(true);
        finestra.show();
        finestra.grd->refresh();
        // Clicks are aimed with visualRect, so the grid must be laid out and on screen before a
        // test sends one. EXPECT is used because a fatal ASSERT cannot return from a constructor.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&finestra));
    }

    grid::GridView &grd() { return *finestra.grd; }
    // Grid coordinates count from 1 and take the column first, while the model counts from 0 and
    // takes the row first: centro(2, 4) becomes index(3, 1).
    QPoint centro(int col, int row) { return grd().visualRect(grd().model()->index(row - 1, col - 1)).center(); }
    // The click goes to the viewport, since visualRect answers in viewport coordinates and an item
    // view receives its mouse events there.
    void clic(int col, int row) { QTest::mouseClick(grd().viewport(), Qt::LeftButton, {}, centro(col, row)); }
    QString nuovo(int row) { return grd().grid().GetText(2, row); }
    // ForeColor() reads the current cell, so the cell is moved to column 2 of the row first. The
    // move stays in effect after the call.
    grid::Colour colore(int row)
    {
        grd().grid().setCol(2);
        grd().grid().setRow(row);
        return grd().grid().ForeColor();
    }

    // Declaration order matters from here to finestra: the folder's path builds posizioni, and
    // posizioni and ui are passed to the window. They are therefore constructed before their users
    // and destroyed after them.
    TempDir cartella;
    SmartDialogs posizioni;
    ui::ScriptedUi ui;
    frmAssociaGiocatori finestra;
    // One entry for each row added, in row order: true when the proposal needs no check by the
    // user.
    QList<bool> sicure;
};

} // namespace

TEST_F(FinestraAssociazione, ProposalsAreShownSureOrToCheck)
{
    // "Abcde" matches ABCDE apart from case and "Zeta" resembles no candidate, so both count as
    // settled. "DA XYZ" and "Dako" merely resemble DA QWE and DAK and must be checked.
    EXPECT_EQ(sicure, (QList<bool>{false, true, true, false}));
    const struct
    {
        int riga;
        const char *nuovo;
        grid::Colour colore;
        bool grassetto;
    } righe[] = {
        {1, "DA QWE", grid::rgb(128, 0, 0), true},
        {2, "ABCDE", grid::rgb(0, 0, 128), false},
        {3, "-- ASSENTE --", grid::rgb(0, 0, 128), false},
        {4, "DAK", grid::rgb(128, 0, 0), true},
    };
    for (const auto &r : righe) {
        EXPECT_EQ(nuovo(r.riga), QString::fromLatin1(r.nuovo)) << r.riga;
        EXPECT_EQ(colore(r.riga), r.colore) << r.riga;
        // FontBold() has no row argument: it reads the cell that colore() made current on the line
        // before, so the two checks cannot change places.
        EXPECT_EQ(grd().grid().FontBold(), r.grassetto) << r.riga;
    }
    // Row 0 is the heading row; the players start at row 1.
    EXPECT_EQ(grd().grid().GetText(1, 0), QStringLiteral("Vecchio giocatore"));
    EXPECT_EQ(grd().grid().GetText(2, 0), QStringLiteral("Nuovo giocatore"));
    // Three candidates plus the absent entry, which comes first. Each item carries its player id
    // in the user role, with -1 for absent, and the candidates keep the order they were given in:
    // DAK, the third, is item 3.
    ASSERT_EQ(finestra.lstTutti->count(), 4);
    EXPECT_EQ(finestra.lstTutti->item(0)->text(), QStringLiteral("-- ASSENTE --"));
    EXPECT_EQ(finestra.lstTutti->item(0)->data(Qt::UserRole).toInt(), -1);
    EXPECT_EQ(finestra.lstTutti->item(3)->data(Qt::UserRole).toInt(), 13);
}

TEST_F(FinestraAssociazione, OkWaitsForEveryRowToBeCheckedThenGivesThePairs)
{
    // A click on a sure row, or another column, changes nothing.
    clic(2, 2);
    clic(1, 4);
    EXPECT_EQ(finestra.lblM->text(), QStringLiteral("2"));
    // A click on the new name of a row to check accepts the proposal: the count goes from 2 to 1
    // and the row takes the settled colour.
    clic(2, 4);
    EXPECT_EQ(finestra.lblM->text(), QStringLiteral("1"));
    EXPECT_EQ(colore(4), grid::rgb(0, 0, 128));

    // Row 1 is still to check, so OK is refused: the message carries the count of 1 and the window
    // stays open, unconfirmed.
    finestra.findChild<QPushButton *>(QStringLiteral("btnOk"))->click();
    ASSERT_EQ(ui.boxes().size(), 1);
    EXPECT_EQ(ui.boxes()[0].text, QStringLiteral("1 giocatori non sono stati associati. Verifica le caselle ancora in "
                                                 "rosso e associa i giocatori."));
    EXPECT_TRUE(finestra.isVisible());
    EXPECT_FALSE(finestra.confermato());

    // Removing the ticked row that was to check lowers the count; "-" sets a row absent.
    clic(5, 1);
    finestra.btnRimSel->click();
    // A removed row is hidden and not deleted, so the other rows keep their numbers, and coppie()
    // still has a place for it.
    EXPECT_TRUE(grd().grid().isRowHidden(1));
    EXPECT_EQ(finestra.lblM->text(), QStringLiteral("0"));
    // The view's current index and the grid's active cell are set to the same cell, row 2 column
    // 2, in their two numberings, so that the key acts on that row.
    grd().setCurrentIndex(grd().model()->index(1, 1));
    grd().grid().setActiveCell(2, 2);
    QTest::keyClick(&grd(), Qt::Key_Minus);
    EXPECT_EQ(nuovo(2), QStringLiteral("-- ASSENTE --"));

    finestra.findChild<QPushButton *>(QStringLiteral("btnOk"))->click();
    EXPECT_TRUE(finestra.confermato());
    EXPECT_FALSE(finestra.isVisible());
    const QList<std::optional<CoppiaAssociata>> coppie = finestra.coppie();
    ASSERT_EQ(coppie.size(), 4);
    // Entries follow the grid rows, and the removed row 1 gives an empty optional. Rows 2 and 3
    // are absent, hence -1, and row 4 pairs old player 4 with candidate 13. The empty entry must
    // be tested before it is dereferenced.
    EXPECT_FALSE(coppie[0]);
    EXPECT_EQ(coppie[1]->nuovo, -1);
    EXPECT_EQ(coppie[2]->nuovo, -1);
    EXPECT_EQ(coppie[3]->vecchio, 4);
    EXPECT_EQ(coppie[3]->nuovo, 13);
}

TEST_F(FinestraAssociazione, TickButtonsAndRemovingTheUntickedRows)
{
    finestra.btnT->click();
    for (int r = 1; r <= 4; ++r)
        EXPECT_EQ(grd().grid().GetText(5, r), QStringLiteral("1"));
    finestra.btnN->click();
    // With all ticks cleared, this click on column 5 ticks row 2 alone, which leaves rows 1, 3 and
    // 4 for the next button.
    clic(5, 2);
    finestra.btnRimNONSel->click();
    EXPECT_FALSE(grd().grid().isRowHidden(2));
    for (const int r : {1, 3, 4})
        EXPECT_TRUE(grd().grid().isRowHidden(r)) << r;
    // Rows 1 and 4 were to check and take the count from 2 to 0; row 3 was settled, so hiding it
    // must not lower the count further.
    EXPECT_EQ(finestra.lblM->text(), QStringLiteral("0"));
}

TEST_F(FinestraAssociazione, CancelAndTheFrameAskFirst)
{
    // The answer is queued before the click, because the question is asked and answered while
    // click() runs.
    ui.queueAnswer(ui::Answer::No);
    finestra.findChild<QPushButton *>(QStringLiteral("btnAnnulla"))->click();
    EXPECT_TRUE(finestra.isVisible());
    ui.queueAnswer(ui::Answer::Yes);
    // Closing by the frame asks the same kind of question as the button; Yes hides the window and
    // leaves it unconfirmed.
    finestra.close();
    EXPECT_FALSE(finestra.isVisible());
    EXPECT_FALSE(finestra.confermato());
    ASSERT_EQ(ui.boxes().size(), 2);
    EXPECT_TRUE(ui.boxes()[1].text.startsWith(QStringLiteral("Sei sicuro di non voler importare i dati storici ora?")));
    EXPECT_EQ(ui.boxes()[1].buttons, ui::Buttons::YesNo);
}

TEST(FinestreAvanzamento, TheHistoryWindowRunsItsJobOnceAndCannotBeClosed)
{
    Season s;
    SmartDialogs posizioni(s.f.folder.path(), [] { return QString(); });
    frmCalcolaDatiStorici finestra(s.db(), s.f.competizioni, false, posizioni, s.f.ui);
    EXPECT_EQ(finestra.lblSq->text(), QStringLiteral("Squadre..."));
    EXPECT_EQ(finestra.lblGioc->text(), QStringLiteral("Giocatori..."));
    // Closing by the frame or Esc does nothing while the job waits to start.
    QTimer::singleShot(0, &finestra, [&] {
        // The timer is set before esegui() is called, so both attempts run when events are
        // processed and not at the point where they are written.
        finestra.close();
        QTest::keyClick(&finestra, Qt::Key_Escape);
    });
    // The caller opens the transaction and confirms it; the window runs its job inside.
    s.db().IniziaTransazione();
    finestra.esegui();
    s.db().ConfermaTransazione();
    EXPECT_FALSE(finestra.isVisible());
    EXPECT_TRUE(finestra.lblSq->text().startsWith(QStringLiteral("Squadra: ")));
    EXPECT_TRUE(finestra.lblGioc->text().startsWith(QStringLiteral("Giocatore: ")));
    EXPECT_EQ(finestra.prcSq->value(), 100);
    EXPECT_EQ(finestra.prcGioc->value(), 100);
    // The job writes one history row for each player of the archive; they are counted after the
    // transaction is confirmed.
    EXPECT_EQ(archivio::primoValore(s.db().archiveHandle(), QStringLiteral("SELECT Count(*) FROM Storico;")).toInt(),
              int(s.archivio.giocatori.size()));
}

TEST(FinestreAvanzamento, TheContinuationWindowReportsTheJobsResult)
{
    Season s;
    // The continuation is given its leagues by file name, so it starts with no league open.
    s.db().ChiudiLegaCorrente();
    SmartDialogs posizioni(s.f.folder.path(), [] { return QString(); });
    AssociazioneProposta associazione;
    // The window takes its parameters from text fields. The existing files are named with their
    // data folder, the new ones by bare name, and the new league still ends up in the data folder,
    // as the checks with dataFile() show.
    const auto prepara = [&](frmContinuazioneLega &f, const QString &anno) {
        f.txtNomeFileA->setText(QStringLiteral("data\\") + Season::lega().fileArchivio());
        f.txtNomeFileLega->setText(QStringLiteral("data\\") + Season::lega().fileLega());
        f.txtNuovoNomeFileA->setText(QStringLiteral("ArchivioA2007Standard.qva"));
        f.txtNuovoNomeFileLega->setText(QStringLiteral("Lega della stagione-2-2007.qvr"));
        f.txtNome->setText(Season::lega().nome);
        f.txtNomeArchivio->setText(QStringLiteral("Standard"));
        f.txtStagione->setText(QStringLiteral("2"));
        f.txtAnno->setText(anno);
    };
    {
        // A year that is not a number is refused before anything is made.
        frmContinuazioneLega finestra(s.db(), associazione, posizioni, s.f.ui);
        // The text starts with a valid year, so a check that stopped at the leading digits would
        // let it through.
        prepara(finestra, QStringLiteral("2007; DROP"));
        finestra.esegui();
        EXPECT_EQ(finestra.txtRetval->text(), QStringLiteral("False"));
        EXPECT_FALSE(QFile::exists(s.f.dataFile(QStringLiteral("Lega della stagione-2-2007.qvr"))));
    }
    frmContinuazioneLega finestra(s.db(), associazione, posizioni, s.f.ui);
    EXPECT_EQ(finestra.windowTitle(), QStringLiteral("Continuazione lega"));
    prepara(finestra, QStringLiteral("2007"));
    finestra.esegui();
    EXPECT_EQ(finestra.txtRetval->text(), QStringLiteral("True"));
    // The first five phases show their mark, while the sixth, at index 5, stays the current one,
    // bold and unmarked. isVisibleTo() asks about the mark relative to the window, so it holds
    // even if the window itself is hidden.
    for (int fase = 0; fase < 5; ++fase)
        EXPECT_TRUE(finestra.imgFase[size_t(fase)]->isVisibleTo(&finestra)) << fase;
    EXPECT_FALSE(finestra.imgFase[5]->isVisibleTo(&finestra));
    EXPECT_TRUE(finestra.lblFase[5]->font().bold());
    EXPECT_EQ(finestra.lblFase[5]->text(),
              QStringLiteral("Generazione degli incontri di lega in base al calendario..."));
    EXPECT_TRUE(finestra.lblFase[2]->text().endsWith(QStringLiteral("....")));
    EXPECT_TRUE(finestra.prc->format().endsWith(QStringLiteral(" (generazione incontri)")));
    EXPECT_TRUE(QFile::exists(s.f.dataFile(QStringLiteral("Lega della stagione-2-2007.qvr"))));
}

TEST(FinestreAvanzamento, TheArchiveCheckPointsUnplayedMatchdaysAtTheBlankRecord)
{
    LeagueFactory f;
    TestLeague standard;
    standard.annoArchivio = 2000;
    LeagueDb &db = f.openLeague(standard);
    // Six matchdays of which three are played, so matchdays 4 to 6 are the unplayed ones that the
    // query below looks at.
    SeasonArchive::riempi(db, {.giornate = 6, .giornateGiocate = 3});
    const auto conta = [&](const char *sql) {
        return archivio::primoValore(db.archiveHandle(), QString::fromLatin1(sql)).toInt();
    };
    // Counts the entries of unplayed matchdays whose linked record has a first grade or first
    // goals other than zero.
    const char *const nonVuote = "SELECT Count(*) FROM GiocaIn INNER JOIN Punteggio ON GiocaIn.IDPunteggio=Punteggio.ID "
                                 "WHERE GiocaIn.Giornata>3 AND (Punteggio.Voto1<>0 OR Punteggio.GolFatti1<>0);";
    // Grades on an unplayed matchday, and the no-grade records of the others: the check points
    // all of them at the archive's blank record.
    db.EseguiSQL(QStringLiteral("UPDATE GiocaIn SET IDPunteggio=(SELECT Max(IDPunteggio) FROM GiocaIn WHERE Giornata=1) "
                                "WHERE Giornata=5;"),
                 false);
    // The check must have something to correct, or the zero expected after it would prove nothing.
    ASSERT_GT(conta(nonVuote), 0);
    SmartDialogs posizioni(f.folder.path(), [] { return QString(); });
    frmFix finestra(db, posizioni, f.ui);
    EXPECT_EQ(finestra.windowTitle(), QStringLiteral("Controllo Archivi"));
    finestra.esegui();
    EXPECT_EQ(conta(nonVuote), 0);
    EXPECT_EQ(finestra.prcFix->value(), finestra.prcFix->maximum());
}

} // namespace qvr::test
