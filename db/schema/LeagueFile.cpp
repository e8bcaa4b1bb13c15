// The entry that creates a whole, empty league file.
#include "db/schema/DatabaseFileCreation.h"
#include "db/schema/LeagueSchema.h"
#include "db/schema/ExpectedTables.h"

namespace qvr {

// Serves two uses: CreaArchivioLega runs these steps to make a real file, and NewLeagueFileTables
// runs them through TablesBuiltBy only to learn the layouts. A step listed here must therefore do
// nothing but make a table; relations and queries are added by CreaArchivioLega instead.
const QList<schema::SchemaStep> &schema::LeagueFileTableBuilders()
{
    // Alphabetically.
    static const QList<SchemaStep> builders{
        CreaTabellaAccoppiamento,
        CreaTabellaAlboCompetizione,
        CreaTabellaAlboFantasquadra,
        CreaTabellaAlboPosizione,
        CreaTabellaCacheFantasquadra,
        CreaTabellaCacheNomelega,
        CreaTabellaCampo,
        CreaTabellaCampoValore,
        CreaTabellaCompetizione,
        CreaTabellaDivComp,
        CreaTabellaDivisione,
        CreaTabellaDocCategoria,
        CreaTabellaDocumento,
        CreaTabellaEntryInBilancio,
        CreaTabellaFantasquadra,
        CreaTabellaFascia,
        CreaTabellaFormazione,
        CreaTabellaGiornata,
        CreaTabellaGirone,
        CreaTabellaGironeUsaClassifica,
        CreaTabellaGruppo,
        CreaTabellaGruppoUsaClassifica,
        CreaTabellaIncontro,
        CreaTabellaInvioFormazioni,
        CreaTabellaInvioRisultati,
        CreaTabellaIscritta,
        CreaTabellaIscrittaPassaggio,
        CreaTabellaLega,
        CreaTabellaModulo,
        CreaTabellaModuloAmmesso,
        CreaTabellaOpzione,
        CreaTabellaPassaGirone,
        CreaTabellaPassaGruppo,
        CreaTabellaPiazzamento,
        CreaTabellaSito,
        CreaTabellaSitoQuery,
        CreaTabellaSitoVariabili,
        CreaTabellaTabellaCentrocampoDiffe,
        CreaTabellaTabellaCentrocampoMedia,
        CreaTabellaTabellaDifesa,
        CreaTabellaTabellaGol,
        CreaTabellaTabellaGolSupple,
        CreaTabellaTabellaNumCentrocampisti,
        CreaTabellaTabellaNumDifensori,
        CreaTabellaTabellaPortiere,
        CreaTabellaTabellino,
        CreaTabellaTesserato,
        CreaTabellaTipoClassifica,
        CreaTabellaTipoIncontro,
    };
    return builders;
}

// Tables and relations cannot be interleaved in the builders' order: R_TipoIncontroIncontro has
// TipoIncontro as parent, whose builder runs last, long after that of its child Incontro. Hence
// the relations wait for the complete list of tables.
bool CreaArchivioLega(dao::DBEngine &engine, const QString &path, QString &errorText)
{
    // The tables, then the relations (which need every table), then the stored queries.
    static const QList<schema::SchemaStep> steps =
        schema::LeagueFileTableBuilders() + QList<schema::SchemaStep>{CreaRelazioniLega, CreaQueryLega};
    // The joined list is a separate one made once, so the builders' own list stays free of the two
    // added steps. A failure is reported through the returned value and errorText.
    return schema::creaFileDatabase(engine, path, steps, errorText);
}

} // namespace qvr
