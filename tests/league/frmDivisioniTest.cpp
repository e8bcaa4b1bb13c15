// The league divisions editor and the divisions of a competition, driven through their controls.
#include "common/WindowPlacement.h"
#include "common/gui/frmNome.h"
#include "db/fixtures/CompetitionDivisions.h"
#include "db/records/cDivisione.h"
#include "db/settings/Divisions.h"
#include "league/gui/GriglieLega.h"
#include "league/gui/frmDivComp.h"
#include "league/gui/frmDivisioni.h"
#include "tests/league/ModalHelpers.h"
#include "tests/league/SchemeFixture.h"
#include "tests/support/Season.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace qvr::test {

namespace {

// A click on the box's own square: the check box spans the window's width.
void spunta(QCheckBox *casella)
{
    // Without a point QTest clicks the centre of the widget, which in a wide check box can fall to
    // the right of both square and label and change nothing.
    QTest::mouseClick(casella, Qt::LeftButton, {}, QPoint(6, casella->height() / 2));
}

} // namespace

// Works on the small league of SchemeFixture, with six teams and two competitions; the counts
// expected below follow from those numbers.
class frmDivisioniTest : public SchemeFixture
{
protected:

    // The names come in the order of ListaDivisioni, so comparing the list also checks the order.
    QStringList divisioni()
    {
        QList<cDivisione> d;
        ListaDivisioni(db, d);
        QStringList out;
        for (const cDivisione &x : d)
            out << x.Nome;
        return out;
    }

    SmartDialogs smart{f.folder.path(), [] { return QString(); }};
};

TEST_F(frmDivisioniTest, SwitchingOnMakesTwoDivisionsAndOkPutsEveryTeamInOne)
{
    frmDivisioni w(db, smart);
    w.show();
    EXPECT_FALSE(w.chkAbilita()->isChecked());
    EXPECT_TRUE(w.frameDivisioni()->isHidden());
    spunta(w.chkAbilita());
    EXPECT_FALSE(w.frameDivisioni()->isHidden());
    ASSERT_EQ(w.grdDivisioni()->rowCount(), 2);
    ASSERT_EQ(w.grdFantasquadre()->rowCount(), 6);
    EXPECT_EQ(w.sceltaDivisione(0)->currentText(), QStringLiteral("Divisione 1"));
    // Only the sixth team is moved, to "Divisione 2". The other five keep the first division their
    // cells show, and OK must store that too although nobody touched them.
    w.sceltaDivisione(5)->setCurrentIndex(1);
    clic(w, "btnOk");
    EXPECT_TRUE(w.confermato());
    EXPECT_EQ(db.ProfonditaTransazioni(), 0);
    EXPECT_EQ(divisioni(), (QStringList{QStringLiteral("Divisione 1"), QStringLiteral("Divisione 2")}));
    EXPECT_EQ(conta(db, QStringLiteral("DivComp")), 4); // two divisions in two competitions
    EXPECT_EQ(conta(db, QStringLiteral("Fantasquadra"), QStringLiteral("IDDivisione=0")), 0);
    // The check above covers every team; this one makes sure that the moved team is among those
    // with a division.
    EXPECT_EQ(conta(db, QStringLiteral("Fantasquadra"), QStringLiteral("ID=%1 AND IDDivisione<>0").arg(squadre[5])), 1);
}

