#pragma once
// A season of the player archive, filled through the archive's own storage code into the
// open league's archive: 20 Serie A teams of 30 players (3 goalkeepers, 9 defenders, 9
// midfielders, 9 forwards), a double round robin of up to 38 matchdays, and on the played
// matchdays the results and every appearance graded (about 13 players a team get grades from
// all three sources, the others the no-grade record). The same seed gives the same season.
// The season fixture of the tests and the demonstration season shipped with the program are
// both made here.
//
// The archive's default teams "Squadra 1" and "Squadra 2" and its empty matchdays are
// removed first; the three special teams stay, each dressed in a kit of its own.
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace qvr {
class LeagueDb;
}

namespace qvr::stagione {

// Told of every store: whether it succeeded and what it was. It answers whether to go on.
using Verifica = std::function<bool(bool riuscito, const char *cosa)>;

struct OpzioniArchivio
{
    int giornate = 38;          // matchdays created (at most 38)
    int giornateGiocate = 38;   // the first ones get grades, results and the played flag
    quint32 seme = 2006;
    int costoMassimo = 40;      // quotations run from 1 to this
    int presenzeSu27 = 12;      // an outfield player plays a matchday this many times in 27
    // The name of player `numero` (0 to 29) of team `squadra` (0 to 19); empty: "ASC
    // Giocatore 1" and so on, the team's first three letters and the number.
    std::function<QString(int squadra, int numero)> nomeGiocatore;
};

struct ArchivioStagione
{
    static constexpr int kSquadre = 20;
    static constexpr int kGiocatoriPerSquadra = 30;

    // The 20 team names, in the order the teams are added.
    static const QStringList &nomiSquadre();

    QList<qint32> squadre;     // team IDs, in nomiSquadre() order
    QList<qint32> giocatori;   // player IDs, team by team, role by role
    int giornate = 0;
    int giornateGiocate = 0;
};

// Colours as Windows keeps them: 0x00BBGGRR.
constexpr qint32 Colore(int rosso, int verde, int blu)
{
    return qint32(rosso | (verde << 8) | (blu << 16));
}

// A team's kit: the shirt's shape (1 plain, 2 stripes, 3 hoops, 4 halves, 5 sash, 6 sleeves)
// with its body, second and collar colours, and the colour of the shorts and socks.
struct Divisa
{
    int tipo;
    qint32 corpo, secondo, colletto, pantaloncini;
};

// Dresses a Serie A team or a fantasy team (their kit fields are named alike): the shirt of
// the kit, plain shorts and socks in its shorts' colour, trimmed in the collar's.
template <class Squadra> void Vesti(Squadra &s, const Divisa &divisa)
{
    s.TipoMaglia = divisa.tipo;
    s.TipoPantaloncino = s.TipoCalzettone = 1;
    s.ColoreMaglia1 = divisa.corpo;
    s.ColoreMaglia2 = divisa.secondo;
    s.ColoreMaglia3 = divisa.colletto;
    s.ColorePantaloncino1 = s.ColoreCalzettone1 = divisa.pantaloncini;
    s.ColorePantaloncino2 = s.ColoreCalzettone2 = divisa.colletto;
}

// The role of player `numero` (0 to 29) of a team: 1 goalkeeper to 4 forward.
int RuoloGiocatore(int numero);

// Fills the open league's archive in one transaction of its own. A store that fails is told
// to `verifica`; when it answers false the filling stops there, and what was made is returned
// with the transaction still committed.
ArchivioStagione RiempiArchivio(LeagueDb &db, const OpzioniArchivio &opzioni, const Verifica &verifica);

} // namespace qvr::stagione
