/*
 * Builds one long-lived object that holds the matchday and competition commands, the windows they
 * show and the main window services they call. Its constructor fills the two tables, finestre and
 * servizi, with lambdas and subsystem hooks. registraComandiGiornate() then registers the commands
 * with the dispatcher and lends the rebuilding and removal of the per-matchday entries to
 * StatoComandi. Those entries ask the matchday commands whether a kind is available.
 */
#include "app/gui/ComandiGiornateFinestra.h"

#include "app/ComandiCompetizioni.h"
#include "app/ComandiGiornate.h"
#include "app/ContestoApplicazione.h"
#include "app/gui/BarraComandi.h"
#include "app/gui/CollegaArchivio.h"
#include "app/gui/CollegaCalciomercato.h"
#include "app/gui/CollegaCalendario.h"
#include "app/gui/CollegaFormazioni.h"
#include "app/gui/CollegaImpostazioni.h"
#include "app/gui/CollegaRisultati.h"
#include "app/gui/CollegaSchema.h"
#include "app/gui/CollegaWizard.h"
#include "app/gui/ComandiLega.h"
#include "app/gui/StatoComandi.h"
#include "app/gui/VociGiornate.h"
#include "app/gui/frmQVR2000.h"
#include "common/gui/VistaFinestra.h"
#include "engine/match/gui/frmCheckFormazioni.h"

#include <QComboBox>

#include <memory>

namespace qvr {

namespace {
namespace THIS_FILE {

// Everything the commands keep between clicks; it lives as long as the main window.
class ImpiantoComandiGiornate : public QObject
{
public:
    explicit ImpiantoComandiGiornate(frmQVR2000 &finestra)
        : QObject(&finestra)
        , m_finestra(finestra)
        , giornate(finestra.contesto().lega, finestra.contesto().opzioni, finestra.contesto().ui, finestre, servizi)
        , competizioni(finestra.contesto().lega, finestra.contesto().opzioni, finestra.contesto().ui, finestre,
                       servizi)
        , voci(finestra.barraComandi(), finestra.contesto().lega,
               [this](TipoVoceGiornata tipo) { return giornate.disponibile(tipo); })
    {
        ContestoApplicazione &c = finestra.contesto();
        if (c.posizioni) {
            // Without a store of window positions the check window is not made, and
            // finestre.Controllo keeps its initial value.
            m_controllo = std::make_unique<FinestraControlloFormazioniQt>(*c.posizioni, c.ui, &finestra);
            finestre.Controllo = m_controllo.get();
        }
        // The backup window is plugged in once, on the league commands; the matchday and market
        // commands reach it there, and skip it while it is not part of the program.
        finestre.Backup = [&finestra] {
            // The league commands are looked up at the call, so they may be registered after this
            // object. The text that Backup answers is dropped here, and the status bar stays as it
            // was.
            if (ComandiLega *lega = ComandiLega::di(finestra); lega && lega->Backup)
                lega->Backup();
        };
        CollegaSchema(finestre, finestra);
        CollegaCalciomercato(finestre, finestra);
        collegaFinestreArchivio(finestre, finestra);
        CollegaImpostazioniCompetizione(finestre, finestra);
        CollegaWizard(finestre, finestra);
        collegaFinestreRisultati(finestre, finestra);
        CollegaFormazioni(finestre, finestra);
        // The same rebuilding is reachable from two sides: the commands call it through servizi,
        // the command states through the hook set in registraComandiGiornate().
        servizi.CreaComandiGiornate = [this] { voci.CreaComandiGiornate(); };
        servizi.AggiornaTutteLeFinestre = [&finestra] { finestra.finestre().AggiornaTutteLeFinestre(); };
        servizi.AggiornaSfondo = [&finestra] { finestra.areaMdi()->aggiorna(); };
        servizi.ApriFinestraCalendario = [&finestra] { finestra.finestre().ApriFinestraCalendario(); };
        servizi.CaricaComboCompetizioni = [&finestra] { finestra.statoComandi().CaricaComboCompetizioni(); };
        servizi.CaricaCompetizionePredefinita = [&c] { c.competizioni.CaricaCompetizionePredefinita(); };
        // Gives the data of the current entry rather than its row. A missing combo or one with
        // nothing selected (index -1) gives nullopt, which keeps "no choice" apart from a
        // competition numbered 0.
        servizi.CompetizioneScelta = [&finestra]() -> std::optional<qint32> {
            const QComboBox *combo = finestra.barraComandi().combo(QStringLiteral("id_Competizione1"));
            if (!combo || combo->currentIndex() < 0)
                return std::nullopt;
            return combo->currentData().toInt();
        };
        servizi.RiduciPrincipale = [this] {
            // The state is saved before the minimized flag is added, so a maximized window comes
            // back maximized. There is one saved state, so calls to reduce and restore go in
            // pairs.
            m_statoPrincipale = m_finestra.windowState();
            m_finestra.setWindowState(m_statoPrincipale | Qt::WindowMinimized);
        };
        servizi.RipristinaPrincipale = [this] { m_finestra.setWindowState(m_statoPrincipale); };
        // Comes last and so receives both tables with the entries set above already in place.
        CollegaCalendario(finestra, giornate, finestre, servizi);
    }

private:
    frmQVR2000 &m_finestra;

public:
    // Declared ahead of the commands on purpose: members are built in declaration order, and
    // giornate and competizioni take both tables in the initialiser list.
    FinestreComandi finestre;
    ServiziPrincipale servizi;
    ComandiGiornate giornate;
    ComandiCompetizioni competizioni;
    // Its availability callback goes to giornate, which is declared before it and so is destroyed
    // after it.
    VociGiornate voci;

private:
    // Owns the check window; finestre.Controllo is a plain pointer to the same object.
    std::unique_ptr<FinestraControlloFormazioniQt> m_controllo;
    Qt::WindowStates m_statoPrincipale;
};

} // namespace THIS_FILE
} // namespace

void registraComandiGiornate(Dispatcher &dispatcher, frmQVR2000 &finestra)
{
    // Deleted by the main window, its QObject parent. The hooks below capture this pointer, so
    // they may be called just while the window's children exist.
    auto *impianto = new THIS_FILE::ImpiantoComandiGiornate(finestra);
    RegistraComandiGiornate(dispatcher, impianto->giornate);
    // The calendar command opens a view window: offered, like every view command, only once
    // the program has that kind of view.
    dispatcher.richiede(QStringLiteral("id_IncontroCalendario"),
                        [&finestra] { return finestra.finestre().haTipo(tipo_vista::Calendario); });
    RegistraComandiCompetizioni(dispatcher, impianto->competizioni, impianto->finestre);
    StatoComandi &stato = finestra.statoComandi();
    // ComandiLega tests this hook before calling it after the wizard, so a program without these
    // commands still creates leagues.
    stato.CreaComandiGiornate = [impianto] { impianto->voci.CreaComandiGiornate(); };
    stato.RimuoviComandiGiornate = [impianto] { impianto->voci.RimuoviComandiGiornate(); };
}

} // namespace qvr
