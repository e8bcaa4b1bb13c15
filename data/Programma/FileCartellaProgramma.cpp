#include "data/Programma/FileProgramma.h"

#include "platform/fs/ProgramFolderReaders.h"

namespace qvr::programma {

namespace {

// In the order the build writes them; each name is one of fs::elenco, which its readers take too.
const FileProgramma kFileProgramma[] = {
    {fs::elenco::Opzioni, ScriviOpzioniPredefinite},
    {fs::elenco::ModelloEmail, ScriviModelloEmail},
    {fs::elenco::PrimaEsecuzione, ScriviMarcatorePrimaEsecuzione},
    {fs::elenco::Leggimi, ScriviLeggimi},
    {fs::elenco::Icona, ScriviIcona},
    {fs::elenco::Interrogazioni, ScriviInterrogazioniStatistiche},
    {fs::elenco::Guida, ScriviGuida},
};

} // namespace

std::span<const FileProgramma> FileCartellaProgramma()
{
    return kFileProgramma;
}

} // namespace qvr::programma
