/*
 * Runs the league settings window: it builds the tabs in code, fills them from a cLega record and
 * turns them back into that record on OK. The functions at the end create the window, pass input
 * through hidden text fields and read the outcome from such fields. Writing a mode into txtIDLega,
 * -1 for the open league or -2 for a new one, starts the loading, so the other inputs must be set
 * before it. Controls are found by object name in m_controlli. The command level held over an open
 * league is confirmed or rolled back by the handlers before they hide the window.
 */
#include "league/gui/frmSetupLega.h"

#include "common/KeyFilters.h"
#include "common/MouseInAttesa.h"
#include "common/OutsidePrograms.h"
#include "common/TextConversions.h"
#include "common/gui/PulsantiRisposta.h"
#include "common/gui/frmNome.h"
#include "common/gui/frmSelezione.h"
#include "common/settings/CartellaDati.h"
#include "db/core/LeagueDb.h"
#include "db/core/LeagueFileNames.h"
#include "db/core/LeagueList.h"
#include "db/settings/LeagueSettings.h"
#include "league/DefaultRecords.h"
#include "league/OtherLeagueCopy.h"
#include "league/RulePresets.h"
#include "league/gui/ApplicaPreset.h"
#include "league/gui/FiltroTasti.h"
#include "league/gui/GuidaLega.h"
#include "league/gui/frmRU.h"
#include "output/gui/UpDown.h"
#include "platform/ui/Ui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qvr {

namespace {
namespace THIS_FILE {

constexpr int kGuidaSetupLega = 13910;
// Put before a bare league file name when the continued league becomes the current one in
// onCopiaLega().
const QString kPrefissoData = QStringLiteral("data\\");

// The fixed width together with word wrap makes a long text grow downwards instead of widening the
// whole tab.
QLabel *spiegazione(QWidget *p, const QString &t)
{
    auto *l = new QLabel(t, p);
    l->setWordWrap(true);
    l->setFixedWidth(380);
    return l;
}

// One row per recovery slider: the slider, the label showing its percentage, the caption. The
// first three rows depend on chkRecupera and match sldRecupera[0..2] in controlli(); the fourth
// depends on chkRecuperaTutti. Reordering rows would swap percentages between fields of the
// record.
const char *const kSliders[4][3] = {{"sldRecuperaMin", "txtPercRecuperoMin", "Label18"},
                                    {"sldRecuperaEst", "txtPercRecuperoEst", "Label22"},
                                    {"sldRecuperaEliminata", "txtPercRecuperoElim", "Label25"},
                                    {"sldRecuperaTutti", "txtPercRecuperoTutti", "Label23"}};
// This table and the three after it share one role order, P, D, C, A, and are indexed by the same
// r. Here the index also fixes the arrows: entry r belongs to the control named "UpDown" followed
// by 4 + r.
const char *const kRuoliRosa[4] = {"txtGiocatoriInRosaP", "txtGiocatoriInRosaD", "txtGiocatoriInRosaC", "txtGiocatoriInRosaA"};
const char *const kCosti[4] = {"txtCostoP", "txtCostoD", "txtCostoC", "txtCostoA"};
const char *const kPrestiti[4] = {"txtPrestP", "txtPrestD", "txtPrestC", "txtPrestA"};
const char *const kInfortunati[4] = {"txtCostoInfP", "txtCostoInfD", "txtCostoInfC", "txtCostoInfA"};

} // namespace THIS_FILE
} // namespace

// The order matters: pages and hidden fields are created first, then indexed by name, then
// connected. Nothing is loaded yet; that waits for the caller to write txtIDLega.
frmSetupLega::frmSetupLega(LeagueDb &db, SmartDialogs &placement, QWidget *parent)
    : GenericDialog(QStringLiteral("frmSetupLega"), placement, db.ui(), parent)
    , m_db(db)
    , m_placement(placement)
{
    setWindowTitle(QStringLiteral("Impostazioni Lega"));
    m_tabs = named(new QTabWidget(this), "SSActiveTabs1");
    // Tabs appear in the order of this table. carica() removes the automatic page by index 0, so
    // that entry has to stay first.
    const std::pair<const char *, void (frmSetupLega::*)(QWidget *)> pagine[] = {
        {"A&utomatico", &frmSetupLega::creaAutomatico},
        {"G&enerale", &frmSetupLega::creaGenerale},
        {"&Rose", &frmSetupLega::creaRose},
        {"&Crediti", &frmSetupLega::creaCrediti},
    };
    for (const auto &[titolo, crea] : pagine) {
        auto *pagina = new QWidget(m_tabs);
        (this->*crea)(pagina);
        m_tabs->addTab(pagina, QString::fromUtf8(titolo));
    }
    // These invisible fields are the window's interface to its callers: mode, name and season go
    // in, the return value and the old and new file names of a rename come out.
    const auto nascosto = [this](const char *nome) {
        auto *t = named(new QLineEdit(this), nome);
        t->hide();
        return t;
    };
    m_txtIDLega = nascosto("txtIDLega");
    m_txtNL = nascosto("txtNL");
    m_txtS = nascosto("txtS");
    m_txtRetval = nascosto("txtRetval");
    m_txtRenameOld = nascosto("txtRenameOld");
    m_txtRenameNew = nascosto("txtRenameNew");
    const auto [ok, annulla, guida] = CreaPulsantiRisposta(true, this);
    ok->setDefault(true);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addLayout(RigaADestra({ok, annulla, guida}));
    // Indexes every named descendant once. A control created after this loop, or left without a
    // name, cannot be found by collega() and the other methods, and two controls with the same
    // name would leave just the later one in the map.
    for (QWidget *w : findChildren<QWidget *>())
        if (!w->objectName().isEmpty())
            m_controlli.insert(w->objectName(), w);

    // Connected before any data is shown, so that the ticks set later by MostraDatiLega() also
    // switch the dependent controls on and off.
    collega();
    connect(ok, &QPushButton::clicked, this, &frmSetupLega::onOk);
    connect(annulla, &QPushButton::clicked, this, [this] { annullamento(); });
    connect(guida, &QPushButton::clicked, this, [] { ApriGuidaLega(THIS_FILE::kGuidaSetupLega); });
    // The signal fires on a change of text, so setting the mode is what loads the window. carica()
    // reads txtNL and txtS at that moment; values written to them afterwards are ignored.
    connect(m_txtIDLega, &QLineEdit::textChanged, this, [this] { carica(); });
    restorePlacement();
    // A command level needs an open league. Without one m_livello stays null, which is why each
    // later use tests it first.
    m_senzaLega = !m_db.legaAperta();
    if (!m_senzaLega)
        m_livello = std::make_unique<LivelloComando>(m_db);
}

frmSetupLega::~frmSetupLega() = default;

