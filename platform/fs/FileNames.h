#pragma once
// Windows compares file and folder names without regard to case, and the stored texts, the
// shipped files and the program's own spellings rely on it ("DATA" and "data", "QVR.ini" and
// "qvr.ini" are one name). On a case-sensitive file system these helpers find the entry such
// a name means, so every reader and writer lands on the same file.
#include <QString>

#include <optional>

namespace qvr::fs {

// The name on disk of the entry of `folder` that equals `name` ignoring case: `name` itself
// when it exists as written, else the first match in name order, else nullopt.
std::optional<QString> findEntry(const QString &folder, const QString &name);

// `folder` joined with `relative` (parts separated by "/" or "\"), each part taking the
// spelling it has on disk when it exists in another case. From the first part that does not
// exist on, the parts stay as given, so the result also names files still to be created.
QString resolvePath(const QString &folder, const QString &relative);

} // namespace qvr::fs
