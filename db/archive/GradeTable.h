#pragma once
// Many appearances given their grades one after another (a grade import of 600 lines): the
// grade records' table kept open, on its primary index and on FinderKey, for the object's
// life, where each procedure of GradeRecords.h opens its own. Each call does what the
// procedure of the same name does, failures and their reports included.
#include "db/settings/TabellaAperta.h"

#include <optional>

namespace qvr {

class LeagueDb;
struct cPunteggio;

class TabellaPunteggi
{
public:
    explicit TabellaPunteggi(LeagueDb &db);

    bool LeggiPunteggio(cPunteggio &punteggio);
    std::optional<qint32> TrovaOAggiungiPunteggio(cPunteggio &punteggio);

private:
    LeagueDb &m_db;
    TabellaAperta m_perID;
    TabellaAperta m_perChiavi;
};

} // namespace qvr
