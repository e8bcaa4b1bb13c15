/*
 * Grid editor for the grades of one Serie A team on one matchday. Setting txtGiornataDiA starts
 * the work: it selects the first team, and CaricaGiocatori fills m_giocatori and m_punteggi, whose
 * element i is shown on row i + 2. An edit changes the cPunteggio of its row, refreshes the total
 * and is written at once, inside a transaction opened by the constructor. chiudi commits that
 * transaction, while annulla or the destructor rolls it back. m_riempimento marks cell changes
 * made by the code, so that they are not taken for the user's typing.
 */
#include "matchday/gui/frmVoti.h"

#include "common/MouseInAttesa.h"
#include "common/OutsidePrograms.h"
#include "db/archive/ArchiveHeader.h"
#include "db/archive/GradeLists.h"
#include "db/archive/SerieAMatchdays.h"
#include "db/archive/SerieATeams.h"
#include "db/core/LeagueDb.h"
#include "db/fixtures/MatchdayState.h"
#include "db/records/ArchiveRecords.h"
#include "db/records/SerieARecords.h"
#include "db/settings/CompetitionRuleByIndex.h"
#include "db/settings/DefaultCompetition.h"
#include "db/settings/LeagueSettingByIndex.h"
#include "db/archive/gui/ComboSquadreQt.h"
#include "engine/grades/GradeContextFromLeague.h"
#include "engine/match/SerieAResults.h"
#include "matchday/archive/ImportaVoti.h"
#include "matchday/archive/InserimentoVoti.h"
#include "matchday/gui/AvanzamentoQt.h"
#include "matchday/gui/frmImportazione.h"
#include "matchday/gui/frmListaNonTrovati.h"
#include "platform/dao/DaoError.h"
#include "platform/grid/gui/GridView.h"
#include "platform/ui/Ui.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace qvr {

namespace {
namespace THIS_FILE {

constexpr int kGuidaVoti = 11000;
// The text colours also carry state that is read back from the cells: grey marks a row without a
// grade and blocks its plus and minus buttons, while red marks a 6 that is only displayed, not
// given. Grey, red and blue must therefore stay different from one another.
constexpr grid::Colour kGrigioVoti = grid::rgb(192, 192, 192);
constexpr grid::Colour kBluVoti = grid::rgb(0, 0, 128);
constexpr grid::Colour kRosso = grid::rgb(128, 0, 0);
constexpr grid::Colour kNeroVoti = grid::rgb(0, 0, 0);
constexpr grid::Colour kGialloTotale = grid::rgb(255, 255, 128);

// Sets a format on a block of cells.
template <class Imposta>
void blocco(grid::Grid &g, int c1, int r1, int c2, int r2, Imposta imposta)
{
    // The block is set through the grid's current cell and block corner. The current cell is
    // therefore moved, and code that follows must set its own column and row.
    g.setCol(c1);
    g.setRow(r1);
    g.setCol2(c2);
    g.setRow2(r2);
    g.setBlockMode(true);
    imposta(g);
    g.setBlockMode(false);
}

void coloraVoto(grid::Grid &g, int c, int r, grid::Colour col)
{
    g.setCol(c);
    g.setRow(r);
    g.setForeColor(col);
}

grid::Colour coloreDi(const grid::Grid &g, int c, int r)
{
    return g.cell(c, r).fmt().fore;
}

} // namespace THIS_FILE
} // namespace

