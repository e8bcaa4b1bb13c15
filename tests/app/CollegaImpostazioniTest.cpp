// The league settings window plugged into the main window's File menu: a new league made in an
// empty data folder is opened and offered the wizard, and a rename in the window renames the
// file the league is opened from.
#include "app/gui/BarraComandi.h"
#include "app/gui/CollegaImpostazioni.h"
#include "app/gui/ComandiLega.h"
#include "common/gui/frmNome.h"
#include "league/gui/frmSetupLega.h"
#include "tests/app/PrincipaleDiProva.h"
#include "tests/league/ModalHelpers.h"

#include <QAction>
#include <QLineEdit>

#include <gtest/gtest.h>

using namespace qvr;

namespace {

// Runs the commands that create a league and open its settings against a real main window, with
// the modal windows and message boxes scripted in advance. Each test opens the window, wires the
// settings in with CollegaImpostazioniLega, refreshes the tools and checks that the command is
// enabled before running it. Handlers and answers are set up before the command, because the modal
// windows open while it runs. The outcome is then read from the open league and from the files in
// the data folder.
class CollegaImpostazioniTest : public ::testing::Test, public test::PrincipaleDiProva
{
protected:
    void esegui(const char *id) { finestra->dispatcher().Esegui({QString::fromLatin1(id), {}}); }
    bool abilitato(const char *id) { return finestra->barraComandi().strumento(QString::fromLatin1(id))->isEnabled(); }
};

} // namespace

TEST_F(CollegaImpostazioniTest, ANewLeagueInAnEmptyDataFolderIsCreatedOpenedAndOffersTheWizard)
{
    apri();
    CollegaImpostazioniLega(*finestra);
    bool wizard = false;
    ComandiLega::di(*finestra)->Autocomposizione = [&] { wizard = true; };
    // The wiring came after the window was opened, so the tools' enabled state is worked out again
    // before it is checked.
    finestra->barraComandi().aggiornaDisponibilita();
    ASSERT_TRUE(abilitato("id_FileNuovaLega"));
    test::quandoAppare<frmSetupLega>([](frmSetupLega &w) {
        w.findChild<QLineEdit *>(QStringLiteral("txtNomeLega"))->setText(QStringLiteral("Amici"));
        test::clic(w, "btnOk");
    });
    ui.queueAnswer(ui::Answer::Yes);
    esegui("id_FileNuovaLega");
    ASSERT_TRUE(contesto->lega.legaAperta());
    EXPECT_EQ(contesto->lega.NomeLegaCorrente(), QStringLiteral("Amici"));
    EXPECT_TRUE(wizard);
    EXPECT_TRUE(QFile::exists(fileDati(NomeFileArchivio(contesto->lega.legaCorrente().AnnoArchivio, QStringLiteral("SerieA")))));
    dao::Recordset rs = contesto->lega.leagueHandle().OpenRecordset(QStringLiteral("SELECT Count(*) FROM Fantasquadra"),
                                                                    dao::dbOpenForwardOnly);
    // The handler fills in only the name, so eight teams is what the window gives by default.
    EXPECT_EQ(rs[0].Value().toInt(), 8);
    rs.Close();
    EXPECT_FALSE(ui.busy());
}

TEST_F(CollegaImpostazioniTest, ARenameInTheWindowRenamesTheLeagueFile)
{
    const QString file = aggiungiLega();
    apri();
    apriPrimaLega();
    CollegaImpostazioniLega(*finestra);
    finestra->barraComandi().aggiornaDisponibilita();
    ASSERT_TRUE(abilitato("id_FileImpostazioniLega"));
    // The handlers are nested because the name window opens from within the settings window: the
    // inner one must be waiting before btnRinomina is clicked.
    test::quandoAppare<frmSetupLega>([](frmSetupLega &w) {
        test::quandoAppare<frmNome>([](frmNome &n) {
            n.findChild<QLineEdit *>(QStringLiteral("txt"))->setText(QStringLiteral("Rinominata"));
            test::clic(n, "btnOk");
        });
        test::clic(w, "btnRinomina");
    });
    esegui("id_FileImpostazioniLega");
    EXPECT_FALSE(QFile::exists(fileDati(file)));
    EXPECT_TRUE(QFile::exists(fileDati(QStringLiteral("Rinominata-1-2006.qvr"))));
    EXPECT_EQ(contesto->lega.NomeLegaCorrente(), QStringLiteral("Rinominata"));
}
