// links: qvr_platform
// The grid at the size of a full grades register: 700 rows of players by 50 columns of
// matchdays and statistics, filled cell by cell as the register build does, then exported
// to HTML.
#include "bench/BenchMain.h"
#include "platform/grid/Grid.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace qvr::grid;

namespace {

constexpr int kRows = 700;
constexpr int kCols = 50;

// The register's shape: names in the row headers, formatted column blocks, a grade text or
// a statistic in every cell, role colours on the name cells.
void fillRegister(Grid &g)
{
    g.setReDraw(false);
    g.setMaxRows(0);
    g.setMaxCols(kCols);
    g.setMaxRows(kRows);
    for (int c = 1; c <= kCols; ++c)
        g.SetText(c, 0, QStringLiteral("G%1").arg(c));
    g.setBlockMode(true);
    g.setCol(1);
    g.setCol2(kCols - 26);
    g.setRow(1);
    g.setRow2(kRows);
    g.setCellType(CellType::Edit);
    g.setCol(kCols - 25);
    g.setCol2(kCols - 12);
    g.setCellType(CellType::Number);
    g.setTypeNumberDecimals(3);
    g.setTypeHAlign(AlignCenter);
    g.setCol(kCols - 11);
    g.setCol2(kCols);
    g.setCellType(CellType::Integer);
    g.setTypeHAlign(AlignCenter);
    g.setCol(1);
    g.setCol2(kCols);
    g.setLock(true);
    g.setBlockMode(false);

    static const Colour roles[] = {colour::Olive, colour::Green, colour::DarkRed, colour::Navy};
    for (int r = 1; r <= kRows; ++r) {
        g.SetText(0, r, QStringLiteral("Giocatore %1").arg(r));
        g.setCol(0);
        g.setRow(r);
        g.setFontBold(true);
        g.setForeColor(roles[r % 4]);
        for (int c = 1; c <= kCols - 26; ++c)
            g.SetText(c, r, (r + c) % 7 == 0 ? QStringLiteral("sv") : QStringLiteral("6,5+1"));
        for (int c = kCols - 25; c <= kCols - 12; ++c)
            g.SetText(c, r, 6.0 + (r % 10) * 0.125);
        for (int c = kCols - 11; c <= kCols; ++c)
            g.SetText(c, r, r % 38);
    }
    g.setReDraw(true);
}

void BM_FillRegister(benchmark::State &state)
{
    Grid grid;
    for (auto _ : state) {
        fillRegister(grid);
        benchmark::DoNotOptimize(grid.GetText(kCols, kRows));
    }
    state.SetItemsProcessed(state.iterations() * kRows * kCols);
}
BENCHMARK(BM_FillRegister)->Unit(benchmark::kMillisecond);

void BM_ExportRegisterToHtml(benchmark::State &state)
{
    QTemporaryDir dir;
    Grid grid;
    fillRegister(grid);
    const QString file = QDir(dir.path()).filePath(QStringLiteral("Registro.htm"));
    for (auto _ : state) {
        if (!grid.ExportToHTML(file))
            state.SkipWithError("export failed");
    }
    state.SetItemsProcessed(state.iterations() * kRows * kCols);
}
BENCHMARK(BM_ExportRegisterToHtml)->Unit(benchmark::kMillisecond);

void BM_FillAndExport(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString file = QDir(dir.path()).filePath(QStringLiteral("Registro.htm"));
    for (auto _ : state) {
        Grid grid;
        fillRegister(grid);
        if (!grid.ExportToHTML(file))
            state.SkipWithError("export failed");
    }
}
BENCHMARK(BM_FillAndExport)->Unit(benchmark::kMillisecond);

} // namespace

QVR_BENCHMARK_MAIN()
