/*
 * Draws a fantasy team's roster and a suggested line-up, and turns clicks into calls on the model
 * that works both out. prepara() loads the ratings, builds the roster grid, reads the stored
 * availability and picks the first formation; esegui() then runs the window modally and answers
 * through a hidden text field. User actions change m_modello first and then redraw marks, lists
 * and status from it, so the grids merely mirror the model. Grid row i stands for model row i
 * throughout, and the marks can be drawn only on cells that mostraRosa() has created.
 * m_bloccaRicalcolo keeps the program's own ticks from being taken for the user's.
 */
#include "matchday/gui/frmBest11.h"

#include "common/ColoriVoto.h"
#include "common/MouseInAttesa.h"
#include "common/gui/MuoviBarra.h"
#include "db/archive/SerieAMatchdays.h"
#include "db/core/LeagueDb.h"
#include "db/records/cCompetizione.h"
#include "db/records/cFantasquadra.h"
#include "db/settings/CompetitionRules.h"
#include "db/teams/FantasyTeams.h"
#include "matchday/gui/frmImpostazioniBest11.h"
#include "matchday/lineups/AvailabilityList.h"
#include "platform/inet/Http.h"
#include "platform/ui/Ui.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qvr {

namespace {
namespace THIS_FILE {

constexpr int kGuidaBest11 = 11530;

// Unpacks a Windows colour, which holds red in its low byte, then green, then blue. So 0x0000FF
// gives pure red (255, 0, 0) and 0xFF0000 pure blue, the reverse of the usual RRGGBB reading.
QColor coloreQtDaWindows(qint32 windows)
{
    return QColor(windows & 0xff, (windows >> 8) & 0xff, (windows >> 16) & 0xff);
}

// Text colour for roles 1 to 4; another number, such as 0, falls to black. The roster names and
// both lists share it, so a player not greyed out has the same colour in each grid.
QColor coloreRuoloBest11(int ruolo)
{
    switch (ruolo) {
    case 1:
        return QColor(128, 128, 0);
    case 2:
        return QColor(0, 128, 0);
    case 3:
        return QColor(128, 0, 0);
    case 4:
        return QColor(0, 0, 128);
    default:
        return QColor(Qt::black);
    }
}

// Background of the "Esc" boxes, text on coloured "Prob" cells, and names of players already
// placed in the line-up.
const QColor kGrigio(192, 192, 192);

// The new cell has no owner until setItem() hands it to a table. Leaving Qt::ItemIsEditable out of
// the flags makes it read-only by itself, and AlignVCenter is added here so that a caller passing
// just AlignLeft still gets vertically centred text.
QTableWidgetItem *cellaBest11(const QString &testo, Qt::Alignment allineamento = Qt::AlignCenter)
{
    auto *c = new QTableWidgetItem(testo);
    c->setTextAlignment(allineamento | Qt::AlignVCenter);
    c->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return c;
}

// Background and text colour come as a pair of Windows values and are set together; changing one
// alone could leave the text hard to read.
void coloraCella(QTableWidgetItem *c, CoppiaColori coppia)
{
    const ColoriCella cc = ColoriDellaCoppia(coppia);
    c->setBackground(coloreQtDaWindows(cc.sfondo));
    c->setForeground(coloreQtDaWindows(cc.testo));
}

// Builds a read-only list of role, name and value. The name column stretches over what the fixed
// 28 and 60 pixel columns leave. The 20 pixel row height matters to the constructor, which derives
// the height of grdTit from it.
QTableWidget *lista(const char *nome, int righe)
{
    auto *g = named(new QTableWidget(righe, 3), nome);
    g->setHorizontalHeaderLabels({QStringLiteral("R"), QStringLiteral("Nome"), QStringLiteral("Valore")});
    g->verticalHeader()->hide();
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    g->setColumnWidth(0, 28);
    g->setColumnWidth(2, 60);
    g->verticalHeader()->setDefaultSectionSize(20);
    g->setMinimumWidth(300);
    return g;
}

// Rewrites one row from a place of the line-up. New cells replace the old ones, which the table
// deletes, so no bold type or role colour survives when a place becomes empty.
void scriviPosto(QTableWidget *g, int riga, const PostoBest11 &p)
{
    if (!p.occupato) {
        for (int c = 0; c < 3; ++c)
            g->setItem(riga, c, cellaBest11(QString()));
        return;
    }
    auto *ruolo = cellaBest11(LetteraRuoloBest11(p.ruolo));
    auto *nome = cellaBest11(p.nome, Qt::AlignLeft);
    QFont grassetto = nome->font();
    grassetto.setBold(true);
    nome->setFont(grassetto);
    ruolo->setForeground(coloreRuoloBest11(p.ruolo));
    nome->setForeground(coloreRuoloBest11(p.ruolo));
    g->setItem(riga, 0, ruolo);
    g->setItem(riga, 1, nome);
    // A place for which marcatore() holds shows a plain "0" in place of its value.
    g->setItem(riga, 2, cellaBest11(p.marcatore() ? QStringLiteral("0") : TestoFiguraBest11(p.valore, false)));
}

} // namespace THIS_FILE
} // namespace

