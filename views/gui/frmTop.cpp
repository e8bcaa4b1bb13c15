/*
 * Builds the seven-tab "Top" window and ties its controls to the query editor, the saved queries
 * and the result files. The constructor fixes the order: the widgets come first, then the editor
 * that works on three of their grids, then the matchday lists, and the signal connections last.
 * After that the handlers drive everything, and a reload reads the state of the generated
 * statistics, enables the run buttons accordingly and refills the divisions. Two guards are shared
 * by the handlers: the event lock of the base window, and m_caricamento, which keeps the two
 * matchday lists from answering each other.
 */
#include "views/gui/frmTop.h"

#include "common/KeyFilters.h"
#include "common/MouseInAttesa.h"
#include "common/WindowPlacement.h"
#include "common/gui/ButtonEnabling.h"
#include "db/archive/SerieAMatchdays.h"
#include "db/archive/SerieATeams.h"
#include "db/archive/StatisticsTables.h"
#include "db/core/LeagueDb.h"
#include "db/fixtures/CompetitionDivisions.h"
#include "db/records/SerieARecords.h"
#include "db/records/StatisticsRecords.h"
#include "db/records/cDivisione.h"
#include "db/records/cFantasquadra.h"
#include "db/teams/TeamLists.h"
#include "engine/grades/StatisticsGeneration.h"
#include "platform/grid/gui/GridView.h"
#include "platform/ui/Ui.h"
#include "views/queries/CatalogoStatistiche.h"
#include "views/queries/ComponiSQL.h"
#include "views/queries/EsecuzioneInterrogazione.h"
#include "views/queries/FileInterrogazione.h"
#include "views/queries/RisultatiInterrogazione.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qvr {

namespace {
namespace THIS_FILE {

// 6750 × 5484 twips.
constexpr int kLarghezzaMinimaTop = 6750 / 15;
// Integer division drops the remainder: 5484 / 15 gives 365, while 6750 / 15 is exactly 450.
constexpr int kAltezzaMinimaTop = 5484 / 15;

const QString kTestoGenera = QStringLiteral("&Genera dati statistici");

// The parent owns the button, so callers keep plain pointers and delete nothing. The name is read
// as Latin-1.
QPushButton *pulsante(QWidget *padre, const char *nome, const QString &testo, const QString &suggerimento)
{
    auto *p = new QPushButton(testo, padre);
    p->setObjectName(QString::fromLatin1(nome));
    p->setToolTip(suggerimento);
    return p;
}

// Leaving out the last argument gives an empty string, which means no tooltip.
QCheckBox *casella(QWidget *padre, const char *nome, const QString &testo, const QString &suggerimento = {})
{
    auto *c = new QCheckBox(testo, padre);
    c->setObjectName(QString::fromLatin1(nome));
    c->setToolTip(suggerimento);
    return c;
}

// The run button stretched, then a file's load and save buttons at the right.
QHBoxLayout *rigaPulsanti(QPushButton *esegui, QPushButton *carica, QPushButton *salva)
{
    // The row is created without a parent; the tab that adds it to its own layout takes ownership
    // of it and of the placement of its buttons.
    auto *riga = new QHBoxLayout;
    riga->addWidget(esegui, 1);
    riga->addWidget(carica);
    riga->addWidget(salva);
    return riga;
}

grid::GridView *griglia(QWidget *padre, const char *nome)
{
    auto *g = new grid::GridView(padre);
    g->setObjectName(QString::fromLatin1(nome));
    return g;
}

// Lets through only the keys a filter passes (names of files, digits).
class FiltroTasti : public QObject
{
public:
    // The filter is a child of padre and lives as long as it does. filtro returns 0 for a
    // character to refuse; attivo is asked again at each key press, so the filtering can be
    // switched on and off without removing the object.
    FiltroTasti(QObject *padre, int (*filtro)(int), std::function<bool()> attivo)
        : QObject(padre)
        , m_filtro(filtro)
        , m_attivo(std::move(attivo))
    {
    }

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override
    {
        if (evento->type() == QEvent::KeyPress && m_attivo()) {
            const auto *tasto = static_cast<QKeyEvent *>(evento);
            const QString testo = tasto->text();
            // Only single printable characters are tested. Backspace (8) and Enter (13) lie below
            // 32 and pass, as do arrow keys, whose text is empty; without these conditions the
            // field could not be edited normally. Returning true swallows the key before the field
            // sees it.
            if (testo.size() == 1 && testo.at(0).unicode() >= 32 && m_filtro(testo.at(0).unicode()) == 0)
                return true;
        }
        return QObject::eventFilter(oggetto, evento);
    }

private:
    int (*m_filtro)(int);
    std::function<bool()> m_attivo;
};

} // namespace THIS_FILE
} // namespace

