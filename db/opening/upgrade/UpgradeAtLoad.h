#pragma once
// The upgrade steps that the opening of a league runs on its two files, in their fixed order:
// the archive and league file to version 4 and the query repairs, the league file to
// versions 5 and 6, the later league steps of the schema upgrade, the archive to version 5
// (after which the opening links the files again), the league steps under the archive's
// version-6 test, the archive to version 6, the repairs of every load and the later archive
// step of the schema upgrade.
//
// Each step runs in a savepoint of the default workspace and stamps its new version as its
// last statement. A step that fails is undone as a whole, the file keeps the version it had,
// the user is told, and the later versioned steps of the same file are left for the next
// opening (they build on it). Nothing here ends the opening. When the steps added tables,
// the opening links the two files again at the end, so each file links every table of the
// other.
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace qvr {

class LeagueDb;

namespace dao {
class Database;
}

// Runs one upgrade step in a savepoint of the default workspace: true when it was committed;
// false, after telling the user, when it failed and was undone as a whole.
bool eseguiPassoAggiornamento(LeagueDb &db, const QString &descrizione, const std::function<void()> &corpo);
// True when the league's stored version passes the test, or under forced conversion. No
// value (Null) fails the test; a version that cannot be read passes it.
bool versioneLegaSoddisfa(LeagueDb &db, const std::function<bool(double)> &test);

// The tables that the upgrade steps add and the open league's two files still lack, sorted
// by name: a step that failed leaves its tables out until a later opening completes it, and
// the commands that need them are not offered meanwhile.
QStringList TabelleMancanti(LeagueDb &db);

class AggiornamentoAllApertura
{
public:
    explicit AggiornamentoAllApertura(LeagueDb &db);

    // `primaVersioneArchivio` is the archive's version as the opening read it;
    // `secondoPassaggio` links the two files again once the archive gained its version-5
    // tables.
    void esegui(double primaVersioneArchivio, const std::function<void()> &secondoPassaggio);

private:
    bool passo(const QString &descrizione, const std::function<void()> &corpo)
    {
        return eseguiPassoAggiornamento(m_db, descrizione, corpo);
    }
    bool versioneLegaSoddisfa(const std::function<bool(double)> &test) const
    {
        return qvr::versioneLegaSoddisfa(m_db, test);
    }
    double leggiVersioneArchivio();

    // The steps, each in the file of the change it makes.
    void archivioVersione4();                     // UpgradeToVersion4.cpp
    void legaVersione4();
    void riparaQuery();
    void legaVersione5();                         // UpgradeLeagueVersion5.cpp
    void legaVersione6Divisioni();                // UpgradeLeagueVersion6.cpp
    void legaVersione6IdentificativiLega();
    void legaVersione6CacheFormazioni();
    void archivioVersione5();                     // UpgradeArchiveVersion5.cpp
    void fantasquadreAccettaTestoVuoto();
    void legaSottoArchivioVersione6();            // UpgradeArchiveVersion6.cpp
    void archivioVersione6();
    void riparazioni();                           // RepairsAtLoad.cpp

    dao::Database &lega() const;
    dao::Database &archivio() const;

    LeagueDb &m_db;
};

} // namespace qvr
