/*
 * Shows the league table as text and as charts, for a competition, a group, one matchday or a
 * range of matchdays. The type is kept as text in a hidden field: the type button, the menu and
 * the start of the view write it, and its change signal shows the right filters and leads to the
 * recalculation. The visible filter lists have hidden companions that hold the related ids at the
 * same index, so they must be filled together and in the same order. While events are locked the
 * handlers that recalculate return at once, and the release of the lock brings the controls and
 * the chart up to date.
 */
#include "views/gui/frmClassifica.h"

#include "common/MouseInAttesa.h"
#include "common/WindowPlacement.h"
#include "common/gui/Named.h"
#include "common/gui/RinominaVoci.h"
#include "common/gui/frmTemp.h"
#include "db/core/LeagueDb.h"
#include "platform/grid/gui/GridView.h"
#include "platform/ui/Ui.h"
#include "views/gui/GraficoClassifica.h"
#include "views/gui/frmSelezioneColonne.h"
#include "views/standings/FiltriClassifica.h"
#include "views/standings/GraficiClassifica.h"
#include "views/standings/GrigliaClassifica.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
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

namespace t = tipo_classifica;

constexpr qint32 kNeroClassifica = 0;
constexpr qint32 kVerdeChiaro = 0x00FF00; // RGB(0,255,0)
constexpr qint32 kVerdeClassifica = 0x008000;       // RGB(0,128,0)

QComboBox *elenco(QWidget *padre, const char *nome)
{
    auto *c = named(new QComboBox(padre), nome);
    // The width follows a minimum of 12 characters and not the longest entry, so a long
    // competition name cannot stretch the filter row.
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    c->setMinimumContentsLength(12);
    return c;
}

// Copies text and numeric datum in list order, so an index in the combo box is also an index in
// the result. An entry without a datum gives 0.
QList<VoceLista> voci(const QComboBox *c)
{
    QList<VoceLista> v;
    v.reserve(c->count());
    for (int i = 0; i < c->count(); ++i)
        v.append({c->itemText(i), c->itemData(i).toInt()});
    return v;
}

// For the companion lists, whose ids are stored as the text itself; position i belongs to entry i
// of the visible list.
QStringList testiDellaLista(const QComboBox *c)
{
    QStringList t;
    t.reserve(c->count());
    for (int i = 0; i < c->count(); ++i)
        t << c->itemText(i);
    return t;
}

// Per matchday entry, its competition as text and its group as datum.
QList<VoceLista> gruppiDelleGiornate(const QListWidget *l)
{
    QList<VoceLista> v;
    v.reserve(l->count());
    for (int i = 0; i < l->count(); ++i)
        v.append({l->item(i)->text(), l->item(i)->data(Qt::UserRole).toInt()});
    return v;
}

} // namespace THIS_FILE
} // namespace

// Controls are created before any signal is connected, so the initial selections and ticks set
// along the way run no handler. The chart and the grids are set up last because they must already
// exist.
frmClassifica::frmClassifica(ServiziViste &servizi, AmbienteViste ambiente, QWidget *parent)
    : VistaConBarra(tipo_vista::Classifica, QStringLiteral("frmClassifica"), ambiente, QSize(780, 520), parent)
    , m_servizi(servizi)
{
    setWindowTitle(QStringLiteral("Classifica"));
    creaControlli();
    collega();
    disegnaBarra(QStringLiteral("Classifica"), THIS_FILE::kNeroClassifica, THIS_FILE::kVerdeChiaro);
    graph->impostaApprossima(m_ambiente.lega.ApprossimaLega);
    ripristinaGriglie();
}

frmClassifica::~frmClassifica() = default;

