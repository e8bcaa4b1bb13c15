// Tables of the player archive: computed statistics with their side tables, the players'
// season history and the flat-grade teams.
#include "db/schema/ArchiveSchema.h"
#include "db/schema/TableLayout.h"

namespace qvr {

// Builds a field list, an index list and hands both to schema::CreaTabella. ID carries the primary
// key and a separate unique index, so a second row with the same ID is refused, while CodiceDudud
// has a plain index and may repeat. ID defaults to 0, so whoever inserts rows must set it: two
// rows left at the default would collide. Many of the averages and counts, MVC and Presenze among
// them, declare no default, unlike DevStMV, which starts at 0. StatisticheTopFlop takes its
// ordinal positions from the order of this list, so inserting or moving a field here affects that
// table's numbers too.
bool CreaTabellaStatistiche(dao::Database &database, QString &errorText)
{
    // ID is the player's key written by the statistics generation, not a counter.
    static const schema::TableLayout spec = schema::table("Statistiche",
                                                          {
                                                              schema::longField("ID").def("0"),
                                                              schema::longField("CodiceDudud").def("0"),
                                                              schema::byteField("Ruolo").def("0"),
                                                              schema::byteField("CostoDudud").def("0"),
                                                              schema::boolean("Extracom").def("No"),
                                                              schema::text("Nome", 60).copyOf("GiocatoreA.Nome"),
                                                              schema::text("Squadra", 40).copyOf("SquadraDiA.Nome"),
                                                              schema::boolean("MarkTesserato"),
                                                              schema::dbl("MVC"),
                                                              schema::dbl("MVF"),
                                                              schema::dbl("MVT"),
                                                              schema::dbl("DevStMV").def("0"),
                                                              schema::dbl("RendimMV"),
                                                              schema::dbl("DeltaMV"),
                                                              schema::dbl("FMC"),
                                                              schema::dbl("FMF"),
                                                              schema::dbl("FMT"),
                                                              schema::dbl("DevStFM"),
                                                              schema::dbl("RendimFM"),
                                                              schema::dbl("DeltaFM"),
                                                              schema::byteField("Presenze"),
                                                              schema::byteField("Affidabilita"),
                                                              schema::byteField("GolFatti"),
                                                              schema::byteField("GolFattiSuRigore"),
                                                              schema::byteField("GolSubiti"),
                                                              schema::byteField("GolSubitiSuRigore"),
                                                              schema::byteField("Assist"),
                                                              schema::byteField("Autogol"),
                                                              schema::byteField("RigSba"),
                                                              schema::byteField("RigPar"),
                                                              schema::byteField("Amm"),
                                                              schema::byteField("Esp"),
                                                              schema::dbl("MVAnd"),
                                                              schema::dbl("FMAnd"),
                                                              schema::memo("Fantasquadre").zeroLength(),
                                                              schema::text("FantasquadreTxt", 254).zeroLength(),
                                                          },
                                                          {
                                                              schema::index("CodiceDudud", {"CodiceDudud"}),
                                                              schema::uniqueIndex("ID", {"ID"}),
                                                              schema::primaryKey({"ID"}),
                                                          });
    // The result and errorText come straight from the table builder. The signature fits
    // SchemaStep, so when this runs as a step of creaFileDatabase, a False here stops the
    // remaining steps and discards the file being built.
    return schema::CreaTabella(database, spec, errorText);
}

// Lega alone is the primary key, so the table holds at most one row per Lega value and a new run
// for the same value has to replace or update that row. The key field also allows zero length, so
// the empty string counts as one more key value, again with a single row.
bool CreaTabellaStatisticheInfo(dao::Database &database, QString &errorText)
{
    // The layout is a function-local static: it is built on the first call and reused for every
    // later database, so it must not depend on the database argument.
    static const schema::TableLayout spec = schema::table("StatisticheInfo",
                                                          {
                                                              schema::text("Lega", 254).zeroLength(),
                                                              schema::dateTime("Data"),
                                                              schema::integer("GiornataDa").def("0"),
                                                              schema::integer("GiornataA").def("0"),
                                                              schema::boolean("Delta"),
                                                              schema::text("Divisioni", 250).zeroLength(),
                                                          },
                                                          {
                                                              schema::primaryKey({"Lega"}),
                                                          });
    return schema::CreaTabella(database, spec, errorText);
}

// Kept apart from the function that creates the table so that other code can read the same layout.
// The reference points to a function-local static, so it stays valid after the call and every
// caller sees the same object. The key is the pair of player and team: rows (7, 1) and (7, 2) can
// stand together, but a second (7, 1) is refused. The single-field index on IDFantasquadra serves
// searches by team, which the key cannot serve well because the team is its second part.
const schema::TableLayout &schema::LayoutStatisticheTesserato()
{
    // The owners' names are the teams' own, as wide as a team's name.
    static const TableLayout spec = schema::table("StatisticheTesserato",
                                                  {
                                                      schema::longField("IDGiocatore").def("0"),
                                                      schema::longField("IDFantasquadra").def("0"),
                                                      schema::text("Fantasquadra", 250).copyOf("Fantasquadra.Nome"),
                                                  },
                                                  {
                                                      schema::index("IDFantasquadra", {"IDFantasquadra"}),
                                                      schema::index("IDGiocatore", {"IDGiocatore"}),
                                                      schema::primaryKey({"IDGiocatore", "IDFantasquadra"}),
                                                  });
    return spec;
}

// Holds no field list of its own, so a change to the table belongs in LayoutStatisticheTesserato,
// where it reaches both this creation and the other readers of the layout.
bool CreaTabellaStatisticheTesserato(dao::Database &database, QString &errorText)
{
    return schema::CreaTabella(database, schema::LayoutStatisticheTesserato(), errorText);
}

// Each position is the field's place in the Statistiche list counted from zero. Fantasquadre, for
// example, is the 35th field there and so gets 34, and the twelve fields from GolFatti to FMAnd,
// which this table lacks, leave 22 to 33 unused. The numbers are written by hand: when a field is
// added to Statistiche ahead of one of these, every later position here has to be raised by one to
// keep the match. Types, lengths and defaults are repeated by hand in the same way.
bool CreaTabellaStatisticheTopFlop(dao::Database &database, QString &errorText)
{
    // The fields of Statistiche of the same names, each one ordinal position lower than there,
    // so the positions start at 0 and leave gaps.
    static const schema::TableLayout spec =
        schema::table("StatisticheTopFlop",
                      {
                          schema::longField("ID").def("0").at(0),
                          schema::longField("CodiceDudud").def("0").at(1),
                          schema::byteField("Ruolo").def("0").at(2),
                          schema::text("Nome", 60).copyOf("GiocatoreA.Nome").at(5),
                          schema::text("Squadra", 40).copyOf("SquadraDiA.Nome").at(6),
                          schema::boolean("MarkTesserato").at(7),
                          schema::dbl("MVT").at(10),
                          schema::dbl("FMT").at(16),
                          schema::byteField("Presenze").at(20),
                          schema::byteField("Affidabilita").at(21),
                          schema::memo("Fantasquadre").zeroLength().at(34),
                      },
                      {
                          schema::index("CodiceDudud", {"CodiceDudud"}),
                          schema::uniqueIndex("ID", {"ID"}),
                          schema::primaryKey({"ID"}),
                      });
    return schema::CreaTabella(database, spec, errorText);
}

// The counterpart of StatisticheInfo for the StatisticheTopFlop table, with the same key rule of
// one row per Lega value. It has no Delta or Divisioni field, so code that handles both info
// tables cannot use one field list for the two.
bool CreaTabellaStatisticheTopFlopInfo(dao::Database &database, QString &errorText)
{
    static const schema::TableLayout spec = schema::table("StatisticheTopFlopInfo",
                                                          {
                                                              schema::text("Lega", 254).zeroLength(),
                                                              schema::dateTime("Data"),
                                                              schema::integer("GiornataDa").def("0"),
                                                              schema::integer("GiornataA").def("0"),
                                                          },
                                                          {
                                                              schema::primaryKey({"Lega"}),
                                                          });
    return schema::CreaTabella(database, spec, errorText);
}

// One row per player and year: the pair is the primary key, so player 12 can have rows for 2001
// and 2002 but not two for 2001. Both parts default to 0, so an insert that omits them takes the
// key (0, 0), and a second such insert fails. The separate index on Anno serves searches by year
// across players, for which the key's leading IDGiocatore is no help.
bool CreaTabellaStorico(dao::Database &database, QString &errorText)
{
    // The fields are laid out two to a line, but the list order runs left to right and then down,
    // so IDGiocatore is followed by Anno and then ListaSquadre. ListaSquadre is the one field
    // without a default. The counts and ValoreCrediti are byte fields, which hold 0 to 255, so a
    // larger value does not fit.
    static const schema::TableLayout spec =
        schema::table("Storico",
                      {
                          schema::longField("IDGiocatore").def("0"),  schema::integer("Anno").def("0"),
                          schema::text("ListaSquadre", 255),          schema::dbl("MediaVoto1").def("0"),
                          schema::dbl("MediaVoto2").def("0"),         schema::dbl("MediaVoto3").def("0"),
                          schema::dbl("FantaMedia1").def("0"),        schema::dbl("FantaMedia2").def("0"),
                          schema::dbl("FantaMedia3").def("0"),        schema::byteField("Presenze").def("0"),
                          schema::byteField("GolFatti").def("0"),     schema::byteField("GolFattiSuRigore").def("0"),
                          schema::byteField("GolSubiti").def("0"),    schema::byteField("Autogol").def("0"),
                          schema::byteField("RigoriParati").def("0"), schema::byteField("RigoriSbagliati").def("0"),
                          schema::byteField("GolPareggio").def("0"),  schema::byteField("GolVittoria").def("0"),
                          schema::byteField("Ammonizioni").def("0"),  schema::byteField("Espulsioni").def("0"),
                          schema::byteField("Assist").def("0"),       schema::byteField("ValoreCrediti").def("0"),
                      },
                      {
                          schema::index("Anno", {"Anno"}),
                          schema::index("IDGiocatore", {"IDGiocatore"}),
                          schema::primaryKey({"IDGiocatore", "Anno"}),
                      });
    return schema::CreaTabella(database, spec, errorText);
}

// The table has no data beyond its key: the presence of a row is the information. The three fields
// together are the primary key, so (3, 5, 1) and (3, 5, 2) are two separate entries, while a
// repeat of either is refused.
bool CreaTabellaTutti6(dao::Database &database, QString &errorText)
{
    // All three fields are required, but only IDSquadra has a default, so an insert must supply
    // Giornata and Quotidiano itself. The second index is named SquadraDiATutti6, not after its
    // field IDSquadra, and code that picks an index by name must use that name.
    static const schema::TableLayout spec =
        schema::table("Tutti6",
                      {
                          schema::longField("IDSquadra").def("0").req(),
                          schema::integer("Giornata").req(),
                          schema::integer("Quotidiano").req(),
                      },
                      {
                          schema::primaryKey({"IDSquadra", "Giornata", "Quotidiano"}),
                          schema::index("SquadraDiATutti6", {"IDSquadra"}),
                      });
    return schema::CreaTabella(database, spec, errorText);
}

} // namespace qvr
