// Backups, restores and imports of league files and archives that do not hold their last
// commit alone: a program killed in the middle of a commit (a child process that ends at a
// flush of it: the files' journals beside them and, for a commit across the league and its
// archive, the super-journal), or the commits another tool left in a WAL beside the file. A
// backup named as done gives back each file as at its last commit, and leaves DATA's file with
// a WAL as it was; a restore and an import leave nothing of DATA's old files beside the files
// they bring.
#include "db/opening/CurrentLeagueOpening.h"
#include "exchange/backup/Backup.h"

#include "common/Compression.h"
#include "common/ZlibFile.h"
#include "common/settings/BackupIni.h"
#include "db/core/SeparateFile.h"
#include "exchange/lega/EsportazioneLega.h"
#include "exchange/lega/ImportazioneLega.h"
#include "exchange/lega/NomeEsportazione.h"
#include "platform/fs/Md5File.h"
#include "tests/exchange/CommitUcciso.h"
#include "tests/support/FileAlterati.h"
#include "tests/support/LeagueFactory.h"
#include "tests/support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace qvr::backup {
namespace {

const QString kLega = test::TestLeague().fileLega();
const QString kArchivio = test::TestLeague().fileArchivio();

QByteArray leggi(const QString &percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<manca>");
}

// "name digest" of the league and the archive in `cartella`.
QStringList impronte(const QString &cartella)
{
    QStringList righe;
    for (const QString &nome : {kLega, kArchivio})
        righe << nome + u' ' + fs::Md5File(QDir(cartella).filePath(nome));
    return righe;
}

// A league with four teams and an archive of thirty players, closed, in a data folder of its
// own; its backups and restores.
struct Lega
{
    Lega()
    {
        f.opzioni.CompBackup = 11;
        f.opzioni.BackupLivelli = 5;
        f.createLeague();
        FileSeparato archivio(file(kArchivio));
        dao::Recordset rs = archivio.db().OpenRecordset(QStringLiteral("GiocatoreA"), dao::dbOpenTable);
        for (int i = 1; i <= 30; ++i) {
            rs.AddNew();
            rs[QStringLiteral("Nome")].SetValue(dao::Variant(QStringLiteral("Giocatore %1").arg(i)));
            rs[QStringLiteral("Ruolo")].SetValue(dao::Variant(1 + i % 4));
            rs.Update();
        }
        rs.Close();
    }

    QString data() const { return f.cartellaDati.file(QStringLiteral("DATA")); }
    QString file(const QString &nome) const { return QDir(data()).filePath(nome); }

    // The league's and the archive's bytes, by their digests.
    QStringList files() const { return impronte(data()); }

    // What SQLite keeps in DATA beside the league files and archives: journals, WALs and their
    // indexes, super-journals.
    QStringList accanto() const
    {
        static const QRegularExpression nome(QStringLiteral("\\.qv[ra]-(journal|wal|shm)$|-mj[0-9A-F]{8,9}$"),
                                             QRegularExpression::CaseInsensitiveOption);
        QStringList trovati = QDir(data()).entryList(QDir::Files | QDir::Hidden);
        trovati.removeIf([](const QString &n) { return !nome.match(n).hasMatch(); });
        return trovati;
    }

    // The teams' and (unless `soloSquadre`) the players' names, as the program's opening shows
    // them; or what it said when it did not open the league.
    QStringList nomi(bool soloSquadre = false)
    {
        f.ui.clear();
        f.db.CaricaElencoLeghe();
        ApriLegaPerNome(f.db, QStringLiteral("data\\") + kLega, true);
        if (!f.db.legaAperta())
            return {QStringLiteral("the league does not open: ") + f.ui.texts().join(u' ')};
        QStringList nomi;
        for (auto [db, sql] : {std::pair{&f.db.leagueHandle(), "SELECT Nome FROM Fantasquadra ORDER BY ID;"},
                               std::pair{&f.db.archiveHandle(), "SELECT Nome FROM GiocatoreA ORDER BY ID;"}}) {
            dao::Recordset rs = db->OpenRecordset(QString::fromLatin1(sql), dao::dbOpenForwardOnly);
            for (; !rs.Eof(); rs.MoveNext())
                nomi << rs[0].Value().toString();
            rs.Close();
            if (soloSquadre)
                break;
        }
        f.db.ChiudiLegaCorrente();
        return nomi;
    }

    // Commits the teams' and players' names given, as the program commits.
    void rinomina(const QString &squadre, const QString &giocatori)
    {
        f.db.CaricaElencoLeghe();
        ApriLegaPerNome(f.db, QStringLiteral("data\\") + kLega, true);
        ASSERT_TRUE(f.db.legaAperta());
        f.db.leagueHandle().Execute(QStringLiteral("UPDATE Fantasquadra SET Nome = '%1 ' & ID;").arg(squadre));
        f.db.archiveHandle().Execute(QStringLiteral("UPDATE GiocatoreA SET Nome = '%1 ' & ID;").arg(giocatori));
        f.db.ChiudiLegaCorrente();
    }

