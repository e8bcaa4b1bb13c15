#pragma once
// The real Serie A standings, computed from the results of the played matchdays. Nothing
// is stored; the caller orders the rows.
#include <QList>
#include <QString>

#include <array>

namespace qvr {

class LeagueDb;

// One team's row. Columns 2 to 18 as the standings views number them: 2 points (from the
// team's Penalizzazione), 3-5 home wins, draws, losses, 6-8 away wins, draws, losses, 9-11
// wins, draws, losses, 12 English average, 13-14 goals scored and conceded at home, 15-16
// away, 17-18 in all.
struct RigaClassificaSerieA
{
    QString Nome;                        // column 1, trimmed
    std::array<qint32, 19> colonne{};    // indexes 2 to 18 are used
    qint32 &operator[](int colonna) { return colonne[size_t(colonna)]; }
    qint32 operator[](int colonna) const { return colonne[size_t(colonna)]; }
};

// Fills the table afresh: row 0 empty, then one row per ordinary team in ascending ID
// order. A match that names a team without a row (a special team, a deleted one) is left
// out. A DaoError reaches the caller.
void CalcolaClassificaSerieA(LeagueDb &db, QList<RigaClassificaSerieA> &classifica);

} // namespace qvr
