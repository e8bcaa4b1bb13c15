#pragma once
// The player card's list of players, without a window: the entries of the Serie A list, the
// one-player list and the league list (key, text, picture key, indentation), passing an
// entry (the player id it names), the search by part of a name, and the caption of the side
// bar and of the window-list entry for the selected entry.
//
// Keys: "S" + Serie A team id and "L" + fantasy team id for the team headings (indentation
// 0); the role letter + player id in the Serie A list, the role letter + fantasy team id +
// "-" + player id in the league list (indentation 2). A player whose role is not 1 to 4 has
// no entry.
#include <QStringList>
#include <QList>
#include <QString>

#include <optional>

namespace qvr {

class LeagueDb;

namespace scheda {

inline constexpr int kRientroSquadra = 0;
inline constexpr int kRientroGiocatore = 2;

struct VoceElenco
{
    QString chiave;
    QString testo;
    QString immagine;
    int rientro = kRientroSquadra;

    bool giocatore() const { return rientro == kRientroGiocatore; }
    bool operator==(const VoceElenco &) const = default;
};

// A team of the work list `cmbSq`: its name and id.
struct SquadraElenco
{
    QString nome;
    qint32 id = 0;
};

// The two kinds of list, chosen by optA and optL.
enum class TipoElenco { SerieA, Lega };

// "P", "D", "C", "A" and the role pictures "port", "dife", "cent", "atta"; nullopt for a
// role outside 1 to 4.
std::optional<QChar> LetteraRuolo(int ruolo);
QString ImmagineRuolo(int ruolo);

QString ChiaveSquadraSerieA(qint32 idSquadra);
QString ChiaveSquadraLega(qint32 idSquadra);
std::optional<QString> ChiaveGiocatoreSerieA(int ruolo, qint32 idGiocatore);
std::optional<QString> ChiaveGiocatoreLega(int ruolo, qint32 idSquadra, qint32 idGiocatore);

// The player id an entry passes: nullopt for a team heading or a key that names none.
std::optional<qint32> IdDaVoce(const VoceElenco &voce, TipoElenco tipo);

// The whole list and its work list of teams. The Serie A teams come in name order by
// character codes (the special teams, beginning with "{", last), with their players at the
// last played matchday (1 when none is played); the fantasy teams in team-number order with
// their current rosters.
struct Elenco
{
    QList<VoceElenco> voci;
    QList<SquadraElenco> squadre;
};
Elenco ElencoSerieA(LeagueDb &db);
// Only the player `idGiocatore` under his team's heading; every team is still in `squadre`
// (their shirts are wanted), and the list is empty when no team holds him.
Elenco ElencoGiocatoreSingolo(LeagueDb &db, qint32 idGiocatore);
Elenco ElencoLega(LeagueDb &db);
// The work lists alone, for the picture reloads.
QList<SquadraElenco> SquadreSerieA(LeagueDb &db);
QList<SquadraElenco> SquadreLega(LeagueDb &db);

// The keys of the entries, in order: two lists with the same keys hold the same teams and
// players in the same places, whatever their names.
QStringList ChiaviVoci(const QList<VoceElenco> &voci);

// The search: the first player entry after position `ultimoTrovato` (positions count from
// 1, 0 for none) whose text holds `testo` in any letter case; its position, or nullopt.
std::optional<int> CercaGiocatore(const QList<VoceElenco> &voci, const QString &testo, int ultimoTrovato);

// The heading of the selected entry `indice` (from 0): the nearest entry at or above it that
// is not a player; nullopt when there is none or nothing is selected.
std::optional<int> IntestazioneDi(const QList<VoceElenco> &voci, int indice);

// What the side bar and the window-list entry show for the selected entry.
struct Didascalie
{
    QString barra;
    QString voce;
};
// After a fill: the player's name, " - " and his heading; the name alone without a heading.
QString DidascaliaBarraScheda(const QList<VoceElenco> &voci, int indice, const QString &nome);
// On unlocking: a selected player gives "player - heading" and "Giocatore: player"; a
// heading or nothing selected gives the name of the player shown (or "Nome del giocatore")
// and the entry "Giocatore".
Didascalie DidascalieSblocco(const QList<VoceElenco> &voci, int indice, const QString &nomeMostrato);
// The window-list entry after a fill: "Giocatore: " and the selected entry's text.
QString TestoVoceFinestra(const QList<VoceElenco> &voci, int indice);

} // namespace scheda
} // namespace qvr
