#pragma once
// The 7z archives of compression codes 20-29, made and read by the outside 7-Zip program
// "7za": the one in the program folder when it lies there, else the one installed with the
// system. Names reach it as arguments after "--", so no name is ever read as a switch or a
// list file, and with wildcards switched off. Every call waits for the program and throws
// RuntimeError when it is missing or ends with a fatal error.
#include <QString>
#include <QStringList>

namespace qvr {

class SevenZip
{
public:
    // `bassaPriorita`: the program runs at idle priority (the option of the long jobs).
    explicit SevenZip(const QString &cartellaProgramma, bool bassaPriorita = false);

    QString program() const { return m_program; }

    // Adds the files (paths as given, relative to the current folder) to `archive`, creating
    // it; each is stored under its file name. `level` 0 to 9.
    void add(const QString &archive, const QStringList &files, int level) const;
    // The same with the names read from a list file, one per line (UTF-8). The archive and
    // list file names are the program's own ("arch<n>.7z", "lst<n>.lst"): they must not
    // begin with "-" or "@".
    void addFromList(const QString &archive, const QString &listFile, int level) const;

    // Extracts every member of `archive` into `folder` under its bare name, replacing files
    // of the same name. Nothing is written outside `folder`: members are unpacked into a
    // private folder inside it first and only plain files are moved up, so stored paths and
    // links cannot point a write elsewhere. With `maxBytes` >= 0 an archive listing a member
    // larger than that is refused (RuntimeError Overflow) before anything is unpacked: 7-Zip
    // writes each member at the size its archive lists. The private folder is flushed after
    // the moves, so that a flush of `folder` by the caller puts each member's name on the disk
    // (also where a file system keeps a rename only once both its folders are flushed); the
    // members' bytes are not flushed.
    void extract(const QString &archive, const QString &folder, qint64 maxBytes = -1) const;

private:
    void run(const QStringList &arguments, QByteArray *output = nullptr) const;
    // The sizes of the archive's members, as it lists them.
    QList<qint64> memberSizes(const QString &archive) const;

    QString m_program;
    bool m_bassaPriorita = false;
};

} // namespace qvr
