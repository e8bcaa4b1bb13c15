// Power cuts over a restore and a backup. The job runs in a process of its own with the write
// log preloaded (tests/support/TaglioCorrente.h); every state a disk could hold after a cut
// at any point of it is rebuilt and opened as the program's next start opens it: the
// interrupted swap's recovery, then each league through the program's opener. No state may
// leave neither the old leagues nor the restored ones, and none may leave a dated backup
// folder that does not give back the files it was made of, or a record that would make the
// next backup copy an archive that does not hold the file: a restore of the oldest backup
// followed by a new backup gives back, from the new one, the leagues restored. Nor may a
// backup take over an archive of the previous folder that a disk damaged, nor a restore over
// files a kill stopped in the middle of a commit leave their journals beside the restored
// ones, or the old files without the journals they still need; nor may a backup that found a
// league damaged leave, once it is done, a record of a clean close that vouches for it. Each
// runs under the model of the names the file system promises and under the harsher one, where
// a change of a name is kept only once its own folder is flushed.
#include "db/opening/CurrentLeagueOpening.h"
#include "exchange/backup/Backup.h"

#include "common/Compression.h"
#include "common/SevenZip.h"
#include "common/SostituzioneFile.h"
#include "common/ZlibFile.h"
#include "common/settings/BackupIni.h"
#include "db/core/SeparateFile.h"
#include "platform/dao/FileStamp.h"
#include "platform/dao/LastCommit.h"
#include "tests/exchange/CommitUcciso.h"
#include "tests/support/LeagueFactory.h"
#include "tests/support/PaginaDanneggiata.h"
#include "tests/support/Season.h"
#include "tests/support/TaglioCorrente.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include <sqlite3.h>

