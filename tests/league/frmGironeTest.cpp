// The group editor driven through its controls.
#include "common/WindowPlacement.h"
#include "db/fixtures/Entries.h"
#include "db/fixtures/GroupQueries.h"
#include "db/fixtures/Groups.h"
#include "db/fixtures/Matchdays.h"
#include "db/fixtures/Passes.h"
#include "db/fixtures/Placings.h"
#include "league/gui/GriglieLega.h"
#include "league/gui/frmAddClassifica.h"
#include "league/gui/frmGiornata.h"
#include "league/gui/frmGirone.h"
#include "league/gui/frmIncontro.h"
#include "league/gui/frmIscriviSquadra.h"
#include "league/gui/frmPassaggio.h"
#include "tests/league/ModalHelpers.h"
#include "tests/league/SchemeFixture.h"
#include "tests/support/Season.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <memory>

namespace qvr::test {

// Opens the group editor window on a test database, works its buttons, boxes and grids as a user
// would, and checks both what the window shows and what the tables hold. The fixture begins one
// transaction before a window opens and the window adds its own, so the depth is 2 while it is
// open and 1 after OK, Cancel or a deletion. Rows are prepared first, then apri shows the window,
// and letto reads the group back at any moment. Dialog handlers and scripted answers must be in
// place before the click that needs them. The last test works on a whole season instead of the
// fixture.
class frmGironeTest : public SchemeFixture
{
protected:
    // Member initializers run before this body, so the group g is created outside the transaction
    // begun here.
    frmGironeTest() { db.IniziaTransazione(); } // the scheme editor's level

    // The ids reach the window through its text boxes, and they go in before show() so that the
    // grids are filled when a test reads them. The caller owns the window, which therefore still
    // exists after it has closed itself and can be asked isVisible().
    std::unique_ptr<frmGirone> apri(qint32 idGirone)
    {
        auto w = std::make_unique<frmGirone>(db, smart, FinestreSchema{}, nullptr);
        w->txtIDCompetizione()->setText(QString::number(coppa));
        w->txtIDGirone()->setText(QString::number(idGirone));
        w->show();
        return w;
    }

    // Reads through the same connection the window writes to, so changes that are not committed
    // yet are seen too. The tests depend on this to tell what is stored before OK.
    cGirone letto(qint32 id)
    {
        cGirone x;
        x.ID = id;
        LeggiGirone(db, x);
        return x;
    }

    // Gives an empty string when no message has been shown, because last() may not be called on an
    // empty list.
    QString ultimoMessaggio() { return f.ui.texts().isEmpty() ? QString() : f.ui.texts().last(); }

