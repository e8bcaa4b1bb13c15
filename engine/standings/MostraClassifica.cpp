/*
 * Lays the work table computed by Classifiche into the display grid. Both entry points calculate
 * first and touch the grid only on success; the fill then sets the row count, applies the formats
 * and writes the cells, in that order. Formatting works through the grid's current selection: a
 * helper selects a block, and the property calls after it act on that block until another is
 * selected.
 */
#include "engine/standings/MostraClassifica.h"

#include "engine/standings/CodiciClassifica.h"
#include "platform/grid/Grid.h"

namespace qvr {

namespace {
namespace THIS_FILE {

constexpr grid::Colour blu = grid::rgb(0, 0, 128);
constexpr grid::Colour verde = grid::rgb(0, 128, 0);
constexpr grid::Colour oliva = grid::rgb(128, 128, 0);
constexpr grid::Colour marrone = grid::rgb(128, 0, 0);

// The work-table column each display column shows (0: none).
int colonnaTabella(int colonnaGriglia)
{
    // The parameter shares its name with the namespace; before "::" the compiler looks only for
    // namespaces and types, so colonnaGriglia::PT still means the constant.
    if (colonnaGriglia == colonnaGriglia::PT)
        return colonna::Punti;
    // The range tests rely on the work table keeping these columns adjacent and in the same order
    // as the grid: 4 gives PcV and 19 gives PcV + 15. Likewise 21 to 24 map to PMin up to PMin +
    // 3, and 26 to 29 to TMin up to TMin + 3.
    if (colonnaGriglia >= 4 && colonnaGriglia <= 19)
        return colonnaGriglia - 4 + colonna::PcV; // PcV .. RtS
    if (colonnaGriglia == colonnaGriglia::PMed)
        return colonna::MediaParziali;
    if (colonnaGriglia >= 21 && colonnaGriglia <= 24)
        return colonnaGriglia - 21 + colonna::PMin;
    if (colonnaGriglia == colonnaGriglia::TMed)
        return colonna::MediaTotali;
    if (colonnaGriglia >= 26 && colonnaGriglia <= 29)
        return colonnaGriglia - 26 + colonna::TMin;
    if (colonnaGriglia == colonnaGriglia::SomP)
        return colonna::SommaParziali;
    if (colonnaGriglia == colonnaGriglia::SomT)
        return colonna::SommaTotali;
    if (colonnaGriglia == colonnaGriglia::ID)
        return TabellaClassifica::ColonnaSquadra;
    if (colonnaGriglia == colonnaGriglia::IDLega)
        return TabellaClassifica::ColonnaLega;
    if (colonnaGriglia == colonnaGriglia::BonusMalus)
        return colonna::BonusMalus;
    // Columns 1 and 2 end here: their texts come from the name source, not from the work table.
    return 0;
}

// Selects rows 1 to righe of the given columns and leaves block mode on, so the caller must switch
// it off when done.
void blocco(grid::Grid &g, int col, int col2, int righe)
{
    g.setBlockMode(true);
    g.setCol(col);
    g.setCol2(col2);
    g.setRow(1);
    g.setRow2(righe);
}

// Acts on the current selection, so it must follow the blocco call it belongs to.
void formatoNumero(grid::Grid &g, grid::CellType tipo, int decimali, double minimo, double massimo, int allineamento)
{
    g.setCellType(tipo);
    g.setTypeNumberDecimals(decimali);
    g.setTypeNumberMin(minimo);
    g.setTypeNumberMax(massimo);
    g.setTypeHAlign(allineamento);
}

// Replaces the current selection with one column. Anything meant for a wider block has to be set
// before this call. Only colour, weight and, when punti is above 0, font size change, so the
// column keeps its number format.
void evidenzia(grid::Grid &g, int col, int righe, grid::Colour colore, bool grassetto, double punti = 0)
{
    blocco(g, col, col, righe);
    g.setForeColor(colore);
    g.setFontBold(grassetto);
    if (punti > 0)
        g.setFontSize(punti);
}

// The name and president shown for a team; another league's team carries its league's name
// in braces.
void nomeEPresidente(NomiClassifica &nomi, SquadraLega s, QString &nome, QString &presidente)
{
    // League 0 marks a team of the open league. Any other team is read from the cache: team "Alfa"
    // of league "Beta" shows as "Alfa {Beta}".
    if (s.IDLega == 0) {
        const cFantasquadra f = nomi.LeggiFantasquadra(s.ID);
        nome = f.Nome.trimmed();
        presidente = f.Presidente.trimmed();
        return;
    }
    const cCacheFantasquadra f = nomi.LeggiCacheFantasquadra(s.IDLega, s.ID);
    const cCacheNomelega l = nomi.LeggiCacheNomeLega(s.IDLega);
    nome = f.Nome.trimmed() + QStringLiteral(" {") + l.Nome.trimmed() + QStringLiteral("}");
    presidente = f.Presidente.trimmed();
}

void riempi(const TabellaClassifica &t, NomiClassifica &nomi, grid::Grid &g)
{
    // The row count comes first because the formatting reads it back, and the formatting precedes
    // the texts because it clears columns 1 and 2. An empty table leaves a grid without rows.
    g.setMaxRows(t.righe());
    FormattaGrigliaClassifica(g);
    for (int r = 1; r <= t.righe(); ++r) {
        for (int c = colonnaGriglia::PT; c <= colonnaGriglia::Numero; ++c) {
            const int sorgente = colonnaTabella(c);
            // An empty cell of the work table (the bonus/malus when nothing added it) stays empty.
            if (sorgente != 0 && !t.vuota(r, sorgente))
                g.SetText(c, r, t.valore(r, sorgente));
        }
        QString nome, presidente;
        nomeEPresidente(nomi, t.squadra(r), nome, presidente);
        g.SetText(colonnaGriglia::Squadra, r, nome);
        g.SetText(colonnaGriglia::Presidente, r, presidente);
        // The position is simply the row number in the table's order, so teams level on points
        // still get different numbers.
        g.SetText(0, r, QString::number(r));
    }
}

} // namespace THIS_FILE
} // namespace

void FormattaGrigliaClassifica(grid::Grid &g)
{
    // Without rows the blocks would run from row 1 to row 0, so nothing is formatted.
    const int righe = g.MaxRows();
    if (righe < 1)
        return;
    THIS_FILE::blocco(g, 1, 2, righe);
    g.setAction(grid::ActionClearText);
    g.setCellType(grid::CellType::StaticText);
    g.setTypeHAlign(grid::AlignLeft);
    // Narrows the selection to the team's name; the president in column 2 keeps its default font.
    THIS_FILE::evidenzia(g, 1, righe, grid::colour::Black, true, 10);

    THIS_FILE::blocco(g, 3, 19, righe);
    THIS_FILE::formatoNumero(g, grid::CellType::Integer, 0, -999, 999, grid::AlignCenter);
    THIS_FILE::evidenzia(g, 3, righe, THIS_FILE::blu, true, 10);

    // Averages, extremes and sums take three decimals, so 66.5 appears as 66.500; columns 20, 25
    // and 31 are then set in bold.
    THIS_FILE::blocco(g, 20, 31, righe);
    THIS_FILE::formatoNumero(g, grid::CellType::Number, 3, -99999.999, 99999.999, grid::AlignCenter);
    for (int c : {20, 25, 31})
        THIS_FILE::evidenzia(g, c, righe, grid::colour::Black, true);

    // The two ID columns need a range close to that of a 32-bit integer; the 999 limit of the
    // counts would be too small for them.
    THIS_FILE::blocco(g, 32, 33, righe);
    THIS_FILE::formatoNumero(g, grid::CellType::Integer, 0, -2147483640.0, 2147483640.0, grid::AlignRight);

    THIS_FILE::blocco(g, 34, 34, righe);
    THIS_FILE::formatoNumero(g, grid::CellType::Number, 3, -99999.999, 99999.999, grid::AlignCenter);
    THIS_FILE::evidenzia(g, 34, righe, THIS_FILE::blu, false);

    // These columns lie inside the integer block 3 to 19 and must be coloured after it is
    // formatted, as each call moves the selection.
    THIS_FILE::evidenzia(g, 10, righe, THIS_FILE::verde, true);
    THIS_FILE::evidenzia(g, 11, righe, THIS_FILE::oliva, true);
    THIS_FILE::evidenzia(g, 12, righe, THIS_FILE::marrone, true);
    THIS_FILE::evidenzia(g, 18, righe, THIS_FILE::verde, true);
    THIS_FILE::evidenzia(g, 19, righe, THIS_FILE::marrone, true);

    THIS_FILE::blocco(g, -1, -1, righe);
    // blocco starts its selection at row 1, so column and row are set to -1 again to have the lock
    // cover the whole grid. Block mode goes off last, or later single-cell calls would still act
    // on a block.
    g.setCol(-1);
    g.setRow(-1);
    g.setLock(true);
    g.setBlockMode(false);
}

bool MostraClassificaGirone(Classifiche &classifiche, NomiClassifica &nomi, qint32 idCompetizione, qint32 idGirone,
                            grid::Grid &griglia, std::optional<bool> statistiche,
                            const Classifiche::Progresso *progresso)
{
    // Without the request for the figures the progress is not reported either.
    const bool figure = statistiche.has_value();
    // Only the presence of statistiche counts: a caller passing false gets the figures just as
    // with true, and leaving it out asks for none.
    if (!classifiche.CalcolaClassificaGirone(idCompetizione, idGirone, -1,
                                             figure ? std::optional<bool>(true) : std::nullopt,
                                             figure ? progresso : nullptr))
        return false;
    // The table belongs to classifiche and holds its latest calculation, so it is copied out right
    // after the successful call.
    THIS_FILE::riempi(classifiche.tabella(), nomi, griglia);
    return true;
}

bool MostraClassificaGironeIntervallo(Classifiche &classifiche, NomiClassifica &nomi, qint32 idCompetizione,
                                      qint32 idGirone, grid::Grid &griglia, qint16 prima, qint16 ultima,
                                      std::optional<bool> statistiche, const Classifiche::Progresso *progresso)
{
    const bool figure = statistiche.has_value();
    // Differs from the function above only in the matchday limits; the request for figures follows
    // the same rule.
    if (!classifiche.CalcolaClassificaGironeIntervallo(idCompetizione, idGirone, prima, ultima,
                                                       figure ? std::optional<bool>(true) : std::nullopt,
                                                       figure ? progresso : nullptr))
        return false;
    THIS_FILE::riempi(classifiche.tabella(), nomi, griglia);
    return true;
}

} // namespace qvr