namespace qvr::backup {
namespace {

using Contenuto = QMap<QString, QByteArray>;

const QString kLegaA = QStringLiteral("Lega di prova-1-2006.qvr");
const QString kArchivio = QStringLiteral("ArchivioA2006Standard.qva");

QByteArray leggi(const QString &percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The league files and archives of a DATA folder.
Contenuto leghe(const QString &data)
{
    Contenuto c;
    for (const QString &n : QDir(data).entryList({QStringLiteral("*.qvr"), QStringLiteral("*.qva")}, QDir::Files))
        c.insert(n, leggi(QDir(data).filePath(n)));
    return c;
}

// The same with what SQLite keeps in DATA beside them: journals, WALs and their indexes,
// super-journals.
Contenuto conAccanto(const QString &data)
{
    Contenuto c = leghe(data);
    for (const QString &n : QDir(data).entryList(QDir::Files | QDir::Hidden))
        if (dao::IsSideFileName(n) && !n.endsWith(QLatin1String(".ws-journal")))
            c.insert(n, leggi(QDir(data).filePath(n)));
    return c;
}

QString md5(const QByteArray &b)
{
    return QString::fromLatin1(QCryptographicHash::hash(b, QCryptographicHash::Md5).toHex());
}

QString descrivi(const Contenuto &c)
{
    QStringList voci;
    for (auto it = c.cbegin(); it != c.cend(); ++it)
        voci << it.key() + QStringLiteral(" (%1 bytes)").arg(it.value().size());
    return voci.join(QStringLiteral(", "));
}

// A commit to a league file made outside the program: the file is another, still sound.
void cambia(const QString &percorso, int versione)
{
    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(percorso).constData(), &db), SQLITE_OK);
    const QByteArray sql = "PRAGMA user_version = " + QByteArray::number(versione);
    EXPECT_EQ(sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

// What a restore or a backup of a data folder runs on, as the program's start builds it: two
// levels, the compression code given, Yes to the restore's question.
struct Programma
{
    Programma(const QString &cartella, int codice)
        : dati(cartella)
    {
        opzioni.CompBackup = qint16(codice);
        opzioni.BackupLivelli = 2;
        ui.queueAnswer(ui::Answer::Yes);
    }

    // The oldest backup restored; empty, or what the program said.
    QString ripristina()
    {
        return Restore(db, c).EseguiRestore([](const QStringList &) { return 0; }) ? QString() : ui.texts().join(u' ');
    }
    // A backup at 12:mm of 24/12/2006; the dated folder it made, or empty.
    QString salva(int minuto)
    {
        Backup b(db, c);
        b.orologio = [minuto] { return QDateTime(QDate(2006, 12, 24), QTime(12, minuto)); };
        return b.EseguiBackup() ? b.cartellaFatta : QString();
    }

    CartellaDati dati;
    Opzioni opzioni;
    ui::ScriptedUi ui;
    dao::DBEngine engine;
    LeagueDb db{engine, dati, opzioni, ui};
    Compressione c{dati.percorso(), QString(), opzioni};
};

// The child: one restore of the oldest backup, or one backup, of the data folder the
// environment names, with the write log preloaded by the parent.
TEST(TaglioCorrenteFiglio, Lavoro)
{
    const QString cartella = qEnvironmentVariable("QVR_TEST_TAGLIO_CARTELLA");
    if (cartella.isEmpty())
        GTEST_SKIP() << "run by TaglioCorrenteTest";
    Programma p(cartella, qEnvironmentVariableIntValue("QVR_TEST_TAGLIO_CODICE"));
    if (qEnvironmentVariable("QVR_TEST_TAGLIO_LAVORO") == u"restore")
        EXPECT_EQ(p.ripristina(), QString());
    else
        EXPECT_NE(p.salva(3), QString()) << p.ui.texts().join(u'\n').toStdString();
}

// The compression code of the backups, and the model of the names the replay holds to: the
// file system's promises (platform/fs/SyncToDisk.h), or the harsher one, where a change of a
// name is kept only once its own folder is flushed (TaglioCorrente::cambiNomiPerCartella).
struct Caso
{
    int codice;
    bool perCartella;
};

void PrintTo(const Caso &caso, std::ostream *os)
{
    *os << "code " << caso.codice << (caso.perCartella ? ", names kept by their folder's flush" : "");
}

std::string nomeCaso(const ::testing::TestParamInfo<Caso> &info)
{
    return "Codice" + std::to_string(info.param.codice) + (info.param.perCartella ? "NomiPerCartella" : "");
}

class TaglioCorrenteTest : public ::testing::TestWithParam<Caso>
{
protected:
    TaglioCorrenteTest()
    {
        f.opzioni.CompBackup = qint16(codice());
        f.opzioni.BackupLivelli = 2;
        f.createLeague();
        test::TestLeague b;
        b.nome = QStringLiteral("Seconda");
        f.createLeague(b);
        f.db.ChiudiLegaCorrente();
    }

    static int codice() { return GetParam().codice; }
    static const char *nomiPerCartella()
    {
        return GetParam().perCartella ? ", names kept by their folder's flush" : "";
    }
    // The replay of the data folder, under the case's model.
    void modello(test::TaglioCorrente &taglio) const
    {
        if (GetParam().perCartella)
            taglio.cambiNomiPerCartella();
    }

    QString data() const { return f.cartellaDati.file(QStringLiteral("DATA")); }
    QString cartellaBackup() const { return f.cartellaDati.percorso() + QStringLiteral("AUTOBKP"); }

    bool backup(int minuto)
    {
        Backup b(f.db, compressione);
        b.orologio = [minuto] { return QDateTime(QDate(2006, 12, 24), QTime(12, minuto)); };
        return b.EseguiBackup();
    }

    // The job in a child process under the write log.
    void esegui(test::TaglioCorrente &taglio, const QString &lavoro)
    {
        QString errore;
        ASSERT_TRUE(taglio.eseguiFiglio(QStringLiteral("TaglioCorrenteFiglio.Lavoro"),
                                        {{QStringLiteral("QVR_TEST_TAGLIO_CARTELLA"), f.cartellaDati.percorso()},
                                         {QStringLiteral("QVR_TEST_TAGLIO_CODICE"), QString::number(codice())},
                                         {QStringLiteral("QVR_TEST_TAGLIO_LAVORO"), lavoro}},
                                        &errore))
            << errore.toStdString();
    }

    // What a backed-up file of a dated folder gives back, by the program's expanders; empty
    // when it is missing or does not expand.
    QByteArray espanso(const QString &cartella, const QString &nome)
    {
        QTemporaryDir fuori;
        const QString setteZip = QDir(cartella).filePath(nome + QStringLiteral("-[l].bkp"));
        const QString zlib = QDir(cartella).filePath(nome + QStringLiteral("-[z].bkp"));
        try {
            if (QFileInfo::exists(setteZip)) {
                SevenZip(f.cartellaDati.percorso()).extract(setteZip, fuori.path());
                return leggi(QDir(fuori.path()).filePath(nome));
            }
            if (QFileInfo::exists(zlib)) {
                expandFileZlib(zlib, QDir(fuori.path()).filePath(nome));
                return leggi(QDir(fuori.path()).filePath(nome));
            }
        } catch (const std::exception &) {
        }
        return {};
    }

    // The next start on a state, then a restore of its oldest backup and a new backup at 12:04:
    // what is wrong with the new backup, or empty when it gives back the leagues restored.
    QString ripristinoEBackup(const QString &copia)
    {
        Programma p(copia + u'/', codice());
        RecuperaLavori(p.dati);
        const QString piuVecchio = CartelleBackup(copia + QStringLiteral("/AUTOBKP")).value(0);
        if (const QString detto = p.ripristina(); !detto.isEmpty())
            return QStringLiteral("the restore of %1 failed: ").arg(piuVecchio) + detto;
        const Contenuto ripristinato = leghe(p.dati.file(QStringLiteral("DATA")));
        const QString nuova = p.salva(4);
        if (nuova.isEmpty())
            return QStringLiteral("the backup after the restore of %1 failed: ").arg(piuVecchio) + p.ui.texts().join(u' ');
        for (auto it = ripristinato.cbegin(); it != ripristinato.cend(); ++it)
            if (espanso(nuova, it.key()) != it.value())
                return QStringLiteral("after the restore of %1 the new backup gives back another %2").arg(piuVecchio, it.key());
        return {};
    }

    // Backups at 12:01 and 12:02, league A changed after each, then `primaDelTerzo`, then the
    // third at 12:03 in a child under the write log: it removes the first, copies the archive
    // and the second league from 12:02 (when they give them back), and compresses A anew.
    // What each dated folder is made of, by name.
    void treBackup(QMap<QString, Contenuto> &attesi, std::optional<test::TaglioCorrente> &taglio,
                   const std::function<void()> &primaDelTerzo = {})
    {
        ASSERT_TRUE(backup(1));
        attesi[QStringLiteral("QVRBKP200612241201")] = leghe(data());
        cambia(QDir(data()).filePath(kLegaA), 8);
        ASSERT_TRUE(backup(2));
        attesi[QStringLiteral("QVRBKP200612241202")] = leghe(data());
        cambia(QDir(data()).filePath(kLegaA), 9);
        if (primaDelTerzo)
            primaDelTerzo();
        attesi[QStringLiteral("QVRBKP200612241203")] = leghe(data());
        taglio.emplace(f.cartellaDati.percorso());
        modello(*taglio);
        esegui(*taglio, QStringLiteral("backup"));
        ASSERT_EQ(CartelleBackup(cartellaBackup()),
                  (QStringList{QStringLiteral("QVRBKP200612241202"), QStringLiteral("QVRBKP200612241203")}));
    }

    test::LeagueFactory f;
    Compressione compressione{f.cartellaDati.percorso(), QString(), f.opzioni};
};

// What the backup folder of a state holds that the next backup reads: the dated folders with
// their files, and Backup.INI. States alike in it behave alike after a restore: DATA, which a
// backup does not write, is the same in all, and the next backup removes what a stopped one left.
QByteArray impronta(const QString &cartella)
{
    QCryptographicHash h(QCryptographicHash::Sha1);
    const QStringList cartelle = CartelleBackup(cartella) << QString();
    for (const QString &c : cartelle)
        for (const QString &n : QDir(QDir(cartella).filePath(c)).entryList(QDir::Files)) {
            h.addData((c + u'/' + n + u'\n').toUtf8());
            h.addData(leggi(QDir(QDir(cartella).filePath(c)).filePath(n)));
        }
    return h.result();
}

// A restore cut at any point: the next start finds DATA with the leagues as they were before
// it or as the backup holds them, and each opens.
TEST_P(TaglioCorrenteTest, ARestoreLeavesTheOldLeaguesOrTheRestoredOnes)
{
    ASSERT_TRUE(backup(1));
    const Contenuto salvato = leghe(data());
    // After the backup: a league changed, one removed, one added.
    cambia(QDir(data()).filePath(kLegaA), 7);
    ASSERT_TRUE(QFile::remove(QDir(data()).filePath(QStringLiteral("Seconda-1-2006.qvr"))));
    test::TestLeague terza;
    terza.nome = QStringLiteral("Terza");
    f.createLeague(terza);
    f.db.ChiudiLegaCorrente();
    const Contenuto prima = leghe(data());
    ASSERT_NE(prima, salvato);

    test::TaglioCorrente taglio(f.cartellaDati.percorso());
    modello(taglio);
    esegui(taglio, QStringLiteral("restore"));
    ASSERT_EQ(leghe(data()), salvato);

    int persi = 0;
    QStringList primi;
    // What the opener says of each of the two sets of bytes, once: the same bytes open alike.
    QMap<bool, QString> aperture;
    taglio.perOgniStato([&](const QString &copia) {
        CartellaDati dati(copia + u'/');
        RecuperaLavori(dati);
        const Contenuto dopo = leghe(dati.file(QStringLiteral("DATA")));
        QString guasto;
        if (dopo != prima && dopo != salvato)
            guasto = QStringLiteral("DATA holds ") + descrivi(dopo);
        else if (!aperture.contains(dopo == salvato))
            guasto = aperture[dopo == salvato] = test::ApriLeghe(copia + u'/');
        else
            guasto = aperture[dopo == salvato];
        if (!guasto.isEmpty() && ++persi <= 3)
            primi << guasto;
    });
    std::printf("restore, code %d%s: %d records, %d cut points, %d distinct states\n", codice(), nomiPerCartella(),
                taglio.registrazioni(), taglio.puntiDiTaglio(), taglio.stati());
    EXPECT_EQ(persi, 0) << "of " << taglio.stati() << " states; the first: " << primi.join(u'\n').toStdString();
    EXPECT_GT(taglio.stati(), taglio.puntiDiTaglio() / 2);
}

// A backup cut at any point, with the rotation removing the oldest of two earlier ones: every
// dated folder there gives back the files it was made of, one at least is there, the record
// of the newest names only bytes its archives hold, and after the next start a restore of the
// oldest backup and a new backup, the new one gives back the leagues restored (a record one
// backup behind its folder would have it copy the newer league instead).
TEST_P(TaglioCorrenteTest, ABackupNamedAsDoneIsWholeAndTheNextOneGivesBackARestore)
{
    QMap<QString, Contenuto> attesi; // by dated folder
    std::optional<test::TaglioCorrente> registro;
    treBackup(attesi, registro);
    if (HasFatalFailure())
        return;
    test::TaglioCorrente &taglio = *registro;
    const Contenuto ora = attesi[QStringLiteral("QVRBKP200612241203")];

    int guasti = 0;
    QStringList primi;
    // What the restore and the new backup gave of each backup folder's content, once.
    QMap<QByteArray, QString> dopoRipristino;
    taglio.perOgniStato([&](const QString &copia) {
        const QString cartella = copia + QStringLiteral("/AUTOBKP");
        const QStringList cartelle = CartelleBackup(cartella);
        QString guasto;
        if (cartelle.isEmpty())
            guasto = QStringLiteral("no backup left");
        for (const QString &c : cartelle)
            for (auto it = attesi[c].cbegin(); it != attesi[c].cend() && guasto.isEmpty(); ++it)
                if (espanso(QDir(cartella).filePath(c), it.key()) != it.value())
                    guasto = c + u'/' + it.key() + QStringLiteral(" does not give back its file");
        // The newest folder's record tells the next backup which of its archives to copy.
        for (auto it = ora.cbegin(); it != ora.cend() && guasto.isEmpty() && !cartelle.isEmpty(); ++it) {
            const QString piuNuova = QDir(cartella).filePath(cartelle.last());
            for (const QString &suffisso : {QStringLiteral("-[l].bkp"), QStringLiteral("-[z].bkp")}) {
                const QString registrato = LeggiValoreBackupIni(piuNuova, it.key() + suffisso).comeTesto();
                if (registrato != u"0" && registrato.compare(md5(espanso(piuNuova, it.key())), Qt::CaseInsensitive) != 0)
                    guasto = QStringLiteral("the record of %1 names other bytes for %2").arg(cartelle.last(), it.key() + suffisso);
            }
        }
        if (guasto.isEmpty() && !cartelle.isEmpty()) {
            const QByteArray chiave = impronta(cartella);
            if (!dopoRipristino.contains(chiave))
                dopoRipristino[chiave] = ripristinoEBackup(copia);
            guasto = dopoRipristino[chiave];
        }
        if (!guasto.isEmpty() && ++guasti <= 3)
            primi << guasto;
    });
    std::printf("backup, code %d%s: %d records, %d cut points, %d distinct states, %d restored and backed up again\n",
                codice(), nomiPerCartella(), taglio.registrazioni(), taglio.puntiDiTaglio(), taglio.stati(),
                int(dopoRipristino.size()));
    EXPECT_EQ(guasti, 0) << "of " << taglio.stati() << " states; the first: " << primi.join(u'\n').toStdString();
}

// A backup cut at any point while it finds the previous folder's archive of an unchanged
// league damaged (a byte a disk changed): it copies the archive, finds that it does not give
// the league back, and compresses the league anew. Whatever a cut leaves, a new folder named
// as done gives back the leagues as they are, and so does the backup after the next start,
// which never takes the damaged archive over either.
TEST_P(TaglioCorrenteTest, ABackupThatFindsAnArchiveDamagedCompressesTheFileAnewAtAnyCut)
{
    QMap<QString, Contenuto> attesi; // by dated folder
    std::optional<test::TaglioCorrente> registro;
    treBackup(attesi, registro, [this] {
        const QString danneggiato = QDir(cartellaBackup())
                                        .filePath(QStringLiteral("QVRBKP200612241202/Seconda-1-2006.qvr")
                                                  + QLatin1String(codice() == 21 ? "-[l].bkp" : "-[z].bkp"));
        QByteArray b = leggi(danneggiato);
        ASSERT_FALSE(b.isEmpty());
        b[b.size() / 2] = char(b[b.size() / 2] ^ 0x10);
        QFile file(danneggiato);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(b);
    });
    if (HasFatalFailure())
        return;
    test::TaglioCorrente &taglio = *registro;
    const Contenuto ora = attesi[QStringLiteral("QVRBKP200612241203")];

    const auto restituisce = [&](const QString &cartella) -> QString {
        for (auto it = ora.cbegin(); it != ora.cend(); ++it)
            if (espanso(cartella, it.key()) != it.value())
                return QDir(cartella).dirName() + u'/' + it.key()
                       + QStringLiteral(" does not give back the league as it is");
        return QString();
    };
    int guasti = 0;
    QStringList primi;
    // What the next backup gave of each backup folder's content, once.
    QMap<QByteArray, QString> dopoAvvio;
    taglio.perOgniStato([&](const QString &copia) {
        const QString cartella = copia + QStringLiteral("/AUTOBKP");
        QString guasto;
        if (CartelleBackup(cartella).contains(QStringLiteral("QVRBKP200612241203")))
            guasto = restituisce(QDir(cartella).filePath(QStringLiteral("QVRBKP200612241203")));
        if (guasto.isEmpty()) {
            const QByteArray chiave = impronta(cartella);
            if (!dopoAvvio.contains(chiave)) {
                Programma p(copia + u'/', codice());
                RecuperaLavori(p.dati);
                const QString nuova = p.salva(4);
                dopoAvvio[chiave] = nuova.isEmpty()
                                        ? QString(QStringLiteral("the next backup failed: ") + p.ui.texts().join(u' '))
                                        : restituisce(nuova);
            }
            guasto = dopoAvvio[chiave];
        }
        if (!guasto.isEmpty() && ++guasti <= 3)
            primi << guasto;
    });
    std::printf("backup over a damaged archive, code %d%s: %d records, %d cut points, %d distinct states, %d backed up "
                "again\n",
                codice(), nomiPerCartella(), taglio.registrazioni(), taglio.puntiDiTaglio(), taglio.stati(),
                int(dopoAvvio.size()));
    EXPECT_EQ(guasti, 0) << "of " << taglio.stati() << " states; the first: " << primi.join(u'\n').toStdString();
}

// A restore over a league and its archive killed in the middle of a commit across both, cut at
// any point: the next start finds DATA with the old files and all SQLite kept beside them (the
// journals and the super-journal they name), which still roll back to the last commit, or with
// the restored files and nothing beside them to be played back into them.
TEST_P(TaglioCorrenteTest, ARestoreOverFilesKilledMidCommitLeavesNothingOfThemBesideTheRestoredOnes)
{
    ASSERT_TRUE(backup(1));
    const Contenuto salvato = leghe(data());
    f.db.CaricaElencoLeghe();
    ApriLegaPerNome(f.db, QStringLiteral("data\\") + kLegaA, true);
    ASSERT_TRUE(f.db.legaAperta());
    f.db.leagueHandle().Execute(QStringLiteral("UPDATE Fantasquadra SET Nome = 'Di DATA ' & ID;"));
    f.db.ChiudiLegaCorrente();
    QString errore;
    ASSERT_TRUE(test::UccidiNelCommitDellaLega(f.cartellaDati.percorso(), test::kInterruzioni[3], &errore))
        << errore.toStdString();
    const Contenuto prima = conAccanto(data());
    ASSERT_EQ(prima.size(), salvato.size() + 3)
        << "two journals and their super-journal: " << descrivi(prima).toStdString();

    test::TaglioCorrente taglio(f.cartellaDati.percorso());
    // The journals name their super-journal by its full path.
    taglio.ricostruisciAlPosto();
    modello(taglio);
    esegui(taglio, QStringLiteral("restore"));
    ASSERT_TRUE(conAccanto(data()) == salvato) << "DATA holds " << descrivi(conAccanto(data())).toStdString();

    int guasti = 0;
    QStringList primi;
    QMap<bool, QString> aperture; // by whether DATA holds the restored files
    taglio.perOgniStato([&](const QString &copia) {
        CartellaDati dati(copia + u'/');
        RecuperaLavori(dati);
        const Contenuto dopo = conAccanto(dati.file(QStringLiteral("DATA")));
        QString guasto;
        if (dopo != prima && dopo != salvato)
            guasto = QStringLiteral("DATA holds ") + descrivi(dopo);
        else if (aperture.contains(dopo == salvato))
            guasto = aperture[dopo == salvato];
        else {
            guasto = test::ApriLeghe(copia + u'/');
            if (guasto.isEmpty() && dopo == prima) {
                // Rolled back by its opening, the old league holds its last commit.
                FileSeparato lega(QDir(dati.file(QStringLiteral("DATA"))).filePath(kLegaA));
                dao::Recordset rs = lega.db().OpenRecordset(
                    QStringLiteral("SELECT Nome FROM Fantasquadra ORDER BY ID;"), dao::dbOpenForwardOnly);
                if (!rs[0].Value().toString().startsWith(QLatin1String("Di DATA")))
                    guasto = QStringLiteral("the old league opens with ") + rs[0].Value().toString();
            }
            aperture[dopo == salvato] = guasto;
        }
        if (!guasto.isEmpty() && ++guasti <= 3)
            primi << guasto;
    });
    std::printf("restore over a commit killed midway, code %d%s: %d records, %d cut points, %d distinct states\n",
                codice(), nomiPerCartella(), taglio.registrazioni(), taglio.puntiDiTaglio(), taglio.stati());
    EXPECT_EQ(guasti, 0) << "of " << taglio.stati() << " states; the first: " << primi.join(u'\n').toStdString();
    EXPECT_EQ(aperture.size(), 2);
}

// 7z and zlib backups, under either model of the names.
INSTANTIATE_TEST_SUITE_P(Codici, TaglioCorrenteTest,
                         ::testing::Values(Caso{21, false}, Caso{11, false}, Caso{21, true}, Caso{11, true}), nomeCaso);

// A backup cut at any point after it found a league damaged where an opening that trusts its
// record of a clean close does not read: the league loses that record for good, under either
// model of the names. Kept in memory only, the mark could be lost with DATA's names while the
// new dated folder reached the disk, and every later opening would trust the damaged league.
TEST(TaglioCorrenteDannoTest, AFileFoundDamagedLosesItsTrustAtAnyCut)
{
    for (const bool perCartella : {false, true}) {
        SCOPED_TRACE(perCartella ? "names kept by their folder's flush" : "the file system's promises");
        test::Season s;
        s.db().ChiudiLegaCorrente();
        const QString nome = test::Season::lega().fileLega();
        const QString file = s.f.dataFile(nome);
        test::DanneggiaUltimaFoglia(file, "Formazione", true);
        // The record vouches for the league as it is now: its opening would not read the page.
        const QByteArray fidato = dao::FileStamp(file).toHex() + '\t' + QFile::encodeName(nome) + '\n';
        const QString registro = s.f.dataFile(QStringLiteral(".qvr-chiusure"));
        ASSERT_TRUE(leggi(registro).contains(fidato));

        test::TaglioCorrente taglio(s.f.cartellaDati.percorso());
        if (perCartella)
            taglio.cambiNomiPerCartella();
        QString errore;
        ASSERT_TRUE(taglio.eseguiFiglio(QStringLiteral("TaglioCorrenteFiglio.Lavoro"),
                                        {{QStringLiteral("QVR_TEST_TAGLIO_CARTELLA"), s.f.cartellaDati.percorso()},
                                         {QStringLiteral("QVR_TEST_TAGLIO_CODICE"), QStringLiteral("11")},
                                         {QStringLiteral("QVR_TEST_TAGLIO_LAVORO"), QStringLiteral("backup")}},
                                        &errore))
            << errore.toStdString();
        ASSERT_FALSE(leggi(registro).contains(fidato));

        int guasti = 0;
        int fatti = 0;
        QMap<QByteArray, QString> aperture; // by the record of a state that holds the new backup
        taglio.perOgniStato([&](const QString &copia) {
            const QString data = copia + QStringLiteral("/DATA");
            if (!CartelleBackup(copia + QStringLiteral("/AUTOBKP")).contains(QStringLiteral("QVRBKP200612241203")))
                return;
            ++fatti;
            // A state is rebuilt in new files, for which no record vouches: the record is made to
            // name the state's league where it named the league as it was, the very same file on
            // the disk.
            const QString record = QDir(data).filePath(QStringLiteral(".qvr-chiusure"));
            const QByteArray righe = leggi(record);
            if (!aperture.contains(righe)) {
                QByteArray alPosto = righe;
                const QByteArray perLaCopia =
                    dao::FileStamp(QDir(data).filePath(nome)).toHex() + '\t' + QFile::encodeName(nome) + '\n';
                alPosto.replace(fidato, perLaCopia);
                QFile f(record);
                if (alPosto != righe && f.open(QIODevice::WriteOnly))
                    f.write(alPosto);
                f.close();
                aperture[righe] = test::ApriLeghe(copia + u'/');
            }
            if (!aperture[righe].contains(QStringLiteral("danneggiato")))
                ++guasti;
        });
        std::printf("backup of a damaged league%s: %d records, %d cut points, %d distinct states, %d with the backup "
                    "done\n",
                    perCartella ? ", names kept by their folder's flush" : "", taglio.registrazioni(),
                    taglio.puntiDiTaglio(), taglio.stati(), fatti);
        EXPECT_GT(fatti, 0);
        EXPECT_EQ(guasti, 0) << "of " << fatti << " states with the backup done, the damage unsaid";
    }
}

} // namespace
} // namespace qvr::backup
