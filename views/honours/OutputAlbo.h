#pragma once
// A roll-of-honour view as output: its grid decorated for the page (a narrow blank first
// column, a title row, a heading row), the page header, and the nine file and mail
// destinations of the print dialog (HTML, Excel or tab text into a chosen folder, mailed
// from the work folder ExpTemp, or both). The decoration is taken off again afterwards.
#include <QString>
#include <QStringList>

#include <functional>

namespace qvr {

class ComposizionePosta;

namespace grid {
class Grid;
}
namespace ui {
class Ui;
}

// "Albo d'Oro - Vittorie" for views 1 to 4.
QString TitoloVistaAlbo(int vista);
// What follows the program's title in the page header: " - Albo d'Oro ", the league's name,
// " anno ", the year and ", Stagione " and the season, the values in bold.
QString IntestazioneAlbo(const QString &lega, const QString &anno, const QString &stagione);
// The print job's name after the program's title.
inline const QString kNomeStampaAlbo = QStringLiteral(" - Albo d'Oro");
// "Albo d'Oro [Amici]" and the message's text.
QString OggettoMailAlbo(const QString &lega);
inline const QString kTestoMailAlbo = QStringLiteral("Albo d'Oro generato con Quorvane in allegato");
// "Albo d'Oro.htm", ".xlsx" or ".tab" for destinations 1 to 9.
QString NomeFileAlbo(int destinazione);

// The decoration of a view's grid for output, and its removal. The detailed view's edit
// buttons (column 6) are hidden meanwhile. Grid lines are printed when asked. The title,
// in the narrow first cell, runs over the empty cells beside it, and the heading row under
// it stands in for the grid's own column headers, repeated at the top of every page after
// the first; the removal gives the grid back its own settings.
struct DecorazioneAlbo
{
    bool dettagliato = false;
    bool debordava = false;
    bool intestazioni = true; // the grid showed its own column headers
};
DecorazioneAlbo PreparaGrigliaAlbo(grid::Grid &g, const QString &titolo, bool dettagliato, bool stampaGriglia);
void RipristinaGrigliaAlbo(grid::Grid &g, const DecorazioneAlbo &decorazione);

// What a file destination needs besides the grid.
struct ContestoEsportazioneAlbo
{
    ui::Ui &ui;
    QString cartellaDati;
    QString cartellaProgramma;       // where "kostrelin" is
    QString cartellaIniziale;        // EsportazioniCartella
    bool ottimizzaHtml = false;      // chkOptimizeHTML
    QString lega;                    // the league's name, for the subject
    ComposizionePosta *posta = nullptr;
};

enum class EsitoEsportazioneAlbo { Fatto, Annullato, Fallito };

// Destinations 1 to 9 of the print dialog. A write or a copy that fails is said ("Impossibile
// scrivere il file " and the path) and nothing is mailed; ExpTemp is always removed.
EsitoEsportazioneAlbo EsportaAlbo(grid::Grid &g, int destinazione, const ContestoEsportazioneAlbo &c);

} // namespace qvr
