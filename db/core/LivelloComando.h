#pragma once
// The frame of every window command that writes: its writes run in a
// transaction level of its own, nested in the window's. When a write fails (the storage has
// shown the shared error report) or raises a DaoError (reported here), that level alone is
// rolled back and false comes back: the window's level and the depth are as before the
// command, and nothing is committed early. Otherwise the level is committed into the window's,
// and false comes back too when that commit fails (the files could not be written: the
// commit has said so) or the engine had ended the whole transaction.
#include <QString>

#include <functional>

namespace qvr {

class LeagueDb;

namespace dao {
class DaoError;
}

// Rolls back the levels above `profondita` that work cut short by an exception left open
// (begun, never ended): whatever ends afterwards would end them in place of its own.
void AnnullaLivelliSopra(LeagueDb &db, int profondita);

// `scrivi` returns false to give up (after its own message, when it shows one).
bool InLivelloProprio(LeagueDb &db, const QString &procedura, const std::function<bool()> &scrivi);

// The same level held across a dialog: begun when made, ended by Conferma (a commit when no
// write failed, else a rollback) or Annulla, and rolled back when destroyed unended. Either
// end first rolls back the levels an exception left open inside it.
class LivelloComando
{
public:
    explicit LivelloComando(LeagueDb &db);
    ~LivelloComando();
    LivelloComando(const LivelloComando &) = delete;
    LivelloComando &operator=(const LivelloComando &) = delete;

    // False when the level could not be begun; then the command gives up.
    bool aperto() const { return m_aperto; }
    // True when committed.
    bool Conferma();
    // Never fails: the level ends whatever the engine meets.
    void Annulla();
    // An engine error that cut the command's work short: the levels that work left open
    // inside this one are rolled back, then the shared error report is shown, which undoes
    // this level's work and marks it failed (its Conferma then rolls back).
    void Segnala(const dao::DaoError &errore, const QString &procedura);

private:
    LeagueDb &m_db;
    int m_livello = 0; // its depth once begun
    bool m_aperto = false;
    bool m_finito = false;
};

} // namespace qvr
