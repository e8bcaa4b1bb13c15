#pragma once
// The text order a file's indexes were built in. Every index on a Text or Memo column keeps
// its entries in the JETTEXT order of the program that wrote them; a lookup or a unique check
// searches them in the order of the program that reads. So a file records the version of the
// order (kTextOrderVersion, JetFunctions.h) in its catalog, and a file of another version has
// those indexes built again when it is opened, before anything reads it. Another program can
// record the same version over indexes of its own order: a file that no record of a clean
// close vouches for has them built again after its opening check
// (Workspace::RebuildUntrustedTextIndexes).
#include <QString>

#include <optional>

namespace qvr::dao::internal {

class Connection;
struct FileState;

namespace textOrder {

// The version a file attached under `alias` records; a file that records none was written in
// version 1, before the version was recorded.
int recordedVersion(Connection &c, const QString &alias);

// Writes the program's version into the file's catalog (a new file, or one just reindexed).
void record(Connection &c, const QString &alias);

// A file of another version has every index that orders text by JETTEXT built again and the
// program's version recorded, in one transaction; a file of the program's version is not
// written. A file opened read-only cannot be put right: it is left as it is, and a lookup of
// text in it may miss rows (a warning says so). A file the opening would refuse is judged as
// it is first (asItIs::refusal) and not written: it throws DaoError 3049 as a damaged file,
// and one whose rows this order makes equal in a unique index 3022; either way the file is
// left as it was.
void bringUpToDate(Connection &c, const FileState &file);

// The version the file at `path` records, read as it is on a connection of its own within an
// opening's bound; nothing when it is no file of this program, its schema takes longer to read
// than an opening allows, or it cannot be read without being written (a commit cut short
// left its journal beside it).
std::optional<int> recordedVersionAsItIs(const QString &path);

// Builds every index that orders text by JETTEXT again and records the program's version, in
// one transaction, whatever version the file records. Returns the name of a unique index whose
// rows this order makes equal, with nothing written; empty when done. Other failures throw.
QString rebuild(Connection &c, const FileState &file);

} // namespace textOrder

} // namespace qvr::dao::internal
