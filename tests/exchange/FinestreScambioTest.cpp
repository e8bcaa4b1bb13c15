// The export, import, backup and restore commands through their windows, offscreen: the
// messages in their order, the version checks, the sharing window's controls.
#include "common/Compression.h"
#include "common/WindowPlacement.h"
#include "exchange/backup/Backup.h"
#include "exchange/gui/ComandiScambio.h"
#include "exchange/gui/frmScambio.h"
#include "exchange/lega/NomeEsportazione.h"
#include "tests/support/Season.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace qvr {
namespace {

using test::LeagueFactory;
using test::Season;

// Runs the export, import, backup and restore commands as the menus would, with queued answers in
// place of a user. Two separate data folders take part: s holds the season that is exported and
// backed up, and altro receives the imports, so a league can arrive where it does not exist yet.
// Each side has its own settings, compression and context, while the temporary folder fuori
// carries the exported file between them. The tests read the message texts, the files on disk and
// a counter of reload callbacks.
class FinestreScambioTest : public ::testing::Test
{
protected:
    // Set before a command runs, as the export takes its file name from this code: 25 gives the
    // [l] mark that the tests rebuild with the same number.
    FinestreScambioTest() { s.f.opzioni.CompExp = 25; }

    Season s;
    SmartDialogs posizioni{s.f.cartellaDati.percorso(), [] { return QString(); }};
    Compressione compressione{s.f.cartellaDati.percorso(), QString(), s.f.opzioni};
    ContestoScambio contesto{s.db(), compressione, posizioni, s.f.ui, nullptr, {}, {}, {}, {}};
    test::TempDir fuori;

