// links: qvr_engine qvr_test_support
// The match engine alone on the shared synthetic season (season.json: 20 teams of 25 players,
// 38 matchdays of 10 head-to-head matches, about 15% of the starters without a grade): every
// match computed from plain values, each side's rows with their packed form as the season's
// reader hands them, under a new league's default competition with the
// goalkeeper, defence and midfield modifiers on, bench substitutions by role, official
// reserves, goal bands and the special goal rules. Goal: the 380 matches under 0.25 ms.
//
// The file is found beside the project (../shared/data/season.json) or where QVR_SEASON_JSON
// names it.
#include "bench/BenchMain.h"
#include "engine/match/HeadToHead.h"
#include "tests/support/SyntheticSeason.h"

#include <QFile>

#include <benchmark/benchmark.h>

#include <optional>

using namespace qvr;

namespace {

struct Motore
{
    test::CompetizioneStandard competizione = test::CreaCompetizioneStandard();
    // The band tables prepared once, as the stored matches' calculation does.
    const TabellePronte pronte = PreparaTabelle(competizione.regole, competizione.tabelle, competizione.approssima);
    std::optional<test::StagioneSintetica> stagione;
    QString errore;

    Motore()
    {
        QString percorso = qEnvironmentVariable("QVR_SEASON_JSON");
        if (percorso.isEmpty())
            percorso = QStringLiteral(QVR_SHARED_DATA "/season.json");
        QFile file(percorso);
        if (!file.open(QIODevice::ReadOnly)) {
            errore = QStringLiteral("cannot read ") + percorso;
            return;
        }
        stagione = test::StagioneSintetica::Leggi(file.readAll(), competizione.regole, &errore);
    }

    // Every match of the season; the sum of goals and totals keeps the work from being dropped.
    double calcola(EsitoScontroDiretto &esito, std::array<ProposteLato, 2> &proposte) const
    {
        ParametriScontroDiretto p;
        p.idLega = 1234;
        p.approssima = competizione.approssima;
        p.votoDufficioTS = competizione.regole.VotoDufficioTS;
        p.tuttiRigoristi = competizione.regole.TuttiRigoristi;
        p.regolaPortiereNoRigori = competizione.regole.RegolaPortiereNoRigori;
        p.tabelle = &competizione.tabelle;
        p.pronte = &pronte;
        DatiIncontroCalcolo incontro;
        double somma = 0;
        for (const test::StagioneSintetica::Giornata &g : stagione->giornate) {
            incontro.GiornataDiA = g.numero;
            for (const auto &[casa, fuori] : g.incontri) {
                ++incontro.ID;
                for (ProposteLato &lato : proposte)
                    lato.clear();
                CalcolaScontroDiretto(competizione.regole, g.formazioni[casa], g.compatte[casa], g.formazioni[fuori],
                                      g.compatte[fuori], incontro, p, proposte, esito);
                somma += esito.lati[Casa].TotaleSquadra + esito.lati[Fuori].TotaleSquadra + esito.lati[Casa].Gol
                    + esito.lati[Fuori].Gol;
            }
        }
        return somma;
    }
};

const Motore &motore()
{
    static const Motore m;
    return m;
}

void BM_StagioneInMemoria(benchmark::State &state)
{
    const Motore &m = motore();
    if (!m.stagione) {
        state.SkipWithError(m.errore.toStdString().c_str());
        return;
    }
    EsitoScontroDiretto esito;
    std::array<ProposteLato, 2> proposte;
    for (auto _ : state)
        benchmark::DoNotOptimize(m.calcola(esito, proposte));
    state.counters["matches"] = double(m.stagione->giornate.size() * m.stagione->giornate.first().incontri.size());
}
BENCHMARK(BM_StagioneInMemoria)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

QVR_BENCHMARK_MAIN()
