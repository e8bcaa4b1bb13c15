// The relations and the stored queries of the league file.
#include "db/schema/LeagueSchema.h"
#include "db/schema/TableLayout.h"

#include "platform/dao/Constants.h"

namespace qvr {

namespace {
namespace THIS_FILE {

// Enforced, with a parent's key changes and deletions carried to its children.
constexpr int kCascade = dao::dbRelationUpdateCascade | dao::dbRelationDeleteCascade;
// Only records the link: the engine neither checks nor carries anything.
constexpr int kOneToOneNotEnforced = dao::dbRelationUnique | dao::dbRelationDontEnforce;

} // namespace THIS_FILE
} // namespace

// Each row gives the relation's name, the parent table, the child table, the parent's key, the
// child's field and the attributes. The parent's key is ID, except for TipoClassifica, which is
// joined by Codice. Cascades run on from one relation to the next: deleting a Competizione row
// removes its Girone rows, through R_GironeIncontro their Incontro rows, and through
// R_IncontroFormazione the line-ups of those matches. A child with several parents, such as
// ModuloAmmesso under Competizione and Modulo, goes when either parent does.
bool CreaRelazioniLega(dao::Database &database, QString &errorText)
{
    // Alphabetical by name; each child field has an index named after the relation without
    // "R_" (made by its table's builder), except IDFrom of the two sending tables.
    static const QList<schema::RelationLayout> relations{
        {"R_CompetizioneGirone", "Competizione", "Girone", "ID", "IDCompetizione", THIS_FILE::kCascade},
        {"R_CompetizioneModuloAmmesso", "Competizione", "ModuloAmmesso", "ID", "IDCompetizione", THIS_FILE::kCascade},
        {"R_CompetizioneTabellaCentrocampoDiffe", "Competizione", "TabellaCentrocampoDiffe", "ID", "IDCompetizione",
         THIS_FILE::kCascade},
        {"R_CompetizioneTabellaCentrocampoMedia", "Competizione", "TabellaCentrocampoMedia", "ID", "IDCompetizione",
         THIS_FILE::kCascade},
        {"R_CompetizioneTabellaDifesa", "Competizione", "TabellaDifesa", "ID", "IDCompetizione", THIS_FILE::kCascade},
        {"R_CompetizioneTabellaGol", "Competizione", "TabellaGol", "ID", "IDCompetizione", THIS_FILE::kCascade},
        {"R_CompetizioneTabellaNumCentrocampisti", "Competizione", "TabellaNumCentrocampisti", "ID", "IDCompetizione",
         THIS_FILE::kCascade},
        {"R_CompetizioneTabellaNumDifensori", "Competizione", "TabellaNumDifensori", "ID", "IDCompetizione",
         THIS_FILE::kCascade},
        {"R_CompetizioneTabellaPortiere", "Competizione", "TabellaPortiere", "ID", "IDCompetizione",
         THIS_FILE::kCascade},
        {"R_FantasquadraEntryInBilancio", "Fantasquadra", "EntryInBilancio", "ID", "IDSquadra", THIS_FILE::kCascade},
        {"R_FantasquadraInvioFormazioni", "Fantasquadra", "InvioFormazioni", "ID", "IDFrom",
         THIS_FILE::kOneToOneNotEnforced},
        {"R_FantasquadraInvioRisultati", "Fantasquadra", "InvioRisultati", "ID", "IDFrom",
         THIS_FILE::kOneToOneNotEnforced},
        {"R_FantasquadraTesserato", "Fantasquadra", "Tesserato", "ID", "IDSquadra", THIS_FILE::kCascade},
        {"R_FasciaTabellaCentrocampoDiffe", "Fascia", "TabellaCentrocampoDiffe", "ID", "IDFascia", THIS_FILE::kCascade},
        {"R_FasciaTabellaCentrocampoMedia", "Fascia", "TabellaCentrocampoMedia", "ID", "IDFascia", THIS_FILE::kCascade},
        {"R_FasciaTabellaDifesa", "Fascia", "TabellaDifesa", "ID", "IDFascia", THIS_FILE::kCascade},
        {"R_FasciaTabellaGol", "Fascia", "TabellaGol", "ID", "IDFascia", THIS_FILE::kCascade},
        {"R_FasciaTabellaNumCentrocampisti", "Fascia", "TabellaNumCentrocampisti", "ID", "IDFascia",
         THIS_FILE::kCascade},
        {"R_FasciaTabellaNumDifensori", "Fascia", "TabellaNumDifensori", "ID", "IDFascia", THIS_FILE::kCascade},
        {"R_FasciaTabellaPortiere", "Fascia", "TabellaPortiere", "ID", "IDFascia", THIS_FILE::kCascade},
        {"R_GiornataAccoppiamento", "Giornata", "Accoppiamento", "ID", "IDGiornata", THIS_FILE::kCascade},
        {"R_GiornataIncontro", "Giornata", "Incontro", "ID", "IDGiornata", THIS_FILE::kCascade},
        {"R_GironeAccoppiamento", "Girone", "Accoppiamento", "ID", "IDGirone", THIS_FILE::kCascade},
        {"R_GironeGironeUsaClassifica", "Girone", "GironeUsaClassifica", "ID", "IDGirone", THIS_FILE::kCascade},
        {"R_GironeIncontro", "Girone", "Incontro", "ID", "IDGirone", THIS_FILE::kCascade},
        {"R_GironeIscritta", "Girone", "Iscritta", "ID", "IDGirone", THIS_FILE::kCascade},
        {"R_GironePassaGruppo", "Girone", "PassaGruppo", "ID", "IDGirDest", THIS_FILE::kCascade},
        {"R_GruppoGruppoUsaClassifica", "Gruppo", "GruppoUsaClassifica", "ID", "IDGruppo", THIS_FILE::kCascade},
        {"R_IncontroFormazione", "Incontro", "Formazione", "ID", "IDIncontro", THIS_FILE::kCascade},
        {"R_ModuloModuloAmmesso", "Modulo", "ModuloAmmesso", "ID", "IDModulo", THIS_FILE::kCascade},
        {"R_TipoClassificaGironeUsaClassifica", "TipoClassifica", "GironeUsaClassifica", "Codice", "CodiceClassifica",
         THIS_FILE::kCascade},
        {"R_TipoClassificaGruppoUsaClassifica", "TipoClassifica", "GruppoUsaClassifica", "Codice", "CodiceClassifica",
         THIS_FILE::kCascade},
        {"R_TipoIncontroAccoppiamento", "TipoIncontro", "Accoppiamento", "ID", "IDTipo", THIS_FILE::kCascade},
        {"R_TipoIncontroIncontro", "TipoIncontro", "Incontro", "ID", "IDTipo", THIS_FILE::kCascade},
    };
    // Some links between tables have no relation, so nothing is carried along them. Deleting a
    // Fantasquadra row takes its EntryInBilancio and Tesserato rows with it, but leaves the rows
    // that hold its id in Incontro.IDCasa, Incontro.IDFuori, Iscritta.IDSquadra and
    // Formazione.IDSquadra. An enforced relation on Incontro.IDFuori would also refuse the matches
    // that hold 0 there, which TuttiIncontriGP selects. Code that deletes a team has to deal with
    // such rows itself.
    return schema::CreaRelazioni(database, relations, errorText);
}

namespace {
namespace THIS_FILE {

// Some queries are built on others by name, so renaming one breaks those that read it, and only
// when they run. ListaIscritteNonPassate reads ListaIDSquadreGiaPassate, which unites the Girone
// and Gruppo lists; AccConIncontro counts the rows of GetListaAccInc and so depends on its
// IDGirone parameter. Parameters often share a column's name: the column is written with its table
// and the parameter alone in brackets, as in Formazione.IDLega=[IDLega]. AccoSearch compares
// GiornataDiA with its sign, GetListaAccInc by absolute value: -5 and 5 pair only in the second,
// so the two are not interchangeable.
const QList<schema::QueryLayout> &queryLega()
{
    // Alphabetical by name. The texts are kept exactly, blanks included: the opening of a
    // league reads some of them back and searches them before it decides to replace them.
    // Several name stored queries made after them, and the archive's tables; storing a query
    // resolves none of the names in its text.
    static const QList<schema::QueryLayout> queries{
        {QStringLiteral("AccConIncontro"), QStringLiteral("SELECT Count(*) AS AccConIncontro  FROM GetListaAccInc;  ")},
        {QStringLiteral("AccoppiamentiSenzaIncontriTuttiGironi"),
         QStringLiteral(
             "SELECT Accoppiamento.ID, Accoppiamento.IDTipo, Accoppiamento.PosCasa, Accoppiamento.PosFuori, "
             "Accoppiamento.GiornataDiA, Girone.IDCompetizione, Accoppiamento.IDGirone, Giornata.ID, "
             "Competizione.Nome, Girone.Nome, Giornata.Desc  FROM (Competizione INNER JOIN Girone ON "
             "Competizione.ID = Girone.IDCompetizione) INNER JOIN (Giornata INNER JOIN (Accoppiamento LEFT "
             "JOIN ACCoSearch ON Accoppiamento.ID = ACCoSearch.ID) ON Giornata.ID = Accoppiamento.IDGiornata) "
             "ON Girone.ID = Accoppiamento.IDGirone  WHERE (((ACCoSearch.ID) Is Null));  ")},
        {QStringLiteral("AccoSearch"),
         QStringLiteral("SELECT DISTINCT Accoppiamento.ID  FROM Accoppiamento INNER JOIN Incontro ON   "
                        "(Accoppiamento.IDTipo = Incontro.IDTipo) AND (Accoppiamento.IDGirone = Incontro.IDGirone) AND "
                        "(Accoppiamento.IDGiornata = Incontro.IDGiornata) AND (Accoppiamento.GiornataDiA = "
                        "Incontro.GiornataDiA);  ")},
        {QStringLiteral("GetFormazione"),
         QStringLiteral(
             "PARAMETERS IDIncontro Long, IDSquadra Long, IDLega Long;  SELECT DISTINCT GiocatoreA.ID, "
             "GiocatoreA.CodiceDudud, Tesserato.Ruolo, GiocatoreA.Extracom, GiocatoreA.Nome, Formazione.Pos, "
             "Formazione.Rig, Formazione.Entrato, Formazione.EntratoRiserva, Formazione.Manuale, "
             "SquadraDiA.Nome, SquadraDiA.ID, Formazione.IDLega  FROM SquadraDiA INNER JOIN ((Tesserato INNER "
             "JOIN (GiocatoreA INNER JOIN Formazione ON GiocatoreA.ID = Formazione.IDGioc) ON "
             "(Tesserato.IDGiocatore = Formazione.IDGioc) AND (Tesserato.IDSquadra = Formazione.IDSquadra)) "
             "INNER JOIN (Incontro INNER JOIN GiocaIn ON Incontro.GiornataDiA = GiocaIn.Giornata) ON "
             "(Formazione.IDIncontro = Incontro.ID) AND (GiocatoreA.ID = GiocaIn.IDGiocatore)) ON "
             "SquadraDiA.ID = GiocaIn.IDSquadra  WHERE (((Formazione.IDIncontro)=[IDIncontro]) AND "
             "((Formazione.IDSquadra)=[IDSquadra])) AND Formazione.IDLega=[IDLega]  ORDER BY Tesserato.Ruolo, "
             "GiocatoreA.Nome;  ")},
        {QStringLiteral("GetFormazioneAttuale"),
         QStringLiteral(
             "PARAMETERS IDIncontro Long, IDSquadra Long, IDLega Long;  SELECT DISTINCT GiocatoreA.ID, "
             "GiocatoreA.CodiceDudud, Tesserato.Ruolo, GiocatoreA.Extracom, GiocatoreA.Nome, Formazione.Pos, "
             "Formazione.Rig, Formazione.Entrato, Formazione.EntratoRiserva, Formazione.Manuale, "
             "Formazione.IDLega, SquadraDiA.Nome, SquadraDiA.ID  FROM SquadraDiA INNER JOIN ((Tesserato INNER "
             "JOIN (GiocatoreA INNER JOIN Formazione ON GiocatoreA.ID = Formazione.IDGioc) ON "
             "(Tesserato.IDGiocatore = Formazione.IDGioc) AND (Tesserato.IDSquadra = Formazione.IDSquadra)) "
             "INNER JOIN (Incontro INNER JOIN GiocaIn ON Incontro.GiornataDiA = GiocaIn.Giornata) ON "
             "(GiocatoreA.ID = GiocaIn.IDGiocatore) AND (Incontro.ID = Formazione.IDIncontro)) ON "
             "SquadraDiA.ID = GiocaIn.IDSquadra  WHERE (((Formazione.IDLega)=[IDLega]) AND "
             "((Formazione.IDIncontro)=[IDIncontro]) AND ((Formazione.IDSquadra)=[IDSquadra]) AND "
             "((Tesserato.Venduto)=False) AND ((Tesserato.InizioInfortunio)=-1))  ORDER BY Tesserato.Ruolo, "
             "GiocatoreA.Nome;  ")},
        {QStringLiteral("GetFormazioneConPunteggio"),
         QStringLiteral(
             "PARAMETERS IDIncontro Long, IDSquadra Long, IDLega Long;  SELECT DISTINCT GiocatoreA.ID, "
             "GiocatoreA.CodiceDudud, Tesserato.Ruolo, GiocatoreA.Extracom, GiocatoreA.Nome, Formazione.Pos, "
             "Formazione.Rig, Formazione.Entrato, Formazione.EntratoRiserva, Formazione.Manuale, "
             "Formazione.IDLega, SquadraDiA.Nome, SquadraDiA.ID, Punteggio.*  FROM SquadraDiA INNER JOIN "
             "(Punteggio INNER JOIN ((Tesserato INNER JOIN (GiocatoreA INNER JOIN Formazione ON GiocatoreA.ID "
             "= Formazione.IDGioc) ON (Tesserato.IDSquadra = Formazione.IDSquadra) AND (Tesserato.IDGiocatore "
             "= Formazione.IDGioc)) INNER JOIN (Incontro INNER JOIN GiocaIn ON Incontro.GiornataDiA = "
             "GiocaIn.Giornata) ON (Incontro.ID = Formazione.IDIncontro) AND (GiocatoreA.ID = "
             "GiocaIn.IDGiocatore)) ON Punteggio.ID = GiocaIn.IDPunteggio) ON SquadraDiA.ID = "
             "GiocaIn.IDSquadra  WHERE (((Formazione.IDIncontro)=[IDIncontro]) AND "
             "((Formazione.IDSquadra)=[IDSquadra])) AND Formazione.IDLega=[IDLega]  ORDER BY Tesserato.Ruolo, "
             "GiocatoreA.Nome;  ")},
        {QStringLiteral("GetListaAccInc"),
         QStringLiteral("PARAMETERS [IDGirone] Long;  SELECT DISTINCT Accoppiamento.ID  FROM Accoppiamento INNER JOIN "
                        "Incontro ON (Accoppiamento.IDTipo = Incontro.IDTipo) AND (Accoppiamento.IDGirone = "
                        "Incontro.IDGirone) AND (Accoppiamento.IDGiornata = Incontro.IDGiornata) AND "
                        "(abs(Accoppiamento.GiornataDiA) = abs(Incontro.GiornataDiA))  WHERE "
                        "(((Accoppiamento.IDGirone)=[IDGirone]));  ")},
        {QStringLiteral("ListaIDSquadreGiaPassate"),
         QStringLiteral(
             "PARAMETERS [IDGirone] Long;  SELECT * FROM ListaIDSquadreGiaPassateGirone   UNION SELECT * FROM "
             "ListaIDSquadreGiaPassateGruppo;  ")},
        {QStringLiteral("ListaIDSquadreGiaPassateGirone"),
         QStringLiteral(
             "PARAMETERS [IDGirone] Long;  SELECT Iscritta.IDSquadra  FROM Iscritta INNER JOIN PassaGirone ON "
             "(Iscritta.IDLega = PassaGirone.IDLegaDest) AND (Iscritta.InPosizione = PassaGirone.InPosizione) "
             "AND (Iscritta.IDGirone = PassaGirone.IDGirDest)  WHERE (((Iscritta.IDGirone)=[IDGirone]));  ")},
        {QStringLiteral("ListaIDSquadreGiaPassateGruppo"),
         QStringLiteral(
             "PARAMETERS [IDGirone] Long;  SELECT Iscritta.IDSquadra  FROM Iscritta INNER JOIN PassaGruppo ON "
             "(Iscritta.IDLega = PassaGruppo.IDLegaDest) AND (PassaGruppo.InPosizione = Iscritta.InPosizione) "
             "AND (Iscritta.IDGirone = PassaGruppo.IDGirDest)  WHERE (((PassaGruppo.IDGirDest)=[IDGirone]));  ")},
        {QStringLiteral("ListaIDSquadreIncontri"),
         QStringLiteral("PARAMETERS [IDGirone] Long;  (SELECT DISTINCT Incontro.IDCasa AS ID,Incontro.IDLegaCasa AS "
                        "IDLega FROM Incontro  WHERE (((Incontro.IDGirone)=[IDGirone])) AND Incontro.IDCasa<>0)  UNION "
                        "(SELECT DISTINCT Incontro.IDFuori AS ID,Incontro.IDLegaFuori AS IDLega FROM Incontro WHERE "
                        "(((Incontro.IDGirone)=[IDGirone])) AND Incontro.IDFuori<>0);  ")},
        {QStringLiteral("ListaIscritteNonPassate"),
         QStringLiteral("PARAMETERS [IDGirone] Long;  SELECT *  FROM Iscritta  WHERE (((Iscritta.IDGirone)=[IDGirone]) "
                        "AND ((Iscritta.IDSquadra) Not In (SELECT * FROM ListaIDSquadreGiaPassate)));  ")},
        {QStringLiteral("ListaLiberi"),
         QStringLiteral(
             "SELECT GiocatoreA.ID, GiocatoreA.Ruolo, GiocatoreA.CodiceDudud, GiocatoreA.CostoDudud, "
             "GiocatoreA.Extracom, GiocatoreA.Nome, SquadraDiA.ID, SquadraDiA.Nome  FROM SquadraDiA INNER "
             "JOIN (GiocatoreA INNER JOIN GiocaIn ON GiocatoreA.ID = GiocaIn.IDGiocatore) ON SquadraDiA.ID = "
             "GiocaIn.IDSquadra  WHERE (((GiocatoreA.MarkTesserato)=False) AND ((GiocaIn.Giornata)=(SELECT "
             "Max(GiornataDiA.Giornata) AS MaxDiGiornata  FROM GiornataDiA;)));  ")},
        {QStringLiteral("ListaTuttiTesserati"),
         QStringLiteral(
             "SELECT GiocatoreA.ID, GiocatoreA.CodiceDudud, GiocatoreA.CostoDudud, GiocatoreA.Extracom, "
             "GiocatoreA.Nome, SquadraDiA.Nome  FROM SquadraDiA INNER JOIN ((GiocatoreA INNER JOIN Tesserato "
             "ON GiocatoreA.ID = Tesserato.IDGiocatore) INNER JOIN GiocaIn ON GiocatoreA.ID = "
             "GiocaIn.IDGiocatore) ON SquadraDiA.ID = GiocaIn.IDSquadra  WHERE (((Tesserato.Venduto)=False) "
             "AND ((GiocaIn.Giornata)=(SELECT Max(GiornataDiA.Giornata) AS MaxDiGiornata  FROM "
             "GiornataDiA;)));  ")},
        {QStringLiteral("ListaTuttiTesseratiDuplicati"),
         QStringLiteral(
             "SELECT GiocatoreA.ID AS IDGiocatore, Tesserato.IDSquadra AS IDFantasquadra  FROM (GiocatoreA "
             "INNER JOIN Tesserato ON GiocatoreA.ID = Tesserato.IDGiocatore) INNER JOIN GiocaIn ON "
             "GiocatoreA.ID = GiocaIn.IDGiocatore  WHERE (((Tesserato.Venduto)=False) AND "
             "((GiocaIn.Giornata)=(SELECT Max(GiornataDiA.Giornata) AS MaxDiGiornata  FROM GiornataDiA;)));  ")},
        {QStringLiteral("MarcaTesserati"),
         QStringLiteral(
             "UPDATE GiocatoreA INNER JOIN ListaTuttiTesserati ON GiocatoreA.ID = ListaTuttiTesserati.ID SET "
             "GiocatoreA.MarkTesserato = True;  ")},
        {QStringLiteral("MarcaTesseratiDivisione"),
         QStringLiteral(
             "PARAMETERS IDDivisione Long;  UPDATE Fantasquadra INNER JOIN (SquadraDiA INNER JOIN "
             "((GiocatoreA INNER JOIN Tesserato ON GiocatoreA.ID = Tesserato.IDGiocatore) INNER JOIN GiocaIn "
             "ON GiocatoreA.ID = GiocaIn.IDGiocatore) ON SquadraDiA.ID = GiocaIn.IDSquadra) ON "
             "Fantasquadra.ID = Tesserato.IDSquadra SET GiocatoreA.MarkTesserato = True  WHERE "
             "(((Fantasquadra.IDDivisione)=[IDDivisione]) AND ((Tesserato.Venduto)=False) AND "
             "((GiocaIn.Giornata)=(SELECT Max(GiornataDiA.Giornata) AS MaxDiGiornata  FROM GiornataDiA;)));  ")},
        {QStringLiteral("MarcaTesseratiInStatistiche"),
         QStringLiteral("UPDATE Statistiche INNER JOIN ListaTuttiTesserati ON Statistiche.ID = ListaTuttiTesserati.ID "
                        "SET Statistiche.MarkTesserato = True;  ")},
        {QStringLiteral("MarcaTesseratiInStatisticheTesserato"),
         QStringLiteral(
             "INSERT INTO StatisticheTesserato ( IDGiocatore, IDFantasquadra, Fantasquadra )  SELECT "
             "ListaTuttiTesseratiDuplicati.IDGiocatore, ListaTuttiTesseratiDuplicati.IDFantasquadra, "
             "Fantasquadra.Nome  FROM Fantasquadra INNER JOIN ListaTuttiTesseratiDuplicati ON Fantasquadra.ID "
             "= ListaTuttiTesseratiDuplicati.IDFantasquadra;  ")},
        {QStringLiteral("NumeroAccoppiamentiGirone"),
         QStringLiteral("PARAMETERS [IDGirone] Long;  SELECT Count(Accoppiamento.ID) AS NumeroAccoppiamenti  FROM "
                        "Accoppiamento  GROUP BY Accoppiamento.IDGirone  HAVING "
                        "(((Accoppiamento.IDGirone)=[IDGirone]));  ")},
        {QStringLiteral("NumeroIncontriGiocatiGirone"),
         QStringLiteral("PARAMETERS [IDGirone] Long;  SELECT Count([Incontro].[ID]) AS Giocati  FROM Incontro  WHERE "
                        "(((Incontro.IDGirone)=[IDGirone]) AND ((Incontro.Giocato)=True));  ")},
        {QStringLiteral("ResettaTesserati"),
         QStringLiteral("UPDATE GiocatoreA SET GiocatoreA.MarkTesserato = False;  ")},
        {QStringLiteral("ResettaTesseratiInStatistiche"),
         QStringLiteral("UPDATE Statistiche SET Statistiche.MarkTesserato = False;  ")},
        {QStringLiteral("Rosa"),
         QStringLiteral(
             "PARAMETERS [IDSquadra] Long;  SELECT Tesserato.ID, GiocatoreA.ID, GiocatoreA.CodiceDudud, "
             "GiocatoreA.CostoDudud, GiocatoreA.Extracom, Tesserato.Ruolo, GiocatoreA.Nome AS NomeGiocatore, "
             "SquadraDiA.Nome AS NomeSquadra, Tesserato.AnnoDiContratto, Tesserato.CostoAcq, "
             "Tesserato.CostoCess, Tesserato.InizioInfortunio, Tesserato.IDSostituito  FROM SquadraDiA INNER "
             "JOIN ((GiocatoreA INNER JOIN Tesserato ON GiocatoreA.ID = Tesserato.IDGiocatore) INNER JOIN "
             "GiocaIn ON GiocatoreA.ID = GiocaIn.IDGiocatore) ON SquadraDiA.ID = GiocaIn.IDSquadra  WHERE "
             "(((Tesserato.InizioInfortunio)=-1) AND ((Tesserato.IDSquadra)=[IDSquadra]) AND "
             "((Tesserato.Venduto)=False) AND ((GiocaIn.Giornata)=(SELECT Max(GiornataDiA.Giornata) AS "
             "MaxDiGiornata  FROM GiornataDiA;)))  ORDER BY Tesserato.Ruolo, GiocatoreA.Nome;  ")},
        {QStringLiteral("RosaInfortunati"),
         QStringLiteral(
             "PARAMETERS [IDSquadra] Long;  SELECT Tesserato.ID, GiocatoreA.ID, GiocatoreA.CodiceDudud, "
             "GiocatoreA.CostoDudud, GiocatoreA.Extracom, Tesserato.Ruolo, GiocatoreA.Nome AS NomeGiocatore, "
             "SquadraDiA.Nome AS NomeSquadra, Tesserato.AnnoDiContratto, Tesserato.CostoAcq, "
             "Tesserato.CostoCess, Tesserato.InizioInfortunio, Tesserato.IDSostituito  FROM SquadraDiA INNER "
             "JOIN ((GiocatoreA INNER JOIN Tesserato ON GiocatoreA.ID = Tesserato.IDGiocatore) INNER JOIN "
             "GiocaIn ON GiocatoreA.ID = GiocaIn.IDGiocatore) ON SquadraDiA.ID = GiocaIn.IDSquadra  WHERE "
             "(((Tesserato.InizioInfortunio)<>-1) AND ((Tesserato.IDSquadra)=[IDSquadra]) AND "
             "((Tesserato.Venduto)=False) AND ((GiocaIn.Giornata)=(SELECT Max(GiornataDiA.Giornata) AS "
             "MaxDiGiornata  FROM GiornataDiA;)))  ORDER BY Tesserato.Ruolo, GiocatoreA.Nome;  ")},
        {QStringLiteral("RosaVenduti"),
         QStringLiteral(
             "PARAMETERS [IDSquadra] Long;  SELECT Tesserato.ID, GiocatoreA.ID, GiocatoreA.CodiceDudud, "
             "GiocatoreA.CostoDudud, GiocatoreA.Extracom, Tesserato.Ruolo, GiocatoreA.Nome AS NomeGiocatore, "
             "SquadraDiA.Nome AS NomeSquadra, Tesserato.AnnoDiContratto, Tesserato.CostoAcq, "
             "Tesserato.CostoCess, Tesserato.InizioInfortunio, Tesserato.IDSostituito  FROM SquadraDiA INNER "
             "JOIN ((GiocatoreA INNER JOIN Tesserato ON GiocatoreA.ID = Tesserato.IDGiocatore) INNER JOIN "
             "GiocaIn ON GiocatoreA.ID = GiocaIn.IDGiocatore) ON SquadraDiA.ID = GiocaIn.IDSquadra  WHERE "
             "(((Tesserato.IDSquadra)=[IDSquadra]) AND ((Tesserato.Venduto)=True) AND "
             "((GiocaIn.Giornata)=(SELECT Max(GiornataDiA.Giornata) AS MaxDiGiornata  FROM GiornataDiA;)))  "
             "ORDER BY Tesserato.Ruolo, GiocatoreA.Nome;  ")},
        {QStringLiteral("TrovaTesseratiDuplicati"),
         QStringLiteral(
             "SELECT Count(Tesserato.IDGiocatore) AS Numero, Tesserato.IDGiocatore, Tesserato.IDSquadra  FROM "
             "Tesserato  GROUP BY Tesserato.IDGiocatore, Tesserato.IDSquadra  HAVING (((Count(*))>1));  ")},
        {QStringLiteral("TuttiIncontri"),
         QStringLiteral("SELECT * FROM TuttiIncontriSD  UNION SELECT * FROM TuttiIncontriGP;  ")},
        {QStringLiteral("TuttiIncontriGP"),
         QStringLiteral("SELECT Incontro.ID, Incontro.IDTipo, Incontro.IDCasa, Incontro.IDFuori, Incontro.GiornataDiA, "
                        "Girone.IDCompetizione, Incontro.IDGirone, Fantasquadra.Nome, Fantasquadra.Nome, Giornata.ID, "
                        "Competizione.Nome, Girone.Nome, Giornata.Desc, Incontro.Giocato, Incontro.ParzCasa, "
                        "Incontro.ParzFuori, Incontro.TotCasa, Incontro.TotFuori, Incontro.GolCasa, Incontro.GolFuori, "
                        "Incontro.M1Casa, Incontro.M1Fuori, Incontro.M2Casa, Incontro.M2Fuori, Incontro.M3Casa, "
                        "Incontro.M3Fuori, Incontro.IDLegaCasa, Incontro.IDLegaFuori  FROM (Competizione INNER JOIN "
                        "Girone ON Competizione.ID = Girone.IDCompetizione) INNER JOIN (Giornata INNER JOIN "
                        "(Fantasquadra RIGHT JOIN Incontro ON Fantasquadra.ID = Incontro.IDCasa) ON Giornata.ID = "
                        "Incontro.IDGiornata) ON Girone.ID = Incontro.IDGirone  WHERE (((Incontro.IDFuori)=0));  ")},
        {QStringLiteral("TuttiIncontriSD"),
         QStringLiteral(
             "SELECT Incontro.ID, Incontro.IDTipo, Incontro.IDCasa, Incontro.IDFuori, Incontro.GiornataDiA, "
             "Girone.IDCompetizione, Incontro.IDGirone, Fantasquadra.Nome, Fantasquadra_1.Nome, Giornata.ID, "
             "Competizione.Nome, Girone.Nome, Giornata.Desc, Incontro.Giocato, Incontro.ParzCasa, "
             "Incontro.ParzFuori, Incontro.TotCasa, Incontro.TotFuori, Incontro.GolCasa, Incontro.GolFuori, "
             "Incontro.M1Casa, Incontro.M1Fuori, Incontro.M2Casa, Incontro.M2Fuori, Incontro.M3Casa, "
             "Incontro.M3Fuori, Incontro.IDLegaCasa, Incontro.IDLegaFuori  FROM (Competizione INNER JOIN "
             "Girone ON Competizione.ID = Girone.IDCompetizione) INNER JOIN (Giornata INNER JOIN "
             "(Fantasquadra AS Fantasquadra_1 RIGHT JOIN (Fantasquadra RIGHT JOIN Incontro ON Fantasquadra.ID "
             "= Incontro.IDCasa) ON Fantasquadra_1.ID = Incontro.IDFuori) ON Giornata.ID = "
             "Incontro.IDGiornata) ON Girone.ID = Incontro.IDGirone  WHERE (((Incontro.IDFuori)<>0));  ")},
        {QStringLiteral("TuttiIncontriSquadra"),
         QStringLiteral(
             "PARAMETERS [IDSquadra] Long;  SELECT Incontro.ID, Incontro.IDTipo, Fantasquadra.ID AS IDCasa, "
             "Fantasquadra_1.ID AS IDFuori, Incontro.GiornataDiA, Girone.IDCompetizione, Giornata.ID, "
             "Competizione.Nome, Giornata.Desc, Incontro.Giocato, Incontro.ParzCasa, Incontro.ParzFuori, "
             "Incontro.TotCasa, Incontro.TotFuori, Incontro.GolCasa, Incontro.GolFuori, Incontro.IDLegaCasa, "
             "Incontro.IDLegaFuori  FROM (Competizione INNER JOIN Girone ON Competizione.ID = "
             "Girone.IDCompetizione) INNER JOIN (Giornata INNER JOIN (Fantasquadra AS Fantasquadra_1 RIGHT "
             "JOIN (Fantasquadra INNER JOIN Incontro ON Fantasquadra.ID = Incontro.IDCasa) ON "
             "Fantasquadra_1.ID = Incontro.IDFuori) ON Giornata.ID = Incontro.IDGiornata) ON Girone.ID = "
             "Incontro.IDGirone  WHERE (((Fantasquadra.ID)=[IDSquadra]) AND ((Incontro.IDLegaCasa)=0)) OR "
             "(((Fantasquadra_1.ID)=[IDSquadra]) AND ((Incontro.IDLegaFuori)=0))  ORDER BY "
             "Incontro.GiornataDiA, Competizione.Nome, Giornata.Desc;  ")},
    };
    // TuttiIncontri unites two halves that must keep the same columns in the same order, since
    // UNION pairs them by position. A match with IDFuori 7 comes from TuttiIncontriSD; one with
    // IDFuori 0 comes from TuttiIncontriGP, which repeats the home team's name to fill the away
    // name's place. Rosa, RosaInfortunati and RosaVenduti likewise divide a team's players: unsold
    // with InizioInfortunio -1, unsold with any other value, and sold whatever that value is.
    // These three take the Serie A team from the highest Giornata in GiornataDiA, so a player
    // without a GiocaIn row for it is not listed.
    return queries;
}

} // namespace THIS_FILE
} // namespace

// Only stores the texts; the queries that change rows act when a caller runs them, and their order
// then matters. MarcaTesserati sets GiocatoreA.MarkTesserato to True and clears nothing, so
// ResettaTesserati has to run first, or players sold since the last marking keep their mark.
// ListaLiberi comes after both, as it lists the players whose mark is False.
// MarcaTesseratiDivisione marks the players of one division instead. Statistiche has a mark of its
// own, with its own pair: ResettaTesseratiInStatistiche, then MarcaTesseratiInStatistiche.
bool CreaQueryLega(dao::Database &database, QString &errorText)
{
    // The three line-up queries look alike but do not give the same columns: GetFormazione puts
    // Formazione.IDLega after the Serie A team, while GetFormazioneAttuale and
    // GetFormazioneConPunteggio put it before. A reader that takes columns by position cannot
    // switch from one to another. The rows differ too: GetFormazioneAttuale leaves out sold
    // players and those whose InizioInfortunio is not -1, and GetFormazioneConPunteggio those
    // whose GiocaIn row leads to no Punteggio row.
    return schema::CreaQuery(database, THIS_FILE::queryLega(), errorText);
}

// Gives the very text that CreaQueryLega stores, from the same list, so a query put back in an
// existing file matches the one in a new file. The double blanks and the trailing "; " are part of
// it, and a comparison with a text read from a file has to allow for them. The list is scanned
// from the start at each call, which suits its small size.
QString TestoQueryLega(const QString &nome)
{
    // Case is ignored here as it is between the queries themselves:
    // AccoppiamentiSenzaIncontriTuttiGironi writes ACCoSearch for the query stored as AccoSearch.
    // Names in the list must therefore differ by more than case, or the later one could not be
    // reached.
    for (const schema::QueryLayout &query : THIS_FILE::queryLega())
        if (query.name.compare(nome, Qt::CaseInsensitive) == 0)
            return query.sql;
    // A name outside the list gives an empty string and no error, so a caller has to check for it
    // before storing the result as a query's text.
    return {};
}

} // namespace qvr