frmVoti::frmVoti(LeagueDb &db, CompetizionePredefinita &competizioni, SmartDialogs &posizioni, ui::Ui &ui,
                 const ChiaviFileKrv &chiavi, bool scartaVotoLontano, QWidget *parent)
    : FinestraArchivio(QStringLiteral("frmVoti"), posizioni, ui, parent)
    , m_db(db)
    , m_chiavi(chiavi)
{
    setWindowTitle(QStringLiteral("Inserimento Voti"));
    setSizeGripEnabled(true);
    txtGiornataDiA = named(new QLineEdit(this), "txtGiornataDiA");
    txtRetval = named(new QLineEdit(this), "txtRetval");
    txtGiornataDiA->hide();
    txtRetval->hide();
    cmbSq = named(new QComboBox(this), "cmbSq");
    cmbSq->setMinimumWidth(200);
    auto *label1 = named(new QLabel(QStringLiteral("S&quadra:"), this), "Label1");
    label1->setBuddy(cmbSq);
    grdVoti = named(new grid::GridView(this), "grdVoti");
    chkTutti = named(new QCheckBox(QStringLiteral("&Visualizza solo i giocatori necessari al calcolo"), this), "chkTutti");
    chkTutti->setToolTip(QStringLiteral("Filtra solo i giocatori delle fantasquadre inseriti in formazione"));
    chkUniti = named(new QCheckBox(QStringLiteral("&Unifica la gestione di gol/autogol"), this), "chkUniti");
    chkUniti->setToolTip(QStringLiteral("Non separare i gol e autogol in base al quotidiano "));
    fraTutti6 = named(new QGroupBox(QStringLiteral("Partite sospese"), this), "fraTutti6");
    auto *tutti6 = new QVBoxLayout(fraTutti6);
    for (int j = 0; j < 3; ++j) {
        chkTutti6[size_t(j)] = new QCheckBox(fraTutti6);
        chkTutti6[size_t(j)]->setObjectName(QStringLiteral("chkTutti6%1").arg(j + 1));
        tutti6->addWidget(chkTutti6[size_t(j)]);
        // Connected to clicked, which Qt emits for the user's action but not for setChecked, so
        // loading a team does not write to the database.
        connect(chkTutti6[size_t(j)], &QCheckBox::clicked, this, [this, j] { cliccaTutti6(j + 1); });
    }
    btnOk = named(new QPushButton(QStringLiteral("&OK"), this), "btnOk");
    btnRis = named(new QPushButton(QStringLiteral("OK->Risultati"), this), "btnRis");
    btnRis->setToolTip(QStringLiteral("Salva e passa al calcolo dei risultati"));
    btnAnnulla = named(new QPushButton(QStringLiteral("&Annulla"), this), "btnAnnulla");
    btnHelp = named(new QPushButton(QStringLiteral("&Guida"), this), "btnHelp");
    btnImporta = named(new QPushButton(QStringLiteral("Im&porta"), this), "btnImporta");
    btnImporta->setToolTip(QStringLiteral("Importa i voti dal file scaricato da Internet"));
    StatusBar = named(new QStatusBar(this), "StatusBar");
    StatusBar->setSizeGripEnabled(false);
    label10 = named(new QLabel(QStringLiteral("Importazione..."), this), "label10");
    prcImport = named(new QProgressBar(this), "prcImport");
    prcImport->setTextVisible(false);
    EclipseBar1 = named(new QProgressBar(this), "EclipseBar1");
    EclipseBar1->setRange(0, 100);
    for (QWidget *w : std::initializer_list<QWidget *>{label10, prcImport, EclipseBar1})
        w->hide();

    // The grid: the heading row 1 with the two choices, then one row per player.
    grid::Grid &g = grdVoti->grid();
    g.setMaxCols(ColRuolo);
    g.setMaxRows(1);
    g.setDisplayColHeaders(false);
    g.setDisplayRowHeaders(false);
    // One width for each column, in column order. The loop below reads as far as ColRuolo, so a
    // new column needs its entry here.
    const double larghezze[] = {18.89, 3.2, 2, 8, 2, 2, 8, 2, 4, 4, 5.79, 0, 0};
    for (int c = 1; c <= ColRuolo; ++c)
        g.setColWidth(c, larghezze[c - 1]);
    for (int c : {int(ColID), int(ColRuolo)}) {
        g.setCol(c);
        // The player's ID and role travel in hidden cells: memorizzaRiga reads the first to store
        // the row, AggTot the second to work out the total.
        g.setColHidden(true);
    }
    THIS_FILE::blocco(g, 1, 1, ColRuolo, 1, [](grid::Grid &b) {
        b.setCellType(grid::CellType::StaticText);
        b.setTypeHAlign(grid::AlignCenter);
        b.setFontBold(true);
    });
    g.SetText(ColNome, 1, QStringLiteral("Nome"));
    g.SetText(ColGioca, 1, QStringLiteral("Gio"));
    g.SetText(ColAmm, 1, QStringLiteral("Amm"));
    g.SetText(ColEsp, 1, QStringLiteral("Esp"));
    g.SetText(ColTot, 1, QStringLiteral("TOT"));
    g.setCol(ColEvento);
    g.setRow(1);
    g.setCellType(grid::CellType::ComboBox);
    g.setTypeHAlign(grid::AlignLeft);   // a narrow column shows the start of the choice
    g.setTypeComboBoxList(TipiEvento());

    auto *alto = new QHBoxLayout;
    alto->addWidget(label1);
    alto->addWidget(cmbSq);
    alto->addStretch();
    auto *opzioni = new QVBoxLayout;
    opzioni->addWidget(chkTutti);
    opzioni->addWidget(chkUniti);
    auto *basso = new QHBoxLayout;
    basso->addLayout(opzioni, 1);
    basso->addWidget(fraTutti6);
    auto *pulsanti = new QVBoxLayout;
    for (QPushButton *b : {btnOk, btnRis, btnAnnulla, btnHelp, btnImporta}) {
        b->setMinimumWidth(110);
        pulsanti->addWidget(b);
    }
    pulsanti->addStretch();
    pulsanti->addWidget(label10);
    pulsanti->addWidget(prcImport);
    pulsanti->addWidget(EclipseBar1);
    auto *sinistra = new QVBoxLayout;
    sinistra->addLayout(alto);
    sinistra->addWidget(grdVoti, 1);
    sinistra->addLayout(basso);
    auto *layout = new QHBoxLayout;
    layout->addLayout(sinistra, 1);
    layout->addLayout(pulsanti);
    auto *tutto = new QVBoxLayout(this);
    tutto->addLayout(layout, 1);
    tutto->addWidget(StatusBar);
    resize(720, 560);

    // Load: the team list, the sources' names, the flat-six frame, the bonus-source rule.
    try {
        m_contesto = ContestoDaLega(m_db, competizioni, scartaVotoLontano);
        ComboSquadreQt combo(*cmbSq);
        {
            const QSignalBlocker blocco(cmbSq);
            RiempiComboSquadreDiA(m_db, combo, &m_idSerieMinore, &m_idSerieEstera, &m_idEliminata);
        }
        // Sized after the team list is filled, because squadraScelta indexes it by list position.
        // An entry becomes true once its team has been shown.
        m_visti = QList<bool>(cmbSq->count(), false);
        cArchivioA archivio;
        LeggiArchivio(m_db, archivio);
        // The order matters: position 0 to 2 in this list is source 1 to 3 in fonte() and in the
        // three flat-six boxes.
        const QStringList fonti{archivio.NomeQuot1.trimmed(), archivio.NomeQuot2.trimmed(), archivio.NomeQuot3.trimmed()};
        g.setCol(ColVoto);
        g.setRow(1);
        g.setCellType(grid::CellType::ComboBox);
        g.setTypeHAlign(grid::AlignLeft);
        g.setTypeComboBoxList(fonti);
        const bool tutti6 = GetParametroLega(m_db, ParametroLega::UtilizzaTutti6).toBool();
        for (int j = 0; j < 3; ++j)
            chkTutti6[size_t(j)]->setText(fonti[j]);
        fraTutti6->setVisible(tutti6);
        m_usaTabellino = GetParametroCompetizione(m_db, QString::number(GetIDCompetizionePredefinita(m_db)),
                                                  ParametroCompetizione::UsaTabellino)
                             .toInt();
    } catch (const dao::DaoError &errore) {
        m_db.GestisciErroreDB(errore, QStringLiteral("frmVoti"));
    }
    // Opened after the loading and kept until the window ends, so edits can be written row by row
    // and still be undone together. m_livelloAperto makes sure the level is closed just once.
    m_db.IniziaTransazione();
    m_livelloAperto = true;
    allargaIntestazioni();
    ripristinaPosizione();

    // The handlers are connected after the widgets are filled. The first loading comes from this
    // signal, when the caller writes the matchday into the hidden field.
    connect(txtGiornataDiA, &QLineEdit::textChanged, this, &frmVoti::giornataImpostata);
    connect(cmbSq, &QComboBox::currentIndexChanged, this, &frmVoti::squadraScelta);
    connect(chkTutti, &QCheckBox::clicked, this, &frmVoti::CaricaGiocatori);
    // Only the heading row has choices: picking another source or event redraws the column and
    // stores nothing.
    connect(grdVoti, &grid::GridView::ComboSelChange, this, [this](int c, int r) {
        if (r == 1)
            cambioIntestazione(c);
    });
    connect(grdVoti, &grid::GridView::Change, this, &frmVoti::cellaCambiata);
    connect(grdVoti, &grid::GridView::ButtonClicked, this, &frmVoti::pulsanteCella);
    // A plain click on a grade stores the value shown. This is how a red 6 is accepted without
    // typing: cambioVoto applies it and turns it blue.
    connect(grdVoti, &grid::GridView::Click, this, [this](int c, int r) {
        if (c == ColVoto && r >= 2 && !m_riempimento)
            cambioVoto(r);
    });
    connect(btnOk, &QPushButton::clicked, this, [this] { chiudi(false); });
    connect(btnRis, &QPushButton::clicked, this, [this] { chiudi(true); });
    connect(btnAnnulla, &QPushButton::clicked, this, &frmVoti::annulla);
    connect(btnHelp, &QPushButton::clicked, this, [] { ApriGuidaArchivio(THIS_FILE::kGuidaVoti); });
    connect(btnImporta, &QPushButton::clicked, this, &frmVoti::importa);

    // The window sees Page Up and Page Down before its controls.
    installEventFilter(this);
    // Runs after the whole layout is built, since findChildren sees only the widgets that exist at
    // this moment.
    for (QWidget *w : findChildren<QWidget *>())
        w->installEventFilter(this);
}

