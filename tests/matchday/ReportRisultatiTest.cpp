// The results report of a matchday on the season fixture: every included match printed from
// a fresh computation, the page breaks of the models, the names of its files and mail, and
// the report through the results window's buttons, the print dialog and its destinations.
#include "common/WindowPlacement.h"
#include "common/settings/Opzioni.h"
#include "db/core/LeagueDb.h"
#include "engine/grades/GradeContextFromLeague.h"
#include "matchday/gui/frmRisultati.h"
#include "matchday/results/ReportRisultati.h"
#include "matchday/results/RisultatiGiornata.h"
#include "output/gui/frmStampa.h"
#include "platform/grid/Grid.h"
#include "platform/grid/gui/QtPrintEngine.h"
#include "platform/shell/Shell.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/Season.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace qvr;
using namespace qvr::test;

namespace {

// The sanitising replaces character by character and keeps inner spaces. For Lega: "x"? the colon,
// both quotes and the question mark each become an underscore, so three underscores follow the x:
// one for the quote, one for the question mark and one for the separator before Risultati12.
TEST(ReportRisultatiNomi, FileNamesAndSubject)
{
    struct Caso
    {
        const char *lega;
        const char *estensione;
        const char *file;
    };
    for (const Caso &c : {Caso{"Amici", ".htm", "Amici_Risultati12.htm"}, Caso{"A/B", ".htm", "A_B_Risultati12.htm"},
                          Caso{"Lega: \"x\"?", ".xlsx", "Lega_ _x___Risultati12.xlsx"}})
        EXPECT_EQ(NomeFileRisultati(QString::fromUtf8(c.lega), 12, QString::fromUtf8(c.estensione)),
                  QString::fromUtf8(c.file));
    // The mail subject is not a file name, so the slash that became an underscore above must
    // survive here.
    EXPECT_EQ(OggettoRisultati(QStringLiteral("A/B"), 12), QStringLiteral("Risultati incontri giornata 12 [A/B]"));
}

// Base for both fixtures: a season, its database and a grade context built from the two. Tests on
// this class drive the report without a window.
class ReportRisultatiTest : public ::testing::Test
{
protected:
    ReportRisultatiTest() : contesto(ContestoDaLega(db, stagione.f.competizioni, false)) {}

    // Flattens the sheet row by row into one list, so two printouts can be compared whole and a
    // name can be looked up wherever it lies. Rows and columns count from 1, and GetText takes the
    // column first.
    QStringList testi(const grid::Grid &sheet)
    {
        QStringList t;
        for (int r = 1; r <= sheet.MaxRows(); ++r)
            for (int c = 1; c <= sheet.MaxCols(); ++c)
                t << sheet.GetText(c, r);
        return t;
    }

    int interruzioni(const grid::Grid &sheet)
    {
        int n = 0;
        // The loop goes one row past the last, so a break set after the final block is counted
        // too.
        for (int r = 1; r <= sheet.MaxRows() + 1; ++r)
            n += sheet.isPageBreakRow(r);
        return n;
    }

