#include "db/settings/LeagueColumns.h"

#include "db/settings/LeagueSettingByIndex.h"

#include <array>

namespace qvr {

namespace {
namespace THIS_FILE {

using Lettura = campi::Lettura;

// The day number of 1 January 1900, what LeggiLega gives for a Null VincoloData.
constexpr double kPrimoGennaio1900 = 2;

// The columns in the order LeggiLega reads them. The numbers by index follow neither this
// order nor the table's: they are a contract with every caller of GetParametroLega, which
// computes a role's setting as its group's first number plus the role (P 0, D 1, C 2, A 3).
// The places are those of every stored file. A new column goes last, with the number after
// the last, named in ParametroLega (LeagueSettingByIndex.h), and the place after the last; it
// comes with no version, so every opening gives it to a file that lacks it.
//
// A row: the column, its field, its number, its place in the table with its default and flags,
// since when files have it (.versione(n), the step that brings it; none, every opening) and
// what the rows stored before it get (.esistenti), how LeggiLega reads it and its substitute
// there, what GetParametroLega and GetParametroLegaDaDatabase give for a Null (nothing: the
// Null).
//
// A row takes its field by its name in cLega, and its number by its name in ParametroLega.
#define F(nome) QVR_CAMPO_PER_NOME(cLega, nome, "db/records/cLega.h")
#define N(nome) QVR_NUMERO_PER_NOME(ParametroLega, nome, "db/settings/LeagueSettingByIndex.h")
constexpr ColonnaLega kColonne[] = {
    {"Nome", F(Nome), N(Nome), posto(1).testo(40).req()},
    {"Stagione", F(Stagione), N(Stagione), posto(2).def("0").req()},
    {"AnnoArchivio", F(AnnoArchivio), N(AnnoArchivio), posto(3).def("0").req()},
    {"nomearchivio", F(nomearchivio), N(NomeArchivio), posto(4).testo(20).req().scritta("NomeArchivio")},
    {"Versione", F(Versione), N(Versione), posto(5).def("3")},
    {"RoseLibere", F(RoseLibere), N(RoseLibere), posto(6).def("No")},
    {"GiocatoriInRosaP", F(GiocatoriInRosaP), N(GiocatoriInRosaP), posto(7).def("1")},
    {"GiocatoriInRosaD", F(GiocatoriInRosaD), N(GiocatoriInRosaD), posto(8).def("1")},
    {"GiocatoriInRosaC", F(GiocatoriInRosaC), N(GiocatoriInRosaC), posto(9).def("1")},
    {"GiocatoriInRosaA", F(GiocatoriInRosaA), N(GiocatoriInRosaA), posto(10).def("1")},
    {"PossibileAggiungereSquadre", F(PossibileAggiungereSquadre), N(PossibileAggiungereSquadre), posto(11).def("No")},
    {"NumeroSquadre", F(NumeroSquadre), N(NumeroSquadre), posto(12).def("8").req()},
    {"MaxExtracomunitari", F(MaxExtracomunitari), N(MaxExtracomunitari), posto(13).def("-1")},
    {"ObbligaSvincolo", F(ObbligaSvincolo), N(ObbligaSvincolo), posto(14).def("No")},
    {"CostoAcquistoP", F(CostoAcquistoP), N(CostoAcquistoP), posto(15).def("0")},
    {"CostoAcquistoD", F(CostoAcquistoD), N(CostoAcquistoD), posto(16).def("0")},
    {"CostoAcquistoC", F(CostoAcquistoC), N(CostoAcquistoC), posto(17).def("0")},
    {"CostoAcquistoA", F(CostoAcquistoA), N(CostoAcquistoA), posto(18).def("0")},
    {"CostoPrestitoP", F(CostoPrestitoP), N(CostoPrestitoP), posto(23).def("0").versione(4).esistenti("3")},
    {"CostoPrestitoD", F(CostoPrestitoD), N(CostoPrestitoD), posto(24).def("0").versione(4).esistenti("3")},
    {"CostoPrestitoC", F(CostoPrestitoC), N(CostoPrestitoC), posto(25).def("0").versione(4).esistenti("5")},
    {"CostoPrestitoA", F(CostoPrestitoA), N(CostoPrestitoA), posto(26).def("0").versione(4).esistenti("10")},
    {"CostoInfortunatoP", F(CostoInfortunatoP), N(CostoInfortunatoP), posto(19).def("0")},
    {"CostoInfortunatoD", F(CostoInfortunatoD), N(CostoInfortunatoD), posto(20).def("0")},
    {"CostoInfortunatoC", F(CostoInfortunatoC), N(CostoInfortunatoC), posto(21).def("0")},
    {"CostoInfortunatoA", F(CostoInfortunatoA), N(CostoInfortunatoA), posto(22).def("0")},
    {"GiocatoriDuplicati", F(GiocatoriDuplicati), N(GiocatoriDuplicati), posto(27).def("No")},
    {"RecuperaCrediti", F(RecuperaCrediti), N(RecuperaCrediti), posto(28).def("Yes")},
    {"PercentualeRecupero", F(PercentualeRecupero), N(PercentualeRecupero), posto(29).def("50")},
    // Added by later versions of the file, as their rows say.
    {"PercentualeRecuperoEstero", F(PercentualeRecuperoEstero), N(PercentualeRecuperoEstero),
     posto(41).def("0").conArchivio6().esistenti("50"), Lettura::Tollerante, 50, nullIntero(100), nullIntero(100)},
    {"PercentualeRecuperoEliminata", F(PercentualeRecuperoEliminata), N(PercentualeRecuperoEliminata),
     posto(42).def("0").versione(6).esistenti("50"), Lettura::Tollerante, 50, nullIntero(50), nullIntero(50)},
    {"RecuperaCreditiTutti",
     F(RecuperaCreditiTutti),
     N(RecuperaCreditiTutti),
     posto(37).versione(5),
     Lettura::Tollerante,
     0,
     {},
     kNullFalso},
    {"PercentualeRecuperoTutti", F(PercentualeRecuperoTutti), N(PercentualeRecuperoTutti),
     posto(38).def("0").versione(5), Lettura::Tollerante, 50, nullIntero(50), nullIntero(50)},
    {"LINoPrestito", F(LINoPrestito), N(LINoPrestito), posto(39).versione(5), Lettura::Tollerante, 0, {}, kNullFalso},
    {"ArrotondaPerEccesso",
     F(ArrotondaPerEccesso),
     N(ArrotondaPerEccesso),
     posto(40).versione(5),
     Lettura::Tollerante,
     0,
     {},
     kNullFalso},
    {"GestioneEconomicaStileGazzetta", F(GestioneEconomicaStileGazzetta), N(GestioneEconomicaStileGazzetta),
     posto(30).def("No").req()},
    {"CreditiIniziali", F(CreditiIniziali), N(CreditiIniziali), posto(31).def("240")},
    {"CreditiTotali", F(CreditiTotali), N(CreditiTotali), posto(32).def("300")},
    {"UnitaMinimaCrediti", F(UnitaMinimaCrediti), N(UnitaMinimaCrediti), posto(33)},
    {"UnGiocatoreCosto0", F(UnGiocatoreCosto0), N(UnGiocatoreCosto0), posto(34)},
    {"UtilizzaTutti6", F(UtilizzaTutti6), N(UtilizzaTutti6), posto(35)},
    {"Approssima", F(Approssima), N(Approssima), posto(36)},
    {"IDLega", F(IDLega), N(IDLega), posto(43).def("0").versione(6), Lettura::ConNull, 0, nullIntero(0), nullIntero(0)},
    {"VincoloML", F(VincoloML), N(VincoloML), posto(44).versione(8), Lettura::Semplice, 0, {}, nullIntero(0)},
    {"VincoloData", F(VincoloData), N(VincoloData), posto(45).versione(8), Lettura::ConNull, kPrimoGennaio1900,
     nullIntero(0), nullIntero(0)},
};
#undef F
#undef N

constexpr std::size_t kNumeroColonne = std::size(kColonne);

// The first checks a new column meets, when the tree is built.
static_assert(colonne::numeroCampi<cLega>() == kNumeroColonne,
              "every field of cLega (db/records/cLega.h) has one row in kColonne (db/settings/LeagueColumns.cpp), "
              "and every row a field of its own, its initial value the row's default; the row is the whole column, "
              "which every opening gives to older files: CONTRIBUTING.md, 'A column of a league table', then "
              "`ctest -R \"LeagueColumns|LeagueSetting|ColumnDefaults|Upgrade\"`");
static_assert(colonne::ogniCampoUnaVolta(kColonne), "two rows of kColonne fill the same field of cLega");
static_assert(colonne::indiciDaZeroSenzaBuchi(kColonne),
              "the numbers by index of kColonne are 0 to the last, each once: they are a contract with every caller "
              "of GetParametroLega, a new column takes the one after the last, named in ParametroLega "
              "(db/settings/LeagueSettingByIndex.h)");
static_assert(colonne::postiDaUnoSenzaBuchi(kColonne),
              "the places in the table of kColonne are 1 to the number of rows, each once: those of the stored "
              "league files stay, a new column takes the one after the last, where the opening adds it to them");
static_assert(colonne::lunghezzeDeiTesti(kColonne),
              "a text column of kColonne gives its greatest length, posto(n).testo(length), and no other column does");
static_assert(colonne::arriviNoti(kColonne),
              "a column of kColonne comes with a version whose upgrade step brings columns, .versione(4) to "
              ".versione(8), or with none: a new column leaves .versione() out, and every opening adds it to a file "
              "that lacks it, its stored rows given .esistenti(value)");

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

QStringList ValoriInizialiDiversiLega()
{
    return colonne::valoriInizialiDiversi<cLega>(ColonneLega(), "cLega", "db/records/cLega.h",
                                                 "db/settings/LeagueColumns.cpp");
}

} // namespace qvr
