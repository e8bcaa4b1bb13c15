/*
 * Opens the options window on a known stored set, works its controls by object name and compares
 * what ends up in the settings file and in memory. Options exist in two places here: the archive
 * on disk, read back through riletti() and righe(), and contesto->opzioni, which the window
 * replaces on opening and changes at once for the gradient preview. A stored set must therefore be
 * saved before the window is built. Questions are answered by a scripted interface, so each answer
 * is queued before the step that asks.
 */
#include "app/ContestoApplicazione.h"
#include "app/ElenchiOpzioni.h"
#include "app/gui/frmOpzioni.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/support/CelleTabella.h"
#include "tests/support/TempDir.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace qvr;

namespace {

// Packs a colour with red in the lowest byte, the reverse of Qt's QRgb order. For example rgb(10,
// 20, 30) is 10 + 20 * 256 + 30 * 65536 = 1971210. Each component must lie in 0..255, or it spills
// into its neighbour.
constexpr qint32 rgb(int r, int g, int b) { return qint32(r | (g << 8) | (b << 16)); }

class frmOpzioniTest : public ::testing::Test
{
protected:
    frmOpzioniTest()
    {
        // Both folders must exist before use; the program and data folders are kept apart so that
        // a test can tell which one a path points into.
        QDir().mkpath(dir.file(QStringLiteral("prog")));
        QDir().mkpath(dir.file(QStringLiteral("dati")));
        ContestoApplicazione::Impostazioni imp;
        imp.cartellaProgramma = dir.file(QStringLiteral("prog"));
        imp.fileChiaveUtente = dir.file(QStringLiteral("chiave/user.key"));
        imp.coloreAreaLavoro = [] { return rgb(1, 2, 3); };
        contesto = std::make_unique<ContestoApplicazione>(ui, imp);
        // Sends the archive to the temporary data folder, where righe() reads QVR.ini. It has to
        // come before any load or save.
        contesto->fissaCartellaDati(CartellaDati(dir.file(QStringLiteral("dati"))));
    }

    // The stored set the window opens on: every option away from its default.
    Opzioni memorizzate()
    {
        Opzioni o;
        // Starting from a load gives the options not set below the values the archive supplies, so
        // a later comparison of whole sets does not depend on them.
        contesto->archivio.CaricaOpzioni(o);
        o.BassaPriorita = false; o.FlatButtons = true; o.Autobackup = true; o.BkpAvvio = true;
        o.BkpCalcolo = false; o.BkpCM = true; o.BackupCartella = QStringLiteral("/backup/qui");
        o.BackupLivelli = 7; o.CompBackup = 12; o.CompDoc = 27; o.CompExp = 33; o.CompAllegati = 21;
        o.RecuperaStatoFinestre = false; o.AutoHideFormazioni = true;
        o.EsportazioniFormato = 2; o.InviiFormato = 1; o.EsportazioniCartella = QStringLiteral("/esporta");
        o.EsportazioniLegaCartella = QStringLiteral("/leghe");
        o.MVVerdeSeMaggioreDi[2] = 6.75; o.RossoSeMinoreDi[0] = 2.5;
        o.SfondoTipo = 2; o.SfondoSfumaColore1 = rgb(10, 20, 30); o.SfondoSfumaColore2 = rgb(200, 210, 220);
        o.SfondoSfumaCicli = 3; o.SfondoSfumaDirezione = 2; o.SfondoColoreColore = rgb(5, 5, 5);
        o.SfondoImgCentrata = false; o.SfondoGruppoAdatta = false;
        o.RegistroVotiInziaCon = 1; o.AutoSempreAttivo = true; o.RegistroVotiFormEff = true;
        o.CalendarioOrizzontale = false; o.MP3Encode = true;
        o.MP3CommandLine = QStringLiteral("  -b 32 \"%wav%\" \"%mp3%\"  ");
        o.UsaOutlook = true; o.EmailHTML = true; o.AutoProxy = false; o.UseProxy = true;
        o.ProxyAddress = QStringLiteral("proxy.lan"); o.ProxyPort = QStringLiteral("3128"); o.HTMLEditor = 0;
        o.Authentication = false; o.AuthUsernameReq = false; o.AuthPasswordReq = false;
        return o;
    }

