#include "platform/ini/IniFile.h"

#include "platform/codec/Cp1252.h"
#include "platform/fs/SaveFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <optional>
#include <utility>

namespace qvr::ini {

namespace {
namespace THIS_FILE {

// Lines are looked at through views: a file held for a window's whole state is searched once
// for every key written, and copying each line looked at would cost more than the search.
std::optional<QStringView> sectionName(QStringView line)
{
    qsizetype first = 0;
    while (first < line.size() && line[first].isSpace())
        ++first;
    if (first == line.size() || line[first] != u'[')
        return std::nullopt;
    const QStringView t = line.mid(first).trimmed();
    const qsizetype close = t.indexOf(u']');
    return (close < 0 ? t.mid(1) : t.mid(1, close - 1)).trimmed();
}

// The key of "key=value"; lines without '=' carry no key.
std::optional<QStringView> keyOf(QStringView line)
{
    const qsizetype eq = line.indexOf(u'=');
    if (eq < 0)
        return std::nullopt;
    return line.left(eq).trimmed();
}

QString valueOf(const QString &line)
{
    return line.mid(line.indexOf(u'=') + 1);
}

bool sameName(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Only the blanks around a value go: quotes are part of the value, so a command line such
// as "%wav%" "%mp3%" reads back exactly as it was written.
QString cleanValue(const QString &raw)
{
    return raw.trimmed();
}

// Range [first, end) of the lines that belong to a section, header excluded.
struct SectionRange
{
    qsizetype header = -1;
    qsizetype first = -1;
    qsizetype end = -1;
};

SectionRange findSection(const QStringList &lines, const QString &section)
{
    SectionRange r;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const auto name = sectionName(lines[i]);
        if (!name)
            continue;
        if (r.header >= 0) {
            r.end = i;
            return r;
        }
        if (sameName(*name, section)) {
            r.header = i;
            r.first = i + 1;
        }
    }
    if (r.header >= 0)
        r.end = lines.size();
    return r;
}

qsizetype findKey(const QStringList &lines, const SectionRange &r, const QString &key)
{
    for (qsizetype i = r.first; i < r.end; ++i) {
        const auto k = keyOf(lines[i]);
        if (k && sameName(*k, key))
            return i;
    }
    return -1;
}

std::optional<QString> rawValue(const QStringList &lines, const QString &section, const QString &key)
{
    const SectionRange r = findSection(lines, section);
    if (r.header < 0)
        return std::nullopt;
    const qsizetype i = findKey(lines, r, key);
    if (i < 0)
        return std::nullopt;
    return valueOf(lines[i]);
}

std::function<void(const QString &)> &saveObserver()
{
    static std::function<void(const QString &)> observer;
    return observer;
}

QStringList readLines(const QString &path, bool *usesCrLf)
{
    QFile f(path);
    if (usesCrLf)
        *usesCrLf = true;
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QString text = codec::fromCp1252(f.readAll());
    if (usesCrLf)
        *usesCrLf = text.isEmpty() || text.contains(QLatin1String("\r\n"));
    QStringList lines = text.split(u'\n');
    for (QString &l : lines) {
        if (l.endsWith(u'\r'))
            l.chop(1);
    }
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace THIS_FILE
} // namespace

IniFile::IniFile(QString path)
    : m_path(std::move(path))
{
}

QStringList IniFile::loadLines(bool *usesCrLf) const
{
    if (m_held.depth == 0)
        return THIS_FILE::readLines(m_path, usesCrLf);
    if (!m_held.lines)
        m_held.lines = THIS_FILE::readLines(m_path, &m_held.crlf);
    if (usesCrLf)
        *usesCrLf = m_held.crlf;
    return *m_held.lines;
}

bool IniFile::edit(const std::function<bool(QStringList &lines)> &change)
{
    if (m_held.depth == 0) {
        bool crlf = true;
        QStringList lines = THIS_FILE::readLines(m_path, &crlf);
        return !change(lines) || saveToDisk(lines, crlf);
    }
    // The held copy is changed in place: a copy of it for each write would cost as much as
    // the write's search.
    if (!m_held.lines)
        m_held.lines = THIS_FILE::readLines(m_path, &m_held.crlf);
    m_held.last = {};
    if (change(*m_held.lines))
        m_held.changed = true;
    return true;
}

bool IniFile::saveToDisk(const QStringList &lines, bool useCrLf) const
{
    if (const auto &observer = THIS_FILE::saveObserver())
        observer(m_path);
    QSaveFile f(m_path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    const QString eol = useCrLf ? QStringLiteral("\r\n") : QStringLiteral("\n");
    QString text;
    for (const QString &l : lines)
        text += l + eol;
    f.write(codec::toCp1252(text));
    return fs::commitSaved(f);
}

void IniFile::hold()
{
    ++m_held.depth;
}

bool IniFile::release()
{
    if (m_held.depth == 0 || --m_held.depth > 0)
        return true;
    const Held held = std::exchange(m_held, Held{});
    return !held.changed || saveToDisk(*held.lines, held.crlf);
}

void IniFile::setSaveObserver(std::function<void(const QString &path)> observer)
{
    THIS_FILE::saveObserver() = std::move(observer);
}

QString IniFile::readString(const QString &section, const QString &key,
                            const QString &defaultValue, int bufferSize) const
{
    const auto raw = THIS_FILE::rawValue(loadLines(), section, key);
    QString value;
    if (raw) {
        value = THIS_FILE::cleanValue(*raw);
    } else {
        value = defaultValue;
        while (!value.isEmpty() && value.back().isSpace())
            value.chop(1);
    }
    if (bufferSize > 0 && value.size() > bufferSize - 1)
        value.truncate(bufferSize - 1);
    return value;
}

int IniFile::readInt(const QString &section, const QString &key, int defaultValue) const
{
    const auto raw = THIS_FILE::rawValue(loadLines(), section, key);
    if (!raw)
        return defaultValue;
    const QString v = THIS_FILE::cleanValue(*raw);
    if (v.isEmpty())
        return defaultValue;
    qsizetype i = 0;
    bool negative = false;
    if (v[0] == u'-' || v[0] == u'+') {
        negative = v[0] == u'-';
        ++i;
    }
    long long n = 0;
    for (; i < v.size() && v[i].isDigit(); ++i)
        n = std::min<long long>(n * 10 + v[i].digitValue(), 0xFFFFFFFFLL);
    return static_cast<int>(negative ? -n : n);
}

bool IniFile::isReadable() const
{
    if (!QFileInfo::exists(m_path))
        return true;
    QFile f(m_path);
    return f.open(QIODevice::ReadOnly);
}

bool IniFile::writeString(const QString &section, const QString &key, const QString &value)
{
    const QString line = key + u'=' + value;
    if (appendToLastSection(section, key, line))
        return true;
    bool sectionAdded = false;
    const bool written = edit([&](QStringList &lines) {
        const THIS_FILE::SectionRange r = THIS_FILE::findSection(lines, section);
        if (r.header < 0) {
            lines << u'[' + section + u']' << line;
            sectionAdded = true;
            return true;
        }
        const qsizetype i = THIS_FILE::findKey(lines, r, key);
        if (i >= 0) {
            lines[i] = line;
            return true;
        }
        // After the section's last non-blank line, so blank separators stay between sections.
        qsizetype at = r.end;
        while (at > r.first && lines[at - 1].trimmed().isEmpty())
            --at;
        lines.insert(at, line);
        return true;
    });
    if (m_held.depth > 0 && sectionAdded)
        m_held.last = {true, section, m_held.lines->size() - 2, {key.toCaseFolded()}};
    return written;
}

// A job that writes a held file section after section (a window's whole state) mostly adds a
// key to the section it added last, the file's last one: the key goes at the end without a
// search of the file.
bool IniFile::appendToLastSection(const QString &section, const QString &key, const QString &line)
{
    Held::LastSection &last = m_held.last;
    if (m_held.depth == 0 || !last.valid || !THIS_FILE::sameName(last.name, section))
        return false;
    const QString folded = key.toCaseFolded();
    if (last.keys.contains(folded))
        return false;
    QStringList &lines = *m_held.lines;
    qsizetype at = lines.size();
    while (at > last.header + 1 && lines[at - 1].trimmed().isEmpty())
        --at;
    lines.insert(at, line);
    last.keys.insert(folded);
    m_held.changed = true;
    return true;
}

bool IniFile::deleteKey(const QString &section, const QString &key)
{
    return edit([&](QStringList &lines) {
        const THIS_FILE::SectionRange r = THIS_FILE::findSection(lines, section);
        const qsizetype i = r.header < 0 ? -1 : THIS_FILE::findKey(lines, r, key);
        if (i < 0)
            return false;
        lines.removeAt(i);
        return true;
    });
}

bool IniFile::deleteSection(const QString &section)
{
    return edit([&](QStringList &lines) {
        const THIS_FILE::SectionRange r = THIS_FILE::findSection(lines, section);
        if (r.header < 0)
            return false;
        lines.remove(r.header, r.end - r.header);
        return true;
    });
}

QStringList IniFile::sections() const
{
    QStringList names;
    for (const QString &l : loadLines()) {
        if (const auto name = THIS_FILE::sectionName(l))
            names << name->toString();
    }
    return names;
}

QStringList IniFile::keys(const QString &section) const
{
    QStringList names;
    for (const auto &kv : entries(section))
        names << kv.first;
    return names;
}

QList<QPair<QString, QString>> IniFile::entries(const QString &section) const
{
    const QStringList lines = loadLines();
    const THIS_FILE::SectionRange r = THIS_FILE::findSection(lines, section);
    QList<QPair<QString, QString>> result;
    for (qsizetype i = r.first; r.header >= 0 && i < r.end; ++i) {
        if (const auto key = THIS_FILE::keyOf(lines[i]))
            result.append({key->toString(), THIS_FILE::cleanValue(THIS_FILE::valueOf(lines[i]))});
    }
    return result;
}

} // namespace qvr::ini
