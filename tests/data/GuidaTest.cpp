// The help shipped in the program folder: every help context the program's windows and
// commands open has its page, naming its window and what its controls do, and the index
// leads to every page.
#include "data/Programma/ArgomentiGuida.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

using namespace qvr;

namespace {

QString cartellaGuida()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/help");
}

QString leggi(const QString &percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The context numbers the program's sources open: the help constants of the windows and the
// numbers passed to the help routines.
QSet<int> contestiDelCodice()
{
    static const QRegularExpression modelli[] = {
        QRegularExpression(QStringLiteral(R"(constexpr int k(?:Contesto)?Guida\w*\s*=\s*(\d+)\s*;)")),
        QRegularExpression(QStringLiteral(R"(ApriGuida\w*\(\s*(\d+)\s*[,)])")),
        QRegularExpression(QStringLiteral(R"(inline constexpr int \w+\s*=\s*(\d+)\s*;)")),
    };
    QSet<int> contesti;
    const QDir sorgenti(QStringLiteral(QVR_SORGENTI));
    for (const char *strato : {"common", "db", "engine", "messaging", "output", "matchday", "league", "views",
                               "exchange", "docs", "app"}) {
        QDirIterator it(sorgenti.filePath(QString::fromLatin1(strato)), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            const QString testo = leggi(file);
            // The third pattern only in the help's own list of contexts.
            const bool elenco = file.endsWith(QStringLiteral("common/GuidaInLinea.h"));
            for (int m = 0; m < (elenco ? 3 : 2); ++m)
                for (auto i = modelli[m].globalMatch(testo); i.hasNext();)
                    contesti << i.next().captured(1).toInt();
        }
    }
    return contesti;
}

} // namespace

TEST(GuidaSpedita, EveryContextTheProgramOpensHasItsPage)
{
    const QSet<int> contesti = contestiDelCodice();
    // The scan finds the contexts it must: a window's constant, a number passed, the list.
    for (int atteso : {13400, 10100, 12600, 11000})
        ASSERT_TRUE(contesti.contains(atteso)) << atteso;
    QSet<int> argomenti;
    for (const programma::ArgomentoGuida &a : programma::ArgomentiGuida())
        argomenti << a.contesto;
    for (int contesto : contesti) {
        EXPECT_TRUE(argomenti.contains(contesto)) << "no help topic for context " << contesto;
        EXPECT_TRUE(QFile::exists(cartellaGuida() + QStringLiteral("/%1.htm").arg(contesto))) << contesto;
    }
}

TEST(GuidaSpedita, EachPageNamesItsWindowAndItsControlsAndTheIndexLeadsToIt)
{
    const QString indice = leggi(cartellaGuida() + QStringLiteral("/index.htm"));
    ASSERT_FALSE(indice.isEmpty());
    EXPECT_TRUE(indice.contains(QStringLiteral("cerca"))); // the keyword search of the guided help
    QSet<int> visti;
    for (const programma::ArgomentoGuida &a : programma::ArgomentiGuida()) {
        SCOPED_TRACE(a.contesto);
        EXPECT_FALSE(visti.contains(a.contesto)) << "two topics of one context";
        visti << a.contesto;
        const QString nome = QString::number(a.contesto) + QStringLiteral(".htm");
        const QString pagina = leggi(cartellaGuida() + u'/' + nome);
        const QString finestra = QString::fromUtf8(a.finestra).toHtmlEscaped();
        EXPECT_TRUE(pagina.contains(QStringLiteral("<h1>") + finestra + QStringLiteral("</h1>")));
        EXPECT_FALSE(a.voci.isEmpty());
        for (const programma::VoceGuida &v : a.voci)
            EXPECT_TRUE(pagina.contains(QString::fromUtf8(v.controllo).toHtmlEscaped())) << v.controllo;
        EXPECT_TRUE(indice.contains(QStringLiteral("href=\"") + nome + u'"'));
    }
    EXPECT_TRUE(QFile::exists(cartellaGuida() + QStringLiteral("/guida.htm")));
}