// The widgets are filled before any signal is connected, so the texts and the formation set here
// start no handler. m_modello is built from the caller's parametri, while m_parametri keeps a copy
// for the later reads. No player is rated yet: the roster stays empty until prepara().
frmBest11::frmBest11(LeagueDb &db, const ContestoVoti &contesto, SmartDialogs &posizioni, ui::Ui &ui,
                     const ParametriBest11 &parametri, QWidget *parent)
    : FinestraArchivio(QStringLiteral("frmBest11"), posizioni, ui, parent), m_db(db), m_parametri(parametri),
      m_modello(db, contesto, parametri.moduli, parametri.idCompetizione, parametri.giornataDiA, parametri.opzioni)
{
    setWindowTitle(QStringLiteral("Best 11"));
    // The layout's own minimum (the roster and the two lists) is above 659 x 464, the
    // smallest the window may take.

    lblSq = named(new QLabel, "lblSq");
    lblComp = named(new QLabel, "lblComp");
    lblSq->setTextFormat(Qt::PlainText);
    lblComp->setTextFormat(Qt::PlainText);
    QFont forte = lblSq->font();
    forte.setBold(true);
    forte.setPointSize(forte.pointSize() + 2);
    lblSq->setFont(forte);
    cmbMod = named(new QComboBox, "cmbMod");
    // The entries follow the order of parametri.moduli, the same list the model received, so a
    // combo index can go to ScegliModulo() as it is.
    for (const cModulo &m : parametri.moduli)
        cmbMod->addItem(QStringLiteral(" %1 - %2 - %3").arg(m.NumDife).arg(m.NumCent).arg(m.NumAtta));
    // Adding the first item to an empty combo selects it; this clears that selection until
    // prepara() makes the real choice.
    cmbMod->setCurrentIndex(-1);

    grdRosa = named(new QTableWidget(0, NumColonne), "grdRosa");
    grdRosa->setHorizontalHeaderLabels({QStringLiteral("Esc"), QStringLiteral("Prob"), QStringLiteral("Nome (Squadra)"),
                                        QStringLiteral("Aff %"), QStringLiteral("MV"), QStringLiteral("FM"),
                                        QStringLiteral("SqAvv"), QStringLiteral("MVC"), QStringLiteral("MVF"),
                                        QStringLiteral("FMC"), QStringLiteral("FMF"), QStringLiteral("AndMV"),
                                        QStringLiteral("AndFM")});
    // The 13 header labels cover columns 0 (ColEsc) to 12 (ColAndFM). Columns 13 (ColCasa) to 19
    // (ColCodice) carry data without being shown, so a new visible column belongs before ColCasa
    // and needs a label of its own.
    for (int c = ColCasa; c < NumColonne; ++c)
        grdRosa->setColumnHidden(c, true);
    // This stops text editing but not the check boxes, which answer to the item's own
    // ItemIsUserCheckable flag.
    grdRosa->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdRosa->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdRosa->setSelectionMode(QAbstractItemView::SingleSelection);
    grdRosa->setContextMenuPolicy(Qt::CustomContextMenu);
    grdRosa->verticalHeader()->setDefaultSectionSize(20);
    grdRosa->setColumnWidth(ColNome, 200);
    grdRosa->setColumnWidth(ColEsc, 34);
    grdRosa->setColumnWidth(ColProb, 42);
    grdRosa->setColumnWidth(ColAvv, 90);
    for (int c : {ColAff, ColMV, ColFM, ColMVC, ColMVF, ColFMC, ColFMF, ColAndMV, ColAndFM})
        grdRosa->setColumnWidth(c, 50);
    // Wide enough for the names and the figures up to "FMF"; the trends scroll into view.
    grdRosa->setMinimumSize(760, 440);

    grdTit = THIS_FILE::lista("grdTit", 11);
    // Eleven rows of 20 pixels make 220, plus the header and 6 pixels to spare for the frame, so
    // that the whole team shows without scrolling.
    grdTit->setMinimumHeight(11 * 20 + grdTit->horizontalHeader()->sizeHint().height() + 6);
    grdPan = THIS_FILE::lista("grdPan", 0);
    lblTot = named(new QLabel(QStringLiteral("0")), "lblTot");
    lblTot->setFont(forte);
    lblB = named(new QLabel(QStringLiteral("Best")), "lblB");
    lblM = named(new QLabel(QStringLiteral("Mod")), "lblM");
    for (QLabel *l : {lblB, lblM}) {
        l->setFont(forte);
        l->setStyleSheet(QStringLiteral("color: rgb(128, 0, 0);"));
    }
    // "Best" visible, "Mod" hidden and btnRicalcola disabled are the same picture mostraStato()
    // gives for an unmodified line-up.
    lblM->hide();
    lblStato = named(new QLabel(QStringLiteral("Stato...")), "lblStato");
    lblStato->hide();
    prcBest11 = named(new QProgressBar, "prcBest11");
    prcBest11->setRange(0, 100);
    prcBest11->hide();

    btnImposta = named(new QPushButton(QStringLiteral("&Impostazioni...")), "btnImposta");
    btnRicalcola = named(new QPushButton(QStringLiteral("&Ricalcola")), "btnRicalcola");
    btnRicalcola->setToolTip(QStringLiteral("Ricalcola la formazione migliore, annullando le modifiche manuali"));
    btnScarica = named(new QPushButton(QStringLiteral("&Scarica disponibilità")), "btnScarica");
    btnScarica->setToolTip(QStringLiteral("Scarica dal portale la disponibilità dei giocatori"));
    btnOk = named(new QPushButton(QStringLiteral("&OK")), "btnOk");
    btnAnnulla = named(new QPushButton(QStringLiteral("&Annulla")), "btnAnnulla");
    btnHelp = named(new QPushButton(QStringLiteral("&Guida")), "btnHelp");
    btnRicalcola->setEnabled(false);

    // Hidden fields carry values as text. Two of them do more: a change of txtLoadDispo starts a
    // read of the availability file, and txtRetVal holds the outcome that esegui() returns.
    auto nascosto = [this](const char *nome) {
        auto *t = named(new QLineEdit(this), nome);
        t->hide();
        return t;
    };
    txtIDIncontro = nascosto("txtIDIncontro");
    txtGiornataDiA = nascosto("txtGiornataDiA");
    txtIDCompetizione = nascosto("txtIDCompetizione");
    txtIDSquadra = nascosto("txtIDSquadra");
    txtLoadDispo = nascosto("txtLoadDispo");
    txtRetVal = nascosto("txtRetVal");
    txtIDIncontro->setText(QString::number(parametri.idIncontro));
    txtGiornataDiA->setText(QString::number(parametri.giornataDiA));
    txtIDCompetizione->setText(QString::number(parametri.idCompetizione));
    txtIDSquadra->setText(QString::number(parametri.idSquadra));

    // Layout: names and formation on top, the roster on the left, the two lists on the right.
    auto *testa = new QHBoxLayout;
    testa->addWidget(lblSq);
    testa->addSpacing(12);
    testa->addWidget(lblComp);
    testa->addStretch();
    auto *lblMod = new QLabel(QStringLiteral("&Modulo:"));
    lblMod->setBuddy(cmbMod);
    testa->addWidget(lblMod);
    testa->addWidget(cmbMod);

    auto *destra = new QVBoxLayout;
    destra->addWidget(new QLabel(QStringLiteral("Titolari")));
    destra->addWidget(grdTit, 3);
    destra->addWidget(new QLabel(QStringLiteral("Riserve")));
    destra->addWidget(grdPan, 2);
    auto *totale = new QHBoxLayout;
    totale->addWidget(new QLabel(QStringLiteral("Totale:")));
    totale->addWidget(lblTot);
    totale->addStretch();
    totale->addWidget(lblB);
    totale->addWidget(lblM);
    destra->addLayout(totale);

    auto *centro = new QHBoxLayout;
    centro->addWidget(grdRosa, 3);
    centro->addLayout(destra, 1);

    auto *pulsanti = new QHBoxLayout;
    for (QPushButton *b : {btnImposta, btnRicalcola, btnScarica})
        pulsanti->addWidget(b);
    pulsanti->addWidget(lblStato);
    pulsanti->addWidget(prcBest11, 1);
    pulsanti->addStretch();
    for (QPushButton *b : {btnOk, btnAnnulla, btnHelp})
        pulsanti->addWidget(b);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(testa);
    layout->addLayout(centro, 1);
    layout->addLayout(pulsanti);

    // activated comes from the user's choice and not from setCurrentIndex(), which is why
    // prepara() has to call ScegliModulo() itself.
    connect(cmbMod, &QComboBox::activated, this,
            [this](int i) { ricostruisci([this, i] { m_modello.ScegliModulo(i); }); });
    // itemChanged fires for a change of text, font or colour in any cell, not just for ticks. The
    // column test drops the others, and m_bloccaRicalcolo drops the ticks that mostraMarche()
    // sets.
    connect(grdRosa, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *c) {
        if (c->column() == ColEsc && !m_bloccaRicalcolo)
            escluso(c->row(), c->checkState() == Qt::Checked);
    });
    // The table reports the point in viewport coordinates, which is what rowAt() in clicDestro()
    // expects.
    connect(grdRosa, &QWidget::customContextMenuRequested, this, [this](const QPoint &p) {
        clicDestro(p, QApplication::keyboardModifiers() & Qt::ControlModifier);
    });
    connect(grdRosa, &QTableWidget::cellDoubleClicked, this, [this](int riga, int) { rosaDoppioClic(riga); });
    // A double click takes the player out of that place without a new calculation, so the other
    // manual changes stay. The marks are redrawn too, because a removed player's name in the
    // roster may no longer be grey.
    connect(grdTit, &QTableWidget::cellDoubleClicked, this, [this](int riga, int) {
        m_modello.RimuoviTitolare(riga);
        mostraMarche();
        mostraListe();
        mostraStato();
    });
    connect(grdPan, &QTableWidget::cellDoubleClicked, this, [this](int riga, int) {
        m_modello.RimuoviRiserva(riga);
        mostraMarche();
        mostraListe();
        mostraStato();
    });
    // Computes the line-up afresh from the model's current marks; the formation and the exclusions
    // are not touched here.
    connect(btnRicalcola, &QPushButton::clicked, this, [this] {
        m_modello.CalcolaFormazione();
        mostraMarche();
        mostraListe();
        mostraStato();
    });
    connect(btnImposta, &QPushButton::clicked, this, [this] { Imposta(); });
    connect(btnScarica, &QPushButton::clicked, this, [this] { ScaricaDisponibilita(); });
    // textChanged fires only when the text really differs, so whoever wants a read writes a new
    // random number into the field.
    connect(txtLoadDispo, &QLineEdit::textChanged, this, [this] { LeggiDisponibilita(); });
    connect(btnOk, &QPushButton::clicked, this, [this] { esci(true); });
    connect(btnAnnulla, &QPushButton::clicked, this, [this] { esci(false); });
    connect(btnHelp, &QPushButton::clicked, this, [] { ApriGuidaArchivio(THIS_FILE::kGuidaBest11); });
    ripristinaPosizione();
}