// The ambiente struct is copied, but lega and competizioni inside it are references, so both
// objects must outlive the window.
frmTop::frmTop(ServiziViste &servizi, AmbienteTop ambiente, QWidget *parent)
    : VistaConBarra(tipo_vista::Top, QStringLiteral("frmTop"), AmbienteViste{ambiente.lega, ambiente.posizioni},
                    QSize(640, 470), parent)
    , m_servizi(servizi)
    , m_ambienteTop(ambiente)
{
    setWindowTitle(QStringLiteral("Top"));
    setMinimumSize(THIS_FILE::kLarghezzaMinimaTop, THIS_FILE::kAltezzaMinimaTop);
    // Creates every control; the control pointers have no initial value in the class, so none of
    // them may be touched before this call.
    costruisci();
    // The editor is given the grids themselves, so it can only be made once the tabs exist, and it
    // must exist before the name lists are passed to it below.
    m_editor = std::make_unique<interrogazioni::EditorInterrogazione>(grdInt->grid(), grdOrd->grid(), grdVis->grid());

    // The team lists of the editor, built once for the life of the window.
    QList<VoceSquadraDiA> squadreA;
    ListaSquadreSerieA(m_ambienteTop.lega, squadreA);
    QList<cFantasquadra> fantasquadre;
    ListaFantasquadrePerNome(m_ambienteTop.lega, fantasquadre);
    QStringList nomiA, nomiF;
    for (const VoceSquadraDiA &s : squadreA)
        nomiA << s.Nome;
    for (const cFantasquadra &s : fantasquadre)
        nomiF << s.Nome;
    m_editor->ImpostaGriglieInterrogazione(nomiA, nomiF);
    interrogazioni::PreparaGrigliaRisultati(grdDati->grid());
    interrogazioni::PreparaGrigliaComparazione(grdComp->grid());
    // The hidden grdAltri gets the same layout as the results grid, so it can hold a second set of
    // results.
    interrogazioni::PreparaGrigliaRisultati(grdAltri->grid());

    // The matchday lists, "1" to the archive's last matchday; "Alla:" on the last played one.
    const int giornate = UltimaGiornataDiA(m_ambienteTop.lega);
    // Both lists start at matchday 1, so an item's index is the matchday minus one, a relation the
    // selection below relies on.
    for (int g = 1; g <= giornate; ++g) {
        cmbGDa->addItem(QString::number(g));
        cmbGA->addItem(QString::number(g));
    }
    m_caricamento = true;
    // With an empty list the upper bound of the clamp would be -1, below its lower bound 0, which
    // std::clamp does not allow.
    if (cmbGA->count() > 0) {
        // If matchday 12 was the last one played, index 11 is chosen. Before the season's first
        // match 0 - 1 gives -1, which is raised to 0; a value beyond the list is lowered to its
        // last item.
        cmbGA->setCurrentIndex(std::clamp(int(UltimaGiornataGiocata(m_ambienteTop.lega)) - 1, 0, cmbGA->count() - 1));
        cmbGDa->setCurrentIndex(0);
    }
    m_caricamento = false;
    // Connected only now, so that filling the controls above does not run handlers on a half-built
    // window.
    collega();
    disegnaBarra(QString(), 0x000000, 0xFFFFFF);
    ripristinaGriglie();
}

// The members go before the QWidget base deletes the child widgets, so the grids handed to
// m_editor are still alive when it is destroyed.
frmTop::~frmTop() = default;

QPushButton *frmTop::pulsanteEsegui(const char *nome)
{
    // The button starts as a child of the window and moves to its tab page when that page's layout
    // takes it in. Each tab has its own button under its own object name, with the same text and
    // effect.
    return THIS_FILE::pulsante(this, nome, QStringLiteral("&Esegui interrogazione"), QStringLiteral("Esegue l'interrogazione impostata"));
}

void frmTop::costruisci()
{
    auto *principale = new QHBoxLayout(this);
    principale->setContentsMargins(0, 0, 0, 0);
    principale->setSpacing(2);
    principale->addWidget(barraLaterale());
    tabctrl = new QTabWidget(this);
    tabctrl->setObjectName(QStringLiteral("tabctrl"));
    principale->addWidget(tabctrl, 1);

    // The order of these calls sets the tab indices: 0 Dati, 1 Salva/Carica, 2 Seleziona, 3
    // Ordina, 4 Visualizza, 5 Risultati, 6 Compara. modoSQL() addresses tabs by these numbers, so
    // inserting or moving a tab means changing it too.
    tabctrl->addTab(schedaDati(), QStringLiteral("&Dati"));
    tabctrl->addTab(schedaSalvaCarica(), QStringLiteral("Salva/&Carica"));
    tabctrl->addTab(schedaGriglia(grdInt, "grdInt", btnEsegui4, "btnEsegui4"), QStringLiteral("&Seleziona"));
    tabctrl->addTab(schedaGriglia(grdOrd, "grdOrd", btnEsegui3, "btnEsegui3"), QStringLiteral("&Ordina"));
    tabctrl->addTab(schedaVisualizza(), QStringLiteral("&Visualizza"));
    tabctrl->addTab(schedaRisultati(), QStringLiteral("&Risultati"));
    tabctrl->addTab(schedaCompara(), QStringLiteral("Co&mpara"));
}

