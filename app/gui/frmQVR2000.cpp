#include "app/gui/frmQVR2000.h"

#include "app/gui/frmOpzioni.h"
#include "db/opening/CurrentLeagueOpening.h"

#include "app/AggiornamentoUscita.h"

#include "app/CatalogoComandi.h"
#include "app/FinestreAffiancate.h"
#include "app/ConsoleSQL.h"
#include "app/IndirizziWeb.h"
#include "common/MouseInAttesa.h"
#include "common/gui/MuoviBarra.h"
#include "platform/shell/Shell.h"
#include "app/PassiAvvio.h"
#include "app/gui/BarraComandi.h"
#include "app/gui/CollegaAlbo.h"
#include "app/gui/CollegaClassifiche.h"
#include "app/gui/CollegaGiocatore.h"
#include "app/gui/CollegaRegistro.h"
#include "app/gui/CollegaSquadra.h"
#include "app/gui/CollegaTopFlop.h"
#include "app/gui/CollegaTop.h"
#include "app/gui/ComandiAiuto.h"
#include "app/gui/ComandiGiornateFinestra.h"
#include "app/gui/ComandiLega.h"
#include "app/gui/StatoComandi.h"
#include "app/gui/ComandiArchivio.h"
#include "app/gui/ComandiViste.h"
#include "app/gui/LocalizzaToolbar.h"

#include "app/ContestoApplicazione.h"
#include "app/FileAvviato.h"
#include "app/RigaDiComando.h"
#include "common/Paths.h"
#include "common/TextConversions.h"
#include "common/WorkFolders.h"
#include "common/gui/EtichettaAccorciata.h"
#include "common/gui/IconaProgramma.h"
#include "common/gui/frmTemp.h"
#include "db/archive/SerieATeams.h"
#include "db/core/LeagueList.h"
#include "db/records/ArchiveRecords.h"
#include "db/records/cFantasquadra.h"
#include "db/teams/FantasyTeams.h"
#include "common/settings/Opzioni.h"
#include "common/gui/PosizioneSulloSchermo.h"
#include "common/gui/WidgetPlacement.h"
#include "platform/ui/Ui.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QMouseEvent>
#include <QFile>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QProgressBar>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <optional>
#include <utility>

