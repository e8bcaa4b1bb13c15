// The entry that creates a whole, empty player archive.
#include "db/schema/ArchiveSchema.h"
#include "db/schema/DatabaseFileCreation.h"

namespace qvr {

bool CreaArchivioA(dao::DBEngine &engine, const QString &path, QString &errorText)
{
    // The tables alphabetically, then the relations, then the stored queries.
    static const QList<schema::SchemaStep> steps{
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
        CreaRelazioniArchivioA,
        CreaQueryArchivioA,
    };
    return schema::creaFileDatabase(engine, path, steps, errorText);
}

} // namespace qvr