frmBest11::~frmBest11() = default;

// The order matters. The ratings must be in the model before mostraRosa() draws them, and the
// roster cells must exist before the next step, which ends in mostraMarche() and uses those cells
// without a null check.
void frmBest11::prepara(const QList<RigaFormazione> &rosa, const std::function<void(int, int)> &avanzamento)
{
    m_modello.CaricaValutazioni(rosa, avanzamento);
    mostraRosa();
    // Changing the text runs LeggiDisponibilita() at once, within this call, so a stored
    // availability list is in the model before the first formation is chosen below.
    txtLoadDispo->setText(QString::number(QRandomGenerator::global()->generateDouble(), 'g', 10));
    // The first formation, as a click on it would choose it; none: both lists stay empty.
    cmbMod->setCurrentIndex(cmbMod->count() > 0 ? 0 : -1);
    // With no formations the combo is at -1, and ScegliModulo() receives that -1.
    ricostruisci([this] { m_modello.ScegliModulo(cmbMod->currentIndex()); });

    // The ID is set first because it tells the read which record to fetch; the name is then taken
    // from the same structure.
    cFantasquadra squadra;
    squadra.ID = m_parametri.idSquadra;
    LeggiFantasquadra(m_db, squadra);
    lblSq->setText(squadra.Nome.trimmed());
    cCompetizione competizione;
    competizione.ID = m_parametri.idCompetizione;
    LeggiCompetizione(m_db, competizione);
    lblComp->setText(competizione.Nome.trimmed());
}

