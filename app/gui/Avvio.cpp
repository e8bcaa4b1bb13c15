/*
 * Runs the start as one ordered sequence inside a single try block; a std::exception that escapes
 * a step ends the sequence and is reported with a step number, unless reporting has been switched
 * off. The data folder is settled first, then the ownership of it, then the running marker, since
 * each relies on the one before. The locale check and the options come ahead of the main window,
 * whose league selection later serves the command line, a second start and the offer after a
 * crash. Early returns set an exit code and give false, while a failure after the window is
 * visible still lets the program run.
 */
#include "app/gui/Avvio.h"

#include "app/ContestoApplicazione.h"
#include "app/FileAvviato.h"
#include "app/PassiAvvio.h"
#include "app/gui/CollegaProgramma.h"
#include "app/gui/ComandiLega.h"
#include "app/gui/IstanzaSingola.h"
#include "app/gui/frmAddQuickLoad.h"
#include "app/gui/frmQVR2000.h"
#include "app/gui/frmStartup.h"
#include "common/settings/ImportaVecchiaInstallazione.h"
#include "common/settings/RinominaQuery.h"
#include "common/SostituzioneFile.h"
#include "messaging/InviaPosta.h"
#include "common/GuidaInLinea.h"
#include "platform/fs/ProgramFolderReaders.h"
#include "platform/shell/Shell.h"
#include "platform/ui/Ui.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QUrl>

#include <stdexcept>