frmVoti::~frmVoti()
{
    // Covers a window destroyed without passing through chiudi or annulla, both of which clear the
    // flag.
    if (m_livelloAperto)
        m_db.AnnullaTransazione();
}

// Runs the window and returns true only for "OK->Risultati". A plain OK also saves but returns
// false, like Annulla, so the result does not tell whether the grades were stored. The matchday is
// set after construction because its change signal is what loads the first team.
bool frmVoti::mostra(LeagueDb &db, CompetizionePredefinita &competizioni, SmartDialogs &posizioni, ui::Ui &ui,
                     const ChiaviFileKrv &chiavi, qint16 giornata, bool scartaVotoLontano, QWidget *parent)
{
    frmVoti finestra(db, competizioni, posizioni, ui, chiavi, scartaVotoLontano, parent);
    finestra.txtGiornataDiA->setText(QString::number(giornata));
    finestra.exec();
    return finestra.txtRetval->text() == QLatin1String("True");
}

// Takes a grid row, not a list index: row 1 is the heading, so row 2 is element 0. at() requires a
// row that holds a player.
const cPunteggio &frmVoti::punteggioRiga(int riga) const
{
    return m_punteggi.at(riga - 2);
}

// Converts the choice in the heading to a source from 1 to 3. An index of -1 is held at 0 and
// gives source 1; index 2 gives source 3.
int frmVoti::fonte() const
{
    return std::clamp(grdVoti->grid().cell(ColVoto, 1).listIndex, 0, 2) + 1;
}

