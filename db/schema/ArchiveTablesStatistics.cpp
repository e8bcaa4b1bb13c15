// Tables of the player archive: computed statistics with their side tables, the players'
// season history and the flat-grade teams.
#include "db/schema/ArchiveSchema.h"
#include "db/schema/TableLayout.h"

namespace qvr {

using namespace schema;

bool CreaTabellaStatistiche(dao::Database &database, QString &errorText)
{
    // ID is the player's key written by the statistics generation, not a counter.
    static const TableLayout spec = table("Statistiche",
        {
            longField("ID").def("0"),
            longField("CodiceDudud").def("0"),
            byteField("Ruolo").def("0"),
            byteField("CostoDudud").def("0"),
            boolean("Extracom").def("No"),
            text("Nome", 60),
            text("Squadra", 40),
            boolean("MarkTesserato"),
            dbl("MVC"),
            dbl("MVF"),
            dbl("MVT"),
            dbl("DevStMV").def("0"),
            dbl("RendimMV"),
            dbl("DeltaMV"),
            dbl("FMC"),
            dbl("FMF"),
            dbl("FMT"),
            dbl("DevStFM"),
            dbl("RendimFM"),
            dbl("DeltaFM"),
            byteField("Presenze"),
            byteField("Affidabilita"),
            byteField("GolFatti"),
            byteField("GolFattiSuRigore"),
            byteField("GolSubiti"),
            byteField("GolSubitiSuRigore"),
            byteField("Assist"),
            byteField("Autogol"),
            byteField("RigSba"),
            byteField("RigPar"),
            byteField("Amm"),
            byteField("Esp"),
            dbl("MVAnd"),
            dbl("FMAnd"),
            memo("Fantasquadre").zeroLength(),
            text("FantasquadreTxt", 254).zeroLength(),
        },
        {
            index("CodiceDudud", {"CodiceDudud"}),
            uniqueIndex("ID", {"ID"}),
            primaryKey({"ID"}),
        });
    return CreaTabella(database, spec, errorText);
}

bool CreaTabellaStatisticheInfo(dao::Database &database, QString &errorText)
{
    static const TableLayout spec = table("StatisticheInfo",
        {
            text("Lega", 254).zeroLength(),
            dateTime("Data"),
            integer("GiornataDa").def("0"),
            integer("GiornataA").def("0"),
            boolean("Delta"),
            text("Divisioni", 250).zeroLength(),
        },
        {
            primaryKey({"Lega"}),
        });
    return CreaTabella(database, spec, errorText);
}

bool CreaTabellaStatisticheTesserato(dao::Database &database, QString &errorText)
{
    static const TableLayout spec = table("StatisticheTesserato",
        {
            longField("IDGiocatore").def("0"),
            longField("IDFantasquadra").def("0"),
            text("Fantasquadra", 60),
        },
        {
            index("IDFantasquadra", {"IDFantasquadra"}),
            index("IDGiocatore", {"IDGiocatore"}),
            primaryKey({"IDGiocatore", "IDFantasquadra"}),
        });
    return CreaTabella(database, spec, errorText);
}

bool CreaTabellaStatisticheTopFlop(dao::Database &database, QString &errorText)
{
    // The fields of Statistiche of the same names, each one ordinal position lower than there,
    // so the positions start at 0 and leave gaps.
    static const TableLayout spec = table("StatisticheTopFlop",
        {
            longField("ID").def("0").at(0),
            longField("CodiceDudud").def("0").at(1),
            byteField("Ruolo").def("0").at(2),
            text("Nome", 60).at(5),
            text("Squadra", 40).at(6),
            boolean("MarkTesserato").at(7),
            dbl("MVT").at(10),
            dbl("FMT").at(16),
            byteField("Presenze").at(20),
            byteField("Affidabilita").at(21),
            memo("Fantasquadre").zeroLength().at(34),
        },
        {
            index("CodiceDudud", {"CodiceDudud"}),
            uniqueIndex("ID", {"ID"}),
            primaryKey({"ID"}),
        });
    return CreaTabella(database, spec, errorText);
}

bool CreaTabellaStatisticheTopFlopInfo(dao::Database &database, QString &errorText)
{
    static const TableLayout spec = table("StatisticheTopFlopInfo",
        {
            text("Lega", 254).zeroLength(),
            dateTime("Data"),
            integer("GiornataDa").def("0"),
            integer("GiornataA").def("0"),
        },
        {
            primaryKey({"Lega"}),
        });
    return CreaTabella(database, spec, errorText);
}

bool CreaTabellaStorico(dao::Database &database, QString &errorText)
{
    static const TableLayout spec = table("Storico",
        {
            longField("IDGiocatore").def("0"),
            integer("Anno").def("0"),
            text("ListaSquadre", 255),
            dbl("MediaVoto1").def("0"),
            dbl("MediaVoto2").def("0"),
            dbl("MediaVoto3").def("0"),
            dbl("FantaMedia1").def("0"),
            dbl("FantaMedia2").def("0"),
            dbl("FantaMedia3").def("0"),
            byteField("Presenze").def("0"),
            byteField("GolFatti").def("0"),
            byteField("GolFattiSuRigore").def("0"),
            byteField("GolSubiti").def("0"),
            byteField("Autogol").def("0"),
            byteField("RigoriParati").def("0"),
            byteField("RigoriSbagliati").def("0"),
            byteField("GolPareggio").def("0"),
            byteField("GolVittoria").def("0"),
            byteField("Ammonizioni").def("0"),
            byteField("Espulsioni").def("0"),
            byteField("Assist").def("0"),
            byteField("ValoreCrediti").def("0"),
        },
        {
            index("Anno", {"Anno"}),
            index("IDGiocatore", {"IDGiocatore"}),
            primaryKey({"IDGiocatore", "Anno"}),
        });
    return CreaTabella(database, spec, errorText);
}

bool CreaTabellaTutti6(dao::Database &database, QString &errorText)
{
    static const TableLayout spec = table("Tutti6",
        {
            longField("IDSquadra").def("0").req(),
            integer("Giornata").req(),
            integer("Quotidiano").req(),
        },
        {
            primaryKey({"IDSquadra", "Giornata", "Quotidiano"}),
            index("SquadraDiATutti6", {"IDSquadra"}),
        });
    return CreaTabella(database, spec, errorText);
}

} // namespace qvr
