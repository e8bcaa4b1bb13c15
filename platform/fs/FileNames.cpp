/*
 * Finds names on disk without regard to case; resolvePath walks a path part by part, asking
 * findEntry for each spelling while the folders exist.
 */
#include "platform/fs/FileNames.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace qvr::fs {

std::optional<QString> findEntry(const QString &folder, const QString &name)
{
    // Joined to the folder, an empty name would give the folder itself, which exists, and pass for
    // an entry.
    if (name.isEmpty())
        return std::nullopt;
    const QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
    if (QFileInfo::exists(dir.filePath(name)))
        return name;
    const QStringList entries = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                  | QDir::NoDotAndDotDot,
                                              QDir::Name);
    for (const QString &entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return std::nullopt;
}

QString resolvePath(const QString &folder, const QString &relative)
{
    static const QRegularExpression separators(QStringLiteral("[/\\\\]+"));
    const QStringList parts = relative.split(separators, Qt::SkipEmptyParts);
    QString path = folder;
    bool onDisk = QFileInfo(folder).isDir();
    for (const QString &part : parts) {
        QString name = part;
        // Once a part is missing or is no folder, the rest is appended unsearched: with only
        // "DATA" in "/srv", "data\new/Sub" gives "/srv/DATA/new/Sub".
        if (onDisk) {
            if (const auto found = findEntry(path, part))
                name = *found;
            else
                onDisk = false;
        }
        if (!path.isEmpty() && !path.endsWith(u'/'))
            path += u'/';
        path += name;
        onDisk = onDisk && QFileInfo(path).isDir();
    }
    return path;
}

} // namespace qvr::fs
