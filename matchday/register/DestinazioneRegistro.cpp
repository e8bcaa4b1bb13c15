/*
 * Writes a register's headings, names, figures and colours to one of two targets: a grid control,
 * or a table of cells held in memory. Both use row 0 for headings, column 0 for names and column 1
 * for buttons, with the statistics in the last columns. The size comes first (rows, then columns),
 * then formatta, then the cells, because formatta resets types and marks that later calls refine.
 * The grid works through a current cell or block kept in m_g, while the table reaches its cells by
 * index.
 */
#include "matchday/register/DestinazioneRegistro.h"

#include "matchday/register/TestiRegistro.h"
#include "platform/grid/Grid.h"

#include <algorithm>

namespace qvr {

namespace {
namespace THIS_FILE {
constexpr int kStatistiche = registro::kColonneStatisticheTotali;
} // namespace THIS_FILE
}

// The same text that the table's decimale stores; the grid has its own version, with the three
// decimals its number cells show.
QString DestinazioneRegistro::testoCifra(double valore) const
{
    return registro::TestoNumero(valore);
}

// ---------------------------------------------------------------- grid

void DestinazioneGriglia::blocco(int colonna, int riga, int colonna2, int riga2)
{
    m_g.setCol(colonna);
    m_g.setRow(riga);
    m_g.setCol2(colonna2);
    m_g.setRow2(riga2);
    m_g.setBlockMode(true);
}

void DestinazioneGriglia::cella(int colonna, int riga)
{
    // Block mode goes off first; otherwise the next setting would still apply to the last block.
    m_g.setBlockMode(false);
    m_g.setCol(colonna);
    m_g.setRow(riga);
}

void DestinazioneGriglia::nuoveRighe(int ultimaRiga)
{
    // Passing through zero rows drops the old rows with their contents, so the new ones start
    // empty.
    m_g.setMaxRows(0);
    m_g.setMaxRows(ultimaRiga);
}

void DestinazioneGriglia::colonne(int ultimaColonna)
{
    m_g.setMaxCols(ultimaColonna);
}

int DestinazioneGriglia::ultimaColonna() const
{
    return m_g.MaxCols();
}

int DestinazioneGriglia::ultimaRiga() const
{
    return m_g.MaxRows();
}

void DestinazioneGriglia::intestazione(int colonna, const QString &testo, std::optional<double> larghezza)
{
    m_g.SetText(colonna, 0, testo);
    // Without a width the column keeps the one it has.
    if (larghezza)
        m_g.setColWidth(colonna, *larghezza);
}

void DestinazioneGriglia::larghezzeTitoli()
{
    m_g.setColWidth(1, 3);
    m_g.setColWidth(0, registro::kLarghezzaNomi);
}

void DestinazioneGriglia::formatta(int righeGiocatori)
{
    // Columns count back from the last one: with c = 40, 15 to 28 hold three-decimal numbers, 29
    // to 40 integers, and the match columns run from 2 up to the statistics.
    const int c = m_g.MaxCols(), r = m_g.MaxRows();
    m_g.SetText(1, 0, QStringLiteral(" ")); // a header without text would show its column letter
    if (r < 1)
        return;
    blocco(1, 1, 1, r);
    m_g.setCellType(grid::CellType::Button);
    blocco(c - 25, 1, c - 12, r);
    m_g.setCellType(grid::CellType::Number);
    m_g.setTypeNumberDecimals(3);
    m_g.setTypeHAlign(grid::AlignCenter);
    blocco(c - 11, 1, c, r);
    m_g.setCellType(grid::CellType::Integer);
    m_g.setTypeHAlign(grid::AlignCenter);
    // Column 2 is the first match column; a register without matches has none to format.
    if (c - THIS_FILE::kStatistiche >= 2) {
        blocco(2, 1, c - THIS_FILE::kStatistiche, r);
        m_g.setCellType(grid::CellType::Edit);
        m_g.setFontBold(false);
        m_g.setFontItalic(false);
        m_g.setFontUnderline(false);
        // Narrows the block just set: player rows become static text and the rows below them stay
        // Edit. The order cannot be swapped, as the wider block would overwrite this one.
        if (righeGiocatori >= 1) {
            blocco(2, 1, c - THIS_FILE::kStatistiche, std::min(righeGiocatori, r));
            m_g.setCellType(grid::CellType::StaticText);
        }
    }
    // Starts at column 2, which leaves the buttons in column 1 out of the lock.
    blocco(2, 1, c, r);
    m_g.setLock(true);
    blocco(0, 1, 0, r);
    m_g.setTypeHAlign(grid::AlignLeft);
    m_g.setFontBold(true);
    m_g.setBlockMode(false);
}

void DestinazioneGriglia::colonnaPulsantiVuota(int primaRiga)
{
    // For the rows below the players: the button type set by formatta is taken back, or these rows
    // would show buttons too.
    blocco(1, primaRiga, 1, m_g.MaxRows());
    m_g.setText(QString());
    m_g.setCellType(grid::CellType::StaticText);
    m_g.setBlockMode(false);
}

void DestinazioneGriglia::titoloRiga(int riga, const QString &titolo)
{
    m_g.SetText(0, riga, titolo);
    cella(0, riga);
    m_g.setFontBold(true);
}

void DestinazioneGriglia::nomeGiocatore(int riga, const QString &nome, std::optional<bool> grassetto)
{
    cella(0, riga);
    // With no value given the name keeps the bold that formatta set on column 0. In the table
    // formatta clears that mark, so there it stays plain.
    if (grassetto)
        m_g.setFontBold(*grassetto);
    m_g.SetText(0, riga, nome);
}

void DestinazioneGriglia::pulsanteGiocatore(int riga, std::optional<grid::Colour> colore)
{
    cella(1, riga);
    if (colore)
        m_g.setForeColor(*colore); // a button's caption takes the cell's text colour
    // Sets a caption only; the cell is a button because formatta made column 1 so.
    m_g.setTypeButtonText(QStringLiteral("SG"));
}

void DestinazioneGriglia::intero(int colonna, int riga, int valore)
{
    // Sets no type and relies on the one the cell has, unlike decimale, which sets its own.
    m_g.SetText(colonna, riga, valore);
}

void DestinazioneGriglia::decimale(int colonna, int riga, double valore)
{
    // In a column formatted for numbers this changes nothing; it matters where trattini had turned
    // the cell into static text.
    tipo(colonna, riga, grid::CellType::Number, grid::AlignCenter, 3);
    m_g.SetText(colonna, riga, valore);
}

void DestinazioneGriglia::trattini(int colonna, int riga)
{
    // The type changes before the text, since dashes are no number for a numeric cell to hold.
    tipo(colonna, riga, grid::CellType::StaticText, grid::AlignCenter);
    m_g.SetText(colonna, riga, QStringLiteral("---"));
}

void DestinazioneGriglia::testo(int colonna, int riga, const QString &testo)
{
    m_g.SetText(colonna, riga, testo);
}

void DestinazioneGriglia::testoFisso(int colonna, int riga, const QString &testo, bool centrato)
{
    // Not centred means the alignment is left as it is, not set to the left.
    tipo(colonna, riga, grid::CellType::StaticText, centrato ? std::optional<int>(grid::AlignCenter) : std::nullopt);
    m_g.SetText(colonna, riga, testo);
}

QString DestinazioneGriglia::testoDi(int colonna, int riga) const
{
    return m_g.GetText(colonna, riga);
}

QString DestinazioneGriglia::testoCifra(double valore) const
{
    return grid::numberText(valore, 3);
}

void DestinazioneGriglia::colora(int colonna, int riga, CoppiaColori coppia)
{
    const ColoriCella c = ColoriDellaCoppia(coppia);
    cella(colonna, riga);
    const grid::CellFormat &f = m_g.cell(colonna, riga).fmt();
    // The format's colours are compared with the low 24 bits only. Both answers are taken before
    // the first setter, because a setter may give the cell a format of its own that f no longer
    // describes.
    const bool testo = f.fore != (grid::Colour(c.testo) & 0xFFFFFF);
    const bool sfondo = f.back != (grid::Colour(c.sfondo) & 0xFFFFFF);
    if (testo)
        m_g.setForeColor(grid::Colour(c.testo));
    if (sfondo)
        m_g.setBackColor(grid::Colour(c.sfondo));
}

// Only the settings the cell does not hold yet: cells that share one format keep sharing it,
// where giving a setting again would have every cell of a build copy its own.
void DestinazioneGriglia::tipo(int colonna, int riga, grid::CellType tipo, std::optional<int> allineamento,
                               std::optional<int> decimali)
{
    cella(colonna, riga);
    const grid::CellFormat &f = m_g.cell(colonna, riga).fmt();
    // An empty optional counts as no change. The three comparisons come before the setters for the
    // same reason as in colora.
    const bool cambiaTipo = f.type != tipo;
    const bool cambiaAllineamento = allineamento && f.hAlign != *allineamento;
    const bool cambiaDecimali = decimali && f.decimals != *decimali;
    if (cambiaTipo)
        m_g.setCellType(tipo);
    if (cambiaDecimali)
        m_g.setTypeNumberDecimals(*decimali);
    if (cambiaAllineamento)
        m_g.setTypeHAlign(*allineamento);
}

void DestinazioneGriglia::coloreTesto(int colonna, int riga, grid::Colour colore)
{
    cella(colonna, riga);
    // Compares under the same 24-bit mask as colora, so higher bits in the colour cause no
    // needless change.
    if (m_g.cell(colonna, riga).fmt().fore != (colore & 0xFFFFFF))
        m_g.setForeColor(colore);
}

grid::Colour DestinazioneGriglia::sfondo(int colonna, int riga) const
{
    return m_g.cell(colonna, riga).fmt().back;
}

void DestinazioneGriglia::marche(int colonna, int riga, std::optional<bool> grassetto, std::optional<bool> corsivo,
                                 std::optional<bool> sottolineato)
{
    // As the kinds: only the marks the cell does not hold yet (a register marks every player's
    // cell of every match).
    cella(colonna, riga);
    const grid::CellFormat &f = m_g.cell(colonna, riga).fmt();
    const bool cambiaGrassetto = grassetto && f.bold != *grassetto;
    const bool cambiaCorsivo = corsivo && f.italic != *corsivo;
    const bool cambiaSottolineato = sottolineato && f.underline != *sottolineato;
    if (cambiaGrassetto)
        m_g.setFontBold(*grassetto);
    if (cambiaCorsivo)
        m_g.setFontItalic(*corsivo);
    if (cambiaSottolineato)
        m_g.setFontUnderline(*sottolineato);
}

void DestinazioneGriglia::svuotaBloccoStatistiche(int colonna, int riga, int colonna2, int riga2)
{
    ApplicaAzioneBlocco(m_g, colonna, riga, colonna2, riga2);
    ColoraBloccoNormale(m_g, colonna, riga, colonna2, riga2);
}

void DestinazioneGriglia::ridisegno(bool acceso)
{
    m_g.setReDraw(acceso);
}

// ---------------------------------------------------------------- table

CellaRegistro &DestinazioneTabella::cella(int colonna, int riga)
{
    // The row is tested before m_t[riga] is read for its width, so a bad row throws here instead
    // of reaching the list.
    if (riga < 0 || riga >= m_t.size() || colonna < 0 || colonna >= m_t[riga].size())
        throw RuntimeError::of(RuntimeError::SubscriptOutOfRange);
    return m_t[riga][colonna];
}

void DestinazioneTabella::nuoveRighe(int ultimaRiga)
{
    // One row more than the last index, for the headings in row 0. The rows start with two
    // columns, names and buttons, so colonne has to follow.
    m_t = TabellaRegistro(ultimaRiga + 1, QList<CellaRegistro>(2));
}

void DestinazioneTabella::colonne(int ultimaColonna)
{
    // Widening keeps the cells already there and adds default ones at the end.
    for (QList<CellaRegistro> &riga : m_t)
        riga.resize(ultimaColonna + 1);
}

int DestinazioneTabella::ultimaColonna() const
{
    // The first row stands for all of them, as colonne gives them one width. An empty table yields
    // -1, one less than the first valid index.
    return m_t.isEmpty() ? -1 : int(m_t.first().size()) - 1;
}

void DestinazioneTabella::intestazione(int colonna, const QString &testo, std::optional<double>)
{
    // The site's page heads a column by the first five characters of its title; the window's
    // grid shows the whole title, shortened by the grid to the column's width.
    cella(colonna, 0).Testo = testo.left(5);
}

void DestinazioneTabella::formatta(int)
{
    // The player count goes unused, since table cells have no type to vary by row. Row 0 keeps its
    // headings' look.
    const int c = ultimaColonna(), r = ultimaRiga();
    for (int riga = 1; riga <= r; ++riga) {
        QList<CellaRegistro> &celle = m_t[riga];
        for (int col = std::max(0, c - 25); col <= c; ++col)
            celle[col].Centrato = 1;
        // Runs after the centring, so a column in both ranges ends up not centred. The statistics
        // columns keep their colours and marks.
        for (int col = 0; col <= c - THIS_FILE::kStatistiche; ++col) {
            CellaRegistro &x = celle[col];
            x.Grassetto = x.Corsivo = x.Sottolineato = false;
            x.ColoreTesto = 0x000000;
            x.ColoreSfondo = 0xFFFFFF;
            x.Centrato = 0;
        }
    }
}

void DestinazioneTabella::colonnaPulsantiVuota(int primaRiga)
{
    // Clearing the text is enough here: there is no button type to take back.
    for (int riga = primaRiga; riga <= ultimaRiga(); ++riga)
        cella(1, riga).Testo.clear();
}

void DestinazioneTabella::titoloRiga(int riga, const QString &titolo)
{
    cella(0, riga).Testo = titolo;
}

void DestinazioneTabella::nomeGiocatore(int riga, const QString &nome, std::optional<bool> grassetto)
{
    CellaRegistro &x = cella(0, riga);
    if (grassetto)
        x.Grassetto = *grassetto;
    x.Testo = nome;
}

void DestinazioneTabella::intero(int colonna, int riga, int valore)
{
    cella(colonna, riga).Testo = QString::number(valore);
}

void DestinazioneTabella::decimale(int colonna, int riga, double valore)
{
    cella(colonna, riga).Testo = registro::TestoNumero(valore);
}

void DestinazioneTabella::trattini(int colonna, int riga)
{
    cella(colonna, riga).Testo = QStringLiteral("---");
}

void DestinazioneTabella::testo(int colonna, int riga, const QString &testo)
{
    cella(colonna, riga).Testo = testo;
}

QString DestinazioneTabella::testoDi(int colonna, int riga) const
{
    // The cast reuses the bounds check of the non-const cella; the cell is only read.
    return const_cast<DestinazioneTabella *>(this)->cella(colonna, riga).Testo;
}

void DestinazioneTabella::colora(int colonna, int riga, CoppiaColori coppia)
{
    ImpostaColore(m_t, colonna, riga, coppia);
}

void DestinazioneTabella::coloreTesto(int colonna, int riga, grid::Colour colore)
{
    cella(colonna, riga).ColoreTesto = qint32(colore);
}

grid::Colour DestinazioneTabella::sfondo(int colonna, int riga) const
{
    return grid::Colour(const_cast<DestinazioneTabella *>(this)->cella(colonna, riga).ColoreSfondo);
}

void DestinazioneTabella::marche(int colonna, int riga, std::optional<bool> grassetto, std::optional<bool> corsivo,
                                 std::optional<bool> sottolineato)
{
    // Marks are plain fields of the cell, so they are assigned without the grid's comparison; an
    // empty optional leaves its mark alone.
    CellaRegistro &x = cella(colonna, riga);
    if (grassetto)
        x.Grassetto = *grassetto;
    if (corsivo)
        x.Corsivo = *corsivo;
    if (sottolineato)
        x.Sottolineato = *sottolineato;
}

} // namespace qvr
