#pragma once
// The printouts of the season fixture laid out as their windows lay them out, for the tests
// and benchmarks of the print layouts: a Serie A matchday's results printout from the
// matches computed as the results window computes them, and the roster printout of every team
// with released and injured players and the ledger.
//
//     test::Season stagione;
//     test::RisultatiStagione risultati(stagione);
//     const auto incontri = risultati.calcola(1);
//     grid::Grid sheet;
//     test::StampaRisultatiGiornata(risultati.contesto(), sheet, incontri, 3);
//
// Only the tests and benchmarks that link the engine and the output layers use it.
#include "db/records/FixtureRecords.h"
#include "db/records/cFormazione.h"
#include "engine/grades/GradeContext.h"
#include "engine/match/MatchTypes.h"
#include "output/PrintResults.h"
#include "output/PrintRoster.h"
#include "output/PrintSubstitutes.h"

#include <QList>

#include <array>
#include <memory>

namespace qvr {
class ValutazioneDaVoti;
namespace grid {
class Grid;
}
} // namespace qvr

namespace qvr::test {

class Season;

// A computed match and what its printout copies: the two sides' match display, extra time,
// penalties, line-up rows and eleven places (side 0 only for a Grand Prix team).
struct IncontroDaStampare
{
    RigaIncontro incontro;
    bool granPremio = false;
    std::array<output::TabellinoLato, 2> tabellini;
    std::array<QList<RigaFormazioneConPunteggio>, 2> righe; // element 0 empty
    std::array<PostiLato, 2> posti{};
    output::RegoleVotoStampa regole;
    bool supplementari = false;
    bool rigori = false;
    std::array<std::array<VoceSupplementare, 3>, 2> voci{};
    std::array<double, 2> fattoreSupplementari{};
    std::array<qint16, 2> golSupplementari{};
    std::array<QList<CalcioDiRigore>, 2> calci;
    std::array<qint16, 2> golRigori{};
};

class RisultatiStagione
{
public:
    explicit RisultatiStagione(Season &stagione);
    ~RisultatiStagione();

    // Every match of the Serie A matchday but the byes, computed and gathered.
    QList<IncontroDaStampare> calcola(qint16 giornataDiA);
    const ContestoVoti &contesto() const { return m_contesto; }

private:
    Season &m_stagione;
    ContestoVoti m_contesto;
    std::unique_ptr<ValutazioneDaVoti> m_valutazione;
};

// The sheet of the results printout as its owner designs it: 13 columns with their widths,
// no headers and no grid lines.
void PreparaFoglioRisultati(grid::Grid &sheet);

// The results printout of the matches: the title, then per match its heading line, the team
// names and column headings, the match sheets, extra time and penalties where played and, with
// model 2 or 3, the substitutes (mode 1 or 2). Empties the sheet first; returns the row count.
int StampaRisultatiGiornata(const ContestoVoti &contesto, grid::Grid &sheet, const QList<IncontroDaStampare> &incontri,
                            int modello);

// Every team of the league with its roster, five of its players moved to the released list
// and two to the injured one, its ledger and its credits left.
QList<output::StampaRosaDati> RoseStagione(LeagueDb &db);

// The roster printout of the teams one after another on an emptied sheet of eight columns;
// returns the row count.
int StampaRoseStagione(LeagueDb &db, grid::Grid &sheet, const QList<output::StampaRosaDati> &squadre, bool estesa);

} // namespace qvr::test