QWidget *frmTop::schedaDati()
{
    auto *scheda = new QWidget(this);
    auto *l = new QGridLayout(scheda);
    auto *etichetta = new QLabel(QStringLiteral("Data ultima generazione:"), scheda);
    etichetta->setObjectName(QStringLiteral("Label1"));
    // Shows the "no data" text until ricarica() finds a generation.
    lblData = new QLabel(interrogazioni::kDatiNonPresenti, scheda);
    lblData->setObjectName(QStringLiteral("lblData"));
    lblData->setToolTip(QStringLiteral("Data dell'ultima generazione dei dati statistici"));
    QFont grassetto = lblData->font();
    grassetto.setBold(true);
    lblData->setFont(grassetto);
    btnGenera = THIS_FILE::pulsante(scheda, "btnGenera", THIS_FILE::kTestoGenera, QStringLiteral("Genera i dati statistici per le interrogazioni"));
    chkAncheDelta = THIS_FILE::casella(scheda, "chkAncheDelta", QStringLiteral("Calcola anche i Delta S&quadra (richiede 2 fasi, più lunga)"),
                            QStringLiteral("Calcola le differenze tra le medie dei giocatori e le medie delle squadre di appartenenza"));
    chkFiltraGiornate = THIS_FILE::casella(scheda, "chkFiltraGiornate", QStringLiteral("&Filtra giornate da calcolare"),
                                QStringLiteral("Genera i dati in base ad un sottoinsieme di giornate"));
    // Ticked before the signals are connected, so abilitaGenerazione() does not run here; the
    // matchday lists are enabled by default, which already matches the tick.
    chkFiltraGiornate->setChecked(true);
    cmbGDa = new QComboBox(scheda);
    cmbGDa->setObjectName(QStringLiteral("cmbGDa"));
    cmbGDa->setToolTip(QStringLiteral("Giornata iniziale"));
    cmbGA = new QComboBox(scheda);
    cmbGA->setObjectName(QStringLiteral("cmbGA"));
    cmbGA->setToolTip(QStringLiteral("Giornata finale"));
    chkFiltraDivisioni = THIS_FILE::casella(scheda, "chkFiltraDivisioni", QStringLiteral("F&iltra tesseramenti in divisioni:"));
    grdDivisioni = THIS_FILE::griglia(scheda, "grdDivisioni");
    grid::Grid &d = grdDivisioni->grid();
    // Column 1 holds the division's name, column 2 its check box and column 3 its ID. There are no
    // rows until ricarica() reads the divisions, and abilitaGenerazione() takes a row count of
    // zero to mean that there is nothing to filter.
    d.setMaxCols(3);
    d.setMaxRows(0);
    d.SetText(1, 0, QStringLiteral("Divisione"));
    d.SetText(2, 0, QStringLiteral("Sel"));
    d.setColWidth(0, 0);
    d.setColWidth(1, 20);
    d.setColWidth(2, 4);
    // The ID column is hidden: it only lets a ticked row be traced back to its division, while the
    // user sees the name.
    d.setCol(3);
    d.setRow(-1);
    d.setColHidden(true);
    // Matches the unticked chkFiltraDivisioni; from here on the toggle of that box shows and hides
    // the grid.
    grdDivisioni->setVisible(false);
    chkSalvaDatiInt = THIS_FILE::casella(scheda, "chkSalvaDatiInt", QStringLiteral("Salva i dati di generazione nell'interrogazione"));
    btnEsegui6 = pulsanteEsegui("btnEsegui6");

    auto *giornate = new QHBoxLayout;
    giornate->addWidget(new QLabel(QStringLiteral("Dalla:"), scheda));
    giornate->addWidget(cmbGDa);
    giornate->addWidget(new QLabel(QStringLiteral("Alla:"), scheda));
    giornate->addWidget(cmbGA);
    giornate->addStretch(1);
    int r = 0;
    l->addWidget(etichetta, r, 0);
    // r advances only after the second widget, so the label and the date share row 0.
    l->addWidget(lblData, r++, 1);
    l->addWidget(btnGenera, r++, 0, 1, 2);
    l->addWidget(chkAncheDelta, r++, 0, 1, 2);
    l->addWidget(chkFiltraGiornate, r++, 0, 1, 2);
    l->addLayout(giornate, r++, 0, 1, 2);
    l->addWidget(chkFiltraDivisioni, r++, 0, 1, 2);
    l->addWidget(grdDivisioni, r++, 0, 1, 2);
    // r already points to the next row, so r - 1 is the one just filled: the divisions grid at row
    // 6, with r at 7. Adding a row above shifts both together, but this call must stay right after
    // the grid.
    l->setRowStretch(r - 1, 1);
    l->addWidget(chkSalvaDatiInt, r++, 0, 1, 2);
    l->addWidget(btnEsegui6, r++, 0, 1, 2);
    l->setColumnStretch(1, 1);
    return scheda;
}

