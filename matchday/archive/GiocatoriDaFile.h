#pragma once
// What the grade-file and roster-file imports do alike to the players a file names: finding
// a player by code, then by name; moving his memberships to another Serie A team from a
// matchday to the last; the Serie A teams' names, read once per import.
//
// Each write goes through the record procedures: false means a failure was reported
// (GestisciErroreDB) and the caller stops. Engine errors of the lookups reach the caller as
// DaoError.
#include <QHash>
#include <QString>

namespace qvr {

class LeagueDb;
struct cGiocatoreA;

// Fills the record with the archive player of the code, or else of the name (trimmed, any
// case). False when neither is stored.
bool CercaGiocatoreDaFile(LeagueDb &db, qint32 codice, const QString &nome, cGiocatoreA &giocatore);

// Points the player's memberships of matchdays `da` to `a` at the team; a matchday without
// membership is passed over. The grade links stay.
bool SpostaGiocatore(LeagueDb &db, qint32 idGiocatore, int da, int a, qint32 idSquadra);

// The names of the Serie A teams by ID.
class NomiSquadreDiA
{
public:
    explicit NomiSquadreDiA(LeagueDb &db);
    // The stored name; "" for an ID without team.
    QString nome(qint32 id) const { return m_nomi.value(id); }
    // True when the two names are the same team name (trimmed, any case).
    static bool stessoNome(const QString &a, const QString &b);

private:
    QHash<qint32, QString> m_nomi;
};

} // namespace qvr
