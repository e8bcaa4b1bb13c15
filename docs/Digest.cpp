/*
 * Computes and compares file digests; an empty result from Md5File becomes nullopt, so a failed
 * read cannot equal another failed read.
 */
#include "docs/Digest.h"

#include "platform/fs/Md5File.h"

namespace qvr::documenti {

std::optional<QString> DigestFile(const QString &percorso)
{
    const QString digest = fs::Md5File(percorso);
    if (digest.isEmpty())
        return std::nullopt;
    return digest;
}

bool DigestUguali(const QString &a, const QString &b)
{
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

} // namespace qvr::documenti