    // The file's lines, for comparing what was stored.
    QStringList righe() const
    {
        // The file is written with CR LF line ends, so splitting on both keeps stray carriage
        // returns out of the compared lines.
        return QString::fromLatin1(dir.read(QStringLiteral("dati/QVR.ini"))).split(QStringLiteral("\r\n"));
    }

    // Loads into a fresh object, independent of contesto->opzioni, so a change held only in memory
    // does not show up here.
    Opzioni riletti()
    {
        Opzioni o;
        contesto->archivio.CaricaOpzioni(o);
        return o;
    }

    // Finds a control by type and object name. A missing one is reported with its name, since the
    // null alone would not tell which lookup went wrong.
    template <typename T>
    T *c(frmOpzioni &f, const char *nome)
    {
        T *w = f.findChild<T *>(QString::fromLatin1(nome));
        EXPECT_NE(w, nullptr) << nome;
        return w;
    }

    test::TempDir dir;
    ui::ScriptedUi ui;
    // Declared last so that it is destroyed first, while the interface and the folder it was given
    // still exist.
    std::unique_ptr<ContestoApplicazione> contesto;
};

} // namespace

TEST_F(frmOpzioniTest, EveryPageShowsTheStoredOptionsAndOkUnchangedKeepsThem)
{
    contesto->archivio.SalvaOpzioni(memorizzate());
    // The expected values are the stored set as read back, not as built, so any adjustment made by
    // saving and loading is already part of them.
    const Opzioni attese = riletti();
    contesto->opzioni = Opzioni{}; // memory is replaced by what is stored
    frmOpzioni f(*contesto);

    EXPECT_FALSE(c<QCheckBox>(f, "chkLowPriority")->isChecked());
    EXPECT_TRUE(c<QCheckBox>(f, "chkFlatButtons")->isChecked());
    EXPECT_EQ(c<QLabel>(f, "lblBackupCartella")->text(), QStringLiteral("/backup/qui"));
    EXPECT_EQ(c<QComboBox>(f, "cmbBackupLivelli")->currentText(), QStringLiteral("7"));
    // The combos show names while the options hold codes: 12 appears as "ZLib 2", 27 as the
    // maximum LZMA level and 21 as the fast one.
    EXPECT_EQ(c<QComboBox>(f, "cmbCompBackup")->currentText(), QStringLiteral("ZLib 2"));
    EXPECT_EQ(c<QComboBox>(f, "cmbCompDoc")->currentText(), QStringLiteral("LZMA Massima"));
    EXPECT_EQ(c<QComboBox>(f, "cmbCompAllegati")->currentText(), QStringLiteral("LZMA Veloce"));
    EXPECT_EQ(c<QComboBox>(f, "cmbEsportazioniFormato")->currentIndex(), 2);
    // The limits of the colours are shown with a decimal comma and two digits, so 6.75 becomes
    // "6,75" and 2.5 becomes "2,50". The column is the index in the option's array.
    EXPECT_EQ(c<QTableWidget>(f, "grdColMV")->item(0, 2)->text(), QStringLiteral("6,75"));
    EXPECT_EQ(c<QTableWidget>(f, "grdColTot")->item(2, 0)->text(), QStringLiteral("2,50"));
    EXPECT_TRUE(c<QCheckBox>(f, "chkMP3")->isChecked());
    EXPECT_TRUE(c<QRadioButton>(f, "optCalVert")->isChecked());
    EXPECT_TRUE(c<QRadioButton>(f, "optSfSfumatura")->isChecked());
    EXPECT_FALSE(c<QWidget>(f, "fraSfumatura")->isHidden());
    EXPECT_TRUE(c<QWidget>(f, "fraImg")->isHidden());
    // The list of cycles starts at one, so a stored 3 is found at index 2.
    EXPECT_EQ(c<QComboBox>(f, "cmbCicli")->currentIndex(), 2);
    EXPECT_TRUE(c<QRadioButton>(f, "optSfMode_2")->isChecked());
    EXPECT_FALSE(c<QLabel>(f, "picEs")->pixmap().isNull());
    EXPECT_TRUE(c<QRadioButton>(f, "optImgAff")->isChecked());
    EXPECT_FALSE(c<QCheckBox>(f, "chkImgAdatta")->isEnabled());
    EXPECT_TRUE(c<QRadioButton>(f, "optRVIniziaLega")->isChecked());
    EXPECT_TRUE(c<QCheckBox>(f, "chkRVMostraEntrati")->isEnabled());
    // Mail always goes through the servers of the page: no mail program is offered.
    EXPECT_EQ(f.findChild<QRadioButton *>(QStringLiteral("optEmailUsaOutlook")), nullptr);
    EXPECT_EQ(f.findChild<QRadioButton *>(QStringLiteral("optEmailUsaMAPI")), nullptr);
    EXPECT_TRUE(c<QLineEdit>(f, "txtProxyAddress")->isEnabled());
    EXPECT_EQ(c<QLineEdit>(f, "txtProxyPort")->text(), QStringLiteral("3128"));
    EXPECT_FALSE(c<QRadioButton>(f, "optHTMLNvu")->isEnabled()); // no kompozer folder
    EXPECT_TRUE(c<QRadioButton>(f, "optHTMLStandard")->isChecked());

    // Pressing OK without a change must leave the file identical line by line, not just equal in
    // the options it holds. This catches values altered by the trip through the controls.
    const QStringList prima = righe();
    c<QPushButton>(f, "btnOk")->click();
    EXPECT_EQ(righe(), prima);
    EXPECT_EQ(riletti(), attese);
}

