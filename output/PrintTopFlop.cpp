/*
 * Lays out the Top & Flop page by copying tables that are already computed; the one thing it looks
 * up is the player's code in the archive. StampaTopFlop writes the title rows, StampaTopFlop11 the
 * headings of both tables, and StampaUndiciTopFlop one eleven with total and reserves, once for
 * each side. The functions share no state but the sheet, so the caller's row numbers must fit
 * together. The column layout of a side comes from one helper, which keeps headings and players
 * aligned.
 */
#include "output/PrintTopFlop.h"

#include "db/archive/SerieAPlayers.h"
#include "db/records/SerieARecords.h"
#include "output/PrintSheet.h"

namespace qvr::output {

namespace {
namespace THIS_FILE {

// The columns of one table: shirt, role, code, name, average.
struct ColonneTopFlop
{
    int M, R, C, N, V;
};

// Side 0 takes columns 2 to 6 and any other value 7 to 11. The five columns are adjacent, and the
// heading loop relies on that.
ColonneTopFlop colonne(int lato)
{
    const int m = lato == 0 ? 2 : 7;
    return {m, m + 1, m + 2, m + 3, m + 4};
}

// The source grid carries the role only as the colour of the name, so the letter is found from the
// colour. This must stay the reverse of roleColour; a colour outside the four gives an empty cell.
QString letteraRuolo(grid::Colour colore)
{
    switch (colore) {
    case grid::colour::DarkRed:
        return QStringLiteral("C");
    case grid::colour::Green:
        return QStringLiteral("D");
    case grid::colour::Olive:
        return QStringLiteral("P");
    case grid::colour::Navy:
        return QStringLiteral("A");
    default: return {};
    }
}

// The grid holds the archive ID as text, while the sheet shows another number, the player's code,
// so the record is read for each row. Text that is not a number becomes ID 0.
qint32 codiceGiocatore(LeagueDb &db, const QString &id)
{
    cGiocatoreA giocatore;
    giocatore.ID = id.trimmed().toInt();
    LeggiGiocatoreA(db, giocatore);
    return giocatore.CodiceDudud;
}

// One player of an eleven at sheet row `riga`, from row `w` of its grid.
void scriviGiocatore(LeagueDb &db, grid::Grid &sheet, const ColonneTopFlop &k, int riga, const TabellaSorgente &tabella,
                     int w, bool titolare, bool nomiFantasquadre)
{
    const CellaSorgente &nome = tabella.cella(2, w);
    const qint32 codice = codiceGiocatore(db, tabella.testo(6, w));
    // The range includes the shirt column, so the row starts from one plain style; the caller sets
    // up the shirt cell after this call.
    styleRange(sheet, k.M, riga, k.V, riga, TextStyle().withSize(8).withBold(false).withItalic(false));
    writeText(sheet, k.R, riga, letteraRuolo(nome.colore),
              TextStyle().withHAlign(grid::AlignCenter).withVAlign(grid::AlignVCenter));
    writeNumber(sheet, k.C, riga, codice, TextStyle().withHAlign(grid::AlignCenter).withVAlign(grid::AlignVCenter));
    writeText(sheet, k.N, riga, NomeTopFlop(nome.testo, tabella.testo(4, w), nomiFantasquadre),
              TextStyle()
                  .withBold(titolare)
                  .withHAlign(grid::AlignLeft)
                  .withFore(nome.colore)
                  .withVAlign(grid::AlignVCenter));
    writeText(sheet, k.V, riga, tabella.testo(3, w), TextStyle().withBold(titolare).withHAlign(grid::AlignCenter));
    // Starters get a black rule under the row, reserves a grey box. The lines begin at the role
    // column, which leaves the shirt outside the frame.
    const grid::Colour linee = titolare ? grid::colour::Black : grid::colour::Grey;
    drawLines(sheet, k.R, riga, k.V, riga, linee, titolare ? grid::SideBottom : grid::SideOutline);
    drawLines(sheet, k.R, riga, k.R, riga, linee, grid::SideLeft);
    drawLines(sheet, k.V, riga, k.V, riga, linee, grid::SideLeft | grid::SideRight);
}

} // namespace THIS_FILE
} // namespace

void StampaTopFlop(grid::Grid &sheet, int tipo, int giornata, int daGiornata, int aGiornata, int affidabilitaMinima,
                   int ordine, bool soloTesserati, bool soloLiberi)
{
    // Stays empty for an unknown kind, and the title block is then written with an empty subtitle.
    QString sottotitolo;
    switch (tipo) {
    case TopFlopGiornata:
        sottotitolo = QStringLiteral("Relativo alla giornata: %1a di Serie A").arg(giornata);
        break;
    case TopFlopLega:
        sottotitolo = QStringLiteral("Relativo a tutta la lega");
        break;
    case TopFlopSerieGiornate:
        sottotitolo = QStringLiteral("Relativo alla serie di giornate: da %1 a %2").arg(daGiornata).arg(aGiornata);
        break;
    default:
        break;
    }
    raiseRowCount(sheet, 3);
    writeTitleBlock(sheet, QStringLiteral("Top & Flop"), sottotitolo);

    QString opzioni = ordine != 0 ? QStringLiteral("Calcolata in base alle Medie Voto, ")
                                  : QStringLiteral("Calcolata in base alle Fantamedie, ");
    opzioni += QStringLiteral("Aff. minima: %1%").arg(affidabilitaMinima);
    // The two flags count only when they differ: with both set or both clear nothing is added to
    // the line.
    if (soloTesserati && !soloLiberi)
        opzioni += QStringLiteral(" (Solo giocatori tesserati)");
    else if (soloLiberi && !soloTesserati)
        opzioni += QStringLiteral(" (Solo giocatori lieri sul mercato)");
    sheet.SetText(3, 3, opzioni);
}

// The sheet must already have at least R rows, because the count grows by 2 from where it stands.
// With R = 4 and 4 rows, side 0 raises it to 6 and side 1 finds enough.
void StampaTopFlop11(grid::Grid &sheet, int R)
{
    for (int lato : {0, 1}) {
        const THIS_FILE::ColonneTopFlop k = THIS_FILE::colonne(lato);
        if (sheet.MaxRows() < R + 2)
            sheet.setMaxRows(sheet.MaxRows() + 2);
        writeCell(sheet, k.R, R, lato == 0 ? QStringLiteral("Top 11") : QStringLiteral("Flop 11"),
                  TextStyle().withSize(kSectionSize).withBold(true).withItalic(true).withUnderline(false));
        styleRange(sheet, k.M, R + 1, k.V, R + 1, TextStyle().withSize(8).withBold(true).withItalic(false)
                                                      .withUnderline(false));
        // The order must follow the fields of ColonneTopFlop, since heading i goes to column k.M +
        // i.
        const std::pair<const char16_t *, int> titoli[] = {{u"M", grid::AlignCenter},
                                                           {u"R", grid::AlignCenter},
                                                           {u"Cod", grid::AlignCenter},
                                                           {u"Nome (Squadra)", grid::AlignLeft},
                                                           {u"Media", grid::AlignLeft}};
        for (int i = 0; i < 5; ++i)
            writeText(sheet, k.M + i, R + 1, QString::fromUtf16(titoli[i].first),
                      TextStyle().withHAlign(titoli[i].second).withVAlign(grid::AlignVCenter));
        drawLines(sheet, k.R, R + 1, k.V, R + 1, grid::colour::Black, grid::SideBottom);
    }
}

// With A = 6, 11 starters and 7 reserves, the starters take rows 6 to 16, the total row 17, row 18
// stays empty and the reserves take 19 to 25. The return value is then 18, the empty row, and not
// the row after the reserves.
int StampaUndiciTopFlop(LeagueDb &db, grid::Grid &sheet, int A, int lato, const TabellaSorgente &titolari,
                        const QList<QByteArray> &maglie, const TabellaSorgente &riserve, bool nomiFantasquadre,
                        const QString &totale)
{
    const THIS_FILE::ColonneTopFlop k = THIS_FILE::colonne(lato);
    const int S = titolari.righe();
    const int Q = riserve.righe();
    // Raised to the last reserve's row before anything is written, so the loops below need not
    // grow the sheet.
    raiseRowCount(sheet, A + S + Q + 1);
    // A player's name with his club's, or with the fantasy teams that hold him.
    markNameColumn(sheet, k.N);

    for (int w = 1; w <= S; ++w) {
        const int D = A + w - 1;
        THIS_FILE::scriviGiocatore(db, sheet, k, D, titolari, w, true, nomiFantasquadre);
        // value() gives empty bytes when the list is shorter than the eleven, so a shirt that was
        // not supplied does not read past the end.
        writePictureCell(sheet, k.M, D, maglie.value(w - 1));
    }

    const int T = A + S;
    writeText(sheet, k.N, T, QStringLiteral("Totale: "),
              TextStyle().withSize(kSubtitleSize).withBold(true).withHAlign(grid::AlignRight).keepFontName());
    writeText(sheet, k.V, T, totale,
              TextStyle()
                  .withSize(kSubtitleSize)
                  .withBold(true)
                  .withHAlign(grid::AlignCenter)
                  .withFore(grid::colour::White)
                  .withBack(lato == 0 ? grid::colour::Green : grid::colour::DarkRed)
                  .keepFontName());

    for (int q = 1; q <= Q; ++q) {
        // One row further down than directly after the total, which leaves the empty row between
        // the two groups.
        const int E = A + S + 1 + q;
        THIS_FILE::scriviGiocatore(db, sheet, k, E, riserve, q, false, nomiFantasquadre);
        styleCell(sheet, k.M, E,
                  TextStyle().withHAlign(grid::AlignCenter).withVAlign(grid::AlignVCenter).keepFontName());
        // Acts on the cell that styleCell has just addressed, so no other cell may be addressed in
        // between. A reserve's shirt cell gets the picture kind but no picture.
        sheet.setCellType(grid::CellType::Picture);
    }
    return T + 1;
}

// With the flag on, "Nome (Squadra)" and column 4 "Alfa" give "Nome (Alfa)"; with a blank column 4
// only "Nome" is left.
QString NomeTopFlop(const QString &nome, const QString &fantasquadre, bool nomiFantasquadre)
{
    if (!nomiFantasquadre)
        return nome;
    // The search is for a blank followed by a bracket, and a name without that pair is kept whole.
    const qsizetype aperta = nome.indexOf(QStringLiteral(" ("));
    QString testo = aperta < 0 ? nome : nome.left(aperta);
    if (!fantasquadre.trimmed().isEmpty())
        testo += QStringLiteral(" (") + fantasquadre.trimmed() + u')';
    return testo;
}

} // namespace qvr::output
