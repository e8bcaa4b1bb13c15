#include "app/gui/frmQVR2000.h"

#include "app/gui/frmOpzioni.h"

#include "app/ContestoApplicazione.h"
#include "app/FileAvviato.h"
#include "app/RigaDiComando.h"
#include "common/WorkFolders.h"
#include "common/gui/frmTemp.h"
#include "db/records/cFantasquadra.h"
#include "db/teams/FantasyTeams.h"
#include "common/settings/Opzioni.h"
#include "common/gui/WidgetPlacement.h"
#include "platform/ui/Ui.h"

#include <QCloseEvent>
#include <QFile>
#include <QComboBox>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QProgressBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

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
    setWindowTitle(ui::appTitle());
    resize(1024, 720);
    progresso(61);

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

    SuperficieFinestre superficie;
    superficie.area = m_area;
    superficie.elenco = m_elencoFinestre;
    superficie.prcLoad = m_prcLoad;
    superficie.statusBar = statusBar();
    for (QMenu *menu : m_barra->findChildren<QMenu *>())
        superficie.menu.insert(menu->objectName(), menu);
    m_finestre = std::make_unique<WindowManager>(m_contesto.opzioni, superficie);
    m_finestre->impostaPosizioni(m_contesto.posizioni.get());
    m_finestre->impostaAperturaInCorso([this] { return m_cambioLegaInCorso; });
    // The shared pictures and the shirt drawing stay loaded, hidden, while the window lives.
    LeagueDb &lega = m_contesto.lega;
    m_temp = new frmTemp(
        m_contesto.cartellaProgramma,
        // The Serie A teams' reader joins when the archive storage provides it.
        frmTemp::LeggiSquadra(),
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
    progresso(72);

    // The remembered placement, unless the program was just installed.
    if (m_contesto.posizioni && !QFile::exists(m_contesto.cartellaDati.file(QStringLiteral("install.exc")))) {
        WidgetPlacement posizione(this);
        PosizioneMDI pos;
        if (m_contesto.posizioni->RipristinaPosizioneMDI(posizione, pos)) {
            if (pos.state == 2) {
                setWindowState(Qt::WindowMaximized);
            } else {
                if (pos.width > 0)
                    posizione.setWidth(pos.width);
                if (pos.height > 0)
                    posizione.setHeight(pos.height);
                posizione.move(pos.left, pos.top);
            }
        }
    }
    progresso(75);

    CaricaComboLeghe();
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
    servizi.SalvaStatoFinestre = {};
    servizi.CaricaStatoFinestre = {};
}

