/*
 * Runs the three grids in which a query is edited: conditions, sort keys and visible columns.
 * ImpostaGriglieInterrogazione comes first, since it stores the team lists and puts the first "+"
 * box in place, without which clicks do nothing. A click on a box goes through clicRiga, which
 * fills or clears rows; a changed field or inner connective goes through CambioCondizione, which
 * fits the operator and value cells to it. The used rows therefore run without gaps from row 1,
 * and RigheCondizione and RigheOrdinamento count them on that basis.
 */
#include "views/queries/EditorInterrogazione.h"

#include "platform/grid/Grid.h"
#include "views/queries/CatalogoStatistiche.h"

namespace qvr::interrogazioni {

namespace colour = grid::colour;

namespace {
namespace THIS_FILE {

constexpr grid::Colour kGrigio = grid::rgb(192, 192, 192);

// Makes one cell the current one, as the setters that follow act on the current cell. Block mode
// is switched off first so that they do not reach a whole block.
void su(grid::Grid &g, int col, int riga)
{
    g.setBlockMode(false);
    g.setCol(col);
    g.setRow(riga);
}

// A static cell on grey, holding `testo`.
void fissa(grid::Grid &g, int col, int riga, const QString &testo)
{
    su(g, col, riga);
    g.setCellType(grid::CellType::StaticText);
    g.setBackColor(kGrigio);
    g.setLock(false);
    g.setText(testo);
}

// The inert cell: static, grey, no value.
void inerte(grid::Grid &g, int col, int riga)
{
    fissa(g, col, riga, QStringLiteral(" "));
}

// An empty list has no entry to choose, so the choice becomes -1 whatever `scelta` says.
void elencoCella(grid::Grid &g, int col, int riga, const QStringList &voci, int scelta)
{
    su(g, col, riga);
    g.setCellType(grid::CellType::ComboBox);
    g.setTypeComboBoxList(voci);
    g.setTypeComboBoxCurSel(voci.isEmpty() ? -1 : scelta);
    g.setBackColor(colour::White);
    g.setLock(false);
}

void casella(grid::Grid &g, int col, int riga, bool spuntata)
{
    su(g, col, riga);
    g.setCellType(grid::CellType::CheckBox);
    g.setTypeHAlign(grid::AlignCenter);
    g.setBackColor(kGrigio);
    g.setLock(false);
    g.setValue(spuntata ? QStringLiteral("1") : QStringLiteral("0"));
}

// The type is checked as well as the value, so an inert cell never counts as ticked.
bool spuntata(const grid::Grid &g, int col, int riga)
{
    const grid::Cell &c = g.cell(col, riga);
    return c.fmt().type == grid::CellType::CheckBox && c.number.value_or(0) == 1;
}

} // namespace THIS_FILE
} // namespace

// Gives -1 for a cell that is not a list, such as an inert one. Callers add 1 to get a field
// number, so 0 means no field.
int SceltaCella(const grid::Grid &g, int col, int riga)
{
    const grid::Cell &c = g.cell(col, riga);
    return c.fmt().type == grid::CellType::ComboBox ? c.listIndex : -1;
}

EditorInterrogazione::EditorInterrogazione(grid::Grid &grdInt, grid::Grid &grdOrd, grid::Grid &grdVis)
    : m_int(grdInt)
    , m_ord(grdOrd)
    , m_vis(grdVis)
{
}

void EditorInterrogazione::ImpostaGriglieInterrogazione(const QStringList &squadreSerieA, const QStringList &fantasquadre)
{
    m_squadreA.clear();
    for (const QString &s : squadreSerieA)
        m_squadreA << s.trimmed();
    m_fantasquadre.clear();
    for (const QString &s : fantasquadre)
        m_fantasquadre << s.trimmed();
    // While this flag is set, clicRiga and CambioCondizione return at once; a fresh setup starts
    // with it cleared.
    m_rimozione = false;

    m_int.setReDraw(false);
    m_int.setMaxCols(cChiusa);
    m_int.setMaxRows(kRigheCondizioni);
    // The titles start at column 1 and the widths at the row header, column 0, hence the c - 1
    // below. Both arrays must keep pace with the columns up to cChiusa.
    const char *intestazioni[] = {"+", "LogEst", "(", "Dato", "Op", "Valore", "LogInt", "Op", "Valore", ")"};
    // Wide enough for the longest list entry and a value with its decimals.
    const double larghezze[] = {3, 2.5, 7, 1.5, 22, 5, 10, 7, 5, 10, 1.5};
    for (int c = 0; c <= cChiusa; ++c) {
        m_int.setColWidth(c, larghezze[c]);
        if (c > 0)
            m_int.SetText(c, 0, QString::fromUtf8(intestazioni[c - 1]));
    }
    // Removing row 1 leaves the starting state: row 1 the add row, the others inert.
    for (int r = kRigheCondizioni; r >= 1; --r) {
        SvuotaRigaCondizione(r);
        THIS_FILE::inerte(m_int, cPiu, r);
    }
    // The only box at the start; each tick offers the next one.
    THIS_FILE::casella(m_int, cPiu, 1, false);
    m_int.setReDraw(true);

    m_ord.setReDraw(false);
    m_ord.setMaxCols(oOrdine);
    m_ord.setMaxRows(kRigheOrdinamento);
    m_ord.SetText(oPiu, 0, QStringLiteral("+"));
    m_ord.SetText(oDato, 0, QStringLiteral("Dato"));
    m_ord.SetText(oOrdine, 0, QStringLiteral("Ordine"));
    m_ord.setColWidth(0, 3);
    m_ord.setColWidth(oPiu, 2);
    m_ord.setColWidth(oDato, 16);
    m_ord.setColWidth(oOrdine, 12);
    // Same starting state as the conditions grid: inert rows and one box in row 1.
    for (int r = kRigheOrdinamento; r >= 1; --r) {
        SvuotaRigaOrdinamento(r);
        THIS_FILE::inerte(m_ord, oPiu, r);
    }
    THIS_FILE::casella(m_ord, oPiu, 1, false);
    m_ord.setReDraw(true);

    ImpostaGrigliaVisibili(m_vis);
}

void EditorInterrogazione::ImpostaGrigliaVisibili(grid::Grid &g)
{
    g.setReDraw(false);
    g.setMaxCols(vCampo);
    g.setMaxRows(kNumeroDati);
    g.setDisplayRowHeaders(false);
    g.SetText(vAbbr, 0, QStringLiteral("Abbr"));
    g.SetText(vDato, 0, QStringLiteral("Dato"));
    g.SetText(vVisibile, 0, QStringLiteral("Visibile"));
    g.setColWidth(vAbbr, 6);
    g.setColWidth(vDato, 24);
    g.setColWidth(vVisibile, 7);
    // Row -1 stands for the whole column, which is hidden: it keeps the database names out of
    // sight.
    g.setCol(vCampo);
    g.setRow(-1);
    g.setColHidden(true);
    for (int r = 1; r <= kNumeroDati; ++r) {
        const VoceCatalogo &v = Dato(r);
        THIS_FILE::fissa(g, vAbbr, r, QString::fromUtf8(v.abbreviazione));
        THIS_FILE::fissa(g, vDato, r, QString::fromUtf8(v.titoloGriglia));
        // The averages in the colours of their family, so the long list reads in blocks.
        if (v.tipo == TipoValore::Decimale)
            g.setForeColor(r < 19 ? grid::colour::DarkRed : grid::colour::Navy);
        THIS_FILE::casella(g, vVisibile, r, r == kDatoNome);
        THIS_FILE::fissa(g, vCampo, r, QString::fromUtf8(v.campo));
    }
    // "Nome" is ticked, blackened and locked, so it stays among the visible columns.
    THIS_FILE::su(g, vVisibile, kDatoNome);
    g.setBackColor(colour::Black);
    g.setLock(true);
    g.setReDraw(true);
}

void EditorInterrogazione::PreparaRigaCondizione(int r)
{
    m_int.setReDraw(false);
    THIS_FILE::elencoCella(m_int, cLogEst, r, ElencoLogEst(), 0);
    THIS_FILE::fissa(m_int, cAperta, r, QStringLiteral("("));
    THIS_FILE::elencoCella(m_int, cDato, r, ElencoDati(), 0);
    THIS_FILE::elencoCella(m_int, cOp1, r, ElencoOperatori(), 0);
    // The field list starts at position 0, which is field 1, "Affidabilità %"; the value cells
    // must be set up for that same field, as a whole number of 0.
    tipoValore(cValore1, r, 1, true);
    // Position 0 is "E", so a new row starts with both comparisons in use, and the second operator
    // and value are filled in as well.
    THIS_FILE::elencoCella(m_int, cLogInt, r, ElencoLogInt(), 0);
    THIS_FILE::elencoCella(m_int, cOp2, r, ElencoOperatori(), 0);
    tipoValore(cValore2, r, 1, true);
    THIS_FILE::fissa(m_int, cChiusa, r, QStringLiteral(")"));
    m_int.setReDraw(true);
}

// Column "+" is left out, as its box is handled by clicRiga and by the setup.
void EditorInterrogazione::SvuotaRigaCondizione(int r)
{
    for (int c = cLogEst; c <= cChiusa; ++c)
        THIS_FILE::inerte(m_int, c, r);
}

void EditorInterrogazione::SetRowOrd(int r)
{
    THIS_FILE::elencoCella(m_ord, oDato, r, ElencoDati(), 0);
    THIS_FILE::elencoCella(m_ord, oOrdine, r, ElencoOrdine(), 0);
}

void EditorInterrogazione::SvuotaRigaOrdinamento(int r)
{
    THIS_FILE::inerte(m_ord, oDato, r);
    THIS_FILE::inerte(m_ord, oOrdine, r);
}

// The kind of a value cell follows its field; `bianco` makes it editable-looking, else its
// background stays as it was.
void EditorInterrogazione::tipoValore(int col, int r, int dato, bool bianco)
{
    // The previous value is lost: the cell restarts from 0, an empty text or the first entry of
    // its list.
    THIS_FILE::su(m_int, col, r);
    m_int.setLock(false);
    if (bianco)
        m_int.setBackColor(colour::White);
    switch (Dato(dato).tipo) {
    case TipoValore::Intero:
    case TipoValore::Decimale:
        m_int.setCellType(grid::CellType::Number);
        m_int.setTypeHAlign(grid::AlignRight);
        // Decimal fields may go below zero, as a difference from the team can; whole-number fields
        // start at 0.
        m_int.setTypeNumberDecimals(Dato(dato).tipo == TipoValore::Decimale ? 3 : 0);
        m_int.setTypeNumberMin(Dato(dato).tipo == TipoValore::Decimale ? -99999999.0 : 0.0);
        m_int.setValue(QStringLiteral("0"));
        break;
    case TipoValore::Testo:
        m_int.setCellType(grid::CellType::Edit);
        m_int.setTypeHAlign(grid::AlignLeft);
        m_int.setText(QString());
        break;
    case TipoValore::Ruolo:
        m_int.setCellType(grid::CellType::ComboBox);
        m_int.setTypeComboBoxList(ElencoRuoli());
        m_int.setTypeComboBoxCurSel(0);
        break;
    case TipoValore::SquadraA:
        m_int.setCellType(grid::CellType::ComboBox);
        m_int.setTypeComboBoxList(m_squadreA);
        // With no teams loaded there is nothing to choose, so the cell has no selection.
        m_int.setTypeComboBoxCurSel(m_squadreA.isEmpty() ? -1 : 0);
        break;
    case TipoValore::SiNo:
        m_int.setCellType(grid::CellType::ComboBox);
        m_int.setTypeComboBoxList(ElencoSiNo());
        m_int.setTypeComboBoxCurSel(0);
        break;
    case TipoValore::Fantasquadra:
        m_int.setCellType(grid::CellType::ComboBox);
        m_int.setTypeComboBoxList(m_fantasquadre);
        m_int.setTypeComboBoxCurSel(m_fantasquadre.isEmpty() ? -1 : 0);
        break;
    }
}

// A click on the "+" box of row r of grdInt or grdOrd: a tick makes the row a condition or
// sort key and offers the next row's box; a cleared box removes the row and every row below.
void EditorInterrogazione::clicRiga(grid::Grid &g, int r, int ultima, void (EditorInterrogazione::*svuota)(int),
                                    void (EditorInterrogazione::*prepara)(int))
{
    // Column 1 is the "+" column in both grids. A row whose cell is not a box has not been offered
    // yet, so a click there is ignored.
    if (m_rimozione || r < 1 || r > ultima || g.cell(1, r).fmt().type != grid::CellType::CheckBox)
        return;
    g.setReDraw(false);
    if (!THIS_FILE::spuntata(g, 1, r)) {
        // Clearing cells must not be taken for new clicks or changes by the user, so the flag
        // stays up until the rows are done.
        m_rimozione = true;
        (this->*svuota)(r);
        // Clearing the box of row 3 when five conditions exist empties every row from the last up
        // to 3, boxes included, and then puts a cleared box back in row 3. Rows 1 and 2 keep their
        // contents.
        for (int k = ultima; k >= r; --k) {
            (this->*svuota)(k);
            THIS_FILE::fissa(g, 1, k, QString());
        }
        THIS_FILE::casella(g, 1, r, false);
        m_rimozione = false;
    } else {
        (this->*prepara)(r);
        // The last row has no row after it to offer.
        if (r < ultima)
            THIS_FILE::casella(g, 1, r + 1, false);
    }
    g.setReDraw(true);
}

void EditorInterrogazione::ClicCondizione(int r)
{
    clicRiga(m_int, r, kRigheCondizioni, &EditorInterrogazione::SvuotaRigaCondizione,
             &EditorInterrogazione::PreparaRigaCondizione);
    // The first condition has no connective before it. This must follow clicRiga, which has just
    // filled the cell with its list.
    if (r == 1 && THIS_FILE::spuntata(m_int, cPiu, 1))
        THIS_FILE::inerte(m_int, cLogEst, 1);
}

void EditorInterrogazione::ClicOrdinamento(int r)
{
    clicRiga(m_ord, r, kRigheOrdinamento, &EditorInterrogazione::SvuotaRigaOrdinamento, &EditorInterrogazione::SetRowOrd);
}

void EditorInterrogazione::CambioCondizione(int col, int r)
{
    // Only a ticked row is in use; the cells of the other rows are inert and must stay so.
    if (m_rimozione || r < 1 || r > kRigheCondizioni || !THIS_FILE::spuntata(m_int, cPiu, r))
        return;
    const int dato = SceltaCella(m_int, cDato, r) + 1;
    if (dato < 1 || dato > kNumeroDati)
        return;
    m_int.setReDraw(false);
    if (col == cDato) {
        // A new field resets both values, since a number cannot serve as a role or a team. The
        // background is kept, so a second value greyed by "---" does not look editable.
        tipoValore(cValore1, r, dato, false);
        tipoValore(cValore2, r, dato, false);
        for (int op : {cOp1, cOp2}) {
            // The second operator is plain text after "---" and has no list to set.
            if (m_int.cell(op, r).fmt().type != grid::CellType::ComboBox)
                continue;
            THIS_FILE::su(m_int, op, r);
            if (dato == kDatoFantasquadre)
                m_int.setTypeComboBoxCurSel(kOperatoreUguale);
            // The owners list is matched by pattern, so its operator is fixed on "=". Going back
            // to another field unlocks it and leaves "=" chosen.
            m_int.setLock(dato == kDatoFantasquadre);
        }
    } else if (col == cLogInt) {
        // "---" removes the second comparison. Any other choice rebuilds it only if it was removed
        // before, so going from "E" to "O" keeps what the user had entered.
        if (SceltaCella(m_int, cLogInt, r) == kLogIntNessuno) {
            THIS_FILE::fissa(m_int, cOp2, r, QString());
            THIS_FILE::fissa(m_int, cValore2, r, QString());
        } else if (m_int.cell(cOp2, r).fmt().type != grid::CellType::ComboBox) {
            THIS_FILE::elencoCella(m_int, cOp2, r, ElencoOperatori(), 0);
            // "Tesserato" keeps its yes/no list on the second value too.
            tipoValore(cValore2, r, dato, true);
            THIS_FILE::su(m_int, cOp2, r);
            if (dato == kDatoFantasquadre)
                m_int.setTypeComboBoxCurSel(kOperatoreUguale);
            m_int.setLock(dato == kDatoFantasquadre);
        }
    }
    m_int.setReDraw(true);
}

void EditorInterrogazione::Tutte()
{
    m_vis.setReDraw(false);
    // Goes by the cell type, so a row without a box is passed over.
    for (int r = 1; r <= m_vis.MaxRows(); ++r)
        if (m_vis.cell(vVisibile, r).fmt().type == grid::CellType::CheckBox) {
            THIS_FILE::su(m_vis, vVisibile, r);
            m_vis.setValue(QStringLiteral("1"));
        }
    m_vis.setReDraw(true);
}

void EditorInterrogazione::Nessuno()
{
    m_vis.setReDraw(false);
    for (int r = 1; r <= m_vis.MaxRows(); ++r)
        if (m_vis.cell(vVisibile, r).fmt().type == grid::CellType::CheckBox) {
            THIS_FILE::su(m_vis, vVisibile, r);
            // "Nome" keeps its tick here too, in line with its locked cell.
            m_vis.setValue(r == kDatoNome ? QStringLiteral("1") : QStringLiteral("0"));
        }
    m_vis.setReDraw(true);
}

// Counts the ticked rows from the top and stops at the first that is not: with rows 1 and 2 ticked
// and the box of row 3 just offered, the result is 2. The row limits are tested before the cell is
// read.
int EditorInterrogazione::RigheCondizione(const grid::Grid &g)
{
    int n = 0;
    while (n < kRigheCondizioni && n < g.MaxRows() && THIS_FILE::spuntata(g, cPiu, n + 1))
        ++n;
    return n;
}

int EditorInterrogazione::RigheOrdinamento(const grid::Grid &g)
{
    int n = 0;
    // Same count for the sort keys; 0 means that the statement gets no ORDER BY.
    while (n < kRigheOrdinamento && n < g.MaxRows() && THIS_FILE::spuntata(g, oPiu, n + 1))
        ++n;
    return n;
}

} // namespace qvr::interrogazioni
