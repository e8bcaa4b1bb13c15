#pragma once
// The card's grade chart as plain values: the rows drawn for a range of matchdays (grade,
// fantasy points or both), the statistic lines computed from the values drawn (mean,
// minimum and maximum, standard deviation, least-squares trend), the fixed value axis, the
// bounds kept when automatic scaling is switched off, and the tip of a point.
#include "engine/grades/PlayerFigures.h"

#include <QList>
#include <QString>

#include <optional>

namespace qvr::scheda {

// The entries of cmbGraf, by position from 1.
enum class TipoGrafico { MediaVoto = 1, Fantamedia = 2, Entrambe = 3 };

// The statistic lines' flags, as the chart's series carry them.
enum LineaStatistica : int { LineaMinimo = 1, LineaMassimo = 2, LineaMedia = 4, LineaDevSt = 8, LineaAndamento = 16 };

struct OpzioniGrafico
{
    TipoGrafico tipo = TipoGrafico::Entrambe;
    qint16 codice = 0;   // the source code of cmbSerie
    int da = 1;          // sldDa
    int a = 0;           // sldA
    bool noSenzaVoto = false;
    int linee = 0;       // LineaStatistica flags, the same for every series
};

// One row of the chart: its label (the matchday) and the values of series 1 and 2; a
// matchday without a grade has none, and its series break there.
struct RigaGrafico
{
    QString etichetta;
    std::optional<double> serie1;
    std::optional<double> serie2;
    bool operator==(const RigaGrafico &) const = default;
};

struct DatiGraficoScheda
{
    // Never empty: an empty range keeps the single empty row.
    QList<RigaGrafico> righe{RigaGrafico{}};
    TipoGrafico tipo = TipoGrafico::Entrambe; // series 1 holds the fantasy points in "Fantamedia"
    int serie = 2;                            // 1 or 2
    int linee = 0;
};

// The rows for the player's records (index g: matchday g; a matchday past the list's end or
// without a record counts as the empty record). A matchday without a grade (S.V., or nothing
// recorded) is left out with `noSenzaVoto`, else kept as a row without values: drawn at -1
// or 0 it would read as a grade and drag the lines and their statistics down.
DatiGraficoScheda PuntiGrafico(const ContestoVoti &contesto, const ListaStagione &punteggi, qint16 ruolo,
                               const OpzioniGrafico &opzioni);

// A value of a series and the position of its row, from 1.
struct PuntoSerie
{
    int posizione = 0;
    double valore = 0;
    bool operator==(const PuntoSerie &) const = default;
};
// The values series `serie` (1 or 2) has in the rows, in order; rows without one are passed
// over.
QList<PuntoSerie> PuntiSerie(const DatiGraficoScheda &dati, int serie);

// The statistic lines of a series' values: population deviation, trend as the least-squares
// line through the points at their rows' positions (flat for a single value).
struct LineeSerie
{
    double media = 0;
    double minimo = 0;
    double massimo = 0;
    double devSt = 0;
    double pendenza = 0;
    double intercetta = 0; // the trend's value at position 0
    double andamento(int posizione) const { return intercetta + pendenza * posizione; }
};
std::optional<LineeSerie> CalcolaLinee(const QList<PuntoSerie> &punti);

// The fixed value axis: from the lower bound to the upper one; a lower bound at or above the
// upper draws from the lower bound to one above it.
struct AsseValori
{
    double minimo = 0;
    double massimo = 12;
};
AsseValori AsseFisso(int minimo, int massimo);
// A bound the automatic scale reached, kept as a whole number (halves to the even one).
int LimiteArrotondato(double valore);

// The tip of a point: the value to three decimals.
QString TestoPunto(double valore, bool approssima);

} // namespace qvr::scheda
