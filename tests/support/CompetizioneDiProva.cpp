/*
 * Supplies a competition record with one fixed set of rules, only the name coming from the caller.
 * It is built in memory and returned by value, so a test can change single rules on its own copy
 * before using it.
 */
#include "tests/support/CompetizioneDiProva.h"

namespace qvr::test {

cCompetizione competizioneDiProva(const QString &nome)
{
    // Fields not assigned below keep the record's own defaults.
    cCompetizione c;
    c.Nome = nome;
    c.UsaQuot1 = true;
    c.UsaTabellino = 1;
    c.risvoti3vsvsv = 2;
    c.PuntiPerVittoria = 3;
    c.NuovaMediaInglese = true;
    c.ConvertiPuntiInGol = true;
    // The four fields of each row get the same value, so a test that must tell them apart has to
    // set different ones.
    c.PAzGolFattoP = c.PAzGolFattoD = c.PAzGolFattoC = c.PAzGolFattoA = 3;
    c.PAzGolFattoRigP = c.PAzGolFattoRigD = c.PAzGolFattoRigC = c.PAzGolFattoRigA = 3;
    c.PAzGolPareggio = 1;
    c.PAzGolVittoria = 3;
    c.PAzGolSubito = -1;
    c.PAzGolSubitoRigore = -1;
    c.PAzAutogol = -2;
    c.PAzAssist = 1;
    c.PAzRigSba = -3;
    c.PAzRigPar = 3;
    c.PAzAmm = -0.5;
    c.PAzEsp = -1;
    c.FattoreCampo = 2;
    c.FattoreCampoSupple = 2;
    c.VotoDUfficio = 5;
    c.VotoDUfficioPort = 4;
    c.NumeroRisUfficio = 99;
    c.NumeroSostituzioni = 3;
    c.MaxExtracomunitariInFormazione = -1;
    c.GiocInPanchinaP = c.GiocInPanchinaD = c.GiocInPanchinaC = c.GiocInPanchinaA = c.GiocInPanchinaTotale = -1;
    c.VUCentrocampista = 5;
    c.VUDifensore = 5;
    c.VotoDufficioTS = 2;
    c.RegolaDelta3Valore = 3;
    c.RegolaMin59Valore = 59;
    c.RegolaMin59Delta = 3;
    c.RegolaMin59Almeno = 59;
    c.RegolaDelta3Dirette = true;
    c.CalcoloPreciso = true;
    return c;
}

} // namespace qvr::test
