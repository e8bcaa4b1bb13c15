#pragma once
// One table kept open over the many single-row routines of a long job (an import of 600
// players, a recalculation), where each routine framed by suTabellaDi (RecordLayer.h) opens
// and closes its own table and chooses its index again. The recordset is opened on first use
// with its index; a failure closes it (dropping an unsaved edit or new row) and is reported
// as suTabellaDi reports it, and the next call opens it again.
#include "db/core/LeagueDb.h"
#include "platform/dao/Dao.h"

#include <QString>

#include <utility>

namespace qvr {

class TabellaAperta
{
public:
    // `handle` must stay open for the object's life; `indice` may be empty (no index).
    TabellaAperta(LeagueDb &db, dao::Database &handle, QString tabella, QString indice)
        : m_db(db)
        , m_handle(handle)
        , m_tabella(std::move(tabella))
        , m_indice(std::move(indice))
    {
    }
    ~TabellaAperta() { chiudi(); }
    TabellaAperta(const TabellaAperta &) = delete;
    TabellaAperta &operator=(const TabellaAperta &) = delete;

    // As suTabellaDi: true when nothing failed; a failure went to GestisciErroreDB under
    // `procedura`.
    template <class Corpo>
    bool su(const QString &procedura, Corpo &&corpo)
    {
        try {
            corpo(recordset());
            return true;
        } catch (const dao::DaoError &e) {
            chiudi();
            m_db.GestisciErroreDB(e, procedura);
            return false;
        }
    }

    // For the lookups, which report nothing: a DaoError reaches the caller, the table closed.
    template <class Corpo>
    auto cerca(Corpo &&corpo)
    {
        try {
            return corpo(recordset());
        } catch (const dao::DaoError &) {
            chiudi();
            throw;
        }
    }

private:
    dao::Recordset &recordset()
    {
        if (m_rs.isNothing()) {
            m_rs = m_handle.OpenRecordset(m_tabella, dao::dbOpenTable);
            if (!m_indice.isEmpty())
                m_rs.SetIndex(m_indice);
        }
        return m_rs;
    }

    void chiudi()
    {
        dao::onErrorResumeNext([&] { m_rs.Close(); });
        m_rs = {};
    }

    LeagueDb &m_db;
    dao::Database &m_handle;
    const QString m_tabella;
    const QString m_indice;
    dao::Recordset m_rs;
};

} // namespace qvr