QWidget *frmTop::schedaSalvaCarica()
{
    auto *scheda = new QWidget(this);
    auto *l = new QGridLayout(scheda);
    const QIcon aggiorna = style()->standardIcon(QStyle::SP_BrowserReload);
    btnAggiornaLista = THIS_FILE::pulsante(scheda, "btnAggiornaLista", QString(), QStringLiteral("Aggiorna la lista delle interrogazioni su disco"));
    btnAggiornaLista->setIcon(aggiorna);
    cmbQuery = new QComboBox(scheda);
    cmbQuery->setObjectName(QStringLiteral("cmbQuery"));
    cmbQuery->setEditable(true);
    // Pressing Enter on a typed name does not add it to the list, which is filled by
    // CaricaListaInterrogazioni().
    cmbQuery->setInsertPolicy(QComboBox::NoInsert);
    cmbQuery->setToolTip(QStringLiteral("Interrogazioni su disco"));
    btnSalva = THIS_FILE::pulsante(scheda, "btnSalva", QString(), QStringLiteral("Salva l'interrogazione"));
    btnSalva->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    btnElimina = THIS_FILE::pulsante(scheda, "btnElimina", QString(), QStringLiteral("Cancella l'interrogazione"));
    btnElimina->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    txtDesc = new QPlainTextEdit(QStringLiteral("Descrizione"), scheda);
    txtDesc->setObjectName(QStringLiteral("txtDesc"));
    txtDesc->setToolTip(QStringLiteral("Descrizione dell'interrogazione"));
    txtCreataDa = new QLineEdit(scheda);
    txtCreataDa->setObjectName(QStringLiteral("txtCreataDa"));
    txtCreataDa->setMaxLength(250);
    txtCreataDa->setToolTip(QStringLiteral("Autore dell'interrogazione"));
    btnSQL = THIS_FILE::pulsante(scheda, "btnSQL", QStringLiteral("Modalità SQL"), QString());
    // Stays hidden until modoSQL(false) shows it.
    btnSQL->setVisible(false);
    btnEsegui5 = pulsanteEsegui("btnEsegui5");
    txtVersione = new QLineEdit(QStringLiteral("4"), scheda);
    txtVersione->setObjectName(QStringLiteral("txtVersione"));
    // A hidden field: it carries a value for the code, and the user cannot edit it.
    txtVersione->setVisible(false);
    // The hidden box is the state of the SQL mode. Code changes the mode by ticking or unticking
    // it, and its toggled signal then calls modoSQL() to adapt the tabs.
    chkSqlMode = THIS_FILE::casella(scheda, "chkSqlMode", QString());
    chkSqlMode->setVisible(false);

    auto *riga = new QHBoxLayout;
    riga->addWidget(btnAggiornaLista);
    riga->addWidget(cmbQuery, 1);
    riga->addWidget(btnSalva);
    riga->addWidget(btnElimina);
    auto *label2 = new QLabel(QStringLiteral("Interrogazione:"), scheda);
    label2->setObjectName(QStringLiteral("Label2"));
    auto *label5 = new QLabel(QStringLiteral("Descrizione:"), scheda);
    label5->setObjectName(QStringLiteral("Label5"));
    auto *label6 = new QLabel(QStringLiteral("Creata da:"), scheda);
    label6->setObjectName(QStringLiteral("Label6"));
    l->addWidget(label2, 0, 0);
    l->addLayout(riga, 1, 0);
    l->addWidget(label5, 2, 0);
    l->addWidget(txtDesc, 3, 0);
    l->addWidget(label6, 4, 0);
    l->addWidget(txtCreataDa, 5, 0);
    l->addWidget(btnSQL, 6, 0);
    l->addWidget(btnEsegui5, 7, 0);
    l->setRowStretch(3, 1);
    return scheda;
}

// Hands the new grid and button back through the two reference parameters, so one method serves
// both the conditions tab and the ordering tab. The members passed in are valid only after the
// call.
QWidget *frmTop::schedaGriglia(grid::GridView *&g, const char *nome, QPushButton *&esegui, const char *nomeEsegui)
{
    auto *scheda = new QWidget(this);
    auto *l = new QVBoxLayout(scheda);
    g = THIS_FILE::griglia(scheda, nome);
    esegui = pulsanteEsegui(nomeEsegui);
    l->addWidget(g, 1);
    l->addWidget(esegui);
    return scheda;
}

