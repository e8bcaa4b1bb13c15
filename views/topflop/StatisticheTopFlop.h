#pragma once
// Whether the archive's Top & Flop statistics fit the period the window shows, and bringing
// them up to date. The statistics are shared by every league of the archive; their header
// names the league file and the matchdays of the last generation.
#include <QDate>
#include <QString>

#include <functional>
#include <optional>

namespace qvr {

class LeagueDb;
struct cStatisticheTopFlopInfo;

// The period of the window: 0 one matchday (`giornata`), 1 the season so far, 2 a series
// (`da` to `a`). A missing matchday is a list without a selection.
struct PeriodoTopFlop
{
    int tipo = 1;
    std::optional<qint16> giornata;
    std::optional<qint16> da;
    std::optional<qint16> a;
};

// Type 0 needs its matchday, type 2 both bounds, type 1 nothing; other types never are.
bool PeriodoCompleto(const PeriodoTopFlop &periodo);

inline const QString kSerieRovesciata = QStringLiteral("La giornata iniziale è successiva a quella finale.");

enum class AzioneStatistiche { Aggiorna, Chiedi, Rigenera };
struct ValutazioneStatistiche
{
    AzioneStatistiche azione = AzioneStatistiche::Aggiorna;
    qint64 giorni = 0; // the statistics' age, for the question
};

// Regenerate when the header names another league file (or none) or another period; ask
// when they are 7 days old or more (a date after today never asks); else only refresh the
// owners. `fileLega` is the open league file's path; `ultimaGiornataDiA` the archive's last.
ValutazioneStatistiche ValutaStatisticheTopFlop(const cStatisticheTopFlopInfo &info, const QString &fileLega,
                                                const PeriodoTopFlop &periodo, int ultimaGiornataDiA,
                                                const QDate &oggi);

QString DomandaStatisticheVecchie(qint64 giorni);

// The generation: the range flag and the first and last matchday as the engine takes them;
// true when the statistics were written.
using GeneraTopFlop = std::function<bool(bool intervallo, qint16 da, qint16 a)>;

enum class EsitoStatistiche { Aggiornate, Rigenerate, NonGenerate, Rifiutate };

// Brings the statistics to the period: regenerates them (asking first when they are only
// old), or refreshes the rostered owners only. A series whose first matchday is after its
// last is refused with a message, and the statistics stay as they are. Errors of the
// database reach the caller.
EsitoStatistiche VerificaStatisticheTopFlop(LeagueDb &db, const PeriodoTopFlop &periodo, const GeneraTopFlop &genera,
                                           const QDate &oggi = QDate::currentDate());

} // namespace qvr
