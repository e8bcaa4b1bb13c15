// links: qvr_engine qvr_test_support
// The match calculation on a season of realistic size: 20 teams of 25 players (eleven starters
// and a bench of seven in each line-up), a 20-team double round robin of 38 matchdays.
// Goals: one matchday of 10 matches under 10 ms, the 38 matchdays under 250 ms.
//
// Two measures: the stored season (the season fixture: teams, rosters, championship matches
// and line-ups over the season archive), each championship match loaded from the league file
// and computed as the results window asks for it; and the calculation alone on line-ups
// already in memory, with every modifier and goal rule switched on.
#include "bench/BenchMain.h"
#include "db/records/cCompetizione.h"
#include "engine/grades/GradeContextFromLeague.h"
#include "engine/match/CompetitionTables.h"
#include "engine/match/HeadToHead.h"
#include "engine/match/PlayerGrades.h"
#include "engine/match/StoredMatch.h"
#include "db/fixtures/CalendarLists.h"
#include "db/records/FixtureRecords.h"
#include "db/teams/LineupLoadingMatchday.h"
#include "tests/support/Season.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <memory>

#include <array>

using namespace qvr;

namespace {

constexpr int kSquadre = 20;
constexpr int kGiornate = 38;

// A small fixed generator: the same season on every run.
struct Generatore
{
    quint64 stato = 0x2545F4914F6CDD1Dull;
    double prossimo()
    {
        stato ^= stato << 13;
        stato ^= stato >> 7;
        stato ^= stato << 17;
        return double(stato >> 11) / 9007199254740992.0;
    }
};

cFascia fascia(double min, double max, double valore)
{
    cFascia f;
    f.Min = min;
    f.Max = max;
    f.Valore = valore;
    return f;
}

struct Stagione
{
    cCompetizione c;
    TabelleCompetizione tabelle;
    // [matchday][team]
    std::array<std::array<FormazioneCalcolo, kSquadre>, kGiornate> formazioni;

    Stagione()
    {
        c.Nome = QStringLiteral("Campionato");
        c.UsaQuot1 = true;
        c.NumeroSostituzioni = 3;
        c.NumeroRisUfficio = 1;
        c.VotoDUfficio = 5;
        c.VotoDUfficioPort = 4;
        c.FattoreCampo = 2;
        c.RegolaPortiere = c.RegolaDifesa = c.RegolaCentDiffe = c.RegolaAttacco = true;
        c.VUCentrocampista = 5;
        c.RegolaMin60 = c.RegolaDiff10 = c.RegolaDelta3 = true;
        c.RegolaMin60Valore = 60;
        c.RegolaMin60Delta = 6;
        c.RegolaDiff10Valore = 10;
        c.RegolaDelta3Valore = 3;
        for (int i = 0; i < 10; ++i)
            tabelle.gol.append(fascia(66 + 6 * i, 71.5 + 6 * i, i + 1));
        tabelle.portiere = {fascia(4, 5.5, -1), fascia(6.5, 7, 1), fascia(7.5, 10, 2)};
        tabelle.difesa = {fascia(6, 6.49, 1), fascia(6.5, 6.99, 2), fascia(7, 10, 3)};
        tabelle.numDifensori = {fascia(5, 5, 0.5)};
        tabelle.centrocampoDiffe = {fascia(0, 1.99, 0), fascia(2, 3.99, 1), fascia(4, 100, 2)};
        for (int d = 3; d <= 5; ++d) {
            for (int cc = 3; cc <= 5; ++cc) {
                const int a = 10 - d - cc;
                if (a < 1 || a > 3)
                    continue;
                cModulo m;
                m.ID = int(tabelle.moduli.size()) + 1;
                m.NumDife = quint8(d);
                m.NumCent = quint8(cc);
                m.NumAtta = quint8(a);
                cModuloAmmesso am;
                am.IDModulo = m.ID;
                am.Modif = a == 3 ? -0.5 : 0;
                tabelle.moduli.append(m);
                tabelle.moduliAmmessi.append(am);
            }
        }
        Generatore g;
        for (int giornata = 0; giornata < kGiornate; ++giornata) {
            for (int s = 0; s < kSquadre; ++s)
                formazioni[giornata][s] = formazione(g, s);
        }
    }

