/*
 * Ties the printing, player archive and exit commands to the dispatcher, and supplies default
 * dialogs for the printer set-up, the duplication and the choice of a league.
 * registraComandiArchivio() builds the object, lets two collega functions fill its hooks, then
 * calls registra(). What registra() stores are lambdas that read the hooks through the object at
 * the click, so a hook set or replaced later counts too. The MDI background is repainted once a
 * window shown from here has closed.
 */
#include "app/gui/ComandiArchivio.h"

#include "app/ContestoApplicazione.h"
#include "app/Dispatcher.h"
#include "app/gui/CollegaArchivio.h"
#include "app/gui/CollegaReport.h"
#include "app/gui/StatoComandi.h"
#include "app/gui/frmQVR2000.h"
#include "common/MouseInAttesa.h"
#include "common/gui/VistaFinestra.h"
#include "common/gui/frmSelezione.h"
#include "db/archive/gui/frmDuplicaArchivio.h"
#include "platform/grid/gui/QtPrintEngine.h"
#include "platform/ui/Ui.h"

#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>

namespace qvr {

ComandiArchivio::ComandiArchivio(frmQVR2000 &finestra)
    : QObject(&finestra)
    , m_finestra(finestra)
    , m_contesto(finestra.contesto())
{
    // di() finds the object by this name among the window's direct children, so the two texts must
    // stay equal.
    setObjectName(QStringLiteral("ComandiArchivio"));
    // The printer engine is not made here: the lambda calls stampante() when the dialog is asked
    // for.
    ImpostaStampante = [this] { return stampante().runSetupDialog(&m_finestra); };
    MostraDuplica = [this](DatiDuplicaArchivio &dati) {
        frmDuplicaArchivio dialogo(*m_contesto.posizioni, m_contesto.ui, &m_finestra);
        dialogo.mostra(dati);
    };
    storico.ScegliLega = [this](const QList<VoceSceltaLega> &voci) { return scegliLega(voci); };
    storico.LegaRiaperta = [this] {
        m_finestra.statoComandi().AbilitaComandiLega();
        m_finestra.statoComandi().CaricaComboCompetizioni();
    };
    storico.AggiornaSfondo = [this] { m_finestra.areaMdi()->aggiorna(); };
}

// Defined here because m_stampante points to a class the header merely forward declares, and
// unique_ptr needs the full type to delete it.
ComandiArchivio::~ComandiArchivio() = default;

grid::QtPrintEngine &ComandiArchivio::stampante()
{
    if (!m_stampante) {
        m_stampante = std::make_unique<grid::QtPrintEngine>();
        // Without printers the printouts go into a PDF file beside the leagues.
        if (!m_contesto.cartellaDati.isEmpty())
            m_stampante->setProposedPdf(m_contesto.cartellaDati.percorso() + QStringLiteral("Stampa.pdf"));
    }
    return *m_stampante;
}

ComandiArchivio *ComandiArchivio::di(frmQVR2000 &finestra)
{
    return finestra.findChild<ComandiArchivio *>(QStringLiteral("ComandiArchivio"), Qt::FindDirectChildrenOnly);
}

void ComandiArchivio::mostra(const std::function<void()> &finestra)
{
    // The guard lives to the end of the method, so the busy pointer also covers the repaint.
    MouseInAttesa attesa(m_contesto.ui);
    finestra();
    m_finestra.areaMdi()->aggiorna();
}

std::optional<qint16> ComandiArchivio::scegliLega(const QList<VoceSceltaLega> &voci)
{
    DomandaSelezione domanda;
    for (const VoceSceltaLega &voce : voci)
        domanda.voci.append({voce.testo, voce.posizione});
    domanda.richiesta = QStringLiteral("Seleziona la Lega da cui importare i dati storici:");
    domanda.titolo = QStringLiteral("Importazione storico");
    domanda.nonAssociare = true;
    const SceltaSelezione scelta = Seleziona(*m_contesto.posizioni, m_contesto.ui, &m_finestra, domanda);
    // "Non Assoc." with an entry highlighted goes on as OK does.
    if (scelta.esito == SceltaSelezione::Annullata || scelta.posizione < 0)
        return std::nullopt;
    // The result is the posizione that the entry carried into the dialog as its value, not the row
    // picked: with two entries holding 4 and 7, picking the second gives 7.
    return qint16(scelta.valore);
}

void ComandiArchivio::registra(Dispatcher &d)
{
    for (const ComandoOutput &comando : ComandiOutput()) {
        d.registra(comando.id, [this, comando] {
            // Looked up at the click. With no active subwindow, or one whose widget is not a
            // VistaFinestra, the output routine gets false and an empty kind.
            const QMdiSubWindow *cornice = m_finestra.areaMdi()->currentSubWindow();
            const auto *vista = cornice ? qobject_cast<const VistaFinestra *>(cornice->widget()) : nullptr;
            OutputFinestraAttiva(comando, vista != nullptr, vista ? vista->txtTipoFinestra()->text() : QString(), report,
                                 m_contesto.ui, [this] { m_finestra.areaMdi()->aggiorna(); });
        });
        // One report of whatever kind is enough to enable the command; the kind of the active view
        // plays no part here.
        d.richiede(comando.id, [this] { return !report.isEmpty(); });
    }

    // A cancelled or failed dialog is no error: the click goes on to its end.
    d.registra(QStringLiteral("id_FileImpostastampa"), [this] {
        ImpostaStampante();
        m_finestra.areaMdi()->aggiorna();
    });

    // Pointers to members rather than the functions themselves, so that the hook's content is read
    // when the command is asked about or clicked, not while registering.
    const struct
    {
        const char *id;
        std::function<void()> ComandiArchivio::*finestra;
    } finestreArchivio[] = {
        {"id_FileArchivioGiocatoriImpostazioni", &ComandiArchivio::MostraSetupSqA},
        {"id_FileArchivioGiocatoriModifica", &ComandiArchivio::MostraEdSqA},
        {"id_FileArchivioGiocatoriCalendario", &ComandiArchivio::MostraCalendarioA},
    };
    for (const auto &voce : finestreArchivio) {
        const auto finestra = voce.finestra;
        const QString id = QString::fromLatin1(voce.id);
        d.registra(id, [this, finestra] { mostra(this->*finestra); });
        d.richiede(id, [this, finestra] { return bool(this->*finestra); });
    }
    // No requirement is registered, since the constructor already gives MostraDuplica a dialog.
    d.registra(QStringLiteral("id_FileArchivioGiocatoriDuplica"),
               [this] { mostra([this] { DuplicaArchivio(m_contesto.lega, MostraDuplica); }); });
    // Not passed through mostra(): storico has its own AggiornaSfondo for the repaint.
    d.registra(QStringLiteral("ID_FileArchivioGiocatoriImportaStorico"),
               [this] { ImportaDatiStorici(m_contesto.lega, m_contesto.ui, storico); });
    d.richiede(QStringLiteral("ID_FileArchivioGiocatoriImportaStorico"),
               [this] { return storico.CalcolaDatiStorici && storico.CopiaDatiStorici; });

    // Closing the main window ends the program: nothing of the click runs after it.
    d.registra(QStringLiteral("id_FileEsci"), Dispatcher::Ramo([this](const ClicStrumento &) {
                   m_finestra.close();
                   return EsitoRamo::Termina;
               }));
}

void registraComandiArchivio(Dispatcher &dispatcher, frmQVR2000 &finestra)
{
    // The main window is the QObject parent and deletes the object, so the plain pointer and the
    // captured this stay valid as long as the window's children do.
    auto *comandi = new ComandiArchivio(finestra);
    collegaComandiArchivio(*comandi, finestra);
    collegaReport(*comandi, finestra);
    comandi->registra(dispatcher);
}

} // namespace qvr
