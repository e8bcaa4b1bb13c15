// Every stored query that a new league file and a new player archive hold translates,
// prepares and runs against tables with their names and columns; a selection of them is
// checked row by row on a small league.
#include "tests/platform/jetsql/JetSqlTestDb.h"

#include <gtest/gtest.h>

using qvr::test::JetSqlTestDb;
using qvr::test::Texts;
using qvr::test::texts;

namespace {

// One stored query as a pair of literals. The two arrays of these feed EveryStoredQuery, which
// translates and runs each text alone. The entries of kStoredQueries are also registered with the
// test database by SetUp, so that one query can read another: AccConIncontro selects from
// GetListaAccInc, ListaIscritteNonPassate reaches ListaIDSquadreGiaPassateGirone through
// ListaIDSquadreGiaPassate. A query added there with a new parameter needs a value in
// parameterValues(), and one that reads a new table or column needs kSchema to declare it.
struct StoredQuery
{
    // Serves as the test name, so it may hold letters, digits and underscores and must be unique
    // within its array; the digits at the end of the older names keep GetFormazione1 and
    // GetFormazione2 apart. In kStoredQueries it is also the name by which other queries refer to
    // the entry. Case does not matter there, because addQuery() keys by the lower-case name:
    // ACCoSearch in one text means the entry AccoSearch.
    const char *name;
    // Jet text, passed to the translator with nothing trimmed or normalised. Double spaces, the
    // closing semicolon, a semicolon before the closing parenthesis of a subquery ("FROM
    // GiornataDiA;)") and a missing space as in "))ORDER BY" are part of what has to be accepted,
    // so tidying a text would weaken its test.
    const char *jetSql;
};

// The texts exactly as the file-creation routines store them.
const StoredQuery kStoredQueries[] = {
    {"AccConIncontro", R"jet(SELECT Count(*) AS AccConIncontro  FROM GetListaAccInc;  )jet"},
    {"AccoppiamentiSenzaIncontriTuttiGironi", R"jet(SELECT Accoppiamento.ID, Accoppiamento.IDTipo, Accoppiamento.PosCasa, Accoppiamento.PosFuori, Accoppiamento.GiornataDiA, Girone.IDCompetizione, Accoppiamento.IDGirone, Giornata.ID, Competizione.Nome, Girone.Nome, Giornata.Desc  FROM (Competizione INNER JOIN Girone ON Competizione.ID = Girone.IDCompetizione) INNER JOIN (Giornata INNER JOIN (Accoppiamento LEFT JOIN ACCoSearch ON Accoppiamento.ID = ACCoSearch.ID) ON Giornata.ID = Accoppiamento.IDGiornata) ON Girone.ID = Accoppiamento.IDGirone  WHERE (((ACCoSearch.ID) Is Null));  )jet"},
    {"AccoSearch", R"jet(SELECT DISTINCT Accoppiamento.ID  FROM Accoppiamento INNER JOIN Incontro ON   (Accoppiamento.IDTipo = Incontro.IDTipo) AND (Accoppiamento.IDGirone = Incontro.IDGirone) AND (Accoppiamento.IDGiornata = Incontro.IDGiornata) AND (Accoppiamento.GiornataDiA = Incontro.GiornataDiA);  )jet"},
    {"GetFormazione", R"jet(PARAMETERS IDIncontro Long, IDSquadra Long, IDLega Long;  SELECT DISTINCT GiocatoreA.ID, GiocatoreA.CodiceDudud, Tesserato.Ruolo, GiocatoreA.Extracom, GiocatoreA.Nome, Formazione.Pos, Formazione.Rig, Formazione.Entrato, Formazione.EntratoRiserva, Formazione.Manuale, SquadraDiA.Nome, SquadraDiA.ID, Formazione.IDLega  FROM SquadraDiA INNER JOIN ((Tesserato INNER JOIN (GiocatoreA INNER JOIN Formazione ON GiocatoreA.ID = Formazione.IDGioc) ON (Tesserato.IDGiocatore = Formazione.IDGioc) AND (Tesserato.IDSquadra = Formazione.IDSquadra)) INNER JOIN (Incontro INNER JOIN GiocaIn ON Incontro.GiornataDiA = GiocaIn.Giornata) ON (Formazione.IDIncontro = Incontro.ID) AND (GiocatoreA.ID = GiocaIn.IDGiocatore)) ON SquadraDiA.ID = GiocaIn.IDSquadra  WHERE (((Formazione.IDIncontro)=[IDIncontro]) AND ((Formazione.IDSquadra)=[IDSquadra])) AND Formazione.IDLega=[IDLega]  ORDER BY Tesserato.Ruolo, GiocatoreA.Nome;  )jet"},
    {"GetFormazioneAttuale", R"jet(PARAMETERS IDIncontro Long, IDSquadra Long, IDLega Long;  SELECT DISTINCT GiocatoreA.ID, GiocatoreA.CodiceDudud, Tesserato.Ruolo, GiocatoreA.Extracom, GiocatoreA.Nome, Formazione.Pos, Formazione.Rig, Formazione.Entrato, Formazione.EntratoRiserva, Formazione.Manuale, Formazione.IDLega, SquadraDiA.Nome, SquadraDiA.ID  FROM SquadraDiA INNER JOIN ((Tesserato INNER JOIN (GiocatoreA INNER JOIN Formazione ON GiocatoreA.ID = Formazione.IDGioc) ON (Tesserato.IDGiocatore = Formazione.IDGioc) AND (Tesserato.IDSquadra = Formazione.IDSquadra)) INNER JOIN (Incontro INNER JOIN GiocaIn ON Incontro.GiornataDiA = GiocaIn.Giornata) ON (GiocatoreA.ID = GiocaIn.IDGiocatore) AND (Incontro.ID = Formazione.IDIncontro)) ON SquadraDiA.ID = GiocaIn.IDSquadra  WHERE (((Formazione.IDLega)=[IDLega]) AND ((Formazione.IDIncontro)=[IDIncontro]) AND ((Formazione.IDSquadra)=[IDSquadra]) AND ((Tesserato.Venduto)=False) AND ((Tesserato.InizioInfortunio)=-1))  ORDER BY Tesserato.Ruolo, GiocatoreA.Nome;  )jet"},
    {"GetFormazioneConPunteggio", R"jet(PARAMETERS IDIncontro Long, IDSquadra Long, IDLega Long;  SELECT DISTINCT GiocatoreA.ID, GiocatoreA.CodiceDudud, Tesserato.Ruolo, GiocatoreA.Extracom, GiocatoreA.Nome, Formazione.Pos, Formazione.Rig, Formazione.Entrato, Formazione.EntratoRiserva, Formazione.Manuale, Formazione.IDLega, SquadraDiA.Nome, SquadraDiA.ID, Punteggio.*  FROM SquadraDiA INNER JOIN (Punteggio INNER JOIN ((Tesserato INNER JOIN (GiocatoreA INNER JOIN Formazione ON GiocatoreA.ID = Formazione.IDGioc) ON (Tesserato.IDSquadra = Formazione.IDSquadra) AND (Tesserato.IDGiocatore = Formazione.IDGioc)) INNER JOIN (Incontro INNER JOIN GiocaIn ON Incontro.GiornataDiA = GiocaIn.Giornata) ON (Incontro.ID = Formazione.IDIncontro) AND (GiocatoreA.ID = GiocaIn.IDGiocatore)) ON Punteggio.ID = GiocaIn.IDPunteggio) ON SquadraDiA.ID = GiocaIn.IDSquadra  WHERE (((Formazione.IDIncontro)=[IDIncontro]) AND ((Formazione.IDSquadra)=[IDSquadra])) AND Formazione.IDLega=[IDLega]  ORDER BY Tesserato.Ruolo, GiocatoreA.Nome;  )jet"},
    {"GetListaAccInc", R"jet(PARAMETERS [IDGirone] Long;  SELECT DISTINCT Accoppiamento.ID  FROM Accoppiamento INNER JOIN Incontro ON (Accoppiamento.IDTipo = Incontro.IDTipo) AND (Accoppiamento.IDGirone = Incontro.IDGirone) AND (Accoppiamento.IDGiornata = Incontro.IDGiornata) AND (abs(Accoppiamento.GiornataDiA) = abs(Incontro.GiornataDiA))  WHERE (((Accoppiamento.IDGirone)=[IDGirone]));  )jet"},
    {"ListaIDSquadreGiaPassate", R"jet(PARAMETERS [IDGirone] Long;  SELECT * FROM ListaIDSquadreGiaPassateGirone   UNION SELECT * FROM ListaIDSquadreGiaPassateGruppo;  )jet"},
    {"ListaIDSquadreGiaPassateGirone", R"jet(PARAMETERS [IDGirone] Long;  SELECT Iscritta.IDSquadra  FROM Iscritta INNER JOIN PassaGirone ON (Iscritta.IDLega = PassaGirone.IDLegaDest) AND (Iscritta.InPosizione = PassaGirone.InPosizione) AND (Iscritta.IDGirone = PassaGirone.IDGirDest)  WHERE (((Iscritta.IDGirone)=[IDGirone]));  )jet"},
    {"ListaIDSquadreGiaPassateGruppo", R"jet(PARAMETERS [IDGirone] Long;  SELECT Iscritta.IDSquadra  FROM Iscritta INNER JOIN PassaGruppo ON (Iscritta.IDLega = PassaGruppo.IDLegaDest) AND (PassaGruppo.InPosizione = Iscritta.InPosizione) AND (Iscritta.IDGirone = PassaGruppo.IDGirDest)  WHERE (((PassaGruppo.IDGirDest)=[IDGirone]));  )jet"},
    {"ListaIDSquadreIncontri", R"jet(PARAMETERS [IDGirone] Long;  (SELECT DISTINCT Incontro.IDCasa AS ID,Incontro.IDLegaCasa AS IDLega FROM Incontro  WHERE (((Incontro.IDGirone)=[IDGirone])) AND Incontro.IDCasa<>0)  UNION (SELECT DISTINCT Incontro.IDFuori AS ID,Incontro.IDLegaFuori AS IDLega FROM Incontro WHERE (((Incontro.IDGirone)=[IDGirone])) AND Incontro.IDFuori<>0);  )jet"},
    {"ListaIscritteNonPassate", R"jet(PARAMETERS [IDGirone] Long;  SELECT *  FROM Iscritta  WHERE (((Iscritta.IDGirone)=[IDGirone]) AND ((Iscritta.IDSquadra) Not In (SELECT * FROM ListaIDSquadreGiaPassate)));  )jet"},
    {"ListaLiberi", R"jet(SELECT GiocatoreA.ID, GiocatoreA.Ruolo, GiocatoreA.CodiceDudud, GiocatoreA.CostoDudud, GiocatoreA.Extracom, GiocatoreA.Nome, SquadraDiA.ID, SquadraDiA.Nome  FROM SquadraDiA INNER JOIN (GiocatoreA INNER JOIN GiocaIn ON GiocatoreA.ID = GiocaIn.IDGiocatore) ON SquadraDiA.ID = GiocaIn.IDSquadra  WHERE (((GiocatoreA.MarkTesserato)=False) AND ((GiocaIn.Giornata)=(SELECT Max(GiornataDiA.Giornata) AS MaxDiGiornata  FROM GiornataDiA;)));  )jet"},
    {"ListaTuttiTesserati", R"jet(SELECT GiocatoreA.ID, GiocatoreA.CodiceDudud, GiocatoreA.CostoDudud, GiocatoreA.Extracom, GiocatoreA.Nome, SquadraDiA.Nome  FROM SquadraDiA INNER JOIN ((GiocatoreA INNER JOIN Tesserato ON GiocatoreA.ID = Tesserato.IDGiocatore) INNER JOIN GiocaIn ON GiocatoreA.ID = GiocaIn.IDGiocatore) ON SquadraDiA.ID = GiocaIn.IDSquadra  WHERE (((Tesserato.Venduto)=False) AND ((GiocaIn.Giornata)=(SELECT Max(GiornataDiA.Giornata) AS MaxDiGiornata  FROM GiornataDiA;)));  )jet"},
    {"ListaTuttiTesseratiDuplicati", R"jet(SELECT GiocatoreA.ID AS IDGiocatore, Tesserato.IDSquadra AS IDFantasquadra  FROM (GiocatoreA INNER JOIN Tesserato ON GiocatoreA.ID = Tesserato.IDGiocatore) INNER JOIN GiocaIn ON GiocatoreA.ID = GiocaIn.IDGiocatore  WHERE (((Tesserato.Venduto)=False) AND ((GiocaIn.Giornata)=(SELECT Max(GiornataDiA.Giornata) AS MaxDiGiornata  FROM GiornataDiA;)));  )jet"},
    {"MarcaTesserati", R"jet(UPDATE GiocatoreA INNER JOIN ListaTuttiTesserati ON GiocatoreA.ID = ListaTuttiTesserati.ID SET GiocatoreA.MarkTesserato = True;  )jet"},
    {"MarcaTesseratiDivisione", R"jet(PARAMETERS IDDivisione Long;  UPDATE Fantasquadra INNER JOIN (SquadraDiA INNER JOIN ((GiocatoreA INNER JOIN Tesserato ON GiocatoreA.ID = Tesserato.IDGiocatore) INNER JOIN GiocaIn ON GiocatoreA.ID = GiocaIn.IDGiocatore) ON SquadraDiA.ID = GiocaIn.IDSquadra) ON Fantasquadra.ID = Tesserato.IDSquadra SET GiocatoreA.MarkTesserato = True  WHERE (((Fantasquadra.IDDivisione)=[IDDivisione]) AND ((Tesserato.Venduto)=False) AND ((GiocaIn.Giornata)=(SELECT Max(GiornataDiA.Giornata) AS MaxDiGiornata  FROM GiornataDiA;)));  )jet"},
    {"MarcaTesseratiInStatistiche", R"jet(UPDATE Statistiche INNER JOIN ListaTuttiTesserati ON Statistiche.ID = ListaTuttiTesserati.ID SET Statistiche.MarkTesserato = True;  )jet"},
    {"MarcaTesseratiInStatisticheTesserato", R"jet(INSERT INTO StatisticheTesserato ( IDGiocatore, IDFantasquadra, Fantasquadra )  SELECT ListaTuttiTesseratiDuplicati.IDGiocatore, ListaTuttiTesseratiDuplicati.IDFantasquadra, Fantasquadra.Nome  FROM Fantasquadra INNER JOIN ListaTuttiTesseratiDuplicati ON Fantasquadra.ID = ListaTuttiTesseratiDuplicati.IDFantasquadra;  )jet"},
    {"NumeroAccoppiamentiGirone", R"jet(PARAMETERS [IDGirone] Long;  SELECT Count(Accoppiamento.ID) AS NumeroAccoppiamenti  FROM Accoppiamento  GROUP BY Accoppiamento.IDGirone  HAVING (((Accoppiamento.IDGirone)=[IDGirone]));  )jet"},
    {"NumeroIncontriGiocatiGirone", R"jet(PARAMETERS [IDGirone] Long;  SELECT Count([Incontro].[ID]) AS Giocati  FROM Incontro  WHERE (((Incontro.IDGirone)=[IDGirone]) AND ((Incontro.Giocato)=True));  )jet"},
    {"ResettaTesserati", R"jet(UPDATE GiocatoreA SET GiocatoreA.MarkTesserato = False;  )jet"},
    {"ResettaTesseratiInStatistiche", R"jet(UPDATE Statistiche SET Statistiche.MarkTesserato = False;  )jet"},
    {"Rosa", R"jet(PARAMETERS [IDSquadra] Long;  SELECT Tesserato.ID, GiocatoreA.ID, GiocatoreA.CodiceDudud, GiocatoreA.CostoDudud, GiocatoreA.Extracom, Tesserato.Ruolo, GiocatoreA.Nome AS NomeGiocatore, SquadraDiA.Nome AS NomeSquadra, Tesserato.AnnoDiContratto, Tesserato.CostoAcq, Tesserato.CostoCess, Tesserato.InizioInfortunio, Tesserato.IDSostituito  FROM SquadraDiA INNER JOIN ((GiocatoreA INNER JOIN Tesserato ON GiocatoreA.ID = Tesserato.IDGiocatore) INNER JOIN GiocaIn ON GiocatoreA.ID = GiocaIn.IDGiocatore) ON SquadraDiA.ID = GiocaIn.IDSquadra  WHERE (((Tesserato.InizioInfortunio)=-1) AND ((Tesserato.IDSquadra)=[IDSquadra]) AND ((Tesserato.Venduto)=False) AND ((GiocaIn.Giornata)=(SELECT Max(GiornataDiA.Giornata) AS MaxDiGiornata  FROM GiornataDiA;)))  ORDER BY Tesserato.Ruolo, GiocatoreA.Nome;  )jet"},
    {"RosaInfortunati", R"jet(PARAMETERS [IDSquadra] Long;  SELECT Tesserato.ID, GiocatoreA.ID, GiocatoreA.CodiceDudud, GiocatoreA.CostoDudud, GiocatoreA.Extracom, Tesserato.Ruolo, GiocatoreA.Nome AS NomeGiocatore, SquadraDiA.Nome AS NomeSquadra, Tesserato.AnnoDiContratto, Tesserato.CostoAcq, Tesserato.CostoCess, Tesserato.InizioInfortunio, Tesserato.IDSostituito  FROM SquadraDiA INNER JOIN ((GiocatoreA INNER JOIN Tesserato ON GiocatoreA.ID = Tesserato.IDGiocatore) INNER JOIN GiocaIn ON GiocatoreA.ID = GiocaIn.IDGiocatore) ON SquadraDiA.ID = GiocaIn.IDSquadra  WHERE (((Tesserato.InizioInfortunio)<>-1) AND ((Tesserato.IDSquadra)=[IDSquadra]) AND ((Tesserato.Venduto)=False) AND ((GiocaIn.Giornata)=(SELECT Max(GiornataDiA.Giornata) AS MaxDiGiornata  FROM GiornataDiA;)))  ORDER BY Tesserato.Ruolo, GiocatoreA.Nome;  )jet"},
    {"RosaVenduti", R"jet(PARAMETERS [IDSquadra] Long;  SELECT Tesserato.ID, GiocatoreA.ID, GiocatoreA.CodiceDudud, GiocatoreA.CostoDudud, GiocatoreA.Extracom, Tesserato.Ruolo, GiocatoreA.Nome AS NomeGiocatore, SquadraDiA.Nome AS NomeSquadra, Tesserato.AnnoDiContratto, Tesserato.CostoAcq, Tesserato.CostoCess, Tesserato.InizioInfortunio, Tesserato.IDSostituito  FROM SquadraDiA INNER JOIN ((GiocatoreA INNER JOIN Tesserato ON GiocatoreA.ID = Tesserato.IDGiocatore) INNER JOIN GiocaIn ON GiocatoreA.ID = GiocaIn.IDGiocatore) ON SquadraDiA.ID = GiocaIn.IDSquadra  WHERE (((Tesserato.IDSquadra)=[IDSquadra]) AND ((Tesserato.Venduto)=True) AND ((GiocaIn.Giornata)=(SELECT Max(GiornataDiA.Giornata) AS MaxDiGiornata  FROM GiornataDiA;)))  ORDER BY Tesserato.Ruolo, GiocatoreA.Nome;  )jet"},
    {"TrovaTesseratiDuplicati", R"jet(SELECT Count(Tesserato.IDGiocatore) AS Numero, Tesserato.IDGiocatore, Tesserato.IDSquadra  FROM Tesserato  GROUP BY Tesserato.IDGiocatore, Tesserato.IDSquadra  HAVING (((Count(*))>1));  )jet"},
    {"TuttiIncontri", R"jet(SELECT * FROM TuttiIncontriSD  UNION SELECT * FROM TuttiIncontriGP;  )jet"},
    {"TuttiIncontriGP", R"jet(SELECT Incontro.ID, Incontro.IDTipo, Incontro.IDCasa, Incontro.IDFuori, Incontro.GiornataDiA, Girone.IDCompetizione, Incontro.IDGirone, Fantasquadra.Nome, Fantasquadra.Nome, Giornata.ID, Competizione.Nome, Girone.Nome, Giornata.Desc, Incontro.Giocato, Incontro.ParzCasa, Incontro.ParzFuori, Incontro.TotCasa, Incontro.TotFuori, Incontro.GolCasa, Incontro.GolFuori, Incontro.M1Casa, Incontro.M1Fuori, Incontro.M2Casa, Incontro.M2Fuori, Incontro.M3Casa, Incontro.M3Fuori, Incontro.IDLegaCasa, Incontro.IDLegaFuori  FROM (Competizione INNER JOIN Girone ON Competizione.ID = Girone.IDCompetizione) INNER JOIN (Giornata INNER JOIN (Fantasquadra RIGHT JOIN Incontro ON Fantasquadra.ID = Incontro.IDCasa) ON Giornata.ID = Incontro.IDGiornata) ON Girone.ID = Incontro.IDGirone  WHERE (((Incontro.IDFuori)=0));  )jet"},
    {"TuttiIncontriSD", R"jet(SELECT Incontro.ID, Incontro.IDTipo, Incontro.IDCasa, Incontro.IDFuori, Incontro.GiornataDiA, Girone.IDCompetizione, Incontro.IDGirone, Fantasquadra.Nome, Fantasquadra_1.Nome, Giornata.ID, Competizione.Nome, Girone.Nome, Giornata.Desc, Incontro.Giocato, Incontro.ParzCasa, Incontro.ParzFuori, Incontro.TotCasa, Incontro.TotFuori, Incontro.GolCasa, Incontro.GolFuori, Incontro.M1Casa, Incontro.M1Fuori, Incontro.M2Casa, Incontro.M2Fuori, Incontro.M3Casa, Incontro.M3Fuori, Incontro.IDLegaCasa, Incontro.IDLegaFuori  FROM (Competizione INNER JOIN Girone ON Competizione.ID = Girone.IDCompetizione) INNER JOIN (Giornata INNER JOIN (Fantasquadra AS Fantasquadra_1 RIGHT JOIN (Fantasquadra RIGHT JOIN Incontro ON Fantasquadra.ID = Incontro.IDCasa) ON Fantasquadra_1.ID = Incontro.IDFuori) ON Giornata.ID = Incontro.IDGiornata) ON Girone.ID = Incontro.IDGirone  WHERE (((Incontro.IDFuori)<>0));  )jet"},
    {"TuttiIncontriSquadra", R"jet(PARAMETERS [IDSquadra] Long;  SELECT Incontro.ID, Incontro.IDTipo, Fantasquadra.ID AS IDCasa, Fantasquadra_1.ID AS IDFuori, Incontro.GiornataDiA, Girone.IDCompetizione, Giornata.ID, Competizione.Nome, Giornata.Desc, Incontro.Giocato, Incontro.ParzCasa, Incontro.ParzFuori, Incontro.TotCasa, Incontro.TotFuori, Incontro.GolCasa, Incontro.GolFuori, Incontro.IDLegaCasa, Incontro.IDLegaFuori  FROM (Competizione INNER JOIN Girone ON Competizione.ID = Girone.IDCompetizione) INNER JOIN (Giornata INNER JOIN (Fantasquadra AS Fantasquadra_1 RIGHT JOIN (Fantasquadra INNER JOIN Incontro ON Fantasquadra.ID = Incontro.IDCasa) ON Fantasquadra_1.ID = Incontro.IDFuori) ON Giornata.ID = Incontro.IDGiornata) ON Girone.ID = Incontro.IDGirone  WHERE (((Fantasquadra.ID)=[IDSquadra]) AND ((Incontro.IDLegaCasa)=0)) OR (((Fantasquadra_1.ID)=[IDSquadra]) AND ((Incontro.IDLegaFuori)=0))  ORDER BY Incontro.GiornataDiA, Competizione.Nome, Giornata.Desc;  )jet"},
    {"CercaIDPunteggio", R"jet(PARAMETERS [GolFatti1] Byte, [GolFatti2] Byte, [GolFatti3] Byte, [GolFattiSuRigore1] Byte, [GolFattiSuRigore2] Byte, [GolFattiSuRigore3] Byte, [GolVittoria] Bit, [GolPareggio] Bit, [Voto1] IEEEDouble, [Voto2] IEEEDouble, [Voto3] IEEEDouble, [ValoreSpeciale] IEEEDouble, [Def1] Bit, [Def2] Bit, [Def3] Bit, [RigSba] Byte, [RigPar] Byte, [Autogol1] Byte, [Autogol2] Byte, [Autogol3] Byte, [GolSubiti] Byte, [GolSubitiSuRigore] Byte, [Assist] Byte, [Amm] Bit, [Esp] Bit;  SELECT Punteggio.ID  FROM Punteggio  WHERE (((Punteggio.GolFatti1)=[GolFatti1]) AND ((Punteggio.GolFatti2)=[GolFatti2]) AND ((Punteggio.GolFatti3)=[GolFatti3]) AND ((Punteggio.GolFattiSuRigore1)=[GolFattiSuRigore1]) AND ((Punteggio.GolFattiSuRigore2)=[GolFattiSuRigore2]) AND ((Punteggio.GolFattiSuRigore3)=[GolFattiSuRigore3]) AND ((Punteggio.GolVittoria)=[GolVittoria]) AND ((Punteggio.GolPareggio)=[GolPareggio]) AND ((Punteggio.Voto1)=[Voto1]) AND ((Punteggio.Voto2)=[Voto2]) AND ((Punteggio.Voto3)=[Voto3]) AND ((Punteggio.ValoreSpeciale)=[ValoreSpeciale]) AND ((Punteggio.Def1)=[Def1]) AND ((Punteggio.Def2)=[Def2]) AND ((Punteggio.Def3)=[Def3]) AND ((Punteggio.RigSba)=[RigSba]) AND ((Punteggio.RigPar)=[RigPar]) AND ((Punteggio.Autogol1)=[Autogol1]) AND ((Punteggio.Autogol2)=[Autogol2]) AND ((Punteggio.Autogol3)=[Autogol3]) AND ((Punteggio.GolSubiti)=[GolSubiti]) AND ((Punteggio.GolSubitiSuRigore)=[GolSubitiSuRigore]) AND ((Punteggio.Assist)=[Assist]) AND ((Punteggio.Amm)=[Amm]) AND ((Punteggio.Esp)=[Esp]));  )jet"},
    {"GiocateFuoriCasa", R"jet(PARAMETERS [IDGiocatore] Long;  SELECT IncontraInA.Giornata  FROM (GiocatoreA INNER JOIN GiocaIn ON GiocatoreA.ID = GiocaIn.IDGiocatore) INNER JOIN IncontraInA ON (GiocaIn.IDSquadra = IncontraInA.IDFuori) AND (GiocaIn.Giornata = IncontraInA.Giornata)  WHERE (((GiocatoreA.ID)=[IDGiocatore]))  ORDER BY IncontraInA.Giornata;  )jet"},
    {"GiocateInCasa", R"jet(PARAMETERS [IDGiocatore] Long;  SELECT IncontraInA.Giornata  FROM GiocatoreA INNER JOIN (GiocaIn INNER JOIN IncontraInA ON (GiocaIn.IDSquadra = IncontraInA.IDCasa) AND (GiocaIn.Giornata = IncontraInA.Giornata)) ON GiocatoreA.ID = GiocaIn.IDGiocatore  WHERE (((GiocatoreA.ID)=[IDGiocatore]))  ORDER BY IncontraInA.Giornata;  )jet"},
    {"ListaGiocatoriSquadra", R"jet(PARAMETERS [IDSquadra] Long, [Giornata] Long;  SELECT GiocatoreA.ID, GiocatoreA.CodiceDudud, GiocatoreA.Ruolo, GiocatoreA.CostoDudud, GiocatoreA.MarkTesserato, GiocatoreA.Extracom, GiocatoreA.Nome, GiocatoreA.Foto, GiocatoreA.LuogoDiNascita, GiocatoreA.DataDiNascita, GiocatoreA.Altezza, GiocatoreA.Peso  FROM GiocatoreA INNER JOIN GiocaIn ON GiocatoreA.ID = GiocaIn.IDGiocatore  WHERE (((GiocaIn.IDSquadra)=[IDSquadra]) AND ((GiocaIn.Giornata)=[Giornata]))  ORDER BY GiocatoreA.Ruolo, GiocatoreA.Nome;  )jet"},
    {"ListaGiocatoriSquadraConPunteggi", R"jet(PARAMETERS [IDSquadra] Long, [Giornata] Long;  SELECT GiocatoreA.ID, GiocatoreA.CodiceDudud, GiocatoreA.Ruolo, GiocatoreA.Nome, Punteggio.*  FROM Punteggio INNER JOIN (GiocatoreA INNER JOIN GiocaIn ON GiocatoreA.ID = GiocaIn.IDGiocatore) ON Punteggio.ID = GiocaIn.IDPunteggio  WHERE (((GiocaIn.IDSquadra)=[IDSquadra]) AND ((GiocaIn.Giornata)=[Giornata]))  ORDER BY GiocatoreA.Ruolo, GiocatoreA.Nome;  )jet"},
    {"ListaGiocatoriSquadraNecessari", R"jet(PARAMETERS [IDSquadra] Long, [Giornata] Long;  SELECT DISTINCT ListaGiocatoriSquadra.*  FROM Incontro INNER JOIN (Formazione INNER JOIN ListaGiocatoriSquadra ON Formazione.IDGioc = ListaGiocatoriSquadra.ID) ON Incontro.ID = Formazione.IDIncontro  WHERE (((Formazione.Pos)<>-1) AND ((Incontro.GiornataDiA)=[Giornata]))  ORDER BY ListaGiocatoriSquadra.Ruolo, ListaGiocatoriSquadra.Nome;  )jet"},
    {"ListaGiocatoriSquadraNecessariConPunteggi", R"jet(PARAMETERS [IDSquadra] Long, [Giornata] Long;  SELECT DISTINCT ListaGiocatoriSquadraConPunteggi.GiocatoreA.ID, ListaGiocatoriSquadraConPunteggi.Ruolo, ListaGiocatoriSquadraConPunteggi.Nome, ListaGiocatoriSquadraConPunteggi.Punteggio.ID, ListaGiocatoriSquadraConPunteggi.GolFatti1, ListaGiocatoriSquadraConPunteggi.GolFatti2, ListaGiocatoriSquadraConPunteggi.GolFatti3, ListaGiocatoriSquadraConPunteggi.GolFattiSuRigore1, ListaGiocatoriSquadraConPunteggi.GolFattiSuRigore2, ListaGiocatoriSquadraConPunteggi.GolFattiSuRigore3, ListaGiocatoriSquadraConPunteggi.GolVittoria, ListaGiocatoriSquadraConPunteggi.GolPareggio, ListaGiocatoriSquadraConPunteggi.Voto1, ListaGiocatoriSquadraConPunteggi.Voto2, ListaGiocatoriSquadraConPunteggi.Voto3, ListaGiocatoriSquadraConPunteggi.ValoreSpeciale, ListaGiocatoriSquadraConPunteggi.Def1, ListaGiocatoriSquadraConPunteggi.Def2, ListaGiocatoriSquadraConPunteggi.Def3, ListaGiocatoriSquadraConPunteggi.RigSba, ListaGiocatoriSquadraConPunteggi.RigPar, ListaGiocatoriSquadraConPunteggi.Autogol1, ListaGiocatoriSquadraConPunteggi.Autogol2, ListaGiocatoriSquadraConPunteggi.Autogol3, ListaGiocatoriSquadraConPunteggi.GolSubiti, ListaGiocatoriSquadraConPunteggi.GolSubitiSuRigore, ListaGiocatoriSquadraConPunteggi.Assist, ListaGiocatoriSquadraConPunteggi.Amm, ListaGiocatoriSquadraConPunteggi.Esp, ListaGiocatoriSquadraConPunteggi.Finder1, ListaGiocatoriSquadraConPunteggi.Finder2  FROM Incontro INNER JOIN (Formazione INNER JOIN ListaGiocatoriSquadraConPunteggi ON Formazione.IDGioc = ListaGiocatoriSquadraConPunteggi.GiocatoreA.ID) ON Incontro.ID = Formazione.IDIncontro  WHERE (((Formazione.Pos)<>-1) AND ((Incontro.GiornataDiA)=[Giornata]))  ORDER BY ListaGiocatoriSquadraConPunteggi.Ruolo, ListaGiocatoriSquadraConPunteggi.Nome;  )jet"},
    {"ListaIDPunteggi", R"jet(SELECT GiocaIn.Giornata, GiocaIn.IDPunteggio  FROM GiocaIn  WHERE (((GiocaIn.IDGiocatore)=129))  ORDER BY GiocaIn.Giornata;  )jet"},
    {"ListaPunteggiSquadra", R"jet(PARAMETERS [IDSquadra] Long, [Giornata] Long;  SELECT GiocatoreA.ID, GiocatoreA.CodiceDudud, GiocatoreA.Ruolo, GiocatoreA.CostoDudud, GiocatoreA.Extracom, GiocatoreA.Nome, GiocatoreA.Foto, Punteggio.*  FROM Punteggio INNER JOIN (GiocatoreA INNER JOIN GiocaIn ON GiocatoreA.ID = GiocaIn.IDGiocatore) ON Punteggio.ID = GiocaIn.IDPunteggio  WHERE (((GiocaIn.IDSquadra)=[IDSquadra]) AND ((GiocaIn.Giornata)=[Giornata]))  ORDER BY GiocatoreA.Ruolo, GiocatoreA.Nome;  )jet"},
    {"ListaSquadreAppartenenzaGiocatore", R"jet(PARAMETERS [IDGiocatore] Long;  SELECT Min(GiocaIn.Giornata) AS Iniziale, Max(GiocaIn.Giornata) AS Finale, SquadraDiA.Nome, GiocaIn.IDSquadra  FROM SquadraDiA INNER JOIN GiocaIn ON SquadraDiA.ID = GiocaIn.IDSquadra  WHERE (((GiocaIn.IDGiocatore)=[IDGiocatore]))  GROUP BY SquadraDiA.Nome, GiocaIn.IDSquadra  ORDER BY Min(GiocaIn.Giornata);  )jet"},
    {"PunteggioGiocatoreDaCodiceDudud", R"jet(PARAMETERS [CodiceDudud] Long, [Giornata] Long;  SELECT Punteggio.GolFatti1, Punteggio.GolFatti2, Punteggio.GolFatti3, Punteggio.GolFattiSuRigore1, Punteggio.GolFattiSuRigore2, Punteggio.GolFattiSuRigore3, Punteggio.GolVittoria, Punteggio.GolPareggio, Punteggio.Voto1, Punteggio.Voto2, Punteggio.Voto3, Punteggio.ValoreSpeciale, Punteggio.Def1, Punteggio.Def2, Punteggio.Def3, Punteggio.RigSba, Punteggio.RigPar, Punteggio.Autogol1, Punteggio.Autogol2, Punteggio.Autogol3, Punteggio.GolSubiti, Punteggio.GolSubitiSuRigore, Punteggio.Assist, Punteggio.Amm, Punteggio.Esp  FROM Punteggio INNER JOIN (GiocatoreA INNER JOIN GiocaIn ON GiocatoreA.ID = GiocaIn.IDGiocatore) ON Punteggio.ID = GiocaIn.IDPunteggio  WHERE (((GiocatoreA.CodiceDudud)=[CodiceDudud]) AND ((GiocaIn.Giornata)=[Giornata]));  )jet"},
    {"PunteggioGiocatoreDaID", R"jet(PARAMETERS [IDGiocatore] Long, [Giornata] Long;  SELECT Punteggio.ID, Punteggio.GolFatti1, Punteggio.GolFatti2, Punteggio.GolFatti3, Punteggio.GolFattiSuRigore1, Punteggio.GolFattiSuRigore2, Punteggio.GolFattiSuRigore3, Punteggio.GolVittoria, Punteggio.GolPareggio, Punteggio.Voto1, Punteggio.Voto2, Punteggio.Voto3, Punteggio.ValoreSpeciale, Punteggio.Def1, Punteggio.Def2, Punteggio.Def3, Punteggio.RigSba, Punteggio.RigPar, Punteggio.Autogol1, Punteggio.Autogol2, Punteggio.Autogol3, Punteggio.GolSubiti, Punteggio.GolSubitiSuRigore, Punteggio.Assist, Punteggio.Amm, Punteggio.Esp, Punteggio.Finder1, Punteggio.Finder2  FROM Punteggio INNER JOIN GiocaIn ON Punteggio.ID = GiocaIn.IDPunteggio  WHERE (((GiocaIn.IDGiocatore)=[IDGiocatore]) AND ((GiocaIn.Giornata)=[Giornata]));  )jet"},
    {"TuttiPunteggiGiocatoreDaID", R"jet(PARAMETERS [IDGiocatore] Long;  SELECT Punteggio.GolFatti1, Punteggio.GolFatti2, Punteggio.GolFatti3, Punteggio.GolFattiSuRigore1, Punteggio.GolFattiSuRigore2, Punteggio.GolFattiSuRigore3, Punteggio.GolVittoria, Punteggio.GolPareggio, Punteggio.Voto1, Punteggio.Voto2, Punteggio.Voto3, Punteggio.ValoreSpeciale, Punteggio.Def1, Punteggio.Def2, Punteggio.Def3, Punteggio.RigSba, Punteggio.RigPar, Punteggio.Autogol1, Punteggio.Autogol2, Punteggio.Autogol3, Punteggio.GolSubiti, Punteggio.GolSubitiSuRigore, Punteggio.Assist, Punteggio.Amm, Punteggio.Esp, GiocaIn.Giornata  FROM Punteggio INNER JOIN GiocaIn ON Punteggio.ID = GiocaIn.IDPunteggio  WHERE (((GiocaIn.IDGiocatore)=[IDGiocatore]));  )jet"},
    {"TuttiPunteggiGiocatoreDaIDFiltraGiornate", R"jet(PARAMETERS [IDGiocatore] Long, [GiornataDa] Byte, [GiornataA] Byte;  SELECT Punteggio.GolFatti1, Punteggio.GolFatti2, Punteggio.GolFatti3, Punteggio.GolFattiSuRigore1, Punteggio.GolFattiSuRigore2, Punteggio.GolFattiSuRigore3, Punteggio.GolVittoria, Punteggio.GolPareggio, Punteggio.Voto1, Punteggio.Voto2, Punteggio.Voto3, Punteggio.ValoreSpeciale, Punteggio.Def1, Punteggio.Def2, Punteggio.Def3, Punteggio.RigSba, Punteggio.RigPar, Punteggio.Autogol1, Punteggio.Autogol2, Punteggio.Autogol3, Punteggio.GolSubiti, Punteggio.GolSubitiSuRigore, Punteggio.Assist, Punteggio.Amm, Punteggio.Esp, GiocaIn.Giornata  FROM Punteggio INNER JOIN GiocaIn ON Punteggio.ID = GiocaIn.IDPunteggio  WHERE (((GiocaIn.Giornata) Between [GiornataDa] And [GiornataA]) AND ((GiocaIn.IDGiocatore)=[IDGiocatore]));  )jet"},
};

// Earlier versions of some of them, which the opening of an older file stores or finds stored.
const StoredQuery kOlderStoredQueries[] = {
    {"GetFormazione1", R"jet(PARAMETERS IDIncontro Long, IDSquadra Long; SELECT DISTINCT GiocatoreA.ID, GiocatoreA.CodiceDudud, Tesserato.Ruolo, GiocatoreA.Extracom, GiocatoreA.Nome, Formazione.Pos, Formazione.Rig, Formazione.Entrato, Formazione.EntratoRiserva, SquadraDiA.Nome, SquadraDiA.ID FROM SquadraDiA INNER JOIN ((Tesserato INNER JOIN (GiocatoreA INNER JOIN Formazione ON GiocatoreA.ID = Formazione.IDGioc) ON (Tesserato.IDGiocatore = Formazione.IDGioc) AND (Tesserato.IDSquadra = Formazione.IDSquadra)) INNER JOIN (Incontro INNER JOIN GiocaIn ON Incontro.GiornataDiA = GiocaIn.Giornata) ON (GiocatoreA.ID = GiocaIn.IDGiocatore) AND (Incontro.ID = Formazione.IDIncontro)) ON SquadraDiA.ID = GiocaIn.IDSquadra Where (((Formazione.IDIncontro) = [IDIncontro]) And ((Formazione.IDsquadra) = [IDsquadra]))ORDER BY Tesserato.Ruolo, GiocatoreA.Nome;)jet"},
    {"GetFormazioneConPunteggio1", R"jet(PARAMETERS IDIncontro Long, IDSquadra Long; SELECT DISTINCT GiocatoreA.ID, GiocatoreA.CodiceDudud, Tesserato.Ruolo, GiocatoreA.Extracom, GiocatoreA.Nome, Formazione.Pos, Formazione.Rig, Formazione.Entrato, Formazione.EntratoRiserva, SquadraDiA.Nome, SquadraDiA.ID, Punteggio.* FROM SquadraDiA INNER JOIN (Punteggio INNER JOIN ((Tesserato INNER JOIN (GiocatoreA INNER JOIN Formazione ON GiocatoreA.ID = Formazione.IDGioc) ON (Tesserato.IDSquadra = Formazione.IDSquadra) AND (Tesserato.IDGiocatore = Formazione.IDGioc)) INNER JOIN (Incontro INNER JOIN GiocaIn ON Incontro.GiornataDiA = GiocaIn.Giornata) ON (GiocatoreA.ID = GiocaIn.IDGiocatore) AND (Incontro.ID = Formazione.IDIncontro)) ON Punteggio.ID = GiocaIn.IDPunteggio) ON SquadraDiA.ID = GiocaIn.IDSquadra Where (((Formazione.IDIncontro) = [IDIncontro]) And ((Formazione.IDsquadra) = [IDsquadra])) ORDER BY Tesserato.Ruolo, GiocatoreA.Nome;)jet"},
    {"GetFormazioneAttuale1", R"jet(PARAMETERS IDIncontro Long, IDSquadra Long; SELECT DISTINCT GiocatoreA.ID, GiocatoreA.CodiceDudud, Tesserato.Ruolo, GiocatoreA.Extracom, GiocatoreA.Nome, Formazione.Pos, Formazione.Rig, Formazione.Entrato, Formazione.EntratoRiserva, SquadraDiA.Nome, SquadraDiA.ID FROM SquadraDiA INNER JOIN ((Tesserato INNER JOIN (GiocatoreA INNER JOIN Formazione ON GiocatoreA.ID = Formazione.IDGioc) ON (Tesserato.IDGiocatore = Formazione.IDGioc) AND (Tesserato.IDSquadra = Formazione.IDSquadra)) INNER JOIN (Incontro INNER JOIN GiocaIn ON Incontro.GiornataDiA = GiocaIn.Giornata) ON (GiocatoreA.ID = GiocaIn.IDGiocatore) AND (Incontro.ID = Formazione.IDIncontro)) ON SquadraDiA.ID = GiocaIn.IDSquadra Where (((Formazione.IDIncontro) = [IDIncontro]) And ((Formazione.IDsquadra) = [IDsquadra]) And ((Tesserato.Venduto) = False) And ((Tesserato.InizioInfortunio) = -1)) ORDER BY Tesserato.Ruolo, GiocatoreA.Nome;)jet"},
    {"TuttiIncontriSquadra1", R"jet(PARAMETERS [IDSquadra] Long; SELECT Incontro.ID, Incontro.IDTipo, Fantasquadra.ID AS IDCasa, Fantasquadra_1.ID as IDFuori, Incontro.GiornataDiA, Girone.IDCompetizione, Giornata.ID, Competizione.Nome, Giornata.Desc, Incontro.Giocato, Incontro.ParzCasa, Incontro.ParzFuori, Incontro.TotCasa, Incontro.TotFuori, Incontro.GolCasa, Incontro.GolFuori FROM (Competizione INNER JOIN Girone ON Competizione.ID = Girone.IDCompetizione) INNER JOIN (Giornata INNER JOIN (Fantasquadra AS Fantasquadra_1 RIGHT JOIN (Fantasquadra INNER JOIN Incontro ON Fantasquadra.ID = Incontro.IDCasa) ON Fantasquadra_1.ID = Incontro.IDFuori) ON Giornata.ID = Incontro.IDGiornata) ON Girone.ID = Incontro.IDGirone Where (((Fantasquadra.ID) = [IDSquadra])) Or (((Fantasquadra_1.ID) = [IDSquadra])) ORDER BY Incontro.GiornataDiA, Competizione.Nome, Giornata.Desc;)jet"},
    {"GetFormazione2", R"jet(PARAMETERS IDIncontro Long, IDSquadra Long; SELECT DISTINCT GiocatoreA.ID, GiocatoreA.CodiceDudud, Tesserato.Ruolo, GiocatoreA.Extracom, GiocatoreA.Nome, Formazione.Pos, Formazione.Rig, Formazione.Entrato, Formazione.EntratoRiserva, Formazione.Manuale, SquadraDiA.Nome, SquadraDiA.ID FROM SquadraDiA INNER JOIN ((Tesserato INNER JOIN (GiocatoreA INNER JOIN Formazione ON GiocatoreA.ID = Formazione.IDGioc) ON (Tesserato.IDGiocatore = Formazione.IDGioc) AND (Tesserato.IDSquadra = Formazione.IDSquadra)) INNER JOIN (Incontro INNER JOIN GiocaIn ON Incontro.GiornataDiA = GiocaIn.Giornata) ON (Formazione.IDIncontro = Incontro.ID) AND (GiocatoreA.ID = GiocaIn.IDGiocatore)) ON SquadraDiA.ID = GiocaIn.IDSquadra Where (((Formazione.IDIncontro) = [IDIncontro]) And ((Formazione.IDSquadra) = [IDSquadra])) ORDER BY Tesserato.Ruolo, GiocatoreA.Nome; )jet"},
    {"GetFormazioneAttuale2", R"jet(PARAMETERS IDIncontro Long, IDSquadra Long; SELECT DISTINCT GiocatoreA.ID, GiocatoreA.CodiceDudud, Tesserato.Ruolo, GiocatoreA.Extracom, GiocatoreA.Nome, Formazione.Pos, Formazione.Rig, Formazione.Entrato, Formazione.EntratoRiserva, Formazione.Manuale, SquadraDiA.Nome, SquadraDiA.ID FROM SquadraDiA INNER JOIN ((Tesserato INNER JOIN (GiocatoreA INNER JOIN Formazione ON GiocatoreA.ID = Formazione.IDGioc) ON (Tesserato.IDGiocatore = Formazione.IDGioc) AND (Tesserato.IDSquadra = Formazione.IDSquadra)) INNER JOIN (Incontro INNER JOIN GiocaIn ON Incontro.GiornataDiA = GiocaIn.Giornata) ON (Incontro.ID = Formazione.IDIncontro) AND (GiocatoreA.ID = GiocaIn.IDGiocatore)) ON SquadraDiA.ID = GiocaIn.IDSquadra Where (((Formazione.IDIncontro) = [IDIncontro]) And ((Formazione.IDSquadra) = [IDSquadra]) And ((Tesserato.Venduto) = False) And ((Tesserato.InizioInfortunio) = -1)) ORDER BY Tesserato.Ruolo, GiocatoreA.Nome; )jet"},
    {"GetFormazioneConPunteggio2", R"jet(PARAMETERS IDIncontro Long, IDSquadra Long; SELECT DISTINCT GiocatoreA.ID, GiocatoreA.CodiceDudud, Tesserato.Ruolo, GiocatoreA.Extracom, GiocatoreA.Nome, Formazione.Pos, Formazione.Rig, Formazione.Entrato, Formazione.EntratoRiserva, Formazione.Manuale, SquadraDiA.Nome, SquadraDiA.ID, Punteggio.* FROM SquadraDiA INNER JOIN (Punteggio INNER JOIN ((Tesserato INNER JOIN (GiocatoreA INNER JOIN Formazione ON GiocatoreA.ID = Formazione.IDGioc) ON (Tesserato.IDSquadra = Formazione.IDSquadra) AND (Tesserato.IDGiocatore = Formazione.IDGioc)) INNER JOIN (Incontro INNER JOIN GiocaIn ON Incontro.GiornataDiA = GiocaIn.Giornata) ON (Formazione.IDIncontro = Incontro.ID) AND (GiocatoreA.ID = GiocaIn.IDGiocatore)) ON Punteggio.ID = GiocaIn.IDPunteggio) ON SquadraDiA.ID = GiocaIn.IDSquadra Where (((Formazione.IDIncontro) = [IDIncontro]) And ((Formazione.IDSquadra) = [IDSquadra])) ORDER BY Tesserato.Ruolo, GiocatoreA.Nome; )jet"},
    {"ListaTuttiTesseratiDuplicati1", R"jet(SELECT GiocatoreA.ID AS IDGiocatore, Tesserato.IDSquadra AS IDFantasquadra FROM (GiocatoreA INNER JOIN Tesserato ON GiocatoreA.ID = Tesserato.IDGiocatore) INNER JOIN GiocaIn ON GiocatoreA.ID = GiocaIn.IDGiocatore WHERE (((Tesserato.Venduto)=False) AND ((GiocaIn.Giornata)=(SELECT Max(GiornataDiA.Giornata) AS MaxDiGiornata  FROM GiornataDiA;)));)jet"},
    {"MarcaTesseratiInStatisticheTesserato1", R"jet(INSERT INTO StatisticheTesserato ( IDGiocatore, IDFantasquadra, Fantasquadra )  SELECT ListaTuttiTesseratiDuplicati.IDGiocatore, ListaTuttiTesseratiDuplicati.IDFantasquadra, Fantasquadra.Nome FROM Fantasquadra INNER JOIN ListaTuttiTesseratiDuplicati ON Fantasquadra.ID = ListaTuttiTesseratiDuplicati.IDFantasquadra;)jet"},
    {"MarcaTesseratiDivisione1", R"jet(PARAMETERS IDDivisione Long; UPDATE Fantasquadra INNER JOIN (SquadraDiA INNER JOIN ((GiocatoreA INNER JOIN Tesserato ON GiocatoreA.ID = Tesserato.IDGiocatore) INNER JOIN GiocaIn ON GiocatoreA.ID = GiocaIn.IDGiocatore) ON SquadraDiA.ID = GiocaIn.IDSquadra) ON Fantasquadra.ID = Tesserato.IDSquadra SET GiocatoreA.MarkTesserato = True WHERE (((Fantasquadra.IDDivisione)=[IDDivisione]) AND ((Tesserato.Venduto)=False) AND ((GiocaIn.Giornata)=(SELECT Max(GiornataDiA.Giornata) AS MaxDiGiornata  FROM GiornataDiA;)));)jet"},
    {"ListaIDSquadreGiaPassateGirone1", R"jet(PARAMETERS [IDGirone] Long;  SELECT Iscritta.IDSquadra  FROM Iscritta INNER JOIN PassaGirone ON (Iscritta.IDGirone = PassaGirone.IDGirDest) AND (Iscritta.InPosizione = PassaGirone.InPosizione) AND (Iscritta.IDLega = PassaGirone.IDLegaDest)  WHERE (((Iscritta.IDGirone)=[IDGirone]));  )jet"},
    {"ListaIDSquadreIncontri1", R"jet(PARAMETERS [IDGirone] Long; (SELECT DISTINCT Incontro.IDCasa AS ID,Incontro.IDLegaCasa AS IDLega FROM Incontro  WHERE (((Incontro.IDGirone)=[IDGirone])) AND Incontro.IDCasa<>0)  UNION (SELECT DISTINCT Incontro.IDFuori AS ID,Incontro.IDLegaFuori AS IDLega FROM Incontro WHERE (((Incontro.IDGirone)=[IDGirone])) AND Incontro.IDFuori<>0);)jet"},
    {"GetFormazioneAttuale3", R"jet(PARAMETERS IDIncontro Long, IDSquadra Long, IDLega Long;  SELECT DISTINCT GiocatoreA.ID, GiocatoreA.CodiceDudud, Tesserato.Ruolo, GiocatoreA.Extracom, GiocatoreA.Nome, Formazione.Pos, Formazione.Rig, Formazione.Entrato, Formazione.EntratoRiserva, Formazione.Manuale, Formazione.IDLega, SquadraDiA.Nome, SquadraDiA.ID  FROM SquadraDiA INNER JOIN ((Tesserato INNER JOIN (GiocatoreA INNER JOIN Formazione ON GiocatoreA.ID = Formazione.IDGioc) ON (Tesserato.IDGiocatore = Formazione.IDGioc) AND (Tesserato.IDSquadra = Formazione.IDSquadra)) INNER JOIN (Incontro INNER JOIN GiocaIn ON Incontro.GiornataDiA = GiocaIn.Giornata) ON (Incontro.ID = Formazione.IDIncontro) AND (GiocatoreA.ID = GiocaIn.IDGiocatore)) ON SquadraDiA.ID = GiocaIn.IDSquadra  WHERE (((Formazione.IDIncontro)=[IDIncontro]) AND ((Formazione.IDSquadra)=[IDSquadra]) AND ((Tesserato.Venduto)=False) AND ((Tesserato.InizioInfortunio)=-1)) AND Formazione.IDLega=[IDLega]  ORDER BY Tesserato.Ruolo, GiocatoreA.Nome;  )jet"},
};

// The columns the queries read, with the engine's declarations: text COLLATE JETTEXT,
// Booleans -1/0. The archive's tables sit beside the league's, as once linked.
const char *const kSchema = R"sql(
CREATE TABLE Competizione (ID INTEGER PRIMARY KEY, Nome TEXT COLLATE JETTEXT);
CREATE TABLE Girone (ID INTEGER PRIMARY KEY, IDCompetizione INTEGER, IDGruppo INTEGER, Nome TEXT COLLATE JETTEXT);
CREATE TABLE Giornata (ID INTEGER PRIMARY KEY, "Desc" TEXT COLLATE JETTEXT);
CREATE TABLE Accoppiamento (ID INTEGER PRIMARY KEY, IDTipo INTEGER, PosCasa INTEGER, PosFuori INTEGER,
  IDGirone INTEGER, IDGiornata INTEGER, GiornataDiA INTEGER);
CREATE TABLE Incontro (ID INTEGER PRIMARY KEY, IDTipo INTEGER, IDCasa INTEGER, IDFuori INTEGER, IDGirone INTEGER,
  ParzCasa REAL, ParzFuori REAL, TotCasa REAL, TotFuori REAL, GolCasa INTEGER, GolFuori INTEGER,
  M1Casa REAL, M1Fuori REAL, M2Casa REAL, M2Fuori REAL, M3Casa REAL, M3Fuori REAL, Giocato INTEGER,
  GiornataDiA INTEGER, IDGiornata INTEGER, NGiocCasa INTEGER, NGiocFuori INTEGER, IDLegaCasa INTEGER,
  IDLegaFuori INTEGER);
CREATE TABLE Fantasquadra (ID INTEGER PRIMARY KEY, NumeroSquadra INTEGER, Nome TEXT COLLATE JETTEXT,
  IDDivisione INTEGER);
CREATE TABLE Tesserato (ID INTEGER PRIMARY KEY, IDGiocatore INTEGER, IDSquadra INTEGER, Ruolo INTEGER,
  AnnoDiContratto INTEGER, Venduto INTEGER, InizioInfortunio INTEGER, CostoAcq INTEGER, CostoCess INTEGER,
  IDSostituito INTEGER);
CREATE TABLE Formazione (IDGioc INTEGER, IDIncontro INTEGER, IDSquadra INTEGER, Pos INTEGER, Rig INTEGER,
  Entrato INTEGER, EntratoRiserva INTEGER, Manuale INTEGER, IDLega INTEGER);
CREATE TABLE Iscritta (IDSquadra INTEGER, IDGirone INTEGER, PuntiBonusMalus REAL, InPosizione INTEGER,
  GiornataDiIscrizione INTEGER, TotaleDiIngresso REAL, IDLega INTEGER);
CREATE TABLE PassaGirone (IDGirPart INTEGER, IDGirDest INTEGER, Xesimo INTEGER, InPosizione INTEGER,
  IDLegaPart INTEGER, IDLegaDest INTEGER, PuntiBonusMalus REAL);
CREATE TABLE PassaGruppo (IDGruppoPart INTEGER, IDGirDest INTEGER, Xesimo INTEGER, PosYesima INTEGER,
  InPosizione INTEGER, IDLegaPart INTEGER, IDLegaDest INTEGER, PuntiBonusMalus REAL);

CREATE TABLE SquadraDiA (ID INTEGER PRIMARY KEY, Nome TEXT COLLATE JETTEXT);
CREATE TABLE GiocatoreA (ID INTEGER PRIMARY KEY, CodiceDudud INTEGER, Ruolo INTEGER, CostoDudud INTEGER,
  Extracom INTEGER, Nome TEXT COLLATE JETTEXT, Foto TEXT COLLATE JETTEXT, MarkTesserato INTEGER,
  LuogoDiNascita TEXT COLLATE JETTEXT, DataDiNascita REAL, Altezza INTEGER, Peso INTEGER);
CREATE TABLE GiornataDiA (Giornata INTEGER PRIMARY KEY, Giocata INTEGER);
CREATE TABLE GiocaIn (IDGiocatore INTEGER, IDSquadra INTEGER, Giornata INTEGER, IDPunteggio INTEGER);
CREATE TABLE Punteggio (ID INTEGER PRIMARY KEY, GolFatti1 INTEGER, GolFatti2 INTEGER, GolFatti3 INTEGER,
  GolFattiSuRigore1 INTEGER, GolFattiSuRigore2 INTEGER, GolFattiSuRigore3 INTEGER, GolVittoria INTEGER,
  GolPareggio INTEGER, Voto1 REAL, Voto2 REAL, Voto3 REAL, ValoreSpeciale REAL, Def1 INTEGER, Def2 INTEGER,
  Def3 INTEGER, RigSba INTEGER, RigPar INTEGER, Autogol1 INTEGER, Autogol2 INTEGER, Autogol3 INTEGER,
  GolSubiti INTEGER, GolSubitiSuRigore INTEGER, Assist INTEGER, Amm INTEGER, Esp INTEGER, Finder1 INTEGER,
  Finder2 INTEGER);
CREATE TABLE IncontraInA (IDCasa INTEGER, IDFuori INTEGER, Giornata INTEGER, GolCasa INTEGER, GolFuori INTEGER);
CREATE TABLE Statistiche (ID INTEGER PRIMARY KEY, CodiceDudud INTEGER, Nome TEXT COLLATE JETTEXT,
  MarkTesserato INTEGER);
CREATE TABLE StatisticheTesserato (IDGiocatore INTEGER, IDFantasquadra INTEGER, Fantasquadra TEXT COLLATE JETTEXT);
)sql";

