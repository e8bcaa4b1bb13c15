// links: qvr_engine qvr_test_support
// The standings, qualification and fixture engine on a season:
//   - the standings of the championship, a 20-team double round robin of 380 played matches
//     ranked with every criterion in use (points first, the head-to-head tie-breaks, the
//     away-goal variants with the shoot-out sheets, scores, entry matchday, English average
//     and the draw by lot), with the figures: from plain lists and from the league file.
//     Goal: under 2 ms;
//   - one fixture generation run over the season's competitions (championship, cup, Grand
//     Prix). Goal: under 20 ms;
//   - passes resolved across 3 league files, 8 passes, with 50 league files in DATA. Goal:
//     under 100 ms.
#include "bench/BenchMain.h"
#include "db/core/LeagueDb.h"
#include "db/fixtures/GroupMatches.h"
#include "db/fixtures/Groups.h"
#include "db/fixtures/Matches.h"
#include "db/fixtures/RoundRobinTemplates.h"
#include "db/records/cCompetizione.h"
#include "db/records/cFantasquadra.h"
#include "db/settings/CompetitionLists.h"
#include "db/teams/LeagueFileIdentity.h"
#include "db/teams/TeamLists.h"
#include "engine/standings/Classifiche.h"
#include "engine/standings/ClassificheLega.h"
#include "engine/standings/FonteClassificaLega.h"
#include "engine/standings/PassaggiInterlega.h"
#include "tests/support/FileAltraLega.h"
#include "tests/support/FonteClassificaInMemoria.h"
#include "tests/support/LeagueFactory.h"
#include "tests/support/SeasonCompetitions.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QRandomGenerator>

using namespace qvr;

namespace {

constexpr qint32 kGirone = 1;
constexpr int kSquadre = 20;

// The circle method: every pair meets once in each half, home and away swapped.
void campionato(test::FonteClassificaInMemoria &f)
{
    QRandomGenerator caso(2006);
    QList<int> giro;
    for (int i = 1; i <= kSquadre; ++i)
        giro.append(i);
    for (int g = 0; g < kSquadre - 1; ++g) {
        for (int i = 0; i < kSquadre / 2; ++i) {
            const int a = giro[i], b = giro[kSquadre - 1 - i];
            for (int ritorno = 0; ritorno < 2; ++ritorno) {
                const qint16 giornata = qint16(g + 1 + ritorno * (kSquadre - 1));
                cIncontro &m = f.gioca(kGirone, ritorno ? b : a, ritorno ? a : b, int(caso.bounded(4)),
                                       int(caso.bounded(4)), giornata);
                m.ParzCasa = 60 + caso.bounded(200) / 10.0;
                m.ParzFuori = 60 + caso.bounded(200) / 10.0;
                m.TotCasa = m.ParzCasa + 2;
                m.TotFuori = m.ParzFuori;
            }
        }
        giro.insert(1, giro.takeLast());
    }
    for (int i = 1; i <= kSquadre; ++i)
        f.iscrivi(kGirone, i, i == 3 ? -2.0 : 0.0, quint8(i % 3), qint16(i));
    f.criteriGirone[kGirone] = {1, 2, 4, 5, 14, 15, 3, 10, 12, 6, 7, 8, 9, 16, 11, 13};
}

void BM_ClassificaCampionato(benchmark::State &state)
{
    test::FonteClassificaInMemoria fonte;
    campionato(fonte);
    Classifiche classifiche(fonte);
    for (auto _ : state) {
        const bool ok = classifiche.CalcolaClassificaGirone(1, kGirone, -1, true);
        benchmark::DoNotOptimize(ok);
    }
    state.counters["righe"] = classifiche.tabella().righe();
}
BENCHMARK(BM_ClassificaCampionato)->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------- the season of the league file

// A league of 20 teams with the season's competitions (a championship, a cup, a Grand Prix),
// the fixtures generated once and every championship match played.
struct Stagione
{
    test::LeagueFactory factory;
    LeagueDb *db = nullptr;
    test::CompetizioniStagione competizioni;

