// The small dialogs of the group editors: enrolment, pairing and fantasy matchday, passes.
#include "common/WindowPlacement.h"
#include "db/fixtures/Matchdays.h"
#include "db/fixtures/Passes.h"
#include "league/gui/frmGiornata.h"
#include "league/gui/frmIncontro.h"
#include "league/gui/frmIscriviSquadra.h"
#include "league/gui/frmPassaggio.h"
#include "tests/league/ModalHelpers.h"
#include "tests/league/SchemeFixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace qvr::test {

namespace {

// Chooses the entry with that item value, as a click on the list would.
void scegliDato(QComboBox *lista, qint32 valore)
{
    // A value missing from the list gives index -1, which in Qt clears the selection; a wrong
    // value therefore shows up later as an empty choice, not as an error here.
    lista->setCurrentIndex(lista->findData(valore));
}

} // namespace

class SchemeDialogsTest : public SchemeFixture
{
protected:
    SmartDialogs smart{f.folder.path(), [] { return QString(); }};
};

TEST_F(SchemeDialogsTest, TheEnrolDialogRefusesAMatchdayOutsideAByteAndLettersInThePoints)
{
    DomandaIscrizione domanda;
    domanda.squadre = {{QStringLiteral("Aquile"), squadre[0]}};
    frmIscriviSquadra d(db, smart, nullptr, domanda);
    d.show();
    auto *bonus = controllo<QLineEdit>(d, "txtBonusMalus");
    bonus->setFocus();
    // Real key presses are needed because the unwanted letter is dropped while typing; setting the
    // text directly would skip that filter.
    QTest::keyClicks(bonus, QStringLiteral("-1a,5"));
    EXPECT_EQ(bonus->text(), QStringLiteral("-1,5"));
    // 300 does not fit the 0 to 255 range, so OK must report it and leave the dialog open with its
    // contents, ready for a corrected value.
    controllo<QLineEdit>(d, "txtGio")->setText(QStringLiteral("300"));
    clic(d, "btnOk");
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(f.ui.texts().last(), QStringLiteral("La giornata di A di iscrizione deve essere un numero intero da 0 a 255."));
    controllo<QLineEdit>(d, "txtGio")->setText(QStringLiteral("13"));
    clic(d, "btnOk");
    EXPECT_FALSE(d.isVisible());
    ASSERT_TRUE(d.confermato());
    EXPECT_EQ(d.risposta().idSquadra, squadre[0]);
    EXPECT_EQ(d.risposta().idLega, 0);
    // The reply carries the points and the matchday as the text typed, comma included; turning
    // them into numbers is up to the caller.
    EXPECT_EQ(d.risposta().bonusMalus, QStringLiteral("-1,5"));
    EXPECT_EQ(d.risposta().giornata, QStringLiteral("13"));
}

TEST_F(SchemeDialogsTest, TheEnrolDialogWithoutATeamAsksForOneAndItsChangeWayWritesNothing)
{
    {
        frmIscriviSquadra d(db, smart);
        d.show();
        // Nothing played, and a new archive has matchdays 1 to 34: the first one.
        EXPECT_EQ(controllo<QLineEdit>(d, "txtGio")->text(), QStringLiteral("1"));
        EXPECT_TRUE(controllo<QComboBox>(d, "cmbSq")->isHidden()) << "no team of this league to offer";
        clic(d, "btnOk");
        EXPECT_EQ(f.ui.texts().last(), QStringLiteral("Selezionare una squadra da iscrivere."));
        d.close();
        // Closing the window without an accepted OK leaves it unconfirmed, which is what callers
        // must test before reading the reply.
        EXPECT_FALSE(d.confermato());
    }
    DomandaIscrizione modifica;
    // Naming an already enrolled team puts the dialog in its change mode: the team is shown as a
    // label, the other-league button is disabled, and OK no longer asks for a team.
    modifica.iscritta = QStringLiteral("Aquile");
    modifica.bonusMalus = QStringLiteral("2");
    frmIscriviSquadra d(db, smart, nullptr, modifica);
    d.show();
    EXPECT_FALSE(controllo<QPushButton>(d, "btnAltraLega")->isEnabled());
    EXPECT_EQ(controllo<QLabel>(d, "lblSquadra")->text(), QStringLiteral("Aquile"));
    clic(d, "btnOk");
    EXPECT_TRUE(d.confermato());
    // In change mode the team ID stays 0, so the caller must already know which enrolment it is
    // editing.
    EXPECT_EQ(d.risposta().idSquadra, 0);
    EXPECT_EQ(d.risposta().bonusMalus, QStringLiteral("2"));
    EXPECT_EQ(conta(db, QStringLiteral("CacheNomelega")), 0);
}