// Two groups of one competition; three teams (Tori in another division); match 4 has an away
// team of another league file, match 5 a home team of one; match 3 is a Grand Prix matchday.
// Pirlo plays no Serie A matchday 2; Nesta is injured; Totti was sold by Tori; Buffon is
// registered twice with Aquile; Zoff is free.
const char *const kRows = R"sql(
INSERT INTO Competizione VALUES (1, 'Campionato');
INSERT INTO Girone VALUES (1, 1, 0, 'Girone A'), (2, 1, 0, 'Finale');
INSERT INTO Giornata VALUES (1, '1a giornata'), (2, '2a giornata');
INSERT INTO Fantasquadra VALUES (1, 1, 'Lupi', 1), (2, 2, 'Aquile', 1), (3, 3, 'Tori', 2);
INSERT INTO Accoppiamento VALUES (1, 1, 1, 2, 1, 1, 1), (2, 1, 2, 1, 1, 2, -2), (3, 1, 1, 2, 2, 2, 3);
INSERT INTO Incontro (ID, IDTipo, IDCasa, IDFuori, IDGirone, Giocato, GiornataDiA, IDGiornata, IDLegaCasa, IDLegaFuori,
  GolCasa, GolFuori) VALUES
  (1, 1, 1, 2, 1, -1, 1, 1, 0, 0, 2, 1), (2, 1, 2, 1, 1, 0, 2, 2, 0, 0, NULL, NULL),
  (3, 3, 3, 0, 2, -1, 1, 1, 0, 0, 0, 0), (4, 1, 1, 77, 1, 0, 2, 2, 0, 555, NULL, NULL),
  (5, 1, 88, 2, 1, -1, 1, 1, 555, 0, 1, 1);
