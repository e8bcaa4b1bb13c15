#pragma once
// The text encoding of a database file. A connection holds every file it opens in UTF-16le,
// the encoding of its scratch main file, and SQLite attaches only files of the main file's
// encoding. A file of another encoding (a league written again from the SQL text of the
// shell's ".dump", which names none, is UTF-8) is rewritten in UTF-16le when it is opened for
// writing, before it is attached.
#include <QString>

namespace qvr::dao::internal::textEncoding {

// Whether the header of the file at `path` names an encoding other than UTF-16le. A file too
// short to have a header, or that is no database, does not: its opening says what it is.
bool needsConversion(const QString &path);

// Writes a copy of the file in UTF-16le, with every table, row, index, trigger and view, and
// puts it in the file's place once it is whole and on disk, so that a power cut leaves either
// the old file or the new one. Writers are held off meanwhile. A file the opening would
// refuse is judged as it is first, and not converted: one SQLite's quick check finds damaged
// (a row its own rules refuse among it), whose schema takes longer to read than an opening
// allows, that lacks a table or field its catalog describes, or whose rows break a unique
// index of its catalog in the program's order of texts, throws DaoError 3049 with the plain
// description of a damaged file; so does one whose rows the copy refuses. When the
// copy cannot be written or put in place, 3049's description says what the file is and what
// the conversion needs. Either way the file is left as it was. A writer of the file is
// waited for up to `busyWaitMs`, as long as the connection that opens the file waits (the
// caller's).
void convertToUtf16(const QString &path, int busyWaitMs);

} // namespace qvr::dao::internal::textEncoding
