#pragma once
// What a path reaches on disk, whatever the path says: a file offered by name (an archive of
// DATA, another league's file) is opened only when it is a plain file, and is recognised as
// a file already open however it is reached.
#include <QString>

namespace qvr::fs {

// True when `path` reaches a regular file, following symbolic links: not a folder, a FIFO, a
// socket or a device (a reader would hang on a FIFO for ever).
bool isRegularFile(const QString &path);

// True when the two paths reach one file: the same path written differently, a symbolic link
// to the other or a hard link of it. False when either does not exist.
bool sameFile(const QString &a, const QString &b);

} // namespace qvr::fs
