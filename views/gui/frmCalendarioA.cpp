/*
 * Runs the modal editor of the Serie A calendar held in the league's archive. The constructor
 * opens a command level on the database and then fills the grid, so what the buttons write
 * afterwards falls inside that level. Adding, removing or importing matchdays ends in a full
 * reload, while editing one matchday redraws its block alone. Both ways of drawing feed the same
 * cell-to-matchday map, which turns a click in the grid back into the matchday to edit. OK commits
 * the level and Annulla rolls it back.
 */
#include "views/gui/frmCalendarioA.h"

#include "common/MouseInAttesa.h"
#include "common/OutsidePrograms.h"
#include "db/archive/SerieAMatchdays.h"
#include "db/archive/SerieATeams.h"
#include "db/core/LeagueDb.h"
#include "db/settings/LeagueSettingByIndex.h"
#include "league/LivelloComando.h"
#include "matchday/archive/ImportaCalendario.h"
#include "matchday/gui/AvanzamentoQt.h"
#include "matchday/gui/frmModGiornataDiA.h"
#include "platform/dao/DaoError.h"
#include "platform/fs/ProgramFolderReaders.h"
#include "platform/grid/gui/GridView.h"
#include "platform/ui/Ui.h"
#include "views/standings/SerieA.h"

#include <QDir>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace qvr {

namespace {
namespace THIS_FILE {

const fs::FileFuoriElenco kCalendarioA{"CalendarioA%1.mdb",
                                       "the Serie A calendar of a season, %1 its year, which "
                                       "the user may put beside the program (FileCalendarioAPredefinito, "
                                       "views/gui/frmCalendarioA.cpp)"};

// The minimum size: 7716 × 4788 twips.
constexpr int kLarghezzaMinimaCalendarioA = 7716 / 15;
// Fifteen twips make a pixel at 96 dpi, so the window is at least 514 × 319 pixels; the integer
// division drops the 0.2 of 4788 / 15.
constexpr int kAltezzaMinimaCalendarioA = 4788 / 15;

constexpr grid::Colour kFacciaPulsante = grid::rgb(192, 192, 192);

QPushButton *pulsanteCalendario(QWidget *genitore, const char *nome, const QString &testo,
                                const QString &suggerimento = {})
{
    auto *b = named(new QPushButton(testo, genitore), nome);
    b->setToolTip(suggerimento);
    return b;
}

} // namespace THIS_FILE
} // namespace

QString AvvisoTroppeGiornate()
{
    return QStringLiteral("Il numero massimo di giornate è 255.");
}

// An archive year of 2004 gives "CalendarioA2004.mdb" in the program folder. When the parameter
// cannot be read the error is reported and the name is built with an empty year, so the import
// dialog still opens on a proposal.
QString FileCalendarioAPredefinito(LeagueDb &db, const QString &cartellaProgramma)
{
    QString anno;
    try {
        anno = QString::number(GetParametroLega(db, ParametroLega::AnnoArchivio).toInt()).trimmed();
    } catch (const dao::DaoError &errore) {
        db.GestisciErroreDB(errore, QStringLiteral("GetParametroLega"));
    }
    return THIS_FILE::kCalendarioA.in(cartellaProgramma, anno);
}