void frmClassifica::creaControlli()
{
    QHBoxLayout *principale = layoutConBarra();

    auto *destra = new QVBoxLayout;
    destra->addWidget(creaFiltri());

    SSActiveTabs1 = named(new QTabWidget(this), "SSActiveTabs1");
    auto *testo = new QWidget(SSActiveTabs1);
    auto *layoutTesto = new QVBoxLayout(testo);
    layoutTesto->setContentsMargins(2, 2, 2, 2);
    grdCal = named(new grid::GridView(testo), "grdCal");
    // The grid is prepared as soon as it exists, before any table is written into it.
    PreparaGrigliaClassifica(grdCal->grid());
    layoutTesto->addWidget(grdCal);
    // The column button sits in the grid's top-left corner.
    btnSelCol = named(new QPushButton(grdCal), "btnSelCol");
    btnSelCol->setToolTip(QStringLiteral("Selezione delle colonne da visualizzare"));
    btnSelCol->setText(QStringLiteral("…"));
    SSActiveTabs1->addTab(testo, QStringLiteral("&Testo"));
    SSActiveTabs1->addTab(creaSchedaGrafici(), QStringLiteral("Gra&fici"));
    destra->addWidget(SSActiveTabs1, 1);
    principale->addLayout(destra, 1);

    // Hidden fields and lists.
    txtTipo = named(new QLineEdit(this), "txtTipo");
    txtTipo->hide();
    // Companions by index: cmbIDGir holds the group of each entry of cmbComp, cmbIdComp the
    // competition of each entry of cmbGir, and the list widget both ids of each entry of
    // cmbGiornata.
    cmbIDGir = THIS_FILE::elenco(this, "cmbIDGir");
    cmbIDGir->hide();
    cmbIdComp = THIS_FILE::elenco(this, "cmbIdComp");
    cmbIdComp->hide();
    lstGiornateIDComp = named(new QListWidget(this), "lstGiornateIDComp");
    lstGiornateIDComp->hide();
}

QWidget *frmClassifica::creaFiltri()
{
    auto *riga = new QWidget(this);
    auto *layout = new QHBoxLayout(riga);
    layout->setContentsMargins(0, 0, 0, 0);

    btnTipo = named(new QPushButton(riga), "btnTipo");
    btnTipo->setToolTip(QStringLiteral("Selezione della tipologia di classifica"));
    btnTipo->setMinimumWidth(150);
    btnTipoMenu = named(new QToolButton(riga), "btnTipoMenu");
    btnTipoMenu->setArrowType(Qt::DownArrow);
    btnTipoMenu->setToolTip(btnTipo->toolTip());
    auto *tipo = new QHBoxLayout;
    tipo->setSpacing(0);
    tipo->addWidget(btnTipo);
    tipo->addWidget(btnTipoMenu);
    layout->addLayout(tipo);

    // The window's own tools: the four types and their menu. The bar itself stays hidden; the
    // menu drops from the type button's arrow.
    tbTipo = named(new QToolBar(riga), "tbTipo");
    tbTipo->hide();
    mnuC = named(new QMenu(this), "ID_mnuC");
    // The loop index is the type number itself: it selects caption, object name and icon (type 2
    // takes "Image12") and the place in m_strumenti, which abilitaStrumenti indexes with the type
    // constants. The tools start disabled because no filter is loaded yet.
    for (int i = 0; i < 4; ++i) {
        QAction *a = new QAction(DidascaliaStrumentoTipo(i), this);
        a->setObjectName(IdStrumentoTipo(i));
        a->setIcon(QIcon(ImmagineCondivisa(QStringLiteral("Image1%1").arg(i))));
        a->setEnabled(false);
        tbTipo->addAction(a);
        mnuC->addAction(a);
        m_strumenti[i] = a;
    }
    QAction *menu = tbTipo->addAction(QStringLiteral("Tipo"));
    menu->setObjectName(QStringLiteral("ID_mnuC"));
    menu->setMenu(mnuC);

    // The label and list pointers are taken by reference, so the call fills the window's members.
    // The buddy link lets the label's mnemonic move the focus to its list.
    const auto coppia = [&](QLabel *&etichetta, const char *nomeEtichetta, const QString &testo, QComboBox *&lista,
                            const char *nomeLista) {
        etichetta = named(new QLabel(testo, riga), nomeEtichetta);
        lista = THIS_FILE::elenco(riga, nomeLista);
        etichetta->setBuddy(lista);
        layout->addWidget(etichetta);
        layout->addWidget(lista, 1);
    };
    coppia(lblCompetizione, "lblCompetizione", QStringLiteral("Co&mpetizione:"), cmbComp, "cmbComp");
    coppia(lblGirone, "lblGirone", QStringLiteral("Gi&rone:"), cmbGir, "cmbGir");
    coppia(lblGiornata, "lblGiornata", QStringLiteral("Gio&rnata:"), cmbGiornata, "cmbGiornata");
    coppia(lblSerieDa, "lblSerieDa", QStringLiteral("Da:"), cmbDa, "cmbDa");
    coppia(lblSerieA, "lblSerieA", QStringLiteral("A:"), cmbA, "cmbA");
    // -1 matches no type, so every filter stays hidden until a type is set.
    mostraFiltri(-1);
    return riga;
}

