#pragma once
// One rule of one competition by its index number, 0 to 87: a contract with every engine and
// window of the program. It follows neither the table's column order nor the record's.
//
//   0 ID   1 Nome   2-4 UsaQuot1..3   5 UsaTabellino   6 RisVoti2vsv   7 RisVoti3vvsv
//   8 risvoti3vsvsv   9 PuntiPerVittoria   10 NuovaMediaInglese   11 ConvertiPuntiInGol
//  12-30 event points PAzGolFattoP, D, C, A, PAzGolFattoRigP, D, C, A, PAzGolPareggio,
//        PAzGolVittoria, PAzGolSubito, PAzGolSubitoRigore, PAzAutogol, PAzAssist, PAzRigSba,
//        PAzRigPar, PAzAmm, PAzEsp, PAzPort0Gol
//  31 FattoreCampo   32 VotoDUfficio   33 VotoDUfficioPort   34 NumeroRisUfficio
//  35 NumeroSostituzioni   36 MaxExtracomunitariInFormazione   37-40 GiocInPanchinaP..A
//  41 DSostituisceC  42 DSostituisceA  43 CSostituisceD  44 CSostituisceA  45 ASostituisceD
//  46 ASostituisceC  47 RegolaPortiere  48 RegolaDifesa  49 RegolaCentMedia  50 RegolaCentDiffe
//  51 RegolaDiff4  52 RegolaDiff4Valore  53 RegolaDiff4Dirette  54 RegolaDiff10
//  55 RegolaDiff10Valore  56 RegolaMin60  57 RegolaMin60Valore  58 RegolaMin60Delta
//  59-61 UsaSpeciale1..3   62-64 NomeSpeciale1..3   65 VUCentrocampista   66 GiocInPanchinaTotale
//  67 AutoIscrizione  68 Predefinita  69 RegolaAttacco  70 RegolaDelta3  71 RegolaDelta3Valore
//  72 RegolaMin59  73 RegolaMin59Valore  74 RegolaMin59Delta  75 RegolaMin59Almeno
//  76 FattoreCampoSupple  77 NonApplicareRegoleSupple  78 RegolaAttaccoArrotonda
//  79 RegolaDifesaVU  80 VUDifensore  81 VotoDufficioTS  82 RegolaDelta3Dirette
//  83 TuttiRigoristi  84 CalcoloPreciso  85 RegolaPortiereNoRigori
//  86 RegolaPortiereAvversario  87 RegolaDelta3Drevani
//
// The numbers are those of the column list, CompetitionColumns.h. Each call reads the row as
// stored at that moment; nothing is cached (unlike GetPuntiAzione).
// An index out of range shows "Errore, parametro Comp fuori range" and gives an empty value.
// Nothing else is handled: an identifier that matches no row, no league open or any database
// failure reaches the caller as a DaoError.
#include "db/settings/ValoreVariant.h"

namespace qvr {

class LeagueDb;

namespace dao {
class Database;
}
namespace ui {
class Ui;
}

// The rule of the competition whose ID the text holds in decimal digits, with the column's
// own type. Indexes 0-68 give a stored Null as Null; 69-87 give the substitute of
// SostitutoNullCompetizione instead (these differ from LeggiCompetizione's: VotoDufficioTS 4
// here, 2 there; RegolaDelta3Dirette True here, False there).
ValoreVariant GetParametroCompetizione(LeagueDb &db, const QString &idCompetizione, qint32 indice);

// The same on another league file the caller opened (and closes); it knows indexes 0-85 only.
ValoreVariant GetParametroCompetizioneDaDatabase(ui::Ui &ui, dao::Database &database, const QString &idCompetizione,
                                                 qint32 indice);

// What a Null gives at an index: the 16-bit 3 (71, 74), 59 (73, 75), 2 (76), 5 (80), 4 (81);
// True (82, 84); False (69, 70, 72, 77, 78, 79, 83, 85, 86, 87); Null below 69.
ValoreVariant SostitutoNullCompetizione(qint32 indice);

// The column that a rule index names, as the table spells it; an empty text outside 0-87.
QString ColonnaParametroCompetizione(qint32 indice);

} // namespace qvr
