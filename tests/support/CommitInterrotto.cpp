#include "tests/support/CommitInterrotto.h"

#include "tests/support/SistemaFileOsservato.h"

#include <sqlite3.h>

#include <csignal>

namespace qvr::test {

namespace {

MomentoDelCommit g_momento = MomentoDelCommit::FlushDiUnDatabase;
int g_volte = 0; // how many of the moment are still to come, the last ending the process; 0 when none

// Whether `evento` of a file opened with `flags` is the moment looked for.
bool momento(SistemaFileOsservato::Evento evento, int flags)
{
    using Evento = SistemaFileOsservato::Evento;
    switch (g_momento) {
    case MomentoDelCommit::SuperGiornaleSulDisco:
        return evento == Evento::DopoIlFlush && (flags & SQLITE_OPEN_SUPER_JOURNAL) != 0;
    case MomentoDelCommit::ScritturaDiUnDatabase:
        return evento == Evento::DopoLaScrittura && (flags & SQLITE_OPEN_MAIN_DB) != 0;
    case MomentoDelCommit::FlushDiUnDatabase:
        return evento == Evento::PrimaDelFlush && (flags & SQLITE_OPEN_MAIN_DB) != 0;
    }
    return false;
}

} // namespace

void PreparaUccisioneNelCommit()
{
    // Left installed for the rest of the process, which it ends.
    static SistemaFileOsservato sistema(
        [](SistemaFileOsservato::Evento evento, const SistemaFileOsservato::File &file) {
            if (g_volte > 0 && momento(evento, file.flags) && --g_volte == 0)
                std::raise(SIGKILL);
        });
}

void UccidiNelCommit(MomentoDelCommit momento, int volta)
{
    g_momento = momento;
    g_volte = volta;
}

} // namespace qvr::test