QWidget *frmClassifica::creaSchedaGrafici()
{
    auto *scheda = new QWidget(SSActiveTabs1);
    auto *layout = new QVBoxLayout(scheda);
    layout->setContentsMargins(2, 2, 2, 2);
    graph = new GraficoClassifica(scheda);
    layout->addWidget(graph, 1);

    auto *opzioni = new QHBoxLayout;
    cmbTipoGrafico = THIS_FILE::elenco(scheda, "cmbTipoGrafico");
    cmbTipoGrafico->setToolTip(QStringLiteral("Tipo del grafico"));
    cmbTipoGrafico->addItems(VociTipoGrafico());
    // Adding entries to an empty combo box selects the first one. Clearing that selection makes
    // the later choice of index 0 in avvio a real change, which draws the chart.
    cmbTipoGrafico->setCurrentIndex(-1);
    chk3D = named(new QCheckBox(QStringLiteral("3 Dimensioni"), scheda), "chk3D");
    chk3D->setChecked(true);
    chkSoloVis = named(new QCheckBox(QStringLiteral("Solo Visual."), scheda), "chkSoloVis");
    chkSoloVis->setChecked(true);
    chkSoloVis->setEnabled(false);
    btnCopia = named(new QPushButton(QStringLiteral("Copia"), scheda), "btnCopia");
    btnCopia->setToolTip(QStringLiteral("Copia il grafico negli appunti"));
    opzioni->addWidget(cmbTipoGrafico, 1);
    opzioni->addWidget(chk3D);
    opzioni->addWidget(chkSoloVis);
    opzioni->addWidget(btnCopia);
    layout->addLayout(opzioni);
    return scheda;
}

void frmClassifica::collega()
{
    connect(txtStart(), &QLineEdit::textChanged, this, &frmClassifica::avvio);
    // A restart keeps the lists and their selection: the entries are renamed first, so that the
    // recalculation works with the current names.
    connect(txtReStart(), &QLineEdit::textChanged, this, [this] {
        if (eventiBloccati())
            return;
        NomiFiltriAttuali();
        AggiornaClassifica();
    });
    connect(txtTipo, &QLineEdit::textChanged, this, &frmClassifica::tipoCambiato);
    // In these three lists one choice is enough to recalculate. The two ends of a range go to a
    // handler of their own, which waits for both.
    for (QComboBox *c : {cmbComp, cmbGir, cmbGiornata})
        connect(c, &QComboBox::currentIndexChanged, this, &frmClassifica::filtroScelto);
    for (QComboBox *c : {cmbDa, cmbA})
        connect(c, &QComboBox::currentIndexChanged, this, &frmClassifica::serieScelta);
    connect(btnTipo, &QPushButton::clicked, this, &frmClassifica::pulsanteTipo);
    connect(btnTipoMenu, &QToolButton::clicked, this,
            [this] { mnuC->popup(btnTipo->mapToGlobal(QPoint(0, btnTipo->height()))); });
    // The bar and the dropped menu share the four tools.
    for (QAction *a : m_strumenti)
        connect(a, &QAction::triggered, this, [this, a] { strumentoTipo(a); });
    connect(btnSelCol, &QPushButton::clicked, this, &frmClassifica::sceltaColonne);
    // Only the release does any work, because handlers that returned during the lock are not run
    // again.
    connect(chkLockEvents(), &QCheckBox::toggled, this, [this](bool bloccato) {
        if (!bloccato)
            sblocco();
    });
    connect(SSActiveTabs1, &QTabWidget::currentChanged, this, &frmClassifica::schedaCambiata);

    connect(cmbTipoGrafico, &QComboBox::currentIndexChanged, this, [this] {
        MouseInAttesa attesa(m_ambiente.lega.ui());
        DisegnaGrafico();
    });
    connect(chkSoloVis, &QCheckBox::toggled, this, [this] {
        if (eventiBloccati())
            return;
        MouseInAttesa attesa(m_ambiente.lega.ui());
        DisegnaGrafico();
    });
    // The 3D flag goes straight to the chart widget, without passing through DisegnaGrafico.
    connect(chk3D, &QCheckBox::toggled, this, [this](bool treD) { graph->imposta3D(treD); });
    connect(btnCopia, &QPushButton::clicked, this, [this] {
        MouseInAttesa attesa(m_ambiente.lega.ui());
        graph->copia();
    });
}

