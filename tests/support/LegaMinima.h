#pragma once
// A league file holding only the table Lega with one row: what a reader of the league list
// (the quick loader, its benchmark) needs, without building a whole league.
#include <QString>

namespace qvr::test {

// Makes the file `percorso` (it must not exist) with the row (Nome, AnnoArchivio, Stagione,
// NomeArchivio).
void CreaLegaMinima(const QString &percorso, const QString &nome, int annoArchivio, int stagione,
                    const QString &nomeArchivio = QStringLiteral("Standard"));

} // namespace qvr::test
