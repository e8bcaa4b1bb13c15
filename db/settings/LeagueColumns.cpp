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
// A column the program's design adds goes last, with the next number.
//
// A row: the column, its field, its number, how LeggiLega reads it and its substitute there,
// what GetParametroLega and GetParametroLegaDaDatabase give for a Null (nothing: the Null).
constexpr ColonnaLega kColonne[] = {
    {"Nome", &L::Nome, 0},
    {"Stagione", &L::Stagione, 1},
    {"AnnoArchivio", &L::AnnoArchivio, 2},
    {"nomearchivio", &L::nomearchivio, 3},
    {"Versione", &L::Versione, 4},
    {"RoseLibere", &L::RoseLibere, 5},
    {"GiocatoriInRosaP", &L::GiocatoriInRosaP, 6},
    {"GiocatoriInRosaD", &L::GiocatoriInRosaD, 7},
    {"GiocatoriInRosaC", &L::GiocatoriInRosaC, 8},
    {"GiocatoriInRosaA", &L::GiocatoriInRosaA, 9},
    {"PossibileAggiungereSquadre", &L::PossibileAggiungereSquadre, 10},
    {"NumeroSquadre", &L::NumeroSquadre, 11},
    {"MaxExtracomunitari", &L::MaxExtracomunitari, 12},
    {"ObbligaSvincolo", &L::ObbligaSvincolo, 13},
    {"CostoAcquistoP", &L::CostoAcquistoP, 14},
    {"CostoAcquistoD", &L::CostoAcquistoD, 15},
    {"CostoAcquistoC", &L::CostoAcquistoC, 16},
    {"CostoAcquistoA", &L::CostoAcquistoA, 17},
    {"CostoPrestitoP", &L::CostoPrestitoP, 32},
    {"CostoPrestitoD", &L::CostoPrestitoD, 33},
    {"CostoPrestitoC", &L::CostoPrestitoC, 34},
    {"CostoPrestitoA", &L::CostoPrestitoA, 35},
    {"CostoInfortunatoP", &L::CostoInfortunatoP, 18},
    {"CostoInfortunatoD", &L::CostoInfortunatoD, 19},
    {"CostoInfortunatoC", &L::CostoInfortunatoC, 20},
    {"CostoInfortunatoA", &L::CostoInfortunatoA, 21},
    {"GiocatoriDuplicati", &L::GiocatoriDuplicati, 22},
    {"RecuperaCrediti", &L::RecuperaCrediti, 23},
    {"PercentualeRecupero", &L::PercentualeRecupero, 24},
    // Added by later versions of the file.
    {"PercentualeRecuperoEstero", &L::PercentualeRecuperoEstero, 40, Lettura::Tollerante, 50, nullIntero(100),
     nullIntero(100)},
    {"PercentualeRecuperoEliminata", &L::PercentualeRecuperoEliminata, 41, Lettura::Tollerante, 50, nullIntero(50),
     nullIntero(50)},
    {"RecuperaCreditiTutti", &L::RecuperaCreditiTutti, 36, Lettura::Tollerante, 0, {}, kNullFalso},
    {"PercentualeRecuperoTutti", &L::PercentualeRecuperoTutti, 37, Lettura::Tollerante, 50, nullIntero(50),
     nullIntero(50)},
    {"LINoPrestito", &L::LINoPrestito, 38, Lettura::Tollerante, 0, {}, kNullFalso},
    {"ArrotondaPerEccesso", &L::ArrotondaPerEccesso, 39, Lettura::Tollerante, 0, {}, kNullFalso},
    {"GestioneEconomicaStileGazzetta", &L::GestioneEconomicaStileGazzetta, 25},
    {"CreditiIniziali", &L::CreditiIniziali, 26},
    {"CreditiTotali", &L::CreditiTotali, 27},
    {"UnitaMinimaCrediti", &L::UnitaMinimaCrediti, 31},
    {"UnGiocatoreCosto0", &L::UnGiocatoreCosto0, 30},
    {"UtilizzaTutti6", &L::UtilizzaTutti6, 28},
    {"Approssima", &L::Approssima, 29},
    {"IDLega", &L::IDLega, 42, Lettura::ConNull, 0, nullIntero(0), nullIntero(0)},
    {"VincoloML", &L::VincoloML, 43, Lettura::Semplice, 0, {}, nullIntero(0)},
    {"VincoloData", &L::VincoloData, 44, Lettura::ConNull, kPrimoGennaio1900, nullIntero(0), nullIntero(0)},
};

constexpr std::size_t kNumeroColonne = std::size(kColonne);

// The first checks a new column meets, when the tree is built.
static_assert(colonne::numeroCampi<cLega>() == kNumeroColonne,
              "every field of cLega (db/records/cLega.h) has one row in kColonne (db/settings/LeagueColumns.cpp), "
              "and every row a field of its own; a new column of Lega also goes into CreaTabellaLega "
              "(db/schema/LeagueTablesSettings.cpp) and an upgrade step: CONTRIBUTING.md, 'A column of a league "
              "table', then `ctest -R \"LeagueColumns|LeagueSetting\"`");
static_assert(colonne::ogniCampoUnaVolta(kColonne), "two rows of kColonne fill the same field of cLega");
static_assert(colonne::indiciDaZeroSenzaBuchi(kColonne),
              "the numbers by index of kColonne are 0 to the last, each once: 0-44 are a contract with every caller "
              "of GetParametroLega, a new column takes the next");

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
