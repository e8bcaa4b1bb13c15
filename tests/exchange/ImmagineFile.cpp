// The picture of a database file (every table, field, index, relation, query and row) that the
// league core's tests compare, built into this test program too.
#include "tests/db/LeagueFileTestSupport.cpp"