// ---------------------------------------------------------------- state

std::optional<int> frmClassifica::tipo() const
{
    // Nullopt when the text stands for no type; callers then do nothing or hide the filters.
    return TipoClassificaDaTesto(txtTipo->text());
}

// Copies every list whatever the type, which rinominaVoce passes on to find the chosen text.
// selezione uses the narrower listeDelTipo.
ListeFiltri frmClassifica::liste() const
{
    ListeFiltri l = indiciScelti();
    l.cmbComp = THIS_FILE::voci(cmbComp);
    l.cmbGir = THIS_FILE::voci(cmbGir);
    l.cmbGiornata = THIS_FILE::voci(cmbGiornata);
    l.cmbDa = THIS_FILE::voci(cmbDa);
    l.cmbA = THIS_FILE::voci(cmbA);
    l.cmbIDGir = THIS_FILE::testiDellaLista(cmbIDGir);
    l.cmbIdComp = THIS_FILE::testiDellaLista(cmbIdComp);
    l.lstGiornateIDComp = THIS_FILE::gruppiDelleGiornate(lstGiornateIDComp);
    return l;
}

// Copies only the lists the given type reads and leaves the others empty, while the five indices
// are always filled in. A type outside the four gets the indices alone.
ListeFiltri frmClassifica::listeDelTipo(int tipo) const
{
    ListeFiltri l = indiciScelti();
    switch (tipo) {
    case THIS_FILE::t::Competizioni:
        l.cmbComp = THIS_FILE::voci(cmbComp);
        l.cmbIDGir = THIS_FILE::testiDellaLista(cmbIDGir);
        break;
    case THIS_FILE::t::Gironi:
        l.cmbGir = THIS_FILE::voci(cmbGir);
        l.cmbIdComp = THIS_FILE::testiDellaLista(cmbIdComp);
        break;
    case THIS_FILE::t::Giornate:
        l.cmbGiornata = THIS_FILE::voci(cmbGiornata);
        l.lstGiornateIDComp = THIS_FILE::gruppiDelleGiornate(lstGiornateIDComp);
        break;
    case THIS_FILE::t::SerieGiornate:
        l.cmbDa = THIS_FILE::voci(cmbDa);
        l.cmbA = THIS_FILE::voci(cmbA);
        // The range also needs the matchday companion list: cmbDa and cmbA hold the same entries
        // as cmbGiornata, so their indices are valid in it too.
        l.lstGiornateIDComp = THIS_FILE::gruppiDelleGiornate(lstGiornateIDComp);
        break;
    default:
        break;
    }
    return l;
}

// An index is -1 when its list has no selection.
ListeFiltri frmClassifica::indiciScelti() const
{
    ListeFiltri l;
    l.comp = cmbComp->currentIndex();
    l.gir = cmbGir->currentIndex();
    l.giornata = cmbGiornata->currentIndex();
    l.da = cmbDa->currentIndex();
    l.a = cmbA->currentIndex();
    return l;
}

std::optional<SelezioneClassifica> frmClassifica::selezione() const
{
    const std::optional<int> t = tipo();
    // Without a type there is no selection. With one, the outcome rests with SelezioneDelTipo,
    // which receives just that type's lists.
    return t ? SelezioneDelTipo(*t, listeDelTipo(*t)) : std::nullopt;
}

grid::Grid &frmClassifica::grid()
{
    return grdCal->grid();
}

// ---------------------------------------------------------------- start and types

