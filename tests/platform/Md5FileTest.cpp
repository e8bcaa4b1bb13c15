#include "platform/fs/Md5File.h"
#include "tests/support/TempDir.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace qvr;

namespace {

QString md5(const QByteArray &b)
{
    return QString::fromLatin1(QCryptographicHash::hash(b, QCryptographicHash::Md5).toHex());
}

} // namespace

// A copy made in one reading gives the digest of what it wrote, which is the source's: empty,
// within one block, over a block's end; a longer file in its place is replaced whole.
TEST(CopiaConMd5, TheCopyHoldsTheSourceAndItsDigestIsTheCopys)
{
    test::TempDir dir;
    QByteArray lungo((1 << 20) + 3, Qt::Uninitialized);
    for (qsizetype i = 0; i < lungo.size(); ++i)
        lungo[i] = char(i * 7 % 251);
    const QByteArray casi[] = {QByteArray(), QByteArrayLiteral("archivio"), lungo};
    const QString copia = dir.write(QStringLiteral("copia.bkp"), QByteArray(3 << 20, 'x'));
    for (const QByteArray &contenuto : casi) {
        SCOPED_TRACE(contenuto.size());
        const QString sorgente = dir.write(QStringLiteral("sorgente.bkp"), contenuto);
        EXPECT_EQ(fs::CopiaConMd5(sorgente, copia), md5(contenuto));
        EXPECT_EQ(dir.read(QStringLiteral("copia.bkp")), contenuto);
        EXPECT_EQ(fs::Md5File(copia), md5(contenuto));
    }
}

// No digest when the source cannot be read or the copy written: a backup then takes nothing
// over on its word.
TEST(CopiaConMd5, ASourceOrACopyThatFailsGivesNoDigest)
{
    test::TempDir dir;
    const QString sorgente = dir.write(QStringLiteral("sorgente.bkp"), "archivio");
    ASSERT_TRUE(QDir().mkpath(dir.file(QStringLiteral("cartella"))));
    EXPECT_TRUE(
        fs::CopiaConMd5(dir.file(QStringLiteral("manca.bkp")), dir.file(QStringLiteral("copia.bkp"))).isEmpty());
    EXPECT_TRUE(fs::CopiaConMd5(sorgente, dir.file(QStringLiteral("cartella"))).isEmpty());
    EXPECT_TRUE(fs::CopiaConMd5(sorgente, dir.file(QStringLiteral("manca/copia.bkp"))).isEmpty());
    EXPECT_FALSE(QFile::exists(dir.file(QStringLiteral("copia.bkp"))));
    EXPECT_TRUE(QDir(dir.file(QStringLiteral("cartella"))).isEmpty());
}
