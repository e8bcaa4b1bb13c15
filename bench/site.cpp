// links: qvr_test_support qvr_output qvr_db qvr_common qvr_platform
// The generated web site on the season fixture (20 teams, 38 matchdays):
//   - each data-file phase, one benchmark per phase, and the whole run of the fifteen phases
//     with the skin "Semplice" of data/skin; goal under 500 ms;
//   - the comparison of the unchanged site with its CRCFiles.dat, as the upload window runs it
//     when it opens; goal under 20 ms.
#include "bench/BenchMain.h"
#include "output/site/ContestoSito.h"
#include "common/Compression.h"
#include "output/site/DatiCalendario.h"
#include "output/site/DatiClassifiche.h"
#include "output/site/DatiCompetizioni.h"
#include "output/site/DatiDocumenti.h"
#include "output/site/DatiFantasquadre.h"
#include "output/site/DatiFormazioni.h"
#include "output/site/DatiLega.h"
#include "output/site/DatiSerieA.h"
#include "output/site/GeneraSito.h"
#include "output/site/ListaCRC.h"
#include "tests/support/Season.h"
#include "tests/support/TempDir.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <memory>

using namespace qvr;
using namespace qvr::sito;
using namespace qvr::test;

namespace {

struct SitoStagione
{
    Season stagione;
    TempDir sito;
    AvanzamentoSito avanzamento;
    bool interrotta = false;
    ContestoSito contesto{stagione.db(), stagione.f.ui, QString(), avanzamento, interrotta};

    SitoStagione()
    {
        QDir(sito.path()).mkpath(QStringLiteral("js"));
        QDir(sito.path()).mkpath(QStringLiteral("img/sq"));
        contesto.cartella = sito.file(QStringLiteral("js"));
    }
};

SitoStagione &Sito()
{
    static auto sito = std::make_unique<SitoStagione>();
    return *sito;
}

template <void (*Fase)(ContestoSito &)>
void Fase_(benchmark::State &state)
{
    SitoStagione &s = Sito();
    for (auto _ : state)
        Fase(s.contesto);
}

void Lega(ContestoSito &c)
{
    ScriviDatiLega(c);
}

void Variabili(ContestoSito &c)
{
    ScriviVariabiliSkin(c, QStringLiteral("Semplice"));
}

void Documenti(ContestoSito &c)
{
    ScriviDatiDocumenti(c, QFileInfo(c.cartella).path());
}

BENCHMARK(Fase_<Lega>)->Name("Fase03_DatiLega")->Unit(benchmark::kMillisecond);
BENCHMARK(Fase_<ScriviDatiSerieA>)->Name("Fase04_SerieA")->Unit(benchmark::kMillisecond);
BENCHMARK(Fase_<ScriviDatiFantasquadre>)->Name("Fase05_Fantasquadre")->Unit(benchmark::kMillisecond);
BENCHMARK(Fase_<ScriviDatiCompetizioni>)->Name("Fase06_Competizioni")->Unit(benchmark::kMillisecond);
BENCHMARK(Fase_<ScriviDatiCalendario>)->Name("Fase07_Calendario")->Unit(benchmark::kMillisecond);
BENCHMARK(Fase_<ScriviDatiClassifiche>)->Name("Fase08_Classifiche")->Unit(benchmark::kMillisecond);
BENCHMARK(Fase_<ScriviDatiFormazioni>)->Name("Fase09_Formazioni")->Unit(benchmark::kMillisecond);
BENCHMARK(Fase_<ScriviDatiTabellini>)->Name("Fase10_Tabellini")->Unit(benchmark::kMillisecond);
BENCHMARK(Fase_<ScriviDatiAlboDOro>)->Name("Fase12_AlboDOro")->Unit(benchmark::kMillisecond);
BENCHMARK(Fase_<Variabili>)->Name("Fase13_VariabiliSkin")->Unit(benchmark::kMillisecond);
BENCHMARK(Fase_<Documenti>)->Name("Fase15_Documenti")->Unit(benchmark::kMillisecond);

// The whole run, skin copy included, with the shipped skin.
void SitoIntero(benchmark::State &state)
{
    SitoStagione &s = Sito();
    // The program folder: the skin is copied beside the programs of the build.
    const QString programma = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    Compressione compressione(s.stagione.f.cartellaDati.percorso(), programma, s.stagione.f.opzioni);
    sito::GeneratoreSito generatore(s.stagione.db(), s.stagione.f.ui, &compressione);
    ParametriGenerazione p;
    p.skin = QStringLiteral("Semplice");
    p.cartellaSito = s.sito.path();
    p.cartellaProgramma = programma;
    p.cartellaDati = s.stagione.f.cartellaDati.percorso();
    AvanzamentoSito fase;
    for (auto _ : state) {
        const EsitoGenerazione esito = generatore.GeneraSito(p, fase, s.avanzamento);
        if (!esito.ok)
            state.SkipWithError(esito.descrizioneErrore.toStdString().c_str());
    }
}
BENCHMARK(SitoIntero)->Unit(benchmark::kMillisecond);

// The unchanged site: the data files above, 40 shirt pictures of a few kilobytes and a skin of
// 30 pages and pictures, all recorded in CRCFiles.dat.
void ConfrontoSitoInvariato(benchmark::State &state)
{
    SitoStagione &s = Sito();
    ScriviDatiLega(s.contesto);
    ScriviDatiFormazioni(s.contesto);
    ScriviDatiTabellini(s.contesto);
    for (int i = 1; i <= 40; ++i) {
        QFile f(s.sito.file(QStringLiteral("img/sq/sq%1.gif").arg(i)));
        f.open(QIODevice::WriteOnly);
        f.write(QByteArray(3000 + i, char(i)));
    }
    for (int i = 1; i <= 30; ++i) {
        QFile f(s.sito.file(QStringLiteral("pagina%1.htm").arg(i)));
        f.open(QIODevice::WriteOnly);
        f.write(QByteArray(8000 + i, 'p'));
    }
    RicalcolaListaCRC(s.sito.path());
    for (auto _ : state) {
        const ConfrontoSito c = ConfrontaSitoCRC(s.sito.path());
        if (!c.voci.isEmpty())
            state.SkipWithError("the unchanged site shows differences");
        benchmark::DoNotOptimize(c.DimSito);
    }
}
BENCHMARK(ConfrontoSitoInvariato)->Unit(benchmark::kMillisecond);

} // namespace

QVR_BENCHMARK_MAIN()
