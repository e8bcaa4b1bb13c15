// Backups and restores on a data folder of plain league and archive files: what is compressed
// and what is copied from the previous backup, the levels, the digests of Backup.INI, the
// names a backed-up file restores to, and a restore that gives back the exact bytes.
#include "db/opening/CurrentLeagueOpening.h"
#include "exchange/backup/Backup.h"
#include "common/SostituzioneFile.h"

#include "common/Compression.h"
#include "common/ZlibFile.h"
#include "common/settings/BackupIni.h"
#include "platform/dao/FileCheck.h"
#include "platform/fs/Md5File.h"
#include "tests/exchange/StagioneConBackup.h"
#include "tests/support/FileAlterati.h"
#include "tests/support/LeagueFactory.h"
#include "tests/support/PaginaDanneggiata.h"
#include "tests/support/SchemaACatena.h"
#include "tests/support/ScrittureGuaste.h"
#include "tests/support/Season.h"
#include "tests/support/ShellSqlite.h"
#include "tests/support/SistemaFileOsservato.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QCoreApplication>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <stdexcept>

namespace qvr::backup {
namespace {

QByteArray leggi(const QString &percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<manca>");
}

void scrivi(const QString &percorso, const QByteArray &dati)
{
    QFile f(percorso);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(dati);
}

QByteArray casuali(int dimensione, quint32 seme)
{
    QRandomGenerator g(seme);
    QByteArray b(dimensione, Qt::Uninitialized);
    for (int i = 0; i < dimensione; ++i)
        b[i] = char(g.bounded(40) + 'A'); // compressible, as database pages are
    return b;
}

// A database file of the engine of about `dimensione` bytes, of a content fixed by `seme`: the
// recovery of an interrupted restore moves in only league files and archives the engine opens.
QByteArray databaseCasuale(int dimensione, quint32 seme)
{
    QTemporaryDir cartella;
    dao::DBEngine().CreateDatabase(cartella.filePath(QStringLiteral("db")));
    const QByteArray percorso = QFile::encodeName(cartella.filePath(QStringLiteral("db")));
    sqlite3 *db = nullptr;
    sqlite3_open(percorso.constData(), &db);
    sqlite3_exec(db, "CREATE TABLE t(b BLOB)", nullptr, nullptr, nullptr);
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO t VALUES(?)", -1, &st, nullptr);
    const QByteArray dati = casuali(dimensione, seme);
    sqlite3_bind_blob(st, 1, dati.constData(), int(dati.size()), SQLITE_STATIC);
    sqlite3_step(st);
    sqlite3_finalize(st);
    sqlite3_close(db);
    return leggi(cartella.filePath(QStringLiteral("db")));
}

// The fields of a process's /proc stat line after its name: state, parent, ...; empty when
// the process is gone.
QList<QByteArray> statoProcesso(qint64 pid, QByteArray *nome = nullptr)
{
    const QByteArray stat = leggi(QStringLiteral("/proc/%1/stat").arg(pid));
    const qsizetype inizio = stat.indexOf('(');
    const qsizetype fine = stat.lastIndexOf(')');
    if (inizio < 0 || fine < inizio)
        return {};
    if (nome)
        *nome = stat.mid(inizio + 1, fine - inizio - 1);
    return stat.mid(fine + 2).split(' ');
}

// The 7za processes whose parent is `pid`.
QList<qint64> figli7za(qint64 pid)
{
    QList<qint64> trovati;
    for (const QString &voce : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool numero = false;
        const qint64 p = voce.toLongLong(&numero);
        QByteArray nome;
        const QList<QByteArray> campi = numero ? statoProcesso(p, &nome) : QList<QByteArray>();
        if (campi.size() > 1 && nome == "7za" && campi[1].toLongLong() == pid)
            trovati << p;
    }
    return trovati;
}

// Still running: there, and not a zombie left for its new parent to collect.
bool vivo(qint64 pid)
{
    const QList<QByteArray> campi = statoProcesso(pid);
    return !campi.isEmpty() && campi[0] != "Z" && campi[0] != "X";
}

class BackupTest : public ::testing::Test
{
protected:
    BackupTest()
    {
        f.opzioni.BackupLivelli = 5;
        f.opzioni.CompBackup = 11;
        QDir().mkpath(data());
        contenuti = {{QStringLiteral("Lega A.qvr"), databaseCasuale(20000, 1)},
                     {QStringLiteral("Lega B.qvr"), databaseCasuale(30000, 2)},
                     {QStringLiteral("ArchivioA2006Standard.qva"), databaseCasuale(50000, 3)}};
        for (auto it = contenuti.cbegin(); it != contenuti.cend(); ++it)
            scrivi(QDir(data()).filePath(it.key()), it.value());
        scrivi(QDir(data()).filePath(QStringLiteral("altro.txt")), "resta");
    }

    QString data() const { return f.cartellaDati.file(QStringLiteral("DATA")); }
    QString cartella() const { return f.cartellaDati.percorso() + QStringLiteral("AUTOBKP"); }

    // A backup at 12:mm of 24/12/2006.
    bool backup(int minuto)
    {
        Backup b(f.db, compressione);
        b.orologio = [minuto] { return QDateTime(QDate(2006, 12, 24), QTime(12, minuto)); };
        const bool ok = b.EseguiBackup();
        compressi = b.compressi;
        return ok;
    }

    QMap<QString, QByteArray> contenutoData() const
    {
        QMap<QString, QByteArray> m;
        for (const QString &n : QDir(data()).entryList(QDir::Files))
            m.insert(n, leggi(QDir(data()).filePath(n)));
        return m;
    }

    bool restore(int posizione)
    {
        f.ui.queueAnswer(ui::Answer::Yes);
        Restore r(f.db, compressione);
        return r.EseguiRestore([posizione](const QStringList &) { return posizione; });
    }

    // A swap in `lavoro` of every file of DATA for the prepared "Lega A.qvr" and "Lega N.qvr",
    // stopped as a kill would stop it before the move `uccidi`: three old files go aside,
    // then the two new ones come in.
    void scambioInterrotto(const QString &lavoro, const QByteArray &legaA, const QByteArray &legaN, int uccidi)
    {
        QDir().mkpath(lavoro + QStringLiteral("/nuovi"));
        scrivi(lavoro + QStringLiteral("/nuovi/Lega A.qvr"), legaA);
        scrivi(lavoro + QStringLiteral("/nuovi/Lega N.qvr"), legaN);
        SostituzioneFile s(lavoro, data());
        for (const QString &n : contenuti.keys())
            s.togli(n);
        s.porta(QStringLiteral("nuovi/Lega A.qvr"), QStringLiteral("Lega A.qvr"));
        s.porta(QStringLiteral("nuovi/Lega N.qvr"), QStringLiteral("Lega N.qvr"));
        s.primaDiSpostare = [uccidi](int spostamento) {
            if (spostamento == uccidi)
                throw std::runtime_error("ucciso");
        };
        EXPECT_THROW(s.esegui(), std::runtime_error);
    }