namespace qvr {

frmQVR2000::frmQVR2000(ContestoApplicazione &contesto, std::function<void(int)> progressoAvvio, QWidget *parent)
    : QMainWindow(parent)
    , m_contesto(contesto)
{
    const auto progresso = [&](int valore) {
        if (progressoAvvio)
            progressoAvvio(valore);
    };
    setObjectName(QStringLiteral("frmQVR2000"));
    AvviaAggiornamento = [](const QString &programma) { return shell::startDetached(programma, {}); };
    setWindowTitle(ui::appTitle());
    // The views and the dialogs opened over this window show its icon in their title bars.
    setWindowIcon(IconaProgramma());
    resize(1024, 720);
    progresso(61);
    LocalizzaToolbar(*this);

    auto *centro = new QWidget(this);
    auto *layout = new QVBoxLayout(centro);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_area = new AreaSfondo(m_contesto.opzioni, centro);
    m_area->setObjectName(QStringLiteral("MDIClient"));
    layout->addWidget(m_area, 1);
    m_prcLoad = new QProgressBar(centro);
    m_prcLoad->setObjectName(QStringLiteral("prcLoad"));
    m_prcLoad->setRange(0, 100);
    m_prcLoad->setAlignment(Qt::AlignCenter);
    m_prcLoad->hide();
    layout->addWidget(m_prcLoad);
    setCentralWidget(centro);
    statusBar()->setObjectName(QStringLiteral("StatusBar"));
    progresso(62);

    creaBarra();
    progresso(65);
    caricaLayout();

    SuperficieFinestre superficie;
    superficie.area = m_area;
    superficie.elenco = m_elencoFinestre;
    superficie.prcLoad = m_prcLoad;
    superficie.statusBar = statusBar();
    for (const DescrizioneTipoVista &tipo : TipiVista())
        if (QMenu *menu = m_comandi->menu(tipo.menu))
            superficie.menu.insert(tipo.menu, menu);
    m_finestre = std::make_unique<WindowManager>(m_contesto.opzioni, superficie);
    m_finestre->impostaPosizioni(m_contesto.posizioni.get());
    m_finestre->impostaAperturaInCorso([this] { return m_cambioLegaInCorso; });
    CollegaClassifiche(*m_finestre, m_contesto);
    CollegaRegistro(*m_finestre, m_contesto);
    CollegaGiocatore(*m_finestre, m_contesto);
    CollegaTopFlop(*m_finestre, m_contesto);
    CollegaTop(*m_finestre, m_contesto);
    CollegaSquadra(*m_finestre, m_contesto);
    // The shared pictures and the shirt drawing stay loaded, hidden, while the window lives.
    LeagueDb &lega = m_contesto.lega;
    m_temp = new frmTemp(
        m_contesto.cartellaProgramma,
        [&lega](qint32 id) -> std::optional<ColoriMaglia> {
            cSquadraDiA s;
            s.ID = id;
            if (!LeggiSquadraDiA(lega, s))
                return std::nullopt;
            return ColoriMaglia{s.TipoMaglia, s.ColoreMaglia1, s.ColoreMaglia2, s.ColoreMaglia3};
        },
        [&lega](qint32 id) -> std::optional<ColoriMaglia> {
            cFantasquadra s;
            s.ID = id;
            if (!LeggiFantasquadra(lega, s))
                return std::nullopt;
            return ColoriMaglia{s.TipoMaglia, s.ColoreMaglia1, s.ColoreMaglia2, s.ColoreMaglia3};
        },
        this);
    m_temp->hide();
    m_finestre->impostaImmagini(m_temp);
    m_viste = std::make_unique<VisteSalvate>(m_contesto.lega, *m_finestre, m_contesto.cartellaDati.percorso());
    progresso(68);

    collegaServiziLega();
    m_area->viewport()->installEventFilter(this);
    m_stato = std::make_unique<StatoComandi>(*m_comandi, m_contesto.lega, m_contesto.internet);
    registraComandi();
    progresso(72);

    // The size the toolbars and menus need before the placement, which centres and keeps on
    // the screen the window as it will be shown.
    resize(size().expandedTo(minimumSizeHint()));
    // The remembered placement, unless the program was just installed.
    bool dimensionata = false;
    if (m_contesto.posizioni && !QFile::exists(m_contesto.cartellaDati.file(QStringLiteral("install.exc")))) {
        WidgetPlacement posizione(this);
        PosizioneMDI pos;
        if (m_contesto.posizioni->RipristinaPosizioneMDI(posizione, pos)) {
            if (pos.state == 2) {
                setWindowState(Qt::WindowMaximized);
                dimensionata = true;
            } else {
                if (pos.width > 0)
                    posizione.setWidth(pos.width);
                if (pos.height > 0)
                    posizione.setHeight(pos.height);
                posizione.move(pos.left, pos.top);
                dimensionata = pos.width > 0 || pos.height > 0;
            }
        }
    }
    // With no size of the user's the window takes the whole room the screen offers: at its
    // design size the toolbars hide the competition list and the views do not fit side by
    // side. Once shown, the frame is taken off so that it too lies on the screen.
    if (!dimensionata)
        setGeometry(AreaSchermo(this));
    TieniSulloSchermo(this);
    progresso(75);

    // Each of these steps may fail on its own; the window loads all the same.
    const auto passo = [](const std::function<void()> &lavoro) {
        try {
            lavoro();
        } catch (const std::exception &) {
            // Outside the report: each step may fail on its own; the window loads all the same.
        }
    };
    passo([this] { m_stato->CaricaListaForum(); });
    passo([this] { CaricaComboLeghe(); });
    passo([this] { m_stato->DisabilitaComandiLega(); });
    m_finestre->CostruisciMenuFinestre();
    m_area->sfondo().CaricaImmaginiSfondo();
    m_area->InizializzaSfumatura();
    m_area->aggiorna();
    progresso(78);
}

frmQVR2000::~frmQVR2000()
{
    // The league core must not call into this window once it is gone.
    ServiziApertura &servizi = m_contesto.lega.servizi();
    servizi.ChiudiTutteLeFinestre = {};
    servizi.CostruisciMenuFinestre = {};
    servizi.iniziaProgresso = {};
    servizi.valoreProgresso = {};
    servizi.terminaProgresso = {};
    servizi.AttivaFinestraPrincipale = {};
    servizi.DisabilitaComandiLega = {};
    servizi.MostraLegaCorrente = {};
    servizi.SalvaStatoFinestre = {};
    servizi.CaricaStatoFinestre = {};
}

void frmQVR2000::creaBarra()
{
    m_comandi = new BarraComandi(*this);
    m_leghe = m_comandi->combo(QStringLiteral("id_Leghe"));
    m_elencoFinestre = m_comandi->combo(QStringLiteral("id_1"));
    connect(m_comandi, &BarraComandi::clic, this, [this](QAction *strumento) {
        m_dispatcher.Esegui({strumento->objectName(), strumento->data()});
    });
    connect(m_leghe, &QComboBox::activated, this, [this](int voce) { selezionaLega(voce); });
    connect(m_elencoFinestre, &QComboBox::activated, this, [this](int voce) {
        if (voce >= 0)
            m_finestre->PortaInPrimoPiano(m_elencoFinestre->itemData(voce).toInt());
    });
    // The modifier keys are read from the mouse over the toolbars and the league combo.
    const QList<QToolBar *> barre = findChildren<QToolBar *>();
    for (QToolBar *barra : barre)
        barra->installEventFilter(this);
    m_leghe->installEventFilter(this);
    if (m_leghe->view())
        m_leghe->view()->viewport()->installEventFilter(this);

    // The twelve quick tools carry the shared pictures.
    const char *immagini[][2] = {{"ID_CalendarioFast", "Image1"}, {"ID_ClassificaFast", "Image2"},
                                 {"ID_SchedaFast", "Image3"},     {"ID_RegvotiFast", "Image4"},
                                 {"ID_TopFlopFast", "Image16"},   {"ID_SquadraFast", "Image17"},
                                 {"ID_TopFast", "Image5"},        {"ID_SerieaFast", "Image6"},
                                 {"ID_FormazioniFast", "Image7"}, {"ID_VotiFast", "Image8"},
                                 {"ID_RisultatiFast", "Image9"},  {"ID_DownloadFast", "Image14"}};
    for (const auto &coppia : immagini)
        if (QAction *strumento = m_comandi->strumento(QString::fromLatin1(coppia[0])))
            strumento->setIcon(QIcon(ImmagineCondivisa(QString::fromLatin1(coppia[1]))));

    for (int i = 0; i < 4; ++i) {
        m_pannelli[i] = new QLabel(statusBar());
        m_pannelli[i]->setObjectName(QStringLiteral("Panel%1").arg(i + 1));
        // League and archive names as the user typed them.
        m_pannelli[i]->setTextFormat(Qt::PlainText);
        // To the right: the status bar's left holds what a command reports.
        statusBar()->addPermanentWidget(m_pannelli[i]);
    }
    m_messaggio = new EtichettaAccorciata(120, statusBar());
    m_messaggio->setObjectName(QStringLiteral("lblMessaggio"));
    m_messaggio->setTextFormat(Qt::PlainText);
    statusBar()->addWidget(m_messaggio, 1);
    m_tmrMessaggio = new QTimer(this);
    m_tmrMessaggio->setObjectName(QStringLiteral("tmrMessaggio"));
    m_tmrMessaggio->setSingleShot(true);
    m_tmrMessaggio->setInterval(kDurataMessaggio);
    connect(m_tmrMessaggio, &QTimer::timeout, this, &frmQVR2000::cancellaMessaggio);
    m_pannelli[3]->setText(QStringLiteral("Ver. %1.%2.%3 ").arg(kVersioneMaggiore).arg(kVersioneMinore).arg(kVersioneRevisione));
}

void frmQVR2000::caricaLayout()
{
    const QString file = m_contesto.cartellaDati.file(QStringLiteral("qvr.lay"));
    if (QFile::exists(file)) {
        QFile layout(file);
        bool ok = layout.open(QIODevice::ReadOnly) && restoreState(layout.readAll());
        layout.close();
        if (ok) {
            if (const std::optional<OpzioniToolbar> opzioni = CaricaOpzioniToolbar(m_contesto.archivio))
                m_opzioniToolbar = *opzioni;
            else
                ok = false;
        }
        if (!ok)
            QFile::remove(file);
    }
    // With a saved layout or without one: left at the style's size, the icons made a first
    // start's toolbar rows taller than those of every later start, and views left filling its
    // work area came back with a band of background under them.
    const int lato = m_opzioniToolbar.TLBLargeIcons ? 32 : 16;
    for (QToolBar *barra : findChildren<QToolBar *>())
        barra->setIconSize(QSize(lato, lato));
}

void frmQVR2000::salvaLayout()
{
    QFile layout(m_contesto.cartellaDati.file(QStringLiteral("qvr.lay")));
    if (layout.open(QIODevice::WriteOnly | QIODevice::Truncate))
        layout.write(saveState());
    SalvaOpzioniToolbar(m_contesto.archivio, m_opzioniToolbar);
}

void frmQVR2000::registraComandi()
{
    Dispatcher &d = m_dispatcher;
    d.impostaSegnalaErrore([this](const QString &messaggio) {
        // A command stopped by an error ends here: whatever pointer it left goes.
        m_contesto.ui.setBusy(false);
        m_contesto.ui.critical(messaggio);
    });
    d.impostaInizioComune([this] { cancellaMessaggio(); });
    d.impostaFineComune([this] {
        m_finestre->CostruisciMenuFinestre();
        // The shared end of every command: the hourglass its windows left on goes.
        m_contesto.ui.setBusy(false);
    });
    d.registra(QStringLiteral("ID_Aiuto"), [this] {
        if (!GuidaRisoluzioneProblemi)
            return;
        MouseInAttesa attesa(m_contesto.ui);
        GuidaRisoluzioneProblemi(false);
        m_area->aggiorna();
    });
    d.registra(QStringLiteral("id_FileEliminaLega"), [this] { EliminaLega(); });
    d.registra(QStringLiteral("ID_OpzioniQVR..."), [this] { ApriOpzioni(); });
    d.registra(QStringLiteral("id_Leghe"), [this] { LegaSuccessiva(); });
    ApriIndirizzo = [](const QString &indirizzo) { return shell::openWithDesktop(indirizzo); };
    const auto forumScelto = [this] {
        QComboBox *forum = m_comandi->combo(QStringLiteral("ID_ListaForum"));
        return forum->currentIndex() < 0 ? -1 : forum->currentData().toInt();
    };
    d.registra(QStringLiteral("ID_Forum"), [this, forumScelto] {
        ApriIndirizzo(IndirizzoForumScelto(m_contesto.forum, forumScelto()));
    });
    d.registra(QStringLiteral("ID_CercaForum"), [this, forumScelto] {
        ApriIndirizzo(IndirizzoRicercaForum(m_contesto.forum, forumScelto(), m_comandi->testoRicerca()->text()));
    });
    d.registra(QStringLiteral("id_Sovrapponi"), [this] { sovrapponi(); });
    d.registra(QStringLiteral("id_Affiancainorizzontale"), [this] { affianca(Qt::Vertical); });
    d.registra(QStringLiteral("id_Affiancainverticale"), [this] { affianca(Qt::Horizontal); });
    registraComandiViste(d, *this);
    CollegaAlbo(*this, m_contesto);
    registraComandiAiuto(d, *this, m_contesto);
    registraComandiArchivio(d, *this);
    registraComandiGiornate(d, *this);
    registraComandiLega(d, *this);
    m_comandi->impostaDisponibile([this](const QString &id) { return m_dispatcher.disponibile(id); });
}

void frmQVR2000::affianca(Qt::Orientation direzione)
{
    QList<QMdiSubWindow *> cornici;
    QList<QSize> minimi;
    for (QMdiSubWindow *cornice : m_area->subWindowList())
        if (cornice->isVisible() && !cornice->isMinimized()) {
            cornice->showNormal();
            cornici.append(cornice);
            minimi.append(cornice->minimumSizeHint().expandedTo(cornice->minimumSize()));
        }
    if (cornici.isEmpty())
        return;
    // The whole area, as it is without the scroll bars an earlier tiling may have left.
    const QSize area = m_area->contentsRect().size();
    const QList<QRect> posti = AffiancaFinestre(
        minimi, area, direzione, m_area->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_area));
    m_area->horizontalScrollBar()->setValue(0);
    m_area->verticalScrollBar()->setValue(0);
    for (qsizetype i = 0; i < cornici.size(); ++i)
        cornici[i]->setGeometry(posti[i]);
}