    // 3 goalkeepers, 8 defenders, 8 midfielders, 6 forwards; a 1-4-4-2 with a bench of 7.
    FormazioneCalcolo formazione(Generatore &g, int squadra)
    {
        static const int ruoli[4] = {3, 8, 8, 6};
        static const int titolari[4] = {1, 4, 4, 2};
        static const int panchina[4] = {1, 2, 2, 2};
        FormazioneCalcolo f;
        int bench = 0;
        for (int r = 0; r < 4; ++r) {
            for (int k = 0; k < ruoli[r]; ++k) {
                GiocatoreCalcolo x;
                x.ID = squadra * 100 + int(f.size()) + 1;
                x.Nome = QStringLiteral("Giocatore %1").arg(x.ID);
                x.Ruolo = quint8(r + 1);
                x.Pos = k < titolari[r] ? 0 : k < titolari[r] + panchina[r] ? ++bench : -1;
                x.Rig = x.Pos == 0 ? qint16(f.size() + 1) : 0;
                x.conVoto = g.prossimo() > 0.125;
                x.conVotoGP = x.conVoto;
                const double voto = x.conVoto ? 4.5 + 0.5 * int(g.prossimo() * 6) : -1;
                x.voto = VotoFonti{voto, 1};
                x.votoMedio = voto;
                const double bonus = g.prossimo() < 0.1 ? 3 : g.prossimo() < 0.1 ? -1 : 0;
                x.punti = VotoFonti{x.conVoto ? voto + bonus : 0, 1};
                x.puntiProposta = x.punti;
                x.bonusAttacco = x.Ruolo == 4 && bonus == 0 && voto > 6 ? voto - 6 : 0;
                f.append(x);
            }
        }
        return f;
    }
};

const Stagione &stagione()
{
    static const Stagione s;
    return s;
}

// Round robin by the circle method: home and away swap in the return half.
std::pair<int, int> accoppiamento(int giornata, int k)
{
    const int turno = giornata % (kSquadre - 1);
    int a = k == 0 ? 0 : 1 + (turno + k - 1) % (kSquadre - 1);
    int b = 1 + (turno + kSquadre - 2 - k) % (kSquadre - 1);
    if (giornata >= kSquadre - 1)
        std::swap(a, b);
    return {a, b};
}

double calcolaGiornata(int giornata)
{
    const Stagione &s = stagione();
    ParametriScontroDiretto p;
    p.tabelle = &s.tabelle;
    p.idLega = 1234;
    double somma = 0;
    for (int k = 0; k < kSquadre / 2; ++k) {
        const auto [casa, fuori] = accoppiamento(giornata, k);
        DatiIncontroCalcolo incontro;
        incontro.ID = giornata * 100 + k;
        incontro.GiornataDiA = qint16(giornata + 1);
        std::array<ProposteLato, 2> proposte;
        EsitoScontroDiretto esito;
        CalcolaScontroDiretto(s.c, s.formazioni[giornata][casa], s.formazioni[giornata][fuori], incontro, p, proposte,
                              esito);
        somma += esito.lati[Casa].TotaleSquadra + esito.lati[Fuori].Gol;
    }
    return somma;
}

void BM_CalcoloGiornata(benchmark::State &state)
{
    stagione();
    for (auto _ : state)
        benchmark::DoNotOptimize(calcolaGiornata(0));
}
BENCHMARK(BM_CalcoloGiornata)->Unit(benchmark::kMillisecond);

void BM_CalcoloStagione(benchmark::State &state)
{
    stagione();
    for (auto _ : state) {
        double somma = 0;
        for (int g = 0; g < kGiornate; ++g)
            somma += calcolaGiornata(g);
        benchmark::DoNotOptimize(somma);
    }
}
BENCHMARK(BM_CalcoloStagione)->Unit(benchmark::kMillisecond);

// The stored season, built once.
struct StagioneMemorizzata
{
    test::Season stagione;
    ContestoVoti contesto;
    ValutazioneDaVoti valutazione;
    QStringList campionato;

    StagioneMemorizzata()
        : contesto(ContestoDaLega(stagione.db(), stagione.f.competizioni, false))
        , valutazione(contesto)
        , campionato{QString::number(stagione.competizioni.campionato)}
    {
    }