    test::LeagueFactory f;
    Compressione compressione{f.cartellaDati.percorso(), QString(), f.opzioni};
    QMap<QString, QByteArray> contenuti;
    int compressi = 0;
};

TEST_F(BackupTest, UnchangedFilesAreCopiedAndChangedOnesCompressed)
{
    ASSERT_TRUE(backup(1));
    EXPECT_EQ(compressi, 3);
    EXPECT_EQ(CartelleBackup(cartella()), QStringList{QStringLiteral("QVRBKP200612241201")});
    const QByteArray ini = leggi(QDir(cartella()).filePath(QStringLiteral("Backup.INI")));
    for (const QString &n : contenuti.keys())
        EXPECT_TRUE(ini.contains(QByteArray(n.toLatin1() + '='))) << n.toStdString();

    // Nothing changed: nothing compressed, Backup.INI not written.
    ASSERT_TRUE(backup(2));
    EXPECT_EQ(compressi, 0);
    EXPECT_EQ(leggi(QDir(cartella()).filePath(QStringLiteral("Backup.INI"))), ini);
    EXPECT_EQ(leggi(QDir(cartella()).filePath(QStringLiteral("QVRBKP200612241202/Lega A.qvr-[z].bkp"))),
              leggi(QDir(cartella()).filePath(QStringLiteral("QVRBKP200612241201/Lega A.qvr-[z].bkp"))));

    // One file changed, and the method turned to 7z: only that file, as "-[l].bkp".
    scrivi(QDir(data()).filePath(QStringLiteral("Lega B.qvr")), casuali(30000, 9));
    f.opzioni.CompBackup = 21;
    ASSERT_TRUE(backup(3));
    EXPECT_EQ(compressi, 1);
    const QString terza = QDir(cartella()).filePath(QStringLiteral("QVRBKP200612241203"));
    EXPECT_EQ(QDir(terza).entryList(QDir::Files),
              (QStringList{QStringLiteral("ArchivioA2006Standard.qva-[z].bkp"), QStringLiteral("Backup.INI"),
                           QStringLiteral("Lega A.qvr-[z].bkp"), QStringLiteral("Lega B.qvr-[l].bkp")}));
    // The folder's own record: the digest of the file each of its archives holds, copied or not.
    for (const auto &[archivio, file] : {std::pair{"ArchivioA2006Standard.qva-[z].bkp", "ArchivioA2006Standard.qva"},
                                         std::pair{"Lega A.qvr-[z].bkp", "Lega A.qvr"}, std::pair{"Lega B.qvr-[l].bkp", "Lega B.qvr"}})
        EXPECT_EQ(LeggiValoreBackupIni(terza, QString::fromLatin1(archivio)).comeTesto(),
                  fs::Md5File(QDir(data()).filePath(QString::fromLatin1(file))))
            << archivio;
    EXPECT_NE(leggi(QDir(cartella()).filePath(QStringLiteral("Backup.INI"))), ini);

    // Each backup restores its own bytes.
    const QMap<QString, QByteArray> dopo = contenutoData();
    ASSERT_TRUE(restore(0));
    QMap<QString, QByteArray> atteso = contenuti;
    atteso.insert(QStringLiteral("altro.txt"), "resta");
    EXPECT_EQ(contenutoData(), atteso);
    ASSERT_TRUE(restore(2));
    EXPECT_EQ(contenutoData(), dopo);
    EXPECT_TRUE(QDir(f.cartellaDati.percorso()).entryList({QStringLiteral("Restore-*")}, QDir::Dirs).isEmpty());
}

// A dated folder an older version made has no record of its own: it is restored as any other,
// but the next backup compresses every file anew rather than trust Backup.INI for what it holds.
TEST_F(BackupTest, AFolderWithoutARecordOfItsOwnIsRestoredButNotCopiedFrom)
{
    ASSERT_TRUE(backup(1));
    const QString vecchia = QDir(cartella()).filePath(QStringLiteral("QVRBKP200612241201"));
    ASSERT_TRUE(QFile::remove(QDir(vecchia).filePath(QStringLiteral("Backup.INI"))));
    const QByteArray ini = leggi(QDir(cartella()).filePath(QStringLiteral("Backup.INI")));

    ASSERT_TRUE(backup(2));
    EXPECT_EQ(compressi, 3);
    EXPECT_EQ(leggi(QDir(cartella()).filePath(QStringLiteral("Backup.INI"))), ini); // the same digests again
    scrivi(QDir(data()).filePath(QStringLiteral("Lega A.qvr")), casuali(20000, 8));
    ASSERT_TRUE(restore(0));
    QMap<QString, QByteArray> atteso = contenuti;
    atteso.insert(QStringLiteral("altro.txt"), "resta");
    EXPECT_EQ(contenutoData(), atteso);
}

// An archive of the previous folder is taken over only when it gives back the file its record
// names: a byte a disk changed in it, or a record that names today's file for yesterday's
// archive, has the file compressed anew, and the new folder, once the earlier one is gone,
// restores the leagues of its own day; the backup after it copies from it.
TEST_F(BackupTest, AnArchiveThatDoesNotGiveBackItsFileIsCompressedAnew)
{
    enum class Guasto { ByteCambiato, RegistroSbagliato };
    struct Caso
    {
        const char *nome;
        Guasto guasto;
        int codice;
    };
    const Caso casi[] = {
        {"a byte of a zlib archive changed", Guasto::ByteCambiato, 11},
        {"a byte of a 7z archive changed", Guasto::ByteCambiato, 21},
        {"the record names today's file for yesterday's zlib archive", Guasto::RegistroSbagliato, 11},
        {"the record names today's file for yesterday's 7z archive", Guasto::RegistroSbagliato, 21},
    };
    const QString primo = QDir(cartella()).filePath(QStringLiteral("QVRBKP200612241201"));
    const QString legaB = QDir(data()).filePath(QStringLiteral("Lega B.qvr"));
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        QDir(cartella()).removeRecursively();
        for (auto it = contenuti.cbegin(); it != contenuti.cend(); ++it)
            scrivi(QDir(data()).filePath(it.key()), it.value());
        f.opzioni.CompBackup = qint16(c.codice);
        ASSERT_TRUE(backup(1));
        const QString archivio = QDir(primo).filePath(QStringLiteral("Lega B.qvr")
                                                      + QLatin1String(c.codice == 21 ? "-[l].bkp" : "-[z].bkp"));
        if (c.guasto == Guasto::ByteCambiato) {
            QByteArray b = leggi(archivio);
            b[b.size() / 2] = char(b[b.size() / 2] ^ 0x10);
            scrivi(archivio, b);
        } else {
            scrivi(legaB, databaseCasuale(30000, 9));
            ASSERT_TRUE(
                ScriviValoreBackupIni(primo, QFileInfo(archivio).fileName(), ValoreOpzione::testo(fs::Md5File(legaB))));
        }
        const QMap<QString, QByteArray> oggi = contenutoData();
        f.ui.clear();
        ASSERT_TRUE(backup(2));
        EXPECT_EQ(compressi, 1);
        EXPECT_TRUE(f.ui.texts().isEmpty()) << f.ui.texts().join(u'\n').toStdString();

        ASSERT_TRUE(QDir(primo).removeRecursively());
        EXPECT_TRUE(restore(0)) << f.ui.texts().join(u'\n').toStdString();
        EXPECT_EQ(contenutoData(), oggi);
        ASSERT_TRUE(backup(3));
        EXPECT_EQ(compressi, 0);
    }
}

// A backup reads every page of each file it has not found whole: a page damaged where an
// opening that trusts the file's clean close does not read is said at once, the file is backed
// up as it is, and its next opening checks it in full and refuses it. The league closed, or
// open as after a matchday computed (the backup closes it meanwhile and opens it again).
TEST(BackupFileDanneggiatoTest, ADamagedPageIsSaidAndTheNextOpeningChecksTheFileInFull)
{
    for (const bool aperta : {false, true}) {
        SCOPED_TRACE(aperta ? "the league open" : "the league closed");
        StagioneConBackup stagione;
        test::Season &s = stagione.s;
        const test::TestLeague &lega = stagione.lega;
        const QString &file = stagione.file;
        ASSERT_FALSE(stagione.backup(1).isEmpty());
        EXPECT_TRUE(s.f.ui.boxes().isEmpty()) << s.f.ui.texts().join(u'\n').toStdString();
        if (!aperta)
            s.db().ChiudiLegaCorrente();

        test::DanneggiaUltimaFoglia(file, "Formazione", true);
        const QByteArray danneggiato = leggi(file);
        const QString fatta = stagione.backup(2);
        ASSERT_FALSE(fatta.isEmpty());
        EXPECT_EQ(s.f.ui.boxes().size(), 1);
        EXPECT_EQ(s.f.ui.boxes().value(0).text, stagione.danneggiato(lega.fileLega()));
        EXPECT_EQ(s.f.ui.boxes().value(0).title, QStringLiteral("Backup"));
        QTemporaryDir fuori;
        expandFileZlib(QDir(fatta).filePath(lega.fileLega() + QStringLiteral("-[z].bkp")),
                       fuori.filePath(lega.fileLega()));
        EXPECT_TRUE(leggi(fuori.filePath(lega.fileLega())) == danneggiato);

        if (aperta)
            s.db().ChiudiLegaCorrente();
        s.f.ui.clear();
        EXPECT_FALSE(ApriLegaPerIndice(s.db(), test::Season::indiceNellElenco(s.db())));
        EXPECT_EQ(s.f.ui.texts(), QStringList{QStringLiteral("Il file %1 di questa Lega è danneggiato. La Lega non è "
                                                             "stata aperta e il file è stato lasciato com'era. Si puo' "
                                                             "provare a recuperare un backup.")
                                                  .arg(lega.fileLega())});
    }
}

// A read the disk refuses while the backup checks a file finds no damage: the backup is made
// and says nothing of damage, nothing is recorded, and the league opens as before.
TEST(BackupFileDanneggiatoTest, AReadTheDiskRefusesAtTheCheckIsNoDamage)
{
    QString bersaglio;
    qint64 guasto = -1;
    int rifiutate = 0;
    // Only the reads of the check, on a connection of its own: the league's workspace attaches
    // its files by name as a URI.
    const test::SistemaFileOsservato disco({}, {}, false, [&](const test::SistemaFileOsservato::File &f, qint64 da) {
        if (guasto < 0 || da != guasto || (f.flags & SQLITE_OPEN_URI) || f.percorso != bersaglio)
            return SQLITE_OK;
        ++rifiutate;
        return SQLITE_IOERR_READ;
    });
    StagioneConBackup stagione;
    test::Season &s = stagione.s;
    s.db().ChiudiLegaCorrente();
    bersaglio = QFileInfo(stagione.file).canonicalFilePath();
    guasto = test::InizioUltimaFoglia(stagione.file, "Formazione");
    ASSERT_GT(guasto, 0);

    ASSERT_FALSE(stagione.backup(1).isEmpty());
    EXPECT_GT(rifiutate, 0);
    EXPECT_TRUE(s.f.ui.boxes().isEmpty()) << s.f.ui.texts().join(u'\n').toStdString();
    EXPECT_EQ(dao::RecordedDamage(stagione.file), QString());

    guasto = -1;
    s.f.ui.clear();
    ASSERT_TRUE(ApriLegaPerIndice(s.db(), test::Season::indiceNellElenco(s.db())));
    EXPECT_TRUE(s.f.ui.boxes().isEmpty()) << s.f.ui.texts().join(u'\n').toStdString();
}

// A byte flipped in an index entry, under a record of a clean close that still vouches for
// the file: every page reads well and the opening trusts the league, but its index no longer
// finds the row. The next backup says it, with the league open as after a matchday or
// closed, and so does every backup after it while the file keeps those bytes.
TEST(BackupFileDanneggiatoTest, AnIndexEntryThatNoLongerMatchesItsRowIsSaidByTheNextBackup)
{
    StagioneConBackup stagione;
    test::Season &s = stagione.s;
    ASSERT_FALSE(stagione.backup(1).isEmpty());
    EXPECT_TRUE(s.f.ui.boxes().isEmpty()) << s.f.ui.texts().join(u'\n').toStdString();
    s.db().ChiudiLegaCorrente();
    test::CambiaVoceIndice(stagione.file, "Fantasquadra$FantasquadraNome", stagione.lega.squadre.first());
    ASSERT_TRUE(dao::QuickCheckAsItIs(stagione.file).isEmpty()) << "the quick check already finds the damage";
    s.f.ui.clear();
    ASSERT_TRUE(ApriLegaPerIndice(s.db(), test::Season::indiceNellElenco(s.db())));
    EXPECT_TRUE(s.f.ui.boxes().isEmpty()) << s.f.ui.texts().join(u'\n').toStdString();

    for (const int minuto : {2, 3, 4}) {
        SCOPED_TRACE(minuto);
        if (minuto == 4)
            s.db().ChiudiLegaCorrente();
        ASSERT_FALSE(stagione.backup(minuto).isEmpty());
        EXPECT_EQ(s.f.ui.texts(), QStringList{stagione.danneggiato(stagione.lega.fileLega())});
    }
}

// What the opening asks and says of the league file `nome` whose index Formazione$IDSquadra is
// out of step with its rows: by what it finds, in a person's words.
QString domandaIndice(const QString &nome)
{
    return QStringLiteral("Il file %1 di questa Lega è danneggiato: l'indice delle formazioni per squadra non "
                          "corrisponde più ai dati della sua tabella, che sono integri. Ricostruire ora l'indice dai "
                          "dati? Se si risponde No, la Lega non viene aperta.")
        .arg(nome);
}

QString rifiutoIndice(const QString &nome)
{
    return QStringLiteral("Il file %1 di questa Lega è danneggiato: l'indice delle formazioni per squadra non "
                          "corrisponde più ai dati della sua tabella. La Lega non è stata aperta e il file è stato "
                          "lasciato com'era. Si puo' provare a recuperare un backup.")
        .arg(nome);
}

QString indiceRicostruito(const QString &nome)
{
    return QStringLiteral("L'indice delle formazioni per squadra del file %1 è stato ricostruito dai dati: il file è "
                          "di nuovo integro.")
        .arg(nome);
}

// Two openings of the season's league `nome` whose index Formazione$IDSquadra a check found out of
// step, answered No: each asks and refuses, and the league stays closed and its file as it was.
void rifiutataADueAperture(test::Season &s, qint16 indice, const QString &nome, const QString &file)
{
    const QByteArray danneggiato = leggi(file);
    for (int apertura = 1; apertura <= 2; ++apertura) {
        SCOPED_TRACE(apertura);
        s.f.ui.clear();
        s.f.ui.queueAnswer(ui::Answer::No);
        EXPECT_FALSE(ApriLegaPerIndice(s.db(), indice));
        EXPECT_EQ(s.f.ui.texts(), (QStringList{domandaIndice(nome), rifiutoIndice(nome)}));
        EXPECT_FALSE(s.db().legaAperta());
        EXPECT_TRUE(leggi(file) == danneggiato);
    }
}

// One key of an integer index flipped, under a record of a clean close that still vouches for
// the file: every page reads well and the opening reads nothing wrong (text indexes are built
// again at an opening that does not trust the file; this one is not). Once a backup has found
// it, every opening says it and offers to build the index again from its rows, which are
// whole: answered No, the league stays closed and the file as it was, at every opening; Sì,
// the index is rebuilt, the file is whole and the next opening and backup say nothing.
TEST(BackupFileDanneggiatoTest, AnIndexOutOfStepIsSaidAtEveryOpeningUntilItIsRebuiltFromItsRows)
{
    StagioneConBackup stagione;
    test::Season &s = stagione.s;
    const QString nome = stagione.lega.fileLega();
    const qint16 indice = test::Season::indiceNellElenco(s.db());
    ASSERT_FALSE(stagione.backup(1).isEmpty());
    s.db().ChiudiLegaCorrente();
    test::CambiaChiaveIntera(stagione.file, "Formazione$IDSquadra");
    ASSERT_TRUE(dao::QuickCheckAsItIs(stagione.file).isEmpty()) << "the quick check already finds the damage";
    ASSERT_TRUE(dao::FullCheckAsItIs(stagione.file).contains(QStringLiteral("missing from index Formazione$IDSquadra")))
        << dao::FullCheckAsItIs(stagione.file).toStdString();
    s.f.ui.clear();
    ASSERT_TRUE(ApriLegaPerIndice(s.db(), indice));
    EXPECT_TRUE(s.f.ui.boxes().isEmpty()) << s.f.ui.texts().join(u'\n').toStdString();
    s.db().ChiudiLegaCorrente();

    ASSERT_FALSE(stagione.backup(2).isEmpty());
    EXPECT_EQ(s.f.ui.texts(), QStringList{stagione.danneggiato(nome)});
    rifiutataADueAperture(s, indice, nome, stagione.file);

    s.f.ui.clear();
    s.f.ui.queueAnswer(ui::Answer::Yes);
    ASSERT_TRUE(ApriLegaPerIndice(s.db(), indice));
    EXPECT_EQ(s.f.ui.texts(), (QStringList{domandaIndice(nome), indiceRicostruito(nome)}));
    EXPECT_EQ(s.f.ui.boxes().value(1).icon, ui::Icon::Information);
    s.db().ChiudiLegaCorrente();
    EXPECT_EQ(dao::FullCheckAsItIs(stagione.file), QString());
    s.f.ui.clear();
    ASSERT_TRUE(ApriLegaPerIndice(s.db(), indice));
    EXPECT_TRUE(s.f.ui.boxes().isEmpty()) << s.f.ui.texts().join(u'\n').toStdString();
    ASSERT_FALSE(stagione.backup(3).isEmpty());
    EXPECT_TRUE(s.f.ui.boxes().isEmpty()) << s.f.ui.texts().join(u'\n').toStdString();
}

// What the backup says of the damage of the file `nome` that its record could not keep, for the
// reason `perche`.
QString dannoNonAnnotato(const QString &nome, const QString &perche)
{
    return QStringLiteral("Il danno del file %1 non è stato annotato nella cartella DATA. %2 Finché il programma resta "
                          "aperto, ogni apertura del file lo ritrova e lo dice; una volta chiuso il programma, lo "
                          "ritroverà il prossimo backup.")
        .arg(nome, perche);
}

// The season after a first backup, its league closed and one key of its integer index
// Formazione$IDSquadra flipped under the record of a clean close that still vouches for it:
// only a check that found it says it.
struct IndiceFuoriPasso : StagioneConBackup
{
    IndiceFuoriPasso()
    {
        EXPECT_FALSE(backup(1).isEmpty());
        s.db().ChiudiLegaCorrente();
        test::CambiaChiaveIntera(file, "Formazione$IDSquadra");
    }

