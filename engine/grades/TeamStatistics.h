#pragma once
// A fantasy team's statistics over its matches in the open league, as the team window shows
// them: averages, deviations, sums, trends and extremes of its partials and totals, the
// opponents' averages, the biggest win and worst defeat, the longest runs, the players'
// events over its line-ups, the index of starts, the substitutions and the average match
// sheet modifiers. Nothing is stored; every call computes every figure afresh.
#include "db/records/FixtureRecords.h"
#include "db/records/cTabellino.h"
#include "db/statistics/TeamLineupCounts.h"
#include "engine/grades/GradeContext.h"

#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <tuple>

namespace qvr {

class FormazioniConPunteggio;
class LeagueDb;
struct IncontroSquadra;
struct RigaFormazioneConPunteggio;

// An extreme partial or total; an empty Dettaglio: no match supplied a text. A Cifra of
// 10000 in a lowest figure: no match was counted.
struct EstremoPunteggio
{
    QString Dettaglio;
    double Cifra = 0;
};

struct EstremoRisultato
{
    QString Risultato;   // home goals, " - ", away goals
    QString Dettaglio;
    qint16 GolPropri = 0;
    qint16 GolAvversari = 0;
};

struct MediaModificatore
{
    double MediaAvversario = 0;
    double MediaPropria = 0;
};

struct StatisticheFantasquadra
{
    double MediaParziale = 0;
    EstremoPunteggio PeggiorParziale{QString(), 10000};
    EstremoPunteggio MigliorParziale;
    double AndamentoParziale = 0;
    double DeviazioneParziale = 0;
    double MediaParzialeAvversari = 0;
    double SommaParziali = 0;
    double MediaTotale = 0;
    EstremoPunteggio PeggiorTotale{QString(), 10000};
    EstremoPunteggio MigliorTotale;
    double AndamentoTotale = 0;
    double DeviazioneTotale = 0;
    double MediaTotaleAvversari = 0;
    double SommaTotali = 0;
    EstremoRisultato MigliorVittoria;
    EstremoRisultato PeggiorSconfitta;
    qint16 SerieVittorie = 0;
    qint16 SerieSconfitte = 0;
    qint16 SerieSenzaVittorie = 0;
    qint16 SerieSenzaSconfitte = 0;
    qint16 SerieConGol = 0;
    qint16 SerieSenzaGol = 0;
    // Over every line-up row of the played matches (Grand Prix days included).
    qint16 GolFattiTot = 0;
    qint16 GolRigoreTot = 0;
    qint16 GolSubitiTot = 0;
    qint16 GolSubitiRigoreTot = 0;
    qint16 AutogolTot = 0;
    qint16 AssistTot = 0;
    qint16 RigoriParatiTot = 0;
    qint16 RigoriSbagliatiTot = 0;
    qint16 AmmonizioniTot = 0;
    qint16 EspulsioniTot = 0;
    // The same over the rows of players who came on.
    qint16 GolFattiEntrati = 0;
    qint16 GolRigoreEntrati = 0;
    qint16 GolSubitiEntrati = 0;
    qint16 GolSubitiRigoreEntrati = 0;
    qint16 AutogolEntrati = 0;
    qint16 AssistEntrati = 0;
    qint16 RigoriParatiEntrati = 0;
    qint16 RigoriSbagliatiEntrati = 0;
    qint16 AmmonizioniEntrati = 0;
    qint16 EspulsioniEntrati = 0;
    double IndiceTitolari = 0;
    qint16 SostituzioniEffettuate = 0;
    MediaModificatore MediaModPortiere;
    MediaModificatore MediaModDifesa;
    MediaModificatore MediaModCentrocampo;
    MediaModificatore MediaModAttacco;
    MediaModificatore MediaModModulo;
    MediaModificatore MediaModM1Pers;
    MediaModificatore MediaModM2Pers;
    MediaModificatore MediaModM3Pers;
};

// What the team statistics read of the league besides the match list.
struct DatiFantasquadra
{
    // The team's line-up rows of a match, with their grade records (every position), after an
    // element 0 that is not a row: as the loaders keep them, so that they are not copied.
    std::function<QList<RigaFormazioneConPunteggio>(qint32 idIncontro)> formazione;
    // A team's match sheet in a played head-to-head match (only its key and modifiers are
    // read), none when it is not stored.
    std::function<std::optional<cTabellino>(qint32 idIncontro, qint32 idSquadra, qint32 idLega)> tabellino;
    // A fantasy team's name; empty for an identifier the league does not hold.
    std::function<QString(qint32 idSquadra)> nomeFantasquadra;
    // The number of starts of each player who started at least once.
    QList<qint16> titolari;
    qint16 sostituzioni = 0;
};

// A played match between two teams, neither a rest nor a Grand Prix day: the matches whose
// results, runs and modifier averages count.
bool GiocatoTestaATesta(const IncontroSquadra &m);

// 100 divided by the population deviation of the starts; 0 when it is 0 or there are none.
double IndiceTitolari(const QList<qint16> &titolari);

// The statistics of team `idSquadra` over its match list (in the list's order). An empty list
// leaves every figure at its reset value.
StatisticheFantasquadra CalcolaStatisticheFantasquadra(const ContestoVoti &contesto, qint32 idSquadra,
                                                        const QList<IncontroSquadra> &incontri,
                                                        const DatiFantasquadra &dati);
// The line-ups of every open-league team with each team's starts and substitutions, and every
// match sheet's modifiers, read at once for the statistics of many teams in a row (the team
// window's comparison with all teams). It holds what was read: only for a run that sees no
// edit.
struct LettureDiOgniSquadra
{
    std::shared_ptr<const FormazioniConPunteggio> formazioni;
    QHash<qint32, ConteggioTitolariEdEntrati> conteggi;
    // By match, team and league.
    std::shared_ptr<const std::map<std::tuple<qint32, qint32, qint32>, cTabellino>> tabellini;
    // Every team's name, and match list (as ListaIncontriFantasquadra), by team. No lists when
    // one of them cannot be read: each team's is then read as its own, so that what comes
    // before the team whose list fails is still had.
    std::shared_ptr<const QHash<qint32, QString>> nomi;
    std::optional<QHash<qint32, QList<IncontroSquadra>>> incontri;
};
LettureDiOgniSquadra CaricaLettureDiOgniSquadra(LeagueDb &db);

// What the statistics of team `idSquadra` over `incontri` read of the open league: the line-ups,
// starts and substitutions at once (none for an empty list), or those of `lette` when given,
// the sheets and names when asked (the names too from `lette`).
DatiFantasquadra DatiFantasquadraDaLega(LeagueDb &db, qint32 idSquadra, const QList<IncontroSquadra> &incontri,
                                        const LettureDiOgniSquadra *lette = nullptr);
// The same, reading the line-ups (unless `lette` holds them), match sheets, team names, starts
// and substitutions from the open league.
StatisticheFantasquadra CalcolaStatisticheFantasquadra(LeagueDb &db, const ContestoVoti &contesto,
                                                        qint32 idSquadra, const QList<IncontroSquadra> &incontri,
                                                        const LettureDiOgniSquadra *lette = nullptr);

} // namespace qvr