INSERT INTO Tesserato VALUES (1, 1, 1, 4, 2005, 0, -1, 30, 0, 0), (2, 2, 1, 2, 2005, 0, 5, 20, 0, 0),
  (3, 3, 2, 1, 2005, 0, -1, 15, 0, 0), (4, 4, 2, 3, 2005, 0, -1, 25, 0, 0), (5, 1, 3, 4, 2005, -1, -1, 40, 45, 0),
  (6, 3, 2, 1, 2005, 0, -1, 1, 0, 0);
INSERT INTO Formazione VALUES (1, 1, 1, 1, 1, 0, 0, 0, 0), (2, 1, 1, 2, 0, 0, 0, 0, 0), (3, 1, 2, 1, 0, 0, 0, 0, 0),
  (4, 1, 2, -1, 0, 0, 0, 0, 0), (4, 2, 2, 1, 0, 0, 0, 0, 0);
INSERT INTO Iscritta VALUES (1, 1, 0, 1, 1, 0, 0), (2, 1, 0, 2, 1, 0, 0), (3, 2, 0, 1, 1, 0, 0), (1, 2, 0, 2, 1, 0, 0);
INSERT INTO PassaGirone VALUES (1, 2, 1, 2, 0, 0, 0);

INSERT INTO SquadraDiA VALUES (1, 'Roma'), (2, 'Lazio');
INSERT INTO GiocatoreA (ID, CodiceDudud, Ruolo, CostoDudud, Extracom, Nome, MarkTesserato) VALUES
  (1, 101, 4, 30, 0, 'Totti', 0), (2, 102, 2, 20, 0, 'Nesta', 0), (3, 103, 1, 15, 0, 'Buffon', 0),
  (4, 104, 3, 25, -1, 'Pirlo', 0), (5, 105, 1, 1, 0, 'Zoff', 0);
