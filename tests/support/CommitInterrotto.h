#pragma once
// A program killed in the middle of a commit, as SQLite leaves its files: the pages written
// into the files it had reached, the journals that hold the pages they replaced, and, for a
// commit across files (a league and its archive), the super-journal each journal names.
//
//     PreparaUccisioneNelCommit();    // before the connection opens its files
//     ... open the files, begin, change them ...
//     UccidiNelCommit(MomentoDelCommit::FlushDiUnDatabase, 2);
//     ... commit: the process ends at the second flush of a file
namespace qvr::test {

// The moments of a commit at which the process can be ended.
enum class MomentoDelCommit {
    SuperGiornaleSulDisco, // the super-journal of a commit across files written and flushed
    ScritturaDiUnDatabase, // a page written into a database file
    FlushDiUnDatabase,     // a database file about to be flushed: its pages are written, and
                           // so are those of the files flushed before; the files still to be
                           // written are as they were, their journals not yet of use
};

// The SQLite connections this process opens from now on can end it in the middle of a commit
// (UccidiNelCommit); until then they work as ever.
void PreparaUccisioneNelCommit();

// The process ends, as a kill ends it (SIGKILL), at the `volta`-th `momento` from now in a
// connection prepared for it.
void UccidiNelCommit(MomentoDelCommit momento, int volta = 1);

} // namespace qvr::test
