#pragma once
#include <QString>

namespace qvr::fs {

// The MD5 digest of a file's bytes as 32 lower-case hexadecimal digits; empty when it cannot
// be read.
QString Md5File(const QString &percorso);

} // namespace qvr::fs
