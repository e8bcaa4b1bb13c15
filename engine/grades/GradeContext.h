#pragma once
// What the grade and fantasy-point calculations read beyond their arguments: the default
// competition's grade settings and event points, the event points of other competitions,
// the league's rounding choice, the start-up's "-trabmethod" switch and the flat-6 marks of
// the archive.
//
// A plain value: tests and benchmarks fill it by hand, the program builds it from the open
// league (ContestoDaLega). The calculations never read storage themselves, so they can be
// checked against independent calculations.
#include "common/Numbers.h"
#include "db/settings/DefaultCompetition.h"

#include <QtGlobal>

#include <array>
#include <functional>

namespace qvr {

// The points of the nineteen events of one competition, by the index GetPuntiAzione uses:
// 12 PAzGolFattoP ... 30 PAzPort0Gol.
struct PuntiAzione
{
    std::array<double, 19> valori{};

    // `indice` from 12 to 30 (the calculations use only these).
    double operator()(int indice) const { return valori[std::size_t(indice - 12)]; }
    double &operator[](int indice) { return valori[std::size_t(indice - 12)]; }

    static PuntiAzione daCompetizione(const cCompetizione &c);
    // The points of a league without competitions.
    static PuntiAzione senzaCompetizioni();
};

struct ContestoVoti
{
    // The cached grade settings of the league's default competition.
    ImpostazioniVoto predefinita;
    PuntiAzione puntiPredefiniti = PuntiAzione::senzaCompetizioni();
    // The league setting Approssima, as Arrotonda3Decimali takes it.
    bool approssima = false;
    // Start-up switch "-trabmethod": drop the farthest of three grades where a source
    // selection is chosen or a match is computed.
    bool scartaVotoLontano = false;
    // The league setting UtilizzaTutti6, for the callers that pass it on.
    bool utilizzaTutti6 = false;

    // The points of a competition by its identifier; unset: the default competition's.
    std::function<PuntiAzione(qint32 idCompetizione)> puntiCompetizione;
    // True when grade source `fonte` gave every player of the Serie A team a flat 6 on the
    // matchday; unset: no flat 6 anywhere.
    std::function<bool(qint32 idSquadra, qint16 giornata, qint16 fonte)> esisteTutti6;

    double punti(int indice) const { return puntiPredefiniti(indice); }
    // A figure rounded to three decimals as the league's setting asks.
    double arrotonda3(double x) const { return Arrotonda3Decimali(x, approssima); }
    PuntiAzione puntiDi(qint32 idCompetizione) const
    {
        return puntiCompetizione ? puntiCompetizione(idCompetizione) : puntiPredefiniti;
    }
    bool tutti6(qint32 idSquadra, qint16 giornata, qint16 fonte) const
    {
        return esisteTutti6 && esisteTutti6(idSquadra, giornata, fonte);
    }
};

// A grade or a fantasy score as a sum and the number of terms in it.
struct SommaVoti
{
    double Somma = 0;
    qint16 NumeroVoti = 0;
};

} // namespace qvr
