/*
 * Holds the fixed table of the 33 statistics and the short word lists offered by the query grids,
 * and hands both out by position. Dato turns a field number into its row of the table, and
 * ElencoDati takes its titles from the same table, so a choice in a field list is one less than
 * the field number. The lists are built on first use and kept, so the references handed out stay
 * valid while the program runs. Other code works with positions in these lists, so their order
 * matters as much as their words.
 */
#include "views/queries/CatalogoStatistiche.h"

namespace qvr::interrogazioni {

namespace {
namespace THIS_FILE {

using T = TipoValore;

// The order is the numbering: kDatoNome is row 26, the constants from kDatoRuolo to
// kDatoFantasquadre are rows 30 to 33, and the table that converts old queries counts on the same
// places. A row inserted before "Nome" would shift them all.
constexpr std::array<VoceCatalogo, kNumeroDati> kCatalogo{{
    {"Affidabilità %", "Affidabilità %", "Aff%", "Affidabilita", T::Intero},
    {"Ammonizioni", "Ammonizioni", "A", "Amm", T::Intero},
    {"Assist", "Assist", "AS", "Assist", T::Intero},
    {"Autogol", "Autogol", "AG", "Autogol", T::Intero},
    {"Codice Giocatore", "Codice Giocatore", "COD", "CodiceDudud", T::Intero},
    {"Espulsioni", "Espulsioni", "E", "Esp", T::Intero},
    {"Fantamedia Casa", "Fantamedia Casa", "FMC", "FMC", T::Decimale},
    {"Fantamedia Fuori", "Fantamedia Fuori", "FMF", "FMF", T::Decimale},
    {"Fantamedia Totale", "Fantamedia Totale", "FMT", "FMT", T::Decimale},
    {"Fantamedia Dev.St.", "Fantamedia Dev.Standard", "FMDSt", "DevStFM", T::Decimale},
    {"Fantamedia Delta Squadra", "Fantamedia Delta Squadra", "FMDlt", "DeltaFM", T::Decimale},
    {"Fantamedia Andamento", "Fantamedia Andamento", "FMAnd", "FMAnd", T::Decimale},
    {"Fantamedia Rendimento", "Fantamedia Rendimento", "FMRnd", "RendimFM", T::Decimale},
    {"Fantamiliardi", "Fantamiliardi", "FMld", "CostoDudud", T::Intero},
    {"Gol fatti", "Gol fatti", "GF", "GolFatti", T::Intero},
    {"Gol fatti su rigore", "Gol fatti su rigore", "GFR", "GolFattiSuRigore", T::Intero},
    {"Gol subiti", "Gol subiti", "GS", "GolSubiti", T::Intero},
    {"Gol subiti su rigore", "Gol subiti su rigore", "GSR", "GolSubitiSuRigore", T::Intero},
    {"Mediavoto Casa", "Mediavoto Casa", "MVC", "MVC", T::Decimale},
    {"Mediavoto Fuori", "Mediavoto Fuori", "MVF", "MVF", T::Decimale},
    {"Mediavoto Totale", "Mediavoto Totale", "MVT", "MVT", T::Decimale},
    {"Mediavoto Dev.St.", "Mediavoto Dev.Standard", "MVDSt", "DevStMV", T::Decimale},
    {"Mediavoto Delta Squadra", "Mediavoto Delta Squadra", "MVDlt", "DeltaMV", T::Decimale},
    {"Mediavoto Andamento", "Mediavoto Andamento", "MVAnd", "MVAnd", T::Decimale},
    {"Mediavoto Rendimento", "Mediavoto Rendimento", "MVRnd", "RendimMV", T::Decimale},
    {"Nome", "Nome", "Nome", "Nome", T::Testo},
    {"Presenze", "Presenze", "P", "Presenze", T::Intero},
    {"Rig. parati", "Rigori parati", "RP", "RigPar", T::Intero},
    {"Rig. sbagliati", "Rigori sbagliati", "RS", "RigSba", T::Intero},
    {"Ruolo", "Ruolo", "R", "Ruolo", T::Ruolo},
    {"Squadra", "Squadra", "Sq", "Squadra", T::SquadraA},
    {"Tesserato", "Tesserato", "T", "MarkTesserato", T::SiNo},
    {"T. In Fantasquadra", "Tesserato In Fantasquadra", "TIn", "Fantasquadre", T::Fantasquadra},
}};

QStringList elenco(std::initializer_list<const char *> voci)
{
    QStringList l;
    for (const char *v : voci)
        l << QString::fromUtf8(v);
    return l;
}

} // namespace THIS_FILE
} // namespace

// Fields count from 1 and the array from 0, so Dato(26) reads element 25, "Nome". For a number
// outside 1 to 33, at() throws std::out_of_range; 0 becomes a huge index and throws too.
const VoceCatalogo &Dato(int dato) { return THIS_FILE::kCatalogo.at(std::size_t(dato - 1)); }

const QStringList &ElencoDati()
{
    static const QStringList titoli = [] {
        QStringList l;
        for (const VoceCatalogo &v : THIS_FILE::kCatalogo)
            l << QString::fromUtf8(v.titoloElenco);
        return l;
    }();
    return titoli;
}

const QStringList &ElencoLogEst()
{
    static const QStringList l = THIS_FILE::elenco({"E", "E NON", "O", "O NON"});
    return l;
}
const QStringList &ElencoLogInt()
{
    // "---" has to stay at position 4, kLogIntNessuno; the four before it match ElencoLogEst place
    // by place.
    static const QStringList l = THIS_FILE::elenco({"E", "E NON", "O", "O NON", "---"});
    return l;
}
const QStringList &ElencoOperatori()
{
    // ComponiSQL picks the SQL operator by these positions, so its own table must change together
    // with this list.
    static const QStringList l = THIS_FILE::elenco({">", ">=", "<", "<=", "=", "<>"});
    return l;
}
const QStringList &ElencoOrdine()
{
    // Position 1 is what adds DESC to a sort key.
    static const QStringList l = THIS_FILE::elenco({"Crescente", "Decrescente"});
    return l;
}
const QStringList &ElencoRuoli()
{
    // Position plus one is the role number in the statement: "CENT" is at 2 and becomes 3.
    static const QStringList l = THIS_FILE::elenco({"PORT", "DIFE", "CENT", "ATTA"});
    return l;
}
const QStringList &ElencoSiNo()
{
    static const QStringList l = THIS_FILE::elenco({"No", "Si"});
    return l;
}

} // namespace qvr::interrogazioni