TEST_F(SchemeDialogsTest, ThePairingDialogManagesTheFantasyMatchdays)
{
    db.IniziaTransazione(); // the level the caller opens around the dialog
    frmIncontro d(db, smart);
    d.show();
    // With no fantasy matchday there is nothing to pair, rename or remove, so only adding one is
    // possible.
    EXPECT_EQ(controllo<QComboBox>(d, "cmbGiornata")->count(), 0);
    EXPECT_FALSE(controllo<QPushButton>(d, "btnOk")->isEnabled());
    EXPECT_FALSE(controllo<QPushButton>(d, "btnModGiornata")->isEnabled());
    EXPECT_FALSE(controllo<QPushButton>(d, "btnRimGiornata")->isEnabled());

    // The action has to be queued before the click: the button opens its dialog with exec(), and
    // the click returns only when that dialog has closed.
    quandoAppare<frmGiornata>([](frmGiornata &g) {
        EXPECT_EQ(g.windowTitle(), QStringLiteral("Fantagiornata"));
        g.findChild<QLineEdit *>(QStringLiteral("txt"))->setFocus();
        // The double quotes and the ampersand are typed but must not reach the stored name, which
        // comes out as 1a di Andata.
        QTest::keyClicks(g.findChild<QLineEdit *>(QStringLiteral("txt")), QStringLiteral("1a \"di\" &Andata"));
        clic(g, "btnOk");
    });
    clic(d, "btnAddGiornata");
    ASSERT_EQ(controllo<QComboBox>(d, "cmbGiornata")->count(), 1);
    EXPECT_EQ(controllo<QComboBox>(d, "cmbGiornata")->currentText(), QStringLiteral("1a di Andata"));
    EXPECT_TRUE(controllo<QPushButton>(d, "btnOk")->isEnabled());

    // A nameless matchday shows its ID; renaming starts from that text.
    const qint32 anonima = giornata();
    // This matchday was added straight to the database behind the open dialog, so the list has to
    // be filled again before it can be chosen.
    d.CaricaComboGiornate();
    scegliDato(controllo<QComboBox>(d, "cmbGiornata"), anonima);
    EXPECT_EQ(controllo<QComboBox>(d, "cmbGiornata")->currentText(), QStringLiteral("[%1]").arg(anonima));
    // Capturing by reference is sound here because the action runs inside the click below, while
    // the test's variables are still alive.
    quandoAppare<frmGiornata>([&](frmGiornata &g) {
        EXPECT_EQ(g.windowTitle(), QStringLiteral("Modifica nome giornata"));
        EXPECT_TRUE(g.findChild<QLabel *>(QStringLiteral("Image1"))->isHidden());
        EXPECT_EQ(g.findChild<QLineEdit *>(QStringLiteral("txt"))->text(), QStringLiteral("[%1]").arg(anonima));
        g.findChild<QLineEdit *>(QStringLiteral("txt"))->setText(QStringLiteral("Semifinali"));
        clic(g, "btnOk");
    });
    clic(d, "btnModGiornata");
    EXPECT_EQ(controllo<QComboBox>(d, "cmbGiornata")->currentText(), QStringLiteral("Semifinali"));

    // Choosing a matchday with pairings moves the Serie A matchday to theirs.
    const qint32 g = girone(coppa);
    accoppiamento(g, anonima, 7, 1, 2);
    // The renamed matchday is already selected, and Qt reports no change when the same index is
    // set again. Going through the first entry makes the second choice a real change, which brings
    // in matchday 7 from the new pairing.
    controllo<QComboBox>(d, "cmbGiornata")->setCurrentIndex(0);
    scegliDato(controllo<QComboBox>(d, "cmbGiornata"), anonima);
    EXPECT_EQ(controllo<QComboBox>(d, "cmbGiornataDiA")->currentText(), QStringLiteral("7"));

    // A one-team kind hides the away side.
    scegliDato(controllo<QComboBox>(d, "cmbTipo"), 3);
    EXPECT_TRUE(controllo<QComboBox>(d, "cmbPosFuori")->isHidden());
    EXPECT_TRUE(controllo<QLabel>(d, "Label1_1")->isHidden());
    EXPECT_EQ(controllo<QLabel>(d, "Label1_0")->text(), QStringLiteral("Squadra"));
    // Going back to a two-team kind must restore both the away list and the label, not just leave
    // them as the one-team kind set them.
    scegliDato(controllo<QComboBox>(d, "cmbTipo"), 1);
    EXPECT_FALSE(controllo<QComboBox>(d, "cmbPosFuori")->isHidden());
    EXPECT_EQ(controllo<QLabel>(d, "Label1_0")->text(), QStringLiteral("Incontro"));

    // Removing the matchday takes its pairings.
    f.ui.queueAnswer(ui::Answer::Yes);
    clic(d, "btnRimGiornata");
    EXPECT_EQ(controllo<QComboBox>(d, "cmbGiornata")->count(), 1);
    EXPECT_EQ(conta(db, QStringLiteral("Accoppiamento"), QStringLiteral("IDGiornata=%1").arg(anonima)), 0);
    // Closes the level opened at the start and discards what the test wrote, as a caller does when
    // it abandons the editing.
    db.AnnullaTransazione();
}