// "False" is written before the window opens, so a result left over from an earlier run cannot
// count as an OK. exec() returns when esci() hides the window.
bool frmBest11::esegui()
{
    txtRetVal->setText(QStringLiteral("False"));
    exec();
    return txtRetVal->text() == QLatin1String("True");
}

// Common end for OK, Annulla and closing the window. The window is hidden, not destroyed, so the
// caller can still read txtRetVal and the model afterwards.
void frmBest11::esci(bool ok)
{
    MouseInAttesa attesa(m_ui);
    if (m_impostazioni) {
        m_impostazioni->hide();
        // The settings dialog goes away with the session; impostazioni() is null again until
        // Imposta() builds a new one.
        m_impostazioni.reset();
    }
    txtRetVal->setText(ok ? QStringLiteral("True") : QStringLiteral("False"));
    hide();
}

void frmBest11::chiusura()
{
    esci(false);
}

// ------------------------------------------------------------------------------ rendering

void frmBest11::mostraRosa()
{
    // Blocks the table's signals while the cells are made, so that the initial unticked boxes are
    // not reported as changes. The view still updates, because its internal model is not blocked.
    const QSignalBlocker blocca(grdRosa);
    grdRosa->setUpdatesEnabled(false);
    const QList<RigaBest11> &righe = m_modello.righe();
    // Row i is filled from righe().at(i), and the handlers pass grid rows straight back to the
    // model. Sorting the grid would break that link.
    grdRosa->setRowCount(int(righe.size()));
    QStringList lettere;
    for (int i = 0; i < righe.size(); ++i) {
        const RigaBest11 &r = righe.at(i);
        lettere << LetteraRuoloBest11(r.ruolo);
        auto *esc = new QTableWidgetItem;
        // Without ItemIsSelectable the box can be ticked but never joins the row's selection
        // highlight.
        esc->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        esc->setBackground(THIS_FILE::kGrigio);
        // Ticks, "Prob" texts and strike-outs are left neutral here; mostraMarche() fills them in
        // from the model.
        esc->setCheckState(Qt::Unchecked);
        grdRosa->setItem(i, ColEsc, esc);
        grdRosa->setItem(i, ColProb, THIS_FILE::cellaBest11(QString()));
        auto *nome = THIS_FILE::cellaBest11(r.testoNome(), Qt::AlignLeft);
        QFont f = nome->font();
        f.setItalic(r.extracom);
        nome->setFont(f);
        grdRosa->setItem(i, ColNome, nome);
        mostraFigure(i);
        // These go into the hidden columns as text, next to the visible cells of the same player.
        const QList<QPair<int, QString>> nascoste{{ColID, QString::number(r.id)},
                                                 {ColIDSquadraDiA, QString::number(r.idSquadraDiA)},
                                                 {ColNomeGioc, r.nome},
                                                 {ColPos, QString::number(r.pos)},
                                                 {ColRuolo, QString::number(r.ruolo)},
                                                 {ColCodice, QString::number(r.codice)}};
        for (const auto &[c, t] : nascoste)
            grdRosa->setItem(i, c, THIS_FILE::cellaBest11(t));
    }
    // The row headers show the role letter instead of a row number.
    grdRosa->setVerticalHeaderLabels(lettere);
    grdRosa->setUpdatesEnabled(true);
}

