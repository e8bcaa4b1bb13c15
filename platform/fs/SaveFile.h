#pragma once
// A file written whole or not at all under its name, through QSaveFile: its bytes go to a file
// beside it, which takes the name only once everything is written.
#include <QSaveFile>

namespace qvr::fs {

// Ends the writing of `file`: it takes its name when every byte written reached it, else it
// is thrown away and the file of that name stays as it was. False then. (QSaveFile::commit
// alone writes the bytes it still buffers without seeing them refused: a disk with no room
// left would put an empty or cut file in place of the old one.)
bool commitSaved(QSaveFile &file);

} // namespace qvr::fs
