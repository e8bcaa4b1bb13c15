// The market window's roster sheet through its three buttons on the season: printed to PDF
// with its header and page numbers, exported as HTML (with the shirts beside it), Excel and
// tab-separated text, mailed from ExpTemp, one team or one division, and an existing file
// kept when the overwrite is refused.
#include "common/WindowPlacement.h"
#include "db/core/LeagueDb.h"
#include "db/records/cDivisione.h"
#include "db/records/cFantasquadra.h"
#include "db/settings/LeagueSettingByIndex.h"
#include "db/teams/FantasyTeams.h"
#include "db/teams/TeamLists.h"
#include "league/gui/frmCalciomercato.h"
#include "output/gui/frmStampa.h"
#include "platform/grid/Grid.h"
#include "platform/grid/gui/GridView.h"
#include "platform/grid/gui/QtPrintEngine.h"
#include "platform/shell/Shell.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/league/ModalHelpers.h"
#include "tests/support/Season.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

using namespace qvr;
using namespace qvr::test;

namespace {

// Each test gets its own season, export folder and print engine. The window is made by apri, and
// scegli prepares the answer to its dialog before a button is clicked.
class frmCalciomercatoStampaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The league's name is part of the exported file names and of the mail's subject, so it is
        // read once, trimmed, for the tests to build the names they expect.
        nomeLega = GetParametroLega(db(), 0).toString().trimmed();
        cartella = QDir(stagione.f.folder.path()).filePath(QStringLiteral("esportati"));
        QDir().mkpath(cartella);
        // Every team in the first shirt shape, so the sheet carries pictures.
        QList<cFantasquadra> squadre;
        ListaFantasquadre(db(), squadre);
        // The loop starts at 1 because entry 0 of this list is not a team: a league of 20 teams
        // gives 21 entries.
        for (qsizetype i = 1; i < squadre.size(); ++i) {
            squadre[i].TipoMaglia = 1;
            AggiornaFantasquadra(db(), squadre[i]);
        }
    }
    LeagueDb &db() { return stagione.db(); }
    ui::ScriptedUi &ui() { return stagione.f.ui; }
    std::unique_ptr<frmCalciomercato> apri()
    {
        ServiziCalciomercato servizi;
        servizi.cartellaDati = stagione.f.folder.path();
        // The window gets a bare pointer. The fixture keeps the engine, which outlives the windows
        // because they are local to the tests.
        servizi.stampante = stampante.get();
        // Stands in for the mail program: it records what would be sent and reports success. File
        // names are kept without their folder, since ExpTemp is gone by the time the test looks.
        servizi.inviaPosta = [this](QStringList &allegati, QString &oggetto, QString &testo) {
            inviati.clear();
            for (const QString &p : allegati)
                inviati << QFileInfo(p).fileName();
            this->oggetto = oggetto;
            this->testo = testo;
            return true;
        };
        auto w = std::make_unique<frmCalciomercato>(db(), smart, stagione.f.opzioni, servizi);
        w->Avvia();
        w->show();
        return w;
    }
    // The dialog on its roster options: destination, scope, ledger and released players.
    static void scegli(int destinazione, QRadioButton *frmStampa::*ambito, bool conBilancio = true)
    {
        // Captured by copy: the handler runs when the dialog appears, after this function has
        // returned and its parameters are gone.
        quandoAppare<frmStampa>([=](frmStampa &d) {
            d.cmbSel->setCurrentIndex(destinazione);
            (d.*ambito)->setChecked(true);
            d.chkRoseBilancio->setChecked(conBilancio);
            d.chkRoseSvinc->setChecked(true);
            d.chkAnte->setChecked(false);
            d.btnOk->click();
        });
    }
    QString file(const QString &nome) const { return QDir(cartella).filePath(nome); }
    // A file that cannot be opened reads as empty text, so a missing export fails the checks that
    // look for a team's name in it.
    QString letto(const QString &nome) const
    {
        QFile f(file(nome));
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
    }

    // Declared first because smart takes its folder, and so destroyed after it.
    Season stagione;
    SmartDialogs smart{stagione.f.folder.path(), [] { return QString(); }};
    std::unique_ptr<grid::QtPrintEngine> stampante = std::make_unique<grid::QtPrintEngine>();
    QString nomeLega, cartella, oggetto, testo;
    QStringList inviati;
};