frmCalendarioA::frmCalendarioA(LeagueDb &db, SmartDialogs &posizioni, const QString &cartellaProgramma,
                               QWidget *parent)
    : FinestraArchivio(QStringLiteral("frmCalendarioA"), posizioni, db.ui(), parent)
    , m_db(db)
    , m_cartellaProgramma(cartellaProgramma)
{
    // No control box: OK and Annulla end the window.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QStringLiteral("Modifica calendario di A"));
    setMinimumSize(THIS_FILE::kLarghezzaMinimaCalendarioA, THIS_FILE::kAltezzaMinimaCalendarioA);
    setSizeGripEnabled(true);

    grdCal = named(new grid::GridView(this), "grdCal");
    PreparaGrigliaCalendarioSerieA(grdCal->grid());
    // The column headers stay hidden because each block carries its own heading row, the one in
    // which blocco puts the button.
    grdCal->grid().setDisplayColHeaders(false);
    creaPulsanti(10500);
    btnAgg = THIS_FILE::pulsanteCalendario(this, "btnAgg", QStringLiteral("Agg&iungi "),
                                QStringLiteral("Aggiunge una giornata di Serie A"));
    btnRim = THIS_FILE::pulsanteCalendario(this, "btnRim", QStringLiteral("Rimuo&vi"),
                                QStringLiteral("Rimuove l'ultima giornata di Serie A"));
    btnImporta = THIS_FILE::pulsanteCalendario(this, "btnImporta", QStringLiteral("I&mporta"),
                          QStringLiteral("Importa il calendario da un file esterno"));
    percbar = named(new QProgressBar(this), "percbar");
    percbar->setRange(0, 100);
    percbar->hide();

    auto *principale = new QHBoxLayout(this);
    principale->addWidget(grdCal, 1);
    auto *colonna = new QVBoxLayout;
    for (QPushButton *b : {m_btnOk, m_btnAnnulla, btnAgg, btnRim, btnImporta, m_btnHelp})
        colonna->addWidget(b);
    colonna->addWidget(percbar);
    colonna->addStretch(1);
    principale->addLayout(colonna);

    connect(btnAgg, &QPushButton::clicked, this, &frmCalendarioA::aggiungi);
    connect(btnRim, &QPushButton::clicked, this, &frmCalendarioA::rimuovi);
    connect(btnImporta, &QPushButton::clicked, this, &frmCalendarioA::importa);
    connect(grdCal, &grid::GridView::ButtonClicked, this, &frmCalendarioA::modifica);

    resize(560, 520);
    ripristinaPosizione();
    // The level opens before the first load and belongs to the window, so it lasts as long as the
    // buttons can write. confermabile and annullamento use it unconditionally and need it to
    // exist.
    m_livello = std::make_unique<LivelloComando>(m_db);
    CaricaCalendarioA();
}

// Defined here and not in the header, where LivelloComando is only declared: the unique_ptr needs
// the complete type to delete it.
frmCalendarioA::~frmCalendarioA() = default;

// exec returns when the window closes; the window, on the stack, is then destroyed together with
// its level, before the wait cursor object that was created first.
void frmCalendarioA::mostra(LeagueDb &db, SmartDialogs &posizioni, const QString &cartellaProgramma, QWidget *parent)
{
    MouseInAttesa attesa(db.ui());
    frmCalendarioA finestra(db, posizioni, cartellaProgramma, parent);
    finestra.exec();
}

// Draws the fixtures first and then turns one cell of the heading row into the button. The cell is
// computed from the matchday and the number of teams, so `squadre` must be the number the grid's
// rows were sized with.
void frmCalendarioA::blocco(int giornata, int squadre)
{
    ScriviGiornataCalendarioSerieA(m_db, grdCal->grid(), giornata, squadre);
    grid::Grid &g = grdCal->grid();
    const int colonna = ColonnaGiornata(giornata) + 1;
    const int riga = RigaIntestazioneGiornata(giornata, squadre);
    g.setBlockMode(false);
    g.setCol(colonna);
    g.setRow(riga);
    g.setCellType(grid::CellType::Button);
    g.setTypeButtonText(QStringLiteral("Mod"));
    g.setTypeButtonColor(THIS_FILE::kFacciaPulsante);
    // The key is column then row, the order in which modifica receives a click. Inserting an
    // existing key replaces its value, so redrawing a block after an edit leaves a single entry
    // for its button.
    m_pulsanti.insert({colonna, riga}, qint16(giornata));
}

void frmCalendarioA::CaricaCalendarioA()
{
    grid::Grid &g = grdCal->grid();
    const bool ridisegna = g.ReDraw();
    g.setReDraw(false);
    // Emptied before the redraw because a reload may show fewer matchdays, and a cell left in the
    // map would still answer as a button.
    m_pulsanti.clear();
    try {
        const int squadre = NumeroSquadreSerieA(m_db);
        const int giornate = UltimaGiornataDiA(m_db);
        btnRim->setEnabled(giornate != 0);
        // Going through zero rows discards the old cells, texts and buttons, before the grid is
        // sized for the current number of matchdays.
        g.setMaxRows(0);
        g.setMaxRows(RigheCalendario(giornate, squadre));
        for (int n = 1; n <= giornate; ++n)
            blocco(n, squadre);
    } catch (const dao::DaoError &errore) {
        m_db.GestisciErroreDB(errore, QStringLiteral("CaricaCalendarioA"));
    }
    // Placed after the catch so that a failed load also gives the grid back the redraw state it
    // had on entry, which may already have been off.
    g.setReDraw(ridisegna);
}

