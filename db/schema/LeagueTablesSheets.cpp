// Tables of the league file: match sheets, registrations, standing criteria and match kinds.
#include "db/schema/LeagueSchema.h"
#include "db/schema/TableLayout.h"

namespace qvr {

// The continuation of each main list is a memo: a list longer than its first column keeps
// every entry.
bool CreaTabellaTabellino(dao::Database &database, QString &errorText)
{
    // Built on the first call and reused by later ones. table() numbers the fields in list order
    // (IDIncontro 1, IDSquadra 2, IDLega 3, Lista 4), so a field put in the middle shifts the
    // position of those after it. The three IDs form the key together: a second row with the same
    // match, squad and league is refused, while one match can have a row for each squad. The value
    // columns default to 0 and their Esiste companions carry no default expression, so a 0 by
    // itself does not tell a stored zero from a value that was not written.
    static const schema::TableLayout spec = schema::table("Tabellino",
                                                          {
                                                              schema::longField("IDIncontro").def("0").req(),
                                                              schema::longField("IDSquadra").def("0").req(),
                                                              schema::longField("IDLega").def("0").req(),
                                                              schema::text("Lista", 254).zeroLength(),
                                                              schema::memo("Lista2").zeroLength(),
                                                              schema::text("Ruolo", 254).zeroLength(),
                                                              schema::memo("Ruolo2").zeroLength(),
                                                              schema::text("Voto", 254).zeroLength(),
                                                              schema::memo("Voto2").zeroLength(),
                                                              schema::text("Modif", 254).zeroLength(),
                                                              schema::memo("Modif2").zeroLength(),
                                                              schema::text("Tot", 254).zeroLength(),
                                                              schema::memo("Tot2").zeroLength(),
                                                              schema::boolean("Supplementari").def("No"),
                                                              schema::text("ListaSupplementari", 254).zeroLength(),
                                                              schema::text("VotoSupplementari", 254).zeroLength(),
                                                              schema::dbl("FattoreCampoSupplementari").def("0"),
                                                              schema::dbl("ParzialeSquadraSupplementari").def("0"),
                                                              schema::integer("GolSupplementari").def("0"),
                                                              schema::boolean("Rigori").def("No"),
                                                              schema::text("ListaRigori", 254).zeroLength(),
                                                              schema::text("VotoRigori", 254).zeroLength(),
                                                              schema::integer("GolRigori").def("0"),
                                                              schema::dbl("ParzialeSquadra").def("0"),
                                                              schema::boolean("ParzialeSquadraEsiste"),
                                                              schema::dbl("FattoreCampo").def("0"),
                                                              schema::boolean("FattoreCampoEsiste"),
                                                              schema::dbl("ModPortiere").def("0"),
                                                              schema::boolean("ModPortiereEsiste"),
                                                              schema::dbl("ModDifesa").def("0"),
                                                              schema::boolean("ModDifesaEsiste"),
                                                              schema::dbl("ModCentrocampo").def("0"),
                                                              schema::boolean("ModCentrocampoEsiste"),
                                                              schema::dbl("ModAttacco").def("0"),
                                                              schema::boolean("ModAttaccoEsiste"),
                                                              schema::dbl("ModModulo").def("0"),
                                                              schema::boolean("ModModuloEsiste"),
                                                              schema::dbl("ModM1Pers").def("0"),
                                                              schema::boolean("ModM1PersEsiste"),
                                                              schema::dbl("ModM2Pers").def("0"),
                                                              schema::boolean("ModM2PersEsiste"),
                                                              schema::dbl("ModM3Pers").def("0"),
                                                              schema::boolean("ModM3PersEsiste"),
                                                              schema::dbl("TotaleSquadra").def("0"),
                                                              schema::boolean("TotaleSquadraEsiste"),
                                                              schema::dbl("Gol").def("0"),
                                                              schema::boolean("GolEsiste"),
                                                          },
                                                          {
                                                              schema::index("IDIncontro", {"IDIncontro"}),
                                                              schema::index("IDLega", {"IDLega"}),
                                                              schema::index("IDSquadra", {"IDSquadra"}),
                                                              schema::primaryKey({"IDIncontro", "IDSquadra", "IDLega"}),
                                                          });
    // The description is static but the table is not: outside a collector, each call asks the
    // database for a new Tabellino, with no test here for one that exists already. While a
    // collector lives on this thread the call records the description and answers true without a
    // table.
    return schema::CreaTabella(database, spec, errorText);
}

// A row is identified by its own counter, not by the player and squad it links. Nothing here makes
// IDGiocatore and IDSquadra unique, so the same pair may occur in several rows, and code that
// wants one of them has to tell them apart by ID or by the other columns.
bool CreaTabellaTesserato(dao::Database &database, QString &errorText)
{
    // InizioInfortunio starts at -1, so a row that did not set it stays apart from one holding 0;
    // the other numeric defaults are 0. IDSostituito has neither a default nor req(), so it can be
    // null and a reader has to expect that. Ruolo is a single byte here, 0 to 255, while the
    // Tabellino column of the same name is text, so a value cannot pass between the two without
    // conversion.
    static const schema::TableLayout spec = schema::table("Tesserato",
                                                          {
                                                              schema::counter("ID"),
                                                              schema::longField("IDGiocatore").def("0").req(),
                                                              schema::longField("IDSquadra").def("0").req(),
                                                              schema::byteField("Ruolo").def("0").req(),
                                                              schema::integer("AnnoDiContratto").def("0"),
                                                              schema::boolean("Venduto").def("No").req(),
                                                              schema::integer("InizioInfortunio").def("-1"),
                                                              schema::longField("CostoAcq").def("0"),
                                                              schema::longField("CostoCess").def("0"),
                                                              schema::longField("IDSostituito"),
                                                          },
                                                          {
                                                              schema::index("FantasquadraTesserato", {"IDSquadra"}),
                                                              schema::primaryKey({"ID"}),
                                                          });
    // The index is called FantasquadraTesserato but covers IDSquadra. SchemaMancanteDi finds
    // indexes by name alone, so a renamed one would count as missing from files made under the old
    // name, even with the same columns.
    return schema::CreaTabella(database, spec, errorText);
}

// Codice is a plain Long, not a counter, so whoever adds a row supplies the number. The default of
// 0 serves one row at most: a second insert without a Codice would get 0 again and break the key.
bool CreaTabellaTipoClassifica(dao::Database &database, QString &errorText)
{
    // Descrizione may be null, as it is not required, but it is declared without zeroLength(),
    // unlike Desc in TipoIncontro, so an empty string is not among its allowed values. The Codice
    // index and PrimaryKey cover the same column, and both are unique.
    static const schema::TableLayout spec = schema::table("TipoClassifica",
                                                          {
                                                              schema::longField("Codice").def("0").req(),
                                                              schema::text("Descrizione", 60),
                                                          },
                                                          {
                                                              schema::uniqueIndex("Codice", {"Codice"}),
                                                              schema::primaryKey({"Codice"}),
                                                          });
    // True means an empty table, or a recorded description: the rows themselves are not written
    // here.
    return schema::CreaTabella(database, spec, errorText);
}

// ID lacks req(), yet its key still demands a value, because CreaTabella marks the primary index
// as Required. Uniqueness comes from that index too; the one named ID is a plain index and would
// accept duplicates.
bool CreaTabellaTipoIncontro(dao::Database &database, QString &errorText)
{
    // Desc is also an SQL keyword, so a query that names this column has to quote it, as in
    // [Desc]. Its 255 characters are the most a Jet Text field can hold; longer descriptions would
    // need a memo.
    static const schema::TableLayout spec = schema::table("TipoIncontro",
                                                          {
                                                              schema::longField("ID").def("0"),
                                                              schema::text("Desc", 255).zeroLength(),
                                                          },
                                                          {
                                                              schema::index("ID", {"ID"}),
                                                              schema::primaryKey({"ID"}),
                                                          });
    // A false result comes from a DaoError, whose description is then in errorText; exceptions of
    // other types pass through to the caller.
    return schema::CreaTabella(database, spec, errorText);
}

} // namespace qvr
