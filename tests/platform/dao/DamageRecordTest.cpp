// The record of the damage a check found in a file of a folder (dao::MarkDamagedAsItIs) while
// the disk refuses its writing, as a full disk (ENOSPC), a failing one (EIO) or a read-only
// one (EROFS) refuses it, through the write log's preload (tests/support/ScrittureGuaste.h):
// the record of the folder stays as it was, with the findings of its other files; the new
// finding is said not kept, and why, and is read all the same while the program runs; the next
// record written, with room again, takes it to the disk. (The record's copy was written
// buffered and renamed over the record without its refusal being seen: a full disk put an
// empty record in place of the old one, and the findings of every file of the folder went.)
#include "platform/dao/FileCheck.h"
#include "tests/support/ScrittureGuaste.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cerrno>

namespace {

using qvr::test::ScrittureGuaste;

QByteArray leggi(const QString &percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

TEST(DamageRecord, AFindingTheDiskRefusesLeavesTheRecordAsItWasAndWaitsForTheNextOne)
{
    if (!ScrittureGuaste::nelProcesso())
        return qvr::test::RipetiSottoGuasto();
    struct Caso
    {
        int errore;
        const char *perche;
    };
    // A read-only folder refuses the record's copy when it is made (EROFS, as a folder on a disk
    // mounted read-only gives it): here its writing is refused with the same error.
    const Caso casi[] = {{ENOSPC, "Spazio insufficiente su disco."},
                         {EIO, "Errore del disco o della rete."},
                         {EROFS, "La cartella è di sola lettura."}};
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.errore);
        const qvr::test::TempDir cartella;
        const QString primo = cartella.file(QStringLiteral("Nord.qvr"));
        const QString secondo = cartella.file(QStringLiteral("Sud.qvr"));
        const QString registro = cartella.file(QStringLiteral(".qvr-danni"));
        ASSERT_EQ(qvr::dao::MarkDamagedAsItIs(primo, QStringLiteral("row 1 missing from index A")), QString());
        const QByteArray prima = leggi(registro);
        ASSERT_TRUE(prima.contains("Nord.qvr"));

        ScrittureGuaste::fallisci(1, true, caso.errore);
        EXPECT_EQ(qvr::dao::MarkDamagedAsItIs(secondo, QStringLiteral("row 2 missing from index B")),
                  QString::fromUtf8(caso.perche));
        ScrittureGuaste::ferma();
        EXPECT_GT(ScrittureGuaste::fallite(), 0);
        EXPECT_EQ(leggi(registro), prima);
        EXPECT_EQ(QDir(cartella.path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral(".qvr-danni")});
        EXPECT_EQ(qvr::dao::RecordedDamage(primo), QStringLiteral("row 1 missing from index A"));
        EXPECT_EQ(qvr::dao::RecordedDamage(secondo), QStringLiteral("row 2 missing from index B"));

        // The first file found whole, with room again: the record written takes the second's.
        qvr::dao::MarkWholeAsItIs(primo);
        EXPECT_EQ(qvr::dao::RecordedDamage(primo), QString());
        const QByteArray dopo = leggi(registro);
        EXPECT_FALSE(dopo.contains("Nord.qvr"));
        EXPECT_TRUE(dopo.contains("Sud.qvr"));
    }
}

} // namespace