INSERT INTO GiornataDiA VALUES (1, -1), (2, 0);
INSERT INTO Punteggio VALUES (1, 0,0,0, 0,0,0, 0,0, 0,0,0, 0, 0,0,0, 0,0, 0,0,0, 0,0,0, 0,0, 0, 0),
  (2, 1,0,0, 0,0,0, -1,0, 6.5,7,6, 0, -1,-1,-1, 0,0, 0,0,0, 0,0,1, -1,0, 11, 12);
INSERT INTO GiocaIn VALUES (1, 1, 1, 2), (1, 1, 2, 1), (2, 2, 1, 1), (2, 2, 2, 1), (3, 1, 1, 1), (3, 1, 2, 1),
  (4, 2, 1, 1), (5, 2, 1, 1), (5, 2, 2, 1);
INSERT INTO IncontraInA VALUES (1, 2, 1, 2, 0), (2, 1, 2, 1, 1);
INSERT INTO Statistiche VALUES (1, 101, 'Totti', 0), (2, 102, 'Nesta', 0), (3, 103, 'Buffon', 0), (4, 104, 'Pirlo', 0),
  (5, 105, 'Zoff', 0);
)sql";

// A value for every parameter the queries declare.
QVariantMap parameterValues()
{
    // The numbers refer to rows of kRows: group 1, match 1, team 1 (Lupi), division 1, player 1
    // (Totti, whose CodiceDudud is 101). IDLega 0 is the value the rows use for teams of this
    // file, against 555 for the other league. The days 1 to 2 span both rows of GiornataDiA. The
    // expected rows further down are worked out from these defaults, so changing one value here
    // changes the results of many cases.
    QVariantMap values{{"IDGirone", 1}, {"IDIncontro", 1}, {"IDSquadra", 1}, {"IDLega", 0}, {"IDDivisione", 1},
                       {"IDGiocatore", 1}, {"Giornata", 1}, {"GiornataDa", 1}, {"GiornataA", 2}, {"CodiceDudud", 101}};
    // Grade record 2, field by field.
    const char *zeroes[] = {"GolFatti2", "GolFatti3", "GolFattiSuRigore1", "GolFattiSuRigore2", "GolFattiSuRigore3",
                            "ValoreSpeciale", "RigSba", "RigPar", "Autogol1", "Autogol2", "Autogol3", "GolSubiti",
                            "GolSubitiSuRigore"};
    // These thirteen fields are 0 in the record. They must still be bound: CercaIDPunteggio
    // compares every one of its 25 parameters with "=", and a single parameter left as NULL would
    // make the whole condition fail and the result empty.
    for (const char *name : zeroes)
        values.insert(QString::fromLatin1(name), 0);
    // Overlaps with no name in the zero list above; insert() replaces the value of an existing
    // key, so a name put in both places would keep the later value.
    values.insert("GolFatti1", 1);
    // Assist is the last of the three numbers before Amm and Esp in the row of kRows, where it is
    // 1.
    values.insert("Assist", 1);
    // The three grades are doubles, matching the REAL columns. They are compared for equality,
    // which is exact here because 6.5, 7 and 6 have exact binary forms; a grade such as 6.1 would
    // depend on both sides being rounded alike.
    values.insert("Voto1", 6.5);
    values.insert("Voto2", 7.0);
    values.insert("Voto3", 6.0);
    // Real bools, not the number 1: run() binds a bool as -1 or 0, and the record stores -1 in
    // these five columns. Given as the integer 1, they would not equal -1 and CercaIDPunteggio
    // would find nothing.
    for (const char *name : {"GolVittoria", "Def1", "Def2", "Def3", "Amm"})
        values.insert(QString::fromLatin1(name), true);
    // The two Booleans that are 0 in the record. With them all 25 parameters of CercaIDPunteggio
    // have a value: 13 zeroes, 5 other numbers, 5 true and 2 false.
    for (const char *name : {"GolPareggio", "Esp"})
        values.insert(QString::fromLatin1(name), false);
    // Returned by value, so a test can overwrite entries in its own map without touching what the
    // next caller gets.
    return values;
}

