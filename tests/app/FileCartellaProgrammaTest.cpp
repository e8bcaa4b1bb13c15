// The files of the program folder's list and the code that reads them there agree: every row
// of FileCartellaProgramma() is read by something, every name a reader takes from the program
// folder as the build's has its row, and no name a reader declares outside the list is one the
// list writes. The readers are those the program declares (fs::FileDelProgramma and
// fs::FileFuoriElenco, platform/fs/ProgramFolderReaders.h), as this program links them. A file
// left in the build's program folder by an earlier build would hide either fault from the tests
// that read the folder itself.
#include "app/gui/Avvio.h"
#include "data/Programma/FileProgramma.h"
#include "platform/fs/ProgramFolderReaders.h"

#include <QList>
#include <QRegularExpression>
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

// Whether the list has a row of the name, or of a name the pattern's "*" match.
bool inElenco(const QString &nome)
{
    const QRegularExpression modello(QRegularExpression::wildcardToRegularExpression(nome),
                                     QRegularExpression::CaseInsensitiveOption);
    for (const programma::FileProgramma &file : programma::FileCartellaProgramma())
        if (modello.match(QLatin1String(file.nome)).hasMatch())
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
            return !l.fuoriElenco && l.nomi.contains(nome, Qt::CaseInsensitive);
        });
        EXPECT_TRUE(letto)
            << file.nome
            << ", a row of FileCartellaProgramma() (data/Programma/FileCartellaProgramma.cpp), is read by nothing the "
               "program declares: the code that reads it takes its path from a fs::FileDelProgramma of its name in "
               "fs::elenco, declared beside it (platform/fs/ProgramFolderReaders.h; for the first run's copy, a row of "
               "OrigineCopiaIniziale::FileProgramma in common/settings/PreparaCartellaDati.cpp). A file nothing "
               "reads has no row";
    }
}

TEST(FileCartellaProgramma, EveryNameItsReadersTakeFromTheProgramFolderHasItsRow)
{
    for (const fs::LettoreCartellaProgramma &lettore : lettori())
        for (const QString &nome : lettore.nomi)
            if (!lettore.fuoriElenco) {
                EXPECT_TRUE(inElenco(nome))
                    << lettore.chi.toStdString() << " takes " << nome.toStdString()
                    << " from the program folder, and FileCartellaProgramma() has no row for it: give it its name in "
                       "fs::elenco (platform/fs/ProgramFolderReaders.h) and its row, with its writer, in "
                       "data/Programma/FileCartellaProgramma.cpp";
            }
}

TEST(FileCartellaProgramma, NoNameDeclaredOutsideTheListIsOneTheListWrites)
{
    for (const fs::LettoreCartellaProgramma &lettore : lettori())
        for (const QString &nome : lettore.nomi)
            // "%1" alone is any name a kit or a league gives: nothing the list could write.
            if (lettore.fuoriElenco && nome != u"%1") {
                EXPECT_FALSE(inElenco(QString(nome).replace(QStringLiteral("%1"), QStringLiteral("*"))))
                    << lettore.chi.toStdString() << " declares " << nome.toStdString()
                    << " a file the build's list does not write (fs::FileFuoriElenco), but FileCartellaProgramma() "
                       "writes it: declare it fs::FileDelProgramma, with its name from fs::elenco";
            }
}
