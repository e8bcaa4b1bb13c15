#pragma once
// The texts of the grades register that do not depend on where the register is written:
// the matchday cell (grade or mark, then the event codes), the cell tips that read such a
// text back, the headers and tips of the 26 statistics columns, the summary row titles, and
// the progress steps of a build.
#include "common/ColoriVoto.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>
#include <optional>

namespace qvr {

struct ContestoVoti;
struct cPunteggio;

namespace registro {

// The 26 statistics columns, left to right: header, width, and the tip of the header.
struct ColonnaStatistica
{
    const char *intestazione;
    double larghezza;
    const char *suggerimento;
};
extern const std::array<ColonnaStatistica, 26> kColonneStatistiche;
inline constexpr int kColonneStatisticheTotali = 26;
// The first widths, in characters, of the matchday columns and of the players' names: a grade
// with its events ("6,5A+1>1") and a name with its club's prefix ("ASC Giocatore 23").
inline constexpr double kLarghezzaGiornata = 9;
inline constexpr double kLarghezzaNomi = 17;

// Titles of the summary rows, from the top; the first only in a fantasy team's register.
QString TitoloTotaleSquadra(bool mostraParziali);
inline const QString kMediaVoto = QStringLiteral("Media voto");
inline const QString kFantamedia = QStringLiteral("Fantamedia");
inline const QString kAvversario = QStringLiteral("Avversario");
inline const QString kRisultato = QStringLiteral("Risultato");

// A number as a cell shows it: the shortest form with the decimal comma.
QString TestoNumero(double valore);

// The matchday cell of a grade record under a selection code: "sv/ng", "?", or the grade
// (three decimals for combined sources) followed by the event codes; the goalkeeper's
// clean-sheet mark follows the default competition's bonus for it.
QString TestoCellaGiornata(const ContestoVoti &contesto, const cPunteggio &punteggio, qint16 ruolo, qint16 codice);

// The tip of a matchday cell with text `testo`. `lega`: the window shows fantasy teams, so
// the line-up lines follow from the cell's marks.
struct MarcheCella
{
    bool grassetto = false;
    bool corsivo = false;
    bool sottolineato = false;
    quint32 coloreTesto = 0;
};
QString SuggerimentoCellaGiornata(const QString &testo, bool lega, const MarcheCella &marche);

// The tip of header cell `colonna` of a grid whose last column is `ultima`; `titoli` the
// full titles of the matchday columns (entry m - 1 for matchday column m). nullopt: no text.
std::optional<QString> SuggerimentoIntestazione(int colonna, int ultima, const QStringList *titoli);

// Whether a tip shows: the option, and Shift's toggle (each press flips it).
inline bool MostraSuggerimento(bool opzioneTooltip, bool shiftInvertito)
{
    return opzioneTooltip != shiftInvertito;
}

// Tip lines are ended by a carriage return; a window shows them as lines.
inline constexpr QChar kFineRiga = u'\r';

// Threshold colouring, every bound inclusive: green at or above `verde`, teal at or above
// `azzurro`, plain above `rosso`, maroon at or below it.
CoppiaColori CoppiaSoglie(double verde, double azzurro, double rosso, double valore);

// Step k of n of a progress stretch of `ampiezza` percent starting at `base`: the nearest
// whole number, halves to the even neighbour.
int Avanzamento(int k, int n, int ampiezza, int base = 0);

} // namespace registro
} // namespace qvr