TEST_F(frmOpzioniTest, OkStoresWhatWasChangedOnEachPage)
{
    Opzioni memoria = memorizzate();
    memoria.AuthUsernameReq = true; // without authentication the request flags go
    memoria.HTMLEditor = -1;        // without the kompozer folder the Windows editor is stored
    contesto->archivio.SalvaOpzioni(memoria);
    ui.queueAnswer(ui::Answer::No); // "LZMA Ultra" for backups: no, the recommended one
    frmOpzioni f(*contesto);
    f.show();
    // The values are set on many pages before a single OK, which must collect them all.
    c<QCheckBox>(f, "chkLowPriority")->setChecked(true);
    c<QComboBox>(f, "cmbBackupLivelli")->setEditText(QStringLiteral("12"));
    c<QComboBox>(f, "cmbCompBackup")->setCurrentIndex(13); // LZMA Ultra
    c<QComboBox>(f, "cmbCompExp")->setCurrentIndex(0);
    c<QComboBox>(f, "cmbInviiFormato")->setCurrentIndex(0);
    // Column 3 of this row feeds element 3 of the array, and the typed comma has to be read as a
    // decimal point, giving 7.25.
    test::DigitaInCella(c<QTableWidget>(f, "grdColFm"), 1, 3, QStringLiteral("7,25"));
    // Negative limits are accepted, unlike the 150 typed into the next cell.
    test::DigitaInCella(c<QTableWidget>(f, "grdColMV"), 0, 0, QStringLiteral("-0,5"));
    test::DigitaInCella(c<QTableWidget>(f, "grdColMV"), 0, 1, QStringLiteral("150")); // out of range: kept
    c<QLineEdit>(f, "txtSwitch")->setText(QStringLiteral(" -b 64 "));
    c<QRadioButton>(f, "optCalHoriz")->setChecked(true);
    c<QRadioButton>(f, "optSfColore")->setChecked(true);
    c<QRadioButton>(f, "optRVIniziaA")->setChecked(true);
    c<QCheckBox>(f, "chkAutoProxy")->setChecked(true); // unticks and disables the proxy
    // Setting text from code works on a disabled field too. The address is still stored, without
    // its outer blanks, though the proxy itself is off.
    c<QLineEdit>(f, "txtProxyAddress")->setText(QStringLiteral("  altro.lan "));
    c<QLineEdit>(f, "txtServerPortale")->setText(QStringLiteral("  portale.lan "));
    c<QLineEdit>(f, "txtDispofile")->setText(QStringLiteral("/dispo.php?g=<giornata>&s=<database>"));
    c<QPushButton>(f, "btnOk")->click();

    const Opzioni o = riletti();
    EXPECT_TRUE(o.BassaPriorita);
    EXPECT_EQ(o.BackupLivelli, 12);
    // The answer No replaces the chosen level with code 21, so the stored value differs from the
    // entry that was selected in the combo.
    EXPECT_EQ(o.CompBackup, 21);
    // The combo stores the code of an entry and not its position: index 0 of the export list is
    // code 30.
    EXPECT_EQ(o.CompExp, 30);
    EXPECT_EQ(o.InviiFormato, 0);
    EXPECT_DOUBLE_EQ(o.FMAzzurroSeMaggioreDi[3], 7.25);
    EXPECT_DOUBLE_EQ(o.MVVerdeSeMaggioreDi[0], -0.5);
    // The rejected 150 leaves the earlier limit in place, neither clamped nor reset to a default.
    EXPECT_DOUBLE_EQ(o.MVVerdeSeMaggioreDi[1], memoria.MVVerdeSeMaggioreDi[1]);
    // Read from memory, where the blanks at both ends are still present, unlike the addresses,
    // which are trimmed.
    EXPECT_EQ(contesto->opzioni.MP3CommandLine, QStringLiteral(" -b 64 ")); // kept as typed
    EXPECT_TRUE(o.CalendarioOrizzontale);
    EXPECT_EQ(o.SfondoTipo, 1);
    EXPECT_EQ(o.RegistroVotiInziaCon, 0);
    EXPECT_TRUE(o.AutoProxy);
    EXPECT_FALSE(o.UseProxy);
    EXPECT_EQ(o.ProxyAddress, QStringLiteral("altro.lan"));
    EXPECT_TRUE(o.UsaOutlook); // stored as it was: nothing on Linux reads it
    // The portal's server and availability page, in the connection settings.
    const auto download = [this](const char *chiave) {
        // The default is an empty text, so a setting that was never written would fail the
        // comparisons below.
        return contesto->internet
            .LeggiOpzioneInternet(QStringLiteral("Download"), QString::fromLatin1(chiave),
                                  ValoreOpzione::testo(QString()), false)
            .comeTesto();
    };
    EXPECT_EQ(download("Server"), QStringLiteral("portale.lan"));
    EXPECT_EQ(download("Dispofile"), QStringLiteral("/dispo.php?g=<giornata>&s=<database>"));
    EXPECT_FALSE(o.AuthUsernameReq);
    EXPECT_EQ(o.HTMLEditor, 0);
    // Only the question about the compression level appeared; the out-of-range cell was refused
    // without a message.
    EXPECT_EQ(ui.boxes().size(), 1);
}