namespace qvr {

namespace {
namespace THIS_FILE {

const fs::FileDelProgramma kLeggimi{fs::elenco::Leggimi, "the first start's readme (kLeggimi, app/gui/Avvio.cpp)"};
const fs::FileFuoriElenco kProgettoSviluppo{"qvr2000.vbp", "the development project, which a developer's working copy "
                                                           "keeps beside the program: it selects the development data "
                                                           "folder and keeps the crash offer away (Avvio::esegui, "
                                                           "app/gui/Avvio.cpp)"};

// A failure of a step, carrying the number the start-up's report shows.
struct ErroreAvvio : std::runtime_error
{
    explicit ErroreAvvio(int linea_)
        : std::runtime_error("avvio")
        , linea(linea_)
    {
    }
    int linea;
};

// Catches std::exception only. Each call is a separate attempt: a marker's removal has a call of
// its own, so it still runs when the step before it threw.
void bestEffort(const std::function<void()> &passo)
{
    try {
        passo();
    } catch (const std::exception &) {
        // Outside the report: a step done as far as it can be; the start goes on.
    }
}

} // namespace THIS_FILE
} // namespace

Avvio::Avvio(ContestoApplicazione &contesto, Ganci ganci)
    : m_contesto(contesto)
    , m_ganci(std::move(ganci))
{
}

Avvio::~Avvio()
{
    // The handler set by `esegui` holds a reference to the context's ui; emptying it here keeps a
    // later failed opening from reaching that reference through a start that is gone.
    shell::setOpenFailureHandler({});
}

void Avvio::fase(const QString &testo)
{
    // The splash lives only from its creation in `esegui` to the reset there. Outside that span
    // the call does nothing, so callers need not know whether a splash is up.
    if (m_splash)
        m_splash->impostaFase(testo);
}

void Avvio::progresso(int valore)
{
    if (m_splash)
        m_splash->impostaProgresso(valore);
}

void Avvio::segnalaErrore(int linea)
{
    // The number is a step label set by hand in `esegui`, not a position in the source: a failed
    // rename of the queries shows 650.
    m_contesto.ui.critical(QStringLiteral("Errore all'avvio alla linea ") + QString::number(linea));
}

bool Avvio::esegui(const QStringList &argomenti)
{
    ContestoApplicazione &c = m_contesto;
    const RigaDiComando riga = RigaDiComando::daArgomenti(argomenti);
    const QString cartellaProgramma = c.cartellaProgramma;
    // Holds the label of the step under way and has to be set before the step's first call that
    // may throw. If loading the options throws, the last value set is 670 and that is what the
    // report shows; an ErroreAvvio carries its own number instead.
    int linea = 0;
    // Once an installation's steps or the readme ran, later failures are not reported.
    bool segnala = true;
    // A page, a document or an address that no program of the desktop opens is said so, with
    // its path, wherever it was opened from.
    shell::setOpenFailureHandler([&ui = c.ui](const QString &cosa) {
        const QUrl indirizzo(cosa);
        ui.exclamation(TestoNonAperto(indirizzo.isLocalFile() ? indirizzo.toLocalFile() : cosa));
    });

    try {
        // 1-2: the switches and the data folder.
        c.ModoNoDocFolder = riga.nodocfolder();
        QDir::setCurrent(cartellaProgramma);
        const AmbienteCartellaDati ambiente{cartellaProgramma, c.cartellaDocumenti, c.ModoNoDocFolder};
        // The project file's presence beside the program picks the development preparation of the
        // data folder; the same test near the end keeps the crash offer away.
        const EsitoPreparazione esito = EsisteIn(cartellaProgramma, THIS_FILE::kProgettoSviluppo.nome())
                                            ? PreparaCartellaDatiSviluppo(ambiente, c.ui)
                                            : PreparaCartellaDati(ambiente, c.ui);
        if (!esito.ok)
            throw THIS_FILE::ErroreAvvio(0);
        // Everything below that reads `c.cartellaDati` depends on this call, the single-copy check
        // included.
        c.fissaCartellaDati(esito.cartella);

        // 7-9, before the marker: only the copy that owns the data folder touches it. A second
        // start hands its command line to the running copy and ends.
        linea = 230;
        m_istanza = std::make_unique<IstanzaSingola>(c.cartellaDati.percorso());
        // Leaving here with code 0 means the second start counts as a success. It returns before
        // the marker is read, because reading also deletes it and the marker belongs to the
        // running copy.
        if (!m_istanza->acquisisci()) {
            c.ui.exclamation(ui::appTitle() + QStringLiteral(" è già in esecuzione."));
            linea = 290;
            m_istanza->inviaRigaDiComando(riga.testo);
            m_codiceUscita = 0;
            return false;
        }
        // The signal is connected before the main window exists, hence the null test;
        // `ApriLegaDaRiga` makes the same test for itself. Once there is a window it is brought
        // forward even when the line names no league.
        connect(m_istanza.get(), &IstanzaSingola::rigaDiComandoRicevuta, this, [this](const QString &testo) {
            ApriLegaDaRiga(RigaDiComando{testo});
            if (m_principale) {
                m_principale->showNormal();
                m_principale->raise();
                m_principale->activateWindow();
            }
        });

        // 3-4: the running marker.
        linea = 90;
        // The old marker must be read before the new one is written: in the opposite order this
        // run would find its own marker and take it for a crash.
        const UltimaEsecuzione ultima = LeggiEdEliminaFileAvviato(c.cartellaDati);
        m_crash = ultima.crash;
        linea = 200;
        if (!ScriviFileAvviato(c.cartellaDati))
            throw THIS_FILE::ErroreAvvio(200);
        c.AggiornamentoInAttesa.reset();

        // 10-12: placements remembered, the splash shown.
        linea = 360;
        QDir::setCurrent(c.cartellaDati.percorso());
        c.posizioni->ImpostaMemorizzaPosizioni(true);
        linea = 440;
        m_splash = std::make_unique<frmStartup>();
        m_splash->show();
        // No event loop is running yet, so the splash is painted at once instead of waiting for a
        // paint event.
        m_splash->repaint();
        progresso(0);
        fase(QStringLiteral("Inizializzazione..."));

        // 13: the locale symbols.
        linea = 490;
        // The correction stands first in the condition, so it runs even with the forceint switch,
        // which only prevents the stop. When the start does stop, the marker just written is
        // deleted, or the next start would see a crash.
        if (CorreggiSimboliLocale() && !riga.forceint()) {
            c.ui.critical(MessaggioSimboliLocale());
            EliminaFileAvviato(c.cartellaDati);
            m_codiceUscita = 1;
            return false;
        }

        // 14-17.
        linea = 600;
        progresso(5);
        // A hook replaces the built-in check when one is given; the result is stored in the
        // context for later use.
        c.MAPIDisponibile = m_ganci.VerificaMAPI ? m_ganci.VerificaMAPI() : VerificaMAPI(c.internet);
        linea = 620;
        fase(QStringLiteral("Interrogazioni..."));
        progresso(10);
        linea = 650;
        if (!RinominaQueryStatistiche(c.cartellaDati).ok)
            throw THIS_FILE::ErroreAvvio(650);
        progresso(20);
        linea = 670;
        fase(QStringLiteral("Opzioni..."));
        progresso(30);
        c.archivio.CaricaOpzioni(c.opzioni);
        c.posizioni->impostaPulsantiPiatti(c.opzioni.FlatButtons);
        progresso(40);
        linea = 730;
        fase(QStringLiteral("Leghe..."));
        progresso(50);
        // A restore or an import killed during its moves is finished before DATA is read.
        backup::RecuperaLavoriInterrotti(c.cartellaDati, c.ui);
        // The league list is read by the main window's load (step 19), once: a damaged league
        // file is reported there, not twice.
        progresso(55);
        fase(QStringLiteral("Barre degli strumenti..."));
        progresso(60);

        // 18: after an installation, best effort.
        const bool installazione = EsisteIn(c.cartellaDati.percorso(), marcatori::Installazione);
        // The answer is kept for the reordering after the window is shown. The marker itself stays
        // on disk until the quick loader offer has been made.
        if (installazione) {
            THIS_FILE::bestEffort([&] {
                EliminaLayoutBarra(c.cartellaDati);
                ImportaLegheVecchiaInstallazione(c.registro, c.cartellaDati, c.ui);
            });
        }

        // 19: the main window.
        linea = 950;
        // The window takes a callback for its loading progress, which ends in `progresso` and is
        // harmless once the splash is gone.
        m_principale = std::make_unique<frmQVR2000>(c, [this](int v) { progresso(v); });
        m_principale->allUscita = [this] { allUscita(); };
        if (m_ganci.GuidaRisoluzioneProblemi)
            m_principale->GuidaRisoluzioneProblemi = m_ganci.GuidaRisoluzioneProblemi;
        CollegaProgramma(*m_principale, c);
        fase(QStringLiteral("Motore database..."));
        progresso(80);
        linea = 960;
        m_principale->show();

        // 20-23.
        linea = 970;
        // The hook wins over the league commands' own backup. The second branch tests the option
        // again because the first also fails when the option is off; with BkpAvvio false neither
        // runs.
        if (c.opzioni.BkpAvvio && m_ganci.BackupAvvio)
            m_ganci.BackupAvvio();
        else if (ComandiLega *lega = ComandiLega::di(*m_principale); c.opzioni.BkpAvvio && lega && lega->Backup)
            lega->Backup();
        progresso(100);
        if (installazione)
            THIS_FILE::bestEffort([&] { RiordinoDopoInstallazione(c.cartellaDati); });
        c.ModoTrabMethod = riga.trabmethod();
        c.ModoIE7Beta = riga.ie7beta();
        ApriLegaDaRiga(riga);

        // 24-27.
        m_splash.reset();
        // From here on a later exception is swallowed without a message, although it still ends
        // the sequence.
        if (EsisteIn(c.cartellaDati.percorso(), marcatori::PrimaEsecuzione)) {
            segnala = false;
            THIS_FILE::bestEffort([&] {
                const QString leggimi = THIS_FILE::kLeggimi.in(cartellaProgramma);
                if (EsisteIn(cartellaProgramma, THIS_FILE::kLeggimi.nome()) && !shell::openWithDesktop(leggimi))
                    c.ui.exclamation(TestoNonAperto(leggimi));
            });
            THIS_FILE::bestEffort([&] { QFile::remove(c.cartellaDati.file(marcatori::PrimaEsecuzione)); });
        }
        // The disk is asked again rather than `installazione`, so the offer depends on the marker
        // as it is now.
        if (EsisteIn(c.cartellaDati.percorso(), marcatori::Installazione)) {
            segnala = false;
            THIS_FILE::bestEffort([&] {
                if (m_ganci.OffertaQuickLoader) {
                    m_ganci.OffertaQuickLoader();
                } else {
                    frmAddQuickLoad offerta(c, m_principale.get());
                    offerta.exec();
                }
            });
            THIS_FILE::bestEffort([&] { QFile::remove(c.cartellaDati.file(marcatori::Installazione)); });
            // The offer's buttons leave the hourglass on when they close it.
            c.ui.setBusy(false);
        }

        // 28-30.
        c.forum = c.internet.CaricaIndirizziForum();
        // The working folder was moved to the data folder before the splash; it returns to the
        // program folder for the rest of the run.
        QDir::setCurrent(cartellaProgramma);
        if (m_crash && !EsisteIn(cartellaProgramma, THIS_FILE::kProgettoSviluppo.nome()))
            offertaDopoCrash(ultima.posizioneLega());
    } catch (const THIS_FILE::ErroreAvvio &errore) {
        if (segnala)
            segnalaErrore(errore.linea);
    } catch (const std::exception &) {
        // Outside the report: the start-up has one failure report, naming its step.
        if (segnala)
            segnalaErrore(linea);
    }
    // After an exception the splash may still be up; after a normal run it is already gone and
    // this does nothing.
    m_splash.reset();
    // A reported failure does not by itself end the program. If loading the forum addresses
    // throws, the window is already visible, so the report shows 970 and the result is still true.
    if (!m_principale || !m_principale->isVisible()) {
        // Without a main window there is nothing left to run.
        m_codiceUscita = 1;
        return false;
    }
    return true;
}

void Avvio::ApriLegaDaRiga(const RigaDiComando &riga)
{
    const QString file = riga.fileLega();
    if (file.isEmpty() || !m_principale)
        return;
    // The current file has to be set first, because the index is then looked up from it.
    m_contesto.lega.setFileLegaCorrente(file);
    m_principale->selezionaLega(m_principale->TrovaIndiceLegaCorrente());
}

void Avvio::offertaDopoCrash(qint16 posizioneLega)
{
    ui::Box domanda;
    domanda.text = QStringLiteral(
        "Attenzione: l'ultima volta QVR non è stato chiuso correttamente. E' possibile si sia verificato quindi un "
        "errore. Vuoi utilizzare l'aiuto alla risoluzione dei problemi (consigliato)?");
    domanda.buttons = ui::Buttons::YesNo;
    domanda.icon = ui::Icon::Exclamation;
    if (m_contesto.ui.message(domanda) != ui::Answer::Yes)
        return;
    // The position counts from 1 and the window's list from 0: a stored 3 selects index 2. Zero or
    // less means no league to reopen, and the question is skipped. The league is opened before the
    // guide, which therefore starts with it selected.
    if (posizioneLega >= 1) {
        ui::Box riapri;
        riapri.text = QStringLiteral("Vuoi aprire la Lega che era caricata al momento dell'errore?");
        riapri.buttons = ui::Buttons::YesNo;
        riapri.icon = ui::Icon::Question;
        if (m_contesto.ui.message(riapri) == ui::Answer::Yes)
            m_principale->selezionaLega(posizioneLega - 1);
    }
    if (m_principale->GuidaRisoluzioneProblemi)
        m_principale->GuidaRisoluzioneProblemi(true);
}

void Avvio::allUscita()
{
    if (m_istanza)
        m_istanza->rilascia();
    // Deleting the marker is what tells the next start that this run ended cleanly.
    EliminaFileAvviato(m_contesto.cartellaDati);
}

} // namespace qvr
