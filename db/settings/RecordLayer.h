#pragma once
// The frame of every single-row routine of the settings storage: it opens one table of the
// league file on the league record layer's handle, lets the routine work on it and closes it.
// A failure closes the table (dropping an unsaved edit or new row) and goes to
// GestisciErroreDB, which undoes the innermost transaction level; the routine then returns
// normally, as its callers expect. True when nothing failed.
#include "db/core/LeagueDb.h"
#include "platform/dao/Dao.h"

#include <QString>

#include <utility>

namespace qvr {

// The same frame on any handle of the open league (the archive record layer's among them).
template <class Corpo>
bool suTabellaDi(LeagueDb &db, dao::Database &handle, const QString &tabella, const QString &procedura,
                 Corpo &&corpo)
{
    dao::Recordset rs;
    try {
        rs = handle.OpenRecordset(tabella, dao::dbOpenTable);
        corpo(rs);
        rs.Close();
        return true;
    } catch (const dao::DaoError &e) {
        dao::onErrorResumeNext([&] { rs.Close(); });
        db.GestisciErroreDB(e, procedura);
        return false;
    }
}

template <class Corpo>
bool suTabellaRecord(LeagueDb &db, const QString &tabella, const QString &procedura, Corpo &&corpo)
{
    return suTabellaDi(db, db.leagueRecordHandle(), tabella, procedura, std::forward<Corpo>(corpo));
}

// Seeks the key on the table's primary index; true when a row has it.
inline bool cercaChiave(dao::Recordset &rs, const QList<dao::Variant> &chiave)
{
    rs.SetIndex(QStringLiteral("PrimaryKey"));
    rs.Seek(QStringLiteral("="), chiave);
    return !rs.NoMatch();
}

// Deletes the rows with the key, seeking again after each (the primary index allows one).
inline void eliminaPerChiave(dao::Recordset &rs, const QList<dao::Variant> &chiave)
{
    while (cercaChiave(rs, chiave))
        rs.Delete();
}

} // namespace qvr