TEST_F(frmOpzioniTest, UntickingAutobackupAsksAndYesKeepsTheBackupAfterAMatchday)
{
    contesto->archivio.SalvaOpzioni(memorizzate());
    // The answer must be waiting before the box is unticked.
    ui.queueAnswer(ui::Answer::Yes);
    frmOpzioni f(*contesto);
    c<QCheckBox>(f, "chkAutobackup")->setChecked(false);
    EXPECT_TRUE(c<QWidget>(f, "grpBkpTrigger")->isHidden());
    c<QPushButton>(f, "btnOk")->click();
    const Opzioni o = riletti();
    // The stored set had backups at start-up and on BkpCM but not after a calculation. Yes turns
    // this round: automatic backup stays on with BkpCalcolo as its only trigger.
    EXPECT_TRUE(o.Autobackup);
    EXPECT_TRUE(o.BkpCalcolo);
    EXPECT_FALSE(o.BkpAvvio);
    EXPECT_FALSE(o.BkpCM);
    ASSERT_EQ(ui.boxes().size(), 1);
    EXPECT_TRUE(ui.boxes().first().text.startsWith(QStringLiteral("Attenzione: hai disabilitato")));
}

TEST_F(frmOpzioniTest, CancelSavesNothingAndPutsTheGradientBack)
{
    contesto->archivio.SalvaOpzioni(memorizzate());
    const Opzioni stored = riletti();
    frmOpzioni f(*contesto);
    // Replaces the colour dialog, which would wait for a user, and returns a fixed choice.
    f.sceltaColore = [](const QColor &) { return std::optional<QColor>(QColor(1, 2, 3)); };
    c<QPushButton>(f, "btnModColoreSf1")->click();
    c<QRadioButton>(f, "optSfMode_0")->click();
    EXPECT_EQ(contesto->opzioni.SfondoSfumaColore1, rgb(1, 2, 3)); // the preview changes memory at once
    EXPECT_EQ(contesto->opzioni.SfondoSfumaDirezione, 0);
    // A change outside the preview, to check that Cancel drops it as well.
    c<QCheckBox>(f, "chkLowPriority")->setChecked(true);
    const QStringList prima = righe();
    c<QPushButton>(f, "btnAnnulla")->click();
    EXPECT_EQ(righe(), prima);
    // Cancel has to undo the preview in memory as well as leave the file alone: the direction went
    // from 2 to 0 and must return to 2.
    EXPECT_EQ(contesto->opzioni.SfondoSfumaColore1, stored.SfondoSfumaColore1);
    EXPECT_EQ(contesto->opzioni.SfondoSfumaDirezione, stored.SfondoSfumaDirezione);
    EXPECT_EQ(riletti(), stored);
}