void frmQVR2000::sovrapponi()
{
    // Bottom to top, so that the window in front stays in front, the last of the cascade.
    QList<QMdiSubWindow *> cornici;
    QList<QSize> prime, minimi;
    for (QMdiSubWindow *cornice : m_area->subWindowList(QMdiArea::StackingOrder))
        if (cornice->isVisible() && !cornice->isMinimized()) {
            cornice->showNormal();
            cornici.append(cornice);
            prime.append(m_finestre->dimensioneIniziale(*cornice));
            minimi.append(cornice->minimumSizeHint().expandedTo(cornice->minimumSize()));
        }
    if (cornici.isEmpty())
        return;
    // One title bar apart: the height of the frame above the view it holds.
    const int passo = cornici.first()->widget() ? std::max(1, cornici.first()->widget()->y()) : 1;
    const QList<QRect> posti = SovrapponiFinestre(prime, minimi, m_area->contentsRect().size(), passo);
    m_area->horizontalScrollBar()->setValue(0);
    m_area->verticalScrollBar()->setValue(0);
    for (qsizetype i = 0; i < cornici.size(); ++i) {
        cornici[i]->setGeometry(posti[i]);
        cornici[i]->raise();
    }
}

bool frmQVR2000::EseguiComando(const QString &id)
{
    QAction *strumento = m_comandi->strumento(id);
    if (!strumento)
        return false;
    m_dispatcher.Esegui({strumento->objectName(), strumento->data()});
    return true;
}