// Common ground of all tests here: a database with the small league, the current stored queries
// registered, and shortcuts to run them. GoogleTest builds a new fixture object for every test, so
// the marks set and the rows inserted by one test are not seen by another. The parameterised
// fixtures below derive from it, and TEST_F uses it directly.
class StoredQueriesTest : public ::testing::Test
{
protected:
    // Runs before each test body. The older texts are deliberately not registered: a query among
    // them that reads another, such as MarcaTesseratiInStatisticheTesserato1, therefore reads the
    // current ListaTuttiTesseratiDuplicati.
    void SetUp() override
    {
        // Must come before the rows, which insert into these tables. Column order matters as much
        // as the names: most INSERTs in kRows give values by position, and SELECT * in
        // ListaIscritteNonPassate or Punteggio.* in the score queries return the columns in
        // declared order.
        db.exec(QString::fromUtf8(kSchema));
        // A column added to a table whose INSERT has no column list makes this call fail, and with
        // it every test; Incontro and GiocatoreA name their columns and take NULL for the ones
        // left out, which is where the Null cells in the expected rows come from.
        db.exec(QString::fromUtf8(kRows));
        // Registering stores text without translating it, so the order of the array is free:
        // AccConIncontro comes before the GetListaAccInc it reads. Two entries whose names differ
        // only in case would share a key, and the later one would win.
        for (const StoredQuery &query : kStoredQueries)
            db.addQuery(QString::fromLatin1(query.name), QString::fromUtf8(query.jetSql));
    }