    // The declaration order matters: db refers into stagione, and contesto is built from both, so
    // neither may be moved below it.
    Season stagione;
    LeagueDb &db = stagione.db();
    ContestoVoti contesto;
};

// Acts on the print dialog once it is shown modally; the action must close it.
void quandoAppareStampa(std::function<void(frmStampa &)> azione, int tentativi = 200)
{
    // Must be armed before the click that opens the dialog, because that click does not return
    // until the dialog closes; the timer fires inside the dialog's own event loop. It looks again
    // every 10 ms, about two seconds with 200 retries, and then gives up without failing, so
    // callers have to check that something happened.
    QTimer::singleShot(10, [azione, tentativi] {
        // The cast gives null both when no modal window is up and when another kind of window is,
        // and either case counts as not yet.
        if (auto *d = qobject_cast<frmStampa *>(QApplication::activeModalWidget())) {
            azione(*d);
            return;
        }
        if (tentativi > 0)
            quandoAppareStampa(azione, tentativi - 1);
    });
}

// Adds the results window and the services its report needs, with mail replaced by a recorder and
// a folder for the exports.
class frmRisultatiReportTest : public ReportRisultatiTest
{
protected:
    frmRisultatiReportTest() : posizioni(stagione.f.folder.path(), [] { return QString(); })
    {
        // Handed over as a pointer, so a test can change opzioni after the window is open and the
        // next click sees the new values.
        servizi.opzioni = &opzioni;
        // Stands in for the mail program: it notes each message and reports success. Only the base
        // names of the attachments are kept, so the expectations don't depend on the folder they
        // were sent from.
        servizi.inviaPosta = [this](QStringList &allegati, QString &oggetto, QString &testo) {
            Invio invio{{}, oggetto, testo};
            for (const QString &a : allegati)
                invio.allegati << QFileInfo(a).fileName();
            invii << invio;
            return true;
        };
        cartella = QDir(stagione.f.folder.path()).filePath(QStringLiteral("export"));
        // The folder has to exist before an export, since a missing one makes the export fail, as
        // a later test relies on.
        QDir().mkpath(cartella);
    }

    // Opens matchday 13 and then hands over the services, so whatever a test sets in servizi must
    // be set before this call or passed again with impostaReport. The check on avvia is an EXPECT
    // because an ASSERT cannot be used in a function that returns a value.
    std::unique_ptr<frmRisultati> apri()
    {
        auto f = std::make_unique<frmRisultati>(db, contesto, posizioni, stagione.f.ui);
        EXPECT_TRUE(f->avvia(13, {}, {}, true));
        f->impostaReport(servizi);
        return f;
    }

    // The full path an export of matchday 13 should have. It goes through NomeFileRisultati, so it
    // follows the naming rule checked in the first test.
    QString file(const char *estensione) const
    {
        return QDir(cartella).filePath(NomeFileRisultati(db.NomeLegaCorrente(), 13, QString::fromLatin1(estensione)));
    }

