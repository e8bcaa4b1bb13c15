// Tables of the league file: the league settings row, formations, the sending tables, the
// league options and the web-site settings.
#include "db/schema/ColumnListTable.h"
#include "db/schema/LeagueSchema.h"
#include "db/schema/TableLayout.h"
#include "db/settings/LeagueColumns.h"

namespace qvr {

namespace {
namespace THIS_FILE {

// InvioFormazioni and InvioRisultati have the same shape. IDFrom has no index named after its
// relation: the two relations are declared one-to-one and not enforced.
schema::TableLayout sendingTable(const char *name)
{
    return schema::table(name,
                         {
                             schema::longField("IDFrom").def("0").req(),
                             schema::longField("IDTo").def("0").req(),
                             schema::byteField("Modo").def("0"),
                         },
                         {
                             schema::index("IDFrom", {"IDFrom"}),
                             schema::index("IDTo", {"IDTo"}),
                             schema::primaryKey({"IDFrom", "IDTo"}),
                         });
}

} // namespace THIS_FILE
} // namespace

bool CreaTabellaInvioFormazioni(dao::Database &database, QString &errorText)
{
    static const schema::TableLayout spec = THIS_FILE::sendingTable("InvioFormazioni");
    return schema::CreaTabella(database, spec, errorText);
}

bool CreaTabellaInvioRisultati(dao::Database &database, QString &errorText)
{
    static const schema::TableLayout spec = THIS_FILE::sendingTable("InvioRisultati");
    return schema::CreaTabella(database, spec, errorText);
}

const schema::TableLayout &schema::LayoutLega()
{
    // Every column of the settings list, in the order of their places: those of every stored
    // file, then a new one, where the upgrade that gives it to older files puts it.
    static const TableLayout spec =
        schema::table("Lega", schema::campiDellaLista(ColonneLega()), {schema::primaryKey({"Nome", "Stagione"})});
    return spec;
}

bool CreaTabellaLega(dao::Database &database, QString &errorText)
{
    return schema::CreaTabella(database, schema::LayoutLega(), errorText);
}

bool CreaTabellaModulo(dao::Database &database, QString &errorText)
{
    static const schema::TableLayout spec =
        schema::table("Modulo",
                      {
                          schema::counter("ID"),
                          schema::byteField("NumDife").def("0").req(),
                          schema::byteField("NumCent").def("0").req(),
                          schema::byteField("NumAtta").def("0").req(),
                      },
                      {
                          schema::index("ModKey", {"NumDife", "NumCent", "NumAtta"}),
                          schema::primaryKey({"ID"}),
                      });
    return schema::CreaTabella(database, spec, errorText);
}

bool CreaTabellaModuloAmmesso(dao::Database &database, QString &errorText)
{
    static const schema::TableLayout spec =
        schema::table("ModuloAmmesso",
                      {
                          schema::longField("IDCompetizione").def("0").req(),
                          schema::longField("IDModulo").def("0").req(),
                          schema::dbl("Modif").def("0"),
                          schema::dbl("ModifAvv").def("0"),
                      },
                      {
                          schema::index("CompetizioneModuloAmmesso", {"IDCompetizione"}),
                          schema::index("IDCompetizione", {"IDCompetizione"}),
                          schema::index("IDModulo", {"IDModulo"}),
                          schema::index("ModuloModuloAmmesso", {"IDModulo"}),
                          schema::primaryKey({"IDCompetizione", "IDModulo"}),
                      });
    return schema::CreaTabella(database, spec, errorText);
}

bool CreaTabellaOpzione(dao::Database &database, QString &errorText)
{
    static const schema::TableLayout spec = schema::table("Opzione",
                                                          {
                                                              schema::text("Nome", 50),
                                                              schema::text("Valore", 250).zeroLength(),
                                                          },
                                                          {
                                                              schema::index("ID", {"Nome"}),
                                                              schema::primaryKey({"Nome"}),
                                                          });
    return schema::CreaTabella(database, spec, errorText);
}

const schema::TableLayout &schema::LayoutSito()
{
    static const TableLayout spec =
        schema::table("Sito",
                      {
                          schema::text("Skin", 50),
                          schema::text("Cartella", 254).zeroLength(),
                          schema::text("FTPServer", 254).zeroLength(),
                          schema::text("FTPFolder", 254).zeroLength(),
                          schema::text("FTPUsername", 50).zeroLength(),
                          schema::text("FTPPassword", 255).zeroLength(), // sealed: longer than the password
                          schema::boolean("PASV"),
                      },
                      {
                          schema::primaryKey({"Skin"}),
                      });
    return spec;
}

bool CreaTabellaSito(dao::Database &database, QString &errorText)
{
    return schema::CreaTabella(database, schema::LayoutSito(), errorText);
}

bool CreaTabellaSitoQuery(dao::Database &database, QString &errorText)
{
    static const schema::TableLayout spec = schema::table("SitoQuery",
                                                          {
                                                              schema::integer("ID").def("0"),
                                                              schema::text("Nome", 255).zeroLength(),
                                                          },
                                                          {
                                                              schema::primaryKey({"ID"}),
                                                          });
    return schema::CreaTabella(database, spec, errorText);
}

bool CreaTabellaSitoVariabili(dao::Database &database, QString &errorText)
{
    static const schema::TableLayout spec = schema::table("SitoVariabili",
                                                          {
                                                              schema::text("Nome", 50),
                                                              schema::text("Valore", 254).zeroLength(),
                                                          },
                                                          {
                                                              schema::primaryKey({"Nome"}),
                                                          });
    return schema::CreaTabella(database, spec, errorText);
}

} // namespace qvr
