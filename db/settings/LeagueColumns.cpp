#include "db/settings/LeagueColumns.h"

#include <array>

namespace qvr {

namespace {
namespace THIS_FILE {

using L = cLega;
using campi::Lettura;

// The day number of 1 January 1900, what LeggiLega gives for a Null VincoloData.
constexpr double kPrimoGennaio1900 = 2;

// The 45 columns in the order LeggiLega reads them. The numbers by index follow neither this
// order nor the table's: 0-44 are a contract with every caller of GetParametroLega, which
// computes a role's setting as its group's first number plus the role (P 0, D 1, C 2, A 3).
// The places 1-45 are those of every stored file. A column the program's design adds goes
// last, with the next number and the next place.
//
// A row: the column, its field, its number, its place in the table with its default and flags,
// how LeggiLega reads it and its substitute there, what GetParametroLega and
// GetParametroLegaDaDatabase give for a Null (nothing: the Null).
constexpr ColonnaLega kColonne[] = {
    {"Nome", &L::Nome, 0, posto(1).testo(40).req()},
    {"Stagione", &L::Stagione, 1, posto(2).def("0").req()},
    {"AnnoArchivio", &L::AnnoArchivio, 2, posto(3).def("0").req()},
    {"nomearchivio", &L::nomearchivio, 3, posto(4).testo(20).req().scritta("NomeArchivio")},
    {"Versione", &L::Versione, 4, posto(5).def("3")},
    {"RoseLibere", &L::RoseLibere, 5, posto(6).def("No")},
    {"GiocatoriInRosaP", &L::GiocatoriInRosaP, 6, posto(7).def("1")},
    {"GiocatoriInRosaD", &L::GiocatoriInRosaD, 7, posto(8).def("1")},
    {"GiocatoriInRosaC", &L::GiocatoriInRosaC, 8, posto(9).def("1")},
    {"GiocatoriInRosaA", &L::GiocatoriInRosaA, 9, posto(10).def("1")},
    {"PossibileAggiungereSquadre", &L::PossibileAggiungereSquadre, 10, posto(11).def("No")},
    {"NumeroSquadre", &L::NumeroSquadre, 11, posto(12).def("8").req()},
    {"MaxExtracomunitari", &L::MaxExtracomunitari, 12, posto(13).def("-1")},
    {"ObbligaSvincolo", &L::ObbligaSvincolo, 13, posto(14).def("No")},
    {"CostoAcquistoP", &L::CostoAcquistoP, 14, posto(15).def("0")},
    {"CostoAcquistoD", &L::CostoAcquistoD, 15, posto(16).def("0")},
    {"CostoAcquistoC", &L::CostoAcquistoC, 16, posto(17).def("0")},
    {"CostoAcquistoA", &L::CostoAcquistoA, 17, posto(18).def("0")},
    {"CostoPrestitoP", &L::CostoPrestitoP, 32, posto(23).def("0")},
    {"CostoPrestitoD", &L::CostoPrestitoD, 33, posto(24).def("0")},
    {"CostoPrestitoC", &L::CostoPrestitoC, 34, posto(25).def("0")},
    {"CostoPrestitoA", &L::CostoPrestitoA, 35, posto(26).def("0")},
    {"CostoInfortunatoP", &L::CostoInfortunatoP, 18, posto(19).def("0")},
    {"CostoInfortunatoD", &L::CostoInfortunatoD, 19, posto(20).def("0")},
    {"CostoInfortunatoC", &L::CostoInfortunatoC, 20, posto(21).def("0")},
    {"CostoInfortunatoA", &L::CostoInfortunatoA, 21, posto(22).def("0")},
    {"GiocatoriDuplicati", &L::GiocatoriDuplicati, 22, posto(27).def("No")},
    {"RecuperaCrediti", &L::RecuperaCrediti, 23, posto(28).def("Yes")},
    {"PercentualeRecupero", &L::PercentualeRecupero, 24, posto(29).def("50")},
    // Added by later versions of the file.
    {"PercentualeRecuperoEstero", &L::PercentualeRecuperoEstero, 40, posto(41).def("0"), Lettura::Tollerante, 50,
     nullIntero(100), nullIntero(100)},
    {"PercentualeRecuperoEliminata", &L::PercentualeRecuperoEliminata, 41, posto(42).def("0"), Lettura::Tollerante, 50,
     nullIntero(50), nullIntero(50)},
    {"RecuperaCreditiTutti", &L::RecuperaCreditiTutti, 36, posto(37), Lettura::Tollerante, 0, {}, kNullFalso},
    {"PercentualeRecuperoTutti", &L::PercentualeRecuperoTutti, 37, posto(38).def("0"), Lettura::Tollerante, 50,
     nullIntero(50), nullIntero(50)},
    {"LINoPrestito", &L::LINoPrestito, 38, posto(39), Lettura::Tollerante, 0, {}, kNullFalso},
    {"ArrotondaPerEccesso", &L::ArrotondaPerEccesso, 39, posto(40), Lettura::Tollerante, 0, {}, kNullFalso},
    {"GestioneEconomicaStileGazzetta", &L::GestioneEconomicaStileGazzetta, 25, posto(30).def("No").req()},
    {"CreditiIniziali", &L::CreditiIniziali, 26, posto(31).def("240")},
    {"CreditiTotali", &L::CreditiTotali, 27, posto(32).def("300")},
    {"UnitaMinimaCrediti", &L::UnitaMinimaCrediti, 31, posto(33)},
    {"UnGiocatoreCosto0", &L::UnGiocatoreCosto0, 30, posto(34)},
    {"UtilizzaTutti6", &L::UtilizzaTutti6, 28, posto(35)},
    {"Approssima", &L::Approssima, 29, posto(36)},
    {"IDLega", &L::IDLega, 42, posto(43).def("0"), Lettura::ConNull, 0, nullIntero(0), nullIntero(0)},
    {"VincoloML", &L::VincoloML, 43, posto(44), Lettura::Semplice, 0, {}, nullIntero(0)},
    {"VincoloData", &L::VincoloData, 44, posto(45), Lettura::ConNull, kPrimoGennaio1900, nullIntero(0), nullIntero(0)},
};

constexpr std::size_t kNumeroColonne = std::size(kColonne);

// The first checks a new column meets, when the tree is built.
static_assert(colonne::numeroCampi<cLega>() == kNumeroColonne,
              "every field of cLega (db/records/cLega.h) has one row in kColonne (db/settings/LeagueColumns.cpp), "
              "and every row a field of its own; a new column of Lega also takes an upgrade step that gives older "
              "files the column (db/core/upgrade/): CONTRIBUTING.md, 'A column of a league table', then "
              "`ctest -R \"LeagueColumns|LeagueSetting|Upgrade\"`");
static_assert(colonne::ogniCampoUnaVolta(kColonne), "two rows of kColonne fill the same field of cLega");
static_assert(colonne::indiciDaZeroSenzaBuchi(kColonne),
              "the numbers by index of kColonne are 0 to the last, each once: 0-44 are a contract with every caller "
              "of GetParametroLega, a new column takes the next");
static_assert(colonne::postiDaUnoSenzaBuchi(kColonne),
              "the places in the table of kColonne are 1 to the number of rows, each once: 1-45 are those of every "
              "stored league file, a new column takes the next, where its upgrade step adds it");
static_assert(colonne::lunghezzeDeiTesti(kColonne),
              "a text column of kColonne gives its greatest length, posto(n).testo(length), and no other column does");

// Each number's column.
const std::array<const ColonnaLega *, kNumeroColonne> kPerIndice = colonne::perIndice(kColonne);

} // namespace THIS_FILE
} // namespace

std::span<const ColonnaLega> ColonneLega()
{
    return THIS_FILE::kColonne;
}

const ColonnaLega *ColonnaLegaDiIndice(qint32 indice)
{
    if (indice < 0 || std::size_t(indice) >= THIS_FILE::kNumeroColonne)
        return nullptr;
    return THIS_FILE::kPerIndice[indice];
}

} // namespace qvr
