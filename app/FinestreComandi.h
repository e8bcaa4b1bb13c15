#pragma once
// The windows of other subsystems that the matchday, team and competition commands show, and
// what those commands ask of the main window. Each window is a slot: the subsystem that owns
// the window fills it when the window exists. An empty slot means the window is not part of
// the program yet; the commands that need it stay disabled, and a chain that reaches it stops
// with a message. Tests fill the slots with scripted answers.
//
// Every window is loaded, given its hidden fields, shown modally and unloaded inside its slot;
// the slot's answer is the window's: true only when it answered "True".
#include "engine/match/LineupCheck.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace qvr {

struct FinestreComandi
{
    // "Formazioni" (frmFormazioni) on a Serie A matchday; true: line-ups saved, go on to the
    // grades. `proprietarioPrincipale`: shown with the main window as its owner.
    std::function<bool(qint16 giornata, bool proprietarioPrincipale)> Formazioni;
    // "Inserimento Voti" (frmVoti); true: grades saved, go on to the results.
    std::function<bool(qint16 giornata)> Voti;
    // "Calcolo Risultati" (frmRisultati) given the sides to leave out; true: results stored.
    std::function<bool(qint16 giornata, const QList<FormazioneErrata> &escluse)> Risultati;
    // "Ricalcolo incontri" (frmRicalcolo); true: the recalculation was committed.
    std::function<bool()> Ricalcolo;
    // "Modifica manuale risultati" (frmModGiornata) of a competition's matches on a Serie A
    // matchday, for the calendar's "Mod" button; true: the results were written.
    std::function<bool(qint32 idCompetizione, qint16 giornataDiA)> ModificaRisultati;
    // "Esecuzione Backup" (frmBackup): the backup of the data folder; closes itself.
    std::function<void()> Backup;
    // The line-up check's window ("Controllo formazioni").
    FinestraControlloFormazioni *Controllo = nullptr;

    // "Calciomercato e Mercato Libero" (frmCalciomercato) started with "***VAI***"; true after OK.
    // `salvato`: a save inside the window committed work that its Annulla did not undo.
    std::function<bool(bool &salvato)> Calciomercato;
    // "Gestione divisioni" (frmDivisioni); its answer is not read.
    std::function<void()> Divisioni;
    // "Autocomposizione competizioni" (frmWizard) for the league's name and season.
    std::function<void(const QString &nome, qint16 stagione)> Wizard;
    // "Impostazioni Competizione" (frmSetupCompetizione); -2 creates a new competition.
    std::function<void(qint32 idCompetizione)> ImpostazioniCompetizione;
    // "Schema competizione" (frmCreazioneCompetizione); true when the scheme was saved and the
    // matches regenerated (its progress bar above 0).
    std::function<bool(qint32 idCompetizione)> SchemaCompetizione;
};

// What the commands ask of the main window; an empty slot is skipped.
struct ServiziPrincipale
{
    std::function<void()> CreaComandiGiornate;
    std::function<void()> AggiornaTutteLeFinestre;
    std::function<void()> AggiornaSfondo;
    std::function<void()> ApriFinestraCalendario;
    std::function<void()> CaricaComboCompetizioni;
    std::function<void()> CaricaCompetizionePredefinita;
    // The competition selected in the competition combo; nullopt when the combo is empty.
    std::function<std::optional<qint32>()> CompetizioneScelta;
    // Remembers the main window's state and minimises it; puts the remembered state back.
    std::function<void()> RiduciPrincipale;
    std::function<void()> RipristinaPrincipale;
};

// Runs a slot when it is filled.
inline void chiama(const std::function<void()> &servizio)
{
    if (servizio)
        servizio();
}

} // namespace qvr
