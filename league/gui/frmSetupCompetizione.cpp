/*
 * Builds the competition settings window: eight tab pages, each filled by its own method from
 * small factories that give controls an object name. The constructor collects the named controls
 * in m_controlli after the pages exist, and each band table is recorded in m_griglie as a Griglia
 * together with the buttons and labels that belong to it. The competition's id travels through a
 * hidden text field, whose change calls carica(). MostraImpostazioniCompetizione creates the
 * window, sets that field and runs the dialog, checking livelloAperto() before each of the last
 * two steps.
 */
#include "league/gui/frmSetupCompetizione.h"

#include "common/KeyFilters.h"
#include "common/MouseInAttesa.h"
#include "common/NumeroCella.h"
#include "common/gui/PulsantiRisposta.h"
#include "db/core/LeagueDb.h"
#include "league/gui/FiltroTasti.h"
#include "league/gui/GuidaLega.h"
#include "league/gui/SceltaElenco.h"
#include "output/gui/UpDown.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qvr {

namespace {
namespace THIS_FILE {

constexpr int kGuidaSetupCompetizione = 13800;

// A width of 0 gives a label on one line at its natural width; a positive one fixes the width in
// pixels and wraps the text inside it. `padre` owns the label.
QLabel *testo(QWidget *padre, const QString &t, int larghezza = 0)
{
    auto *l = new QLabel(t, padre);
    l->setWordWrap(larghezza > 0);
    if (larghezza > 0)
        l->setFixedWidth(larghezza);
    return l;
}

// The number of columns follows from the headings, but the cells get no items: item() returns null
// until a caller sets one. The rows are 20 pixels high, and the callers' fixed table sizes are
// chosen on top of that.
QTableWidget *nuovaTabella(QWidget *padre, const char *nome, const QStringList &intestazioni, int righe)
{
    auto *t = named(new QTableWidget(righe, intestazioni.size(), padre), nome);
    t->setHorizontalHeaderLabels(intestazioni);
    t->verticalHeader()->setDefaultSectionSize(20);
    t->verticalHeader()->setMinimumWidth(24);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    return t;
}

} // namespace THIS_FILE
} // namespace

// Defenders, midfielders and forwards of each formation, adding up to 10 in every row. The index
// is also the row in grdModuli, and creaModuli() marks the official formations by that number, so
// inserting or reordering entries here means changing the numbers there.
const int frmSetupCompetizione::kModuli[16][3] = {
    {3, 2, 5}, {3, 3, 4}, {3, 4, 3}, {3, 5, 2}, {3, 6, 1}, {4, 1, 5}, {4, 2, 4}, {4, 3, 3},
    {4, 4, 2}, {4, 5, 1}, {5, 2, 3}, {5, 3, 2}, {5, 4, 1}, {6, 1, 3}, {6, 2, 2}, {6, 3, 1},
};

// The object name matters as much as the caption: it is the key under which the constructor files
// the box in m_controlli, and creaRegole() finds some boxes again by it.
QCheckBox *frmSetupCompetizione::casella(QWidget *padre, const char *nome, const QString &t)
{
    return named(new QCheckBox(t, padre), nome);
}

// The counter is a label drawn like a sunken box, so the user cannot type into it. creaCalcolo()
// and creaModificatori() place an UpDown next to each one, and `t` is the number it shows at the
// start.
QLabel *frmSetupCompetizione::contatore(QWidget *padre, const char *nome, const QString &t)
{
    auto *l = named(new QLabel(t, padre), nome);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setAlignment(Qt::AlignCenter);
    l->setFixedWidth(40);
    return l;
}

// An empty `suggerimento` leaves the button without a tooltip.
QPushButton *frmSetupCompetizione::pulsante(QWidget *padre, const char *nome, const QString &t, const QString &suggerimento)
{
    auto *b = named(new QPushButton(t, padre), nome);
    if (!suggerimento.isEmpty())
        b->setToolTip(suggerimento);
    return b;
}

