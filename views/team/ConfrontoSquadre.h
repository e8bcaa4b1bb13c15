#pragma once
// The marks of the team statistics comparison: in each row the highest value is marked and
// the lowest too, each as a whole row of columns (column 1 the window's own team).
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace qvr {

enum class SegnoEstremo { Nessuno, Massimo, Minimo };

// How a text cell gives its value: the whole text, the text before the first ":" (the
// opponent rows) or before the first "(" (the count rows).
enum class ValoreCella { Intero, PrimaDeiDuePunti, PrimaDellaParentesi };

// A cell's value: the chosen part, trimmed, when it is a number in the program's number form
// (its decimal symbol); 0 otherwise.
double ValoreCellaConfronto(const QString &testo, ValoreCella modo);

// The marks of one text row: ties mark every column concerned; all values equal mark every
// column as highest. The highest starts at -100000000 for whole texts and 0 for the others.
QList<SegnoEstremo> SegniRiga(const QStringList &celle, ValoreCella modo);

// The best-win row (first key goals scored, second goals conceded) and the worst-defeat row
// (first key goals conceded, second goals scored): the top column has the highest first key
// and among those the fewest of the second; the bottom column the lowest first key and among
// those the most of the second; the last of equal columns wins. A column without such a
// match (no first key) takes no part.
QList<SegnoEstremo> SegniPartitaEstrema(const QList<std::optional<int>> &primaChiave, const QList<int> &secondaChiave);

} // namespace qvr
