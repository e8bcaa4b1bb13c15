#pragma once
// Database files left as something other than this program's own writing leaves them: a
// commit cut short by a kill, values written past the engine's rules.
#include <QString>

namespace qvr::test {

// The file and its journal as a program that ended in the middle of a commit leaves them: a
// writer whose changes no longer fit in its memory has written some of them into the file,
// the pages they replaced kept in the journal. What the file held before stays its content.
void LasciaCommitInterrotto(const QString &file);

// The file as another tool leaves it that turned it to WAL mode, committed `sql` and ended
// without writing its WAL into the file: the commit lies in "<file>-wal" beside it, with the
// WAL's index "<file>-shm".
void LasciaNelWal(const QString &file, const char *sql);

// The forms in which another tool leaves a file it turned to WAL mode: its last commit in the
// WAL, with the WAL's index beside it (a tool killed) or without; or, as SQLite ends by itself,
// every commit written into the file and nothing beside it, the file still in WAL mode.
struct FormaWal
{
    const char *nome;
    bool nelWal;
    bool conIndice;
};
inline constexpr FormaWal kFormeWal[] = {
    {"a commit in its WAL, with the WAL's index", true, true},
    {"a commit in its WAL, without the WAL's index", true, false},
    {"in WAL mode, every commit written into it", false, false},
};
// The file left in that form, `sql` its last commit.
void LasciaInFormaWal(const QString &file, const FormaWal &forma, const char *sql);

// Runs `sql` on the file through a plain SQLite connection that has the text collation and
// the functions, with the checks of the tables turned off: values no field would take.
void EseguiSenzaRegole(const QString &file, const char *sql);

} // namespace qvr::test
