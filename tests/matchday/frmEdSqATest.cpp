// The archive editor driven through its controls on the season fixture: opening, the list and
// details, the team and player commands with their dialogs, the kits, OK and Annulla with the
// compaction, and the printout's files.
#include "common/WindowPlacement.h"
#include "common/gui/frmCerca.h"
#include "common/gui/frmNome.h"
#include "common/gui/frmSelezione.h"
#include "db/archive/GradeRecords.h"
#include "db/archive/SerieAMatchdays.h"
#include "db/archive/SerieAPlayers.h"
#include "db/archive/SerieATeams.h"
#include "db/core/LeagueDb.h"
#include "db/records/ArchiveRecords.h"
#include "db/records/SerieARecords.h"
#include "matchday/archive/FileKrv.h"
#include "matchday/archive/ImportaRose.h"
#include "matchday/archive/OutputArchivio.h"
#include "matchday/gui/AvanzamentoQt.h"
#include "matchday/gui/frmAddGioc.h"
#include "matchday/gui/frmEdSqA.h"
#include "matchday/gui/frmTrasferisci.h"
#include "output/gui/frmStampa.h"
#include "platform/dao/Dao.h"
#include "platform/grid/gui/CellPainter.h"
#include "platform/grid/gui/GridView.h"
#include "platform/grid/gui/QtPrintEngine.h"
#include "platform/shell/Shell.h"
#include "tests/matchday/SupportoArchivio.h"
#include "tests/support/FileKrv.h"
#include "tests/support/OlderLeagueFiles.h"
#include "tests/support/Season.h"
#include "tests/support/TestiDisegnati.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QHeaderView>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace qvr;
using namespace qvr::test;

namespace {

// Acts on the first visible top-level window of type T as soon as it is shown (a modal one
// included): polls the event loop it runs in.
template <class T>
void quandoAppare(std::function<void(T &)> azione, int tentativi = 200)
{
    // The timer fires in whichever event loop is running, including the nested loop of a modal
    // window. Queue the action before the click that opens the window, because that click does not
    // return while a modal window is open. The action must also close the window, or the click
    // stays blocked and the test hangs.
    QTimer::singleShot(10, [azione, tentativi] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *f = qobject_cast<T *>(w); f && f->isVisible()) {
                // The action may close or destroy windows of the copied list, so the search ends
                // here without touching another entry.
                azione(*f);
                return;
            }
        // With the default of 200 there are 201 looks, at least 10 ms apart, so about two seconds.
        // After that the wait ends silently: the action and the expectations in it do not run, and
        // the test has to notice through its later checks.
        if (tentativi > 0)
            quandoAppare<T>(azione, tentativi - 1);
    });
}

// The grade records some membership points to: what a clean-up keeps.
int ContaPunteggiUsati(LeagueDb &db)
{
    // The subquery counts a grade record once however many memberships share it. The result can
    // therefore be compared directly with ContaPunteggi, which the tests use for the total.
    dao::Recordset rs = db.archiveHandle().OpenRecordset(
        QStringLiteral("SELECT Count(*) FROM Punteggio WHERE ID IN (SELECT IDPunteggio FROM GiocaIn)"), dao::dbOpenForwardOnly);
    const int n = rs[0].Value().toInt();
    rs.Close();
    return n;
}

// Each test gets a new fixture, so edits to the season do not leak from one test into the next.
// The editor is a local variable of the test and is destroyed before the database it works on.
class frmEdSqATest : public ::testing::Test
{
protected:
    // The window positions live in the season's own folder. This needs stagione to be built first,
    // which the order of the members below ensures.
    frmEdSqATest() : posizioni(stagione.f.folder.path(), [] { return QString(); }) {}

    // Opens the editor as a user would find it. A caller passes only the services its test
    // replaces, such as the mail or the printer.
    std::unique_ptr<frmEdSqA> apri(ServiziEdSqA servizi = {})
    {
        // These two are set over whatever the caller passed, so the import's questions go to the
        // fixture's scripted object instead of a real window.
        servizi.sceltaImportazione = &dialoghi;
        servizi.listaNonTrovati = &dialoghi;
        auto f = std::make_unique<frmEdSqA>(db, posizioni, stagione.f.ui, servizi);
        f->show();
        return f;
    }

    // Gives -1 when no team has exactly this name, upper and lower case included; the deletion
    // test relies on that.
    int squadraDi(frmEdSqA &f, const QString &nome) { return f.cmbSq->findText(nome); }

    // Keep this order: db refers into stagione and posizioni takes its folder from it, and members
    // are built from top to bottom.
    Season stagione;
    LeagueDb &db = stagione.db();
    SmartDialogs posizioni;
    DialoghiScritti dialoghi;
};

TEST_F(frmEdSqATest, ItOpensOnTheFirstTeamAtTheLastPlayedMatchday)
{
    auto f = apri();
    // The 23 entries are twenty ordinary teams and the three special ones in braces.
    EXPECT_EQ(f->cmbSq->count(), 23);
    EXPECT_EQ(f->cmbSq->currentText(), QStringLiteral("Ascoli"));
    EXPECT_EQ(f->cmbGior->count(), 38);
    EXPECT_EQ(f->cmbGior->currentText(), QStringLiteral("38"));
    EXPECT_EQ(f->numeroGiocatori(), 30);
    EXPECT_EQ(f->grdSq->grid().MaxRows(), 30);
    // Players are counted from 1, in posizione, MoveToIndex and giocatore alike, while the combo
    // boxes count from 0.
    EXPECT_EQ(f->posizione(), 1);
    EXPECT_FALSE(f->btnPrec->isEnabled());
    EXPECT_TRUE(f->btnSucc->isEnabled());
    // The editor holds one transaction open from its opening. Annulla relies on it to undo
    // everything, and the depth must be back to 0 once the editor is left.
    EXPECT_EQ(db.ProfonditaTransazioni(), 1);
    // Page Up on the first team changes nothing; Page Down shows the next.
    QTest::keyClick(f->grdSq, Qt::Key_PageUp);
    // The two page keys go to different controls, the list and the name field, so paging through
    // the teams has to work from either of them.
    EXPECT_EQ(f->cmbSq->currentIndex(), 0);
    QTest::keyClick(f->txtNome, Qt::Key_PageDown);
    EXPECT_EQ(f->cmbSq->currentText(), QStringLiteral("Atalanta"));
    // The kit and utilities pages hide the matchday; the import page hides the team.
    f->tabSq->setCurrentIndex(2);
    EXPECT_FALSE(f->cmbGior->isVisible());
    f->tabSq->setCurrentIndex(4);
    EXPECT_FALSE(f->cmbSq->isVisible());
    EXPECT_TRUE(f->cmbGior->isVisible());
    QTest::mouseClick(f->btnAnnulla, Qt::LeftButton);
    EXPECT_EQ(db.ProfonditaTransazioni(), 0);
}