// Builds the page for starting from an existing league or from a preset. It makes no connections:
// collega() attaches the buttons by name, and carica() fills cmbLega for a new league.
void frmSetupLega::creaAutomatico(QWidget *p)
{
    auto *v = new QVBoxLayout(p);
    auto *frame = named(new QGroupBox(QStringLiteral("Continuazione Lega..."), p), "Frame2");
    auto *f = new QGridLayout(frame);
    auto *cmbLega = named(new QComboBox(frame), "cmbLega");
    cmbLega->setMinimumWidth(220);
    f->addWidget(cmbLega, 0, 0);
    f->addWidget(named(new QPushButton(QStringLiteral("Continua lega"), frame), "btnCopiaLega"), 1, 0, Qt::AlignTop);
    // The text spans both rows of the second column, next to the combo box and the button stacked
    // in the first.
    f->addWidget(THIS_FILE::spiegazione(frame, QStringLiteral("Se hai una Lega della precedente stagione calcistica gestita con "
                                                   "Quorvane e vuoi rigiocarla quest'anno utilizza questa funzione! "
                                                   "Verranno importate tutte le impostazioni delle competizioni, mentre le "
                                                   "rose andranno importate con il tasto \"Importa squadra\" nella "
                                                   "finestra Calciomercato (menu Squadre).")),
                 0, 1, 2, 1);
    v->addWidget(frame);
    auto *g = new QGridLayout;
    g->addWidget(named(new QPushButton(QStringLiteral("Regolamento Ufficiale"), p), "btnKRV"), 0, 0, Qt::AlignTop);
    g->addWidget(THIS_FILE::spiegazione(p, QStringLiteral("Premendo questo pulsante verranno inserite le impostazioni di una lega come "
                                               "definite nel Regolamento Ufficiale del gioco del Zembola.")),
                 0, 1);
    g->addWidget(named(new QPushButton(QStringLiteral("Zembola Gran Premio"), p), "btnDudud"), 1, 0, Qt::AlignTop);
    g->addWidget(THIS_FILE::spiegazione(p, QStringLiteral("Premendo questo pulsante verranno inserite le impostazioni necessarie per "
                                               "gestire una o più squadre nel gioco a Gran Premio (o per gestire un torneo "
                                               "con queste regole).")),
                 1, 1);
    v->addLayout(g);
    v->addStretch();
}

namespace {
namespace THIS_FILE {

// The label is also the storage of the counter: contatore() parses its text, adds or subtracts the
// step and writes it back, and controlli() reads it with toInt(). The text must therefore remain a
// plain number; the year label is the exception, backed by m_anno.
QLabel *etichettaContatore(QWidget *p, const char *nome, const QString &testo, int larghezza = 40)
{
    auto *l = named(new QLabel(testo, p), nome);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setAlignment(Qt::AlignCenter);
    l->setFixedWidth(larghezza);
    return l;
}

// The layout holds the label at index 0, the arrows at 1 and the stretch at 2. creaGenerale()
// relies on this when it inserts a button at index 2.
QHBoxLayout *conSpin(QWidget *p, QLabel *etichetta, const char *spin)
{
    auto *h = new QHBoxLayout;
    h->addWidget(etichetta);
    h->addWidget(named(new UpDown(p), spin));
    h->addStretch();
    return h;
}

// Makes a right-aligned box whose typed keys go through a filter. The length limit is in
// characters: 10 for the credit totals, 6 for the costs per role. The box may still be empty,
// which onOk() handles for the starting credits.
QLineEdit *campoNumero(QWidget *p, const char *nome, const QString &testo, int lunghezza)
{
    auto *t = named(new QLineEdit(testo, p), nome);
    t->setMaxLength(lunghezza);
    t->setAlignment(Qt::AlignRight);
    t->setFixedWidth(70);
    ApplicaFiltroTasti(t, FiltraTastoCifre);
    return t;
}

} // namespace THIS_FILE
} // namespace

