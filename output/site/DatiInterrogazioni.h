#pragma once
// The published statistics queries: "qvrQueryDati.js" lists them, "qvrQueryQ<ID>.js" holds
// one query's result (a header of the visible columns' short names, then one row per player,
// "%" between the values). The saved queries are read and run in a layer above this one: the
// caller gives that work through FonteInterrogazioni.
#include "db/records/StatisticsRecords.h"
#include "db/records/cSito.h"
#include "db/statistics/StatisticsMarks.h"

#include <QList>
#include <QString>

#include <functional>

namespace qvr::sito {

struct ContestoSito;

// What running one saved query gave: its visible columns and rows, or why it could not run.
struct RisultatoInterrogazione
{
    QString errore; // empty when the query ran
    ColonneStatistiche colonne{};
    QList<cStatistiche> righe;
};

struct FonteInterrogazioni
{
    // The published queries in the order the league file keeps them.
    std::function<QList<cSitoQuery>()> pubblicate;
    // True when the statistics do not match what the query needs (another league, other
    // matchdays or deltas): they are generated again before it runs.
    std::function<bool(const QString &nome)> daRigenerare;
    std::function<void(const QString &nome)> rigenera;
    // Marks the rostered players for the query's divisions and runs it.
    std::function<RisultatoInterrogazione(const QString &nome)> esegui;
};

// The short name of statistics column 1..33.
QString SiglaColonna(int colonna);

// "Giocatore%Ruolo" for the name and role columns: the visible columns' short names.
QString CreaIntestazioneRisultati(const ColonneStatistiche &colonne);
// One player's values for the visible columns, HTML text joined by "%" (blanks as "&nbsp;",
// decimals with a comma, the role as P/D/C/A, the owners as "A, B").
QString TestoRigaRisultati(const cStatistiche &s, const ColonneStatistiche &colonne);
void ScriviRisultatiQuery(const QString &file, const QList<cStatistiche> &righe, const ColonneStatistiche &colonne);

// Phase 14. `rigenera` (chkRigeneraStats) generates the statistics again before the first
// query. A query that cannot run (files missing, statement refused) is left out of the site
// with one warning naming it; the others are written.
void ScriviDatiInterrogazioni(ContestoSito &c, const FonteInterrogazioni &fonte, bool rigenera);

} // namespace qvr::sito