int frmVoti::tipoEvento() const
{
    return std::max(grdVoti->grid().cell(ColEvento, 1).listIndex, 0);
}

// Text that is empty or not a number gives matchday 0, as toInt does.
qint16 frmVoti::giornata() const
{
    return qint16(txtGiornataDiA->text().trimmed().toInt());
}

qint32 frmVoti::squadra() const
{
    return cmbSq->currentIndex() < 0 ? 0 : cmbSq->currentData().toInt();
}

// Asks the cell's colour, not the record, whether the row has no grade, so the colours must be
// updated before the buttons are used.
bool frmVoti::grigia(int colonna, int riga) const
{
    return THIS_FILE::coloreDi(grdVoti->grid(), colonna, riga) == THIS_FILE::kGrigioVoti;
}

void frmVoti::allargaIntestazioni()
{
    // Each heading whole, each choice with its longest entry and its arrow; the window then
    // as wide as its grid's columns ask.
    grid::Grid &g = grdVoti->grid();
    int colonne = 2 * grdVoti->frameWidth() + grdVoti->verticalScrollBar()->sizeHint().width();
    for (int c = 1; c <= g.MaxCols(); ++c) {
        if (g.isColHidden(c))
            continue;
        grdVoti->widenColumnToFit(c, 1, 1);
        colonne += int(std::ceil(g.ColWidth(c) * grid::GridView::kPixelsPerChar));
    }
    grdVoti->refresh();
    // Applies the pending layout first, because the grid's width is read on the next line. With a
    // window of 720, a grid of 560 and columns asking for 600, the window becomes 760; columns
    // asking for 500 would give 660, and it stays at 720.
    layout()->activate();
    resize(std::max(width(), width() - grdVoti->width() + colonne), height());
}

void frmVoti::giornataImpostata()
{
    bool incontri = false;
    try {
        incontri = EsistonoIncontriGiornata(m_db, giornata());
    } catch (const dao::DaoError &errore) {
        m_db.GestisciErroreDB(errore, QStringLiteral("frmVoti"));
    }
    btnRis->setEnabled(incontri);
    if (cmbSq->count() == 0)
        return;
    // Setting the index it already has makes a combo box emit nothing, so with the first team
    // already selected the loading is called directly. Otherwise the change of index triggers it.
    if (cmbSq->currentIndex() == 0)
        squadraScelta();
    else
        cmbSq->setCurrentIndex(0);
}

void frmVoti::squadraScelta()
{
    if (cmbSq->currentIndex() < 0)
        return;
    CaricaGiocatori();
    // Recorded for the question asked on OK, which lists the teams never shown.
    m_visti[cmbSq->currentIndex()] = true;
}

// Reads the team's players and scores again and rebuilds the grid, either with all of them or only
// with those needed for the calculation. Since each edit is already written, changing team or
// filter loses nothing. If the reading fails, the whole window ends as Annulla.
void frmVoti::CaricaGiocatori()
{
    if (cmbSq->currentIndex() < 0)
        return;
    MouseInAttesa attesa(m_ui);
    m_riempimento = true;
    QList<cGiocatoreA> giocatori;
    QList<cPunteggio> punteggi;
    bool letti = false;
    try {
        letti = chkTutti->isChecked()
            ? ListaGiocatoriNecessariConPunteggi(m_db, giocatori, punteggi, squadra(), giornata())
            : ListaGiocatoriConPunteggi(m_db, giocatori, punteggi, squadra(), giornata());
    } catch (const dao::DaoError &errore) {
        m_db.GestisciErroreDB(errore, QStringLiteral("frmVoti"));
    }
    if (!letti) {
        m_riempimento = false;
        annulla();
        return;
    }
    // Element 0 of both lists is not a player and is dropped from both, which keeps them aligned.
    // A successful reading must therefore return at least that element.
    giocatori.removeFirst();
    punteggi.removeFirst();
    m_giocatori = giocatori;
    m_punteggi = punteggi;
    grid::Grid &g = grdVoti->grid();
    g.setReDraw(false);
    FormattaRighe(int(m_giocatori.size()));
    for (int i = 0; i < m_giocatori.size(); ++i) {
        const int r = i + 2;
        g.SetText(ColID, r, int(m_giocatori[i].ID));
        g.SetText(ColRuolo, r, int(m_giocatori[i].Ruolo));
        g.SetText(ColNome, r, m_giocatori[i].Nome);
        mostraStatoRiga(r);
        mostraEvento(r);
        g.SetText(ColAmm, r, m_punteggi[i].Amm ? 1 : 0);
        g.SetText(ColEsp, r, m_punteggi[i].Esp ? 1 : 0);
        AggTot(r);
    }
    try {
        for (int j = 1; j <= 3; ++j)
            chkTutti6[size_t(j - 1)]->setChecked(EsisteTutti6(m_db, squadra(), giornata(), qint16(j)));
    } catch (const dao::DaoError &errore) {
        m_db.GestisciErroreDB(errore, QStringLiteral("frmVoti"));
    }
    m_riempimento = false;
    g.setReDraw(true);
}

