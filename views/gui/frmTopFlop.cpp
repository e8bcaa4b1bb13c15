/*
 * Shows the best and the worst eleven of a matchday, a range of matchdays or the whole season,
 * each on a drawn pitch with grids for starters and reserves. The hidden field m_txtTipo drives
 * the window: a change of its text goes through cambioTipo to one of the three MostraTipo methods,
 * and from there, directly or through a list selection, to AggiornaDati. That method checks the
 * statistics, computes both elevens and draws them. While m_eventiBloccati is set, these handlers
 * compute nothing. The formations in m_moduloTop and m_moduloFlop go into each computation and are
 * replaced by its result, which the drawing then uses.
 */
#include "views/gui/frmTopFlop.h"

#include "common/MouseInAttesa.h"
#include "common/gui/Named.h"
#include "common/gui/frmTemp.h"
#include "db/archive/ArchiveProgress.h"
#include "db/archive/SerieAMatchdays.h"
#include "db/core/LeagueDb.h"
#include "engine/grades/GradeContextFromLeague.h"
#include "engine/grades/TopFlopGeneration.h"
#include "platform/grid/gui/GridView.h"
#include "platform/ui/Ui.h"
#include "views/gui/CampoUndici.h"
#include "views/gui/DisegnoUndici.h"
#include "views/gui/frmOpzioniTop11.h"
#include "views/topflop/MagliaTopFlop.h"
#include "views/topflop/SceltaPeriodo.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qvr {

namespace {
namespace THIS_FILE {

constexpr qint32 kNeroTopFlop = 0;
constexpr qint32 kCiano = 0xFFFF00; // RGB(0,255,255)
// The gap between the pitches and around them: 60 twips.
constexpr int kSpazio = 4;
// The smallest window: 7428 × 6096 twips.
constexpr int kLarghezzaMinimaTopFlop = 7428 / 15;
// At 15 twips a pixel the smallest window is 495 by 406 pixels, the fractions being cut by integer
// division; the 60 twips of kSpazio make its 4 pixels.
constexpr int kAltezzaMinimaTopFlop = 6096 / 15;

const QString kNessunaGiornata = QStringLiteral(
    "Per poter visualizzare la finestra di Top & Flop è necessario che almeno una giornata sia stata giocata.");
const QString kSuggerimentoImposta = QStringLiteral("Imposta i parametri di generazione della formazione");

// An empty result means no entry is selected. The matchday comes from the data stored with the
// entry by CaricaGiornate, not from its text or position.
std::optional<qint16> giornataScelta(const QComboBox *lista)
{
    if (lista->currentIndex() < 0)
        return std::nullopt;
    return qint16(lista->currentData().toInt());
}

} // namespace THIS_FILE
} // namespace

// The base class takes its two values from ambiente before the member initialiser moves it away;
// from there on the body must use m_ambienteTopFlop.
frmTopFlop::frmTopFlop(ServiziViste &servizi, AmbienteTopFlop ambiente, QWidget *parent)
    : VistaConBarra(tipo_vista::TopFlop, QStringLiteral("frmTopFlop"),
                    AmbienteViste{ambiente.lega, ambiente.posizioni}, QSize(760, 520), parent)
    , m_servizi(servizi)
    , m_ambienteTopFlop(std::move(ambiente))
{
    setWindowTitle(QStringLiteral("Top & Flop"));
    setMinimumSize(THIS_FILE::kLarghezzaMinimaTopFlop, THIS_FILE::kAltezzaMinimaTopFlop);
    // The callback is optional, and 0 stands for no stored size; both cases end with 8.
    m_dimensione = m_ambienteTopFlop.caricaDimensione ? m_ambienteTopFlop.caricaDimensione() : 0;
    if (m_dimensione == 0)
        m_dimensione = 8;
    // Everything below works on the widgets made here, so this comes before any of it.
    creaControlli();
    // The caption stands on the dark end of the bar: white.
    QPalette bianco = picLogo->palette();
    bianco.setColor(QPalette::WindowText, Qt::white);
    picLogo->setPalette(bianco);
    disegnaBarra(QStringLiteral("Top & Flop"), THIS_FILE::kNeroTopFlop, THIS_FILE::kCiano);

    LeagueDb &db = m_ambiente.lega;
    // A database error is reported and the construction goes on. The flag is cleared in the
    // handler too, or the window would ignore the user from then on.
    try {
        // caricaOpzioni looks the stored formation up in this list, so the list must be read
        // first.
        m_listaModuli = ListaModuli(db);
        m_eventiBloccati = true;
        caricaOpzioni();
        m_eventiBloccati = false;
        m_giornataUltimaGiocata = UltimaGiornataGiocata(db);
    } catch (const std::exception &e) {
        m_eventiBloccati = false;
        m_ambiente.lega.GestisciEccezione(e, QStringLiteral("frmTopFlop"));
    }
    m_forme = TipiMaglia();
    // Every shirt starts empty: the plain shape in light grey.
    m_magliaVuota = MagliaVuota(m_forme, m_ambienteTopFlop.cartellaProgramma);
    for (CampoUndici *campo : {m_picFormT, m_picFormF})
        for (int n = 1; n <= 11; ++n)
            campo->impostaMaglia(n, m_magliaVuota);
    // Signals are connected only now, so that filling the controls above sets off no handler.
    collega();
    ripristinaGriglie();
}

