/*
 * Each call opens its own table recordset on Lega, works on the first row and closes it, so no
 * cursor position carries over between calls.
 */
#include "db/core/LeagueRow.h"

#include "platform/dao/Dao.h"

namespace qvr {

dao::Variant LeggiCampoLega(dao::Database &db, const QString &campo)
{
    dao::Recordset lega = db.OpenRecordset(QStringLiteral("Lega"), dao::dbOpenTable);
    lega.MoveFirst();
    // Taken out before Close, because the field can be read only while its recordset is open.
    const dao::Variant valore = lega[campo].Value();
    lega.Close();
    return valore;
}

void ScriviCampoLega(dao::Database &db, const QString &campo, const dao::Variant &valore)
{
    dao::Recordset lega = db.OpenRecordset(QStringLiteral("Lega"), dao::dbOpenTable);
    lega.MoveFirst();
    // DAO accepts a field assignment only after Edit, and drops it if the recordset closes or
    // moves before Update.
    lega.Edit();
    lega[campo].SetValue(valore);
    lega.Update();
    lega.Close();
}

} // namespace qvr