// A player's name of 60 characters, the field's limit: the field "Nome" shows its start when
// the player is shown, and when he is shown again after another.
TEST_F(frmEdSqATest, ALongNameShowsItsStartInItsField)
{
    const QString lungo = QStringLiteral("Baretti Alessandro Maria Giovanni Battista degli Uberti Nobi");
    // Guards the fixture text itself: a shorter name would no longer test the limit of the field.
    ASSERT_EQ(lungo.size(), 60);
    auto f = apri();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    const qint32 id = f->txtID->text().toInt();
    // The first editor is left before the direct update. An update made while its transaction is
    // open would be undone by Annulla along with the rest.
    QTest::mouseClick(f->btnAnnulla, Qt::LeftButton);
    f.reset();
    db.archiveHandle().Execute(QStringLiteral("UPDATE GiocatoreA SET Nome = '%1' WHERE ID = %2;").arg(lungo).arg(id));
    f = apri();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    // The list is in the order of the names: the player is shown when the user comes to him.
    for (int passi = 0; f->txtID->text().toInt() != id && passi < f->numeroGiocatori(); ++passi)
        QTest::mouseClick(f->btnSucc, Qt::LeftButton);
    // The loop above gives up after one pass through the team, so this check tells a player found
    // from a player missed.
    ASSERT_EQ(f->txtNome->text(), lungo);
    // The name must be wider than the field, or its start would be visible whatever the cursor
    // position and the check below would prove nothing.
    ASSERT_GT(f->txtNome->fontMetrics().horizontalAdvance(lungo), f->txtNome->width());
    QString letto = NonLettoDalPrincipio(f->txtNome, lungo);
    EXPECT_TRUE(letto.isEmpty()) << qPrintable(letto);
    // The long name may have sorted to the end of the list, where there is no next player. The
    // test then steps back and forward instead, so that either way another player is shown in
    // between.
    const bool avanti = f->btnSucc->isEnabled();
    QTest::mouseClick(avanti ? f->btnSucc : f->btnPrec, Qt::LeftButton);
    QTest::mouseClick(avanti ? f->btnPrec : f->btnSucc, Qt::LeftButton);
    ASSERT_EQ(f->txtNome->text(), lungo);
    letto = NonLettoDalPrincipio(f->txtNome, lungo);
    EXPECT_TRUE(letto.isEmpty()) << "shown again: " << qPrintable(letto);
    QTest::mouseClick(f->btnAnnulla, Qt::LeftButton);
}

// The player list, first shown after the window took its size, lays its columns over its
// whole width, the names taking what the others leave, and shows every role word whole.
TEST_F(frmEdSqATest, TheListFirstShownFillsItsWidthWithEveryRoleWordWhole)
{
    auto f = apri();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    // The window grows while the list's page is still hidden. The events are processed before the
    // page is chosen, so the list meets its final size when it is first shown.
    f->resize(f->width() + 120, f->height());
    QApplication::processEvents();
    f->tabSq->setCurrentIndex(1);
    QApplication::processEvents();
    grid::GridView *lista = f->grdSq;
    int colonne = 0;
    for (int c = 0; c < lista->model()->columnCount(); ++c)
        if (!lista->isColumnHidden(c))
            colonne += lista->columnWidth(c);
    // The lower bound allows the width of the row header plus 8 pixels of slack. The upper bound
    // allows none, since wider columns would make the list scroll sideways.
    EXPECT_GE(colonne, lista->viewport()->width() - lista->verticalHeader()->width() - 8);
    EXPECT_LE(colonne, lista->viewport()->width());
    const grid::Grid &g = lista->grid();
    int centrocampisti = 0;
    for (int r = 1; r <= g.MaxRows(); ++r)
        if (g.GetText(6, r) == QLatin1String("Centrocampista")) {
            ++centrocampisti;
            // The grid counts columns from 1 and the view from 0, so column 6 of the grid is
            // column 5 of the view.
            EXPECT_LE(grid::textWidth(g, 6, r, lista->viewport(), {}), lista->columnWidth(5)) << "riga " << r;
        }
    // Without a midfielder in the team the loop would check nothing and still pass.
    EXPECT_GT(centrocampisti, 0);
}

