// The build's check of the records' initial values against the columns' stored defaults: a
// new cLega or cCompetizione holds, in every field whose column stores a default, that default,
// so that a path writing a new record stores what a row written without the field gets. The
// records hold texts and dates, which no constant expression can make, so the build runs this
// program after the lists are compiled (db/CMakeLists.txt) and stops while it names a row.
#include "db/settings/CompetitionColumns.h"
#include "db/settings/LeagueColumns.h"

#include <cstdio>

int main()
{
    const QStringList diversi = qvr::ValoriInizialiDiversiLega() + qvr::ValoriInizialiDiversiCompetizione();
    for (const QString &riga : diversi)
        std::fprintf(stderr, "error: %s\n", qPrintable(riga));
    if (!diversi.isEmpty())
        std::fprintf(stderr, "A column's default is written once, in its row; the record's initial value follows it "
                             "(CONTRIBUTING.md, \"A column of a league table\").\n");
    return diversi.isEmpty() ? 0 : 1;
}
