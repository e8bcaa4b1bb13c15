#include "db/statistics/MatchSheetsOfMatches.h"

#include "db/core/LeagueDb.h"
#include "db/records/cTabellino.h"
#include "db/teams/MatchSheets.h"

#include <QStringList>

namespace qvr {

namespace {

// A long list of matches goes in pieces, so no statement grows without bound.
constexpr qsizetype kIncontriPerLettura = 200;

} // namespace

QList<cTabellino> CaricaTabelliniIncontri(LeagueDb &db, const QList<qint32> &idIncontri)
{
    QList<cTabellino> tabellini;
    for (qsizetype inizio = 0; inizio < idIncontri.size(); inizio += kIncontriPerLettura) {
        // Only numbers enter the text.
        QStringList elenco;
        for (qint32 id : idIncontri.mid(inizio, kIncontriPerLettura))
            elenco << QString::number(id);
        dao::Recordset rs = db.leagueHandle().OpenRecordset(
            QStringLiteral("SELECT * FROM Tabellino WHERE IDIncontro IN (%1);").arg(elenco.join(u',')),
            dao::dbOpenForwardOnly);
        for (; !rs.Eof(); rs.MoveNext()) {
            cTabellino t;
            LeggiCampiTabellino(rs, t);
            tabellini << t;
        }
        rs.Close();
    }
    return tabellini;
}

} // namespace qvr
