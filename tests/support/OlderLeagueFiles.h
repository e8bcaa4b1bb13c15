#pragma once
// Older league files made from new ones, for the tests of the upgrade steps: what a step adds
// taken away from a new file, which then carries the older version.
#include "platform/dao/Dao.h"
#include "tests/support/LeagueFactory.h"

#include <QString>
#include <QStringList>

namespace qvr::test {

inline const QString kCompetizione = QStringLiteral("Competizione");
// The text fields of a team and of a cached team that older files kept narrower.
extern const QStringList kCampiSquadra;
extern const QStringList kCampiCache;

// Contacts for every team, a name as long as older files held, and a cached team of another
// league.
void squadreConContatti(dao::Database &db);
// The team fields as narrow as older files had them.
void stringiSquadre(dao::Database &db, int larghezza, int larghezzaCache);
// Every team field, a team a line, Null shown apart from the empty text.
QStringList valoriSquadre(dao::Database &db);
int larghezza(dao::Database &db, const QString &tabella, const QString &campo);

// Every column of Lega and Competizione whose row says it comes with `arrivo` (a version, or
// PostoColonna::kConArchivio6) taken away from a file, as a file older than its step lacks it.
void senzaColonneDi(dao::Database &db, int arrivo);

// A new league file taken back to version 7 (with the rows of a competition, a group, a filed
// mail and a roster, and the team fields 60 wide), or to version 6.
void versione7(dao::Database &db);
void versione6(dao::Database &db);
// What the steps to 7 and 8 add taken away from a file, which keeps its own rows and is
// stamped 6.
void soloSchemaVersione6(dao::Database &db);
// The archive without its statistics tables, at the version given.
void archivioSenzaStatistiche(dao::Database &db, const char *versione);

// The schema of a league's two files, rows left out, links included.
QStringList schemaDellaCoppia(const QString &fileLega, const QString &fileArchivio);

// The factory's league (closed first when open) taken back to a league file of version 6
// and an archive of version 7, then opened again: the opening upgrades both files and links
// the tables its steps added, as it does for every league an older version made.
LeagueDb &apriDopoAggiornamento(LeagueFactory &f, const TestLeague &lega = {});

// Writes a row through each of the four handles of the open league (the league file and the
// archive, query and record layers), closes the league and checks that every row reached
// the files on disk, with no message shown meanwhile.
void expectWritesReachTheFiles(LeagueFactory &f, const TestLeague &lega = {});

} // namespace qvr::test