// Makes n + 1 rows and formats those from 2 on: 25 players give 26 rows. With no players only the
// heading stays, and the formatting is skipped because its block would start below the last row.
void frmVoti::FormattaRighe(int n)
{
    grid::Grid &g = grdVoti->grid();
    g.setMaxRows(n < 1 ? 1 : n + 1);
    if (n < 1)
        return;
    const int ultima = n + 1;
    const auto colonna = [&](int c, auto imposta) { THIS_FILE::blocco(g, c, 2, c, ultima, imposta); };
    THIS_FILE::blocco(g, 1, 2, ColRuolo, ultima, [](grid::Grid &b) {
        b.setFontBold(false);
        b.setForeColor(THIS_FILE::kNeroVoti);
        b.setBackColor(grid::colour::White);
    });
    colonna(ColNome, [](grid::Grid &b) {
        b.setCellType(grid::CellType::StaticText);
        b.setTypeHAlign(grid::AlignLeft);
        b.setTypeVAlign(grid::AlignVCenter);
    });
    for (int c : {int(ColGioca), int(ColAmm), int(ColEsp)})
        colonna(c, [](grid::Grid &b) {
            b.setCellType(grid::CellType::CheckBox);
            b.setTypeHAlign(grid::AlignCenter);
            b.setBackColor(THIS_FILE::kGrigioVoti);
        });
    for (auto [c, testo] : {std::pair{int(ColVotoMeno), "-"}, std::pair{int(ColVotoPiu), "+"},
                            std::pair{int(ColEventoMeno), "-"}, std::pair{int(ColEventoPiu), "+"}})
        colonna(c, [testo = testo](grid::Grid &b) {
            b.setCellType(grid::CellType::Button);
            b.setTypeButtonText(QString::fromLatin1(testo));
            b.setTypeButtonColor(THIS_FILE::kGrigioVoti);
        });
    colonna(ColVoto, [](grid::Grid &b) {
        b.setCellType(grid::CellType::Number);
        b.setTypeNumberDecimals(3);
        b.setTypeNumberMin(-999.999);
        b.setTypeNumberMax(999.999);
        b.setTypeHAlign(grid::AlignCenter);
    });
    colonna(ColEvento, [](grid::Grid &b) {
        b.setCellType(grid::CellType::Number);
        b.setTypeNumberDecimals(3);
        b.setTypeNumberMin(-999.999);
        b.setTypeNumberMax(999.999);
        b.setTypeHAlign(grid::AlignCenter);
    });
    colonna(ColTot, [](grid::Grid &b) {
        b.setCellType(grid::CellType::StaticText);
        b.setTypeHAlign(grid::AlignCenter);
        b.setBackColor(THIS_FILE::kGialloTotale);
    });
}

// Shows the selected source's grade in one of three states. No grade: box off, 0 and a grey row.
// Given: the stored grade in blue. Not given by this source: a 6 in red, which is only on display
// until cambioVoto applies it. The total is not refreshed here, so callers do that with AggTot.
void frmVoti::mostraStatoRiga(int r)
{
    grid::Grid &g = grdVoti->grid();
    const cPunteggio &p = m_punteggi[r - 2];
    const int s = fonte();
    switch (StatoRiga(p, s)) {
    case StatoRigaVoto::SenzaVoto:
        g.SetText(ColGioca, r, 0);
        g.SetText(ColVoto, r, 0.0);
        for (int c : {int(ColNome), int(ColVoto), int(ColEvento), int(ColTot)})
            THIS_FILE::coloraVoto(g, c, r, THIS_FILE::kGrigioVoti);
        break;
    case StatoRigaVoto::Dato:
        g.SetText(ColGioca, r, 1);
        g.SetText(ColVoto, r, VotoDi(p, s));
        THIS_FILE::coloraVoto(g, ColVoto, r, THIS_FILE::kBluVoti);
        for (int c : {int(ColNome), int(ColEvento), int(ColTot)})
            THIS_FILE::coloraVoto(g, c, r, THIS_FILE::kNeroVoti);
        break;
    case StatoRigaVoto::NonDato:
        g.SetText(ColGioca, r, 1);
        g.SetText(ColVoto, r, 6.0);
        THIS_FILE::coloraVoto(g, ColVoto, r, THIS_FILE::kRosso);
        for (int c : {int(ColNome), int(ColEvento), int(ColTot)})
            THIS_FILE::coloraVoto(g, c, r, THIS_FILE::kNeroVoti);
        break;
    }
}

