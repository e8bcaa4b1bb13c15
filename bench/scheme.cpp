// links: qvr_league_gui qvr_test_support
// The competition scheme editor and the group editor on the season fixture, with a scheme of
// 40 groups (5 teams each), 10 groups of groups and 60 passes added to it:
//   - per mouse move over the scheme, the drawing's geometry (arrows, frames, lines). Goal:
//     under 0.5 ms;
//   - the same drawing laid on the scene's items and the area resized, then also with the
//     view repainted. Goal: under 4 ms;
//   - CaricaSchema of those 40 groups (titles, team names, pass lines). Goal: under 10 ms;
//   - the group editor's loader on the championship, a 20-team double round robin of 380
//     pairings. Goal: under 10 ms;
//   - CreaCompetizioneDefault, one new competition with its 78 bands and formations, as the
//     first write of the caller's transaction and after others. Goal: under 5 ms.
#include "bench/BenchMain.h"
#include "db/core/LeagueDb.h"
#include "db/fixtures/Entries.h"
#include "db/fixtures/Groups.h"
#include "db/fixtures/Passes.h"
#include "db/records/cCompetizione.h"
#include "db/settings/CompetitionRules.h"
#include "league/DefaultRecords.h"
#include "league/GroupEditorData.h"
#include "league/SchemeGeometry.h"
#include "league/SchemeModel.h"
#include "league/gui/SchemaScena.h"
#include "tests/support/Season.h"

#include <QApplication>
#include <QGraphicsView>

#include <benchmark/benchmark.h>

#include <memory>

using namespace qvr;

namespace {

constexpr int kGironi = 40;
constexpr int kGruppi = 10;
constexpr int kPassaggi = 60;

// The season with a competition of 40 groups in a grid, 10 groups of groups of 4 and 60 passes.
struct Schema40
{
    test::Season stagione;
    qint32 competizione = 0;

