#pragma once
// What a backed-up file gives back, read as the restore reads it: a 7z archive ("-[l].bkp")
// expanded by 7za, whose members keep the names they are stored under; a zlib file expanded
// under the name its own name carries.
#include <QString>
#include <QStringList>

namespace qvr {

class Compressione;

namespace backup {

// Expands the 7z backed-up file `archivio` into `cartella`, a folder of the caller's, and
// returns the league files and archives it gave there, by name (members of other kinds are
// left beside them). Throws RuntimeError when the archive does not expand whole. The current
// folder is kept.
QStringList Espandi7z(const Compressione &compressione, const QString &archivio, const QString &cartella);

// Whether the backed-up file `archivio` gives back, as a restore expands it, the file `nome`
// with the MD5 digest `digest` and no other league file or archive: the proof a backup asks
// before it takes over, instead of compressing the file anew, an archive its record does not
// know to give the file back (RegistroCartella.h). A 7z archive is
// expanded in a folder made in `cartellaLavoro` and removed afterwards; a zlib file is read
// without writing anything.
bool RestituisceIlFile(const Compressione &compressione, const QString &archivio, const QString &nome,
                       const QString &digest, const QString &cartellaLavoro);

} // namespace backup
} // namespace qvr