    // Runs a registered query by name and reports a failure with the query's name in front. The
    // map passed in is used as it is and replaces the defaults completely:
    // execute("MarcaTesseratiDivisione", {{"IDDivisione", 2}}) binds that one name. A caller that
    // wants to change one default among several has to merge first, as AreTheExpectedOnes does.
    JetSqlTestDb::Result execute(const char *name, const QVariantMap &parameters = parameterValues())
    {
        // The name has to be one from kStoredQueries, because the optional is dereferenced without
        // a check; the names of the older queries are not registered and cannot be used here. What
        // runs is the stored text itself, as opposed to a SELECT from the query, so action queries
        // work the same way.
        JetSqlTestDb::Result result = db.run(*db.storedQuerySql(QString::fromLatin1(name)), parameters);
        // An EXPECT, since the ASSERT macros cannot be used in a function that returns a value.
        // Both error texts are printed, as a query can fail in translation or later in SQLite.
        // After a failure the result still goes back to the caller, whose own comparisons may then
        // fail too.
        EXPECT_TRUE(result.ran) << name << ": " << result.translation.error.toStdString() << result.sqliteError.toStdString();
        return result;
    }

    // Reads tables with plain SQLite text, past the translator, to check what an action query left
    // behind. Jet spellings have no place in it: a marked player is written as MarkTesserato = -1,
    // not as True.
    Texts rows(const char *sqliteText) { return db.rows(QString::fromUtf8(sqliteText)); }

    // A direct member, built and destroyed with the fixture. It is also the JetSchema that knows
    // the tables and the registered queries, so the lookups of a translation see what SetUp put
    // in.
    JetSqlTestDb db;
};

// Adds a StoredQuery parameter to the common fixture. The body is empty, but the type is needed:
// GoogleTest ties TEST_P and its instantiations to a fixture class and that class to one parameter
// type, and StoredQueryRows below uses another.
class EveryStoredQuery : public StoredQueriesTest, public ::testing::WithParamInterface<StoredQuery>
{
};

// A smoke test over all texts, current and older: nothing is said about the rows, just that the
// translation succeeds, SQLite accepts and steps it, the parameters are known and the kind of
// statement is recognised. Row contents are checked by StoredQueryRows and the tests after it.
TEST_P(EveryStoredQuery, TranslatesPreparesAndRuns)
{
    // Taken from the parameter and not looked up by name, since the same test runs the older
    // texts, which are not registered.
    const QString text = QString::fromUtf8(GetParam().jetSql);
    // The whole set of values is passed to every query, whether it declares one parameter, many or
    // none; names the query does not use are expected to do no harm.
    const JetSqlTestDb::Result result = db.run(text, parameterValues());
    // Checked ahead of `ran`, so that a text the translator refuses is reported with the
    // translator's message and the checks below do not work on an unfinished translation.
    ASSERT_TRUE(result.translation.ok) << result.translation.error.toStdString();
    // Fatal as well: it covers preparing and stepping, so a wrong column or table name in the
    // translated text ends the test here with SQLite's message.
    ASSERT_TRUE(result.ran) << result.sqliteError.toStdString();
    // Every parameter is one the queries declare: no column was taken for a parameter.
    const QVariantMap known = parameterValues();
    // SQLite treats an unbound parameter as NULL, so a column misread as a parameter would still
    // prepare and run, and just compare with NULL. This loop is what exposes it. QVariantMap
    // compares keys with case, so the names must come back in the declared spelling:
    // GetFormazione1 declares IDSquadra and later writes [IDsquadra], and the second form would
    // not be found in the map.
    for (const QString &name : result.translation.parameters)
        EXPECT_TRUE(known.contains(name)) << name.toStdString();
    // Works out the expected kind from the capitalised keywords. SELECT alone is not enough:
    // MarcaTesseratiDivisione is an UPDATE with a SELECT in its condition, and
    // MarcaTesseratiInStatisticheTesserato an INSERT fed by one; both must report that they return
    // no rows. ResettaTesserati has no SELECT at all. A SELECT query whose text held the capitals
    // UPDATE or INSERT for another reason would be misjudged by this check.
    EXPECT_EQ(result.translation.returnsRows, text.contains(QLatin1String("SELECT")) && !text.contains(QLatin1String("UPDATE"))
                                                  && !text.contains(QLatin1String("INSERT")));
}

