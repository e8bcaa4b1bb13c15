// The competition rules table of the league file: one row per competition with every rule
// that the calculation applies to it.
#include "db/schema/ColumnListTable.h"
#include "db/schema/LeagueSchema.h"
#include "db/schema/TableLayout.h"
#include "db/settings/CompetitionColumns.h"

namespace qvr {

using namespace schema;

const TableLayout &schema::LayoutCompetizione()
{
    // Every column of the rules list, in the order of their places; older files receive the
    // later ones from the upgrade at load.
    static const TableLayout spec = table("Competizione", campiDellaLista(ColonneCompetizione()),
                                          {
                                              index("ID", {"ID"}),
                                              index("Nome", {"Nome"}),
                                              primaryKey({"ID"}),
                                          });
    return spec;
}

bool CreaTabellaCompetizione(dao::Database &database, QString &errorText)
{
    return CreaTabella(database, schema::LayoutCompetizione(), errorText);
}

} // namespace qvr