TEST_F(frmDivisioniTest, DivisionsAreAddedRenamedAndDeletedButNeverBelowTwo)
{
    frmDivisioni w(db, smart);
    w.show();
    spunta(w.chkAbilita());
    // With exactly two divisions the deletion is refused with a message, and no answer needs to be
    // queued.
    clic(w, "btnRimIncontro");
    EXPECT_TRUE(f.ui.texts().last().startsWith(QStringLiteral("Il numero minimo di divisioni è 2.")));
    EXPECT_EQ(w.grdDivisioni()->rowCount(), 2);

    // The handler must be set before the click, because the name window opens inside it and the
    // click returns only once that window is closed.
    quandoAppare<frmNome>([](frmNome &n) {
        EXPECT_EQ(n.windowTitle(), QStringLiteral("Nome Divisione"));
        EXPECT_EQ(n.findChild<QLineEdit *>(QStringLiteral("txt"))->text(), QStringLiteral("Nuova divisione"));
        n.findChild<QLineEdit *>(QStringLiteral("txt"))->setText(QStringLiteral("Girone \"Sud\""));
        clic(n, "btnOk");
    });
    clic(w, "btnAddIncontro");
    ASSERT_EQ(w.grdDivisioni()->rowCount(), 3);
    // Double quotes in a name are turned into single ones. The new division lands in row 2 because
    // it sorts after "Divisione 1" and "Divisione 2".
    EXPECT_EQ(w.grdDivisioni()->item(2, 0)->text(), QStringLiteral("Girone 'Sud'"));
    // A new division is linked to every competition at once: 3 divisions * 2 competitions = 6
    // rows.
    EXPECT_EQ(conta(db, QStringLiteral("DivComp")), 6);

    SelezionaRiga(w.grdDivisioni(), 0);
    quandoAppare<frmNome>([](frmNome &n) {
        n.findChild<QLineEdit *>(QStringLiteral("txt"))->setText(QStringLiteral("Alfa"));
        clic(n, "btnOk");
    });
    clic(w, "btnModIncontro");
    EXPECT_EQ(w.grdDivisioni()->item(0, 0)->text(), QStringLiteral("Alfa"));

    // Delete "Girone 'Sud'" after moving a team into it: the team shows the first division.
    w.sceltaDivisione(0)->setCurrentIndex(2);
    SelezionaRiga(w.grdDivisioni(), 2);
    // The answer has to be waiting before the click, since the question is asked while the click
    // is being handled.
    f.ui.queueAnswer(ui::Answer::Yes);
    clic(w, "btnRimIncontro");
    EXPECT_TRUE(f.ui.boxes().last().text.startsWith(QStringLiteral("Vuoi davvero eliminare la divisione Girone 'Sud'?")));
    EXPECT_EQ(f.ui.boxes().last().defaultButton, 2);
    ASSERT_EQ(w.grdDivisioni()->rowCount(), 2);
    // The team was in the deleted division and now falls back to the first of the list.
    EXPECT_EQ(w.sceltaDivisione(0)->currentIndex(), 0);
    // The links of the deleted division go with it: 2 * 2 = 4.
    EXPECT_EQ(conta(db, QStringLiteral("DivComp")), 4);
}

TEST_F(frmDivisioniTest, CancelLeavesTheLeagueAsItWasAndSwitchingOffRemovesEverything)
{
    {
        // Each block closes its window before the next one opens, so every window starts from what
        // the database holds at that point.
        frmDivisioni w(db, smart);
        w.show();
        spunta(w.chkAbilita());
        clic(w, "btnOk");
    }
    {
        frmDivisioni w(db, smart);
        w.show();
        EXPECT_TRUE(w.chkAbilita()->isChecked());
        spunta(w.chkAbilita());
        // Switching off deletes the rows straight away, before OK, inside the window's
        // transaction. The count sees this because it reads through the same database object;
        // Annulla then brings the rows back.
        EXPECT_EQ(conta(db, QStringLiteral("Divisione")), 0);
        clic(w, "btnAnnulla");
        EXPECT_FALSE(w.confermato());
    }
    EXPECT_EQ(divisioni().size(), 2);
    {
        frmDivisioni w(db, smart);
        w.show();
        spunta(w.chkAbilita());
        spunta(w.chkAbilita()); // on again: two new ones
        EXPECT_EQ(w.grdDivisioni()->rowCount(), 2);
        // Off, on and off again in one window: the two divisions made in between must vanish as
        // well, along with their links and the teams' references to them.
        spunta(w.chkAbilita());
        clic(w, "btnOk");
    }
    EXPECT_EQ(conta(db, QStringLiteral("Divisione")), 0);
    EXPECT_EQ(conta(db, QStringLiteral("DivComp")), 0);
    EXPECT_EQ(conta(db, QStringLiteral("Fantasquadra"), QStringLiteral("IDDivisione<>0")), 0);
    EXPECT_EQ(db.ProfonditaTransazioni(), 0);
}