// One test per current query, named after it by the lambda, so that a single query can be picked
// with a test filter. Without the lambda the tests would carry their index in the array, which
// shifts when an entry is inserted.
INSTANTIATE_TEST_SUITE_P(LeagueAndArchive, EveryStoredQuery, ::testing::ValuesIn(kStoredQueries),
                         [](const ::testing::TestParamInfo<StoredQuery> &info) { return std::string(info.param.name); });
// The same test over the older texts, under a prefix of its own; the prefix keeps the two groups
// apart even if a name were to occur in both arrays.
INSTANTIATE_TEST_SUITE_P(OlderFiles, EveryStoredQuery, ::testing::ValuesIn(kOlderStoredQueries),
                         [](const ::testing::TestParamInfo<StoredQuery> &info) { return std::string(info.param.name); });

// One row check: which registered query to run, what to change in the default parameters and which
// rows must come back. Several cases may name the same query with different parameters, as
// GetFormazione does with match 1 and match 2.
struct ResultCase
{
    // Looked up by execute(), so it must be one of kStoredQueries.
    const char *name;
    // An empty map means the defaults as they stand. Keys need the spelling used in
    // parameterValues(): a key that differs in case would be added next to the default instead of
    // replacing it.
    QVariantMap parameters; // over the defaults
    // In the format of JetSqlTestDb::Result::rows: cells joined by "|", NULL as "Null", a whole
    // number without decimals, so the grades 6.5, 7.0 and 6.0 read "6.5|7|6". An empty list is a
    // real expectation, that the query returns no row.
    Texts rows;
    // For queries without ORDER BY that return more than one row, whose order SQL leaves open. It
    // stays false where the query sorts, so that the order itself is checked: GetFormazione must
    // give Nesta (Ruolo 2) before Totti (Ruolo 4).
    bool anyOrder = false;
};

// GoogleTest finds this overload by argument-dependent lookup when it prints a test's parameter,
// which is why it stands in the same namespace as the type. Without it the case would be shown as
// a dump of its bytes.
void PrintTo(const ResultCase &c, std::ostream *os)
{
    *os << c.name;
}

// The counterpart of EveryStoredQuery for cases with expected rows; it inherits the filled
// database and execute() and receives a ResultCase through GetParam().
class StoredQueryRows : public StoredQueriesTest, public ::testing::WithParamInterface<ResultCase>
{
};

// Runs one case: defaults overlaid with the case's own values, then an exact comparison of all
// rows.
TEST_P(StoredQueryRows, AreTheExpectedOnes)
{
    // Starts from the full set because execute() does not add defaults to a map it is given. The
    // case for GetFormazione with match 2 and team 2 names those two values and still needs IDLega
    // 0 from here.
    QVariantMap parameters = parameterValues();
    // insert() overwrites the value of a key already present, so the case wins over the default.
    for (auto it = GetParam().parameters.constBegin(); it != GetParam().parameters.constEnd(); ++it)
        parameters.insert(it.key(), it.value());
    // A copy, since the rows may be sorted below. If the query fails, execute() has already
    // recorded the reason, and the comparison at the end adds to it.
    Texts result = execute(GetParam().name, parameters).rows;
    Texts expected = GetParam().rows;
    // Both sides are sorted as strings, so it does not matter in which order the case lists its
    // rows. Duplicates survive the sort and still count: ListaTuttiTesserati has to return Buffon
    // twice, once for each of his two registrations.
    if (GetParam().anyOrder) {
        std::sort(result.begin(), result.end());
        std::sort(expected.begin(), expected.end());
    }
    // Compares the number of rows, their order and every cell, so a column added to a SELECT or to
    // a table read with * shows up here.
    EXPECT_EQ(result, expected);
}

// GetListaAccInc pairs fixture 2 (GiornataDiA -2) with matches 2 and 4 (day 2) through abs(), and
// fixture 1 with matches 1 and 5; DISTINCT leaves two IDs, so AccConIncontro gives 2. AccoSearch
// compares the signed days and finds fixture 1 alone, which leaves 2 and 3 without a match. In
// group 2, PassaGirone leads to position 2, held by team 1, so team 3 remains as not passed. There
// is no name generator here: queries occur more than once, and repeated names would clash.
INSTANTIATE_TEST_SUITE_P(
    League, StoredQueryRows,
    ::testing::Values(
        // Asks for [IDGirone] through the query it reads; Serie A matchdays compared by absolute value.
        ResultCase{"AccConIncontro", {}, {"2"}},
        ResultCase{"AccoSearch", {}, {"1"}},
        ResultCase{"AccoppiamentiSenzaIncontriTuttiGironi",
                   {},
                   {"2|1|2|1|-2|1|1|2|Campionato|Girone A|2a giornata", "3|1|1|2|3|1|2|2|Campionato|Finale|2a giornata"},
                   true},
        ResultCase{"GetFormazione", {}, {"2|102|2|0|Nesta|2|0|0|0|0|Lazio|2|0", "1|101|4|0|Totti|1|1|0|0|0|Roma|1|0"}},
        // A player without an appearance on the match's Serie A matchday is left out.
        ResultCase{"GetFormazione", {{"IDIncontro", 2}, {"IDSquadra", 2}}, {}},
        ResultCase{"GetFormazioneAttuale", {}, {"1|101|4|0|Totti|1|1|0|0|0|0|Roma|1"}},
        ResultCase{"ListaIDSquadreIncontri", {}, {"1|0", "2|0", "77|555", "88|555"}, true},
        ResultCase{"ListaIscritteNonPassate", {{"IDGirone", 2}}, {"3|2|0|1|1|0|0"}},
        // No pass leads to group 1: every entry is listed.
        ResultCase{"ListaIscritteNonPassate", {}, {"1|1|0|1|1|0|0", "2|1|0|2|1|0|0"}, true},
        ResultCase{"ListaTuttiTesserati",
                   {},
                   {"1|101|30|0|Totti|Roma", "2|102|20|0|Nesta|Lazio", "3|103|15|0|Buffon|Roma", "3|103|15|0|Buffon|Roma"},
                   true},
        ResultCase{"NumeroAccoppiamentiGirone", {{"IDGirone", 2}}, {"1"}},
        ResultCase{"NumeroIncontriGiocatiGirone", {}, {"2"}},
        ResultCase{"Rosa", {}, {"1|1|101|30|0|4|Totti|Roma|2005|30|0|-1|0"}},
        ResultCase{"RosaInfortunati", {}, {"2|2|102|20|0|2|Nesta|Lazio|2005|20|0|5|0"}},
        ResultCase{"RosaVenduti", {{"IDSquadra", 3}}, {"5|1|101|30|0|4|Totti|Roma|2005|40|45|-1|0"}},
        ResultCase{"TrovaTesseratiDuplicati", {}, {"2|3|2"}},
        // The home team twice for a Grand Prix matchday.
        ResultCase{"TuttiIncontriGP", {}, {"3|3|3|0|1|1|2|Tori|Tori|1|Campionato|Finale|1a giornata|-1|Null|Null|Null|Null|0|0|Null|Null|Null|Null|Null|Null|0|0"}}));

// Player 1 scores with record 2 on day 1 and the all-zero record 1 on day 2, which is what the two
// Punteggio queries and the day filter starting at 2 return. His club is at home on day 1 and away
// on day 2. ListaGiocatoriSquadraNecessari keeps club 1's players with a Pos other than -1 in a
// match of day 1: Buffon and Totti. CercaIDPunteggio finds record 2, and nothing once Amm alone is
// changed, which shows that the Boolean takes part in the search.
INSTANTIATE_TEST_SUITE_P(
    Archive, StoredQueryRows,
    ::testing::Values(
        ResultCase{"CercaIDPunteggio", {}, {"2"}},
        ResultCase{"CercaIDPunteggio", {{"Amm", false}}, {}},
        ResultCase{"GiocateFuoriCasa", {}, {"2"}},
        ResultCase{"GiocateInCasa", {}, {"1"}},
        ResultCase{"ListaGiocatoriSquadra", {}, {"3|103|1|15|0|0|Buffon|Null|Null|Null|Null|Null",
                                                 "1|101|4|30|0|0|Totti|Null|Null|Null|Null|Null"}},
        ResultCase{"ListaGiocatoriSquadraNecessari", {}, {"3|103|1|15|0|0|Buffon|Null|Null|Null|Null|Null",
                                                          "1|101|4|30|0|0|Totti|Null|Null|Null|Null|Null"}},
        ResultCase{"ListaSquadreAppartenenzaGiocatore", {}, {"1|2|Roma|1"}},
        ResultCase{"PunteggioGiocatoreDaCodiceDudud", {}, {"1|0|0|0|0|0|-1|0|6.5|7|6|0|-1|-1|-1|0|0|0|0|0|0|0|1|-1|0"}},
        ResultCase{"PunteggioGiocatoreDaID", {}, {"2|1|0|0|0|0|0|-1|0|6.5|7|6|0|-1|-1|-1|0|0|0|0|0|0|0|1|-1|0|11|12"}},
        ResultCase{"TuttiPunteggiGiocatoreDaIDFiltraGiornate", {{"GiornataDa", 2}},
                   {"0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|2"}}));

// Guards the output names, by which callers address the columns. The pattern in these lists: a
// name that occurs once in the output stays bare, one that occurs several times is prefixed with
// its table, and an alias is used as written.
TEST_F(StoredQueriesTest, ColumnsAreNamedAsJetNamesThem)
{
    // ID and Nome are selected from both GiocatoreA and SquadraDiA, so those four carry the table
    // name, while Ruolo or IDLega stay bare even though the text writes Tesserato.Ruolo and
    // Formazione.IDLega.
    EXPECT_EQ(execute("GetFormazione").columns,
              (Texts{"GiocatoreA.ID", "CodiceDudud", "Ruolo", "Extracom", "GiocatoreA.Nome", "Pos", "Rig", "Entrato",
                     "EntratoRiserva", "Manuale", "SquadraDiA.Nome", "SquadraDiA.ID", "IDLega"}));
    // Here both Nome columns have aliases, NomeGiocatore and NomeSquadra, so just the two IDs
    // still need their table.
    EXPECT_EQ(execute("Rosa").columns,
              (Texts{"Tesserato.ID", "GiocatoreA.ID", "CodiceDudud", "CostoDudud", "Extracom", "Ruolo", "NomeGiocatore",
                     "NomeSquadra", "AnnoDiContratto", "CostoAcq", "CostoCess", "InizioInfortunio", "IDSostituito"}));
    // The bare Nome is Competizione.Nome: the team tables contribute no name to this query, so
    // nothing competes with it. The two team IDs are renamed to IDCasa and IDFuori, which leaves
    // Incontro.ID and Giornata.ID as the pair to tell apart.
    EXPECT_EQ(execute("TuttiIncontriSquadra").columns,
              (Texts{"Incontro.ID", "IDTipo", "IDCasa", "IDFuori", "GiornataDiA", "IDCompetizione", "Giornata.ID", "Nome",
                     "Desc", "Giocato", "ParzCasa", "ParzFuori", "TotCasa", "TotFuori", "GolCasa", "GolFuori", "IDLegaCasa",
                     "IDLegaFuori"}));
    // The query selects from another stored query and refers to its output columns with a
    // three-part name, ListaGiocatoriSquadraConPunteggi.GiocatoreA.ID. The inner query has two
    // columns called ID, one from GiocatoreA and one from Punteggio.*, so the translator has to
    // recognise "GiocatoreA.ID" as one column name of the inner query.
    const Texts necessari = execute("ListaGiocatoriSquadraNecessariConPunteggi").columns;
    // Fatal, because the next statement forms begin() + 5, which is undefined for a shorter list,
    // for example after a failed query with no columns.
    ASSERT_GE(necessari.size(), 5u);
    // The first five are enough to show the rule: the name of the inner query is dropped, the
    // table stays on the two IDs, and the rest are bare.
    EXPECT_EQ((Texts{necessari.begin(), necessari.begin() + 5}),
              (Texts{"GiocatoreA.ID", "Ruolo", "Nome", "Punteggio.ID", "GolFatti1"}));
    // Buffon and Totti again: both belong to club 1 on day 1 and are lined up in match 1. Nesta is
    // lined up too but plays for club 2, and Pirlo has Pos -1.
    EXPECT_EQ(execute("ListaGiocatoriSquadraNecessariConPunteggi").rows.size(), 2u);
}