void frmBest11::mostraFigure(int i)
{
    // Replaces the figure cells of one row and leaves "Esc", "Prob" and the name alone, so
    // Imposta() can call it after a new rating without losing the marks. It needs no signal
    // blocker, since the itemChanged handler ignores columns other than ColEsc.
    const RigaBest11 &r = m_modello.righe().at(i);
    const FigureStagione &f = r.figure;
    grdRosa->setItem(i, ColAff, THIS_FILE::cellaBest11(QString::number(f.Affidabilita)));
    // tipo picks the colour scale: 1 for average marks through coloreMV(), 2 for fantasy averages
    // through coloreFM(), 0 for trends, which keep the default colours.
    auto figura = [&](int colonna, double valore, int tipo) {
        auto *c = THIS_FILE::cellaBest11(m_modello.testo(valore));
        if (tipo == 1)
            THIS_FILE::coloraCella(c, m_modello.coloreMV(i, valore));
        else if (tipo == 2)
            THIS_FILE::coloraCella(c, m_modello.coloreFM(i, valore));
        grdRosa->setItem(i, colonna, c);
        return c;
    };
    figura(ColMV, f.MVT, 1);
    QTableWidgetItem *fm = figura(ColFM, f.FMT, 2);
    QFont grassetto = fm->font();
    grassetto.setBold(true);
    fm->setFont(grassetto);
    auto *avv = THIS_FILE::cellaBest11(f.Avversario.trimmed(), Qt::AlignLeft);
    avv->setForeground(QColor(0, 0, 128));
    grdRosa->setItem(i, ColAvv, avv);
    figura(ColMVC, f.MVC, 1);
    figura(ColMVF, f.MVF, 1);
    figura(ColFMC, f.FMC, 2);
    figura(ColFMF, f.FMF, 2);
    figura(ColAndMV, f.AndamentoMV, 0);
    figura(ColAndFM, f.AndamentoFM, 0);
    grdRosa->setItem(i, ColCasa, THIS_FILE::cellaBest11(f.InCasa != 0 ? QStringLiteral("1") : QStringLiteral("0")));
}