// The order of the steps counts. The pages come first, then the id field and the buttons, then the
// map of named controls, and only after that the connections and the initial state, which can rely
// on every control being there. The id field is still empty at the end, so no competition has been
// loaded when the constructor returns.
frmSetupCompetizione::frmSetupCompetizione(LeagueDb &db, SmartDialogs &placement, QWidget *parent)
    : GenericDialog(QStringLiteral("frmSetupCompetizione"), placement, db.ui(), parent)
    , m_db(db)
    , m_placement(placement)
{
    setWindowTitle(QStringLiteral("Impostazioni Competizione"));
    scegli = SceltaConSelezione(placement, db.ui(), this);
    m_tabs = named(new QTabWidget(this), "SSActiveTabs1");
    // The order here is the order of the tabs. The letter after each ampersand is the tab's access
    // key; the eight letters (m, e, p, c, r, d, z, u) are all different, and a repeated one would
    // make the shortcut ambiguous.
    const std::pair<const char *, void (frmSetupCompetizione::*)(QWidget *)> pagine[] = {
        {"Auto&matico", &frmSetupCompetizione::creaAutomatico},
        {"G&enerale", &frmSetupCompetizione::creaGenerale},
        {"&Punteggio", &frmSetupCompetizione::creaPunteggio},
        {"&Calcolo", &frmSetupCompetizione::creaCalcolo},
        {"&Regole", &frmSetupCompetizione::creaRegole},
        {"Mo&dificatori", &frmSetupCompetizione::creaModificatori},
        {"Punti a&zione", &frmSetupCompetizione::creaPuntiAzione},
        {"Mod&uli", &frmSetupCompetizione::creaModuli},
    };
    for (const auto &[titolo, crea] : pagine) {
        // The page hangs from m_tabs, and so from the window, before its method runs. creaRegole()
        // needs this, because it looks up its own check boxes with findChild on the window.
        auto *pagina = new QWidget(m_tabs);
        (this->*crea)(pagina);
        m_tabs->addTab(pagina, QString::fromUtf8(titolo));
    }
    // The field is never shown; it carries the id from the caller to carica() through textChanged.
    // Qt emits that signal only when the text really changes, so setting the same id a second time
    // does not load again.
    m_txtIDCompetizione = named(new QLineEdit(this), "txtIDCompetizione");
    m_txtIDCompetizione->hide();
    std::tie(m_btnOk, m_btnAnnulla, m_btnHelp) = CreaPulsantiRisposta(true, this);
    m_btnOk->setDefault(true);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addLayout(RigaADestra({m_btnOk, m_btnAnnulla, m_btnHelp}));

    // findChildren goes down through all levels, so controls on the nested modifier tabs are found
    // too. A control created after this loop would be missing from the map, one without an object
    // name is skipped, and names have to be unique across all the pages.
    for (QWidget *w : findChildren<QWidget *>())
        if (!w->objectName().isEmpty())
            m_controlli.insert(w->objectName(), w);
    collegaDipendenze();
    connect(m_btnOk, &QPushButton::clicked, this, &frmSetupCompetizione::onOk);
    connect(m_btnAnnulla, &QPushButton::clicked, this, &frmSetupCompetizione::onAnnulla);
    connect(m_btnHelp, &QPushButton::clicked, this, [] { ApriGuidaLega(THIS_FILE::kGuidaSetupCompetizione); });
    // Connected only now, after the map has been filled, so that a load finds the controls in
    // place.
    connect(m_txtIDCompetizione, &QLineEdit::textChanged, this, [this] { carica(); });

    statoIniziale();
    restorePlacement();
    // The window owns this object through a unique_ptr, so it ends with the window at the latest.
    m_livello = std::make_unique<LivelloComando>(m_db);
    riempiCombo();
}

frmSetupCompetizione::~frmSetupCompetizione()
{
    // The Griglia objects are plain structures without a Qt parent, so they must be freed by hand.
    // The widgets listed in their `controlli` are not touched: they are children of the window,
    // and Qt deletes them later, in the base class destructor. Nothing that runs during that later
    // deletion may use a Griglia.
    qDeleteAll(m_griglie);
}

qint32 frmSetupCompetizione::idCompetizione() const
{
    // An empty field or one that is not a number gives 0.
    return m_txtIDCompetizione->text().toInt();
}

// The page is a grid with a command on the left and its explanation, wrapped at 420 pixels, on the
// right. The spare height goes to the empty row 4, which keeps the four commands together at the
// top.
void frmSetupCompetizione::creaAutomatico(QWidget *p)
{
    auto *g = new QGridLayout(p);
    const auto riga = [&](int r, QWidget *comando, const QString &spiegazione) {
        g->addWidget(comando, r, 0, Qt::AlignTop);
        g->addWidget(THIS_FILE::testo(p, spiegazione, 420), r, 1);
    };
    riga(0, pulsante(p, "btnKRV", QStringLiteral("Regolamento Ufficiale")),
         QStringLiteral("Premendo questo pulsante verranno inserite le impostazioni di un campionato come definito nel "
                        "Regolamento Ufficiale del gioco del Zembola."));
    riga(1, pulsante(p, "btnDudud", QStringLiteral("Zembola Gran Premio")),
         QStringLiteral("Premendo questo pulsante verranno inserite le impostazioni necessarie per gestire una o più "
                        "squadre nel gioco a Gran Premio (o per gestire un torneo che utilizzi queste regole)."));
    // Row 2 is laid out by hand because its command cell holds two controls, the list of
    // competitions and the copy button, while `riga` takes a single widget.
    auto *copia = new QVBoxLayout;
    copia->addWidget(named(new QComboBox(p), "cmbCompetizione"));
    copia->addWidget(pulsante(p, "btnCopiaComp", QStringLiteral("Copia da Competizione...")));
    g->addLayout(copia, 2, 0, Qt::AlignTop);
    g->addWidget(THIS_FILE::testo(p, QStringLiteral("Premendo questo pulsante verranno copiate le impostazioni da un'altra "
                                         "competizione (per esempio se gestisci la Coppa usando le stesse regole del "
                                         "Campionato)."),
                       420),
                 2, 1);
    riga(3, pulsante(p, "btnCopiaAltraLega", QStringLiteral("Copia da altra Lega...")),
         QStringLiteral("Premendo questo pulsante potrai scegliere una Competizione di un'altra Lega da cui copiare le "
                        "impostazioni."));
    g->setRowStretch(4, 1);
}

