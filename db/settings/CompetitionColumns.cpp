#include "db/settings/CompetitionColumns.h"

#include <array>

namespace qvr {

namespace {
namespace THIS_FILE {

using C = cCompetizione;
using campi::Lettura;

// The 88 columns in the order LeggiCompetizione reads them. The numbers by index follow
// neither this order nor the table's: 0-87 are a contract with every engine and window that
// reads a rule by its number (CompetitionRuleByIndex.h). The places 1-88 are those of every
// stored file (70 to 88 came with later versions). A column the program's design adds goes
// last, with the next number and the next place.
//
// A row: the column, its field, its number, its place in the table with its default and flags,
// how LeggiCompetizione reads it and its substitute there, what GetParametroCompetizione gives
// for a Null (nothing: the Null).
constexpr ColonnaCompetizione kColonne[] = {
    {"ID", &C::ID, 0, posto(1).numerata()},
    {"Nome", &C::Nome, 1, posto(2).testo(100)},
    {"UsaQuot1", &C::UsaQuot1, 2, posto(3)},
    {"UsaQuot2", &C::UsaQuot2, 3, posto(4)},
    {"UsaQuot3", &C::UsaQuot3, 4, posto(5)},
    {"UsaTabellino", &C::UsaTabellino, 5, posto(8).def("1")},
    {"Predefinita", &C::Predefinita, 68, posto(6)},
    {"AutoIscrizione", &C::AutoIscrizione, 67, posto(7)},
    {"RisVoti2VSV", &C::RisVoti2vsv, 6, posto(9).def("0")},
    {"RisVoti3VVSV", &C::RisVoti3vvsv, 7, posto(10).def("0")},
    {"RisVoti3VSVSV", &C::risvoti3vsvsv, 8, posto(11).def("0")},
    {"PuntiPerVittoria", &C::PuntiPerVittoria, 9, posto(12).def("0")},
    {"NuovaMediaInglese", &C::NuovaMediaInglese, 10, posto(13)},
    {"ConvertiPuntiInGol", &C::ConvertiPuntiInGol, 11, posto(14)},
    {"PAzGolFattoP", &C::PAzGolFattoP, 12, posto(15).def("0")},
    {"PAzGolFattoD", &C::PAzGolFattoD, 13, posto(16).def("0")},
    {"PAzGolFattoC", &C::PAzGolFattoC, 14, posto(17).def("0")},
    {"PAzGolFattoA", &C::PAzGolFattoA, 15, posto(18).def("0")},
    {"PAzGolFattoRigP", &C::PAzGolFattoRigP, 16, posto(19).def("0")},
    {"PAzGolFattoRigD", &C::PAzGolFattoRigD, 17, posto(20).def("0")},
    {"PAzGolFattoRigC", &C::PAzGolFattoRigC, 18, posto(21).def("0")},
    {"PAzGolFattoRigA", &C::PAzGolFattoRigA, 19, posto(22).def("0")},
    {"PAzGolPareggio", &C::PAzGolPareggio, 20, posto(23).def("0")},
    {"PAzGolVittoria", &C::PAzGolVittoria, 21, posto(24).def("0")},
    {"PAzGolSubito", &C::PAzGolSubito, 22, posto(25).def("0")},
    {"PAzGolSubitoRigore", &C::PAzGolSubitoRigore, 23, posto(26).def("0")},
    {"PAzAutogol", &C::PAzAutogol, 24, posto(27).def("0")},
    {"PAzAssist", &C::PAzAssist, 25, posto(28).def("0")},
    {"PAzRigSba", &C::PAzRigSba, 26, posto(29).def("0")},
    {"PAzRigPar", &C::PAzRigPar, 27, posto(30).def("0")},
    {"PAzAmm", &C::PAzAmm, 28, posto(31).def("0")},
    {"PAzEsp", &C::PAzEsp, 29, posto(32).def("0")},
    {"PAzPort0Gol", &C::PAzPort0Gol, 30, posto(33).def("0")},
    {"FattoreCampo", &C::FattoreCampo, 31, posto(34).def("0")},
    {"FattoreCampoSupple", &C::FattoreCampoSupple, 76, posto(70).def("0"), Lettura::Tollerante, 2, nullIntero(2)},
    {"VotoDUfficio", &C::VotoDUfficio, 32, posto(35).def("0")},
    {"VotoDUfficioPort", &C::VotoDUfficioPort, 33, posto(36).def("0")},
    {"NumeroRisUfficio", &C::NumeroRisUfficio, 34, posto(37).def("0")},
    {"NumeroSostituzioni", &C::NumeroSostituzioni, 35, posto(38).def("0")},
    {"MaxExtracomunitariInFormazione", &C::MaxExtracomunitariInFormazione, 36, posto(39).def("0")},
    {"GiocInPanchinaP", &C::GiocInPanchinaP, 37, posto(40).def("0")},
    {"GiocInPanchinaD", &C::GiocInPanchinaD, 38, posto(41).def("0")},
    {"GiocInPanchinaC", &C::GiocInPanchinaC, 39, posto(42).def("0")},
    {"GiocInPanchinaA", &C::GiocInPanchinaA, 40, posto(43).def("0")},
    {"GiocInPanchinaTotale", &C::GiocInPanchinaTotale, 66, posto(44)},
    {"DSostituisceC", &C::DSostituisceC, 41, posto(45)},
    {"DSostituisceA", &C::DSostituisceA, 42, posto(46)},
    {"CSostituisceD", &C::CSostituisceD, 43, posto(47)},
    {"CSostituisceA", &C::CSostituisceA, 44, posto(48)},
    {"ASostituisceD", &C::ASostituisceD, 45, posto(49)},
    {"ASostituisceC", &C::ASostituisceC, 46, posto(50)},
    {"RegolaPortiere", &C::RegolaPortiere, 47, posto(51)},
    {"RegolaDifesa", &C::RegolaDifesa, 48, posto(52)},
    {"RegolaCentMedia", &C::RegolaCentMedia, 49, posto(53)},
    {"RegolaCentDiffe", &C::RegolaCentDiffe, 50, posto(54)},
    {"RegolaAttacco", &C::RegolaAttacco, 69, posto(71), Lettura::Tollerante, 0, kNullFalso},
    {"RegolaDifesaVU", &C::RegolaDifesaVU, 79, posto(80), Lettura::Tollerante, 0, kNullFalso},
    {"VUDifensore", &C::VUDifensore, 80, posto(81).def("0"), Lettura::Tollerante, 5, nullIntero(5)},
    {"RegolaAttaccoArrotonda", &C::RegolaAttaccoArrotonda, 78, posto(72), Lettura::Tollerante, 0, kNullFalso},
    {"RegolaDiff4", &C::RegolaDiff4, 51, posto(55)},
    {"RegolaDiff4Valore", &C::RegolaDiff4Valore, 52, posto(56).def("0")},
    {"RegolaDiff4Dirette", &C::RegolaDiff4Dirette, 53, posto(57)},
    {"RegolaDiff10", &C::RegolaDiff10, 54, posto(58)},
    {"RegolaDiff10Valore", &C::RegolaDiff10Valore, 55, posto(59).def("0")},
    {"RegolaMin60", &C::RegolaMin60, 56, posto(60)},
    {"RegolaMin60Valore", &C::RegolaMin60Valore, 57, posto(61).def("0")},
    {"RegolaMin60Delta", &C::RegolaMin60Delta, 58, posto(62).def("0")},
    {"RegolaDelta3", &C::RegolaDelta3, 70, posto(73), Lettura::Tollerante, 0, kNullFalso},
    {"RegolaDelta3Valore", &C::RegolaDelta3Valore, 71, posto(74).def("0"), Lettura::Tollerante, 3, nullIntero(3)},
    {"RegolaMin59", &C::RegolaMin59, 72, posto(75), Lettura::Tollerante, 0, kNullFalso},
    {"RegolaMin59Valore", &C::RegolaMin59Valore, 73, posto(76).def("0"), Lettura::Tollerante, 59, nullIntero(59)},
    {"RegolaMin59Delta", &C::RegolaMin59Delta, 74, posto(77).def("0"), Lettura::Tollerante, 3, nullIntero(3)},
    {"RegolaMin59Almeno", &C::RegolaMin59Almeno, 75, posto(78).def("0"), Lettura::Tollerante, 59, nullIntero(59)},
    {"NonApplicareRegoleSupple", &C::NonApplicareRegoleSupple, 77, posto(79), Lettura::Tollerante, 0, kNullFalso},
    {"UsaSpeciale1", &C::UsaSpeciale1, 59, posto(63)},
    {"UsaSpeciale2", &C::UsaSpeciale2, 60, posto(64)},
    {"UsaSpeciale3", &C::UsaSpeciale3, 61, posto(65)},
    {"NomeSpeciale1", &C::NomeSpeciale1, 62, posto(66).testo(40), Lettura::ConNull},
    {"NomeSpeciale2", &C::NomeSpeciale2, 63, posto(67).testo(40), Lettura::ConNull},
    {"NomeSpeciale3", &C::NomeSpeciale3, 64, posto(68).testo(40), Lettura::ConNull},
    {"VUCentrocampista", &C::VUCentrocampista, 65, posto(69).def("0"), Lettura::ConNull, 5},
    {"VotoDufficioTS", &C::VotoDufficioTS, 81, posto(82).def("0"), Lettura::Tollerante, 2, nullIntero(4)},
    {"RegolaDelta3Dirette", &C::RegolaDelta3Dirette, 82, posto(83), Lettura::Tollerante, 0, kNullVero},
    {"TuttiRigoristi", &C::TuttiRigoristi, 83, posto(84), Lettura::Tollerante, 0, kNullFalso},
    {"CalcoloPreciso", &C::CalcoloPreciso, 84, posto(85).def("0"), Lettura::Tollerante, 1, kNullVero},
    {"RegolaPortiereNoRigori", &C::RegolaPortiereNoRigori, 85, posto(86), Lettura::Tollerante, 0, kNullFalso},
    {"RegolaPortiereAvversario", &C::RegolaPortiereAvversario, 86, posto(87), Lettura::Tollerante, 0, kNullFalso},
    {"RegolaDelta3Drevani", &C::RegolaDelta3Drevani, 87, posto(88), Lettura::Tollerante, 0, kNullFalso},
};

constexpr std::size_t kNumeroColonne = std::size(kColonne);

// The first checks a new column meets, when the tree is built.
static_assert(colonne::numeroCampi<cCompetizione>() == kNumeroColonne,
              "every field of cCompetizione (db/records/cCompetizione.h) has one row in kColonne "
              "(db/settings/CompetitionColumns.cpp), and every row a field of its own; a new column of Competizione "
              "also takes an upgrade step that gives older files the column (db/core/upgrade/): CONTRIBUTING.md, "
              "'A column of a league table', then `ctest -R \"CompetitionColumns|CompetitionRule|Upgrade\"`");
static_assert(colonne::ogniCampoUnaVolta(kColonne), "two rows of kColonne fill the same field of cCompetizione");
static_assert(colonne::indiciDaZeroSenzaBuchi(kColonne),
              "the numbers by index of kColonne are 0 to the last, each once: 0-87 are a contract with every caller "
              "of GetParametroCompetizione, a new column takes the next");
static_assert(colonne::postiDaUnoSenzaBuchi(kColonne),
              "the places in the table of kColonne are 1 to the number of rows, each once: 1-88 are those of every "
              "stored league file, a new column takes the next, where its upgrade step adds it");
static_assert(colonne::lunghezzeDeiTesti(kColonne),
              "a text column of kColonne gives its greatest length, posto(n).testo(length), and no other column does; "
              "only a Long is numerata()");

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
