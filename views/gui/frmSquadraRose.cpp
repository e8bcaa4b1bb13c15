// The team window's roster tabs ("&Rosa": the roster; "&Altri": the released players and
// the injured list) and its ledger tab ("&Movimenti"), with the ledger entry dialog.
#include "views/gui/frmSquadra.h"

#include "common/MouseInAttesa.h"
#include "common/gui/ImageCombo.h"
#include "db/core/LeagueDb.h"
#include "db/records/cEntryInBilancio.h"
#include "db/records/cFantasquadra.h"
#include "db/records/cTesserato.h"
#include "db/settings/LeagueSettingByIndex.h"
#include "db/teams/FantasyTeams.h"
#include "db/teams/Ledger.h"
#include "db/teams/Rosters.h"
#include "league/gui/frmEntryInBilancio.h"
#include "platform/grid/gui/GridView.h"
#include "platform/ui/Ui.h"
#include "views/team/BilancioSquadra.h"
#include "views/team/RosaSquadra.h"

#include <QLabel>

#include <algorithm>

namespace qvr {

namespace {
namespace THIS_FILE {

// The headers and widths (in characters) of a roster grid's ten data columns; a width of 0
// is a column never shown. "Gio.Inf" is as wide as its heading.
struct ColonnaRosa
{
    const char *intestazione;
    double larghezza;
};

// Entry i describes grid column i + 1, and caricaGriglia writes the cells of RigheGriglia in the
// same order, so a column moved here must move there too. Column 10 is hidden but needed:
// doppioClicRosa reads the record's ID from it.
const ColonnaRosa kColonneRosa[10] = {{"Cod", 3.7},  {"Nome", 14.4}, {"Squadra", 9.66}, {"Con", 3.3}, {"$Acq", 5.08},
                                      {"$Att", 5.08}, {"Md", 0},      {"", 0},           {"", 0},      {"", 0}};
// "$Ces" takes column 6 here and moves "$Att" to 7, so a column number does not mean the same
// thing in all three grids.
const ColonnaRosa kColonneCeduti[10] = {{"Cod", 3.7},  {"Nome", 14.4}, {"Squadra", 9.66}, {"Con", 3.3}, {"$Acq", 5.08},
                                        {"$Ces", 5.08}, {"$Att", 5.08}, {"", 0},           {"", 0},      {"", 0}};
const ColonnaRosa kColonneInfortunati[10] = {{"Cod", 3.7},     {"Nome", 14.4}, {"Squadra", 9.66}, {"Con", 3.3},
                                             {"$Acq", 5.08},   {"Gio.Inf", 6.5}, {"Md", 0},      {"", 0},
                                             {"", 0},          {"", 0}};

// The colour of a roster row as the logic gives it (0xRRGGBB).
grid::Colour coloreGriglia(qint32 rgb)
{
    // Takes the three bytes apart: 0xFF8000 gives 255, 128 and 0. The value -1, which stands for
    // no colour, would come out as white, so caricaGriglia tests for it before calling.
    return grid::rgb((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

void formatoColonna(grid::Grid &g, int colonna, grid::CellType tipo, int allineamento)
{
    // Row -1 addresses the whole column. The setters that follow act on the current cell, so
    // column and row must be set first.
    g.setCol(colonna);
    g.setRow(-1);
    g.setCellType(tipo);
    g.setTypeHAlign(allineamento);
}

void formatoCella(grid::Grid &g, int colonna, int riga, grid::CellType tipo, int allineamento)
{
    // Leaves this cell current on return. CaricaBilancio counts on that: the lock, colour and
    // button calls right after it go to the same cell.
    g.setCol(colonna);
    g.setRow(riga);
    g.setCellType(tipo);
    g.setTypeHAlign(allineamento);
}

// The grid's static look of a roster: headers, widths (each at least as wide as its header),
// the cells' kinds set once on whole columns (so rows added later take them), nothing editable.
void preparaRosa(grid::GridView &vista, const ColonnaRosa (&colonne)[10])
{
    grid::Grid &g = vista.grid();
    g.setMaxCols(10);
    g.setMaxRows(0);
    g.setColWidth(0, 2.39);
    for (int c = 1; c <= 10; ++c) {
        // Grid columns count from 1, with column 0 for the row headings, while the table counts
        // from 0.
        const ColonnaRosa &colonna = colonne[c - 1];
        g.SetText(c, 0, QString::fromLatin1(colonna.intestazione));
        if (colonna.larghezza > 0) {
            g.setColWidth(c, colonna.larghezza);
            vista.widenColumnToFit(c, 0, 0);
        } else {
            g.setCol(c);
            g.setRow(-1);
            g.setColHidden(true);
        }
        // Columns 1 to 3 hold text and are aligned left; the others are centred. Hidden columns
        // get their format too.
        formatoColonna(g, c, grid::CellType::StaticText, c <= 3 ? grid::AlignLeft : grid::AlignCenter);
    }
    g.setProtect(true);
}

} // namespace THIS_FILE
} // namespace

void frmSquadra::preparaGriglieRosa()
{
    for (grid::GridView *g : {grdSq, grdCed, grdInf})
        g->setOperationMode(grid::GridView::RowMode);
    THIS_FILE::preparaRosa(*grdSq, THIS_FILE::kColonneRosa);
    // Found without the namespace through its argument: ColonnaRosa lives in THIS_FILE, so the
    // compiler looks there as well.
    preparaRosa(*grdCed, THIS_FILE::kColonneCeduti);
    preparaRosa(*grdInf, THIS_FILE::kColonneInfortunati);

    grid::Grid &b = grdBil->grid();
    grdBil->setOperationMode(grid::GridView::RowMode);
    b.setMaxCols(7);
    b.setMaxRows(0);
    // Column 4 holds the "+" button of an entry. Column 5 is hidden and keeps the entry's number,
    // from which ApriMovimento knows what to open. No cell types are set here, because entries and
    // totals differ and CaricaBilancio formats them row by row.
    const THIS_FILE::ColonnaRosa bilancio[7] = {{"Descrizione", 41.1}, {"Entrate", 9}, {"Uscite", 9}, {"Mod", 5},
                                     {"", 0},               {"Data/Ora", 13.5}, {"Gio", 4.75}};
    for (int c = 1; c <= 7; ++c) {
        b.SetText(c, 0, QString::fromLatin1(bilancio[c - 1].intestazione));
        if (bilancio[c - 1].larghezza > 0) {
            b.setColWidth(c, bilancio[c - 1].larghezza);
        } else {
            b.setCol(c);
            b.setRow(-1);
            b.setColHidden(true);
        }
    }
    b.setProtect(true);
}

// ---------------------------------------------------------------- rosters

void frmSquadra::CaricaGrigliaRosa() { caricaGriglia(grdSq, GrigliaRosa::Rosa); }
void frmSquadra::CaricaGrigliaCeduti() { caricaGriglia(grdCed, GrigliaRosa::Ceduti); }
void frmSquadra::CaricaGrigliaInfortunati() { caricaGriglia(grdInf, GrigliaRosa::Infortunati); }

void frmSquadra::caricaGriglia(grid::GridView *griglia, GrigliaRosa tipo)
{
    // All reading is done before the grid is touched, so an exception from the database leaves the
    // old rows in place and drawing switched on. It is not caught here and goes to the caller.
    LeagueDb &db = m_ambiente.lega;
    QList<RigaRosa> voci;
    switch (tipo) {
    case GrigliaRosa::Rosa: CaricaRosa(db, m_idSquadra, voci); break;
    case GrigliaRosa::Ceduti: CaricaRosaVenduti(db, m_idSquadra, voci); break;
    case GrigliaRosa::Infortunati: CaricaRosaInfortunati(db, m_idSquadra, voci); break;
    }
    const QList<RigaGrigliaRosa> righe = RigheGriglia(tipo, voci, m_maxExtracomunitari);
    grid::Grid &g = griglia->grid();
    g.setReDraw(false);
    // Going through zero rows drops the old rows with their colours and italics. Otherwise a row
    // without a colour of its own could keep the one of the team shown before.
    g.setMaxRows(0);
    g.setMaxRows(int(righe.size()));
    for (int r = 1; r <= righe.size(); ++r) {
        const RigaGrigliaRosa &riga = righe.at(r - 1);
        for (int c = 1; c <= 10; ++c)
            g.SetText(c, r, riga.celle[size_t(c - 1)]);
        g.SetText(0, r, riga.intestazione);
        // In block mode one setter covers the range from Col, Row to Col2, Row2: here columns 1 to
        // 10 of row r, without the heading in column 0. It must be switched off again below, or
        // later settings would still apply to a range.
        g.setBlockMode(true);
        g.setCol(1);
        g.setRow(r);
        g.setCol2(10);
        g.setRow2(r);
        if (riga.colore != -1)
            g.setForeColor(THIS_FILE::coloreGriglia(riga.colore));
        // Without a non-EU limit the rows' style is left as it is: upright.
        if (m_maxExtracomunitari != -1)
            g.setFontItalic(riga.corsivo);
        g.setBlockMode(false);
    }
    g.setReDraw(true);
}

void frmSquadra::doppioClicRosa(grid::GridView *griglia, int riga)
{
    // Row 0 is the header, which opens nothing.
    if (riga <= 0 || riga > griglia->grid().MaxRows())
        return;
    ui::Ui &ui = m_ambiente.lega.ui();
    MouseInAttesa attesa(ui);
    bool ok = false;
    // The hidden column holds the ID of the roster record, not of the player. LeggiTesserato reads
    // that record, and its IDGiocatore is what the card is opened with. If the text is empty or no
    // number, ok is false and the database is not asked.
    const qint32 id = griglia->grid().GetText(10, riga).trimmed().toInt(&ok);
    cTesserato tesserato;
    tesserato.ID = id;
    try {
        if (ok && LeggiTesserato(m_ambiente.lega, tesserato))
            m_servizi.ApriFinestraGiocatore(QString(), tesserato.IDGiocatore);
    } catch (const std::exception &e) {
        m_ambiente.lega.GestisciEccezione(e, QStringLiteral("doppioClicRosa"));
    }
}

// ---------------------------------------------------------------- ledger

void frmSquadra::CaricaBilancio()
{
    LeagueDb &db = m_ambiente.lega;
    cFantasquadra squadra;
    squadra.ID = m_idSquadra;
    LeggiFantasquadra(db, squadra);
    QList<cEntryInBilancio> voci;
    ListaMovimentiBilancio(db, m_idSquadra, voci);
    // Yields the finished rows, entries and totals alike, and the remaining credits, worked out
    // from the entries, the league's total credits and the team's bonus.
    const ProspettoBilancio prospetto =
        CalcolaBilancio(voci, GetParametroLega(db, ParametroLega::CreditiTotali).toInt(), squadra.CreditiBonus);

    grid::Grid &g = grdBil->grid();
    g.setReDraw(false);
    // A row may change from entry to total between two loads, so the old rows go first, with their
    // buttons and colours.
    g.setMaxRows(0);
    g.setMaxRows(int(prospetto.righe.size()));
    for (int r = 1; r <= prospetto.righe.size(); ++r) {
        const RigaBilancio &riga = prospetto.righe.at(r - 1);
        const bool voce = riga.tipo == TipoRigaBilancio::Voce;
        THIS_FILE::formatoCella(g, 1, r, grid::CellType::StaticText, grid::AlignLeft);
        for (int c : {2, 3}) {
            THIS_FILE::formatoCella(g, c, r, grid::CellType::Integer, grid::AlignCenter);
            g.setLock(true);
            if (voce) {
                // Dark green for income in column 2, dark red for expenses in column 3. Total rows
                // get their colours from the block further down.
                g.setForeColor(c == 2 ? grid::rgb(0, 64, 0) : grid::rgb(64, 0, 0));
                g.setBackColor(grid::colour::White);
            }
        }
        THIS_FILE::formatoCella(g, 6, r, grid::CellType::StaticText, grid::AlignLeft);
        g.setLock(true);
        THIS_FILE::formatoCella(g, 7, r, grid::CellType::StaticText, grid::AlignCenter);
        g.setLock(true);
        g.SetText(1, r, riga.descrizione);
        if (voce) {
            THIS_FILE::formatoCella(g, 4, r, grid::CellType::Button, grid::AlignCenter);
            g.setTypeButtonText(QStringLiteral("+"));
            g.setTypeButtonColor(grid::colour::Silver);
            g.SetText(2, r, riga.entrate);
            g.SetText(3, r, riga.uscite);
            // Written for entries only. The empty cell in a total row is how ApriMovimento tells
            // the two apart.
            g.SetText(5, r, riga.progressivo);
        } else {
            g.setBlockMode(true);
            g.setCol(1);
            g.setRow(r);
            g.setCol2(7);
            g.setRow2(r);
            g.setBackColor(riga.tipo == TipoRigaBilancio::TotaleUscite ? grid::rgb(128, 0, 0) : grid::rgb(0, 128, 0));
            g.setForeColor(grid::colour::White);
            g.setFontBold(true);
            g.setBlockMode(false);
            // Comes after the block, which has just painted columns 1 to 7, so that column 4 of a
            // total ends up silver and without a button.
            THIS_FILE::formatoCella(g, 4, r, grid::CellType::StaticText, grid::AlignCenter);
            g.setBackColor(grid::colour::Silver);
            // The expenses total goes into column 3 with the formula in uscite, any other total
            // into column 2 with the one in entrate. setFormula works on the current cell, hence
            // the two calls before it.
            const int colonna = riga.tipo == TipoRigaBilancio::TotaleUscite ? 3 : 2;
            g.setCol(colonna);
            g.setRow(r);
            // An empty ledger's formula names no row: the total is its value, 0.
            if (!g.setFormula(colonna == 3 ? riga.uscite : riga.entrate))
                g.SetText(colonna, r, QString::number(riga.totale));
        }
        g.SetText(6, r, riga.dataOra);
        g.SetText(7, r, riga.giornata);
    }
    g.setReDraw(true);
    lblResidui->setText(QString::number(prospetto.residui));
}

void frmSquadra::mostraMovimento(qint32 progressivo, const QString &giornata)
{
    frmEntryInBilancio dialogo(m_ambiente.lega, this);
    const QString nome = cmbI->currentIndex() >= 0 ? cmbI->itemText(cmbI->currentIndex()).trimmed() : QString();
    // A progressivo of -1, as AggiungiMovimento passes it, stands for a new entry; ApriMovimento
    // passes the number of an existing one. An empty giornata becomes 0.
    dialogo.carica(m_idSquadra, nome, progressivo, qint16(giornata.trimmed().toInt()));
    // The function gets a reference to a local dialog, so it must be done with it when it returns.
    if (m_ambienteSquadra.mostraMovimento)
        m_ambienteSquadra.mostraMovimento(dialogo);
    else
        dialogo.exec();
}

void frmSquadra::AggiungiMovimento()
{
    if (m_idSquadra == 0)
        return;
    ui::Ui &ui = m_ambiente.lega.ui();
    MouseInAttesa attesa(ui);
    try {
        mostraMovimento(-1, QString::number(m_giornataUltimaGiocata));
        // Reloaded however the dialog was closed, since mostraMovimento reports no result.
        CaricaBilancio();
    } catch (const std::exception &e) {
        m_ambiente.lega.GestisciEccezione(e, QStringLiteral("AggiungiMovimento"));
    }
}

void frmSquadra::ApriMovimento(int riga)
{
    grid::Grid &g = grdBil->grid();
    // The total rows carry no button: their column 4 opens nothing.
    if (riga <= 0 || riga > g.MaxRows() || g.GetText(5, riga).trimmed().isEmpty())
        return;
    ui::Ui &ui = m_ambiente.lega.ui();
    MouseInAttesa attesa(ui);
    // Taken before the reload, which empties the grid and with it loses the scroll position.
    const int primaVisibile = g.TopRow();
    try {
        mostraMovimento(g.GetText(5, riga).trimmed().toInt(), g.GetText(7, riga));
        CaricaBilancio();
        // The user sees no jump to the top; a ledger that shrank keeps what rows it can.
        grdBil->hide();
        // If row 12 was on top and 8 rows are left, row 8 becomes the top one. The inner max keeps
        // the upper bound at 1 for an empty ledger, since std::clamp needs a lower bound no
        // greater than the upper.
        g.setTopRow(std::clamp(primaVisibile, 1, std::max(1, g.MaxRows())));
        grdBil->show();
    } catch (const std::exception &e) {
        // The exception may have come after hide(), and the grid would then stay invisible.
        grdBil->show();
        m_ambiente.lega.GestisciEccezione(e, QStringLiteral("ApriMovimento"));
    }
}

} // namespace qvr
