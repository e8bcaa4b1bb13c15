// The report frame on the standings report over the season's championship: the options
// window and the preview driven through their controls, every destination, the folder
// dialog, the overwrite and retry questions, failing writers and copies, the work folder;
// after each, the grid as it was.
#include "db/settings/LeagueSettingByIndex.h"
#include "engine/standings/ClassificheLega.h"
#include "output/reports/ReportViste.h"
#include "platform/grid/HeaderFooter.h"
#include "tests/views/reports/BancoReport.h"
#include "views/standings/GrigliaClassifica.h"
#include "tests/support/Season.h"

#include <gtest/gtest.h>

using namespace qvr;
using namespace qvr::output;

namespace {

// Fixture for the report frame: a seeded season, a bench standing in for the windows, printer,
// mail and folders, and the standings grid the report dresses and undresses. GoogleTest builds a
// new one for each test, so no test sees what another left on the grid.
class CorniceReportTest : public ::testing::Test
{
protected:
    // EXPECT and not ASSERT here: GoogleTest's ASSERT macros return from the function, which a
    // constructor does not allow. A failed setup is therefore reported, but the test body still
    // runs.
    CorniceReportTest()
    {
        PreparaGrigliaClassifica(griglia);
        EXPECT_TRUE(MostraClassificaGirone(stagione.db(), stagione.competizioni.campionato,
                                           stagione.competizioni.gironeCampionato, griglia, true));
        // Guards against a nearly empty standings grid, on which the comparisons with the snapshot
        // would prove little.
        EXPECT_GT(griglia.MaxCols(), 5);
        griglia.setGridShowHoriz(false); // a view setting the report must not change
        // Taken last, when the grid is filled and set: this is the state restaurata() compares
        // with after each report.
        prima = test::IstantaneaGriglia::di(griglia);
    }

    void esegui(qint16 operazione, const QString &sottotitolo = QStringLiteral("Campionato"))
    {
        // The services are collected anew for each run, so whatever a test changed on the bench
        // before calling takes effect. The report itself is handed over as a function that builds
        // it from the grid.
        ServiziReport s = banco.servizi();
        EseguiReport(operazione, PaginaClassifica,
                     [&] { return std::optional<TipoReport>(ReportClassifica(griglia, sottotitolo, banco.lega)); }, s);
    }

    // The grid as it was, shown, its headers on; no work folder left.
    void restaurata(const char *caso)
    {
        // The same checks run from many loops and cases; the trace puts the case's name into a
        // failure message.
        SCOPED_TRACE(caso);
        EXPECT_TRUE(test::IstantaneaGriglia::di(griglia) == prima);
        EXPECT_TRUE(griglia.Visible());
        EXPECT_TRUE(griglia.DisplayColHeaders());
        EXPECT_TRUE(griglia.DisplayRowHeaders());
        // The two line flags hold opposite values, vertical on and horizontal off, so a report
        // that set both alike on its way out would fail one of the two checks.
        EXPECT_TRUE(griglia.GridShowVert());
        EXPECT_FALSE(griglia.GridShowHoriz());
        EXPECT_FALSE(griglia.AllowCellOverflow()) << "the titles' overflow is the report's only";
        EXPECT_FALSE(QFileInfo::exists(banco.expTemp()));
    }

    QString nelFolder(const QString &nome) const { return banco.uscita() + u'/' + nome; }

    test::Season stagione;
    test::BancoReport banco;
    grid::Grid griglia;
    test::IstantaneaGriglia prima;
};

} // namespace