frmTopFlop::~frmTopFlop() = default;

// ---------------------------------------------------------------- controls

void frmTopFlop::creaControlli()
{
    // Creates the controls and lays them out, leaving their signals to collega. The pitches are
    // created after the pages, as children of the tab strip.
    QHBoxLayout *principale = layoutConBarra();

    auto *destra = new QVBoxLayout;
    auto *riga = new QHBoxLayout;
    btnTipo = named(new QPushButton(this), "btnTipo");
    btnTipo->setToolTip(QStringLiteral("Selezione della tipologia di Top & Flop"));
    btnTipo->setMinimumWidth(150);
    btnTipo->setFlat(m_ambienteTopFlop.pulsantiPiatti);
    btnTipoMenu = named(new QToolButton(this), "btnTipoMenu");
    btnTipoMenu->setArrowType(Qt::DownArrow);
    btnTipoMenu->setToolTip(btnTipo->toolTip());
    auto *tipo = new QHBoxLayout;
    tipo->setSpacing(0);
    tipo->addWidget(btnTipo);
    tipo->addWidget(btnTipoMenu);
    riga->addLayout(tipo);

    // The window's own tools: the three types and their menu, dropped from the arrow.
    tbTipo = named(new QToolBar(this), "tbTipo");
    tbTipo->hide();
    mnuC = named(new QMenu(this), "ID_mnuC");
    const struct
    {
        const char *id;
        const char *testo;
        int tipo;
    } strumenti[] = {{"ID_Giornata", "Giornata", 0}, {"ID_Lega", "Lega", 1}, {"ID_SeriediGiornate", "Serie di giornate", 2}};
    for (const auto &s : strumenti) {
        // The toolbar and the menu share one action, so a single connection serves both.
        QAction *a = new QAction(QString::fromUtf8(s.testo), this);
        a->setObjectName(QLatin1String(s.id));
        if (auto icona = ImmagineTipoPulsante(tipo_vista::TopFlop, DidascaliaTipoTopFlop(s.tipo)))
            a->setIcon(*icona);
        // The lambda runs long after the loop and its local array are gone, so it takes its own
        // copy of the number.
        const int t = s.tipo;
        connect(a, &QAction::triggered, this, [this, t] { m_txtTipo->setText(QString::number(t)); });
        tbTipo->addAction(a);
        mnuC->addAction(a);
    }
    QAction *menu = tbTipo->addAction(QStringLiteral("mnuC"));
    menu->setObjectName(QStringLiteral("ID_mnuC"));
    menu->setMenu(mnuC);

    // Makes a label and its list, and stores them in the members passed by reference. Both start
    // hidden and mostraTipo decides which ones show. The single matchday list gets stretch 2, as
    // much as the two lists of the range together.
    const auto coppia = [&](QLabel *&etichetta, const char *nomeEtichetta, const QString &testo, QComboBox *&lista,
                            const char *nomeLista, int allungamento) {
        etichetta = named(new QLabel(testo, this), nomeEtichetta);
        lista = named(new QComboBox(this), nomeLista);
        lista->setMinimumWidth(120);
        etichetta->setBuddy(lista);
        etichetta->hide();
        lista->hide();
        riga->addWidget(etichetta);
        riga->addWidget(lista, allungamento);
    };
    coppia(lblGiornata, "lblGiornata", QStringLiteral("Gio&rnata:"), cmbGiornata, "cmbGiornata", 2);
    coppia(lblSerieDa, "lblSerieDa", QStringLiteral("Da:"), cmbDa, "cmbDa", 1);
    coppia(lblSerieA, "lblSerieA", QStringLiteral("A:"), cmbA, "cmbA", 1);
    riga->addStretch(0);
    destra->addLayout(riga);

    SSActiveTabs1 = named(new QTabWidget(this), "SSActiveTabs1");
    SSActiveTabs1->addTab(creaScheda(true), QStringLiteral("&Top 11"));
    SSActiveTabs1->addTab(creaScheda(false), QStringLiteral("Fl&op 11"));
    auto *entrambi = named(new QWidget(SSActiveTabs1), "sstbp33");
    // In a tab caption a double ampersand draws one and a single one marks the shortcut letter:
    // this reads "T & F", with F as the shortcut. The page has no content of its own, because the
    // two pitches cover it.
    SSActiveTabs1->addTab(entrambi, QStringLiteral("T && &F"));
    // The pitches belong to the tab strip, over its pages: the tab decides which show.
    m_picFormT = new CampoUndici(QStringLiteral("T"), "btnSizeDiminuisci", "btnSizeAumenta", SSActiveTabs1);
    m_picFormF = new CampoUndici(QStringLiteral("F"), "btnSizeDiminuisci2", "btnSizeAumenta2", SSActiveTabs1);
    m_picFormF->hide();
    destra->addWidget(SSActiveTabs1, 1);
    principale->addLayout(destra, 1);

    // Holds the type as text: "0" matchday, "1" season, "2" range. The button, the menu and
    // ricarica only write here, and textChanged does the rest. Writing the text it already holds
    // sends no signal.
    m_txtTipo = named(new QLineEdit(this), "txtTipo");
    m_txtTipo->hide();
    m_grdPrint = named(new grid::GridView(this), "grdPrint");
    m_grdPrint->hide();
}

