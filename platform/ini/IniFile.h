#pragma once
// Settings files with the rules of Windows profile files: sections and keys are compared
// without regard to case, values come back trimmed and exactly as written, every write goes
// to disk at once (unless the file is held, see hold()), and what a write does not touch
// (other keys, sections, comments, order) stays as it was. Text is Windows-1252.
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>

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

    // For a job that reads or writes many keys of one file (a window's whole state): while
    // the file is held, it is read at most once, every read and write works on that copy, and
    // the last release() writes it once, atomically, when a write changed it. Holds nest.
    // release() is false when the file could not be written. Another IniFile on the same path
    // sees the file as it was until then.
    void hold();
    bool release();

    // Told the path of every file written to disk, for the tests that count a job's writes;
    // an empty function stops it. Not for the program's own use.
    static void setSaveObserver(std::function<void(const QString &path)> observer);

private:
    QStringList loadLines(bool *usesCrLf = nullptr) const;
    // Changes the lines: `change` answers whether it changed them. A change is written at
    // once, or kept in the held copy.
    bool edit(const std::function<bool(QStringList &lines)> &change);
    bool saveToDisk(const QStringList &lines, bool useCrLf) const;

    QString m_path;
    // While held: the file's lines, read at the first use.
    bool appendToLastSection(const QString &section, const QString &key, const QString &line);

    struct Held
    {
        int depth = 0;
        bool changed = false;
        std::optional<QStringList> lines;
        bool crlf = true;
        // The section the last write added at the file's end, with the keys written to it
        // since (case-folded), while no other edit came between.
        struct LastSection
        {
            bool valid = false;
            QString name;
            qsizetype header = -1;
            QSet<QString> keys;
        } last;
    };
    mutable Held m_held;
};

// Holds an IniFile for a scope (see IniFile::hold): the file is written once, when the scope
// ends or at release(), which tells whether it could be.
class IniHold
{
public:
    explicit IniHold(IniFile &file) : m_file(file) { m_file.hold(); }
    ~IniHold() { release(); }
    IniHold(const IniHold &) = delete;
    IniHold &operator=(const IniHold &) = delete;

    bool release() { return !std::exchange(m_holding, false) || m_file.release(); }

private:
    IniFile &m_file;
    bool m_holding = true;
};

} // namespace qvr::ini
