#pragma once
// The formations of a line-up as the line-up window shows them: the text " 4 - 4 - 2", the
// choice of the formation that holds a set of starters, the role band of each of the eleven
// starter rows, and where each place stands on the pitch picture.
#include "db/records/cModulo.h"

#include <QList>
#include <QPoint>
#include <QString>

#include <array>
#include <optional>

namespace qvr::formazioni {

// Role codes of a line-up row.
enum Ruolo : int { Nessuno = 0, Portiere = 1, Difensore = 2, Centrocampista = 3, Attaccante = 4 };

// " D - C - A": a blank, then defenders, midfielders and forwards joined by " - ".
QString TestoModulo(const cModulo &modulo);
// The three digits of a formation text (trimmed; characters 1, 5 and 9); nullopt when the text
// is too short or one of them is not a digit.
std::optional<cModulo> LeggiTestoModulo(const QString &testo);

// The first formation of `moduli` (in their order) that holds the starters: at most one
// goalkeeper and, per outfield role, no more starters than the formation has; -1 when none
// fits or the list is empty.
int ScegliModulo(const QList<cModulo> &moduli, int portieri, int difensori, int centrocampisti, int attaccanti);

// The role band of starter rows 1 to 11 (element 0 is row 1) under a formation: row 1 the
// goalkeeper, then the defenders, the midfielders and the forwards; rows beyond the
// formation's ten outfield players have no band.
std::array<int, 11> BandeModulo(const cModulo &modulo);

// The centre of each place 1 to 11 (element 0 is place 1) on the pitch, in twips from its
// top-left corner (the pitch is 3672 x 5232); nullopt for a formation that is none of the
// sixteen the pitch knows. The goalkeeper's place is the same in every formation.
std::optional<std::array<QPoint, 11>> PostiModulo(const cModulo &modulo);
inline constexpr QPoint kPostoPortiere{1812, 4572};
inline constexpr int kLarghezzaCampo = 3672;
inline constexpr int kAltezzaCampo = 5232;

} // namespace qvr::formazioni
