/*
 * Builds the mirrors of passes between leagues and deletes those that other league files hold
 * towards a given league. Deletion has three layers: two statements on an open database, a
 * transaction around them for one file, and a loop over the files of the same archive that
 * collects the names of those that failed.
 */
#include "db/teams/InterLeaguePasses.h"

#include "common/Paths.h"
#include "common/settings/CartellaDati.h"
#include "db/core/LeagueDb.h"
#include "db/core/LeagueList.h"
#include "db/core/SeparateFile.h"
#include "db/records/CacheRecords.h"
#include "db/records/CompetitionRecords.h"
#include "db/settings/LeagueSettingByIndex.h"
#include "db/teams/LeagueFileIdentity.h"

namespace qvr {

// League 0 stands for the file that holds the pass. With open league 3, a pass from league 8 is
// stored here as 8 to 0 and becomes 0 to 3 in the file of league 8.
cPassaGirone SpecchioPassaGirone(const cPassaGirone &passaggio, qint32 idLegaAperta, bool dalPartner)
{
    cPassaGirone s = passaggio;
    s.IDLegaPart = dalPartner ? 0 : idLegaAperta;
    s.IDLegaDest = dalPartner ? idLegaAperta : 0;
    s.PuntiBonusMalus = 0;
    return s;
}

cPassaGruppo SpecchioPassaGruppo(const cPassaGruppo &passaggio, qint32 idLegaAperta, bool dalPartner)
{
    cPassaGruppo s = passaggio;
    s.IDLegaPart = dalPartner ? 0 : idLegaAperta;
    s.IDLegaDest = dalPartner ? idLegaAperta : 0;
    s.PuntiBonusMalus = 0;
    return s;
}

void EliminaPassaggiLega(dao::Database &altra, qint32 idLega)
{
    const QString id = QString::number(idLega);
    // The one argument replaces both occurrences of %1, so either direction matches.
    altra.Execute(QStringLiteral("DELETE FROM PassaGirone WHERE IDLegaDest=%1 OR IDLegaPart=%1;").arg(id));
    altra.Execute(QStringLiteral("DELETE FROM PassaGruppo WHERE IDLegaDest=%1 OR IDLegaPart=%1;").arg(id));
}

void EliminaPassaggiLegaFile(LeagueDb &db, const QString &file, qint32 idLega)
{
    FileSeparato lega(db.cartellaDati().file(nomi::CartellaLeghe + u'/' + NomeFileNudo(file)));
    // Both deletions or neither: the object rolls back what is still pending if one fails.
    lega.workspace().BeginTrans();
    EliminaPassaggiLega(lega.db(), idLega);
    lega.workspace().CommitTrans();
}

QStringList EliminaPassaggiAltreLeghe(LeagueDb &db, qint32 idLega, const QSet<qint32> &legheEscluse)
{
    const qint16 anno = qint16(GetParametroLega(db, ParametroLega::AnnoArchivio).toInt());
    const QString archivio = GetParametroLega(db, ParametroLega::NomeArchivio).toString();
    const QString propria = NomeFileNudo(db.FileLegaCorrente());
    const QStringList altre =
        ElencaAltreLegheStessoArchivio(db.cartellaDati(), db.ui(), anno, archivio, propria);
    QStringList fallite;
    // The list is read from element 1; element 0 is not a file to process.
    for (int i = 1; i < altre.size(); ++i) {
        // Errors are caught per file, so one that cannot be opened does not stop the rest. The
        // league ID is read from the file only when there are exclusions to compare it with.
        const bool fatto = dao::onErrorResumeNext([&] {
            if (LeggiVersioneLegaFile(db.cartellaDati(), altre[i]) > 5
                && (legheEscluse.isEmpty() || !legheEscluse.contains(LeggiIDLegaFile(db.cartellaDati(), altre[i]))))
                EliminaPassaggiLegaFile(db, altre[i], idLega);
        });
        if (!fatto)
            fallite << altre[i];
    }
    return fallite;
}

} // namespace qvr
