#pragma once
// The statement lines of a grade file (";QUERY:" and one SQL statement): the portal mends the
// archive with them. One runs only when it is a single UPDATE, INSERT INTO or DELETE that
// names nothing but the archive's own tables; everything else is passed over like a comment,
// so a file cannot reach the league file, attach another database or run a second statement.
#include <QSet>
#include <QString>

namespace qvr {

namespace dao {
class Database;
}

// The statement of a line that begins with ";QUERY:" (any case): the text after the marker,
// trimmed; empty for any other line.
QString TestoIstruzione(const QString &riga);
bool EIstruzione(const QString &riga);

// The names, upper-cased, of the tables the archive file holds itself (links left out).
QSet<QString> TabelleProprieArchivio(dao::Database &archivio);

// True when the engine's parser reads the text as one UPDATE, INSERT INTO or DELETE whose
// every table (target, joins and subqueries) is one of `tabelle` (upper-cased names).
bool IstruzioneArchivioAmmessa(const QString &sql, const QSet<QString> &tabelle);

} // namespace qvr
