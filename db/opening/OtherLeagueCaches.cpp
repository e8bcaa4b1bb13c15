// The copies of other leagues are counted against the rows that name them in this league
// file, and read again from the other league's file as it is: only that league's own opening
// may rewrite its file, and it may refuse it.
#include "db/opening/OtherLeagueCaches.h"

#include "common/settings/CartellaDati.h"
#include "db/core/LeagueDb.h"
#include "db/records/CacheRecords.h"
#include "db/records/cFantasquadra.h"
#include "db/teams/LeagueFileIdentity.h"
#include "db/teams/OtherLeagueCache.h"
#include "platform/ui/Ui.h"

namespace qvr {

namespace {
namespace THIS_FILE {

qint64 contaRigheAltraLega(dao::Database &db, const QString &tabella, const QString &condizione)
{
    dao::Recordset rs =
        db.OpenRecordset(QStringLiteral("SELECT Count(*) AS N FROM %1 WHERE %2;").arg(tabella, condizione),
                         dao::dbOpenForwardOnly);
    const qint64 n = rs[0].Value().toLongLong();
    rs.Close();
    return n;
}

// The rows of this league file that name league L (a team, a group or a pass).
qint64 riferimentiALega(dao::Database &db, qint32 idLega)
{
    const QString l = QString::number(idLega);
    return contaRigheAltraLega(db, QStringLiteral("Incontro"), QStringLiteral("IDLegaCasa=%1 OR IDLegaFuori=%1").arg(l))
        + contaRigheAltraLega(db, QStringLiteral("Formazione"), QStringLiteral("IDLega=%1").arg(l))
        + contaRigheAltraLega(db, QStringLiteral("Iscritta"), QStringLiteral("IDLega=%1").arg(l))
        + contaRigheAltraLega(db, QStringLiteral("PassaGirone"),
                              QStringLiteral("IDLegaPart=%1 OR IDLegaDest=%1").arg(l))
        + contaRigheAltraLega(db, QStringLiteral("PassaGruppo"),
                              QStringLiteral("IDLegaPart=%1 OR IDLegaDest=%1").arg(l));
}

// The rows that name team T of league L; a side of a match counts only with its own league.
qint64 riferimentiASquadra(dao::Database &db, qint32 idLega, qint32 idSquadra)
{
    const QString l = QString::number(idLega);
    const QString t = QString::number(idSquadra);
    return contaRigheAltraLega(db, QStringLiteral("Incontro"),
                               QStringLiteral("(IDCasa=%1 AND IDLegaCasa=%2) OR (IDFuori=%1 AND IDLegaFuori=%2)").arg(t, l))
        + contaRigheAltraLega(db, QStringLiteral("Formazione"), QStringLiteral("IDSquadra=%1 AND IDLega=%2").arg(t, l))
        + contaRigheAltraLega(db, QStringLiteral("Iscritta"), QStringLiteral("IDSquadra=%1 AND IDLega=%2").arg(t, l));
}

} // namespace THIS_FILE
} // namespace

void SincronizzaCacheNomeLega(LeagueDb &db)
{
    dao::Recordset cache = db.leagueHandle().OpenRecordset(QStringLiteral("CacheNomelega"), dao::dbOpenTable);
    for (; !cache.Eof(); cache.MoveNext()) {
        cCacheNomelega lega;
        lega.Filename = cache[QStringLiteral("Filename")].Value().toString();
        lega.IDLega = cache[QStringLiteral("IDLega")].Value().toInt();
        lega.Nome = cache[QStringLiteral("Nome")].Value().toString();
        // A failed write is reported once: the refresh stops there instead of repeating it.
        if (THIS_FILE::riferimentiALega(db.leagueHandle(), lega.IDLega) == 0) {
            if (!EliminaCacheNomeLega(db, lega))
                break;
            continue;
        }
        const QString file = CercaFileLegaPerID(db, lega);
        if (file.isEmpty()) {
            db.ui().critical(
                QStringLiteral("Attenzione: questa Lega per funzionare correttamente ha bisogno anche della "
                               "Lega \"")
                + lega.Nome + QStringLiteral("\" che non è presente! Si sconsiglia di proseguire!"));
            continue;
        }
        lega.Nome = LeggiNomeLegaFile(db.cartellaDati(), file);
        // The cache keeps the bare name of the file found, whatever path it held before.
        lega.Filename = file;
        if (!AggiornaCacheNomeLega(db, lega))
            break;
    }
    cache.Close();
}

void SincronizzaCacheFantasquadra(LeagueDb &db)
{
    dao::Recordset cache = db.leagueHandle().OpenRecordset(QStringLiteral("CacheFantasquadra"), dao::dbOpenTable);
    for (; !cache.Eof(); cache.MoveNext()) {
        cCacheFantasquadra copia;
        copia.IDLega = cache[QStringLiteral("IDLega")].Value().toInt();
        copia.IDSquadra = cache[QStringLiteral("IDSquadra")].Value().toInt();
        if (THIS_FILE::riferimentiASquadra(db.leagueHandle(), copia.IDLega, copia.IDSquadra) == 0) {
            if (!EliminaCacheFantasquadra(db, copia))
                break;
            continue;
        }
        cCacheNomelega lega;
        lega.IDLega = copia.IDLega;
        if (!LeggiCacheNomeLega(db, lega))
            break;
        const QString file = CercaFileLegaPerID(db, lega);
        if (file.isEmpty())
            continue; // the league's file is gone: the copy stays as it is
        cFantasquadra squadra;
        squadra.ID = copia.IDSquadra;
        // A team its own league no longer holds keeps its old copy, like a missing file.
        if (!CaricaFantasquadraDaFile(db, file, squadra))
            continue;
        copia.IDSquadra = squadra.ID;
        copia.Nome = squadra.Nome;
        copia.Presidente = squadra.Presidente;
        copia.Email = squadra.Email;
        copia.TipoMaglia = squadra.TipoMaglia;
        copia.TipoPantaloncino = squadra.TipoPantaloncino;
        copia.TipoCalzettone = squadra.TipoCalzettone;
        copia.ColoreMaglia1 = squadra.ColoreMaglia1;
        copia.ColoreMaglia2 = squadra.ColoreMaglia2;
        copia.ColoreMaglia3 = squadra.ColoreMaglia3;
        copia.ColorePantaloncino1 = squadra.ColorePantaloncino1;
        copia.ColorePantaloncino2 = squadra.ColorePantaloncino2;
        copia.ColoreCalzettone1 = squadra.ColoreCalzettone1;
        copia.ColoreCalzettone2 = squadra.ColoreCalzettone2;
        if (!AggiornaCacheFantasquadra(db, copia))
            break;
    }
    cache.Close();
}

} // namespace qvr
