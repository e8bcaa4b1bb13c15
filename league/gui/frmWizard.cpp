#include "league/gui/frmWizard.h"

#include "db/archive/SerieAMatchdays.h"
#include "db/fixtures/CompetitionDivisions.h"
#include "platform/grid/gui/GridView.h"
#include "platform/ui/Ui.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedLayout>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qvr {

namespace {
namespace THIS_FILE {

QLabel *etichetta(const QString &testo, QWidget *padre, bool aCapo = true)
{
    auto *l = new QLabel(testo, padre);
    l->setWordWrap(aCapo);
    return l;
}

QString nomeIndice(const char *nome, int indice)
{
    return QLatin1String(nome) + u'_' + QString::number(indice);
}

} // namespace THIS_FILE
} // namespace

frmWizard::frmWizard(LeagueDb &db, CalendarioStandard &calendario, SmartDialogs &placement, ui::Ui &ui,
                     QWidget *parent, Mescolatore mescola)
    : GenericDialog(QStringLiteral("frmWizard"), placement, ui, parent)
    , m_db(db)
    , m_calendario(calendario)
    , m_mescola(std::move(mescola))
{
    setWindowTitle(QStringLiteral("Autocomposizione competizioni"));
    creaPagine();

    m_btnIndietro = named(new QPushButton(QStringLiteral("&Indietro"), this), "btnIndietro");
    m_btnAvanti = named(new QPushButton(QStringLiteral("A&vanti"), this), "btnAvanti");
    m_btnOk = named(new QPushButton(QStringLiteral("&OK"), this), "btnOk");
    m_btnAnnulla = named(new QPushButton(QStringLiteral("&Annulla"), this), "btnAnnulla");
    m_txtNome = named(new QLineEdit(this), "txtNome");
    m_txtStagione = named(new QLineEdit(this), "txtStagione");
    m_txtNome->hide();
    m_txtStagione->hide();
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    for (QPushButton *b : {m_btnIndietro, m_btnAvanti, m_btnOk, m_btnAnnulla}) {
        b->setMinimumWidth(90);
        pulsanti->addWidget(b);
    }
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pagine);
    layout->addLayout(pulsanti);

    connect(m_btnAvanti, &QPushButton::clicked, this, &frmWizard::avanti);
    connect(m_btnIndietro, &QPushButton::clicked, this, &frmWizard::indietro);
    connect(m_btnAnnulla, &QPushButton::clicked, this, [this] {
        // The only level is OK's, which ends before the window closes: nothing to undo here.
        annullamento();
        hide();
    });
    connect(m_btnOk, &QPushButton::clicked, this, &frmWizard::btnOk_Click);
    connect(m_txtStagione, &QLineEdit::textChanged, this, [this] { MostraOpzioniCoppa(); });

    // The opening.
    caricaDivisioni();
    const int ultima = UltimaGiornataDiA(m_db);
    for (int g = 1; g <= ultima; ++g)
        m_cmbGior->addItem(QString::number(g));
    if (ultima > 0)
        m_cmbGior->setCurrentIndex(0);
    for (int n = 1; n <= 20; ++n)
        m_cmbNumSq->addItem(QString::number(n));
    m_cmbNumSq->setCurrentIndex(0);
    m_cmbScop->setCurrentIndex(0);
    m_cmbRegole->setCurrentIndex(m_cmbRegole->count() - 1);
    GiornateDaRifare = false;
    m_btnOk->setEnabled(false);
    m_btnIndietro->setEnabled(false);
    ContaSquadre();
    restorePlacement();
}

frmWizard::~frmWizard() = default;

void frmWizard::annullamento()
{
    m_generato = false;
}

