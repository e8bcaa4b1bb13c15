#pragma once
// A file written whole or not at all under its name, through QSaveFile: its bytes go to a file
// beside it, which takes the name only once everything is written.
#include <QByteArray>
#include <QSaveFile>

namespace qvr::fs {

// Ends the writing of `file`: it takes its name when every byte written reached it, else it
// is thrown away and the file of that name stays as it was. False then. (QSaveFile::commit
// alone writes the bytes it still buffers without seeing them refused: a disk with no room
// left would put an empty or cut file in place of the old one.)
bool commitSaved(QSaveFile &file);

// Writes `bytes` into a file beside `path`, which takes the name only once its bytes are on the
// disk, its folder flushed after (renameDurably): a power cut leaves the old file or the new
// one. False when a write, a flush or the rename failed; the file beside is gone then, and the
// old one replaced only where the folder's flush alone failed.
bool saveDurably(const QString &path, const QByteArray &bytes);

} // namespace qvr::fs
