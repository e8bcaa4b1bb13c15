#pragma once
// The schema a new league file and a new player archive must have, written out apart from the
// builders so that the read-back test compares the file with an independent statement of it.
// Of Lega and Competizione, whose builders follow from the settings' column lists
// (db/settings/LeagueColumns.cpp, CompetitionColumns.cpp), the columns of every stored file are
// written out here and a column the list adds after them is taken from its row.
//
// A field reads "Name Type[(length)] [req] [zl] [=default] [@position]": `req` for Required,
// `zl` for AllowZeroLength True (a Text or Memo field without it refuses the empty text), the
// default expression exactly as stored, and the ordinal position only where it is not the one
// after the field before (the first field is at 1). Types: Boolean, Byte, Integer, Long,
// Counter (Long auto-increment), Double, Date, Text(n), Memo, Binary.
// An index reads "Name: Field1,Field2 [primary|unique]"; every index field is ascending.
// A relation reads "Name: Table.Field -> ForeignTable.ForeignField attributes".
// A stored query is given by its name, the length of its text and the start of the SHA-1 of
// the text (hex), so that one changed character shows.
#include <string>
#include <vector>

namespace qvr::test {

struct ExpectedTable
{
    const char *name;
    std::vector<std::string> fields;    // in ordinal order
    std::vector<const char *> indexes;  // in creation order
};

struct ExpectedQuery
{
    const char *name;
    int length;
    const char *sha1Prefix;
};

const std::vector<ExpectedTable> &expectedLeagueTables();     // in creation order
const std::vector<const char *> &expectedLeagueRelations();   // in creation order
const std::vector<ExpectedQuery> &expectedLeagueQueries();    // in creation order

const std::vector<ExpectedTable> &expectedArchiveTables();
const std::vector<const char *> &expectedArchiveRelations();
const std::vector<ExpectedQuery> &expectedArchiveQueries();

} // namespace qvr::test