void frmSetupCompetizione::creaGenerale(QWidget *p)
{
    auto *v = new QVBoxLayout(p);
    auto *nome = new QHBoxLayout;
    nome->addWidget(THIS_FILE::testo(p, QStringLiteral("Nome competizione:")));
    auto *txtNome = named(new QLineEdit(p), "txtNomeComp");
    // Two separate limits: setMaxLength caps the name at 100 characters, pasted text included,
    // while the filter works on the keys typed.
    txtNome->setMaxLength(100);
    ApplicaFiltroTasti(txtNome, FiltraTastoTesto);
    nome->addWidget(txtNome);
    v->addLayout(nome);
    // The boxes are numbered from 1, as chkUsaQuot_1 to chkUsaQuot_3, and get no caption here. The
    // name is put together at run time, so it is set with setObjectName.
    for (int i = 1; i <= 3; ++i) {
        auto *chk = new QCheckBox(p);
        chk->setObjectName(QStringLiteral("chkUsaQuot_") + QString::number(i));
        v->addWidget(chk);
    }
    auto *tab = new QHBoxLayout;
    tab->addWidget(THIS_FILE::testo(p, QStringLiteral("Usa tabellino gol di:")));
    auto *cmbTab = named(new QComboBox(p), "cmbTabellinoGol");
    cmbTab->setToolTip(QStringLiteral("Selezione del quotidiano da considerare per i gol e autogol"));
    tab->addWidget(cmbTab);
    tab->addStretch();
    v->addLayout(tab);
    // The label and the list are children of the group box, so disabling or hiding the box takes
    // them along; the same holds for the group with three newspapers below.
    auto *fra2 = named(new QGroupBox(QStringLiteral("Risoluzione voti 2 quotidiani"), p), "fra2Quot");
    auto *f2 = new QHBoxLayout(fra2);
    f2->addWidget(THIS_FILE::testo(fra2, QStringLiteral("In caso di Voto e Senza voto:")));
    f2->addWidget(named(new QComboBox(fra2), "cmbRisVoti2VSV"));
    v->addWidget(fra2);
    auto *fra3 = named(new QGroupBox(QStringLiteral("Risoluzione voti 3 quotidiani"), p), "fra3quot");
    auto *f3 = new QGridLayout(fra3);
    f3->addWidget(THIS_FILE::testo(fra3, QStringLiteral("In caso di 2 Voti e 1 Senza Voto:")), 0, 0);
    f3->addWidget(named(new QComboBox(fra3), "cmbRisVoti3VVSV"), 0, 1);
    f3->addWidget(THIS_FILE::testo(fra3, QStringLiteral("In caso di 1 Voto e 2 Senza Voto:")), 1, 0);
    f3->addWidget(named(new QComboBox(fra3), "cmbRisVoti3VSVSV"), 1, 1);
    v->addWidget(fra3);
    v->addWidget(casella(p, "chkCalcoloPreciso", QStringLiteral("Usa metodo di calcolo totale \"preciso\"")));
    auto *predef = casella(p, "chkPredef",
                           QStringLiteral("Competizione predefinita (le statistiche vengono calcolate usando queste "
                                          "impostazioni di quotidiani e tabellino)."));
    v->addWidget(predef);
    // The trailing underscore is needed because `auto` is a keyword.
    auto *auto_ = casella(p, "chkAutoIscr",
                          QStringLiteral("Auto iscrizione e generazione incontri squadre (per i gironi a Gran Premio)"));
    auto_->setToolTip(QStringLiteral("Genera automaticamente gli incontri per le nuove squadre"));
    v->addWidget(auto_);
    v->addStretch();
}

// Creates a band table and its record. `tipo` decides the shape: Gol has the columns Punti and
// Gol, Numero has Num and Mod and is lower (110 pixels instead of 150), Intervallo has Da, A and
// Mod and is wider (230 instead of 170). The table starts with one row without items. Placing it
// in a layout and adding its buttons is left to the caller.
frmSetupCompetizione::Griglia &frmSetupCompetizione::grigliaFasce(QWidget *padre, const char *nome, TabellaFasce tabella,
                                                                  Griglia::Tipo tipo)
{
    // Allocated on the heap because members such as m_grdGol keep its address; m_griglie stores
    // only pointers, so it can grow without moving the records. The destructor frees them.
    auto *g = new Griglia;
    g->tabella = tabella;
    g->tipo = tipo;
    const QStringList intestazioni = tipo == Griglia::Gol        ? QStringList{QStringLiteral("Punti"), QStringLiteral("Gol")}
                                     : tipo == Griglia::Numero   ? QStringList{QStringLiteral("Num"), QStringLiteral("Mod")}
                                                                 : QStringList{QStringLiteral("Da"), QStringLiteral("A"), QStringLiteral("Mod")};
    g->grd = THIS_FILE::nuovaTabella(padre, nome, intestazioni, 1);
    g->grd->setFixedSize(tipo == Griglia::Intervallo ? 230 : 170, tipo == Griglia::Numero ? 110 : 150);
    for (int col = 0; col < g->grd->columnCount(); ++col)
        g->grd->setColumnWidth(col, tipo == Griglia::Intervallo ? 62 : 65);
    // The table is the first entry of its own group; callers append the buttons and labels that go
    // with it.
    g->controlli << g->grd;
    m_griglie << g;
    return *g;
}

