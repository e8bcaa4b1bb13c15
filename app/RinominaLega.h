#pragma once
// The league file follows the league's name and season. After the league settings window has
// stored a new name or season for the open league, the file in DATA is renamed to the name
// those settings give; the league's stored settings and its file name never disagree for
// longer than that step.
#include "db/core/LeagueFileNames.h"

#include <QString>

namespace qvr {

class LeagueDb;

struct EsitoRinomina
{
    bool riuscita = false; // the file has the name its settings give (it may have had it already)
    QString fileLega;      // "data\" and the league file's bare name, the one to open again
    QString errore;        // why the file kept its name
};

// Closes the open league and gives its file the name its stored settings give. When the file
// cannot take that name (another file has it, or the rename fails), the file keeps its name
// and its stored name and season go back to `nomePrima` and `stagionePrima`, the values the
// settings window started from, so the file is listed as before. No league is open afterwards;
// the result names the file to open again. With no league open nothing is done.
EsitoRinomina RinominaFileLega(LeagueDb &lega, const QString &nomePrima, qint16 stagionePrima);

} // namespace qvr