    // An opening answered Sì rebuilds the index, and the next one says nothing.
    void ricostruitaAlSi()
    {
        s.f.ui.clear();
        s.f.ui.queueAnswer(ui::Answer::Yes);
        ASSERT_TRUE(ApriLegaPerIndice(s.db(), indice));
        EXPECT_EQ(s.f.ui.texts(), (QStringList{domandaIndice(nome), indiceRicostruito(nome)}));
        s.db().ChiudiLegaCorrente();
        s.f.ui.clear();
        ASSERT_TRUE(ApriLegaPerIndice(s.db(), indice));
        EXPECT_TRUE(s.f.ui.boxes().isEmpty()) << s.f.ui.texts().join(u'\n').toStdString();
    }

    const QString nome = lega.fileLega();
    const qint16 indice = test::Season::indiceNellElenco(s.db());
};

// The record of the damage a backup finds cannot be written where it goes, a folder of DATA
// bearing its name: the backup says so beside the damage, and every opening of the league while
// the program runs still finds the damage and says it, until the index is rebuilt.
TEST(BackupFileDanneggiatoTest, ADamageWhoseRecordsNameAFolderTakesIsSaidAndSeenAtEveryOpening)
{
    IndiceFuoriPasso stagione;
    test::Season &s = stagione.s;
    const QString &nome = stagione.nome;
    ASSERT_TRUE(QDir().mkpath(s.f.dataFile(QStringLiteral(".qvr-danni"))));

    ASSERT_FALSE(stagione.backup(2).isEmpty());
    EXPECT_EQ(s.f.ui.texts(),
              (QStringList{stagione.danneggiato(nome),
                           dannoNonAnnotato(nome, QStringLiteral("Al posto del file .qvr-danni, in cui il programma "
                                                                 "annota i danni trovati nei file della sua cartella, "
                                                                 "c'è una cartella con lo stesso nome."))}));
    EXPECT_EQ(s.f.ui.boxes().value(1).title, QStringLiteral("Backup"));
    rifiutataADueAperture(s, stagione.indice, nome, stagione.file);
    stagione.ricostruitaAlSi();
}

// The disk refuses the record of the damage a backup finds: full, or failing, from the moment
// the damaged league's archive is in the new backup, for that write alone or for every write
// after it. The backup says the record was not written, and why, beside the damage (and, when
// every write fails, that it could not end); with the disk sound again, the league's next
// openings find the damage and say it. The record reaches the disk with the next one written.
TEST(BackupFileDanneggiatoTest, ADamageTheDiskRefusesToRecordIsSaidAndSeenAtTheNextOpening)
{
    if (!test::ScrittureGuaste::nelProcesso())
        return test::RipetiSottoGuasto();
    struct Caso
    {
        const char *nome;
        int errore;
        bool poiTutte;
        const char *perche;
    };
    const Caso casi[] = {
        {"the disk full for the record", ENOSPC, false, "Spazio insufficiente su disco."},
        {"the disk full from the record on", ENOSPC, true, "Spazio insufficiente su disco."},
        {"the disk failing from the record on", EIO, true, "Errore del disco o della rete."},
    };
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.nome);
        IndiceFuoriPasso stagione;
        test::Season &s = stagione.s;
        const QString &nome = stagione.nome;

