/*
 * Holds the constant list that describes the table Competizione, one row per column, and answers
 * three questions from it: the whole list, the row for a rule number, and which initial values
 * disagree with the stored defaults. The list is a compile-time constant, so the checks below it
 * stop the build when a row breaks the numbering, the places or the pairing with the record's
 * fields. A second array, built from the list, points back into it and is ordered by rule number.
 * The lookup relies on those checks and tests only the range of the number it is given.
 */
#include "db/settings/CompetitionColumns.h"

#include "db/settings/CompetitionRuleByIndex.h"

#include <array>

namespace qvr {

namespace {
namespace THIS_FILE {

using Lettura = campi::Lettura;

// The columns in the order LeggiCompetizione reads them. The numbers by index follow neither
// this order nor the table's: they are a contract with every engine and window that reads a
// rule by its number (CompetitionRuleByIndex.h). The places are those of every stored file (70
// to 88 came with later versions, as their rows say). A new column goes last, with the number
// after the last, named in ParametroCompetizione (CompetitionRuleByIndex.h), and the place after
// the last; it comes with no version, so every opening gives it to a file that lacks it.
//
// A row: the column, its field, its number, its place in the table with its default and flags,
// since when files have it (.versione(n), the step that brings it; none, every opening) and
// what the rows stored before it get (.esistenti), how LeggiCompetizione reads it and its
// substitute there, what GetParametroCompetizione gives for a Null (nothing: the Null).
//
// A row takes its field by its name in cCompetizione, and its number by its name in ParametroCompetizione.
#define F(nome) QVR_CAMPO_PER_NOME(cCompetizione, nome, "db/records/cCompetizione.h")
// The column's text, its field and its number are written separately because their spelling can
// differ: "RisVoti3VSVSV" goes with the field risvoti3vsvsv. The header paths in both macros are
// plain strings, so moving one of those headers means changing them by hand. Both macros are
// undefined after the table, which keeps such short names out of the code below.
#define N(nome) QVR_NUMERO_PER_NOME(ParametroCompetizione, nome, "db/settings/CompetitionRuleByIndex.h")
// A row that stops after posto(...) takes the rest from the initialisers in ColonnaCompetizione:
// Lettura::Semplice, substitute 0 and no value for a Null. The values in a row serve different
// readers and need not agree. VotoDufficioTS has the default 0 for the column, gives 4 to rows
// stored before it, has the substitute 2 in LeggiCompetizione and gives 4 for a Null read by
// number. VUCentrocampista has the substitute 5 but names nothing for a Null, so a reader by
// number gets the Null itself. Changing one of these values leaves the others as they are.
constexpr ColonnaCompetizione kColonne[] = {
    {"ID", F(ID), N(ID), posto(1).numerata()},
    {"Nome", F(Nome), N(Nome), posto(2).testo(100)},
    {"UsaQuot1", F(UsaQuot1), N(UsaQuot1), posto(3)},
    {"UsaQuot2", F(UsaQuot2), N(UsaQuot2), posto(4)},
    {"UsaQuot3", F(UsaQuot3), N(UsaQuot3), posto(5)},
    {"UsaTabellino", F(UsaTabellino), N(UsaTabellino), posto(8).def("1")},
    {"Predefinita", F(Predefinita), N(Predefinita), posto(6)},
    {"AutoIscrizione", F(AutoIscrizione), N(AutoIscrizione), posto(7)},
    {"RisVoti2VSV", F(RisVoti2vsv), N(RisVoti2VSV), posto(9).def("0")},
    {"RisVoti3VVSV", F(RisVoti3vvsv), N(RisVoti3VVSV), posto(10).def("0")},
    {"RisVoti3VSVSV", F(risvoti3vsvsv), N(RisVoti3VSVSV), posto(11).def("0")},
    {"PuntiPerVittoria", F(PuntiPerVittoria), N(PuntiPerVittoria), posto(12).def("0")},
    {"NuovaMediaInglese", F(NuovaMediaInglese), N(NuovaMediaInglese), posto(13)},
    {"ConvertiPuntiInGol", F(ConvertiPuntiInGol), N(ConvertiPuntiInGol), posto(14)},
    {"PAzGolFattoP", F(PAzGolFattoP), N(PAzGolFattoP), posto(15).def("0")},
    {"PAzGolFattoD", F(PAzGolFattoD), N(PAzGolFattoD), posto(16).def("0")},
    {"PAzGolFattoC", F(PAzGolFattoC), N(PAzGolFattoC), posto(17).def("0")},
    {"PAzGolFattoA", F(PAzGolFattoA), N(PAzGolFattoA), posto(18).def("0")},
    {"PAzGolFattoRigP", F(PAzGolFattoRigP), N(PAzGolFattoRigP), posto(19).def("0")},
    {"PAzGolFattoRigD", F(PAzGolFattoRigD), N(PAzGolFattoRigD), posto(20).def("0")},
    {"PAzGolFattoRigC", F(PAzGolFattoRigC), N(PAzGolFattoRigC), posto(21).def("0")},
    {"PAzGolFattoRigA", F(PAzGolFattoRigA), N(PAzGolFattoRigA), posto(22).def("0")},
    {"PAzGolPareggio", F(PAzGolPareggio), N(PAzGolPareggio), posto(23).def("0")},
    {"PAzGolVittoria", F(PAzGolVittoria), N(PAzGolVittoria), posto(24).def("0")},
    {"PAzGolSubito", F(PAzGolSubito), N(PAzGolSubito), posto(25).def("0")},
    {"PAzGolSubitoRigore", F(PAzGolSubitoRigore), N(PAzGolSubitoRigore), posto(26).def("0")},
    {"PAzAutogol", F(PAzAutogol), N(PAzAutogol), posto(27).def("0")},
    {"PAzAssist", F(PAzAssist), N(PAzAssist), posto(28).def("0")},
    {"PAzRigSba", F(PAzRigSba), N(PAzRigSba), posto(29).def("0")},
    {"PAzRigPar", F(PAzRigPar), N(PAzRigPar), posto(30).def("0")},
    {"PAzAmm", F(PAzAmm), N(PAzAmm), posto(31).def("0")},
    {"PAzEsp", F(PAzEsp), N(PAzEsp), posto(32).def("0")},
    {"PAzPort0Gol", F(PAzPort0Gol), N(PAzPort0Gol), posto(33).def("0")},
    {"FattoreCampo", F(FattoreCampo), N(FattoreCampo), posto(34).def("0")},
    {"FattoreCampoSupple", F(FattoreCampoSupple), N(FattoreCampoSupple), posto(70).def("0").versione(5),
     Lettura::Tollerante, 2, nullIntero(2)},
    {"VotoDUfficio", F(VotoDUfficio), N(VotoDUfficio), posto(35).def("0")},
    {"VotoDUfficioPort", F(VotoDUfficioPort), N(VotoDUfficioPort), posto(36).def("0")},
    {"NumeroRisUfficio", F(NumeroRisUfficio), N(NumeroRisUfficio), posto(37).def("0")},
    {"NumeroSostituzioni", F(NumeroSostituzioni), N(NumeroSostituzioni), posto(38).def("0")},
    {"MaxExtracomunitariInFormazione", F(MaxExtracomunitariInFormazione), N(MaxExtracomunitariInFormazione),
     posto(39).def("0")},
    {"GiocInPanchinaP", F(GiocInPanchinaP), N(GiocInPanchinaP), posto(40).def("0")},
    {"GiocInPanchinaD", F(GiocInPanchinaD), N(GiocInPanchinaD), posto(41).def("0")},
    {"GiocInPanchinaC", F(GiocInPanchinaC), N(GiocInPanchinaC), posto(42).def("0")},
    {"GiocInPanchinaA", F(GiocInPanchinaA), N(GiocInPanchinaA), posto(43).def("0")},
    {"GiocInPanchinaTotale", F(GiocInPanchinaTotale), N(GiocInPanchinaTotale), posto(44)},
    {"DSostituisceC", F(DSostituisceC), N(DSostituisceC), posto(45)},
    {"DSostituisceA", F(DSostituisceA), N(DSostituisceA), posto(46)},
    {"CSostituisceD", F(CSostituisceD), N(CSostituisceD), posto(47)},
    {"CSostituisceA", F(CSostituisceA), N(CSostituisceA), posto(48)},
    {"ASostituisceD", F(ASostituisceD), N(ASostituisceD), posto(49)},
    {"ASostituisceC", F(ASostituisceC), N(ASostituisceC), posto(50)},
    {"RegolaPortiere", F(RegolaPortiere), N(RegolaPortiere), posto(51)},
    {"RegolaDifesa", F(RegolaDifesa), N(RegolaDifesa), posto(52)},
    {"RegolaCentMedia", F(RegolaCentMedia), N(RegolaCentMedia), posto(53)},
    {"RegolaCentDiffe", F(RegolaCentDiffe), N(RegolaCentDiffe), posto(54)},
    {"RegolaAttacco", F(RegolaAttacco), N(RegolaAttacco), posto(71).versione(5), Lettura::Tollerante, 0, kNullFalso},
    {"RegolaDifesaVU", F(RegolaDifesaVU), N(RegolaDifesaVU), posto(80).conArchivio6().esistenti("0"),
     Lettura::Tollerante, 0, kNullFalso},
    {"VUDifensore", F(VUDifensore), N(VUDifensore), posto(81).def("0").conArchivio6().esistenti("5"),
     Lettura::Tollerante, 5, nullIntero(5)},
    {"RegolaAttaccoArrotonda", F(RegolaAttaccoArrotonda), N(RegolaAttaccoArrotonda), posto(72).versione(5),
     Lettura::Tollerante, 0, kNullFalso},
    {"RegolaDiff4", F(RegolaDiff4), N(RegolaDiff4), posto(55)},
    {"RegolaDiff4Valore", F(RegolaDiff4Valore), N(RegolaDiff4Valore), posto(56).def("0")},
    {"RegolaDiff4Dirette", F(RegolaDiff4Dirette), N(RegolaDiff4Dirette), posto(57)},
    {"RegolaDiff10", F(RegolaDiff10), N(RegolaDiff10), posto(58)},
    {"RegolaDiff10Valore", F(RegolaDiff10Valore), N(RegolaDiff10Valore), posto(59).def("0")},
    {"RegolaMin60", F(RegolaMin60), N(RegolaMin60), posto(60)},
    {"RegolaMin60Valore", F(RegolaMin60Valore), N(RegolaMin60Valore), posto(61).def("0")},
    {"RegolaMin60Delta", F(RegolaMin60Delta), N(RegolaMin60Delta), posto(62).def("0")},
    {"RegolaDelta3", F(RegolaDelta3), N(RegolaDelta3), posto(73).versione(5), Lettura::Tollerante, 0, kNullFalso},
    {"RegolaDelta3Valore", F(RegolaDelta3Valore), N(RegolaDelta3Valore), posto(74).def("0").versione(5),
     Lettura::Tollerante, 3, nullIntero(3)},
    {"RegolaMin59", F(RegolaMin59), N(RegolaMin59), posto(75).versione(5), Lettura::Tollerante, 0, kNullFalso},
    {"RegolaMin59Valore", F(RegolaMin59Valore), N(RegolaMin59Valore), posto(76).def("0").versione(5),
     Lettura::Tollerante, 59, nullIntero(59)},
    {"RegolaMin59Delta", F(RegolaMin59Delta), N(RegolaMin59Delta), posto(77).def("0").versione(5), Lettura::Tollerante,
     3, nullIntero(3)},
    {"RegolaMin59Almeno", F(RegolaMin59Almeno), N(RegolaMin59Almeno), posto(78).def("0").versione(5),
     Lettura::Tollerante, 59, nullIntero(59)},
    {"NonApplicareRegoleSupple", F(NonApplicareRegoleSupple), N(NonApplicareRegoleSupple), posto(79).versione(5),
     Lettura::Tollerante, 0, kNullFalso},
    {"UsaSpeciale1", F(UsaSpeciale1), N(UsaSpeciale1), posto(63)},
    {"UsaSpeciale2", F(UsaSpeciale2), N(UsaSpeciale2), posto(64)},
    {"UsaSpeciale3", F(UsaSpeciale3), N(UsaSpeciale3), posto(65)},
    {"NomeSpeciale1", F(NomeSpeciale1), N(NomeSpeciale1), posto(66).testo(40), Lettura::ConNull},
    {"NomeSpeciale2", F(NomeSpeciale2), N(NomeSpeciale2), posto(67).testo(40), Lettura::ConNull},
    {"NomeSpeciale3", F(NomeSpeciale3), N(NomeSpeciale3), posto(68).testo(40), Lettura::ConNull},
    {"VUCentrocampista", F(VUCentrocampista), N(VUCentrocampista), posto(69).def("0"), Lettura::ConNull, 5},
    {"VotoDufficioTS", F(VotoDufficioTS), N(VotoDufficioTS), posto(82).def("0").conArchivio6().esistenti("4"),
     Lettura::Tollerante, 2, nullIntero(4)},
    {"RegolaDelta3Dirette", F(RegolaDelta3Dirette), N(RegolaDelta3Dirette), posto(83).versione(6), Lettura::Tollerante,
     0, kNullVero},
    {"TuttiRigoristi", F(TuttiRigoristi), N(TuttiRigoristi), posto(84).versione(6), Lettura::Tollerante, 0, kNullFalso},
    {"CalcoloPreciso", F(CalcoloPreciso), N(CalcoloPreciso), posto(85).def("0").versione(7).esistenti("True"),
     Lettura::Tollerante, 1, kNullVero},
    {"RegolaPortiereNoRigori", F(RegolaPortiereNoRigori), N(RegolaPortiereNoRigori), posto(86).versione(7),
     Lettura::Tollerante, 0, kNullFalso},
    {"RegolaPortiereAvversario", F(RegolaPortiereAvversario), N(RegolaPortiereAvversario), posto(87).esistenti("False"),
     Lettura::Tollerante, 0, kNullFalso},
    {"RegolaDelta3Drevani", F(RegolaDelta3Drevani), N(RegolaDelta3Drevani), posto(88).versione(8).esistenti("True"),
     Lettura::Tollerante, 0, kNullFalso},
};
#undef F
#undef N

// Counted from the array, so a new row also enlarges kPerIndice and the range that
// ColonnaCompetizioneDiIndice accepts. With places running from 1 to 88 it is 88.
constexpr std::size_t kNumeroColonne = std::size(kColonne);

// The first checks a new column meets, when the tree is built.
static_assert(colonne::numeroCampi<cCompetizione>() == kNumeroColonne,
              "every field of cCompetizione (db/records/cCompetizione.h) has one row in kColonne "
              "(db/settings/CompetitionColumns.cpp), and every row a field of its own, its initial value the row's "
              "default; the row is the whole column, which every opening gives to older files: CONTRIBUTING.md, "
              "'A column of a league table', then `ctest -R \"CompetitionColumns|CompetitionRule|ColumnDefaults|"
              "Upgrade\"`");
// The count alone would pass a list that fills one field twice and leaves another out, as happens
// when a copied row keeps its old F(...). Equal counts together with distinct fields mean that
// each field has exactly one row.
static_assert(colonne::ogniCampoUnaVolta(kColonne), "two rows of kColonne fill the same field of cCompetizione");
// The lookup by number depends on this: with 88 rows the numbers are 0 to 87, so each slot of
// kPerIndice has its column and the range test is enough. A gap would leave a slot without a
// column, and a repeated number would make two rows compete for one slot.
static_assert(colonne::indiciDaZeroSenzaBuchi(kColonne),
              "the numbers by index of kColonne are 0 to the last, each once: they are a contract with every caller "
              "of GetParametroCompetizione, a new column takes the one after the last, named in "
              "ParametroCompetizione (db/settings/CompetitionRuleByIndex.h)");
// Only the set of places counts here, not their order in the list: FattoreCampoSupple has place 70
// and stands between 34 and 35. The next free place is 89; a new row given 90 would leave a gap
// and stop the build.
static_assert(colonne::postiDaUnoSenzaBuchi(kColonne),
              "the places in the table of kColonne are 1 to the number of rows, each once: those of the stored "
              "league files stay, a new column takes the one after the last, where the opening adds it to them");
// This ties the length to the field's type: Nome needs its testo(100) and the three NomeSpeciale
// columns their testo(40), while a length on a number or a Boolean stops the build.
static_assert(colonne::lunghezzeDeiTesti(kColonne),
              "a text column of kColonne gives its greatest length, posto(n).testo(length), and no other column does; "
              "only a Long is numerata()");
// RegolaPortiereAvversario is a row without a version: place 87, with "False" for the rows already
// stored. A version outside the accepted range has no step that would bring the column, so the
// build refuses it.
static_assert(colonne::arriviNoti(kColonne),
              "a column of kColonne comes with a version whose upgrade step brings columns, .versione(4) to "
              ".versione(8), or with none: a new column leaves .versione() out, and every opening adds it to a file "
              "that lacks it, its stored rows given .esistenti(value)");

// Each number's column.
const std::array<const ColonnaCompetizione *, kNumeroColonne> kPerIndice = colonne::perIndice(kColonne);

} // namespace THIS_FILE
} // namespace

// Gives a view and copies nothing. The array lives as long as the program, so the span and
// pointers to its rows stay valid, and callers can only read them.
std::span<const ColonnaCompetizione> ColonneCompetizione()
{
    // The span takes its length from the array, so a row added above reaches those who walk the
    // list with no change here.
    return THIS_FILE::kColonne;
}

// The caller must test for nullptr before using the row: -1 and 88 give none, 87 gives the last.
// The pointer leads into the shared list, so the caller does not own it and must not delete it.
const ColonnaCompetizione *ColonnaCompetizioneDiIndice(qint32 indice)
{
    // Negative numbers are turned away before the cast, so the cast keeps the value and both sides
    // of the comparison are unsigned.
    if (indice < 0 || std::size_t(indice) >= THIS_FILE::kNumeroColonne)
        return nullptr;
    // Goes through kPerIndice because a row's position in kColonne is its reading order, not its
    // number. Rows can therefore be moved without changing what a number means.
    return THIS_FILE::kPerIndice[indice];
}

// A default is written twice, in the row's posto and in the record's own initial value, and this
// compares the two. An empty list means they agree. UsaTabellino, for example, has the default
// "1", so a new record that started with it unset would add a line.
QStringList ValoriInizialiDiversiCompetizione()
{
    // The record type is a template argument, while its name and the two paths travel as plain
    // text. The compiler does not check those strings, so renaming the type or moving either file
    // means updating them here.
    return colonne::valoriInizialiDiversi<cCompetizione>(
        ColonneCompetizione(), "cCompetizione", "db/records/cCompetizione.h", "db/settings/CompetitionColumns.cpp");
}

} // namespace qvr