// The cell type follows the event chosen in the heading: three decimals for the special value,
// whole numbers for the counts. It is set before the text because FormattaRighe leaves the column
// decimal and the previous choice may have left the other type.
void frmVoti::mostraEvento(int r)
{
    grid::Grid &g = grdVoti->grid();
    const int k = tipoEvento();
    g.setCol(ColEvento);
    g.setRow(r);
    if (k == kEventoValoreSpeciale) {
        g.setCellType(grid::CellType::Number);
        g.setTypeNumberDecimals(3);
        g.setTypeNumberMin(-999.999);
        g.setTypeNumberMax(999.999);
    } else {
        g.setCellType(grid::CellType::Integer);
        g.setTypeNumberMin(-999999);
        g.setTypeNumberMax(999999);
    }
    g.setTypeHAlign(grid::AlignCenter);
    const double valore = ValoreEvento(m_punteggi[r - 2], k);
    if (k == kEventoValoreSpeciale)
        g.SetText(ColEvento, r, valore);
    else
        g.SetText(ColEvento, r, int(valore));
}

// Rows outside the player list are ignored. The total depends on the selected source and on the
// role in the hidden column, so it must be redone after a change of either source or record.
void frmVoti::AggTot(int r)
{
    if (r < 2 || r - 2 >= m_punteggi.size())
        return;
    grid::Grid &g = grdVoti->grid();
    const int ruolo = int(g.GetNumber(ColRuolo, r).value_or(0));
    g.SetText(ColTot, r, TestoTotale(m_contesto, m_punteggi[r - 2], ruolo, fonte()));
}

// Redraws the rows from the records already in memory, with no reading or writing. m_riempimento
// is on meanwhile, or each cell filled here would count as an edit and be stored.
void frmVoti::cambioIntestazione(int colonna)
{
    if (m_giocatori.isEmpty() || (colonna != ColVoto && colonna != ColEvento))
        return;
    MouseInAttesa attesa(m_ui);
    m_riempimento = true;
    grid::Grid &g = grdVoti->grid();
    g.setReDraw(false);
    for (int r = 2; r <= m_giocatori.size() + 1; ++r) {
        if (colonna == ColVoto)
            mostraStatoRiga(r);
        else
            mostraEvento(r);
        AggTot(r);
    }
    g.setReDraw(true);
    m_riempimento = false;
}

void frmVoti::cellaCambiata(int colonna, int riga)
{
    // Button and check cells are handled where they are pressed.
    if (riga < 2 || m_riempimento)
        return;
    StatusBar->clearMessage();
    if (colonna == ColVoto)
        votoScritto(riga);
    else if (colonna == ColEvento)
        cambioEvento(riga);
}

// Handles a typed grade. For example, a 7 typed with "Gio" off is passed to cambioVoto, then the
// cell returns to the stored state and the message explains why; a typed 0 brings no message.
void frmVoti::votoScritto(int r)
{
    grid::Grid &g = grdVoti->grid();
    const bool giocato = g.GetNumber(ColGioca, r).value_or(0) != 0;
    // Read now, because mostraStatoRiga overwrites the cell before the value is tested.
    const double scritto = g.GetNumber(ColVoto, r).value_or(0);
    cambioVoto(r);
    if (giocato)
        return;
    // A player who did not play gets no grade, whatever is typed: the cell shows what is
    // stored, and the user learns how to give him one.
    const bool prima = m_riempimento;
    m_riempimento = true;
    mostraStatoRiga(r);
    m_riempimento = prima;
    if (scritto != 0)
        StatusBar->showMessage(QStringLiteral("Il voto non è stato registrato: %1 non ha giocato. Per dargli un voto "
                                              "spuntare prima la casella \"Gio\".")
                                   .arg(g.GetText(ColNome, r).trimmed()));
}

// Applies the grade and the "Gio" box as the cells show them, so callers must update both cells
// first. A red cell turns blue, since its value has now been applied to the record. The total and
// the stored row follow, in that order.
void frmVoti::cambioVoto(int r)
{
    grid::Grid &g = grdVoti->grid();
    cPunteggio &p = m_punteggi[r - 2];
    const bool giocato = g.GetNumber(ColGioca, r).value_or(0) != 0;
    ApplicaVoto(p, fonte(), giocato, g.GetNumber(ColVoto, r).value_or(0));
    if (THIS_FILE::coloreDi(g, ColVoto, r) == THIS_FILE::kRosso)
        THIS_FILE::coloraVoto(g, ColVoto, r, THIS_FILE::kBluVoti);
    AggTot(r);
    memorizzaRiga(r);
}

// Applies the number in the event cell to the record under the event selected in the heading. With
// chkUniti ticked, goals and own goals are not kept separate by source.
void frmVoti::cambioEvento(int r)
{
    grid::Grid &g = grdVoti->grid();
    cPunteggio &p = m_punteggi[r - 2];
    ApplicaEvento(p, tipoEvento(), g.GetNumber(ColEvento, r).value_or(0), chkUniti->isChecked());
    // The cell shows what the record holds: a count held in its range, penalties lowered.
    const bool prima = m_riempimento;
    m_riempimento = true;
    mostraEvento(r);
    m_riempimento = prima;
    AggTot(r);
    memorizzaRiga(r);
}

