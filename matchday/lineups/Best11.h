#pragma once
// The best-eleven suggestion for one fantasy team's match, without the window: the rated
// roster (one row per roster player with his averages, reliability, trends and opponent), the
// exclusion marks (reliability, availability, the user's ticks and strike-throughs), the
// selection of starters and bench in a chosen formation, and the manual edits of the two
// lists. The window (matchday/gui/frmBest11.h) renders it; nothing here reads a colour.
#include "db/records/cFormazione.h"
#include "db/records/cModulo.h"
#include "engine/grades/BestElevenFigures.h"
#include "matchday/lineups/Best11Settings.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>
#include <functional>
#include <optional>

namespace qvr {

class LeagueDb;
struct ContestoVoti;
struct Opzioni;
enum class CoppiaColori;

// One row of the rated roster.
struct RigaBest11
{
    // The roster element.
    qint32 id = 0;
    qint32 codice = 0;        // the archive's player code, matched by the availability list
    QString nome;
    QString nomeSquadraDiA;
    qint32 idSquadraDiA = 0;
    qint16 pos = 0;
    int ruolo = 0;            // 1-4; anything else gets no role letter and is never chosen
    bool extracom = false;

    // The evaluation, unrounded (colours are decided on these).
    FigureStagione figure;

    // Marks.
    bool escluso = false;     // the "Esc" box
    bool barrato = false;     // the user's strike-through
    bool piazzato = false;    // placed in one of the two lists (the grey name)
    QString prob;             // the "Prob" cell: "", "?", "SQ", "I:<n>" or "<n>"
    double ultimoValore = 0;  // the value the last selection computed

    QString testoNome() const; // "Name (Serie A team)"
};

// One row of the starters or the bench list.
struct PostoBest11
{
    bool occupato = false;    // false: an empty row
    int ruolo = 0;
    QString nome;
    double valore = 0;        // rounded to three decimals
    int riga = -1;            // the roster row (0-based); -1 for the empty-slot marker
    bool marcatore() const { return occupato && riga < 0; }
    bool reale() const { return occupato && riga >= 0; }
};

namespace testi_best11 {
inline const QString kMarcatore = QStringLiteral("-------");
inline const QString kNessunaGiornata = QStringLiteral(
    "La formazione Best 11 può essere calcolata solo quando è stata giocata almeno una giornata di Serie A.");
inline const QString kModuloNonAmmesso =
    QStringLiteral("Impossibile inserire il giocatore: il modulo risultante non è ammesso.");
} // namespace testi_best11

// The role letter "P", "D", "C", "A"; empty outside 1-4.
QString LetteraRuoloBest11(int ruolo);
// A figure as the grid shows it: rounded to three decimals, shortest text, decimal comma.
QString TestoFiguraBest11(double valore, bool approssima);

// One line of an availability list: code, value and kind; nullopt when the line carries no
// player (first field not a number, fewer than three fields, value or kind not whole numbers).
struct RigaDisponibilita
{
    qint32 codice = 0;
    qint32 valore = 0;
    qint32 tipo = 0;          // 2 suspended, 1 injured, other: plain
};
std::optional<RigaDisponibilita> LeggiRigaDisponibilita(const QString &riga);
// The "Prob" cell's background (Windows colour value, red in the low byte); nullopt for an
// empty cell, which keeps its look.
std::optional<qint32> SfondoProbBest11(const QString &prob);

class ModelloBest11
{
public:
    // `moduli`: the line-up window's formation list; `giornataDiA`: the matchday whose line-up
    // is made (opponent and home flag); `opzioni` (may be null): the colour thresholds.
    ModelloBest11(LeagueDb &db, const ContestoVoti &contesto, const QList<cModulo> &moduli, qint32 idCompetizione,
                  qint16 giornataDiA, const Opzioni *opzioni = nullptr);

    // ------------------------------------------------------------------ rating
    // One rated row per roster element (element 0 of `rosa` unused, as the line-up model
    // keeps it). `avanzamento` (may be empty) gets (done, total) after each player.
    void CaricaValutazioni(const QList<RigaFormazione> &rosa,
                           const std::function<void(int, int)> &avanzamento = {});
    // Rows rated elsewhere (tests and benchmarks), marks included.
    void ImpostaRighe(const QList<RigaBest11> &righe) { m_righe = righe; }
    // Rates every row again over the stored window of matchdays; marks and names stay.
    void RicalcolaValutazioni(const std::function<void(int, int)> &avanzamento = {});
    // Ticks every row whose reliability is at or below the stored threshold.
    void EscludiPerAffidabilita();

    // ------------------------------------------------------------------ availability
    // Fills "Prob" from a list's content ("?" for the roster players it does not name), then
    // ticks for availability.
    void LeggiDisponibilita(const QByteArray &contenuto);
    // Ticks the suspended players and those whose availability is below the stored threshold.
    void EscludiPerDisponibilita();

    // ------------------------------------------------------------------ selection
    const QList<cModulo> &moduli() const { return m_moduli; }
    int modulo() const { return m_modulo; }
    // The formation change: every box unticked, both automatic exclusions, a new selection.
    void ScegliModulo(int indice);
    // The same without changing the formation (settings confirmed, a download).
    void RicostruisciEsclusioni();
    // Fills both lists from the marks and the settings; the window enters "Best".
    void CalcolaFormazione();

    // ------------------------------------------------------------------ the user's edits
    // The user's tick: stored; the caller runs the selection (the window does, at once).
    void ImpostaEscluso(int riga, bool escluso);
    void InvertiBarrato(int riga);
    // Double click on roster row r: out of the lists when placed, else added by hand. False
    // when the addition fits no formation of the list (nothing changes but the "Mod" state).
    bool ModificaRosa(int riga);
    void RimuoviTitolare(int posto);
    void RimuoviRiserva(int posto);

    // ------------------------------------------------------------------ what is shown
    const QList<RigaBest11> &righe() const { return m_righe; }
    const std::array<PostoBest11, 11> &titolari() const { return m_titolari; }
    const QList<PostoBest11> &panchina() const { return m_panchina; }
    double totale() const { return m_totale; }
    bool statoBest() const { return m_best; }
    // The text of a figure cell and its colour pair (columns "MV", "FM", "MVC", "MVF", "FMC",
    // "FMF": grade thresholds for the MV ones, fantasy thresholds for the FM ones).
    QString testo(double valore) const;
    CoppiaColori coloreMV(int riga, double valore) const;
    CoppiaColori coloreFM(int riga, double valore) const;

    ImpostazioniBest11 impostazioni() const;

private:
    RigaBest11 valuta(const RigaFormazione &elemento) const;
    void calcola(RigaBest11 &riga, const std::optional<std::pair<qint16, qint16>> &finestra) const;
    std::optional<std::pair<qint16, qint16>> finestra() const;
    double arrotonda(double valore) const;
    void calcolaTotale();
    void svuotaPosto(PostoBest11 &posto);
    int riserveRuolo(int ruolo, int limiteTotale) const;

    LeagueDb &m_db;
    const ContestoVoti &m_contesto;
    const Opzioni *m_opzioni;
    QList<cModulo> m_moduli;
    qint32 m_idCompetizione;
    qint16 m_giornataDiA;
    int m_modulo = -1;

    QList<RigaBest11> m_righe;
    std::array<PostoBest11, 11> m_titolari{};
    QList<PostoBest11> m_panchina;
    double m_totale = 0;
    bool m_best = true;
};

} // namespace qvr