// Builds the page with the data that identify the league. Name, season and year together give the
// league's file name in onOk(), which is why carica() locks them for a league that already exists.
void frmSetupLega::creaGenerale(QWidget *p)
{
    auto *g = new QGridLayout(p);
    g->addWidget(new QLabel(QStringLiteral("Nome lega:"), p), 0, 0);
    auto *nome = named(new QLineEdit(QStringLiteral("Nuova Lega"), p), "txtNomeLega");
    nome->setMaxLength(40);
    nome->setToolTip(QStringLiteral("Nome della Lega (non indicare l'anno nel nome!)"));
    ApplicaFiltroTasti(nome, FiltraTastoTesto);
    g->addWidget(nome, 0, 1, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Anno calcistico:"), p), 1, 0);
    auto *anno = THIS_FILE::etichettaContatore(p, "txtAnno", QStringLiteral("2000/2001"), 80);
    anno->setToolTip(QStringLiteral("Anno della Lega"));
    g->addLayout(THIS_FILE::conSpin(p, anno, "UpDown1"), 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Archivio Giocatori:"), p), 2, 0);
    auto *archivio = named(new QComboBox(p), "cmbNomeArchivio");
    archivio->setEditable(true);
    // Pressing Enter on a typed name must not add it to the list, which should hold just the
    // archives found for the chosen year by aggiornaArchivi().
    archivio->setInsertPolicy(QComboBox::NoInsert);
    archivio->setToolTip(QStringLiteral("L'Archivio Giocatori usato."));
    archivio->lineEdit()->setMaxLength(20);
    ApplicaFiltroTasti(archivio->lineEdit(), FiltraTastoNomeFile);
    // Pasted text passes the same filter as typed keys.
    connect(archivio->lineEdit(), &QLineEdit::textEdited, this, [archivio](const QString &testo) {
        // textEdited is emitted for edits by the user and not for setText(), so writing the
        // filtered name back does not call this handler again. The text is replaced only if it
        // differs, because setText() moves the cursor to the end.
        const QString valido = NomeArchivioValido(testo);
        if (valido != testo)
            archivio->lineEdit()->setText(valido);
    });
    auto *arch = new QHBoxLayout;
    arch->addWidget(archivio);
    // Warning shown by aggiornaArchivi() when the chosen year has no archive; hidden until then.
    auto *nessuno = named(new QLabel(QStringLiteral("Nessun Archivio Giocatori  presente!"), p), "Label24");
    nessuno->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
    nessuno->hide();
    arch->addWidget(nessuno);
    arch->addStretch();
    g->addLayout(arch, 2, 1, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Stagione:"), p), 3, 0);
    auto *stagione = THIS_FILE::etichettaContatore(p, "txtStagione", QStringLiteral("1"));
    stagione->setToolTip(QStringLiteral("Edizione della Lega"));
    auto *hs = THIS_FILE::conSpin(p, stagione, "UpDown2");
    auto *mod = named(new QPushButton(QStringLiteral("Mod"), p), "btnModStag");
    mod->setFixedWidth(40);
    // Index 2 lies between the arrows and the stretch added by conSpin(), so the button stays next
    // to the arrows.
    hs->insertWidget(2, mod);
    g->addLayout(hs, 3, 1);
    g->addWidget(new QLabel(QStringLiteral("Numero squadre:"), p), 4, 0);
    auto *squadre = THIS_FILE::etichettaContatore(p, "txtNumeroSquadre", QStringLiteral("8"));
    squadre->setToolTip(QStringLiteral("Numero squadre iniziali"));
    g->addLayout(THIS_FILE::conSpin(p, squadre, "UpDown3"), 4, 1);
    g->addWidget(named(new QPushButton(QStringLiteral("Rinomina"), p), "btnRinomina"), 0, 3);
    auto *aggiungere = named(new QCheckBox(QStringLiteral("E' possibile aggiungere squadre dopo l'inizio"), p), "chkAggiungere");
    aggiungere->setToolTip(QStringLiteral("Abilita la possibilità di aggiungere squadre dopo l'inizio delle competizioni"));
    g->addWidget(aggiungere, 5, 0, 1, 4);
    auto *tutti6 = named(new QCheckBox(QStringLiteral("Utilizza la funzione \"Tutti 6\""), p), "chkTutti6");
    tutti6->setToolTip(QStringLiteral("Abilita l'utilizzo della funzione che assegna 6 ai giocatori delle partite sospese"));
    g->addWidget(tutti6, 6, 0, 1, 4);
    auto *frame = named(new QGroupBox(QStringLiteral("Approssimazioni"), p), "Frame3");
    auto *f = new QVBoxLayout(frame);
    // Radio buttons with the same parent exclude each other. The group box is the parent of this
    // pair, which keeps it separate from any other radio button on the page.
    f->addWidget(named(new QRadioButton(QStringLiteral("Tronca (6.3333=6.333, 6.6667=6.666)"), frame), "optTronca"));
    f->addWidget(named(new QRadioButton(QStringLiteral("Approssima (6.3333=6.333, 6.6667=6.667)"), frame), "optApprossima"));
    g->addWidget(frame, 7, 0, 1, 4);
    g->setRowStretch(8, 1);
    g->setColumnStretch(2, 1);
}

// Builds the page with the squad rules. The two squad options are children of the page itself and
// exclude each other; collega() makes them enable or disable the whole group of role counters.
void frmSetupLega::creaRose(QWidget *p)
{
    auto *v = new QVBoxLayout(p);
    v->addWidget(named(new QRadioButton(QStringLiteral("Rose fisse"), p), "optRoseFisse"));
    v->addWidget(named(new QRadioButton(QStringLiteral("Rose libere (abilitare in caso di utilizzo della Primavera)"), p),
                       "optRoseLibere"));
    auto *rosa = named(new QGroupBox(QStringLiteral("Giocatori in rosa"), p), "fraRosa");
    auto *g = new QGridLayout(rosa);
    const char *ruoli[4] = {"Portieri:", "Difensori:", "Centrocampisti:", "Attaccanti:"};
    for (int r = 0; r < 4; ++r) {
        g->addWidget(new QLabel(QString::fromUtf8(ruoli[r]), rosa), r, 0);
        // Gives UpDown4 to UpDown7 for the roles in order, for example r = 2 gives UpDown6 for the
        // midfielders. contatore() does the reverse calculation from the last digit, so both have
        // to change together.
        const QByteArray spin = "UpDown" + QByteArray::number(4 + r);
        g->addLayout(THIS_FILE::conSpin(rosa, THIS_FILE::etichettaContatore(rosa, THIS_FILE::kRuoliRosa[r], QStringLiteral("1")), spin.constData()), r, 1);
    }
    v->addWidget(rosa);
    auto *extra = new QHBoxLayout;
    extra->addWidget(named(new QCheckBox(QStringLiteral("Limita extracomunitari in rosa a "), p), "chkLimitaExtra"));
    extra->addLayout(THIS_FILE::conSpin(p, THIS_FILE::etichettaContatore(p, "txtMaxExtra", QStringLiteral("1")), "UpDown8"));
    v->addLayout(extra);
    auto *dup = named(new QCheckBox(QStringLiteral("Abilita giocatori duplicati nelle squadre di Lega"), p), "chkDuplicati");
    dup->setToolTip(QStringLiteral("Due fantasquadre possono tesserare lo stesso giocatore contemporaneamente"));
    v->addWidget(dup);
    auto *obbliga = named(new QCheckBox(QStringLiteral("Obbliga svincolo giocatori non più in Serie A"), p), "chkObbligaSvincolo");
    obbliga->setToolTip(QStringLiteral("Prima di acquistare un calciatore si devono svincolare i giocatori trasferiti "
                                       "all'estero o in una serie minore"));
    v->addWidget(obbliga);
    auto *vinc = new QHBoxLayout;
    auto *chkVinc = named(new QCheckBox(QStringLiteral("Limita acquisti e svincoli dopo la data:"), p), "chkVinc");
    chkVinc->setToolTip(QStringLiteral("Avvisa in caso di operazioni effettuate dopo la fine del Calciomercato reale"));
    vinc->addWidget(chkVinc);
    auto *data = named(new QLineEdit(p), "txtData");
    // With this mask text() drops the blanks but keeps the separators: an untouched box reads "//"
    // and not an empty string.
    data->setInputMask(QStringLiteral("99/99/9999"));
    data->setFixedWidth(90);
    vinc->addWidget(data);
    vinc->addStretch();
    v->addLayout(vinc);
    v->addStretch();
}

// Builds the page with the money rules: economy type, credits, recovery percentages and the costs
// per role. The initial values set here are overwritten by MostraDatiLega() as far as the league's
// options call for them.
void frmSetupLega::creaCrediti(QWidget *p)
{
    auto *v = new QVBoxLayout(p);
    auto *normale = named(new QRadioButton(QStringLiteral("Gestione economica normale"), p), "optGestecoNormale");
    normale->setToolTip(QStringLiteral("Gestione economica ad Asta"));
    auto *dudud = named(new QRadioButton(QStringLiteral("Gestione economica Gran Premio"), p), "optGestecoDudud");
    dudud->setToolTip(QStringLiteral("Gestione economica in base ai costi fissi dei giocatori"));
    auto *opzioni = new QHBoxLayout;
    opzioni->addWidget(normale);
    opzioni->addWidget(dudud);
    opzioni->addStretch();
    v->addLayout(opzioni);
    auto *crediti = new QHBoxLayout;
    // Caption name, caption text, box name, initial value and tooltip of each credit box.
    const std::tuple<const char *, const char *, const char *, const char *, const char *> caselle[] = {
        {"Label6_3", "Iniziali:", "txtCreditiIniziali", "240", "Crediti o Fantamiliardi per l'Asta Calciomercato"},
        {"Label6_4", "Crediti totali:", "txtCreditiTotali", "300", "Crediti o Fantamiliardi totali"},
        {"Label6_5", "Minimi:", "txtCreditiMinimi", "1", "Costo minimo di un giocatore"}};
    for (const auto &[etichetta, testo, nome, valore, suggerimento] : caselle) {
        crediti->addWidget(named(new QLabel(QString::fromUtf8(testo), p), etichetta));
        auto *t = THIS_FILE::campoNumero(p, nome, QString::fromUtf8(valore), 10);
        t->setToolTip(QString::fromUtf8(suggerimento));
        crediti->addWidget(t);
    }
    crediti->addStretch();
    v->addLayout(crediti);
    auto *costo0 = named(new QCheckBox(QStringLiteral("Un giocatore viene tesserato a costo 0"), p), "chkCosto0");
    costo0->setToolTip(QStringLiteral("Abilita il tesseramento del terzo portiere a costo zero"));
    v->addWidget(costo0);
    auto *recupera = named(new QCheckBox(QStringLiteral("Recupera crediti giocatori svincolati non più in \"Serie A\""), p), "chkRecupera");
    recupera->setToolTip(QStringLiteral("Recupera una parte del costo di acquisto dei giocatori svincolati e non più in \"Serie A\""));
    v->addWidget(recupera);
    auto *g = new QGridLayout;
    const char *testi[4] = {"Perc. recupero {MINORE}: ", "Perc. recupero {ESTERA}: ", "Perc. recupero {ELIMINATA}: ",
                            "Percentuale recupero: "};
    // Adds one slider row. i picks the texts and names from the tables, riga is the grid row; they
    // differ for the last slider, where i = 3 goes to row 4 because its tick box takes row 3. The
    // label starts at "50%" to match setValue(50), since the handler that updates it is connected
    // later.
    const auto cursore = [&](int i, int riga) {
        g->addWidget(named(new QLabel(QString::fromUtf8(testi[i]), p), THIS_FILE::kSliders[i][2]), riga, 0);
        auto *s = named(new QSlider(Qt::Horizontal, p), THIS_FILE::kSliders[i][0]);
        s->setRange(0, 100);
        s->setValue(50);
        s->setFixedWidth(200);
        g->addWidget(s, riga, 1);
        g->addWidget(named(new QLabel(QStringLiteral("50%"), p), THIS_FILE::kSliders[i][1]), riga, 2);
    };
    for (int i = 0; i < 3; ++i)
        cursore(i, i);
    v->addLayout(g);
    auto *tutti = named(new QCheckBox(QStringLiteral("Recupera crediti giocatori svincolati ancora in \"Serie A\""), p), "chkRecuperaTutti");
    tutti->setToolTip(QStringLiteral("Recupera una parte del costo di acquisto dei giocatori svincolati e ancora in \"Serie A\""));
    // The grid is already in the page's layout, but items can still be added to it. Keeping the
    // second tick box in the same grid lines up the fourth slider with the other three.
    g->addWidget(tutti, 3, 0, 1, 3);
    cursore(3, 4);
    auto *eccesso = named(new QCheckBox(QStringLiteral("Arrotonda Recupero Crediti per eccesso"), p), "chkArrotondaPerEccesso");
    eccesso->setToolTip(QStringLiteral("Arrotonda il valore dei crediti recuperati per eccesso (es: costo 3 crediti, recupero 2 crediti)"));
    v->addWidget(eccesso);

    auto *tabs = named(new QTabWidget(p), "SSActiveTabs2");
    // The pages differ in title, frame name, caption and box names, so one loop builds them all.
    // The frame names are those collega() uses to disable a whole page of costs.
    const std::tuple<const char *, const char *, const char *, const char *const *> schede[] = {
        {"Mercato Libero", "Frame4", "Costo di acquisto giocatore al Mercato Libero", THIS_FILE::kCosti},
        {"Prestito", "Frame1", "Costo di tesseramento giocatore in prestito/Lista infortunati", THIS_FILE::kPrestiti},
        {"Lista Infortunati", "Frame5", "Costo di inserimento giocatore in Lista Infortunati", THIS_FILE::kInfortunati}};
    const char *ruoli[4] = {"Portieri:", "Difensori:", "Centrocampisti:", "Attaccanti:"};
    for (const auto &[titolo, nomeFrame, didascalia, caselleCosto] : schede) {
        auto *pagina = new QWidget(tabs);
        auto *vp = new QVBoxLayout(pagina);
        auto *frame = named(new QGroupBox(QString::fromUtf8(didascalia), pagina), nomeFrame);
        auto *fg = new QGridLayout(frame);
        for (int r = 0; r < 4; ++r) {
            // Sets the roles out in two rows of two, each as a caption followed by a box. For r =
            // 3 the caption goes to row 1, column 2 and the box to row 1, column 3.
            fg->addWidget(new QLabel(QString::fromUtf8(ruoli[r]), frame), r / 2, (r % 2) * 2);
            fg->addWidget(THIS_FILE::campoNumero(frame, caselleCosto[r], QStringLiteral("5"), 6), r / 2, (r % 2) * 2 + 1);
        }
        vp->addWidget(frame);
        // The single-cost option concerns the injured list alone. It sits outside the frame, so
        // disabling Frame5 does not reach it and it has its own entry in the list in collega().
        if (QLatin1String(nomeFrame) == QLatin1String("Frame5"))
            vp->addWidget(named(new QCheckBox(QStringLiteral("Unico costo per Lista Infortunati"), pagina), "chkLINoPrestito"));
        vp->addStretch();
        tabs->addTab(pagina, QString::fromUtf8(titolo));
    }
    v->addWidget(tabs);
}

// Connects the controls by name, once, from the constructor. Signals fired by setChecked() or
// setValue() run the same handlers as a click, so loading a league or applying a preset goes
// through these rules as well.
void frmSetupLega::collega()
{
    // toggled reports changes of state and not clicks. Setting a box to the state it already has
    // runs nothing, which is why MostraDatiLega() sets some dependants directly.
    const auto suCambio = [this](const char *nome, std::function<void(bool)> azione) {
        connect(qobject_cast<QAbstractButton *>(m_controlli.value(QLatin1String(nome))), &QAbstractButton::toggled, this,
                std::move(azione));
    };
    // Every name passed here must be in m_controlli: value() returns null for an unknown one and
    // the call on it would crash.
    const auto abilita = [this](const QList<const char *> &nomi, bool si) {
        for (const char *n : nomi)
            m_controlli.value(QLatin1String(n))->setEnabled(si);
    };
    const QList<const char *> recupero = {"Label18", "Label22", "Label25", "txtPercRecuperoMin", "txtPercRecuperoEst",
                                          "txtPercRecuperoElim", "sldRecuperaMin", "sldRecuperaEst", "sldRecuperaEliminata"};
    const QList<const char *> recuperoTutti = {"Label23", "txtPercRecuperoTutti", "sldRecuperaTutti"};
    // What the fixed-cost economy switches off: the minimum credit, recovery, the three cost pages
    // and their options. Starting and total credits are not in it and remain editable. The
    // handlers capture these local lists by copy, because they run long after this method has
    // returned.
    const QList<const char *> economia = QList<const char *>{"Label6_5", "txtCreditiMinimi", "chkCosto0", "chkRecupera",
                                                             "chkRecuperaTutti", "chkArrotondaPerEccesso", "Frame4", "Frame1",
                                                             "Frame5", "chkLINoPrestito"}
                                         + recupero + recuperoTutti;
    // An option acts only when it is the one selected.
    suCambio("optGestecoDudud", [=](bool scelta) {
        if (scelta)
            abilita(economia, false);
    });
    suCambio("optGestecoNormale", [=](bool scelta) {
        if (scelta)
            abilita(economia, true);
    });
    suCambio("chkRecupera", [=](bool t) { abilita(recupero, t); });
    suCambio("chkRecuperaTutti", [=](bool t) { abilita(recuperoTutti, t); });
    // Squad sizes per role make sense for fixed squads. Disabling the group box disables the
    // counters and arrows inside it, while their values stay in the labels.
    suCambio("optRoseFisse", [this](bool scelta) {
        if (scelta)
            m_controlli.value(QStringLiteral("fraRosa"))->setEnabled(true);
    });
    suCambio("optRoseLibere", [this](bool scelta) {
        if (scelta)
            m_controlli.value(QStringLiteral("fraRosa"))->setEnabled(false);
    });
    suCambio("chkLimitaExtra", [=](bool t) { abilita({"txtMaxExtra", "UpDown8"}, t); });
    suCambio("chkVinc", [=](bool t) { abilita({"txtData"}, t); });
    for (const auto &s : THIS_FILE::kSliders) {
        // Looked up once and captured, so each movement of the slider just writes the text: 35
        // becomes "35%".
        QLabel *valore = c<QLabel>(s[1]);
        connect(c<QSlider>(s[0]), &QSlider::valueChanged, this,
                [valore](int v) { valore->setText(QString::number(v) + u'%'); });
    }
    // The season counter runs from 1 to 99.
    contatore("UpDown2", 1, 1, 99);
    // The number of teams is a byte of the settings row.
    contatore("UpDown3", 1, 1, 255);
    for (int r = 0; r < 4; ++r) {
        const QByteArray spin = "UpDown" + QByteArray::number(4 + r);
        contatore(spin.constData(), 1, 1, 99);
    }
    // Unlike the other counters this one may reach 0, which means no such player allowed. No limit
    // at all is a different state, given by the unticked chkLimitaExtra and by -1 in the record.
    contatore("UpDown8", 1, 0, 99);
    auto *anno = qobject_cast<UpDown *>(m_controlli.value(QStringLiteral("UpDown1")));
    // The year does not use contatore() because its label shows a formatted season and not a
    // number. The value lives in m_anno, and each step has to refresh both the label and the list
    // of archives, which depends on the year.
    const auto cambiaAnno = [this](int passo) {
        // A year below 0 names no archive.
        if (m_anno + passo < 0)
            return;
        // The sum is computed as int and narrowed back to the type of the field.
        m_anno = qint16(m_anno + passo);
        c<QLabel>("txtAnno")->setText(FormatStagione(m_anno));
        aggiornaArchivi();
    };
    connect(anno, &UpDown::up, this, [cambiaAnno] { cambiaAnno(1); });
    connect(anno, &UpDown::down, this, [cambiaAnno] { cambiaAnno(-1); });
    connect(c<QPushButton>("btnKRV"), &QPushButton::clicked, this, [this] { onPreset(false); });
    connect(c<QPushButton>("btnDudud"), &QPushButton::clicked, this, [this] { onPreset(true); });
    connect(c<QPushButton>("btnCopiaLega"), &QPushButton::clicked, this, &frmSetupLega::onCopiaLega);
    connect(c<QPushButton>("btnRinomina"), &QPushButton::clicked, this, [this] { onRinomina(false); });
    connect(c<QPushButton>("btnModStag"), &QPushButton::clicked, this, [this] { onRinomina(true); });
}

// Ties a pair of arrows to its label. The bounds are tested before the step is applied, so they
// hold exactly because every call passes a step of 1: 98 goes to 99 and a further click does
// nothing. A larger step could jump past the limit.
void frmSetupLega::contatore(const char *nome, int passo, int minimo, int massimo)
{
    auto *spin = qobject_cast<UpDown *>(m_controlli.value(QLatin1String(nome)));
    // The counter label sits just before its arrows.
    QLabel *etichetta = nullptr;
    const QByteArray n(nome);
    if (n == "UpDown2")
        etichetta = c<QLabel>("txtStagione");
    else if (n == "UpDown3")
        etichetta = c<QLabel>("txtNumeroSquadre");
    else if (n == "UpDown8")
        etichetta = c<QLabel>("txtMaxExtra");
    else
        etichetta = c<QLabel>(THIS_FILE::kRuoliRosa[n.right(1).toInt() - 4]);
    // The label pointer and the limits are captured by value, as the parameters are gone when the
    // arrow is clicked. The current number is read from the label each time, so values written by
    // MostraDatiLega() are picked up.
    connect(spin, &UpDown::up, this, [=] {
        const int v = etichetta->text().toInt();
        if (v < massimo)
            etichetta->setText(QString::number(v + passo));
    });
    connect(spin, &UpDown::down, this, [=] {
        const int v = etichetta->text().toInt();
        if (v > minimo)
            etichetta->setText(QString::number(v - passo));
    });
}

// Refills the archive list for m_anno, which must be updated before the call. The previous choice
// is lost: the first archive is selected, or a default name is typed in if there are none.
void frmSetupLega::aggiornaArchivi()
{
    QStringList archivi = ElencaArchiviStagione(m_db.cartellaDati(), m_ui, m_anno);
    // The first entry of the returned list is not offered as an archive. removeFirst() needs at
    // least one element, so the list must never come back empty; onCopiaLega() relies on the same
    // thing.
    archivi.removeFirst();
    QComboBox *combo = c<QComboBox>("cmbNomeArchivio");
    combo->clear();
    combo->addItems(archivi);
    const bool nessuno = archivi.isEmpty();
    // Without an archive of the year the name stays typed in: the creation makes the archive.
    if (nessuno)
        combo->setEditText(QStringLiteral("SerieA"));
    else
        combo->setCurrentIndex(0);
    c<QLabel>("Label24")->setVisible(nessuno);
}

// Runs when txtIDLega changes. -1 loads the open league for editing and -2 prepares a new one;
// other values, including text that is not a number and so reads as 0, leave the window as it is.
void frmSetupLega::carica()
{
    const int modo = m_txtIDLega->text().trimmed().toInt();
    if (modo == -1) {
        // The window loads under the hourglass; it shows the normal pointer when it appears.
        MouseAttesa(m_ui);
        // Starts from an empty record so that nothing is carried over. Season and name are filled
        // in before LeggiLega() receives it.
        m_lega = cLega{};
        m_lega.Stagione = quint8(m_txtS->text().trimmed().toInt());
        m_lega.Nome = m_txtNL->text().trimmed();
        LeggiLega(m_db, m_lega);
        MostraDatiLega();
        // Name, season and year make up the file name of an existing league, so they change
        // through the rename buttons and not here. The archive, the number of teams, the presets
        // and the continuation are locked as well.
        for (const char *bloccato : {"txtNomeLega", "cmbNomeArchivio", "txtNumeroSquadre", "UpDown3", "txtAnno", "UpDown1",
                                     "txtStagione", "UpDown2", "btnKRV", "btnDudud", "btnCopiaLega", "cmbLega"})
            m_controlli.value(QLatin1String(bloccato))->setEnabled(false);
        c<QPushButton>("btnRinomina")->show();
        c<QPushButton>("btnModStag")->show();
        // Takes the automatic page off the window, after which the remaining tabs move down by one
        // index. removeTab() does not delete the page, so the names of its controls in m_controlli
        // still point to living widgets.
        m_tabs->removeTab(0);
    } else if (modo == -2) {
        // Renaming acts on the open league, so its buttons have no use while a new one is being
        // described.
        c<QPushButton>("btnRinomina")->hide();
        c<QPushButton>("btnModStag")->hide();
        CreaLegaDefault(m_lega, oggi);
        MostraDatiLega();
        QComboBox *leghe = c<QComboBox>("cmbLega");
        leghe->clear();
        const QList<InfoLega> &elenco = m_db.ElencoLeghe();
        // Starts at 1, leaving entry 0 of the list out of the choice. Each item stores its index
        // in the full list as data: the first item shown carries 1, not 0. onCopiaLega() uses that
        // number to find the league again.
        for (qsizetype i = 1; i < elenco.size(); ++i)
            leghe->addItem(VoceLegaDaCopiare(elenco[i]), int(i));
        // Selecting -1 in an empty combo box makes currentIndex() negative, the case onCopiaLega()
        // tests for.
        leghe->setCurrentIndex(leghe->count() > 0 ? 0 : -1);
        // The season continuation belongs to another part of the program; without it, or
        // without a league to continue, the button stays off.
        c<QPushButton>("btnCopiaLega")->setEnabled(bool(ContinuaLega) && leghe->count() > 0);
    }
}

// Copies m_lega into the controls. The order counts: the year comes before the archive name,
// because changing it rebuilds the list, and the economy option comes before the recovery boxes,
// because selecting the normal one enables all their dependants.
void frmSetupLega::MostraDatiLega()
{
    const cLega &l = m_lega;
    c<QLineEdit>("txtNomeLega")->setText(l.Nome.trimmed());
    m_anno = l.AnnoArchivio;
    QLabel *anno = c<QLabel>("txtAnno");
    // The archives are read again only if the season shown changes. When the league's year matches
    // the initial label, the list is not read here and the combo box can still be empty, a case
    // handled below.
    if (anno->text() != FormatStagione(m_anno)) {
        anno->setText(FormatStagione(m_anno));
        aggiornaArchivi();
    }
    c<QLabel>("txtNumeroSquadre")->setText(QString::number(l.NumeroSquadre));
    QComboBox *archivio = c<QComboBox>("cmbNomeArchivio");
    // MatchFixedString compares whole names without regard to case.
    const int trovato = archivio->findText(l.nomearchivio.trimmed(), Qt::MatchFixedString);
    // A name found is selected. With an empty list the league's own name is typed in, replacing
    // any default text. If there are archives but not this one, the current selection is left
    // alone.
    if (trovato >= 0)
        archivio->setCurrentIndex(trovato);
    else if (archivio->count() == 0)
        archivio->setEditText(l.nomearchivio.trimmed());
    c<QCheckBox>("chkAggiungere")->setChecked(l.PossibileAggiungereSquadre);
    c<QCheckBox>("chkTutti6")->setChecked(l.UtilizzaTutti6);
    c<QRadioButton>(l.Approssima ? "optApprossima" : "optTronca")->setChecked(true);
    c<QLabel>("txtStagione")->setText(QString::number(l.Stagione));
    c<QRadioButton>(l.RoseLibere ? "optRoseLibere" : "optRoseFisse")->setChecked(true);
    // With free squads the counters are not loaded and keep what they showed before.
    if (!l.RoseLibere) {
        const int rosa[4] = {l.GiocatoriInRosaP, l.GiocatoriInRosaD, l.GiocatoriInRosaC, l.GiocatoriInRosaA};
        for (int r = 0; r < 4; ++r)
            c<QLabel>(THIS_FILE::kRuoliRosa[r])->setText(QString::number(rosa[r]));
    }
    // -1 in the record stands for no limit. It goes to the tick box and never to the counter,
    // whose range starts at 0.
    c<QCheckBox>("chkLimitaExtra")->setChecked(l.MaxExtracomunitari != -1);
    if (l.MaxExtracomunitari != -1)
        c<QLabel>("txtMaxExtra")->setText(QString::number(l.MaxExtracomunitari));
    c<QCheckBox>("chkDuplicati")->setChecked(l.GiocatoriDuplicati);
    c<QCheckBox>("chkObbligaSvincolo")->setChecked(l.ObbligaSvincolo);
    c<QCheckBox>("chkVinc")->setChecked(l.VincoloML);
    // Set directly because toggled does not fire if the box already had this state; otherwise the
    // date of a league without the limit would stay editable.
    c<QLineEdit>("txtData")->setEnabled(l.VincoloML);
    if (l.VincoloML)
        c<QLineEdit>("txtData")->setText(TestoData(l.VincoloData));
    c<QRadioButton>(l.GestioneEconomicaStileGazzetta ? "optGestecoDudud" : "optGestecoNormale")->setChecked(true);
    // These values belong to the normal economy; with fixed costs the boxes keep their earlier
    // contents.
    if (!l.GestioneEconomicaStileGazzetta) {
        c<QCheckBox>("chkCosto0")->setChecked(l.UnGiocatoreCosto0);
        const qint32 costi[4] = {l.CostoAcquistoP, l.CostoAcquistoD, l.CostoAcquistoC, l.CostoAcquistoA};
        for (int r = 0; r < 4; ++r)
            c<QLineEdit>(THIS_FILE::kCosti[r])->setText(QString::number(costi[r]));
    }
    c<QLineEdit>("txtCreditiIniziali")->setText(QString::number(l.CreditiIniziali));
    c<QLineEdit>("txtCreditiTotali")->setText(QString::number(l.CreditiTotali));
    c<QLineEdit>("txtCreditiMinimi")->setText(QString::number(l.UnitaMinimaCrediti));
    c<QCheckBox>("chkRecupera")->setChecked(l.RecuperaCrediti);
    // The sliders are moved only when recovery is on, so a league without it shows the percentages
    // already there. Their labels follow through valueChanged.
    if (l.RecuperaCrediti) {
        c<QSlider>("sldRecuperaMin")->setValue(l.PercentualeRecupero);
        c<QSlider>("sldRecuperaEst")->setValue(l.PercentualeRecuperoEstero);
        c<QSlider>("sldRecuperaEliminata")->setValue(l.PercentualeRecuperoEliminata);
    }
    c<QCheckBox>("chkRecuperaTutti")->setChecked(l.RecuperaCreditiTutti);
    if (l.RecuperaCreditiTutti)
        c<QSlider>("sldRecuperaTutti")->setValue(l.PercentualeRecuperoTutti);
    // A box left unticked from the start still shows its dependants off.
    if (!l.RecuperaCrediti)
        for (const char *n : {"Label18", "Label22", "Label25", "txtPercRecuperoMin", "txtPercRecuperoEst",
                               "txtPercRecuperoElim", "sldRecuperaMin", "sldRecuperaEst", "sldRecuperaEliminata"})
            m_controlli.value(QLatin1String(n))->setEnabled(false);
    if (!l.RecuperaCreditiTutti)
        for (const char *n : {"Label23", "txtPercRecuperoTutti", "sldRecuperaTutti"})
            m_controlli.value(QLatin1String(n))->setEnabled(false);
    // Same reason as for the recovery boxes: an untouched tick box sends no signal, so the counter
    // and its arrows are switched off here.
    if (l.MaxExtracomunitari == -1) {
        c<QLabel>("txtMaxExtra")->setEnabled(false);
        m_controlli.value(QStringLiteral("UpDown8"))->setEnabled(false);
    }
    c<QCheckBox>("chkArrotondaPerEccesso")->setChecked(l.ArrotondaPerEccesso);
    c<QCheckBox>("chkLINoPrestito")->setChecked(l.LINoPrestito);
    // Arranged in role order to match the name tables, so that one index serves both record and
    // controls.
    const qint32 prestiti[4] = {l.CostoPrestitoP, l.CostoPrestitoD, l.CostoPrestitoC, l.CostoPrestitoA};
    const qint32 infortunati[4] = {l.CostoInfortunatoP, l.CostoInfortunatoD, l.CostoInfortunatoC, l.CostoInfortunatoA};
    for (int r = 0; r < 4; ++r) {
        c<QLineEdit>(THIS_FILE::kPrestiti[r])->setText(QString::number(prestiti[r]));
        c<QLineEdit>(THIS_FILE::kInfortunati[r])->setText(QString::number(infortunati[r]));
    }
}

// Takes a snapshot of the window without checking or changing anything. Credits, costs and the
// date are passed on as text, so an empty box remains distinguishable from 0 when
// LegaDaControlli() gets them.
ControlliLega frmSetupLega::controlli() const
{
    ControlliLega k;
    k.txtNomeLega = c<QLineEdit>("txtNomeLega")->text();
    // Taken from the member, because the label holds the season as formatted text.
    k.annoArchivio = m_anno;
    // Filtered again at the reading point: the edit handler covers changes by the user, while
    // names put in by code do not pass through it.
    k.cmbNomeArchivio = NomeArchivioValido(c<QComboBox>("cmbNomeArchivio")->currentText().trimmed());
    k.txtStagione = c<QLabel>("txtStagione")->text().toInt();
    k.txtNumeroSquadre = c<QLabel>("txtNumeroSquadre")->text().toInt();
    k.chkAggiungere = c<QCheckBox>("chkAggiungere")->isChecked();
    k.chkTutti6 = c<QCheckBox>("chkTutti6")->isChecked();
    k.optApprossima = c<QRadioButton>("optApprossima")->isChecked();
    // Derived from the opposite button, so if neither option is selected the squads count as free.
    k.optRoseLibere = !c<QRadioButton>("optRoseFisse")->isChecked();
    for (int r = 0; r < 4; ++r)
        k.txtGiocatoriInRosa[r] = c<QLabel>(THIS_FILE::kRuoliRosa[r])->text().toInt();
    k.chkLimitaExtra = c<QCheckBox>("chkLimitaExtra")->isChecked();
    k.txtMaxExtra = c<QLabel>("txtMaxExtra")->text().toInt();
    k.chkDuplicati = c<QCheckBox>("chkDuplicati")->isChecked();
    k.chkObbligaSvincolo = c<QCheckBox>("chkObbligaSvincolo")->isChecked();
    k.chkVinc = c<QCheckBox>("chkVinc")->isChecked();
    k.txtData = c<QLineEdit>("txtData")->text();
    k.optGestecoDudud = c<QRadioButton>("optGestecoDudud")->isChecked();
    k.txtCreditiIniziali = c<QLineEdit>("txtCreditiIniziali")->text();
    k.txtCreditiTotali = c<QLineEdit>("txtCreditiTotali")->text();
    k.txtCreditiMinimi = c<QLineEdit>("txtCreditiMinimi")->text();
    k.chkCosto0 = c<QCheckBox>("chkCosto0")->isChecked();
    for (int r = 0; r < 4; ++r) {
        k.txtCosto[r] = c<QLineEdit>(THIS_FILE::kCosti[r])->text();
        k.txtPrest[r] = c<QLineEdit>(THIS_FILE::kPrestiti[r])->text();
        k.txtCostoInf[r] = c<QLineEdit>(THIS_FILE::kInfortunati[r])->text();
    }
    k.chkRecupera = c<QCheckBox>("chkRecupera")->isChecked();
    // Index order is that of kSliders: lower division, abroad, eliminated. The fourth slider has
    // its own field.
    for (int i = 0; i < 3; ++i)
        k.sldRecupera[i] = c<QSlider>(THIS_FILE::kSliders[i][0])->value();
    k.chkRecuperaTutti = c<QCheckBox>("chkRecuperaTutti")->isChecked();
    k.sldRecuperaTutti = c<QSlider>("sldRecuperaTutti")->value();
    k.chkArrotondaPerEccesso = c<QCheckBox>("chkArrotondaPerEccesso")->isChecked();
    k.chkLINoPrestito = c<QCheckBox>("chkLINoPrestito")->isChecked();
    return k;
}

// Closes without keeping the changes made in the window's level. Hiding a modal dialog ends
// exec(), so the return value has to be written before it; callers read the hidden fields and not
// the result of exec(). Also used when saving or renaming does not go through.
void frmSetupLega::chiudiComeAnnulla()
{
    m_txtRetval->setText(QStringLiteral("0"));
    if (m_livello)
        m_livello->Annulla();
    m_livello.reset();
    hide();
}

void frmSetupLega::annullamento()
{
    // Left on for the caller's work; the caller puts the normal pointer back.
    MouseAttesa(m_ui);
    chiudiComeAnnulla();
}

// Turns the controls into m_lega and then takes one of two paths. Mode -1 updates the open league
// and confirms the level; otherwise a new league file is created. A validation error or a refused
// question returns early with the window still open and its level intact.
void frmSetupLega::onOk()
{
    ControlliLega k = controlli();
    // An empty starting credit box reads 0 from now on.
    if (!k.optGestecoDudud && k.txtCreditiIniziali.trimmed().isEmpty()) {
        // The value is written both to the box and to the snapshot, because the snapshot was taken
        // before and would still hold the empty text.
        c<QLineEdit>("txtCreditiIniziali")->setText(QStringLiteral("0"));
        k.txtCreditiIniziali = QStringLiteral("0");
    }
    // A returned text means the data were refused. It is shown and the user can correct the
    // controls and press OK again.
    if (const std::optional<QString> errore = LegaDaControlli(k, m_lega))
        return m_ui.information(*errore);

    if (m_txtIDLega->text().trimmed().toInt() == -1) {
        // The update runs in a level of its own, inside the one held by the window. If it fails,
        // the window's level is rolled back too and the window closes as if cancelled.
        if (!InLivelloProprio(m_db, QStringLiteral("frmSetupLega"), [&] {
                AggiornaLega(m_db, m_lega);
                return true;
            }))
            return chiudiComeAnnulla();
        // The outer level is confirmed after the inner update has succeeded. This path leaves
        // txtRetval alone: MostraImpostazioniLega() reports renames, not plain saves.
        if (m_livello)
            m_livello->Conferma();
        m_livello.reset();
        MouseNormale(m_ui);
        hide();
        return;
    }

    // The file name is derived from name, season and year, so two leagues clash only when the
    // names built from these match. The checks that follow work on this name.
    const QString file = NomeFileLegaDaImpostazioni(m_lega.Nome, m_lega.Stagione, m_lega.AnnoArchivio);
    // Creating the file over the league now open is refused outright, before the overwrite
    // question. Folders are left out of the comparison, and case is ignored because file names on
    // Windows do not distinguish it.
    if (m_db.legaAperta() && NomeFileNudo(m_db.FileLegaCorrente()).compare(file, Qt::CaseInsensitive) == 0)
        return m_ui.exclamation(QStringLiteral("Non è possibile creare una nuova lega con lo stesso nome di quella al "
                                               "momento caricata."));
    // Kept for later: once the user has agreed, the same flag tells CreaFileNuovaLega() that a
    // file of that name exists.
    const bool esiste = EsisteFileLegaInData(m_db.cartellaDati(), file);
    if (esiste) {
        ui::Box domanda;
        domanda.text = QStringLiteral("Una lega con questo nome è già presente: se vuoi sovrascriverla allora premi \"Si\", "
                                      "altrimenti premi \"No\" e cambia il nome della nuova lega.");
        domanda.buttons = ui::Buttons::YesNo;
        domanda.icon = ui::Icon::Question;
        if (m_ui.message(domanda) != ui::Answer::Yes)
            return;
    }
    MouseInAttesa attesa(m_ui);
    // Nothing was written in the window's level: it goes before the open league is closed.
    if (m_livello)
        m_livello->Annulla();
    m_livello.reset();
    const bool creata = CreaFileNuovaLega(m_db, m_lega, esiste);
    // The window closes in both cases. A failure reaches the caller as "0" in txtRetval, which
    // MostraNuovaLega() turns into false.
    m_txtRetval->setText(creata ? QStringLiteral("1") : QStringLiteral("0"));
    hide();
}

// Continues an old league into the next season: it finds the next year's archives, lets the user
// pick one, gathers the old and new file names and hands them to ContinuaLega. Until the old file
// has been verified, each early return leaves the window and its level as they were.
void frmSetupLega::onCopiaLega()
{
    QComboBox *leghe = c<QComboBox>("cmbLega");
    if (!ContinuaLega || leghe->currentIndex() < 0)
        return;
    // The combo item holds the index in the full list, not its own position. The entry is copied,
    // so it stays usable whatever happens to the list during the following calls.
    const InfoLega vecchia = m_db.ElencoLeghe().value(leghe->currentData().toInt());
    const qint16 anno = AnnoArchivioSuccessivo(vecchia.AnnoArchivio);
    QStringList archivi = ElencaArchiviStagione(m_db.cartellaDati(), m_ui, anno);
    archivi.removeFirst();
    if (archivi.isEmpty()) {
        // Where an archive of that year comes from: a copy of the old one, brought up to date
        // by the downloads once the league is continued.
        m_ui.exclamation(
            QStringLiteral("Non vi sono Archivi Giocatori disponibili nell'anno ") + FormatStagione(anno)
            + QStringLiteral(" per continuare la Lega.\n\nPer averne uno, aprire la lega da continuare e duplicarne "
                             "l'archivio per l'anno ")
            + FormatStagione(anno)
            + QStringLiteral(" (File > Archivio Giocatori > Duplica...); dopo la continuazione, le rose e i voti "
                             "della nuova stagione si scaricano e si importano con File > Aggiorna..."));
        return;
    }
    DomandaSelezione domanda;
    domanda.richiesta = QStringLiteral("Seleziona l'Archivio Giocatori da usare per la nuova Lega:");
    // Each choice carries its index as its identifier, so the answer can be used directly as a
    // position in archivi.
    for (int i = 0; i < archivi.size(); ++i)
        domanda.voci.append({archivi[i], i});
    const std::optional<qint32> scelto = ScegliVoce(m_placement, m_ui, this, domanda);
    // No answer means the user gave up. The upper bound is tested before the answer is used as an
    // index.
    if (!scelto || *scelto >= archivi.size())
        return;
    const QString archivio = archivi[*scelto].trimmed();
    ContinuazioneLega dati;
    dati.fileLega = vecchia.FileLega;
    dati.fileArchivio = vecchia.FileArchivio;
    dati.nuovoFileArchivio = NomeFileArchivio(anno, archivio);
    // The new league's file carries the same year as its archive (99 is followed by 0).
    dati.nuovoFileLega = NomeFileLegaDaImpostazioni(vecchia.Nome.trimmed(), qint16(vecchia.Stagione + 1), anno);
    dati.nome = vecchia.Nome;
    dati.nomeArchivio = archivio;
    dati.stagione = qint16(vecchia.Stagione + 1);
    dati.anno = anno;
    if (EsisteFileLegaInData(m_db.cartellaDati(), dati.nuovoFileLega)) {
        ui::Box domanda;
        domanda.text = QStringLiteral("Una lega con questo nome è già presente: se vuoi sovrascriverla allora premi \"Si\" "
                                      "altrimenti premi \"No\".");
        domanda.buttons = ui::Buttons::YesNo;
        domanda.icon = ui::Icon::Question;
        if (m_ui.message(domanda) != ui::Answer::Yes)
            return;
    }
    MouseInAttesa attesa(m_ui);
    // Checked while the window's level is still in place: if the old league cannot be loaded, the
    // user is told and can go on working in the window.
    if (!m_db.VerificaFileLega(vecchia.FileLega)) {
        m_ui.critical(QStringLiteral("Non è stato possibile caricare la Lega da continuare, probabilmente per mancanza del "
                                     "file di Archivio Giocatori. E' possibile provare a recuperare un backup."));
        return;
    }
    // Given up before the continuation runs. If that then fails, the window stays open with
    // m_livello null, and a later cancel or OK skips the level steps.
    if (m_livello)
        m_livello->Annulla();
    m_livello.reset();
    if (ContinuaLega(dati)) {
        m_txtRetval->setText(QStringLiteral("1"));
        // Lets the caller tell a continued league from a newly created one, since txtRetval is "1"
        // for both.
        m_daContinuazione = true;
        m_db.setFileLegaCorrente(THIS_FILE::kPrefissoData + dati.nuovoFileLega);
        hide();
        return;
    }
    m_ui.critical(QStringLiteral("Errore nella continuazione della lega."));
}

// Changes the season when stagione is true, otherwise the name. The part not being changed is read
// from the window and passed along, because the file name depends on name, season and year
// together.
void frmSetupLega::onRinomina(bool stagione)
{
    DomandaNome domanda;
    domanda.titolo = stagione ? QStringLiteral("Stagione") : QStringLiteral("Nome Lega");
    domanda.richiesta = stagione ? QStringLiteral("Inserire la nuova stagione della lega:")
                                 : QStringLiteral("Inserire il nuovo nome della Lega:");
    // A name has the same limit of 40 characters as txtNomeLega; a season may have up to 3.
    domanda.lunghezzaMassima = stagione ? 3 : 40;
    domanda.testo = stagione ? c<QLabel>("txtStagione")->text() : c<QLineEdit>("txtNomeLega")->text();
    const std::optional<QString> scritto = ChiediNome(m_placement, m_ui, this, domanda);
    if (!scritto)
        return;
    const QString testo = *scritto;
    const EsitoCambioLega esito =
        stagione ? CambiaStagioneLegaAperta(m_db, c<QLineEdit>("txtNomeLega")->text(), testo, m_anno)
                 : RinominaLegaAperta(m_db, testo, qint16(c<QLabel>("txtStagione")->text().toInt()), m_anno);
    // There are three outcomes. An error text is shown and the window stays open; no error but
    // nothing done closes it as a cancel; success goes on to publish the new names.
    if (!esito.errore.isEmpty())
        return m_ui.exclamation(esito.errore);
    if (!esito.fatto)
        return chiudiComeAnnulla();
    if (stagione)
        m_txtS->setText(QString::number(esito.stagione));
    else
        m_txtNL->setText(esito.nome);
    // A non-empty new file name is what tells MostraImpostazioniLega() that a rename took place,
    // so it must be set on success alone and before the window is hidden.
    m_txtRenameNew->setText(esito.fileNuovo);
    m_txtRenameOld->setText(esito.fileVecchio);
    // The level is confirmed, not rolled back. Other edits still pending in the controls are not
    // collected here: controlli() is not called on this path.
    if (m_livello)
        m_livello->Conferma();
    m_livello.reset();
    hide();
}

// Fills the controls from a preset and saves nothing: the values reach the record when OK is
// pressed, after any changes by hand. Backing out of the choice of official rules leaves the
// controls untouched.
void frmSetupLega::onPreset(bool granPremio)
{
    if (granPremio) {
        MouseInAttesa attesa(m_ui);
        ApplicaPreset(this, PresetLegaGranPremio());
        m_ui.information(QStringLiteral("Sono state definite tutte le impostazioni secondo il Zembola Gran Premio. Ora puoi "
                                        "modificare manualmente quello che preferisci."));
        return;
    }
    const std::optional<int> anno = ScegliRegolamentoUfficiale(m_placement, m_ui, this);
    if (!anno)
        return;
    // Answers above 3 share the last preset: 2 stays 2, while 5 becomes 3.
    ApplicaPreset(this, PresetLegaUfficiale(std::min(*anno, 3)));
    m_ui.information(QStringLiteral("Sono state definite tutte le impostazioni secondo il Regolamento Ufficiale da te "
                                    "scelto. Ora puoi modificare manualmente quello che preferisci."));
}

// Opens the window for a new league. The first part of the result says whether a league was
// created or continued, the second whether it came from a continuation. If the window has no level
// to work in, a default result is returned without showing it.
EsitoFinestraNuovaLega MostraNuovaLega(LeagueDb &db, SmartDialogs &placement,
                                       const std::function<bool(const ContinuazioneLega &)> &continua, QWidget *parent)
{
    frmSetupLega finestra(db, placement, parent);
    if (!finestra.livelloAperto())
        return {};
    // Must come before the mode is set: carica() runs at once and enables the continue button
    // according to whether this function is present.
    finestra.ContinuaLega = continua;
    finestra.txtIDLega()->setText(QStringLiteral("-2"));
    finestra.exec();
    return {finestra.txtRetval()->text() == u"1", finestra.daContinuazione()};
}

// Opens the settings of the current league. True means that its file was renamed, by name or by
// season, so the caller can react to the new file; saving other settings, cancelling and failing
// to open all give false.
bool MostraImpostazioniLega(LeagueDb &db, SmartDialogs &placement, QWidget *parent)
{
    frmSetupLega finestra(db, placement, parent);
    if (!finestra.livelloAperto())
        return false;
    // Name and season go in first, since the -1 written below loads the league immediately from
    // these two fields.
    finestra.txtNL()->setText(db.NomeLegaCorrente());
    finestra.txtS()->setText(QString::number(db.StagioneLegaCorrente()));
    finestra.txtIDLega()->setText(QStringLiteral("-1"));
    finestra.exec();
    return !finestra.txtRenameNew()->text().trimmed().isEmpty();
}

} // namespace qvr