TEST_F(frmCalciomercatoStampaTest, TutteLeSquadreInTreFormatiEInviate)
{
    auto w = apri();
    const QString base = QStringLiteral("Rose ") + nomeLega;
    // The destinations are the positions in the dialog's list: 1 HTML, 2 Excel, 3 tab-separated
    // text. Position 0 prints and 4 mails.
    const struct
    {
        int destinazione;
        const char *estensione;
    } casi[] = {{1, ".htm"}, {2, ".xlsx"}, {3, ".tab"}};
    for (const auto &c : casi) {
        // One folder is queued for each export, as each pass of the loop asks for its destination
        // again.
        ui().queueFolder(cartella);
        scegli(c.destinazione, &frmStampa::optTutteRose);
        clic(*w, "btnEsporta");
        EXPECT_TRUE(QFileInfo::exists(file(base + QLatin1String(c.estensione)))) << c.estensione;
    }
    // The HTML export writes one picture per team beside the page; the first and the twentieth
    // stand for the series.
    EXPECT_TRUE(QFileInfo::exists(file(QStringLiteral("Squadra1.jpg"))));
    EXPECT_TRUE(QFileInfo::exists(file(QStringLiteral("Squadra20.jpg"))));
    // One block per team, the window left on the last one.
    const QString tab = letto(base + QStringLiteral(".tab"));
    for (int i = 0; i < w->cmbSq->count(); ++i)
        EXPECT_TRUE(tab.contains(w->cmbSq->itemText(i).trimmed())) << i;
    // The window steps through its own list of teams to write the blocks, and stays where that
    // walk ends.
    EXPECT_EQ(w->cmbSq->currentIndex(), w->cmbSq->count() - 1);
    EXPECT_TRUE(tab.contains(QStringLiteral("Crediti Residui")));

    // Mailed as HTML: the page and its pictures, ExpTemp gone afterwards.
    scegli(4, &frmStampa::optTutteRose);
    // No folder is queued here: the files are made in ExpTemp and handed to the mail function from
    // there.
    clic(*w, "btnInvia");
    EXPECT_TRUE(inviati.contains(base + QStringLiteral(".htm")));
    EXPECT_TRUE(inviati.contains(QStringLiteral("Squadra1.jpg")));
    // One page and twenty shirts: 1 + 20 = 21 attachments.
    EXPECT_EQ(inviati.size(), 21);
    EXPECT_EQ(oggetto, QStringLiteral("Rose fantasquadre [") + nomeLega + u']');
    EXPECT_EQ(testo, QStringLiteral("Rose generate con Quorvane in allegato"));
    EXPECT_FALSE(QFileInfo::exists(QDir(stagione.f.folder.path()).filePath(QStringLiteral("ExpTemp"))));
}

