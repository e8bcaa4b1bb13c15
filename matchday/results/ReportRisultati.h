#pragma once
// The results report of a matchday: the print sheet filled by choosing each included entry
// of the results (so every printed match is computed and stored again, as when the user picks
// it) and copying what is then shown, in the print layouts' blocks: head-to-head matches side
// by side, Grand Prix teams in pairs, extra time, penalties and, with models 1 and 2, the
// bench and the stand. Also the names the report's files and mail take.
#include <QList>
#include <QString>

namespace qvr {

class RisultatiGiornata;
struct ContestoVoti;

namespace grid {
class Grid;
}

// The report's models: 0 "Solo scesi in campo", 1 "In campo e in panchina", 2 "In campo, in
// panchina e in tribuna".
enum ModelloReport : int { SoloScesiInCampo = 0, CampoEPanchina = 1, CampoPanchinaETribuna = 2 };

// The report's sheet as designed: 13 columns, the two blocks of five with their widths, no
// headers and no grid lines.
void PreparaFoglioReport(grid::Grid &sheet);

// Fills `sheet` (prepared by PreparaFoglioReport) with the entries whose flag in `incluse` is
// set (all when the list is empty) and answers the sheet's row count; -1 when an entry cannot
// be computed (RisultatiGiornata::Errore says why; the sheet is then incomplete).
int StampaReportRisultati(RisultatiGiornata &risultati, const ContestoVoti &contesto, grid::Grid &sheet,
                          const QList<bool> &incluse, int modello);

// The owner's part of the page header: " - Risultati " and the league in bold, " anno " and
// the archive's year, ", Stagione " and the season, each value in bold.
QString IntestazioneRisultati(const QString &nomeLega, const QString &anno, const QString &stagione);
// "<league>_Risultati<matchday><estensione>", the league's name made fit for a file name.
QString NomeFileRisultati(const QString &nomeLega, qint16 giornata, const QString &estensione);
// "Risultati incontri giornata <matchday> [<league as stored>]".
QString OggettoRisultati(const QString &nomeLega, qint16 giornata);

} // namespace qvr
