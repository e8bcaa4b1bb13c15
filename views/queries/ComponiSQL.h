#pragma once
// The statement of a query composed in the editor grids, in the engine's Jet dialect:
//
//   SELECT [ TOP n ]ID, <ticked fields and Squadra> FROM Statistiche
//     [ WHERE <one parenthesis per condition row>] [ ORDER BY <sort keys>];
//
// Query files travel between users, so nothing of a grid's text reaches the statement as
// SQL: field names come from the catalogue by position, connectives and operators from
// their lists by position, and every value becomes a literal made here: numbers as numbers,
// texts and team names in double quotes with inner quotes doubled, the owners pattern with
// its wildcard characters bracketed. A cell that cannot give its literal (a number cell
// without a number, a list without a valid choice) refuses the statement and says why.
#include <QString>

#include <optional>

namespace qvr::grid {
class Grid;
}

namespace qvr::interrogazioni {

struct SQLComposto
{
    QString sql;
    QString errore; // empty when the statement was built
    bool ok() const { return errore.isEmpty(); }
};

// The row limit a text of txtNumRis gives: none when it is not a whole number, capped to
// 32767 above.
std::optional<qint16> LimiteRisultati(bool limita, const QString &numeroRisultati);

SQLComposto ComponiSQL(const grid::Grid &grdVis, const grid::Grid &grdInt, const grid::Grid &grdOrd, bool limita,
                       const QString &numeroRisultati);

// The literal of a text: a pair of quotes typed around it taken off, inner double quotes
// doubled, in double quotes.
QString LetteraleTesto(const QString &testo);
// The pattern that finds a fantasy team's players in the owners list "+A++B+".
QString ModelloFantasquadra(const QString &squadra);

} // namespace qvr::interrogazioni
