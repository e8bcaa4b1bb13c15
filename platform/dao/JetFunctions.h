#pragma once
// What every connection needs so translated Jet SQL runs: the text collation and the
// functions Jet SQL offers that SQLite lacks (JETLIKE, JETCONCAT, JETADD, JETINT, JETFIX, JETSGN,
// JETVAL, JETLEN, JETLEFT, JETRIGHT, JETMID, JETUCASE, JETLCASE, JETINSTR, JETIDIV, JETMOD,
// JETPOW, JETSTORE; translateJetSql emits them, nothing else needs to call them by name) and
// JETTEXTSIZE, which the columns' CHECK constraints use: a file's tables are written through a
// connection that has them.
struct sqlite3;

namespace qvr::dao {

// Name of the collation every Text and Memo column is declared with: case-insensitive,
// accented letters included ("À" equals "à"), ordered as Jet orders text: accented letters
// next to their base letter, hyphens and apostrophes passed over, equality exact apart from case.
inline constexpr const char *kTextCollation = "JETTEXT";

// The version of that order, recorded in every file (the catalog's key "collation"): each
// index on a text column stores the order it was built in, so a file of another version has
// its text indexes built again when it is opened. Goes up whenever the order changes, by the
// key table (JetTextKeyTable.cpp) or by the comparison's rules (JetFunctionsText.cpp). A file
// without the key was written in version 1.
inline constexpr int kTextOrderVersion = 1;

// Registers the collation and the Jet functions on a connection. Returns false on failure.
// No function lets an exception out to SQLite: out of memory fails the statement as SQLite's
// own "out of memory", any other failure with the function's error.
bool registerJetFunctions(sqlite3 *db);

// The error of a function given a value no whole number of 64 bits holds (\, Mod, the counts
// of Left, Mid and InStr), or whose result no number holds (Val): the statement fails with it.
inline constexpr const char *kJetOverflow = "Overflow";

// The collation's comparison, for code that orders text outside SQLite the same way
// (in-memory index order, Seek). <0, 0, >0.
int compareJetText(const char16_t *a, int aLength, const char16_t *b, int bLength);

} // namespace qvr::dao
