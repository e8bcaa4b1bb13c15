#pragma once
// A document's digest: the MD5 of a file's bytes as 32 lower-case hexadecimal characters.
// Digests stored by older files may be upper-case; they are compared trimmed, ignoring case.
#include <QString>

#include <optional>

namespace qvr::documenti {

// nullopt when the file cannot be read.
std::optional<QString> DigestFile(const QString &percorso);
bool DigestUguali(const QString &a, const QString &b);

} // namespace qvr::documenti
