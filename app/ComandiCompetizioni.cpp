/*
 * Runs the commands on teams and competitions: the window is opened through a callback in
 * FinestreComandi, then callbacks in ServiziPrincipale reload what it may have changed.
 * RegistraComandiCompetizioni ties the methods to command ids in the Dispatcher. When the callback
 * for a command's own window is empty, the user gets a notice instead. A local object holds the
 * wait pointer, and once it exists every normal way out of a command ends with the background
 * refresh.
 */
#include "app/ComandiCompetizioni.h"

#include "app/ComandiGiornate.h"
#include "app/Dispatcher.h"
#include "app/VisteDopoFinestra.h"
#include "common/MouseInAttesa.h"
#include "common/settings/Opzioni.h"
#include "db/core/LeagueDb.h"
#include "db/records/cFantasquadra.h"
#include "db/settings/CompetitionDeletion.h"
#include "db/teams/MarketStatus.h"
#include "db/teams/TeamLists.h"
#include "platform/dao/DaoError.h"
#include "platform/ui/Ui.h"

namespace qvr {

QString DomandaEliminaCompetizione()
{
    return QStringLiteral("Sei sicuro di voler eliminare la competizione selezionata?");
}

ComandiCompetizioni::ComandiCompetizioni(LeagueDb &db, const Opzioni &opzioni, ui::Ui &ui,
                                         const FinestreComandi &finestre, const ServiziPrincipale &servizi)
    : m_db(db)
    , m_opzioni(opzioni)
    , m_ui(ui)
    , m_finestre(finestre)
    , m_servizi(servizi)
{
}

// Gate for both market commands: at least two teams are needed, counted afresh at each call. With
// 0 or 1 the notice is shown here, so a caller just skips its work on false.
bool ComandiCompetizioni::ciSonoFantasquadre()
{
    QList<cFantasquadra> squadre;
    ListaFantasquadre(m_db, squadre);
    if (squadre.size() > 1)
        return true;
    m_ui.exclamation(AvvisoNessunaFantasquadra());
    return false;
}

// Empty both when the main window supplies no callback and when that callback returns no
// competition; the commands then leave the competitions alone.
std::optional<qint32> ComandiCompetizioni::competizioneScelta() const
{
    return m_servizi.CompetizioneScelta ? m_servizi.CompetizioneScelta() : std::nullopt;
}

// Called only after a confirmed market window. In Calciomercato that is also after the commit, so
// the backup runs with the transaction already closed.
void ComandiCompetizioni::backupDopoMercato()
{
    if (m_opzioni.BkpCM && m_finestre.Backup) {
        // The market window put the normal pointer back when it became active.
        MouseInAttesa backup(m_ui);
        m_finestre.Backup();
    }
}

// Shared by the wizard and the deletion, which can both change the list of competitions. The
// default competition is loaded last, after the combo has been refilled.
void ComandiCompetizioni::ricaricaCompetizioni()
{
    chiama(m_servizi.CaricaComboCompetizioni);
    chiama(m_servizi.AggiornaTutteLeFinestre);
    chiama(m_servizi.CreaComandiGiornate);
    chiama(m_servizi.CaricaCompetizionePredefinita);
}

void ComandiCompetizioni::Calciomercato()
{
    MouseInAttesa attesa(m_ui);
    if (!m_finestre.Calciomercato) {
        m_ui.exclamation(AvvisoFinestraNonDisponibile(QStringLiteral("Calciomercato e Mercato Libero")));
    } else if (ciSonoFantasquadre()) {
        // Opened before the question so that the reopening and what the window writes to this
        // database stand or fall together: a Yes followed by a cancel with nothing saved also
        // undoes the reopening.
        m_db.IniziaTransazione();
        bool confermato = false, salvato = false;
        try {
            if (VerificaMercatoTerminato(m_db)) {
                ui::Box domanda;
                domanda.text = DomandaRientraCalciomercato();
                domanda.buttons = ui::Buttons::YesNo;
                domanda.icon = ui::Icon::Question;
                // The second button is the default, so a hasty Enter answers No and the market
                // stays closed.
                domanda.defaultButton = 2;
                if (m_ui.message(domanda) == ui::Answer::Yes)
                    RiapriCalciomercato(m_db);
            }
            confermato = m_finestre.Calciomercato(salvato);
        } catch (...) {
            // The reopening must not outlive a market window that failed.
            m_db.AnnullaTransazione();
            // Passed on after the rollback, so neither refresh below runs; unwinding still
            // destroys the wait pointer object.
            throw;
        }
        // Confirmed: commit and backup. Cancelled after a save (confermato false, salvato true):
        // commit without backup. Both false: rollback.
        if (confermato || salvato) {
            // What the window saved was promised to survive its Annulla.
            m_db.ConfermaTransazione();
        } else {
            m_db.AnnullaTransazione();
        }
        // The market renames teams and moves players: the open views show what it left.
        chiama(m_servizi.AggiornaTutteLeFinestre);
        if (confermato)
            backupDopoMercato();
    }
    chiama(m_servizi.AggiornaSfondo);
}

// Opens the same window as Calciomercato but starts no transaction, so a cancel rolls nothing back
// here. salvato is passed because the callback takes it; only confermato decides the backup.
void ComandiCompetizioni::MercatoLibero()
{
    MouseInAttesa attesa(m_ui);
    if (!m_finestre.Calciomercato) {
        m_ui.exclamation(AvvisoFinestraNonDisponibile(QStringLiteral("Calciomercato e Mercato Libero")));
    } else if (ciSonoFantasquadre()) {
        // Teams still in the auction keep working there; the window opens all the same.
        if (!VerificaMercatoTerminato(m_db))
            m_ui.information(AvvisoMercatoLiberoNonTerminato());
        bool salvato = false;
        const bool confermato = m_finestre.Calciomercato(salvato);
        // The market renames teams and releases players: the open views show what it left.
        chiama(m_servizi.AggiornaTutteLeFinestre);
        if (confermato)
            backupDopoMercato();
    }
    chiama(m_servizi.AggiornaSfondo);
}

void ComandiCompetizioni::Divisioni()
{
    MouseInAttesa attesa(m_ui);
    if (m_finestre.Divisioni)
        m_finestre.Divisioni();
    else
        m_ui.exclamation(AvvisoFinestraNonDisponibile(QStringLiteral("Gestione divisioni")));
    chiama(m_servizi.AggiornaSfondo);
}

void ComandiCompetizioni::Wizard()
{
    MouseInAttesa attesa(m_ui);
    if (!m_finestre.Wizard) {
        m_ui.exclamation(AvvisoFinestraNonDisponibile(QStringLiteral("Autocomposizione competizioni")));
    } else {
        const InfoLega &lega = m_db.legaCorrente();
        m_finestre.Wizard(lega.Nome.trimmed(), lega.Stagione);
        ricaricaCompetizioni();
    }
    chiama(m_servizi.AggiornaSfondo);
}

void ComandiCompetizioni::NuovaCompetizione()
{
    MouseInAttesa attesa(m_ui);
    if (!m_finestre.ImpostazioniCompetizione) {
        m_ui.exclamation(AvvisoFinestraNonDisponibile(QStringLiteral("Impostazioni Competizione")));
    } else {
        // The reloads that follow run however the window was closed, since no result is looked at.
        m_finestre.ImpostazioniCompetizione(-2);
        chiama(m_servizi.CaricaComboCompetizioni);
        chiama(m_servizi.CreaComandiGiornate);
        chiama(m_servizi.AggiornaTutteLeFinestre);
        chiama(m_servizi.CaricaCompetizionePredefinita);
    }
    chiama(m_servizi.AggiornaSfondo);
}

// The selection and the question come before the wait pointer: with no competition chosen, or any
// answer but Yes, the method returns without touching the league or refreshing the background.
void ComandiCompetizioni::EliminaCompetizione()
{
    const std::optional<qint32> scelta = competizioneScelta();
    if (!scelta)
        return;
    ui::Box domanda;
    domanda.text = DomandaEliminaCompetizione();
    domanda.buttons = ui::Buttons::YesNo;
    domanda.icon = ui::Icon::Question;
    if (m_ui.message(domanda) != ui::Answer::Yes)
        return;
    MouseInAttesa attesa(m_ui);
    try {
        // The qualifier is required: inside the class the plain name finds this method, which
        // takes no arguments. Only DaoError is handled; other exceptions go on to the caller.
        qvr::EliminaCompetizione(m_db, *scelta);
    } catch (const dao::DaoError &e) {
        // The deletion undid its own steps: the league is as it was, nothing to refresh.
        m_ui.critical(QStringLiteral("La competizione non è stata eliminata: ") + e.description());
        chiama(m_servizi.AggiornaSfondo);
        return;
    }
    ricaricaCompetizioni();
    chiama(m_servizi.AggiornaSfondo);
}

// The window and the reloads run inside the function given to MostraEAggiornaViste, which receives
// the view refresh as well, so it is not called directly here. The function captures by reference
// and must not be kept beyond this call.
void ComandiCompetizioni::ImpostazioniCompetizione()
{
    MouseInAttesa attesa(m_ui);
    const std::optional<qint32> scelta = competizioneScelta();
    if (!m_finestre.ImpostazioniCompetizione) {
        m_ui.exclamation(AvvisoFinestraNonDisponibile(QStringLiteral("Impostazioni Competizione")));
    } else if (scelta) {
        // A competition renamed or its rules changed: the open views show it at once, computed
        // with the default competition's rules as they are now.
        MostraEAggiornaViste(
            m_db,
            [&] {
                m_finestre.ImpostazioniCompetizione(*scelta);
                chiama(m_servizi.CaricaComboCompetizioni);
                chiama(m_servizi.CaricaCompetizionePredefinita);
            },
            m_servizi.AggiornaTutteLeFinestre);
    }
    chiama(m_servizi.AggiornaSfondo);
}

void ComandiCompetizioni::SchemaCompetizione()
{
    MouseInAttesa attesa(m_ui);
    const std::optional<qint32> scelta = competizioneScelta();
    if (!m_finestre.SchemaCompetizione) {
        m_ui.exclamation(AvvisoFinestraNonDisponibile(QStringLiteral("Schema competizione")));
    } else if (scelta) {
        // True from the window brings the full reload; on false only the default competition is
        // loaded again.
        if (m_finestre.SchemaCompetizione(*scelta)) {
            chiama(m_servizi.CaricaComboCompetizioni);
            chiama(m_servizi.CreaComandiGiornate);
            chiama(m_servizi.AggiornaTutteLeFinestre);
        }
        chiama(m_servizi.CaricaCompetizionePredefinita);
    }
    chiama(m_servizi.AggiornaSfondo);
}

// The registered functions hold a reference to c, so c must outlive their use by the Dispatcher.
// The window callbacks in f are tested only now: one set later does not get its command
// registered.
void RegistraComandiCompetizioni(Dispatcher &d, ComandiCompetizioni &c, const FinestreComandi &f)
{
    const auto ramo = [&d](const char *id, std::function<void()> lavoro) {
        d.registra(QString::fromLatin1(id), std::move(lavoro));
    };
    // These three ids are registered with work that does nothing.
    for (const char *id : {"id_Squadre", "id_Competizione", "id_Competizione1"})
        ramo(id, [] {});
    ramo("id_CompetizioneElimina", [&c] { c.EliminaCompetizione(); });
    // The others only once their window is part of the program.
    if (f.Calciomercato) {
        ramo("id_SquadreCalciomercato", [&c] { c.Calciomercato(); });
        ramo("id_SquadreMercatolibero", [&c] { c.MercatoLibero(); });
    }
    if (f.Divisioni)
        ramo("ID_GestioneDivisioni", [&c] { c.Divisioni(); });
    if (f.Wizard)
        ramo("ID_Wizard", [&c] { c.Wizard(); });
    if (f.ImpostazioniCompetizione) {
        ramo("id_CompetizioneCreanuova", [&c] { c.NuovaCompetizione(); });
        ramo("id_CompetizioneImpostazioni", [&c] { c.ImpostazioniCompetizione(); });
    }
    if (f.SchemaCompetizione)
        ramo("id_CompetizioneSchemacompetizione", [&c] { c.SchemaCompetizione(); });
}

} // namespace qvr
