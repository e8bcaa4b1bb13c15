#pragma once
// Another league file opened beside the open league, with its own player archive, on a
// connection of its own: the open league's files, links and transactions are never touched.
// Windows that build competitions spanning leagues, or copy teams between leagues, open one
// within a command and close it (or let the object go) before the command ends.
//
// Unless said otherwise, an engine error reaches the caller (DaoError).
#include <QList>
#include <QString>

#include <memory>

namespace qvr {

class LeagueDb;
struct RigaRosa;
struct cCacheNomelega;
struct cFantasquadra;
struct cGirone;
struct cIscritta;
struct cPassaGirone;
struct cPassaGruppo;

namespace dao {
class Database;
class Workspace;
}

class LegaTemp
{
public:
    explicit LegaTemp(LeagueDb &db);
    ~LegaTemp();
    LegaTemp(const LegaTemp &) = delete;
    LegaTemp &operator=(const LegaTemp &) = delete;

    // Opens the league of the league list's entry whose league file ("data\" and the name)
    // equals `fileLega` (trimmed, ignoring case), with that entry's archive. A league the list
    // does not hold, the open league's own file under any name (a link to it), and a file of
    // a schema version other than 6 to 8 raise an error naming the file and open nothing.
    // Closes what was open before.
    void ApriLegaTemp(const QString &fileLega);
    // Closes both files; harmless when nothing is open.
    void ChiudiLegaTemp();
    bool aperta() const;
    // The other league's file; only while open.
    dao::Database &database();
    // Its bare file name.
    QString nomeFile() const;
    // The connection it is open on, for a transaction over what is written into it.
    dao::Workspace &workspace();

    // The single Lega row: IDLega, Nome, Versione.
    qint32 LeggiIDLegaTemp();
    QString LeggiNomeLegaTemp();
    qint16 LeggiVersioneLegaTemp();
    // Gives the league an identifier when it has none (Null or 0), one that no league file of
    // DATA carries.
    void AssegnaIDLegaTemp();

    // Teams by team number, each read by LeggiFantasquadraTemp (element 0 empty).
    void LeggiFantasquadreTemp(QList<cFantasquadra> &squadre);
    // The team with the record's ID, without the market counters and the division. A failure
    // goes to GestisciErroreDB; false when not found or failed.
    bool LeggiFantasquadraTemp(cFantasquadra &squadra);
    // The current roster of one of its teams (element 0 empty).
    void LeggiRosaTemp(qint32 idSquadra, QList<RigaRosa> &rosa);

    // Groups, a group's entries by position, and passes (element 0 empty each).
    void LeggiGironiTemp(QList<cGirone> &gironi);
    void ListaIscritteGironeTemp(qint32 idGirone, QList<cIscritta> &iscritte);
    void ListaPassaGironeTemp(QList<cPassaGirone> &passaggi);
    void ListaPassaGruppoTemp(QList<cPassaGruppo> &passaggi);
    // The lowest position from 1 that no entry of the group, and no pass into it from its
    // own league, takes.
    qint16 PrimaPosizioneLiberaGironeTemp(qint32 idGirone);

    // Finds the file of the league the record names and opens it: the cached file name when
    // that file is in DATA and carries the record's IDLega, otherwise the first league file
    // of version 6 or later that does (the record and the open league's cache then take its
    // name). False, with nothing opened, when none does. A file found that ApriLegaTemp would
    // refuse raises its error.
    bool TrovaFileLega(cCacheNomelega &lega);

    // Passes and the cached name written into the other league (InterLeaguePasses.cpp).
    bool EsistePassaGironeTemp(const cPassaGirone &passaggio);
    bool AggiungiPassaGironeTemp(const cPassaGirone &passaggio);
    bool EsistePassaGruppoTemp(const cPassaGruppo &passaggio);
    bool AggiungiPassaGruppoTemp(const cPassaGruppo &passaggio);
    bool AggiungiCacheNomeLegaTempSeAssente(const cCacheNomelega &lega);
    bool AggiungiCacheNomeLegaTemp(const cCacheNomelega &lega);

private:
    struct Aperta;
    LeagueDb &m_db;
    std::unique_ptr<Aperta> m_aperta;
};

// The current roster of team `idSquadra` of the league `idLega`, read from that league's
// file (found through the cache and DATA, opened for this call only). When no file is found,
// an error box says so and the roster is empty.
void LeggiRosaInterlega(LeagueDb &db, qint32 idSquadra, qint32 idLega, QList<RigaRosa> &rosa);

} // namespace qvr