// Builds the page of either eleven. The flag chooses the object names and, at the end, the members
// that receive the controls, so the two pages stay alike. The tab strip must already exist, being
// the parent.
QWidget *frmTopFlop::creaScheda(bool top)
{
    auto *pagina = named(new QWidget(SSActiveTabs1), top ? "sstbpTop" : "sstbpFlop");
    auto *layout = new QHBoxLayout(pagina);
    layout->setContentsMargins(THIS_FILE::kSpazio, THIS_FILE::kSpazio, THIS_FILE::kSpazio, THIS_FILE::kSpazio);
    // The left half is the pitch's, laid over the page.
    layout->addStretch(1);
    auto *colonna = new QVBoxLayout;
    auto *titolari = named(new grid::GridView(pagina), top ? "grdTTit" : "grdFTit");
    auto *riserve = named(new grid::GridView(pagina), top ? "grdTRis" : "grdFRis");
    PreparaGrigliaUndici(titolari);
    PreparaGrigliaUndici(riserve);
    // Eleven rows and the heading without scrolling.
    titolari->setFixedHeight((titolari->fontMetrics().height() + 5) * 12 + 8);
    colonna->addWidget(titolari);
    colonna->addWidget(riserve, 1);
    auto *piede = new QHBoxLayout;
    auto *imposta = named(new QPushButton(QStringLiteral("&Imposta"), pagina), top ? "btnImpostaT" : "btnImpostaF");
    imposta->setToolTip(THIS_FILE::kSuggerimentoImposta);
    imposta->setFlat(m_ambienteTopFlop.pulsantiPiatti);
    auto *totale = named(new QLabel(pagina), top ? "lblTTot" : "lblFTot");
    totale->setMinimumWidth(60);
    totale->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont grassetto = totale->font();
    grassetto.setBold(true);
    totale->setFont(grassetto);
    piede->addWidget(imposta, 1);
    piede->addWidget(new QLabel(QStringLiteral("Totale:"), pagina));
    piede->addWidget(totale);
    colonna->addLayout(piede);
    layout->addLayout(colonna, 1);
    (top ? m_grdTTit : m_grdFTit) = titolari;
    (top ? m_grdTRis : m_grdFRis) = riserve;
    (top ? btnImpostaT : btnImpostaF) = imposta;
    (top ? lblTTot : lblFTot) = totale;
    return pagina;
}

