#pragma once
// The five charts of the standings window's chart tab as plain values: one series per team
// of the group (a line), one row per counted Serie A matchday (a point of every line), and the
// value axis. The window draws DatiGrafico; nothing here knows the chart component.
//
// Rows count from the first played match of the list, so an unplayed first match leaves no
// empty first row. A point that no match writes stays empty (std::nullopt) and is left out of
// its line. A chart with nothing written shows the axis from 0 to 1.
#include "db/records/CompetitionRecords.h"
#include "db/records/FixtureRecords.h"
#include "views/standings/SelezioneClassifica.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace qvr {

class LeagueDb;

// The items of the chart-type list, in order.
namespace tipo_grafico {
inline constexpr int Parziali = 0;
inline constexpr int ParzialiMedi = 1;
inline constexpr int Totali = 2;
inline constexpr int TotaliMedi = 3;
inline constexpr int Posizione = 4;
} // namespace tipo_grafico
const QStringList &VociTipoGrafico();

struct SquadraGrafico
{
    qint32 id = 0;
    qint32 idLega = 0; // 0: the open league
    QString nome;      // as read; empty when the record is missing
};

// The legend's label: the trimmed name, whole (two names that begin alike stay apart), between
// braces for a team of another league file.
QString EtichettaColonna(const SquadraGrafico &squadra);

// The column map: a team is the pair (team id, league id); columns count from 1.
struct VoceMappa
{
    qint32 id = 0;
    qint32 idLega = 0;
    qint16 colonna = 0;
};
// The column of the first entry with both ids; 0 when none (and on an empty map).
qint16 CercaColonnaSquadra(const QList<VoceMappa> &mappa, qint32 id, qint32 idLega);

struct SerieGrafico
{
    QString etichetta;
    QList<std::optional<double>> punti; // one per row

    bool operator==(const SerieGrafico &) const = default;
};

struct DatiGrafico
{
    QList<SerieGrafico> serie;
    QStringList etichetteRighe; // one per row; empty where no match labels the row
    double minimo = 0;          // the two value axes
    double massimo = 1;
    // The horizontal axis's matchday range when it is set by hand ("Solo Visual." on the
    // progression chart); otherwise it follows the rows.
    std::optional<std::pair<qint16, qint16>> asseOrizzontale;
    bool soloVisAbilitato = false;
    // A read that failed: the chart is empty and the window reports this text, with the
    // engine's number of the error when the engine refused the read (0 for another failure).
    QString errore;
    int numeroErrore = 0;

    int righe() const { return int(etichetteRighe.size()); }
    bool operator==(const DatiGrafico &) const = default;
};

enum class Punteggio { Parziale, Totale };

// The per-matchday chart: each team's score in its match of each matchday; a bye writes 0 on
// a row that already exists.
DatiGrafico GraficoPerGiornata(const QList<SquadraGrafico> &squadre, const QList<cIncontro> &incontri,
                               Punteggio punteggio);

// The running-average chart. `precedenti` are the matches counted before the series (the
// "Solo Visual." pre-pass: only the played ones before `prima` count); empty otherwise. A
// point not written takes the point of the row before (row 1 never).
DatiGrafico GraficoMedie(const QList<SquadraGrafico> &squadre, const QList<cIncontro> &precedenti, qint16 prima,
                         const QList<cIncontro> &incontri, Punteggio punteggio);

// The progression chart: each team's standings points after each matchday, from its bonus or
// malus. Only played matches up to `limite` count; `precedenti` (the "Solo Visual." pre-pass)
// add their points without being drawn. `intervallo`: the horizontal axis set by hand.
DatiGrafico GraficoPosizione(const QList<SquadraGrafico> &squadre, const QList<cIncontro> &precedenti, qint16 prima,
                             const QList<cIscritta> &iscritte, const QList<cIncontro> &incontri, int puntiVittoria,
                             qint16 limite, std::optional<std::pair<qint16, qint16>> intervallo);

// Reads what the chart type needs from the open league and builds it. `tipoClassifica` and
// `selezione` as the window reads them (no selection: an empty chart); `soloVis` is the tick
// of "Solo Visual.". A read that fails gives an empty chart with its message in `errore`.
DatiGrafico CostruisciGrafico(LeagueDb &db, int tipoGrafico, int tipoClassifica,
                              const std::optional<SelezioneClassifica> &selezione, bool soloVis);

} // namespace qvr