QWidget *frmTop::schedaVisualizza()
{
    auto *scheda = new QWidget(this);
    auto *l = new QGridLayout(scheda);
    grdVis = THIS_FILE::griglia(scheda, "grdVis");
    btnTutte = THIS_FILE::pulsante(scheda, "btnTutte", QStringLiteral("&Tutti"), QStringLiteral("Visualizza tutti i dati"));
    btnNessuno = THIS_FILE::pulsante(scheda, "btnNessuno", QStringLiteral("&Nessuno"), QStringLiteral("Nessun dato visualizzato"));
    chkLimita = THIS_FILE::casella(scheda, "chkLimita", QStringLiteral("Limita numero risultati:"));
    txtNumRis = new QLineEdit(QStringLiteral("1"), scheda);
    txtNumRis->setObjectName(QStringLiteral("txtNumRis"));
    // Disabled to match the unticked chkLimita; the connection made later only follows changes of
    // that box and does not set the starting state.
    txtNumRis->setEnabled(false);
    txtNumRis->setMaximumWidth(60);
    btnEsegui1 = pulsanteEsegui("btnEsegui1");
    auto *pulsanti = new QVBoxLayout;
    pulsanti->addWidget(btnTutte);
    pulsanti->addWidget(btnNessuno);
    pulsanti->addStretch(1);
    auto *limite = new QHBoxLayout;
    limite->addWidget(chkLimita);
    limite->addWidget(txtNumRis);
    limite->addStretch(1);
    l->addWidget(grdVis, 0, 0);
    l->addLayout(pulsanti, 0, 1);
    l->addLayout(limite, 1, 0, 1, 2);
    l->addWidget(btnEsegui1, 2, 0, 1, 2);
    l->setRowStretch(0, 1);
    l->setColumnStretch(0, 1);
    return scheda;
}

QWidget *frmTop::schedaRisultati()
{
    auto *scheda = new QWidget(this);
    auto *l = new QGridLayout(scheda);
    grdDati = THIS_FILE::griglia(scheda, "grdDati");
    grdDati->setOperationMode(grid::GridView::RowMode);
    btnCaricaRis = THIS_FILE::pulsante(scheda, "btnCaricaRis", QStringLiteral("Carica ris&ultati"), QStringLiteral("Carica un file TOP salvato"));
    btnSalvaRis = THIS_FILE::pulsante(scheda, "btnSalvaRis", QStringLiteral("Sa&lva risultati"), QStringLiteral("Salva i risultati in un file TOP"));
    btnEsegui2 = pulsanteEsegui("btnEsegui2");
    l->addWidget(grdDati, 0, 0);
    l->addLayout(THIS_FILE::rigaPulsanti(btnEsegui2, btnCaricaRis, btnSalvaRis), 1, 0);
    l->setRowStretch(0, 1);
    return scheda;
}

QWidget *frmTop::schedaCompara()
{
    auto *scheda = new QWidget(this);
    auto *l = new QGridLayout(scheda);
    btnComparaCon = THIS_FILE::pulsante(scheda, "btnComparaCon", QStringLiteral("Compara co&n..."), QStringLiteral("Seleziona un file TOP con cui comparare"));
    grdComp = THIS_FILE::griglia(scheda, "grdComp");
    grdComp->setOperationMode(grid::GridView::RowMode);
    grdAltri = THIS_FILE::griglia(scheda, "grdAltri");
    // Never placed in the layout and never shown here: it serves as storage, not as something to
    // look at.
    grdAltri->setVisible(false);
    btnCaricaComp = THIS_FILE::pulsante(scheda, "btnCaricaComp", QStringLiteral("Carica com&par."), QStringLiteral("Carica una comparazione salvata"));
    btnSalvaComp = THIS_FILE::pulsante(scheda, "btnSalvaComp", QStringLiteral("Sa&lva compar."), QStringLiteral("Salva la comparazione effettuata"));
    btnEsegui = pulsanteEsegui("btnEsegui");
    l->addWidget(btnComparaCon, 0, 0);
    l->addWidget(grdComp, 1, 0);
    l->addLayout(THIS_FILE::rigaPulsanti(btnEsegui, btnCaricaComp, btnSalvaComp), 2, 0);
    l->setRowStretch(1, 1);
    return scheda;
}

