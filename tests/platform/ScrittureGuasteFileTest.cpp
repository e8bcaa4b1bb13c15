// A file written whole or not at all under its name (platform/fs/SaveFile.h) while the disk
// refuses the writes, as a full disk (ENOSPC) or a failing one (EIO) refuses them, through the
// write log's preload (tests/support/ScrittureGuaste.h): the old file stays as it was, the
// writer says it failed, and the next write, with room again, replaces it. (QSaveFile's own
// commit wrote the bytes it buffered without seeing them refused, and put an empty file in
// place of the old one.)
#include "platform/fs/SaveFile.h"
#include "platform/ini/IniFile.h"
#include "tests/support/ScrittureGuaste.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>

namespace {

using qvr::test::ScrittureGuaste;

QByteArray leggi(const QString &percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

struct Scrittore
{
    const char *nome;
    // Writes `testo` into the file at `percorso` as the writer does; true when it says done.
    std::function<bool(const QString &percorso, const QString &testo)> scrivi;
};

TEST(ScrittureGuasteFile, AFileWhoseWritesTheDiskRefusesStaysAsItWas)
{
    if (!ScrittureGuaste::nelProcesso())
        return qvr::test::RipetiSottoGuasto();
    const Scrittore scrittori[] = {
        {"a settings file",
         [](const QString &percorso, const QString &testo) {
             return qvr::ini::IniFile(percorso).writeString(QStringLiteral("Sezione"), QStringLiteral("Chiave"), testo);
         }},
        {"a file saved whole",
         [](const QString &percorso, const QString &testo) {
             QSaveFile f(percorso);
             return f.open(QIODevice::WriteOnly) && f.write(testo.toUtf8()) == testo.toUtf8().size()
                    && qvr::fs::commitSaved(f);
         }},
    };
    for (const Scrittore &s : scrittori) {
        for (const int errore : {ENOSPC, EIO}) {
            SCOPED_TRACE(testing::Message() << s.nome << ", errno " << errore);
            const qvr::test::TempDir cartella;
            const QString percorso = cartella.file(QStringLiteral("file.ini"));
            ASSERT_TRUE(s.scrivi(percorso, QStringLiteral("vecchio")));
            const QByteArray prima = leggi(percorso);
            ScrittureGuaste::fallisci(1, true, errore);
            EXPECT_FALSE(s.scrivi(percorso, QStringLiteral("nuovo")));
            ScrittureGuaste::ferma();
            EXPECT_GT(ScrittureGuaste::fallite(), 0);
            EXPECT_EQ(leggi(percorso), prima);
            EXPECT_EQ(QDir(cartella.path()).entryList(QDir::Files | QDir::Hidden),
                      QStringList{QStringLiteral("file.ini")});
            ASSERT_TRUE(s.scrivi(percorso, QStringLiteral("nuovo")));
            EXPECT_TRUE(leggi(percorso).contains("nuovo"));
        }
    }
}

} // namespace