        // The archives come before the leagues: the league's archive is written when the bar
        // first counts it among the files compressed.
        const QDir data(QFileInfo(stagione.file).absolutePath());
        const int posto = int(data.entryList({QStringLiteral("*.qva")}, QDir::Files).size()
                              + data.entryList({QStringLiteral("*.qvr")}, QDir::Files, QDir::Name).indexOf(nome) + 1);
        bool guasto = false;
        const QString fatta = stagione.backup(2, [&](const QString &controllo, int valore) {
            if (!guasto && controllo == QLatin1String("prcComp") && valore == posto) {
                test::ScrittureGuaste::fallisci(1, caso.poiTutte, caso.errore);
                guasto = true;
            }
        });
        test::ScrittureGuaste::ferma();
        ASSERT_TRUE(guasto);
        const QStringList detto = s.f.ui.texts();
        ASSERT_GE(detto.size(), 2) << detto.join(u'\n').toStdString();
        EXPECT_EQ(detto.mid(0, 2),
                  (QStringList{stagione.danneggiato(nome), dannoNonAnnotato(nome, QString::fromUtf8(caso.perche))}));
        if (caso.poiTutte) {
            EXPECT_TRUE(fatta.isEmpty());
            ASSERT_EQ(detto.size(), 3);
            EXPECT_TRUE(detto[2].startsWith(QStringLiteral("Non è stato possibile completare il processo di backup")))
                << detto[2].toStdString();
        } else {
            EXPECT_FALSE(fatta.isEmpty());
            EXPECT_EQ(detto.size(), 2);
        }