void frmBest11::mostraMarche()
{
    // setCheckState() below raises itemChanged, which without the flag would run escluso(), a new
    // calculation and this method again. The earlier value is put back instead of false, so a
    // caller that already holds the flag keeps it.
    const bool prima = m_bloccaRicalcolo;
    m_bloccaRicalcolo = true;
    const QList<RigaBest11> &righe = m_modello.righe();
    // The second bound covers a grid with fewer rows than the model: item() would return null for
    // a row not yet drawn.
    for (int i = 0; i < righe.size() && i < grdRosa->rowCount(); ++i) {
        const RigaBest11 &r = righe.at(i);
        grdRosa->item(i, ColEsc)->setCheckState(r.escluso ? Qt::Checked : Qt::Unchecked);
        QTableWidgetItem *prob = grdRosa->item(i, ColProb);
        prob->setText(r.prob);
        if (const std::optional<qint32> sfondo = SfondoProbBest11(r.prob)) {
            prob->setBackground(THIS_FILE::coloreQtDaWindows(*sfondo));
            prob->setForeground(THIS_FILE::kGrigio);
        }
        QTableWidgetItem *nome = grdRosa->item(i, ColNome);
        QFont f = nome->font();
        // Set in both directions, so a second right click removes the line again.
        f.setStrikeOut(r.barrato);
        nome->setFont(f);
        // A player already in the line-up turns grey; once taken out, the name gets its role
        // colour back.
        nome->setForeground(r.piazzato ? THIS_FILE::kGrigio : THIS_FILE::coloreRuoloBest11(r.ruolo));
    }
    m_bloccaRicalcolo = prima;
}