void frmQVR2000::registraModificatori(Qt::KeyboardModifiers tasti)
{
    const Qt::KeyboardModifiers tutti = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    m_contesto.lega.ConversioneForzata = (tasti & tutti) == tutti;
}

bool frmQVR2000::eventFilter(QObject *oggetto, QEvent *evento)
{
    // Shift+Ctrl+Alt with any mouse button on the background opens the SQL console.
    if (oggetto == m_area->viewport() && evento->type() == QEvent::MouseButtonPress) {
        const Qt::KeyboardModifiers tutti = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
        if ((static_cast<QMouseEvent *>(evento)->modifiers() & tutti) == tutti) {
            ConsoleSQL(m_contesto.lega, m_contesto.ui);
            return true;
        }
        return QMainWindow::eventFilter(oggetto, evento);
    }
    if (evento->type() == QEvent::MouseButtonPress || evento->type() == QEvent::MouseButtonRelease)
        registraModificatori(static_cast<QMouseEvent *>(evento)->modifiers());
    return QMainWindow::eventFilter(oggetto, evento);
}

void frmQVR2000::collegaServiziLega()
{
    ServiziApertura &servizi = m_contesto.lega.servizi();
    ContestoApplicazione &c = m_contesto;
    servizi.ScriviFileAvviato = [&c](qint16 indice) { ScriviFileAvviato(c.cartellaDati, QString::number(indice)); };
    servizi.ChiudiTutteLeFinestre = [this] { m_finestre->ChiudiTutteLeFinestre(); };
    servizi.CostruisciMenuFinestre = [this] { m_finestre->CostruisciMenuFinestre(); };
    servizi.iniziaProgresso = [this](const QString &didascalia, int massimo) {
        statusBar()->hide();
        m_prcLoad->setValue(0);
        m_prcLoad->setFormat(didascalia);
        m_prcLoad->setMaximum(massimo);
        m_prcLoad->show();
    };
    servizi.valoreProgresso = [this](int valore) { MuoviBarra(m_prcLoad, valore); };
    servizi.terminaProgresso = [this] {
        m_prcLoad->setValue(m_prcLoad->maximum());
        m_prcLoad->hide();
        statusBar()->show();
    };
    servizi.AttivaFinestraPrincipale = [this] { activateWindow(); };
    servizi.DisabilitaComandiLega = [this] {
        if (m_stato)
            m_stato->DisabilitaComandiLega();
    };
    servizi.MostraLegaCorrente = [this] { scriviPannelliLega(); };
    servizi.SalvaStatoFinestre = [this] { m_viste->SalvaStatoFinestre(m_prcLoad, statusBar()); };
    servizi.CaricaStatoFinestre = [this] { m_viste->CaricaStatoFinestre(m_prcLoad, statusBar()); };
}

