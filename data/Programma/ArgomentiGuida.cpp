/*
 * Joins the help topics of the separate sections into one list, built on the first call and then
 * shared by reference for the rest of the run.
 */
#include "data/Programma/ArgomentiGuida.h"
#include "data/Programma/ArgomentiGuidaSezioni.h"

namespace qvr::programma {

const QList<ArgomentoGuida> &ArgomentiGuida()
{
    static const QList<ArgomentoGuida> argomenti = [] {
        QList<ArgomentoGuida> tutti;
        // The order here is the order of the joined list; nothing sorts it or looks for a context
        // number given twice. The functions must keep one common signature, or the type of the
        // braced list cannot be deduced.
        for (auto sezione : {ArgomentiProgramma, ArgomentiLega, ArgomentiMercato, ArgomentiGiornata,
                             ArgomentiArchivio, ArgomentiViste, ArgomentiServizi})
            tutti += sezione();
        return tutti;
    }();
    return argomenti;
}

} // namespace qvr::programma