        rifiutataADueAperture(s, stagione.indice, nome, stagione.file);
        ASSERT_FALSE(stagione.backup(3).isEmpty());
        EXPECT_EQ(s.f.ui.texts(), QStringList{stagione.danneggiato(nome)});
        EXPECT_FALSE(dao::RecordedDamage(stagione.file).isEmpty());
        EXPECT_TRUE(leggi(s.f.dataFile(QStringLiteral(".qvr-danni"))).contains(QFile::encodeName(nome)));
    }
}

// With three levels, the backups made while a league is damaged rotate out every folder but
// the newest one that holds it whole, which the backup names as the one to restore and which
// gives the league back whole; once the league is mended, the next backup lets it go and the
// levels are three again.
TEST(BackupFileDanneggiatoTest, TheLastFolderThatHoldsADamagedLeagueWholeOutlastsTheLevels)
{
    StagioneConBackup stagione;
    test::Season &s = stagione.s;
    s.f.opzioni.BackupLivelli = 3;
    const QString nome = stagione.lega.fileLega();
    const auto cartelle = [&] { return CartelleBackup(CartellaBackupOpzioni(s.db())); };
    ASSERT_FALSE(stagione.backup(1).isEmpty());
    s.db().ChiudiLegaCorrente();
    test::CambiaChiaveIntera(stagione.file, "Formazione$IDSquadra");
    for (const int minuto : {2, 3, 4, 5}) {
        SCOPED_TRACE(minuto);
        ASSERT_FALSE(stagione.backup(minuto).isEmpty());
        EXPECT_EQ(s.f.ui.texts(), QStringList{stagione.danneggiato(nome, 1)});
    }
    const QStringList attese{QStringLiteral("QVRBKP200612241201"), QStringLiteral("QVRBKP200612241203"),
                             QStringLiteral("QVRBKP200612241204"), QStringLiteral("QVRBKP200612241205")};
    ASSERT_EQ(cartelle(), attese);
    QTemporaryDir fuori;
    expandFileZlib(QDir(CartellaBackupOpzioni(s.db())).filePath(attese[0] + u'/' + nome + QStringLiteral("-[z].bkp")),
                   fuori.filePath(nome));
    EXPECT_EQ(dao::FullCheckAsItIs(fuori.filePath(nome)), QString());

    s.f.ui.clear();
    s.f.ui.queueAnswer(ui::Answer::Yes);
    ASSERT_TRUE(ApriLegaPerIndice(s.db(), test::Season::indiceNellElenco(s.db())));
    s.db().ChiudiLegaCorrente();
    ASSERT_FALSE(stagione.backup(6).isEmpty());
    EXPECT_TRUE(s.f.ui.boxes().isEmpty()) << s.f.ui.texts().join(u'\n').toStdString();
    EXPECT_EQ(cartelle(), (QStringList{QStringLiteral("QVRBKP200612241204"), QStringLiteral("QVRBKP200612241205"),
                                       QStringLiteral("QVRBKP200612241206")}));
}

// A league a program stopped in the middle of a commit, its journal beside it, is brought back
// to its last commit by the backup before it is judged: the backup says nothing of it, and the
// league opens.
TEST(BackupFileDanneggiatoTest, ALeagueLeftInTheMiddleOfACommitIsNotSaidDamaged)
{
    test::Season s;
    s.db().ChiudiLegaCorrente();
    test::LasciaCommitInterrotto(s.f.dataFile(test::Season::lega().fileLega()));
    Compressione compressione(s.f.cartellaDati.percorso(), QString(), s.f.opzioni);
    Backup b(s.db(), compressione);
    s.f.ui.clear();
    EXPECT_TRUE(b.EseguiBackup());
    EXPECT_TRUE(s.f.ui.boxes().isEmpty()) << s.f.ui.texts().join(u'\n').toStdString();
    s.f.ui.clear();
    EXPECT_TRUE(ApriLegaPerIndice(s.db(), test::Season::indiceNellElenco(s.db())));
    EXPECT_TRUE(s.f.ui.boxes().isEmpty()) << s.f.ui.texts().join(u'\n').toStdString();
}

TEST_F(BackupTest, LevelsKeepTheNewestFolders)
{
    for (int m = 1; m <= 5; ++m)
        ASSERT_TRUE(backup(m));
    ASSERT_TRUE(backup(6));
    EXPECT_EQ(CartelleBackup(cartella()).size(), 5);
    EXPECT_EQ(CartelleBackup(cartella()).first(), QStringLiteral("QVRBKP200612241202"));
    // Level 1: every earlier folder goes first, so every file is compressed anew.
    f.opzioni.BackupLivelli = 1;
    ASSERT_TRUE(backup(7));
    EXPECT_EQ(CartelleBackup(cartella()), QStringList{QStringLiteral("QVRBKP200612241207")});
    EXPECT_EQ(compressi, 3);
    // The same minute again: the folder is made anew and replaces the first.
    f.opzioni.BackupLivelli = 5;
    ASSERT_TRUE(backup(7));
    EXPECT_EQ(CartelleBackup(cartella()), QStringList{QStringLiteral("QVRBKP200612241207")});
    EXPECT_EQ(compressi, 3);
}

TEST_F(BackupTest, NamesAndListTexts)
{
    EXPECT_EQ(TestoCartellaBackup(QStringLiteral("QVRBKP200612241530")), QStringLiteral("Data: 24/12/2006 Ora: 15:30"));
    EXPECT_EQ(NomeCartellaBackup(QDateTime(QDate(2006, 1, 2), QTime(3, 4))), QStringLiteral("QVRBKP200601020304"));
    struct Caso
    {
        const char *nome;
        bool setteZip;
        std::optional<QString> restaurato;
    };
    const Caso casi[] = {
        {"x.qvr-[z].bkp", false, QStringLiteral("x.qvr")},
        {"x.qvr.bkp", false, QStringLiteral("x.qvr")},
        {"y.qva-[l].bkp", true, std::nullopt},
        {"x.qvr-[Z].bkp", false, std::nullopt}, // would be "x.qvr-[Z]", no league file
        {"x.txt-[z].bkp", false, std::nullopt},
        {"-[l].x.qvr-[z].bkp", false, QStringLiteral("-[l].x.qvr")},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        bool setteZip = !c.setteZip;
        EXPECT_EQ(NomeRipristinato(QString::fromUtf8(c.nome), setteZip), c.restaurato);
        EXPECT_EQ(setteZip, c.setteZip);
    }
}

TEST_F(BackupTest, RestoreWithoutBackupsOrCancelledChangesNothing)
{
    const auto prima = contenutoData();
    f.ui.queueAnswer(ui::Answer::Yes);
    Restore r(f.db, compressione);
    EXPECT_FALSE(r.EseguiRestore([](const QStringList &) { return 0; }));
    EXPECT_EQ(f.ui.texts().last(), QStringLiteral("Non ci sono Backup da recuperare."));
    ASSERT_TRUE(backup(1));
    EXPECT_FALSE(restore(-1));
    // A damaged backed-up file: named, and DATA as it was.
    scrivi(QDir(cartella()).filePath(QStringLiteral("QVRBKP200612241201/Lega B.qvr-[z].bkp")), "rotto");
    scrivi(QDir(data()).filePath(QStringLiteral("Nuova.qvr")), "nuova");
    const auto conNuova = contenutoData();
    EXPECT_FALSE(restore(0));
    EXPECT_TRUE(f.ui.texts().last().contains(QStringLiteral("Lega B.qvr-[z].bkp")));
    EXPECT_EQ(contenutoData(), conNuova);
    EXPECT_NE(conNuova, prima);
}

