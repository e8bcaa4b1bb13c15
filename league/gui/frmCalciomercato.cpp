#include "league/gui/frmCalciomercato.h"
#include "league/gui/ColoriRuolo.h"
#include "league/gui/GuidaLega.h"

#include "common/KeyFilters.h"
#include "common/MouseInAttesa.h"
#include "common/TextHelpers.h"
#include "common/WindowPlacement.h"
#include "common/gui/GenericDialog.h"
#include "common/gui/WidgetPlacement.h"
#include "common/settings/ArchivioOpzioni.h"
#include "common/settings/Opzioni.h"
#include "common/settings/PreferenzeFinestre.h"
#include "db/archive/gui/ComboSquadreQt.h"
#include "db/core/LeagueDb.h"
#include "db/fixtures/CompetitionDivisions.h"
#include "db/teams/FantasyTeams.h"
#include "db/teams/FreePlayers.h"
#include "db/teams/Ledger.h"
#include "db/teams/MarketStatus.h"
#include "db/teams/Rosters.h"
#include "db/teams/TeamLists.h"
#include "league/gui/FiltroTasti.h"
#include "league/gui/frmConfBarra.h"
#include "league/gui/frmRiordMenu.h"
#include "common/gui/frmCerca.h"
#include "common/gui/frmTemp.h"
#include "output/PrintRoster.h"
#include "output/gui/frmPreview.h"
#include "output/gui/frmStampa.h"
#include "platform/grid/gui/GridView.h"
#include "platform/grid/gui/QtPrintEngine.h"
#include "platform/dao/DaoError.h"
#include "platform/ui/Ui.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QShortcut>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace qvr {

namespace {
namespace THIS_FILE {

QTableWidget *grigliaMercato(const char *nome, const QStringList &intestazioni)
{
    auto *g = named(new QTableWidget, nome);
    g->setColumnCount(int(intestazioni.size()));
    g->setHorizontalHeaderLabels(intestazioni);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->setDefaultSectionSize(18);
    g->horizontalHeader()->setDefaultSectionSize(48);
    return g;
}

QTableWidgetItem *cella(const QString &testo, const QColor &colore, bool centrata)
{
    auto *c = new QTableWidgetItem(testo);
    if (colore.isValid())
        c->setForeground(colore);
    if (centrata)
        c->setTextAlignment(Qt::AlignCenter);
    return c;
}

QLabel *etichettaDi(const QString &testo, QWidget *campo)
{
    auto *l = new QLabel(testo);
    l->setBuddy(campo);
    return l;
}

} // namespace THIS_FILE
} // namespace

frmCalciomercato::frmCalciomercato(LeagueDb &db, SmartDialogs &posizioni, Opzioni &opzioni,
                                   ServiziCalciomercato servizi, QWidget *parent)
    : QDialog(parent, Qt::Window)
    , m_db(db)
    , m_posizioni(posizioni)
    , m_opzioni(opzioni)
    , m_servizi(std::move(servizi))
{
    setObjectName(QStringLiteral("frmCalciomercato"));
    setWindowTitle(QStringLiteral("Calciomercato e Mercato Libero"));
    setModal(true);
    if (m_servizi.archivio)
        CaricaOpzioniCalciomercato(*m_servizi.archivio, m_opzioni);
    costruisci();
    const int profondita = m_db.ProfonditaTransazioni();
    m_db.IniziaTransazione();
    m_livelloAperto = m_db.ProfonditaTransazioni() == profondita + 1;
    // The smallest size the window lays out in: 9420 by 6950 twips.
    setMinimumSize(628, 463);
    resize(980, 640);
    WidgetPlacement p(this);
    m_posizioni.RipristinaPosizioneForm(p);
}

frmCalciomercato::~frmCalciomercato()
{
    // A window destroyed without OK or Annulla leaves nothing behind.
    if (m_livelloAperto)
        m_db.AnnullaTransazione();
    WidgetPlacement p(this);
    m_posizioni.SalvaPosizioneForm(p);
}

void frmCalciomercato::costruisci()
{
    cmbSq = named(new QComboBox, "cmbSq");
    tab = named(new QTabWidget, "tab");
    tab->addTab(paginaCalciomercato(), QStringLiteral("&Calciomercato"));
    tab->addTab(paginaGestione(), QStringLiteral("G&estione"));
    tab->addTab(paginaTrattative(), QStringLiteral("&Trattative"));
    tab->addTab(paginaMovimenti(), QStringLiteral("Mov&imenti"));

    pnlBarra = named(new QLabel, "pnlBarra");
    pnlBarra->setFont(QFont(QStringLiteral("Courier New"), 10));
    // The roles still to fill read "<P>", "<DA>": text to show, not markup.
    pnlBarra->setTextFormat(Qt::PlainText);
    pnlBarra->setFrameShape(QFrame::Panel);
    pnlBarra->setFrameShadow(QFrame::Sunken);
    pnlBarra->setMinimumWidth(200);
    // The rotating text must not resize the window as it turns.
    pnlBarra->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    btnConf = named(new QPushButton(QStringLiteral("Conf")), "btnConf");
    btnConf->setToolTip(QStringLiteral("Configura la barra"));
    chkStop = named(new QCheckBox(QStringLiteral("Stop")), "chkStop");
    chkStop->setToolTip(QStringLiteral("Ferma lo scorrimento"));
    btnStampa = named(new QPushButton(QStringLiteral("Stampa")), "btnStampa");
    btnEsporta = named(new QPushButton(QStringLiteral("Esporta")), "btnEsporta");
    btnInvia = named(new QPushButton(QStringLiteral("Invia")), "btnInvia");
    btnStampa->setToolTip(QStringLiteral("Stampa"));
    btnEsporta->setToolTip(QStringLiteral("Esporta"));
    btnInvia->setToolTip(QStringLiteral("Invia"));
    btnInvia->setEnabled(bool(m_servizi.inviaPosta));
    grdPrint = named(new grid::GridView(this), "grdPrint");
    grdPrintG = named(new grid::GridView(this), "grdPrintG");
    grdPrint->hide();
    grdPrintG->hide();
    btnOk = named(new QPushButton(QStringLiteral("&OK")), "btnOk");
    btnAnnulla = named(new QPushButton(QStringLiteral("&Annulla")), "btnAnnulla");
    btnHelp = named(new QPushButton(QStringLiteral("&Guida")), "btnHelp");
    connect(btnHelp, &QPushButton::clicked, this, [] { ApriGuidaLega(10300); });
    btnOk->setAutoDefault(false);

    auto *alto = new QHBoxLayout;
    alto->addWidget(THIS_FILE::etichettaDi(QStringLiteral("&Squadra:"), cmbSq));
    alto->addWidget(cmbSq, 1);
    alto->addStretch(1);
    auto *basso = new QHBoxLayout;
    basso->addWidget(btnConf);
    basso->addWidget(pnlBarra, 1);
    basso->addWidget(chkStop);
    basso->addWidget(btnStampa);
    basso->addWidget(btnEsporta);
    basso->addWidget(btnInvia);
    basso->addWidget(btnOk);
    basso->addWidget(btnAnnulla);
    basso->addWidget(btnHelp);
    auto *tutto = new QVBoxLayout(this);
    tutto->addLayout(alto);
    tutto->addWidget(tab, 1);
    tutto->addLayout(basso);

    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, [this] {
        m_timer->setInterval(IntervalloBarra(m_opzioni.BarraSpeed));
        if (!chkStop->isChecked())
            m_posizioneBarra = AvanzaPosizione(m_posizioneBarra, int(m_testoBarra.size()));
        pnlBarra->setText(RuotaTesto(m_testoBarra, m_posizioneBarra));
    });

    // The window sees Page Up and Page Down before its grids do.
    for (const auto &[tasto, passo] : {std::pair{Qt::Key_PageUp, -1}, std::pair{Qt::Key_PageDown, 1}}) {
        auto *scorciatoia = new QShortcut(QKeySequence(tasto), this);
        connect(scorciatoia, &QShortcut::activated, this, [this, passo = passo] {
            const int i = cmbSq->currentIndex() + passo;
            if (i >= 0 && i < cmbSq->count())
                cmbSq->setCurrentIndex(i);
        });
    }
    connect(cmbSq, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_ignoraEventi)
            SelezionaSquadra();
    });
    connect(btnOk, &QPushButton::clicked, this, [this] { onOk(); });
    connect(btnAnnulla, &QPushButton::clicked, this, [this] { onAnnulla(); });
    connect(btnConf, &QPushButton::clicked, this, [this] { ConfiguraBarra(); });
    connect(btnStampa, &QPushButton::clicked, this, [this] { OutputRose(1); });
    connect(btnEsporta, &QPushButton::clicked, this, [this] { OutputRose(2); });
    connect(btnInvia, &QPushButton::clicked, this, [this] { OutputRose(3); });
}

