#include "db/opening/upgrade/UpgradeQueryTexts.h"

namespace qvr::aggiornamento {

QString testoGetFormazioneAttualePerLega()
{
    return QStringLiteral(
        "PARAMETERS IDIncontro Long, IDSquadra Long, IDLega Long;  SELECT DISTINCT GiocatoreA.ID, "
        "GiocatoreA.CodiceDudud, Tesserato.Ruolo, GiocatoreA.Extracom, GiocatoreA.Nome, Formazione.Pos, "
        "Formazione.Rig, Formazione.Entrato, Formazione.EntratoRiserva, Formazione.Manuale, Formazione.IDLega, "
        "SquadraDiA.Nome, SquadraDiA.ID  FROM SquadraDiA INNER JOIN ((Tesserato INNER JOIN (GiocatoreA INNER JOIN "
        "Formazione ON GiocatoreA.ID = Formazione.IDGioc) ON (Tesserato.IDGiocatore = Formazione.IDGioc) AND "
        "(Tesserato.IDSquadra = Formazione.IDSquadra)) INNER JOIN (Incontro INNER JOIN GiocaIn ON "
        "Incontro.GiornataDiA = GiocaIn.Giornata) ON (Incontro.ID = Formazione.IDIncontro) AND (GiocatoreA.ID = "
        "GiocaIn.IDGiocatore)) ON SquadraDiA.ID = GiocaIn.IDSquadra  WHERE (((Formazione.IDIncontro)=[IDIncontro]) "
        "AND ((Formazione.IDSquadra)=[IDSquadra]) AND ((Tesserato.Venduto)=False) AND "
        "((Tesserato.InizioInfortunio)=-1)) AND Formazione.IDLega=[IDLega]  ORDER BY Tesserato.Ruolo, "
        "GiocatoreA.Nome;  ");
}

} // namespace qvr::aggiornamento
