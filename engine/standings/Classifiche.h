#pragma once
// The standings engine: ranks the teams of a group (Girone) by the group's ordered standing
// criteria into its work table, from the group's stored matches, and answers which team
// holds a position of a group or of a ranking across the groups of a group of groups.
//
// Standings are never stored: every question computes them again. One engine serves the
// open league and owns its two work tables (the group's and the group of groups'); another
// league file gets an engine of its own over its own reader, with the rules of that side
// (RegoleClassifica). The tables are valid from the end of one computation to the start of
// the next; callers read them at once. One thread; computations never overlap.
//
// Nothing here traps errors: a reader that fails reports as its storage layer does, and an
// exception it raises reaches the caller with the table as far as it got.
#include "db/records/FixtureRecords.h"
#include "engine/standings/TabellaClassifica.h"

#include <QList>

#include <functional>
#include <optional>

namespace qvr {

class FonteClassifica;
struct cIncontro;
struct cTipoClassifica;
struct RigoriTabellino;

// A team not known (yet): the answer of a position the standings cannot fill.
inline constexpr SquadraLega SquadraNonRisolta{-1, 0};
// True when some pair of the list holds both numbers.
bool SquadraInLista(qint32 squadra, qint32 lega, const QList<SquadraLega> &elenco);

// Where the two standings engines of the program differ.
struct RegoleClassifica
{
    // True for the open league: rows are level before a head-to-head criterion when they
    // are equal on every earlier criterion of the list. False for another league file: when
    // they are equal in the column of the criterion just before it.
    bool pariSuTuttiICriteriPrecedenti = true;
    // True for the open league: the "x2 fuori casa" criteria count goals without those of a
    // penalty shoot-out (read from the match sheets). False for another league file: they
    // count the stored goals.
    bool senzaGolDeiRigori = true;
    // True for the open league: a group-of-groups ranking is answered only when the last of
    // its groups ranks teams. False for another league file: when any of them does.
    bool gruppoSeUltimoGironeClassificato = true;
};

class Classifiche
{
public:
    // Receives the progress, from 10 to 100, of a computation that was given one.
    using Progresso = std::function<void(double)>;

    // The reader outlives the engine.
    explicit Classifiche(FonteClassifica &fonte, RegoleClassifica regole = {});

    // TabellaClassifica, the group's work table, and TabellaClassificaGruppo, the ranking
    // across the groups of a group of groups.
    const TabellaClassifica &tabella() const { return m_tabella; }
    const TabellaClassifica &tabellaGruppo() const { return m_tabellaGruppo; }

    // ------------------------------------------------------------ the group standings
    // Ranks the group: the group's criteria set the order; with a group of groups (not -1)
    // that one's criteria are computed too, into the same columns, for its ranking. The
    // figures are added whenever `statistiche` is given, whatever its value. False when the
    // group's matches name no team (the table then has no rows).
    bool CalcolaClassificaGirone(qint32 idCompetizione, qint32 idGirone, qint32 idGruppo,
                                 std::optional<bool> statistiche = std::nullopt, const Progresso *progresso = nullptr);
    // The same over the matches of the Serie A matchdays from `prima` to `ultima`; the rows
    // are still every team of the group's matches, and only the group's own criteria apply.
    bool CalcolaClassificaGironeIntervallo(qint32 idCompetizione, qint32 idGirone, qint16 prima, qint16 ultima,
                                           std::optional<bool> statistiche = std::nullopt,
                                           const Progresso *progresso = nullptr);

    // Applies criterion k (from 1) of the list to the table; with `impostaChiave` its sort key
    // becomes key k.
    void ApplicaCriterioClassifica(const QList<cTipoClassifica> &criteri, int k, qint32 idCompetizione,
                                   qint32 idGirone, const QList<cIncontro> &incontri, bool impostaChiave);

    // The values of the row in the columns of the list's criteria 1 to k-1 (1-based vector
    // of length k held 0-based: element k-1 stays 0).
    QList<double> LeggiValoriCriteri(int k, int riga, const QList<cTipoClassifica> &criteri) const;
    // Equal values at every index (0.0 and -0.0 alike, a NaN equal to nothing).
    static bool ConfrontaValoriCriteri(const QList<double> &a, const QList<double> &b);
    int CercaRigaSquadra(qint32 squadra, qint32 lega) const { return m_tabella.CercaRigaSquadra(squadra, lega); }
    qint32 LeggiSquadraRiga(int riga) const { return qint32(m_tabella.valore(riga, 1)); }
    static bool CercaSquadraInElenco(qint32 squadra, qint32 lega, const QList<SquadraLega> &elenco);