void frmSetupCompetizione::creaPunteggio(QWidget *p)
{
    auto *v = new QVBoxLayout(p);
    auto *g = new QGridLayout;
    g->addWidget(THIS_FILE::testo(p, QStringLiteral("Punti per vittoria:")), 0, 0);
    g->addWidget(named(new QComboBox(p), "cmbPuntiPerVittoria"), 0, 1);
    g->addWidget(THIS_FILE::testo(p, QStringLiteral("Media inglese:")), 1, 0);
    g->addWidget(named(new QComboBox(p), "cmbMediaInglese"), 1, 1);
    g->setColumnStretch(2, 1);
    v->addLayout(g);
    v->addWidget(casella(p, "chkConverti", QStringLiteral("Converti Totale-squadra in gol in base alle tabelle:")));

    // Builds one complete column for goals: table, three small buttons and two presets. `g` is a
    // reference to a member pointer, so the call also sets m_grdGol or m_grdGolSup; inside the
    // lambda it hides the grid layout of the same name. Everything created here ends up in the
    // record's `controlli`.
    const auto colonna = [&](Griglia *&g, const char *nome, TabellaFasce tabella, const char *add, const char *rim,
                             const char *riord, const char *nuove, const char *vecchie, QLabel *titolo) {
        g = &grigliaFasce(p, nome, tabella, Griglia::Gol);
        auto *box = new QVBoxLayout;
        // Only the extra-time column has a title; the other passes null and starts directly with
        // the table.
        if (titolo) {
            box->addWidget(titolo);
            g->controlli << titolo;
        }
        auto *riga = new QHBoxLayout;
        riga->addWidget(g->grd);
        auto *comandi = new QVBoxLayout;
        for (const auto &[n, s] : {std::pair{add, "Aggiunge una fascia gol"}, std::pair{rim, "Rimuove una fascia gol"},
                                   std::pair{riord, "Riordina le fasce gol"}}) {
            auto *b = pulsante(p, n, QString(), QString::fromUtf8(s));
            b->setFixedSize(26, 24);
            // These comparisons are on pointers, not on text. They work because `n` is a copy of
            // the very pointer passed as `add` or `rim`; a name rebuilt from another string would
            // end up with the arrow symbol.
            b->setText(n == add ? QStringLiteral("+") : n == rim ? QStringLiteral("-") : QStringLiteral("↕"));
            comandi->addWidget(b);
            g->controlli << b;
        }
        comandi->addStretch();
        riga->addLayout(comandi);
        box->addLayout(riga);
        auto *bn = pulsante(p, nuove, QStringLiteral("Imposta nuove fasce (2002/2003)"));
        auto *bv = pulsante(p, vecchie, QStringLiteral("Imposta vecchie fasce"));
        box->addWidget(bn);
        box->addWidget(bv);
        g->controlli << bn << bv;
        return box;
    };
    auto *griglie = new QHBoxLayout;
    griglie->addLayout(colonna(m_grdGol, "grdGol", TabellaFasce::Gol, "btnAddFasciaG", "btnRimFasciaG", "btnRiordinaGol",
                               "btnFasceNew", "btnFasceOld", nullptr));
    griglie->addLayout(colonna(m_grdGolSup, "grdGolSup", TabellaFasce::GolSupple, "btnAddFasciaSupGol",
                               "btnRimFasciaSupGol", "btnRiordinaSup", "btnFasceSupNew", "btnFasceSupOld",
                               THIS_FILE::testo(p, QStringLiteral("Tempi Supplementari:"))));
    griglie->addStretch();
    v->addLayout(griglie);
    v->addStretch();
}

void frmSetupCompetizione::creaCalcolo(QWidget *p)
{
    auto *v = new QVBoxLayout(p);
    auto *g = new QGridLayout;
    // One row of the page: caption, counter, UpDown and the "Senza limite" box. `valore` is just
    // the text the counter starts with.
    const auto limite = [&](int r, const QString &etichetta, const char *cont, const char *spin, const char *chk,
                            const QString &valore) {
        g->addWidget(THIS_FILE::testo(p, etichetta), r, 0);
        g->addWidget(contatore(p, cont, valore), r, 1);
        g->addWidget(named(new UpDown(p), spin), r, 2);
        g->addWidget(casella(p, chk, QStringLiteral("Senza limite")), r, 3);
    };
    // The numbers in the UpDown names do not follow the rows: row 0 has UpDown2, row 1 UpDown1 and
    // row 2 UpDown3. Take the name from the call, not from the position.
    limite(0, QStringLiteral("Numero massimo sostituzioni:"), "txtMaxSost", "UpDown2", "chkNoLimitSost", QStringLiteral("3"));
    limite(1, QStringLiteral("Numero massimo riserve d'ufficio (no Gran Premio):"), "txtMaxRisUff", "UpDown1",
           "chkNoLimitRisUff", QStringLiteral("1"));
    limite(2, QStringLiteral("Max extracomunitari in formazione:"), "txtMaxExtra", "UpDown3", "chkNoLimitExtra",
           QStringLiteral("3"));
    g->setColumnStretch(4, 1);
    v->addLayout(g);
    auto *fra = new QGroupBox(QStringLiteral("Composizione panchina"), p);
    auto *f = new QGridLayout(fra);
    // Four roles and then the total, each with its list and its own "Senza limite" box. The list
    // entries are not filled in here.
    const std::tuple<const char *, const char *, const char *> ruoli[] = {
        {"Portieri in panchina:", "cmbPanchinaP", "chkNoLimitP"},
        {"Difensori in panchina:", "cmbPanchinaD", "chkNoLimitD"},
        {"Centrocampisti in panchina:", "cmbPanchinaC", "chkNoLimitC"},
        {"Attaccanti in panchina:", "cmbPanchinaA", "chkNoLimitA"},
        {"Totale giocatori in panchina: ", "cmbPanchinaTotale", "chkNoLimitTotale"},
    };
    int r = 0;
    for (const auto &[etichetta, cmb, chk] : ruoli) {
        f->addWidget(THIS_FILE::testo(fra, QString::fromUtf8(etichetta)), r, 0);
        f->addWidget(named(new QComboBox(fra), cmb), r, 1);
        f->addWidget(casella(fra, chk, QStringLiteral("Senza limite")), r, 2);
        ++r;
    }
    f->setColumnStretch(3, 1);
    v->addWidget(fra);
    v->addStretch();
}

