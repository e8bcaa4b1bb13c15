// The competition rules table of the league file: one row per competition with every rule
// that the calculation applies to it.
#include "db/schema/ColumnListTable.h"
#include "db/schema/LeagueSchema.h"
#include "db/schema/TableLayout.h"
#include "db/settings/CompetitionColumns.h"

namespace qvr {

const schema::TableLayout &schema::LayoutCompetizione()
{
    // Every column of the rules list, in the order of their places; older files receive the
    // later ones from the upgrade at load.
    static const TableLayout spec = schema::table("Competizione", schema::campiDellaLista(ColonneCompetizione()),
                                                  {
                                                      schema::index("ID", {"ID"}),
                                                      schema::index("Nome", {"Nome"}),
                                                      schema::primaryKey({"ID"}),
                                                  });
    return spec;
}

bool CreaTabellaCompetizione(dao::Database &database, QString &errorText)
{
    return schema::CreaTabella(database, schema::LayoutCompetizione(), errorText);
}

} // namespace qvr