    // ------------------------------------------------------------ the criteria
    // All teams: every row gets a value. Codes 1, 8 and 9 add the bonus/malus points (and
    // write them apart) only when `primo` is given: the criterion stands first in its list.
    void CalcolaCriterioPunti(qint32 idCompetizione, qint32 idGirone, const QList<cIncontro> &incontri,
                              std::optional<bool> primo = std::nullopt);
    void CalcolaCriterioDifferenzaReti(qint32 idCompetizione, qint32 idGirone, const QList<cIncontro> &incontri);
    void CalcolaCriterioMediaParziali(qint32 idCompetizione, qint32 idGirone, const QList<cIncontro> &incontri);
    void CalcolaCriterioMediaTotali(qint32 idCompetizione, qint32 idGirone, const QList<cIncontro> &incontri);
    void CalcolaCriterioSommaParziali(qint32 idCompetizione, qint32 idGirone, const QList<cIncontro> &incontri,
                                      std::optional<bool> primo = std::nullopt);
    void CalcolaCriterioSommaTotali(qint32 idCompetizione, qint32 idGirone, const QList<cIncontro> &incontri,
                                    std::optional<bool> primo = std::nullopt);
    void CalcolaCriterioGolFatti(qint32 idCompetizione, qint32 idGirone, const QList<cIncontro> &incontri);
    void CalcolaCriterioGiornataIngresso(qint32 idCompetizione, qint32 idGirone, const QList<cIncontro> &incontri);
    void CalcolaCriterioGolFattiX2(qint32 idCompetizione, qint32 idGirone, const QList<cIncontro> &incontri);
    void CalcolaCriterioSorteggio(qint32 idCompetizione, qint32 idGirone, const QList<cIncontro> &incontri);
    void CalcolaCriterioMediaInglese(qint32 idCompetizione, qint32 idGirone, const QList<cIncontro> &incontri);
    // Head-to-head: rows `prima` to `ultima` (prima < ultima), over the matches among them.
    void CalcolaCriterioPuntiScontriDiretti(qint32 idCompetizione, qint32 idGirone, const QList<cIncontro> &incontri,
                                            int prima, int ultima);
    void CalcolaCriterioDifferenzaRetiScontriDiretti(qint32 idCompetizione, qint32 idGirone,
                                                     const QList<cIncontro> &incontri, int prima, int ultima);
    void CalcolaCriterioDifferenzaRetiScontriDirettiX2(qint32 idCompetizione, qint32 idGirone,
                                                       const QList<cIncontro> &incontri, int prima, int ultima);
    void CalcolaCriterioGolFattiScontriDiretti(qint32 idCompetizione, qint32 idGirone,
                                               const QList<cIncontro> &incontri, int prima, int ultima);
    void CalcolaCriterioGolFattiScontriDirettiX2(qint32 idCompetizione, qint32 idGirone,
                                                 const QList<cIncontro> &incontri, int prima, int ultima);

    // ------------------------------------------------------------ the figures
    // Wins, draws, losses, goals, the English average, score extremes, deviations and the
    // opponents' means of every row; then points, means and sums where the ranking left
    // them empty. Row order does not change.
    void CalcolaStatisticheClassifica(qint32 idCompetizione, qint32 idGirone, const QList<cIncontro> &incontri);

    // ------------------------------------------------------------ team at a position
    // The team at position N of the group's standings, with its points (column 2, rounded
    // to a whole number, halves to the even one; 0 when no criterion wrote them); (-1, 0)
    // when the group ranks no team or fewer than N.
    SquadraLega SquadraInPosizione(qint32 idCompetizione, qint32 idGirone, qint16 posizione, qint16 *punti = nullptr);
    // The same, from the standings CalcolaClassificaGirone has just computed (`calcolata`: what
    // it answered), for a caller that asks for several positions of one group.
    SquadraLega SquadraInPosizioneCalcolata(bool calcolata, qint16 posizione, qint16 *punti = nullptr) const;
    // The x-th of the ranking, by the group of groups' criteria, of the teams at position y
    // of its groups. A group that ranks fewer than y teams gives no row.
    SquadraLega SquadraInPosizioneGruppo(qint32 idCompetizione, qint32 idGruppo, qint16 x, qint16 y);
    void AggiungiRigaGruppo(int riga);
    bool OrdinaClassificaGruppo(qint32 idGruppo);
    void ImpostaChiaveCriterio(const QList<cTipoClassifica> &criteri, int k);

private:
    enum class Somma { Parziali, Totali };
    void criterioPerSquadre(qint32 idCompetizione, qint32 idGirone, const QList<cIncontro> &incontri, int colonna,
                            const std::function<void(const cIncontro &, double &casa, double &fuori)> &contributo,
                            std::optional<bool> primo);
    void criterioMedia(qint32 idGirone, const QList<cIncontro> &incontri, int colonna, Somma somma);
    void criterioSomma(qint32 idCompetizione, qint32 idGirone, const QList<cIncontro> &incontri, int colonna,
                       Somma somma, std::optional<bool> primo);
    void criterioScontriDiretti(const QList<cIncontro> &incontri, int prima, int ultima, int colonna,
                                const std::function<void(const cIncontro &, double &casa, double &fuori)> &contributo);
    void aggiungiBonusMalus(qint32 idGirone, QList<double> &valori);
    void applicaSpareggio(const QList<cTipoClassifica> &criteri, int k, qint32 idCompetizione, qint32 idGirone,
                          const QList<cIncontro> &incontri, bool impostaChiave, qint32 codice);
    void calcolaScontriDiretti(qint32 codice, qint32 idCompetizione, qint32 idGirone,
                               const QList<cIncontro> &incontri, int prima, int ultima);
    bool classificaDaIncontri(qint32 idCompetizione, qint32 idGirone, qint32 idGruppo,
                              const QList<cIncontro> &incontri, std::optional<bool> statistiche,
                              const Progresso *progresso);
    RigoriTabellino rigori(const cIncontro &incontro, bool casa);
    double golSenzaRigori(const cIncontro &incontro, bool casa);

    FonteClassifica &m_fonte;
    RegoleClassifica m_regole;
    TabellaClassifica m_tabella;
    TabellaClassifica m_tabellaGruppo;
};

} // namespace qvr