void frmSetupCompetizione::creaRegole(QWidget *p)
{
    auto *g = new QGridLayout(p);
    // Creates a narrow value field for a rule; `numerico` decides whether the numeric key filter
    // is attached to it at this point.
    const auto valore = [&](const char *nome, bool numerico) {
        auto *t = named(new QLineEdit(p), nome);
        t->setFixedWidth(50);
        if (numerico)
            ApplicaFiltroTasti(t, FiltraTastoNumerico);
        return t;
    };
    // Each rule starts in column 0 with its check box and continues to the right with its values.
    // The rule for 59 is the longest and reaches column 5, which is why the long boxes span up to
    // six columns and the stretch is given to column 6.
    g->addWidget(casella(p, "chkDiff4", QStringLiteral("Differenza di 4 (o valore esatto):")), 0, 0);
    g->addWidget(valore("txtDiff4Valore", true), 0, 1);
    g->addWidget(casella(p, "chkDiff4Dirette", QStringLiteral("Applica in partite ad eliminazione diretta (p.unica)")), 1, 0, 1, 4);
    g->addWidget(casella(p, "chkDiff10", QStringLiteral("Differenza di 10 (o valore esatto):")), 2, 0);
    g->addWidget(valore("txtDiff10Valore", true), 2, 1);
    g->addWidget(casella(p, "chkMin60", QStringLiteral("Minore di 60 (o valore esatto):")), 3, 0);
    g->addWidget(valore("txtMin60Valore", true), 3, 1);
    g->addWidget(THIS_FILE::testo(p, QStringLiteral("Scarto minimo:")), 3, 2);
    g->addWidget(valore("txtMin60Delta", true), 3, 3);
    g->addWidget(casella(p, "chkDelta3", QStringLiteral("Differenza minima di 3 (o valore esatto):")), 4, 0);
    g->addWidget(valore("txtDelta3Valore", false), 4, 1);
    g->addWidget(casella(p, "chkDelta3Dirette", QStringLiteral("Applica in partite ad eliminazione diretta A/R")), 5, 0, 1, 4);
    g->addWidget(casella(p, "chkDelta3Drevani", QStringLiteral("Gestisci il caso \"paradosso Drevani\"")), 6, 0, 1, 4);
    g->addWidget(casella(p, "chkMin59", QStringLiteral("Minore di 59 (o valore esatto):")), 7, 0);
    g->addWidget(valore("txtMin59Valore", false), 7, 1);
    g->addWidget(THIS_FILE::testo(p, QStringLiteral("Maggiore di:")), 7, 2);
    g->addWidget(valore("txtMin59Almeno", false), 7, 3);
    g->addWidget(THIS_FILE::testo(p, QStringLiteral("Scarto minimo:")), 7, 4);
    g->addWidget(valore("txtMin59Delta", false), 7, 5);
    g->addWidget(casella(p, "chkNonApplicareRegoleSupple",
                         QStringLiteral("Nei Supplementari non si applica la differenza di 10 se entrambe le squadre "
                                        "non raggiungono 18")),
                 8, 0, 1, 6);
    g->addWidget(casella(p, "chkTuttiRigoristi", QStringLiteral("Usa nuova gestione dei rigoristi")), 9, 0, 1, 6);
    g->setRowStretch(10, 1);
    g->setColumnStretch(6, 1);
    // Indent the dependent boxes under their rule.
    for (const char *dipendente : {"chkDiff4Dirette", "chkDelta3Dirette"})
        findChild<QCheckBox *>(QLatin1String(dipendente))->setStyleSheet(QStringLiteral("margin-left: 20px"));
    // Twice the indent of the two boxes above, which puts it visually one level below
    // chkDelta3Dirette. findChild returns null for an unknown name and the result is used at once,
    // so these names must match the ones given to casella() earlier in this method.
    findChild<QCheckBox *>(QStringLiteral("chkDelta3Drevani"))->setStyleSheet(QStringLiteral("margin-left: 40px"));
}