QWidget *frmCalciomercato::paginaCalciomercato()
{
    auto *pagina = new QWidget;
    lblFase = named(new QLabel(QStringLiteral("Asta Calciomercato")), "lblFase");
    QFont grassetto = lblFase->font();
    grassetto.setBold(true);
    lblFase->setFont(grassetto);
    grdSq = THIS_FILE::grigliaMercato("grdSq", {QStringLiteral("Cod"), QStringLiteral("Nome"), QStringLiteral("Squadra"),
                                     QStringLiteral("Con"), QStringLiteral("$Acq"), QStringLiteral("$Att"), QStringLiteral("Md"),
                                     QString(), QString(), QString()});
    grdLst = THIS_FILE::grigliaMercato("grdLst", {QStringLiteral("Cod"), QStringLiteral("$"), QStringLiteral("Nome"), QString()});
    for (QTableWidget *g : {grdSq}) {
        g->setColumnHidden(RExtra, true);
        g->setColumnHidden(RSostituito, true);
        g->setColumnHidden(RID, true);
        g->setColumnWidth(RNome, 130);
        g->horizontalHeader()->setSectionResizeMode(RNome, QHeaderView::Stretch);
        g->horizontalHeader()->setSectionResizeMode(RNome, QHeaderView::Stretch);
        g->setColumnWidth(RSquadra, 90);
        g->setColumnWidth(RMd, 26);
    }
    grdLst->setColumnHidden(LID, true);
    grdLst->setColumnWidth(LNome, 220);
    grdLst->horizontalHeader()->setSectionResizeMode(LNome, QHeaderView::Stretch);
    grdLst->horizontalHeader()->setStretchLastSection(false);
    cmbA = named(new QComboBox, "cmbA");
    const char *lettere[] = {"P", "D", "C", "A"};
    const char *nomiR[] = {"chkR1", "chkR2", "chkR3", "chkR4"};
    const char *nomiM[] = {"lblM1", "lblM2", "lblM3", "lblM4"};
    for (int k = 0; k < 4; ++k) {
        chkR[k] = named(new QCheckBox(QLatin1String(lettere[k])), nomiR[k]);
        lblM[k] = named(new QLabel, nomiM[k]);
        QPalette p = lblM[k]->palette();
        p.setColor(QPalette::WindowText, ColoreRuoloQt(k + 1));
        lblM[k]->setPalette(p);
    }
    chkTutte = named(new QCheckBox(QStringLiteral("Tutte")), "chkTutte");
    btnCercaA = named(new QPushButton(QStringLiteral("Ce&rca giocatore")), "btnCercaA");
    btnRiordina = named(new QPushButton(QStringLiteral("Or&dine")), "btnRiordina");
    lblOrd = named(new QLabel, "lblOrd");
    btnAcq = named(new QPushButton(QStringLiteral("Ac&quista")), "btnAcq");
    btnAcq->setToolTip(QStringLiteral("Acquista il giocatore indicato"));
    btnSvinc = named(new QPushButton(QStringLiteral("S&vincola")), "btnSvinc");
    btnSvinc->setToolTip(QStringLiteral("Svincola il giocatore dalla rosa"));
    btnSvincML = named(new QPushButton(QStringLiteral("Sca&mbia")), "btnSvincML");
    btnSvincML->setToolTip(QStringLiteral("Svincola il giocatore dalla rosa e acquista "));
    fraInfortunati = named(new QGroupBox(QStringLiteral("Infortunati")), "fraInfortunati");
    btnInfAdd = named(new QPushButton(QStringLiteral("&Inserisci")), "btnInfAdd");
    btnInfAdd->setToolTip(QStringLiteral("Inserisce un giocatore in Lista Infortunati"));
    btnInfRec = named(new QPushButton(QStringLiteral("Recupera")), "btnInfRec");
    btnInfRec->setToolTip(QStringLiteral("Recupera un giocatore dalla Lista Infortunati"));
    auto *inf = new QHBoxLayout(fraInfortunati);
    inf->addWidget(btnInfAdd);
    inf->addWidget(btnInfRec);
    lblUnita = named(new QLabel(QStringLiteral("Crediti")), "lblUnita");
    lblTot = named(new QLabel(QStringLiteral("0")), "lblTot");
    lblTot->setToolTip(QStringLiteral("Totale a disposizione"));
    lblUno = named(new QLabel(QStringLiteral("0")), "lblUno");
    lblUno->setToolTip(QStringLiteral("Massimo per un giocatore"));
    prcTot = named(new QProgressBar, "prcTot");
    prcTot->setRange(0, 100);
    prcTot->setMaximumHeight(16);
    lblOpe = named(new QLabel, "lblOpe");
    lblDivisione = named(new QLabel, "lblDivisione");
    lblDivisione->setTextFormat(Qt::PlainText);
    chkCMTerminato = named(new QCheckBox(QStringLiteral("Ca&lciomercato Terminato")), "chkCMTerminato");
    chkCMTerminato->setToolTip(QStringLiteral("Indica se la squadra ha terminato l'Asta ed è in Mercato Libero"));
    chkCM = named(new QCheckBox, "chkCM");
    chkCM->setTristate(true);
    chkCM->setCheckState(Qt::PartiallyChecked);
    chkCM->hide();

    auto *sinistra = new QVBoxLayout;
    auto *fase = new QHBoxLayout;
    fase->addWidget(new QLabel(QStringLiteral("Fase:")));
    fase->addWidget(lblFase);
    fase->addStretch();
    fase->addWidget(lblDivisione);
    sinistra->addLayout(fase);
    sinistra->addWidget(THIS_FILE::etichettaDi(QStringLiteral("Giocatori i&n rosa:"), grdSq));
    sinistra->addWidget(grdSq, 1);
    auto *contatori = new QHBoxLayout;
    contatori->addWidget(chkCMTerminato);
    contatori->addStretch();
    for (QLabel *l : lblM)
        contatori->addWidget(l);
    sinistra->addLayout(contatori);

    auto *lista = new QGroupBox(QStringLiteral("In lista"));
    auto *griglia1 = new QGridLayout(lista);
    griglia1->addWidget(cmbA, 0, 0, 1, 4);
    griglia1->addWidget(chkTutte, 0, 4);
    for (int k = 0; k < 4; ++k)
        griglia1->addWidget(chkR[k], 1, k);
    griglia1->addWidget(btnCercaA, 2, 0, 1, 2);
    griglia1->addWidget(btnRiordina, 2, 2);
    griglia1->addWidget(lblOrd, 2, 3, 1, 2);
    auto *destra = new QVBoxLayout;
    destra->addWidget(lista);
    auto *cifre = new QHBoxLayout;
    cifre->addWidget(lblUnita);
    cifre->addWidget(new QLabel(QStringLiteral("Tot:")));
    cifre->addWidget(lblTot);
    cifre->addWidget(new QLabel(QStringLiteral("%:")));
    cifre->addWidget(prcTot, 1);
    cifre->addWidget(new QLabel(QStringLiteral("Uno:")));
    cifre->addWidget(lblUno);
    cifre->addWidget(lblOpe);
    destra->addLayout(cifre);
    destra->addWidget(grdLst, 1);
    auto *azioni = new QHBoxLayout;
    azioni->addWidget(btnAcq);
    azioni->addWidget(btnSvinc);
    azioni->addWidget(btnSvincML);
    azioni->addWidget(fraInfortunati);
    azioni->addWidget(casellaDrop());
    destra->addLayout(azioni);

    auto *l = new QHBoxLayout(pagina);
    l->addLayout(sinistra, 1);
    l->addLayout(destra, 1);
    l->addWidget(chkCM);

    auto lista2 = [this] {
        if (!m_caricamento && !m_ignoraEventi)
            AggiornaListaLiberi();
    };
    for (QCheckBox *c : chkR)
        connect(c, &QCheckBox::toggled, this, lista2);
    connect(chkTutte, &QCheckBox::toggled, this, lista2);
    connect(cmbA, &QComboBox::activated, this, [this, lista2] {
        m_ignoraEventi = true;
        chkTutte->setChecked(false);
        m_ignoraEventi = false;
        lista2();
    });
    connect(btnAcq, &QPushButton::clicked, this,
            [this] { Acquista(QGuiApplication::keyboardModifiers().testFlag(Qt::ControlModifier)); });
    connect(grdLst, &QTableWidget::cellDoubleClicked, this, [this] { Acquista(false); });
    connect(btnSvinc, &QPushButton::clicked, this, [this] { Svincola(); });
    connect(btnRiordina, &QPushButton::clicked, this, [this] { Riordina(); });
    connect(btnCercaA, &QPushButton::clicked, this,
            [this] { CercaGiocatore(QGuiApplication::keyboardModifiers().testFlag(Qt::ControlModifier)); });
    connect(btnSvincML, &QPushButton::clicked, this,
            [this] { Scambia(QGuiApplication::keyboardModifiers().testFlag(Qt::ControlModifier)); });
    connect(btnInfAdd, &QPushButton::clicked, this, [this] { InfortunatoAggiungi(); });
    connect(btnInfRec, &QPushButton::clicked, this, [this] { InfortunatoRecupera(); });
    connect(chkCMTerminato, &QCheckBox::clicked, this, [this] { onCMTerminato(); });
    connect(grdSq, &QTableWidget::currentCellChanged, this, [this](int riga) {
        if (riga < 0 || !grdSq->item(riga, RID))
            return;
        cTesserato t;
        t.ID = grdSq->item(riga, RID)->text().toInt();
        LeggiTesserato(m_db, t);
        btnInfAdd->setText(t.AnnoDiContratto == kContrattoSostituto ? QStringLiteral("Sost&ituisci")
                                                                    : QStringLiteral("&Inserisci"));
    });
    return pagina;
}