// Compares a snapshot of the archive before and after. The inner block destroys the editor before
// the second snapshot is taken.
TEST_F(frmEdSqATest, AnEditedPlayerIsSavedWhenTheEditorMovesOnAndAnnullaUndoesIt)
{
    const QStringList prima = FotoArchivio(db);
    {
        auto f = apri();
        // The ID is taken before the edit, so that the check does not depend on the player's place
        // in a list ordered by name.
        const qint32 id = f->giocatore(2).ID;
        f->MoveToIndex(2);
        f->txtNome->setText(QStringLiteral("  ZZZ Ultimo  "));
        f->txtLuogo->setText(QStringLiteral("Roma"));
        // Going to the next player is what writes the edit. The read below uses the same database
        // inside the open transaction, so it sees the new values before any OK; the spaces around
        // the name are gone.
        QTest::mouseClick(f->btnSucc, Qt::LeftButton);
        cGiocatoreA g;
        g.ID = id;
        ASSERT_TRUE(LeggiGiocatoreA(db, g));
        EXPECT_EQ(g.Nome, QStringLiteral("ZZZ Ultimo"));
        EXPECT_EQ(g.LuogoDiNascita, QStringLiteral("Roma"));
        // Moving without edits writes nothing.
        EXPECT_FALSE(f->modificato());
        QTest::mouseClick(f->btnAnnulla, Qt::LeftButton);
    }
    EXPECT_EQ(FotoArchivio(db), prima);
}

// The unused record is added before the editor opens, so it lies outside the editor's transaction
// and only the clean-up can remove it.
TEST_F(frmEdSqATest, OKKeepsTheEditsAndACompactionRemovesUnusedGradeRecords)
{
    cPunteggio orfano = punteggioVuoto();
    // A value of its own makes the record new; otherwise the call could find an equal one already
    // in use and there would be nothing to remove.
    orfano.ValoreSpeciale = 77;
    ASSERT_TRUE(TrovaOAggiungiPunteggio(db, orfano));
    const int usati = ContaPunteggiUsati(db);
    // Proves that an unused record exists, without which the final comparison would pass even if
    // the clean-up did nothing.
    ASSERT_GT(ContaPunteggi(db), usati);
    auto f = apri();
    f->MoveToIndex(3);
    f->txtPeso->setText(QStringLiteral("91"));
    const qint32 id = f->giocatore(3).ID;
    stagione.f.ui.clear();
    // The button only announces the compaction. The work is done when the window is left, after
    // the transaction has ended.
    QTest::mouseClick(f->btnCompatta, Qt::LeftButton);
    EXPECT_EQ(stagione.f.ui.texts(), QStringList{QStringLiteral("Il database verrà compattato all'uscita di questa finestra.")});
    // The weight typed above has not been stored by moving to another player, so OK itself must
    // save the player on show before it commits.
    QTest::mouseClick(f->btnOk, Qt::LeftButton);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(db.ProfonditaTransazioni(), 0);
    cGiocatoreA g;
    g.ID = id;
    ASSERT_TRUE(LeggiGiocatoreA(db, g));
    EXPECT_EQ(g.Peso, 91);
    EXPECT_EQ(ContaPunteggi(db), usati);
}

// A league of version 6 with an archive of version 7, upgraded by its opening: the editor's
// compaction on OK leaves both files writable.
TEST_F(frmEdSqATest, TheCompactionAfterAnUpgradingOpeningLeavesTheLeagueWritable)
{
    // This must run before the editor opens, so that the editor works on the files just upgraded.
    apriDopoAggiornamento(stagione.f, Season::lega());
    auto f = apri();
    stagione.f.ui.clear();
    QTest::mouseClick(f->btnCompatta, Qt::LeftButton);
    QTest::mouseClick(f->btnOk, Qt::LeftButton);
    EXPECT_FALSE(f->isVisible());
    expectWritesReachTheFiles(stagione.f, Season::lega());
}

// The clean-up is not part of what Annulla undoes: it runs on the way out whichever button closes
// the window.
TEST_F(frmEdSqATest, CompactionAfterAnnullaStillRemovesUnusedRecords)
{
    cPunteggio orfano = punteggioVuoto();
    orfano.ValoreSpeciale = 78;
    ASSERT_TRUE(TrovaOAggiungiPunteggio(db, orfano));
    const int usati = ContaPunteggiUsati(db);
    auto f = apri();
    f->txtPeso->setText(QStringLiteral("55"));
    QTest::mouseClick(f->btnCompatta, Qt::LeftButton);
    // A second press does not withdraw the request. It shows the message again, hence the two
    // texts at the end, and the compaction still takes place.
    QTest::mouseClick(f->btnCompatta, Qt::LeftButton);
    QTest::mouseClick(f->btnAnnulla, Qt::LeftButton);
    EXPECT_EQ(ContaPunteggi(db), usati);
    EXPECT_EQ(stagione.f.ui.texts().size(), 2);
}