// A second set of tabs, one page per modifier. Goalkeeper, midfield by difference and attack are
// built one by one; defence and midfield by average have the same structure and go through
// `conNumeri`. The lambdas add the controls they create to a list given by the caller, so a page's
// parts can be handled as a group.
void frmSetupCompetizione::creaModificatori(QWidget *p)
{
    auto *v = new QVBoxLayout(p);
    v->addWidget(THIS_FILE::testo(p, QStringLiteral("Impostazione modificatori:")));
    auto *tabs = named(new QTabWidget(p), "SSActiveTabs2");
    v->addWidget(tabs);

    // Makes the column of add, remove and reorder buttons for `g` and records them in its
    // `controlli`. The caller has to put the returned layout into a page layout, which then owns
    // it.
    const auto comandi = [&](QWidget *pag, Griglia &g, const char *add, const char *rim, const char *riord) {
        auto *c = new QVBoxLayout;
        for (const auto &[n, s, t] : {std::tuple{add, "Aggiunge una fascia", "+"}, std::tuple{rim, "Rimuove una fascia", "-"},
                                      std::tuple{riord, "Riordina le fasce", "↕"}}) {
            if (!n)
                continue;
            auto *b = pulsante(pag, n, QString::fromUtf8(t), QString::fromUtf8(s));
            b->setFixedSize(26, 24);
            c->addWidget(b);
            g.controlli << b;
        }
        c->addStretch();
        return c;
    };
    // Places a caption in column 0 and a counter with its UpDown in column 1 of row `r`. The
    // counter starts at 5, and the three widgets are appended to `dove`.
    const auto contatoreVU = [&](QWidget *pag, QGridLayout *lay, int r, const char *etichetta, const char *label,
                                 const char *cont, const char *spin, QList<QWidget *> &dove) {
        auto *l = named(THIS_FILE::testo(pag, QString::fromUtf8(etichetta)), label);
        auto *t = contatore(pag, cont, QStringLiteral("5"));
        auto *s = named(new UpDown(pag), spin);
        lay->addWidget(l, r, 0);
        auto *h = new QHBoxLayout;
        h->addWidget(t);
        h->addWidget(s);
        h->addStretch();
        lay->addLayout(h, r, 1);
        dove << l << t << s;
    };

    // Portiere.
    auto *port = new QWidget(tabs);
    auto *gp = new QGridLayout(port);
    gp->addWidget(casella(port, "chkUsaPortiere", QStringLiteral("Usa modificatore portiere")), 0, 0, 1, 2);
    auto *applica = new QHBoxLayout;
    applica->addWidget(THIS_FILE::testo(port, QStringLiteral("Applica:")));
    auto *cmbApplica = named(new QComboBox(port), "cmbModPortApplica");
    cmbApplica->addItems({QStringLiteral("...alla squadra"), QStringLiteral("...all'avversario")});
    // Adding entries to an empty list makes Qt select the first one. Index -1 undoes that, so the
    // list shows no choice until one is set; afterwards 0 means the team itself and 1 the
    // opponent.
    cmbApplica->setCurrentIndex(-1);
    applica->addWidget(cmbApplica);
    applica->addStretch();
    gp->addLayout(applica, 1, 0, 1, 2);
    gp->addWidget(casella(port, "chkPortiereNoRigori", QStringLiteral("Applica solo se non ha parato rigori (2004/2005)")), 2, 0, 1, 2);
    m_grdPort = &grigliaFasce(port, "grdPort", TabellaFasce::Portiere, Griglia::Intervallo);
    gp->addWidget(m_grdPort->grd, 3, 0);
    gp->addLayout(comandi(port, *m_grdPort, "btnAddFasciaP", "btnRimFasciaP", "btnRiordinaPort"), 3, 1);
    gp->setRowStretch(4, 1);
    gp->setColumnStretch(2, 1);
    tabs->addTab(port, QStringLiteral("Portiere"));

    // A modifier by grade with its table by number of players, office-grade box and counter.
    struct Conteggio
    {
        // The fields are filled by position in the two `conNumeri` calls below. Nearly all are
        // plain strings, so two swapped entries would still compile and give controls the wrong
        // name or caption; a new field has to be added at the same place in both calls.
        const char *casella, *testo, *grd, *add, *rim, *riord, *grdNum, *label, *etichetta;
        TabellaFasce tabella, tabellaNum;
        // This second group describes the office-grade part of the page: its check box, the
        // counter with caption and UpDown, and finally the title of the tab.
        const char *casellaVU, *testoVU, *labelVU, *etichettaVU, *contatoreNome, *spin, *scheda;
    };
    // Builds a whole page from one description and sets the two member pointers passed by
    // reference. On the left is the table of grade intervals with its three buttons, beside it the
    // table by number of players, which has no buttons. The office-grade box and counter go
    // underneath.
    const auto conNumeri = [&](const Conteggio &d, Griglia *&griglia, Griglia *&numeri) {
        auto *pag = new QWidget(tabs);
        auto *g = new QGridLayout(pag);
        g->addWidget(casella(pag, d.casella, QString::fromUtf8(d.testo)), 0, 0, 1, 4);
        griglia = &grigliaFasce(pag, d.grd, d.tabella, Griglia::Intervallo);
        g->addWidget(griglia->grd, 1, 0);
        g->addLayout(comandi(pag, *griglia, d.add, d.rim, d.riord), 1, 1);
        numeri = &grigliaFasce(pag, d.grdNum, d.tabellaNum, Griglia::Numero);
        auto *colonnaNum = new QVBoxLayout;
        auto *etichetta = named(THIS_FILE::testo(pag, QString::fromUtf8(d.etichetta)), d.label);
        colonnaNum->addWidget(etichetta);
        colonnaNum->addWidget(numeri->grd);
        colonnaNum->addStretch();
        g->addLayout(colonnaNum, 1, 2);
        // The caption of the number table is recorded with the interval table, so it follows that
        // group; the number table's own record holds only the table.
        griglia->controlli << etichetta;
        g->addWidget(casella(pag, d.casellaVU, QString::fromUtf8(d.testoVU)), 2, 0, 1, 4);
        QList<QWidget *> vu;
        auto *gv = new QGridLayout;
        contatoreVU(pag, gv, 0, d.etichettaVU, d.labelVU, d.contatoreNome, d.spin, vu);
        g->addLayout(gv, 3, 0, 1, 4);
        g->setRowStretch(4, 1);
        g->setColumnStretch(3, 1);
        tabs->addTab(pag, QString::fromUtf8(d.scheda));
    };
    conNumeri({"chkUsaDifesa", "Usa modificatore difesa", "grdDife", "btnAddFasciaD", "btnRimFasciaD", "btnRiordinaDife",
               "grdNumDife", "Label12", "Numero difensori", TabellaFasce::Difesa, TabellaFasce::NumDifensori,
               "chkDifeVotoDufficio", "Assegna \"voto d'ufficio\" ad assenze e Riserve d'Ufficio", "Label30",
               "Voto d'ufficio difensore:", "txtVUdife", "UpDown4", "Difesa"},
              m_grdDife, m_grdNumDife);

    // Centrocampo per differenza.
    auto *cd = new QWidget(tabs);
    auto *gcd = new QGridLayout(cd);
    gcd->addWidget(casella(cd, "chkUsaCentDiffe", QStringLiteral("Usa modificatore centrocampo per differenza totali")), 0, 0, 1, 3);
    m_grdCentDiffe = &grigliaFasce(cd, "grdCentDiffe", TabellaFasce::CentrocampoDiffe, Griglia::Intervallo);
    gcd->addWidget(m_grdCentDiffe->grd, 1, 0);
    gcd->addLayout(comandi(cd, *m_grdCentDiffe, "btnAddFasciaCd", "btnRimFasciaCd", "btnRiordinaCd"), 1, 1);
    QList<QWidget *> vuCent;
    auto *gvc = new QGridLayout;
    contatoreVU(cd, gvc, 0, "Voto d'ufficio centroc. in meno:", "Label16", "txtVUCent", "UpDown8", vuCent);
    gcd->addLayout(gvc, 2, 0, 1, 3);
    // This page has no separate check box for the office grade, so caption, counter and UpDown
    // join the table's group.
    m_grdCentDiffe->controlli << vuCent;
    gcd->setRowStretch(3, 1);
    gcd->setColumnStretch(2, 1);
    tabs->addTab(cd, QStringLiteral("Centr. (diff.)"));

    conNumeri({"chkUsaCentMedia", "Usa modificatore centrocampo per media", "grdCentMedia", "btnAddFasciaCm",
               "btnRimFasciaCm", "btnRiordinaCm", "grdCentMediaNum", "Label18", "Numero centrocampisti",
               TabellaFasce::CentrocampoMedia, TabellaFasce::NumCentrocampisti, "chkCentVotoDufficio",
               "Assegna il \"voto d'ufficio\" ad assenze e Riserve d'Ufficio.", "Label31",
               "Voto d'ufficio centroc. in meno:", "txtVUCent2", "UpDown5", "Centr. (media)"},
              m_grdCentMedia, m_grdCentMediaNum);

    // Attacco.
    auto *att = new QWidget(tabs);
    // This modifier has no bands to edit, so the page consists of two check boxes and an
    // explanation, and no Griglia is created for it.
    auto *va = new QVBoxLayout(att);
    va->addWidget(casella(att, "chkUsaAttacco", QStringLiteral("Usa modificatore attacco (attaccanti che non segnano)")));
    auto *arr = casella(att, "chkUsaAttaccoArrotonda", QStringLiteral("Arrotonda per difetto al mezzo voto"));
    arr->setStyleSheet(QStringLiteral("margin-left: 20px"));
    va->addWidget(arr);
    va->addWidget(THIS_FILE::testo(att,
                        QStringLiteral("Ad ogni attaccante che non segna e prende un voto maggiore di 6 viene attribuito "
                                       "un bonus pari all'eccedenza sul 6 (ad esempio voto=6,5 -> totale=7 oppure "
                                       "voto=7 -> totale=8) fino ad un massimo di 2 punti."),
                        460));
    va->addStretch();
    tabs->addTab(att, QStringLiteral("Attacco"));
}

