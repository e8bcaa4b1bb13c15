// Tables of the player archive: the header, the grade-source labels, the Serie A teams,
// players, memberships per matchday, matchdays, matches and grade records.
#include "db/schema/ArchiveSchema.h"
#include "db/schema/TableLayout.h"

namespace qvr {

using namespace schema;

bool CreaTabellaArchivio(dao::Database &database, QString &errorText)
{
    // The header's primary key is its version number.
    static const TableLayout spec = table("Archivio",
        {
            text("NomeQuot1", 40),
            text("NomeQuot2", 40),
            text("NomeQuot3", 40),
            dbl("Versione").def("0").req(),
            text("NomeSpeciale", 40).zeroLength(),
            byteField("NumeroQuot1").def("0"),
            byteField("NumeroQuot2").def("0"),
            byteField("NumeroQuot3").def("0"),
            boolean("ImportaA"),
            boolean("ImportaB"),
            boolean("ImportaC"),
        },
        {
            index("NumeroQuot3", {"NumeroQuot3"}),
            primaryKey({"Versione"}),
        });
    return CreaTabella(database, spec, errorText);
}

bool CreaTabellaGiocaIn(dao::Database &database, QString &errorText)
{
    static const TableLayout spec = table("GiocaIn",
        {
            longField("IDGiocatore").def("0").req(),
            longField("IDSquadra").def("0").req(),
            byteField("Giornata").def("0").req(),
            longField("IDPunteggio").def("0").req(),
        },
        {
            index("GiocatoreAGiocaIn", {"IDGiocatore"}),
            index("Giornata", {"Giornata"}),
            index("IDGiocatore", {"IDGiocatore"}),
            index("IDPunteggio", {"IDPunteggio"}),
            index("IDSquadra", {"IDSquadra"}),
            primaryKey({"IDGiocatore", "Giornata"}),
            index("PunteggioGiocaIn", {"IDPunteggio"}),
            index("SquadraDiAGiocaIn", {"IDSquadra"}),
        });
    return CreaTabella(database, spec, errorText);
}

bool CreaTabellaGiocatoreA(dao::Database &database, QString &errorText)
{
    static const TableLayout spec = table("GiocatoreA",
        {
            counter("ID"),
            longField("CodiceDudud").def("0"),
            byteField("Ruolo").def("0").req(),
            byteField("CostoDudud").def("0"),
            boolean("Extracom").def("No").req(),
            text("Nome", 60),
            text("Foto", 60).zeroLength(),
            boolean("MarkTesserato"),
            text("LuogoDiNascita", 60),
            dateTime("DataDiNascita"),
            integer("Altezza"),
            integer("Peso"),
        },
        {
            index("CodiceDudud", {"CodiceDudud"}),
            uniqueIndex("ID", {"ID"}),
            index("Nome", {"Nome"}),
            primaryKey({"ID"}),
        });
    return CreaTabella(database, spec, errorText);
}

bool CreaTabellaGiornataDiA(dao::Database &database, QString &errorText)
{
    static const TableLayout spec = table("GiornataDiA",
        {
            byteField("Giornata").req(),
            boolean("Giocata"),
            dateTime("UltimoUpdateA"),
            dateTime("UltimoUpdateB"),
            dateTime("UltimoUpdateC"),
            byteField("RealeA").def("0"),
            byteField("RealeB").def("0"),
            byteField("RealeC").def("0"),
        },
        {
            primaryKey({"Giornata"}),
        });
    return CreaTabella(database, spec, errorText);
}

bool CreaTabellaIncontraInA(dao::Database &database, QString &errorText)
{
    static const TableLayout spec = table("IncontraInA",
        {
            longField("IDCasa").def("0"),
            longField("IDFuori").def("0"),
            byteField("Giornata").def("0").req(),
            byteField("GolCasa").def("0"),
            byteField("GolFuori").def("0"),
        },
        {
            index("IDCasa", {"IDCasa"}),
            index("IDFuori", {"IDFuori"}),
            primaryKey({"IDCasa", "IDFuori", "Giornata"}),
        });
    return CreaTabella(database, spec, errorText);
}

bool CreaTabellaPunteggio(dao::Database &database, QString &errorText)
{
    // Identical grade records are shared: the store finds them by the two key words through
    // FinderKey, which is not unique, so the table itself allows repeats.
    static const TableLayout spec = table("Punteggio",
        {
            counter("ID"),
            byteField("GolFatti1").def("0"),
            byteField("GolFatti2").def("0"),
            byteField("GolFatti3").def("0"),
            byteField("GolFattiSuRigore1").def("0"),
            byteField("GolFattiSuRigore2").def("0"),
            byteField("GolFattiSuRigore3").def("0"),
            boolean("GolVittoria").def("0"),
            boolean("GolPareggio").def("0"),
            dbl("Voto1").def("0"),
            dbl("Voto2").def("0"),
            dbl("Voto3").def("0"),
            dbl("ValoreSpeciale").def("0"),
            boolean("Def1").def("0"),
            boolean("Def2").def("0"),
            boolean("Def3").def("0"),
            byteField("RigSba").def("0"),
            byteField("RigPar").def("0"),
            byteField("Autogol1").def("0"),
            byteField("Autogol2").def("0"),
            byteField("Autogol3").def("0"),
            byteField("GolSubiti").def("0"),
            byteField("GolSubitiSuRigore").def("0"),
            byteField("Assist").def("0"),
            boolean("Amm").def("0"),
            boolean("Esp").def("0"),
            longField("Finder1").def("0"),
            longField("Finder2").def("0"),
        },
        {
            index("FinderKey", {"Finder1", "Finder2"}),
            primaryKey({"ID"}),
        });
    return CreaTabella(database, spec, errorText);
}

bool CreaTabellaSerieQuotidiani(dao::Database &database, QString &errorText)
{
    // One row of labels, written after creation; the table has no index at all.
    static const TableLayout spec = table("SerieQuotidiani",
        {
            text("Q1", 50),
            text("Q2", 50),
            text("Q3", 50),
            text("Q4", 50),
        },
        {});
    return CreaTabella(database, spec, errorText);
}

bool CreaTabellaSquadraDiA(dao::Database &database, QString &errorText)
{
    static const TableLayout spec = table("SquadraDiA",
        {
            counter("ID"),
            text("Nome", 40).req(),
            longField("TipoMaglia").def("0"),
            longField("TipoPantaloncino").def("0"),
            longField("TipoCalzettone").def("0"),
            longField("ColoreMaglia1").def("0"),
            longField("ColoreMaglia2").def("0"),
            longField("ColoreMaglia3").def("0"),
            longField("ColorePantaloncino1").def("0"),
            longField("ColorePantaloncino2").def("0"),
            longField("ColoreCalzettone1").def("0"),
            longField("ColoreCalzettone2").def("0"),
            integer("Penalizzazione").def("0"),
        },
        {
            index("Nome", {"Nome"}),
            primaryKey({"ID"}),
        });
    return CreaTabella(database, spec, errorText);
}

} // namespace qvr