// Follows one team through its whole life, from 23 teams to 24 and back, with the refusals in
// between. The steps depend on each other: the rename needs the team added first, and the deletion
// needs the new name.
TEST_F(frmEdSqATest, TeamsAreAddedRenamedAndDeletedButReservedNamesAndUsedTeamsRefused)
{
    auto f = apri();
    // A reserved name is refused.
    quandoAppare<frmNome>([](frmNome &d) {
        // Small letters and outer spaces check that a reserved name is recognised in spite of
        // both.
        d.findChild<QLineEdit *>(QStringLiteral("txt"))->setText(QStringLiteral(" {serie estera} "));
        d.findChild<QPushButton *>(QStringLiteral("btnOk"))->click();
    });
    QTest::mouseClick(f->btnAddSquadra, Qt::LeftButton);
    EXPECT_EQ(f->cmbSq->count(), 23);
    EXPECT_EQ(stagione.f.ui.boxes().size(), 1);
    // A name with double quotes is stored with apostrophes. The box opens empty, not with
    // the name typed last.
    quandoAppare<frmNome>([](frmNome &d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Nuova squadra"));
        EXPECT_EQ(d.findChild<QLineEdit *>(QStringLiteral("txt"))->text(), QString());
        d.findChild<QLineEdit *>(QStringLiteral("txt"))->setText(QStringLiteral("Nuova \"Squadra\""));
        d.findChild<QPushButton *>(QStringLiteral("btnOk"))->click();
    });
    QTest::mouseClick(f->btnAddSquadra, Qt::LeftButton);
    ASSERT_EQ(f->cmbSq->count(), 24);
    // Adding a team leaves the selection where it was, so the new team must be looked up by name
    // before it can be used.
    EXPECT_EQ(f->cmbSq->currentIndex(), 0);
    const int nuova = squadraDi(*f, QStringLiteral("Nuova 'Squadra'"));
    ASSERT_GE(nuova, 0);
    cSquadraDiA s;
    // Each entry of the combo box carries the team's ID as its data, and the record is read by
    // that ID.
    s.ID = f->cmbSq->itemData(nuova).toInt();
    ASSERT_TRUE(LeggiSquadraDiA(db, s));
    // A new team starts with these shirt colours, in hexadecimal 0000FF, FF0000 and FFFFFF.
    EXPECT_EQ(s.ColoreMaglia1, 255);
    EXPECT_EQ(s.ColoreMaglia2, 16711680);
    EXPECT_EQ(s.ColoreMaglia3, 16777215);

    // Special teams cannot be renamed or deleted.
    f->cmbSq->setCurrentIndex(squadraDi(*f, QStringLiteral("{ELIMINATA}")));
    stagione.f.ui.clear();
    QTest::mouseClick(f->btnNomeSq, Qt::LeftButton);
    QTest::mouseClick(f->btnRimSq, Qt::LeftButton);
    // Exactly one text for each button: the refusal comes at once, with no request for
    // confirmation before it.
    EXPECT_EQ(stagione.f.ui.texts(),
              (QStringList{QStringLiteral("Le squadre {SERIE MINORE}, {SERIE ESTERA} ed {ELIMINATA} non possono essere "
                                          "rinominate."),
                           QStringLiteral("Le squadre {SERIE MINORE}, {SERIE ESTERA} ed {ELIMINATA} non possono essere "
                                          "eliminate.")}));
    // A team whose players are on the league's rosters is refused.
    f->cmbSq->setCurrentIndex(squadraDi(*f, QStringLiteral("Roma")));
    stagione.f.ui.clear();
    // The answer agrees to the deletion, so the refusal must come from the check on the rosters.
    // The two texts are the question and the refusal.
    stagione.f.ui.queueAnswer(ui::Answer::Ok);
    QTest::mouseClick(f->btnRimSq, Qt::LeftButton);
    EXPECT_GE(squadraDi(*f, QStringLiteral("Roma")), 0);
    EXPECT_EQ(stagione.f.ui.texts().size(), 2);
    // The new team is renamed, then deleted.
    f->cmbSq->setCurrentIndex(squadraDi(*f, QStringLiteral("Nuova 'Squadra'")));
    quandoAppare<frmNome>([](frmNome &d) {
        EXPECT_EQ(d.findChild<QLineEdit *>(QStringLiteral("txt"))->text(), QStringLiteral("Nuova 'Squadra'"));
        d.findChild<QLineEdit *>(QStringLiteral("txt"))->setText(QStringLiteral("Rinominata"));
        d.findChild<QPushButton *>(QStringLiteral("btnOk"))->click();
    });
    QTest::mouseClick(f->btnNomeSq, Qt::LeftButton);
    ASSERT_GE(squadraDi(*f, QStringLiteral("Rinominata")), 0);
    // After a rename, "Nuova squadra" opens empty too.
    quandoAppare<frmNome>([](frmNome &d) {
        EXPECT_EQ(d.findChild<QLineEdit *>(QStringLiteral("txt"))->text(), QString());
        // The window is closed with Annulla, so no team is added and the final count still holds.
        d.findChild<QPushButton *>(QStringLiteral("btnAnnulla"))->click();
    });
    QTest::mouseClick(f->btnAddSquadra, Qt::LeftButton);
    // The commands act on the team on show, so the renamed one is chosen before it is deleted.
    f->cmbSq->setCurrentIndex(squadraDi(*f, QStringLiteral("Rinominata")));
    stagione.f.ui.queueAnswer(ui::Answer::Ok);
    QTest::mouseClick(f->btnRimSq, Qt::LeftButton);
    EXPECT_EQ(squadraDi(*f, QStringLiteral("Rinominata")), -1);
    EXPECT_EQ(f->cmbSq->count(), 23);
}

TEST_F(frmEdSqATest, ANewPlayerBelongsToHisOriginBeforeHisFirstMatchday)
{
    auto f = apri();
    // Index 9 is matchday 10, which the dialog must then propose.
    f->cmbGior->setCurrentIndex(9);
    const qint32 squadra = f->cmbSq->currentData().toInt();
    quandoAppare<frmAddGioc>([](frmAddGioc &d) {
        EXPECT_EQ(d.cmbGior->currentText(), QStringLiteral("10"));
        d.txtNome->setText(QStringLiteral("AGGIUNTO Qui"));
        // The code is the handle by which the new player is found again in the database
        // afterwards.
        d.txtCodice->setText(QStringLiteral("31337"));
        // The 31st of February does not exist. The player is still added, and his date of birth is
        // stored as the archive's zero date.
        d.txtData->setText(QStringLiteral("31/02/1990"));
        // Chooses the foreign origin: he belongs to that special team for matchdays 1 to 9 and to
        // the team on show from 10 to 38.
        d.chkEstera->setChecked(true);
        d.findChild<QPushButton *>(QStringLiteral("btnOk"))->click();
    });
    QTest::mouseClick(f->btnAgg, Qt::LeftButton);
    const qint32 id = IdGiocatorePerCodice(db, 31337);
    ASSERT_NE(id, 0);
    cGiocatoreA g;
    g.ID = id;
    ASSERT_TRUE(LeggiGiocatoreA(db, g));
    EXPECT_EQ(g.DataDiNascita, dataZeroArchivio());
    // No price was typed in the dialog, so this is the value a new player gets.
    EXPECT_EQ(g.CostoDudud, 1);
    for (int giornata = 1; giornata <= 38; ++giornata)
        EXPECT_EQ(AppartenenzaDi(db, id, giornata)->idSquadra, giornata < 10 ? f->idSerieEstera() : squadra) << giornata;
    EXPECT_EQ(f->numeroGiocatori(), 31);
    // An empty name is refused and the window stays.
    quandoAppare<frmAddGioc>([this](frmAddGioc &d) {
        // The refused OK leaves the window open, so the action goes on to inspect it and must
        // close it with Annulla, or the outer click would not return.
        d.findChild<QPushButton *>(QStringLiteral("btnOk"))->click();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(stagione.f.ui.texts().last(), QStringLiteral("Il nome del giocatore deve essere definito."));
        d.findChild<QPushButton *>(QStringLiteral("btnAnnulla"))->click();
    });
    QTest::mouseClick(f->btnAgg, Qt::LeftButton);
    EXPECT_EQ(f->numeroGiocatori(), 31);
}

