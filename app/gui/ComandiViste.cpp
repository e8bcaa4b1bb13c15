/*
 * Opens and brings forward the view windows from three kinds of click: the quick tools, the
 * entries of the window menus and the fixed commands for the views. The first two gather plain
 * facts and let a Passo function decide between a new window and an existing one, while the fixed
 * commands open a new one. The opening goes through WindowManager, which also tells which kinds
 * exist and so which commands are enabled. The roll of honour and the web site commands are
 * registered here as well.
 */
#include "app/gui/ComandiViste.h"

#include "app/AccessoRapido.h"
#include "app/ContestoApplicazione.h"
#include "app/Dispatcher.h"
#include "app/TipiVista.h"
#include "app/gui/BarraComandi.h"
#include "app/gui/WindowManager.h"
#include "app/gui/frmQVR2000.h"
#include "common/MouseInAttesa.h"
#include "platform/ui/Ui.h"

#include <QAction>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTabWidget>

namespace qvr {

namespace {
namespace THIS_FILE {

// The order in which the entries of the window menus are told apart: "TFLOP" before "TOP".
const char *const kOrdineVoci[] = {"CALENDARIO", "CLASSIFICA", "GIOCATORE", "SERIEA",
                                   "REGVOTI",    "SQUADRA",    "TFLOP",     "TOP"};

// One row per fixed command: its id and the kind of view it opens. Two commands can share a kind,
// as the two standings do, differing just in the tab.
struct ComandoVista
{
    const char *id;
    const char *codice;
    int scheda; // the standings' tab, from 1; 0 for the other kinds
};

const ComandoVista kComandiVista[] = {
    {"id_ClassificaTestuale", "CLASSIFICA", 1},   {"id_ClassificaGrafica", "CLASSIFICA", 2},
    {"id_StatisticheRegistrovoti", "REGVOTI", 0}, {"id_StatisticheTop", "TOP", 0},
    {"id_StatisticheGraficogiocatore", "GIOCATORE", 0}, {"ID_StatisticheTopflop", "TFLOP", 0},
    {"ID_SerieA", "SERIEA", 0},                   {"ID_Squadra", "SQUADRA", 0},
};

// The standings open on their text tab from the quick tool and the window menu.
int schedaIniziale(const QString &codice)
{
    // A 0 makes apriNuova() leave the tabs as the window set them.
    return codice == tipo_vista::Classifica ? 1 : 0;
}

} // namespace THIS_FILE
} // namespace

// The site commands get callbacks instead of the window, so they can run another command by its id
// and ask for a repaint.
ComandiViste::ComandiViste(frmQVR2000 &finestra)
    : QObject(&finestra)
    , m_finestra(finestra)
    , m_contesto(finestra.contesto())
    , m_sito(
          finestra.contesto().lega, finestra.contesto().segreto, finestra.contesto().ui,
          [&finestra](const QString &id) { finestra.EseguiComando(id); },
          [&finestra] { finestra.areaMdi()->aggiorna(); })
{
    // Must match the text that di() searches for.
    setObjectName(QStringLiteral("ComandiViste"));
}

ComandiViste *ComandiViste::di(frmQVR2000 &finestra)
{
    return finestra.findChild<ComandiViste *>(QStringLiteral("ComandiViste"), Qt::FindDirectChildrenOnly);
}

// Opens a view of the given kind and then, for a scheda above 0, picks its tab. A null view, or
// one without that tab widget, is passed over. Tabs count from 1 in the tables but from 0 in Qt,
// so scheda 2, the graphic standings, becomes index 1.
void ComandiViste::apriNuova(const QString &codice, int scheda)
{
    MouseInAttesa attesa(m_contesto.ui);
    VistaFinestra *vista = m_finestra.finestre().ApriFinestra(codice);
    if (vista && scheda > 0)
        if (auto *schede = vista->findChild<QTabWidget *>(QStringLiteral("SSActiveTabs1")))
            schede->setCurrentIndex(scheda - 1);
}

void ComandiViste::portaAvanti(qint32 numero)
{
    // Not while a league being opened puts its saved views back.
    if (!m_contesto.lega.RipristinoFinestreInCorso())
        m_finestra.finestre().PortaInPrimoPiano(numero);
}

void ComandiViste::accessoRapido(const DescrizioneTipoVista &tipo)
{
    WindowManager &finestre = m_finestra.finestre();
    // Both stay empty when there is no active subwindow or it holds something other than a view,
    // and the decision below gets them so.
    QString tipoAttivo, tagAttivo;
    if (QMdiSubWindow *cornice = m_finestra.areaMdi()->currentSubWindow())
        if (auto *vista = qobject_cast<VistaFinestra *>(cornice->widget())) {
            tipoAttivo = vista->txtTipoFinestra()->text();
            tagAttivo = vista->Tag();
        }
    // The tags are taken in menu order. A kind whose menu is not found gives an empty list.
    QStringList tagVoci;
    if (QMenu *menu = m_finestra.barraComandi().menu(tipo.menu))
        for (const QAction *voce : menu->actions())
            tagVoci << voce->data().toString();

    // Decides from the number of open windows, the kind and tag of the active one, the kind wanted
    // and the tags in its menu. If the answer is neither of the two actions tested, no window is
    // touched and just the repaint follows.
    const PassoFinestre passo = PassoAccessoRapido(finestre.ContaFinestre(), tipoAttivo, tagAttivo, tipo.codice, tagVoci);
    if (passo.azione == PassoFinestre::Azione::ApriNuova)
        apriNuova(tipo.codice, THIS_FILE::schedaIniziale(tipo.codice));
    else if (passo.azione == PassoFinestre::Azione::PortaAvanti)
        portaAvanti(passo.numero);
    m_finestra.areaMdi()->aggiorna();
}

void ComandiViste::voceFinestra(const DescrizioneTipoVista &tipo, const ClicStrumento &clic)
{
    // The tag alone tells what the entry stands for: a request for a new window, or else the
    // number of one to bring forward.
    const PassoFinestre passo = PassoVoceFinestra(clic.tag.toString());
    if (passo.azione == PassoFinestre::Azione::ApriNuova)
        apriNuova(tipo.codice, THIS_FILE::schedaIniziale(tipo.codice));
    else
        portaAvanti(passo.numero);
    m_finestra.areaMdi()->aggiorna();
}

// Ties the clicks to the methods above. The callback given to WindowManager keeps a reference to
// the dispatcher, so the dispatcher must live as long as menu entries can be clicked.
void ComandiViste::registra(Dispatcher &d)
{
    WindowManager &finestre = m_finestra.finestre();
    for (const DescrizioneTipoVista &tipo : TipiVista()) {
        const QString codice = tipo.codice;
        // Captures a copy of the code and looks the description up again at the click, so nothing
        // depends on the loop's reference.
        d.registra(tipo.accessoRapido, [this, codice] { accessoRapido(*TipoVistaDaCodice(codice)); });
        d.richiede(tipo.accessoRapido, [&finestre, codice] { return finestre.haTipo(codice); });
    }
    // A code added to this list also needs its description, because the click dereferences the
    // result of TipoVistaDaCodice().
    for (const char *testo : THIS_FILE::kOrdineVoci) {
        const QString codice = QString::fromLatin1(testo);
        // Continua lets the click go on to its end, as a plain command does.
        d.registraVista(codice, [this, codice](const ClicStrumento &clic) {
            voceFinestra(*TipoVistaDaCodice(codice), clic);
            return EsitoRamo::Continua;
        });
    }
    // The window menus' entries are clicks of the dispatcher, like every tool.
    finestre.impostaClicVoce([&d](const QString &id, const QString &tag) { d.Esegui({id, tag}); });

    for (const THIS_FILE::ComandoVista &comando : THIS_FILE::kComandiVista) {
        const QString id = QString::fromLatin1(comando.id);
        const QString codice = QString::fromLatin1(comando.codice);
        const int scheda = comando.scheda;
        // Unlike the quick tool, this does not look for a window already open: each click asks for
        // a new one, on the tab of its row.
        d.registra(id, [this, codice, scheda] {
            apriNuova(codice, scheda);
            m_finestra.areaMdi()->aggiorna();
        });
        // Asked again at each check, so a command becomes available once its kind of view has been
        // added.
        d.richiede(id, [&finestre, codice] { return finestre.haTipo(codice); });
    }

    d.registra(QStringLiteral("ID_Albod'Oro"), [this] {
        MouseInAttesa attesa(m_contesto.ui);
        MostraAlbodoro();
        m_finestra.areaMdi()->aggiorna();
    });
    d.richiede(QStringLiteral("ID_Albod'Oro"), [this] { return bool(MostraAlbodoro); });

    // The result of the site command is handed back to the dispatcher, so m_sito decides whether
    // the click goes on.
    d.registra(QStringLiteral("ID_GeneraSito"), Dispatcher::Ramo([this](const ClicStrumento &) { return m_sito.GeneraSito(); }));
    d.richiede(QStringLiteral("ID_GeneraSito"), [this] { return m_sito.generazioneDisponibile(); });
    d.registra(QStringLiteral("ID_CaricaSito"), Dispatcher::Ramo([this](const ClicStrumento &) { return m_sito.CaricaSito(); }));
    d.richiede(QStringLiteral("ID_CaricaSito"), [this] { return m_sito.caricamentoDisponibile(); });
}

void registraComandiViste(Dispatcher &dispatcher, frmQVR2000 &finestra)
{
    // The main window owns the object as its parent and deletes it with its other children.
    auto *comandi = new ComandiViste(finestra);
    comandi->registra(dispatcher);
}

} // namespace qvr