// Called once, at the end of the construction; a second call would connect every handler twice.
void frmTopFlop::collega()
{
    connect(txtStart(), &QLineEdit::textChanged, this, &frmTopFlop::ricarica);
    connect(m_txtTipo, &QLineEdit::textChanged, this, &frmTopFlop::cambioTipo);
    connect(chkLockEvents(), &QCheckBox::toggled, this, &frmTopFlop::bloccoEventi);
    connect(btnTipo, &QPushButton::clicked, this,
            [this] { m_txtTipo->setText(TipoTopFlopSuccessivo(m_txtTipo->text())); });
    connect(btnTipoMenu, &QToolButton::clicked, this,
            [this] { mnuC->popup(btnTipo->mapToGlobal(QPoint(0, btnTipo->height()))); });
    // The three lists share one handler, which also runs when the code itself selects an entry.
    // The MostraTipo methods count on this.
    for (QComboBox *lista : {cmbGiornata, cmbDa, cmbA})
        connect(lista, &QComboBox::currentIndexChanged, this, &frmTopFlop::clicLista);
    connect(SSActiveTabs1, &QTabWidget::currentChanged, this, &frmTopFlop::disponiCampi);
    for (CampoUndici *campo : {m_picFormT, m_picFormF}) {
        // Both pitches use the same m_dimensione, so the buttons of either one resize both.
        connect(campo->piu(), &QPushButton::clicked, this, [this] { dimensione(+2); });
        connect(campo->meno(), &QPushButton::clicked, this, [this] { dimensione(-2); });
    }
    for (grid::GridView *g : {m_grdTTit, m_grdTRis, m_grdFTit, m_grdFRis})
        connect(g, &grid::GridView::DblClick, this, [this, g](int, int riga) { doppioClic(g, riga); });
    connect(btnImpostaT, &QPushButton::clicked, this, &frmTopFlop::opzioni);
    connect(btnImpostaF, &QPushButton::clicked, this, &frmTopFlop::opzioni);
}

// Reads the options and resets both formations to the configured one, dropping what the last
// computation found. The three numbers go to places 1 to 3 of the counts: 4-3-3 gives 4, 3 and 3,
// and place 0 is left alone.
void frmTopFlop::caricaOpzioni()
{
    m_opzioni = CaricaOpzioniTop11(m_ambiente.lega);
    // A stored formation outside the league's list takes 4-3-3 (or the first one).
    m_indiceModulo = IndiceModuloValido(m_listaModuli, m_opzioni.Modulo);
    const std::array<qint16, 3> n = NumeriModulo(m_listaModuli.value(m_indiceModulo));
    for (ConteggiRuoli *modulo : {&m_moduloTop, &m_moduloFlop})
        for (std::size_t k = 0; k < 3; ++k)
            (*modulo)[k + 1] = n[k];
}

// Blocking only sets the flag. Unblocking redraws the logo and renews the list entry, but computes
// nothing: requests ignored in the meantime are not made up for.
void frmTopFlop::bloccoEventi(bool bloccati)
{
    m_eventiBloccati = bloccati;
    if (bloccati)
        return;
    m_logo.Draw();
    m_servizi.AggiornaVoceElenco(*this, QStringLiteral("Top && Flop"));
}

// ---------------------------------------------------------------- types and lists

void frmTopFlop::ricarica()
{
    MouseInAttesa attesa(m_ambiente.lega.ui());
    if (!m_eventiBloccati) {
        // The lists lose their selection here, and the view goes back to the season type, which
        // needs none. QLineEdit signals only a real change of text, so when the field already
        // holds "1" the handler is called directly.
        CaricaGiornate();
        // A reload always brings the view up to date, also when it already shows the season.
        if (m_txtTipo->text() == QStringLiteral("1"))
            cambioTipo();
        else
            m_txtTipo->setText(QStringLiteral("1"));
    }
}

