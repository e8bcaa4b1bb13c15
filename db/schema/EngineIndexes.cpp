/*
 * Describes the engine's two indexes as statics built on first use, lists copies of both, and
 * writes the clause that makes a read go through one of them.
 */
#include "db/schema/EngineIndexes.h"

#include "platform/dao/Database.h"

namespace qvr::schema {

const dao::EngineIndex &IndiceGiornataGiocaIn()
{
    static const dao::EngineIndex indice{"qvr_GiocaIn$Giornata", "GiocaIn", "Giornata", {"IDGiocatore", "IDSquadra", "IDPunteggio"}};
    return indice;
}

const dao::EngineIndex &IndiceSquadraFormazione()
{
    static const dao::EngineIndex indice{
        "qvr_Formazione$IDSquadra",
        "Formazione",
        "IDSquadra",
        {"IDIncontro", "IDGioc", "Pos", "Rig", "Entrato", "EntratoRiserva", "Manuale", "IDLega", "IDSquadra"}};
    return indice;
}

QList<dao::EngineIndex> IndiciMotore()
{
    return {IndiceGiornataGiocaIn(), IndiceSquadraFormazione()};
}

QString LetturaConIndice(const dao::Database &database, const dao::EngineIndex &indice)
{
    // SQLite refuses a statement whose INDEXED BY names an index it cannot find, so the lookup
    // comes first.
    if (!database.HasEngineIndex(indice))
        return {};
    return QStringLiteral(" INDEXED BY [%1]").arg(QLatin1String(indice.name));
}

} // namespace qvr::schema
