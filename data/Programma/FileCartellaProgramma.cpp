#include "data/Programma/FileProgramma.h"

#include "platform/shell/ShellLink.h"

namespace qvr::programma {

namespace {

// In the order the build writes them.
const FileProgramma kFileProgramma[] = {
    {"qvr.ini", ScriviOpzioniPredefinite},           // the default options
    {"docemail.rtf", ScriviModelloEmail},            // the mail archive's template
    {"firstex.exc", ScriviMarcatorePrimaEsecuzione}, // the first-run marker
    {"leggimi.htm", ScriviLeggimi},                  // the readme
    {kFileIconaProgramma, ScriviIcona},              // "qvr.svg"
    {"query", ScriviInterrogazioniStatistiche},      // the folder of the statistics queries
    {"help", ScriviGuida},                           // the folder of the help pages
};

} // namespace

std::span<const FileProgramma> FileCartellaProgramma()
{
    return kFileProgramma;
}

} // namespace qvr::programma
