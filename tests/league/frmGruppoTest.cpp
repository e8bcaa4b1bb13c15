// The group-of-groups editor driven through its controls.
#include "common/WindowPlacement.h"
#include "db/fixtures/GroupQueries.h"
#include "db/fixtures/Groups.h"
#include "db/fixtures/Passes.h"
#include "league/gui/GriglieLega.h"
#include "league/gui/frmAddClassifica.h"
#include "league/gui/frmGruppo.h"
#include "league/gui/frmPassaggio.h"
#include "tests/league/ModalHelpers.h"
#include "tests/league/SchemeFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <memory>

namespace qvr::test {

// Drives the editor of a group of groups through its controls and compares the grids and messages
// with the stored rows. The transaction depth is used as in the group editor's tests: the fixture
// holds one level and an open window adds another, which OK, Cancel and deletion each close.
// Helpers read names and links through the window's own connection, so changes not yet committed
// are visible. Pass and selection dialogs are answered by handlers set just before the click that
// opens them.
class frmGruppoTest : public SchemeFixture
{
protected:
    frmGruppoTest() { db.IniziaTransazione(); }

    std::unique_ptr<frmGruppo> apri(qint32 id)
    {
        auto w = std::make_unique<frmGruppo>(db, smart, nullptr);
        w->txtIDCompetizione()->setText(QString::number(coppa));
        w->txtIDGruppo()->setText(QString::number(id));
        w->show();
        return w;
    }

    QString nome(qint32 id)
    {
        cGruppo x;
        x.ID = id;
        LeggiGruppo(db, x);
        return x.Nome;
    }

    // Reads the link from the member's side. A result of 0 means that the group belongs to no
    // group of groups.
    qint32 gruppoDi(qint32 girone)
    {
        cGirone x;
        x.ID = girone;
        LeggiGirone(db, x);
        return x.IDGruppo;
    }