// Runs once, at the end of construction; a second call would connect each handler twice, so that
// one click would run its command two times.
void frmTop::collega()
{
    // Only the change matters, not the text: writing the value already there emits nothing and
    // reloads nothing.
    connect(txtStart(), &QLineEdit::textChanged, this, [this] { ricarica(); });
    connect(chkLockEvents(), &QCheckBox::toggled, this, [this](bool b) { bloccoEventi(b); });
    connect(chkSalvaDatiInt, &QCheckBox::toggled, this, [this] { abilitaGenerazione(); });
    connect(chkFiltraGiornate, &QCheckBox::toggled, this, [this] {
        if (!eventiBloccati())
            abilitaGenerazione();
    });
    // Hiding the grid leaves its ticks as they are, so they are still there when the box is ticked
    // again.
    connect(chkFiltraDivisioni, &QCheckBox::toggled, this, [this](bool b) { grdDivisioni->setVisible(b); });
    connect(chkLimita, &QCheckBox::toggled, txtNumRis, &QWidget::setEnabled);
    connect(cmbGDa, &QComboBox::currentIndexChanged, this, [this] { sceltaGiornata(true); });
    connect(cmbGA, &QComboBox::currentIndexChanged, this, [this] { sceltaGiornata(false); });
    // The filter sits on the inner line edit because that is the widget that receives the typing
    // in an editable combo box. While events are locked it lets every key through.
    cmbQuery->lineEdit()->installEventFilter(new THIS_FILE::FiltroTasti(this, FiltraTastoNomeFile, [this] { return !eventiBloccati(); }));
    txtNumRis->installEventFilter(new THIS_FILE::FiltroTasti(this, FiltraTastoCifre, [] { return true; }));
    // Also emitted when code changes the text, hence the check of the lock; bloccoEventi() redraws
    // the bar once the lock is lifted.
    connect(cmbQuery, &QComboBox::editTextChanged, this, [this] {
        if (!eventiBloccati())
            aggiornaBarra();
    });
    // activated comes only from a choice by the user, unlike currentIndexChanged, so refilling the
    // list does not load a query by itself.
    connect(cmbQuery, &QComboBox::activated, this, [this](int indice) {
        if (eventiBloccati() || indice < 0)
            return;
        CaricaInterrogazione(cmbQuery->itemText(indice));
        aggiornaBarra();
    });
    connect(btnAggiornaLista, &QPushButton::clicked, this, [this] { CaricaListaInterrogazioni(); });
    connect(btnSalva, &QPushButton::clicked, this, [this] { SalvaInterrogazione(); });
    connect(btnElimina, &QPushButton::clicked, this, [this] { EliminaInterrogazione(cmbQuery->currentText()); });
    // Answering no leaves everything as it was. Answering yes only ticks the hidden box, and the
    // toggled connection below does the rest.
    connect(btnSQL, &QPushButton::clicked, this, [this] {
        if (m_ambienteTop.lega.ui().askYesNo(
                QStringLiteral("ATTENZIONE: il passaggio alla modalità SQL è irreversibile, una volta salvata "
                               "l'interrogazione. Si consiglia di non sovrascrivere l'interrogazione originale. Proseguire?")))
            chkSqlMode->setChecked(true);
    });
    connect(chkSqlMode, &QCheckBox::toggled, this, [this](bool b) { modoSQL(b); });
    connect(btnGenera, &QPushButton::clicked, this, [this] { Genera(); });
    // All seven run buttons share one handler, so it makes no difference which tab a run starts
    // from.
    for (QPushButton *p : {btnEsegui, btnEsegui1, btnEsegui2, btnEsegui3, btnEsegui4, btnEsegui5, btnEsegui6})
        connect(p, &QPushButton::clicked, this, [this] { Esegui(); });

    // The editor grids: their reactions rest while the window is locked.
    connect(grdInt, &grid::GridView::Change, this, [this](int col, int riga) {
        if (eventiBloccati())
            return;
        if (col == interrogazioni::cPiu)
            m_editor->ClicCondizione(riga);
        else
            m_editor->CambioCondizione(col, riga);
    });
    // Here only the oPiu column calls for a reaction; edits in the other columns simply stay in
    // the grid until the query is composed.
    connect(grdOrd, &grid::GridView::Change, this, [this](int col, int riga) {
        if (!eventiBloccati() && col == interrogazioni::oPiu)
            m_editor->ClicOrdinamento(riga);
    });
    connect(btnTutte, &QPushButton::clicked, this, [this] { m_editor->Tutte(); });
    connect(btnNessuno, &QPushButton::clicked, this, [this] { m_editor->Nessuno(); });
    connect(grdDati, &grid::GridView::DblClick, this, [this](int col, int riga) { doppioClic(col, riga); });

    // Results and comparisons go through the same save and load methods; the file extension and,
    // on loading, the number of columns tell the two kinds apart.
    connect(btnSalvaRis, &QPushButton::clicked, this, [this] {
        salvaGriglia(grdDati, QStringLiteral("Salva Risultati Interrogazione"), QStringLiteral(".top"),
                     QStringLiteral("Risultati Interrogazione (*.top)"));
    });
    connect(btnCaricaRis, &QPushButton::clicked, this, [this] {
        caricaGriglia(grdDati, interrogazioni::kColonneRisultati, QStringLiteral("Carica Risultato Interrogazione"),
                      QStringLiteral("Risultati Interrogazione (*.top)"));
    });
    connect(btnSalvaComp, &QPushButton::clicked, this, [this] {
        salvaGriglia(grdComp, QStringLiteral("Salva Risultato Comparazione"), QStringLiteral(".cmp"),
                     QStringLiteral("Risultati Comparazione (*.cmp)"));
    });
    connect(btnCaricaComp, &QPushButton::clicked, this, [this] {
        caricaGriglia(grdComp, interrogazioni::kColonneComparazione, QStringLiteral("Carica Risultato Comparazione"),
                      QStringLiteral("Risultati Comparazione (*.cmp)"));
    });
    connect(btnComparaCon, &QPushButton::clicked, this, [this] { Compara(); });
}

