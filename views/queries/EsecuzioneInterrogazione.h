#pragma once
// What the statistics query window does with the archive: the text of the last generation,
// whether a saved query needs the statistics generated again, their age, the rostered marks
// of the open league and the reading of the query's rows.
#include "db/records/StatisticsRecords.h"
#include "db/statistics/StatisticsMarks.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace qvr {
class LeagueDb;
} // namespace qvr

namespace qvr::interrogazioni {

// The date of the generation (and its time when not midnight), " (Da x a y)" for a range
// and " [Div:A,B]" with the names of the divisions the marks were made for (identifiers of
// divisions deleted since are left out).
QString DescriviGenerazione(LeagueDb &db, const cStatisticheInfo &info);
inline const QString kDatiNonPresenti = QStringLiteral("-- Dati non presenti --");
// True when a generation is recorded.
bool GenerazionePresente(const cStatisticheInfo &info);

// True when the query file carries its generation data (DatiGenerazione 1) and its Delta,
// GiornataDa or GiornataA differ from the generation in force.
bool RichiedeRigenerazione(const QString &fileQry, const cStatisticheInfo &info);

// Calendar days from the generation to `oggi`; none when no generation is recorded.
std::optional<qint64> GiorniDallaGenerazione(const cStatisticheInfo &info, const QDate &oggi);
QString DomandaEta(qint64 giorni);

// The rostered marks for a run. With the division filter: the marks of those divisions
// alone, recorded in Divisioni. Without: every rostered player of the open league, marked
// again when the marks were made for another league or for some divisions only. One
// transaction: a failure leaves the marks as they were and says why.
std::optional<QString> MarcaTesseratiInterrogazione(LeagueDb &db, bool filtroDivisioni, const QList<qint32> &divisioni);

// Reads the rows of a statement through the read-only reader. A statement refused or
// failing gives the message "Interrogazione non valida: " and why; nothing is changed.
struct EsitoInterrogazione
{
    QList<cStatistiche> righe;
    QString errore;
};
EsitoInterrogazione LeggiRisultati(LeagueDb &db, const QString &sql, const ColonneStatistiche &colonne,
                                   std::optional<qint16> limite, const dao::StatementBounds &limiti = {});
QString InterrogazioneNonValida(const QString &perche);

} // namespace qvr::interrogazioni
