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

#include <functional>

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

// Progress of the rebuild: (0, total) once before any file is touched, then one step after each
// pass in each of four sweeps (passes between groups from another league, towards another
// league, then the same for groups of groups), so the total is twice the number of passes.
using AvanzamentoPassaggi = std::function<void(int fatti, int totale)>;

// The whole rebuild. Each partner league's file, found through the cache, gets on its own
// connection and in one transaction the removal of its old mirrors of the open league, the
// mirror of every pass of the open league that names it, and the open league's cached name;
// every other league file of the archive loses its mirrors of the open league. The result
// names the partner leagues (by cached name, or identifier when none) whose file could not be
// found or written, and the other files that could not be changed: they keep their old
// mirrors, the others got theirs. Nothing is done when no pass names another league.
QStringList AggiornaPassaggiAltreLeghe(LeagueDb &db, const AvanzamentoPassaggi &avanzamento = {});

} // namespace qvr
