#pragma once
// The openers of the league list: a league of the list opened (CaricaLega) and made the
// current one. Closing it again is the open league's own (LeagueDb::ChiudiLegaCorrente).
#include <QString>

namespace qvr {

class LeagueDb;

// By league file ("data\" and the name, compared trimmed and ignoring case; the last match
// wins) or by position. Without `saltaViste` the by-name opener reopens the views saved for
// the league when the option asks. A file the list left out because it cannot be read is
// reported as damaged and not opened.
void ApriLegaPerNome(LeagueDb &db, const QString &fileLega, bool saltaViste = false);
bool ApriLegaPerIndice(LeagueDb &db, qint16 indice);

} // namespace qvr
