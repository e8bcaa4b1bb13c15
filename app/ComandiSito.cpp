/*
 * Runs the two site commands, each of which checks its preconditions before opening a window taken
 * from the public finestre member. Generation can lead straight into the upload window, while an
 * upload without a usable folder can lead back to generation, started through m_eseguiComando. A
 * refused command returns Termina and skips the background repaint; a command that reached its
 * window repaints and returns Continua.
 */
#include "app/ComandiSito.h"

#include "common/MouseInAttesa.h"
#include "common/Paths.h"
#include "common/settings/CartellaDati.h"
#include "db/core/LeagueDb.h"
#include "db/fixtures/MatchSheetCheck.h"
#include "db/records/cSito.h"
#include "db/site/SiteSettings.h"
#include "output/site/GeneraSito.h"
#include "platform/ui/Ui.h"

namespace qvr {

namespace {
namespace THIS_FILE {

const QString kTabelliniMancanti = QStringLiteral(
    "Questa Lega non è completa di tutti i dati necessari per generare il sito. In particolare, mancano i "
    "tabellini di uno o più incontri. \r\nPer generarli, è sufficiente utilizzare il comando 'Ricalcola "
    "incontri...' nel menu 'Incontri', facendo in modo che il programma ricalcoli tutti gli incontri della "
    "Lega. Una volta terminata tale operazione si potrà generare il sito.");

// Only an explicit Yes counts as consent; whatever else the box returns is taken as a refusal.
bool domandaGenerazione(ui::Ui &ui, const QString &testo)
{
    ui::Box domanda;
    domanda.text = testo;
    domanda.buttons = ui::Buttons::YesNo;
    domanda.icon = ui::Icon::Exclamation;
    return ui.message(domanda) == ui::Answer::Yes;
}

} // namespace THIS_FILE
} // namespace

// Both functions must be set, since they are called without a test and an empty std::function
// throws. The windows in finestre start empty and are tested before use.
ComandiSito::ComandiSito(LeagueDb &lega, const secret::UserSecret &segreto, ui::Ui &ui,
                         std::function<void(const QString &)> eseguiComando, std::function<void()> aggiornaSfondo)
    : m_lega(lega)
    , m_segreto(segreto)
    , m_ui(ui)
    , m_eseguiComando(std::move(eseguiComando))
    , m_aggiornaSfondo(std::move(aggiornaSfondo))
{
}

EsitoRamo ComandiSito::GeneraSito()
{
    if (!finestre.MostraSito)
        return EsitoRamo::Continua;
    MouseInAttesa attesa(m_ui);
    if (!VerificaTuttiTabellini(m_lega)) {
        m_ui.exclamation(THIS_FILE::kTabelliniMancanti);
        return EsitoRamo::Termina;
    }
    // A window closed from its title bar answers neither: that is a cancel.
    const EsitoFinestraSito esito = finestre.MostraSito();
    // The upload tick counts only together with OK: "False" with chkUpload set opens nothing more.
    if (esito.txtRetval == QLatin1String("True") && esito.chkUpload && finestre.MostraUploadDifferenziale)
        finestre.MostraUploadDifferenziale();
    m_aggiornaSfondo();
    return EsitoRamo::Continua;
}

EsitoRamo ComandiSito::CaricaSito()
{
    cSito sito;
    // The qvr:: prefix is required: inside this method the plain name finds the member, which
    // takes no arguments.
    qvr::CaricaSito(m_lega, m_segreto, sito);
    QString cartella = sito.Cartella.trimmed();
    // Only the local copy is normalised for the checks below, so "C:\Siti\Lega" is tested as
    // "C:/Siti/Lega". A folder of blanks alone has already become empty and counts as no site.
    cartella.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QString domanda;
    if (cartella.isEmpty())
        domanda = QStringLiteral("Questa Lega non ha un sito definito. Prima di poterlo caricare è necessario "
                                 "generarlo. Avviare la generazione ora?");
    else if (!EsistePercorso(cartella))
        domanda = QStringLiteral("La cartella del sito non è esistente, è necessario rigenerarlo. Avviare la "
                                 "generazione ora?");
    else if (sito::CartellaSitoNeiDati(cartella, m_lega.cartellaDati().percorso()))
        domanda = sito::kMessaggioCartellaSitoNeiDati + QStringLiteral(" Avviare ora la generazione in un'altra "
                                                                        "cartella?");
    // An empty question means that the folder passed all three tests. Otherwise this click ends
    // whatever the answer, as a Yes has already run the generation as a separate command.
    if (!domanda.isEmpty()) {
        if (THIS_FILE::domandaGenerazione(m_ui, domanda))
            m_eseguiComando(QStringLiteral("ID_GeneraSito"));
        return EsitoRamo::Termina;
    }
    MouseInAttesa attesa(m_ui);
    if (finestre.MostraUploadDifferenziale)
        finestre.MostraUploadDifferenziale();
    m_aggiornaSfondo();
    return EsitoRamo::Continua;
}

} // namespace qvr
