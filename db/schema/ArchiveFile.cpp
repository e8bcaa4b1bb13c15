// The entry that creates a whole, empty player archive.
#include "db/schema/ArchiveSchema.h"
#include "db/schema/DatabaseFileCreation.h"
#include "db/schema/ExpectedTables.h"

namespace qvr {

const QList<schema::SchemaStep> &schema::ArchiveTableBuilders()
{
    // Alphabetically.
    static const QList<SchemaStep> builders{
        CreaTabellaArchivio,
        CreaTabellaGiocaIn,
        CreaTabellaGiocatoreA,
        CreaTabellaGiornataDiA,
        CreaTabellaIncontraInA,
        CreaTabellaPunteggio,
        CreaTabellaSerieQuotidiani,
        CreaTabellaSquadraDiA,
        CreaTabellaStatistiche,
        CreaTabellaStatisticheInfo,
        CreaTabellaStatisticheTesserato,
        CreaTabellaStatisticheTopFlop,
        CreaTabellaStatisticheTopFlopInfo,
        CreaTabellaStorico,
        CreaTabellaTutti6,
    };
    return builders;
}

bool CreaArchivioA(dao::DBEngine &engine, const QString &path, QString &errorText)
{
    // The tables, then the relations, then the stored queries.
    static const QList<schema::SchemaStep> steps =
        schema::ArchiveTableBuilders() + QList<schema::SchemaStep>{CreaRelazioniArchivioA, CreaQueryArchivioA};
    return schema::creaFileDatabase(engine, path, steps, errorText);
}

} // namespace qvr