TEST_F(CorniceReportTest, TheCommandPreselectsTheDestinationAndTheUsersChoiceCounts)
{
    // One run of the window. With sceltaUtente at -1 attesa is the index found preselected;
    // otherwise it is the user's own pick, and the written file is what proves it was followed.
    struct Caso
    {
        qint16 operazione;
        int esportazioni, invii;
        int sceltaUtente; // -1: as preselected
        int attesa;
        const char *voce;
        const char *file; // written into the folder ("" none)
        bool posta;
    };
    // The stored format counts within its own group: export 1 gives entry 2, and send 0 gives
    // entry 4, the first of the sends. A stored 7 lies past the export formats and ends on 3, the
    // last of them.
    const Caso casi[] = {
        {2, 1, 0, -1, 2, "Esporta come file Microsoft Excel(R)", "Classifica Lega Amici.xlsx", false},
        {2, 7, 0, -1, 3, "Esporta come testo separato da tabulazione", "Classifica Lega Amici.tab", false},
        {3, 0, 0, -1, 4, "Invia come file HTML", "", true},
        {2, 0, 0, 2, 2, "Esporta come file Microsoft Excel(R)", "Classifica Lega Amici.xlsx", false},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.voce);
        // The folder is emptied for each row because the first and the last expect the same file
        // name; a workbook left by the first would satisfy the last without anything being
        // written.
        QDir(banco.uscita()).removeRecursively();
        QDir().mkpath(banco.uscita());
        banco.posta.clear();
        banco.esportazioniFormato = c.esportazioni;
        banco.inviiFormato = c.invii;
        // Neither a valid index nor Qt's -1 for an empty selection, so it can't be mistaken for a
        // value read from the window.
        int preselezionata = -2;
        // Reads the index before changing it, so the preselection is recorded even in the row
        // where the user then picks another entry.
        banco.opzioni = [&](frmStampa &f) {
            preselezionata = f.cmbSel->currentIndex();
            if (c.sceltaUtente >= 0)
                f.cmbSel->setCurrentIndex(c.sceltaUtente);
        };
        // Queued in each row, also for the send, which asks for no folder. The answer left over
        // there is the same path the next row queues, so it does no harm.
        banco.ui.queueFolder(banco.uscita());
        esegui(c.operazione);
        if (c.sceltaUtente < 0) {
            EXPECT_EQ(preselezionata, c.attesa);
            EXPECT_EQ(banco.dialoghi.stampa().cmbSel->itemText(c.attesa), QString::fromUtf8(c.voce));
        }
        if (*c.file) {
            EXPECT_TRUE(QFileInfo(nelFolder(QString::fromUtf8(c.file))).isFile());
        }
        // ASSERT because the checks below index the first mail.
        ASSERT_EQ(banco.posta.size(), c.posta ? 1 : 0);
        if (c.posta) {
            EXPECT_EQ(banco.posta[0].nomi, QStringList{QStringLiteral("Classifica Lega Amici.htm")});
            EXPECT_EQ(banco.posta[0].oggetto, QStringLiteral("Classifica [Lega Amici]"));
            EXPECT_EQ(banco.posta[0].testo, QStringLiteral("Classifica generata con Quorvane in allegato"));
            // After a send the output folder is the work folder, although restaurata() then
            // expects that folder to be gone from the disk.
            EXPECT_EQ(banco.cartellaDestinazione, banco.dati() + QStringLiteral("/ExpTemp"));
        }
        restaurata(c.voce);
    }
}

TEST_F(CorniceReportTest, AnnullaTouchesNothingAndACloseByTheFrameIsAnnulla)
{
    banco.annullaOpzioni = true;
    bool nascosta = false;
    // The flag latches: once the grid is hidden it stays true, so a hide followed by a show still
    // counts. Checking Visible() at the end would miss that.
    QObject::connect(&griglia, &grid::Grid::visibilityChanged, [&](bool v) { nascosta = nascosta || !v; });
    esegui(ReportEsporta);
    EXPECT_FALSE(nascosta);
    EXPECT_TRUE(banco.ui.testiCartella.isEmpty());
    EXPECT_TRUE(griglia.PrintHeader().isEmpty()) << "nothing set on the grid";
    restaurata("Annulla");

    // Closed by its frame after an earlier OK: a cancel, not the old answer.
    banco.annullaOpzioni = false;
    // Closes the window without pressing either button, as its frame does.
    banco.dialoghi.mostra = [](QDialog &d) { d.close(); };
    // Plants the answer of an earlier OK in the window. If the run took this text as it stands, it
    // would go on to the folder dialog and the checks below would fail.
    banco.dialoghi.stampa().txtRetval->setText(QStringLiteral("True"));
    esegui(ReportEsporta);
    EXPECT_TRUE(banco.ui.testiCartella.isEmpty());
    EXPECT_TRUE(griglia.PrintHeader().isEmpty());
}

// No folder is queued in this test, so each folder dialog comes back cancelled.
TEST_F(CorniceReportTest, EveryDestinationWithTheFolderCancelledWritesNothingAndRestores)
{
    for (int d = 0; d < kDestinazioni; ++d) {
        SCOPED_TRACE(d);
        banco.posta.clear();
        banco.stampante.stampe.clear();
        banco.ui.testiCartella.clear();
        banco.scegli(d);
        // The command is the same for all destinations: what counts is the entry chosen in the
        // window, not the command that opened it.
        esegui(ReportStampa);
        // Entry 0 is the printer, which needs neither folder nor mail.
        EXPECT_EQ(banco.stampante.stampe.size(), d == 0 ? 1 : 0);
        EXPECT_EQ(banco.ui.testiCartella.size(), DestinazioneEsporta(d) ? 1 : 0);
        // Only the sends without a folder go on to the composer.
        EXPECT_EQ(banco.posta.size(), d >= 4 && d <= 6 ? 1 : 0);
        EXPECT_TRUE(QDir(banco.uscita()).isEmpty());
        restaurata("folder cancelled");
    }
}

