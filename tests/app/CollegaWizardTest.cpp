// The competition wizard plugged into the main window: the competition menu's command and the
// offer after a new league both open it on the open league, and what it generates is there.
#include "app/gui/BarraComandi.h"
#include "app/gui/CollegaImpostazioni.h"
#include "app/gui/CollegaWizard.h"
#include "app/gui/ComandiLega.h"
#include "db/fixtures/MatchdayState.h"
#include "league/gui/frmSetupLega.h"
#include "league/gui/frmWizard.h"
#include "tests/app/PrincipaleDiProva.h"
#include "tests/league/ModalHelpers.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>

#include <gtest/gtest.h>

using namespace qvr;

namespace {

// Takes the competition wizard from its first page to OK and counts what it wrote in the open
// league's database. One test starts it from the menu command on an existing league, the other
// from the Yes given after a new league is created. Both leave the page sequence to
// generaCampionato, called from a handler that has to be registered before the wizard appears,
// since the wizard is modal.
class CollegaWizardTest : public ::testing::Test, public test::PrincipaleDiProva
{
protected:
    void esegui(const char *id) { finestra->dispatcher().Esegui({QString::fromLatin1(id), {}}); }
    int conta(const QString &sql)
    {
        // Only the first field of the first row is read, with no check for an empty result, so the
        // query must be one that gives a row in every case, as Count(*) does.
        dao::Recordset rs = contesto->lega.leagueHandle().OpenRecordset(sql, dao::dbOpenForwardOnly);
        const int n = rs[0].Value().toInt();
        rs.Close();
        return n;
    }
    // Walks a head-to-head league with the championship (and the cup and super cup when asked)
    // to OK, the plan placed automatically.
    static void generaCampionato(frmWizard &w, bool coppa)
    {
        test::clic(w, "btnAvanti");
        test::controllo(w, "optTipo_0")->click();
        test::clic(w, "btnAvanti");
        test::clic(w, "btnAvanti");
        test::controllo(w, "chkComp_0")->click();
        if (coppa) {
            test::controllo(w, "chkComp_1")->click();
            test::controllo(w, "chkComp_2")->click();
        }
        test::clic(w, "btnAvanti");
        // This choice has each pair of teams meet twice: with eight teams a single round is 7
        // matchdays of 4 matches, 28 in all, and the tests expect 56.
        test::controllo(w, "optGir_2")->click();
        test::clic(w, "btnAvanti");
        if (coppa) {
            for (QComboBox *combo : w.findChildren<QComboBox *>())
                if (combo->objectName().startsWith(QStringLiteral("cmb8")))
                    combo->setCurrentIndex(0);
            test::clic(w, "btnAvanti");
            test::clic(w, "btnAvanti");
        }
        test::clic(w, "btnAuto");
        test::clic(w, "btnAvanti");
        // Both routes end on page 10, after six clicks on btnAvanti without the cup and eight with
        // it, so the page number is not a count of clicks. The check does not stop the method on
        // failure, so the window is still closed below.
        EXPECT_EQ(w.pagina(), 10);
        test::clic(w, "btnOk");
        if (w.isVisible())
            w.close(); // never leave the test waiting
    }
};

} // namespace

TEST_F(CollegaWizardTest, TheMenuCommandGeneratesOnTheOpenLeague)
{
    test::TestLeague lega;
    lega.squadre = {"A", "B", "C", "D", "E", "F", "G", "H"};
    aggiungiLega(lega);
    apri();
    apriPrimaLega();
    finestra->barraComandi().aggiornaDisponibilita();
    QAction *comando = finestra->barraComandi().strumento(QStringLiteral("ID_Wizard"));
    ASSERT_NE(comando, nullptr);
    ASSERT_TRUE(comando->isEnabled());
    test::quandoAppare<frmWizard>([](frmWizard &w) {
        EXPECT_EQ(w.txtNome()->text(), QStringLiteral("Lega di prova"));
        EXPECT_EQ(w.txtStagione()->text(), QStringLiteral("1"));
        generaCampionato(w, false);
    });
    esegui("ID_Wizard");
    EXPECT_EQ(conta(QStringLiteral("SELECT Count(*) FROM Competizione WHERE Nome='Campionato'")), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT Count(*) FROM Incontro")), 56);
    // Nothing has been played yet, so the generated calendar starts from matchday 1.
    EXPECT_EQ(ProssimaGiornataDaGiocare(contesto->lega), 1);
    // The competition combo shows what was generated.
    const QComboBox *combo = finestra->barraComandi().combo(QStringLiteral("id_Competizione1"));
    ASSERT_NE(combo, nullptr);
    EXPECT_GE(combo->findText(QStringLiteral("Campionato")), 0);
    EXPECT_FALSE(ui.busy());
}

TEST_F(CollegaWizardTest, ANewLeaguesYesOpensTheWizard)
{
    apri();
    CollegaImpostazioniLega(*finestra);
    CollegaAutocomposizione(*finestra);
    ComandiLega &lega = *ComandiLega::di(*finestra);
    ASSERT_TRUE(lega.Autocomposizione);
    // The wizard is driven once it shows, after the Yes.
    lega.Autocomposizione = [apri = lega.Autocomposizione] {
        test::quandoAppare<frmWizard>([](frmWizard &wizard) { generaCampionato(wizard, true); });
        apri();
    };
    finestra->barraComandi().aggiornaDisponibilita();
    test::quandoAppare<frmSetupLega>([](frmSetupLega &w) {
        w.findChild<QLineEdit *>(QStringLiteral("txtNomeLega"))->setText(QStringLiteral("Amici"));
        test::clic(w, "btnOk");
    });
    ui.queueAnswer(ui::Answer::Yes);
    esegui("id_FileNuovaLega");
    ASSERT_TRUE(contesto->lega.legaAperta());
    EXPECT_EQ(conta(QStringLiteral("SELECT Count(*) FROM Competizione WHERE Nome IN ('Campionato', 'Coppa di Lega', "
                                   "'Supercoppa di Lega')")),
              3);
    // The championship of eight teams gives 56 matches, as in the test above, and the cup and
    // super cup together add 4.
    EXPECT_EQ(conta(QStringLiteral("SELECT Count(*) FROM Incontro")), 56 + 4);
    EXPECT_FALSE(ui.busy());
}