void frmClassifica::avvio()
{
    if (eventiBloccati())
        return;
    CaricaFiltri();
    // The entry counts decide the first type. Writing it to the field starts the chain through
    // tipoCambiato and ImpostaTipo, so the filters must be loaded before.
    if (const std::optional<int> iniziale = TipoIniziale(cmbComp->count(), cmbGir->count(), cmbGiornata->count()))
        txtTipo->setText(QString::number(*iniziale));
    // Each start shows the first chart type.
    if (cmbTipoGrafico->currentIndex() == 0) {
        DisegnaGrafico();
    } else {
        cmbTipoGrafico->setCurrentIndex(0);
    }
}

// Refills all the lists and drops the selections, unlike NomiFiltriAttuali, which keeps them. If
// reading fails `filtri` stays empty, so the lists end up empty and the tools disabled.
void frmClassifica::CaricaFiltri()
{
    FiltriClassifica filtri;
    try {
        // The qualified name picks the free function; unqualified, the call would find this
        // method.
        filtri = qvr::CaricaFiltri(m_ambiente.lega);
    } catch (const std::exception &e) {
        m_ambiente.lega.GestisciEccezione(e, QStringLiteral("CaricaFiltri"));
    }
    const QList<QComboBox *> liste{cmbComp, cmbGir, cmbGiornata, cmbDa, cmbA, cmbIDGir, cmbIdComp};
    for (QComboBox *c : liste) {
        // Signals are blocked for the whole refill, since clearing a list and adding its first
        // entry both change the current index and would start recalculations on half-filled lists.
        c->blockSignals(true);
        c->clear();
    }
    for (const VoceCompetizione &v : std::as_const(filtri.competizioni)) {
        // One entry goes into each list of the pair at every step, which keeps their indices
        // aligned.
        cmbComp->addItem(v.testo, v.idCompetizione);
        cmbIDGir->addItem(QString::number(v.idGirone));
    }
    for (const VoceGirone &v : std::as_const(filtri.gironi)) {
        cmbGir->addItem(v.testo, v.idGirone);
        cmbIdComp->addItem(QString::number(v.idCompetizione));
    }
    lstGiornateIDComp->clear();
    for (const VoceGiornata &v : std::as_const(filtri.giornate)) {
        // The same loop fills the three matchday lists and the companion below, so index i means
        // the same matchday in all four.
        for (QComboBox *c : {cmbGiornata, cmbA, cmbDa})
            c->addItem(v.testo, int(v.giornataDiA));
        auto *voce = new QListWidgetItem(QString::number(v.idCompetizione), lstGiornateIDComp);
        voce->setData(Qt::UserRole, v.idGirone);
    }
    // The lists keep no selection after filling.
    for (QComboBox *c : liste) {
        // Done while signals are still blocked, so that the filter handlers do not see the change.
        c->setCurrentIndex(-1);
        c->blockSignals(false);
    }
    // Which tools are usable depends on the new counts, so this follows the refill.
    abilitaStrumenti();
}

// Replaces only the texts, so order, data and selections survive a change of names. When reading
// fails it returns at once and the old names stay.
void frmClassifica::NomiFiltriAttuali()
{
    FiltriClassifica filtri;
    try {
        filtri = qvr::CaricaFiltri(m_ambiente.lega);
    } catch (const std::exception &e) {
        m_ambiente.lega.GestisciEccezione(e, QStringLiteral("NomiFiltriAttuali"));
        return;
    }
    QHash<int, QString> competizioni;
    // Names are matched by id, not by position, because the competitions just read may differ in
    // number or order from those shown.
    for (const VoceCompetizione &v : std::as_const(filtri.competizioni))
        competizioni.insert(v.idCompetizione, v.testo);
    RinominaVociPerDato(*cmbComp, competizioni);
    QHash<int, QString> gironi;
    for (const VoceGirone &v : std::as_const(filtri.gironi))
        gironi.insert(v.idGirone, v.testo);
    RinominaVociPerDato(*cmbGir, gironi);

    // The three matchday lists hold the same entries, whose competition and group the hidden
    // list keeps beside them.
    QList<VoceGiornata> mostrate;
    // Rebuilds the shown entries as records of matchday, competition, group and text, in that
    // order. Stopping at the shorter list keeps the lookup in the companion within bounds.
    for (int i = 0; i < cmbGiornata->count() && i < lstGiornateIDComp->count(); ++i)
        mostrate.append({qint16(cmbGiornata->itemData(i).toInt()), lstGiornateIDComp->item(i)->text().toInt(),
                         lstGiornateIDComp->item(i)->data(Qt::UserRole).toInt(), cmbGiornata->itemText(i)});
    // The result is read by position, one text for each shown entry. An empty text leaves the
    // entry's old one in place.
    const QStringList testi = TestiGiornateAttuali(mostrate, filtri.giornate);
    for (QComboBox *lista : {cmbGiornata, cmbDa, cmbA})
        for (int i = 0; i < lista->count() && i < testi.size(); ++i)
            if (!testi[i].isEmpty() && testi[i] != lista->itemText(i))
                lista->setItemText(i, testi[i]);
}

