// Tables of the player archive: the header, the grade-source labels, the Serie A teams,
// players, memberships per matchday, matchdays, matches and grade records.
#include "db/schema/ArchiveSchema.h"
#include "db/schema/TableLayout.h"

namespace qvr {

bool CreaTabellaArchivio(dao::Database &database, QString &errorText)
{
    // The header's primary key is its version number.
    static const schema::TableLayout spec = schema::table("Archivio",
                                                          {
                                                              schema::text("NomeQuot1", 40),
                                                              schema::text("NomeQuot2", 40),
                                                              schema::text("NomeQuot3", 40),
                                                              schema::dbl("Versione").def("0").req(),
                                                              schema::text("NomeSpeciale", 40).zeroLength(),
                                                              schema::byteField("NumeroQuot1").def("0"),
                                                              schema::byteField("NumeroQuot2").def("0"),
                                                              schema::byteField("NumeroQuot3").def("0"),
                                                              schema::boolean("ImportaA"),
                                                              schema::boolean("ImportaB"),
                                                              schema::boolean("ImportaC"),
                                                          },
                                                          {
                                                              schema::index("NumeroQuot3", {"NumeroQuot3"}),
                                                              schema::primaryKey({"Versione"}),
                                                          });
    return schema::CreaTabella(database, spec, errorText);
}

bool CreaTabellaGiocaIn(dao::Database &database, QString &errorText)
{
    static const schema::TableLayout spec = schema::table("GiocaIn",
                                                          {
                                                              schema::longField("IDGiocatore").def("0").req(),
                                                              schema::longField("IDSquadra").def("0").req(),
                                                              schema::byteField("Giornata").def("0").req(),
                                                              schema::longField("IDPunteggio").def("0").req(),
                                                          },
                                                          {
                                                              schema::index("GiocatoreAGiocaIn", {"IDGiocatore"}),
                                                              schema::index("Giornata", {"Giornata"}),
                                                              schema::index("IDGiocatore", {"IDGiocatore"}),
                                                              schema::index("IDPunteggio", {"IDPunteggio"}),
                                                              schema::index("IDSquadra", {"IDSquadra"}),
                                                              schema::primaryKey({"IDGiocatore", "Giornata"}),
                                                              schema::index("PunteggioGiocaIn", {"IDPunteggio"}),
                                                              schema::index("SquadraDiAGiocaIn", {"IDSquadra"}),
                                                          });
    return schema::CreaTabella(database, spec, errorText);
}

bool CreaTabellaGiocatoreA(dao::Database &database, QString &errorText)
{
    static const schema::TableLayout spec = schema::table("GiocatoreA",
                                                          {
                                                              schema::counter("ID"),
                                                              schema::longField("CodiceDudud").def("0"),
                                                              schema::byteField("Ruolo").def("0").req(),
                                                              schema::byteField("CostoDudud").def("0"),
                                                              schema::boolean("Extracom").def("No").req(),
                                                              schema::text("Nome", 60),
                                                              schema::text("Foto", 60).zeroLength(),
                                                              schema::boolean("MarkTesserato"),
                                                              schema::text("LuogoDiNascita", 60),
                                                              schema::dateTime("DataDiNascita"),
                                                              schema::integer("Altezza"),
                                                              schema::integer("Peso"),
                                                          },
                                                          {
                                                              schema::index("CodiceDudud", {"CodiceDudud"}),
                                                              schema::uniqueIndex("ID", {"ID"}),
                                                              schema::index("Nome", {"Nome"}),
                                                              schema::primaryKey({"ID"}),
                                                          });
    return schema::CreaTabella(database, spec, errorText);
}

bool CreaTabellaGiornataDiA(dao::Database &database, QString &errorText)
{
    static const schema::TableLayout spec = schema::table("GiornataDiA",
                                                          {
                                                              schema::byteField("Giornata").req(),
                                                              schema::boolean("Giocata"),
                                                              schema::dateTime("UltimoUpdateA"),
                                                              schema::dateTime("UltimoUpdateB"),
                                                              schema::dateTime("UltimoUpdateC"),
                                                              schema::byteField("RealeA").def("0"),
                                                              schema::byteField("RealeB").def("0"),
                                                              schema::byteField("RealeC").def("0"),
                                                          },
                                                          {
                                                              schema::primaryKey({"Giornata"}),
                                                          });
    return schema::CreaTabella(database, spec, errorText);
}

bool CreaTabellaIncontraInA(dao::Database &database, QString &errorText)
{
    static const schema::TableLayout spec = schema::table("IncontraInA",
                                                          {
                                                              schema::longField("IDCasa").def("0"),
                                                              schema::longField("IDFuori").def("0"),
                                                              schema::byteField("Giornata").def("0").req(),
                                                              schema::byteField("GolCasa").def("0"),
                                                              schema::byteField("GolFuori").def("0"),
                                                          },
                                                          {
                                                              schema::index("IDCasa", {"IDCasa"}),
                                                              schema::index("IDFuori", {"IDFuori"}),
                                                              schema::primaryKey({"IDCasa", "IDFuori", "Giornata"}),
                                                          });
    return schema::CreaTabella(database, spec, errorText);
}

bool CreaTabellaPunteggio(dao::Database &database, QString &errorText)
{
    // Identical grade records are shared: the store finds them by the two key words through
    // FinderKey, which is not unique, so the table itself allows repeats.
    static const schema::TableLayout spec = schema::table("Punteggio",
                                                          {
                                                              schema::counter("ID"),
                                                              schema::byteField("GolFatti1").def("0"),
                                                              schema::byteField("GolFatti2").def("0"),
                                                              schema::byteField("GolFatti3").def("0"),
                                                              schema::byteField("GolFattiSuRigore1").def("0"),
                                                              schema::byteField("GolFattiSuRigore2").def("0"),
                                                              schema::byteField("GolFattiSuRigore3").def("0"),
                                                              schema::boolean("GolVittoria").def("0"),
                                                              schema::boolean("GolPareggio").def("0"),
                                                              schema::dbl("Voto1").def("0"),
                                                              schema::dbl("Voto2").def("0"),
                                                              schema::dbl("Voto3").def("0"),
                                                              schema::dbl("ValoreSpeciale").def("0"),
                                                              schema::boolean("Def1").def("0"),
                                                              schema::boolean("Def2").def("0"),
                                                              schema::boolean("Def3").def("0"),
                                                              schema::byteField("RigSba").def("0"),
                                                              schema::byteField("RigPar").def("0"),
                                                              schema::byteField("Autogol1").def("0"),
                                                              schema::byteField("Autogol2").def("0"),
                                                              schema::byteField("Autogol3").def("0"),
                                                              schema::byteField("GolSubiti").def("0"),
                                                              schema::byteField("GolSubitiSuRigore").def("0"),
                                                              schema::byteField("Assist").def("0"),
                                                              schema::boolean("Amm").def("0"),
                                                              schema::boolean("Esp").def("0"),
                                                              schema::longField("Finder1").def("0"),
                                                              schema::longField("Finder2").def("0"),
                                                          },
                                                          {
                                                              schema::index("FinderKey", {"Finder1", "Finder2"}),
                                                              schema::primaryKey({"ID"}),
                                                          });
    return schema::CreaTabella(database, spec, errorText);
}

bool CreaTabellaSerieQuotidiani(dao::Database &database, QString &errorText)
{
    // One row of labels, written after creation; the table has no index at all.
    static const schema::TableLayout spec = schema::table("SerieQuotidiani",
                                                          {
                                                              schema::text("Q1", 50),
                                                              schema::text("Q2", 50),
                                                              schema::text("Q3", 50),
                                                              schema::text("Q4", 50),
                                                          },
                                                          {});
    return schema::CreaTabella(database, spec, errorText);
}

bool CreaTabellaSquadraDiA(dao::Database &database, QString &errorText)
{
    static const schema::TableLayout spec = schema::table("SquadraDiA",
                                                          {
                                                              schema::counter("ID"),
                                                              schema::text("Nome", 40).req(),
                                                              schema::longField("TipoMaglia").def("0"),
                                                              schema::longField("TipoPantaloncino").def("0"),
                                                              schema::longField("TipoCalzettone").def("0"),
                                                              schema::longField("ColoreMaglia1").def("0"),
                                                              schema::longField("ColoreMaglia2").def("0"),
                                                              schema::longField("ColoreMaglia3").def("0"),
                                                              schema::longField("ColorePantaloncino1").def("0"),
                                                              schema::longField("ColorePantaloncino2").def("0"),
                                                              schema::longField("ColoreCalzettone1").def("0"),
                                                              schema::longField("ColoreCalzettone2").def("0"),
                                                              schema::integer("Penalizzazione").def("0"),
                                                          },
                                                          {
                                                              schema::index("Nome", {"Nome"}),
                                                              schema::primaryKey({"ID"}),
                                                          });
    return schema::CreaTabella(database, spec, errorText);
}

} // namespace qvr