void frmTopFlop::CaricaGiornate()
{
    try {
        m_voci = CaricaListaGiornate(m_ambiente.lega);
    } catch (const std::exception &e) {
        // After a failure the three lists end up empty instead of keeping entries from an earlier
        // load.
        m_voci.clear();
        m_ambiente.lega.GestisciEccezione(e, QStringLiteral("CaricaGiornate"));
    }
    // Rebuilding the lists is no choice of the user's: it recomputes nothing.
    for (QComboBox *lista : {cmbGiornata, cmbDa, cmbA}) {
        // Blocks the signals of this list until the end of the loop step; without it clear and
        // addItem would run clicLista.
        const QSignalBlocker blocco(lista);
        lista->clear();
        for (const VoceGiornata &v : std::as_const(m_voci))
            lista->addItem(v.testo, int(v.giornataDiA));
        // Filling the list has selected its first entry. Without a selection, MostraTipoGiornata
        // and MostraTipoSerie know that they have to choose a default.
        lista->setCurrentIndex(-1);
    }
}

// Sends the type in the field to its method. With no matchday played it informs the user and
// closes the window. A text that is not a number, or a number other than 0, 1 and 2, changes
// nothing.
void frmTopFlop::cambioTipo()
{
    if (m_eventiBloccati)
        return;
    if (m_giornataUltimaGiocata == 0) {
        m_ambiente.lega.ui().information(THIS_FILE::kNessunaGiornata);
        close();
        return;
    }
    bool ok = false;
    const int tipo = m_txtTipo->text().toInt(&ok);
    if (!ok)
        return;
    if (tipo == 0)
        MostraTipoGiornata();
    else if (tipo == 1)
        MostraTipoLega();
    else if (tipo == 2)
        MostraTipoSerie();
}

// Changes only what is visible: the matchday list for type 0, the two range lists for type 2, no
// list for the season. The computation is left to the callers.
void frmTopFlop::mostraTipo(int tipo)
{
    const QString didascalia = DidascaliaTipoTopFlop(tipo);
    btnTipo->setText(didascalia);
    if (auto icona = ImmagineTipoPulsante(tipo_vista::TopFlop, didascalia))
        btnTipo->setIcon(*icona);
    lblGiornata->setVisible(tipo == 0);
    cmbGiornata->setVisible(tipo == 0);
    for (QWidget *w : std::initializer_list<QWidget *>{lblSerieDa, cmbDa, lblSerieA, cmbA})
        w->setVisible(tipo == 2);
}

void frmTopFlop::MostraTipoGiornata()
{
    if (m_txtTipo->text() != QStringLiteral("0"))
        return;
    mostraTipo(0);
    // A matchday chosen earlier is kept and computed again here. Otherwise a default is selected
    // below and the list's signal does the computing, so AggiornaDati is not called a second time.
    if (cmbGiornata->currentIndex() >= 0) {
        if (!m_eventiBloccati)
            AggiornaDati();
        return;
    }
    if (m_eventiBloccati)
        return;
    // The list was filled from m_voci in this same order, so an index into giornate is also an
    // index into cmbGiornata.
    QList<qint16> giornate;
    for (const VoceGiornata &v : std::as_const(m_voci))
        giornate << v.giornataDiA;
    // The selection recomputes through the list's own handler.
    cmbGiornata->setCurrentIndex(IndiceGiornataPredefinita(giornate, m_giornataUltimaGiocata));
}

void frmTopFlop::MostraTipoLega()
{
    if (m_txtTipo->text() != QStringLiteral("1"))
        return;
    mostraTipo(1);
    if (!m_eventiBloccati)
        AggiornaDati();
}

void frmTopFlop::MostraTipoSerie()
{
    if (m_txtTipo->text() != QStringLiteral("2"))
        return;
    mostraTipo(2);
    if (cmbDa->currentIndex() >= 0 && cmbA->currentIndex() >= 0) {
        if (!m_eventiBloccati)
            AggiornaDati();
        return;
    }
    if (m_eventiBloccati)
        return;
    // The default range is the whole list: with 10 entries, indexes 0 and 9. Each selection runs
    // clicLista. If both lists were empty, periodo() has no end after the first one, and
    // AggiornaDati submits it to PeriodoCompleto before computing.
    if (cmbDa->currentIndex() < 0 && cmbDa->count() > 0)
        cmbDa->setCurrentIndex(0);
    if (cmbA->currentIndex() < 0 && cmbA->count() > 0)
        cmbA->setCurrentIndex(cmbA->count() - 1);
}

