// Power cuts over the opening that builds again the indexes another program left in its own
// order of texts, in a league and its archive, once a backup has recorded them: the
// opening runs in a process of its own under the write log (tests/support/TaglioCorrente.h),
// and every state a disk could hold after a cut at any point of it is rebuilt and opened as the
// program's next start opens it. The rebuild spans both files in one commit, so the states are
// rebuilt in the data folder itself, where the journals name their super-journal. In every
// state the league opens without a word and both files are whole after it: the record of the
// damage goes only once the rebuild is on the disk, and no record of a clean close vouches for
// a file whose indexes are still in the other order. Under the model of the names the file
// system promises and under the harsher one, where a change of a name is kept only once its
// own folder is flushed.
#include "common/Compression.h"
#include "exchange/backup/Backup.h"
#include "platform/dao/FileCheck.h"
#include "tests/support/LeagueFactory.h"
#include "tests/support/OrdineTesto.h"
#include "tests/support/TaglioCorrente.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cstdio>

namespace qvr::backup {
namespace {

// The child: the next start's opening of every league of the data folder the environment names.
TEST(TaglioCorrenteIndiciFiglio, Apertura)
{
    const QString cartella = qEnvironmentVariable("QVR_TEST_TAGLIO_CARTELLA");
    if (cartella.isEmpty())
        GTEST_SKIP() << "run by TaglioCorrenteIndici";
    EXPECT_EQ(test::ApriLeghe(cartella), QString());
}

// The digest of every file of DATA, hidden ones (the records) included: the same files open alike.
QByteArray impronta(const QString &data)
{
    QCryptographicHash h(QCryptographicHash::Sha1);
    for (const QString &n : QDir(data).entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
        QFile f(QDir(data).filePath(n));
        h.addData(QByteArray(n.toUtf8() + '\n'));
        if (f.open(QIODevice::ReadOnly))
            h.addData(&f);
    }
    return h.result();
}

TEST(TaglioCorrenteIndici, IndexesInAnotherOrderAreRebuiltOrStillRecordedAtAnyCut)
{
    for (const bool perCartella : {false, true}) {
        SCOPED_TRACE(perCartella ? "names kept by their folder's flush" : "the file system's promises");
        test::LeagueFactory f;
        f.opzioni.CompBackup = 11;
        const test::TestLeague lega;
        f.createLeague(lega);
        f.db.ChiudiLegaCorrente();
        const QString data = f.cartellaDati.file(QStringLiteral("DATA"));
        const QStringList nomi{lega.fileLega(), lega.fileArchivio()};
        for (const QString &nome : nomi)
            test::IndiciInAltroOrdine(QDir(data).filePath(nome), test::ordineRovesciato);
        Compressione compressione(f.cartellaDati.percorso(), QString(), f.opzioni);
        ASSERT_TRUE(Backup(f.db, compressione).EseguiBackup());
        for (const QString &nome : nomi)
            ASSERT_FALSE(dao::RecordedDamage(QDir(data).filePath(nome)).isEmpty()) << nome.toStdString();

        test::TaglioCorrente taglio(f.cartellaDati.percorso());
        taglio.ricostruisciAlPosto();
        if (perCartella)
            taglio.cambiNomiPerCartella();
        QString errore;
        ASSERT_TRUE(taglio.eseguiFiglio(QStringLiteral("TaglioCorrenteIndiciFiglio.Apertura"),
                                        {{QStringLiteral("QVR_TEST_TAGLIO_CARTELLA"), f.cartellaDati.percorso()}},
                                        &errore))
            << errore.toStdString();
        for (const QString &nome : nomi)
            ASSERT_EQ(dao::RecordedDamage(QDir(data).filePath(nome)), QString()) << nome.toStdString();

        int guasti = 0;
        QStringList primi;
        QMap<QByteArray, QString> aperture; // what the next start gave of each state, once
        taglio.perOgniStato([&](const QString &copia) {
            const QString dataCopia = copia + QStringLiteral("/DATA");
            const QByteArray chiave = impronta(dataCopia);
            if (!aperture.contains(chiave)) {
                QString guasto = test::ApriLeghe(copia + u'/');
                for (const QString &nome : nomi) {
                    const QStringList rilievi = test::RilieviDellaVerificaCompleta(QDir(dataCopia).filePath(nome));
                    if (guasto.isEmpty() && rilievi != QStringList{QStringLiteral("ok")})
                        guasto = QStringLiteral("after the next start %1 is not whole: %2").arg(nome, rilievi.value(0));
                }
                aperture.insert(chiave, guasto);
            }
            if (!aperture[chiave].isEmpty() && ++guasti <= 3)
                primi << aperture[chiave];
        });
        std::printf("opening that rebuilds indexes in another order%s: %d records, %d cut points, %d distinct states, "
                    "%d opened\n",
                    perCartella ? ", names kept by their folder's flush" : "", taglio.registrazioni(),
                    taglio.puntiDiTaglio(), taglio.stati(), int(aperture.size()));
        EXPECT_EQ(guasti, 0) << "of " << taglio.stati() << " states; the first: " << primi.join(u'\n').toStdString();
    }
}

} // namespace
} // namespace qvr::backup
