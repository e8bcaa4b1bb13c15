#pragma once
// One rule of one competition by its index number, one of ParametroCompetizione below (from 0,
// each once, as many as the columns of Competizione): a contract with every engine and window of
// the program. It follows neither the table's column order nor the record's.
//
// The numbers are named below as the columns they read, ParametroCompetizione::TuttiRigoristi,
// and a role's reserves are ParametroCompetizione::GiocInPanchinaP + role - 1; each
// column's row of the list (CompetitionColumns.cpp) takes its number from there. Each call
// reads the row as stored at that moment; nothing is cached (unlike GetPuntiAzione).
// An index that ParametroCompetizione does not name shows "Errore, parametro Comp fuori range"
// and gives an empty value.
// Nothing else is handled: an identifier that matches no row, no league open or any database
// failure reaches the caller as a DaoError.
#include "db/settings/ValoreVariant.h"

namespace qvr {

// The rules' numbers by index.
namespace ParametroCompetizione {
enum Numero : qint32 {
    ID = 0,
    Nome = 1,
    UsaQuot1 = 2,
    UsaQuot2 = 3,
    UsaQuot3 = 4,
    UsaTabellino = 5,
    RisVoti2VSV = 6,
    RisVoti3VVSV = 7,
    RisVoti3VSVSV = 8,
    PuntiPerVittoria = 9,
    NuovaMediaInglese = 10,
    ConvertiPuntiInGol = 11,
    PAzGolFattoP = 12,
    PAzGolFattoD = 13,
    PAzGolFattoC = 14,
    PAzGolFattoA = 15,
    PAzGolFattoRigP = 16,
    PAzGolFattoRigD = 17,
    PAzGolFattoRigC = 18,
    PAzGolFattoRigA = 19,
    PAzGolPareggio = 20,
    PAzGolVittoria = 21,
    PAzGolSubito = 22,
    PAzGolSubitoRigore = 23,
    PAzAutogol = 24,
    PAzAssist = 25,
    PAzRigSba = 26,
    PAzRigPar = 27,
    PAzAmm = 28,
    PAzEsp = 29,
    PAzPort0Gol = 30,
    FattoreCampo = 31,
    VotoDUfficio = 32,
    VotoDUfficioPort = 33,
    NumeroRisUfficio = 34,
    NumeroSostituzioni = 35,
    MaxExtracomunitariInFormazione = 36,
    GiocInPanchinaP = 37,
    GiocInPanchinaD = 38,
    GiocInPanchinaC = 39,
    GiocInPanchinaA = 40,
    DSostituisceC = 41,
    DSostituisceA = 42,
    CSostituisceD = 43,
    CSostituisceA = 44,
    ASostituisceD = 45,
    ASostituisceC = 46,
    RegolaPortiere = 47,
    RegolaDifesa = 48,
    RegolaCentMedia = 49,
    RegolaCentDiffe = 50,
    RegolaDiff4 = 51,
    RegolaDiff4Valore = 52,
    RegolaDiff4Dirette = 53,
    RegolaDiff10 = 54,
    RegolaDiff10Valore = 55,
    RegolaMin60 = 56,
    RegolaMin60Valore = 57,
    RegolaMin60Delta = 58,
    UsaSpeciale1 = 59,
    UsaSpeciale2 = 60,
    UsaSpeciale3 = 61,
    NomeSpeciale1 = 62,
    NomeSpeciale2 = 63,
    NomeSpeciale3 = 64,
    VUCentrocampista = 65,
    GiocInPanchinaTotale = 66,
    AutoIscrizione = 67,
    Predefinita = 68,
    RegolaAttacco = 69,
    RegolaDelta3 = 70,
    RegolaDelta3Valore = 71,
    RegolaMin59 = 72,
    RegolaMin59Valore = 73,
    RegolaMin59Delta = 74,
    RegolaMin59Almeno = 75,
    FattoreCampoSupple = 76,
    NonApplicareRegoleSupple = 77,
    RegolaAttaccoArrotonda = 78,
    RegolaDifesaVU = 79,
    VUDifensore = 80,
    VotoDufficioTS = 81,
    RegolaDelta3Dirette = 82,
    TuttiRigoristi = 83,
    CalcoloPreciso = 84,
    RegolaPortiereNoRigori = 85,
    RegolaPortiereAvversario = 86,
    RegolaDelta3Drevani = 87,
};
} // namespace ParametroCompetizione

class LeagueDb;

namespace dao {
class Database;
}
namespace ui {
class Ui;
}

// The rule of the competition whose ID the text holds in decimal digits, with the column's
// own type. A stored Null gives SostitutoNullCompetizione's value for the index.
ValoreVariant GetParametroCompetizione(LeagueDb &db, const QString &idCompetizione, qint32 indice);

// The same on another league file the caller opened (and closes); it knows the rules up to
// RegolaPortiereNoRigori only, and those after it are out of range there.
ValoreVariant GetParametroCompetizioneDaDatabase(ui::Ui &ui, dao::Database &database, const QString &idCompetizione,
                                                 qint32 indice);

// What a stored Null gives at an index, as the column's row of the list says
// (ColonnaCompetizione::nullPerIndice): Null for the rules of the oldest files; a 16-bit
// number, True or False for most of those later versions added, which may differ from
// LeggiCompetizione's (VotoDufficioTS 4 here, 2 there; RegolaDelta3Dirette True here, False
// there). Null for an index that ParametroCompetizione does not name.
ValoreVariant SostitutoNullCompetizione(qint32 indice);

// The column that a rule index names, as the table spells it; an empty text for an index that
// ParametroCompetizione does not name.
QString ColonnaParametroCompetizione(qint32 indice);

} // namespace qvr
