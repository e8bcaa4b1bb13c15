/*
 * Moves query results between cStatistiche records, grids and compressed files. ColonneVisibili
 * turns the ticks of grdVis into flags; MostraRisultati writes one row per record under those
 * flags and then hides the unticked columns, on a grid that PreparaGrigliaRisultati has already
 * given its headers and formats. The identifier written in the last column of each row is what
 * ComparaRisultati later uses to find the same player in an earlier result. SalvaGrigliaCompressa
 * and CaricaGrigliaCompressa carry a whole grid to disk and back, with limits on what a loaded
 * file may expand to.
 */
#include "views/queries/RisultatiInterrogazione.h"

#include "db/records/StatisticsRecords.h"
#include "platform/grid/Grid.h"
#include "platform/grid/GridFile.h"
#include "views/queries/CatalogoStatistiche.h"
#include "views/queries/EditorInterrogazione.h"

#include <QDir>
#include <QFile>
#include <QHash>

#include <zlib.h>

#include <vector>

namespace qvr::interrogazioni {

namespace colour = grid::colour;

namespace {
namespace THIS_FILE {

// grdVis row of each results column; column 34 (the identifier) has none.
constexpr int kRigaVisibili[kColonneRisultati + 1] = {0,  26, 31, 30, 5,  14, 32, 27, 1,  19, 20, 21,
                                                      22, 23, 24, 25, 7,  8,  9,  10, 11, 12, 13, 15,
                                                      16, 17, 18, 4,  3,  28, 29, 2,  6,  33, 0};

// Header c - 1 belongs to grid column c, so the order here must follow the column numbers used by
// kRigaVisibili, RiempiGrigliaRisultati and the format lists of PreparaGrigliaRisultati.
const char *const kIntestazioni[kColonneRisultati] = {
    "Nome", "Sq",    "R",     "COD",   "FMld",  "T",     "P",     "Aff%", "MVC", "MVF", "MVT", "MVDSt",
    "MVDlt", "MVAnd", "MVRnd", "FMC",  "FMF",   "FMT",   "FMDSt", "FMDlt", "FMAnd", "FMRnd", "GF", "GFR",
    "GS",   "GSR",   "AG",    "AS",    "RP",    "RS",    "A",     "E",     "TIn",  "ID"};

// Selects a whole column for the setters that follow: row -1 addresses the column itself, so a
// format can be given while the grid still has no rows. Block mode goes off first, otherwise a
// block left selected earlier would take the format instead.
void colonna(grid::Grid &g, int c)
{
    g.setBlockMode(false);
    g.setCol(c);
    g.setRow(-1);
}

// The wide range also has to hold the player identifiers of column 34, not just counts.
void formatoIntero(grid::Grid &g, int c)
{
    colonna(g, c);
    g.setCellType(grid::CellType::Integer);
    g.setTypeHAlign(grid::AlignCenter);
    g.setTypeNumberDecimals(0);
    g.setTypeNumberMin(-99999999.0);
    g.setTypeNumberMax(99999999.0);
}

void formatoDecimale(grid::Grid &g, int c)
{
    colonna(g, c);
    g.setCellType(grid::CellType::Number);
    g.setTypeHAlign(grid::AlignCenter);
    g.setTypeNumberDecimals(3);
    g.setTypeNumberMax(9999.999);
}

void formatoTesto(grid::Grid &g, int c, int allineamento)
{
    colonna(g, c);
    g.setCellType(grid::CellType::StaticText);
    g.setTypeHAlign(allineamento);
}

// Roles 1 to 4 are the ones RiempiGrigliaRisultati shows as P, D, C and A; other values fall back
// to black.
grid::Colour coloreRuolo(int ruolo)
{
    switch (ruolo) {
    case 1: return grid::rgb(128, 128, 0);
    case 2: return grid::rgb(0, 128, 0);
    case 3: return grid::rgb(128, 0, 0);
    case 4: return grid::rgb(0, 0, 128);
    default: return colour::Black;
    }
}

// "+A++B+" shown as "A, B".
QString proprietari(QString testo)
{
    // The double plus must go first: "+A++B+" becomes "+A, B+" and then "A, B". Removing single
    // pluses first would run the names together as "AB".
    testo.replace(QStringLiteral("++"), QStringLiteral(", "));
    testo.remove(QLatin1Char('+'));
    return testo;
}

void cella(grid::Grid &g, int c, int r)
{
    g.setBlockMode(false);
    g.setCol(c);
    g.setRow(r);
}

// On paper a long name wraps in its cell: the player's, his club's and his fantasy teams' of
// the results, the player's of the comparison.
void dichiaraNomi(grid::Grid &g, int colonne)
{
    g.setPrintNameCols(colonne == kColonneRisultati ? std::vector<int>{1, 2, 33} : std::vector<int>{1});
}

// Reads the player's identifier of a row, or nothing when the cell holds no number, so that a
// blank cell is not mistaken for a player with identifier 0.
std::optional<qint32> identificativo(const grid::Grid &g, int riga)
{
    const auto n = g.GetNumber(kColonnaID, riga);
    if (!n)
        return std::nullopt;
    return qint32(*n);
}

} // namespace THIS_FILE
} // namespace

// Position k of the result matches row k of grdVis and position 0 stays false. A row that is
// missing, or whose cell is not a check box, counts as not ticked.
ColonneStatistiche ColonneVisibili(const grid::Grid &grdVis)
{
    ColonneStatistiche colonne{};
    for (int r = 1; r <= kNumeroDati && r <= grdVis.MaxRows(); ++r) {
        const grid::Cell &c = grdVis.cell(vVisibile, r);
        colonne[std::size_t(r)] = c.fmt().type == grid::CellType::CheckBox && c.number.value_or(0) == 1;
    }
    return colonne;
}

// Every column gets exactly one format: text for 1, 2, 3, 6 and 33, decimals for 9 to 22, integers
// for the rest. A column added to the results needs its place in one of these groups.
void PreparaGrigliaRisultati(grid::Grid &g)
{
    g.setReDraw(false);
    g.setMaxRows(0);
    g.setMaxCols(kColonneRisultati);
    for (int c = 1; c <= kColonneRisultati; ++c)
        g.SetText(c, 0, QString::fromLatin1(THIS_FILE::kIntestazioni[c - 1]));
    for (int c : {23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 4, 5, 8, 7, 34})
        THIS_FILE::formatoIntero(g, c);
    for (int c = 9; c <= 22; ++c)
        THIS_FILE::formatoDecimale(g, c);
    THIS_FILE::formatoTesto(g, 6, grid::AlignLeft);
    THIS_FILE::formatoTesto(g, 33, grid::AlignLeft);
    THIS_FILE::formatoTesto(g, 1, grid::AlignLeft);
    // The colour lands on column 1 because the call just above left that column selected; moving
    // this line would colour another column.
    g.setForeColor(colour::Navy);
    THIS_FILE::formatoTesto(g, 2, grid::AlignLeft);
    THIS_FILE::formatoTesto(g, 3, grid::AlignCenter);
    g.setColWidth(1, 18);
    g.setColWidth(2, 10);
    g.setColWidth(3, 3);
    g.setColWidth(33, 24);
    THIS_FILE::dichiaraNomi(g, kColonneRisultati);
    g.setReDraw(true);
}

// Uses the same flag that RiempiGrigliaRisultati tests before writing a column. For example column
// 7 maps to row 27 of grdVis, and flag 27 guards the writing of column 7. If the two disagreed, a
// shown column would stay empty. Column 34 is not touched here.
void MostraColonneRisultati(grid::Grid &g, const ColonneStatistiche &colonne)
{
    for (int c = 1; c <= 33; ++c) {
        g.setBlockMode(false);
        g.setCol(c);
        g.setRow(-1);
        g.setColHidden(!colonne[std::size_t(THIS_FILE::kRigaVisibili[c])]);
    }
}

// Unflagged cells are left as they are, not cleared, so a row that is reused with other flags
// keeps its old values; MostraRisultati avoids this by recreating the rows. The flag numbers are
// rows of grdVis, not grid columns.
void RiempiGrigliaRisultati(grid::Grid &g, int r, const cStatistiche &s, const ColonneStatistiche &colonne)
{
    auto flag = [&](int k) { return colonne[std::size_t(k)]; };
    g.SetText(1, r, s.Nome);
    g.SetText(2, r, s.Squadra);
    static const QString kLettere[] = {QString(), QStringLiteral("P"), QStringLiteral("D"), QStringLiteral("C"),
                                       QStringLiteral("A")};
    // The bounds keep the index inside kLettere; a role outside 1 to 4 leaves the cell without a
    // letter or colour.
    if (s.Ruolo >= 1 && s.Ruolo <= 4) {
        g.SetText(3, r, kLettere[s.Ruolo]);
        THIS_FILE::cella(g, 3, r);
        g.setForeColor(THIS_FILE::coloreRuolo(s.Ruolo));
    }
    g.SetText(6, r, s.MarkTesserato ? QStringLiteral("SI") : QStringLiteral("NO"));
    g.SetText(kColonnaID, r, s.ID);
    if (flag(5))
        g.SetText(4, r, s.CodiceDudud);
    if (flag(14))
        g.SetText(5, r, int(s.CostoDudud));
    if (flag(27))
        g.SetText(7, r, int(s.Presenze));
    if (flag(1))
        g.SetText(8, r, int(s.Affidabilita));
    const double mv[] = {s.MVC, s.MVF, s.MVT, s.DevStMV, s.DeltaMV, s.AndamentoMV, s.RendimMV};
    const double fm[] = {s.FMC, s.FMF, s.FMT, s.DevStFM, s.DeltaFM, s.AndamentoFM, s.RendimFM};
    // The two groups of seven run in parallel. With i = 2, flag 21 puts MVT in column 11 and flag
    // 9 puts FMT in column 18, so the order of both arrays must follow the headers.
    for (int i = 0; i < 7; ++i) {
        if (flag(19 + i))
            g.SetText(9 + i, r, mv[i]);
        if (flag(7 + i))
            g.SetText(16 + i, r, fm[i]);
    }
    const int gol[] = {s.GolFatti, s.GolFattiSuRigore, s.GolSubiti, s.GolSubitiSuRigore};
    for (int i = 0; i < 4; ++i)
        if (flag(15 + i))
            g.SetText(23 + i, r, gol[i]);
    if (flag(4))
        g.SetText(27, r, int(s.Autogol));
    if (flag(3))
        g.SetText(28, r, int(s.Assist));
    if (flag(28))
        g.SetText(29, r, int(s.RigPar));
    if (flag(29))
        g.SetText(30, r, int(s.RigSba));
    if (flag(2))
        g.SetText(31, r, int(s.Amm));
    if (flag(6))
        g.SetText(32, r, int(s.Esp));
    if (flag(33))
        g.SetText(33, r, THIS_FILE::proprietari(s.Fantasquadre));
}

// Columns are hidden after the rows are filled, with the same flags for both steps. The optional
// callback receives the number of rows done, from 1 up to the number of records.
void MostraRisultati(grid::Grid &g, const QList<cStatistiche> &righe, const ColonneStatistiche &colonne,
                     const std::function<void(int)> &passo)
{
    g.setReDraw(false);
    // Going through zero rows discards the old cells; resizing directly would keep earlier values
    // in columns that are now unflagged.
    g.setMaxRows(0);
    g.setMaxRows(int(righe.size()));
    for (int i = 0; i < righe.size(); ++i) {
        RiempiGrigliaRisultati(g, i + 1, righe.at(i), colonne);
        if (passo)
            passo(i + 1);
    }
    MostraColonneRisultati(g, colonne);
    g.setReDraw(true);
}

void PreparaGrigliaComparazione(grid::Grid &g)
{
    g.setReDraw(false);
    g.setMaxRows(0);
    g.setMaxCols(kColonneComparazione);
    const char *intestazioni[] = {"Nome", "Prec", "+/-", "ID"};
    for (int c = 1; c <= 4; ++c) {
        g.SetText(c, 0, QString::fromLatin1(intestazioni[c - 1]));
        THIS_FILE::formatoTesto(g, c, c == 1 ? grid::AlignLeft : grid::AlignCenter);
    }
    // These colours come after the loop because each setter acts on the column selected last.
    THIS_FILE::colonna(g, 1);
    g.setForeColor(colour::Navy);
    THIS_FILE::colonna(g, 3);
    g.setFontBold(true);
    g.setColWidth(1, 22);
    g.setColWidth(3, 6);
    THIS_FILE::dichiaraNomi(g, kColonneComparazione);
    g.setReDraw(true);
}

void ComparaRisultati(const grid::Grid &grdDati, grid::Grid &grdAltri, grid::Grid &grdComp,
                      const std::function<void(int)> &passo)
{
    // A grid that already has four columns is taken as prepared and keeps its formats.
    if (grdComp.MaxCols() != 4)
        PreparaGrigliaComparazione(grdComp);
    const int n = grdDati.MaxRows();
    grdComp.setReDraw(false);
    grdComp.setMaxRows(0);
    grdComp.setMaxRows(n);
    // The earlier position of each player: the upper row wins.
    QHash<qint32, int> prima;
    // Walking from the bottom up makes the upper row the last one inserted, and insert replaces an
    // existing entry: a player in rows 9 and 3 ends up with 3. Rows without an identifier are
    // skipped.
    for (int r = grdAltri.MaxRows(); r >= 1; --r)
        if (const auto id = THIS_FILE::identificativo(grdAltri, r))
            prima.insert(*id, r);
    for (int i = 1; i <= n; ++i) {
        grdComp.SetText(1, i, grdDati.GetText(1, i));
        const auto id = THIS_FILE::identificativo(grdDati, i);
        // A current row without an identifier gets the end iterator, so it is shown like a player
        // who was not in the earlier result.
        const auto trovato = id ? prima.constFind(*id) : prima.cend();
        QString segno;
        // These starting colours are the ones for a player not found; the other three cases
        // overwrite both.
        grid::Colour sfondo = colour::White, testo = grid::rgb(128, 128, 0);
        if (trovato == prima.cend()) {
            grdComp.SetText(2, i, QStringLiteral("-"));
            segno = QStringLiteral("N.E.");
        } else {
            const int c = trovato.value();
            grdComp.SetText(2, i, QString::number(c));
            // A larger earlier row number means the player has climbed: from row 8 to row 5 gives
            // "+3", from row 5 to row 8 gives "-3".
            if (c > i) {
                segno = QStringLiteral("+") + QString::number(c - i);
                sfondo = grid::rgb(0, 128, 0);
                testo = colour::White;
            } else if (c < i) {
                segno = QStringLiteral("-") + QString::number(i - c);
                sfondo = grid::rgb(128, 0, 0);
                testo = colour::White;
            } else {
                segno = QStringLiteral("=");
                sfondo = grid::rgb(192, 192, 192);
                testo = colour::Black;
            }
        }
        grdComp.SetText(3, i, segno);
        THIS_FILE::cella(grdComp, 3, i);
        grdComp.setBackColor(sfondo);
        grdComp.setForeColor(testo);
        if (id)
            grdComp.SetText(4, i, QString::number(*id));
        if (passo)
            passo(i);
    }
    grdComp.setReDraw(true);
    // The earlier result has been used up: another comparison needs it loaded again.
    grdAltri.setMaxRows(0);
}

QString MessaggioRisultatoNonValido() { return QStringLiteral("Il file non è un risultato valido."); }

// The file is one zlib stream of the grid file, made and read in memory: no temporary file.
bool SalvaGrigliaCompressa(const grid::Grid &g, const QString &file, QString *errore)
{
    const QByteArray griglia = grid::GridFile::save(g, false);
    // compressBound gives the worst-case size, so compress2 cannot run out of room. The variable
    // goes in as the buffer's capacity and comes back as the length really written.
    uLongf dimensione = compressBound(uLong(griglia.size()));
    QByteArray compresso(qsizetype(dimensione), Qt::Uninitialized);
    if (compress2(reinterpret_cast<Bytef *>(compresso.data()), &dimensione,
                  reinterpret_cast<const Bytef *>(griglia.constData()), uLong(griglia.size()), Z_BEST_SPEED)
        != Z_OK) {
        if (errore)
            *errore = QStringLiteral("compressione non riuscita.");
        return false;
    }
    // Cuts off the unused, uninitialised tail. Left in, it would reach the file and the loader
    // would refuse it for bytes after the end of the stream.
    compresso.truncate(qsizetype(dimensione));
    return grid::GridFile::writeAtomically(file, compresso, errore);
}

// Checks come in order of cost: file size, inflated size, then the grid's shape, and only a file
// that passes them is loaded into the grid.
bool CaricaGrigliaCompressa(grid::Grid &g, const QString &file, int colonne, QString *errore)
{
    // A result holds a row per player of the archive (a few thousand at most) and takes a
    // few megabytes as a grid file.
    constexpr qsizetype kMassimoByte = 32 * 1024 * 1024;
    constexpr int kMassimoRighe = 50000;
    const auto danneggiato = [errore](const QString &perche) {
        if (errore)
            *errore = perche;
        return false;
    };
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return danneggiato(f.errorString());
    // Tested before reading, so an oversized file is never brought into memory; the limit also
    // keeps the length within zlib's uInt counter.
    if (f.size() > kMassimoByte)
        return danneggiato(QStringLiteral("Il file è troppo grande per un risultato."));
    const QByteArray compresso = f.readAll();
    QByteArray griglia;
    z_stream z{};
    if (inflateInit(&z) != Z_OK)
        return false;
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(compresso.constData()));
    z.avail_in = uInt(compresso.size());
    int esito = Z_OK;
    char blocco[64 * 1024];
    // Each pass yields at most 64 KiB, and the loop goes on only while zlib reports Z_OK. This
    // lets the size be checked between blocks instead of after the whole expansion.
    while (esito == Z_OK) {
        z.next_out = reinterpret_cast<Bytef *>(blocco);
        z.avail_out = sizeof blocco;
        esito = inflate(&z, Z_NO_FLUSH);
        griglia.append(blocco, qsizetype(sizeof blocco - z.avail_out));
        // Used-up input alone does not prove a cut file: when the block is full, zlib may still
        // hold output for the next pass. Only spare room in the block together with no input left
        // means the data ended early.
        if (esito == Z_OK && z.avail_in == 0 && z.avail_out != 0)
            esito = Z_DATA_ERROR; // the stream stops before its end: a cut file
        if (griglia.size() > kMassimoByte)
            esito = Z_BUF_ERROR;  // more than any result: read no further
    }
    // Requires the end of the stream and no bytes after it, so a file with something appended is
    // refused too.
    const bool completo = esito == Z_STREAM_END && z.avail_in == 0;
    // Frees zlib's state before the return below, so a refused file does not leak it.
    inflateEnd(&z);
    if (!completo)
        return danneggiato(esito == Z_BUF_ERROR ? QStringLiteral("Il file si espande oltre la misura di un risultato.")
                                                : QStringLiteral("Il file compresso è danneggiato o incompleto."));
    // The grid file keeps no names: the loaded grid is told them again.
    if (!grid::GridFile::load(g, griglia, errore, [colonne](int righe, int colonneFile) {
            // Judges the declared shape before loading: a comparison file of 4 columns opened
            // where 34 are expected is refused.
            return colonneFile == colonne && righe <= kMassimoRighe;
        }))
        return false;
    THIS_FILE::dichiaraNomi(g, colonne);
    return true;
}

} // namespace qvr::interrogazioni