// The child of the kill test: one backup of the data folder named by the environment.
TEST(BackupUccisoTest, Figlio)
{
    const QString cartella = qEnvironmentVariable("QVR_TEST_BACKUP_FIGLIO");
    if (cartella.isEmpty())
        GTEST_SKIP() << "run by BackupUccisoTest.AKilledBackupLeavesTheEarlierOnesUsable";
    CartellaDati dati(cartella);
    Opzioni opzioni;
    opzioni.BackupLivelli = 5;
    opzioni.CompBackup = qint16(qEnvironmentVariableIntValue("QVR_TEST_BACKUP_CODICE"));
    ui::ScriptedUi ui;
    dao::DBEngine engine;
    LeagueDb db(engine, dati, opzioni, ui);
    Compressione c(dati.percorso(), QString(), opzioni);
    Backup b(db, c);
    const int minuto = qEnvironmentVariableIntValue("QVR_TEST_BACKUP_MINUTO");
    b.orologio = [minuto] { return QDateTime(QDate(2006, 12, 24), QTime(12, minuto)); };
    EXPECT_TRUE(b.EseguiBackup());
}

TEST_F(BackupTest, AKilledBackupLeavesTheEarlierOnesUsable)
{
    // A large DATA: the first backup completes; the next one, of changed files, is killed
    // at a spread of moments.
    contenuti.clear();
    for (int i = 0; i < 4; ++i) {
        const QString nome = QStringLiteral("Grande%1.qvr").arg(i);
        contenuti.insert(nome, casuali(6'000'000, 100 + i));
        scrivi(QDir(data()).filePath(nome), contenuti[nome]);
    }
    for (const QString &n : {QStringLiteral("Lega A.qvr"), QStringLiteral("Lega B.qvr"), QStringLiteral("ArchivioA2006Standard.qva")})
        QFile::remove(QDir(data()).filePath(n));
    QFile::remove(QDir(data()).filePath(QStringLiteral("altro.txt")));
    ASSERT_TRUE(backup(1));
    const QMap<QString, QByteArray> primo = contenutoData();
    for (int i = 0; i < 4; i += 2)
        scrivi(QDir(data()).filePath(QStringLiteral("Grande%1.qvr").arg(i)), casuali(6'000'000, 200 + i));
    const QMap<QString, QByteArray> secondo = contenutoData();

    int minuto = 2;
    for (const int attesa : {5, 30, 80, 150, 300, 600, 1000, 1600}) {
        SCOPED_TRACE(attesa);
        QProcess figlio;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QVR_TEST_BACKUP_FIGLIO"), f.cartellaDati.percorso());
        env.insert(QStringLiteral("QVR_TEST_BACKUP_CODICE"), attesa % 2 ? QStringLiteral("21") : QStringLiteral("11"));
        env.insert(QStringLiteral("QVR_TEST_BACKUP_MINUTO"), QString::number(minuto++));
        figlio.setProcessEnvironment(env);
        figlio.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=BackupUccisoTest.Figlio")});
        ASSERT_TRUE(figlio.waitForStarted());
        QThread::msleep(attesa);
        ::kill(pid_t(figlio.processId()), SIGKILL);
        figlio.waitForFinished();
        // Every dated folder there is whole: it restores exact bytes of one of the two states.
        for (qsizetype p = 0; p < CartelleBackup(cartella()).size(); ++p) {
            ASSERT_TRUE(restore(int(p))) << f.ui.texts().join(u'\n').toStdString();
            const auto ripristinato = contenutoData();
            EXPECT_TRUE(ripristinato == primo || ripristinato == secondo) << CartelleBackup(cartella())[p].toStdString();
        }
        // Back to the changed files for the next attempt.
        for (auto it = secondo.cbegin(); it != secondo.cend(); ++it)
            scrivi(QDir(data()).filePath(it.key()), it.value());
    }
    // The next backup completes and removes what the killed ones left.
    ASSERT_TRUE(backup(59));
    EXPECT_TRUE(QDir(cartella()).entryList({QStringLiteral("~*")}, QDir::Dirs | QDir::Hidden).isEmpty());
    ASSERT_TRUE(restore(int(CartelleBackup(cartella()).size()) - 1));
    EXPECT_EQ(contenutoData(), secondo);
}

// A backup killed while 7za compresses for it takes 7za with it: left alone, 7za would go on
// for seconds writing an archive nobody reads, holding the files it reads.
TEST_F(BackupTest, The7zaOfAKilledBackupEndsWithIt)
{
    // Only two files, which 7za takes seconds each to compress.
    for (auto it = contenuti.cbegin(); it != contenuti.cend(); ++it)
        QFile::remove(QDir(data()).filePath(it.key()));
    for (int i = 0; i < 2; ++i)
        scrivi(QDir(data()).filePath(QStringLiteral("Grande%1.qvr").arg(i)), casuali(15'000'000, 300 + i));
    QProcess figlio;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QVR_TEST_BACKUP_FIGLIO"), f.cartellaDati.percorso());
    env.insert(QStringLiteral("QVR_TEST_BACKUP_CODICE"), QStringLiteral("25"));
    env.insert(QStringLiteral("QVR_TEST_BACKUP_MINUTO"), QStringLiteral("1"));
    figlio.setProcessEnvironment(env);
    figlio.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=BackupUccisoTest.Figlio")});
    ASSERT_TRUE(figlio.waitForStarted());
    QList<qint64> compressori;
    QElapsedTimer attesa;
    attesa.start();
    while (compressori.isEmpty() && figlio.state() == QProcess::Running && !attesa.hasExpired(60000)) {
        QThread::msleep(5);
        compressori = figli7za(figlio.processId());
    }
    ASSERT_FALSE(compressori.isEmpty()) << "the backup started no 7za";
    ::kill(pid_t(figlio.processId()), SIGKILL);
    ASSERT_TRUE(figlio.waitForFinished());

    const auto qualcunoVivo = [&] { return std::any_of(compressori.cbegin(), compressori.cend(), vivo); };
    attesa.restart();
    while (qualcunoVivo() && !attesa.hasExpired(3000))
        QThread::msleep(10);
    const bool rimasto = qualcunoVivo();
    for (const qint64 p : compressori) // nothing of a failed run is left running
        if (vivo(p))
            ::kill(pid_t(p), SIGKILL);
    EXPECT_FALSE(rimasto);
}

// A program killed between writing the record of clean closes beside itself and renaming it
// leaves the half-made copy; the start removes such copies, in the data folder and in DATA,
// and nothing else.
TEST_F(BackupTest, TheCopiesOfACleanCloseRecordLeftByAKillGoAtTheStart)
{
    const QStringList avanzi{data() + QStringLiteral("/.qvr-chiusure-a1B2c3"),
                             f.cartellaDati.percorso() + QStringLiteral(".qvr-chiusure-Zz9Yy8")};
    const QStringList restano{data() + QStringLiteral("/.qvr-chiusure"),
                              data() + QStringLiteral("/.qvr-chiusure-di giugno"),
                              data() + QStringLiteral("/Lega A.qvr")};
    for (const QString &percorso : avanzi + restano.mid(0, 2))
        scrivi(percorso, "00ff\tLega A.qvr\n");
    f.ui.clear();
    const EsitoRecupero esito = RecuperaLavoriInterrotti(f.cartellaDati, f.ui);
    EXPECT_EQ(esito.completati + esito.annullati, 0);
    for (const QString &percorso : avanzi)
        EXPECT_FALSE(QFileInfo::exists(percorso)) << percorso.toStdString();
    for (const QString &percorso : restano)
        EXPECT_TRUE(QFileInfo::exists(percorso)) << percorso.toStdString();
    EXPECT_TRUE(f.ui.texts().isEmpty());
}

