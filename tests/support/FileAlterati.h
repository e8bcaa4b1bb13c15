#pragma once
// Database files left as something other than this program's own writing leaves them: a
// commit cut short by a kill, values written past the engine's rules.
#include <QString>

namespace qvr::test {

// The file and its journal as a program that ended in the middle of a commit leaves them: a
// writer whose changes no longer fit in its memory has written some of them into the file,
// the pages they replaced kept in the journal. What the file held before stays its content.
void LasciaCommitInterrotto(const QString &file);

// Runs `sql` on the file through a plain SQLite connection that has the text collation and
// the functions, with the checks of the tables turned off: values no field would take.
void EseguiSenzaRegole(const QString &file, const char *sql);

} // namespace qvr::test
