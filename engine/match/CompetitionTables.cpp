/*
 * Converts a competition's band tables and goal rule thresholds into the form that lookups compare
 * against, passing every limit through the same rounding and normalisation. PreparaTabelle builds
 * the whole set with the smaller functions above it.
 */
#include "engine/match/CompetitionTables.h"

#include "db/records/cCompetizione.h"
#include "engine/match/Decimals.h"
#include "engine/match/ModifierBands.h"

#include <algorithm>

namespace qvr {

FascePronte PreparaFasce(const QList<cFascia> &fasce, bool approssima)
{
    const Arrotondamento r(approssima);
    FascePronte pronte;
    pronte.reserve(fasce.size());
    // Only the limits are rounded; the band's value is copied as it stands, and the bands keep
    // their order.
    for (const cFascia &f : fasce)
        pronte.append({FormaNormale(r(f.Min)), FormaNormale(r(f.Max)), f.Valore});
    return pronte;
}

FasceNumeroPronte PreparaFasceNumero(const QList<cFascia> &fasce, bool approssima)
{
    FasceNumeroPronte pronte;
    pronte.fasce = PreparaFasce(fasce, approssima);
    // The values come from the bands just prepared, so `fasce` must be filled first.
    for (int numero = 0; numero < FasceNumeroPronte::kNumeri; ++numero)
        pronte.perNumero[size_t(numero)] = ValoreFascia(pronte.fasce, numero);
    return pronte;
}

SoglieGolPronte PreparaSoglieGol(const cCompetizione &c, bool approssima)
{
    const Arrotondamento r(approssima);
    const auto N = [&r](double x) { return FormaNormale(r(x)); };
    // The initialisers are matched by position and all are doubles, so a swapped pair would still
    // compile: keep them in the order of the struct's fields.
    return SoglieGolPronte{N(c.RegolaDiff4Valore),  N(c.RegolaMin60Valore),  N(c.RegolaMin60Delta),
                           N(c.RegolaDiff10Valore), N(c.RegolaDelta3Valore), N(c.RegolaMin59Valore),
                           N(c.RegolaMin59Almeno),  N(c.RegolaMin59Delta)};
}

TabellePronte PreparaTabelle(const cCompetizione &c, const TabelleCompetizione &t, bool approssima)
{
    TabellePronte p;
    p.approssima = approssima;
    p.gol = PreparaFasce(t.gol, approssima);
    p.golSupple = PreparaFasce(t.golSupple, approssima);
    p.portiere = PreparaFasce(t.portiere, approssima);
    p.difesa = PreparaFasce(t.difesa, approssima);
    p.numDifensori = PreparaFasceNumero(t.numDifensori, approssima);
    p.centrocampoMedia = PreparaFasce(t.centrocampoMedia, approssima);
    p.centrocampoDiffe = PreparaFasce(t.centrocampoDiffe, approssima);
    p.numCentrocampisti = PreparaFasceNumero(t.numCentrocampisti, approssima);
    p.soglieGol = PreparaSoglieGol(c, approssima);
    // One non-zero modifier on either side is enough: Modif 0 with ModifAvv -1 gives true, while
    // an empty list gives false.
    p.moduliModificati = std::any_of(t.moduliAmmessi.begin(), t.moduliAmmessi.end(),
                                     [](const cModuloAmmesso &m) { return m.Modif != 0 || m.ModifAvv != 0; });
    return p;
}

} // namespace qvr
