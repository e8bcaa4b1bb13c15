#pragma once
// Small helpers of the archive's queries and jobs: numbers the code itself produced are
// written into SQL as plain decimal digits; texts are always bound as parameters.
#include "platform/dao/Dao.h"

#include <QString>

namespace qvr::archivio {

// A number of ours as SQL text.
inline QString n(qint64 numero)
{
    return QString::number(numero);
}

// The rows of a select, read once front to back.
inline dao::Recordset leggi(dao::Database &database, const QString &sql)
{
    return database.OpenRecordset(sql, dao::dbOpenForwardOnly);
}

// The rows of a select, each in turn, read straight from the statement (see RowReader.h):
// for reads of many rows, which a recordset would keep as Variants.
inline void leggiRighe(dao::Database &database, const QString &sql, const dao::EachRow &perRiga)
{
    database.CreateQueryDef(QString(), sql).ReadRows(perRiga);
}

// The first column of the first row of a select; Null when there is no row.
dao::Variant primoValore(dao::Database &database, const QString &sql);

// True when a row of the table has the key on its primary index (a seek, no SQL text to
// translate: the bulk jobs ask this once per row).
bool esisteChiave(dao::Database &database, const QString &tabella, const QList<dao::Variant> &chiave);

// A select with one text parameter, bound by name (`[NomeCercato]` in the text).
dao::Recordset leggiConTesto(dao::Database &database, const QString &sql, const QString &parametro,
                             const QString &testo);

// A list of our shape: element 0 holds an empty value, the rows follow.
template <class T>
void svuota(QList<T> &lista)
{
    lista.clear();
    lista.append(T{});
}

} // namespace qvr::archivio
