// Power cuts over a printout into a PDF file that is there already: its pages are written
// beside it, which then takes its name. Every state a cut could leave
// (tests/support/TaglioCorrente.h) holds the earlier printout or the whole new one.
#include "platform/grid/Grid.h"
#include "platform/grid/gui/QtPrintEngine.h"
#include "tests/support/TaglioCorrente.h"
#include "tests/support/TempDir.h"

#include <QFile>

#include <gtest/gtest.h>

namespace qvr::test {
namespace {

// The child: a printout of several pages into the file the environment names.
TEST(TaglioCorrenteFiglio, Stampa)
{
    const QString file = qEnvironmentVariable("QVR_TEST_TAGLIO_FILE");
    if (file.isEmpty())
        GTEST_SKIP() << "run by TaglioCorrenteStampaTest";
    grid::Grid foglio;
    foglio.setMaxCols(3);
    foglio.setMaxRows(300);
    for (int r = 1; r <= foglio.MaxRows(); ++r) {
        foglio.SetText(1, r, QStringLiteral("Giocatore %1").arg(r));
        foglio.SetText(2, r, QStringLiteral("Squadra %1").arg(r % 20));
        foglio.SetText(3, r, QString::number(r * 7 % 100));
    }
    grid::QtPrintEngine stampante;
    stampante.setPdfOutput(file);
    EXPECT_TRUE(stampante.print(foglio));
}

TEST(TaglioCorrenteStampaTest, APrintoutOverAnEarlierOneLeavesOneOfTheTwoWhole)
{
    TempDir dir;
    const QByteArray vecchio = "%PDF la stampa di prima";
    const QString file = dir.write(QStringLiteral("Rose.pdf"), vecchio);

    TaglioCorrente taglio(dir.path());
    QString errore;
    ASSERT_TRUE(taglio.eseguiFiglio(QStringLiteral("TaglioCorrenteFiglio.Stampa"),
                                    {{QStringLiteral("QVR_TEST_TAGLIO_FILE"), file}}, &errore))
        << errore.toStdString();
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray nuovo = f.readAll();
    ASSERT_TRUE(nuovo.startsWith("%PDF-") && nuovo.size() > 10000) << "a printout of several pages";
    VerificaVecchioONuovo(taglio, QStringLiteral("Rose.pdf"), vecchio, nuovo, "printout into a file");
}

} // namespace
} // namespace qvr::test