void frmQVR2000::CaricaComboLeghe()
{
    m_stato->CaricaComboLeghe();
}

qint16 frmQVR2000::TrovaIndiceLegaCorrente() const
{
    QList<int> posizioni;
    for (int i = 0; i < m_leghe->count(); ++i)
        posizioni.append(m_leghe->itemData(i).toInt());
    return qvr::TrovaIndiceLegaCorrente(posizioni, m_contesto.lega.ElencoLeghe(), m_contesto.lega.FileLegaCorrente());
}

void frmQVR2000::selezionaLega(int voce)
{
    if (voce < 0 || voce >= m_leghe->count() || m_cambioLegaInCorso)
        return;
    m_leghe->setCurrentIndex(voce);
    LeagueDb &lega = m_contesto.lega;
    if (lega.ConversioneForzata) {
        ui::Box domanda;
        domanda.text = QStringLiteral("Confermi la conversione forzata?");
        domanda.buttons = ui::Buttons::YesNo;
        domanda.icon = ui::Icon::Question;
        if (m_contesto.ui.message(domanda) != ui::Answer::Yes)
            return;
    }
    const auto posizione = qint16(m_leghe->itemData(voce).toInt());
    m_cambioLegaInCorso = true;
    MouseInAttesa attesa(m_contesto.ui);
    bool aperta = false;
    bool riaperta = false;
    // The league open before, opened again when the chosen one is refused: the combo and the
    // commands are then as they were before the choice.
    const qint16 apertaPrima = lega.NomeLegaCorrente().trimmed().isEmpty() ? qint16(-1) : lega.IndiceLegaCorrente();
    try {
        if (apertaPrima != -1)
            lega.ChiudiLegaCorrente();
        aperta = ApriLegaPerIndice(lega, posizione) && lega.legaAperta();
        if (!aperta && apertaPrima >= 1 && apertaPrima < lega.ElencoLeghe().size() && apertaPrima != posizione) {
            // The forced conversion was asked for the league chosen, not for this one.
            const bool forzata = std::exchange(lega.ConversioneForzata, false);
            aperta = ApriLegaPerIndice(lega, apertaPrima) && lega.legaAperta();
            lega.ConversioneForzata = forzata;
            riaperta = aperta;
        }
    } catch (const dao::DaoError &errore) {
        lega.GestisciErroreDB(errore, QStringLiteral("selezionaLega"));
    } catch (const std::exception &e) {
        m_contesto.ui.critical(QString::fromUtf8(e.what()));
    }
    m_cambioLegaInCorso = false;
    if (!aperta || riaperta) {
        const QSignalBlocker quieto(m_leghe);
        m_leghe->setCurrentIndex(aperta ? TrovaIndiceLegaCorrente() : -1);
    }
    if (aperta) {
        try {
            m_stato->AbilitaComandiLega();
            m_stato->CaricaComboCompetizioni();
        } catch (const dao::DaoError &errore) {
            lega.GestisciErroreDB(errore, QStringLiteral("selezionaLega"));
        } catch (const std::exception &e) {
            m_contesto.ui.critical(QString::fromUtf8(e.what()));
        }
        m_area->aggiorna();
        if (!riaperta)
            lega.ConversioneForzata = false;
    } else {
        // A failed opening leaves no league open.
        m_stato->DisabilitaComandiLega();
    }
    setWindowTitle(ui::appTitle());
}

