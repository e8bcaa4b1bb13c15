#pragma once
// The season's custom team fields: "Stadio" and "Motto" (text fields, published) and
// "Regolamento interno" (a document field, linking nothing: the season keeps no documents),
// with values for the first three teams:
//   team 1: stadium and motto (its motto on two lines);
//   team 2: the stadium only;
//   team 3: a motto of 300 characters.
#include <QList>
#include <QString>

namespace qvr {
class LeagueDb;
}

namespace qvr::test {

struct CampiStagione
{
    static inline const QString kStadio = QStringLiteral("Stadio");
    static inline const QString kMotto = QStringLiteral("Motto");
    static inline const QString kRegolamento = QStringLiteral("Regolamento interno");

    // Adds the fields and the values; `squadre` are the team IDs by team number.
    static void riempi(LeagueDb &db, const QList<qint32> &squadre);
    // Team 3's motto.
    static QString mottoLungo();
};

} // namespace qvr::test
