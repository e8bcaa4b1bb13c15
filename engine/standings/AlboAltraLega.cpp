/*
 * Reads a competition's AlboPosizione rows from an already open database into cAlboPosizione
 * records, turning a database exception into a returned error number.
 */
#include "engine/standings/AlboAltraLega.h"

#include "db/records/cAlbo.h"
#include "platform/dao/Dao.h"

namespace qvr {

namespace {
namespace THIS_FILE {

qint32 intero(const dao::Recordset &rs, const char *campo)
{
    return qint32(rs[campo].Value().toLongLong());
}

// Fields are fetched by name, so the column order behind SELECT * does not matter. The year,
// season and position are narrowed to 16 bits.
void leggiAlboPosizione(const dao::Recordset &rs, cAlboPosizione &p)
{
    p.IDCompetizione = intero(rs, "IDCompetizione");
    p.IDFantasquadra = intero(rs, "IDFantasquadra");
    p.Anno = qint16(intero(rs, "Anno"));
    p.Punti = rs["Punti"].Value().toDouble();
    p.Stagione = qint16(intero(rs, "Stagione"));
    p.Posizione = qint16(intero(rs, "Posizione"));
    p.Note = rs["Note"].Value().toString();
    p.Presidente = rs["Presidente"].Value().toString();
}

} // namespace THIS_FILE
} // namespace

qint32 CaricaAlboPosizioniDaDatabase(dao::Database &db, qint32 idAlboCompetizione, QList<cAlboPosizione> &posizioni)
{
    // Cleared before anything can fail, so entries from an earlier call never mix with the new
    // ones. A competition without rows therefore gives an empty list and 0.
    posizioni.clear();
    try {
        dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM AlboPosizione WHERE IDCompetizione=")
                                                 + QString::number(idAlboCompetizione) + QStringLiteral(";"),
                                             dao::dbOpenSnapshot);
        while (!rs.Eof()) {
            cAlboPosizione p;
            THIS_FILE::leggiAlboPosizione(rs, p);
            posizioni.append(p);
            // Without this step Eof() would never become true and the loop would append the same
            // row forever.
            rs.MoveNext();
        }
        rs.Close();
    } catch (const dao::DaoError &e) {
        // A part of the placings would pass for all of them: none is given, and the failure
        // is answered with its number (never 0, which is success).
        posizioni.clear();
        return e.number() != 0 ? qint32(e.number()) : qint32(dao::jet::kInvalidOperation);
    }
    return 0;
}

} // namespace qvr