void frmQVR2000::scriviPannelliLega()
{
    // Whatever opens or closes a league (the combo, a restore, an import, a continuation)
    // leaves the panels naming the league that is open, or none.
    const LeagueDb &lega = m_contesto.lega;
    const QList<InfoLega> &elenco = lega.ElencoLeghe();
    const qint16 posizione = lega.IndiceLegaCorrente();
    if (lega.NomeLegaCorrente().isEmpty() || posizione < 1 || posizione >= elenco.size()) {
        for (int i = 0; i < 3; ++i)
            m_pannelli[i]->clear();
        return;
    }
    const InfoLega &l = elenco[posizione];
    m_pannelli[0]->setText(l.Nome);
    m_pannelli[1]->setText(FormatStagione(l.AnnoArchivio) + QLatin1Char(' '));
    m_pannelli[2]->setText(QStringLiteral("Archivio ") + l.nomearchivio);
}

void frmQVR2000::LegaSuccessiva()
{
    MouseInAttesa attesa(m_contesto.ui);
    if (const int voci = m_leghe->count(); voci > 0) {
        const int attuale = m_leghe->currentIndex();
        selezionaLega(attuale < 0 ? 0 : (attuale + 1) % voci);
    }
    m_area->aggiorna();
}

void frmQVR2000::EliminaLega()
{
    LeagueDb &lega = m_contesto.lega;
    ui::Box domanda;
    domanda.text = QStringLiteral("Sei sicuro di voler eliminare la lega selezionata?");
    domanda.buttons = ui::Buttons::YesNo;
    domanda.icon = ui::Icon::Question;
    if (m_contesto.ui.message(domanda) != ui::Answer::Yes)
        return;
    const qint16 indice = lega.IndiceLegaCorrente();
    const QList<InfoLega> &elenco = lega.ElencoLeghe();
    QString file;
    if (indice >= 1 && indice < elenco.size())
        file = elenco[indice].FileLega;
    lega.ChiudiLegaCorrente();
    if (!file.isEmpty() && !EliminaFileLega(m_contesto.cartellaDati, file))
        m_contesto.ui.critical(QStringLiteral("Non è stato possibile eliminare il file della lega ") + EstraiNomeFile(file)
                               + QStringLiteral(": il file è rimasto nella cartella dei dati."));
    CaricaComboLeghe();
    m_area->aggiorna();
}

