#pragma once
// Extra time of a level knock-out tie: one bench defender, midfielder and forward per side
// (or the official reserve for extra time), their totals turned into extra-time goals through
// the competition's own band table, and the low-score rule below 18.
#include "engine/match/Decimals.h"
#include "engine/match/MatchTypes.h"

#include <QList>
#include <QString>

#include <array>

namespace qvr {

struct cCompetizione;
struct cFascia;

struct EsitoSupplementari
{
    // Per side: slot 0 the defender, 1 the midfielder, 2 the forward.
    std::array<std::array<PostoSupplementari, 3>, 2> posti{};
    // Per side: the rows that played extra time, in slot order (official reserves left out).
    std::array<QList<qint16>, 2> giocatori;
    std::array<qint16, 2> gol{};
    FoglioSupplementari foglio;
};

// The side's bench player of the role (2, 3 or 4) for extra time: the lowest bench number that
// holds a graded player of the role who is not on the pitch (the later row wins at one number);
// 0 when none. Starters and players not in the line-up are never chosen.
qint16 CercaRiservaSupplementari(const FormazioneCalcolo &righe, const PostiLato &posti, int ruolo);

// Computes extra time and adds its goals to `gol`. `votoDufficioTS`: the competition's
// official grade for extra time. The bands must not be empty (the caller checks).
void CalcolaSupplementari(const cCompetizione &c, double votoDufficioTS, const QList<cFascia> &fasceSupple,
                          qint32 tipo, const QString &nomeCasa, const QString &nomeFuori,
                          const FormazioneCalcolo &casa, const FormazioneCalcolo &fuori, const TabellePosti &t,
                          std::array<qint16, 2> &gol, EsitoSupplementari &esito, AvvisiIncontro *avvisi,
                          const Arrotondamento &r);

} // namespace qvr
