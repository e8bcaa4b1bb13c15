/*
 * Pairs each listed competition of the open league with seven formations, finding each formation's
 * record by its three numbers and admitting it by ID.
 */
#include "tests/support/ModuliAmmessi.h"

#include "db/core/LeagueDb.h"
#include "db/records/cModulo.h"
#include "db/settings/CompetitionLists.h"
#include "db/settings/Formations.h"

namespace qvr::test {

void AmmettiModuliNuovaLega(LeagueDb &db)
{
    static const int moduli[][3] = {{3, 4, 3}, {3, 5, 2}, {4, 3, 3}, {4, 4, 2}, {4, 5, 1}, {5, 3, 2}, {5, 4, 1}};
    QList<cCompetizione> competizioni;
    ListaCompetizioni(db, competizioni);
    for (const cCompetizione &comp : competizioni)
        for (const auto &x : moduli) {
            // Declared inside the loop so that each lookup starts from a fresh record.
            cModulo trovato;
            CercaModulo(db, trovato, qint16(x[0]), qint16(x[1]), qint16(x[2]));
            AggiungiModuloAmmesso(db, {comp.ID, trovato.ID, 0, 0});
        }
}

} // namespace qvr::test
