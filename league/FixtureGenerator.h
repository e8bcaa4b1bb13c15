#pragma once
// The fixture generator of one group ("Auto generazione incontri"): the group types and
// formats it offers, the fantasy matchdays a format needs, their assignment to Serie A
// matchdays and their ties to matchdays already stored, and the storing of the matchdays and
// pairing templates on OK. Everything works on the window's three grids as plain grid::Grid
// objects, so it runs without a display:
//
//   giornate  ("Fantagiornate", grdGiornate) and serieA (grdSerieA): ten columns, one row per
//             fantasy matchday; row j of serieA stands for Serie A matchday j;
//   giaDef    ("Fantagiornate già definite", grdGiornateGiaDef): three columns, one row per
//             fantasy matchday of the league file.
#include "platform/grid/Cell.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <vector>

namespace qvr {

class LeagueDb;

namespace grid {
class Grid;
}
namespace ui {
class Ui;
}

// Columns of a matchday row of giornate and serieA.
namespace colonnaGenerata {
enum : int {
    Etichetta = 1,
    RigaGiaDefinita = 2, // the tied matchday's row in giaDef
    GiornataGiaDefinita = 3,
    IDGiaDefinita = 4,
    EtichettaPrecedente = 7, // the label before the tie
    NumeroNellaFase = 9,     // round of the leg, 1 to M
    TipoRiga = 10,           // 1 to 7
};
inline constexpr int Colonne = 10;
} // namespace colonnaGenerata

// A tied row's label.
inline constexpr grid::Colour kRossoLegata = grid::rgb(128, 0, 0);

enum class TipoGirone : int { ScontriDiretti = 0, GranPremio = 1, EliminazioneDiretta = 2 };

// The types a group of `squadre` teams can have, in the order listed: (text, type).
QList<QPair<QString, TipoGirone>> TipiGirone(qint16 squadre);
// The formats of a type; the Grand Prix lists 1 to `ultimaGiornataDiA` matchdays.
QStringList FormatiGirone(TipoGirone tipo, int ultimaGiornataDiA);

// The three grids' layouts: columns, headers, locked cells. serieA gets one row per Serie A
// matchday.
void PreparaGrigliaGiornate(grid::Grid &giornate);
void PreparaGrigliaSerieA(grid::Grid &serieA, int ultimaGiornataDiA);
void PreparaGrigliaGiaDefinite(grid::Grid &giaDef);

// Writes the M rows of leg `fase` from row `riga` ("<n><suffisso>", row data, columns 9 and
// 10); returns the next free row.
int AggiungiGiornateGirone(grid::Grid &giornate, qint16 M, qint16 fase, int riga, const QString &suffisso,
                           int tipoRiga);
// Lists the matchdays of the format (its index in FormatiGirone) in giornate, and empties
// serieA: every assignment is dropped.
void GeneraGiornate(grid::Grid &giornate, grid::Grid &serieA, TipoGirone tipo, int formato, qint16 squadre);
// Lists every fantasy matchday of the league file in giaDef. A failure reaches the caller.
void CaricaGiornateGiaDefinite(LeagueDb &db, grid::Grid &giaDef);

// The moves, each on the rows selected in its source grid (numbers from 1). `rigaArrivo` is
// the target row under the drop point, 0 for the header or outside every cell.
void AssegnaGiornate(grid::Grid &giornate, const std::vector<int> &selezionate, grid::Grid &serieA, int rigaArrivo);
void RiprendiGiornate(grid::Grid &serieA, const std::vector<int> &selezionate, grid::Grid &giornate);
void LegaGiornate(grid::Grid &giaDef, const std::vector<int> &selezionate, grid::Grid &giornate, int rigaArrivo);
void SciogliGiornate(LeagueDb &db, grid::Grid &giornate, const std::vector<int> &selezionate, grid::Grid &giaDef);

enum class EsitoGenerazione {
    DaAssegnare, // a matchday is not on a Serie A matchday yet: nothing stored, window stays
    Mancante,    // a round-robin template is missing: nothing stored, window stays
    Memorizzato, // every matchday and pairing stored: commit and close
    Fallito,     // a write failed (reported): roll back and close
};

// The warnings of OK.
QString AvvisoGiornateNonAssegnate();
QString AvvisoOltreVentiSquadre();

// OK: the matchdays of serieA (a new Giornata each, or the tied one) with the pairings of
// their row kinds, for group `idGirone` of `squadre` teams. The round-robin templates are
// read from `cartellaProgramma` before anything is written. Runs inside the caller's level.
EsitoGenerazione MemorizzaGiornateGenerate(LeagueDb &db, ui::Ui &ui, const grid::Grid &giornate,
                                           const grid::Grid &serieA, qint32 idGirone, qint16 squadre,
                                           const QString &cartellaProgramma);

} // namespace qvr