    SmartDialogs smart{f.folder.path(), [] { return QString(); }};
    qint32 g = girone(coppa, QStringLiteral("Girone A"));
};

TEST_F(frmGironeTest, AnEmptyGroupOpensWithItsCommandsOffAndOkAsksForACriterion)
{
    // A placing of 3 for position 1, although no team holds that position. It gives the placing
    // grid no row, and the count near the end of the test finds it gone from the table.
    AggiungiPiazzamento(db, cPiazzamento{g, 1, 3});
    auto w = apri(g);
    EXPECT_EQ(w->lblIDGirone()->text(), QString::number(g));
    EXPECT_EQ(w->txtNomeGirone()->text(), QStringLiteral("Girone A"));
    EXPECT_EQ(w->grdSquadre()->rowCount(), 0);
    EXPECT_EQ(w->grdPia()->rowCount(), 0);
    // These commands act on an existing row, so with every grid empty they must be off. The
    // streamed name tells which button failed.
    for (const char *spento : {"btnModSquadra", "btnSquadraSu", "btnSquadraGiu", "btnRimSquadra", "btnModIncontro",
                               "btnRimIncontro", "btnRimClassifica", "btnSpostaSu", "btnSpostaGiu", "btnModPassaggio",
                               "btnRimPassaggio"})
        EXPECT_FALSE(controllo(*w, spento)->isEnabled()) << spento;
    EXPECT_TRUE(controllo(*w, "btnAddSquadra")->isEnabled());
    EXPECT_TRUE(w->chkConf()->isChecked());
    EXPECT_TRUE(w->chkRigori()->isChecked());

    QTest::mouseClick(w->chkSupplementari(), Qt::LeftButton); // now off
    clic(*w, "btnOk");
    EXPECT_EQ(ultimoMessaggio(), QStringLiteral("Deve essere definita almeno una classifica."));
    EXPECT_TRUE(w->isVisible());
    // OK was refused, yet the row already has the box off: the change sits inside the window's
    // open transaction, where Cancel can still undo it.
    EXPECT_FALSE(letto(g).Supplementari);
    EXPECT_EQ(conta(db, QStringLiteral("Piazzamento"), QStringLiteral("IDGirone=%1").arg(g)), 0);
    // The fixture's level plus the window's: a refused OK must leave the window's transaction open
    // for further editing.
    EXPECT_EQ(db.ProfonditaTransazioni(), 2);
}

TEST_F(frmGironeTest, AHeadToHeadFirstCriterionIsRefusedWithTheTwelveLineMessage)
{
    // Only the second argument differs from the criterio(g, 1, 1) of the tests where OK goes
    // through, so the kind of criterion is what causes the refusal.
    criterio(g, 2, 1);
    auto w = apri(g);
    // A name put in with setText is not stored until OK, unlike typed keys. The old name read
    // below therefore shows that the check comes before the writing.
    w->txtNomeGirone()->setText(QStringLiteral("Altro"));
    clic(*w, "btnOk");
    EXPECT_EQ(ultimoMessaggio().count(u'\n'), 12);
    EXPECT_EQ(letto(g).Nome, QStringLiteral("Girone A")); // nothing written
    EXPECT_TRUE(w->isVisible());
}

TEST_F(frmGironeTest, OkRenumbersGapsCarriesThePairingsAndCommits)
{
    criterio(g, 1, 1);
    iscrivi(g, squadre[0], 1);
    iscrivi(g, squadre[1], 3);
    iscrivi(g, squadre[2], 4);
    // The pairing is between positions 3 and 4, held by squadre[1] and squadre[2]. When the gap at
    // 2 is closed they move to 2 and 3, and the pairing must follow them, or it would name other
    // teams.
    accoppiamento(g, giornata(), 1, 3, 4);
    auto w = apri(g);
    clic(*w, "btnOk");
    // All the messages are searched, so this one need not be the last.
    EXPECT_TRUE(f.ui.texts().contains(QStringLiteral("La lista delle squadre non ha tutte le posizioni contigue. Verranno "
                                                     "ora modificate automaticamente.")));
    EXPECT_FALSE(w->isVisible());
    // Only the window's level is closed. The fixture's is still open, as the scheme editor's would
    // be.
    EXPECT_EQ(db.ProfonditaTransazioni(), 1);
    EXPECT_EQ(posizioniIscritte(g), (QList<QPair<qint32, int>>{{squadre[0], 1}, {squadre[1], 2}, {squadre[2], 3}}));
    QList<cAccoppiamento> a;
    ListaAccoppiamentiGirone(db, g, a);
    EXPECT_EQ(a.first().PosCasa, 2);
    EXPECT_EQ(a.first().PosFuori, 3);
}

TEST_F(frmGironeTest, APairingBeyondThePositionsKeepsTheWindowOpen)
{
    criterio(g, 1, 1);
    // Positions count from 1, so four teams fill 1 to 4 and the 5 in the first pairing below names
    // a position nobody holds.
    for (int i = 0; i < 4; ++i)
        iscrivi(g, squadre[i], i + 1);
    const qint32 gio = giornata();
    accoppiamento(g, gio, 1, 1, 5);
    accoppiamento(g, gio, 2, 6, 0, 2); // a rest: never counted
    auto w = apri(g);
    clic(*w, "btnOk");
    EXPECT_TRUE(ultimoMessaggio().startsWith(QStringLiteral("La lista degli incontri è errata")));
    EXPECT_EQ(f.ui.boxes().last().icon, ui::Icon::Critical);
    EXPECT_TRUE(w->isVisible());
}

TEST_F(frmGironeTest, TheTieBreaksFollowThePenaltiesBox)
{
    criterio(g, 1, 1);
    // The whole record is read before it is changed, so that AggiornaGirone writes the other
    // fields back as they were.
    cGirone x = letto(g);
    x.Rigori = false;
    // Drawing lots is stored as on while penalties are off, a state the boxes do not produce
    // themselves, since switching penalties off clears it.
    x.Sorteggia = true;
    x.TotaleSquadraED = false;
    AggiornaGirone(db, x);
    auto w = apri(g);
    EXPECT_TRUE(w->chkSorteggia()->isChecked());
    EXPECT_FALSE(w->chkSorteggia()->isEnabled());
    // Penalties were stored as off, so this first click turns them on. The tick already on
    // chkSorteggia must survive being enabled.
    QTest::mouseClick(w->chkRigori(), Qt::LeftButton);
    EXPECT_TRUE(w->chkSorteggia()->isEnabled());
    EXPECT_TRUE(w->chkSorteggia()->isChecked());
    // Ticked so that the next click has something to clear; otherwise the check on chkTS would
    // pass without proving anything.
    QTest::mouseClick(w->chkTS(), Qt::LeftButton);
    QTest::mouseClick(w->chkRigori(), Qt::LeftButton); // off again: both cleared and disabled
    EXPECT_FALSE(w->chkSorteggia()->isChecked() || w->chkTS()->isChecked());
    EXPECT_FALSE(w->chkTS()->isEnabled());
    clic(*w, "btnOk");
    const cGirone salvato = letto(g);
    EXPECT_FALSE(salvato.Rigori || salvato.Sorteggia || salvato.TotaleSquadraED);
}

TEST_F(frmGironeTest, ALinkToAGoneGroupOfGroupsIsSetBackToNone)
{
    cGirone x = letto(g);
    // No group of groups with this id is created here, so the link leads nowhere.
    x.IDGruppo = 9999;
    AggiornaGirone(db, x);
    const qint32 nord = gruppo(QStringLiteral("Nord"));
    auto w = apri(g);
    EXPECT_EQ(w->cmbGruppo()->currentText(), QStringLiteral("[Nessun gruppo]"));
    EXPECT_EQ(w->cmbGruppo()->itemText(1), QStringLiteral("Nord (%1)").arg(nord));
    // The correction is already in the table although OK has not been pressed: opening the window
    // is enough to write it.
    EXPECT_EQ(letto(g).IDGruppo, 0);
    w->cmbGruppo()->setCurrentIndex(1);
    // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the test
    // emits it itself. The new link is then read back without OK.
    emit w->cmbGruppo()->activated(1);
    EXPECT_EQ(letto(g).IDGruppo, nord);
}

TEST_F(frmGironeTest, NamesAreTypedWithoutQuotesAndStoredTrimmedWithApostrophes)
{
    criterio(g, 1, 1);
    auto w = apri(g);
    w->txtNomeGirone()->clear();
    w->txtNomeGirone()->setFocus();
    // The quote and the ampersand are dropped as they are typed, while the outer spaces stay in
    // the box and are trimmed only in the stored name.
    QTest::keyClicks(w->txtNomeGirone(), QStringLiteral(" Fin\"a&le "));
    EXPECT_EQ(w->txtNomeGirone()->text(), QStringLiteral(" Finale "));
    EXPECT_EQ(letto(g).Nome, QStringLiteral("Finale")); // written as it is typed
    // setText goes round the filter on typed keys, so the double quotes reach OK, which stores
    // them as apostrophes.
    w->txtNomeGirone()->setText(QStringLiteral("La \"finale\""));
    clic(*w, "btnOk");
    EXPECT_EQ(letto(g).Nome, QStringLiteral("La 'finale'"));
}

TEST_F(frmGironeTest, CancelUndoesEverythingAndTheDeletionCommitsItAll)
{
    criterio(g, 1, 1);
    iscrivi(g, squadre[0], 1);
    {
        // The inner block destroys this window before the next one is opened on the same database.
        auto w = apri(g);
        w->chkConf()->setChecked(false);
        QTest::keyClicks(w->txtNomeGirone(), QStringLiteral("X"));
        // The test chooses no row first, and the only team still goes, so the window opens with a
        // row ready for the command.
        clic(*w, "btnRimSquadra");
        EXPECT_EQ(w->grdSquadre()->rowCount(), 0);
        clic(*w, "btnAnnulla");
        EXPECT_EQ(db.ProfonditaTransazioni(), 1);
    }
    // The typed letter and the removal had both been made inside the window's transaction; the old
    // name and the one enrolled team show that Cancel rolled it back.
    EXPECT_EQ(letto(g).Nome, QStringLiteral("Girone A"));
    EXPECT_EQ(posizioniIscritte(g).size(), 1);

    const qint32 altro = girone(coppa, QStringLiteral("B"));
    {
        auto w = apri(altro);
        QTest::keyClicks(w->txtNomeGirone(), QStringLiteral("X"));
        // Each queued answer serves one question: the No keeps the window open, and the Yes lets
        // the same command delete the group and close it.
        f.ui.queueAnswer(ui::Answer::No);
        clic(*w, "btnEliminaGirone");
        EXPECT_TRUE(w->isVisible());
        f.ui.queueAnswer(ui::Answer::Yes);
        clic(*w, "btnEliminaGirone");
        EXPECT_FALSE(w->isVisible());
    }
    // The deletion ends the window's level without any OK, leaving only the fixture's.
    EXPECT_EQ(db.ProfonditaTransazioni(), 1);
    EXPECT_EQ(conta(db, QStringLiteral("Girone"), QStringLiteral("ID=%1").arg(altro)), 0);
}

TEST_F(frmGironeTest, TeamsAreEnrolledModifiedMovedAndRemoved)
{
    iscrivi(g, squadre[0], 1);
    // Position 2 is filled by a pass, the first of group B with a bonus of 1, and not by an
    // enrolled team. The grid lists both kinds, hence two rows.
    passaGirone(girone(coppa, QStringLiteral("B")), g, 1, 2, 0, 0, 1);
    auto w = apri(g);
    ASSERT_EQ(w->grdSquadre()->rowCount(), 2);
    EXPECT_EQ(w->grdSquadre()->item(1, frmGirone::SqSquadra)->text(), QStringLiteral("1a Girone B"));
    EXPECT_EQ(w->grdSquadre()->item(1, frmGirone::SqPos)->background().color(), QColor(192, 192, 192));

    // Enrol: the dialog offers the teams not enrolled yet.
    quandoAppare<frmIscriviSquadra>([&](frmIscriviSquadra &d) {
        // The click on btnAddSquadra does not return until the dialog closes, so everything done
        // in the dialog has to sit in this handler, set beforehand.
        EXPECT_EQ(d.findChild<QComboBox *>(QStringLiteral("cmbSq"))->count(), 5);
        EXPECT_EQ(d.findChild<QLineEdit *>(QStringLiteral("txtGio"))->text(), QStringLiteral("0"));
        d.findChild<QComboBox *>(QStringLiteral("cmbSq"))->setCurrentIndex(1);
        // Numbers are typed with a decimal comma, and the grid shows them with three decimals: 2,5
        // becomes 2,500.
        d.findChild<QLineEdit *>(QStringLiteral("txtBonusMalus"))->setText(QStringLiteral("2,5"));
        clic(d, "btnOk");
    });
    clic(*w, "btnAddSquadra");
    ASSERT_EQ(w->grdSquadre()->rowCount(), 3);
    EXPECT_EQ(w->grdSquadre()->item(2, frmGirone::SqSquadra)->text(), QStringLiteral("Corsari"));
    EXPECT_EQ(w->grdSquadre()->item(2, frmGirone::SqBM)->text(), QStringLiteral("2,500"));

    // The pass's bonus: an answer that is not a number changes nothing.
    SelezionaRiga(w->grdSquadre(), 1);
    // For a row that comes from a pass, the modify command asks for the bonus in an input box
    // instead of opening the enrolment dialog, so the answer is queued.
    f.ui.queueInput(QStringLiteral("molto"));
    clic(*w, "btnModSquadra");
    EXPECT_EQ(ultimoMessaggio(), QStringLiteral("Inserire un valore numerico."));
    f.ui.queueInput(QStringLiteral("-1,5"));
    clic(*w, "btnModSquadra");
    EXPECT_EQ(w->grdSquadre()->item(1, frmGirone::SqBM)->text(), QStringLiteral("-1,500"));

    // Up from row 3: it swaps with row 2 and stays selected.
    w->grdSquadre()->setCurrentCell(2, 0);
    clic(*w, "btnSquadraSu");
    EXPECT_EQ(w->grdSquadre()->currentRow(), 1);
    EXPECT_EQ(w->grdSquadre()->item(1, frmGirone::SqSquadra)->text(), QStringLiteral("Corsari"));
    // Corsari is now the middle row of three, so it can go both ways.
    EXPECT_TRUE(controllo(*w, "btnSquadraSu")->isEnabled());
    EXPECT_TRUE(controllo(*w, "btnSquadraGiu")->isEnabled());

    w->chkConf()->setChecked(false);
    clic(*w, "btnRimSquadra");
    EXPECT_EQ(w->grdSquadre()->rowCount(), 2);
}

TEST_F(frmGironeTest, PairingsAreAddedShiftedAndRemoved)
{
    iscrivi(g, squadre[0], 1);
    iscrivi(g, squadre[1], 2);
    const qint32 gio = giornata(QStringLiteral("1a di Andata"));
    auto w = apri(g);
    quandoAppare<frmIncontro>([&](frmIncontro &d) {
        EXPECT_EQ(d.findChild<QComboBox *>(QStringLiteral("cmbPosCasa"))->count(), 2);
        EXPECT_EQ(d.findChild<QComboBox *>(QStringLiteral("cmbGiornata"))->currentData().toInt(), gio);
        // The list starts at position 1, so index 1 is position 2, the value the grid shows below.
        d.findChild<QComboBox *>(QStringLiteral("cmbPosFuori"))->setCurrentIndex(1);
        d.findChild<QComboBox *>(QStringLiteral("cmbGiornataDiA"))->setCurrentIndex(32); // Serie A matchday 33 of the archive's 34
        clic(d, "btnOk");
    });
    clic(*w, "btnAddIncontro");
    ASSERT_EQ(w->grdIncontri()->rowCount(), 1);
    EXPECT_EQ(w->grdIncontri()->item(0, frmGirone::InFantagiornata)->text(), QStringLiteral("1a di Andata"));
    EXPECT_EQ(w->grdIncontri()->item(0, frmGirone::InFuori)->text(), QStringLiteral("2"));

    w->grdIncontri()->setCurrentCell(0, 0);
    // An input box closed without an answer gets the same message as a wrong one, and the pairing
    // stays where it is.
    f.ui.queueInput(std::nullopt);
    clic(*w, "btnSposta");
    EXPECT_EQ(ultimoMessaggio(), QStringLiteral("Inserire un numero positivo o negativo."));
    f.ui.queueInput(QStringLiteral("3"));
    clic(*w, "btnSposta");
    QList<cAccoppiamento> a;
    ListaAccoppiamentiGirone(db, g, a);
    // 33 plus 3 would be 36, but the shift stops at 34, the last matchday of the archive.
    EXPECT_EQ(a.first().GiornataDiA, 34);

    f.ui.queueAnswer(ui::Answer::No);
    clic(*w, "btnRimIncontro");
    EXPECT_EQ(w->grdIncontri()->rowCount(), 1);
    // No answer is queued this time and the removal goes through. The row did not have to be
    // chosen again after the No.
    clic(*w, "btnRimIncontro");
    EXPECT_EQ(w->grdIncontri()->rowCount(), 0);
}

TEST_F(frmGironeTest, AddingAPairingAndCancellingTheDialogStoresNothing)
{
    iscrivi(g, squadre[0], 1);
    giornata();
    auto w = apri(g);
    quandoAppare<frmIncontro>([](frmIncontro &d) { clic(d, "btnAnnulla"); });
    clic(*w, "btnAddIncontro");
    EXPECT_EQ(w->grdIncontri()->rowCount(), 0);
    // Cancelling the dialog must leave the window's own level open and nothing more: 1 from the
    // fixture and 1 from the window.
    EXPECT_EQ(db.ProfonditaTransazioni(), 2);
}

TEST_F(frmGironeTest, CriteriaAreAddedMovedAndRemoved)
{
    auto w = apri(g);
    for (int volta = 0; volta < 2; ++volta) {
        // A handler serves one dialog, so it is set again on each turn. Capturing volta by
        // reference is sound because the click below returns only after the handler has run.
        quandoAppare<frmAddClassifica>([&](frmAddClassifica &d) {
            // A criterion already in use is no longer offered: 16 the first time, 15 the second.
            EXPECT_EQ(d.findChild<QComboBox *>(QStringLiteral("cmbClass"))->count(), 16 - volta);
            d.findChild<QComboBox *>(QStringLiteral("cmbClass"))->setCurrentIndex(volta == 0 ? 12 : 0); // "Sorteggio", then "Punti"
            clic(d, "btnOk");
        });
        clic(*w, "btnAddClassifica");
    }
    ASSERT_EQ(w->grdClassifica()->rowCount(), 2);
    EXPECT_EQ(w->grdClassifica()->item(0, 1)->text(), QStringLiteral("Sorteggio"));
    w->grdClassifica()->setCurrentCell(1, 0);
    // "Punti" moves from the second row to the first and stays selected. There is nothing above it
    // any more, so Up goes off while Down stays on.
    clic(*w, "btnSpostaSu");
    EXPECT_EQ(w->grdClassifica()->item(0, 1)->text(), QStringLiteral("Punti"));
    EXPECT_EQ(w->grdClassifica()->currentRow(), 0);
    EXPECT_FALSE(controllo(*w, "btnSpostaSu")->isEnabled());
    EXPECT_TRUE(controllo(*w, "btnSpostaGiu")->isEnabled());
    clic(*w, "btnRimClassifica");
    ASSERT_EQ(w->grdClassifica()->rowCount(), 1);
    // "Punti" was removed from place 1, so "Sorteggio" moves up from place 2 and is numbered 1
    // again.
    EXPECT_EQ(w->grdClassifica()->item(0, 0)->text(), QStringLiteral("1"));
}

TEST_F(frmGironeTest, ModifyingAPassKeepsItsBonusAndAPassToAnotherLeagueCannotBeModified)
{
    const qint32 b = girone(coppa, QStringLiteral("B"));
    const qint32 c = girone(coppa, QStringLiteral("C"));
    // Position 1 of C is taken, which is why the pass dialog proposes 2 once C is chosen as
    // destination.
    iscrivi(c, squadre[0], 1);
    passaGirone(g, b, 1, 1, 0, 0, 2.5);
    // The trailing 88 names another league, and that makes this pass one that cannot be modified.
    // Neither 77 nor 88 is created by the test.
    passaGirone(g, 77, 2, 1, 0, 88);
    auto w = apri(g);
    ASSERT_EQ(w->grdPassaggi()->rowCount(), 2);
    EXPECT_EQ(w->grdPassaggi()->item(0, frmGirone::PaGirone)->text(), QStringLiteral("B (%1)").arg(b));

    w->grdPassaggi()->setCurrentCell(1, 0);
    clic(*w, "btnModPassaggio");
    EXPECT_EQ(ultimoMessaggio(), QStringLiteral("Non è possibile modificare i passaggi interlega. Eliminarlo e ricrearlo."));

    w->grdPassaggi()->setCurrentCell(0, 0);
    quandoAppare<frmPassaGirone>([&](frmPassaGirone &d) {
        EXPECT_FALSE(d.btnAltraLegaPart()->isEnabled());
        EXPECT_EQ(d.cmbXEsimo()->count(), 100);
        EXPECT_EQ(d.cmbGirDest()->currentData().toInt(), b);
        DialogoPassaggio::seleziona(d.cmbGirDest(), c);
        EXPECT_EQ(d.lblInPosizione()->text(), QStringLiteral("2"));
        clic(d, "btnOk");
    });
    clic(*w, "btnModPassaggio");
    // Source, destination and rank are enough to find the pass. Position and bonus are left unset
    // here and come from LeggiPassaGirone.
    cPassaGirone modificato;
    modificato.IDGirPart = g;
    modificato.IDGirDest = c;
    modificato.Xesimo = 1;
    ASSERT_TRUE(CercaPassaGirone(db, modificato));
    LeggiPassaGirone(db, modificato);
    EXPECT_EQ(modificato.InPosizione, 2);
    // The test never touches the bonus in the dialog, so the 2.5 of the pass to B must have been
    // carried over to the pass to C.
    EXPECT_EQ(modificato.PuntiBonusMalus, 2.5);
}

TEST_F(frmGironeTest, APassIsAddedFromTheDialogAndRemoved)
{
    const qint32 b = girone(coppa, QStringLiteral("B"));
    auto w = apri(g);
    quandoAppare<frmPassaGirone>([&](frmPassaGirone &d) {
        EXPECT_EQ(d.cmbGirPart()->currentData().toInt(), g);
        DialogoPassaggio::seleziona(d.cmbGirDest(), g);
        // A refused OK leaves the dialog open, so the same handler can correct the destination and
        // press OK again.
        clic(d, "btnOk"); // the same group: refused
        EXPECT_EQ(f.ui.texts().last(), QStringLiteral("Il girone di partenza e quello di destinazione non possono coincidere."));
        DialogoPassaggio::seleziona(d.cmbGirDest(), b);
        // Ranks start at 1, so index 1 is the second place, shown as 2 in the grid.
        d.cmbXEsimo()->setCurrentIndex(1);
        clic(d, "btnOk");
    });
    clic(*w, "btnAddPassaggio");
    ASSERT_EQ(w->grdPassaggi()->rowCount(), 1);
    EXPECT_EQ(w->grdPassaggi()->item(0, frmGirone::PaClass)->text(), QStringLiteral("2"));
    f.ui.queueAnswer(ui::Answer::No);
    w->grdPassaggi()->setCurrentCell(0, 0);
    clic(*w, "btnRimPassaggio");
    EXPECT_EQ(w->grdPassaggi()->rowCount(), 1);
    // The window reloaded after No: the row is chosen again.
    w->grdPassaggi()->setCurrentCell(0, 0);
    clic(*w, "btnRimPassaggio");
    EXPECT_EQ(w->grdPassaggi()->rowCount(), 0);
}

TEST_F(frmGironeTest, APlacingCellIsStoredWhenChanged)
{
    criterio(g, 1, 1);
    iscrivi(g, squadre[0], 1);
    iscrivi(g, squadre[1], 2);
    auto w = apri(g);
    ASSERT_EQ(w->grdPia()->rowCount(), 2);
    // Setting the edit role changes the item as a finished cell edit does, and the window stores
    // the value at once. Row 1 is position 2.
    w->grdPia()->item(1, frmGirone::PiaPiazzamento)->setData(Qt::EditRole, 7);
    // The 0 is only a starting value that the read must replace with 7.
    cPiazzamento p{g, 2, 0};
    LeggiPiazzamento(db, p);
    EXPECT_EQ(p.Piazzamento, 7);
}

// A fantasy matchday made inside "Modifica Incontro" is the one the new pairing goes on.
TEST(frmGironeStagione, APairingGoesOnTheFantasyMatchdayJustCreated)
{
    Season s;
    LeagueDb &db = s.db();
    SmartDialogs smart{s.f.folder.path(), [] { return QString(); }};
    const qint32 girone = s.competizioni.gironeCampionato;
    QList<cAccoppiamento> prima;
    // The pairings are listed before the window opens, so that the new one can be told apart by
    // its id afterwards.
    ListaAccoppiamentiGirone(db, girone, prima);
    db.IniziaTransazione(); // the scheme editor's level
    auto w = std::make_unique<frmGirone>(db, smart, FinestreSchema{}, nullptr);
    w->txtIDCompetizione()->setText(QString::number(s.competizioni.campionato));
    w->txtIDGirone()->setText(QString::number(girone));
    w->show();
    // Kept outside the handler because the dialog is gone by the time the choice is checked.
    QString scelta;
    quandoAppare<frmIncontro>([&](frmIncontro &d) {
        ASSERT_GT(d.findChild<QComboBox *>(QStringLiteral("cmbGiornata"))->count(), 1);
        // The second dialog opens from inside the first, so its handler is set here, just before
        // the click that waits for it.
        quandoAppare<frmGiornata>([](frmGiornata &g) {
            g.findChild<QLineEdit *>(QStringLiteral("txt"))->setText(QStringLiteral("Recupero 5a"));
            clic(g, "btnOk");
        });
        clic(d, "btnAddGiornata");
        // Read as soon as the inner dialog has closed: the new matchday must already be selected
        // without the test choosing it.
        scelta = d.findChild<QComboBox *>(QStringLiteral("cmbGiornata"))->currentText();
        d.findChild<QComboBox *>(QStringLiteral("cmbPosFuori"))->setCurrentIndex(1);
        d.findChild<QComboBox *>(QStringLiteral("cmbGiornataDiA"))->setCurrentIndex(36); // Serie A matchday 37
        clic(d, "btnOk");
    });
    clic(*w, "btnAddIncontro");
    EXPECT_EQ(scelta, QStringLiteral("Recupero 5a"));

    QList<cAccoppiamento> dopo;
    ListaAccoppiamentiGirone(db, girone, dopo);
    ASSERT_EQ(dopo.size(), prima.size() + 1);
    QList<cGiornata> giornate;
    ListaGiornate(db, giornate);
    ASSERT_FALSE(giornate.isEmpty());
    EXPECT_EQ(giornate.last().Desc, QStringLiteral("Recupero 5a"));
    // Looks for the pairing whose id was not there before, so the test does not depend on the
    // order of the list.
    const auto nuovo = std::find_if(dopo.cbegin(), dopo.cend(), [&](const cAccoppiamento &a) {
        return std::none_of(prima.cbegin(), prima.cend(), [&](const cAccoppiamento &p) { return p.ID == a.ID; });
    });
    ASSERT_NE(nuovo, dopo.cend());
    // The description checked above shows that the last matchday is the one just created, so its
    // id is the one to expect.
    EXPECT_EQ(nuovo->IDGiornata, giornate.last().ID);
    EXPECT_EQ(nuovo->GiornataDiA, 37);
}

} // namespace qvr::test