    struct Invio
    {
        QStringList allegati;
        QString oggetto, testo;
    };
    SmartDialogs posizioni;
    Opzioni opzioni;
    ServiziReportRisultati servizi;
    // One entry per message sent, added up over the whole test: a size that stays the same after a
    // click means that nothing was mailed.
    QList<Invio> invii;
    QString cartella;
};

TEST_F(ReportRisultatiTest, EveryIncludedMatchIsComputedAndPrinted)
{
    RisultatiGiornata r(db, contesto);
    ASSERT_TRUE(r.Inizia());
    r.CaricaGiornata(13, {}, {}, true);
    grid::Grid sheet;
    PreparaFoglioReport(sheet);
    // One flag per entry of the matchday, counted from 0. Only entries 1 and 2 are switched on,
    // and entry 3 serves as the one left out.
    QList<bool> incluse(r.NumeroVoci(), false);
    incluse[1] = incluse[2] = true;
    const int righe = StampaReportRisultati(r, contesto, sheet, incluse, SoloScesiInCampo);
    EXPECT_GT(righe, 20);
    EXPECT_TRUE(r.Calcolato(1));
    EXPECT_TRUE(r.Calcolato(2));
    // Loading the matchday computes nothing by itself for this entry, and the report computes only
    // what it prints.
    EXPECT_FALSE(r.Calcolato(3));
    const QStringList t = testi(sheet);
    EXPECT_TRUE(t.contains(r.IncontroVoce(1).NomeCasa.trimmed()));
    // The name's absence is demanded only if entry 3 is not of type 3; for that type the check
    // passes whatever the sheet holds.
    EXPECT_FALSE(t.contains(r.IncontroVoce(3).NomeCasa.trimmed()) && r.IncontroVoce(3).IDTipo != 3);
    // What the window shows of the last printed match is on the sheet.
    EXPECT_TRUE(t.contains(r.Vista().righe[0][0].nome));

    // Every match, with the bench and the stand: each head-to-head match ends its page.
    const int tutte = StampaReportRisultati(r, contesto, sheet, {}, CampoPanchinaETribuna);
    // The empty list passed above stands for every match, not for none, as the loop below
    // confirms.
    EXPECT_GT(tutte, righe);
    for (int p = 0; p < r.NumeroVoci(); ++p)
        EXPECT_TRUE(r.Calcolato(p)) << p;
    EXPECT_GE(interruzioni(sheet), 10);
}

// The report printed again from a results window whose matches are computed, its usual
// path: each later report reads no more rows than the first and prints the same sheet, since
// nothing but the computations wrote meanwhile. A line-up changed afterwards is read again.
TEST_F(ReportRisultatiTest, ALaterReportReadsNoMoreThanTheFirstUntilALineUpChanges)
{
    RisultatiGiornata r(db, contesto);
    ASSERT_TRUE(r.Inizia());
    r.CaricaGiornata(13, {}, {}, true);
    grid::Grid sheet;
    PreparaFoglioReport(sheet);
    // The counter is a running total, so each report's cost is the difference between two readings
    // taken around it.
    const auto righeLette = [this] { return db.leagueHandle().RowsReadSoFar(); };
    qint64 prima = righeLette();
    ASSERT_GT(StampaReportRisultati(r, contesto, sheet, {}, CampoPanchinaETribuna), 0);
    const qint64 primo = righeLette() - prima;
    const QStringList stampato = testi(sheet);
    // Two repeats rather than one, to show that the cost does not creep up. The sheet is reused
    // without being prepared again, so equal text also proves that each report replaces the
    // previous one instead of adding to it.
    for (int volta = 2; volta <= 3; ++volta) {
        prima = righeLette();
        ASSERT_GT(StampaReportRisultati(r, contesto, sheet, {}, CampoPanchinaETribuna), 0);
        EXPECT_LE(righeLette() - prima, primo) << "report " << volta;
        EXPECT_EQ(testi(sheet), stampato) << "report " << volta;
    }

    // The first player of a home side taken off its line-up, as the line-up window does: the
    // match computed again no longer fields him.
    int p = 0;
    // Skips the entries of type 3 to reach a match with a home side; the check after the loop
    // stops the test if there is none.
    while (p < r.NumeroVoci() && r.IncontroVoce(p).IDTipo == 3)
        ++p;
    ASSERT_LT(p, r.NumeroVoci());
    ASSERT_TRUE(r.Scegli(p));
    const qint32 tolto = r.Vista().righe[0][0].idGiocatore;
    ASSERT_NE(tolto, 0);
    db.EseguiSQL(QStringLiteral("DELETE FROM Formazione WHERE IDIncontro = %1 AND IDSquadra = %2 AND IDGioc = %3")
                     .arg(r.IncontroVoce(p).ID)
                     .arg(r.IncontroVoce(p).IDCasa)
                     .arg(tolto),
                 true);
    // Choosing the same entry again is what makes the deletion visible. Both the line-up behind
    // the match and the view built from it are then checked.
    ASSERT_TRUE(r.Scegli(p));
    for (const RigaFormazioneConPunteggio &riga : r.Formazione(0))
        EXPECT_NE(riga.IDGiocatore, tolto);
    EXPECT_NE(r.Vista().righe[0][0].idGiocatore, tolto);
    r.Annulla();
}

TEST_F(frmRisultatiReportTest, TheButtonPreselectsTheDestinationAndCancelBuildsNothing)
{
    const struct
    {
        const char *pulsante;
        qint16 esportazioni, invii;
        int destinazione;
    } casi[] = {{"btnStampa", 1, 1, 0}, {"btnEsporta", 0, 1, 1}, {"btnEsporta", 1, 0, 2}, {"btnEsporta", 5, 0, 3},
                {"btnInvia", 1, 0, 4}, {"btnInvia", 0, 1, 5}, {"btnInvia", 1, 7, 6}};
    auto f = apri();
    const int righe = f->grdPrint().MaxRows();
    for (const auto &c : casi) {
        opzioni.EsportazioniFormato = c.esportazioni;
        opzioni.InviiFormato = c.invii;
        // Starts at -1, which no expected line equals, so a dialog that never appeared fails the
        // comparison below.
        int vista = -1;
        int voci = -1;
        quandoAppareStampa([&](frmStampa &d) {
            vista = d.cmbSel->currentIndex();
            voci = d.lstIncR->count();
            EXPECT_TRUE(d.optTuttiRis->isChecked());
            d.btnAnnulla->click();
        });
        QTest::mouseClick(f->findChild<QPushButton *>(QLatin1String(c.pulsante)), Qt::LeftButton);
        EXPECT_EQ(vista, c.destinazione) << c.pulsante << ' ' << c.esportazioni << ' ' << c.invii;
        EXPECT_EQ(voci, f->risultati().NumeroVoci());
    }
    // The print grid keeps its row count through all the cancelled dialogs, so no report was built
    // in it.
    EXPECT_EQ(f->grdPrint().MaxRows(), righe);
    EXPECT_TRUE(invii.isEmpty());
}

TEST_F(frmRisultatiReportTest, TheChosenMatchesAreExportedAndMailedUnderTheLeaguesName)
{
    auto f = apri();
    // Only the second and third entries, as HTML into the chosen folder.
    stagione.f.ui.queueFolder(cartella);
    // The folder answer and the dialog's action are both queued before the click, which runs the
    // whole export before it returns.
    quandoAppareStampa([](frmStampa &d) {
        d.cmbSel->setCurrentIndex(1);
        d.optSoloRis->setChecked(true);
        d.lstIncR->item(1)->setSelected(true);
        d.lstIncR->item(2)->setSelected(true);
        d.chkOptimizeHTML->setChecked(false);
        d.btnOk->click();
    });
    QTest::mouseClick(f->btnEsporta, Qt::LeftButton);
    ASSERT_TRUE(QFileInfo::exists(file(".htm")));
    EXPECT_TRUE(f->risultati().Calcolato(2));
    EXPECT_FALSE(f->risultati().Calcolato(3));
    // The window is left on the last match printed, entry 2, because the report computes its
    // matches through the window's own results.
    EXPECT_EQ(f->cmbIncontro->currentIndex(), 2);
    EXPECT_TRUE(stagione.f.ui.texts().isEmpty()) << stagione.f.ui.texts().join(u'|').toStdString();

    // Exported and sent as a workbook: the file in the folder, the same file mailed.
    stagione.f.ui.queueFolder(cartella);
    quandoAppareStampa([](frmStampa &d) {
        // The line chosen in the dialog overrides the one the button preselected; this one both
        // exports and mails.
        d.cmbSel->setCurrentIndex(8);
        d.optTuttiRis->setChecked(true);
        d.btnOk->click();
    });
    QTest::mouseClick(f->btnInvia, Qt::LeftButton);
    EXPECT_TRUE(QFileInfo::exists(file(".xlsx")));
    ASSERT_EQ(invii.size(), 1);
    EXPECT_EQ(invii[0].allegati, QStringList{QFileInfo(file(".xlsx")).fileName()});
    EXPECT_EQ(invii[0].oggetto, OggettoRisultati(db.NomeLegaCorrente(), 13));
    EXPECT_EQ(invii[0].testo, QStringLiteral("Risultati calcolati con Quorvane in allegato"));
    // No ExpTemp folder may be left behind once the message has gone.
    EXPECT_FALSE(QFileInfo::exists(QDir(stagione.f.folder.path()).filePath(QStringLiteral("ExpTemp"))));

    // The file is there already and the user keeps it: nothing written, nothing sent.
    const QDateTime prima = QFileInfo(file(".xlsx")).lastModified();
    stagione.f.ui.queueFolder(cartella);
    stagione.f.ui.queueAnswer(ui::Answer::No);
    quandoAppareStampa([](frmStampa &d) {
        d.cmbSel->setCurrentIndex(8);
        d.btnOk->click();
    });
    QTest::mouseClick(f->btnInvia, Qt::LeftButton);
    // Still the one message from the step before; the unchanged time below shows that the file was
    // not rewritten either.
    EXPECT_EQ(invii.size(), 1);
    EXPECT_EQ(QFileInfo(file(".xlsx")).lastModified(), prima);
}

TEST_F(frmRisultatiReportTest, AFileThatCannotBeWrittenIsReportedAndAMissingRewriterSaysSo)
{
    auto f = apri();
    // A folder that is not there: the export fails and says so.
    stagione.f.ui.queueFolder(QDir(cartella).filePath(QStringLiteral("manca")));
    quandoAppareStampa([](frmStampa &d) {
        d.cmbSel->setCurrentIndex(3);
        d.btnOk->click();
    });
    QTest::mouseClick(f->btnEsporta, Qt::LeftButton);
    // Stops here if no message came, since last() on an empty list is not allowed.
    ASSERT_FALSE(stagione.f.ui.texts().isEmpty());
    EXPECT_TRUE(stagione.f.ui.texts().last().startsWith(QStringLiteral("Non è stato possibile scrivere il file")));

    // Sent as optimised HTML without the rewriter in the program folder: said, and the page
    // goes out as written.
    stagione.f.ui.clear();
    servizi.cartellaProgramma = QDir(stagione.f.folder.path()).filePath(QStringLiteral("programma"));
    // The folder is a plain value in servizi, so the open window needs the services again to learn
    // of it. The folder is never created, which is why the rewriter is not found.
    f->impostaReport(servizi);
    quandoAppareStampa([](frmStampa &d) {
        d.cmbSel->setCurrentIndex(4);
        d.chkOptimizeHTML->setChecked(true);
        d.btnOk->click();
    });
    QTest::mouseClick(f->btnInvia, Qt::LeftButton);
    ASSERT_EQ(stagione.f.ui.texts().size(), 1);
    EXPECT_TRUE(stagione.f.ui.texts()[0].contains(QStringLiteral("kostrelin")));
    ASSERT_EQ(invii.size(), 1);
    // Looks for the page among the attachments rather than comparing the whole list, so further
    // files may go with it.
    EXPECT_TRUE(invii[0].allegati.contains(QFileInfo(file(".htm")).fileName()));
}

TEST_F(frmRisultatiReportTest, ThePrintoutCarriesTheLeagueInItsHeader)
{
    if (!shell::programExists(QStringLiteral("pdftotext")))
        GTEST_SKIP() << "pdftotext is missing (poppler-utils, scripts/deps.sh)";
    grid::QtPrintEngine stampante;
    const QString pdf = QDir(stagione.f.folder.path()).filePath(QStringLiteral("risultati.pdf"));
    stampante.setPdfOutput(pdf);
    // Set before apri, which passes the services on. The engine is declared before the window, so
    // it is destroyed after it and the pointer stays valid.
    servizi.stampante = &stampante;
    auto f = apri();
    quandoAppareStampa([](frmStampa &d) {
        d.chkAnte->setChecked(false);
        d.optSoloRis->setChecked(true);
        d.lstIncR->item(0)->setSelected(true);
        d.btnOk->click();
    });
    QTest::mouseClick(f->btnStampa, Qt::LeftButton);
    // The PDF is turned into text beside it, because header and footer can only be checked on the
    // finished pages. The -layout option keeps the words of a line together as they stand on the
    // page.
    const auto r = shell::runAndWait(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, pdf + QStringLiteral(".txt")});
    ASSERT_EQ(r.exitCode, 0);
    QFile testo(pdf + QStringLiteral(".txt"));
    ASSERT_TRUE(testo.open(QIODevice::ReadOnly));
    const QString pagine = QString::fromUtf8(testo.readAll());
    EXPECT_TRUE(pagine.contains(QStringLiteral("Quorvane 2006 - Vantor Edition - Risultati ") + db.NomeLegaCorrente().trimmed()))
        << pagine.left(400).toStdString();
    // Only one match was chosen and it must fit on a single page, with both numbers of the footer
    // filled in.
    EXPECT_TRUE(pagine.contains(QStringLiteral("Pagina 1 di 1")));
    EXPECT_TRUE(pagine.contains(f->risultati().IncontroVoce(0).NomeCasa.trimmed()));
}

} // namespace
