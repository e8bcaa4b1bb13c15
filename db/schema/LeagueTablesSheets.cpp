// Tables of the league file: match sheets, registrations, standing criteria and match kinds.
#include "db/schema/LeagueSchema.h"
#include "db/schema/TableLayout.h"

namespace qvr {

using namespace schema;

// The continuation of each main list is a memo: a list longer than its first column keeps
// every entry.
bool CreaTabellaTabellino(dao::Database &database, QString &errorText)
{
    static const TableLayout spec = table("Tabellino",
        {
            longField("IDIncontro").def("0").req(),
            longField("IDSquadra").def("0").req(),
            longField("IDLega").def("0").req(),
            text("Lista", 254).zeroLength(),
            memo("Lista2").zeroLength(),
            text("Ruolo", 254).zeroLength(),
            memo("Ruolo2").zeroLength(),
            text("Voto", 254).zeroLength(),
            memo("Voto2").zeroLength(),
            text("Modif", 254).zeroLength(),
            memo("Modif2").zeroLength(),
            text("Tot", 254).zeroLength(),
            memo("Tot2").zeroLength(),
            boolean("Supplementari").def("No"),
            text("ListaSupplementari", 254).zeroLength(),
            text("VotoSupplementari", 254).zeroLength(),
            dbl("FattoreCampoSupplementari").def("0"),
            dbl("ParzialeSquadraSupplementari").def("0"),
            integer("GolSupplementari").def("0"),
            boolean("Rigori").def("No"),
            text("ListaRigori", 254).zeroLength(),
            text("VotoRigori", 254).zeroLength(),
            integer("GolRigori").def("0"),
            dbl("ParzialeSquadra").def("0"),
            boolean("ParzialeSquadraEsiste"),
            dbl("FattoreCampo").def("0"),
            boolean("FattoreCampoEsiste"),
            dbl("ModPortiere").def("0"),
            boolean("ModPortiereEsiste"),
            dbl("ModDifesa").def("0"),
            boolean("ModDifesaEsiste"),
            dbl("ModCentrocampo").def("0"),
            boolean("ModCentrocampoEsiste"),
            dbl("ModAttacco").def("0"),
            boolean("ModAttaccoEsiste"),
            dbl("ModModulo").def("0"),
            boolean("ModModuloEsiste"),
            dbl("ModM1Pers").def("0"),
            boolean("ModM1PersEsiste"),
            dbl("ModM2Pers").def("0"),
            boolean("ModM2PersEsiste"),
            dbl("ModM3Pers").def("0"),
            boolean("ModM3PersEsiste"),
            dbl("TotaleSquadra").def("0"),
            boolean("TotaleSquadraEsiste"),
            dbl("Gol").def("0"),
            boolean("GolEsiste"),
        },
        {
            index("IDIncontro", {"IDIncontro"}),
            index("IDLega", {"IDLega"}),
            index("IDSquadra", {"IDSquadra"}),
            primaryKey({"IDIncontro", "IDSquadra", "IDLega"}),
        });
    return CreaTabella(database, spec, errorText);
}

bool CreaTabellaTesserato(dao::Database &database, QString &errorText)
{
    static const TableLayout spec = table("Tesserato",
        {
            counter("ID"),
            longField("IDGiocatore").def("0").req(),
            longField("IDSquadra").def("0").req(),
            byteField("Ruolo").def("0").req(),
            integer("AnnoDiContratto").def("0"),
            boolean("Venduto").def("No").req(),
            integer("InizioInfortunio").def("-1"),
            longField("CostoAcq").def("0"),
            longField("CostoCess").def("0"),
            longField("IDSostituito"),
        },
        {
            index("FantasquadraTesserato", {"IDSquadra"}),
            primaryKey({"ID"}),
        });
    return CreaTabella(database, spec, errorText);
}

bool CreaTabellaTipoClassifica(dao::Database &database, QString &errorText)
{
    static const TableLayout spec = table("TipoClassifica",
        {
            longField("Codice").def("0").req(),
            text("Descrizione", 60),
        },
        {
            uniqueIndex("Codice", {"Codice"}),
            primaryKey({"Codice"}),
        });
    return CreaTabella(database, spec, errorText);
}

bool CreaTabellaTipoIncontro(dao::Database &database, QString &errorText)
{
    static const TableLayout spec = table("TipoIncontro",
        {
            longField("ID").def("0"),
            text("Desc", 255).zeroLength(),
        },
        {
            index("ID", {"ID"}),
            primaryKey({"ID"}),
        });
    return CreaTabella(database, spec, errorText);
}

} // namespace qvr
