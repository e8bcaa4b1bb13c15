// The two helpers the sweeps of failed writes run their cases with (tests/support/ScrittureGuaste.h):
// a piece of a test in a forked child, whose failures and whose end are the test's, and a
// folder put back in place after it, so that a file the test holds open reads as before.
#include "tests/support/AlberoInPosto.h"
#include "tests/support/NelFiglio.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using qvr::test::AlberoInPosto;
using qvr::test::NelFiglio;

TEST(NelFiglio, WhatTheChildReturnsSaysAndEndsIsTheTestsAndItsMemoryStaysItsOwn)
{
    int contatore = 1;
    EXPECT_EQ(NelFiglio("a piece",
                        [&contatore]() -> QByteArray {
                            contatore = 5;
                            return QByteArray("fatto") + QByteArray::number(contatore);
                        }),
              QByteArray("fatto5"));
    EXPECT_EQ(contatore, 1);
    EXPECT_NONFATAL_FAILURE(NelFiglio("a piece",
                                      [] {
                                          ADD_FAILURE() << "seen in the child";
                                          return QByteArray();
                                      }),
                            "seen in the child");
    EXPECT_NONFATAL_FAILURE(NelFiglio("a piece that ends the program", []() -> QByteArray { std::abort(); }),
                            "a piece that ends the program: the program ended by the signal 6");
}

ino_t inode(const QString &percorso)
{
    struct stat st;
    return ::stat(QFile::encodeName(percorso).constData(), &st) == 0 ? st.st_ino : 0;
}

TEST(AlberoInPosto, PutsEveryFileBackAndAFileHeldOpenReadsAsItWas)
{
    const qvr::test::TempDir cartella;
    const QString tenuto = cartella.write(QStringLiteral("lega.qvr"), QByteArray(10000, 'a'));
    const QString tolto = cartella.write(QStringLiteral("sotto/archivio.qva"), "archivio");
    cartella.write(QStringLiteral("impostazioni.ini"), "[A]\nB=1\n");
    QFile f(tenuto);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(QDateTime(QDate(2006, 12, 24), QTime(12, 0)), QFileDevice::FileModificationTime));
    f.close();
    const QDateTime ora = QFileInfo(tenuto).lastModified();
    const ino_t inodeTenuto = inode(tenuto);
    const int aperto = ::open(QFile::encodeName(tenuto).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(aperto, 0);

    AlberoInPosto albero(cartella.path());
    EXPECT_EQ(albero.fileAperti().join(u' ').toStdString(), tenuto.toStdString());
    // The held file written over in place, the others taken away, changed, and new files made.
    cartella.write(QStringLiteral("lega.qvr"), QByteArray(20, 'b'));
    const ino_t inodeTolto = inode(tolto);
    QFile::remove(tolto);
    cartella.write(QStringLiteral("impostazioni.ini"), "[A]\nB=2\n");
    cartella.write(QStringLiteral("nuova/lega.qvr"), "nuova");
    cartella.write(QStringLiteral("lega.qvr-journal"), "giornale");
    EXPECT_EQ(albero.ripristina().join(u' ').toStdString(), "");
    EXPECT_EQ(inode(tenuto), inodeTenuto);
    EXPECT_EQ(inode(tolto), inodeTolto);
    EXPECT_EQ(QFileInfo(tenuto).lastModified(), ora);
    char letto[10001] = {};
    EXPECT_EQ(::pread(aperto, letto, sizeof letto, 0), 10000);
    EXPECT_EQ(QByteArray(letto, 10000), QByteArray(10000, 'a'));
    EXPECT_EQ(cartella.read(QStringLiteral("sotto/archivio.qva")), "archivio");
    EXPECT_EQ(cartella.read(QStringLiteral("impostazioni.ini")), "[A]\nB=1\n");
    EXPECT_EQ(QDir(cartella.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).join(u' ').toStdString(),
              "impostazioni.ini lega.qvr sotto");
    EXPECT_TRUE(QDir(cartella.file(QStringLiteral("sotto"))).exists());

    // The held file written over and then replaced by another under its name (a restore's
    // league): back as the file held open, which reads as it was, a second time as well.
    for (int volta = 0; volta < 2; ++volta) {
        cartella.write(QStringLiteral("lega.qvr"), QByteArray(30, 'c'));
        QFile::remove(tenuto);
        cartella.write(QStringLiteral("lega.qvr"), "altra");
        EXPECT_EQ(albero.ripristina().join(u' ').toStdString(), "");
        EXPECT_EQ(inode(tenuto), inodeTenuto);
        EXPECT_EQ(QFileInfo(tenuto).lastModified(), ora);
        char riletto[10001] = {};
        EXPECT_EQ(::pread(aperto, riletto, sizeof riletto, 0), 10000);
        EXPECT_EQ(QByteArray(riletto, 10000), QByteArray(10000, 'a'));
    }
    // Nothing of what was kept beside the folder is left in it.
    EXPECT_EQ(QDir(cartella.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).join(u' ').toStdString(),
              "impostazioni.ini lega.qvr sotto");
    ::close(aperto);
}

} // namespace