void frmTop::showEvent(QShowEvent *evento)
{
    VistaConBarra::showEvent(evento);
    // The look is applied at the first showing only, because a window can be hidden and shown
    // again many times. Without a posizioni object the step is skipped.
    if (m_stilePulsanti || !m_ambienteTop.posizioni)
        return;
    m_stilePulsanti = true;
    PiazzamentoVista w(this);
    m_ambienteTop.posizioni->ApplicaStilePulsanti(w);
}

void frmTop::keyPressEvent(QKeyEvent *evento)
{
    if (evento->key() == Qt::Key_Escape) {
        // m_generazione is null when no generation is running, so the test also protects the call.
        if (!eventiBloccati() && m_generazione)
            m_generazione->InterrompiCalcolo();
        // Esc is consumed even when there is nothing to stop, so the base class never gets to act
        // on it.
        evento->accept();
        return;
    }
    if (evento->key() == Qt::Key_F5) {
        // F5 must obey the same limits as the buttons. Checking btnEsegui is enough, since
        // abilitaEsegui() sets all seven together.
        if (!eventiBloccati() && tabctrl->isEnabled() && btnEsegui->isEnabled())
            Esegui();
        evento->accept();
        return;
    }
    VistaConBarra::keyPressEvent(evento);
}

// Reads the generation's details first, since they decide both the label and whether a query can
// run, then refreshes the saved queries and the divisions. It can be repeated at will, but the
// ticks in the divisions grid start over each time.
void frmTop::ricarica()
{
    if (eventiBloccati())
        return;
    cStatisticheInfo info;
    LeggiStatisticheInfo(m_ambienteTop.lega, info);
    const bool presente = interrogazioni::GenerazionePresente(info);
    lblData->setText(presente ? interrogazioni::DescriviGenerazione(m_ambienteTop.lega, info)
                              : interrogazioni::kDatiNonPresenti);
    abilitaEsegui(presente);
    CaricaListaInterrogazioni();

    QList<cDivisione> divisioni;
    ListaDivisioni(m_ambienteTop.lega, divisioni);
    if (divisioni.isEmpty()) {
        // Unticking also hides the grid through the toggled connection, so no empty grid is left
        // on view.
        chkFiltraDivisioni->setChecked(false);
        chkFiltraDivisioni->setEnabled(false);
        return;
    }
    grid::Grid &g = grdDivisioni->grid();
    // Drawing is suspended while the cells are written one by one and must be switched on again
    // after the loop.
    g.setReDraw(false);
    // The count passes through zero so that the fill starts from an empty grid instead of the rows
    // of the previous load.
    g.setMaxRows(0);
    g.setMaxRows(int(divisioni.size()));
    for (int r = 1; r <= divisioni.size(); ++r) {
        // Grid rows count from 1, row 0 being the header, while the list counts from 0: row 1
        // shows divisioni.at(0).
        const cDivisione &d = divisioni.at(r - 1);
        // The calls below act on the current cell, chosen with setCol and setRow; block mode has
        // to be off for them to touch that cell alone.
        g.setBlockMode(false);
        g.setCol(1);
        g.setRow(r);
        g.setCellType(grid::CellType::StaticText);
        g.setText(d.Nome);
        g.setCol(2);
        g.setCellType(grid::CellType::CheckBox);
        g.setTypeHAlign(grid::AlignCenter);
        // Every division starts ticked, so turning the filter on excludes nothing until the user
        // unticks a row.
        g.setValue(QStringLiteral("1"));
        g.setCol(3);
        g.setCellType(grid::CellType::StaticText);
        g.setText(QString::number(d.ID));
    }
    g.setReDraw(true);
    // Keeps to the rule of abilitaGenerazione(): the filter stays closed while the generation data
    // are tied to the query.
    chkFiltraDivisioni->setEnabled(!chkSalvaDatiInt->isChecked());
}

