/*
 * Runs one stored archive query for a player and a span of matchdays, and spreads its rows over a
 * list by matchday number. Both public functions only widen their bounds to int and hand over to
 * the same reader.
 */
#include "db/statistics/GradesOverRange.h"

#include "db/archive/GradeRecordColumns.h"
#include "db/core/LeagueDb.h"
#include "db/records/SerieARecords.h"
#include "platform/dao/Dao.h"

namespace qvr {

namespace {
namespace THIS_FILE {

void lista(LeagueDb &db, qint32 idGiocatore, QList<std::optional<cPunteggio>> &punteggi, int prima, int ultima)
{
    dao::QueryDef q = db.archiveHandle().QueryDefs()[QStringLiteral("TuttiPunteggiGiocatoreDaIDFiltraGiornate")];
    q.SetParameter(QStringLiteral("IDGiocatore"), int(idGiocatore));
    q.SetParameter(QStringLiteral("GiornataDa"), prima);
    q.SetParameter(QStringLiteral("GiornataA"), ultima);
    punteggi.clear();
    // After the clear, every slot of the resized list is an empty optional, so a matchday without
    // a row reads as no grade. A last matchday of 38 gives 39 slots, 0 to 38; a negative one
    // counts as 0 and gives one slot.
    punteggi.resize(qMax(ultima, 0) + 1);
    dao::Recordset rs = q.OpenRecordset(dao::dbOpenForwardOnly);
    for (; !rs.Eof(); rs.MoveNext()) {
        const int m = rs["Giornata"].Value().toInt();
        // The row's matchday becomes an index just below, so one outside the list is skipped.
        if (m < 0 || m >= punteggi.size())
            continue;
        cPunteggio p;
        leggiValoriPunteggio(rs, p);
        punteggi[m] = p;
    }
    rs.Close();
    q.Close();
}

} // namespace THIS_FILE
} // namespace

void ListaPunteggiGiocatoreIntervallo(LeagueDb &db, qint32 idGiocatore, QList<std::optional<cPunteggio>> &punteggi,
                                      quint8 primaGiornata, quint8 ultimaGiornata)
{
    THIS_FILE::lista(db, idGiocatore, punteggi, primaGiornata, ultimaGiornata);
}

void ListaPunteggiGiocatoreIntervallo2(LeagueDb &db, qint32 idGiocatore, QList<std::optional<cPunteggio>> &punteggi,
                                       qint16 primaGiornata, qint16 ultimaGiornata)
{
    THIS_FILE::lista(db, idGiocatore, punteggi, primaGiornata, ultimaGiornata);
}

} // namespace qvr
