#pragma once
// The scoring rules of one competition: one row of the league file's table Competizione,
// field for field under the columns' names (the columns RisVoti2VSV, RisVoti3VVSV and
// RisVoti3VSVSV are the fields RisVoti2vsv, RisVoti3vvsv and risvoti3vsvsv). A new record
// holds what a row stored without the field gets: the column's default, written in its row of
// the column list (db/settings/CompetitionColumns.cpp), and 0, empty texts and False where the
// column has none. The build stops at an initial value that differs from its row's default,
// naming the row.
//
// Codes other parts of the program rely on: UsaTabellino 1-3 a grade source, 4 the majority
// of the three; RisVoti* 0-2; PuntiPerVittoria 2 or 3; 99 in NumeroRisUfficio and
// NumeroSostituzioni, -1 in MaxExtracomunitariInFormazione and the GiocInPanchina fields:
// no limit. The storage checks none of them.
#include <QString>

namespace qvr {

struct cCompetizione
{
    qint32 ID = 0;                         // given by the table when the row is added
    QString Nome;                          // at most 100 characters, never empty in the file
    bool UsaQuot1 = false;                 // grade sources that take part in a player's grade
    bool UsaQuot2 = false;
    bool UsaQuot3 = false;
    quint8 UsaTabellino = 1;               // whose goal list counts
    quint8 RisVoti2vsv = 0;                // two sources, one grade missing
    quint8 RisVoti3vvsv = 0;               // three sources, one grade missing
    quint8 risvoti3vsvsv = 0;              // three sources, two grades missing
    quint8 PuntiPerVittoria = 0;
    bool NuovaMediaInglese = false;
    bool ConvertiPuntiInGol = false;       // team totals become goals through the goal bands

    // Event points: the bonus or malus one such event adds to a player's score.
    double PAzGolFattoP = 0;
    double PAzGolFattoD = 0;
    double PAzGolFattoC = 0;
    double PAzGolFattoA = 0;
    double PAzGolFattoRigP = 0;
    double PAzGolFattoRigD = 0;
    double PAzGolFattoRigC = 0;
    double PAzGolFattoRigA = 0;
    double PAzGolPareggio = 0;
    double PAzGolVittoria = 0;
    double PAzGolSubito = 0;
    double PAzGolSubitoRigore = 0;
    double PAzAutogol = 0;
    double PAzAssist = 0;
    double PAzRigSba = 0;
    double PAzRigPar = 0;
    double PAzAmm = 0;
    double PAzEsp = 0;
    double PAzPort0Gol = 0;

    double FattoreCampo = 0;               // home factor
    double FattoreCampoSupple = 0;         // home factor in extra time
    double VotoDUfficio = 0;               // grade of an official reserve
    double VotoDUfficioPort = 0;           // ... in goal
    quint8 NumeroRisUfficio = 0;
    quint8 NumeroSostituzioni = 0;
    qint16 MaxExtracomunitariInFormazione = 0;
    qint16 GiocInPanchinaP = 0;
    qint16 GiocInPanchinaD = 0;
    qint16 GiocInPanchinaC = 0;
    qint16 GiocInPanchinaA = 0;
    qint16 GiocInPanchinaTotale = 0;
    // Which bench role may replace which (stored and copied; no calculation reads them).
    bool DSostituisceC = false;
    bool DSostituisceA = false;
    bool CSostituisceD = false;
    bool CSostituisceA = false;
    bool ASostituisceD = false;
    bool ASostituisceC = false;

    // Modifiers (their bands are in the band tables).
    bool RegolaPortiere = false;
    bool RegolaDifesa = false;
    bool RegolaCentMedia = false;
    bool RegolaCentDiffe = false;
    bool RegolaAttacco = false;
    bool RegolaAttaccoArrotonda = false;

    // Special goal rules.
    bool RegolaDiff4 = false;
    double RegolaDiff4Valore = 0;
    bool RegolaDiff4Dirette = false;
    bool RegolaDiff10 = false;
    double RegolaDiff10Valore = 0;
    bool RegolaMin60 = false;
    double RegolaMin60Valore = 0;
    double RegolaMin60Delta = 0;
    bool RegolaDelta3 = false;
    double RegolaDelta3Valore = 0;
    bool RegolaMin59 = false;
    double RegolaMin59Valore = 0;
    double RegolaMin59Delta = 0;
    double RegolaMin59Almeno = 0;
    bool NonApplicareRegoleSupple = false;

    // Special modifiers typed in by hand for each match.
    bool UsaSpeciale1 = false;
    bool UsaSpeciale2 = false;
    bool UsaSpeciale3 = false;
    QString NomeSpeciale1;                 // at most 40 characters; blank is stored as Null
    QString NomeSpeciale2;
    QString NomeSpeciale3;

    double VUCentrocampista = 0;           // grade of a missing midfielder in the midfield modifiers
    bool Predefinita = false;              // the league's default competition
    bool AutoIscrizione = false;           // new teams are entered automatically (Grand Prix)
    bool RegolaDifesaVU = false;
    double VUDifensore = 0;
    double VotoDufficioTS = 0;             // official grade of the bench in extra time
    bool RegolaDelta3Dirette = false;
    bool TuttiRigoristi = false;
    bool CalcoloPreciso = false;
    bool RegolaPortiereNoRigori = false;
    bool RegolaPortiereAvversario = false;
    bool RegolaDelta3Drevani = false;
};

} // namespace qvr