QWidget *frmWizard::pagina(int numero, const QString &titolo, const QString &istruzione, const QString &suggerimento)
{
    auto *p = new QWidget(m_pagine);
    p->setObjectName(QStringLiteral("SSActiveTabPanel%1").arg(numero));
    auto *layout = new QVBoxLayout(p);
    auto *t = THIS_FILE::etichetta(titolo, p);
    QFont grassetto = t->font();
    grassetto.setBold(true);
    grassetto.setPointSizeF(grassetto.pointSizeF() * 1.2);
    t->setFont(grassetto);
    layout->addWidget(t);
    if (!istruzione.isEmpty())
        layout->addWidget(THIS_FILE::etichetta(istruzione, p));
    auto *corpo = new QWidget(p);
    corpo->setObjectName(QStringLiteral("corpo"));
    layout->addWidget(corpo, 1);
    auto *hint = new QGroupBox(QStringLiteral("Suggerimento"), p);
    auto *hintLayout = new QVBoxLayout(hint);
    auto *testo = THIS_FILE::etichetta(suggerimento, hint);
    testo->setObjectName(QStringLiteral("lblSuggerimento"));
    hintLayout->addWidget(testo);
    layout->addWidget(hint);
    m_pagine->addWidget(p);
    return corpo;
}

void frmWizard::creaPagine()
{
    m_pagine = named(new QStackedWidget(this), "SSActiveTabs1");
    m_pagine->installEventFilter(this);
    const QString titolo = ui::appTitle().trimmed();

    // 1: divisions and teams.
    QWidget *c = pagina(1, QStringLiteral("Questa autocomposizione ti guiderà nella creazione di un Campionato, una "
                                          "Coppa, una Supercoppa o un Torneo a Gran Premio."),
                        {}, QStringLiteral("Consulta i suggerimenti che troverai in questo riquadro nelle varie fasi, ti "
                                           "saranno molto utili!"));
    {
        auto *l = new QVBoxLayout(c);
        m_lbl1 = named(THIS_FILE::etichetta(QStringLiteral("Premi Avanti per proseguire, o Annulla per non creare nessuna "
                                                "competizione."), c),
                       "lbl_1");
        l->addWidget(m_lbl1);
        m_grdDivisioni = named(new QTableWidget(0, 3, c), "grdDivisioni");
        m_grdDivisioni->setHorizontalHeaderLabels({QStringLiteral("Divisione"), QString(), QString()});
        m_grdDivisioni->setColumnHidden(2, true);
        m_grdDivisioni->verticalHeader()->hide();
        m_grdDivisioni->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
        m_grdDivisioni->setColumnWidth(1, 40);
        m_grdDivisioni->setEditTriggers(QAbstractItemView::NoEditTriggers);
        l->addWidget(m_grdDivisioni);
        m_chkSoloDiv = named(new QCheckBox(QStringLiteral("Utilizza solo le squadre delle divisioni selezionate"), c),
                             "chkSoloDiv");
        l->addWidget(m_chkSoloDiv);
        auto *conta = new QHBoxLayout;
        conta->addWidget(THIS_FILE::etichetta(QStringLiteral("Numero Squadre:"), c, false));
        m_lblNSq = named(THIS_FILE::etichetta(QStringLiteral("0"), c, false), "lblNSq");
        conta->addWidget(m_lblNSq);
        conta->addStretch();
        l->addLayout(conta);
        m_frameDiv = named(new QGroupBox(QString(), c), "FrameDiv");
        auto *fl = new QVBoxLayout(m_frameDiv);
        fl->addWidget(THIS_FILE::etichetta(QStringLiteral("Questa Lega utilizza le Divisioni, quindi puoi indicare di quali di queste "
                                               "la Competizione fa parte (una competizione, ad esempio come la Coppa "
                                               "Italia, può far parte di più Divisioni). Abiltando la casella inoltre "
                                               "verranno utilizzate nei conteggi solo le squadre delle Divisioni "
                                               "selezionate."),
                                m_frameDiv));
        l->addWidget(m_frameDiv);
        l->addStretch(1);
        connect(m_chkSoloDiv, &QCheckBox::clicked, this, &frmWizard::ContaSquadre);
        connect(m_grdDivisioni, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
            if (item->column() == 1)
                ContaSquadre();
        });
    }

    // 2: the use of the league and the rules.
    c = pagina(2, QStringLiteral("Selezione tipo della Lega"), QStringLiteral("Quale tipo di uso vuoi fare di questa Lega?"),
               QStringLiteral("La selezione di una delle prime due opzioni (con un massimo di 20 squadre) ti permetterà "
                              "di creare delle competizioni come Campionato, Coppa di Lega o Supercoppa. Selezionando "
                              "invece una delle ultime due potrai creare un torneo a \"Gran Premio\" ovvero con "
                              "classifica in base alla somma dei Totali-Squadra."));
    {
        auto *l = new QVBoxLayout(c);
        m_gruppoTipo = new QButtonGroup(this);
        const QStringList tipi{
            QStringLiteral("Voglio gestire interamente una lega a Scontri Diretti (Zembola Ufficiale)."),
            QStringLiteral("Voglio gestire le statistiche della mia squadra iscritta ad un torneo a Scontri Diretti "
                           "(Zembola Ufficiale)."),
            QStringLiteral("Voglio gestire la/e mia/e squadra/e iscritta/e ad un Zembola a Gran Premio."),
            QStringLiteral("Voglio gestire un intero torneo organizzato secondo le regole di un Zembola a Gran Premio.")};
        for (int i = 0; i < tipi.size(); ++i) {
            auto *o = new QRadioButton(tipi[i], c);
            o->setObjectName(THIS_FILE::nomeIndice("optTipo", i));
            m_gruppoTipo->addButton(o, i);
            m_optTipo << o;
            l->addWidget(o);
            connect(o, &QRadioButton::clicked, this, [this] {
                abilitaAvanti(true);
                GiornateDaRifare = true;
            });
        }
        auto *regole = new QHBoxLayout;
        regole->addWidget(THIS_FILE::etichetta(QStringLiteral("Regole Ufficiali:"), c, false));
        m_cmbRegole = named(new QComboBox(c), "cmbRegole");
        const QStringList voci{QStringLiteral("Regole \"vecchie\" (fino a 2002)"), QStringLiteral("Regole 2002/2003"),
                               QStringLiteral("Regole 2003/2004"), QStringLiteral("Regole 2004/2005"),
                               QStringLiteral("Regole 2005/2006")};
        for (int v = 0; v < voci.size(); ++v)
            m_cmbRegole->addItem(voci[v], v);
        regole->addWidget(m_cmbRegole);
        regole->addStretch();
        l->addLayout(regole);
        l->addStretch();
    }

    // 3: the first Serie A matchday.
    c = pagina(3, QStringLiteral("Data inizio lega"),
               QStringLiteral("Seleziona la prima giornata di A disponibile per iniziare questa Lega."),
               QStringLiteral("L'indicazione della prima giornata disponibile ti aiuterà a capire se le tue competizioni "
                              "hanno abbastanza giornate per essere giocate."));
    {
        auto *l = new QHBoxLayout(c);
        l->addWidget(THIS_FILE::etichetta(QStringLiteral("Giornata:"), c, false));
        m_cmbGior = named(new QComboBox(c), "cmbGior");
        l->addWidget(m_cmbGior);
        l->addStretch();
        connect(m_cmbGior, &QComboBox::currentIndexChanged, this, [this] { GiornateDaRifare = true; });
    }

    // 4: the competitions.
    c = pagina(4, QStringLiteral("Competizioni giocate"), QStringLiteral("Seleziona quale di queste competizioni vuoi giocare."),
               QStringLiteral("La Supercoppa di Lega viene giocata tra la vincente della Coppa di Lega e la vincente del "
                              "Campionato. Se la tua lega ha un numero di squadre inferiore a 4 o superiore a 16 dovrai "
                              "crearti manualmente la Coppa di Lega."));
    {
        auto *l = new QVBoxLayout(c);
        const QStringList comp{QStringLiteral("Campionato"), QStringLiteral("Coppa di Lega (solo Leghe da 4 a 16 squadre)"),
                               QStringLiteral("Supercoppa di Lega")};
        for (int i = 0; i < comp.size(); ++i) {
            auto *k = new QCheckBox(comp[i], c);
            k->setObjectName(THIS_FILE::nomeIndice("chkComp", i));
            m_chkComp << k;
            l->addWidget(k);
            connect(k, &QCheckBox::clicked, this, &frmWizard::clickComp);
        }
        m_chkComp[2]->setEnabled(false);
        l->addStretch();
    }

    // 5: the championship's rounds.
    c = pagina(5, QStringLiteral("Gironi del campionato"),
               QStringLiteral("Seleziona quanti gironi di campionato vuoi giocare e in che ordine."),
               QStringLiteral("Alcune opzioni possono essere disabilitate: sono quelle per le quali il numero delle "
                              "giornate disponibili non è sufficiente per giocare tutti gli incontri del Campionato."));
    {
        auto *l = new QVBoxLayout(c);
        m_gruppoGir = new QButtonGroup(this);
        for (int i = 0; i < kSchemiCampionato; ++i) {
            const SchemaCampionato &schema = SchemiCampionato()[i];
            auto *o = new QRadioButton(schema.didascalia, c);
            o->setObjectName(THIS_FILE::nomeIndice("optGir", i));
            o->setProperty("Tag", QString::number(schema.gironi.size()));
            m_gruppoGir->addButton(o, i);
            m_optGir << o;
            l->addWidget(o);
            connect(o, &QRadioButton::clicked, this, [this] {
                abilitaAvanti(true);
                GiornateDaRifare = true;
            });
        }
        l->addStretch();
    }

    // 6: the cup.
    c = pagina(6, QStringLiteral("Tipo di Coppa di Lega"), QStringLiteral("Seleziona le opzioni della Coppa di lega."),
               titolo + QStringLiteral(" genera una Coppa di Lega \"Standard\". Se la modalità non è giusta per la tua "
                                       "Lega, dovrai generare la Coppa manualmente usando i comandi Aggiungi "
                                       "Competizione e Schema Competizione. Il riquadro Giornate ti indica la "
                                       "disponibilità di giornate nella tua lega."));
    {
        auto *l = new QHBoxLayout(c);
        l->addWidget(paginaCoppa(), 1);
    }

    // 7: the super cup.
    c = pagina(7, QStringLiteral("Tipo di Supercoppa"), QStringLiteral("Seleziona la modalità della Supercoppa di Lega."),
               QStringLiteral("Il riquadro Giornate ti indica quante giornate hai a disposizione per giocare e quante "
                              "sono assegnate. Se il numero delle fantagiornate è superiore al numero delle giornate "
                              "disponibili dovrai giocare alcuni incontri in contemporanea."));
    {
        auto *l = new QHBoxLayout(c);
        auto *sinistra = new QVBoxLayout;
        auto *modo = new QHBoxLayout;
        modo->addWidget(THIS_FILE::etichetta(QStringLiteral("Modalità:"), c, false));
        m_cmbScop = named(new QComboBox(c), "cmbScop");
        m_cmbScop->addItems({QStringLiteral("Partita Secca"), QStringLiteral("Andata e Ritorno")});
        modo->addWidget(m_cmbScop);
        sinistra->addLayout(modo);
        sinistra->addStretch();
        l->addLayout(sinistra, 1);
        auto *destra = new QVBoxLayout;
        destra->addWidget(riquadroGiornate(c, 1));
        destra->addStretch();
        l->addLayout(destra);
        connect(m_cmbScop, &QComboBox::currentIndexChanged, this, [this] {
            aggiornaConteggi();
            GiornateDaRifare = true;
        });
    }

    // 8: the assignment.
    c = pagina(8, QStringLiteral("Assegnazione giornate"),
               QStringLiteral("Assegna le tue fantagiornate alla corrispondente giornata di A."),
               QStringLiteral("Seleziona le giornate con il tasto sinistro e trascinale con il tasto destro del mouse, "
                              "oppure usa il pulsante Automatico (è disabilitato se devi giocare incontri in "
                              "contemporanea con altri)."));
    {
        auto *l = new QHBoxLayout(c);
        m_grdG = named(new grid::GridView(c), "grdG");
        m_grdA = named(new grid::GridView(c), "grdA");
        for (grid::GridView *g : {m_grdG, m_grdA}) {
            g->setOperationMode(grid::GridView::BlockMode);
            g->setWholeGridDrag(true);
            g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff); // the name columns fit
            g->grid().setMaxRows(0);
        }
        grid::Grid &gg = m_grdG->grid();
        gg.setMaxCols(4);
        gg.setDisplayRowHeaders(false);
        gg.SetText(1, 0, QStringLiteral("Fantagiornate"));
        gg.setColWidth(1, 27);
        for (int col : {2, 3, 4}) {
            gg.setCol(col);
            gg.setColHidden(true);
        }
        grid::Grid &ga = m_grdA->grid();
        ga.setMaxCols(12);
        ga.setColWidth(0, 5);
        const QStringList intestazioni{QStringLiteral("Campionato"), QStringLiteral("Coppa"), QStringLiteral("Supercoppa")};
        for (int col = 1; col <= 3; ++col) {
            ga.SetText(col, 0, intestazioni[col - 1]);
            ga.setColWidth(col, 19);
        }
        for (int col = 4; col <= 12; ++col) {
            ga.setCol(col);
            ga.setColHidden(true);
        }
        m_grdG->setMinimumWidth(210);
        m_grdA->setMinimumWidth(470);
        l->addWidget(m_grdG, 1);
        auto *destra = new QVBoxLayout;
        destra->addWidget(m_grdA, 1);
        m_btnAuto = named(new QPushButton(QStringLiteral("Automatico"), c), "btnAuto");
        destra->addWidget(m_btnAuto, 0, Qt::AlignRight);
        l->addLayout(destra, 2);
        connect(m_grdA, &grid::GridView::GridDropped, this, &frmWizard::dropSuA);
        connect(m_grdG, &grid::GridView::GridDropped, this,
                [this](grid::GridView *sorgente, const QPoint &) { dropSuG(sorgente); });
        connect(m_btnAuto, &QPushButton::clicked, this, &frmWizard::btnAuto_Click);
    }

    // 9: the Grand Prix's teams.
    c = pagina(9, QStringLiteral("Numero di squadre"),
               QStringLiteral("Seleziona il numero di squadre iniziali per questa Lega."),
               QStringLiteral("E' in ogni caso possibile aggiungere e rimuovere squadre durante il campionato usando i "
                              "tasti \"Aggiungi squadra\" e \"Rimuovi squadra\" della finestra Calciomercato e Mercato "
                              "Libero (sempre che nelle impostazioni della tua lega sia stata abilitata questa "
                              "possibilità, cosa che il programma ha fatto automaticamente se hai cliccato sul pulsante "
                              "\"Zembola Gran Premio\" nella creazione della Lega)."));
    {
        auto *l = new QVBoxLayout(c);
        auto *riga = new QHBoxLayout;
        riga->addWidget(THIS_FILE::etichetta(QStringLiteral("Squadre:"), c, false));
        m_cmbNumSq = named(new QComboBox(c), "cmbNumSq");
        riga->addWidget(m_cmbNumSq);
        riga->addStretch();
        l->addLayout(riga);
        m_lblDivSq = named(THIS_FILE::etichetta(QStringLiteral("Le squadre aggiuntive verranno inserite nella prima Divisione "
                                                    "disponibile. Sarà possibile in un secondo momento modificare tale "
                                                    "Divisione utilizzando il comando Gestione Divisioni del menu "
                                                    "Squadre."),
                                     c),
                           "lblDivSq");
        m_lblDivSq->hide();
        l->addWidget(m_lblDivSq);
        l->addStretch();
    }

    // 10: the end.
    c = pagina(10, QStringLiteral("Autocomposizione terminata."), {},
               titolo + QStringLiteral(" crea le tue competizioni secondo i parametri standard di una Lega di Zembola "
                                       "(oppure del gioco a Gran Premio). Per verificare che le impostazioni siano esatte "
                                       "per quelle della tua lega (una volta chiusa questa finestra) seleziona il menu "
                                       "Competizione/Impostazioni e regola i parametri di ogni competizione a tuo "
                                       "piacimento."));
    {
        auto *l = new QGridLayout(c);
        m_lbl18 = named(THIS_FILE::etichetta(titolo + QStringLiteral(" ha raccolto tutte le informazioni necessarie per creare le "
                                                          "tue competizioni. Premi Ok per generarle."),
                                  c),
                        "lbl_18");
        l->addWidget(m_lbl18, 0, 0, 1, 2);
        m_prcGen = named(new QProgressBar(c), "prcGen");
        m_prcInc = named(new QProgressBar(c), "prcInc");
        l->addWidget(THIS_FILE::etichetta(QStringLiteral("Generazione Competizioni..."), c, false), 1, 0);
        l->addWidget(m_prcGen, 1, 1);
        l->addWidget(THIS_FILE::etichetta(QStringLiteral("Generazione Incontri..."), c, false), 2, 0);
        l->addWidget(m_prcInc, 2, 1);
        for (QProgressBar *b : {m_prcGen, m_prcInc})
            b->setRange(0, 100), b->setValue(0);
        l->setRowStretch(3, 1);
    }
    m_pagine->setCurrentIndex(0);
}