// The working files of a season continuation stopped midway (its copies with their journals
// and the files it set aside, as large as the league and archive they are for) go at the
// start; files that merely look alike stay.
TEST_F(BackupTest, TheWorkingFilesOfAStoppedContinuationGoAtTheStart)
{
    const QStringList avanzi{QStringLiteral("Lega N.qvr.continuazione"), QStringLiteral("ArchivioA2007Standard.qva.continuazione"),
                             QStringLiteral("ArchivioA2007Standard.qva.continuazione-journal"),
                             QStringLiteral("Lega A.qvr.continuazione-precedente")};
    const QStringList restano{QStringLiteral("note.continuazione.txt"), QStringLiteral("Lega.continuazione-vecchia")};
    for (const QString &nome : avanzi + restano)
        scrivi(QDir(data()).filePath(nome), casuali(5000, 7));
    const QMap<QString, QByteArray> prima = contenutoData();
    f.ui.clear();
    RecuperaLavoriInterrotti(f.cartellaDati, f.ui);
    QMap<QString, QByteArray> attesi = prima;
    for (const QString &nome : avanzi)
        attesi.remove(nome);
    EXPECT_EQ(contenutoData(), attesi);
    EXPECT_TRUE(f.ui.texts().isEmpty());
}

// The child of the restore kill test: one restore of the oldest backup of the data folder
// named by the environment, killed at the move it names.
TEST(RestoreUccisoTest, Figlio)
{
    const QString cartella = qEnvironmentVariable("QVR_TEST_RESTORE_FIGLIO");
    if (cartella.isEmpty())
        GTEST_SKIP() << "run by BackupTest.AKilledRestoreIsFinishedAtTheNextStart";
    CartellaDati dati(cartella);
    Opzioni opzioni;
    opzioni.CompBackup = 11;
    ui::ScriptedUi ui;
    ui.queueAnswer(ui::Answer::Yes);
    dao::DBEngine engine;
    LeagueDb db(engine, dati, opzioni, ui);
    Compressione c(dati.percorso(), QString(), opzioni);
    Restore r(db, c);
    const int uccidi = qEnvironmentVariableIntValue("QVR_TEST_RESTORE_UCCIDI");
    r.primaDiSpostare = [uccidi](int spostamento) {
        if (spostamento == uccidi)
            ::raise(SIGKILL);
    };
    r.EseguiRestore([](const QStringList &) { return 0; });
}

// A restore killed at each move of its swap, and before it: the next start finds DATA with the
// backup's files or, never a mix, and no work folder left.
TEST_F(BackupTest, AKilledRestoreIsFinishedAtTheNextStart)
{
    ASSERT_TRUE(backup(1));
    const QMap<QString, QByteArray> salvato = contenutoData();
    // After the backup: a league changed, one deleted, one added.
    QMap<QString, QByteArray> dopo = salvato;
    dopo[QStringLiteral("Lega A.qvr")] = casuali(20000, 11);
    dopo.remove(QStringLiteral("Lega B.qvr"));
    dopo[QStringLiteral("Lega C.qvr")] = casuali(10000, 12);
    const auto ripristinaDopo = [&] {
        for (const QString &n : QDir(data()).entryList(QDir::Files))
            QFile::remove(QDir(data()).filePath(n));
        for (auto it = dopo.cbegin(); it != dopo.cend(); ++it)
            scrivi(QDir(data()).filePath(it.key()), it.value());
    };
    const auto lavori = [&] {
        return QDir(f.cartellaDati.percorso()).entryList({QStringLiteral("Restore-*")}, QDir::Dirs | QDir::Hidden);
    };
    // Three old files go aside, three come back: six moves, and the moment after the last.
    for (int uccidi = 0; uccidi <= 6; ++uccidi) {
        SCOPED_TRACE(uccidi);
        ripristinaDopo();
        QProcess figlio;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QVR_TEST_RESTORE_FIGLIO"), f.cartellaDati.percorso());
        env.insert(QStringLiteral("QVR_TEST_RESTORE_UCCIDI"), QString::number(uccidi));
        figlio.setProcessEnvironment(env);
        figlio.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=RestoreUccisoTest.Figlio")});
        ASSERT_TRUE(figlio.waitForFinished(60000));
        ASSERT_EQ(figlio.exitStatus(), QProcess::CrashExit) << "the child was not killed at its move";
        ASSERT_EQ(lavori().size(), 1);

        f.ui.clear();
        const EsitoRecupero esito = RecuperaLavoriInterrotti(f.cartellaDati, f.ui);
        EXPECT_EQ(esito.completati, 1);
        EXPECT_EQ(contenutoData(), salvato);
        EXPECT_TRUE(lavori().isEmpty());
        EXPECT_EQ(f.ui.texts(), QStringList{QStringLiteral("Un Restore o un'importazione di Lega è stato interrotto prima "
                                                           "della fine: è stato completato ora.")});
    }

    // A run killed before its swap (while it expanded the backup) leaves only its work
    // folder, which goes without touching DATA. A folder of the user's own whose name merely
    // starts like a work folder's is not one.
    ripristinaDopo();
    QDir().mkpath(f.cartellaDati.percorso() + QStringLiteral("Restore-a1b2c3/nuovi"));
    scrivi(f.cartellaDati.percorso() + QStringLiteral("Restore-a1b2c3/nuovi/Lega A.qvr"), casuali(1000, 5));
    const QString dellUtente = f.cartellaDati.percorso() + QStringLiteral("Restore-di giugno");
    QDir().mkpath(dellUtente);
    scrivi(dellUtente + QStringLiteral("/Lega A.qvr"), casuali(1000, 6));
    f.ui.clear();
    const EsitoRecupero esito = RecuperaLavoriInterrotti(f.cartellaDati, f.ui);
    EXPECT_EQ(esito.completati + esito.annullati, 0);
    EXPECT_EQ(contenutoData(), dopo);
    EXPECT_EQ(lavori(), QStringList{QStringLiteral("Restore-di giugno")});
    EXPECT_TRUE(QFileInfo::exists(dellUtente + QStringLiteral("/Lega A.qvr")));
    EXPECT_TRUE(f.ui.texts().isEmpty());
}

// A swap whose prepared file went missing cannot be finished: it is undone, and DATA holds the
// files it held before the restore.
TEST_F(BackupTest, ASwapThatCannotBeFinishedIsUndone)
{
    const QMap<QString, QByteArray> prima = contenutoData();
    const QString lavoro = f.cartellaDati.percorso() + QStringLiteral("Restore-x9y8z7");
    // Killed after four moves: the three old files aside and "Lega A.qvr" in; then the
    // prepared "Lega N.qvr" is lost.
    scambioInterrotto(lavoro, "nuova A", "nuova N", 4);
    ASSERT_TRUE(QFile::remove(lavoro + QStringLiteral("/nuovi/Lega N.qvr")));

    EXPECT_EQ(SostituzioneFile::recupera(lavoro, data()), SostituzioneFile::Recupero::Annullato);
    EXPECT_EQ(contenutoData(), prima);
    EXPECT_FALSE(QFileInfo::exists(lavoro));
}

