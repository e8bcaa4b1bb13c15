#pragma once
// Many appearances given their grades one after another (a grade import of 600 lines): the
// grade records' table kept open, on its primary index and on FinderKey, for the object's
// life, where each procedure of GradeRecords.h opens its own. Each call does what the
// procedure of the same name does, failures and their reports included.
//
// A stored record is never changed, and one is added only when the seek for its keys finds
// none: the record a pair of keys led to stays the one their seek finds, so each pair is
// sought once for the object's life. A job that lets outside statements change the table
// (a grade file's statement lines) forgets them first.
#include "db/settings/TabellaAperta.h"

#include <QHash>

#include <optional>
#include <utility>

namespace qvr {

class LeagueDb;
struct cPunteggio;

class TabellaPunteggi
{
public:
    explicit TabellaPunteggi(LeagueDb &db);

    bool LeggiPunteggio(cPunteggio &punteggio);
    std::optional<qint32> TrovaOAggiungiPunteggio(cPunteggio &punteggio);
    // The records the keys led to are sought again from now on.
    void Dimentica() { m_perChiaviTrovati.clear(); }

private:
    LeagueDb &m_db;
    TabellaAperta m_perID;
    TabellaAperta m_perChiavi;
    QHash<std::pair<qint32, qint32>, qint32> m_perChiaviTrovati;
};

} // namespace qvr
