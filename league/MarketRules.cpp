/*
 * Computes the market's limits, credit figures and recovery percentages from one snapshot of the
 * league's settings. Only Leggi reads the database; the other functions work on their arguments
 * alone, so a changed setting takes effect with the next Leggi. Credit amounts are worked out in
 * 64 bits and brought back to 32 through SommaLimitata.
 */
#include "league/MarketRules.h"

#include "common/Numbers.h"
#include "db/settings/LeagueSettingByIndex.h"

#include <cmath>
#include <limits>

namespace qvr {

namespace {
namespace THIS_FILE {

qint16 percentuale(const ValoreVariant &v, qint16 seNulla)
{
    return v.isNull() || v.isEmpty() ? seNulla : qint16(v.toInt());
}

// Roles 1 to 4 map to indexes 0 to 3. Any other role, such as the 0 RuoloDaColore gives for an
// unknown colour, yields 0 instead of reading outside the array.
template <typename T>
T diRuolo(const std::array<T, 4> &valori, int ruolo)
{
    return ruolo >= 1 && ruolo <= 4 ? valori[size_t(ruolo - 1)] : T(0);
}

} // namespace THIS_FILE
} // namespace

RegoleMercato RegoleMercato::Leggi(LeagueDb &db)
{
    RegoleMercato r;
    auto p = [&](int i) { return GetParametroLega(db, i); };
    r.VincoloML = p(ParametroLega::VincoloML).toBool();
    const ValoreVariant data = p(ParametroLega::VincoloData);
    // A setting that holds no date becomes a day long past, so with VincoloML on DopoDataLimite
    // treats the deadline as expired.
    r.VincoloData = data.tipo() == ValoreVariant::Tipo::Date ? data.toDate() : QDate(1899, 12, 30);
    r.GestioneEconomicaStileGazzetta = p(ParametroLega::GestioneEconomicaStileGazzetta).toBool();
    r.MaxExtracomunitari = qint16(p(ParametroLega::MaxExtracomunitari).toInt());
    r.RoseLibere = p(ParametroLega::RoseLibere).toBool();
    r.GiocatoriDuplicati = p(ParametroLega::GiocatoriDuplicati).toBool();
    r.UnGiocatoreCosto0 = p(ParametroLega::UnGiocatoreCosto0).toBool();
    r.UnitaMinimaCrediti = p(ParametroLega::UnitaMinimaCrediti).toInt();
    r.ObbligaSvincolo = p(ParametroLega::ObbligaSvincolo).toBool();
    r.RecuperaCrediti = p(ParametroLega::RecuperaCrediti).toBool();
    r.PercentualeRecupero = THIS_FILE::percentuale(p(ParametroLega::PercentualeRecupero), 0);
    r.PercentualeRecuperoEstero = THIS_FILE::percentuale(p(ParametroLega::PercentualeRecuperoEstero), 100);
    r.PercentualeRecuperoEliminata = THIS_FILE::percentuale(p(ParametroLega::PercentualeRecuperoEliminata), 50);
    r.RecuperaCreditiTutti = p(ParametroLega::RecuperaCreditiTutti).toBool();
    r.PercentualeRecuperoTutti = THIS_FILE::percentuale(p(ParametroLega::PercentualeRecuperoTutti), 50);
    r.ArrotondaPerEccesso = p(ParametroLega::ArrotondaPerEccesso).toBool();
    r.LINoPrestito = p(ParametroLega::LINoPrestito).toBool();
    // The settings of a group are addressed as the first one's index plus k, so the four must stay
    // consecutive and in role order.
    for (int k = 0; k < 4; ++k) {
        r.DimensioniRosa[size_t(k)] = qint16(p(ParametroLega::GiocatoriInRosaP + k).toInt());
        r.CostoAcquisto[size_t(k)] = p(ParametroLega::CostoAcquistoP + k).toInt();
        r.CostoInfortunato[size_t(k)] = p(ParametroLega::CostoInfortunatoP + k).toInt();
        r.CostoPrestito[size_t(k)] = p(ParametroLega::CostoPrestitoP + k).toInt();
    }
    r.CreditiIniziali = p(ParametroLega::CreditiIniziali).toInt();
    r.CreditiTotali = p(ParametroLega::CreditiTotali).toInt();
    r.PossibileAggiungereSquadre = p(ParametroLega::PossibileAggiungereSquadre).toBool();
    return r;
}

qint32 RegoleMercato::CostoAcquistoRuolo(int ruolo) const { return THIS_FILE::diRuolo(CostoAcquisto, ruolo); }
qint32 RegoleMercato::CostoInfortunatoRuolo(int ruolo) const { return THIS_FILE::diRuolo(CostoInfortunato, ruolo); }
qint32 RegoleMercato::CostoPrestitoRuolo(int ruolo) const { return THIS_FILE::diRuolo(CostoPrestito, ruolo); }

qint32 SommaLimitata(qint64 valore)
{
    constexpr qint64 minimo = std::numeric_limits<qint32>::min();
    constexpr qint64 massimo = std::numeric_limits<qint32>::max();
    return qint32(qBound(minimo, valore, massimo));
}

// Without fixed roster sizes one place is reported free however many rows there are. Otherwise
// sizes 3, 8, 8 and 6 with 23 rows leave 2, and a roster over its size gives a negative number.
qint16 ContaPostiLiberi(const RegoleMercato &r, int righeInRosa)
{
    if (r.RoseLibere)
        return 1;
    int somma = 0;
    for (qint16 d : r.DimensioniRosa)
        somma += d;
    return qint16(somma - righeInRosa);
}

qint32 CalcolaMassimoAcquisto(const RegoleMercato &r, qint32 tot, bool inAsta, qint16 postiLiberi,
                              bool haGiocatoreCosto0)
{
    if (!inAsta)
        return tot;
    const qint64 u = r.UnitaMinimaCrediti;
    // One minimum unit is held back for each place still to fill after this purchase, and one
    // fewer while the free player is still to be taken. With 100 credits, 5 places and a unit of 1
    // the limit is 96, or 97 with that allowance.
    const qint64 riservati = (r.UnGiocatoreCosto0 && !haGiocatoreCosto0) ? postiLiberi - 2 : postiLiberi - 1;
    const qint64 m = qint64(tot) - riservati * u;
    // With one place left and the allowance unused the reserve is -1 units; the cap keeps the
    // limit from exceeding the credits held.
    return SommaLimitata(qMin<qint64>(m, tot));
}

FigureCrediti CalcolaFigureCrediti(qint64 base, qint64 somma)
{
    FigureCrediti f;
    f.tot = SommaLimitata(base + somma);
    // A zero base counts as nothing spent, which avoids the division and shows a full bar. With
    // base 500 and sum -200, 40 percent is spent and 60 remains, so the image is Verde; exactly 50
    // is Gialla and exactly 20 is Rossa.
    const qint64 speso = base == 0 ? 0 : qint64(std::nearbyint(double(std::llabs(somma)) * 100.0 / double(base)));
    const qint64 rimasto = 100 - speso;
    // A negative base has no share left to show.
    if (base >= 0 && rimasto >= 0 && rimasto <= 100) {
        f.barra = int(rimasto);
        f.immagine = rimasto <= 20 ? FigureCrediti::Rossa
                     : rimasto > 50 ? FigureCrediti::Verde
                                    : FigureCrediti::Gialla;
    }
    return f;
}

qint32 CreditiRecuperati(qint32 costoAcq, int percentuale, bool perEccesso)
{
    // The sign is dropped, so a cost recorded as a negative amount recovers the same credits.
    // Multiplying before dividing leaves the fraction to ArrotondaIntero: 15 at 50 percent reaches
    // it as 7.5.
    const double prodotto = double(std::llabs(qint64(costoAcq)) * percentuale);
    return SommaLimitata(qint64(ArrotondaIntero(prodotto / 100.0, perEccesso)));
}

SquadraSpeciale CategoriaSquadra(const QString &nomeSquadraA)
{
    const QString n = nomeSquadraA.trimmed().toUpper();
    if (n == QLatin1String("{SERIE MINORE}"))
        return SquadraSpeciale::SerieMinore;
    if (n == QLatin1String("{SERIE ESTERA}"))
        return SquadraSpeciale::SerieEstera;
    if (n == QLatin1String("{ELIMINATA}"))
        return SquadraSpeciale::Eliminata;
    return SquadraSpeciale::Nessuna;
}

// No value means that nothing is recovered, which is distinct from a recovery at 0 percent.
// Ordinary teams depend on RecuperaCreditiTutti, the three special ones on RecuperaCrediti.
std::optional<int> PercentualeRecuperoPer(const RegoleMercato &r, SquadraSpeciale categoria)
{
    switch (categoria) {
    case SquadraSpeciale::Nessuna:
        return r.RecuperaCreditiTutti ? std::optional<int>(r.PercentualeRecuperoTutti) : std::nullopt;
    case SquadraSpeciale::SerieMinore:
        return r.RecuperaCrediti ? std::optional<int>(r.PercentualeRecupero) : std::nullopt;
    case SquadraSpeciale::Eliminata:
        return r.RecuperaCrediti ? std::optional<int>(r.PercentualeRecuperoEliminata) : std::nullopt;
    case SquadraSpeciale::SerieEstera:
        return r.RecuperaCrediti ? std::optional<int>(r.PercentualeRecuperoEstero) : std::nullopt;
    }
    return std::nullopt;
}

MassimiTrattativa CalcolaMassimiTrattativa(const RegoleMercato &r, const DatiTrattativa &d)
{
    MassimiTrattativa m;
    if (r.RoseLibere) {
        m.paga = d.tot1;
        m.riceve = d.tot2;
        return m;
    }
    const qint64 u = r.UnitaMinimaCrediti;
    // Each side may also spend what the other is offering, so changing one amount moves the other
    // side's maximum.
    const qint64 disponibile1 = qint64(d.tot1) + d.riceve;
    const qint64 disponibile2 = qint64(d.tot2) + d.paga;
    if (d.inAsta) {
        // Places free once the trade is done: selling 2 and buying 1 with 3 free gives 4. With a
        // unit of 1 and 60 credits available the maximum is 56, or 57 if the free player is still
        // to come. The floor at 0 stops an overfull roster from adding credits.
        const qint64 p1 = qint16(d.venduti - d.acquistati + d.posti1);
        const qint64 p2 = qint16(d.acquistati - d.venduti + d.posti2);
        const qint64 z1 = (r.UnGiocatoreCosto0 && !d.haCosto0Sq1) ? 1 : 0;
        const qint64 z2 = (r.UnGiocatoreCosto0 && !d.haCosto0Sq2) ? 1 : 0;
        m.paga = SommaLimitata(disponibile1 - qMax<qint64>(0, (p1 - z1) * u));
        m.riceve = SommaLimitata(disponibile2 - qMax<qint64>(0, (p2 - z2) * u));
    } else {
        // Outside the auction only the places opened by the trade itself are reserved for. The
        // side that gains players has a negative difference, which is ignored rather than added to
        // its credits.
        const qint64 d1 = qint64(d.venduti - d.acquistati) * u;
        const qint64 d2 = qint64(d.acquistati - d.venduti) * u;
        m.paga = SommaLimitata(d1 < 0 ? disponibile1 : disponibile1 - d1);
        m.riceve = SommaLimitata(d2 < 0 ? disponibile2 : disponibile2 - d2);
    }
    return m;
}

qint16 GiornataInizioInfortunio(qint16 ultimaGiocata, qint16 ultimaDiA)
{
    // Equal matchdays give that same one, 12 and 12 giving 12; when they differ the result is the
    // one after the first, so 12 and 13 give 13.
    return ultimaGiocata == ultimaDiA ? ultimaGiocata : qint16(ultimaGiocata + 1);
}

bool DopoDataLimite(const RegoleMercato &r, const QDate &giorno)
{
    // The deadline day still counts as in time, since daysTo gives 0 there; the day after is the
    // first to return true.
    return r.VincoloML && r.VincoloData.daysTo(giorno) >= 1;
}

QString TestoContrattoMercato(qint16 annoDiContratto)
{
    if (annoDiContratto == -1)
        return QStringLiteral("Inf");
    if (annoDiContratto == -2)
        return QStringLiteral("Pres");
    // Youth codes are 100 + n, so 103 reads "P3".
    if (annoDiContratto > 100)
        return QStringLiteral("P") + QString::number(annoDiContratto - 100);
    return QString::number(annoDiContratto);
}

// RuoloDaColore searches these same values to get the role back, so the four must stay distinct;
// the match is exact, with no tolerance for extra alpha bits.
qint32 ColoreRuolo(int ruolo)
{
    switch (ruolo) {
    case 1: return 0x808000;
    case 2: return 0x008000;
    case 3: return 0x800000;
    case 4: return 0x000080;
    default: return -1;
    }
}

int RuoloDaColore(qint32 rgb)
{
    for (int ruolo = 1; ruolo <= 4; ++ruolo)
        if (rgb == ColoreRuolo(ruolo))
            return ruolo;
    return 0;
}

std::array<qint16, 5> OrdineListaDaTesto(const QString &testo)
{
    const QString t = testo.trimmed();
    std::array<qint16, 5> ordine{4, 3, 2, 0, 1};
    if (t.size() != 5)
        return ordine;
    // Digits are collected apart from the default, so a bad character halfway returns the whole
    // default order and never a mixture.
    std::array<qint16, 5> letto{};
    for (int k = 0; k < 5; ++k) {
        const QChar c = t.at(k);
        if (c < QLatin1Char('0') || c > QLatin1Char('4'))
            return ordine;
        letto[size_t(k)] = qint16(c.unicode() - '0');
    }
    return letto;
}

// Gives the form OrdineListaDaTesto reads back, provided each value is a single digit from 0 to 4:
// the default order becomes "43201".
QString TestoOrdineLista(const std::array<qint16, 5> &ordine)
{
    QString t;
    for (qint16 k : ordine)
        t += QString::number(k);
    return t;
}

} // namespace qvr