// The same button has two outcomes. A player on a roster is moved to another team from the
// matchday on show, while a player on none is deleted together with his memberships.
TEST_F(frmEdSqATest, APlayerOnARosterIsMovedNotRemovedAndAFreeOneIsRemoved)
{
    auto f = apri();
    f->cmbGior->setCurrentIndex(4);
    // The season's rosters hold 25 of 30 players of each team: find one on none.
    const auto tesserato = [this](qint32 id) {
        // The rosters are in the league's file, not in the archive, hence the other handle.
        dao::Recordset rs = db.leagueHandle().OpenRecordset(QStringLiteral("SELECT Count(*) FROM Tesserato WHERE IDGiocatore=")
                                                                + QString::number(id),
                                                            dao::dbOpenForwardOnly);
        const bool si = rs[0].Value().toInt() > 0;
        rs.Close();
        return si;
    };
    int libero = 0, preso = 0;
    // Looks for a team that has both kinds of player. Both positions are cleared for each team, so
    // that they refer to the same list when the loop ends.
    for (int s = 0; s < f->cmbSq->count() && (libero == 0 || preso == 0); ++s) {
        f->cmbSq->setCurrentIndex(s);
        libero = preso = 0;
        // The conditional expression picks the variable to assign: preso for a player on a roster,
        // libero otherwise. The last of each kind in the team wins.
        for (int p = 1; p <= f->numeroGiocatori(); ++p)
            (tesserato(f->giocatore(p).ID) ? preso : libero) = p;
    }
    ASSERT_NE(libero, 0);
    ASSERT_NE(preso, 0);
    // Positions shift when a player leaves the list, so both players are remembered by ID.
    const qint32 idPreso = f->giocatore(preso).ID;
    const qint32 idLibero = f->giocatore(libero).ID;
    f->MoveToIndex(preso);
    quandoAppare<frmScegliTrasferimento>([](frmScegliTrasferimento &d) {
        d.optEliminata->setChecked(true);
        d.findChild<QPushButton *>(QStringLiteral("btnOk"))->click();
    });
    QTest::mouseClick(f->btnRim, Qt::LeftButton);
    // Index 4 is matchday 5. Matchday 4 keeps the old team, and the move holds from 5 to the end
    // of the season.
    EXPECT_NE(AppartenenzaDi(db, idPreso, 4)->idSquadra, f->idEliminata());
    EXPECT_EQ(AppartenenzaDi(db, idPreso, 5)->idSquadra, f->idEliminata());
    EXPECT_EQ(AppartenenzaDi(db, idPreso, 38)->idSquadra, f->idEliminata());

    // The first removal changed the list, so the free player's position is looked up again.
    for (int p = 1; p <= f->numeroGiocatori(); ++p)
        if (f->giocatore(p).ID == idLibero)
            f->MoveToIndex(p);
    // No action is queued here: the player is on no roster, so the window for choosing a
    // destination is not expected.
    QTest::mouseClick(f->btnRim, Qt::LeftButton);
    EXPECT_EQ(IdGiocatorePerCodice(db, f->giocatore(1).CodiceDudud) != 0, true);
    cGiocatoreA g;
    g.ID = idLibero;
    // A marker to detect a missing record. The read returns true even when the ID does not exist
    // and then leaves the fields alone, so the unchanged name is the proof that he is gone.
    g.Nome = QStringLiteral("assente");
    ASSERT_TRUE(LeggiGiocatoreA(db, g));
    EXPECT_EQ(g.Nome, QStringLiteral("assente"));
    EXPECT_FALSE(AppartenenzaDi(db, idLibero, 1).has_value());
}

// The matchday on show is 10 and the dialog proposes the next, 11. The player keeps his team up to
// 10 and belongs to the new one from 11 to 38.
TEST_F(frmEdSqATest, ATransferMovesThePlayerFromTheChosenMatchday)
{
    auto f = apri();
    f->cmbGior->setCurrentIndex(9);
    f->MoveToIndex(2);
    const qint32 id = f->giocatore(2).ID;
    const qint32 prima = AppartenenzaDi(db, id, 10)->idSquadra;
    qint32 lazio = 0;
    quandoAppare<frmTrasferisci>([&lazio](frmTrasferisci &d) {
        EXPECT_EQ(d.cmbGior->currentText(), QStringLiteral("11"));
        d.cmbSq->setCurrentIndex(d.cmbSq->findText(QStringLiteral("Lazio")));
        // The ID of the chosen team is passed out through the captured variable, which outlives
        // the dialog because the click returns only afterwards.
        lazio = d.cmbSq->currentData().toInt();
        d.findChild<QPushButton *>(QStringLiteral("btnOk"))->click();
    });
    QTest::mouseClick(f->btnTras, Qt::LeftButton);
    EXPECT_EQ(AppartenenzaDi(db, id, 10)->idSquadra, prima);
    EXPECT_EQ(AppartenenzaDi(db, id, 11)->idSquadra, lazio);
    EXPECT_EQ(AppartenenzaDi(db, id, 38)->idSquadra, lazio);
}