void frmTopFlop::clicLista()
{
    if (!m_eventiBloccati)
        AggiornaDati();
}

// Gathers the type and all three matchday choices, whatever the type is; a choice not made stays
// empty. Text that is not a number gives type -1.
PeriodoTopFlop frmTopFlop::periodo() const
{
    PeriodoTopFlop p;
    bool ok = false;
    p.tipo = m_txtTipo->text().toInt(&ok);
    if (!ok)
        p.tipo = -1;
    p.giornata = THIS_FILE::giornataScelta(cmbGiornata);
    p.da = THIS_FILE::giornataScelta(cmbDa);
    p.a = THIS_FILE::giornataScelta(cmbA);
    return p;
}

// ---------------------------------------------------------------- computation

void frmTopFlop::AggiornaDati()
{
    // Handlers may call this with the choices half made; PeriodoCompleto decides whether there is
    // enough to compute.
    if (!PeriodoCompleto(periodo()))
        return;
    ui::Ui &ui = m_ambiente.lega.ui();
    MouseInAttesa attesa(ui);
    try {
        // If the statistics are refused, nothing is computed and the window keeps the elevens it
        // was showing.
        if (VerificaStatisticheTopFlop()) {
            CalcolaTop11();
            CalcolaFlop11();
            DisegnaFormazioni();
        }
    } catch (const std::exception &e) {
        // An exception thrown during the generation skips the hiding in
        // VerificaStatisticheTopFlop, so the progress bar is hidden here.
        nascondiAvanzamento();
        m_ambiente.lega.GestisciEccezione(e, QStringLiteral("AggiornaDati"));
    }
}

// Passes the generation as a lambda to the free function of the same name, which receives it with
// the period. Any outcome but a refusal lets the computation go on.
bool frmTopFlop::VerificaStatisticheTopFlop()
{
    LeagueDb &db = m_ambiente.lega;
    const GeneraTopFlop genera = [this, &db](bool intervallo, qint16 da, qint16 a) {
        mostraAvanzamento();
        BarraVista barra(prcLoad);
        const ContestoVoti contesto =
            ContestoDaLega(db, m_ambienteTopFlop.competizioni, m_ambienteTopFlop.scartaVotoLontano);
        const bool fatto = CalcolaTopFlop(db, contesto, barra, intervallo, da, a).has_value();
        nascondiAvanzamento();
        return fatto;
    };
    // The namespace is needed: inside the class the plain name finds this member, which takes no
    // arguments.
    return qvr::VerificaStatisticheTopFlop(db, periodo(), genera) != EsitoStatistiche::Rifiutate;
}

void frmTopFlop::CalcolaTop11() { calcola(LatoTopFlop::Top); }
void frmTopFlop::CalcolaFlop11() { calcola(LatoTopFlop::Flop); }

// One routine for both sides: the flag picks the formation, the result, the grids, the pitch and
// the total, so that a change here applies to Top and Flop alike.
void frmTopFlop::calcola(LatoTopFlop lato)
{
    const bool top = lato == LatoTopFlop::Top;
    ParametriUndici p;
    // Input as well as output: the formation of the result is stored back below and is the one
    // drawn. The next computation starts from it, unless caricaOpzioni has restored the configured
    // one.
    p.modulo = top ? m_moduloTop : m_moduloFlop;
    p.riserve = {m_opzioni.Riserve[0], m_opzioni.Riserve[1], m_opzioni.Riserve[2], m_opzioni.Riserve[3]};
    p.filtro.minimaAffidabilita = m_opzioni.MinAff;
    p.filtro.ordine = m_opzioni.Ordine;
    p.filtro.tesserati = m_opzioni.GiocT;
    p.filtro.liberi = m_opzioni.GiocL;
    p.moduloMigliore = m_opzioni.Migliore;
    p.soloModuliValidi = m_opzioni.MiglioreSolo;
    UndiciTopFlop &undici = top ? m_top : m_flop;
    undici = CalcolaUndici(m_ambiente.lega, lato, p);
    (top ? m_moduloTop : m_moduloFlop) = undici.modulo;

    // The same ordered list fills the grid and the pitch, so place n on the pitch is row n of the
    // grid.
    const QList<RigaUndici> titolari = RigheUndici(undici, m_opzioni.Ordine);
    ScriviRigheUndici(top ? m_grdTTit : m_grdFTit, titolari, true);
    ScriviRigheUndici(top ? m_grdTRis : m_grdFRis, RigheRiserve(undici, m_opzioni.Ordine), false);

    CampoUndici *campo = top ? m_picFormT : m_picFormF;
    // The pitch has eleven places; a larger formation lists its extra players in the grid only.
    for (int n = 1; n <= 11 && n <= titolari.size(); ++n) {
        // Places on the pitch count from 1 and the list from 0.
        const RigaUndici &riga = titolari[n - 1];
        campo->valore(n)->setText(TestoValore(riga.valore));
        // Keeps what comes before the first " (": "Name (XYZ)" becomes "Name". An id of -1 marks
        // an empty slot, which gets no name.
        campo->nome(n)->setText(riga.id == -1 ? QString() : riga.nome.section(QStringLiteral(" ("), 0, 0).trimmed());
        // Must follow the writing of the value, because it may append the club suffix to that
        // text; in the opposite order the suffix would be overwritten.
        ImpostaMaglia(lato, n, riga);
    }
    (top ? lblTTot : lblFTot)->setText(TestoValore(undici.totale));
}