// A type is available when its list has entries. The last two both look at cmbGiornata, because
// the range lists are filled with the same matchdays. The button's cycle and the menu both rely on
// these states.
void frmClassifica::abilitaStrumenti()
{
    m_strumenti[THIS_FILE::t::Competizioni]->setEnabled(cmbComp->count() > 0);
    m_strumenti[THIS_FILE::t::Gironi]->setEnabled(cmbGir->count() > 0);
    m_strumenti[THIS_FILE::t::Giornate]->setEnabled(cmbGiornata->count() > 0);
    m_strumenti[THIS_FILE::t::SerieGiornate]->setEnabled(cmbGiornata->count() > 0);
}

// A type written during the lock stays in the field but is not applied here; sblocco later shows
// its filters.
void frmClassifica::tipoCambiato()
{
    if (eventiBloccati())
        return;
    if (const std::optional<int> t = tipo())
        ImpostaTipo(*t);
}

// Updates the button and the visible filters first, lock or no lock, and only then tests the lock
// before anything that recalculates. It is arranged so that one call starts at most one
// recalculation, either directly or through a list's change signal.
void frmClassifica::ImpostaTipo(int nuovo)
{
    if (nuovo != THIS_FILE::t::SerieGiornate)
        chkSoloVis->setEnabled(false);
    btnTipo->setText(DidascaliaPulsanteTipo(nuovo));
    btnTipo->setIcon(QIcon(ImmagineCondivisa(QStringLiteral("Image1%1").arg(nuovo))));
    mostraFiltri(nuovo);
    if (eventiBloccati())
        return;
    if (nuovo == THIS_FILE::t::SerieGiornate) {
        if (cmbDa->count() == 0)
            return;
        // Must be read before the defaults are set, since they change both indices. With neither
        // end chosen, setting cmbDa to 0 does nothing because cmbA is still -1, and setting cmbA
        // to the last entry then recalculates once over the whole range. With one end missing,
        // filling it recalculates. With both present no signal comes, so the call below is needed.
        const bool scelta = cmbDa->currentIndex() >= 0 && cmbA->currentIndex() >= 0;
        if (cmbDa->currentIndex() < 0)
            cmbDa->setCurrentIndex(0);
        if (cmbA->currentIndex() < 0)
            cmbA->setCurrentIndex(cmbA->count() - 1);
        if (scelta)
            AggiornaClassifica();
        return;
    }
    // Only the three single-filter types arrive here, the range having returned above; whatever is
    // neither competition nor group uses the matchday list.
    QComboBox *lista = nuovo == THIS_FILE::t::Competizioni ? cmbComp : nuovo == THIS_FILE::t::Gironi ? cmbGir : cmbGiornata;
    if (lista->count() == 0)
        return;
    if (lista->currentIndex() < 0)
        lista->setCurrentIndex(0); // its change recomputes
    else
        AggiornaClassifica();
}

