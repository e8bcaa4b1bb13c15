#include "common/Paths.h"

#include "common/RuntimeError.h"
#include "platform/fs/FileNames.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

namespace qvr {

namespace {
namespace THIS_FILE {

// The absolute path that `path` (absolute, or relative to the current folder) names on disk,
// each part taking the spelling it has there.
QString resolvePathCase(const QString &path)
{
    QString p = path;
    p.replace(u'\\', u'/');
    if (!QDir::isAbsolutePath(p))
        p = QDir::currentPath() + u'/' + p;
    return fs::resolvePath(QStringLiteral("/"), QDir::cleanPath(p));
}

bool isSeparator(QChar c)
{
    return c == u'/' || c == u'\\';
}

int lastSeparator(const QString &text)
{
    return std::max(text.lastIndexOf(u'/'), text.lastIndexOf(u'\\'));
}

// The splitting routines read the last character first, so an empty text fails there.
QString trimmedOrThrow(const QString &path)
{
    const QString t = path.trimmed();
    if (t.isEmpty())
        throw RuntimeError::of(RuntimeError::InvalidArgument);
    return t;
}

enum class EntryKind { File, Folder, System };

EntryKind kindOf(const QFileInfo &info)
{
    if (info.isDir())
        return EntryKind::Folder;
    if (info.isFile())
        return EntryKind::File;
    return EntryKind::System;
}

bool isHidden(const QString &name)
{
    return name.startsWith(u'.');
}

// Every entry of `folder`, "." and ".." excepted, in name order ignoring case: the order the
// callers walk a listing in.
QFileInfoList listEntries(const QString &folder)
{
    return QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System
                                          | QDir::NoDotAndDotDot,
                                      QDir::Name | QDir::IgnoreCase);
}

// Splits a pattern with an optional folder part into the folder (resolved against the
// current folder) and the name pattern.
std::pair<QString, QString> splitPattern(const QString &pattern)
{
    const int sep = lastSeparator(pattern);
    if (sep < 0)
        return {QDir::currentPath(), pattern};
    const QString folder = sep == 0 ? QStringLiteral("/") : pattern.left(sep);
    return {resolvePathCase(folder), pattern.mid(sep + 1)};
}

bool fileMatches(const QString &folder, const QString &pattern)
{
    return !listFiles(folder, pattern).isEmpty();
}

// The entry the trimmed path names on disk. A missing path throws as the file system
// reports it: a missing file in an existing folder is "file not found", a missing folder on
// the way "path not found".
QFileInfo existingEntry(const QString &path)
{
    const QString t = path.trimmed();
    if (t.isEmpty())
        throw RuntimeError::of(RuntimeError::PathNotFound);
    const QFileInfo info(resolvePathCase(t));
    if (!info.exists()) {
        const bool folderExists = QFileInfo(info.absolutePath()).isDir();
        throw RuntimeError::of(folderExists ? RuntimeError::FileNotFound : RuntimeError::PathNotFound);
    }
    return info;
}

// Matches name[n..] against pattern[p..].
bool matchFrom(const QString &name, qsizetype n, const QString &pattern, qsizetype p)
{
    while (p < pattern.size()) {
        const QChar pc = pattern.at(p);
        if (pc == u'*') {
            for (qsizetype k = n; k <= name.size(); ++k) {
                if (matchFrom(name, k, pattern, p + 1))
                    return true;
            }
            return false;
        }
        if (pc == u'?') {
            // A run of "?" before "." or the end also matches shorter names ("SPR?????.jpg"
            // matches "SPR1.jpg").
            qsizetype runEnd = p;
            while (runEnd < pattern.size() && pattern.at(runEnd) == u'?')
                ++runEnd;
            const bool mayShrink = runEnd == pattern.size() || pattern.at(runEnd) == u'.';
            if (mayShrink && matchFrom(name, n, pattern, runEnd))
                return true;
            if (n >= name.size())
                return false;
            ++n;
            ++p;
            continue;
        }
        // A final ".*" also matches a name without extension.
        if (pc == u'.' && p + 2 == pattern.size() && pattern.at(p + 1) == u'*' && n == name.size())
            return true;
        if (n >= name.size() || name.at(n).toCaseFolded() != pc.toCaseFolded())
            return false;
        ++n;
        ++p;
    }
    return n == name.size();
}

} // namespace THIS_FILE
} // namespace

QString AggiungiBackslash(const QString &path)
{
    const QString t = path.trimmed();
    if (!t.isEmpty() && THIS_FILE::isSeparator(t.back()))
        return t;
    return t + u'/';
}

QString TerminaConBackslash(const QString &path)
{
    return AggiungiBackslash(path);
}

QString EstraiNomeFile(const QString &path)
{
    const QString t = THIS_FILE::trimmedOrThrow(path);
    const int sep = THIS_FILE::lastSeparator(t);
    return sep < 0 ? t : t.mid(sep + 1).trimmed();
}

QString EstraiCartella(const QString &path)
{
    const QString t = THIS_FILE::trimmedOrThrow(path);
    const int sep = THIS_FILE::lastSeparator(t);
    if (sep < 0)
        return t;
    if (sep == 0)
        return t.left(1);
    return t.left(sep).trimmed();
}

