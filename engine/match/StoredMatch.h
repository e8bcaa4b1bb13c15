#pragma once
// One match of a Serie A matchday computed from the stored line-ups and grades: the entry the
// results window, the recalculation and the benchmarks call. It reads the match's competition
// (rules, bands, allowed formations), group options and both line-ups, computes a
// head-to-head match or a Grand Prix score, and writes only the EntratoRiserva flags of the
// substitutes a choice list picked. Everything else it returns for the caller to store.
#include "engine/match/CompetitionTables.h"
#include "engine/match/HeadToHead.h"
#include "engine/match/LineupCheck.h"
#include "engine/match/MatchTypes.h"

#include "db/records/CompetitionRecords.h"
#include "db/records/FixtureRecords.h"
#include "db/records/cCompetizione.h"

#include <QHash>
#include <QList>
#include <QString>

#include <array>
#include <memory>
#include <optional>

namespace qvr {

class FormazioniConPunteggio;
class LeagueDb;
class RegistroEntrati;
struct RigaFormazioneConPunteggio;

// What the grade routines give for one player of a line-up, on the match's Serie A matchday
// under its competition's rules: the grade tests, the grade, the fantasy points and the attack
// bonus. The grade calculation core provides the program's; tests may give their own.
class ValutazioneGiocatori
{
public:
    virtual ~ValutazioneGiocatori() = default;
    virtual void valuta(const cCompetizione &c, qint16 giornataDiA, const RigaFormazioneConPunteggio &riga,
                        GiocatoreCalcolo &giocatore) = 0;
};

// The three rules the calculation reads by their index (VotoDufficioTS, TuttiRigoristi,
// RegolaPortiereNoRigori) into the record with the competition's ID, as GetParametroCompetizione
// gives them (its substitutes for a Null, its error for a missing row), in one statement.
void LeggiRegolePerIndice(LeagueDb &db, cCompetizione &c);

// The line-up rows as the calculation takes them (the loader's element 0 left out).
FormazioneCalcolo FormazioneDaRighe(ValutazioneGiocatori &valutazione, const cCompetizione &c, qint16 giornataDiA,
                                    const QList<RigaFormazioneConPunteggio> &righe);

// What the results window hands over besides the match.
struct RichiestaIncontro
{
    std::array<double, 2> M1{}, M2{}, M3{};  // custom modifiers typed in, 0 when unused
    std::array<qint16, 2> golAndata{};       // return leg: the first leg's goals
    std::array<double, 2> totaliAndata{};    // return leg: the first leg's totals
    std::array<ProposteLato, 2> proposte;    // each side's stored choice list; replaced
    AvvisiIncontro *avvisi = nullptr;        // show the extra-time and penalty notices
};

struct EsitoIncontro
{
    RigaIncontro incontro;                   // the match computed
    bool granPremio = false;
    EsitoScontroDiretto scontro;             // head-to-head matches
    double totaleGranPremio = 0;             // Grand Prix: the team's total
    PostiLato postiGranPremio{};
    // The rows the slots name (a Grand Prix in manual mode rewrites them).
    std::array<FormazioneCalcolo, 2> righe;
    // Set when the match cannot be computed: nothing was written and nothing may be stored.
    std::optional<QString> errore;
};

class CalcoloIncontri
{
public:
    CalcoloIncontri(LeagueDb &db, ValutazioneGiocatori &valutazione);
    ~CalcoloIncontri();

    // Computes the match from its line-ups as stored now: the open-league sides from `caricate`
    // when given (read together beforehand, with nothing written to them since), the others
    // from the file. The competition and group are read once per object.
    EsitoIncontro Calcola(const RigaIncontro &incontro, RichiestaIncontro &richiesta,
                          const FormazioniConPunteggio *caricate = nullptr);

    // The request the results window makes for a stored match: the custom modifiers stored
    // with it (those its competition uses; 0 otherwise) and, for a second leg, the first
    // leg's goals and totals seen from this match's sides. No choice lists, no notices.
    RichiestaIncontro RichiestaMemorizzata(const RigaIncontro &incontro);

    // Every match of the list, each with its RichiestaMemorizzata, in list order, in one
    // transaction; their open-league line-ups are read together first. A match in which a
    // side of the line-up check's skip list plays (team, match and league) is left out, as
    // the results window leaves it out.
    QList<EsitoIncontro> CalcolaIncontri(const QList<RigaIncontro> &incontri,
                                         const QList<FormazioneErrata> &escluse = {});
    // Every match of the matchday (byes left out), as CalcolaIncontri computes them.
    QList<EsitoIncontro> CalcolaGiornata(qint16 giornataDiA, const QList<FormazioneErrata> &escluse = {});

private:
    struct DatiCompetizione
    {
        cCompetizione regole;
        TabelleCompetizione tabelle;
        TabellePronte pronte;        // the tables prepared with the league's rounding
    };
    const DatiCompetizione &competizione(qint32 id);
    const cGirone &girone(qint32 id);
    // A side's line-up from the ones read together when given, else from the file.
    FormazioneCalcolo formazione(const RigaIncontro &incontro, int lato, const cCompetizione &c,
                                 const FormazioniConPunteggio *caricate);
    void registraScelta(const RigaIncontro &incontro, int lato, const SceltaLato &scelta,
                        const FormazioneCalcolo &righe);

    LeagueDb &m_db;
    ValutazioneGiocatori &m_valutazione;
    qint32 m_idLega = 0;
    QHash<qint32, DatiCompetizione> m_competizioni;
    QHash<qint32, cGirone> m_gironi;
    std::unique_ptr<RegistroEntrati> m_entrati;   // made at the first choice stored
};

} // namespace qvr
