#pragma once
// A small open league for the teams tests: four teams, a competition with one group and one
// matchday, and an archive filled row by row (Serie A teams, players, matchdays, grades), so
// that each test sets up exactly the rows that show its case.
#include "db/core/LeagueDb.h"
#include "tests/support/LeagueFactory.h"

#include <QString>

namespace qvr {
struct cCacheFantasquadra;
}

namespace qvr::test {

class TeamsFixture
{
public:
    // `altre`: league files created in DATA (closed) before this league is opened.
    explicit TeamsFixture(const TestLeague &lega = legaDiProva(), const QList<TestLeague> &altre = {});
    static TestLeague legaDiProva();

    LeagueDb &db() { return f.db; }

    // Archive rows; each returns the new row's ID.
    qint32 squadraA(const QString &nome);
    qint32 giocatore(int ruolo, const QString &nome, qint32 codice = 0, int costo = 1, bool extracom = false);
    void giornataA(int giornata);
    // The player's membership of a Serie A team at a matchday, with a grade record (Voto1).
    qint32 presenza(qint32 giocatore, int giornata, qint32 squadraA, double voto1 = 6);

    // League rows.
    qint32 tessera(qint32 squadra, qint32 giocatore, int ruolo, bool venduto = false, int infortunio = -1,
                   int contratto = 1);
    qint32 incontro(int giornataA, qint32 casa, qint32 fuori, bool giocato = false, int tipo = 1, qint32 legaCasa = 0,
                    qint32 legaFuori = 0);
    void formazione(qint32 incontro, qint32 squadra, qint32 giocatore, int pos, qint32 lega = 0, int rig = 0);

    // IDs of the league's teams 1 to 4 (by number).
    qint32 squadra(int numero);

    // A team of another league as this league's file keeps it, its kit and e-mail empty.
    static cCacheFantasquadra squadraInCache(qint32 lega, qint32 squadra, const QString &nome = {},
                                             const QString &presidente = {});

    LeagueFactory f;

private:
    qint32 m_girone = 0;
    qint32 m_giornata = 0;
};

// The registration cases of a team's line-ups: team 1 meets team 2 on Serie A matchdays 1 and
// 2, and a team of league file 4242 on the first. In both its sides: a goalkeeper, a player
// whose role changed, one whose registrations have all ended, one with two current roles, one
// the team never registered, one graded on the first matchday only, one left out (Pos -1);
// every player of Serie A team "Juve", his grade 6 + role on the first matchday and 5 + role
// on the second. Team 2 fields the goalkeeper on the first matchday; team 1 the player with
// two roles against the other league's team.
struct CasiTesseramento
{
    qint32 juve = 0, uno = 0, due = 0;
    qint32 andata = 0, ritorno = 0, altraLega = 0;
    qint32 gk = 0, cambio = 0, finiti = 0, doppio = 0, mai = 0, primaSola = 0, fuori = 0;
};
CasiTesseramento PreparaCasiTesseramento(TeamsFixture &t);

} // namespace qvr::test
