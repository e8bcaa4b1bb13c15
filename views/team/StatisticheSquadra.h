#pragma once
// The rows of the team window's statistics tab: fifty figures of a fantasy team, one a row,
// with their labels, tips, colour bands and the forms their cells are written in, the rows
// of the rules the default competition does not use, and how each row is ranked when teams
// are compared.
#include "views/team/ConfrontoSquadre.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace qvr {

class LeagueDb;
struct StatisticheFantasquadra;

inline constexpr int kRigheStatisticheSquadra = 50;

// The label of row 1 to 50 ("PMed" ... "MPer3A"); empty outside.
QString EtichettaStatisticaSquadra(int riga);
// The tip over the label of rows 1 to 32; empty for the other rows.
QString SuggerimentoStatisticaSquadra(int riga);
// The background of a row's band as 0xRRGGBB; 0 outside 1-50.
quint32 FasciaStatisticaSquadra(int riga);

// The rule flags of the default competition, in this order: goalkeeper, defence, midfield
// and attack modifiers, formation modifiers, special rules 1 to 3.
enum RegolaStatistica {
    RegolaModPortiere,
    RegolaModDifesa,
    RegolaModCentrocampo,
    RegolaModAttacco,
    RegolaModModulo,
    RegolaSpeciale1,
    RegolaSpeciale2,
    RegolaSpeciale3,
    kRegoleStatistiche
};
using RegoleStatistiche = std::array<bool, kRegoleStatistiche>;

// Read from the default competition as stored now; all false when the league has none.
// Storage errors reach the caller.
RegoleStatistiche LeggiRegoleStatistiche(LeagueDb &db);
// Rows 1 to 34 always; the pairs 35-36 ... 49-50 only when their rule is used.
bool RigaStatisticaUsata(const RegoleStatistiche &regole, int riga);

// One cell: a number (the grid keeps it as a number), a text, or empty.
struct CellaStatistica
{
    std::optional<double> numero;
    QString testo;
    // What the cell shows: the number in the program's form, else the text.
    QString mostrato() const;
    bool operator==(const CellaStatistica &) const = default;
};

// A match's goals for the goal store: scored by the team, conceded.
struct GolPartita
{
    int fatti = 0;
    int subiti = 0;
    bool operator==(const GolPartita &) const = default;
};

// A team's column: the fifty cells (index 0 is row 1) and, for the best-win and worst-defeat
// rows, the goals of that match (none when the row is empty).
struct ColonnaStatisticheSquadra
{
    std::array<CellaStatistica, kRigheStatisticheSquadra> celle;
    std::optional<GolPartita> vittoria;
    std::optional<GolPartita> sconfitta;
};

// The column of a team's statistics. The rows of a rule not in use stay empty; the rounded
// rows go through the league's rounding choice `approssima`.
ColonnaStatisticheSquadra ColonnaStatisticheSquadraDa(const StatisticheFantasquadra &s, const RegoleStatistiche &regole,
                                                      bool approssima);

// How a row is ranked across the columns: by its text (whole, before ":" or before "("), or
// by the goals of the best win or of the worst defeat.
enum class ConfrontoRiga { Testo, Vittoria, Sconfitta };
ConfrontoRiga ConfrontoRigaStatistica(int riga);
ValoreCella ValoreRigaStatistica(int riga);

// The fantasy team an entry key names ("L12" → 12): the key without its first character,
// trimmed; 0 when that is no number.
qint32 IDSquadraDaChiave(const QString &chiave);

} // namespace qvr
