// The eight competition band tables of the league file: each row ties one band (a Fascia row)
// to one competition's table of goals, extra-time goals or a modifier.
#include "db/schema/LeagueSchema.h"
#include "db/schema/TableLayout.h"

namespace qvr {

namespace {
namespace THIS_FILE {

// All eight share their two fields. Seven also carry an index on each field named after the
// relation that uses it ("Competizione" or "Fascia" followed by the table's name); the
// extra-time goal table has no relation and so no such index. The primary key holds the
// competition first: the storage layer seeks it in that order.
schema::TableLayout bandTable(const char *name, bool hasRelations)
{
    QList<schema::IndexLayout> indexes;
    if (hasRelations) {
        const QByteArray competition = "Competizione" + QByteArray(name);
        const QByteArray band = "Fascia" + QByteArray(name);
        indexes << schema::index(competition.constData(), {"IDCompetizione"})
                << schema::index(band.constData(), {"IDFascia"});
    }
    indexes << schema::index("IDCompetizione", {"IDCompetizione"}) << schema::index("IDFascia", {"IDFascia"})
            << schema::primaryKey({"IDCompetizione", "IDFascia"});
    return schema::table(name,
                         {
                             schema::longField("IDCompetizione").def("0").req(),
                             schema::longField("IDFascia").def("0").req(),
                         },
                         indexes);
}

} // namespace THIS_FILE
} // namespace

bool CreaTabellaTabellaCentrocampoDiffe(dao::Database &database, QString &errorText)
{
    static const schema::TableLayout spec = THIS_FILE::bandTable("TabellaCentrocampoDiffe", true);
    return schema::CreaTabella(database, spec, errorText);
}

bool CreaTabellaTabellaCentrocampoMedia(dao::Database &database, QString &errorText)
{
    static const schema::TableLayout spec = THIS_FILE::bandTable("TabellaCentrocampoMedia", true);
    return schema::CreaTabella(database, spec, errorText);
}

bool CreaTabellaTabellaDifesa(dao::Database &database, QString &errorText)
{
    static const schema::TableLayout spec = THIS_FILE::bandTable("TabellaDifesa", true);
    return schema::CreaTabella(database, spec, errorText);
}

bool CreaTabellaTabellaGol(dao::Database &database, QString &errorText)
{
    static const schema::TableLayout spec = THIS_FILE::bandTable("TabellaGol", true);
    return schema::CreaTabella(database, spec, errorText);
}

bool CreaTabellaTabellaGolSupple(dao::Database &database, QString &errorText)
{
    static const schema::TableLayout spec = THIS_FILE::bandTable("TabellaGolSupple", false);
    return schema::CreaTabella(database, spec, errorText);
}

bool CreaTabellaTabellaNumCentrocampisti(dao::Database &database, QString &errorText)
{
    static const schema::TableLayout spec = THIS_FILE::bandTable("TabellaNumCentrocampisti", true);
    return schema::CreaTabella(database, spec, errorText);
}

bool CreaTabellaTabellaNumDifensori(dao::Database &database, QString &errorText)
{
    static const schema::TableLayout spec = THIS_FILE::bandTable("TabellaNumDifensori", true);
    return schema::CreaTabella(database, spec, errorText);
}

bool CreaTabellaTabellaPortiere(dao::Database &database, QString &errorText)
{
    static const schema::TableLayout spec = THIS_FILE::bandTable("TabellaPortiere", true);
    return schema::CreaTabella(database, spec, errorText);
}

} // namespace qvr
