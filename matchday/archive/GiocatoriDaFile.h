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
#include <QStringList>

namespace qvr {

class LeagueDb;
class TabelleGiocatori;
struct cGiocatoreA;

namespace ui {
class Ui;
}

// Fills the record with the archive player of the code, or else of the name (trimmed, any
// case). False when neither is stored.
bool CercaGiocatoreDaFile(TabelleGiocatori &tabelle, qint32 codice, const QString &nome, cGiocatoreA &giocatore);

// Points the player's memberships of matchdays `da` to `a` at the team; a matchday without
// membership is passed over. The grade links stay.
bool SpostaGiocatore(LeagueDb &db, qint32 idGiocatore, int da, int a, qint32 idSquadra);

// The message refusing a line whose name or birthplace is longer than the archive's field
// holds (kLunghezzaTesto characters), naming the field; "" when both fit. `riga` counts the
// lines of the text from 1.
QString RifiutoTestoTroppoLungo(int riga, qint32 codice, const QString &nome, const QString &luogo);

// The players whose team, as a file names it, the archive lacks: told in one box each at the
// end of an import, with their names, rather than in a nameless box per line.
class SquadreNonTrovate
{
public:
    // A player of the archive who stays in his team.
    void nonTrasferito(const QString &giocatore, const QString &squadraNelFile);
    // A new player put into the archive's first real team.
    void inPrimaSquadra(const QString &giocatore, const QString &squadraNelFile);
    void comunica(ui::Ui &ui) const;

private:
    QStringList m_nonTrasferiti;
    QStringList m_inPrimaSquadra;
};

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