    Stagione()
    {
        test::TestLeague lega;
        lega.squadre.clear();
        for (int i = 1; i <= kSquadre; ++i)
            lega.squadre.append(QStringLiteral("Squadra %1").arg(i));
        lega.competizioni = {QStringLiteral("Predefinita")};
        db = &factory.openLeague(lega);
        // The season's 38 Serie A matchdays (a new archive has 34), so the championship has
        // all its 380 matches.
        test::impostaGiornateArchivio(*db, 38);
        QList<cFantasquadra> elenco;
        ListaFantasquadre(*db, elenco);
        QList<qint32> squadre;
        for (const cFantasquadra &f : elenco)
            if (f.ID != 0)
                squadre.append(f.ID);
        CalendarioStandard calendario(QCoreApplication::applicationDirPath());
        competizioni = test::CreaCompetizioniStagione(*db, squadre, calendario);
        db->IniziaTransazione();
        GeneraIncontri(*db);
        db->ConfermaTransazione();
        // Every criterion in use, after the points the championship starts with.
        db->IniziaTransazione();
        const qint32 codici[] = {2, 4, 5, 14, 15, 3, 10, 12, 6, 7, 8, 9, 16, 11, 13};
        qint16 ordinale = 2;
        for (qint32 codice : codici)
            AggiungiGironeUsaClassifica(*db, cGironeUsaClassifica{competizioni.gironeCampionato, codice, ordinale++});
        QList<cIncontro> incontri;
        ListaIncontriGirone(*db, competizioni.gironeCampionato, incontri);
        QRandomGenerator caso(2006);
        for (cIncontro m : incontri) {
            m.Giocato = true;
            m.GolCasa = quint8(caso.bounded(4));
            m.GolFuori = quint8(caso.bounded(4));
            m.ParzCasa = 60 + caso.bounded(200) / 10.0;
            m.ParzFuori = 60 + caso.bounded(200) / 10.0;
            m.TotCasa = m.ParzCasa + 2;
            m.TotFuori = m.ParzFuori;
            AggiornaIncontro(*db, m);
        }
        db->ConfermaTransazione();
    }
};

Stagione &stagione()
{
    static Stagione s;
    return s;
}

void BM_ClassificaCampionatoLega(benchmark::State &state)
{
    Stagione &s = stagione();
    FonteClassificaLega fonte(*s.db);
    Classifiche classifiche(fonte);
    for (auto _ : state) {
        const bool ok = classifiche.CalcolaClassificaGirone(s.competizioni.campionato, s.competizioni.gironeCampionato,
                                                            -1, true);
        benchmark::DoNotOptimize(ok);
    }
    state.counters["righe"] = classifiche.tabella().righe();
}
BENCHMARK(BM_ClassificaCampionatoLega)->Unit(benchmark::kMillisecond);

// One fixture generation run over the season's competitions, inside the caller's transaction,
// rolled back so every run starts from the same matches.
void BM_GeneraIncontriStagione(benchmark::State &state)
{
    Stagione &s = stagione();
    for (auto _ : state) {
        s.db->IniziaTransazione();
        const EsitoGenerazioneIncontri esito = GeneraIncontri(*s.db);
        benchmark::DoNotOptimize(esito);
        s.db->AnnullaTransazione();
    }
}
BENCHMARK(BM_GeneraIncontriStagione)->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------- passes across league files

// 50 league files in DATA; the open league takes 8 teams through passes from two of them, B
// and C, whose groups have ended; B's group is itself fed by a pass from C.
struct TreLeghe
{
    test::LeagueFactory factory;
    test::FileAltraLega b, c;
    qint32 idB = 0, idC = 0, gB = 0, gC = 0;
    qint32 comp = 0;

    qint32 apri(test::FileAltraLega &f, const QString &nome)
    {
        test::TestLeague l;
        l.nome = nome;
        factory.createLeague(l);
        f.db = factory.db.WorkspaceSeparato().OpenDatabase(factory.dataFile(l.fileLega()));
        return LeggiIDLegaFile(factory.cartellaDati, l.fileLega());
    }

    static QList<qint32> squadre(test::FileAltraLega &f)
    {
        QList<qint32> out;
        dao::Recordset rs = f.db.OpenRecordset(QStringLiteral("SELECT ID FROM Fantasquadra ORDER BY ID;"),
                                               dao::dbOpenSnapshot);
        for (; !rs.Eof(); rs.MoveNext())
            out.append(qint32(rs[0].Value().toLongLong()));
        rs.Close();
        return out;
    }

    TreLeghe()
    {
        for (int i = 1; i <= 47; ++i) {
            test::TestLeague l;
            l.nome = QStringLiteral("Riempitivo %1").arg(i);
            factory.createLeague(l);
        }
        idB = apri(b, QStringLiteral("Lega B"));
        idC = apri(c, QStringLiteral("Lega C"));
        gC = c.gironeTerminato(c.competizione(), squadre(c));
        gB = b.gironeTerminato(b.competizione(), squadre(b));
        b.passaGirone(gC, gB, 1, 5, idC, 0);
        b.db.Close();
        c.db.Close();
        test::TestLeague a;
        a.competizioni = {QStringLiteral("Coppa delle leghe")};
        factory.openLeague(a);
        QList<cCompetizione> competizioni;
        ListaCompetizioni(factory.db, competizioni);
        comp = competizioni.first().ID;
    }
};

void BM_PassaggiTreLeghe(benchmark::State &state)
{
    static TreLeghe t;
    for (auto _ : state) {
        PassaggiInterlega passaggi(t.factory.db);
        int risolti = 0;
        for (qint16 x = 1; x <= 4; ++x) {
            risolti += passaggi.PassaGironeInterlega(t.comp, t.gB, x, t.idB).ID != -1;
            risolti += passaggi.PassaGironeInterlega(t.comp, t.gC, x, t.idC).ID != -1;
        }
        benchmark::DoNotOptimize(risolti);
    }
}
BENCHMARK(BM_PassaggiTreLeghe)->Unit(benchmark::kMillisecond);

} // namespace

QVR_BENCHMARK_CORE_MAIN()
