#pragma once
// Many match sheets read and replaced one after another (a matchday's results, a
// recalculation, the site): one recordset over the table Tabellino for the object's life,
// where each procedure of MatchSheets.h opens and closes its own. Each call does what the
// procedure of the same name does, failures and their reports included.
#include "platform/dao/Recordset.h"

#include <QString>

namespace qvr {

class LeagueDb;
struct cTabellino;

class TabellaTabellini
{
public:
    explicit TabellaTabellini(LeagueDb &db);
    ~TabellaTabellini();
    TabellaTabellini(const TabellaTabellini &) = delete;
    TabellaTabellini &operator=(const TabellaTabellini &) = delete;

    bool Elimina(const cTabellino &tabellino);
    bool Aggiungi(const cTabellino &tabellino);

private:
    template <class Corpo>
    bool su(const QString &procedura, Corpo &&corpo);

    LeagueDb &m_db;
    dao::Recordset m_rs;
};

} // namespace qvr