void frmTopFlop::ImpostaMaglia(LatoTopFlop lato, int posizione, const RigaUndici &riga)
{
    CampoUndici *campo = lato == LatoTopFlop::Top ? m_picFormT : m_picFormF;
    // An empty slot shows the empty shirt and no club.
    if (riga.id == -1) {
        campo->impostaMaglia(posizione, m_magliaVuota);
        return;
    }
    LeagueDb &db = m_ambiente.lega;
    // The option chooses between the shirt of the fantasy teams in the row and that of the
    // player's Serie A club. The club is looked up at the last matchday played, not at the period
    // on show.
    const MagliaPosizione m = m_opzioni.Maglia != 0 ? MagliaFantasquadra(db, riga.fantasquadre)
                                                    : MagliaSquadraDiA(db, riga.id, m_giornataUltimaGiocata);
    // A shape the catalogue does not hold draws the empty shirt.
    const QPixmap maglia = DisegnaMaglia(m, m_forme, m_ambienteTopFlop.cartellaProgramma);
    campo->impostaMaglia(posizione, maglia.isNull() ? m_magliaVuota : maglia);
    // Appends to the text already there, so each call needs the value to be freshly written, as
    // calcola does; otherwise the suffix would pile up.
    if (m_opzioni.NomeSquadra)
        campo->valore(posizione)->setText(campo->valore(posizione)->text() + m.suffisso);
}

void frmTopFlop::DisegnaFormazioni()
{
    // Stands in for a formation with a zero in any of its three places. The whole triple is
    // replaced, not just the zero: with 4-3-3 configured, 5-0-4 is drawn as 4-3-3.
    const std::array<qint16, 3> configurato = NumeriModulo(m_listaModuli.value(m_indiceModulo));
    for (ConteggiRuoli *modulo : {&m_moduloTop, &m_moduloFlop})
        if ((*modulo)[1] == 0 || (*modulo)[2] == 0 || (*modulo)[3] == 0)
            for (std::size_t k = 0; k < 3; ++k)
                (*modulo)[k + 1] = configurato[k];
    m_picFormT->Disegna(m_moduloTop[1], m_moduloTop[2], m_moduloTop[3], m_dimensione);
    m_picFormF->Disegna(m_moduloFlop[1], m_moduloFlop[2], m_moduloFlop[3], m_dimensione);
}

// ---------------------------------------------------------------- layout and handlers