QWidget *frmCalciomercato::paginaGestione()
{
    auto *pagina = new QWidget;
    btnDati = named(new QPushButton(QStringLiteral("&Dati squadra")), "btnDati");
    btnDati->setToolTip(QStringLiteral("Nome, Nome presidente, Email..."));
    btnDati->setEnabled(bool(m_servizi.DatiSquadra));
    btnAddSquadra = named(new QPushButton(QStringLiteral("Aggi&ungi squadra")), "btnAddSquadra");
    btnAddSquadra->setToolTip(QStringLiteral("Aggiunge una squadra"));
    btnRimSquadra = named(new QPushButton(QStringLiteral("E&limina squadra")), "btnRimSquadra");
    btnRimSquadra->setToolTip(QStringLiteral("Elimina la squadra"));
    btnImportaSquadra = named(new QPushButton(QStringLiteral("&Importa squadra")), "btnImportaSquadra");
    btnImportaSquadra->setToolTip(QStringLiteral("Importa una squadra da un'altra lega"));
    btnImportaSquadra->setEnabled(false);
    picMaglietta = named(new QLabel, "picMaglietta");
    picMaglietta->setFixedSize(36, 36);
    picMaglietta->setAlignment(Qt::AlignCenter);
    auto *squadre = new QGroupBox(QStringLiteral("Squadre "));
    auto *s = new QVBoxLayout(squadre);
    s->addWidget(btnDati);
    s->addWidget(btnAddSquadra);
    s->addWidget(btnRimSquadra);
    s->addWidget(btnImportaSquadra);
    s->addStretch();
    s->addWidget(picMaglietta, 0, Qt::AlignHCenter);
    const QStringList intestazioniCed{QStringLiteral("Cod"),  QStringLiteral("Nome"), QStringLiteral("Squadra"),
                                      QStringLiteral("Con"),  QStringLiteral("$Acq"), QStringLiteral("$Ces"),
                                      QStringLiteral("$Att"), QString(),              QString(),
                                      QString()};
    grdCed = THIS_FILE::grigliaMercato("grdCed", intestazioniCed);
    grdInf = THIS_FILE::grigliaMercato("grdInf", {QStringLiteral("Cod"), QStringLiteral("Nome"), QStringLiteral("Squadra"),
                                       QStringLiteral("Con"), QStringLiteral("$Acq"), QStringLiteral("Gio.Inf"), QString(),
                                       QString(), QString(), QString()});
    grdInf->setColumnHidden(RMd, true);
    for (QTableWidget *g : {grdCed, grdInf}) {
        g->setColumnHidden(RExtra, true);
        g->setColumnHidden(RSostituito, true);
        g->setColumnHidden(RID, true);
        g->setColumnWidth(RNome, 130);
        g->setColumnWidth(RSquadra, 90);
    }
    btnScarica = named(new QPushButton(QStringLiteral("&Scarica disponibilità")), "btnScarica");
    btnScarica->setToolTip(QStringLiteral("Scarica dal portale la disponibilità dei giocatori"));
    lblStato = named(new QLabel, "lblStato");
    lblStato->hide();
    auto *griglie = new QVBoxLayout;
    griglie->addWidget(THIS_FILE::etichettaDi(QStringLiteral("Giocato&ri svincolati:"), grdCed));
    griglie->addWidget(grdCed, 1);
    griglie->addWidget(THIS_FILE::etichettaDi(QStringLiteral("Giocatori in lista in&fortunati (neretto = possibile reintegro):"), grdInf));
    griglie->addWidget(grdInf, 1);
    auto *scarica = new QHBoxLayout;
    scarica->addWidget(btnScarica);
    scarica->addWidget(lblStato, 1);
    griglie->addLayout(scarica);
    auto *l = new QHBoxLayout(pagina);
    l->addWidget(squadre);
    l->addLayout(griglie, 1);
    connect(btnAddSquadra, &QPushButton::clicked, this, [this] { AggiungiSquadra(); });
    connect(btnRimSquadra, &QPushButton::clicked, this, [this] { RimuoviSquadra(); });
    connect(btnDati, &QPushButton::clicked, this, [this] { DatiSquadraClick(); });
    connect(btnImportaSquadra, &QPushButton::clicked, this, [this] { ImportaSquadra(); });
    connect(btnScarica, &QPushButton::clicked, this, [this] { ScaricaDisponibilita(); });
    return pagina;
}

