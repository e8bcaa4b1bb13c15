#pragma once
// The benchmarks' main: the process's memory and time zone set up as the program's main sets
// them up, then every registered benchmark run.
#include "platform/locale/FusoOrario.h"
#include "platform/memory/MemoryReuse.h"
#include "platform/ui/gui/ProgramStyle.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace qvr::bench {

inline int EseguiBenchmark(int argc, char **argv)
{
    TrattieniMemoriaLiberata();
    LeggiFusoOrarioUnaVolta();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace qvr::bench

// For the benchmarks that need no application object.
#define QVR_BENCHMARK_MAIN()                                                                                           \
    int main(int argc, char **argv) { return qvr::bench::EseguiBenchmark(argc, argv); }

// For the benchmarks that need an application object without windows: those that find the
// program folder (the round-robin templates of the season fixture) or run an event loop.
#define QVR_BENCHMARK_CORE_MAIN()                                                                                      \
    int main(int argc, char **argv)                                                                                    \
    {                                                                                                                  \
        QCoreApplication app(argc, argv);                                                                              \
        return qvr::bench::EseguiBenchmark(argc, argv);                                                                \
    }

// For the benchmarks of windows: an application object with the program's style, on the
// offscreen platform unless the caller chose one (the start benchmark runs on a virtual display
// too). The file using it includes <QApplication>.
#define QVR_BENCHMARK_GUI_MAIN()                                                                                       \
    int main(int argc, char **argv)                                                                                    \
    {                                                                                                                  \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))                                                            \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                                                   \
        QApplication app(argc, argv);                                                                                  \
        qvr::ui::installProgramStyle(app);                                                                             \
        return qvr::bench::EseguiBenchmark(argc, argv);                                                                \
    }