    Schema40()
    {
        LeagueDb &db = stagione.db();
        const QList<qint32> squadre = test::SquadreLega(db);
        db.IniziaTransazione();
        cCompetizione c;
        c.Nome = QStringLiteral("Grande Coppa");
        c.PuntiPerVittoria = 3;
        AggiungiCompetizione(db, c);
        competizione = c.ID;
        QList<qint32> gruppi;
        for (int k = 0; k < kGruppi; ++k) {
            cGruppo g;
            g.Nome = QStringLiteral("Gruppo %1").arg(k + 1);
            AggiungiGruppo(db, g);
            gruppi << g.ID;
        }
        QList<qint32> gironi;
        for (int i = 0; i < kGironi; ++i) {
            cGirone g;
            g.IDCompetizione = competizione;
            g.Nome = QStringLiteral("Girone %1").arg(i + 1);
            g.IDGruppo = gruppi[i / 4];
            g.PosX = 10 + (i % 8) * 3200;
            g.PosY = 300 + (i / 8) * 1400;
            AggiungiGirone(db, g);
            gironi << g.ID;
            for (int p = 0; p < 5; ++p) {
                cIscritta e;
                e.IDGirone = g.ID;
                e.IDSquadra = squadre[(i * 5 + p) % squadre.size()];
                e.InPosizione = qint16(p + 1);
                AggiungiIscritta(db, e);
            }
        }
        for (int k = 0; k < kPassaggi; ++k) {
            if (k % 6 == 5) {
                cPassaGruppo p{gruppi[k % kGruppi], gironi[(k * 7 + 3) % kGironi], 1, qint16(k / 6 + 1), qint16(6 + k / 6)};
                AggiungiPassaGruppo(db, p);
            } else {
                cPassaGirone p{gironi[k % kGironi], gironi[(k * 7 + 1) % kGironi], qint16(k / kGironi + 1), qint16(6 + k)};
                AggiungiPassaGirone(db, p);
            }
        }
        db.ConfermaTransazione();
    }
};

Schema40 &schema()
{
    static Schema40 s;
    return s;
}

IngressoDisegno ingresso(const SchemaCompetizione &s)
{
    IngressoDisegno in;
    in.gironi = s.gironi;
    in.gruppi = s.gruppi;
    in.passaGirone = s.passaGirone;
    in.passaGruppo = s.passaGruppo;
    for (int i = 0; i < s.gironi.size(); ++i) {
        const QPointF p = PosizioneInizialeBox(s.gironi[i], i);
        in.box << BoxSchema{s.gironi[i].ID, p.x(), p.y(), kLarghezzaBox, kAltezzaBox};
    }
    return in;
}

void BM_GeometriaPerMovimento(benchmark::State &state)
{
    IngressoDisegno in = ingresso(CaricaSchema(schema().stagione.db(), schema().competizione));
    int passo = 0;
    for (auto _ : state) {
        in.box[passo % kGironi].left += 15; // a box dragged a pixel at a time
        ++passo;
        benchmark::DoNotOptimize(DisegnaPassaggiAdAngoloRetto(in));
    }
}
BENCHMARK(BM_GeometriaPerMovimento)->Unit(benchmark::kMicrosecond);

// Argument 1: the view (900 x 600 pixels, at the editor's scale) also repainted at once.
void BM_AggiornamentoScena(benchmark::State &state)
{
    const SchemaCompetizione s = CaricaSchema(schema().stagione.db(), schema().competizione);
    IngressoDisegno in = ingresso(s);
    SchemaScena scena;
    QGraphicsView vista(&scena);
    vista.setTransform(QTransform::fromScale(1.0 / 15, 1.0 / 15));
    vista.resize(900, 600);
    if (state.range(0))
        vista.show();
    QList<qint32> id;
    for (const cGirone &g : s.gironi)
        id << g.ID;
    scena.allineaBox(id, [&](int i) { return QPointF(in.box[i].left, in.box[i].top); });
    int passo = 0;
    for (auto _ : state) {
        BoxGirone *box = scena.boxes()[passo % kGironi];
        box->setPos(box->pos() + QPointF(passo % 2 ? -15 : 15, 0));
        ++passo;
        in.box = scena.geometrie();
        scena.applicaDisegno(DisegnaPassaggi(in, true));
        scena.impostaArea(AdattaAreaSchema(in.box));
        if (state.range(0))
            vista.viewport()->repaint();
    }
}
BENCHMARK(BM_AggiornamentoScena)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_CaricaSchema(benchmark::State &state)
{
    LeagueDb &db = schema().stagione.db();
    for (auto _ : state)
        benchmark::DoNotOptimize(CaricaSchema(db, schema().competizione));
}
BENCHMARK(BM_CaricaSchema)->Unit(benchmark::kMillisecond);

void BM_CaricaDatiGironeCampionato(benchmark::State &state)
{
    test::Season &s = schema().stagione;
    for (auto _ : state) {
        const DatiGirone d = CaricaDatiGirone(s.db(), s.competizioni.gironeCampionato);
        if (d.incontri.size() != 380)
            state.SkipWithError("the championship should have 380 pairings");
    }
}
BENCHMARK(BM_CaricaDatiGironeCampionato)->Unit(benchmark::kMillisecond);

// Argument 0: the first write of the caller's transaction, which also creates the file's
// rollback journal; 1: in a transaction that has written already (the wizard's OK, a second
// competition).
void BM_CreaCompetizioneDefault(benchmark::State &state)
{
    LeagueDb &db = schema().stagione.db();
    for (auto _ : state) {
        state.PauseTiming();
        db.IniziaTransazione();
        if (state.range(0))
            db.EseguiSQL(QStringLiteral("UPDATE Lega SET Nome=Nome;"), true);
        state.ResumeTiming();
        cCompetizione c;
        if (!CreaCompetizioneDefault(db, c, false, true, true, true, true))
            state.SkipWithError("not created");
        state.PauseTiming();
        db.AnnullaTransazione();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CreaCompetizioneDefault)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

QVR_BENCHMARK_GUI_MAIN();