QWidget *frmCalciomercato::paginaTrattative()
{
    auto *pagina = new QWidget;
    cmbSq2 = named(new QComboBox, "cmbSq2");
    cmbSq2->setToolTip(QStringLiteral("Squadra con cui si vuole effettuare la trattativa"));
    lblTot2 = named(new QLabel(QStringLiteral("0")), "lblTot2");
    chkAcq = named(new QCheckBox(QStringLiteral("Ac&quista giocatore/i:")), "chkAcq");
    chkAcq->setToolTip(QStringLiteral("La squadra acquista dei giocatori"));
    chkVende = named(new QCheckBox(QStringLiteral("Ve&nde giocatore/i:")), "chkVende");
    chkVende->setToolTip(QStringLiteral("La squadra cede dei giocatori"));
    chkPaga = named(new QCheckBox(QStringLiteral("&Paga questa cifra:")), "chkPaga");
    chkPaga->setToolTip(QStringLiteral("La squadra paga i giocatori"));
    chkRiceve = named(new QCheckBox(QStringLiteral("Riceve q&uesta cifra:")), "chkRiceve");
    chkRiceve->setToolTip(QStringLiteral("La squadra riceve dei crediti"));
    const QStringList intestazioni{QString(), QStringLiteral("Cod"), QStringLiteral("Nome"), QStringLiteral("Squadra"),
                                   QStringLiteral("Con"), QStringLiteral("$Acq"), QStringLiteral("$Att"), QString(),
                                   QString()};
    grdAcq = THIS_FILE::grigliaMercato("grdAcq", intestazioni);
    grdVende = THIS_FILE::grigliaMercato("grdVende", intestazioni);
    grdAcq->setHorizontalHeaderItem(TSel, new QTableWidgetItem(QStringLiteral("Acq")));
    grdVende->setHorizontalHeaderItem(TSel, new QTableWidgetItem(QStringLiteral("Ven")));
    for (QTableWidget *g : {grdAcq, grdVende}) {
        g->setColumnHidden(TIDGioc, true);
        g->setColumnHidden(TID, true);
        g->setColumnWidth(TSel, 34);
        g->setColumnWidth(TNome, 130);
        g->horizontalHeader()->setSectionResizeMode(TNome, QHeaderView::Stretch);
        g->setColumnWidth(TSquadra, 90);
        g->setEnabled(false);
        g->hide();
    }
    txtPaga = named(new QLineEdit(QStringLiteral("0")), "txtPaga");
    txtRiceve = named(new QLineEdit(QStringLiteral("0")), "txtRiceve");
    ApplicaFiltroTasti(txtPaga, FiltraTastoCifre);
    ApplicaFiltroTasti(txtRiceve, FiltraTastoCifre);
    txtPaga->setEnabled(false);
    txtRiceve->setEnabled(false);
    lblMaxPaga = named(new QLabel(QStringLiteral("0")), "lblMaxPaga");
    lblMaxRiceve = named(new QLabel(QStringLiteral("0")), "lblMaxRiceve");
    btnScambia = named(new QPushButton(QStringLiteral("Conclu&di la trattativa!")), "btnScambia");
    btnScambia->setToolTip(QStringLiteral("Conferma la trattativa indicata"));
    btnScambia->setEnabled(false);

    auto *g = new QGridLayout(pagina);
    g->addWidget(THIS_FILE::etichettaDi(QStringLiteral("tratta &con"), cmbSq2), 0, 0);
    g->addWidget(cmbSq2, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Tot:")), 0, 2);
    g->addWidget(lblTot2, 0, 3);
    g->addWidget(chkAcq, 1, 0, 1, 2);
    g->addWidget(chkVende, 1, 2, 1, 2);
    g->addWidget(grdAcq, 2, 0, 1, 2);
    g->addWidget(grdVende, 2, 2, 1, 2);
    g->setRowStretch(2, 1);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    auto *paga = new QHBoxLayout;
    paga->addWidget(chkPaga);
    paga->addWidget(txtPaga);
    paga->addWidget(new QLabel(QStringLiteral("Massimo:")));
    paga->addWidget(lblMaxPaga);
    paga->addStretch();
    auto *riceve = new QHBoxLayout;
    riceve->addWidget(chkRiceve);
    riceve->addWidget(txtRiceve);
    riceve->addWidget(new QLabel(QStringLiteral("Massimo:")));
    riceve->addWidget(lblMaxRiceve);
    riceve->addStretch();
    g->addLayout(paga, 3, 0, 1, 2);
    g->addLayout(riceve, 3, 2, 1, 2);
    g->addWidget(btnScambia, 4, 3);

    connect(cmbSq2, &QComboBox::activated, this, [this] { onSquadra2(); });
    connect(chkAcq, &QCheckBox::toggled, this, [this](bool on) {
        grdAcq->setEnabled(on);
        grdAcq->setVisible(on);
        AbilitaConcludiTrattativa();
    });
    connect(chkVende, &QCheckBox::toggled, this, [this](bool on) {
        grdVende->setEnabled(on);
        grdVende->setVisible(on);
        AbilitaConcludiTrattativa();
    });
    connect(chkPaga, &QCheckBox::toggled, this, [this](bool on) {
        txtPaga->setEnabled(on);
        AbilitaConcludiTrattativa();
    });
    connect(chkRiceve, &QCheckBox::toggled, this, [this](bool on) {
        txtRiceve->setEnabled(on);
        AbilitaConcludiTrattativa();
    });
    connect(txtPaga, &QLineEdit::textChanged, this, [this] { AggiornaMassimiTrattativa(); });
    connect(txtRiceve, &QLineEdit::textChanged, this, [this] { AggiornaMassimiTrattativa(); });
    for (QTableWidget *t : {grdAcq, grdVende})
        connect(t, &QTableWidget::itemChanged, this, [this] {
            if (!m_ignoraEventi)
                AggiornaMassimiTrattativa();
        });
    connect(btnScambia, &QPushButton::clicked, this, [this] { ConcludiTrattativaClick(); });
    return pagina;
}

QWidget *frmCalciomercato::paginaMovimenti()
{
    auto *pagina = new QWidget;
    txtCreditiIniziali = named(new QLineEdit, "txtCreditiIniziali");
    txtCreditiTotali = named(new QLineEdit, "txtCreditiTotali");
    txtCreditiBonus = named(new QLineEdit, "txtCreditiBonus");
    for (QLineEdit *t : {txtCreditiIniziali, txtCreditiTotali, txtCreditiBonus})
        t->setReadOnly(true);
    grdBil = THIS_FILE::grigliaMercato("grdBil", {QStringLiteral("Descrizione"), QStringLiteral("Entrate"),
                                       QStringLiteral("Uscite"), QStringLiteral("Mod"), QString(),
                                       QStringLiteral("Data/Ora"), QStringLiteral("Gio")});
    grdBil->setColumnHidden(BProgressivo, true);
    grdBil->setColumnWidth(BDesc, 330);
    grdBil->horizontalHeader()->setSectionResizeMode(BDesc, QHeaderView::Stretch);
    grdBil->setColumnWidth(BMod, 34);
    grdBil->setColumnWidth(BData, 150);
    btnAddBil = named(new QPushButton(QStringLiteral("Aggi&ungi movimento")), "btnAddBil");
    auto *alto = new QHBoxLayout;
    alto->addWidget(THIS_FILE::etichettaDi(QStringLiteral("Crediti Calciomercato:"), txtCreditiIniziali));
    alto->addWidget(txtCreditiIniziali);
    alto->addWidget(THIS_FILE::etichettaDi(QStringLiteral("Crediti totali:"), txtCreditiTotali));
    alto->addWidget(txtCreditiTotali);
    alto->addWidget(THIS_FILE::etichettaDi(QStringLiteral("Bonus/Malus:"), txtCreditiBonus));
    alto->addWidget(txtCreditiBonus);
    alto->addStretch();
    alto->addWidget(btnAddBil);
    auto *l = new QVBoxLayout(pagina);
    l->addLayout(alto);
    l->addWidget(grdBil, 1);
    connect(btnAddBil, &QPushButton::clicked, this, [this] { NuovaVoceBilancio(-1); });
    return pagina;
}

// ---- Loading ----

bool frmCalciomercato::esegui()
{
    Avvia();
    exec();
    return m_retVal == QLatin1String("True");
}

void frmCalciomercato::Avvia()
{
    m_caricamento = true;
    m_ignoraEventi = true;
    CaricaSquadre();
    ComboSquadreQt combo(*cmbA);
    RiempiComboSquadreDiA(m_db, combo);
    ListaDivisioni(m_db, m_divisioni);
    m_regole = RegoleMercato::Leggi(m_db);
    txtCreditiTotali->setText(QString::number(m_regole.CreditiTotali));
    txtCreditiIniziali->setText(QString::number(m_regole.CreditiIniziali));
    const bool gazzetta = m_regole.GestioneEconomicaStileGazzetta;
    lblUnita->setText(gazzetta ? QStringLiteral("Fantamiliardi") : QStringLiteral("Crediti"));
    grdLst->setColumnHidden(LPrezzo, !gazzetta);
    for (QTableWidget *g : {grdSq, grdCed, grdInf}) {
        g->setColumnHidden(RCod, !gazzetta);
        g->setColumnHidden(RCon, gazzetta);
    }
    // The price now shows only in the "Fantamiliardi" economy; the edit only in the credits one.
    grdSq->setColumnHidden(RAtt, !gazzetta);
    grdSq->setColumnHidden(RMd, gazzetta);
    grdCed->setColumnHidden(RAtt, !gazzetta);
    grdCed->setColumnHidden(RMd, !gazzetta);
    btnAddSquadra->setEnabled(m_regole.PossibileAggiungereSquadre);
    btnRimSquadra->setEnabled(m_regole.PossibileAggiungereSquadre);
    m_posizioneBarra = 1;

    const std::array<bool, 4> ruoli = RuoliDaCMInLista(m_opzioni.CMInLista);
    for (int k = 0; k < 4; ++k)
        chkR[k]->setChecked(ruoli[size_t(k)]);
    if (m_opzioni.CMSquadra == -1) {
        cmbA->setCurrentIndex(cmbA->count() > 0 ? 0 : -1);
        chkTutte->setChecked(true);
    } else {
        chkTutte->setChecked(false);
        cmbA->setCurrentIndex(m_opzioni.CMSquadra < cmbA->count() ? m_opzioni.CMSquadra : -1);
    }
    m_ordineLista = OrdineListaDaTesto(m_opzioni.CMOrdine);
    lblOrd->setText(DescriviCMOrdine(TestoOrdineLista(m_ordineLista)));
    m_ignoraEventi = false;

    const bool conSquadre = cmbSq->count() > 0;
    // Without teams only adding one makes sense.
    for (QWidget *w : std::initializer_list<QWidget *>{btnAcq, btnSvinc, btnSvincML, btnInfAdd, btnInfRec, btnRimSquadra,
                                                       btnAddBil, cmbSq2, chkCMTerminato, btnScarica, btnStampa,
                                                       btnEsporta, btnInvia})
        if (!conSquadre)
            w->setEnabled(false);
    if (!conSquadre)
        btnDati->setEnabled(false);
    if (conSquadre)
        cmbSq->setCurrentIndex(0);
    m_caricamento = false;
    AggiornaListaLiberi();
    AggiornaBarra();
    CaricaDisponibilita();
    m_timer->start(IntervalloBarra(m_opzioni.BarraSpeed));
}

void frmCalciomercato::CaricaSquadre()
{
    ListaFantasquadre(m_db, m_squadre);
    const bool prima = m_ignoraEventi;
    m_ignoraEventi = true;
    cmbSq->clear();
    for (qsizetype i = 1; i < m_squadre.size(); ++i)
        cmbSq->addItem(m_squadre[i].Nome, m_squadre[i].ID);
    cmbSq->setCurrentIndex(-1);
    m_ignoraEventi = prima;
}

qint32 frmCalciomercato::idSquadraCorrente() const
{
    return cmbSq->currentIndex() >= 0 ? cmbSq->currentData().toInt() : 0;
}

bool frmCalciomercato::inAsta() const
{
    return chkCM->checkState() == Qt::Checked;
}

void frmCalciomercato::SelezionaSquadra()
{
    if (cmbSq->currentIndex() < 0)
        return;
    MouseInAttesa attesa(m_db.ui());
    m_squadraCorrente = cFantasquadra{};
    m_squadraCorrente.ID = idSquadraCorrente();
    LeggiFantasquadra(m_db, m_squadraCorrente);
    txtCreditiBonus->setText(QString::number(m_squadraCorrente.CreditiBonus));
    m_ignoraEventi = true;
    const Qt::CheckState fase = m_squadraCorrente.CMTerminato ? Qt::Unchecked : Qt::Checked;
    if (chkCM->checkState() != fase) {
        chkCM->setCheckState(fase);
        ApplicaFase();
    }
    chkCMTerminato->setChecked(m_squadraCorrente.CMTerminato);
    m_ignoraEventi = false;
    AggiornaGrigliaRosa();
    AggiornaGrigliaCeduti();
    AggiornaGrigliaInfortunati();
    cmbSq2->clear();
    btnInfAdd->setText(QStringLiteral("&Inserisci"));
    m_altreSquadre = {cFantasquadra{}};
    for (qsizetype i = 1; i < m_squadre.size(); ++i)
        if (m_squadre[i].ID != m_squadraCorrente.ID) {
            m_altreSquadre << m_squadre[i];
            cmbSq2->addItem(m_squadre[i].Nome, m_squadre[i].ID);
        }
    cmbSq2->setCurrentIndex(-1);
    cmbSq2->setEnabled(cmbSq2->count() > 0);
    grdAcq->setRowCount(0);
    AggiornaBilancio();
    AggiornaMassimiTrattativa();
    AbilitaConcludiTrattativa();
    DisegnaMaglia();
    const bool haDivisioni = !m_divisioni.isEmpty();
    lblDivisione->setVisible(haDivisioni);
    if (haDivisioni) {
        QString nome;
        for (qsizetype i = 0; i < m_divisioni.size(); ++i)
            if (m_divisioni[i].ID == m_squadraCorrente.IDDIvisione)
                nome = m_divisioni[i].Nome.trimmed();
        if (nome != lblDivisione->text()) {
            lblDivisione->setText(nome);
            if (!m_caricamento)
                AggiornaListaLiberi();
        }
    }
}

void frmCalciomercato::ApplicaFase()
{
    const bool asta = inAsta();
    lblFase->setText(asta ? QStringLiteral("Calciomercato") : QStringLiteral("Mercato libero"));
    QPalette p = lblFase->palette();
    p.setColor(QPalette::WindowText, asta ? QColor(128, 0, 0) : QColor(0, 0, 128));
    lblFase->setPalette(p);
    lblOpe->setVisible(!asta && m_regole.GestioneEconomicaStileGazzetta);
    btnSvincML->setVisible(!asta);
    // A team's roster is imported only while its auction is open.
    btnImportaSquadra->setEnabled(asta && cmbSq->count() > 0);
    fraInfortunati->setVisible(!asta);
    chkStop->setChecked(!asta);
}

void frmCalciomercato::onCMTerminato()
{
    if (m_ignoraEventi)
        return;
    bool chiuso = chkCMTerminato->isChecked();
    auto annulla = [this, chiuso] {
        m_ignoraEventi = true;
        chkCMTerminato->setChecked(!chiuso);
        m_ignoraEventi = false;
    };
    if (chiuso) {
        std::array<int, 4> n{0, 0, 0, 0};
        for (qsizetype i = 1; i < m_rosa.size(); ++i)
            if (m_rosa[i].Ruolo >= 1 && m_rosa[i].Ruolo <= 4)
                ++n[m_rosa[i].Ruolo - 1];
        bool completa = true;
        for (int k = 0; k < 4; ++k)
            completa = completa && n[size_t(k)] == m_regole.DimensioniRosa[size_t(k)];
        if (!m_regole.RoseLibere && !completa) {
            m_db.ui().information(QStringLiteral(
                "La squadra non è completa, non è quindi possibile passare alla fase Mercato Libero. Inoltre, dato che "
                "la Lega non usa le Rose Libere, la fase di Mercato Libero verrà attivata automaticamente."));
            annulla();
            return;
        }
    } else {
        ui::Box box;
        box.text = QStringLiteral("ATTENZIONE: passare dallo stato Mercato Libero a Calciomercato è necessario SOLO se "
                                  "sono stati commessi degli errori nella composizione delle rose iniziali. Vuoi "
                                  "davvero tornare allo stato Calciomercato?");
        box.buttons = ui::Buttons::YesNo;
        box.icon = ui::Icon::Exclamation;
        if (m_db.ui().message(box) != ui::Answer::Yes) {
            annulla();
            return;
        }
    }
    cFantasquadra s = m_squadraCorrente;
    s.CMTerminato = chiuso;
    if (!AggiornaFantasquadra(m_db, s)) {
        annulla();
        return;
    }
    m_squadraCorrente = s;
    m_squadre[cmbSq->currentIndex() + 1].CMTerminato = chiuso;
    chkCM->setCheckState(chiuso ? Qt::Unchecked : Qt::Checked);
    ApplicaFase();
    AggiornaBilancio();
    modificato();
}

// ---- Grids ----

void frmCalciomercato::riempiRosa(QTableWidget *g, const QList<RigaRosa> &righe, bool infortunati)
{
    const bool prima = m_ignoraEventi;
    m_ignoraEventi = true;
    g->setUpdatesEnabled(false);
    g->setRowCount(0);
    const bool limita = m_regole.MaxExtracomunitari != -1;
    for (qsizetype i = 1; i < righe.size(); ++i) {
        const RigaRosa &r = righe[i];
        const int riga = g->rowCount();
        g->insertRow(riga);
        const QColor colore = ColoreRuoloQt(r.Ruolo);
        const QString sesta = g == grdCed ? QString::number(r.CostoCess)
                              : infortunati ? QString::number(r.InizioInfortunio)
                                            : QString::number(r.CostoDudud);
        const QString settima = g == grdCed ? QString::number(r.CostoDudud) : QString();
        const QStringList testi{QString::number(r.CodiceDudud),    r.NomeGiocatore, r.NomeSquadra,
                                TestoContrattoMercato(r.AnnoDiContratto), QString::number(r.CostoAcq), sesta, settima,
                                r.Extracom ? QStringLiteral("1") : QStringLiteral("0"), QString::number(r.IDSostituito),
                                QString::number(r.ID)};
        bool grassetto = false;
        if (infortunati && m_disponibilitaCaricata)
            grassetto = PossibileReintegro(m_disponibilita, r.CodiceDudud);
        for (int c = 0; c < testi.size(); ++c) {
            QTableWidgetItem *it = THIS_FILE::cella(testi[c], colore, c >= RCon);
            QFont f = it->font();
            if (limita)
                f.setItalic(r.Extracom);
            f.setBold(grassetto);
            it->setFont(f);
            g->setItem(riga, c, it);
        }
        g->setVerticalHeaderItem(riga, new QTableWidgetItem(LetteraRuolo(r.Ruolo)));
        if (g == grdSq && !m_regole.GestioneEconomicaStileGazzetta) {
            auto *piu = named(new QPushButton(QStringLiteral("+")), "btnModifica");
            piu->setToolTip(QStringLiteral("Modifica tesserato"));
            connect(piu, &QPushButton::clicked, this, [this, riga] { ModificaTesserato(riga); });
            g->setCellWidget(riga, RMd, piu);
        }
    }
    g->setUpdatesEnabled(true);
    m_ignoraEventi = prima;
}

void frmCalciomercato::AggiornaGrigliaRosa()
{
    CaricaRosa(m_db, idSquadraCorrente(), m_rosa);
    m_haCosto0 = false;
    for (qsizetype i = 1; i < m_rosa.size(); ++i)
        m_haCosto0 = m_haCosto0 || m_rosa[i].CostoAcq == 0;
    riempiRosa(grdSq, m_rosa, false);
    AggiornaGrigliaTrattativa(grdVende, idSquadraCorrente());
}

void frmCalciomercato::AggiornaGrigliaCeduti()
{
    CaricaRosaVenduti(m_db, idSquadraCorrente(), m_ceduti);
    riempiRosa(grdCed, m_ceduti, false);
}

void frmCalciomercato::AggiornaGrigliaInfortunati()
{
    CaricaRosaInfortunati(m_db, idSquadraCorrente(), m_infortunati);
    riempiRosa(grdInf, m_infortunati, true);
    btnInfRec->setEnabled(m_infortunati.size() > 1);
}

int frmCalciomercato::ContaExtracomunitariInRosa() const
{
    if (m_regole.MaxExtracomunitari == -1)
        return 0;
    int n = 0;
    for (qsizetype i = 1; i < m_rosa.size(); ++i)
        n += m_rosa[i].Extracom ? 1 : 0;
    return n;
}

void frmCalciomercato::AggiornaBilancio()
{
    const qint32 id = idSquadraCorrente();
    ListaMovimentiBilancio(m_db, id, m_movimenti);
    grdBil->setUpdatesEnabled(false);
    grdBil->setRowCount(0);
    qint64 somma = 0, entrate = 0, uscite = 0;
    for (qsizetype i = 1; i < m_movimenti.size(); ++i) {
        const cEntryInBilancio &v = m_movimenti[i];
        const int riga = grdBil->rowCount();
        grdBil->insertRow(riga);
        QString descrizione = DecodificaACapo(v.Descrizione);
        descrizione.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        grdBil->setItem(riga, BDesc, THIS_FILE::cella(descrizione, QColor(), false));
        grdBil->setItem(riga, BEntrate, THIS_FILE::cella(v.Crediti > 0 ? QString::number(v.Crediti) : QString(), QColor(0, 64, 0), true));
        grdBil->setItem(riga, BUscite,
                        THIS_FILE::cella(v.Crediti <= 0 ? QString::number(-qint64(v.Crediti)) : QString(), QColor(64, 0, 0), true));
        auto *piu = named(new QPushButton(QStringLiteral("+")), "btnModBil");
        connect(piu, &QPushButton::clicked, this, [this, riga] { NuovaVoceBilancio(riga); });
        grdBil->setCellWidget(riga, BMod, piu);
        grdBil->setItem(riga, BProgressivo, THIS_FILE::cella(QString::number(v.Progressivo), QColor(), false));
        grdBil->setItem(riga, BData, THIS_FILE::cella(output::TestoDataBilancio(v.DataTransazione), QColor(), false));
        grdBil->setItem(riga, BGio, THIS_FILE::cella(QString::number(v.UltimaGiornata), QColor(), true));
        somma += v.Crediti;
        (v.Crediti > 0 ? entrate : uscite) += v.Crediti > 0 ? v.Crediti : -qint64(v.Crediti);
    }
    auto totale = [this](const QString &testo, qint64 valore, int colonna, const QColor &sfondo) {
        const int riga = grdBil->rowCount();
        grdBil->insertRow(riga);
        for (int c = 0; c < NumeroColonneBilancio; ++c) {
            auto *it = THIS_FILE::cella(c == BDesc ? testo : c == colonna ? QString::number(valore) : QString(), Qt::white,
                             c == colonna);
            QFont f = it->font();
            f.setBold(true);
            it->setFont(f);
            it->setBackground(c == BMod ? QColor(192, 192, 192) : sfondo);
            grdBil->setItem(riga, c, it);
        }
    };
    totale(QStringLiteral("Totale Uscite"), uscite, BUscite, QColor(128, 0, 0));
    totale(QStringLiteral("Totale Entrate"), entrate, BEntrate, QColor(0, 128, 0));
    grdBil->setUpdatesEnabled(true);

    const qint64 base = qint64(m_regole.Base(inAsta())) + m_squadraCorrente.CreditiBonus;
    const FigureCrediti f = CalcolaFigureCrediti(base, somma);
    lblTot->setText(QString::number(f.tot));
    prcTot->setValue(f.barra);
    if (f.immagine != FigureCrediti::Invariata) {
        const QColor colore = f.immagine == FigureCrediti::Rossa  ? QColor(255, 160, 160)
                              : f.immagine == FigureCrediti::Gialla ? QColor(255, 255, 160)
                                                                    : QColor(160, 230, 160);
        prcTot->setStyleSheet(QStringLiteral("QProgressBar::chunk { background: %1; }").arg(colore.name()));
    }
    const qint32 uno = CalcolaMassimoAcquisto(m_regole, f.tot, inAsta(), ContaPostiLiberi(m_regole, grdSq->rowCount()),
                                              m_haCosto0);
    lblUno->setText(uno >= 1 ? QString::number(uno) : lblTot->text());
    AggiornaContatoriRuoli();
}

void frmCalciomercato::AggiornaContatoriRuoli()
{
    static const char *const kLettere[] = {"P=", "D=", "C=", "A="};
    std::array<int, 4> n{0, 0, 0, 0};
    for (qsizetype i = 1; i < m_rosa.size(); ++i)
        if (m_rosa[i].Ruolo >= 1 && m_rosa[i].Ruolo <= 4)
            ++n[m_rosa[i].Ruolo - 1];
    for (int k = 0; k < 4; ++k) {
        QFont f = lblM[k]->font();
        f.setBold(false);
        if (m_regole.RoseLibere) {
            lblM[k]->setText(QLatin1String(kLettere[k]) + QString::number(n[size_t(k)]));
            lblM[k]->show();
        } else {
            const int mancanti = m_regole.DimensioniRosa[size_t(k)] - n[size_t(k)];
            lblM[k]->setVisible(mancanti != 0);
            f.setBold(mancanti < 0);
            lblM[k]->setText(QLatin1String(kLettere[k]) + (mancanti < 0 ? QStringLiteral("+") : QString())
                             + QString::number(qAbs(mancanti)));
        }
        lblM[k]->setFont(f);
    }
    int portieri = 0, altri = 0;
    for (qsizetype i = 1; i < m_ceduti.size(); ++i)
        if (CategoriaSquadra(m_ceduti[i].NomeSquadra) == SquadraSpeciale::Nessuna)
            (m_ceduti[i].Ruolo == 1 ? portieri : altri) += 1;
    if (m_squadraCorrente.OperazioniP == 0 && m_squadraCorrente.OperazioniDCA == 0 && (portieri || altri)
        && m_regole.GestioneEconomicaStileGazzetta) {
        cFantasquadra s = m_squadraCorrente;
        s.OperazioniP = quint8(qMin(portieri, 255));
        s.OperazioniDCA = quint8(qMin(altri, 255));
        if (AggiornaFantasquadra(m_db, s))
            m_squadraCorrente = s;
    }
    lblOpe->setText(QStringLiteral("Op: %1/%2").arg(portieri).arg(altri));
}

void frmCalciomercato::ConfiguraBarra()
{
    frmConfBarra conf(m_opzioni, m_servizi.archivio, m_posizioni, this);
    conf.exec();
    repaint();
    AggiornaBarra();
}

void frmCalciomercato::DisegnaMaglia()
{
    picMaglietta->clear();
    for (const auto &tipo : TipiMaglia())
        if (tipo.first == m_squadraCorrente.TipoMaglia) {
            ColoraMaglia(tipo.second, picMaglietta, m_squadraCorrente.ColoreMaglia1, m_squadraCorrente.ColoreMaglia2,
                         m_squadraCorrente.ColoreMaglia3, m_servizi.cartellaProgramma);
            return;
        }
}

void frmCalciomercato::AggiornaBarra()
{
    m_testoBarra = TestoBarra(m_db, m_regole, m_squadre.mid(1), inAsta(), OpzioniBarra::Da(m_opzioni));
    pnlBarra->setText(RuotaTesto(m_testoBarra, m_posizioneBarra));
}

void frmCalciomercato::AggiornaListaLiberi()
{
    if (m_caricamento)
        return;
    FiltroLiberi filtro;
    filtro.P = chkR[0]->isChecked();
    filtro.D = chkR[1]->isChecked();
    filtro.C = chkR[2]->isChecked();
    filtro.A = chkR[3]->isChecked();
    filtro.ordine = m_ordineLista;
    filtro.squadraDiA = chkTutte->isChecked() || cmbA->currentIndex() < 0 ? -1 : cmbA->currentData().toInt();
    try {
        if (!m_divisioni.isEmpty())
            CercaGiocatoriLiberiDivisione(m_db, m_liberi, m_regole.GiocatoriDuplicati, filtro,
                                          m_squadraCorrente.IDDIvisione);
        else
            CercaGiocatoriLiberi(m_db, m_liberi, m_regole.GiocatoriDuplicati, filtro);
    } catch (const dao::DaoError &e) {
        m_db.GestisciErroreDB(e, QStringLiteral("AggiornaListaLiberi"));
        m_liberi = {RigaGiocatoreLibero{}};
    }
    grdLst->setUpdatesEnabled(false);
    grdLst->setRowCount(0);
    const bool limita = m_regole.MaxExtracomunitari != -1;
    for (qsizetype i = 1; i < m_liberi.size(); ++i) {
        const RigaGiocatoreLibero &g = m_liberi[i];
        const int riga = grdLst->rowCount();
        grdLst->insertRow(riga);
        const QColor colore = ColoreRuoloQt(g.Ruolo);
        const QStringList testi{QString::number(g.CodiceDudud), QString::number(g.CostoDudud),
                                g.Nome.trimmed() + QStringLiteral(" (") + g.NomeSquadra.trimmed() + u')',
                                QString::number(g.ID)};
        for (int c = 0; c < testi.size(); ++c) {
            QTableWidgetItem *it = THIS_FILE::cella(testi[c], colore, c == LPrezzo);
            if (limita) {
                QFont f = it->font();
                f.setItalic(g.Extracom);
                it->setFont(f);
            }
            grdLst->setItem(riga, c, it);
        }
        grdLst->setVerticalHeaderItem(riga, new QTableWidgetItem(LetteraRuolo(g.Ruolo)));
    }
    grdLst->setUpdatesEnabled(true);
}

void frmCalciomercato::Riordina()
{
    const std::optional<ChiaviOrdine> chiavi = RiordinaChiavi(m_posizioni, m_db.ui(), this, m_ordineLista);
    if (!chiavi)
        return;
    m_ordineLista = *chiavi;
    lblOrd->setText(DescriviCMOrdine(TestoOrdineLista(m_ordineLista)));
    repaint();
    AggiornaListaLiberi();
}

void frmCalciomercato::CercaGiocatore(bool tastoCtrl)
{
    if (!m_cerca)
        m_cerca = std::make_unique<frmCerca>(m_posizioni, m_db.ui(), this);
    const RispostaCerca ricerca = m_cerca->chiedi(tastoCtrl);
    if (ricerca.dallInizio)
        m_righeCercate = 0;
    if (!ricerca.cerca)
        return;
    const QString nome = ricerca.nome;
    for (int r = m_righeCercate; r < grdLst->rowCount(); ++r) {
        QTableWidgetItem *it = grdLst->item(r, LNome);
        if (it && it->text().contains(nome, Qt::CaseInsensitive)) {
            m_righeCercate = r + 1;
            grdLst->scrollToItem(it, QAbstractItemView::PositionAtTop);
            grdLst->setCurrentCell(r, LNome);
            return;
        }
    }
    m_db.ui().information(QStringLiteral("Il giocatore indicato non è stato trovato."));
    m_righeCercate = 0;
}

void frmCalciomercato::AggiornaDopoOperazione(bool ceduti, bool infortunati)
{
    AggiornaGrigliaRosa();
    if (ceduti)
        AggiornaGrigliaCeduti();
    if (infortunati)
        AggiornaGrigliaInfortunati();
    AggiornaBilancio();
    AggiornaBarra();
    AggiornaListaLiberi();
    modificato();
}

// ---- Closing ----

void frmCalciomercato::MemorizzaOpzioniLista()
{
    std::array<bool, 4> ruoli{};
    for (int k = 0; k < 4; ++k)
        ruoli[size_t(k)] = chkR[k]->isChecked();
    m_opzioni.CMInLista = CMInListaDaRuoli(ruoli);
    m_opzioni.CMSquadra = chkTutte->isChecked() ? qint16(-1) : qint16(cmbA->currentIndex());
    m_opzioni.CMOrdine = TestoOrdineLista(m_ordineLista);
    if (m_servizi.archivio)
        SalvaOpzioniCalciomercato(*m_servizi.archivio, m_opzioni);
}

void frmCalciomercato::onOk()
{
    ui::Ui &ui = m_db.ui();
    if (m_modoSalva) {
        if (ui.askYesNo(QStringLiteral("Salvare le operazioni effettuate fin'ora? Se si esegue questa operazione, le "
                                       "variazioni che sono state effettuate fin'ora non verranno cancellate alla "
                                       "pressione di Annulla."))) {
            // A commit the disk refused has said so; Annulla then has nothing saved to keep.
            const bool salvato = !m_livelloAperto || m_db.ConfermaTransazione();
            const int profondita = m_db.ProfonditaTransazioni();
            m_db.IniziaTransazione();
            m_livelloAperto = m_db.ProfonditaTransazioni() == profondita + 1;
            m_salvato = m_salvato || salvato;
        }
        m_modoSalva = false;
        btnOk->setText(QStringLiteral("&OK"));
        return;
    }
    MouseInAttesa attesa(ui);
    const qint16 stato = VerificaRoseComplete(m_db);
    if (stato == 2 || stato == 3) {
        ui::Box box;
        box.text = stato == 2 ? DomandaRoseIncomplete() : DomandaGiocatoriInEccesso();
        box.buttons = ui::Buttons::YesNo;
        box.icon = ui::Icon::Information;
        if (ui.message(box) != ui::Answer::Yes)
            return;
    } else if (stato != 0 && stato != 1) {
        return;
    }
    if (stato == 1 && !VerificaMercatoTerminato(m_db)) {
        if (ui.askYesNo(DomandaChiudiRoseLibere(ui::appTitle())))
            ChiudiCalciomercato(m_db);
    }
    if (stato == 0)
        AggiornaCMTerminato(m_db);
    // A commit the disk refused has said so: the market's work is not stored.
    const bool confermato = !m_livelloAperto || m_db.ConfermaTransazione();
    m_livelloAperto = false;
    m_retVal = confermato ? QStringLiteral("True") : QStringLiteral("False");
    MemorizzaOpzioniLista();
    m_timer->stop();
    accept();
}

void frmCalciomercato::onAnnulla()
{
    if (m_modificato
        && !m_db.ui().askYesNo(QStringLiteral("Attenzione: vuoi davvero uscire e annullare tutte le modifiche effettuate "
                                              "(dopo l'ultimo salvataggio)?")))
        return;
    if (m_livelloAperto)
        m_db.AnnullaTransazione();
    m_livelloAperto = false;
    MemorizzaOpzioniLista();
    m_retVal = QStringLiteral("False");
    m_timer->stop();
    QDialog::reject();
}

void frmCalciomercato::reject()
{
    // Esc and the close box ask as Annulla does.
    onAnnulla();
}

void frmCalciomercato::closeEvent(QCloseEvent *e)
{
    e->ignore();
    onAnnulla();
}

void frmCalciomercato::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Shift) {
        m_modoSalva = true;
        btnOk->setText(QStringLiteral("Salva"));
    }
    QDialog::keyPressEvent(e);
}

void frmCalciomercato::keyReleaseEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Shift) {
        m_modoSalva = false;
        btnOk->setText(QStringLiteral("&OK"));
    }
    QDialog::keyReleaseEvent(e);
}

} // namespace qvr