    SmartDialogs smart{f.folder.path(), [] { return QString(); }};
    // Created by its initializer, before the constructor body begins the transaction, so it is
    // there whatever a window rolls back.
    qint32 gr = gruppo(QStringLiteral("NuovoGruppo"));
};

TEST_F(frmGruppoTest, ANewGroupOfGroupsNeedsACriterionAndAnEmptiedNameReadsSenzaNome)
{
    auto w = apri(gr);
    EXPECT_EQ(w->lblIDGruppo()->text(), QString::number(gr));
    w->txtNomeGruppo()->setFocus();
    // None of the three characters is accepted in a name, so the text stays as it was.
    QTest::keyClicks(w->txtNomeGruppo(), QStringLiteral("%\"&"));
    EXPECT_EQ(w->txtNomeGruppo()->text(), QStringLiteral("NuovoGruppo"));
    w->txtNomeGruppo()->selectAll();
    // Emptying the box puts the placeholder in at once, and it is stored without waiting for OK.
    QTest::keyClick(w->txtNomeGruppo(), Qt::Key_Delete);
    EXPECT_EQ(w->txtNomeGruppo()->text(), QStringLiteral("[SENZA NOME]"));
    EXPECT_EQ(nome(gr), QStringLiteral("[SENZA NOME]"));
    clic(*w, "btnOk");
    EXPECT_EQ(f.ui.texts().last(), QStringLiteral("Deve essere definita almeno una classifica."));
    EXPECT_TRUE(w->isVisible());
    clic(*w, "btnAnnulla");
    // Both the refused OK and the stored placeholder are undone: Cancel rolls back to the name
    // from before the window opened.
    EXPECT_EQ(nome(gr), QStringLiteral("NuovoGruppo"));
    EXPECT_EQ(db.ProfonditaTransazioni(), 1);
}

TEST_F(frmGruppoTest, MemberGroupsAreTakenFromAnotherGroupOfGroupsAndReleased)
{
    const qint32 altro = gruppo(QStringLiteral("Altro"));
    const qint32 a = girone(coppa, QStringLiteral("A"), altro);
    // This group belongs to another competition, so the dialog must leave it out and offer A
    // alone.
    girone(campionato, QStringLiteral("Fuori competizione"));
    auto w = apri(gr);
    // The dialog used for criteria also serves to choose a group, with its own title and label, so
    // its combo box is still called cmbClass.
    quandoAppare<frmAddClassifica>([&](frmAddClassifica &d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Iscrivi Girone al Gruppo"));
        EXPECT_EQ(d.findChild<QLabel *>(QStringLiteral("Label1"))->text(), QStringLiteral("Seleziona il girone da iscrivere al gruppo."));
        ASSERT_EQ(d.findChild<QComboBox *>(QStringLiteral("cmbClass"))->count(), 1);
        EXPECT_EQ(d.findChild<QComboBox *>(QStringLiteral("cmbClass"))->itemText(0), QStringLiteral("A (%1)").arg(a));
        clic(d, "btnOk");
    });
    clic(*w, "btnAddGirone");
    // A was a member of Altro. Enrolling it here moves its link from one group of groups to the
    // other.
    EXPECT_EQ(gruppoDi(a), gr);
    ASSERT_EQ(w->grdGironi()->rowCount(), 1);
    // A is already enrolled and the competition has no other group, so a message comes instead of
    // the dialog, and no handler is set for it.
    clic(*w, "btnAddGirone");
    EXPECT_TRUE(f.ui.texts().last().startsWith(QStringLiteral("Non è possibile iscrivere gironi")));
    w->chkConf()->setChecked(false);
    SelezionaRiga(w->grdGironi(), 0);
    clic(*w, "btnRimGirone");
    EXPECT_EQ(gruppoDi(a), 0);
    EXPECT_EQ(w->grdGironi()->rowCount(), 0);
}

TEST_F(frmGruppoTest, OnlyCriteriaThatRankAcrossGroupsAreOffered)
{
    auto w = apri(gr);
    for (int i = 0; i < 10; ++i) {
        // The handler leaves the combo box alone and accepts what is preselected. Each turn uses
        // up one criterion, so the count goes from 10 down to 1.
        quandoAppare<frmAddClassifica>([&](frmAddClassifica &d) {
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Aggiungi classifica"));
            EXPECT_EQ(d.findChild<QComboBox *>(QStringLiteral("cmbClass"))->count(), 10 - i);
            clic(d, "btnOk");
        });
        clic(*w, "btnAddClassifica");
    }
    ASSERT_EQ(w->grdClassifica()->rowCount(), 10);
    EXPECT_EQ(w->grdClassifica()->item(9, 1)->text(), QStringLiteral("Media Inglese"));
    // With all ten in use there is nothing to choose, and the command ends in a message without
    // opening a dialog.
    clic(*w, "btnAddClassifica");
    EXPECT_EQ(f.ui.texts().last(), QStringLiteral("Il gruppo usa già tutte le classifiche disponibili."));
    w->grdClassifica()->setCurrentCell(0, 0);
    // The first criterion changes places with the second, and the selection goes with it to row 1.
    clic(*w, "btnSpostaGiu");
    EXPECT_EQ(w->grdClassifica()->currentRow(), 1);
    EXPECT_EQ(w->grdClassifica()->item(1, 1)->text(), QStringLiteral("Punti"));
    clic(*w, "btnOk");
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(db.ProfonditaTransazioni(), 1);
}

TEST_F(frmGruppoTest, PassesAreAddedModifiedKeepingTheirBonusAndRemoved)
{
    const qint32 dest = girone(coppa, QStringLiteral("Finale"));
    // The destination may lie in another competition of the same league, which is why the dialog's
    // list adds the competition's name, as in Finale[Coppa].
    const qint32 altra = girone(campionato);
    // Takes position 1 of altra, so the modified pass is expected to arrive in position 2.
    iscrivi(altra, squadre[0], 1);
    passaGruppo(gr, dest, 1, 1, 1, 0, 0, 3);
    // The last argument names another league. The grid then has only the id 99 to show, with
    // nothing between the braces, and the pass cannot be modified.
    passaGruppo(gr, 99, 2, 1, 1, 0, 55);
    auto w = apri(gr);
    ASSERT_EQ(w->grdPassaggi()->rowCount(), 2);
    EXPECT_EQ(w->grdPassaggi()->item(0, frmGruppo::PaGirone)->text(), QStringLiteral("Finale (%1)").arg(dest));
    EXPECT_EQ(w->grdPassaggi()->item(1, frmGruppo::PaGirone)->text(), QStringLiteral("(99) {}"));

    w->grdPassaggi()->setCurrentCell(1, 0);
    clic(*w, "btnModPassaggio");
    EXPECT_EQ(f.ui.texts().last(), QStringLiteral("Non è possibile modificare i passaggi interlega. Eliminarlo e ricrearlo."));

    w->grdPassaggi()->setCurrentCell(0, 0);
    quandoAppare<frmPassaGruppo>([&](frmPassaGruppo &d) {
        EXPECT_FALSE(d.btnAltraLegaDest()->isEnabled());
        EXPECT_EQ(d.cmbGirDest()->currentData().toInt(), dest);
        EXPECT_EQ(d.cmbGirDest()->currentText(), QStringLiteral("Finale[Coppa]"));
        DialogoPassaggio::seleziona(d.cmbGirDest(), altra);
        // The list counts from 1, so index 2 stands for the 3 that the search below uses.
        d.cmbPosY()->setCurrentIndex(2);
        clic(d, "btnOk");
    });
    clic(*w, "btnModPassaggio");
    // These four fields find the pass under its new destination. Position and bonus are filled in
    // by the read, and the bonus of 3 must have survived the change.
    cPassaGruppo p;
    p.IDGruppoPart = gr;
    p.IDGirDest = altra;
    p.Xesimo = 1;
    p.PosYesima = 3;
    ASSERT_TRUE(CercaPassaGruppo(db, p));
    LeggiPassaGruppo(db, p);
    EXPECT_EQ(p.InPosizione, 2);
    EXPECT_EQ(p.PuntiBonusMalus, 3);

    quandoAppare<frmPassaGruppo>([&](frmPassaGruppo &d) {
        EXPECT_EQ(d.lblIDGirPart()->text(), QStringLiteral("NuovoGruppo"));
        DialogoPassaggio::seleziona(d.cmbGirDest(), dest);
        clic(d, "btnOk");
    });
    clic(*w, "btnAddPassaggio");
    // Modifying replaced a pass and left two; this new one makes three.
    EXPECT_EQ(w->grdPassaggi()->rowCount(), 3);

    f.ui.queueAnswer(ui::Answer::No);
    w->grdPassaggi()->setCurrentCell(0, 0);
    clic(*w, "btnRimPassaggio");
    EXPECT_EQ(w->grdPassaggi()->rowCount(), 3);
    // The grids reloaded after No: the row is chosen again.
    w->grdPassaggi()->setCurrentCell(0, 0);
    clic(*w, "btnRimPassaggio");
    EXPECT_EQ(w->grdPassaggi()->rowCount(), 2);
}

TEST_F(frmGruppoTest, DeletingTheGroupOfGroupsCommitsAndFreesItsGroups)
{
    const qint32 a = girone(coppa, QStringLiteral("A"), gr);
    AggiungiGruppoUsaClassifica(db, {gr, 1, 1});
    auto w = apri(gr);
    QTest::keyClicks(w->txtNomeGruppo(), QStringLiteral("X"));
    // The No is used up by the first click. The second finds no queued answer and the deletion
    // goes through.
    f.ui.queueAnswer(ui::Answer::No);
    clic(*w, "btnEliminaGirone");
    EXPECT_TRUE(w->isVisible());
    clic(*w, "btnEliminaGirone");
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(db.ProfonditaTransazioni(), 1);
    // Only the link is cleared: group A itself stays, while the rows tying criteria to the deleted
    // group of groups are gone.
    EXPECT_EQ(gruppoDi(a), 0);
    EXPECT_EQ(conta(db, QStringLiteral("GruppoUsaClassifica"), QStringLiteral("IDGruppo=%1").arg(gr)), 0);
}

} // namespace qvr::test