// "Giornate": the available and needed counts, on the cup page (0) and the super-cup page (1).
QGroupBox *frmWizard::riquadroGiornate(QWidget *padre, int indice)
{
    auto *f = new QGroupBox(QStringLiteral("Giornate"), padre);
    auto *g = new QGridLayout(f);
    auto *disp = new QLabel(QStringLiteral("0"), f);
    disp->setObjectName(THIS_FILE::nomeIndice("lblDisp", indice));
    auto *nec = new QLabel(QStringLiteral("0"), f);
    nec->setObjectName(THIS_FILE::nomeIndice("lblNec", indice));
    g->addWidget(new QLabel(QStringLiteral("Disponibili in Serie A/B:"), f), 0, 0);
    g->addWidget(disp, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Necessarie per giocare:"), f), 1, 0);
    g->addWidget(nec, 1, 1);
    m_lblDisp << disp;
    m_lblNec << nec;
    return f;
}

QWidget *frmWizard::paginaCoppa()
{
    auto *pagina = new QWidget;
    auto *l = new QHBoxLayout(pagina);
    auto *pila = new QWidget(pagina);
    auto *sovrapposte = new QStackedLayout(pila);
    sovrapposte->setStackingMode(QStackedLayout::StackAll);
    for (const FormatoCoppa &formato : FormatiCoppa()) {
        auto *cornice = new QGroupBox(formato.titolo, pila);
        cornice->setObjectName(formato.cornice);
        auto *g = new QGridLayout(cornice);
        QList<QComboBox *> combi;
        for (int t = 0; t < formato.turni.size(); ++t) {
            const TurnoCoppa &turno = formato.turni[t];
            g->addWidget(THIS_FILE::etichetta(turno.etichetta, cornice, false), t, 0);
            auto *combo = new QComboBox(cornice);
            combo->setObjectName(turno.combo);
            combo->addItem(QStringLiteral("Partita secca"), GiornateTurno(turno, 0));
            combo->addItem(QStringLiteral("Andata e Ritorno"), GiornateTurno(turno, 1));
            combo->setCurrentIndex(-1);
            g->addWidget(combo, t, 1);
            combi << combo;
            connect(combo, &QComboBox::currentIndexChanged, this, [this] {
                AggiornaCombiCoppa();
                GiornateDaRifare = true;
            });
        }
        auto *descrizione = THIS_FILE::etichetta(formato.descrizione, cornice);
        g->addWidget(descrizione, int(formato.turni.size()), 0, 1, 2);
        g->setRowStretch(int(formato.turni.size()) + 1, 1);
        g->setColumnStretch(1, 1);
        sovrapposte->addWidget(cornice);
        m_cornici << cornice;
        m_combiCoppa << combi;
    }
    l->addWidget(pila, 1);

    auto *destra = new QVBoxLayout;
    destra->addWidget(riquadroGiornate(pagina, 0));
    destra->addStretch();
    l->addLayout(destra);
    return pagina;
}

} // namespace qvr
