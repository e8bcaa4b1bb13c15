/*
 * Fills the statistics grid and its labels from a player's season. CostruisciColonneDati must run
 * first, because ScriviRigheDati takes the number of matchday columns back from the grid's width
 * and places the statistics cells after them. For each row FigureRiga computes the figures and
 * ScriviFigure writes them, while the matchday cells are graded one by one. TestiStatistiche turns
 * the same kind of figures into label texts without touching the grid. No state is kept here: the
 * grid itself carries the layout from one call to the next.
 */
#include "views/player/StatisticheScheda.h"

#include "common/Numbers.h"
#include "common/settings/Opzioni.h"
#include "db/records/SerieARecords.h"
#include "engine/grades/FantasyPoints.h"
#include "engine/grades/RegisterFigures.h"
#include "matchday/register/TestiRegistro.h"
#include "platform/grid/Grid.h"

namespace qvr::scheda {

namespace {
namespace THIS_FILE {

// The columns painted by average thresholds, from the first statistics column.
constexpr int kColonneMV[] = {0, 1, 2};
// Offsets from the first statistics column, like those above: home, away and total fantasy
// average. They must follow kColonneStatisticheScheda if its order changes.
constexpr int kColonneFM[] = {7, 8, 9};
// Offsets 0 to 13 hold decimal figures, and from 14 on come whole-number counts. Formats, the loop
// in ScriviFigure and the place of the counts all depend on this split.
constexpr int kPrimaColonnaConteggio = 14;

void formato(grid::Grid &g, int c1, int r1, int c2, int r2, grid::CellType tipo)
{
    // With no matchdays the block 1 to n is empty (1 to 0), and it must not reach the grid as a
    // reversed range.
    if (c2 < c1 || r2 < r1)
        return;
    g.setCol(c1);
    g.setRow(r1);
    g.setCol2(c2);
    g.setRow2(r2);
    // Between the two block mode calls the settings apply to the whole rectangle from Col, Row to
    // Col2, Row2. Leaving the mode on would spread later single-cell settings over the block too.
    g.setBlockMode(true);
    g.setCellType(tipo);
    if (tipo == grid::CellType::Number)
        g.setTypeNumberDecimals(3);
    g.setTypeHAlign(tipo == grid::CellType::StaticText ? grid::AlignLeft : grid::AlignCenter);
    g.setBlockMode(false);
}

// Moves the grid's current cell to c, r, as testo and numero also do, so callers can't count on
// the current cell staying put.
void colora(grid::Grid &g, int c, int r, CoppiaColori coppia)
{
    const ColoriCella colori = ColoriDellaCoppia(coppia);
    g.setCol(c);
    g.setRow(r);
    g.setForeColor(grid::Colour(colori.testo));
    g.setBackColor(grid::Colour(colori.sfondo));
}

// A cell that shows a mark ("sv/ng", "?", "---") as text.
void testo(grid::Grid &g, int c, int r, const QString &t, int allineamento)
{
    g.setCol(c);
    g.setRow(r);
    g.setCellType(grid::CellType::StaticText);
    g.setTypeHAlign(allineamento);
    g.SetText(c, r, t);
}

// Sets the cell type again although the column has a format, because an earlier fill may have
// turned this cell into text with testo.
void numero(grid::Grid &g, int c, int r, double v, int allineamento)
{
    g.setCol(c);
    g.setRow(r);
    g.setCellType(grid::CellType::Number);
    g.setTypeNumberDecimals(3);
    g.setTypeHAlign(allineamento);
    g.SetText(c, r, v);
}

// Roles index the threshold arrays as ruolo - 1, so this check has to come before such an access.
bool ruoloValido(qint16 ruolo)
{
    return ruolo >= 1 && ruolo <= 4;
}

QString tondo(double v, bool approssima)
{
    return grid::numberText(Arrotonda3Decimali(v, approssima));
}

} // namespace THIS_FILE
} // namespace

// The order is a contract with ScriviFigure: its fourteen decimal figures and then its twelve
// counts are written by position, so a column moved here must be moved there as well.
const std::array<ColonnaStatistica, kColonneStatistiche> kColonneStatisticheScheda{{
    {"MVC", 6}, {"MVF", 6}, {"MVT", 6}, {"DevSt", 6}, {"Andam", 6}, {"Min", 6}, {"Max", 6},
    {"FMC", 6}, {"FMF", 6}, {"FMT", 6}, {"DevSt", 6}, {"Andam", 6}, {"Min", 6}, {"Max", 6},
    {"PR", 3},  {"AF%", 3}, {"GF", 3},  {"GFR", 3},   {"GS", 3},    {"GSR", 3}, {"AS", 3},
    {"AG", 3},  {"RS", 3},  {"RP", 3},  {"A", 3},     {"E", 3},
}};

void CostruisciColonneDati(grid::Grid &g, int n, bool larghezzeSalvate, const std::array<QString, 3> &nomiFonti)
{
    // The previous redraw state is restored at the end instead of being forced on, so a caller
    // that has already suspended drawing keeps it suspended.
    const bool ridisegna = g.ReDraw();
    g.setReDraw(false);
    g.setMaxRows(kRigheDati);
    g.setMaxCols(n + kColonneStatistiche);
    for (int m = 1; m <= n; ++m) {
        g.SetText(m, 0, QString::number(m));
        if (!larghezzeSalvate)
            g.setColWidth(m, 6);
    }
    for (int k = kColonneStatistiche - 1; k >= 0; --k) {
        const ColonnaStatistica &s = kColonneStatisticheScheda[std::size_t(k)];
        g.SetText(n + 1 + k, 0, QString::fromLatin1(s.intestazione));
        if (!larghezzeSalvate)
            g.setColWidth(n + 1 + k, s.larghezza);
    }
    const int ultima = n + kColonneStatistiche;
    // The order matters, since later blocks override earlier ones: row 1 becomes numeric across
    // its whole width, then its count cells turn to integers. With n = 38, columns 39 to 52 are
    // decimal and 53 to 64 are integer, while rows 2 to 4 of columns 1 to 38 hold text because
    // grades appear there with symbols.
    THIS_FILE::formato(g, 1, 1, ultima, 1, grid::CellType::Number);
    THIS_FILE::formato(g, n + 1, 1, n + THIS_FILE::kPrimaColonnaConteggio, kRigheDati, grid::CellType::Number);
    THIS_FILE::formato(g, n + THIS_FILE::kPrimaColonnaConteggio + 1, 1, ultima, kRigheDati, grid::CellType::Integer);
    THIS_FILE::formato(g, 1, 2, n, kRigheDati, grid::CellType::StaticText);
    g.setCol(1);
    g.setRow(1);
    g.setCol2(ultima);
    g.setRow2(kRigheDati);
    g.setBlockMode(true);
    g.setLock(true);
    g.setBlockMode(false);
    ScriviIntestazioniRighe(g, nomiFonti);
    g.setReDraw(ridisegna);
}

void ScriviIntestazioniRighe(grid::Grid &g, const std::array<QString, 3> &nomiFonti)
{
    g.SetText(0, 1, QStringLiteral("Totale"));
    for (int s = 0; s < 3; ++s)
        g.SetText(0, s + 2, nomiFonti[std::size_t(s)].trimmed());
}

int GiornateInGriglia(const grid::Grid &g)
{
    // A grid not yet built has fewer columns than the statistics need, and counts as having no
    // matchdays rather than a negative number.
    return std::max(0, g.MaxCols() - kColonneStatistiche);
}

cPunteggio PunteggioDi(const ListaStagione &punteggi, int g)
{
    if (g >= 0 && g < punteggi.size() && punteggi[g])
        return *punteggi[g];
    return {};
}

FigureRegistro FigureRiga(const ContestoVoti &contesto, const StagioneGiocatore &s, qint16 codice)
{
    FigureRegistro f = CalcolaStatisticheRegistro(contesto, s.punteggi, codice, s.ruolo, s.casa, s.fuori, s.giocate);
    // 1000 is the starting value of the search for a minimum, still there when no grade was found.
    // Turned to 0, it is shown as "---" by ScriviFigure.
    if (f.MinMV == 1000)
        f.MinMV = 0;
    if (f.MinFM == 1000)
        f.MinFM = 0;
    return f;
}

CoppiaColori CoppiaMediaVoto(const Opzioni &o, qint16 ruolo, double valore)
{
    if (!THIS_FILE::ruoloValido(ruolo))
        return CoppiaColori::Normale;
    const int i = ruolo - 1;
    return registro::CoppiaSoglie(o.MVVerdeSeMaggioreDi[i], o.MVAzzurroSeMaggioreDi[i], o.MVRossoSeMinoreDi[i], valore);
}

CoppiaColori CoppiaFantamedia(const Opzioni &o, qint16 ruolo, double valore)
{
    if (!THIS_FILE::ruoloValido(ruolo))
        return CoppiaColori::Normale;
    const int i = ruolo - 1;
    return registro::CoppiaSoglie(o.FMVerdeSeMaggioreDi[i], o.FMAzzurroSeMaggioreDi[i], o.FMRossoSeMinoreDi[i], valore);
}

void ScriviFigure(grid::Grid &g, int riga, int prima, const FigureRegistro &f, qint16 ruolo, const Opzioni &opzioni,
                  bool approssima)
{
    // Same order as the first fourteen entries of kColonneStatisticheScheda; the index k decides
    // below how a figure is shown and coloured.
    const double numeri[] = {f.MVC, f.MVF, f.MVT, f.DevStMV, f.AndamentoMV, f.MinMV, f.MaxMV,
                             f.FMC, f.FMF, f.FMT, f.DevStFM, f.AndamentoFM, f.MinFM, f.MaxFM};
    for (int k = 0; k < THIS_FILE::kPrimaColonnaConteggio; ++k) {
        const int c = prima + k;
        const double v = numeri[k];
        const bool media = std::find(std::begin(THIS_FILE::kColonneMV), std::end(THIS_FILE::kColonneMV), k) != std::end(THIS_FILE::kColonneMV);
        const bool fanta = std::find(std::begin(THIS_FILE::kColonneFM), std::end(THIS_FILE::kColonneFM), k) != std::end(THIS_FILE::kColonneFM);
        const bool estremo = k == 5 || k == 6 || k == 12 || k == 13;
        // For averages and extremes 0 means that there was nothing to measure. Deviation and trend
        // are left out of this test because 0 is a real result for them, as with equal grades.
        if ((media || fanta || estremo) && v == 0) {
            THIS_FILE::testo(g, c, riga, QStringLiteral("---"), grid::AlignCenter);
            THIS_FILE::colora(g, c, riga, CoppiaColori::Normale);
            continue;
        }
        THIS_FILE::numero(g, c, riga, Arrotonda3Decimali(v, approssima), grid::AlignCenter);
        // The colour is chosen from the unrounded value, so a cell close to a threshold may show
        // the threshold itself and still have the colour of the side it is on.
        if (media)
            THIS_FILE::colora(g, c, riga, CoppiaMediaVoto(opzioni, ruolo, v));
        else if (fanta)
            THIS_FILE::colora(g, c, riga, CoppiaFantamedia(opzioni, ruolo, v));
    }
    const int conteggi[] = {f.Presenze, f.Affidabilita, f.GolFatti, f.GolFattiSuRigore, f.GolSubiti,
                            f.GolSubitiSuRigore, f.Assist, f.Autogol, f.RigSba, f.RigPar, f.Amm, f.Esp};
    for (int k = 0; k < 12; ++k)
        g.SetText(prima + THIS_FILE::kPrimaColonnaConteggio + k, riga, conteggi[k]);
}

void ScriviRigheDati(grid::Grid &g, const ContestoVoti &contesto, const Opzioni &opzioni, const StagioneGiocatore &s,
                     const std::function<void(int)> &passo)
{
    const int n = GiornateInGriglia(g);
    // Element 0 is not a matchday, hence the size less one. An empty list gives -1 and the loops
    // below don't run; a list of 39 elements on a grid of 30 matchdays stops at 30.
    const int m = std::min<int>(int(s.punteggi.size()) - 1, n);
    const int prima = n + 1;
    const auto coloraVoto = [&](int c, int r, double punti) {
        if (THIS_FILE::ruoloValido(s.ruolo))
            ColoraCellaVoto(g, c, r, s.ruolo, punti, opzioni);
        else
            THIS_FILE::colora(g, c, r, CoppiaColori::Normale);
    };

    // Row 1: the fantasy points of the combined sources.
    ScriviFigure(g, 1, prima, FigureRiga(contesto, s, 123), s.ruolo, opzioni, contesto.approssima);
    for (int giornata = 1; giornata <= m; ++giornata) {
        const cPunteggio p = PunteggioDi(s.punteggi, giornata);
        const double f = CalcolaFantapuntiFonti(contesto, p, s.ruolo, 0);
        // The two marks are kept apart: -1 shows "sv/ng", while 0, which an empty record also
        // gives, shows "?". Neither is coloured by the thresholds.
        if (f == -1.0 || f == 0.0) {
            THIS_FILE::testo(g, giornata, 1, f == -1.0 ? QStringLiteral("sv/ng") : QStringLiteral("?"), grid::AlignLeft);
            THIS_FILE::colora(g, giornata, 1, CoppiaColori::Normale);
        } else {
            THIS_FILE::numero(g, giornata, 1, Arrotonda3Decimali(f, contesto.approssima), grid::AlignLeft);
            coloraVoto(giornata, 1, f);
        }
        // Calling an empty std::function would throw, and the callback is optional.
        if (passo)
            passo(giornata);
    }

    // Rows 2 to 4: each source's grade with its event symbols.
    for (qint16 fonte = 1; fonte <= 3; ++fonte) {
        const int riga = fonte + 1;
        ScriviFigure(g, riga, prima, FigureRiga(contesto, s, fonte), s.ruolo, opzioni, contesto.approssima);
        for (int giornata = 1; giornata <= m; ++giornata) {
            const cPunteggio p = PunteggioDi(s.punteggi, giornata);
            // The text shows the source's grade, but the colour below comes from the fantasy
            // points, so two cells with the same grade can differ in colour when their events
            // differ.
            g.SetText(giornata, riga, registro::TestoCellaGiornata(contesto, p, s.ruolo, fonte));
            const double f = CalcolaFantapuntiFonti(contesto, p, s.ruolo, fonte);
            if (f == -1.0 || f == 0.0)
                THIS_FILE::colora(g, giornata, riga, CoppiaColori::Normale);
            else
                coloraVoto(giornata, riga, f);
        }
    }
}

EtichetteStatistiche TestiStatistiche(const FigureRegistro &f, const MedieClub &club, qint16 ruolo,
                                      const Opzioni &opzioni, bool approssima)
{
    EtichetteStatistiche e;
    const QString ignoto = QStringLiteral("?");
    // An average of 0 means no grades, which decides between a number and "?" for the average, its
    // delta and its trend. The deviations have no such fallback and print their value as it is.
    const bool conMV = f.MVT != 0;
    const bool conFM = f.FMT != 0;
    e.MV = conMV ? THIS_FILE::tondo(f.MVT, approssima) : ignoto;
    e.FM = conFM ? THIS_FILE::tondo(f.FMT, approssima) : ignoto;
    if (conMV)
        e.coloreMV = CoppiaMediaVoto(opzioni, ruolo, f.MVT);
    if (conFM)
        e.coloreFM = CoppiaFantamedia(opzioni, ruolo, f.FMT);
    e.DevStMV = THIS_FILE::tondo(f.DevStMV, approssima);
    e.DevStFM = THIS_FILE::tondo(f.DevStFM, approssima);
    // Player minus club, so a positive delta means that the player does better: 6.5 against 6.2
    // gives 0.3. The subtraction comes before the rounding, which avoids adding up two rounding
    // errors.
    e.DeltaMV = conMV ? THIS_FILE::tondo(f.MVT - club.voto, approssima) : ignoto;
    e.DeltaFM = conFM ? THIS_FILE::tondo(f.FMT - club.fantapunti, approssima) : ignoto;
    e.AndamentoMV = conMV ? THIS_FILE::tondo(f.AndamentoMV, approssima) : ignoto;
    e.AndamentoFM = conFM ? THIS_FILE::tondo(f.AndamentoFM, approssima) : ignoto;
    const auto n = [](int v) { return QString::number(v); };
    e.Presenze = n(f.Presenze);
    e.Affid = n(f.Affidabilita) + QStringLiteral(" %");
    e.GF = n(f.GolFatti);
    e.GFR = n(f.GolFattiSuRigore);
    e.GS = n(f.GolSubiti);
    e.GSR = n(f.GolSubitiSuRigore);
    e.AS = n(f.Assist);
    e.AG = n(f.Autogol);
    e.RS = n(f.RigSba);
    e.RP = n(f.RigPar);
    e.A = n(f.Amm);
    e.E = n(f.Esp);
    return e;
}

} // namespace qvr::scheda