TEST_F(SchemeDialogsTest, APassDialogShowsTheFirstFreePositionAndRefusesDuplicatesAndGaps)
{
    const qint32 a = girone(coppa, QStringLiteral("A"));
    const qint32 b = girone(coppa, QStringLiteral("B"));
    iscrivi(b, squadre[0], 1);
    iscrivi(b, squadre[1], 2);
    // Teams hold positions 1 and 2 of the arrival group, and passes hold 4 and 5. The free
    // position is therefore the gap at 3, not the number after the highest one.
    passaGirone(girone(coppa), b, 1, 4);
    passaGirone(a, b, 1, 4 + 1);
    frmPassaGirone d(db, smart);
    d.show();
    // OK before a destination is chosen is refused.
    DialogoPassaggio::aggiungiGirone(d.cmbGirPart(), QStringLiteral("A"), a);
    d.cmbGirPart()->setCurrentIndex(0);
    clic(d, "btnOk");
    EXPECT_EQ(f.ui.texts().last(), QStringLiteral("Selezionare il girone di arrivo e la posizione in classifica."));
    EXPECT_TRUE(d.isVisible());

    DialogoPassaggio::aggiungiGirone(d.cmbGirDest(), QStringLiteral("B"), b);
    d.cmbGirDest()->setCurrentIndex(0);
    EXPECT_EQ(d.lblInPosizione()->text(), QStringLiteral("3"));
    EXPECT_EQ(d.cmbXEsimo()->count(), 100);
    // Index 0 stands for first place. First of A into B already exists at position 5, so it is
    // refused even though the position now offered, 3, is a different one.
    d.cmbXEsimo()->setCurrentIndex(0);
    clic(d, "btnOk");
    EXPECT_TRUE(f.ui.texts().last().startsWith(QStringLiteral("Un passaggio così definito è già presente")));
    // The same group number in another league is no same-group case.
    d.txtIDLegaDest()->setText(QStringLiteral("9"));
    // Index 1 is second place, which makes the pass a new one; the reply below has Xesimo 2, one
    // more than the index.
    d.cmbXEsimo()->setCurrentIndex(1);
    clic(d, "btnOk");
    EXPECT_FALSE(d.isVisible());
    EXPECT_TRUE(d.confermato());
    const cPassaGirone p = d.passaggio();
    EXPECT_EQ(p.IDGirPart, a);
    EXPECT_EQ(p.IDGirDest, b);
    EXPECT_EQ(p.Xesimo, 2);
    // The position stays the free one found when the destination was chosen, although the league
    // number was typed in afterwards.
    EXPECT_EQ(p.InPosizione, 3);
    EXPECT_EQ(p.IDLegaDest, 9);
}

TEST_F(SchemeDialogsTest, AGroupOfGroupsPassDiffersByItsPlacingAmongTheBest)
{
    const qint32 gr = gruppo(QStringLiteral("Nord"));
    const qint32 b = girone(coppa, QStringLiteral("B"));
    passaGruppo(gr, b, 1, 1, 1);
    frmPassaGruppo d(db, smart);
    d.show();
    // The departure group of groups is given by its ID in a text field, not picked from a list as
    // a single group is.
    d.txtIDGrPart()->setText(QString::number(gr));
    DialogoPassaggio::aggiungiGirone(d.cmbGirDest(), QStringLiteral("B"), b);
    d.cmbGirDest()->setCurrentIndex(0);
    d.cmbXEsimo()->setCurrentIndex(0);
    d.cmbPosY()->setCurrentIndex(0);
    clic(d, "btnOk");
    // Group, destination, placing and rank among the best all match the stored pass, so this one
    // is a duplicate.
    EXPECT_TRUE(f.ui.texts().last().startsWith(QStringLiteral("Un passaggio così definito è già presente: modificare il "
                                                              "girone di arrivo")));
    // Only the rank among the best changes, from 1 to 2, and that alone is enough for the pass to
    // be accepted. Position 1 is taken by the stored pass, so the new one gets 2.
    d.cmbPosY()->setCurrentIndex(1);
    clic(d, "btnOk");
    EXPECT_TRUE(d.confermato());
    EXPECT_EQ(d.passaggio().PosYesima, 2);
    EXPECT_EQ(d.passaggio().InPosizione, 2);
}

} // namespace qvr::test
