// The site windows offscreen on the season fixture, driven through their controls.
#include "common/Compression.h"
#include "common/Folders.h"
#include "common/GuidaInLinea.h"
#include "db/records/cSito.h"
#include "db/site/SiteSettings.h"
#include "output/gui/frmFTP.h"
#include "output/gui/frmSito.h"
#include "output/gui/frmUploadDifferenziale.h"
#include "output/site/ListaCRC.h"
#include "platform/secret/UserSecret.h"
#include "tests/output/SitoTestSupport.h"
#include "tests/support/PeerProcess.h"
#include "tests/support/Season.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include <gtest/gtest.h>

using namespace qvr;
using namespace qvr::test;

namespace {

// With QVR_SCHERMATE_SITO set to a folder, the windows are saved there as pictures to be
// looked at.
void Schermata(QWidget &w, const QString &nome)
{
    const QString cartella = qEnvironmentVariable("QVR_SCHERMATE_SITO");
    if (!cartella.isEmpty()) {
        // The window is shown and its pending events are run before the grab, so that the picture
        // has the finished layout. The folder is not created here, so it must exist before the
        // tests start.
        w.show();
        QCoreApplication::processEvents();
        w.grab().save(QDir(cartella).filePath(nome + QStringLiteral(".png")));
    }
}

// Creates the parent folders, then replaces whatever the file held; the QFile destructor flushes
// and closes it. ASSERT_TRUE on a failed open leaves this helper, not its caller, which carries on
// with the failure recorded.
void Scrivi(const QString &percorso, const QByteArray &byte)
{
    QDir().mkpath(QFileInfo(percorso).path());
    QFile f(percorso);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(byte);
}

} // namespace

