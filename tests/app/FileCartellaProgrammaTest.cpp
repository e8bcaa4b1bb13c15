// The files of the program folder's list and the code that reads them there agree: every row
// of FileCartellaProgramma() is read by something, and every name a reader takes from the
// program folder as the build's has its row. The readers are those the program declares
// (fs::FileDelProgramma, platform/fs/ProgramFolderReaders.h), as this program links them. A
// file left in the build's program folder by an earlier build would hide either fault from the
// tests that read the folder itself.
#include "app/gui/Avvio.h"
#include "data/Programma/FileProgramma.h"
#include "platform/fs/ProgramFolderReaders.h"

#include <QList>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>

using namespace qvr;

namespace {

// The readers register where they are linked: taking the start-up's address links what the
// program runs, from its first steps to every window it ties, however the other tests change.
QList<fs::LettoreCartellaProgramma> lettori()
{
    static bool (Avvio::*volatile const programma)(const QStringList &) = &Avvio::esegui;
    EXPECT_TRUE(programma);
    return fs::LettoriCartellaProgramma();
}

bool inElenco(const QString &nome)
{
    for (const programma::FileProgramma &file : programma::FileCartellaProgramma())
        if (nome.compare(QLatin1String(file.nome), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

TEST(FileCartellaProgramma, EveryRowIsReadByWhatUsesIt)
{
    const QList<fs::LettoreCartellaProgramma> tutti = lettori();
    for (const programma::FileProgramma &file : programma::FileCartellaProgramma()) {
        const QString nome = QString::fromLatin1(file.nome);
        const bool letto = std::any_of(tutti.begin(), tutti.end(), [&](const fs::LettoreCartellaProgramma &l) {
            return l.nomi.contains(nome, Qt::CaseInsensitive);
        });
        EXPECT_TRUE(letto)
            << file.nome
            << ", a row of FileCartellaProgramma() (data/Programma/FileCartellaProgramma.cpp), is read by nothing the "
               "program declares: the code that reads it takes its path from a fs::FileDelProgramma of that name, "
               "declared beside it (platform/fs/ProgramFolderReaders.h; for the first run's copy, a row of "
               "OrigineCopiaIniziale::FileProgramma in common/settings/PreparaCartellaDati.cpp). A file nothing "
               "reads has no row";
    }
}

TEST(FileCartellaProgramma, EveryNameItsReadersTakeFromTheProgramFolderHasItsRow)
{
    for (const fs::LettoreCartellaProgramma &lettore : lettori())
        for (const QString &nome : lettore.nomi)
            EXPECT_TRUE(inElenco(nome))
                << lettore.chi.toStdString() << " takes " << nome.toStdString()
                << " from the program folder, and FileCartellaProgramma() has no row for it: "
                   "give it its row, with its writer, in data/Programma/FileCartellaProgramma.cpp";
}