// Reads the last matchday from the archive, not from the grid, and opens the dialog on the next
// number. Without a readable number nothing is added.
void frmCalendarioA::aggiungi()
{
    MouseInAttesa attesa(m_ui);
    int ultima = 0;
    try {
        ultima = UltimaGiornataDiA(m_db);
    } catch (const dao::DaoError &errore) {
        m_db.GestisciErroreDB(errore, QStringLiteral("UltimaGiornataDiA"));
        return;
    }
    // With 254 matchdays the new one is 255 and is accepted; with 255 the warning appears and the
    // dialog does not open.
    if (ultima >= kUltimaGiornataPossibile) {
        m_ui.exclamation(AvvisoTroppeGiornate());
        return;
    }
    percbar->setValue(0);
    const std::optional<EsitoGiornata> esito =
        frmModGiornataDiA::modifica(m_db, m_posizioni, m_ui, qint16(ultima + 1), true, this);
    // A new matchday can need more rows, so the whole grid is rebuilt. A cancelled dialog, or the
    // outcome Nulla, leaves it as it is.
    if (esito && *esito != EsitoGiornata::Nulla)
        CaricaCalendarioA();
    percbar->hide();
}

void frmCalendarioA::modifica(int colonna, int riga)
{
    const qint16 giornata = GiornataDelPulsante(colonna, riga);
    // Cells without a button are missing from the map, whose default value is 0; matchdays count
    // from 1, so 0 cannot be a real one.
    if (giornata == 0)
        return;
    MouseInAttesa attesa(m_ui);
    const std::optional<EsitoGiornata> esito = frmModGiornataDiA::modifica(m_db, m_posizioni, m_ui, giornata, false, this);
    if (esito && *esito != EsitoGiornata::Nulla) {
        try {
            // An edit changes neither the number of matchdays nor the size of the grid, so one
            // block is enough.
            blocco(giornata, NumeroSquadreSerieA(m_db));
        } catch (const dao::DaoError &errore) {
            m_db.GestisciErroreDB(errore, QStringLiteral("MostraIncontriGiornataDiA"));
        }
    }
}

// Only the last matchday can go, which keeps the numbers contiguous from 1. Declining the question
// returns without a reload; a failed deletion still reaches it, so the grid shows what the archive
// really holds.
void frmCalendarioA::rimuovi()
{
    MouseInAttesa attesa(m_ui);
    try {
        const int ultima = UltimaGiornataDiA(m_db);
        if (ultima == 0)
            return;
        if (!m_ui.askYesNo(QStringLiteral("Vuoi davvero eliminare la giornata ") + QString::number(ultima)
                           + QStringLiteral("?")))
            return;
        EliminaGiornataDiA(m_db, qint16(ultima));
    } catch (const dao::DaoError &errore) {
        m_db.GestisciErroreDB(errore, QStringLiteral("EliminaGiornataDiA"));
    }
    CaricaCalendarioA();
}

void frmCalendarioA::importa()
{
    const QString file = m_ui.chooseOpenFile(QStringLiteral("Importa Calendario di A"),
                                             FileCalendarioAPredefinito(m_db, m_cartellaProgramma),
                                             QStringLiteral("Archivi (*.mdb)"));
    // An empty name means the choice was cancelled: the normal cursor is put back and neither the
    // bar nor the archive is touched.
    if (file.isEmpty()) {
        MouseNormale(m_ui);
        return;
    }
    MouseInAttesa attesa(m_ui);
    BarraPercentualeQt barra(percbar);
    if (ImportaCalendarioA(m_db, file, barra)) {
        CaricaCalendarioA();
        // Set only by a successful import and kept until the window closes, since confermabile
        // reads it to decide whether to compact.
        m_calendarioImportato = true;
    }
    percbar->hide();
}

// The level is ended first because the depth tested below has to be the one left without it. If a
// caller still holds one level the depth is 1 and compaction is skipped. The result is true even
// when Conferma fails, which only rules out the compaction.
bool frmCalendarioA::confermabile()
{
    const bool confermato = m_livello->Conferma();
    // An imported calendar leaves the archive with room to reclaim; only with no caller's
    // level open around the window can it be compacted.
    if (confermato && m_calendarioImportato && m_db.ProfonditaTransazioni() == 0)
        m_db.CompattaArchivio();
    return true;
}

void frmCalendarioA::annullamento()
{
    m_livello->Annulla();
}

} // namespace qvr