void frmTopFlop::disponiCampi()
{
    // A tab strip without pages has no current widget, and then there is nothing to place.
    QWidget *pagina = SSActiveTabs1->currentWidget();
    if (!pagina)
        return;
    // The pitches are children of the tab strip, not of the page, so the corner of the page is
    // translated into the strip's coordinates.
    const QPoint origine = pagina->mapTo(SSActiveTabs1, QPoint(0, 0));
    // Three gaps are taken off the width: left, middle and right. A page 500 wide gives pitches of
    // (500 - 12) / 2 = 244, the first at 4 and the second at 252 from the page's edge. The minimum
    // of 1 keeps the size positive on a page smaller than its gaps.
    const int larghezza = std::max(1, (pagina->width() - 3 * THIS_FILE::kSpazio) / 2);
    const int altezza = std::max(1, pagina->height() - 2 * THIS_FILE::kSpazio);
    const int scheda = SSActiveTabs1->currentIndex() + 1;
    const QRect primo(origine.x() + THIS_FILE::kSpazio, origine.y() + THIS_FILE::kSpazio, larghezza, altezza);
    const QRect secondo = primo.translated(larghezza + THIS_FILE::kSpazio, 0);
    m_picFormT->setGeometry(primo);
    // The Flop pitch moves to the right half only on the third tab; on its own tab it takes the
    // left half, next to its grids.
    m_picFormF->setGeometry(scheda == 3 ? secondo : primo);
    m_picFormT->setVisible(scheda == 1 || scheda == 3);
    m_picFormF->setVisible(scheda == 2 || scheda == 3);
    // The pitches and the pages are siblings inside the strip, so the pitches are raised to stay
    // above the page.
    m_picFormT->raise();
    m_picFormF->raise();
}

// The pitches get their new geometry first, then the formations are drawn at that size.
void frmTopFlop::resizeEvent(QResizeEvent *evento)
{
    VistaConBarra::resizeEvent(evento);
    disponiCampi();
    DisegnaFormazioni();
}

// Before the window is shown its layouts may not have given the page its final size, so the
// pitches are placed again here.
void frmTopFlop::showEvent(QShowEvent *evento)
{
    VistaConBarra::showEvent(evento);
    disponiCampi();
}

// The limits look at the font really used for the first name on the Top pitch, not at
// m_dimensione. The test comes before the step: at exactly 18 points one more increase is
// accepted, and at exactly 4 one more decrease.
void frmTopFlop::dimensione(int passo)
{
    const int attuale = m_picFormT->nome(1)->font().pointSize();
    if ((passo > 0 && attuale > 18) || (passo < 0 && attuale < 4))
        return;
    m_dimensione = qint16(m_dimensione + passo);
    if (m_ambienteTopFlop.salvaDimensione)
        m_ambienteTopFlop.salvaDimensione(m_dimensione);
    DisegnaFormazioni();
}

// Row 0 is the heading and does nothing. Column 6 holds the player id: an empty or non-numeric
// cell, or the -1 of an empty slot, opens no window.
void frmTopFlop::doppioClic(grid::GridView *griglia, int riga)
{
    if (riga <= 0 || riga > griglia->grid().MaxRows())
        return;
    ui::Ui &ui = m_ambiente.lega.ui();
    MouseInAttesa attesa(ui);
    const QString testo = griglia->grid().GetText(6, riga).trimmed();
    bool ok = false;
    const qint32 id = testo.toInt(&ok);
    if (ok && id != -1)
        m_servizi.ApriFinestraGiocatore(QString(), id);
}

// After a change of options both elevens are computed directly, without going through
// AggiornaDati, so the statistics are not checked again.
void frmTopFlop::opzioni()
{
    LeagueDb &db = m_ambiente.lega;
    MouseInAttesa attesa(db.ui());
    if (!m_ambiente.posizioni)
        return;
    {
        if (ImpostaOpzioniTop11(db, *m_ambiente.posizioni, this, false, m_ambienteTopFlop.mostraOpzioni)) {
            try {
                // Comes before the computations, which read m_opzioni and start from the
                // formations reset here.
                caricaOpzioni();
                // The pitch on show stays hidden while both elevens are recomputed.
                const int scheda = SSActiveTabs1->currentIndex() + 1;
                // On the third tab both pitches are on show and neither is hidden.
                CampoUndici *nascosto = scheda == 1 ? m_picFormT : scheda == 2 ? m_picFormF : nullptr;
                if (nascosto)
                    nascosto->hide();
                CalcolaTop11();
                CalcolaFlop11();
                DisegnaFormazioni();
                if (nascosto)
                    nascosto->show();
            } catch (const std::exception &e) {
                m_ambiente.lega.GestisciEccezione(e, QStringLiteral("opzioni"));
            }
        }
    }
}

} // namespace qvr
