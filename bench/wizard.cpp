// links: qvr_league_gui qvr_test_support
// The competition wizard's OK on new leagues whose archive holds 38 Serie A matchdays:
//   - 16 teams, "Un girone completo", the two-leg cup of 16 and the two-leg super cup, from the
//     click to the commit (competitions, fixture engine, commit). Goal: under 60 ms;
//   - the compaction of the league file that follows. Goal: under 40 ms;
//   - a Grand Prix of 20 teams over the 38 matchdays, to the commit. Goal: under 60 ms;
//   - "Automatico" on the assignment page over 38 Serie A rows (plan rebuilt, placed, both
//     grids shown again). Goal: under 2 ms.
#include "bench/BenchMain.h"
#include "common/WindowPlacement.h"
#include "db/core/LeagueDb.h"
#include "db/fixtures/RoundRobinTemplates.h"
#include "db/opening/CurrentLeagueOpening.h"
#include "league/WizardGeneration.h"
#include "league/gui/frmWizard.h"
#include "tests/support/LeagueFactory.h"
#include "tests/support/SeasonCompetitions.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <benchmark/benchmark.h>

#include <memory>

using namespace qvr;

namespace {

// A new league of `squadre` teams, its file kept aside so that every run starts from it.
struct Lega
{
    test::LeagueFactory f;
    test::TestLeague l;
    QString file, copia;
    CalendarioStandard calendario{QCoreApplication::applicationDirPath()};

    explicit Lega(int squadre)
    {
        l.squadre.clear();
        for (int k = 1; k <= squadre; ++k)
            l.squadre << QStringLiteral("Team %1").arg(k);
        f.openLeague(l);
        test::impostaGiornateArchivio(f.db, 38);
        file = f.dataFile(l.fileLega());
        copia = file + QStringLiteral(".nuova");
        f.db.ChiudiLegaCorrente();
        QFile::copy(file, copia);
        riapri();
    }
    void riapri()
    {
        f.db.ChiudiLegaCorrente();
        QFile::remove(file);
        QFile::copy(copia, file);
        f.db.CaricaElencoLeghe();
        ApriLegaPerNome(f.db, QStringLiteral("data\\") + l.fileLega());
    }
};

ScelteGenerazione sedici()
{
    ScelteGenerazione s;
    s.piano.squadre = 16;
    s.piano.campionato = s.piano.coppa = s.piano.supercoppa = true;
    s.piano.schemaCampionato = 2;
    s.piano.formatoCoppa = 16;
    s.piano.gambeCoppa = {1, 1, 1, 1};
    s.piano.supercoppaModo = 1;
    return s;
}

void genera(benchmark::State &state, Lega &lega, const ScelteGenerazione &s, bool compattazione)
{
    AssegnazioneGiornate a;
    a.Automatico(RiempiGiornate(s.piano), 1, 38);
    const auto nessunSorteggio = [](QList<qint16> &, qint32) {};
    for (auto _ : state) {
        state.PauseTiming();
        lega.riapri();
        GenerazioneWizard g(lega.f.db, lega.calendario, s, a, nessunSorteggio);
        if (compattazione) {
            g.Genera(false);
            state.ResumeTiming();
            lega.f.db.CompattaLega();
            continue;
        }
        state.ResumeTiming();
        if (!g.Genera(false)) {
            state.SkipWithError("not generated");
            break;
        }
    }
}

void BM_OkSediciSquadre(benchmark::State &state)
{
    static Lega lega(16);
    genera(state, lega, sedici(), false);
}
BENCHMARK(BM_OkSediciSquadre)->Unit(benchmark::kMillisecond)->Iterations(15);

void BM_CompattazioneDopoOk(benchmark::State &state)
{
    static Lega lega(16);
    genera(state, lega, sedici(), true);
}
BENCHMARK(BM_CompattazioneDopoOk)->Unit(benchmark::kMillisecond)->Iterations(15);

void BM_OkGranPremio(benchmark::State &state)
{
    static Lega lega(20);
    ScelteGenerazione s;
    s.granPremio = true;
    s.squadreGranPremio = 20;
    genera(state, lega, s, false);
}
BENCHMARK(BM_OkGranPremio)->Unit(benchmark::kMillisecond)->Iterations(15);

void BM_Automatico(benchmark::State &state)
{
    static Lega lega(16);
    SmartDialogs smart{lega.f.folder.path(), [] { return QString(); }};
    frmWizard w(lega.f.db, lega.calendario, smart, lega.f.ui);
    w.txtStagione()->setText(QStringLiteral("1"));
    const auto premi = [&w](const char *nome) { w.findChild<QAbstractButton *>(QLatin1String(nome))->click(); };
    premi("btnAvanti");
    premi("optTipo_0");
    premi("btnAvanti");
    premi("btnAvanti");
    premi("chkComp_0");
    premi("chkComp_1");
    premi("chkComp_2");
    premi("btnAvanti");
    premi("optGir_2"); // 30 matchdays
    premi("btnAvanti");
    for (QComboBox *combo : w.findChildren<QComboBox *>())
        if (combo->objectName().startsWith(QStringLiteral("cmb16")))
            combo->setCurrentIndex(0); // 4
    premi("btnAvanti");
    w.findChild<QComboBox *>(QStringLiteral("cmbScop"))->setCurrentIndex(1); // 2: 36 in all
    premi("btnAvanti");
    if (w.pagina() != 8) {
        state.SkipWithError("not on the assignment page");
        return;
    }
    for (auto _ : state)
        premi("btnAuto");
    if (w.assegnazione().numeroRighe() != 38 || !w.assegnazione().VerificaAssegnazione())
        state.SkipWithError("not assigned");
}
BENCHMARK(BM_Automatico)->Unit(benchmark::kMillisecond);

} // namespace

QVR_BENCHMARK_GUI_MAIN();
