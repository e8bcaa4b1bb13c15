#include "db/archive/ArchiveSql.h"

namespace qvr::archivio {

dao::Variant primoValore(dao::Database &database, const QString &sql)
{
    dao::Recordset rs = leggi(database, sql);
    dao::Variant valore;
    if (!rs.Eof())
        valore = rs[0].Value();
    rs.Close();
    return valore;
}

bool esisteChiave(dao::Database &database, const QString &tabella, const QList<dao::Variant> &chiave)
{
    dao::Recordset rs = database.OpenRecordset(tabella, dao::dbOpenTable);
    rs.SetIndex(QStringLiteral("PrimaryKey"));
    rs.Seek(QStringLiteral("="), chiave);
    const bool esiste = !rs.NoMatch();
    rs.Close();
    return esiste;
}

dao::Recordset leggiConTesto(dao::Database &database, const QString &sql, const QString &parametro,
                             const QString &testo)
{
    dao::QueryDef query = database.CreateQueryDef(QString(), sql);
    query.SetParameter(parametro, testo);
    return query.OpenRecordset(dao::dbOpenForwardOnly);
}

} // namespace qvr::archivio