QString EstraiEstensione(const QString &fileName)
{
    const QString t = THIS_FILE::trimmedOrThrow(fileName);
    const int dot = t.lastIndexOf(u'.');
    return dot < 0 ? t : t.mid(dot + 1).trimmed();
}

QString EstraiUnita(const QString &)
{
    return {};
}

QString ElencoDriveCD()
{
    return {};
}

QString NomeFileValido(const QString &text)
{
    QString result = text;
    for (QChar &c : result) {
        if (QStringView(u"*\"'\\/:|?").contains(c))
            c = u'_';
    }
    return result.trimmed();
}

QString FormatNomeFileLega(const QString &name)
{
    const QString t = name.trimmed();
    // "-", the year, "." and a three-letter extension take the last 9 characters.
    constexpr int kTail = 9;
    if (t.size() < kTail)
        return t;
    const QString year = t.mid(t.size() - 8, 4);
    const QString rest = t.left(t.size() - kTail);
    const int dash = rest.lastIndexOf(u'-');
    if (dash < 0)
        return t;
    return rest.left(dash) + QStringLiteral(" [") + rest.mid(dash + 1) + u':' + year + u']';
}

bool IsCartella(const QString &path)
{
    return THIS_FILE::existingEntry(path).isDir();
}

bool EsisteFile(const QString &pattern)
{
    const auto [folder, namePattern] = THIS_FILE::splitPattern(pattern.trimmed());
    return THIS_FILE::fileMatches(folder, namePattern);
}

bool EsisteFileCompleto(const QString &path)
{
    const QString t = path.trimmed();
    if (t.isEmpty())
        return false;
    QString folder = QDir::currentPath();
    if (t.startsWith(u'/')) {
        const QFileInfo info(THIS_FILE::resolvePathCase(t));
        if (!info.exists())
            return false;
        // A folder path looks for its own name inside itself, as entering it would.
        folder = info.isDir() ? info.absoluteFilePath() : info.absolutePath();
    }
    return THIS_FILE::fileMatches(folder, EstraiNomeFile(t));
}

bool EsisteFileInData(const QString &cartellaDati, const QString &name)
{
    const QString dataFolder = THIS_FILE::resolvePathCase(AggiungiBackslash(cartellaDati) + QStringLiteral("DATA"));
    if (!QFileInfo(dataFolder).isDir() && !QDir().mkpath(dataFolder))
        return false;
    return THIS_FILE::fileMatches(dataFolder, name.trimmed());
}

bool EsisteCartella(const QString &name)
{
    const auto [folder, namePattern] = THIS_FILE::splitPattern(name.trimmed());
    if (namePattern.isEmpty())
        return false;
    if (matchesWildcard(QStringLiteral("."), namePattern) || matchesWildcard(QStringLiteral(".."), namePattern))
        return true;
    for (const QFileInfo &info : THIS_FILE::listEntries(folder)) {
        if (info.isDir() && matchesWildcard(info.fileName(), namePattern))
            return true;
    }
    return false;
}

bool EsistePercorso(QString &path)
{
    QString t = path.trimmed();
    if (t.size() > 1 && THIS_FILE::isSeparator(t.back())) {
        t.chop(1);
        path = t;
    }
    if (t.size() == 1 && THIS_FILE::isSeparator(t.front()))
        return true;
    if (!t.startsWith(u'/'))
        return false;
    return QFileInfo(THIS_FILE::resolvePathCase(t)).isDir();
}

bool EsistePercorso(const QString &path)
{
    QString copy = path;
    return EsistePercorso(copy);
}

void CambiaCartella(const QString &path)
{
    const QFileInfo info = THIS_FILE::existingEntry(path);
    const QString folder = info.isDir() ? info.absoluteFilePath() : info.absolutePath();
    if (!QDir::setCurrent(folder))
        throw RuntimeError::of(RuntimeError::PathFileAccess);
}

QString GetNomeFileTemp(QString &prefix)
{
    prefix = prefix.trimmed();
    QTemporaryFile file(AggiungiBackslash(QDir::tempPath()) + prefix.left(3) + QStringLiteral("XXXXXX.tmp"));
    file.setAutoRemove(false);
    if (!file.open())
        throw RuntimeError::of(RuntimeError::PathFileAccess);
    return file.fileName();
}

QString GetNomeFileTemp(const QString &prefix)
{
    QString copy = prefix;
    return GetNomeFileTemp(copy);
}

QStringList listFiles(const QString &folder, const QString &pattern)
{
    QStringList names;
    if (pattern.isEmpty())
        return names;
    for (const QFileInfo &info : THIS_FILE::listEntries(folder)) {
        const QString name = info.fileName();
        if (THIS_FILE::kindOf(info) == THIS_FILE::EntryKind::File && !THIS_FILE::isHidden(name) && matchesWildcard(name, pattern))
            names.append(name);
    }
    return names;
}

bool matchesWildcard(const QString &name, const QString &pattern)
{
    return THIS_FILE::matchFrom(name, 0, pattern, 0);
}

} // namespace qvr
