// Power cuts over jobs that publish a file by renaming it over an older one: a download (the
// ".part" file renamed over the older copy) and a league export (the export copied beside an
// older one and renamed over it). Every state a cut could leave (tests/support/TaglioCorrente.h)
// holds the older file or the whole new one under the file's name, never a part of it.
#include "common/Compression.h"
#include "common/settings/Opzioni.h"
#include "db/opening/CurrentLeagueOpening.h"
#include "exchange/download/Internet.h"
#include "exchange/lega/EsportazioneLega.h"
#include "exchange/lega/NomeEsportazione.h"
#include "tests/support/LeagueFactory.h"
#include "platform/inet/Richiesta.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/support/PeerProcess.h"
#include "tests/support/TaglioCorrente.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace qvr;

namespace {

QByteArray leggi(const QString &percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<manca>");
}

// The child: one download of the address the environment names into its file.
TEST(TaglioCorrenteFiglio, Scarica)
{
    const QString indirizzo = qEnvironmentVariable("QVR_TEST_TAGLIO_INDIRIZZO");
    if (indirizzo.isEmpty())
        GTEST_SKIP() << "run by TaglioCorrenteScaricamentoTest";
    ui::ScriptedUi ui;
    Opzioni opzioni;
    Internet internet(ui, opzioni);
    inet::Sessione sessione = internet.ApriConnessioneInternet();
    AvanzamentoDownload avanzamento;
    EXPECT_EQ(internet.ScaricaFile(sessione, indirizzo, qEnvironmentVariable("QVR_TEST_TAGLIO_FILE"), avanzamento),
              Internet::EsitoScarica::Completato)
        << internet.MotivoFallimento().toStdString();
}

TEST(TaglioCorrenteScaricamentoTest, ADownloadLeavesTheOlderCopyOrTheWholeNewFile)
{
    test::TempDir server;
    test::TempDir dati;
    QByteArray nuovo;
    for (int i = 0; nuovo.size() < 300000; ++i)
        nuovo += "Giornata " + QByteArray::number(i) + "\tvoto 6,5\r\n";
    server.write(QStringLiteral("voti/G01.txt"), nuovo);
    const QByteArray vecchio = "voti della vecchia copia\r\n";
    const QString file = dati.write(QStringLiteral("DL/2008/G01.txt"), vecchio);
    test::PeerProcess peer;
    ASSERT_TRUE(peer.start(QStringLiteral("http_peer.py"), {QStringLiteral("--root"), server.path()}))
        << peer.error().toStdString();

    test::TaglioCorrente taglio(dati.path());
    QString errore;
    ASSERT_TRUE(taglio.eseguiFiglio(
        QStringLiteral("TaglioCorrenteFiglio.Scarica"),
        {{QStringLiteral("QVR_TEST_TAGLIO_INDIRIZZO"), QStringLiteral("http://127.0.0.1:%1/voti/G01.txt").arg(peer.port())},
         {QStringLiteral("QVR_TEST_TAGLIO_FILE"), file}},
        &errore))
        << errore.toStdString();
    ASSERT_EQ(leggi(file), nuovo);
    test::VerificaVecchioONuovo(taglio, QStringLiteral("DL/2008/G01.txt"), vecchio, nuovo, "download");
}

// The child: the export of the league the environment names, from the data folder it names,
// into the folder it names.
TEST(TaglioCorrenteFiglio, Esporta)
{
    const QString cartella = qEnvironmentVariable("QVR_TEST_TAGLIO_CARTELLA");
    if (cartella.isEmpty())
        GTEST_SKIP() << "run by TaglioCorrenteEsportazioneTest";
    CartellaDati dati(cartella);
    Opzioni opzioni;
    opzioni.CompExp = 25;
    ui::ScriptedUi ui;
    dao::DBEngine engine;
    LeagueDb db(engine, dati, opzioni, ui);
    db.CaricaElencoLeghe();
    ApriLegaPerNome(db, qEnvironmentVariable("QVR_TEST_TAGLIO_LEGA"), true);
    ASSERT_TRUE(db.legaAperta()) << ui.texts().join(u'\n').toStdString();
    Compressione compressione(dati.percorso(), QString(), opzioni);
    esportazione::EsportazioneLega e(db, compressione);
    EXPECT_TRUE(e.EseguiEsportazioneLega(qEnvironmentVariable("QVR_TEST_TAGLIO_NOME"),
                                         qEnvironmentVariable("QVR_TEST_TAGLIO_DESTINAZIONE") + u'/', false))
        << ui.texts().join(u'\n').toStdString();
}

TEST(TaglioCorrenteEsportazioneTest, AnExportOverAnOlderOneLeavesOneOfTheTwoWhole)
{
    test::LeagueFactory f;
    f.opzioni.CompExp = 25;
    const test::TestLeague lega;
    f.openLeague(lega);
    const QString nome = *esportazione::NomeFileEsportazione(f.db.FileLegaCorrente(), f.opzioni.CompExp);
    f.db.ChiudiLegaCorrente();
    test::TempDir destinazione;
    const QByteArray vecchio = "una esportazione precedente";
    const QString file = destinazione.write(nome, vecchio);

    test::TaglioCorrente taglio(destinazione.path());
    QString errore;
    ASSERT_TRUE(taglio.eseguiFiglio(QStringLiteral("TaglioCorrenteFiglio.Esporta"),
                                    {{QStringLiteral("QVR_TEST_TAGLIO_CARTELLA"), f.cartellaDati.percorso()},
                                     {QStringLiteral("QVR_TEST_TAGLIO_LEGA"), QStringLiteral("data\\") + lega.fileLega()},
                                     {QStringLiteral("QVR_TEST_TAGLIO_NOME"), nome},
                                     {QStringLiteral("QVR_TEST_TAGLIO_DESTINAZIONE"), destinazione.path()}},
                                    &errore))
        << errore.toStdString();
    const QByteArray nuovo = leggi(file);
    ASSERT_NE(nuovo, vecchio);
    ASSERT_TRUE(nuovo.startsWith("7z")) << "an export of 7-Zip";
    test::VerificaVecchioONuovo(taglio, nome, vecchio, nuovo, "export");
}

} // namespace