TEST_F(CorniceReportTest, OverwriteYesReplacesNoKeepsAndAnUndeletableFileAsksAgain)
{
    const QString file = nelFolder(QStringLiteral("Classifica Lega Amici.htm"));
    struct Caso
    {
        const char *nome;
        int destinazione;
        bool solaLettura;
        // Answers in the order they are used up: first the overwrite question, then one for each
        // retry question. In the last case Yes overwrites, Yes tries once more and No gives up,
        // which makes two retry questions.
        QList<ui::Answer> risposte;
        bool sostituito;
        int domandeRiprova;
    };
    const Caso casi[] = {
        {"Yes", 1, false, {ui::Answer::Yes}, true, 0},
        {"No", 1, false, {ui::Answer::No}, false, 0},
        {"No, export and send", 7, false, {ui::Answer::No}, false, 0},
        {"undeletable: retry Yes, then No", 7, true, {ui::Answer::Yes, ui::Answer::Yes, ui::Answer::No}, false, 2},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        banco.posta.clear();
        banco.ui.clear();
        // The write permission comes back before the delete, since an earlier case may have left
        // the file read-only. On the first pass there is no file and both calls simply fail.
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
        QFile::remove(file);
        QFile vecchio(file);
        ASSERT_TRUE(vecchio.open(QIODevice::WriteOnly));
        vecchio.write("vecchio");
        vecchio.close();
        // Takes the write permission from the file, not from the folder. On Unix that alone does
        // not stop a delete, so the case holds only as long as the report respects the file's own
        // permission.
        if (c.solaLettura)
            QFile::setPermissions(file, QFile::ReadOwner);
        banco.scegli(c.destinazione);
        banco.ui.queueFolder(banco.uscita());
        for (ui::Answer r : c.risposte)
            banco.ui.queueAnswer(r);
        esegui(ReportEsporta);
        // The file exists after each case, so its content decides: still "vecchio" means it was
        // kept.
        EXPECT_EQ(banco.leggi(file) != "vecchio", c.sostituito);
        EXPECT_EQ(banco.ui.texts().count(QStringLiteral(
                      "Non è stato possibile cancellare il file per la sovrascrittura. E' possibile che sia "
                      "attualmente aperto. Riprovare?")),
                  c.domandeRiprova);
        ASSERT_FALSE(banco.ui.boxes().isEmpty());
        EXPECT_EQ(banco.ui.boxes()[0].text, QStringLiteral("Esiste già un file con questo nome. Desideri sovrascriverlo?"));
        EXPECT_EQ(banco.ui.boxes()[0].icon, ui::Icon::Question);
        // Holds for entry 7 too: when the export half is refused, the mail half does not go out
        // either.
        EXPECT_TRUE(banco.posta.isEmpty());
        EXPECT_EQ(banco.cartellaDestinazione, banco.uscita()) << "the chosen folder, also after a No";
        restaurata(c.nome);
    }
    // The last case leaves the file read-only; it is made writable again before the test ends.
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
}

TEST_F(CorniceReportTest, AWriterOrACopyThatFailsIsNamedAndNothingIsMailed)
{
    // A folder where the file should go: the writer cannot write it, nor the copy replace it.
    const QString ostacolo = nelFolder(QStringLiteral("Classifica Lega Amici.xlsx"));
    // A directory bearing the workbook's full name, extension included.
    QDir().mkpath(ostacolo);
    // Two ways to the same obstacle: 2 writes straight into the chosen folder, 8 exports and
    // sends, so its copy is what meets the directory.
    for (int d : {2, 8}) {
        SCOPED_TRACE(d);
        banco.ui.clear();
        banco.posta.clear();
        banco.scegli(d);
        banco.ui.queueFolder(banco.uscita());
        esegui(ReportEsporta);
        // Exactly one box also means that the directory is not taken for an existing file: no
        // overwrite question comes before the error.
        ASSERT_EQ(banco.ui.boxes().size(), 1);
        // Either the full path or the bare file name will do, as the writer and the copy may word
        // their messages differently.
        EXPECT_TRUE(banco.ui.boxes()[0].text.contains(QDir::toNativeSeparators(ostacolo))
                    || banco.ui.boxes()[0].text.contains(QStringLiteral("Classifica Lega Amici.xlsx")))
            << banco.ui.boxes()[0].text.toStdString();
        EXPECT_EQ(banco.ui.boxes()[0].icon, ui::Icon::Critical);
        EXPECT_TRUE(banco.posta.isEmpty());
        restaurata("failing writer");
    }
    // A send whose work folder cannot be made mails nothing.
    banco.ui.clear();
    banco.scegli(5);
    // A plain file occupies the work folder's path, so the directory cannot be created there.
    QFile blocco(banco.expTemp());
    ASSERT_TRUE(blocco.open(QIODevice::WriteOnly));
    blocco.close();
    esegui(ReportInvia);
    EXPECT_TRUE(banco.posta.isEmpty());
    ASSERT_EQ(banco.ui.boxes().size(), 1);
    EXPECT_EQ(banco.ui.boxes()[0].icon, ui::Icon::Critical);
    // Must go before restaurata(), which expects nothing at that path, be it folder or file.
    QFile::remove(banco.expTemp());
    restaurata("work folder unusable");
}

