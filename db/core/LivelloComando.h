#pragma once
// The frame of every window command that writes: its writes run in a
// transaction level of its own, nested in the window's. When a write fails (the storage has
// shown the shared error report) or raises a DaoError (reported here), that level alone is
// rolled back and false comes back: the window's level and the depth are as before the
// command, and nothing is committed early. Otherwise the level is committed into the window's.
#include <QString>

#include <functional>

namespace qvr {

class LeagueDb;

// `scrivi` returns false to give up (after its own message, when it shows one).
bool InLivelloProprio(LeagueDb &db, const QString &procedura, const std::function<bool()> &scrivi);

// The same level held across a dialog: begun when made, ended by Conferma (a commit when no
// write failed, else a rollback) or Annulla, and rolled back when destroyed unended.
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
    void Annulla();

private:
    LeagueDb &m_db;
    bool m_aperto = false;
    bool m_finito = false;
};

} // namespace qvr