// Serves the check boxes and the plus and minus buttons. Each case updates the cells first and
// then lets cambioVoto or cambioEvento carry them into the record; the two card boxes change the
// record directly.
void frmVoti::pulsanteCella(int colonna, int r)
{
    if (m_riempimento || r < 2)
        return;
    StatusBar->clearMessage();
    grid::Grid &g = grdVoti->grid();
    cPunteggio &p = m_punteggi[r - 2];
    switch (colonna) {
    case ColGioca:
        // The box already holds its new state here. Ticking it proposes a 6 and takes the grey
        // away, without which the plus and minus buttons would stay blocked; clearing it puts back
        // 0 and the grey.
        if (g.GetNumber(ColGioca, r).value_or(0) != 0) {
            g.SetText(ColVoto, r, 6.0);
            THIS_FILE::coloraVoto(g, ColVoto, r, THIS_FILE::kBluVoti);
            for (int c : {int(ColNome), int(ColEvento), int(ColTot)})
                THIS_FILE::coloraVoto(g, c, r, THIS_FILE::kNeroVoti);
        } else {
            g.SetText(ColVoto, r, 0.0);
            for (int c : {int(ColNome), int(ColVoto), int(ColEvento), int(ColTot)})
                THIS_FILE::coloraVoto(g, c, r, THIS_FILE::kGrigioVoti);
        }
        cambioVoto(r);
        break;
    case ColVotoMeno:
    case ColVotoPiu: {
        const double v = g.GetNumber(ColVoto, r).value_or(0);
        const bool meno = colonna == ColVotoMeno;
        // Steps of half a point, kept between 0 and 10: 9.5 rises to 10 and 10 stays, 0.5 falls to
        // 0 and 0.3 stays. A grey row does not move. From a red 6 the minus button gives a blue
        // 5.5.
        if (!grigia(ColVoto, r) && (meno ? v >= 0.5 : v <= 9.5)) {
            g.SetText(ColVoto, r, meno ? v - 0.5 : v + 0.5);
            THIS_FILE::coloraVoto(g, ColVoto, r, THIS_FILE::kBluVoti);
        }
        cambioVoto(r);
        break;
    }
    case ColEventoMeno:
    case ColEventoPiu: {
        const double v = g.GetNumber(ColEvento, r).value_or(0);
        const int k = tipoEvento();
        const bool meno = colonna == ColEventoMeno;
        // The minus button stops before going below zero: 1 falls to 0, and a special value of 2.5
        // falls to 1.5, then to 0.5, and stays. How far the plus button may go is left to
        // EventoPuoSalire, which also receives the bonus-source rule.
        if (!grigia(ColEvento, r) && (meno ? v >= 1 : EventoPuoSalire(p, k, v, m_usaTabellino))) {
            if (k == kEventoValoreSpeciale)
                g.SetText(ColEvento, r, meno ? v - 1.0 : v + 1.0);
            else
                g.SetText(ColEvento, r, int(meno ? v - 1 : v + 1));
        }
        cambioEvento(r);
        break;
    }
    case ColAmm:
    case ColEsp: {
        // Clearing the other card's cell may come back here as a press of its own; the guard makes
        // such a nested call return at once, so the row is stored once.
        if (m_guardia)
            return;
        const bool acceso = g.GetNumber(colonna, r).value_or(0) != 0;
        const int altra = colonna == ColAmm ? ColEsp : ColAmm;
        // The two cards exclude each other: ticking Esp clears Amm in both cell and record.
        // Unticking one leaves the other alone.
        if (acceso) {
            m_guardia = true;
            g.SetText(altra, r, 0);
            (colonna == ColAmm ? p.Esp : p.Amm) = false;
        }
        (colonna == ColAmm ? p.Amm : p.Esp) = acceso;
        AggTot(r);
        memorizzaRiga(r);
        m_guardia = false;
        break;
    }
    default:
        break;
    }
}

// Stores the whole record of the row, not just the field edited, under the ID in the hidden
// column. m_punteggi must therefore match the database whenever a row is edited.
void frmVoti::memorizzaRiga(int r)
{
    const qint32 id = qint32(grdVoti->grid().GetNumber(ColID, r).value_or(0));
    if (!MemorizzaRigaVoti(m_db, id, giornata(), squadra(), m_punteggi[r - 2]))
        annulla();   // reported: the window's work is undone, it ends as Annulla
}

void frmVoti::cliccaTutti6(int j)
{
    if (m_riempimento || cmbSq->currentIndex() < 0)
        return;
    const cTutti6 riga{squadra(), giornata(), qint16(j)};
    // The row is deleted first in either case and added again only if the box is ticked. The same
    // path thus serves both states and cannot add a second copy. The box already has its new state
    // when clicked arrives.
    bool ok = EliminaTutti6(m_db, riga);
    if (ok && chkTutti6[size_t(j - 1)]->isChecked())
        ok = AggiungiTutti6(m_db, riga);
    if (!ok)
        annulla();
}