    // The championship's matchday as the results window computes it: its matches listed,
    // then computed together in one transaction.
    qsizetype calcolaGiornata(CalcoloIncontri &calcolo, qint16 giornata)
    {
        QList<RigaIncontro> incontri;
        ListaTuttiIncontriGiornataCompetizioni(stagione.db(), incontri, giornata, campionato);
        const QList<EsitoIncontro> esiti = calcolo.CalcolaIncontri(incontri);
        benchmark::DoNotOptimize(esiti.constData());
        return esiti.size();
    }
};

StagioneMemorizzata &memorizzata()
{
    static std::unique_ptr<StagioneMemorizzata> s;
    if (!s)
        s = std::make_unique<StagioneMemorizzata>();
    return *s;
}

void BM_GiornataMemorizzata(benchmark::State &state)
{
    StagioneMemorizzata &s = memorizzata();
    for (auto _ : state) {
        CalcoloIncontri calcolo(s.stagione.db(), s.valutazione);
        benchmark::DoNotOptimize(s.calcolaGiornata(calcolo, 1));
    }
}
BENCHMARK(BM_GiornataMemorizzata)->Unit(benchmark::kMillisecond);

// The first calculation of a matchday, which also stores each side's choice of substitutes:
// the flags are cleared before each run, out of the timing.
void BM_PrimaGiornataMemorizzata(benchmark::State &state)
{
    StagioneMemorizzata &s = memorizzata();
    for (auto _ : state) {
        state.PauseTiming();
        s.stagione.db().leagueHandle().Execute(
            QStringLiteral("UPDATE Formazione SET EntratoRiserva=False WHERE IDIncontro IN (SELECT ID FROM Incontro "
                           "WHERE GiornataDiA=2);"));
        CalcoloIncontri calcolo(s.stagione.db(), s.valutazione);
        state.ResumeTiming();
        benchmark::DoNotOptimize(s.calcolaGiornata(calcolo, 2));
    }
}
BENCHMARK(BM_PrimaGiornataMemorizzata)->Unit(benchmark::kMillisecond);

// The parts of one stored matchday: listing its championship matches, and reading their
// line-ups with grades.
void BM_ElencoGiornata(benchmark::State &state)
{
    StagioneMemorizzata &s = memorizzata();
    for (auto _ : state) {
        QList<RigaIncontro> incontri;
        ListaTuttiIncontriGiornataCompetizioni(s.stagione.db(), incontri, 1, s.campionato);
        benchmark::DoNotOptimize(incontri.constData());
    }
}
BENCHMARK(BM_ElencoGiornata)->Unit(benchmark::kMillisecond);

void BM_FormazioniGiornata(benchmark::State &state)
{
    StagioneMemorizzata &s = memorizzata();
    QList<RigaIncontro> incontri;
    ListaTuttiIncontriGiornataCompetizioni(s.stagione.db(), incontri, 1, s.campionato);
    QList<qint32> id;
    for (const RigaIncontro &incontro : incontri)
        id.append(incontro.ID);
    for (auto _ : state)
        benchmark::DoNotOptimize(CaricaFormazioniIncontriConPunteggio(s.stagione.db(), id).lati().size());
}
BENCHMARK(BM_FormazioniGiornata)->Unit(benchmark::kMillisecond);

void BM_StagioneMemorizzata(benchmark::State &state)
{
    StagioneMemorizzata &s = memorizzata();
    for (auto _ : state) {
        CalcoloIncontri calcolo(s.stagione.db(), s.valutazione);
        qsizetype n = 0;
        for (qint16 g = 1; g <= kGiornate; ++g)
            n += s.calcolaGiornata(calcolo, g);
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_StagioneMemorizzata)->Unit(benchmark::kMillisecond);

// The same season computed in one call, as a recalculation of every matchday would: the
// championship's matches of the 38 matchdays listed, then computed together, their line-ups
// read in one pass.
void BM_StagioneMemorizzataInUnaPassata(benchmark::State &state)
{
    StagioneMemorizzata &s = memorizzata();
    for (auto _ : state) {
        QList<RigaIncontro> incontri;
        for (qint16 g = 1; g <= kGiornate; ++g) {
            QList<RigaIncontro> giornata;
            ListaTuttiIncontriGiornataCompetizioni(s.stagione.db(), giornata, g, s.campionato);
            incontri += giornata;
        }
        CalcoloIncontri calcolo(s.stagione.db(), s.valutazione);
        benchmark::DoNotOptimize(calcolo.CalcolaIncontri(incontri).size());
    }
}
BENCHMARK(BM_StagioneMemorizzataInUnaPassata)->Unit(benchmark::kMillisecond);

} // namespace

QVR_BENCHMARK_CORE_MAIN()
