/*
 * Fills a competition record with one of two rule presets and stores the ordered standing criteria
 * of a group. Each preset first runs regoleComuni and then sets the fields on which the two
 * differ, so a rule moved into the common part must be removed from both. The presets touch only
 * the record passed in, while the criteria go straight to the league database through
 * collegaCodici.
 */
#include "league/WizardPresets.h"

#include "db/fixtures/Groups.h"
#include "db/records/cCompetizione.h"

#include <initializer_list>

namespace qvr {

namespace {
namespace THIS_FILE {

// What both presets set alike.
void regoleComuni(cCompetizione &c)
{
    c.UsaQuot1 = true;
    c.UsaQuot2 = c.UsaQuot3 = false;
    c.UsaTabellino = 1;
    c.RisVoti2vsv = c.RisVoti3vvsv = 0;
    c.UsaSpeciale1 = c.UsaSpeciale2 = c.UsaSpeciale3 = false;
    c.PuntiPerVittoria = 3;
    c.NuovaMediaInglese = true;
    c.GiocInPanchinaD = c.GiocInPanchinaC = c.GiocInPanchinaA = -1;
    c.GiocInPanchinaTotale = 7;
    c.NumeroSostituzioni = 3;
    c.ASostituisceC = c.ASostituisceD = c.CSostituisceA = false;
    c.CSostituisceD = c.DSostituisceA = c.DSostituisceC = false;
    c.MaxExtracomunitariInFormazione = -1;
    c.PAzAmm = -0.5;
    c.PAzEsp = -1;
    c.PAzAutogol = -2;
    c.PAzGolFattoP = c.PAzGolFattoD = c.PAzGolFattoC = c.PAzGolFattoA = 3;
    c.PAzGolPareggio = c.PAzGolVittoria = 0;
    c.PAzGolSubito = c.PAzGolSubitoRigore = -1;
    c.PAzPort0Gol = 0;
    c.PAzRigPar = 3;
    c.PAzRigSba = -3;
    c.VotoDUfficio = 4;
    c.VotoDUfficioPort = 3;
    c.VUCentrocampista = 5;
    c.RegolaPortiere = c.RegolaDifesa = c.RegolaCentMedia = c.RegolaCentDiffe = c.RegolaAttacco = false;
    c.RegolaDiff10Valore = 10;
    c.RegolaDiff4Dirette = false;
    c.RegolaDiff4Valore = 4;
    c.RegolaMin60Valore = 60;
    c.RegolaMin60Delta = 6;
    c.RegolaDelta3Valore = 3;
}

// The position in the list becomes the ordinal, starting at 1: for {1, 10, 12}, code 10 is stored
// with ordinal 2. The first failed store ends the loop, and criteria stored before it are not
// removed here, so undoing them is up to the caller's transaction.
bool collegaCodici(LeagueDb &db, qint32 idGirone, std::initializer_list<qint32> codici)
{
    cGironeUsaClassifica criterio;
    criterio.IDGirone = idGirone;
    qint16 ordinale = 0;
    for (qint32 codice : codici) {
        criterio.CodiceClassifica = codice;
        criterio.Ordinale = ++ordinale;
        if (!AggiungiGironeUsaClassifica(db, criterio))
            return false;
    }
    return true;
}

} // namespace THIS_FILE
} // namespace

void ImpostaRegoleCompetizione(cCompetizione &c, bool F1, bool F2, bool F3, bool F4)
{
    THIS_FILE::regoleComuni(c);
    c.AutoIscrizione = false;
    c.risvoti3vsvsv = 0;
    c.ConvertiPuntiInGol = true;
    c.GiocInPanchinaP = -1;
    c.NumeroRisUfficio = 1;
    c.FattoreCampo = 2;
    c.FattoreCampoSupple = F1 ? 0.5 : 2;
    c.PAzAssist = 0;
    const double rigore = F3 ? 2 : 3;
    c.PAzGolFattoRigP = c.PAzGolFattoRigD = c.PAzGolFattoRigC = c.PAzGolFattoRigA = rigore;
    c.RegolaAttaccoArrotonda = true;
    c.RegolaPortiereNoRigori = F3;
    // F1 swaps one set of rules for another: without it these three are on and RegolaMin59 is off,
    // with it the reverse. Their threshold values come from regoleComuni and stay filled in even
    // while the rules are off.
    c.RegolaDiff10 = c.RegolaDiff4 = c.RegolaMin60 = !F1;
    c.RegolaMin59 = F1;
    c.RegolaMin59Valore = F1 ? 59 : 0;
    c.RegolaMin59Delta = F1 ? 3 : 0;
    c.RegolaMin59Almeno = F1 ? 59 : 0;
    c.NonApplicareRegoleSupple = F1;
    // The minimum-difference rule in two-leg ties, in the order its seasons changed it.
    c.RegolaDelta3Dirette = false;
    c.RegolaDelta3 = F1;
    // Order matters from here on. With flags from daPreset, F4 implies F2, so this line sets false
    // and the F4 step below must come later to turn it back on. RegolaDelta3Dirette ends up true
    // for presets 0 and 1, false for 2 and 3, and true for 4.
    c.RegolaDelta3Dirette = !F2;
    c.TuttiRigoristi = F2;
    if (c.RegolaDelta3 && F4)
        c.RegolaDelta3Drevani = c.RegolaDelta3Dirette = true;
}

// TuttiRigoristi, RegolaPortiereNoRigori and RegolaDelta3Drevani are not assigned here or in
// regoleComuni, so they keep the values the record came with.
void ImpostaRegoleGranPremio(cCompetizione &c)
{
    THIS_FILE::regoleComuni(c);
    c.AutoIscrizione = true;
    c.risvoti3vsvsv = 2;
    c.ConvertiPuntiInGol = false;
    c.GiocInPanchinaP = 1;
    c.NumeroRisUfficio = 0;
    c.FattoreCampo = c.FattoreCampoSupple = 0;
    c.PAzAssist = 1;
    c.PAzGolFattoRigP = c.PAzGolFattoRigD = c.PAzGolFattoRigC = c.PAzGolFattoRigA = 3;
    c.RegolaAttaccoArrotonda = false;
    c.RegolaDiff10 = c.RegolaDiff4 = c.RegolaMin60 = false;
    c.RegolaDelta3 = c.RegolaDelta3Dirette = false;
    c.RegolaMin59 = false;
    c.RegolaMin59Valore = c.RegolaMin59Delta = c.RegolaMin59Almeno = 0;
    c.NonApplicareRegoleSupple = false;
}

bool CollegaClassificheCampionato(LeagueDb &db, qint32 idGirone)
{
    return THIS_FILE::collegaCodici(db, idGirone, {1, 7, 2, 4, 10});
}

bool CollegaClassificheCoppa(LeagueDb &db, qint32 idGirone)
{
    return THIS_FILE::collegaCodici(db, idGirone, {1, 10, 12});
}

bool CollegaClassificheGranPremio(LeagueDb &db, qint32 idGirone)
{
    return THIS_FILE::collegaCodici(db, idGirone, {9, 11});
}

} // namespace qvr
