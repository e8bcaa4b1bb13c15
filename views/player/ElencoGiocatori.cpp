/*
 * Builds the player card's lists as flat sequences in which a team heading is followed by its
 * players, told apart only by indentation. The three Elenco functions read teams and players from
 * the database and form the keys; IdDaVoce later takes a player's id back out of such a key, so
 * key building and parsing must change together. The search and caption functions work on the
 * finished sequence alone and find a player's team by walking up to the heading above. Order is
 * therefore part of the data: a player entry moved away from its heading would change team.
 */
#include "views/player/ElencoGiocatori.h"

#include "db/archive/PlayerLists.h"
#include "db/archive/SerieAMatchdays.h"
#include "db/archive/SerieAPlayers.h"
#include "db/archive/SerieATeams.h"
#include "db/records/SerieARecords.h"
#include "db/records/cFantasquadra.h"
#include "db/records/cTesserato.h"
#include "db/teams/Rosters.h"
#include "db/teams/TeamLists.h"

#include <QHash>
#include <QSet>

namespace qvr::scheda {

namespace {
namespace THIS_FILE {

// Shown by DidascalieSblocco when there is no player name to display.
const QString kNomeGiocatore = QStringLiteral("Nome del giocatore");

// RiempiComboSquadreDiA writes into a plain list.
class SquadreInLista : public ComboSquadre
{
public:
    // Keeps a reference, not a copy, so the list must outlive this object.
    explicit SquadreInLista(QList<SquadraElenco> &squadre) : m_squadre(squadre) {}
    void clear() override { m_squadre.clear(); }
    // A new entry has id 0 until setItemData is called with the index returned here.
    int addItem(const QString &testo) override
    {
        m_squadre.append({testo, 0});
        return int(m_squadre.size()) - 1;
    }
    void setItemData(int indice, qint32 valore) override { m_squadre[indice].id = valore; }

private:
    QList<SquadraElenco> &m_squadre;
};

qint16 giornataElenco(LeagueDb &db)
{
    const qint16 g = UltimaGiornataGiocata(db);
    // With no matchday played the lists are read for matchday 1.
    return g == 0 ? qint16(1) : g;
}

VoceElenco intestazione(const QString &chiave, const QString &nome)
{
    // A heading's key serves as its picture key as well; players use the role picture instead.
    return {chiave, nome, chiave, kRientroSquadra};
}

} // namespace THIS_FILE
} // namespace

std::optional<QChar> LetteraRuolo(int ruolo)
{
    switch (ruolo) {
    case 1: return u'P';
    case 2: return u'D';
    case 3: return u'C';
    case 4: return u'A';
    // No letter means no key, and the list builders leave out a player without a key.
    default: return std::nullopt;
    }
}

QString ImmagineRuolo(int ruolo)
{
    switch (ruolo) {
    case 1: return QStringLiteral("port");
    case 2: return QStringLiteral("dife");
    case 3: return QStringLiteral("cent");
    case 4: return QStringLiteral("atta");
    default: return {};
    }
}

// Serie A and league headings differ in their first letter, so equal team numbers still give
// different keys.
QString ChiaveSquadraSerieA(qint32 idSquadra)
{
    return u'S' + QString::number(idSquadra);
}

QString ChiaveSquadraLega(qint32 idSquadra)
{
    return u'L' + QString::number(idSquadra);
}

std::optional<QString> ChiaveGiocatoreSerieA(int ruolo, qint32 idGiocatore)
{
    const auto lettera = LetteraRuolo(ruolo);
    if (!lettera)
        return std::nullopt;
    return *lettera + QString::number(idGiocatore);
}

std::optional<QString> ChiaveGiocatoreLega(int ruolo, qint32 idSquadra, qint32 idGiocatore)
{
    const auto lettera = LetteraRuolo(ruolo);
    if (!lettera)
        return std::nullopt;
    // Role 1, team 3, player 12 gives "P3-12". The team id keeps the keys distinct when two teams
    // hold the same player.
    return *lettera + QString::number(idSquadra) + u'-' + QString::number(idGiocatore);
}

std::optional<qint32> IdDaVoce(const VoceElenco &voce, TipoElenco tipo)
{
    // Headings also carry a number after their letter, so they are turned away here before that
    // could pass for a player id.
    if (!voce.giocatore())
        return std::nullopt;
    QString resto = voce.chiave.trimmed().mid(1);
    if (tipo == TipoElenco::Lega) {
        // "P3-12" has become "3-12" by now; what follows the dash, "12", is the player.
        const qsizetype trattino = resto.indexOf(u'-');
        if (trattino < 0)
            return std::nullopt;
        resto = resto.mid(trattino + 1);
    }
    bool ok = false;
    // Text that is not a whole number gives nullopt. So does a league key read as SerieA, since
    // "3-12" does not convert.
    const qint32 id = resto.toInt(&ok);
    return ok ? std::optional<qint32>(id) : std::nullopt;
}

QList<SquadraElenco> SquadreSerieA(LeagueDb &db)
{
    QList<SquadraElenco> squadre;
    THIS_FILE::SquadreInLista combo(squadre);
    RiempiComboSquadreDiA(db, combo);
    return squadre;
}

QList<SquadraElenco> SquadreLega(LeagueDb &db)
{
    QList<cFantasquadra> lette;
    ListaFantasquadre(db, lette);
    QList<SquadraElenco> squadre;
    // Reading starts at index 1, so entry 0 never becomes a team; an empty list simply gives no
    // teams.
    for (qsizetype i = 1; i < lette.size(); ++i)
        squadre.append({lette[i].Nome.trimmed(), lette[i].ID});
    return squadre;
}

QStringList ChiaviVoci(const QList<VoceElenco> &voci)
{
    QStringList chiavi;
    chiavi.reserve(voci.size());
    for (const VoceElenco &v : voci)
        chiavi << v.chiave;
    return chiavi;
}

Elenco ElencoSerieA(LeagueDb &db)
{
    Elenco e;
    e.squadre = SquadreSerieA(db);
    QHash<qint32, QList<GiocatoreRuolo>> perSquadra;
    // One call reads the players of all teams, grouped by team id, instead of one call for each
    // team.
    ListaGiocatoriSquadreDiABreve(db, perSquadra, THIS_FILE::giornataElenco(db));
    for (const SquadraElenco &s : std::as_const(e.squadre)) {
        e.voci.append(THIS_FILE::intestazione(ChiaveSquadraSerieA(s.id), s.nome));
        // A team absent from the map yields an empty list and keeps its heading without players.
        for (const GiocatoreRuolo &g : perSquadra.value(s.id))
            if (const auto chiave = ChiaveGiocatoreSerieA(g.Ruolo, g.ID))
                e.voci.append({*chiave, g.Nome.trimmed(), ImmagineRuolo(g.Ruolo), kRientroGiocatore});
    }
    return e;
}

Elenco ElencoGiocatoreSingolo(LeagueDb &db, qint32 idGiocatore)
{
    Elenco e;
    e.squadre = SquadreSerieA(db);
    const qint16 giornata = THIS_FILE::giornataElenco(db);
    QList<qint32> ids;
    // Teams are searched one by one for the id, and a heading is added only where it is found, so
    // the list can stay empty while e.squadre is full.
    for (const SquadraElenco &s : std::as_const(e.squadre)) {
        ids.clear();
        ListaGiocatoriSquadraDiA(db, ids, s.id, giornata);
        for (qsizetype i = 1; i < ids.size(); ++i) {
            if (ids[i] != idGiocatore)
                continue;
            e.voci.append(THIS_FILE::intestazione(ChiaveSquadraSerieA(s.id), s.nome));
            cGiocatoreA g;
            // The id is set first because it tells the read which player is wanted.
            g.ID = idGiocatore;
            LeggiGiocatoreA(db, g);
            if (const auto chiave = ChiaveGiocatoreSerieA(g.Ruolo, g.ID))
                e.voci.append({*chiave, g.Nome.trimmed(), ImmagineRuolo(g.Ruolo), kRientroGiocatore});
        }
    }
    return e;
}

Elenco ElencoLega(LeagueDb &db)
{
    Elenco e;
    e.squadre = SquadreLega(db);
    QList<RigaRosa> rosa;
    // One set covers all teams. Since the keys contain the team id, it holds back a repeat within
    // a roster but not the same player in another team.
    QSet<QString> chiavi;
    for (const SquadraElenco &s : std::as_const(e.squadre)) {
        rosa.clear();
        CaricaRosa(db, s.id, rosa);
        e.voci.append(THIS_FILE::intestazione(ChiaveSquadraLega(s.id), s.nome));
        for (qsizetype i = 1; i < rosa.size(); ++i) {
            const RigaRosa &r = rosa[i];
            const auto chiave = ChiaveGiocatoreLega(r.Ruolo, s.id, r.IDGiocatore);
            if (!chiave)
                continue;
            // One roster holding a player twice: the second entry is left out, as the list
            // keeps its keys unique.
            if (!chiavi.contains(*chiave)) {
                chiavi.insert(*chiave);
                e.voci.append({*chiave, r.NomeGiocatore.trimmed(), ImmagineRuolo(r.Ruolo), kRientroGiocatore});
            }
        }
    }
    return e;
}

std::optional<int> CercaGiocatore(const QList<VoceElenco> &voci, const QString &testo, int ultimoTrovato)
{
    // Position 3 as the last hit resumes at position 4, which is voci[3]; zero or a negative value
    // starts from the top. The search stops at the end and does not wrap round.
    for (int pos = std::max(ultimoTrovato, 0) + 1; pos <= int(voci.size()); ++pos) {
        const VoceElenco &v = voci[pos - 1];
        // Headings have indentation 0 and are never found. An empty search text matches the next
        // player entry.
        if (v.rientro > 0 && v.testo.contains(testo, Qt::CaseInsensitive))
            return pos;
    }
    return std::nullopt;
}

std::optional<int> IntestazioneDi(const QList<VoceElenco> &voci, int indice)
{
    if (indice < 0 || indice >= int(voci.size()))
        return std::nullopt;
    // The walk starts at the entry itself, so a heading is its own answer.
    for (int i = indice; i >= 0; --i)
        if (voci[i].rientro != kRientroGiocatore)
            return i;
    return std::nullopt;
}

QString DidascaliaBarraScheda(const QList<VoceElenco> &voci, int indice, const QString &nome)
{
    const auto testa = IntestazioneDi(voci, indice);
    // No heading is found when the index is out of range or only players stand above it; the name
    // then goes out alone.
    if (!testa)
        return nome;
    return nome + QStringLiteral(" - ") + voci[*testa].testo.trimmed();
}

Didascalie DidascalieSblocco(const QList<VoceElenco> &voci, int indice, const QString &nomeMostrato)
{
    // Unlike DidascaliaBarraScheda, a selected heading counts here as no player, so the name shown
    // is used instead of the heading's text.
    const bool giocatore = indice >= 0 && indice < int(voci.size()) && voci[indice].giocatore();
    const auto testa = giocatore ? IntestazioneDi(voci, indice) : std::nullopt;
    if (!testa) {
        const QString nome = nomeMostrato.trimmed();
        return {nome.isEmpty() ? THIS_FILE::kNomeGiocatore : nome, QStringLiteral("Giocatore")};
    }
    const QString testo = voci[indice].testo.trimmed();
    // Player "Rossi" under heading "Roma" gives "Rossi - Roma" for the bar and "Giocatore: Rossi"
    // for the window list.
    return {testo + QStringLiteral(" - ") + voci[*testa].testo.trimmed(), QStringLiteral("Giocatore: ") + testo};
}

QString TestoVoceFinestra(const QList<VoceElenco> &voci, int indice)
{
    // An index outside the list, such as -1 for no selection, leaves only the label.
    const QString testo = indice >= 0 && indice < int(voci.size()) ? voci[indice].testo.trimmed() : QString();
    return QStringLiteral("Giocatore: ") + testo;
}

} // namespace qvr::scheda
