#pragma once
#include <QString>

namespace qvr::fs {

// The MD5 digest of a file's bytes as 32 lower-case hexadecimal digits; empty when it cannot
// be read.
QString Md5File(const QString &percorso);

// Copies the file `da` to `a` (replaced when there) in one reading, and gives the MD5 digest of
// the bytes written, as Md5File would give it of the copy; empty when the file cannot be read
// or the copy written (a copy begun is removed).
QString CopiaConMd5(const QString &da, const QString &a);

} // namespace qvr::fs
