#pragma once
// A roll of honour of five seasons for the open league, and an older league file of DATA
// with a roll of its own, for the tests and benchmarks of the roll-of-honour window.
//
// The roll here: competitions "Campionato" (linked to the league's first competition),
// "Coppa" and "Supercoppa"; six teams "Alfa" to "Zeta" ("Alfa" to "Gamma" linked to the
// league's first three teams); seasons 1 to 5 in the years 2002 to 2006: the championship
// ranks all six every season, the cup its final two, the super cup only its winner in
// seasons 4 and 5.
#include "db/records/cAlbo.h"

#include <QList>
#include <QString>

#include <QStringList>

namespace qvr {
class LeagueDb;
namespace dao {
class Database;
}
}

namespace qvr::test {

class LeagueFactory;

// A placing by its key and position.
cAlboPosizione PosizioneAlbo(qint32 competizione, qint32 squadra, qint16 posizione, qint16 anno, qint16 stagione);

struct AlboStagioni
{
    QList<cAlboCompetizione> competizioni; // in the order above, with their IDs
    QList<cAlboFantasquadra> squadre;
    int posizioni = 0;

    static AlboStagioni riempi(LeagueDb &db);
};

// "Lega 2005" (season 1, archive 2005) in DATA with competitions "Campionato 2005" and
// "Coppa 2005", teams "Uno" to "Quattro", and a roll of honour: competitions "Campionato"
// and "Coppa Vecchia", teams "Alfa", "Omega", "Rho", placings of 2005 (the championship
// ranks the three, the cup has none) and one placing whose team is in no roll of that file.
// Returns the league list's name of the file; the caller reloads the league list.
QString CreaLegaConAlbo(LeagueFactory &f);

// Removes tables of another league file with the relations that hold them.
void RimuoviTabelleAlbo(dao::Database &altra, const QStringList &tabelle);

// Another league file whose roll tables are gone (an older version); "Lega 2004".
QString CreaLegaSenzaAlbo(LeagueFactory &f);

} // namespace qvr::test