void frmSetupCompetizione::creaPuntiAzione(QWidget *p)
{
    auto *h = new QHBoxLayout(p);
    m_grdPaz = THIS_FILE::nuovaTabella(p, "grdPaz", {QStringLiteral("Punto azione"), QStringLiteral("Valore")}, 19);
    // The row number identifies the event, so the order must not change on its own. Goals take
    // eight rows, by role from goalkeeper to forward: 2 to 5 from open play and 6 to 9 from
    // penalties. A midfielder's penalty goal is therefore row 8.
    const char *eventi[19] = {"Ammonizione", "Espulsione", "Gol fatto su Azione [Portiere]", "Gol fatto su Azione [Difensore]",
                              "Gol fatto su Azione [Centrocampista]", "Gol fatto su Azione [Attaccante]",
                              "Gol fatto su Rigore [Portiere]", "Gol fatto su Rigore [Difensore]",
                              "Gol fatto su Rigore [Centrocampista]", "Gol fatto su Rigore [Attaccante]",
                              "Gol decisivo pareggio", "Gol decisivo vittoria", "Gol subito su azione",
                              "Gol subito su rigore", "Autogol", "Assist", "Rigore sbagliato", "Rigore parato",
                              "Portiere con 0 gol subiti"};
    for (int r = 0; r < 19; ++r) {
        auto *item = new QTableWidgetItem(QString::fromUtf8(eventi[r]));
        // Setting only this flag removes editing and selection, so the event's name is fixed; the
        // value beside it keeps the default flags and can be edited.
        item->setFlags(Qt::ItemIsEnabled);
        m_grdPaz->setItem(r, 0, item);
        auto *valore = new QTableWidgetItem(TestoNumeroCella(0, 2));
        valore->setTextAlignment(Qt::AlignCenter);
        m_grdPaz->setItem(r, 1, valore);
    }
    m_grdPaz->setColumnWidth(0, 250);
    m_grdPaz->setColumnWidth(1, 60);
    m_grdPaz->setFixedSize(350, 410);
    h->addWidget(m_grdPaz);

    auto *v = new QVBoxLayout;
    m_grdSpeciali = THIS_FILE::nuovaTabella(p, "grdSpeciali", {QStringLiteral("Modificatori speciali"), QStringLiteral("Usa")}, 3);
    for (int r = 0; r < 3; ++r) {
        // These names keep the default flags, so the user can overwrite them; "Nome speciale 1" to
        // "Nome speciale 3" are only starting texts.
        m_grdSpeciali->setItem(r, 0, new QTableWidgetItem(QStringLiteral("Nome speciale ") + QString::number(r + 1)));
        auto *usa = new QTableWidgetItem;
        usa->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        // The checkable flag alone is not enough: Qt draws the box only once the item has a check
        // state. The same applies to the "Ammesso" column of the formations.
        usa->setCheckState(Qt::Unchecked);
        m_grdSpeciali->setItem(r, 1, usa);
    }
    m_grdSpeciali->setColumnWidth(0, 180);
    m_grdSpeciali->setColumnWidth(1, 40);
    m_grdSpeciali->setFixedSize(260, 92);
    v->addWidget(m_grdSpeciali);
    auto *g = new QGridLayout;
    const std::pair<const char *, const char *> fattori[] = {
        {"Fattore Campo:", "txtFC"}, {"Fattore Campo Supplementari:", "txtFCSup"}, {"Voto d'ufficio:", "txtVU"},
        {"Voto d'ufficio portiere:", "txtVUPort"}, {"Voto d'ufficio panchina T.S.:", "txtVuTS"}};
    int r = 0;
    for (const auto &[etichetta, nome] : fattori) {
        g->addWidget(THIS_FILE::testo(p, QString::fromUtf8(etichetta)), r, 0);
        auto *t = named(new QLineEdit(p), nome);
        t->setFixedWidth(60);
        // Both sides are wrapped in QLatin1String so that the text is compared and not the
        // addresses of the two literals. txtFCSup is the one field in this table that gets no key
        // filter here.
        if (QLatin1String(nome) != QLatin1String("txtFCSup"))
            ApplicaFiltroTasti(t, FiltraTastoNumerico);
        // The row advances here, after caption and field have both used it.
        g->addWidget(t, r++, 1);
    }
    v->addLayout(g);
    v->addStretch();
    h->addLayout(v);
    h->addStretch();
}

