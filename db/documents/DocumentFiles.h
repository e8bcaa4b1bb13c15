#pragma once
// Moving a document's bytes between files and its long-binary columns, in pieces, and the
// bare names documents are written under. Internal to db/documents.
#include "db/records/cDocumento.h"
#include "platform/dao/Dao.h"

#include <QString>

#include <optional>

namespace qvr::documenti {

inline constexpr qint64 kPezzoContenuto = 32768;
inline constexpr qint64 kPezzoIcona = 1024;

// Appends the file to the column being edited, piece by piece from its start (an empty file
// leaves the column empty). A file that cannot be read throws RuntimeError.
void appendiFile(dao::Recordset &rs, const QString &colonna, const QString &percorso, qint64 pezzo);
// Writes the column of the current row into a new file, piece by piece (an empty column
// gives an empty file). A file that cannot be written throws RuntimeError.
void scriviColonna(dao::Recordset &rs, const QString &colonna, const QString &percorso, qint64 pezzo);
// Throws RuntimeError (FileNotFound) unless the path names a readable file.
void verificaLeggibile(const QString &percorso);

// Every column of the current row but the content and the icons, as a read gives them:
// empty texts and 0 for Nulls, the current moment for a missing date.
void leggiRigaDocumento(dao::Recordset &rs, cDocumento &d);

// The last part of a stored or given name, both separators taken ("\" and "/"); nullopt for
// a name that names no file ("", "." or "..").
std::optional<QString> nomeNudo(const QString &nome);

} // namespace qvr::documenti
