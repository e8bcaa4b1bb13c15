#pragma once
// One head-to-head match computed from two line-ups: who fills each side's slots, then the
// partials, modifiers, totals and goals, and for a level knock-out tie extra time and the
// penalty shoot-out. It writes nothing: the caller stores what it returns.
#include "engine/match/CompactRows.h"
#include "engine/match/CompetitionTables.h"
#include "engine/match/ExtraTime.h"
#include "engine/match/MatchTypes.h"
#include "engine/match/PenaltyShootout.h"
#include "engine/match/Substitutions.h"

#include <QString>

#include <array>
#include <optional>
#include <span>

namespace qvr {

struct cCompetizione;

// The match as the calculation needs it.
struct DatiIncontroCalcolo
{
    qint32 ID = 0;
    qint32 IDTipo = IncontroNormale;
    qint16 GiornataDiA = 0;
    QString NomeCasa;
    QString NomeFuori;
};

// The knock-out options of the match's group.
struct OpzioniEliminazione
{
    bool Supplementari = false;
    bool Rigori = false;
    bool TotaleSquadraED = false;
    bool Sorteggia = false;
};

// Everything a head-to-head match is computed with besides the line-ups.
struct ParametriScontroDiretto
{
    qint32 idLega = 0;                       // the league's IDLega (the draw by lot)
    bool approssima = false;                 // the league's rounding option
    double votoDufficioTS = 0;               // competition rule 81
    bool tuttiRigoristi = false;             // competition rule 83
    bool regolaPortiereNoRigori = false;     // competition rule 85
    const TabelleCompetizione *tabelle = nullptr;
    // The same tables prepared once (PreparaTabelle) from the competition the match is
    // computed under, with this rounding option; without them each match prepares its own.
    const TabellePronte *pronte = nullptr;
    OpzioniEliminazione girone;
    std::array<double, 2> M1{}, M2{}, M3{}; // custom modifiers, 0 when unused
    std::array<qint16, 2> golAndata{};       // return leg: the first leg's goals, home side first
    std::array<double, 2> totaliAndata{};    // return leg: the first leg's totals
};

struct RisultatoLato
{
    double ParzialeSquadra = 0;
    double FattoreCampo = 0;
    double ModPortiere = 0;
    double ModDifesa = 0;
    double ModCentrocampo = 0;
    double ModAttacco = 0;
    double ModModulo = 0;
    double TotaleSquadra = 0;
    qint16 Gol = 0;                          // extra time and shoot-out included
};

struct EsitoScontroDiretto
{
    std::array<RisultatoLato, 2> lati;
    bool Supplementari = false;
    bool Rigori = false;
    EsitoSupplementari supplementari;        // valid when Supplementari
    EsitoRigori rigori;                      // valid when Rigori
    std::array<SceltaLato, 2> scelte;        // per side: choice list built, goalkeeper's reserve
    TabellePosti posti;                      // who played each slot
    std::array<qint16, 2> fasceGol{};
    std::array<double, 2> totaliMedi{};
    // Set when the match cannot be computed; everything else is then meaningless and nothing
    // may be stored.
    std::optional<QString> errore;
};

// `proposte`: each side's last choice list as the results window keeps it (read and replaced).
// `avvisi`: shows the extra-time and penalty notices when given.
void CalcolaScontroDiretto(const cCompetizione &c, const FormazioneCalcolo &casa, const FormazioneCalcolo &fuori,
                           const DatiIncontroCalcolo &incontro, const ParametriScontroDiretto &parametri,
                           std::array<ProposteLato, 2> &proposte, EsitoScontroDiretto &esito,
                           AvvisiIncontro *avvisi = nullptr);
// The same with each side's rows packed beside them (CompattaRighe, in the rows' order), as a
// computation of many matches held in memory keeps them: the match then reads the rows
// themselves only for a choice list, a manual substitution, extra time or penalties.
void CalcolaScontroDiretto(const cCompetizione &c, const FormazioneCalcolo &casa,
                           std::span<const RigaCompatta> compatteCasa, const FormazioneCalcolo &fuori,
                           std::span<const RigaCompatta> compatteFuori, const DatiIncontroCalcolo &incontro,
                           const ParametriScontroDiretto &parametri, std::array<ProposteLato, 2> &proposte,
                           EsitoScontroDiretto &esito, AvvisiIncontro *avvisi = nullptr);

// The totals, modifiers and goals of both sides from slots already filled; the pitch read from
// the rows, or from their packed form.
void CalcolaTotaliEGol(const cCompetizione &c, const DatiIncontroCalcolo &incontro, const FormazioneCalcolo &casa,
                       const FormazioneCalcolo &fuori, const ParametriScontroDiretto &parametri,
                       EsitoScontroDiretto &esito, AvvisiIncontro *avvisi);
void CalcolaTotaliEGol(const cCompetizione &c, const DatiIncontroCalcolo &incontro, const FormazioneCalcolo &casa,
                       const FormazioneCalcolo &fuori, const std::array<std::span<const RigaCompatta>, 2> &compatte,
                       const ParametriScontroDiretto &parametri, EsitoScontroDiretto &esito, AvvisiIncontro *avvisi);

// The message for a competition that uses no grade source, or nothing.
std::optional<QString> VerificaFontiVoto(const cCompetizione &c, const QString &nomeCasa, const QString &nomeFuori);

} // namespace qvr