// An interrupted swap whose arriving league came back from a power cut empty or damaged is
// not finished with it, whether the file was still prepared or already moved in: the old files
// are put back, and the user told that the restore did not complete. A whole league is taken
// in either text encoding: one reloaded by the shell's pipe is UTF-8 until its first opening
// converts it, and backed up before that opening it arrives as it is. A UTF-8 league whose
// schema would take for ever to read is refused within the bound of an opening, so the start
// goes on.
TEST_F(BackupTest, ASwapBringingAWholeLeagueIsFinishedAndADamagedOneUndone)
{
    const QByteArray nuova = databaseCasuale(40000, 21);
    const QString sorgente = QDir(f.cartellaDati.percorso()).filePath(QStringLiteral("sorgente.qvr"));
    scrivi(sorgente, nuova);
    const test::RispostaShell r = test::RicaricaDump(sorgente, sorgente + QStringLiteral(".utf8"));
    ASSERT_TRUE(r.finito && r.codice == 0 && r.errori.isEmpty()) << r.errori.toStdString();
    const QByteArray utf8 = leggi(sorgente + QStringLiteral(".utf8"));
    ASSERT_EQ(utf8.mid(56, 4), QByteArray("\0\0\0\1", 4)) << "the reloaded file is not UTF-8";
    const auto paginaSovrascritta = [](const QByteArray &b) {
        QByteArray d = b;
        d.replace(4096, 512, QByteArray(512, '\xee')); // the table's root page
        return d;
    };
    const QString lenta = sorgente + QStringLiteral(".lenta");
    scrivi(lenta, utf8);
    test::AggiungiCatenaAlloSchema(lenta);
    const QByteArray schemaSenzaFine = leggi(lenta);
    ASSERT_EQ(schemaSenzaFine.mid(56, 4), QByteArray("\0\0\0\1", 4));
    struct Caso
    {
        const char *arrivo;
        std::function<QByteArray(const QByteArray &)> cambia;
        bool intera;
    };
    const Caso casi[] = {
        {"empty", [](const QByteArray &) { return QByteArray(); }, false},
        {"not a database", [](const QByteArray &b) { return casuali(int(b.size()), 22); }, false},
        {"cut short", [](const QByteArray &b) { return b.left(b.size() / 2); }, false},
        {"a page overwritten", paginaSovrascritta, false},
        {"reloaded by the shell, in UTF-8", [&utf8](const QByteArray &) { return utf8; }, true},
        {"reloaded by the shell, in UTF-8, a page overwritten",
         [&](const QByteArray &) { return paginaSovrascritta(utf8); }, false},
        {"reloaded by the shell, in UTF-8, its schema's pages read over and over",
         [&](const QByteArray &) { return schemaSenzaFine; }, false},
    };
    // Each case is judged within seconds; one that hung would stop the test here.
    const test::LimiteDiTempo limite(std::chrono::seconds(120));
    const QMap<QString, QByteArray> prima = contenutoData();
    for (const Caso &c : casi) {
        // Killed after the three old files went aside (the new ones still prepared), and after
        // the first new one came in.
        for (const int uccidi : {3, 4}) {
            SCOPED_TRACE(std::string(c.arrivo) + ", killed at move " + std::to_string(uccidi));
            const QString lavoro = f.cartellaDati.percorso() + QStringLiteral("Restore-d4n7e0");
            scambioInterrotto(lavoro, nuova, nuova, uccidi);
            const QString arrivata = uccidi == 3 ? lavoro + QStringLiteral("/nuovi/Lega A.qvr") : QDir(data()).filePath(QStringLiteral("Lega A.qvr"));
            ASSERT_EQ(leggi(arrivata), nuova);
            scrivi(arrivata, c.cambia(nuova));

            f.ui.clear();
            const EsitoRecupero esito = RecuperaLavoriInterrotti(f.cartellaDati, f.ui);
            EXPECT_FALSE(QFileInfo::exists(lavoro));
            if (c.intera) {
                EXPECT_EQ(esito.completati, 1);
                EXPECT_EQ(contenutoData(), (QMap<QString, QByteArray>{{QStringLiteral("Lega A.qvr"), utf8},
                                                                      {QStringLiteral("Lega N.qvr"), nuova},
                                                                      {QStringLiteral("altro.txt"), "resta"}}));
                EXPECT_EQ(f.ui.texts(), QStringList{QStringLiteral("Un Restore o un'importazione di Lega è stato "
                                                                   "interrotto prima della fine: è stato completato ora.")});
                // DATA as it was before the restore, for the next case.
                for (const QString &n : QDir(data()).entryList(QDir::Files))
                    QFile::remove(QDir(data()).filePath(n));
                for (auto it = prima.cbegin(); it != prima.cend(); ++it)
                    scrivi(QDir(data()).filePath(it.key()), it.value());
                continue;
            }
            EXPECT_EQ(esito.rifiutati, 1);
            EXPECT_EQ(esito.completati, 0);
            EXPECT_EQ(contenutoData(), prima);
            EXPECT_EQ(f.ui.texts(), QStringList{QStringLiteral("Un Restore o un'importazione di Lega è stato interrotto prima "
                                                               "della fine e i file che doveva portare non sono integri: non "
                                                               "è stato completato e le Leghe sono com'erano prima.")});
        }
    }
}

// A work folder with no journal (its run stopped before its moves, or after them) whose
// "vecchi" holds a file that DATA lacks may hold the only copy of a league: it stays, at this
// start and the next, and the user is told where; one whose files set aside are all in DATA
// again goes without a word.
TEST_F(BackupTest, AWorkFolderHoldingTheOnlyCopyOfALeagueStaysAndIsSaidAtEachStart)
{
    struct Caso
    {
        const char *cartella;
        const char *daParte; // in "vecchi"
        bool resta;
    };
    const Caso casi[] = {
        {"Restore-v3cch1", "Lega Z.qvr", true},
        {"ImpLega-v3cch1", "ArchivioA2005Standard.qva", true},
        {"Restore-f4tt0x", "Lega A.qvr", false}, // a swap that was finished: DATA holds the new one
    };
    const QMap<QString, QByteArray> prima = contenutoData();
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.cartella);
        const QString lavoro = f.cartellaDati.percorso() + QString::fromLatin1(c.cartella);
        const QString daParte = lavoro + QStringLiteral("/vecchi/") + QString::fromLatin1(c.daParte);
        QDir().mkpath(lavoro + QStringLiteral("/vecchi"));
        scrivi(daParte, "l'unica copia");
        for (int avvio = 1; avvio <= 2; ++avvio) {
            SCOPED_TRACE(avvio);
            f.ui.clear();
            const EsitoRecupero esito = RecuperaLavoriInterrotti(f.cartellaDati, f.ui);
            EXPECT_EQ(contenutoData(), prima);
            EXPECT_EQ(QFileInfo::exists(daParte), c.resta);
            if (!c.resta) {
                EXPECT_FALSE(QFileInfo::exists(lavoro));
                EXPECT_TRUE(f.ui.texts().isEmpty());
                break;
            }
            EXPECT_EQ(esito.lasciati, QStringList{QString::fromLatin1(c.cartella)});
            EXPECT_EQ(f.ui.texts(), QStringList{QStringLiteral("Un Restore o un'importazione di Lega è stato interrotto "
                                                               "prima della fine e non è stato possibile né completarlo né "
                                                               "annullarlo. I file delle Leghe sono conservati nella "
                                                               "cartella ")
                                                + QString::fromLatin1(c.cartella) + QStringLiteral(" della cartella dei dati.")});
        }
        QDir(lavoro).removeRecursively();
    }
}

} // namespace
} // namespace qvr::backup
