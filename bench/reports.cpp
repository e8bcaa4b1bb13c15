// links: qvr_views qvr_league qvr_matchday qvr_output qvr_engine qvr_test_support
// The reports of the view windows on the season fixture (20 fantasy teams, 38 matchdays, the
// championship, the cup and the Grand Prix):
//   - the calendar report of every match of the season exported to HTML, with the fix-up of
//     the file. Goal: under 30 ms;
//   - one fantasy team's grades register exported to Excel (argument 1), and all 20 one after
//     the other (argument 20). Goals: under 15 ms and under 200 ms;
//   - the Top & Flop print grid filled from the two elevens and emptied. Goal: under 2 ms.
// The options window answers at once and the folder is fixed: only the report itself is timed.
#include "bench/BenchMain.h"
#include "common/settings/Opzioni.h"
#include "engine/grades/GradeContextFromLeague.h"
#include "league/CalendarData.h"
#include "league/CalendarGrid.h"
#include "matchday/register/DestinazioneRegistro.h"
#include "matchday/register/Registro.h"
#include "output/reports/ReportViste.h"
#include "platform/grid/Grid.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/support/Season.h"
#include "tests/support/TempDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

using namespace qvr;
using namespace qvr::output;

namespace {

struct Banco
{
    test::Season stagione;
    test::TempDir dir;
    ui::ScriptedUi ui;
    QString cartellaDestinazione;
    TestiLega lega{QStringLiteral("Lega Amici"), QStringLiteral("2006"), QStringLiteral("2006")};

    Banco() { QDir().mkpath(uscita()); }
    QString uscita() const { return dir.file(QStringLiteral("uscita")); }

    ServiziReport servizi(int destinazione)
    {
        ServiziReport s(ui);
        s.cartellaDati = dir.path();
        s.cartellaProgramma = dir.path();
        s.esportazioniCartella = dir.path();
        s.cartellaDestinazione = &cartellaDestinazione;
        s.lega = lega;
        s.opzioni = [destinazione](int, int) {
            ScelteReport scelte;
            scelte.destinazione = destinazione;
            return std::optional<ScelteReport>(scelte);
        };
        const QString cartella = uscita();
        s.scegliCartella = [cartella](const QString &, const QString &) { return cartella; };
        return s;
    }
    // The file of the previous round goes, so no round meets the overwrite question.
    void svuota() const
    {
        QDir d(uscita());
        for (const QString &f : d.entryList(QDir::Files))
            d.remove(f);
    }
};

Banco &banco()
{
    static Banco b;
    return b;
}

void BM_CalendarioHtml(benchmark::State &state)
{
    Banco &b = banco();
    grid::Grid g;
    g.setDisplayRowHeaders(false);
    g.setDisplayColHeaders(false);
    g.setGridShowVert(false);
    TabellaIncontri voci;
    LeggiVociCalendario(b.stagione.db(), FiltroCalendario{}, voci);
    NomiCalendario nomi;
    LeggiNomiCalendario(b.stagione.db(), nomi);
    OpzioniCalendario opzioni;
    opzioni.pulsantiMod = true;
    CaricaCalendario(g, std::move(voci), nomi, opzioni);
    ServiziReport s = b.servizi(1);
    const TipoReport tipo = ReportCalendario(g, b.lega);
    for (auto _ : state) {
        state.PauseTiming();
        b.svuota();
        state.ResumeTiming();
        EseguiReport(ReportEsporta, PaginaCalendario, [&] { return std::optional<TipoReport>(tipo); }, s);
    }
    state.counters["righe"] = g.MaxRows();
    state.counters["byte"] = double(QFile(b.uscita() + QStringLiteral("/Calendario Lega Amici.htm")).size());
}
BENCHMARK(BM_CalendarioHtml)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

void BM_RegistroExcel(benchmark::State &state)
{
    Banco &b = banco();
    const ContestoVoti contesto = ContestoDaLega(b.stagione.db(), b.stagione.f.competizioni, false);
    Registro registro(b.stagione.db(), b.stagione.db().opzioni());
    std::vector<std::unique_ptr<grid::Grid>> griglie;
    for (int i = 0; i < state.range(0); ++i) {
        auto g = std::make_unique<grid::Grid>();
        DestinazioneGriglia d(*g);
        registro.Costruisci(d, {false, b.stagione.squadre.squadre.value(i), 1}, contesto);
        griglie.push_back(std::move(g));
    }
    ServiziReport s = b.servizi(2);
    for (auto _ : state) {
        state.PauseTiming();
        b.svuota();
        state.ResumeTiming();
        for (size_t i = 0; i < griglie.size(); ++i) {
            const TipoReport tipo = ReportRegistro(*griglie[i], QStringLiteral("Squadra %1").arg(i + 1), b.lega);
            EseguiReport(ReportEsporta, PaginaRegistro, [&] { return std::optional<TipoReport>(tipo); }, s);
        }
    }
}
BENCHMARK(BM_RegistroExcel)->Arg(1)->Arg(20)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

void BM_TopFlopFoglio(benchmark::State &state)
{
    Banco &b = banco();
    DatiTopFlop dati;
    const grid::Colour colori[] = {grid::colour::Olive, grid::colour::Green, grid::colour::DarkRed, grid::colour::Navy};
    auto undici = [&](int primo, TabellaSorgente &tit, TabellaSorgente &ris) {
        for (int i = 0; i < 18; ++i) {
            QList<CellaSorgente> riga{{QString()},
                                      {QStringLiteral("Giocatore %1 (Squadra)").arg(primo + i), colori[i % 4]},
                                      {QStringLiteral("6,5")},
                                      {QStringLiteral("Squadra 1, Squadra 2")},
                                      {QString()},
                                      {QString::number(b.stagione.archivio.giocatori.value(primo + i))}};
            (i < 11 ? tit : ris).aggiungiRiga(riga);
        }
    };
    undici(0, dati.topTitolari, dati.topRiserve);
    undici(60, dati.flopTitolari, dati.flopRiserve);
    dati.totaleTop = QStringLiteral("71,5");
    dati.totaleFlop = QStringLiteral("40");
    dati.maglia = QStringLiteral("1");
    grid::Grid foglio;
    foglio.setMaxCols(11);
    const TipoReport tipo = ReportTopFlop(b.stagione.db(), foglio, dati, b.lega);
    for (auto _ : state) {
        tipo.veste(foglio);
        benchmark::DoNotOptimize(foglio.MaxRows());
        tipo.svesti(foglio);
    }
}
BENCHMARK(BM_TopFlopFoglio)->Unit(benchmark::kMicrosecond)->Repetitions(3)->ReportAggregatesOnly(true);

} // namespace

QVR_BENCHMARK_CORE_MAIN()
