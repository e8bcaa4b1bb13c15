#include "db/archive/GradeConsolidation.h"

#include "db/archive/ArchiveSql.h"
#include "db/archive/GradeRecords.h"
#include "db/core/LeagueDb.h"
#include "db/records/SerieARecords.h"

#include <QHash>

namespace qvr {

bool ConsolidaVotiGiornata(LeagueDb &db, qint16 giornata)
{
    // The grade records the matchday's appearances point to that have a source not filled
    // in. Appearances sharing a record share its replacement, so each record is read and
    // replaced once, and the appearances are re-pointed only once every replacement is
    // known: a failure on the way leaves the matchday as it was.
    QList<qint32> daSostituire;
    {
        dao::Recordset rs = archivio::leggi(
            db.archiveHandle(),
            QStringLiteral("SELECT DISTINCT GiocaIn.IDPunteggio FROM Punteggio INNER JOIN GiocaIn ON Punteggio.ID = "
                           "GiocaIn.IDPunteggio WHERE ((GiocaIn.Giornata)=")
                + archivio::n(giornata)
                + QStringLiteral(" AND (Punteggio.Def1=false OR Punteggio.Def2=false OR Punteggio.Def3=false));"));
        for (; !rs.Eof(); rs.MoveNext())
            daSostituire.append(rs[0].Value().toInt());
        rs.Close();
    }

    QHash<qint32, qint32> sostituti;
    for (const qint32 idVecchio : daSostituire) {
        cPunteggio p;
        p.ID = idVecchio;
        if (!LeggiPunteggio(db, p))
            return false;
        // A source nobody filled in becomes filled in with no grade; nothing else changes.
        if (!p.Def1) {
            p.Voto1 = -1;
            p.Def1 = true;
        }
        if (!p.Def2) {
            p.Voto2 = -1;
            p.Def2 = true;
        }
        if (!p.Def3) {
            p.Voto3 = -1;
            p.Def3 = true;
        }
        const std::optional<qint32> idNuovo = TrovaOAggiungiPunteggio(db, p);
        if (!idNuovo)
            return false;
        sostituti.insert(idVecchio, *idNuovo);
    }

    for (auto it = sostituti.cbegin(); it != sostituti.cend(); ++it)
        db.archiveHandle().Execute(QStringLiteral("UPDATE GiocaIn SET IDPunteggio=") + archivio::n(it.value())
                                   + QStringLiteral(" WHERE Giornata=") + archivio::n(giornata) + QStringLiteral(" AND IDPunteggio=")
                                   + archivio::n(it.key()) + QStringLiteral(";"));
    return true;
}

void MarcaTuttiGiocatori(LeagueDb &db)
{
    db.archiveHandle().Execute(QStringLiteral("UPDATE GiocatoreA SET MarkTesserato=true;"));
}

void AssegnaPunteggioGiocatoriMarcati(LeagueDb &db, qint16 giornata, qint32 idPunteggio)
{
    db.archiveHandle().Execute(QStringLiteral("UPDATE GiocaIn SET IDPunteggio=") + archivio::n(idPunteggio)
                               + QStringLiteral(" WHERE Giornata=") + archivio::n(giornata)
                               + QStringLiteral(" AND IDGiocatore IN (SELECT ID FROM GiocatoreA WHERE "
                                                "MarkTesserato=True);"));
}

} // namespace qvr
