// The files of the program folder's list and the code that reads them there agree: every row
// of FileCartellaProgramma() is read by something, and every name a reader takes from the
// program folder as the build's has its row. A file left in the build's program folder by an
// earlier build would hide either fault from the tests that read the folder itself.
#include "app/PassiAvvio.h"
#include "common/GuidaInLinea.h"
#include "common/settings/CartellaDati.h"
#include "data/Programma/FileProgramma.h"
#include "platform/shell/ShellLink.h"

#include <QFileInfo>
#include <QList>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>

using namespace qvr;

namespace {

// A reader of the program folder and the names of the build's files it takes there.
struct Lettore
{
    const char *chi;
    QStringList nomi;
};

QList<Lettore> lettori()
{
    QStringList primaEsecuzione;
    for (const auto &copie : {FileCopiaIniziale(), CartelleCopiaIniziale()})
        for (const CopiaIniziale &copia : copie)
            if (copia.origine == OrigineCopiaIniziale::FileProgramma)
                primaEsecuzione << QString::fromLatin1(copia.nome);
    return {
        {"the first run's copy (its rows of OrigineCopiaIniziale::FileProgramma, "
         "common/settings/PreparaCartellaDati.cpp)",
         primaEsecuzione},
        {"the help pages (CartellaGuida, common/GuidaInLinea.cpp)",
         {QFileInfo(CartellaGuida(QStringLiteral("/programma"))).fileName()}},
        {"the desktop shortcuts (kFileIconaProgramma, platform/shell/ShellLink.h)",
         {QString::fromLatin1(kFileIconaProgramma)}},
        {"the first start's readme (marcatori::Leggimi, app/PassiAvvio.h)", {marcatori::Leggimi}},
    };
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
    const QList<Lettore> tutti = lettori();
    for (const programma::FileProgramma &file : programma::FileCartellaProgramma()) {
        const QString nome = QString::fromLatin1(file.nome);
        const bool letto = std::any_of(tutti.begin(), tutti.end(),
                                       [&](const Lettore &l) { return l.nomi.contains(nome, Qt::CaseInsensitive); });
        EXPECT_TRUE(letto)
            << file.nome
            << ", a row of FileCartellaProgramma() (data/Programma/FileCartellaProgramma.cpp), is read by "
               "nothing: give its reader the name (for the first run's copy, a row of "
               "OrigineCopiaIniziale::FileProgramma in common/settings/PreparaCartellaDati.cpp; another "
               "reader also joins lettori() in tests/app/FileCartellaProgrammaTest.cpp), or remove the row";
    }
}

TEST(FileCartellaProgramma, EveryNameItsReadersTakeFromTheProgramFolderHasItsRow)
{
    for (const Lettore &lettore : lettori())
        for (const QString &nome : lettore.nomi)
            EXPECT_TRUE(inElenco(nome))
                << lettore.chi << " takes " << nome.toStdString()
                << " from the program folder, and FileCartellaProgramma() has no row for it: "
                   "give it its row, with its writer, in data/Programma/FileCartellaProgramma.cpp";
}
