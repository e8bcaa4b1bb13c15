/*
 * Prints, under a match, the players of one side who did not count in it, one sheet row each below
 * a heading. StampaSostituzioni picks the players in up to three passes (substituted starters,
 * bench, stand) and hands each to ScritturaSostituzioni::riga, which computes grade, points and
 * total and writes five cells with their lines. The passes share the counter N: it places the
 * starters and the stand, gives the size of the print block and sets the row returned. The rules
 * come in as a RegoleVotoStampa, filled beforehand from the competition, so the writer never reads
 * a competition record itself.
 */
#include "output/PrintSubstitutes.h"

#include "common/Numbers.h"
#include "db/records/SerieARecords.h"
#include "db/records/cCompetizione.h"
#include "db/records/cFormazione.h"
#include "engine/grades/FantasyPoints.h"
#include "engine/grades/GradeCombination.h"
#include "output/PrintSheet.h"

#include <algorithm>

namespace qvr::output {

// Copies the rule values out of the competition record, so the result does not depend on the
// record's lifetime. The two values that are passed in are the league's choice and the match's
// matchday.
RegoleVotoStampa RegoleVotoStampa::daCompetizione(const cCompetizione &c, bool utilizzaTutti6, qint16 giornataDiA)
{
    RegoleVotoStampa r;
    r.risVoti2vsv = c.RisVoti2vsv;
    r.risVoti3vvsv = c.RisVoti3vvsv;
    r.risvoti3vsvsv = c.risvoti3vsvsv;
    r.usaQuot1 = c.UsaQuot1;
    r.usaQuot2 = c.UsaQuot2;
    r.usaQuot3 = c.UsaQuot3;
    r.utilizzaTutti6 = utilizzaTutti6;
    r.giornataDiA = giornataDiA;
    r.usaTabellino = c.UsaTabellino;
    r.regolaAttacco = c.RegolaAttacco;
    r.regolaAttaccoArrotonda = c.RegolaAttaccoArrotonda;
    r.idCompetizione = c.ID;
    return r;
}

namespace {
namespace THIS_FILE {

// The three kinds of row; the kind decides the form of the role marker and whether the name is in
// italics.
enum class Sezione { Sostituito, Panchina, Tribuna };

// The letter is picked by role and its form by section: role 2 gives D' for a substituted starter,
// D on the bench and d in the stand. A role outside 1 to 4 gives an empty text, which also keeps
// the index inside the four letters.
QString marcatore(int ruolo, Sezione sezione)
{
    static const char16_t lettere[] = u"PDCA";
    if (ruolo < 1 || ruolo > 4)
        return {};
    const QChar lettera(lettere[ruolo - 1]);
    switch (sezione) {
    case Sezione::Sostituito: return QString(lettera) + u's';
    case Sezione::Panchina: return QString(lettera);
    case Sezione::Tribuna: return QString(lettera.toLower());
    }
    return {};
}

// A value as the sheet keeps it: brought to its decimal text and read back, so a sum such
// as 5.1 + 0.9 compares as the 6 it shows.
double comeTesto(double valore)
{
    return StrToDbl(grid::numberText(valore));
}

// Writes the rows of one side. It keeps references to the context, the sheet and the rules, so all
// three must outlive it; StampaSostituzioni uses it only within its own call.
class ScritturaSostituzioni
{
public:
    ScritturaSostituzioni(const ContestoVoti &contesto, grid::Grid &sheet, int lato, const RegoleVotoStampa &regole)
        : m_contesto(contesto)
        , m_sheet(sheet)
        , m_c(lato == 0 ? 2 : 8)
        , m_regole(regole)
    {
    }

    int colonna() const { return m_c; }