TEST_F(frmOpzioniTest, FoldersInsideTheProgramFolderMoveToTheDataFolderOnYes)
{
    Opzioni o = memorizzate();
    o.BackupCartella = dir.file(QStringLiteral("prog/AUTOBKP"));
    contesto->archivio.SalvaOpzioni(o);
    // The question comes up while the window is being built, so the answer is queued before the
    // constructor runs.
    ui.queueAnswer(ui::Answer::Yes);
    frmOpzioni f(*contesto);
    // Only the parent changes: prog/AUTOBKP is proposed as dati/AUTOBKP, with the folder's own
    // name kept.
    EXPECT_EQ(c<QLabel>(f, "lblBackupCartella")->text(), dir.file(QStringLiteral("dati/AUTOBKP")));
    // Nothing is written until OK.
    EXPECT_EQ(riletti().BackupCartella, dir.file(QStringLiteral("prog/AUTOBKP")));
}

TEST_F(frmOpzioniTest, AGroupFolderWithoutPicturesFallsBackWithAWarning)
{
    test::TempDir immagini;
    // The folder is not empty, but a lone .emf file does not count as an available picture, so the
    // fallback is still taken.
    immagini.write(QStringLiteral("solo.emf"), "x");
    Opzioni o = memorizzate();
    o.SfondoTipo = 4;
    o.SfondoGruppoCartella = immagini.path();
    contesto->archivio.SalvaOpzioni(o);
    frmOpzioni f(*contesto);
    // The window drops the stored folder for the data folder and tells the user why.
    EXPECT_EQ(c<QLabel>(f, "lblCart")->text(), contesto->cartellaDati.percorso());
    EXPECT_TRUE(ui.texts().contains(QStringLiteral("Non ci sono file immagine disponibili nella cartella selezionata.")));
}

// Every label with an access key leads to the control it names, so its "&" is an underlined
// letter and not a character on the screen.
TEST_F(frmOpzioniTest, EveryLabelWithAnAccessKeyHasItsControl)
{
    frmOpzioni f(*contesto);
    int conChiave = 0;
    for (const QLabel *etichetta : f.findChildren<QLabel *>()) {
        // A doubled "&" is a literal character and is removed before looking for a single one.
        // Rich text labels are skipped, because there an "&" does not mark an access key.
        const QString testo = QString(etichetta->text()).remove(QStringLiteral("&&"));
        if (etichetta->textFormat() == Qt::RichText || !testo.contains(u'&'))
            continue;
        ++conChiave;
        EXPECT_NE(etichetta->buddy(), nullptr) << qPrintable(etichetta->text());
    }
    // Guards against an empty pass: if no label had an access key, the loop above would check
    // nothing.
    EXPECT_GE(conChiave, 2);
    // Having some control attached is not enough, so one label is followed to the exact combo it
    // must lead to.
    EXPECT_EQ(c<QComboBox>(f, "cmbBackupLivelli"), [&]() -> QWidget * {
        for (const QLabel *etichetta : f.findChildren<QLabel *>())
            if (etichetta->text() == QStringLiteral("Copi&e:"))
                return etichetta->buddy();
        return nullptr;
    }());
}