// Each label is shown or hidden with its list. A value that is no type, such as -1, hides all five
// pairs.
void frmClassifica::mostraFiltri(int tipo)
{
    const auto mostra = [](QWidget *etichetta, QWidget *lista, bool visibile) {
        etichetta->setVisible(visibile);
        lista->setVisible(visibile);
    };
    mostra(lblCompetizione, cmbComp, tipo == THIS_FILE::t::Competizioni);
    mostra(lblGirone, cmbGir, tipo == THIS_FILE::t::Gironi);
    mostra(lblGiornata, cmbGiornata, tipo == THIS_FILE::t::Giornate);
    mostra(lblSerieDa, cmbDa, tipo == THIS_FILE::t::SerieGiornate);
    mostra(lblSerieA, cmbA, tipo == THIS_FILE::t::SerieGiornate);
}

void frmClassifica::filtroScelto()
{
    if (!eventiBloccati())
        AggiornaClassifica();
}

void frmClassifica::serieScelta()
{
    // The chain of defaults in ImpostaTipo relies on this test: while one end is still -1, a
    // change of the other must not recalculate.
    if (!eventiBloccati() && cmbDa->currentIndex() >= 0 && cmbA->currentIndex() >= 0)
        AggiornaClassifica();
}

void frmClassifica::pulsanteTipo()
{
    const std::optional<int> attuale = tipo();
    if (!attuale)
        return;
    // The next type depends on which tools are enabled, so the cycle can pass over competitions or
    // groups when their lists are empty. The choice goes through the text field like any other.
    txtTipo->setText(QString::number(
        TipoSuccessivo(*attuale, m_strumenti[THIS_FILE::t::Competizioni]->isEnabled(), m_strumenti[THIS_FILE::t::Gironi]->isEnabled())));
}

void frmClassifica::strumentoTipo(QAction *azione)
{
    // The type is recovered from the object name given to the tool in creaFiltri, so the two id
    // functions must agree.
    if (const std::optional<int> scelto = TipoDaIdStrumento(azione->objectName()))
        txtTipo->setText(QString::number(*scelto));
}

// ---------------------------------------------------------------- lock, tabs, side bar

void frmClassifica::sblocco()
{
    // Repeats from the current state of the controls what the handlers skipped during the lock:
    // logo, visible filters, tools, entry name and 3D flag, with the chart last so that it is
    // drawn with the flag already set. AggiornaClassifica is not called from here.
    m_logo.Draw();
    const std::optional<int> t = tipo();
    mostraFiltri(t.value_or(-1));
    abilitaStrumenti();
    rinominaVoce();
    graph->imposta3D(chk3D->isChecked());
    DisegnaGrafico();
}

void frmClassifica::schedaCambiata()
{
    // Index 0 is the text tab, the first one added in creaControlli; changing the order of the
    // tabs would swap the two captions.
    disegnaBarra(SSActiveTabs1->currentIndex() == 0 ? QStringLiteral("Testuale") : QStringLiteral("Grafica"),
                 THIS_FILE::kNeroClassifica, THIS_FILE::kVerdeClassifica);
}

// Does nothing without a type or without a chosen filter text, so the old entry name is kept.
void frmClassifica::rinominaVoce()
{
    const std::optional<int> t = tipo();
    if (!t)
        return;
    if (const std::optional<QString> testo = TestoFiltroScelto(*t, liste()))
        m_servizi.AggiornaVoceElenco(*this, QStringLiteral("Classifica: ") + *testo);
}

// ---------------------------------------------------------------- events

bool frmClassifica::ricaricabile() const
{
    // A reload needs a type to calculate and an open lock, since the handlers would otherwise
    // return without doing anything.
    return tipo() && !eventiBloccati();
}

void frmClassifica::resizeEvent(QResizeEvent *event)
{
    // The base class goes first, so that its own handling of the new size is done before the
    // headers are measured.
    VistaConBarra::resizeEvent(event);
    const QHeaderView *righe = grdCal->verticalHeader();
    const QHeaderView *colonne = grdCal->horizontalHeader();
    // Covers the corner where the two headers meet, starting inside the frame and one pixel short
    // of each header so that their edge lines stay visible. A row header 40 pixels wide gives a
    // button of 39; a header of no width would give -1, and the minimum of 12 keeps the button
    // usable.
    btnSelCol->setGeometry(grdCal->frameWidth(), grdCal->frameWidth(), std::max(12, righe->width() - 1),
                           std::max(12, colonne->height() - 1));
}

} // namespace qvr