void frmBest11::mostraListe()
{
    for (QTableWidget *g : {grdTit, grdPan})
        g->setUpdatesEnabled(false);
    // The starters always fill eleven rows, with blanks for empty places, while the bench grid
    // grows and shrinks with panchina().
    for (int i = 0; i < 11; ++i)
        THIS_FILE::scriviPosto(grdTit, i, m_modello.titolari().at(std::size_t(i)));
    grdPan->setRowCount(int(m_modello.panchina().size()));
    for (int i = 0; i < m_modello.panchina().size(); ++i)
        THIS_FILE::scriviPosto(grdPan, i, m_modello.panchina().at(i));
    for (QTableWidget *g : {grdTit, grdPan})
        g->setUpdatesEnabled(true);
}

void frmBest11::mostraStato()
{
    // "Best" and "Mod" exclude each other, and Ricalcola is offered only when the line-up differs
    // from the computed one.
    lblTot->setText(TestoFiguraBest11(m_modello.totale(), false));
    lblB->setVisible(m_modello.statoBest());
    lblM->setVisible(!m_modello.statoBest());
    btnRicalcola->setEnabled(!m_modello.statoBest());
}

void frmBest11::mostraTutto()
{
    // Redraws what depends on marks and line-up, with roster repaints held back until the end.
    // Names and figures are not rebuilt; those belong to mostraRosa() and mostraFigure().
    grdRosa->setUpdatesEnabled(false);
    mostraMarche();
    mostraListe();
    mostraStato();
    grdRosa->setUpdatesEnabled(true);
}

// ------------------------------------------------------------------------------ user actions

void frmBest11::ricostruisci(const std::function<void()> &passo)
{
    // The program's own ticks start no selection of their own.
    m_bloccaRicalcolo = true;
    passo();
    // Cleared, not restored: a passo that called ricostruisci() itself would lose the guard for
    // the rest of its work. mostraMarche() sets the flag again for its own ticks.
    m_bloccaRicalcolo = false;
    mostraTutto();
}

// Reached from a real tick by the user. The line-up is computed again straight away, so manual
// changes to the two lists give way to the new result.
void frmBest11::escluso(int riga, bool spuntato)
{
    m_modello.ImpostaEscluso(riga, spuntato);
    m_modello.CalcolaFormazione();
    mostraTutto();
}

void frmBest11::clicDestro(const QPoint &punto, bool ctrl)
{
    // With Ctrl the click recalculates wherever it falls, even below the last row; a plain right
    // click needs a row.
    if (ctrl) {
        m_modello.CalcolaFormazione();
        mostraTutto();
        return;
    }
    const int riga = grdRosa->rowAt(punto.y());
    if (riga < 0)
        return;
    // Striking a name through redraws the marks alone; no new line-up is computed until a later
    // action asks for it.
    m_modello.InvertiBarrato(riga);
    mostraMarche();
}

void frmBest11::rosaDoppioClic(int riga)
{
    // A refused change brings up a message, and the display is refreshed in either case.
    if (!m_modello.ModificaRosa(riga))
        m_ui.exclamation(testi_best11::kModuloNonAmmesso);
    mostraMarche();
    mostraListe();
    mostraStato();
}

