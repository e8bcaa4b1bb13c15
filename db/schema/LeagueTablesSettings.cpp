// Tables of the league file: the league settings row, formations, the sending tables, the
// league options and the web-site settings.
#include "db/schema/LeagueSchema.h"
#include "db/schema/TableLayout.h"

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

bool CreaTabellaLega(dao::Database &database, QString &errorText)
{
    // The columns of every stored file, in their order: a new one goes last, where the upgrade
    // that gives it to older files puts it.
    static const QList<FieldLayout> campi{
        text("Nome", 40).req(),
        byteField("Stagione").def("0").req(),
        integer("AnnoArchivio").def("0").req(),
        text("NomeArchivio", 20).req(),
        dbl("Versione").def("3"),
        boolean("RoseLibere").def("No"),
        byteField("GiocatoriInRosaP").def("1"),
        byteField("GiocatoriInRosaD").def("1"),
        byteField("GiocatoriInRosaC").def("1"),
        byteField("GiocatoriInRosaA").def("1"),
        boolean("PossibileAggiungereSquadre").def("No"),
        byteField("NumeroSquadre").def("8").req(),
        integer("MaxExtracomunitari").def("-1"),
        boolean("ObbligaSvincolo").def("No"),
        longField("CostoAcquistoP").def("0"),
        longField("CostoAcquistoD").def("0"),
        longField("CostoAcquistoC").def("0"),
        longField("CostoAcquistoA").def("0"),
        longField("CostoInfortunatoP").def("0"),
        longField("CostoInfortunatoD").def("0"),
        longField("CostoInfortunatoC").def("0"),
        longField("CostoInfortunatoA").def("0"),
        longField("CostoPrestitoP").def("0"),
        longField("CostoPrestitoD").def("0"),
        longField("CostoPrestitoC").def("0"),
        longField("CostoPrestitoA").def("0"),
        boolean("GiocatoriDuplicati").def("No"),
        boolean("RecuperaCrediti").def("Yes"),
        byteField("PercentualeRecupero").def("50"),
        boolean("GestioneEconomicaStileGazzetta").def("No").req(),
        longField("CreditiIniziali").def("240"),
        longField("CreditiTotali").def("300"),
        longField("UnitaMinimaCrediti"),
        boolean("UnGiocatoreCosto0"),
        boolean("UtilizzaTutti6"),
        boolean("Approssima"),
        boolean("RecuperaCreditiTutti"),
        byteField("PercentualeRecuperoTutti").def("0"),
        boolean("LINoPrestito"),
        boolean("ArrotondaPerEccesso"),
        byteField("PercentualeRecuperoEstero").def("0"),
        byteField("PercentualeRecuperoEliminata").def("0"),
        longField("IDLega").def("0"),
        boolean("VincoloML"),
        dateTime("VincoloData"),
    };
    static const TableLayout spec = table("Lega", campi, {primaryKey({"Nome", "Stagione"})});
    return CreaTabella(database, spec, errorText);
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
