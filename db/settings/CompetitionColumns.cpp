#include "db/settings/CompetitionColumns.h"

#include <array>

namespace qvr {

namespace {
namespace THIS_FILE {

using C = cCompetizione;
using campi::Lettura;

// The 88 columns in the order LeggiCompetizione reads them. The numbers by index follow
// neither this order nor the table's: 0-87 are a contract with every engine and window that
// reads a rule by its number (CompetitionRuleByIndex.h). A column the program's design adds
// goes last, with the next number.
//
// A row: the column, its field, its number, how LeggiCompetizione reads it and its substitute
// there, what GetParametroCompetizione gives for a Null (nothing: the Null).
constexpr ColonnaCompetizione kColonne[] = {
    {"ID", &C::ID, 0},
    {"Nome", &C::Nome, 1},
    {"UsaQuot1", &C::UsaQuot1, 2},
    {"UsaQuot2", &C::UsaQuot2, 3},
    {"UsaQuot3", &C::UsaQuot3, 4},
    {"UsaTabellino", &C::UsaTabellino, 5},
    {"Predefinita", &C::Predefinita, 68},
    {"AutoIscrizione", &C::AutoIscrizione, 67},
    {"RisVoti2VSV", &C::RisVoti2vsv, 6},
    {"RisVoti3VVSV", &C::RisVoti3vvsv, 7},
    {"RisVoti3VSVSV", &C::risvoti3vsvsv, 8},
    {"PuntiPerVittoria", &C::PuntiPerVittoria, 9},
    {"NuovaMediaInglese", &C::NuovaMediaInglese, 10},
    {"ConvertiPuntiInGol", &C::ConvertiPuntiInGol, 11},
    {"PAzGolFattoP", &C::PAzGolFattoP, 12},
    {"PAzGolFattoD", &C::PAzGolFattoD, 13},
    {"PAzGolFattoC", &C::PAzGolFattoC, 14},
    {"PAzGolFattoA", &C::PAzGolFattoA, 15},
    {"PAzGolFattoRigP", &C::PAzGolFattoRigP, 16},
    {"PAzGolFattoRigD", &C::PAzGolFattoRigD, 17},
    {"PAzGolFattoRigC", &C::PAzGolFattoRigC, 18},
    {"PAzGolFattoRigA", &C::PAzGolFattoRigA, 19},
    {"PAzGolPareggio", &C::PAzGolPareggio, 20},
    {"PAzGolVittoria", &C::PAzGolVittoria, 21},
    {"PAzGolSubito", &C::PAzGolSubito, 22},
    {"PAzGolSubitoRigore", &C::PAzGolSubitoRigore, 23},
    {"PAzAutogol", &C::PAzAutogol, 24},
    {"PAzAssist", &C::PAzAssist, 25},
    {"PAzRigSba", &C::PAzRigSba, 26},
    {"PAzRigPar", &C::PAzRigPar, 27},
    {"PAzAmm", &C::PAzAmm, 28},
    {"PAzEsp", &C::PAzEsp, 29},
    {"PAzPort0Gol", &C::PAzPort0Gol, 30},
    {"FattoreCampo", &C::FattoreCampo, 31},
    {"FattoreCampoSupple", &C::FattoreCampoSupple, 76, Lettura::Tollerante, 2, nullIntero(2)},
    {"VotoDUfficio", &C::VotoDUfficio, 32},
    {"VotoDUfficioPort", &C::VotoDUfficioPort, 33},
    {"NumeroRisUfficio", &C::NumeroRisUfficio, 34},
    {"NumeroSostituzioni", &C::NumeroSostituzioni, 35},
    {"MaxExtracomunitariInFormazione", &C::MaxExtracomunitariInFormazione, 36},
    {"GiocInPanchinaP", &C::GiocInPanchinaP, 37},
    {"GiocInPanchinaD", &C::GiocInPanchinaD, 38},
    {"GiocInPanchinaC", &C::GiocInPanchinaC, 39},
    {"GiocInPanchinaA", &C::GiocInPanchinaA, 40},
    {"GiocInPanchinaTotale", &C::GiocInPanchinaTotale, 66},
    {"DSostituisceC", &C::DSostituisceC, 41},
    {"DSostituisceA", &C::DSostituisceA, 42},
    {"CSostituisceD", &C::CSostituisceD, 43},
    {"CSostituisceA", &C::CSostituisceA, 44},
    {"ASostituisceD", &C::ASostituisceD, 45},
    {"ASostituisceC", &C::ASostituisceC, 46},
    {"RegolaPortiere", &C::RegolaPortiere, 47},
    {"RegolaDifesa", &C::RegolaDifesa, 48},
    {"RegolaCentMedia", &C::RegolaCentMedia, 49},
    {"RegolaCentDiffe", &C::RegolaCentDiffe, 50},
    {"RegolaAttacco", &C::RegolaAttacco, 69, Lettura::Tollerante, 0, kNullFalso},
    {"RegolaDifesaVU", &C::RegolaDifesaVU, 79, Lettura::Tollerante, 0, kNullFalso},
    {"VUDifensore", &C::VUDifensore, 80, Lettura::Tollerante, 5, nullIntero(5)},
    {"RegolaAttaccoArrotonda", &C::RegolaAttaccoArrotonda, 78, Lettura::Tollerante, 0, kNullFalso},
    {"RegolaDiff4", &C::RegolaDiff4, 51},
    {"RegolaDiff4Valore", &C::RegolaDiff4Valore, 52},
    {"RegolaDiff4Dirette", &C::RegolaDiff4Dirette, 53},
    {"RegolaDiff10", &C::RegolaDiff10, 54},
    {"RegolaDiff10Valore", &C::RegolaDiff10Valore, 55},
    {"RegolaMin60", &C::RegolaMin60, 56},
    {"RegolaMin60Valore", &C::RegolaMin60Valore, 57},
    {"RegolaMin60Delta", &C::RegolaMin60Delta, 58},
    {"RegolaDelta3", &C::RegolaDelta3, 70, Lettura::Tollerante, 0, kNullFalso},
    {"RegolaDelta3Valore", &C::RegolaDelta3Valore, 71, Lettura::Tollerante, 3, nullIntero(3)},
    {"RegolaMin59", &C::RegolaMin59, 72, Lettura::Tollerante, 0, kNullFalso},
    {"RegolaMin59Valore", &C::RegolaMin59Valore, 73, Lettura::Tollerante, 59, nullIntero(59)},
    {"RegolaMin59Delta", &C::RegolaMin59Delta, 74, Lettura::Tollerante, 3, nullIntero(3)},
    {"RegolaMin59Almeno", &C::RegolaMin59Almeno, 75, Lettura::Tollerante, 59, nullIntero(59)},
    {"NonApplicareRegoleSupple", &C::NonApplicareRegoleSupple, 77, Lettura::Tollerante, 0, kNullFalso},
    {"UsaSpeciale1", &C::UsaSpeciale1, 59},
    {"UsaSpeciale2", &C::UsaSpeciale2, 60},
    {"UsaSpeciale3", &C::UsaSpeciale3, 61},
    {"NomeSpeciale1", &C::NomeSpeciale1, 62, Lettura::ConNull},
    {"NomeSpeciale2", &C::NomeSpeciale2, 63, Lettura::ConNull},
    {"NomeSpeciale3", &C::NomeSpeciale3, 64, Lettura::ConNull},
    {"VUCentrocampista", &C::VUCentrocampista, 65, Lettura::ConNull, 5},
    {"VotoDufficioTS", &C::VotoDufficioTS, 81, Lettura::Tollerante, 2, nullIntero(4)},
    {"RegolaDelta3Dirette", &C::RegolaDelta3Dirette, 82, Lettura::Tollerante, 0, kNullVero},
    {"TuttiRigoristi", &C::TuttiRigoristi, 83, Lettura::Tollerante, 0, kNullFalso},
    {"CalcoloPreciso", &C::CalcoloPreciso, 84, Lettura::Tollerante, 1, kNullVero},
    {"RegolaPortiereNoRigori", &C::RegolaPortiereNoRigori, 85, Lettura::Tollerante, 0, kNullFalso},
    {"RegolaPortiereAvversario", &C::RegolaPortiereAvversario, 86, Lettura::Tollerante, 0, kNullFalso},
    {"RegolaDelta3Drevani", &C::RegolaDelta3Drevani, 87, Lettura::Tollerante, 0, kNullFalso},
};

constexpr std::size_t kNumeroColonne = std::size(kColonne);

// The first checks a new column meets, when the tree is built.
static_assert(colonne::numeroCampi<cCompetizione>() == kNumeroColonne,
              "every field of cCompetizione (db/records/cCompetizione.h) has one row in kColonne "
              "(db/settings/CompetitionColumns.cpp), and every row a field of its own; a new column of Competizione "
              "also goes into CreaTabellaCompetizione (db/schema/LeagueTablesCompetition.cpp) and an upgrade step: "
              "CONTRIBUTING.md, 'A column of a league table', then `ctest -R \"CompetitionColumns|CompetitionRule\"`");
static_assert(colonne::ogniCampoUnaVolta(kColonne), "two rows of kColonne fill the same field of cCompetizione");
static_assert(colonne::indiciDaZeroSenzaBuchi(kColonne),
              "the numbers by index of kColonne are 0 to the last, each once: 0-87 are a contract with every caller "
              "of GetParametroCompetizione, a new column takes the next");

// Each number's column.
const std::array<const ColonnaCompetizione *, kNumeroColonne> kPerIndice = colonne::perIndice(kColonne);

} // namespace THIS_FILE
} // namespace

std::span<const ColonnaCompetizione> ColonneCompetizione()
{
    return THIS_FILE::kColonne;
}

const ColonnaCompetizione *ColonnaCompetizioneDiIndice(qint32 indice)
{
    if (indice < 0 || std::size_t(indice) >= THIS_FILE::kNumeroColonne)
        return nullptr;
    return THIS_FILE::kPerIndice[indice];
}

} // namespace qvr
