#pragma once
// The scrolling bar of the market window: every team's credits left (T), the most it may bid
// for one player (M), the players it still has to buy (NG) and the roles it has not filled,
// as the bar options choose; and the rotation that scrolls it.
#include "league/MarketRules.h"

#include <QList>
#include <QString>

#include <array>

namespace qvr {

class LeagueDb;
struct Opzioni;
struct cFantasquadra;

struct FigureSquadra
{
    qint32 T = 0;
    qint32 M = 0;
    int NG = 0;
    std::array<int, 4> mancanti{0, 0, 0, 0}; // P, D, C, A; negative when over the size
};
// From the team's credits left and its roster (element 0 unused). The phase is the window's.
FigureSquadra CalcolaFigureSquadra(const RegoleMercato &r, qint32 tot, const QList<RigaRosa> &rosa, bool inAsta);

// The bar options as the bar reads them.
struct OpzioniBarra
{
    bool Sq = true, Abbre = false, Pres = false, Tot = true, Max = true, NGioc = true, Ruoli = true;
    static OpzioniBarra Da(const Opzioni &o);
};
// One team's piece of the bar, followed by `separatore` (" - " in the bar).
QString ParteBarra(const OpzioniBarra &o, const QString &nome, const QString &presidente, const FigureSquadra &f,
                   const QString &separatore = QStringLiteral(" - "));
// The whole bar for the teams given, in their order.
QString TestoBarra(LeagueDb &db, const RegoleMercato &r, const QList<cFantasquadra> &squadre, bool inAsta,
                   const OpzioniBarra &o);

// The text rotated to start at the 1-based position p.
QString RuotaTesto(const QString &testo, int p);
// The next position: p + 1, back to 1 when it reaches the text's length.
int AvanzaPosizione(int p, int lunghezza);
// The tick of a speed: 550 - 50 x speed ms; a speed outside 1 to 10 counts as 5.
int IntervalloBarra(int velocita);

} // namespace qvr