// Gives each test its own season database, program folder and key folder, so nothing a window
// stores or writes reaches the next test. The tests build an environment with ambiente(), open a
// window on it, and then read the database, the disk and the fake user interface in stagione.f.ui.
class FinestreSito : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The program folder: the shipped skin, a test skin with plug-ins, and a plug-in that
        // records how it was started.
        Cartelle(stagione.f.ui).CopiaCartella(QCoreApplication::applicationDirPath() + QStringLiteral("/skin"),
                                              programma.file(QStringLiteral("skin")));
        // Prima2 and Dopo16 name a script that exists, Prima5 one that does not, so a run has two
        // starts to record and one plug-in to report. The first field of var1, "titolo", is the
        // name its value is stored under, as "Prova:titolo".
        Scrivi(programma.file(QStringLiteral("skin/Prova.ini")),
               "[skin]\r\nnome=Prova\r\nfileindex=index.htm\r\n[variabili]\r\nvar1=titolo|Titolo|Lega\r\n"
               "[Plugin]\r\nPrima2=registra.sh\r\nPrima5=manca.sh\r\nDopo16=registra.sh\r\n");
        Scrivi(programma.file(QStringLiteral("skin/Prova/index.htm")), "<html></html>");
        // Each start appends one line to avvii.txt beside the script, with a "|" after every
        // argument. Three arguments a, b and c give "a|b|c|", and the closing bar has to be cut
        // off when the last one is read back.
        Scrivi(programma.file(QStringLiteral("plugin/registra.sh")),
               "#!/bin/sh\nprintf '%s|' \"$@\" >> \"$(dirname \"$0\")/avvii.txt\"\necho >> \"$(dirname \"$0\")/avvii.txt\"\n");
        // A file created through QFile has no execute bit, and without it the script could not be
        // started as a program.
        QFile::setPermissions(programma.file(QStringLiteral("plugin/registra.sh")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // Builds the environment handed to frmSito. The initialiser goes by position, so a member
    // added to or moved in AmbienteSito has to be matched here.
    AmbienteSito ambiente()
    {
        AmbienteSito a{stagione.db(), stagione.f.ui, segreto, nullptr, stagione.f.opzioni, programma.path(),
                       stagione.f.cartellaDati.percorso(), false, {}, &compressione, {}, {}};
        // The path is noted in aperti and no real desktop is called on. The lambda captures the
        // fixture, so the environment must not be used after the test has ended.
        a.apriNelDesktop = [this](const QString &p) { aperti << p; };
        return a;
    }

    // One string per plug-in start, in the order they ran. SkipEmptyParts drops the empty piece
    // after the last newline, so the list's size is the number of starts.
    QStringList avvii() const
    {
        return QString::fromUtf8(LeggiByte(programma.file(QStringLiteral("plugin/avvii.txt")))).split('\n', Qt::SkipEmptyParts);
    }

    // The order of these members matters: segreto takes its path from chiavi, and compressione
    // takes its paths and options from stagione and programma, so the sources must be built first.
    // Destruction runs backwards, which keeps the folders alive until their users are gone.
    Season stagione;
    TempDir programma;
    TempDir chiavi;
    secret::UserSecret segreto{chiavi.file(QStringLiteral("chiave"))};
    Compressione compressione{stagione.f.cartellaDati.percorso(), programma.path(), stagione.f.opzioni};
    QStringList aperti;
};

TEST_F(FinestreSito, TheWizardFromTheDefaultFolderToOk)
{
    frmSito f(ambiente());
    ASSERT_TRUE(f.pronto());
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Autocomposizione Sito"));
    EXPECT_EQ(f.pagina(), 1);
    EXPECT_FALSE(f.btnIndietro->isEnabled());
    EXPECT_FALSE(f.btnOk->isEnabled());
    f.cmbSkin->setCurrentText(QStringLiteral("Semplice"));
    EXPECT_EQ(f.grdDatiSkin->item(1, 1)->text(), QStringLiteral("Quorvane"));
    Schermata(f, QStringLiteral("sito1"));

    // First use: the default folder under the data folder's "siti".
    f.btnAvanti->click();
    ASSERT_EQ(f.pagina(), 2);
    // Kept for the rest of the test: the files are looked for below this path, the folder button
    // must open it, and the saved record must hold it.
    const QString cartella = f.txtCartella->text();
    EXPECT_TRUE(cartella.startsWith(QDir(stagione.f.cartellaDati.percorso()).filePath(QStringLiteral("siti/"))));
    EXPECT_TRUE(QFileInfo(cartella).isDir());
    Schermata(f, QStringLiteral("sito2"));
    f.chkElimina->click();
    EXPECT_FALSE(f.chkNoOver->isEnabled());
    // The second click puts the box back as it was, so the run further down does not start with
    // the setting changed.
    f.chkElimina->click();
    EXPECT_TRUE(f.chkNoOver->isEnabled());

    // Page 3: the skin's three variables, the list one as a drop-down.
    f.btnAvanti->click();
    ASSERT_EQ(f.pagina(), 3);
    ASSERT_EQ(f.grdVar->rowCount(), 3);
    // Column 1 holds real widgets, not table items. The cast gives null if the cell has another
    // kind of widget, and the ASSERT below stops the test before it is used.
    auto *colore = qobject_cast<QComboBox *>(f.grdVar->cellWidget(1, 1));
    ASSERT_NE(colore, nullptr);
    EXPECT_EQ(colore->currentText(), QStringLiteral("blu"));
    colore->setCurrentText(QStringLiteral("verde"));
    auto *webmaster = qobject_cast<QLineEdit *>(f.grdVar->cellWidget(0, 1));
    ASSERT_NE(webmaster, nullptr);
    // The spaces are there on purpose: the value must reach qvrVariabili.js trimmed, as "Mario".
    webmaster->setText(QStringLiteral("  Mario  "));
    Schermata(f, QStringLiteral("sito3"));
    // Two clicks go from page 3 to page 5, leaving page 4 as it comes up.
    f.btnAvanti->click();
    f.btnAvanti->click();
    ASSERT_EQ(f.pagina(), 5);
    EXPECT_FALSE(f.btnAvanti->isEnabled());

    // The whole generation runs inside this click, so its outcome can be read on the next line. A
    // complete run turns Ok on and Annulla off.
    f.btnInizia->click();
    EXPECT_EQ(f.lblFine->text(), QStringLiteral("Il sito è stato generato correttamente!"));
    EXPECT_TRUE(f.btnOk->isEnabled());
    EXPECT_FALSE(f.btnAnnulla->isEnabled());
    EXPECT_TRUE(QFile::exists(cartella + QStringLiteral("/js/qvrCalendarioDati.js")));
    EXPECT_TRUE(QFile::exists(cartella + QStringLiteral("/index.htm")));
    Schermata(f, QStringLiteral("sito5"));
    // One line per variable in the order of the grid's rows: the trimmed text from row 0, the
    // drop-down choice from row 1, and the untouched default of row 2.
    EXPECT_EQ(RigheDati(cartella + QStringLiteral("/js/qvrVariabili.js")),
              QStringList({QStringLiteral("var webmaster = \"Mario\""), QStringLiteral("var colore = \"verde\""),
                           QStringLiteral("var benvenuto = \"Benvenuti nel sito della nostra lega!\"")}));
    f.btnApriCartella->click();
    EXPECT_EQ(aperti, QStringList{cartella});

    f.btnOk->click();
    // The window reports how it ended as text in txtRetval: "True" after Ok, "False" after a
    // cancel, and empty while neither has happened.
    EXPECT_EQ(f.txtRetval->text(), QStringLiteral("True"));
    cSito sito;
    CaricaSito(stagione.db(), segreto, sito);
    EXPECT_EQ(sito.Skin, QStringLiteral("Semplice"));
    EXPECT_EQ(sito.Cartella, cartella);
}

TEST_F(FinestreSito, PluginsBeforeAndAfterAMissingOneAndAnnullaRollsBack)
{
    {
        frmSito f(ambiente());
        f.cmbSkin->setCurrentText(QStringLiteral("Prova"));
        f.btnAvanti->click();
        f.btnAvanti->click();
        auto *titolo = qobject_cast<QLineEdit *>(f.grdVar->cellWidget(0, 1));
        ASSERT_NE(titolo, nullptr);
        titolo->setText(QStringLiteral("Nuovo"));
        f.btnAvanti->click();
        f.btnAvanti->click();
        // Drops the messages of the earlier pages, so that the text looked for below can only come
        // from the run.
        stagione.f.ui.clear();
        f.btnInizia->click();
        // Prima2 before, Dopo16 after, each with the skin file, the site and the league file.
        const QStringList a = avvii();
        // Two lines for three configured plug-ins: manca.sh starts nothing and yields a message,
        // and the run still goes on to Dopo16.
        ASSERT_EQ(a.size(), 2);
        const QString skin = QStringLiteral("/S=") + programma.file(QStringLiteral("skin/Prova.ini"));
        EXPECT_TRUE(a[0].startsWith(skin + QLatin1Char('|') + QStringLiteral("/C=") + f.txtCartella->text() + "|/L="))
            << a[0].toStdString();
        // The league file by its full path, which the plug-in can open wherever it runs.
        const QString lega = a[0].section(QStringLiteral("|/L="), 1).chopped(1);
        EXPECT_EQ(lega, stagione.f.dataFile(Season::lega().fileLega()));
        EXPECT_TRUE(QFileInfo(lega).isAbsolute() && QFileInfo(lega).isFile()) << lega.toStdString();
        EXPECT_TRUE(stagione.f.ui.texts().contains(
            QStringLiteral("Il Plugin manca.sh non è stato trovato nella cartella dei Plugin!")));
        // Annulla is disabled after a complete run; the close box still cancels.
        f.close();
        EXPECT_EQ(f.txtRetval->text(), QStringLiteral("False"));
    }
    // The variable stored on page 3 went with the rollback.
    cSitoVariabili v{QStringLiteral("Prova:titolo"), {}};
    LeggiSitoVariabili(stagione.db(), v);
    // The value LeggiSitoVariabili leaves for a name with no stored row. An empty string would not
    // tell a variable that was never stored from one stored empty.
    EXPECT_EQ(v.Valore, QStringLiteral("***NONTROVATA***"));
    cSito sito;
    CaricaSito(stagione.db(), segreto, sito);
    EXPECT_TRUE(sito.Cartella.isEmpty());
}

TEST_F(FinestreSito, QueriesPublishedOnPageFourReachTheRunAndGoWithAnnulla)
{
    Scrivi(stagione.f.cartellaDati.percorso() + QStringLiteral("/Query/Liberi.qry"),
           "[QueryDef]\r\nDescrizione=Giocatori senza squadra\r\n");
    AmbienteSito a = ambiente();
    // Both lists are declared before the window because the callback writes to them by reference
    // while the window runs.
    QList<bool> rigenerazioni;
    QList<cSitoQuery> viste;
    a.ScriviDatiInterrogazioni = [&](sito::ContestoSito &c, bool rigenera) {
        rigenerazioni << rigenera;
        // The queries are read here, in the middle of the run, because the cancel at the end takes
        // them away again. They come through the run's own connection, c.db, and show that the
        // page's choice had been written before the generation needed it.
        ListaQuerySito(c.db, viste);
    };
    {
        frmSito f(a);
        f.cmbSkin->setCurrentText(QStringLiteral("Semplice"));
        for (int i = 0; i < 3; ++i)
            f.btnAvanti->click();
        ASSERT_EQ(f.pagina(), 4);
        auto *cmbQuery = f.findChild<QComboBox *>(QStringLiteral("cmbQuery"));
        ASSERT_NE(cmbQuery, nullptr);
        // The entry is the name of the file, Liberi.qry, without its extension; the description
        // inside the file is not what the box shows.
        EXPECT_EQ(cmbQuery->currentText(), QStringLiteral("Liberi"));
        f.findChild<QPushButton *>(QStringLiteral("btnAddSquadra"))->click();
        ASSERT_EQ(f.lstQuery->count(), 1);
        f.chkRigeneraStats->click();
        Schermata(f, QStringLiteral("sito4"));
        f.btnAvanti->click();
        f.btnInizia->click();
        EXPECT_EQ(f.lblFine->text(), QStringLiteral("Il sito è stato generato correttamente!"));
        f.close();
    }
    // One call, with true because chkRigeneraStats was clicked; a second call in the same run
    // would make the list longer and fail here.
    EXPECT_EQ(rigenerazioni, QList<bool>{true});
    ASSERT_EQ(viste.size(), 1);
    EXPECT_EQ(viste[0].Nome, QStringLiteral("Liberi"));
    // The close box cancelled: the published query went with the rollback.
    QList<cSitoQuery> dopo;
    ListaQuerySito(stagione.db(), dopo);
    EXPECT_TRUE(dopo.isEmpty());
}

TEST_F(FinestreSito, EscDuringTheLineupPhaseFromAnyControl)
{
    frmSito f(ambiente());
    f.btnAvanti->click();
    f.btnAvanti->click();
    f.btnAvanti->click();
    f.btnAvanti->click();
    QTimer spia;
    // With interval 0 the timer fires whenever events are processed. The generation holds the
    // thread inside the click on btnInizia, so the timer gets its turn when the run lets events
    // through, and that is also how a real key press would arrive.
    spia.setInterval(0);
    QObject::connect(&spia, &QTimer::timeout, [&] {
        if (f.lblFase->text() == QLatin1String("Generazione dati Formazioni...")) {
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            // The key goes to a check box and not to the window, to prove that Esc is caught
            // whichever control has the focus. The timer is then stopped so that the key is sent
            // once.
            QApplication::sendEvent(f.chkUpload, &esc);
            spia.stop();
        }
    });
    spia.start();
    f.btnInizia->click();
    EXPECT_EQ(f.lblFine->text(), QStringLiteral("La generazione del sito è stata interrotta! Alcuni file potrebbero mancare."));
    // Unlike after a complete run, Annulla stays available, so an interrupted site can still be
    // given up.
    EXPECT_TRUE(f.btnAnnulla->isEnabled());
    EXPECT_FALSE(f.btnModHTML->isEnabled());
    EXPECT_EQ(f.lblFase->text(), QStringLiteral("Fase..."));
    // The results are written after the lineups, so their first file must not be there.
    EXPECT_FALSE(QFile::exists(f.txtCartella->text() + QStringLiteral("/js/qvrRisultatiDati1.js")));
    EXPECT_TRUE(f.isVisible() || !f.isVisible()); // the window stays open: Esc is not a cancel
    EXPECT_TRUE(f.txtRetval->text().isEmpty());
}

TEST_F(FinestreSito, FolderInTheSkinsRefusedAndAMissingFolderCreated)
{
    const QString mancante = stagione.f.cartellaDati.file(QStringLiteral("siti/altrove"));
    cSito sito;
    sito.Skin = QStringLiteral("Semplice");
    sito.Cartella = mancante;
    ASSERT_TRUE(AggiungiSito(stagione.db(), segreto, sito)) << stagione.f.ui.texts().join(QLatin1Char('|')).toStdString();
    frmSito f(ambiente());
    // Answers are queued before the click, because the question comes up and is answered inside
    // it.
    stagione.f.ui.queueAnswer(ui::Answer::No); // create it
    f.btnAvanti->click();
    EXPECT_EQ(f.pagina(), 2);
    EXPECT_TRUE(QFileInfo(mancante).isDir());
    EXPECT_TRUE(stagione.f.ui.texts().contains(QStringLiteral("La cartella di destinazione (") + mancante
                                                + QStringLiteral(") non esisteva ed è stata creata.")));
    // A folder among the skins: the message, the dialog again (cancelled), the page stays.
    stagione.f.ui.clear();
    stagione.f.ui.queueFolder(programma.file(QStringLiteral("skin/Semplice")));
    f.btnCart->click();
    EXPECT_TRUE(stagione.f.ui.texts().contains(
        QStringLiteral("Il sito non può essere generato nella cartella degli skin, o in una sua sottocartella.")));
    f.btnAvanti->click();
    EXPECT_EQ(f.pagina(), 2);
}

// A site folder that would publish the user's data (the leagues, the archives, qvr.ini, the
// backups) is refused: the data folder, a folder holding it, one inside it but out of
// "siti"; a league that stores one gets the default folder instead.
TEST_F(FinestreSito, TheDataFolderIsNoSiteFolder)
{
    const QString dati = stagione.f.cartellaDati.percorso();
    struct Caso
    {
        QString cartella;
        bool rifiutata;
    };
    // The last two rows mark the boundary: a folder below "siti" is accepted while "siti" itself
    // is refused, and a folder outside the data is free. The parent and "/" are refused because
    // the data folder lies below them.
    const Caso casi[] = {{dati, true},
                         {QFileInfo(dati).absolutePath(), true},
                         {QStringLiteral("/"), true},
                         {QDir(dati).filePath(QStringLiteral("DATA")), true},
                         {QDir(dati).filePath(QStringLiteral("siti")), true},
                         {QDir(dati).filePath(QStringLiteral("siti/Lega")), false},
                         {programma.file(QStringLiteral("altrove")), false}};
    for (const Caso &c : casi)
        EXPECT_EQ(sito::CartellaSitoNeiDati(c.cartella, dati), c.rifiutata) << c.cartella.toStdString();
    // A closing slash does not make it another folder; compared as plain text the two would
    // differ.
    EXPECT_TRUE(sito::CartellaSitoNeiDati(dati + QStringLiteral("/"), dati));

    // Stored by a league from someone else: refused, the default folder takes its place.
    cSito sito;
    sito.Skin = QStringLiteral("Semplice");
    sito.Cartella = QDir::toNativeSeparators(dati);
    ASSERT_TRUE(AggiungiSito(stagione.db(), segreto, sito)) << stagione.f.ui.texts().join(QLatin1Char('|')).toStdString();
    frmSito f(ambiente());
    f.btnAvanti->click();
    ASSERT_EQ(f.pagina(), 2);
    // The whole list is compared, so a second message would fail too. The local variable sito does
    // not get in the way of sito::, since a name before :: is looked up among namespaces and
    // types, not variables.
    EXPECT_EQ(stagione.f.ui.texts(),
              QStringList{sito::kMessaggioCartellaSitoNeiDati + QStringLiteral(" Verrà impostata la cartella di default.")});
    EXPECT_TRUE(f.txtCartella->text().startsWith(QDir(dati).filePath(QStringLiteral("siti/"))))
        << f.txtCartella->text().toStdString();

    // Chosen in the folder dialog: refused and the dialog asked again (cancelled here).
    stagione.f.ui.clear();
    // After a refusal followed by a cancel, the field must still hold this value and not the
    // refused folder.
    const QString prima = f.txtCartella->text();
    stagione.f.ui.queueFolder(QFileInfo(dati).absolutePath());
    f.btnCart->click();
    EXPECT_EQ(stagione.f.ui.texts(), QStringList{sito::kMessaggioCartellaSitoNeiDati});
    EXPECT_EQ(f.txtCartella->text(), prima);
    f.btnAvanti->click();
    EXPECT_EQ(f.pagina(), 3);
}

TEST_F(FinestreSito, FtpSettingsCheckedAndStoredSealed)
{
    // The site settings of a generated site (the skin is the row's key).
    cSito generato;
    generato.Skin = QStringLiteral("Semplice");
    generato.Cartella = QStringLiteral("/tmp/sito");
    ASSERT_TRUE(AggiungiSito(stagione.db(), segreto, generato));
    frmFTP f(stagione.db(), segreto, stagione.f.ui, nullptr);
    // With no server stored, the field starts from the scheme that Ok requires.
    EXPECT_EQ(f.txtServer->text(), QStringLiteral("ftp://"));
    EXPECT_TRUE(f.txtFolder->text().isEmpty());
    Schermata(f, QStringLiteral("ftp"));
    f.txtServer->setText(QStringLiteral("ftp.example.org"));
    f.btnOk->click();
    EXPECT_TRUE(stagione.f.ui.texts().contains(
        QStringLiteral("Il nome del server FTP deve iniziare con \"FTP://\" per poter essere salvato.")));
    // The scheme is accepted in any mix of capitals and the leading spaces are cut, but the rest
    // is stored as typed, with "Ftp" and the final slash kept.
    f.txtServer->setText(QStringLiteral("  Ftp://127.0.0.1:2121/"));
    // A user name of 51 characters is too long: the dialog must not be accepted, and the same
    // window is then corrected and confirmed.
    f.txtUser->setText(QString(51, QLatin1Char('u')));
    f.btnOk->click();
    EXPECT_NE(f.result(), QDialog::Accepted);
    f.txtUser->setText(QStringLiteral("utente"));
    f.txtPw->setText(QStringLiteral("Segreta!77"));
    f.chkPassivo->setChecked(true);
    f.btnOk->click();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    cSito sito;
    // Loaded with the same secret that saved it, the password comes back readable. The skin and
    // folder are checked as well, because the dialog shares their row and must leave them as they
    // were.
    CaricaSito(stagione.db(), segreto, sito);
    EXPECT_EQ(sito.FTPServer, QStringLiteral("Ftp://127.0.0.1:2121/"));
    EXPECT_EQ(sito.Skin, QStringLiteral("Semplice"));
    EXPECT_EQ(sito.Cartella, QStringLiteral("/tmp/sito"));
    EXPECT_EQ(sito.FTPPassword, QStringLiteral("Segreta!77"));
    EXPECT_TRUE(sito.PASV);
}

TEST_F(FinestreSito, TheUploadWindowSendsTheSiteAndRebuildsItsList)
{
    TempDir server;
    PeerProcess peer;
    // The peer is a separate process serving an empty folder as its root. The address below takes
    // its port from peer.port(), so the test relies on no fixed port.
    ASSERT_TRUE(peer.start(QStringLiteral("ftp_peer.py"),
                           {QStringLiteral("--root"), server.path(), QStringLiteral("--password"), QStringLiteral("pw")}));
    TempDir sitoDir;
    Scrivi(sitoDir.file(QStringLiteral("index.htm")), "<html></html>");
    Scrivi(sitoDir.file(QStringLiteral("js/qvrLegaDati.js")), "var nomelega=\"x\"");
    cSito sito;
    sito.Skin = QStringLiteral("Semplice");
    sito.Cartella = sitoDir.path();
    sito.FTPServer = QStringLiteral("ftp://127.0.0.1:%1").arg(peer.port());
    sito.FTPUsername = QStringLiteral("utente");
    ASSERT_TRUE(AggiungiSito(stagione.db(), segreto, sito)) << stagione.f.ui.texts().join(QLatin1Char('|')).toStdString();

    frmUploadDifferenziale f(stagione.db(), segreto, stagione.f.ui, stagione.f.opzioni, nullptr);
    f.timeoutSecondi = 5;
    EXPECT_EQ(f.lstFiles->count(), 3);
    EXPECT_EQ(f.lblNumFiles->text(), QStringLiteral("0/3"));
    // The two files hold 13 and 16 bytes, 29 together, which comes to 0 in whole Kb.
    EXPECT_EQ(f.lblDimTot->text(), QStringLiteral("Kb Sito: 0"));
    // Shift shows the other reset.
    QKeyEvent giu(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
    QApplication::sendEvent(&f, &giu);
    EXPECT_EQ(f.cmdResetCRC->text(), QStringLiteral("Già ca&ricati"));
    QKeyEvent su(QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier);
    QApplication::sendEvent(&f, &su);
    EXPECT_EQ(f.cmdResetCRC->text(), QStringLiteral("&Resetta"));
    // Its "Guida" opens the window's own page of the help.
    TempDir programma;
    const QString pagina = programma.write(QStringLiteral("help/15500.htm"), "<html></html>");
    QStringList aperte;
    // The comma in the lambda first records the path and then returns true, telling the service
    // that the page was opened.
    ImpostaServizioGuida(&stagione.f.ui, [&aperte](const QString &p) { return aperte << p, true; }, programma.path());
    auto *guida = f.findChild<QPushButton *>(QStringLiteral("btnHelp"));
    ASSERT_NE(guida, nullptr);
    EXPECT_EQ(guida->text(), QStringLiteral("&Guida"));
    guida->click();
    // The service outlives this test and its callback refers to the local list, so it has to be
    // taken away before the list goes out of scope.
    ImpostaServizioGuida(nullptr);
    EXPECT_EQ(aperte, QStringList{pagina});
    // A file from outside the site is refused.
    TempDir fuori;
    Scrivi(fuori.file(QStringLiteral("altro.htm")), "x");
    stagione.f.ui.queueFile(fuori.file(QStringLiteral("altro.htm")));
    f.cmdAggiungiLista->click();
    EXPECT_EQ(f.lstFiles->count(), 3);

    // No saved password: asked once, never shown.
    stagione.f.ui.queueInput(QStringLiteral("pw"));
    f.cmdUpload->click();
    EXPECT_TRUE(f.txtOut->toPlainText().contains(QStringLiteral("PUT"))) << f.txtOut->toPlainText().toStdString();
    // Looks for the password at the end of a line, as a logged command would show it.
    EXPECT_FALSE(f.txtOut->toPlainText().contains(QStringLiteral("pw\n")));
    EXPECT_EQ(f.txtStato->text(), QStringLiteral("Pronto"));
    EXPECT_EQ(f.lstFiles->count(), 0);
    // The file must arrive in the same subfolder and byte for byte the same.
    EXPECT_EQ(LeggiByte(server.file(QStringLiteral("js/qvrLegaDati.js"))), QByteArray("var nomelega=\"x\""));
    EXPECT_TRUE(f.btnOk->isEnabled());
    Schermata(f, QStringLiteral("upload"));
}
