#pragma once
// Making what a job wrote survive a power cut, not only a killed program.
//
// What we rely on of the file system (ext4 in its default data=ordered mode, and any other
// that keeps the same promises):
// - a file's bytes written and not flushed may be lost at a cut, in part or whole, also when
//   the file was renamed meanwhile: a rename is no barrier for the renamed file's data, and a
//   file that got its name by a rename can come back empty;
// - a file's flush (fsync) keeps its bytes and size, not its name: the name lives in its
//   folder, which is flushed on its own;
// - the changes to names (create, rename, remove, new folders) reach the disk in the order
//   they were made, and a folder's flush keeps every one made before it.
// So a file is published only once it and its folder are flushed, and a name is made durable
// (its folder flushed) before what it replaces is removed.
#include <QString>

namespace qvr::fs {

// Flushes a file's bytes, or a folder's entries, to the disk. False when it could not.
bool syncToDisk(const QString &path);
// Flushes the folder that holds `path`, which keeps its name there.
bool syncFolderOf(const QString &path);
// Flushes every file and folder inside `folder`, and the folder itself.
bool syncTree(const QString &folder);
// Makes the folder `folder` and those above it that are missing, and flushes the folder that
// holds each one made, where its name lives. False when a folder could not be made or flushed.
bool makeFoldersDurably(const QString &folder);
// Renames the file `from` to `to`, replacing a file of that name, once `from`'s bytes are on
// the disk; then flushes the folder of `to` (and of `from`, when another). False when the
// flush or the rename failed: the rename is not made when the flush failed.
bool renameDurably(const QString &from, const QString &to);

} // namespace qvr::fs