void frmQVR2000::creaBarra()
{
    m_barra = addToolBar(QStringLiteral("Barra"));
    m_barra->setObjectName(QStringLiteral("Toolbar"));

    m_leghe = new QComboBox(m_barra);
    m_leghe->setObjectName(QStringLiteral("id_Leghe"));
    m_leghe->setMinimumContentsLength(24);
    m_barra->addWidget(m_leghe);
    connect(m_leghe, &QComboBox::activated, this, [this](int voce) { selezionaLega(voce); });

    m_barra->addSeparator();
    struct Rapido
    {
        const char *codice;
        const char *testo;
        const char *immagine;
    };
    const Rapido rapidi[] = {{"CALENDARIO", "Calendario", "Image1"}, {"CLASSIFICA", "Classifica", "Image2"},
                             {"GIOCATORE", "Scheda Giocatore", "Image3"}, {"REGVOTI", "Registro Voti", "Image4"},
                             {"TOP", "Top", "Image5"}, {"SERIEA", "Serie A", "Image6"},
                             {"TFLOP", "Top && Flop", "Image16"}, {"SQUADRA", "Squadra", "Image17"}};
    const char *menuDidascalie[][2] = {{"ID_ARCalendari", "Calendari"}, {"ID_ARClassifiche", "Classifiche"},
                                       {"ID_ARSchede", "Schede Giocatori"}, {"ID_ARRegvoti", "Registro Voti"},
                                       {"ID_ARTop", "Top"}, {"ID_ARSeriea", "Serie A"},
                                       {"ID_ARTopflops", "Top && Flops"}, {"ID_ARSquadre", "ARSquadre"}};
    for (const Rapido &r : rapidi) {
        const DescrizioneTipoVista &tipo = *TipoVistaDaCodice(QString::fromLatin1(r.codice));
        auto *menu = new QMenu(m_barra);
        menu->setObjectName(tipo.menu);
        for (const auto &md : menuDidascalie)
            if (tipo.menu == QLatin1String(md[0]))
                menu->setTitle(QString::fromUtf8(md[1]));
        auto *strumento = new QToolButton(m_barra);
        strumento->setObjectName(tipo.accessoRapido);
        strumento->setText(QString::fromUtf8(r.testo));
        strumento->setMenu(menu);
        strumento->setPopupMode(QToolButton::MenuButtonPopup);
        strumento->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        strumento->setIcon(QIcon(ImmagineCondivisa(QString::fromLatin1(r.immagine))));
        const QString codice = tipo.codice;
        connect(strumento, &QToolButton::clicked, this, [this, codice] {
            m_contesto.ui.setBusy(true);
            m_finestre->EseguiAccessoRapido(codice);
            m_contesto.ui.setBusy(false);
            m_finestre->CostruisciMenuFinestre();
        });
        m_barra->addWidget(strumento);
    }

    m_barra->addSeparator();
    QAction *opzioni = m_barra->addAction(QStringLiteral("Opzioni..."));
    opzioni->setObjectName(QStringLiteral("ID_OpzioniQVR..."));
    connect(opzioni, &QAction::triggered, this, &frmQVR2000::ApriOpzioni);
    m_barra->addSeparator();
    m_barra->addWidget(new QLabel(QStringLiteral(" Finestre "), m_barra));
    m_elencoFinestre = new QComboBox(m_barra);
    m_elencoFinestre->setObjectName(QStringLiteral("id_1"));
    m_elencoFinestre->setMinimumContentsLength(18);
    m_barra->addWidget(m_elencoFinestre);
    connect(m_elencoFinestre, &QComboBox::activated, this, [this](int voce) {
        if (voce >= 0)
            m_finestre->PortaInPrimoPiano(m_elencoFinestre->itemData(voce).toInt());
    });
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
    servizi.valoreProgresso = [this](int valore) { m_prcLoad->setValue(valore); };
    servizi.terminaProgresso = [this] {
        m_prcLoad->setValue(m_prcLoad->maximum());
        m_prcLoad->hide();
        statusBar()->show();
    };
    servizi.AttivaFinestraPrincipale = [this] { activateWindow(); };
    servizi.SalvaStatoFinestre = [this] { m_viste->SalvaStatoFinestre(m_prcLoad, statusBar()); };
    servizi.CaricaStatoFinestre = [this] { m_viste->CaricaStatoFinestre(m_prcLoad, statusBar()); };
}

void frmQVR2000::CaricaComboLeghe()
{
    m_leghe->clear();
    const QList<InfoLega> &elenco = m_contesto.lega.ElencoLeghe();
    for (int posizione = 1; posizione < elenco.size(); ++posizione)
        m_leghe->addItem(elenco[posizione].Nome, posizione);
    m_leghe->setCurrentIndex(-1);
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
    const auto posizione = qint16(m_leghe->itemData(voce).toInt());
    m_cambioLegaInCorso = true;
    m_contesto.ui.setBusy(true);
    try {
        m_contesto.lega.ChiudiLegaCorrente();
        m_contesto.lega.ApriLegaPerIndice(posizione);
    } catch (const std::exception &e) {
        m_contesto.ui.critical(QString::fromUtf8(e.what()));
    }
    m_contesto.ui.setBusy(false);
    m_cambioLegaInCorso = false;
    setWindowTitle(ui::appTitle());
}

void frmQVR2000::ApriOpzioni()
{
    const Opzioni &o = m_contesto.opzioni;
    const qint16 tipoPrima = o.SfondoTipo;
    const QString cartellaPrima = o.SfondoGruppoCartella.trimmed().toUpper();
    m_contesto.ui.setBusy(true);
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
    m_contesto.ui.setBusy(false);
}

void frmQVR2000::closeEvent(QCloseEvent *event)
{
    ContestoApplicazione &c = m_contesto;
    const QString dati = c.cartellaDati.percorso();
    // A normal exit: each step goes on whatever the one before did.
    for (auto rimuovi : {RimuoviExpTemp, RimuoviCompTemp, RimuoviExtractTemp, RimuoviExtractTemp2}) {
        try {
            rimuovi(dati);
        } catch (const std::exception &) {
        }
    }
    try {
        // The open views are kept with the league, as its closing does.
        c.lega.ChiudiLegaCorrente();
    } catch (const std::exception &) {
    }
    m_finestre->ChiudiTutteLeFinestre();
    if (c.posizioni) {
        WidgetPlacement posizione(this);
        c.posizioni->SalvaPosizioneMDI(posizione);
    }
    event->accept();
    if (allUscita)
        allUscita();
}

} // namespace qvr