    // The child's commit, killed midway: DATA holds the files as the kill left them. The league
    // and the archive as at their last commit, as files() gives them.
    QStringList uccidiNelCommit(const test::Interruzione &i)
    {
        QString errore;
        EXPECT_TRUE(test::UccidiNelCommitDellaLega(f.cartellaDati.percorso(), i, &errore)) << errore.toStdString();
        return impronte(f.cartellaDati.file(QStringLiteral("prima")));
    }

    // A backup at 12:mm of 24/12/2006: the dated folder it made, or empty.
    QString backup(int minuto)
    {
        Backup b(f.db, compressione);
        b.orologio = [minuto] { return QDateTime(QDate(2006, 12, 24), QTime(12, minuto)); };
        return b.EseguiBackup() ? b.cartellaFatta : QString();
    }

    bool restore(int posizione)
    {
        f.ui.queueAnswer(ui::Answer::Yes);
        return Restore(f.db, compressione).EseguiRestore([posizione](const QStringList &) { return posizione; });
    }

    test::LeagueFactory f;
    Compressione compressione{f.cartellaDati.percorso(), QString(), f.opzioni};
};

// A league or an archive killed in the middle of a commit is backed up as at its last commit:
// after the next start opened the league (rolling back what the kill left) and the user went
// on, the restore of that backup gives back both files byte for byte as they were before the
// commit, with nothing beside them, and the league opens with the names it had.
TEST(BackupAccantoTest, AFileKilledMidCommitIsBackedUpAsAtItsLastCommit)
{
    for (const test::Interruzione &i : test::kInterruzioni) {
        SCOPED_TRACE(i.nome);
        Lega l;
        const QStringList nomiPrima = l.nomi();
        const QStringList prima = l.uccidiNelCommit(i);
        // The kill left the files half written, their journals to be played back.
        ASSERT_NE(l.files(), prima);
        ASSERT_FALSE(l.accanto().isEmpty());

        l.f.ui.clear();
        ASSERT_FALSE(l.backup(1).isEmpty()) << l.f.ui.texts().join(u'\n').toStdString();
        EXPECT_TRUE(l.f.ui.boxes().isEmpty()) << l.f.ui.texts().join(u'\n').toStdString();
        EXPECT_EQ(l.nomi(), nomiPrima);
        l.rinomina(QStringLiteral("Dopo il backup"), QStringLiteral("Dopo il backup"));

        ASSERT_TRUE(l.restore(0)) << l.f.ui.texts().join(u'\n').toStdString();
        EXPECT_EQ(l.files(), prima);
        EXPECT_EQ(l.accanto(), QStringList());
        EXPECT_EQ(l.nomi(), nomiPrima);
    }
}

// A restore of an older backup sets aside what SQLite keeps beside DATA's files with them:
// neither the journals of a commit killed midway (nor its super-journal) nor another tool's
// WAL is played back into the files it brings, which open as the backup holds them.
TEST(BackupAccantoTest, ARestoreLeavesNothingOfDataBesideTheFilesItBrings)
{
    struct Caso
    {
        const char *nome;
        std::optional<test::Interruzione> uccisione; // else the file with a WAL
        QString nelWal = {};
    };
    const Caso casi[] = {
        {"the league's journal", test::kInterruzioni[0]},
        {"the archive's journal", test::kInterruzioni[1]},
        {"the journals and the super-journal of a commit across both", test::kInterruzioni[3]},
        {"the league's WAL", std::nullopt, kLega},
        {"the archive's WAL", std::nullopt, kArchivio},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        Lega l;
        ASSERT_FALSE(l.backup(1).isEmpty());
        const QStringList salvati = l.files();
        const QStringList nomiSalvati = l.nomi();
        l.rinomina(QStringLiteral("Di DATA"), QStringLiteral("Di DATA"));
        if (c.uccisione)
            l.uccidiNelCommit(*c.uccisione);
        else
            test::LasciaNelWal(l.file(c.nelWal), c.nelWal == kLega ? "UPDATE Fantasquadra SET Nome = 'Nel WAL ' || ID"
                                                                   : "UPDATE GiocatoreA SET Nome = 'Nel WAL ' || ID");
        ASSERT_FALSE(l.accanto().isEmpty());

        ASSERT_TRUE(l.restore(0)) << l.f.ui.texts().join(u'\n').toStdString();
        EXPECT_EQ(l.files(), salvati);
        EXPECT_EQ(l.accanto(), QStringList());
        EXPECT_EQ(l.nomi(), nomiSalvati);
    }
}

// Another tool's commits in a WAL beside a file: the backup's check neither writes them into
// DATA's file nor takes the WAL away; the backup keeps the file with them, its folder's record
// names the bytes its archive holds, and its restore gives back the commits of the WAL.
TEST(BackupAccantoTest, ABackupTakesTheCommitsOfAWalAndLeavesDataAsItWas)
{
    for (const QString &nome : {kLega, kArchivio}) {
        SCOPED_TRACE(nome.toStdString());
        Lega l;
        test::LasciaNelWal(l.file(nome), nome == kLega ? "UPDATE Fantasquadra SET Nome = 'Nel WAL ' || ID"
                                                       : "UPDATE GiocatoreA SET Nome = 'Nel WAL ' || ID");
        const QByteArray file = leggi(l.file(nome));
        const QByteArray wal = leggi(l.file(nome + QStringLiteral("-wal")));

        l.f.ui.clear();
        const QString fatta = l.backup(1);
        ASSERT_FALSE(fatta.isEmpty()) << l.f.ui.texts().join(u'\n').toStdString();
        EXPECT_TRUE(l.f.ui.boxes().isEmpty()) << l.f.ui.texts().join(u'\n').toStdString();
        EXPECT_EQ(leggi(l.file(nome)), file);
        EXPECT_EQ(leggi(l.file(nome + QStringLiteral("-wal"))), wal);
        QTemporaryDir fuori;
        expandFileZlib(QDir(fatta).filePath(nome + QStringLiteral("-[z].bkp")), fuori.filePath(nome));
        EXPECT_EQ(LeggiValoreBackupIni(fatta, nome + QStringLiteral("-[z].bkp")).comeTesto(),
                  fs::Md5File(fuori.filePath(nome)));

        ASSERT_TRUE(l.restore(0)) << l.f.ui.texts().join(u'\n').toStdString();
        EXPECT_EQ(l.accanto(), QStringList());
        EXPECT_TRUE(l.nomi().contains(QStringLiteral("Nel WAL 1"))) << l.nomi().join(u' ').toStdString();
    }
}

// A file whose commit cut short cannot be rolled back (its journal cannot be read) is named,
// and the backup goes no further: no folder is named as done, the earlier one stays the newest
// and Backup.INI is not written.
TEST(BackupAccantoTest, AFileThatCannotBeBroughtToItsLastCommitIsNamedAndNoFolderDone)
{
    Lega l;
    const QString prima = l.backup(1);
    ASSERT_FALSE(prima.isEmpty());
    const QByteArray ini = leggi(QFileInfo(prima).absolutePath() + QStringLiteral("/Backup.INI"));
    l.rinomina(QStringLiteral("Dopo"), QStringLiteral("Dopo"));
    ASSERT_TRUE(QDir().mkpath(l.file(kArchivio + QStringLiteral("-journal"))));

    l.f.ui.clear();
    EXPECT_EQ(l.backup(2), QString());
    EXPECT_EQ(l.f.ui.texts(), QStringList{QStringLiteral("Non è stato possibile riportare il file %1 al suo ultimo "
                                                         "salvataggio completo. Il backup non è stato completato: i "
                                                         "backup precedenti sono rimasti come erano.")
                                              .arg(kArchivio)});
    EXPECT_EQ(CartelleBackup(QFileInfo(prima).absolutePath()), QStringList{QFileInfo(prima).fileName()});
    EXPECT_EQ(leggi(QFileInfo(prima).absolutePath() + QStringLiteral("/Backup.INI")), ini);
}

// The league import puts its files in place of DATA's with the swap of the restore: a journal
// the old league left is set aside with it, and the archive it shares is taken as at its last
// commit, never half written by a commit a kill stopped.
TEST(BackupAccantoTest, AnImportOverFilesKilledMidCommitBringsTheExportedLeague)
{
    struct Caso
    {
        const char *nome;
        test::Interruzione uccisione;
        int condivisione; // of the archive: 1 a new one, 2 shared with the imported data
    };
    const Caso casi[] = {
        {"the league replaced, a new archive", test::kInterruzioni[0], 1},
        {"the league replaced, the archive shared", test::kInterruzioni[1], 2},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        Lega l;
        l.f.opzioni.CompExp = 25;
        l.f.db.CaricaElencoLeghe();
        ApriLegaPerNome(l.f.db, QStringLiteral("data\\") + kLega, true);
        ASSERT_TRUE(l.f.db.legaAperta());
        QTemporaryDir fuori;
        const QString esportazione =
            *esportazione::NomeFileEsportazione(l.f.db.FileLegaCorrente(), l.f.opzioni.CompExp);
        ASSERT_TRUE(esportazione::EsportazioneLega(l.f.db, l.compressione)
                        .EseguiEsportazioneLega(esportazione, fuori.path() + u'/', false));
        l.f.db.ChiudiLegaCorrente();
        const QStringList squadreEsportate = l.nomi(true);
        l.rinomina(QStringLiteral("Di DATA"), QStringLiteral("Di DATA"));
        l.uccidiNelCommit(c.uccisione);

        l.f.ui.clear();
        esportazione::FinestreImportazione finestre;
        finestre.condivisione = [&c](const QString &) { return std::optional<int>(c.condivisione); };
        ASSERT_TRUE(esportazione::ImportazioneLega(l.f.db, l.compressione, finestre)
                        .EseguiImportazioneLega(QDir(fuori.path()).filePath(esportazione)))
            << l.f.ui.texts().join(u'\n').toStdString();
        EXPECT_EQ(l.accanto().filter(kLega), QStringList());
        EXPECT_EQ(l.nomi(true), squadreEsportate);
        EXPECT_EQ(l.nomi().filter(QStringLiteral("Mai salvat")), QStringList());
    }
}

} // namespace
} // namespace qvr::backup
