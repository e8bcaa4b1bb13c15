/*
 * Writes the headings of the results and line-up printouts and the match sheet of one side. The
 * public heading functions are thin: each picks a title or a layout and hands over to a shared
 * helper, so the two printouts stay alike. For the results, the caller puts the column titles down
 * first and the match sheet below them; both take their first column from the same function, which
 * keeps titles and values aligned. The match sheet copies texts and colours as the window shows
 * them and calculates nothing.
 */
#include "output/PrintResults.h"

#include "output/PrintSheet.h"

namespace qvr::output {

namespace {
namespace THIS_FILE {

// Chooses the column titles and where the second side begins.
enum class Layout { Risultati, Formazioni };

// Side 0 starts at 2 in both layouts. The other side starts at 8 for the results, which leaves
// column 7 between the blocks, and at 7 for the line-ups, where the blocks touch.
int primaColonnaRisultati(int lato, Layout layout)
{
    return lato == 0 ? 2 : layout == Layout::Risultati ? 8 : 7;
}

void titolo(grid::Grid &sheet, const QString &testo, int giornataDiA)
{
    writeTitleBlock(sheet, testo, QString::number(giornataDiA) + QStringLiteral("a di Serie A"));
}

// `styleCell` has to come first: the two calls after it name no cell and work on the one it leaves
// current. Both parts are trimmed, so "Coppa " and " Finale" give "Coppa: Finale".
void intestazione(grid::Grid &sheet, int r, const QString &competizione, const QString &giornata)
{
    raiseRowCount(sheet, r);
    styleCell(sheet, 3, r,
              TextStyle()
                  .withSize(kSubtitleSize)
                  .withBold(true)
                  .withItalic(true)
                  .withUnderline(true)
                  .withHAlign(grid::AlignLeft)
                  .withVAlign(grid::AlignVCenter));
    sheet.setCellType(grid::CellType::StaticText);
    sheet.setText(competizione.trimmed() + QStringLiteral(": ") + giornata.trimmed());
}

struct Titolo
{
    const char16_t *testo;
    int allineamento;
};

// Uses two rows, the team name at r and the column titles at r + 1, so the player rows belong from
// r + 2 on.
void titoliColonne(grid::Grid &sheet, int r, const QString &squadra, int lato, Layout layout)
{
    // Adds two rows to the present count instead of raising it to r + 2. With r = 20 and 20 rows
    // the sheet gets 22; row r + 1 exists only if there were at least r - 1 rows before.
    if (sheet.MaxRows() < r + 2)
        sheet.setMaxRows(sheet.MaxRows() + 2);
    const int c = primaColonnaRisultati(lato, layout);
    writeText(sheet, c + 1, r, squadra.trimmed(),
              TextStyle().withSize(kSectionSize).withBold(true).withItalic(true).withUnderline(false));
    const bool risultati = layout == Layout::Risultati;
    styleRange(sheet, c, r + 1, c + (risultati ? 5 : 4), r + 1,
               TextStyle().withSize(8).withBold(true).withItalic(false).withUnderline(false));
    static const Titolo titoliRisultati[] = {{u"R", grid::AlignCenter},
                                             {u"Nome", grid::AlignLeft},
                                             {u"Voto", grid::AlignCenter},
                                             {u"Mod", grid::AlignCenter},
                                             {u"Tot", grid::AlignCenter}};
    static const Titolo titoliFormazioni[] = {{u"M", grid::AlignCenter},
                                              {u"P", grid::AlignCenter},
                                              {u"Cod", grid::AlignCenter},
                                              {u"Nome (Squadra)", grid::AlignLeft},
                                              {u"Note", grid::AlignLeft}};
    // Both tables must keep five entries, as the loop below counts to five for either.
    const Titolo *titoli = risultati ? titoliRisultati : titoliFormazioni;
    for (int i = 0; i < 5; ++i)
        writeText(sheet, c + i, r + 1, QString::fromUtf16(titoli[i].testo),
                  TextStyle().withHAlign(titoli[i].allineamento).withVAlign(grid::AlignVCenter).keepFontName());
    // The line-up layout leaves its first column, the picture, without a line, as the player rows
    // below it do.
    drawLines(sheet, risultati ? c : c + 1, r + 1, c + 4, r + 1, grid::colour::Black, grid::SideBottom);
}

// The window's text colour replaces any colour in the given style; the copy lets callers use one
// style for several labels.
void copiaEtichetta(grid::Grid &sheet, int col, int r, const CellaVisualizzata &etichetta, const TextStyle &stile)
{
    TextStyle s = stile;
    s.fore = etichetta.colore;
    s.verdana = false;
    writeText(sheet, col, r, etichetta.testo, s);
}

// The summary lines in their printed order.
enum class Valore { Normale, Grassetto, Totale, Gol };

// `testo` refers to the caller's string, so a row must not outlive the match sheet it was made
// from. The label is held by value because it may be a temporary, such as a trimmed name.
struct RigaRiepilogo
{
    const QString &testo;
    QString etichetta;
    Valore valore;
};

} // namespace THIS_FILE
} // namespace

void StampaRisultatiIncontri(grid::Grid &sheet, int giornataDiA)
{
    THIS_FILE::titolo(sheet, QStringLiteral("Risultati Incontri"), giornataDiA);
}

void StampaFormazioniIncontri(grid::Grid &sheet, int giornataDiA)
{
    THIS_FILE::titolo(sheet, QStringLiteral("Formazioni Incontri"), giornataDiA);
}

void StampaIntestazioneRisultati(grid::Grid &sheet, int r, const QString &competizione, const QString &giornata)
{
    THIS_FILE::intestazione(sheet, r, competizione, giornata);
}

void StampaIntestazione(grid::Grid &sheet, int r, const QString &competizione, const QString &giornata)
{
    THIS_FILE::intestazione(sheet, r, competizione, giornata);
}

void StampaVotiIncontro(grid::Grid &sheet, int r, const QString &squadra, int lato)
{
    THIS_FILE::titoliColonne(sheet, r, squadra, lato, THIS_FILE::Layout::Risultati);
}

void StampaListaFormazione(grid::Grid &sheet, int r, const QString &squadra, int lato)
{
    THIS_FILE::titoliColonne(sheet, r, squadra, lato, THIS_FILE::Layout::Formazioni);
}

// Eleven player rows are printed even if their labels are empty, then only the summary lines that
// have a value. The height therefore varies, and the caller must use the returned row.
int StampaTabellino(grid::Grid &sheet, int h, int lato, const TabellinoLato &t, bool squadraSingola)
{
    const int c = THIS_FILE::primaColonnaRisultati(lato, THIS_FILE::Layout::Risultati);
    // Covers the eleven players, h to h + 10, and one row more; the summary adds its own rows as
    // it goes.
    raiseRowCount(sheet, h + 11);
    markNameColumn(sheet, c + 1);
    const TextStyle centrata = TextStyle().withHAlign(grid::AlignCenter).withVAlign(grid::AlignVCenter);
    for (int i = 0; i < 11; ++i) {
        const int r = h + i;
        styleRange(sheet, c, r, c + 4, r, TextStyle().withSize(8).withBold(false).withItalic(false));
        THIS_FILE::copiaEtichetta(sheet, c, r, t.ruolo[i], centrata);
        THIS_FILE::copiaEtichetta(
            sheet, c + 1, r, t.nome[i],
            TextStyle().withBold(true).withHAlign(grid::AlignLeft).withVAlign(grid::AlignVCenter));
        THIS_FILE::copiaEtichetta(
            sheet, c + 2, r, t.voto[i],
            TextStyle().withBold(true).withHAlign(grid::AlignCenter).withVAlign(grid::AlignVCenter));
        THIS_FILE::copiaEtichetta(sheet, c + 3, r, t.modificatore[i], centrata);
        THIS_FILE::copiaEtichetta(
            sheet, c + 4, r, t.totale[i],
            TextStyle().withBold(true).withHAlign(grid::AlignCenter).withVAlign(grid::AlignVCenter));
        drawLines(sheet, c, r, c + 4, r, grid::colour::Black, grid::SideBottom);
        drawLines(sheet, c, r, c, r, grid::colour::Black, grid::SideLeft);
        drawLines(sheet, c + 4, r, c + 4, r, grid::colour::Black, grid::SideRight);
        // A left side on the third column separates the name from the three numbers.
        drawLines(sheet, c + 2, r, c + 2, r, grid::colour::Black, grid::SideLeft);
    }

    // The order here is the order on paper. `squadraSingola` changes only the first label; the
    // later "Totale squadra" line still depends on its own text.
    const THIS_FILE::RigaRiepilogo righe[] = {
        {t.parziale, squadraSingola ? QStringLiteral("Totale squadra") : QStringLiteral("Parziale squadra"),
         THIS_FILE::Valore::Grassetto},
        {t.fattoreCampo, QStringLiteral("Fattore campo"), THIS_FILE::Valore::Normale},
        {t.modPortiere, QStringLiteral("Modificatore portiere"), THIS_FILE::Valore::Normale},
        {t.modDifesa, QStringLiteral("Modificatore difesa"), THIS_FILE::Valore::Normale},
        {t.modCentrocampo, QStringLiteral("Modificatore centrocampo"), THIS_FILE::Valore::Normale},
        {t.modAttacco, QStringLiteral("Modificatore attacco"), THIS_FILE::Valore::Normale},
        {t.modModulo, QStringLiteral("Modificatore modulo"), THIS_FILE::Valore::Normale},
        {t.personali[0], t.nomiPersonali[0].trimmed(), THIS_FILE::Valore::Normale},
        {t.personali[1], t.nomiPersonali[1].trimmed(), THIS_FILE::Valore::Normale},
        {t.personali[2], t.nomiPersonali[2].trimmed(), THIS_FILE::Valore::Normale},
        {t.totaleSquadra, QStringLiteral("Totale squadra"), THIS_FILE::Valore::Totale},
        {t.gol, QStringLiteral("Gol"), THIS_FILE::Valore::Gol},
    };
    int k = 0;
    // Starts on the last player's row and is raised before each write, so the first summary line
    // lands on h + 11.
    int riga = h + 10;
    for (const THIS_FILE::RigaRiepilogo &linea : righe) {
        // Tested before the counters move, so a line left out takes no row. Only blank text counts
        // as missing: a "0" is printed. A personal modifier with a name but no value is left out
        // too.
        if (linea.testo.trimmed().isEmpty())
            continue;
        ++riga;
        ++k;
        raiseRowCount(sheet, riga);
        TextStyle etichetta = TextStyle().withBold(true).withHAlign(grid::AlignRight);
        if (linea.valore == THIS_FILE::Valore::Gol)
            etichetta.vAlign = grid::AlignVCenter;
        writeText(sheet, c + 3, riga, linea.etichetta, etichetta);

        // A new style for each line, so the white on dark red of the total does not carry over to
        // the goals.
        TextStyle valore = TextStyle().withHAlign(grid::AlignCenter);
        switch (linea.valore) {
        case THIS_FILE::Valore::Normale:
            valore.bold = false;
            break;
        case THIS_FILE::Valore::Grassetto:
            valore.bold = true;
            break;
        case THIS_FILE::Valore::Totale:
            valore.bold = true;
            valore.fore = grid::colour::White;
            valore.back = grid::colour::DarkRed;
            break;
        case THIS_FILE::Valore::Gol:
            valore.size = kSectionSize;
            valore.bold = true;
            valore.back = grid::colour::BrightGreen;
            break;
        }
        writeText(sheet, c + 4, riga, linea.testo, valore);
        drawLines(sheet, c + 4, riga, c + 4, riga, grid::colour::Black, grid::SideOutline);
    }
    // `k` is the number of lines really printed. With h = 10 and 4 of them, the players take 10 to
    // 20, the summary 21 to 24, row 25 stays empty and 26 is returned.
    return h + 12 + k;
}

} // namespace qvr::output
