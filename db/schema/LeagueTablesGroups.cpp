// Tables of the league file: groups of groups and standing criteria, matches, entries,
// qualification passes and placings.
#include "db/schema/LeagueSchema.h"
#include "db/schema/TableLayout.h"

namespace qvr {

bool CreaTabellaGironeUsaClassifica(dao::Database &database, QString &errorText)
{
    static const schema::TableLayout spec =
        schema::table("GironeUsaClassifica",
                      {
                          schema::longField("IDGirone").def("0").req(),
                          schema::longField("CodiceClassifica").def("0").req(),
                          schema::integer("Ordinale").def("0"),
                      },
                      {
                          schema::index("CodiceClassifica", {"CodiceClassifica"}),
                          schema::index("GironeGironeUsaClassifica", {"IDGirone"}),
                          schema::index("IDGirone", {"IDGirone"}),
                          schema::primaryKey({"IDGirone", "CodiceClassifica", "Ordinale"}),
                          schema::index("TipoClassificaGironeUsaClassifica", {"CodiceClassifica"}),
                      });
    return schema::CreaTabella(database, spec, errorText);
}

bool CreaTabellaGruppo(dao::Database &database, QString &errorText)
{
    static const schema::TableLayout spec = schema::table("Gruppo",
                                                          {
                                                              schema::counter("ID"),
                                                              schema::text("Nome", 60),
                                                          },
                                                          {
                                                              schema::uniqueIndex("ID", {"ID"}),
                                                              schema::primaryKey({"ID"}),
                                                          });
    return schema::CreaTabella(database, spec, errorText);
}

bool CreaTabellaGruppoUsaClassifica(dao::Database &database, QString &errorText)
{
    static const schema::TableLayout spec =
        schema::table("GruppoUsaClassifica",
                      {
                          schema::longField("IDGruppo").def("0").req(),
                          schema::longField("CodiceClassifica").def("0").req(),
                          schema::integer("Ordinale").def("0").req(),
                      },
                      {
                          schema::index("CodiceClassifica", {"CodiceClassifica"}),
                          schema::index("GruppoGruppoUsaClassifica", {"IDGruppo"}),
                          schema::index("IDGruppo", {"IDGruppo"}),
                          schema::primaryKey({"IDGruppo", "CodiceClassifica", "Ordinale"}),
                          schema::index("TipoClassificaGruppoUsaClassifica", {"CodiceClassifica"}),
                      });
    return schema::CreaTabella(database, spec, errorText);
}

bool CreaTabellaIncontro(dao::Database &database, QString &errorText)
{
    static const schema::TableLayout spec =
        schema::table("Incontro",
                      {
                          schema::counter("ID"),
                          schema::longField("IDTipo").def("0").req(),
                          schema::longField("IDCasa").def("0").req(),
                          schema::longField("IDFuori").def("0").req(),
                          schema::longField("IDGirone").def("0").req(),
                          schema::dbl("ParzCasa").def("0"),
                          schema::dbl("ParzFuori").def("0"),
                          schema::dbl("TotCasa").def("0"),
                          schema::dbl("TotFuori").def("0"),
                          schema::byteField("GolCasa").def("0"),
                          schema::byteField("GolFuori").def("0"),
                          schema::dbl("M1Casa").def("0"),
                          schema::dbl("M1Fuori").def("0"),
                          schema::dbl("M2Casa").def("0"),
                          schema::dbl("M2Fuori").def("0"),
                          schema::dbl("M3Casa").def("0"),
                          schema::dbl("M3Fuori").def("0"),
                          schema::boolean("Giocato").def("No"),
                          schema::integer("GiornataDiA").def("0").req(),
                          schema::longField("IDGiornata").def("0").req(),
                          schema::byteField("NGiocCasa").def("11"),
                          schema::byteField("NGiocFuori").def("11"),
                          schema::longField("IDLegaCasa").def("0"),
                          schema::longField("IDLegaFuori").def("0"),
                      },
                      {
                          schema::index("Giocato", {"Giocato"}),
                          schema::index("GiornataDiA", {"GiornataDiA"}),
                          schema::index("GiornataIncontro", {"IDGiornata"}),
                          schema::index("GironeIncontro", {"IDGirone"}),
                          schema::uniqueIndex("ID", {"ID"}),
                          schema::index("IDCasa", {"IDCasa"}),
                          schema::index("IDFuori", {"IDFuori"}),
                          schema::index("IDGiornata", {"IDGiornata"}),
                          schema::index("IDGirone", {"IDGirone"}),
                          schema::index("IDTipo", {"IDTipo"}),
                          schema::index("KeyAddSePresente", {"IDTipo", "IDCasa", "IDFuori", "IDGirone", "IDGiornata",
                                                             "GiornataDiA", "IDLegaCasa", "IDLegaFuori"}),
                          schema::primaryKey({"ID"}),
                          schema::index("TipoIncontroIncontro", {"IDTipo"}),
                      });
    return schema::CreaTabella(database, spec, errorText);
}

bool CreaTabellaIscritta(dao::Database &database, QString &errorText)
{
    static const schema::TableLayout spec = schema::table("Iscritta",
                                                          {
                                                              schema::longField("IDSquadra").def("0").req(),
                                                              schema::longField("IDGirone").def("0").req(),
                                                              schema::dbl("PuntiBonusMalus").def("0"),
                                                              schema::integer("InPosizione"),
                                                              schema::byteField("GiornataDiIscrizione").def("0"),
                                                              schema::dbl("TotaleDiIngresso").def("0"),
                                                              schema::longField("IDLega").def("0").req(),
                                                          },
                                                          {
                                                              schema::index("GironeIscritta", {"IDGirone"}),
                                                              schema::index("IDGirone", {"IDGirone"}),
                                                              schema::index("IDLega", {"IDLega"}),
                                                              schema::index("IDSquadra", {"IDSquadra"}),
                                                              schema::primaryKey({"IDSquadra", "IDGirone", "IDLega"}),
                                                          });
    return schema::CreaTabella(database, spec, errorText);
}

bool CreaTabellaIscrittaPassaggio(dao::Database &database, QString &errorText)
{
    static const schema::TableLayout spec =
        schema::table("IscrittaPassaggio",
                      {
                          schema::byteField("GironeGruppo").def("0"),
                          schema::longField("IDSquadra").def("0"),
                          schema::longField("IDLega").def("0"),
                          schema::longField("IDGirone").def("0"),
                          schema::integer("InPosizione").def("0"),
                      },
                      {
                          schema::index("IDLega", {"IDLega"}),
                          schema::index("IDSquadra", {"IDSquadra"}),
                          schema::primaryKey({"IDSquadra", "IDLega", "IDGirone", "InPosizione"}),
                      });
    return schema::CreaTabella(database, spec, errorText);
}

bool CreaTabellaPassaGirone(dao::Database &database, QString &errorText)
{
    static const schema::TableLayout spec =
        schema::table("PassaGirone",
                      {
                          schema::longField("IDGirPart").def("0").req(),
                          schema::longField("IDGirDest").def("0").req(),
                          schema::integer("Xesimo").def("0").req(),
                          schema::integer("InPosizione").def("0").req(),
                          schema::longField("IDLegaPart").def("0").req(),
                          schema::longField("IDLegaDest").def("0").req(),
                          schema::dbl("PuntiBonusMalus").def("0"),
                      },
                      {
                          schema::index("IDGirDest", {"IDGirDest"}),
                          schema::index("IDGirPart", {"IDGirPart"}),
                          schema::index("IDLega", {"IDLegaPart"}),
                          schema::index("IDLegaDest", {"IDLegaDest"}),
                          schema::primaryKey({"IDGirPart", "IDGirDest", "Xesimo", "IDLegaPart", "IDLegaDest"}),
                          schema::index("Xesimo", {"Xesimo"}),
                      });
    return schema::CreaTabella(database, spec, errorText);
}

bool CreaTabellaPassaGruppo(dao::Database &database, QString &errorText)
{
    static const schema::TableLayout spec = schema::table(
        "PassaGruppo",
        {
            schema::longField("IDGruppoPart").def("0").req(),
            schema::longField("IDGirDest").def("0").req(),
            schema::integer("Xesimo").def("0").req(),
            schema::integer("PosYesima").def("0").req(),
            schema::integer("InPosizione").def("0").req(),
            schema::longField("IDLegaPart").def("0").req(),
            schema::longField("IDLegaDest").def("0").req(),
            schema::dbl("PuntiBonusMalus").def("0"),
        },
        {
            schema::index("GironePassaGruppo", {"IDGirDest"}),
            schema::index("IDGirDest", {"IDGirDest"}),
            schema::index("IDGruppoPart", {"IDGruppoPart"}),
            schema::index("IDLega", {"IDLegaPart"}),
            schema::index("IDLegaDest", {"IDLegaDest"}),
            schema::index("PosYesima", {"PosYesima"}),
            schema::primaryKey({"IDGruppoPart", "IDGirDest", "Xesimo", "PosYesima", "IDLegaPart", "IDLegaDest"}),
            schema::index("Xesimo", {"Xesimo"}),
        });
    return schema::CreaTabella(database, spec, errorText);
}

bool CreaTabellaPiazzamento(dao::Database &database, QString &errorText)
{
    static const schema::TableLayout spec = schema::table("Piazzamento",
                                                          {
                                                              schema::longField("IDGirone").def("0"),
                                                              schema::integer("Classificata").def("0"),
                                                              schema::integer("Piazzamento").def("0"),
                                                          },
                                                          {
                                                              schema::index("Classificata", {"Classificata"}),
                                                              schema::index("IDGirone", {"IDGirone"}),
                                                              schema::primaryKey({"IDGirone", "Classificata"}),
                                                          });
    return schema::CreaTabella(database, spec, errorText);
}

} // namespace qvr