void frmBest11::Imposta()
{
    // One scope for the whole command: the settings' OK leaves the hourglass on for the
    // recalculation, and it goes when that is done.
    MouseInAttesa attesa(m_ui);
    // Noted before the dialog opens, to tell afterwards whether the number of matchdays changed.
    // Going from 5 to 10 rates the roster again; 5 to 5 skips that slow part and only rebuilds the
    // exclusions.
    const int finestraPrima = m_modello.impostazioni().giornateDiCalcolo;
    if (!m_impostazioni)
        m_impostazioni = std::make_unique<frmImpostazioniBest11>(m_db, m_posizioni, m_ui, this);
    const bool confermato = m_impostazioni->esegui();
    if (!confermato)
        return;
    // Paints the area the dialog covered now, since the rating below keeps the event loop from
    // doing so.
    repaint();
    if (m_modello.impostazioni().giornateDiCalcolo != finestraPrima) {
        prcBest11->setValue(0);
        prcBest11->show();
        // The bar gets a rounded percentage: 7 players of 25 give 28. A total of zero gives 0 and
        // avoids the division.
        m_modello.RicalcolaValutazioni([this](int fatti, int tutti) {
            MuoviBarra(prcBest11, tutti > 0 ? qRound(fatti * 100.0 / tutti) : 0);
        });
        prcBest11->hide();
        grdRosa->setUpdatesEnabled(false);
        for (int i = 0; i < m_modello.righe().size(); ++i)
            mostraFigure(i);
        grdRosa->setUpdatesEnabled(true);
    }
    // Runs after every confirmed dialog, because settings other than the number of matchdays can
    // also change who is excluded.
    ricostruisci([this] { m_modello.RicostruisciEsclusioni(); });
}

// ------------------------------------------------------------------------------ availability

void frmBest11::LeggiDisponibilita()
{
    // A file that cannot be supplied ends the method quietly, leaving marks and line-up as they
    // were. Otherwise the content goes to the model, and ricostruisci() redraws the result.
    const std::optional<QByteArray> contenuto =
        LeggiFileDisponibilita(PercorsoDisponibilita(m_db, m_parametri.giornataDiA));
    if (!contenuto)
        return;
    ricostruisci([&] { m_modello.LeggiDisponibilita(*contenuto); });
}

void frmBest11::ScaricaDisponibilita()
{
    MouseInAttesa attesa(m_ui);
    lblStato->setText(QStringLiteral("Stato..."));
    lblStato->show();
    // Keeps a second download from starting while this one runs; the button comes back below
    // whatever the outcome.
    btnScarica->setEnabled(false);
    // An option falls back to its default both when no opzioneDownload was supplied and when it
    // returns an empty text.
    auto opzione = [this](const char *chiave, const QString &predefinito) {
        const QString v =
            m_parametri.opzioneDownload ? m_parametri.opzioneDownload(QLatin1String(chiave), predefinito) : QString();
        return v.isEmpty() ? predefinito : v;
    };
    // A random figure of up to seven digits with a decimal comma, such as 0,1234567, which becomes
    // part of the request for the address.
    const QString casuale =
        QString::number(float(QRandomGenerator::global()->generateDouble()), 'g', 7).replace(u'.', u',');
    const QString indirizzo =
        IndirizzoDisponibilita(opzione("Server", QString()), opzione("Dispofile", QString()),
                                     m_parametri.giornataDiA, LetteraSerie(m_db), casuale);
    // The qvr:: prefix is required: inside the class the bare name finds this member, which takes
    // no arguments, and not the free function.
    const EsitoScaricamento esito = qvr::ScaricaDisponibilita(
        indirizzo, PercorsoDisponibilita(m_db, m_parametri.giornataDiA), ContieneGiocatori, [this](int stato) {
            if (stato == inet::Errore)
                lblStato->setText(QStringLiteral("ERRORE"));
            else if (const QString t = inet::TestoStato(stato); !t.isEmpty())
                lblStato->setText(t);
            // Painted at once, so that the state shows even while the download holds up the event
            // loop. A state without a text leaves the previous one standing.
            lblStato->repaint();
        });
    if (!esito.errore.isEmpty())
        m_ui.critical(esito.errore);
    // Only a newly written file is read: the new random text sets off LeggiDisponibilita() before
    // the next line runs.
    if (esito.scritto)
        txtLoadDispo->setText(QString::number(QRandomGenerator::global()->generateDouble(), 'g', 10));
    lblStato->hide();
    btnScarica->setEnabled(true);
    // Runs after a failed download too, so the exclusions and the display are brought into line
    // either way.
    ricostruisci([this] { m_modello.RicostruisciEsclusioni(); });
}

} // namespace qvr
