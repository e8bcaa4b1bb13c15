#pragma once
// Settings files with the rules of Windows profile files: sections and keys are compared
// without regard to case, values come back trimmed and exactly as written, every write goes
// to disk at once, and what a write does not touch (other keys, sections, comments, order)
// stays as it was. Text is Windows-1252.
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace qvr::ini {

class IniFile
{
public:
    // The buffer most readers pass: 255 characters come back at most.
    static constexpr int kDefaultBuffer = 256;

    explicit IniFile(QString path);

    const QString &path() const { return m_path; }

    // The value of the key, blanks cut at both ends (quotes are kept as written);
    // `defaultValue` (trailing blanks cut) when the file, section or key is missing.
    // At most `bufferSize - 1` characters come back, as through a fixed read buffer.
    QString readString(const QString &section, const QString &key,
                       const QString &defaultValue = {}, int bufferSize = kDefaultBuffer) const;

    // The profile service's integer read: an optional sign and the leading digits of the
    // value; 0 when the value does not start with a number; `defaultValue` when the key is
    // missing or empty.
    int readInt(const QString &section, const QString &key, int defaultValue) const;

    bool hasKey(const QString &section, const QString &key) const;

    // False when the file exists but cannot be read (no rights, a folder in its place): its
    // reads then give their defaults, as for a missing file, which is no error.
    bool isReadable() const;

    // Writes "key=value", replacing the key's line or adding it at the end of its section
    // (the section is added at the end of the file when missing). Returns false when the
    // file cannot be written; callers that ignore write failures may ignore the result.
    bool writeString(const QString &section, const QString &key, const QString &value);
    bool deleteKey(const QString &section, const QString &key);
    bool deleteSection(const QString &section);

    QStringList sections() const;
    QStringList keys(const QString &section) const;
    // Key/value pairs of a section in file order, values trimmed as by readString.
    QList<QPair<QString, QString>> entries(const QString &section) const;

private:
    QStringList loadLines(bool *usesCrLf = nullptr) const;
    bool saveLines(const QStringList &lines, bool useCrLf) const;

    QString m_path;
};

} // namespace qvr::ini
