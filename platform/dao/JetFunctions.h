#pragma once
// What every connection needs so translated Jet SQL runs: the text collation and the
// functions Jet SQL offers that SQLite lacks.
struct sqlite3;

namespace qvr::dao {

// Name of the collation every Text and Memo column is declared with: case-insensitive,
// accented letters included ("À" equals "à"), ordered as Jet orders text.
inline constexpr const char *kTextCollation = "JETTEXT";

// Registers the collation and the Jet functions on a connection. Returns false on failure.
bool registerJetFunctions(sqlite3 *db);

// The collation's comparison, for code that orders text outside SQLite the same way
// (in-memory index order, Seek). <0, 0, >0.
int compareJetText(const char16_t *a, int aLength, const char16_t *b, int bLength);

} // namespace qvr::dao