TEST_F(frmDivisioniTest, ACompetitionsDivisionsAreTickedAndRewrittenOnOk)
{
    QList<qint32> id;
    // The names are in alphabetical order, so the index in id is also the row in the grid below.
    for (const char *nome : {"Centro", "Nord", "Sud"}) {
        cDivisione d;
        d.Nome = QString::fromUtf8(nome);
        AggiungiDivisione(db, d);
        id << d.ID;
    }
    // Centro and Sud are linked and Nord is not, which gives the ticked, unticked, ticked rows
    // checked below.
    AggiungiDivComp(db, {id[0], coppa});
    AggiungiDivComp(db, {id[2], coppa});
    db.IniziaTransazione(); // the scheme editor's level
    {
        frmDivComp d(db, smart, nullptr, coppa);
        d.show();
        ASSERT_EQ(controllo<QTableWidget>(d, "grdDivisioni")->rowCount(), 3);
        EXPECT_EQ(controllo<QTableWidget>(d, "grdDivisioni")->item(0, frmDivComp::ColScelta)->checkState(), Qt::Checked);
        EXPECT_EQ(controllo<QTableWidget>(d, "grdDivisioni")->item(1, frmDivComp::ColScelta)->checkState(), Qt::Unchecked);
        EXPECT_EQ(controllo<QTableWidget>(d, "grdDivisioni")->item(2, frmDivComp::ColScelta)->checkState(), Qt::Checked);
        for (int r = 0; r < 3; ++r)
            controllo<QTableWidget>(d, "grdDivisioni")->item(r, frmDivComp::ColScelta)->setCheckState(Qt::Unchecked);
        // With no row ticked OK is refused and the window stays open, so the same window can be
        // corrected and confirmed.
        clic(d, "btnOk");
        EXPECT_EQ(f.ui.texts().last(), QStringLiteral("La competizione deve comprendere almeno una divisione."));
        EXPECT_TRUE(d.isVisible());
        controllo<QTableWidget>(d, "grdDivisioni")->item(1, frmDivComp::ColScelta)->setCheckState(Qt::Checked);
        clic(d, "btnOk");
        EXPECT_TRUE(d.confermato());
    }
    QList<qint32> legami;
    ListaDivisioniCompetizione(db, coppa, legami);
    // The old links are replaced, not added to: only Nord is left.
    EXPECT_EQ(legami, QList<qint32>{id[1]});
    // The dialog leaves the caller's transaction open. Its choice therefore stays provisional, and
    // undoing that level brings back the two earlier links.
    EXPECT_EQ(db.ProfonditaTransazioni(), 1);
    db.AnnullaTransazione();
    ListaDivisioniCompetizione(db, coppa, legami);
    // legami still held one entry before this call; a size of 2 and not 3 shows that the list is
    // refilled from scratch.
    EXPECT_EQ(legami.size(), 2);
}

// On the season's twenty teams: what a team's cell shows is what OK stores, whatever the name
// of a division added later.
class frmDivisioniStagione : public ::testing::Test
{
protected:
    // Sets the handler first and then clicks, as the name window opens during the click. The name
    // is captured by value, so the handler holds its own copy.
    static void aggiungi(frmDivisioni &w, const QString &nome)
    {
        quandoAppare<frmNome>([nome](frmNome &n) {
            n.findChild<QLineEdit *>(QStringLiteral("txt"))->setText(nome);
            clic(n, "btnOk");
        });
        clic(w, "btnAddIncontro");
    }
    // Looks a division up by its exact name. A missing one is reported with ADD_FAILURE, since the
    // ASSERT macros cannot be used in a function that returns a value, and -1 goes back to the
    // caller.
    qint32 idDivisione(const QString &nome)
    {
        QList<cDivisione> d;
        ListaDivisioni(db, d);
        for (const cDivisione &x : d)
            if (x.Nome == nome)
                return x.ID;
        ADD_FAILURE() << nome.toStdString();
        return -1;
    }
    int squadreIn(const QString &nome)
    {
        return conta(db, QStringLiteral("Fantasquadra"), QStringLiteral("IDDivisione=%1").arg(idDivisione(nome)));
    }