// Covers the outer joins inside the stored queries: a match against a team that has no row in
// Fantasquadra must stay in the list, with Null where the name would be.
TEST_F(StoredQueriesTest, TheUnionOfAllMatchesKeepsTeamsOfOtherLeaguesWithoutName)
{
    // A Jet query written by a caller on top of the stored union TuttiIncontri. In brackets the
    // dot belongs to the name, so [Incontro.ID] is the column the union outputs under that name,
    // while Fantasquadra_1.Nome reaches its column without brackets. No parameters are passed, as
    // neither half of the union declares one. The ORDER BY is needed for a fixed comparison,
    // because a UNION promises no order.
    const auto all = db.run(QStringLiteral("SELECT [Incontro.ID], [Fantasquadra.Nome], Fantasquadra_1.Nome FROM TuttiIncontri "
                                           "ORDER BY [Incontro.ID]"));
    // Stops here on a failure, with both messages, before the rows are compared.
    ASSERT_TRUE(all.ran) << all.sqliteError.toStdString() << all.translation.error.toStdString();
    // Match 3 comes from TuttiIncontriGP, which selects Fantasquadra.Nome twice; since a UNION
    // takes its column names from the first SELECT, the second copy appears under
    // Fantasquadra_1.Nome and reads Tori|Tori. Match 4 has away team 77 and match 5 home team 88,
    // neither of them in Fantasquadra, hence the Null on that side.
    EXPECT_EQ(all.rows, (Texts{"1|Lupi|Aquile", "2|Aquile|Lupi", "3|Tori|Tori", "4|Lupi|Null", "5|Null|Aquile"}));

    // The home team must be a team of this file; the away one may be missing (Null).
    Texts own = execute("TuttiIncontriSquadra").rows;
    // Team 1 is at home in matches 1 and 4 and away in match 2. The exact count matters twice: it
    // shows that match 5 is left out, and it makes the indexes 0 to 2 below valid.
    ASSERT_EQ(own.size(), 3u);
    // Checked before any sorting, because its place is fixed by the query's ORDER BY: match 1 is
    // on day 1, the other two on day 2. The prefix reads Incontro.ID 1, IDTipo 1, IDCasa 1.
    EXPECT_EQ(own[0].substr(0, 6), "1|1|1|");
    // Matches 2 and 4 agree in all three sort keys (day 2, Campionato, 2a giornata), so the query
    // may return them either way round. Sorting from the second row on fixes their order without
    // hiding a wrong first row.
    std::sort(own.begin() + 1, own.end());
    // Match 2, with home team 2: the row is there because team 1 is the away side.
    EXPECT_EQ(own[1].substr(0, 6), "2|1|2|");
    // The fourth cell is the start of "Null" and not 77: IDFuori is an alias for
    // Fantasquadra_1.ID, which the outer join leaves empty, and not the column Incontro.IDFuori.
    EXPECT_EQ(own[2].substr(0, 9), "4|1|1|Nul");
}

// A harder naming case: the outer query joins Fantasquadra and Fantasquadra_1 to a stored query
// whose own columns are already called Fantasquadra.Nome and Fantasquadra_1.Nome. The inner ones
// must stay distinguishable from the outer tables.
TEST_F(StoredQueriesTest, TheDivisionListNamesTheQuerysTeamColumnsAfterTheirQuery)
{
    // The two RIGHT JOINs keep every row of TuttiIncontri and add the division of each team where
    // the team exists. Both aliases for the divisions are needed, since the outer query selects
    // IDDivisione twice.
    const auto result = db.run(QStringLiteral(
        "SELECT TuttiIncontri.*, Fantasquadra.IDDivisione AS CasaDiv, Fantasquadra_1.IDDivisione AS FuoriDiv FROM "
        "Fantasquadra AS Fantasquadra_1 RIGHT JOIN (Fantasquadra RIGHT JOIN TuttiIncontri ON Fantasquadra.ID = "
        "TuttiIncontri.IDCasa) ON Fantasquadra_1.ID = TuttiIncontri.IDFuori WHERE TuttiIncontri.IDCompetizione IN (1);"));
    // The rows and columns checked next mean nothing if the query did not run, so a failure ends
    // the test here.
    ASSERT_TRUE(result.ran) << result.sqliteError.toStdString() << result.translation.error.toStdString();
    // All five matches: the groups of both belong to competition 1, and the matches with teams 77
    // and 88 survive the outer joins. An inner join in their place would lose matches 3, 4 and 5.
    EXPECT_EQ(result.rows.size(), 5u);
    // A reference into `result`, which lives to the end of the test, so nothing is copied.
    const Texts &columns = result.columns;
    // The team names carry the name of the union's first SELECT, TuttiIncontriSD, although the
    // outer query reads TuttiIncontri. Competizione.Nome and Girone.Nome, whose tables are not
    // joined again outside, keep the shorter form, and Desc is bare. The loop checks presence, not
    // position, so each missing name is reported on its own and the remaining ones are still
    // tested.
    for (const char *name : {"Incontro.ID", "Giornata.ID", "Competizione.Nome", "Girone.Nome", "Desc",
                             "TuttiIncontriSD.Fantasquadra.Nome", "TuttiIncontriSD.Fantasquadra_1.Nome", "CasaDiv",
                             "FuoriDiv"})
        EXPECT_NE(std::find(columns.begin(), columns.end(), name), columns.end()) << name;
}

// One pass through the action queries in which each step depends on the marks left by the one
// before, so the order of the calls is part of the test. It checks both the reported number of
// changes and the tables themselves.
TEST_F(StoredQueriesTest, MarkingQueriesMarkTheRosteredPlayers)
{
    // All five players are counted although their marks are already 0: SQLite counts each row an
    // UPDATE touches, whether or not its value differs.
    EXPECT_EQ(execute("ResettaTesserati").changes, 5);
    // Division 2 holds just Tori, whose one registration, Totti, is sold (Venduto -1), so nothing
    // may be marked. It runs before the call for division 1 so that a wrong mark could not hide
    // among the right ones.
    EXPECT_EQ(execute("MarcaTesseratiDivisione", {{"IDDivisione", 2}}).changes, 0);
    // The join yields four rows for division 1: Totti, Nesta and Buffon twice. A player is still
    // updated once, so the count is 3. Pirlo is missing because he has no GiocaIn row for the
    // latest day, 2.
    EXPECT_EQ(execute("MarcaTesseratiDivisione").changes, 3);
    // Confirms which players the three changes were, and that True was stored as -1.
    EXPECT_EQ(rows("SELECT ID FROM GiocatoreA WHERE MarkTesserato = -1 ORDER BY ID"), (Texts{"1", "2", "3"}));
    // Clears the marks first, so that the check below proves the work of MarcaTesserati and not
    // what the division query left.
    execute("ResettaTesserati");
    // This UPDATE joins a stored query instead of tables; ListaTuttiTesserati supplies the player
    // IDs, Buffon's twice.
    execute("MarcaTesserati");
    // The same three players as by division, because the sold registration with Tori is the only
    // one in the other division.
    EXPECT_EQ(rows("SELECT ID FROM GiocatoreA WHERE MarkTesserato = -1 ORDER BY ID"), (Texts{"1", "2", "3"}));
    // Depends on the marks just set: ListaLiberi returns unmarked players with a club on the
    // latest day. Players 4 and 5 are unmarked, but Pirlo has no row for day 2, so Zoff is left
    // alone.
    EXPECT_EQ(execute("ListaLiberi").rows, Texts{"5|1|105|1|0|Zoff|2|Lazio"});

    // Marks the statistics table through the same list. The link is Statistiche.ID with the
    // player's ID, and the marks in GiocatoreA play no part.
    execute("MarcaTesseratiInStatistiche");
    EXPECT_EQ(rows("SELECT ID FROM Statistiche WHERE MarkTesserato = -1 ORDER BY ID"), (Texts{"1", "2", "3"}));
    // Clears the marks in Statistiche alone; those in GiocatoreA stay as MarcaTesserati set them.
    execute("ResettaTesseratiInStatistiche");
    // Counts every value other than 0, so a mark left as 1 would be noticed as well as -1. An
    // aggregate without GROUP BY returns one row even when nothing matches, hence "0" and not an
    // empty list.
    EXPECT_EQ(rows("SELECT Count(*) FROM Statistiche WHERE MarkTesserato <> 0"), Texts{"0"});

    // Four rows and not three: an INSERT from a SELECT writes one row per registration, so here
    // Buffon's second one counts, unlike in the UPDATEs above.
    EXPECT_EQ(execute("MarcaTesseratiInStatisticheTesserato").changes, 4);
    // The table starts empty, so these are exactly the rows inserted, with the team name taken
    // from Fantasquadra. Sorting by player is enough for a fixed result, because the two rows that
    // tie on 3 are identical.
    EXPECT_EQ(rows("SELECT IDGiocatore, IDFantasquadra, Fantasquadra FROM StatisticheTesserato ORDER BY IDGiocatore"),
              (Texts{"1|1|Lupi", "2|1|Lupi", "3|2|Aquile", "3|2|Aquile"}));
}

TEST_F(StoredQueriesTest, TheFreePlayerSearchFiltersAndOrdersByTheQuerysColumnNames)
{
    // Leaves every player unmarked, so ListaLiberi offers all four who have a club on day 2. The
    // fixture starts that way too; the call makes the precondition explicit and keeps it true if
    // the rows are changed.
    execute("ResettaTesserati");
    // SquadraDiA and GiocatoreA are not tables of this outer query, which reads just ListaLiberi;
    // the dotted names have to be matched to that query's columns.
    const auto result = db.run(QStringLiteral("SELECT * FROM ListaLiberi WHERE SquadraDiA.ID=2 AND ( Ruolo=1) "
                                              "ORDER BY CodiceDudud,GiocatoreA.Nome;"));
    // Fatal, because columns.front() below must not be called on an empty list.
    ASSERT_TRUE(result.ran) << result.sqliteError.toStdString() << result.translation.error.toStdString();
    // Of the four candidates, Nesta and Zoff are with club 2 on day 2, and Ruolo 1 leaves Zoff;
    // Buffon has that role too but plays for club 1.
    EXPECT_EQ(result.rows, Texts{"5|1|105|1|0|Zoff|2|Lazio"});
    // SELECT * passes the inner query's names on unchanged: the first column keeps its table
    // prefix even though the outer query does not read GiocatoreA itself.
    EXPECT_EQ(result.columns.front(), "GiocatoreA.ID");
}

} // namespace
