#include "platform/ini/IniFile.h"

#include "platform/codec/Cp1252.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <optional>

namespace qvr::ini {

namespace {

std::optional<QString> sectionName(const QString &line)
{
    const QString t = line.trimmed();
    if (!t.startsWith(u'['))
        return std::nullopt;
    const qsizetype close = t.indexOf(u']');
    return (close < 0 ? t.mid(1) : t.mid(1, close - 1)).trimmed();
}

// Splits "key=value"; lines without '=' carry no key.
std::optional<QPair<QString, QString>> keyValue(const QString &line)
{
    const qsizetype eq = line.indexOf(u'=');
    if (eq < 0)
        return std::nullopt;
    return QPair<QString, QString>(line.left(eq).trimmed(), line.mid(eq + 1));
}

bool sameName(const QString &a, const QString &b)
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
        const auto kv = keyValue(lines[i]);
        if (kv && sameName(kv->first, key))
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
    return keyValue(lines[i])->second;
}

} // namespace

IniFile::IniFile(QString path)
    : m_path(std::move(path))
{
}

QStringList IniFile::loadLines(bool *usesCrLf) const
{
    QFile f(m_path);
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

bool IniFile::saveLines(const QStringList &lines, bool useCrLf) const
{
    QSaveFile f(m_path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    const QString eol = useCrLf ? QStringLiteral("\r\n") : QStringLiteral("\n");
    QString text;
    for (const QString &l : lines)
        text += l + eol;
    f.write(codec::toCp1252(text));
    return f.commit();
}

QString IniFile::readString(const QString &section, const QString &key,
                            const QString &defaultValue, int bufferSize) const
{
    const auto raw = rawValue(loadLines(), section, key);
    QString value;
    if (raw) {
        value = cleanValue(*raw);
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
    const auto raw = rawValue(loadLines(), section, key);
    if (!raw)
        return defaultValue;
    const QString v = cleanValue(*raw);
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

bool IniFile::hasKey(const QString &section, const QString &key) const
{
    return rawValue(loadLines(), section, key).has_value();
}

bool IniFile::writeString(const QString &section, const QString &key, const QString &value)
{
    bool crlf = true;
    QStringList lines = loadLines(&crlf);
    const QString line = key + u'=' + value;
    const SectionRange r = findSection(lines, section);
    if (r.header < 0) {
        lines << u'[' + section + u']' << line;
        return saveLines(lines, crlf);
    }
    const qsizetype i = findKey(lines, r, key);
    if (i >= 0) {
        lines[i] = line;
    } else {
        // After the section's last non-blank line, so blank separators stay between sections.
        qsizetype at = r.end;
        while (at > r.first && lines[at - 1].trimmed().isEmpty())
            --at;
        lines.insert(at, line);
    }
    return saveLines(lines, crlf);
}

bool IniFile::deleteKey(const QString &section, const QString &key)
{
    bool crlf = true;
    QStringList lines = loadLines(&crlf);
    const SectionRange r = findSection(lines, section);
    if (r.header < 0)
        return true;
    const qsizetype i = findKey(lines, r, key);
    if (i < 0)
        return true;
    lines.removeAt(i);
    return saveLines(lines, crlf);
}

bool IniFile::deleteSection(const QString &section)
{
    bool crlf = true;
    QStringList lines = loadLines(&crlf);
    const SectionRange r = findSection(lines, section);
    if (r.header < 0)
        return true;
    lines.remove(r.header, r.end - r.header);
    return saveLines(lines, crlf);
}

QStringList IniFile::sections() const
{
    QStringList names;
    for (const QString &l : loadLines()) {
        if (const auto name = sectionName(l))
            names << *name;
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
    const SectionRange r = findSection(lines, section);
    QList<QPair<QString, QString>> result;
    for (qsizetype i = r.first; r.header >= 0 && i < r.end; ++i) {
        if (const auto kv = keyValue(lines[i]))
            result.append({kv->first, cleanValue(kv->second)});
    }
    return result;
}

} // namespace qvr::ini
