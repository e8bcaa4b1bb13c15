// links: qvr_test_support qvr_docs
// The documents library on a league of its own. Goals: the list refilled for 200 documents
// under 15 ms; a 20 MB file added uncompressed (digest, duplicate test, store) under 150 ms;
// synchronising 50 unchanged documents of 1 MB each under 150 ms.
#include "bench/BenchMain.h"
#include "common/settings/CartellaDati.h"
#include "db/documents/Documents.h"
#include "docs/LibreriaDocumenti.h"
#include "docs/ModelloDocumenti.h"
#include "tests/support/LeagueFactory.h"

#include <QCoreApplication>
#include <QFile>

#include <benchmark/benchmark.h>

using namespace qvr;

namespace {

// Each benchmark builds its own Lega, so documents from one never count in another. Members are
// initialised in declaration order, which the constructor relies on: factory opens the league that
// db refers to, cartella gives temporanea its path, and libreria takes db, the options and
// temporanea last. Reordering the fields would hand libreria parts not yet built.
struct Lega
{
    Lega()
        : db(factory.openLeague())
        , temporanea(cartella.path())
        , libreria(db, factory.opzioni, QCoreApplication::applicationDirPath(), temporanea)
    {
        factory.opzioni.CompDoc = 0;
    }
    // Writes the bytes to a source file, takes its digest and adds it under category 1. Returns
    // the new document's id, or 0 both when no digest comes back and when the add yields no value.
    qint32 aggiungi(const QString &nome, const QByteArray &bytes, bool sincronizza = false)
    {
        const QString file = cartella.write(nome, bytes);
        documenti::ProprietaDocumento p;
        p.IDCategoria = 1;
        p.Descrizione = nome;
        p.Sincronizza = sincronizza;
        const std::optional<QString> digest = libreria.DigestNuovo(file);
        return digest ? libreria.Aggiungi(file, *digest, p).value_or(0) : 0;
    }
    test::LeagueFactory factory;
    LeagueDb &db;
    test::TempDir cartella;
    documenti::CartellaTemporanea temporanea;
    documenti::LibreriaDocumenti libreria;
};

void Griglia200Documenti(benchmark::State &state)
{
    Lega lega;
    // The number in front makes every content, and so every digest, different: document 0 starts
    // "0xxx", document 199 starts "199x" and is 2,003 bytes long.
    for (int i = 0; i < 200; ++i)
        lega.aggiungi(QStringLiteral("d%1.txt").arg(i), QByteArray::number(i) + QByteArray(2000, 'x'));
    documenti::ModelloDocumenti modello(lega.db, {});
    for (auto _ : state) {
        modello.Carica(-1);
        benchmark::DoNotOptimize(modello.rowCount());
    }
}
BENCHMARK(Griglia200Documenti)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

void Aggiungi20MB(benchmark::State &state)
{
    Lega lega;
    QByteArray bytes(20 * 1024 * 1024, 'q');
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A different first byte each time, so no add is refused as a duplicate.
        const QByteArray segno = QByteArray::number(++n);
        // Overwrites as many bytes as the counter has digits, so the size stays at 20 MB: pass 12
        // turns "11qq" into "12qq". The buffer is changed and written to disk while the clock is
        // stopped; digest and add are timed.
        bytes.replace(0, segno.size(), segno);
        const QString file = lega.cartella.write(QStringLiteral("grande.bin"), bytes);
        state.ResumeTiming();
        documenti::ProprietaDocumento p;
        p.IDCategoria = 1;
        const std::optional<QString> digest = lega.libreria.DigestNuovo(file);
        benchmark::DoNotOptimize(lega.libreria.Aggiungi(file, *digest, p));
    }
}
// Wall-clock time is used because waiting for the disk is part of an add, and CPU time would leave
// it out.
BENCHMARK(Aggiungi20MB)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

void Sincronizza50Da1MB(benchmark::State &state)
{
    Lega lega;
    QList<qint32> ids;
    // The last argument marks each document for synchronisation. The source files are not written
    // again after this loop, so every timed pass meets unchanged documents.
    for (int i = 0; i < 50; ++i)
        ids << lega.aggiungi(QStringLiteral("s%1.bin").arg(i), QByteArray::number(i) + QByteArray(1024 * 1024, 's'), true);
    for (auto _ : state) {
        benchmark::DoNotOptimize(lega.libreria.SincronizzaTutti(ids));
        state.PauseTiming();
        // Drops what the scripted interface recorded during the pass, so records don't pile up
        // over the passes; the clock is stopped for it.
        lega.factory.ui.clear();
        state.ResumeTiming();
    }
}
BENCHMARK(Sincronizza50Da1MB)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

} // namespace

QVR_BENCHMARK_CORE_MAIN()