TEST_F(CorniceReportTest, NamesPagesCopiesAndPreview)
{
    // The file name is made safe, the subject and the header keep the slash.
    SetParametroLega(stagione.db(), 0, dao::Variant(QStringLiteral("Lega A/B")));
    // The league's name is held both in the database and on the bench; the two are changed
    // together so that they agree.
    banco.lega.nome = QStringLiteral("Lega A/B");
    banco.scegli(7);
    banco.ui.queueFolder(banco.uscita());
    esegui(ReportEsporta);
    EXPECT_EQ(banco.ui.testiCartella.value(0),
              QStringLiteral("Seleziona la cartella di destinazione del file Classifica Lega A_B.htm"));
    EXPECT_TRUE(QFileInfo(nelFolder(QStringLiteral("Classifica Lega A_B.htm"))).isFile());
    ASSERT_EQ(banco.posta.size(), 1);
    EXPECT_EQ(banco.posta[0].oggetto, QStringLiteral("Classifica [Lega A/B]"));
    // The print header stays on the grid after the run, so it can be read back here. Its text may
    // be split into several runs, hence the loop that joins them.
    const grid::HeaderLine intestazione =
        grid::parseHeaderFooter(griglia.PrintHeader(), 1, 1, QStringLiteral("Arial"), 10);
    QString letta;
    for (const grid::HeaderRun &r : intestazione.left)
        letta += r.text;
    EXPECT_EQ(letta, QStringLiteral(" Quorvane 2006 - Vantor Edition - Classifica Lega A/B anno 2006, Stagione 2006"));
    EXPECT_TRUE(intestazione.center.empty());
    // Parsed as page 3 of 5 to show that the footer holds page fields and not numbers fixed when
    // the report was made.
    const grid::HeaderLine piede = grid::parseHeaderFooter(griglia.PrintFooter(), 3, 5, QStringLiteral("Arial"), 10);
    ASSERT_EQ(piede.center.size(), 1u);
    EXPECT_EQ(piede.center[0].text, QStringLiteral("Pagina 3 di 5"));
    EXPECT_EQ(griglia.PrintJobName(), QStringLiteral("Quorvane 2006 - Vantor Edition - Classifica"));

    // The first pages only; three copies through the preview: all or none.
    banco.opzioni = [](frmStampa &f) {
        f.cmbSel->setCurrentIndex(0);
        f.chkPag->setChecked(true);
        f.txtNumPag->setText(QStringLiteral("2"));
        f.chkAnte->setChecked(true);
        f.txtCopie->setText(QStringLiteral("3"));
    };
    bool vestitaInAnteprima = false;
    // Runs while the preview is open, the one moment when the dressed grid can be seen: hidden
    // from the view, with the title and subtitle in column 4.
    banco.duranteAnteprima = [&] {
        vestitaInAnteprima = !griglia.Visible() && griglia.GetText(4, 1) == QStringLiteral("Classifica")
                             && griglia.GetText(4, 2) == QStringLiteral("Girone: Girone A");
    };
    for (bool stampa : {true, false}) {
        banco.stampante.stampe.clear();
        banco.stampante.impostazioni.clear();
        banco.stampaDaAnteprima = stampa;
        // The group's name is passed with blanks around it and an empty space is not wanted in the
        // subtitle: " Girone A " has to appear as "Girone: Girone A".
        esegui(ReportStampa, SottotitoloClassifica(false, QStringLiteral("Campionato"), QStringLiteral(" Girone A ")));
        EXPECT_TRUE(vestitaInAnteprima);
        // Three copies are three print jobs. Leaving the preview without printing gives none, not
        // a single one.
        ASSERT_EQ(banco.stampante.stampe.size(), stampa ? 3 : 0);
        if (stampa) {
            EXPECT_EQ(banco.stampante.impostazioni[0].type, 3);
            EXPECT_EQ(banco.stampante.impostazioni[0].pageEnd, 2);
        }
        restaurata("preview");
    }
    // The page range stays on the grid as its print setup, also after the preview that printed
    // nothing; restaurata() does not cover it.
    EXPECT_EQ(griglia.PrintType(), 3);
    EXPECT_EQ(griglia.PrintPageEnd(), 2);
}

