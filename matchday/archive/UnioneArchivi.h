#pragma once
// The import of another player archive of the same season into the open one, in its phases:
// the opening, the teams, the matchdays, the real matches, the players with their memberships
// and grade records, and the closing with the series flags. Each phase is announced in the
// caller's phase label and moves its progress bar from 0 to its row count. The import opens
// no transaction: its writes belong to the caller's level (the archive editor's).
#include "db/archive/ArchiveProgress.h"

#include <QString>
#include <QStringList>

namespace qvr {

class LeagueDb;

// The phase captions, in their order.
const QStringList &FasiImportaArchivio();

// Imports the archive "ArchivioA" + the open league's year + `nome` + ".QVA" of DATA. The
// phase label is given each caption through `fase`. False, with the source closed, when the
// import stopped: the user declined, the file could not be opened or read (told to the user),
// or a storage failure was reported.
bool ImportaArchivioA(LeagueDb &db, const QString &nome, const std::function<void(const QString &)> &fase,
                      BarraAvanzamento &barra);

// The names of the other archives of the open league's year, sorted by character codes, the
// league's own archive (its name compared trimmed, in any case) left out; the index each had
// in the sorted list of all (from 1) as the entries' item data.
struct ArchivioCandidato
{
    QString nome;
    int indice = 0;
};
QList<ArchivioCandidato> ArchiviDaImportare(LeagueDb &db, int &trovati);

} // namespace qvr