// Handles the moment of unlocking: the bar and the window's list entry may have missed changes of
// the query name, so both are rewritten. A reload asked for during the lock is not made up for
// here.
void frmTop::bloccoEventi(bool bloccati)
{
    if (bloccati)
        return;
    aggiornaBarra();
    m_servizi.AggiornaVoceElenco(*this, QStringLiteral("Top: ") + cmbQuery->currentText().trimmed());
}

void frmTop::aggiornaBarra() { disegnaBarra(cmbQuery->currentText().trimmed(), 0x000000, 0xFFFFFF); }

// SQL mode keeps the conditions tab and hides the ordering and columns tabs; grid mode shows
// them again. The results keep their tab in both: a run brings it forward, and the user
// comes back to it from any other tab.
void frmTop::modoSQL(bool attivo)
{
    btnSQL->setVisible(!attivo);
    tabctrl->setTabVisible(2, true);
    // Indices 3 and 4 are Ordina and Visualizza, as numbered by the order of addTab in
    // costruisci().
    for (int i = 3; i <= 4; ++i)
        tabctrl->setTabVisible(i, !attivo);
}

void frmTop::abilitaEsegui(bool abilitati)
{
    for (QPushButton *p : {btnEsegui, btnEsegui1, btnEsegui2, btnEsegui3, btnEsegui4, btnEsegui5, btnEsegui6})
        AbilitaPulsante(p, abilitati);
}

// Works out every state afresh from the check boxes and the divisions grid, so it can be called at
// any time and in any order. With chkSalvaDatiInt ticked all the generation options are closed;
// otherwise the matchday lists also need chkFiltraGiornate, and the divisions filter needs at
// least one row.
void frmTop::abilitaGenerazione()
{
    const bool libere = !chkSalvaDatiInt->isChecked();
    chkAncheDelta->setEnabled(libere);
    chkFiltraGiornate->setEnabled(libere);
    cmbGDa->setEnabled(libere && chkFiltraGiornate->isChecked());
    cmbGA->setEnabled(libere && chkFiltraGiornate->isChecked());
    chkFiltraDivisioni->setEnabled(libere && grdDivisioni->grid().MaxRows() > 0);
    grdDivisioni->setEnabled(libere);
}

// The first matchday never after the last one: the list the user moved follows the other.
void frmTop::sceltaGiornata(bool prima)
{
    // An index of -1 means an empty list, with nothing to compare. m_caricamento marks a change
    // made by the code below, not by the user.
    if (eventiBloccati() || m_caricamento || cmbGDa->currentIndex() < 0 || cmbGA->currentIndex() < 0)
        return;
    if (cmbGA->currentIndex() >= cmbGDa->currentIndex())
        return;
    // setCurrentIndex emits the same signal that led here; the guard makes that nested call return
    // at once.
    m_caricamento = true;
    // With the range 5 to 10, moving the first list to 20 brings it back to 10; moving the last
    // list to 3 instead brings it back to 5. Equal matchdays are accepted as a range of one.
    if (prima)
        cmbGDa->setCurrentIndex(cmbGA->currentIndex());
    else
        cmbGA->setCurrentIndex(cmbGDa->currentIndex());
    m_caricamento = false;
}

void frmTop::doppioClic(int colonna, int riga)
{
    // Only column 0 of a data row opens a player; row 0 is the header.
    if (colonna != 0 || riga < 1 || eventiBloccati())
        return;
    const grid::Grid &g = grdDati->grid();
    const QString id = g.GetText(interrogazioni::kColonnaID, riga).trimmed();
    // A row without an ID does not stand for a player, so there is nothing to open.
    if (id.isEmpty())
        return;
    // A local object, so the wait state lasts until the method returns, which covers the opening
    // of the player's window.
    MouseInAttesa attesa(m_ambienteTop.lega.ui());
    m_servizi.ApriFinestraGiocatore(g.GetText(2, riga), id.toInt());
}

QString frmTop::ComponiSQL() const
{
    // Reads the three grids and the limit as they stand at the moment of the call, and changes
    // none of them. The limit's text is passed even when chkLimita is unticked, with the flag
    // beside it. Only the query text of the result is kept.
    return interrogazioni::ComponiSQL(grdVis->grid(), grdInt->grid(), grdOrd->grid(), chkLimita->isChecked(),
                                      txtNumRis->text())
        .sql;
}

void frmTop::avviso(const QString &testo)
{
    // The message goes through the league's ui object, like the confirmation for the SQL mode, so
    // both follow the same route to the user.
    ui::Box box;
    box.text = testo;
    box.icon = ui::Icon::Exclamation;
    m_ambienteTop.lega.ui().message(box);
}

} // namespace qvr