TEST_F(frmEdSqATest, FindGoesThroughTheTeamsAndARepeatContinues)
{
    auto f = apri();
    quandoAppare<frmCerca>([](frmCerca &d) {
        // Small letters and only a part of the name: the search ignores case and matches within
        // it.
        d.findChild<QLineEdit *>(QStringLiteral("txtNome"))->setText(QStringLiteral("giocatore 30"));
        d.findChild<QPushButton *>(QStringLiteral("btnCerca"))->click();
    });
    QTest::mouseClick(f->btnCerca, Qt::LeftButton);
    EXPECT_EQ(f->cmbSq->currentText(), QStringLiteral("Ascoli"));
    EXPECT_TRUE(f->txtNome->text().endsWith(QStringLiteral("Giocatore 30")));
    EXPECT_EQ(f->tabSq->currentIndex(), 0);
    // With Ctrl the search goes on from the last found, into the next team.
    QTest::mouseClick(f->btnCerca, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(f->cmbSq->currentText(), QStringLiteral("Atalanta"));
    EXPECT_TRUE(f->txtNome->text().startsWith(QStringLiteral("ATA")));
    quandoAppare<frmCerca>([](frmCerca &d) {
        d.findChild<QLineEdit *>(QStringLiteral("txtNome"))->setText(QStringLiteral("nessuno così"));
        d.findChild<QPushButton *>(QStringLiteral("btnCerca"))->click();
    });
    QTest::mouseClick(f->btnCerca, Qt::LeftButton);
    EXPECT_EQ(stagione.f.ui.texts().last(), QStringLiteral("Il giocatore indicato non è stato trovato."));
}

// The first press shows the case without duplicates, so the rows found afterwards can only come
// from the edit.
TEST_F(frmEdSqATest, DuplicateCodesAreListed)
{
    auto f = apri();
    QTest::mouseClick(f->btnDuplicati, Qt::LeftButton);
    EXPECT_EQ(stagione.f.ui.texts(), QStringList{QStringLiteral("Non ci sono giocatori duplicati.")});
    f->MoveToIndex(1);
    f->txtCodice->setText(QStringLiteral("102"));
    // Moving on saves the changed code; the search for duplicates can then find it in the archive.
    QTest::mouseClick(f->btnSucc, Qt::LeftButton);
    QTest::mouseClick(f->btnDuplicati, Qt::LeftButton);
    // Asks for the grid's own hidden flag, which unlike isVisible does not depend on the page that
    // is open.
    EXPECT_FALSE(f->grdDupe->isHidden());
    EXPECT_EQ(f->grdDupe->grid().MaxRows(), 2);
    EXPECT_EQ(f->grdDupe->grid().GetText(1, 1), QStringLiteral("102"));
}

// A kit has no save button of its own: choosing another team is what stores it, and it must go to
// the team being left, not to the one just chosen.
TEST_F(frmEdSqATest, AKitChangedIsStoredForTheTeamShownWhenAnotherIsChosen)
{
    auto f = apri();
    f->tabSq->setCurrentIndex(2);
    const qint32 ascoli = f->cmbSq->currentData().toInt();
    EXPECT_FALSE(f->btnPrevMaglietta->isEnabled());
    QTest::mouseClick(f->btnSuccMaglietta, Qt::LeftButton);
    // Colour 5 is the field ColorePantaloncino2, as the record read below shows. The single step
    // forward took the shirt type from 1 to 2.
    f->scegliColore(5, 0x00FF00);
    f->cmbSq->setCurrentIndex(1);
    cSquadraDiA s;
    s.ID = ascoli;
    ASSERT_TRUE(LeggiSquadraDiA(db, s));
    EXPECT_EQ(s.ColorePantaloncino2, 0x00FF00);
    EXPECT_EQ(s.TipoMaglia, 2);
    f->cmbSq->setCurrentIndex(0);
    // Back on the first team, the colour is read from the archive again, so this checks the
    // loading as well as the storing.
    EXPECT_EQ(f->colore(5), 0x00FF00);
    QTest::mouseClick(f->btnAnnulla, Qt::LeftButton);
    ASSERT_TRUE(LeggiSquadraDiA(db, s));
    EXPECT_NE(s.ColorePantaloncino2, 0x00FF00);
}

// The league's own archive file, found whatever the case of its name.
QString fileArchivioProprio(LeagueDb &db)
{
    const QString atteso = Season::lega().fileArchivio();
    // The file may lie in any folder below the data folder, so the search goes through all of
    // them. Without a match the result is empty, which the caller must check.
    QDirIterator it(db.cartellaDati().percorso(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString percorso = it.next();
        if (QFileInfo(percorso).fileName().compare(atteso, Qt::CaseInsensitive) == 0)
            return percorso;
    }
    return {};
}

QByteArray contenuto(const QString &percorso)
{
    QFile file(percorso);
    // A file that cannot be opened gives an empty array, the same as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Covers nothing to offer, the list left with Annulla, and the merge. Each step needs the one
// before to have left the archive unchanged.
TEST_F(frmEdSqATest, AnotherArchiveOfTheSeasonIsMergedAndAnnullaUndoesIt)
{
    const QString proprio = fileArchivioProprio(db);
    ASSERT_FALSE(proprio.isEmpty());
    const QStringList prima = FotoArchivio(db);
    {
        // Only the league's own archive: nothing to offer.
        auto f = apri();
        stagione.f.ui.clear();
        QTest::mouseClick(f->btnImportaArchivio, Qt::LeftButton);
        EXPECT_EQ(stagione.f.ui.texts(), QStringList{QStringLiteral("Non ci sono altri archivi in questo anno calcistico.")});
        QTest::mouseClick(f->btnAnnulla, Qt::LeftButton);
    }
    // One more archive of the season and one of another year.
    const QString cartella = QFileInfo(proprio).absolutePath();
    // The name is made of a fixed start, the year and a title. For the season 2006 only "SerieB"
    // may be offered, not the 2005 copy nor the league's own archive.
    const QString altro = QDir(cartella).filePath(QStringLiteral("ArchivioA2006SerieB.qva"));
    ASSERT_TRUE(QFile::copy(proprio, altro));
    ASSERT_TRUE(QFile::copy(proprio, QDir(cartella).filePath(QStringLiteral("ArchivioA2005Vecchio.qva"))));
    // The source's bytes are kept to check at the end that the import only reads it.
    const QByteArray fonte = contenuto(altro);

    auto f = apri();
    QStringList offerti;
    // Annulla in the list changes nothing.
    quandoAppare<frmSelezione>([&offerti](frmSelezione &d) {
        for (int i = 0; i < d.findChild<QListWidget *>(QStringLiteral("lst"))->count(); ++i)
            offerti << d.findChild<QListWidget *>(QStringLiteral("lst"))->item(i)->text();
        d.findChild<QPushButton *>(QStringLiteral("btnAnnulla"))->click();
    });
    QTest::mouseClick(f->btnImportaArchivio, Qt::LeftButton);
    EXPECT_EQ(offerti, QStringList{QStringLiteral("SerieB")});
    EXPECT_EQ(f->cmbSq->count(), 23);

    // A copy of this very archive: the import asks before it adds its players a second time.
    quandoAppare<frmSelezione>([](frmSelezione &d) {
        d.findChild<QListWidget *>(QStringLiteral("lst"))->setCurrentRow(0);
        d.findChild<QPushButton *>(QStringLiteral("btnOk"))->click();
    });
    stagione.f.ui.clear();
    // The players are the same as those already present, which brings up one question; this answer
    // lets the import go on.
    stagione.f.ui.queueAnswer(ui::Answer::Yes);
    QTest::mouseClick(f->btnImportaArchivio, Qt::LeftButton);
    EXPECT_EQ(stagione.f.ui.boxes().size(), 1);
    // Twenty teams more, a name of both archives listed twice, the special teams once.
    EXPECT_EQ(f->cmbSq->count(), 43);
    EXPECT_EQ(f->cmbSq->currentIndex(), 0);
    EXPECT_EQ(f->cmbSq->itemText(0), QStringLiteral("Ascoli"));
    EXPECT_EQ(f->cmbSq->itemText(1), QStringLiteral("Ascoli"));
    EXPECT_GE(f->cmbSq->findText(QStringLiteral("{ELIMINATA}")), 0);
    EXPECT_EQ(f->cmbGior->currentText(), QStringLiteral("38"));
    EXPECT_EQ(f->numeroGiocatori(), 30);
    EXPECT_FALSE(f->lblFase->isVisible());
    EXPECT_EQ(contenuto(altro), fonte);
    QTest::mouseClick(f->btnAnnulla, Qt::LeftButton);
    // The whole merge was made inside the editor's transaction, so Annulla brings back exactly the
    // first snapshot.
    EXPECT_EQ(FotoArchivio(db), prima);
}

TEST_F(frmEdSqATest, TheRosterFileOfTheChosenMatchdayIsImportedAndCtrlReadsTheExtendedLines)
{
    auto f = apri();
    f->cmbGior->setCurrentIndex(9);
    // Every player of the matchday listed, the first of the team on show with a new price
    // and an extended line's birthplace (which only a new player would take).
    QStringList linee;
    // The lines cover the whole matchday, so that the import finds no player missing. The price 37
    // and the extra fields are the same on every line.
    for (const RigaVotiTest &v : RigheStagione(db, 10))
        linee << RigaRoseTest(v.codice, v.nome, v.ruolo, v.squadra, QStringLiteral("37"), QStringLiteral("0"),
                              {QStringLiteral("Napoli"), QStringLiteral("01/02/1980"), QStringLiteral("180"),
                               QStringLiteral("75")});
    // A copy taken before the import, to compare with afterwards.
    const cGiocatoreA primo = f->giocatore(1);
    // The file must have the folder and name the editor looks for at matchday 10, and the key
    // meant for roster files.
    ScriviFileKrv(QDir(CartellaRose(db)).filePath(NomeFileRose(10)), ChiaviFileKrv::predefinite().rose, linee);
    QTest::mouseClick(f->btnImporta, Qt::LeftButton, Qt::ControlModifier);
    // Ctrl asks for the extended lines for this one import and does not leave the setting on.
    EXPECT_FALSE(f->formatoEsteso());
    EXPECT_EQ(stagione.f.ui.texts(), QStringList{});
    // Makes sure that 37 really is a change; otherwise the next check would pass without an
    // import.
    ASSERT_NE(primo.CostoDudud, 37);
    EXPECT_EQ(f->giocatore(1).CostoDudud, 37);
    cGiocatoreA g;
    g.ID = primo.ID;
    ASSERT_TRUE(LeggiGiocatoreA(db, g));
    EXPECT_EQ(g.CostoDudud, 37);
    // He was already in the archive, so only his price changes: the birthplace from the extended
    // line is ignored.
    EXPECT_EQ(g.LuogoDiNascita, primo.LuogoDiNascita);
    EXPECT_FALSE(f->lblFase->isVisible());
    QTest::mouseClick(f->btnAnnulla, Qt::LeftButton);
    ASSERT_TRUE(LeggiGiocatoreA(db, g));
    EXPECT_EQ(g.CostoDudud, primo.CostoDudud);
}

TEST_F(frmEdSqATest, TheCleanUpRelayRedrawsEveryTwentyFiveRecords)
{
    QLabel etichetta;
    QProgressBar barra, percentuale;
    percentuale.setRange(0, 100);
    AvanzamentoQt relay(&etichetta, &barra, &percentuale, nullptr, 25);
    relay.setMaximum(60);
    QList<int> mostrati;
    QObject::connect(&percentuale, &QProgressBar::valueChanged, [&mostrati](int v) { mostrati << v; });
    for (int v = 0; v <= 60; ++v)
        relay.setValue(v);
    // With a step of 25 and a maximum of 60, the bar moves at 0, 25 and 50. 25 of 60 is 41.67,
    // rounded to 42, and 50 of 60 is 83.33, rounded to 83. 60 is no multiple of 25, so 100 is not
    // shown.
    EXPECT_EQ(mostrati, (QList<int>{0, 42, 83}));
}

TEST_F(frmEdSqATest, TheListIsExportedAsAPageAWorkbookAndATextAndSentWithItsSubject)
{
    // Pairs an entry of the destination list with the file it must produce. The names come from
    // the archive and its year.
    const struct
    {
        int destinazione;
        const char *file;
    } casi[] = {{1, "ArchivioA2006.htm"}, {2, "ArchivioA2006.xlsx"}, {3, "ArchivioA2006.tab"}};
    QStringList allegati;
    QString oggetto;
    ServiziEdSqA servizi;
    // Stands in for the mail program: it notes what would be sent and reports success. The
    // variables it captures are declared before the editor, so they outlive it.
    servizi.inviaPosta = [&](QStringList &a, QString &o, QString &) {
        for (const QString &p : a)
            allegati << QFileInfo(p).fileName();
        oggetto = o;
        return true;
    };
    auto f = apri(servizi);
    const QString cartella = QDir(stagione.f.folder.path()).filePath(QStringLiteral("export"));
    QDir().mkpath(cartella);
    for (const auto &c : casi) {
        // Answers one request for a folder, so it is queued again for each export.
        stagione.f.ui.queueFolder(cartella);
        quandoAppare<frmStampa>([&c](frmStampa &d) {
            d.cmbSel->setCurrentIndex(c.destinazione);
            d.optTutte->setChecked(true);
            d.findChild<QPushButton *>(QStringLiteral("btnOk"))->click();
        });
        QTest::mouseClick(f->btnEsporta, Qt::LeftButton);
        EXPECT_TRUE(QFileInfo::exists(QDir(cartella).filePath(QString::fromLatin1(c.file)))) << c.file;
    }
    const QString tab = QString::fromLatin1(QFile(QDir(cartella).filePath(QStringLiteral("ArchivioA2006.tab"))).readAll());
    QFile testo(QDir(cartella).filePath(QStringLiteral("ArchivioA2006.tab")));
    ASSERT_TRUE(testo.open(QIODevice::ReadOnly));
    // Twenty teams of thirty players make 600 lines, and the file must hold more than those.
    EXPECT_GT(testo.readAll().count('\n'), 600);

    // Sending as tab-separated text: one attachment, and no ExpTemp left.
    quandoAppare<frmStampa>([](frmStampa &d) {
        d.cmbSel->setCurrentIndex(6);
        d.findChild<QPushButton *>(QStringLiteral("btnOk"))->click();
    });
    QTest::mouseClick(f->btnInvia, Qt::LeftButton);
    EXPECT_EQ(allegati, QStringList{QStringLiteral("ArchivioA2006.tab")});
    EXPECT_EQ(oggetto, OggettoPostaArchivio(db.NomeLegaCorrente()));
    EXPECT_FALSE(QFileInfo::exists(QDir(stagione.f.folder.path()).filePath(QStringLiteral("ExpTemp"))));
    // The spaces around the league's name are dropped before it goes into the brackets.
    EXPECT_EQ(OggettoPostaArchivio(QStringLiteral(" Lega Amici ")), QStringLiteral("Archivio A [Lega Amici]"));
}

TEST_F(frmEdSqATest, ThePrintoutCarriesItsHeaderAndPageNumbers)
{
    // The text of the PDF can only be read with this external program, so a machine without it
    // skips the test instead of failing it.
    if (!shell::programExists(QStringLiteral("pdftotext")))
        GTEST_SKIP() << "pdftotext is missing (poppler-utils, scripts/deps.sh)";
    // Declared before the editor, which keeps a pointer to it, and sent to a file so that no
    // printer is needed.
    grid::QtPrintEngine stampante;
    const QString pdf = QDir(stagione.f.folder.path()).filePath(QStringLiteral("archivio.pdf"));
    stampante.setPdfOutput(pdf);
    ServiziEdSqA servizi;
    servizi.stampante = &stampante;
    auto f = apri(servizi);
    // Index 11 is matchday 12, the number expected in the header below.
    f->cmbGior->setCurrentIndex(11);
    quandoAppare<frmStampa>([](frmStampa &d) {
        EXPECT_EQ(d.cmbSel->currentIndex(), 0);
        EXPECT_EQ(d.cmbOrdA[0]->currentText(), QStringLiteral("Nome"));
        d.optTutte->setChecked(true);
        d.chkAnte->setChecked(false);
        d.findChild<QPushButton *>(QStringLiteral("btnOk"))->click();
    });
    QTest::mouseClick(f->btnStampa, Qt::LeftButton);
    const auto r = shell::runAndWait(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, pdf + QStringLiteral(".txt")});
    ASSERT_EQ(r.exitCode, 0);
    QFile file(pdf + QStringLiteral(".txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString testo = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(testo.contains(QStringLiteral("Quorvane 2006 - Vantor Edition - Archivio A Standard anno 2006, giornata 12")));
    // A form feed separates the pages. If the text ends with one, their number is the number of
    // pages; if not, the last page has none and is added.
    const qsizetype pagine = testo.count(u'\f') + (testo.endsWith(u'\f') ? 0 : 1);
    ASSERT_GE(pagine, 2);
    // The total printed on page 2 must equal the number of times a page label occurs, so a wrong
    // total or a page without its label makes the check fail.
    EXPECT_TRUE(testo.contains(QStringLiteral("Pagina 2 di ") + QString::number(testo.count(QStringLiteral("Pagina ")))));
}

} // namespace