TEST_F(CorniceReportTest, TheOptimiserRewritesTheFileBeforeItIsCopiedAndMailed)
{
    const QString ottimizzatore = banco.programma() + QStringLiteral("/kostrelin");
    QFile script(ottimizzatore);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\nprintf '<!-- ottimizzato -->' >> \"$1\"\n");
    // Closed before it is run: the text has to reach the disk, and Linux refuses to execute a file
    // that is still open for writing.
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    banco.opzioni = [](frmStampa &f) {
        f.cmbSel->setCurrentIndex(7);
        f.chkOptimizeHTML->setChecked(true);
    };
    // A folder name with a blank and a quote stays one argument.
    const QString cartella = banco.uscita() + QStringLiteral("/Le mie 'uscite'");
    QDir().mkpath(cartella);
    banco.ui.queueFolder(cartella);
    esegui(ReportEsporta);
    const QByteArray copia = banco.leggi(cartella + QStringLiteral("/Classifica Lega Amici.htm"));
    // The marker in the copy shows that the optimiser ran before the copying.
    EXPECT_TRUE(copia.endsWith("<!-- ottimizzato -->"));
    ASSERT_EQ(banco.posta.size(), 1);
    // The attachment is the same byte for byte, so the mail did not take the page as it was before
    // optimising.
    EXPECT_EQ(banco.posta[0].contenuti.value(0), copia);
    restaurata("optimised");

    // Missing at a send: said, and the file goes out as written.
    QFile::remove(ottimizzatore);
    banco.posta.clear();
    // Only the destination is set. The message expected below can come only if the optimise tick
    // from the first run still holds.
    banco.opzioni = [](frmStampa &f) { f.cmbSel->setCurrentIndex(4); };
    esegui(ReportInvia);
    ASSERT_EQ(banco.posta.size(), 1);
    EXPECT_FALSE(banco.posta[0].contenuti.value(0).endsWith("<!-- ottimizzato -->"));
    EXPECT_TRUE(banco.ui.texts().join(u'\n').contains(QStringLiteral("kostrelin")));
    restaurata("optimiser missing");
}

TEST_F(CorniceReportTest, TheWorkFolderIsEmptiedFirstAndTheDialogStartsWhereAFolderStillIs)
{
    // Files of an earlier run are not attached.
    QDir().mkpath(banco.expTemp());
    // Planted as a leftover; a send that attached whatever lies in the work folder would pick it
    // up.
    QFile vecchio(banco.expTemp() + QStringLiteral("/vecchio.htm"));
    ASSERT_TRUE(vecchio.open(QIODevice::WriteOnly));
    vecchio.close();
    banco.scegli(4);
    esegui(ReportInvia);
    ASSERT_EQ(banco.posta.size(), 1);
    EXPECT_EQ(banco.posta[0].nomi, QStringList{QStringLiteral("Classifica Lega Amici.htm")});
    restaurata("send");

    // After a send the output folder names the removed work folder: the dialog starts at
    // EsportazioniCartella instead, then at the data folder.
    ASSERT_EQ(banco.cartellaDestinazione, banco.expTemp());
    banco.scegli(1);
    esegui(ReportEsporta);
    EXPECT_EQ(banco.ui.cartelleIniziali.value(0), banco.dati());
    EXPECT_EQ(banco.cartellaDestinazione, banco.expTemp()) << "a cancelled dialog changes nothing";
    // Asks for the start folder directly, with the export folder set on a copy of the services:
    // first one that exists and is taken, then one that does not, which falls back to the data
    // folder.
    ServiziReport s = banco.servizi();
    s.esportazioniCartella = banco.uscita();
    EXPECT_EQ(CartellaIniziale(s), banco.uscita());
    s.esportazioniCartella = banco.dir.file(QStringLiteral("sparita"));
    EXPECT_EQ(CartellaIniziale(s), banco.dati());
}
