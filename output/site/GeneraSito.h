#pragma once
// The site generation run: the site folder emptied when asked, the skin copied into it, then
// the shirt pictures (img/sq), the data files (js) and the published documents (doc), fifteen
// phases shown on the phase label and bar of the site window. Esc asks the run to stop after
// the current phase (the line-up, match-sheet and register phases stop after the matchday or
// team being written); what was written stays.
#include "db/settings/DefaultCompetition.h"
#include "output/site/ContestoSito.h"

#include <QString>

#include <functional>

namespace qvr::sito {

struct ParametriGenerazione
{
    QString skin;            // display name: the folder skin/<skin> of the program folder
    QString cartellaSito;    // full path
    bool elimina = false;    // chkElimina: empty the site folder first (asked again)
    bool sovrascrivi = false; // chkNoOver: replace the skin's top-level files already there
    bool rigeneraStatistiche = false; // chkRigeneraStats, for the queries phase
    QString cartellaProgramma;
    QString cartellaDati;
    ImpostazioniVoto fontiVoto; // grade sources of the league's default competition
};

struct EsitoGenerazione
{
    bool ok = false;        // all fifteen phases ran
    bool interrotta = false; // Esc stopped it
    int numeroErrore = 0;   // a failure that ended it
    QString descrizioneErrore;
};

// The status texts of the phases 1 to 15.
QString TestoFase(int fase);

// True when emptying `cartella` would empty (or be) one of `protette`, or the root or home
// folder: `cartella` is one of them or holds one of them.
bool CartellaDaNonSvuotare(const QString &cartella, const QStringList &protette);

// True when a site in `cartella` would publish the user's data (the leagues, the player
// archives, qvr.ini, the backups): it is the data folder, holds it, or lies inside it other
// than in a folder of its "siti", where each league's site has one of its own.
bool CartellaSitoNeiDati(const QString &cartella, const QString &cartellaDati);
inline const QString kMessaggioCartellaSitoNeiDati = QStringLiteral(
    "Il sito non può essere generato nella cartella dei dati del programma, in una cartella che la contiene o in una "
    "sua sottocartella diversa da quelle di \"siti\": il caricamento sul server pubblicherebbe le leghe, gli "
    "archivi dei giocatori e le impostazioni.");

class GeneratoreSito
{
public:
    // `compressione` writes the published documents out (none: a league without any).
    GeneratoreSito(LeagueDb &db, ui::Ui &ui, const Compressione *compressione);

    // Phases whose writers need more than Qt Core (pictures, the grades register, the
    // statistics) come from the layer that can build them; a missing one is skipped.
    std::function<void(ContestoSito &)> ScriviMaglie;           // phase 2, into img/sq
    std::function<void(ContestoSito &)> ScriviDatiRegistri;     // phase 11 (DatiRegistri.h)
    std::function<void(ContestoSito &, bool rigenera)> ScriviDatiInterrogazioni; // phase 14

    // `fase` shows the run's own status (label and bar of 15); `avanzamento` is handed to the
    // writers.
    EsitoGenerazione GeneraSito(const ParametriGenerazione &p, AvanzamentoSito &fase, AvanzamentoSito &avanzamento);
    // Esc: the run stops at the end of the current phase.
    void InterrompiGenerazione() { m_interrotta = true; }
    bool GenerazioneInterrotta() const { return m_interrotta; }

private:
    void svuota(const ParametriGenerazione &p);

    LeagueDb &m_db;
    ui::Ui &m_ui;
    const Compressione *m_compressione;
    bool m_interrotta = false;
};

} // namespace qvr::sito
