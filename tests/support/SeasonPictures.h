#pragma once
// The season's team pictures, added on demand to a Season: the first team has two, a wide
// one and a tall one (the tall one stored compressed), the second team one, the others none.
// They are drawn here, stored as documents of the category "Immagini" linked to their team,
// and their source files are removed afterwards, so the strip shows the stored copies.
#include <QList>
#include <QString>

namespace qvr {
class LeagueDb;
}

namespace qvr::test {

struct ImmaginiStagione
{
    // Captions of the first team's pictures in strip order, then the second team's.
    static const QStringList &didascalie();
    static constexpr int kPrimaSquadra = 2;
    static constexpr int kSecondaSquadra = 1;

    // `squadre`: the fantasy team IDs by team number. Fails the test on a storage failure.
    static void riempi(LeagueDb &db, const QList<qint32> &squadre);
};

} // namespace qvr::test
