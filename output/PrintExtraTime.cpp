/*
 * Writes the extra-time block and the penalty block of one side, both on the same five columns
 * counted from a base column c. Each block goes top down: rows are added first, then the title,
 * the player rows and the summary rows are written, and the border lines come at the end. The
 * small helpers fix the column of each item, so names, labels and numbers line up in both blocks.
 * Scores and goals arrive ready made; only the extra-time total is added up here. Each function
 * returns a row below its block, where the caller can go on.
 */
#include "output/PrintExtraTime.h"

#include "db/records/cFormazione.h"
#include "output/PrintSheet.h"
#include "platform/grid/Grid.h"

namespace qvr::output {

namespace {
namespace THIS_FILE {

// Printed in the name column where a place or a kick has no player.
const QString kNessuno = QStringLiteral("-------------");

// The helpers write from c to c + 4, so side 0 fills columns 2 to 6 and the other side 8 to 12,
// with column 7 left between them.
int primaColonna(int lato)
{
    return lato == 0 ? 2 : 8;
}

// Turns a row index into a name without reading outside the list. With 19 elements the indices 1
// to 18 are good; 0, a negative index or 19 gives an empty name.
QString nomeRiga(const QList<RigaFormazioneConPunteggio> &righe, int indice)
{
    return indice >= 1 && indice < righe.size() ? righe[indice].Nome : QString();
}

// The limit itself counts as enough: 6 is green, 5.5 is dark red, and so is the 0 of a missing
// player.
grid::Colour coloreVoto(double voto)
{
    return voto >= 6 ? grid::colour::Green : grid::colour::DarkRed;
}

// The size and weight go on all five columns of the row, while the text and its left alignment go
// only in the first.
void titoloBlocco(grid::Grid &sheet, int c, int h, const QString &titolo)
{
    styleRange(sheet, c, h, c + 4, h, TextStyle().withSize(kSectionSize).withBold(true).withItalic(false));
    writeText(sheet, c, h, titolo,
              TextStyle().withHAlign(grid::AlignLeft).withVAlign(grid::AlignVCenter).keepFontName());
}

// Column c stays free here: the extra-time block puts its role marker there, the penalty block
// leaves it without text.
void nomeGiocatore(grid::Grid &sheet, int c, int r, const QString &nome)
{
    writeText(sheet, c + 1, r, nome,
              TextStyle()
                  .withBold(false)
                  .withHAlign(grid::AlignLeft)
                  .withFore(grid::colour::Blue)
                  .withVAlign(grid::AlignVCenter)
                  .keepFontName());
}

void votoGiocatore(grid::Grid &sheet, int c, int r, double voto)
{
    writeNumber(sheet, c + 4, r, voto,
                TextStyle()
                    .withBold(true)
                    .withHAlign(grid::AlignCenter)
                    .withFore(coloreVoto(voto))
                    .withVAlign(grid::AlignVCenter)
                    .keepFontName());
}

// Alignment and font flag are set here whatever the caller passes, so callers choose only things
// like weight and colour. The style comes by value, so the changes stay in this call.
void etichetta(grid::Grid &sheet, int c, int r, const QString &testo, TextStyle stile)
{
    stile.hAlign = grid::AlignRight;
    stile.vAlign = grid::AlignVCenter;
    stile.verdana = false;
    writeText(sheet, c + 3, r, testo, stile);
}

void golBlocco(grid::Grid &sheet, int c, int r, int gol)
{
    writeText(sheet, c + 4, r, QString::number(gol),
              TextStyle()
                  .withSize(kSectionSize)
                  .withBold(true)
                  .withHAlign(grid::AlignCenter)
                  .withFore(grid::colour::Black)
                  .withBack(grid::colour::BrightGreen)
                  .withVAlign(grid::AlignVCenter)
                  .keepFontName());
}

} // namespace THIS_FILE
} // namespace

// The entries of `voci` are taken by position: 0 is the defender, 1 the midfielder, 2 the forward.
// `gol` is printed as given and is not checked against the total.
int StampaSupplementari(grid::Grid &sheet, int h, int lato, const QList<RigaFormazioneConPunteggio> &righe,
                        const std::array<VoceSupplementare, 3> &voci, double fattoreCampo, int gol)
{
    const int c = THIS_FILE::primaColonna(lato);
    raiseRowCount(sheet, h + 10);
    THIS_FILE::titoloBlocco(sheet, c, h, QStringLiteral("Tempi Supplementari"));

    // Both tables run parallel to `voci`, so a change in the order of one needs the same change in
    // the others.
    static const char16_t *const marcatori[3] = {u"D", u"C", u"A"};
    static const grid::Colour colori[3] = {grid::colour::Green, grid::colour::DarkRed, grid::colour::Navy};
    for (int i = 0; i < 3; ++i) {
        const VoceSupplementare &v = voci[size_t(i)];
        const int r = h + 1 + i;
        QString marcatore = QString::fromUtf16(marcatori[i]);
        QString nome;
        // The index decides first, the score second. Any index but -1 prints that row's name
        // beside the plain letter, even when the score is 0. With -1 and a score of 4 the
        // defender's row reads "DU" and "Ris.Uff. T.S."; with -1 and 0 it reads "-" and the
        // dashes.
        if (v.IndiceRiga != -1) {
            nome = THIS_FILE::nomeRiga(righe, v.IndiceRiga);
        } else if (v.VotoPosto != 0) {
            marcatore += u'U';
            nome = QStringLiteral("Ris.Uff. T.S.");
        } else {
            marcatore = QStringLiteral("-");
            nome = THIS_FILE::kNessuno;
        }
        THIS_FILE::nomeGiocatore(sheet, c, r, nome);
        writeText(sheet, c, r, marcatore,
                  TextStyle()
                      .withHAlign(grid::AlignCenter)
                      .withFore(colori[i])
                      .withVAlign(grid::AlignVCenter)
                      .keepFontName());
        // Written in all three cases, so an empty place still gets its 0 and the column shows each
        // addend of the total.
        THIS_FILE::votoGiocatore(sheet, c, r, v.VotoPosto);
    }
    // Office scores count like the others: 6 + 5.5 + 4 with a home factor of 1 gives 16.5.
    const double totale = voci[0].VotoPosto + voci[1].VotoPosto + voci[2].VotoPosto + fattoreCampo;

    THIS_FILE::etichetta(sheet, c, h + 4, QStringLiteral("Fattore campo T.S."), {});
    writeNumber(sheet, c + 4, h + 4, fattoreCampo,
                TextStyle().withBold(true).withHAlign(grid::AlignCenter).withVAlign(grid::AlignVCenter).keepFontName());
    THIS_FILE::etichetta(sheet, c, h + 5, QStringLiteral("Totale T.S."),
                         TextStyle().withBold(true).withFore(grid::colour::Navy));
    writeText(sheet, c + 4, h + 5, grid::numberText(totale),
              TextStyle()
                  .withBold(true)
                  .withHAlign(grid::AlignCenter)
                  .withFore(grid::colour::White)
                  .withBack(grid::colour::DarkRed)
                  .withVAlign(grid::AlignVCenter)
                  .keepFontName());
    THIS_FILE::etichetta(sheet, c, h + 6, QStringLiteral("Gol T.S."), TextStyle().withBold(true));
    THIS_FILE::golBlocco(sheet, c, h + 6, gol);

    // The score column is boxed from the first player down to the goals, h + 1 to h + 6; the title
    // row stays out of the box.
    drawSides(sheet, c + 4, h + 1, c + 4, h + 6, grid::SideLeft | grid::SideRight | grid::SideTop | grid::SideBottom);
    drawSides(sheet, c, h + 1, c, h + 3, grid::SideLeft);
    drawSides(sheet, c, h, c + 3, h + 3, grid::SideBottom);
    // The last row written is h + 6, so a block at row 20 ends at 26 and the next may start at 27.
    return h + 7;
}

int StampaRigori(grid::Grid &sheet, int h, int lato, const QList<RigaFormazioneConPunteggio> &righe,
                 const QList<CalcioDiRigore> &calci, int gol)
{
    const int c = THIS_FILE::primaColonna(lato);
    const int n = int(calci.size());
    // Makes the returned row exist too. With 5 kicks at row 30 the title is at 30, the kicks at 31
    // to 35, the goals at 36, 37 stays empty and 38 is returned.
    raiseRowCount(sheet, h + n + 3);
    THIS_FILE::titoloBlocco(sheet, c, h, QStringLiteral("Calci di Rigore"));

    for (int i = 1; i <= n; ++i) {
        const CalcioDiRigore &calcio = calci[i - 1];
        const int r = h + i;
        // Here the index alone decides, unlike in extra time: from 1 up it is a line-up row, -2 is
        // an office score, and the rest, such as 0 or -1, prints the dashes whatever the score.
        const QString nome = calcio.IndiceRiga >= 1    ? THIS_FILE::nomeRiga(righe, calcio.IndiceRiga)
                             : calcio.IndiceRiga == -2 ? QStringLiteral("Voto d'Ufficio")
                                                       : THIS_FILE::kNessuno;
        THIS_FILE::nomeGiocatore(sheet, c, r, nome);
        THIS_FILE::votoGiocatore(sheet, c, r, calcio.VotoRigore);
    }
    THIS_FILE::etichetta(sheet, c, h + n + 1, QStringLiteral("Gol Rig."), TextStyle().withBold(true));
    THIS_FILE::golBlocco(sheet, c, h + n + 1, gol);

    // The box takes in the goals row, so with no kicks it still covers one row, h + 1.
    drawSides(sheet, c + 4, h + 1, c + 4, h + n + 1,
              grid::SideLeft | grid::SideRight | grid::SideTop | grid::SideBottom);
    // Without kicks there is no kicker row to line, and the range would run backwards.
    if (n > 0)
        drawSides(sheet, c, h + 1, c, h + n, grid::SideLeft);
    drawSides(sheet, c, h, c + 3, h + n, grid::SideBottom);
    return h + n + 3;
}

} // namespace qvr::output