bool frmVoti::VerificaSquadreVisualizzate()
{
    QString nomi;
    for (int i = 0; i < cmbSq->count(); ++i)
        if (!m_visti.value(i))
            nomi += cmbSq->itemText(i).trimmed() + u'\n';
    // There is no question after an import or when each team has been shown. m_visti.value(i)
    // gives false for a position it does not hold, so such a team would be listed.
    if (m_importato || nomi.isEmpty())
        return true;
    // The caller has the wait pointer on; the normal one returns while the user answers.
    MouseNormale(m_ui);
    const ui::Answer risposta = m_ui.message(
        {QStringLiteral("Non tutte le squadre sono state visualizzate almeno una volta. Le squadre non visualizzate "
                        "sono: \n")
             + nomi
             + QStringLiteral("Proseguire? (se è la PRIMA volta che si calcolano i risultati per questa giornata "
                              "tutti i giocatori di queste squadre avranno voto SV, altrimenti rimarranno invariati.)"),
         ui::appTitle(), ui::Buttons::YesNo, ui::Icon::Exclamation});
    return risposta == ui::Answer::Yes;
}

// Saves and ends the window; `risultati` tells the caller to go on to the results. Answering No to
// the question leaves the window and its transaction open. The Serie A results are updated before
// the commit, so they are saved or undone together with the grades.
void frmVoti::chiudi(bool risultati)
{
    MouseInAttesa attesa(m_ui);
    if (!VerificaSquadreVisualizzate())
        return;
    try {
        AggiornaRisultatiSerieA(m_db, giornata());
    } catch (const dao::DaoError &errore) {
        m_db.GestisciErroreDB(errore, QStringLiteral("frmVoti"));
    }
    // Left on for the caller's work however the window closes; the caller puts it away.
    attesa.lasciaAlChiamante();
    // Checked before the commit: once an error has failed the level there is nothing to confirm,
    // and the window ends as Annulla.
    if (m_db.LivelloInternoFallito()) {
        annulla();
        return;
    }
    if (m_livelloAperto) {
        m_db.ConfermaTransazione();
        m_livelloAperto = false;
    }
    txtRetval->setText(risultati ? QStringLiteral("True") : QStringLiteral("False"));
    hide();
}

// The single way out without saving, used by the button, the close box and failed writes. The flag
// makes a second call harmless to the transaction: it rolls back nothing more, and only sets the
// result and hides the window again.
void frmVoti::annulla()
{
    // Left on for the caller's work; the caller puts the normal pointer back.
    MouseAttesa(m_ui);
    if (m_livelloAperto) {
        m_db.AnnullaTransazione();
        m_livelloAperto = false;
    }
    txtRetval->setText(QStringLiteral("False"));
    hide();
}

void frmVoti::chiusura()
{
    annulla();
}

// Runs the import inside the window's own transaction, so Annulla undoes the imported grades as
// well.
void frmVoti::importa()
{
    MouseInAttesa attesa(m_ui);
    bool incompleto = false;
    SceltaImportazioneQt sceltaQt(m_posizioni, m_ui, this);
    ListaNonTrovatiQt listaQt(m_posizioni, m_ui, this);
    AvanzamentoQt avanzamento(label10, prcImport, EclipseBar1, this);
    // The two public pointers, when set, take the place of the Qt dialogs. Those dialogs are
    // locals of this method, so the services must not be kept after it returns.
    ServiziImportaVoti servizi{sceltaImportazione ? *sceltaImportazione : sceltaQt,
                               listaNonTrovati ? *listaNonTrovati : listaQt, avanzamento, m_chiavi};
    const bool importati = ImportaVotiGiornata(m_db, servizi, giornata(), m_idSerieMinore, m_idSerieEstera,
                                               m_idEliminata, m_importato, incompleto, QStringLiteral("0"), m_shift);
    // Shift counts for one import only; the next press of the button records it again.
    m_shift = false;
    if (m_db.LivelloInternoFallito()) {
        annulla();
        return;
    }
    if (importati) {
        // The records in memory are older than the import. Without this reading, the next edit
        // would write a whole old record over the imported one.
        CaricaGiocatori();
        if (incompleto)
            m_ui.information(QStringLiteral("Questo Archivio Giocatori richiede l'importazione di più file dei voti, "
                                            "tuttavia non tutti sono stati trovati ed importati."));
    }
}

bool frmVoti::eventFilter(QObject *watched, QEvent *event)
{
    // Pressing the import button, by mouse or by keyboard, records whether Shift is held.
    if (watched == btnImporta && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress))
        m_shift = static_cast<QInputEvent *>(event)->modifiers().testFlag(Qt::ShiftModifier);
    // Page Up and Page Down change team from whichever control has the focus, one position at a
    // time; the change of index then loads the players.
    if (event->type() == QEvent::KeyPress && isVisible()) {
        const int tasto = static_cast<QKeyEvent *>(event)->key();
        if (tasto == Qt::Key_PageUp || tasto == Qt::Key_PageDown) {
            const int i = cmbSq->currentIndex();
            if (tasto == Qt::Key_PageUp && i > 0)
                cmbSq->setCurrentIndex(i - 1);
            else if (tasto == Qt::Key_PageDown && i >= 0 && i < cmbSq->count() - 1)
                cmbSq->setCurrentIndex(i + 1);
            // The key is consumed even at the first or last team, so the grid does not scroll and
            // a combo box does not change its own choice.
            return true;
        }
    }
    return FinestraArchivio::eventFilter(watched, event);
}

} // namespace qvr