// "Guida" opens the window's page of the help by its context number, or names the missing page.
TEST_F(frmOpzioniTest, TheHelpButtonOpensTheWindowsPageOrNamesTheMissingOne)
{
    frmOpzioni f(*contesto);
    QStringList aperte;
    // Records the page and reports success, so no viewer is opened during the test.
    f.apriGuida = [&](const QString &pagina) {
        aperte << pagina;
        return true;
    };
    c<QPushButton>(f, "btnHelp")->click();
    EXPECT_TRUE(aperte.isEmpty());
    ASSERT_EQ(ui.boxes().size(), 1);
    EXPECT_TRUE(ui.boxes()[0].text.startsWith(QStringLiteral("La pagina della guida \"12600.htm\" non è presente")));

    // The file is created while the window is open, so its presence must be checked at each click
    // and not once at construction.
    dir.write(QStringLiteral("prog/help/12600.htm"), "<html></html>");
    c<QPushButton>(f, "btnHelp")->click();
    EXPECT_EQ(aperte, QStringList{dir.file(QStringLiteral("prog/help/12600.htm"))});
    // The count is still the one from the first click: opening a page that exists shows no
    // message.
    EXPECT_EQ(ui.boxes().size(), 1);
}

// The MP3 page's "Preset:" names the preset the stored switches are (the default ones are
// "ABR 64kbit"), follows what is typed, and shows none for switches of the user's own.
TEST_F(frmOpzioniTest, ThePresetBoxShowsThePresetTheSwitchesMatch)
{
    Opzioni o = memorizzate();
    // These are the switches of one listed preset, so the box must recognise them from the stored
    // text alone.
    o.MP3CommandLine = QStringLiteral("-b 16 --abr 64 -B 128 -q 7 \"%wav%\" \"%mp3%\"");
    contesto->archivio.SalvaOpzioni(o);
    frmOpzioni f(*contesto);
    f.show();
    auto *preset = c<QComboBox>(f, "cmbPreset");
    auto *parametri = c<QLineEdit>(f, "txtSwitch");
    EXPECT_EQ(preset->currentText(), QStringLiteral("ABR 64kbit"));

    parametri->setText(QStringLiteral("-b 16 -q 3 \"%wav%\" \"%mp3%\""));
    // Switches that match no preset clear the selection, so the name of the previous one does not
    // linger.
    EXPECT_EQ(preset->currentIndex(), -1);
    EXPECT_TRUE(preset->currentText().isEmpty());
    // Typed with other blanks between the switches, still the preset.
    parametri->setText(QStringLiteral("-b 128  \"%wav%\"   \"%mp3%\""));
    EXPECT_EQ(preset->currentText(), QStringLiteral("CBR 128kbit"));

    const int scelta = preset->findText(QStringLiteral("ABR 192kbit"));
    preset->setCurrentIndex(scelta);
    // QComboBox emits activated only when the user picks an entry, not on setCurrentIndex, so the
    // test emits it to stand for the pick.
    emit preset->activated(scelta);
    // The same index is used for the combo and for PresetMP3(), so the box must list the presets
    // in that order.
    EXPECT_EQ(parametri->text(), PresetMP3().at(scelta).second);
    EXPECT_EQ(preset->currentText(), QStringLiteral("ABR 192kbit"));
    c<QPushButton>(f, "btnAnnulla")->click();
}

TEST(ElenchiOpzioni, CompressionCodesAndPresets)
{
    EXPECT_EQ(VociCompressioneBackup().size(), 14);
    EXPECT_EQ(VociCompressioneAllegati().size(), 15);
    // Code 7 is not in the backup list. With the last argument true the search falls back to an
    // entry that is, the one with code 17; without it the result is -1, which must not be used as
    // an index.
    EXPECT_EQ(VociCompressioneBackup()[PosizioneCodice(VociCompressioneBackup(), 7, true)].second, 17);
    EXPECT_EQ(PosizioneCodice(VociCompressioneBackup(), 7), -1);
    EXPECT_EQ(VociCompressioneEsportazione()[9].first, QStringLiteral("Zip 9 - Massima"));
    EXPECT_EQ(PresetMP3()[3].second, QStringLiteral("-b 16 --abr 64 -B 128 -q 7 \"%wav%\" \"%mp3%\""));
}