// Fills one row per entry of kModuli. The first two columns are fixed text, the third is a check
// box and the last two are editable numbers starting at zero. Every cell gets an item, so none is
// null after this method.
void frmSetupCompetizione::creaModuli(QWidget *p)
{
    auto *h = new QHBoxLayout(p);
    m_grdModuli = THIS_FILE::nuovaTabella(p, "grdModuli",
                          {QStringLiteral("Ufficiale"), QStringLiteral("Modulo"), QStringLiteral("Ammesso"),
                           QStringLiteral("Mod."), QStringLiteral("Avv.")},
                          16);
    for (int r = 0; r < 16; ++r) {
        // Row numbers of kModuli: 7 is 4-3-3, 8 is 4-4-2, 9 is 4-5-1, 11 is 5-3-2, 12 is 5-4-1 and
        // 15 is 6-3-1. The mark is only display text in the first column; it does not tick
        // "Ammesso".
        const bool ufficiale = r == 7 || r == 8 || r == 9 || r == 11 || r == 12 || r == 15;
        auto *uff = new QTableWidgetItem(ufficiale ? QStringLiteral("Si") : QStringLiteral("No"));
        auto *modulo = new QTableWidgetItem(QStringLiteral("%1-%2-%3").arg(kModuli[r][0]).arg(kModuli[r][1]).arg(kModuli[r][2]));
        for (QTableWidgetItem *i : {uff, modulo}) {
            i->setFlags(Qt::ItemIsEnabled);
            i->setTextAlignment(Qt::AlignCenter);
        }
        m_grdModuli->setItem(r, 0, uff);
        m_grdModuli->setItem(r, 1, modulo);
        auto *ammesso = new QTableWidgetItem;
        ammesso->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        ammesso->setCheckState(Qt::Unchecked);
        m_grdModuli->setItem(r, 2, ammesso);
        for (int col : {3, 4}) {
            auto *m = new QTableWidgetItem(TestoNumeroCella(0, 2));
            m->setTextAlignment(Qt::AlignCenter);
            m_grdModuli->setItem(r, col, m);
        }
    }
    for (int col = 0; col < 5; ++col)
        m_grdModuli->setColumnWidth(col, 62);
    m_grdModuli->setFixedSize(350, 360);
    h->addWidget(m_grdModuli);
    h->addStretch();
}

// Runs the window modally for one competition and returns when it closes. It reports nothing back,
// so a caller cannot tell from here whether the window was shown, confirmed or cancelled.
void MostraImpostazioniCompetizione(LeagueDb &db, SmartDialogs &placement, qint32 idCompetizione, QWidget *parent)
{
    MouseInAttesa attesa(db.ui());
    frmSetupCompetizione finestra(db, placement, parent);
    // Without an open level the function ends before anything is loaded or shown.
    if (!finestra.livelloAperto())
        return;
    // This line does the loading: the field is empty after construction, so any id, 0 included,
    // changes its text and calls carica() before setText returns. The level is therefore asked for
    // again afterwards, and the dialog runs only if it is still open.
    finestra.txtIDCompetizione()->setText(QString::number(idCompetizione));
    if (finestra.livelloAperto())
        finestra.exec();
}

} // namespace qvr
