#pragma once
// The line-up printout of a Serie A matchday ("Formazioni Incontri"): for every chosen match
// a heading and the line-up of each team side by side (a Grand Prix team alone, two of them
// sharing a band), built by selecting each team's entry in the line-up model and copying
// what the window shows; then its page header and footer, and the names the export and the
// mail give it.
#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

namespace qvr {

class LeagueDb;
class ModelloFormazioni;
struct RigaElencoFormazione;
namespace grid {
class Grid;
}

struct OpzioniFoglioFormazioni
{
    // Per match of the matchday's list (in its order): printed or not; empty: every match.
    QList<bool> scelti;
    // Each team block also lists the roster players outside the line-up, and a page break
    // follows every block.
    bool conTribuna = false;
};

// One label per match of the matchday's list, in its order, for the print dialog: the home
// team for a Grand Prix matchday, else "home - away"; a team of another league file by its
// cached name in braces. `competizioni` receives each match's competition.
QStringList EtichetteIncontriGiornata(LeagueDb &db, qint16 giornataDiA, QList<qint32> *competizioni = nullptr);

// The sheet's design: 11 columns, the two sides' shirt, place, code, name and note columns
// wide enough for what they hold, no grid lines, no column letters or row numbers, and the
// titles and team names running over the empty cells beside them.
void PreparaFoglioFormazioni(grid::Grid &sheet);

// Builds the sheet (designed and emptied first, 11 columns). `maglia` paints a line-up row's shirt as
// encoded picture bytes (may be empty: no pictures). Afterwards the model shows the last
// team placed. Returns the sheet's row count.
int CostruisciFoglioFormazioni(ModelloFormazioni &modello, grid::Grid &sheet, const OpzioniFoglioFormazioni &opzioni,
                               const std::function<QByteArray(const RigaElencoFormazione &)> &maglia = {});

// The page header, footer and print job name of the printout.
QString IntestazioneStampaFormazioni(LeagueDb &db);
QString PiedeStampaFormazioni();
QString NomeLavoroStampaFormazioni();

// The export's file name: the league's file-safe name, "_Formazioni", the matchday and the
// extension (".htm", ".xlsx", ".tab").
QString NomeFileFormazioni(const QString &nomeLega, qint16 giornataDiA, const QString &estensione);
// The mail's subject and text.
QString OggettoMailFormazioni(const QString &nomeLega, qint16 giornataDiA);
inline const QString kTestoMailFormazioni = QStringLiteral("Formazioni generate con Quorvane in allegato");

} // namespace qvr
