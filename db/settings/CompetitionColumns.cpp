#include "db/settings/CompetitionColumns.h"

#include "db/settings/CompetitionRuleByIndex.h"

#include <array>

namespace qvr {

namespace {
namespace THIS_FILE {

using C = cCompetizione;
using Lettura = campi::Lettura;

// The columns in the order LeggiCompetizione reads them. The numbers by index follow neither
// this order nor the table's: they are a contract with every engine and window that reads a
// rule by its number (CompetitionRuleByIndex.h). The places are those of every stored file (70
// to 88 came with later versions). A column the program's design adds goes last, with the
// number after the last, named in ParametroCompetizione (CompetitionRuleByIndex.h), and the
// place after the last.
//
// A row: the column, its field, its number, its place in the table with its default and flags,
// how LeggiCompetizione reads it and its substitute there, what GetParametroCompetizione gives
// for a Null (nothing: the Null).
//
// A row takes its number by its name in ParametroCompetizione.
#define N(nome) QVR_NUMERO_PER_NOME(ParametroCompetizione, nome, "db/settings/CompetitionRuleByIndex.h")
constexpr ColonnaCompetizione kColonne[] = {
    {"ID", &C::ID, N(ID), posto(1).numerata()},
    {"Nome", &C::Nome, N(Nome), posto(2).testo(100)},
    {"UsaQuot1", &C::UsaQuot1, N(UsaQuot1), posto(3)},
    {"UsaQuot2", &C::UsaQuot2, N(UsaQuot2), posto(4)},
    {"UsaQuot3", &C::UsaQuot3, N(UsaQuot3), posto(5)},
    {"UsaTabellino", &C::UsaTabellino, N(UsaTabellino), posto(8).def("1")},
    {"Predefinita", &C::Predefinita, N(Predefinita), posto(6)},
    {"AutoIscrizione", &C::AutoIscrizione, N(AutoIscrizione), posto(7)},
    {"RisVoti2VSV", &C::RisVoti2vsv, N(RisVoti2VSV), posto(9).def("0")},
    {"RisVoti3VVSV", &C::RisVoti3vvsv, N(RisVoti3VVSV), posto(10).def("0")},
    {"RisVoti3VSVSV", &C::risvoti3vsvsv, N(RisVoti3VSVSV), posto(11).def("0")},
    {"PuntiPerVittoria", &C::PuntiPerVittoria, N(PuntiPerVittoria), posto(12).def("0")},
    {"NuovaMediaInglese", &C::NuovaMediaInglese, N(NuovaMediaInglese), posto(13)},
    {"ConvertiPuntiInGol", &C::ConvertiPuntiInGol, N(ConvertiPuntiInGol), posto(14)},
    {"PAzGolFattoP", &C::PAzGolFattoP, N(PAzGolFattoP), posto(15).def("0")},
    {"PAzGolFattoD", &C::PAzGolFattoD, N(PAzGolFattoD), posto(16).def("0")},
    {"PAzGolFattoC", &C::PAzGolFattoC, N(PAzGolFattoC), posto(17).def("0")},
    {"PAzGolFattoA", &C::PAzGolFattoA, N(PAzGolFattoA), posto(18).def("0")},
    {"PAzGolFattoRigP", &C::PAzGolFattoRigP, N(PAzGolFattoRigP), posto(19).def("0")},
    {"PAzGolFattoRigD", &C::PAzGolFattoRigD, N(PAzGolFattoRigD), posto(20).def("0")},
    {"PAzGolFattoRigC", &C::PAzGolFattoRigC, N(PAzGolFattoRigC), posto(21).def("0")},
    {"PAzGolFattoRigA", &C::PAzGolFattoRigA, N(PAzGolFattoRigA), posto(22).def("0")},
    {"PAzGolPareggio", &C::PAzGolPareggio, N(PAzGolPareggio), posto(23).def("0")},
    {"PAzGolVittoria", &C::PAzGolVittoria, N(PAzGolVittoria), posto(24).def("0")},
    {"PAzGolSubito", &C::PAzGolSubito, N(PAzGolSubito), posto(25).def("0")},
    {"PAzGolSubitoRigore", &C::PAzGolSubitoRigore, N(PAzGolSubitoRigore), posto(26).def("0")},
    {"PAzAutogol", &C::PAzAutogol, N(PAzAutogol), posto(27).def("0")},
    {"PAzAssist", &C::PAzAssist, N(PAzAssist), posto(28).def("0")},
    {"PAzRigSba", &C::PAzRigSba, N(PAzRigSba), posto(29).def("0")},
    {"PAzRigPar", &C::PAzRigPar, N(PAzRigPar), posto(30).def("0")},
    {"PAzAmm", &C::PAzAmm, N(PAzAmm), posto(31).def("0")},
    {"PAzEsp", &C::PAzEsp, N(PAzEsp), posto(32).def("0")},
    {"PAzPort0Gol", &C::PAzPort0Gol, N(PAzPort0Gol), posto(33).def("0")},
    {"FattoreCampo", &C::FattoreCampo, N(FattoreCampo), posto(34).def("0")},
    {"FattoreCampoSupple", &C::FattoreCampoSupple, N(FattoreCampoSupple), posto(70).def("0"), Lettura::Tollerante, 2,
     nullIntero(2)},
    {"VotoDUfficio", &C::VotoDUfficio, N(VotoDUfficio), posto(35).def("0")},
    {"VotoDUfficioPort", &C::VotoDUfficioPort, N(VotoDUfficioPort), posto(36).def("0")},
    {"NumeroRisUfficio", &C::NumeroRisUfficio, N(NumeroRisUfficio), posto(37).def("0")},
    {"NumeroSostituzioni", &C::NumeroSostituzioni, N(NumeroSostituzioni), posto(38).def("0")},
    {"MaxExtracomunitariInFormazione", &C::MaxExtracomunitariInFormazione, N(MaxExtracomunitariInFormazione),
     posto(39).def("0")},
    {"GiocInPanchinaP", &C::GiocInPanchinaP, N(GiocInPanchinaP), posto(40).def("0")},
    {"GiocInPanchinaD", &C::GiocInPanchinaD, N(GiocInPanchinaD), posto(41).def("0")},
    {"GiocInPanchinaC", &C::GiocInPanchinaC, N(GiocInPanchinaC), posto(42).def("0")},
    {"GiocInPanchinaA", &C::GiocInPanchinaA, N(GiocInPanchinaA), posto(43).def("0")},
    {"GiocInPanchinaTotale", &C::GiocInPanchinaTotale, N(GiocInPanchinaTotale), posto(44)},
    {"DSostituisceC", &C::DSostituisceC, N(DSostituisceC), posto(45)},
    {"DSostituisceA", &C::DSostituisceA, N(DSostituisceA), posto(46)},
    {"CSostituisceD", &C::CSostituisceD, N(CSostituisceD), posto(47)},
    {"CSostituisceA", &C::CSostituisceA, N(CSostituisceA), posto(48)},
    {"ASostituisceD", &C::ASostituisceD, N(ASostituisceD), posto(49)},
    {"ASostituisceC", &C::ASostituisceC, N(ASostituisceC), posto(50)},
    {"RegolaPortiere", &C::RegolaPortiere, N(RegolaPortiere), posto(51)},
    {"RegolaDifesa", &C::RegolaDifesa, N(RegolaDifesa), posto(52)},
    {"RegolaCentMedia", &C::RegolaCentMedia, N(RegolaCentMedia), posto(53)},
    {"RegolaCentDiffe", &C::RegolaCentDiffe, N(RegolaCentDiffe), posto(54)},
    {"RegolaAttacco", &C::RegolaAttacco, N(RegolaAttacco), posto(71), Lettura::Tollerante, 0, kNullFalso},
    {"RegolaDifesaVU", &C::RegolaDifesaVU, N(RegolaDifesaVU), posto(80), Lettura::Tollerante, 0, kNullFalso},
    {"VUDifensore", &C::VUDifensore, N(VUDifensore), posto(81).def("0"), Lettura::Tollerante, 5, nullIntero(5)},
    {"RegolaAttaccoArrotonda", &C::RegolaAttaccoArrotonda, N(RegolaAttaccoArrotonda), posto(72), Lettura::Tollerante, 0,
     kNullFalso},
    {"RegolaDiff4", &C::RegolaDiff4, N(RegolaDiff4), posto(55)},
    {"RegolaDiff4Valore", &C::RegolaDiff4Valore, N(RegolaDiff4Valore), posto(56).def("0")},
    {"RegolaDiff4Dirette", &C::RegolaDiff4Dirette, N(RegolaDiff4Dirette), posto(57)},
    {"RegolaDiff10", &C::RegolaDiff10, N(RegolaDiff10), posto(58)},
    {"RegolaDiff10Valore", &C::RegolaDiff10Valore, N(RegolaDiff10Valore), posto(59).def("0")},
    {"RegolaMin60", &C::RegolaMin60, N(RegolaMin60), posto(60)},
    {"RegolaMin60Valore", &C::RegolaMin60Valore, N(RegolaMin60Valore), posto(61).def("0")},
    {"RegolaMin60Delta", &C::RegolaMin60Delta, N(RegolaMin60Delta), posto(62).def("0")},
    {"RegolaDelta3", &C::RegolaDelta3, N(RegolaDelta3), posto(73), Lettura::Tollerante, 0, kNullFalso},
    {"RegolaDelta3Valore", &C::RegolaDelta3Valore, N(RegolaDelta3Valore), posto(74).def("0"), Lettura::Tollerante, 3,
     nullIntero(3)},
    {"RegolaMin59", &C::RegolaMin59, N(RegolaMin59), posto(75), Lettura::Tollerante, 0, kNullFalso},
    {"RegolaMin59Valore", &C::RegolaMin59Valore, N(RegolaMin59Valore), posto(76).def("0"), Lettura::Tollerante, 59,
     nullIntero(59)},
    {"RegolaMin59Delta", &C::RegolaMin59Delta, N(RegolaMin59Delta), posto(77).def("0"), Lettura::Tollerante, 3,
     nullIntero(3)},
    {"RegolaMin59Almeno", &C::RegolaMin59Almeno, N(RegolaMin59Almeno), posto(78).def("0"), Lettura::Tollerante, 59,
     nullIntero(59)},
    {"NonApplicareRegoleSupple", &C::NonApplicareRegoleSupple, N(NonApplicareRegoleSupple), posto(79),
     Lettura::Tollerante, 0, kNullFalso},
    {"UsaSpeciale1", &C::UsaSpeciale1, N(UsaSpeciale1), posto(63)},
    {"UsaSpeciale2", &C::UsaSpeciale2, N(UsaSpeciale2), posto(64)},
    {"UsaSpeciale3", &C::UsaSpeciale3, N(UsaSpeciale3), posto(65)},
    {"NomeSpeciale1", &C::NomeSpeciale1, N(NomeSpeciale1), posto(66).testo(40), Lettura::ConNull},
    {"NomeSpeciale2", &C::NomeSpeciale2, N(NomeSpeciale2), posto(67).testo(40), Lettura::ConNull},
    {"NomeSpeciale3", &C::NomeSpeciale3, N(NomeSpeciale3), posto(68).testo(40), Lettura::ConNull},
    {"VUCentrocampista", &C::VUCentrocampista, N(VUCentrocampista), posto(69).def("0"), Lettura::ConNull, 5},
    {"VotoDufficioTS", &C::VotoDufficioTS, N(VotoDufficioTS), posto(82).def("0"), Lettura::Tollerante, 2,
     nullIntero(4)},
    {"RegolaDelta3Dirette", &C::RegolaDelta3Dirette, N(RegolaDelta3Dirette), posto(83), Lettura::Tollerante, 0,
     kNullVero},
    {"TuttiRigoristi", &C::TuttiRigoristi, N(TuttiRigoristi), posto(84), Lettura::Tollerante, 0, kNullFalso},
    {"CalcoloPreciso", &C::CalcoloPreciso, N(CalcoloPreciso), posto(85).def("0"), Lettura::Tollerante, 1, kNullVero},
    {"RegolaPortiereNoRigori", &C::RegolaPortiereNoRigori, N(RegolaPortiereNoRigori), posto(86), Lettura::Tollerante, 0,
     kNullFalso},
    {"RegolaPortiereAvversario", &C::RegolaPortiereAvversario, N(RegolaPortiereAvversario), posto(87),
     Lettura::Tollerante, 0, kNullFalso},
    {"RegolaDelta3Drevani", &C::RegolaDelta3Drevani, N(RegolaDelta3Drevani), posto(88), Lettura::Tollerante, 0,
     kNullFalso},
};
#undef N

constexpr std::size_t kNumeroColonne = std::size(kColonne);

// The first checks a new column meets, when the tree is built.
static_assert(colonne::numeroCampi<cCompetizione>() == kNumeroColonne,
              "every field of cCompetizione (db/records/cCompetizione.h) has one row in kColonne "
              "(db/settings/CompetitionColumns.cpp), and every row a field of its own; a new column of Competizione "
              "also takes an upgrade step that gives older files the column (db/opening/upgrade/): CONTRIBUTING.md, "
              "'A column of a league table', then `ctest -R \"CompetitionColumns|CompetitionRule|Upgrade\"`");
static_assert(colonne::ogniCampoUnaVolta(kColonne), "two rows of kColonne fill the same field of cCompetizione");
static_assert(colonne::indiciDaZeroSenzaBuchi(kColonne),
              "the numbers by index of kColonne are 0 to the last, each once: they are a contract with every caller "
              "of GetParametroCompetizione, a new column takes the one after the last, named in "
              "ParametroCompetizione (db/settings/CompetitionRuleByIndex.h)");
static_assert(colonne::postiDaUnoSenzaBuchi(kColonne),
              "the places in the table of kColonne are 1 to the number of rows, each once: those of the stored "
              "league files stay, a new column takes the one after the last, where its upgrade step adds it");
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