    LeagueFactory altro;
    Compressione compressioneAltro{altro.cartellaDati.percorso(), QString(), altro.opzioni};
    // Raised by the callback in contestoAltro, which an import calls after it has brought a league
    // in.
    int ricaricate = 0;
    ContestoScambio contestoAltro{altro.db, compressioneAltro, posizioni, altro.ui, nullptr, [this] { ++ricaricate; }, {}, {}, {}};
};

TEST_F(FinestreScambioTest, ExportThenImportWithTheVersionQuestions)
{
    // One folder is queued for one export. The second export finds the queue empty, which counts
    // as a cancelled choice.
    s.f.ui.queueFolder(fuori.path());
    EsportaLegaQVR(contesto, false);
    // The optional is dereferenced unchecked, since code 25 is one that has a name.
    const QString nome = *esportazione::NomeFileEsportazione(s.db().FileLegaCorrente(), 25);
    ASSERT_TRUE(QFileInfo::exists(fuori.file(nome))) << s.f.ui.texts().join(u'\n').toStdString();
    // The one box names the file written and its folder, then warns about older versions.
    EXPECT_EQ(s.f.ui.texts(), QStringList{QStringLiteral("La Lega è stata esportata nel file ") + nome + QStringLiteral(" della cartella ")
                                          + QDir::cleanPath(fuori.path())
                                          + QStringLiteral(".\n\nAttenzione: NON tentare di importare questa lega in una versione di "
                                                           "QVR inferiore alla 8.5.0! Se si possiede una versione precedente, "
                                                           "aggiornare prima Quorvane 2006 - Vantor Edition.")});
    // A cancelled folder choice does nothing.
    s.f.ui.clear();
    EsportaLegaQVR(contesto, false);
    EXPECT_TRUE(s.f.ui.texts().isEmpty());

    // A newer version: the warning, nothing else.
    const QString nuova = fuori.file(nome).replace(QStringLiteral("[850]"), QStringLiteral("[860]"));
    // The copy has the same bytes under another name, so the version that the import compares must
    // come from the file name: [860] against the running 850.
    QFile::copy(fuori.file(nome), nuova);
    ImportaFileEsportato(contestoAltro, nuova);
    ASSERT_EQ(altro.ui.texts().size(), 1);
    EXPECT_TRUE(altro.ui.texts()[0].endsWith(QStringLiteral("alla versione 860.")));
    EXPECT_EQ(ricaricate, 0);

    // An older version: the question; No ends, Yes imports.
    const QString vecchia = fuori.file(nome).replace(QStringLiteral("[850]"), QStringLiteral("[840]"));
    QFile::copy(fuori.file(nome), vecchia);
    altro.ui.clear();
    altro.ui.queueAnswer(ui::Answer::No);
    ImportaFileEsportato(contestoAltro, vecchia);
    // Nothing was reloaded after No. The same file is then offered again with Yes, and the counter
    // moves to exactly 1.
    EXPECT_EQ(ricaricate, 0);
    altro.ui.queueAnswer(ui::Answer::Yes);
    ImportaFileEsportato(contestoAltro, vecchia);
    EXPECT_EQ(ricaricate, 1);
    // The current league is named with a backslash path, so its last section is the bare file name
    // to look for in the other data folder.
    const QString lega = s.db().FileLegaCorrente().section(u'\\', -1);
    EXPECT_TRUE(QFileInfo::exists(altro.dataFile(lega)));

    // The same league again: the overwrite question; No leaves the league as it is.
    altro.ui.clear();
    altro.ui.queueAnswer(ui::Answer::No);
    // This name carries the running version, so no version question comes first; the league
    // imported just above causes the overwrite question.
    ImportaFileEsportato(contestoAltro, fuori.file(nome));
    EXPECT_EQ(altro.ui.texts(), QStringList{QStringLiteral("ATTENZIONE: esiste già una lega con questo nome. Vuoi sovrascriverla?")});
    EXPECT_EQ(ricaricate, 1);
}

TEST_F(FinestreScambioTest, TheSharingWindowShowsTheFrameOfItsChoice)
{
    frmImportaLegaSelez finestra(QStringLiteral(" Standard "), posizioni, s.f.ui);
    const auto visibili = [&finestra] {
        QList<int> v;
        // The window has not been shown, so isVisible() would be false for every frame. isHidden()
        // tells which frames were hidden on purpose.
        for (int i = 0; i < 4; ++i)
            if (!finestra.findChild<QGroupBox *>(QStringLiteral("fra_%1").arg(i))->isHidden())
                v << i;
        return v;
    };
    // The window opens on choice 2 with its frame showing, and a click on another option swaps the
    // frames at once.
    EXPECT_TRUE(finestra.opt(2)->isChecked());
    EXPECT_EQ(visibili(), QList<int>{2});
    finestra.opt(0)->click();
    EXPECT_EQ(visibili(), QList<int>{0});
    // chiedi() does not return until the window is answered, so the click is put on a zero timer
    // that fires while it waits.
    QTimer::singleShot(0, &finestra, [&finestra] { finestra.findChild<QPushButton *>(QStringLiteral("btnOk"))->click(); });
    EXPECT_EQ(finestra.chiedi(), 0);
    QTimer::singleShot(0, &finestra, [&finestra] { finestra.close(); });
    // Closing the window gives no choice at all, which differs from choice 0 returned by OK above.
    EXPECT_EQ(finestra.chiedi(), std::nullopt);
}

TEST_F(FinestreScambioTest, BackupAndRestoreThroughTheirWindows)
{
    s.f.opzioni.CompBackup = 11;
    s.f.opzioni.BackupLivelli = 5;
    const QString lega = s.db().FileLegaCorrente().section(u'\\', -1);
    const QString fatta = EseguiBackup(contesto);
    EXPECT_TRUE(s.db().legaAperta()) << "the league is opened again after the backup";
    const QString cartella = s.f.cartellaDati.percorso() + QStringLiteral("AUTOBKP");
    ASSERT_EQ(backup::CartelleBackup(cartella).size(), 1);
    // The command returns the full path of the folder it made, the single one under AUTOBKP.
    EXPECT_EQ(fatta, QDir(cartella).filePath(backup::CartelleBackup(cartella)[0]));
    QFile f(s.f.dataFile(lega));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The league's bytes at backup time are kept for the comparison at the end.
    const QByteArray prima = f.readAll();
    // Closed before the restore, which has to replace this file; an open handle can prevent that
    // on Windows.
    f.close();

    // A league made after the backup is gone after the restore.
    QFile::copy(s.f.dataFile(lega), s.f.dataFile(QStringLiteral("Dopo.qvr")));
    s.f.ui.queueAnswer(ui::Answer::Yes);
    QStringList offerte;
    // Replaces the list window: it records the backups offered and picks the first, index 0.
    contesto.sceltaBackup = [&offerte](const QStringList &voci) {
        offerte = voci;
        return 0;
    };
    int ricaricate = 0;
    contesto.CaricaComboLeghe = [&ricaricate] { ++ricaricate; };
    EseguiRestore(contesto);
    EXPECT_EQ(offerte.size(), 1);
    EXPECT_TRUE(offerte[0].startsWith(QStringLiteral("Data: ")));
    // Unlike the backup, the restore leaves no league open, and it asks once for the list of
    // leagues to be reloaded.
    EXPECT_FALSE(s.db().legaAperta());
    EXPECT_FALSE(QFileInfo::exists(s.f.dataFile(QStringLiteral("Dopo.qvr"))));
    EXPECT_EQ(ricaricate, 1);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), prima);
}

} // namespace
} // namespace qvr
