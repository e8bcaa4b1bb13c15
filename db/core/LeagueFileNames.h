#pragma once
// The league file's name as a league's settings give it, and the test of DATA for a file name
// that the league list would take for the same league.
#include <QString>

namespace qvr {

class CartellaDati;

// The bare league-file name a league's settings give: the name, the season and the archive
// year joined by "-", then ".qvr" ("Amici-2-2010.qvr"). The name keeps only what a bare file
// name of DATA may hold: no separators or other characters file names refuse, no "..", no
// leading dot.
QString NomeFileLegaDaImpostazioni(const QString &nome, qint16 stagione, qint16 annoArchivio);

// True when DATA holds a file of that name, compared ignoring letter case: leagues are found by
// file name without regard to case, so "amici-1-2010.qvr" clashes with "Amici-1-2010.qvr".
bool EsisteFileLegaInData(const CartellaDati &cartellaDati, const QString &nomeFile);

} // namespace qvr