void frmQVR2000::MostraMessaggio(const QString &testo)
{
    m_messaggio->setText(testo);
    m_tmrMessaggio->start();
}

void frmQVR2000::cancellaMessaggio()
{
    m_tmrMessaggio->stop();
    m_messaggio->setText(QString());
}

void frmQVR2000::ApriOpzioni()
{
    const Opzioni &o = m_contesto.opzioni;
    const qint16 tipoPrima = o.SfondoTipo;
    const QString cartellaPrima = o.SfondoGruppoCartella.trimmed().toUpper();
    MouseInAttesa attesa(m_contesto.ui);
    {
        frmOpzioni finestra(m_contesto, this);
        finestra.exec();
    }
    if (m_contesto.posizioni)
        m_contesto.posizioni->impostaPulsantiPiatti(o.FlatButtons);
    if (o.SfondoTipo == 4 && tipoPrima != 4)
        m_area->sfondo().CaricaImmaginiSfondo();
    if (o.SfondoGruppoCartella.trimmed().toUpper() != cartellaPrima)
        m_area->sfondo().CaricaImmaginiSfondo();
    m_area->InizializzaSfumatura();
    m_area->aggiorna();
}

void frmQVR2000::closeEvent(QCloseEvent *event)
{
    // A normal exit is never refused, and each step goes on whatever the one before did.
    ContestoApplicazione &c = m_contesto;
    const auto passo = [](const std::function<void()> &lavoro) {
        try {
            lavoro();
        } catch (const std::exception &) {
            // Outside the report: a normal exit is never refused.
        }
    };
    // Every window put away from here on writes its placement: the file is written once, with
    // the main window's own.
    std::optional<PosizioniTrattenute> posizioniTenute(std::in_place, c.posizioni.get());
    // The open views are kept with the league, as its closing does.
    passo([&c] { c.lega.ChiudiLegaCorrente(); });
    // The same backup window as the backup command's, once it is part of the program.
    if (ComandiLega *lega = ComandiLega::di(*this); c.opzioni.BkpChiusura && lega && lega->Backup) {
        // Left on through the rest of the closing: the program ends.
        c.ui.setBusy(true);
        passo(lega->Backup);
    }
    const QString dati = c.cartellaDati.percorso();
    for (auto rimuovi : {RimuoviExpTemp, RimuoviExtractTemp2, RimuoviExtractTemp, RimuoviCompTemp})
        passo([&] { rimuovi(dati); });
    passo([this] { salvaLayout(); });
    passo([&c] { c.lega.ChiudiLega(); });
    passo([this] { chiudiAltreFinestre(); });
    if (c.posizioni) {
        WidgetPlacement posizione(this);
        passo([&] { c.posizioni->SalvaPosizioneMDI(posizione); });
    }
    posizioniTenute.reset();
    event->accept();
    if (allUscita)
        passo(allUscita);
    passo([&] { AvviaAggiornamentoAllUscita(c.AggiornamentoInAttesa, dati, AvviaAggiornamento); });
}

void frmQVR2000::chiudiAltreFinestre()
{
    m_finestre->ChiudiTutteLeFinestre();
    // Hidden service windows too: nothing of the program outlives its main window. A window
    // may take others with it as it closes, hence the guarded list.
    QList<QPointer<QWidget>> finestre;
    for (QWidget *w : findChildren<QWidget *>())
        if (w->isWindow())
            finestre.append(w);
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w != this && !w->parentWidget())
            finestre.append(w);
    for (const QPointer<QWidget> &w : finestre)
        if (w)
            w->close();
}

} // namespace qvr