TEST_F(frmCalciomercatoStampaTest, SquadraSelezionataDivisioneEFileEsistente)
{
    auto w = apri();
    // A team in the middle of the list, so that staying on it differs from both the first and the
    // last.
    w->cmbSq->setCurrentIndex(2);
    const QString squadra = w->cmbSq->currentText().trimmed();

    // The selected team alone, under its own name; the window stays on it.
    ui().queueFolder(cartella);
    // The ledger is switched off with the last argument, which is why "Crediti Residui" must be
    // absent below while the full export has it.
    scegli(3, &frmStampa::optSelezRose, false);
    clic(*w, "btnEsporta");
    const QString solo = letto(squadra + QStringLiteral(".tab"));
    EXPECT_TRUE(solo.contains(squadra));
    EXPECT_FALSE(solo.contains(w->cmbSq->itemText(0).trimmed()));
    EXPECT_FALSE(solo.contains(QStringLiteral("Crediti Residui")));
    EXPECT_EQ(w->cmbSq->currentIndex(), 2);

    // A league without divisions: the division choice is off, and "div" 0 is left behind.
    quandoAppare<frmStampa>([](frmStampa &d) {
        EXPECT_FALSE(d.optDivRose->isEnabled());
        d.btnAnnulla->click();
    });
    clic(*w, "btnStampa");
    // The dialog is still a child of the window after Annulla, so its list can be read once it is
    // closed.
    QComboBox *divisioni = w->findChild<frmStampa *>()->cmbDivRose;
    ASSERT_EQ(divisioni->count(), 1);
    EXPECT_EQ(divisioni->itemText(0), QStringLiteral("div"));
    EXPECT_EQ(divisioni->itemData(0).toInt(), 0);

    // An existing file, overwrite refused: left as it was.
    QFile vecchio(file(squadra + QStringLiteral(".htm")));
    ASSERT_TRUE(vecchio.open(QIODevice::WriteOnly));
    vecchio.write("vecchio");
    vecchio.close();
    ui().queueFolder(cartella);
    ui().queueAnswer(ui::Answer::No);
    scegli(1, &frmStampa::optSelezRose);
    clic(*w, "btnEsporta");
    EXPECT_EQ(letto(squadra + QStringLiteral(".htm")), QStringLiteral("vecchio"));
    // The refusal stops the pictures too, not just the page.
    EXPECT_FALSE(QFileInfo::exists(file(QStringLiteral("Squadra1.jpg"))));
}

TEST_F(frmCalciomercatoStampaTest, StampaConIntestazioneEPagine)
{
    // The printed text can be read back only through this program, so the test is skipped where it
    // is not installed.
    if (!shell::programExists(QStringLiteral("pdftotext")))
        GTEST_SKIP() << "pdftotext is missing (poppler-utils, scripts/deps.sh)";
    const QString pdf = QDir(stagione.f.folder.path()).filePath(QStringLiteral("rose.pdf"));
    // Set before the window prints. The engine is the one the window holds, so its pages go to
    // this file and no printer is needed.
    stampante->setPdfOutput(pdf);
    auto w = apri();
    quandoAppare<frmStampa>([](frmStampa &d) {
        // btnStampa opens the dialog with printing already chosen, so the destination is checked
        // here and not set.
        EXPECT_EQ(d.cmbSel->currentIndex(), 0);
        d.optTutteRose->setChecked(true);
        d.chkAnte->setChecked(false);
        d.btnOk->click();
    });
    clic(*w, "btnStampa");
    // The layout option keeps words of one printed line on one line of text, which the search for
    // the whole header relies on.
    const auto r = shell::runAndWait(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, pdf + QStringLiteral(".txt")});
    ASSERT_EQ(r.exitCode, 0);
    QFile f(pdf + QStringLiteral(".txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString testo = QString::fromUtf8(f.readAll());
    // Built from the league's own parameters, in the order name, year, season (0, 2, 1), so the
    // check holds whatever the season's data say.
    const QString intestazione = QStringLiteral("Quorvane 2006 - Vantor Edition - Rose ") + nomeLega + QStringLiteral(" anno ")
                                 + GetParametroLega(db(), 2).toString().trimmed() + QStringLiteral(", Stagione ")
                                 + GetParametroLega(db(), 1).toString().trimmed();
    EXPECT_TRUE(testo.contains(intestazione)) << qPrintable(testo.left(400));
    // A page per team at least: every block after the first begins on a new page.
    const qsizetype pagine = testo.count(QStringLiteral("Pagina "));
    EXPECT_GE(pagine, w->cmbSq->count());
    EXPECT_TRUE(testo.contains(QStringLiteral("Pagina 1 di ") + QString::number(pagine)));
    for (int i = 0; i < w->cmbSq->count(); ++i)
        EXPECT_TRUE(testo.contains(w->cmbSq->itemText(i).trimmed())) << i;
}

} // namespace
