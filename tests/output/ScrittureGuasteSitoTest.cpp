// The site's generation with each of its writes failing in turn, as a full disk or a failing
// one fails them (tests/support/ScrittureGuaste.h), on the season fixture: the run ends with
// its error said as the site window says it, the league's files stay as at their last
// commit, and the next run, with room again, writes the whole site. (The site's files are
// written one by one: a run that fails leaves the site folder as it stopped, "Il sito
// potrebbe non essere completo", for the next run to write again.)
#include "common/Compression.h"
#include "output/site/GeneraSito.h"
#include "tests/support/ScrittureGuaste.h"
#include "tests/support/Season.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <memory>

using namespace qvr;
using namespace qvr::test;

namespace {

struct NienteDaMostrare : sito::AvanzamentoSito
{
    void etichetta(const QString &) override {}
    void valore(int) override {}
};

class ScrittureGuasteSito : public ::testing::TestWithParam<ModiDiUnaProva>
{
};

TEST_P(ScrittureGuasteSito, TheSitesGeneration)
{
    if (!ScrittureGuaste::nelProcesso())
        return RipetiSottoGuasto();
    StagioneDaGuastare s;
    Season &stagione = s.stagione();
    const TempDir programma;
    QDir(programma.path()).mkpath(QStringLiteral("skin/Semplice/img"));
    programma.write(QStringLiteral("skin/Semplice/index.htm"), "<html>skin</html>");
    programma.write(QStringLiteral("skin/Semplice/img/logo.gif"), "GIF89a");
    // In the data folder, so that each run starts from the site folder as it was.
    const QString cartellaSito = stagione.f.cartellaDati.percorso() + QStringLiteral("/Sito");
    ASSERT_TRUE(QDir().mkpath(cartellaSito));
    Compressione compressione{stagione.f.cartellaDati.percorso(), programma.path(), stagione.f.opzioni};
    sito::ParametriGenerazione p;
    p.skin = QStringLiteral("Semplice");
    p.cartellaSito = cartellaSito;
    p.cartellaProgramma = programma.path();
    p.cartellaDati = stagione.f.cartellaDati.percorso();
    s.fissa();
    LavoroDaGuastare l = s.lavoro(QStringLiteral("the site's generation"));
    QStringList errori;
    l.esegui = [&] {
        sito::GeneratoreSito generatore{s.db(), stagione.f.ui, &compressione};
        NienteDaMostrare fase, avanzamento;
        const sito::EsitoGenerazione esito = generatore.GeneraSito(p, fase, avanzamento);
        // What the site window says of a run that failed.
        if (!esito.ok && !esito.interrotta)
            errori << QStringLiteral("Si è verificato un errore durante la creazione del sito. [Errore N.%1 - %2]")
                          .arg(esito.numeroErrore)
                          .arg(esito.descrizioneErrore);
        return esito.ok;
    };
    const auto prepara = l.prepara;
    l.prepara = [&, prepara] {
        prepara();
        errori.clear();
    };
    const auto detto = l.detto;
    l.detto = [&, detto]() -> QStringList { return detto() + errori; };
    l.campioni = 16;
    l.modi = GetParam().modi;
    ProvaOgniScrittura(l);
}

INSTANTIATE_TEST_SUITE_P(Modi, ScrittureGuasteSito, ::testing::ValuesIn(UnErrorePerProva()),
                         [](const ::testing::TestParamInfo<ModiDiUnaProva> &info) { return info.param.nome; });

} // namespace
