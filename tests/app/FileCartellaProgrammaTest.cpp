// The files of the program folder's list and the code that reads them there agree: every row
// of FileCartellaProgramma() is read by something, every name a reader takes from the program
// folder as the build's has its row, and no name a reader declares outside the list is one the
// list writes. The readers are those each program of the installation declares
// (fs::FileDelProgramma and fs::FileFuoriElenco, platform/fs/ProgramFolderReaders.h), as the
// program links them: each is started and asked. A file left in the build's program folder by an
// earlier build would hide either fault from the tests that read the folder itself.
#include "data/Programma/FileProgramma.h"
#include "platform/fs/ProgramFolderReaders.h"
#include "tests/support/TempDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QList>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>

using namespace qvr;

namespace {

// The programs of an installation (data/CMakeLists.txt), built beside this test.
QStringList programmi()
{
    return QStringLiteral(QVR_PROGRAMMI).split(u' ', Qt::SkipEmptyParts);
}

// What one program says it reads, each reader's `chi` led by the program's name.
QList<fs::LettoreCartellaProgramma> lettoriDi(const QString &programma)
{
    test::TempDir cartella;
    const QString risposta = cartella.file(QStringLiteral("lettori.txt"));
    QProcess processo;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("QVR_LETTORI_CARTELLA_PROGRAMMA"), risposta);
    ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    ambiente.insert(QStringLiteral("HOME"), cartella.path());
    processo.setProcessEnvironment(ambiente);
    processo.start(QDir(QCoreApplication::applicationDirPath()).filePath(programma), {});
    if (!processo.waitForFinished(60000)) {
        processo.kill();
        processo.waitForFinished();
    }
    QFile file(risposta);
    EXPECT_TRUE(processo.exitStatus() == QProcess::NormalExit && processo.exitCode() == 0
                && file.open(QIODevice::ReadOnly))
        << programma.toStdString()
        << " did not say what it reads of its folder: a program of the installation links the readers' "
           "declarations (platform/fs/ProgramFolderReaders.h) and writes them when QVR_LETTORI_CARTELLA_PROGRAMMA "
           "asks, as it starts";
    QList<fs::LettoreCartellaProgramma> lettori;
    for (const QString &riga : QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList campi = riga.split(u'\t');
        if (campi.size() == 3)
            lettori.append({programma + QStringLiteral(": ") + campi[2], campi[1].split(u';'), campi[0] == u"1"});
    }
    return lettori;
}

// The readers of every program, in the order of the programs and of their registrations.
QList<fs::LettoreCartellaProgramma> lettori()
{
    QList<fs::LettoreCartellaProgramma> tutti;
    for (const QString &programma : programmi())
        tutti += lettoriDi(programma);
    return tutti;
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
