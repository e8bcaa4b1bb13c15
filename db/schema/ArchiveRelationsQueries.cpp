// The relations and the stored queries of the player archive.
#include "db/schema/ArchiveSchema.h"
#include "db/schema/TableLayout.h"

#include "platform/dao/Constants.h"

namespace qvr {

bool CreaRelazioniArchivioA(dao::Database &database, QString &errorText)
{
    constexpr int kCascade = dao::dbRelationUpdateCascade | dao::dbRelationDeleteCascade;
    // A grade record that a membership still points to cannot be deleted; only the home team
    // of a real match is related, and not enforced.
    static const QList<schema::RelationLayout> relations{
        {"R_GiocatoreAGiocaIn", "GiocatoreA", "GiocaIn", "ID", "IDGiocatore", kCascade},
        {"R_PunteggioGiocaIn", "Punteggio", "GiocaIn", "ID", "IDPunteggio", dao::dbRelationUpdateCascade},
        {"R_SquadraDiAGiocaIn", "SquadraDiA", "GiocaIn", "ID", "IDSquadra", kCascade},
        {"R_SquadraDiAIncontraInA", "SquadraDiA", "IncontraInA", "ID", "IDCasa", dao::dbRelationDontEnforce},
        {"R_SquadraDiATutti6", "SquadraDiA", "Tutti6", "ID", "IDSquadra", kCascade},
    };
    return schema::CreaRelazioni(database, relations, errorText);
}

bool CreaQueryArchivioA(dao::Database &database, QString &errorText)
{
    // The storage procedures open these by name and set their parameters by name. The two
    // "Necessari" queries read the league tables Incontro and Formazione.
    static const QList<schema::QueryLayout> queries{
        {QStringLiteral("CercaIDPunteggio"),
         QStringLiteral(
             "PARAMETERS [GolFatti1] Byte, [GolFatti2] Byte, [GolFatti3] Byte, [GolFattiSuRigore1] Byte, "
             "[GolFattiSuRigore2] Byte, [GolFattiSuRigore3] Byte, [GolVittoria] Bit, [GolPareggio] Bit, "
             "[Voto1] IEEEDouble, [Voto2] IEEEDouble, [Voto3] IEEEDouble, [ValoreSpeciale] IEEEDouble, [Def1] "
             "Bit, [Def2] Bit, [Def3] Bit, [RigSba] Byte, [RigPar] Byte, [Autogol1] Byte, [Autogol2] Byte, "
             "[Autogol3] Byte, [GolSubiti] Byte, [GolSubitiSuRigore] Byte, [Assist] Byte, [Amm] Bit, [Esp] "
             "Bit;  SELECT Punteggio.ID  FROM Punteggio  WHERE (((Punteggio.GolFatti1)=[GolFatti1]) AND "
             "((Punteggio.GolFatti2)=[GolFatti2]) AND ((Punteggio.GolFatti3)=[GolFatti3]) AND "
             "((Punteggio.GolFattiSuRigore1)=[GolFattiSuRigore1]) AND "
             "((Punteggio.GolFattiSuRigore2)=[GolFattiSuRigore2]) AND "
             "((Punteggio.GolFattiSuRigore3)=[GolFattiSuRigore3]) AND ((Punteggio.GolVittoria)=[GolVittoria]) "
             "AND ((Punteggio.GolPareggio)=[GolPareggio]) AND ((Punteggio.Voto1)=[Voto1]) AND "
             "((Punteggio.Voto2)=[Voto2]) AND ((Punteggio.Voto3)=[Voto3]) AND "
             "((Punteggio.ValoreSpeciale)=[ValoreSpeciale]) AND ((Punteggio.Def1)=[Def1]) AND "
             "((Punteggio.Def2)=[Def2]) AND ((Punteggio.Def3)=[Def3]) AND ((Punteggio.RigSba)=[RigSba]) AND "
             "((Punteggio.RigPar)=[RigPar]) AND ((Punteggio.Autogol1)=[Autogol1]) AND "
             "((Punteggio.Autogol2)=[Autogol2]) AND ((Punteggio.Autogol3)=[Autogol3]) AND "
             "((Punteggio.GolSubiti)=[GolSubiti]) AND ((Punteggio.GolSubitiSuRigore)=[GolSubitiSuRigore]) AND "
             "((Punteggio.Assist)=[Assist]) AND ((Punteggio.Amm)=[Amm]) AND ((Punteggio.Esp)=[Esp]));  ")},
        {QStringLiteral("GiocateFuoriCasa"),
         QStringLiteral(
             "PARAMETERS [IDGiocatore] Long;  SELECT IncontraInA.Giornata  FROM (GiocatoreA INNER JOIN "
             "GiocaIn ON GiocatoreA.ID = GiocaIn.IDGiocatore) INNER JOIN IncontraInA ON (GiocaIn.IDSquadra = "
             "IncontraInA.IDFuori) AND (GiocaIn.Giornata = IncontraInA.Giornata)  WHERE "
             "(((GiocatoreA.ID)=[IDGiocatore]))  ORDER BY IncontraInA.Giornata;  ")},
        {QStringLiteral("GiocateInCasa"),
         QStringLiteral("PARAMETERS [IDGiocatore] Long;  SELECT IncontraInA.Giornata  FROM GiocatoreA INNER JOIN "
                        "(GiocaIn INNER JOIN IncontraInA ON (GiocaIn.IDSquadra = IncontraInA.IDCasa) AND "
                        "(GiocaIn.Giornata = IncontraInA.Giornata)) ON GiocatoreA.ID = GiocaIn.IDGiocatore  WHERE "
                        "(((GiocatoreA.ID)=[IDGiocatore]))  ORDER BY IncontraInA.Giornata;  ")},
        {QStringLiteral("ListaGiocatoriSquadra"),
         QStringLiteral("PARAMETERS [IDSquadra] Long, [Giornata] Long;  SELECT GiocatoreA.ID, GiocatoreA.CodiceDudud, "
                        "GiocatoreA.Ruolo, GiocatoreA.CostoDudud, GiocatoreA.MarkTesserato, GiocatoreA.Extracom, "
                        "GiocatoreA.Nome, GiocatoreA.Foto, GiocatoreA.LuogoDiNascita, GiocatoreA.DataDiNascita, "
                        "GiocatoreA.Altezza, GiocatoreA.Peso  FROM GiocatoreA INNER JOIN GiocaIn ON GiocatoreA.ID = "
                        "GiocaIn.IDGiocatore  WHERE (((GiocaIn.IDSquadra)=[IDSquadra]) AND "
                        "((GiocaIn.Giornata)=[Giornata]))  ORDER BY GiocatoreA.Ruolo, GiocatoreA.Nome;  ")},
        {QStringLiteral("ListaGiocatoriSquadraConPunteggi"),
         QStringLiteral("PARAMETERS [IDSquadra] Long, [Giornata] Long;  SELECT GiocatoreA.ID, GiocatoreA.CodiceDudud, "
                        "GiocatoreA.Ruolo, GiocatoreA.Nome, Punteggio.*  FROM Punteggio INNER JOIN (GiocatoreA INNER "
                        "JOIN GiocaIn ON GiocatoreA.ID = GiocaIn.IDGiocatore) ON Punteggio.ID = GiocaIn.IDPunteggio  "
                        "WHERE (((GiocaIn.IDSquadra)=[IDSquadra]) AND ((GiocaIn.Giornata)=[Giornata]))  ORDER BY "
                        "GiocatoreA.Ruolo, GiocatoreA.Nome;  ")},
        {QStringLiteral("ListaGiocatoriSquadraNecessari"),
         QStringLiteral(
             "PARAMETERS [IDSquadra] Long, [Giornata] Long;  SELECT DISTINCT ListaGiocatoriSquadra.*  FROM "
             "Incontro INNER JOIN (Formazione INNER JOIN ListaGiocatoriSquadra ON Formazione.IDGioc = "
             "ListaGiocatoriSquadra.ID) ON Incontro.ID = Formazione.IDIncontro  WHERE (((Formazione.Pos)<>-1) "
             "AND ((Incontro.GiornataDiA)=[Giornata]))  ORDER BY ListaGiocatoriSquadra.Ruolo, "
             "ListaGiocatoriSquadra.Nome;  ")},
        {QStringLiteral("ListaGiocatoriSquadraNecessariConPunteggi"),
         QStringLiteral(
             "PARAMETERS [IDSquadra] Long, [Giornata] Long;  SELECT DISTINCT "
             "ListaGiocatoriSquadraConPunteggi.GiocatoreA.ID, ListaGiocatoriSquadraConPunteggi.Ruolo, "
             "ListaGiocatoriSquadraConPunteggi.Nome, ListaGiocatoriSquadraConPunteggi.Punteggio.ID, "
             "ListaGiocatoriSquadraConPunteggi.GolFatti1, ListaGiocatoriSquadraConPunteggi.GolFatti2, "
             "ListaGiocatoriSquadraConPunteggi.GolFatti3, ListaGiocatoriSquadraConPunteggi.GolFattiSuRigore1, "
             "ListaGiocatoriSquadraConPunteggi.GolFattiSuRigore2, "
             "ListaGiocatoriSquadraConPunteggi.GolFattiSuRigore3, "
             "ListaGiocatoriSquadraConPunteggi.GolVittoria, ListaGiocatoriSquadraConPunteggi.GolPareggio, "
             "ListaGiocatoriSquadraConPunteggi.Voto1, ListaGiocatoriSquadraConPunteggi.Voto2, "
             "ListaGiocatoriSquadraConPunteggi.Voto3, ListaGiocatoriSquadraConPunteggi.ValoreSpeciale, "
             "ListaGiocatoriSquadraConPunteggi.Def1, ListaGiocatoriSquadraConPunteggi.Def2, "
             "ListaGiocatoriSquadraConPunteggi.Def3, ListaGiocatoriSquadraConPunteggi.RigSba, "
             "ListaGiocatoriSquadraConPunteggi.RigPar, ListaGiocatoriSquadraConPunteggi.Autogol1, "
             "ListaGiocatoriSquadraConPunteggi.Autogol2, ListaGiocatoriSquadraConPunteggi.Autogol3, "
             "ListaGiocatoriSquadraConPunteggi.GolSubiti, ListaGiocatoriSquadraConPunteggi.GolSubitiSuRigore, "
             "ListaGiocatoriSquadraConPunteggi.Assist, ListaGiocatoriSquadraConPunteggi.Amm, "
             "ListaGiocatoriSquadraConPunteggi.Esp, ListaGiocatoriSquadraConPunteggi.Finder1, "
             "ListaGiocatoriSquadraConPunteggi.Finder2  FROM Incontro INNER JOIN (Formazione INNER JOIN "
             "ListaGiocatoriSquadraConPunteggi ON Formazione.IDGioc = "
             "ListaGiocatoriSquadraConPunteggi.GiocatoreA.ID) ON Incontro.ID = Formazione.IDIncontro  WHERE "
             "(((Formazione.Pos)<>-1) AND ((Incontro.GiornataDiA)=[Giornata]))  ORDER BY "
             "ListaGiocatoriSquadraConPunteggi.Ruolo, ListaGiocatoriSquadraConPunteggi.Nome;  ")},
        {QStringLiteral("ListaIDPunteggi"),
         QStringLiteral("SELECT GiocaIn.Giornata, GiocaIn.IDPunteggio  FROM GiocaIn  WHERE "
                        "(((GiocaIn.IDGiocatore)=129))  ORDER BY GiocaIn.Giornata;  ")},
        {QStringLiteral("ListaPunteggiSquadra"),
         QStringLiteral(
             "PARAMETERS [IDSquadra] Long, [Giornata] Long;  SELECT GiocatoreA.ID, GiocatoreA.CodiceDudud, "
             "GiocatoreA.Ruolo, GiocatoreA.CostoDudud, GiocatoreA.Extracom, GiocatoreA.Nome, GiocatoreA.Foto, "
             "Punteggio.*  FROM Punteggio INNER JOIN (GiocatoreA INNER JOIN GiocaIn ON GiocatoreA.ID = "
             "GiocaIn.IDGiocatore) ON Punteggio.ID = GiocaIn.IDPunteggio  WHERE "
             "(((GiocaIn.IDSquadra)=[IDSquadra]) AND ((GiocaIn.Giornata)=[Giornata]))  ORDER BY "
             "GiocatoreA.Ruolo, GiocatoreA.Nome;  ")},
        {QStringLiteral("ListaSquadreAppartenenzaGiocatore"),
         QStringLiteral(
             "PARAMETERS [IDGiocatore] Long;  SELECT Min(GiocaIn.Giornata) AS Iniziale, Max(GiocaIn.Giornata) "
             "AS Finale, SquadraDiA.Nome, GiocaIn.IDSquadra  FROM SquadraDiA INNER JOIN GiocaIn ON "
             "SquadraDiA.ID = GiocaIn.IDSquadra  WHERE (((GiocaIn.IDGiocatore)=[IDGiocatore]))  GROUP BY "
             "SquadraDiA.Nome, GiocaIn.IDSquadra  ORDER BY Min(GiocaIn.Giornata);  ")},
        {QStringLiteral("PunteggioGiocatoreDaCodiceDudud"),
         QStringLiteral("PARAMETERS [CodiceDudud] Long, [Giornata] Long;  SELECT Punteggio.GolFatti1, "
                        "Punteggio.GolFatti2, Punteggio.GolFatti3, Punteggio.GolFattiSuRigore1, "
                        "Punteggio.GolFattiSuRigore2, Punteggio.GolFattiSuRigore3, Punteggio.GolVittoria, "
                        "Punteggio.GolPareggio, Punteggio.Voto1, Punteggio.Voto2, Punteggio.Voto3, "
                        "Punteggio.ValoreSpeciale, Punteggio.Def1, Punteggio.Def2, Punteggio.Def3, Punteggio.RigSba, "
                        "Punteggio.RigPar, Punteggio.Autogol1, Punteggio.Autogol2, Punteggio.Autogol3, "
                        "Punteggio.GolSubiti, Punteggio.GolSubitiSuRigore, Punteggio.Assist, Punteggio.Amm, "
                        "Punteggio.Esp  FROM Punteggio INNER JOIN (GiocatoreA INNER JOIN GiocaIn ON GiocatoreA.ID = "
                        "GiocaIn.IDGiocatore) ON Punteggio.ID = GiocaIn.IDPunteggio  WHERE "
                        "(((GiocatoreA.CodiceDudud)=[CodiceDudud]) AND ((GiocaIn.Giornata)=[Giornata]));  ")},
        {QStringLiteral("PunteggioGiocatoreDaID"),
         QStringLiteral("PARAMETERS [IDGiocatore] Long, [Giornata] Long;  SELECT Punteggio.ID, Punteggio.GolFatti1, "
                        "Punteggio.GolFatti2, Punteggio.GolFatti3, Punteggio.GolFattiSuRigore1, "
                        "Punteggio.GolFattiSuRigore2, Punteggio.GolFattiSuRigore3, Punteggio.GolVittoria, "
                        "Punteggio.GolPareggio, Punteggio.Voto1, Punteggio.Voto2, Punteggio.Voto3, "
                        "Punteggio.ValoreSpeciale, Punteggio.Def1, Punteggio.Def2, Punteggio.Def3, Punteggio.RigSba, "
                        "Punteggio.RigPar, Punteggio.Autogol1, Punteggio.Autogol2, Punteggio.Autogol3, "
                        "Punteggio.GolSubiti, Punteggio.GolSubitiSuRigore, Punteggio.Assist, Punteggio.Amm, "
                        "Punteggio.Esp, Punteggio.Finder1, Punteggio.Finder2  FROM Punteggio INNER JOIN GiocaIn ON "
                        "Punteggio.ID = GiocaIn.IDPunteggio  WHERE (((GiocaIn.IDGiocatore)=[IDGiocatore]) AND "
                        "((GiocaIn.Giornata)=[Giornata]));  ")},
        {QStringLiteral("TuttiPunteggiGiocatoreDaID"),
         QStringLiteral("PARAMETERS [IDGiocatore] Long;  SELECT Punteggio.GolFatti1, Punteggio.GolFatti2, "
                        "Punteggio.GolFatti3, Punteggio.GolFattiSuRigore1, Punteggio.GolFattiSuRigore2, "
                        "Punteggio.GolFattiSuRigore3, Punteggio.GolVittoria, Punteggio.GolPareggio, Punteggio.Voto1, "
                        "Punteggio.Voto2, Punteggio.Voto3, Punteggio.ValoreSpeciale, Punteggio.Def1, Punteggio.Def2, "
                        "Punteggio.Def3, Punteggio.RigSba, Punteggio.RigPar, Punteggio.Autogol1, Punteggio.Autogol2, "
                        "Punteggio.Autogol3, Punteggio.GolSubiti, Punteggio.GolSubitiSuRigore, Punteggio.Assist, "
                        "Punteggio.Amm, Punteggio.Esp, GiocaIn.Giornata  FROM Punteggio INNER JOIN GiocaIn ON "
                        "Punteggio.ID = GiocaIn.IDPunteggio  WHERE (((GiocaIn.IDGiocatore)=[IDGiocatore]));  ")},
        {QStringLiteral("TuttiPunteggiGiocatoreDaIDFiltraGiornate"),
         QStringLiteral("PARAMETERS [IDGiocatore] Long, [GiornataDa] Byte, [GiornataA] Byte;  SELECT "
                        "Punteggio.GolFatti1, Punteggio.GolFatti2, Punteggio.GolFatti3, Punteggio.GolFattiSuRigore1, "
                        "Punteggio.GolFattiSuRigore2, Punteggio.GolFattiSuRigore3, Punteggio.GolVittoria, "
                        "Punteggio.GolPareggio, Punteggio.Voto1, Punteggio.Voto2, Punteggio.Voto3, "
                        "Punteggio.ValoreSpeciale, Punteggio.Def1, Punteggio.Def2, Punteggio.Def3, Punteggio.RigSba, "
                        "Punteggio.RigPar, Punteggio.Autogol1, Punteggio.Autogol2, Punteggio.Autogol3, "
                        "Punteggio.GolSubiti, Punteggio.GolSubitiSuRigore, Punteggio.Assist, Punteggio.Amm, "
                        "Punteggio.Esp, GiocaIn.Giornata  FROM Punteggio INNER JOIN GiocaIn ON Punteggio.ID = "
                        "GiocaIn.IDPunteggio  WHERE (((GiocaIn.Giornata) Between [GiornataDa] And [GiornataA]) AND "
                        "((GiocaIn.IDGiocatore)=[IDGiocatore]));  ")},
    };
    return schema::CreaQuery(database, queries, errorText);
}

} // namespace qvr
