#pragma once
// Passes between groups of different league files: each is kept in both files, the partner
// league holding a mirror seen from its own side. When the scheme of competitions is
// confirmed, the mirrors that other league files hold towards the open league are removed
// and written again from the open league's passes, file by file, each file in one
// transaction of its own.
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

namespace qvr {

class LeagueDb;
struct cPassaGirone;
struct cPassaGruppo;

namespace dao {
class Database;
}

// The mirror of a pass of the open league, written into the partner league's file and seen
// from its side: a pass that comes from the partner (`dalPartner`) gets IDLegaPart 0 and
// IDLegaDest the open league; one that leads into it gets IDLegaPart the open league and
// IDLegaDest 0. Group ids, positions and placings stay; PuntiBonusMalus is 0.
cPassaGirone SpecchioPassaGirone(const cPassaGirone &passaggio, qint32 idLegaAperta, bool dalPartner);
cPassaGruppo SpecchioPassaGruppo(const cPassaGruppo &passaggio, qint32 idLegaAperta, bool dalPartner);

// Deletes every pass of an open league file that leads to or comes from league `idLega`,
// inside whatever transaction the caller holds on it. Errors reach the caller.
void EliminaPassaggiLega(dao::Database &altra, qint32 idLega);
// Deletes, in one transaction, every pass of the league file (a bare name of DATA) that
// leads to or comes from league `idLega`. Errors reach the caller; the file is unchanged then.
void EliminaPassaggiLegaFile(LeagueDb &db, const QString &file, qint32 idLega);
// Removes those passes from every other league file of version 6 or later that uses the
// open league's archive, except the files of the leagues in `legheEscluse`. A file that
// cannot be changed keeps its passes and is named in the result; the others are done.
QStringList EliminaPassaggiAltreLeghe(LeagueDb &db, qint32 idLega, const QSet<qint32> &legheEscluse = {});

// The whole rebuild: the passes towards the open league are removed from the league files
// that are no partner of it; each partner's file then loses its old mirrors and gets the
// mirror of every pass of the open league that names it, with the open league's cached
// name, all in one transaction of that file, so a partner is never left without its passes.
// The result names the partner leagues (by cached name, or identifier when none) whose file
// could not be found or written, which are left as they were, and the other files that
// could not be changed; the others got theirs. Nothing is done when no pass names another
// league.
QStringList AggiornaPassaggiAltreLeghe(LeagueDb &db);

} // namespace qvr
