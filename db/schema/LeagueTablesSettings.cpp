// Tables of the league file: the league settings row, formations, the sending tables, the
// league options and the web-site settings.
#include "db/schema/ColumnListTable.h"
#include "db/schema/LeagueSchema.h"
#include "db/schema/TableLayout.h"
#include "db/settings/LeagueColumns.h"

namespace qvr {

using namespace schema;

namespace {
namespace THIS_FILE {

// InvioFormazioni and InvioRisultati have the same shape. IDFrom has no index named after its
// relation: the two relations are declared one-to-one and not enforced.
TableLayout sendingTable(const char *name)
{
    return table(name,
        {
            longField("IDFrom").def("0").req(),
            longField("IDTo").def("0").req(),
            byteField("Modo").def("0"),
        },
        {
            index("IDFrom", {"IDFrom"}),
            index("IDTo", {"IDTo"}),
            primaryKey({"IDFrom", "IDTo"}),
        });
}

} // namespace THIS_FILE
} // namespace

bool CreaTabellaInvioFormazioni(dao::Database &database, QString &errorText)
{
    static const TableLayout spec = THIS_FILE::sendingTable("InvioFormazioni");
    return CreaTabella(database, spec, errorText);
}

bool CreaTabellaInvioRisultati(dao::Database &database, QString &errorText)
{
    static const TableLayout spec = THIS_FILE::sendingTable("InvioRisultati");
    return CreaTabella(database, spec, errorText);
}

const TableLayout &schema::LayoutLega()
{
    // Every column of the settings list, in the order of their places: those of every stored
    // file, then a new one, where the upgrade that gives it to older files puts it.
    static const TableLayout spec = table("Lega", campiDellaLista(ColonneLega()), {primaryKey({"Nome", "Stagione"})});
    return spec;
}

bool CreaTabellaLega(dao::Database &database, QString &errorText)
{
    return CreaTabella(database, schema::LayoutLega(), errorText);
}

bool CreaTabellaModulo(dao::Database &database, QString &errorText)
{
    static const TableLayout spec = table("Modulo",
        {
            counter("ID"),
            byteField("NumDife").def("0").req(),
            byteField("NumCent").def("0").req(),
            byteField("NumAtta").def("0").req(),
        },
        {
            index("ModKey", {"NumDife", "NumCent", "NumAtta"}),
            primaryKey({"ID"}),
        });
    return CreaTabella(database, spec, errorText);
}

bool CreaTabellaModuloAmmesso(dao::Database &database, QString &errorText)
{
    static const TableLayout spec = table("ModuloAmmesso",
        {
            longField("IDCompetizione").def("0").req(),
            longField("IDModulo").def("0").req(),
            dbl("Modif").def("0"),
            dbl("ModifAvv").def("0"),
        },
        {
            index("CompetizioneModuloAmmesso", {"IDCompetizione"}),
            index("IDCompetizione", {"IDCompetizione"}),
            index("IDModulo", {"IDModulo"}),
            index("ModuloModuloAmmesso", {"IDModulo"}),
            primaryKey({"IDCompetizione", "IDModulo"}),
        });
    return CreaTabella(database, spec, errorText);
}

bool CreaTabellaOpzione(dao::Database &database, QString &errorText)
{
    static const TableLayout spec = table("Opzione",
        {
            text("Nome", 50),
            text("Valore", 250).zeroLength(),
        },
        {
            index("ID", {"Nome"}),
            primaryKey({"Nome"}),
        });
    return CreaTabella(database, spec, errorText);
}

const TableLayout &schema::LayoutSito()
{
    static const TableLayout spec = table("Sito",
        {
            text("Skin", 50),
            text("Cartella", 254).zeroLength(),
            text("FTPServer", 254).zeroLength(),
            text("FTPFolder", 254).zeroLength(),
            text("FTPUsername", 50).zeroLength(),
            text("FTPPassword", 255).zeroLength(),  // sealed: longer than the password
            boolean("PASV"),
        },
        {
            primaryKey({"Skin"}),
        });
    return spec;
}

bool CreaTabellaSito(dao::Database &database, QString &errorText)
{
    return CreaTabella(database, schema::LayoutSito(), errorText);
}

bool CreaTabellaSitoQuery(dao::Database &database, QString &errorText)
{
    static const TableLayout spec = table("SitoQuery",
        {
            integer("ID").def("0"),
            text("Nome", 255).zeroLength(),
        },
        {
            primaryKey({"ID"}),
        });
    return CreaTabella(database, spec, errorText);
}

bool CreaTabellaSitoVariabili(dao::Database &database, QString &errorText)
{
    static const TableLayout spec = table("SitoVariabili",
        {
            text("Nome", 50),
            text("Valore", 254).zeroLength(),
        },
        {
            primaryKey({"Nome"}),
        });
    return CreaTabella(database, spec, errorText);
}

} // namespace qvr
