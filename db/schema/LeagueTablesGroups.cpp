// Tables of the league file: groups of groups and standing criteria, matches, entries,
// qualification passes and placings.
#include "db/schema/LeagueSchema.h"
#include "db/schema/TableLayout.h"

namespace qvr {

using namespace schema;

bool CreaTabellaGironeUsaClassifica(dao::Database &database, QString &errorText)
{
    static const TableLayout spec = table("GironeUsaClassifica",
        {
            longField("IDGirone").def("0").req(),
            longField("CodiceClassifica").def("0").req(),
            integer("Ordinale").def("0"),
        },
        {
            index("CodiceClassifica", {"CodiceClassifica"}),
            index("GironeGironeUsaClassifica", {"IDGirone"}),
            index("IDGirone", {"IDGirone"}),
            primaryKey({"IDGirone", "CodiceClassifica", "Ordinale"}),
            index("TipoClassificaGironeUsaClassifica", {"CodiceClassifica"}),
        });
    return CreaTabella(database, spec, errorText);
}

bool CreaTabellaGruppo(dao::Database &database, QString &errorText)
{
    static const TableLayout spec = table("Gruppo",
        {
            counter("ID"),
            text("Nome", 60),
        },
        {
            uniqueIndex("ID", {"ID"}),
            primaryKey({"ID"}),
        });
    return CreaTabella(database, spec, errorText);
}

bool CreaTabellaGruppoUsaClassifica(dao::Database &database, QString &errorText)
{
    static const TableLayout spec = table("GruppoUsaClassifica",
        {
            longField("IDGruppo").def("0").req(),
            longField("CodiceClassifica").def("0").req(),
            integer("Ordinale").def("0").req(),
        },
        {
            index("CodiceClassifica", {"CodiceClassifica"}),
            index("GruppoGruppoUsaClassifica", {"IDGruppo"}),
            index("IDGruppo", {"IDGruppo"}),
            primaryKey({"IDGruppo", "CodiceClassifica", "Ordinale"}),
            index("TipoClassificaGruppoUsaClassifica", {"CodiceClassifica"}),
        });
    return CreaTabella(database, spec, errorText);
}

bool CreaTabellaIncontro(dao::Database &database, QString &errorText)
{
    static const TableLayout spec = table("Incontro",
        {
            counter("ID"),
            longField("IDTipo").def("0").req(),
            longField("IDCasa").def("0").req(),
            longField("IDFuori").def("0").req(),
            longField("IDGirone").def("0").req(),
            dbl("ParzCasa").def("0"),
            dbl("ParzFuori").def("0"),
            dbl("TotCasa").def("0"),
            dbl("TotFuori").def("0"),
            byteField("GolCasa").def("0"),
            byteField("GolFuori").def("0"),
            dbl("M1Casa").def("0"),
            dbl("M1Fuori").def("0"),
            dbl("M2Casa").def("0"),
            dbl("M2Fuori").def("0"),
            dbl("M3Casa").def("0"),
            dbl("M3Fuori").def("0"),
            boolean("Giocato").def("No"),
            integer("GiornataDiA").def("0").req(),
            longField("IDGiornata").def("0").req(),
            byteField("NGiocCasa").def("11"),
            byteField("NGiocFuori").def("11"),
            longField("IDLegaCasa").def("0"),
            longField("IDLegaFuori").def("0"),
        },
        {
            index("Giocato", {"Giocato"}),
            index("GiornataDiA", {"GiornataDiA"}),
            index("GiornataIncontro", {"IDGiornata"}),
            index("GironeIncontro", {"IDGirone"}),
            uniqueIndex("ID", {"ID"}),
            index("IDCasa", {"IDCasa"}),
            index("IDFuori", {"IDFuori"}),
            index("IDGiornata", {"IDGiornata"}),
            index("IDGirone", {"IDGirone"}),
            index("IDTipo", {"IDTipo"}),
            index("KeyAddSePresente", {"IDTipo", "IDCasa", "IDFuori", "IDGirone", "IDGiornata", "GiornataDiA", "IDLegaCasa", "IDLegaFuori"}),
            primaryKey({"ID"}),
            index("TipoIncontroIncontro", {"IDTipo"}),
        });
    return CreaTabella(database, spec, errorText);
}

bool CreaTabellaIscritta(dao::Database &database, QString &errorText)
{
    static const TableLayout spec = table("Iscritta",
        {
            longField("IDSquadra").def("0").req(),
            longField("IDGirone").def("0").req(),
            dbl("PuntiBonusMalus").def("0"),
            integer("InPosizione"),
            byteField("GiornataDiIscrizione").def("0"),
            dbl("TotaleDiIngresso").def("0"),
            longField("IDLega").def("0").req(),
        },
        {
            index("GironeIscritta", {"IDGirone"}),
            index("IDGirone", {"IDGirone"}),
            index("IDLega", {"IDLega"}),
            index("IDSquadra", {"IDSquadra"}),
            primaryKey({"IDSquadra", "IDGirone", "IDLega"}),
        });
    return CreaTabella(database, spec, errorText);
}

bool CreaTabellaIscrittaPassaggio(dao::Database &database, QString &errorText)
{
    static const TableLayout spec = table("IscrittaPassaggio",
        {
            byteField("GironeGruppo").def("0"),
            longField("IDSquadra").def("0"),
            longField("IDLega").def("0"),
            longField("IDGirone").def("0"),
            integer("InPosizione").def("0"),
        },
        {
            index("IDLega", {"IDLega"}),
            index("IDSquadra", {"IDSquadra"}),
            primaryKey({"IDSquadra", "IDLega", "IDGirone", "InPosizione"}),
        });
    return CreaTabella(database, spec, errorText);
}

bool CreaTabellaPassaGirone(dao::Database &database, QString &errorText)
{
    static const TableLayout spec = table("PassaGirone",
        {
            longField("IDGirPart").def("0").req(),
            longField("IDGirDest").def("0").req(),
            integer("Xesimo").def("0").req(),
            integer("InPosizione").def("0").req(),
            longField("IDLegaPart").def("0").req(),
            longField("IDLegaDest").def("0").req(),
            dbl("PuntiBonusMalus").def("0"),
        },
        {
            index("IDGirDest", {"IDGirDest"}),
            index("IDGirPart", {"IDGirPart"}),
            index("IDLega", {"IDLegaPart"}),
            index("IDLegaDest", {"IDLegaDest"}),
            primaryKey({"IDGirPart", "IDGirDest", "Xesimo", "IDLegaPart", "IDLegaDest"}),
            index("Xesimo", {"Xesimo"}),
        });
    return CreaTabella(database, spec, errorText);
}

bool CreaTabellaPassaGruppo(dao::Database &database, QString &errorText)
{
    static const TableLayout spec = table("PassaGruppo",
        {
            longField("IDGruppoPart").def("0").req(),
            longField("IDGirDest").def("0").req(),
            integer("Xesimo").def("0").req(),
            integer("PosYesima").def("0").req(),
            integer("InPosizione").def("0").req(),
            longField("IDLegaPart").def("0").req(),
            longField("IDLegaDest").def("0").req(),
            dbl("PuntiBonusMalus").def("0"),
        },
        {
            index("GironePassaGruppo", {"IDGirDest"}),
            index("IDGirDest", {"IDGirDest"}),
            index("IDGruppoPart", {"IDGruppoPart"}),
            index("IDLega", {"IDLegaPart"}),
            index("IDLegaDest", {"IDLegaDest"}),
            index("PosYesima", {"PosYesima"}),
            primaryKey({"IDGruppoPart", "IDGirDest", "Xesimo", "PosYesima", "IDLegaPart", "IDLegaDest"}),
            index("Xesimo", {"Xesimo"}),
        });
    return CreaTabella(database, spec, errorText);
}

bool CreaTabellaPiazzamento(dao::Database &database, QString &errorText)
{
    static const TableLayout spec = table("Piazzamento",
        {
            longField("IDGirone").def("0"),
            integer("Classificata").def("0"),
            integer("Piazzamento").def("0"),
        },
        {
            index("Classificata", {"Classificata"}),
            index("IDGirone", {"IDGirone"}),
            primaryKey({"IDGirone", "Classificata"}),
        });
    return CreaTabella(database, spec, errorText);
}

} // namespace qvr
