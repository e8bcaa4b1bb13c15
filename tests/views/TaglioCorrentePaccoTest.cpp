// Power cuts over the saved-queries pack made anew over an older one: gcab writes the cabinet
// beside it, which then takes its name. Every state a cut could leave
// (tests/support/TaglioCorrente.h) holds the older cabinet or the whole new one.
#include "tests/support/TaglioCorrente.h"
#include "tests/support/TempDir.h"
#include "views/queries/FileInterrogazione.h"
#include "views/queries/PaccoInterrogazioni.h"

#include <QFile>

#include <gtest/gtest.h>

namespace qvr::test {
namespace {

// The child: the pack of the Query folder the environment names.
TEST(TaglioCorrenteFiglio, Pacco)
{
    const QString cartella = qEnvironmentVariable("QVR_TEST_TAGLIO_CARTELLA");
    if (cartella.isEmpty())
        GTEST_SKIP() << "run by TaglioCorrentePaccoTest";
    const interrogazioni::EsitoPacco esito = interrogazioni::CreaPaccoInterrogazioni(cartella);
    EXPECT_TRUE(esito.ok) << esito.messaggio.toStdString();
}

TEST(TaglioCorrentePaccoTest, ANewPackLeavesTheOlderOneOrTheWholeNewOne)
{
    TempDir dir;
    const QString query = interrogazioni::CartellaInterrogazioni(dir.path());
    // Files that do not compress to nothing, so that the cabinet spans several writes.
    QByteArray testo;
    for (int i = 0; testo.size() < 200000; ++i)
        testo += "SELECT Nome, Ruolo FROM GiocatoreA WHERE ID=" + QByteArray::number(i * 7919 % 100003) + ";\r\n";
    for (const char *f : {"Marcatori.qry", "Marcatori.ord", "Portieri.qry", "Portieri.vis"})
        dir.write(QStringLiteral("Query/") + QString::fromLatin1(f), testo + f);
    const QByteArray vecchio = "un pacco di prima";
    const QString pacco = dir.write(QStringLiteral("Query/") + interrogazioni::kNomePacco, vecchio);

    TaglioCorrente taglio(query);
    QString errore;
    ASSERT_TRUE(taglio.eseguiFiglio(QStringLiteral("TaglioCorrenteFiglio.Pacco"),
                                    {{QStringLiteral("QVR_TEST_TAGLIO_CARTELLA"), query}}, &errore))
        << errore.toStdString();
    QFile f(pacco);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray nuovo = f.readAll();
    ASSERT_TRUE(nuovo.startsWith("MSCF")) << "a cabinet";
    VerificaVecchioONuovo(taglio, interrogazioni::kNomePacco, vecchio, nuovo, "query pack");
}

} // namespace
} // namespace qvr::test
