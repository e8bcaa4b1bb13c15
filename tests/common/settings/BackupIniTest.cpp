#include "common/settings/BackupIni.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

using namespace qvr;

TEST(BackupIni, MissingOrEmptyKeyReadsAsTheNumberZero)
{
    test::TempDir dir;
    const ValoreOpzione zero = ValoreOpzione::intero(0);
    EXPECT_EQ(LeggiValoreBackupIni(dir.path(), QStringLiteral("Lega.qvr")), zero); // no file
    dir.write(QStringLiteral("Backup.INI"), "[Backup]\r\nLega.qvr=\r\nAltra.qvr=  \r\n");
    EXPECT_EQ(LeggiValoreBackupIni(dir.path(), QStringLiteral("Lega.qvr")), zero);
    EXPECT_EQ(LeggiValoreBackupIni(dir.path(), QStringLiteral("Altra.qvr")), zero);
    EXPECT_EQ(LeggiValoreBackupIni(dir.path(), QStringLiteral("Nessuna.qva")), zero);
    // The backup job compares texts: zero never equals a checksum.
    EXPECT_EQ(zero.comeTesto(), QStringLiteral("0"));
}

TEST(BackupIni, ChecksumsRoundTripPerFileNameAndOtherKeysStay)
{
    test::TempDir dir;
    const QString cartella = dir.path() + u'/'; // with or without the trailing separator
    const QString md5a = QStringLiteral("0cc175b9c0f1b6a831c399e269772661");
    const QString md5b = QStringLiteral("92eb5ffee6ae2fec3ad71c777531578f");
    ASSERT_TRUE(ScriviValoreBackupIni(cartella, QStringLiteral(" Lega-2006-2006.qvr "),
                                      ValoreOpzione::testo(QStringLiteral(" ") + md5a)));
    ASSERT_TRUE(ScriviValoreBackupIni(dir.path(), QStringLiteral("ArchivioA2006Serie.qva"),
                                      ValoreOpzione::testo(md5b)));
    ASSERT_TRUE(ScriviValoreBackupIni(dir.path(), QStringLiteral("Lega-2006-2006.qvr"),
                                      ValoreOpzione::testo(md5b)));

    EXPECT_EQ(LeggiValoreBackupIni(dir.path(), QStringLiteral("lega-2006-2006.QVR")),
              ValoreOpzione::testo(md5b));
    EXPECT_EQ(LeggiValoreBackupIni(cartella, QStringLiteral("ArchivioA2006Serie.qva")),
              ValoreOpzione::testo(md5b));
    EXPECT_EQ(dir.read(QStringLiteral("Backup.INI")),
              QByteArray("[Backup]\r\nLega-2006-2006.qvr=") + md5b.toLatin1()
                  + "\r\nArchivioA2006Serie.qva=" + md5b.toLatin1() + "\r\n");
}