    // One player row at sheet row r; `posizione` is the row's position after the bench was
    // renumbered.
    void riga(int r, const RigaFormazioneConPunteggio &g, int posizione, Sezione sezione)
    {
        // Every row written grows the sheet to one row below it, whatever the order the
        // bench rows come in.
        if (r >= m_sheet.MaxRows())
            m_sheet.setMaxRows(r + 1);
        const int c = m_c;
        // The whole row is set to Verdana 8, neither bold nor italic, before any cell is written.
        // The writes below can therefore keep the font name and set only what differs, and nothing
        // is left over from an earlier use of the cells.
        styleRange(m_sheet, c, r, c + 4, r, TextStyle().withSize(8).withBold(false).withItalic(false));
        writeText(m_sheet, c, r, marcatore(g.Ruolo, sezione),
                  TextStyle()
                      .withHAlign(grid::AlignCenter)
                      .withFore(roleColour(g.Ruolo))
                      .withVAlign(grid::AlignVCenter)
                      .keepFontName());
        writeText(m_sheet, c + 1, r, g.Nome,
                  TextStyle()
                      .withBold(false)
                      .withItalic(sezione == Sezione::Tribuna)
                      .withHAlign(grid::AlignLeft)
                      .withFore(posizione >= 1 ? grid::colour::Navy : grid::colour::Black)
                      .withVAlign(grid::AlignVCenter)
                      .keepFontName());

        const cPunteggio punteggio = CreaPunteggioDaRiga(g);
        const RegoleVotoStampa &k = m_regole;
        const SommaVoti voto = CalcolaVotoIncontro(m_contesto, k.risVoti2vsv, k.risVoti3vvsv, k.risvoti3vsvsv,
                                                   k.usaQuot1, k.usaQuot2, k.usaQuot3, k.utilizzaTutti6, punteggio,
                                                   g.IDSquadraDiA, k.giornataDiA, false);
        // The grade goes through its text form before it is compared or added, so the test for 6
        // and the total work on the number the reader sees.
        const double G = comeTesto(Arrotonda3Decimali(voto.Somma, m_contesto.approssima));
        // A grade of -1 stands for no grade. It is a mark and not a number, so it must be caught
        // here before it reaches a colour test or the sum.
        const bool senzaVoto = G == -1;
        const TextStyle centrata =
            TextStyle().withHAlign(grid::AlignCenter).withVAlign(grid::AlignVCenter).keepFontName();
        // Grades and totals from 6 upwards are green, lower ones dark red; 6 itself is green.
        auto numero = [&](int col, double valore) {
            TextStyle s = centrata;
            s.fore = valore >= 6 ? grid::colour::Green : grid::colour::DarkRed;
            writeNumber(m_sheet, col, r, valore, s);
        };
        auto senzaVotoInCella = [&](int col) {
            TextStyle s = centrata;
            s.fore = grid::colour::Black;
            writeText(m_sheet, col, r, QStringLiteral("sv/ng"), s);
        };
        if (senzaVoto)
            senzaVotoInCella(c + 2);
        else
            numero(c + 2, G);

        const double P = Arrotonda3Decimali(
            CalcolaFantapuntiDettaglio(m_contesto, k.usaTabellino, k.idCompetizione, punteggio, g.Ruolo,
                                       g.IDSquadraDiA, k.giornataDiA, k.usaQuot1, k.usaQuot2, k.usaQuot3,
                                       k.utilizzaTutti6),
            m_contesto.approssima);
        // The bonus and malus points are written even for a player without a grade, and without
        // the green or red of the other two numbers.
        writeNumber(m_sheet, c + 3, r, P, centrata);

        // Without a grade the total must not be computed: the mark -1 with 3 points would print as
        // a total of 2.
        if (senzaVoto)
            senzaVotoInCella(c + 4);
        else
            numero(c + 4, comeTesto(G + P));

        drawLines(m_sheet, c, r, c + 4, r, grid::colour::Black, grid::SideTop | grid::SideBottom);
        drawLines(m_sheet, c, r, c, r, grid::colour::Black, grid::SideLeft);
        drawLines(m_sheet, c + 4, r, c + 4, r, grid::colour::Black, grid::SideRight);
        // This line separates marker and name from the three numbers.
        drawLines(m_sheet, c + 2, r, c + 2, r, grid::colour::Black, grid::SideLeft);
    }

private:
    const ContestoVoti &m_contesto;
    grid::Grid &m_sheet;
    const int m_c;
    const RegoleVotoStampa &m_regole;
};

} // namespace THIS_FILE
} // namespace

// Element 0 of `righe` is skipped, so a list with one element or none gives just the heading and
// returns h + 2.
int StampaSostituzioni(const ContestoVoti &contesto, grid::Grid &sheet, int h, int lato,
                       const QList<RigaFormazioneConPunteggio> &righe, const RegoleVotoStampa &regole,
                       const PostiLato &posti, int modo)
{
    const bool tribuna = modo == SostituitiPanchinaETribuna;
    const int n = int(righe.size()) - 1; // rows 1..n
    // True when one of the side's places names line-up row i, whether the player started or came
    // in from the bench.
    auto inCampo = [&](int i) {
        return std::any_of(posti.begin() + 1, posti.end(), [i](const PostoInCampo &p) { return p.Riga == i; });
    };

    // An estimate made before writing: it counts the whole bench, including those who came in, but
    // not the substituted starters. The writer raises the row count itself where this falls short.
    int riserva = 0;
    for (int i = 1; i <= n; ++i)
        riserva += righe[i].Pos >= 1 || (tribuna && righe[i].Pos == -1) ? 1 : 0;
    raiseRowCount(sheet, h + 1 + riserva);

    THIS_FILE::ScritturaSostituzioni scrittura(contesto, sheet, lato, regole);
    const int c = scrittura.colonna();
    styleRange(sheet, c, h, c + 4, h, TextStyle().withSize(kSubtitleSize).withBold(true).withItalic(false));
    writeText(sheet, c + 1, h,
              tribuna ? QStringLiteral("Sostituiti, panchina e tribuna") : QStringLiteral("Sostituiti e panchina"),
              TextStyle().withHAlign(grid::AlignLeft).withVAlign(grid::AlignVCenter).keepFontName());

    int N = 0;
    for (int i = 1; i <= n; ++i) {
        // Position 0 marks a starter; one whom no place names any more was substituted.
        if (righe[i].Pos == 0 && !inCampo(i)) {
            scrittura.riga(h + N + 1, righe[i], 0, THIS_FILE::Sezione::Sostituito);
            ++N;
        }
    }
    // The number of starters written is kept apart because N goes on counting while the bench rows
    // are still placed relative to S.
    const int S = N;

    // The bench that did not come in, renumbered on a copy of the positions: each gap (a
    // bench player who came in, or a position nobody holds) closes from the last one back.
    struct Copia
    {
        int indice;
        int pos;
    };
    QList<Copia> copia;
    // Rows with position 0 or -1 are copied too, but no gap lies below 1, so they never move and
    // the test for 1 or more leaves them out.
    for (int i = 1; i <= n; ++i)
        if (!inCampo(i))
            copia.append(Copia{i, righe[i].Pos});
    int M = 0;
    for (const Copia &x : copia)
        M = std::max(M, x.pos);
    QList<int> buchi;
    for (int p = 1; p <= M; ++p)
        if (std::none_of(copia.begin(), copia.end(), [p](const Copia &x) { return x.pos == p; }))
            buchi.append(p);
    // The order matters because a gap's number holds only while the gaps below it are still open.
    // With one player left at position 4 and gaps 1, 2 and 3, going back gives 3, 2, 1; going
    // forward he would stop at 2.
    for (qsizetype b = buchi.size() - 1; b >= 0; --b)
        for (Copia &x : copia)
            if (x.pos >= buchi[b])
                --x.pos;
    for (const Copia &x : copia) {
        if (x.pos >= 1) {
            // With the gaps closed the position is also the row offset: after 2 starters, bench
            // position 1 goes to row h + 3, whatever the order of the line-up rows.
            scrittura.riga(h + S + x.pos, righe[x.indice], x.pos, THIS_FILE::Sezione::Panchina);
            ++N;
        }
    }

    if (tribuna) {
        for (int i = 1; i <= n; ++i) {
            if (righe[i].Pos == -1) {
                scrittura.riga(h + N + 1, righe[i], -1, THIS_FILE::Sezione::Tribuna);
                ++N;
            }
        }
    }
    // The section prints on one page with its heading where it fits; a longer one repeats
    // its heading where it goes on.
    if (N > 0)
        sheet.AddPrintBlock(c, h, 5, N + 1);
    // The heading is at h and the players at h + 1 to h + N, so row h + N + 1 stays empty before
    // whatever is printed next.
    return h + N + 2;
}

} // namespace qvr::output
