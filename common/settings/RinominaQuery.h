#pragma once
// The built-in statistics queries ship in the data folder's Query folder under the numbers
// "1" to "32", four files each (".qry", ".ord", ".vis", ".int"), with the marker
// "Rename!.txt" beside them. At the next start every numbered set takes its title, replacing
// a set of that title, and the marker goes. The program never writes the marker itself.
#include <QString>

namespace qvr {

class CartellaDati;

struct EsitoRinominaQuery
{
    bool ok = true;
    QString errore; // the file that could not be deleted or renamed
};

// Does nothing without a Query folder. A numbered file that is missing is skipped (and the
// titled file it would replace is kept), so a partial set never leaves the marker behind to
// fail every later start. On a real failure (a file that cannot be deleted or renamed) it
// stops and keeps the marker, for the start-up to report. With or without the marker, a
// titled set whose key `Nome` still holds its number (renamed by earlier releases, which
// left the key alone) gets its title there.
EsitoRinominaQuery RinominaQueryStatistiche(const CartellaDati &cartella);

// Gives the numbered set `numero` of `cartellaQuery` the title `titolo` (both trimmed). The
// query file's key `Nome` becomes the title too when it still holds the number (sets
// shipped by earlier releases), since the query window loads a query under that key.
EsitoRinominaQuery RinominaQuery(const QString &cartellaQuery, const QString &numero, const QString &titolo);

// The shipped statistics queries: their count, and the title of number 1 to that count
// (empty for any other number).
inline constexpr int kQueryStatistiche = 32;
QString TitoloQueryStatistica(int numero);

} // namespace qvr
