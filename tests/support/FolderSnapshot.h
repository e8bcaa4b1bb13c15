#pragma once
// What a folder holds, byte for byte, for the tests that must find it unchanged after a
// refused or interrupted operation.
#include <QString>
#include <QStringList>

namespace qvr::test {

// Every file and sub-folder under `folder`, hidden ones too, one line each in path order:
// its path relative to `folder` and, for a file, the MD5 digest of its bytes. Two snapshots
// are equal exactly when the folder holds the same names and the same bytes.
QStringList fotografiaCartella(const QString &folder);

} // namespace qvr::test