    // Declared before db and smart, which are both built from it.
    Season s;
    LeagueDb &db = s.db();
    SmartDialogs smart{s.f.folder.path(), [] { return QString(); }};
};

TEST_F(frmDivisioniStagione, ADivisionWhoseNameSortsFirstTakesNoTeam)
{
    {
        frmDivisioni w(db, smart);
        w.show();
        spunta(w.chkAbilita());
        // The last of the twenty teams goes to "Divisione 2"; the others stay on "Divisione 1".
        w.sceltaDivisione(19)->setCurrentIndex(1);
        aggiungi(w, QStringLiteral("Alfa"));
        ASSERT_EQ(w.grdDivisioni()->item(0, 0)->text(), QStringLiteral("Alfa"));
        // "Alfa" has taken index 0 and pushed "Divisione 1" to index 1. The cells must follow the
        // division and not the index, or the first nineteen teams would slip into "Alfa".
        EXPECT_EQ(w.sceltaDivisione(0)->currentText(), QStringLiteral("Divisione 1"));
        EXPECT_EQ(w.sceltaDivisione(19)->currentText(), QStringLiteral("Divisione 2"));
        clic(w, "btnOk");
    }
    EXPECT_EQ(squadreIn(QStringLiteral("Alfa")), 0);
    // 20 - 1 = 19 teams, as the cells showed.
    EXPECT_EQ(squadreIn(QStringLiteral("Divisione 1")), Season::kSquadre - 1);
    EXPECT_EQ(squadreIn(QStringLiteral("Divisione 2")), 1);

    // A team in no division (added after the divisions were made) stays in the one it showed
    // when the window opened, and so do the teams of a deleted division.
    db.leagueHandle().Execute(QStringLiteral("UPDATE Fantasquadra SET IDDivisione=0 WHERE ID=%1;").arg(s.squadre.squadre[3]));
    {
        frmDivisioni w(db, smart);
        w.show();
        EXPECT_EQ(w.sceltaDivisione(3)->currentText(), QStringLiteral("Alfa"));
        // The rows are "Alfa", "Divisione 1", "Divisione 2", so row 2 is the division of the last
        // team.
        SelezionaRiga(w.grdDivisioni(), 2);
        s.f.ui.queueAnswer(ui::Answer::Yes);
        clic(w, "btnRimIncontro"); // "Divisione 2": its team shows "Alfa", the first one
        EXPECT_EQ(w.sceltaDivisione(19)->currentText(), QStringLiteral("Alfa"));
        // "Aaa" sorts before "Alfa" and becomes the first entry. Both teams that had fallen back
        // to the first division must still show "Alfa", not the new first one.
        aggiungi(w, QStringLiteral("Aaa"));
        EXPECT_EQ(w.sceltaDivisione(3)->currentText(), QStringLiteral("Alfa"));
        EXPECT_EQ(w.sceltaDivisione(19)->currentText(), QStringLiteral("Alfa"));
        clic(w, "btnOk");
    }
    EXPECT_EQ(squadreIn(QStringLiteral("Aaa")), 0);
    // The team whose division was set to 0 and the one from the deleted division: both are now
    // stored where their cells showed them.
    EXPECT_EQ(squadreIn(QStringLiteral("Alfa")), 2);
    EXPECT_EQ(conta(db, QStringLiteral("Fantasquadra"), QStringLiteral("IDDivisione=0")), 0);
}

} // namespace qvr::test
