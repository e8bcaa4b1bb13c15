#include "common/SevenZip.h"

#include "common/RuntimeError.h"
#include "platform/fs/ProgramFolderReaders.h"
#include "platform/fs/SyncToDisk.h"
#include "platform/shell/Shell.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <limits>

namespace qvr {

namespace {
namespace THIS_FILE {

const fs::FileFuoriElenco k7za{"7za", "the archiver, when one lies beside the program (SevenZip, common/SevenZip.cpp)"};

// 7za's exit codes from 2 on are fatal errors (1 is a warning, the archive is made).
constexpr int kFatalExitCode = 2;

QString levelSwitch(int level)
{
    return QStringLiteral("-mx=") + QString::number(level);
}

} // namespace THIS_FILE
} // namespace

SevenZip::SevenZip(const QString &cartellaProgramma, bool bassaPriorita)
    : m_bassaPriorita(bassaPriorita)
{
    const QString local = THIS_FILE::k7za.in(cartellaProgramma);
    m_program = shell::programExists(local) ? local : QStringLiteral("7za");
}

void SevenZip::run(const QStringList &arguments, QByteArray *output) const
{
    const shell::RunResult r = shell::runAndWait(m_program, arguments, {}, -1,
                                                 m_bassaPriorita ? shell::Priority::Idle : shell::Priority::Normal,
                                                 output != nullptr, shell::Lifetime::EndsWithCaller);
    if (output)
        *output = r.output;
    if (!r.started)
        throw RuntimeError(RuntimeError::FileNotFound,
                           QStringLiteral("Impossibile avviare il programma di compressione 7za: ") + r.error);
    if (!r.finished || r.exitCode >= THIS_FILE::kFatalExitCode)
        throw RuntimeError(RuntimeError::PathFileAccess,
                           QStringLiteral("Il programma di compressione 7za non ha completato l'operazione (codice ")
                               + QString::number(r.exitCode) + u')');
}

void SevenZip::add(const QString &archive, const QStringList &files, int level) const
{
    // Without names 7za would take the whole current folder.
    if (files.isEmpty())
        throw RuntimeError::of(RuntimeError::FileNotFound);
    run(QStringList{QStringLiteral("a"), THIS_FILE::levelSwitch(level), QStringLiteral("-spd"), QStringLiteral("--"), archive}
        + files);
}

void SevenZip::addFromList(const QString &archive, const QString &listFile, int level) const
{
    // "--" would make 7za read "@list" as a name; both names are the caller's own.
    run({QStringLiteral("a"), THIS_FILE::levelSwitch(level), QStringLiteral("-spd"), QStringLiteral("-scsUTF-8"), archive,
         u'@' + listFile});
}

QList<qint64> SevenZip::memberSizes(const QString &archive) const
{
    QByteArray listing;
    run({QStringLiteral("l"), QStringLiteral("-slt"), QStringLiteral("-p"), QStringLiteral("--"),
         QFileInfo(archive).absoluteFilePath()},
        &listing);
    // The members follow the line of dashes; each has its "Size = n" line.
    QList<qint64> sizes;
    const qsizetype members = listing.indexOf("\n----------");
    if (members < 0)
        return sizes;
    for (const QByteArray &line : listing.mid(members).split('\n')) {
        const QByteArray t = line.trimmed();
        if (t.startsWith("Size = ")) {
            bool ok = false;
            const qint64 size = t.mid(7).toLongLong(&ok);
            // A size that does not read counts as too large.
            sizes << (ok ? size : std::numeric_limits<qint64>::max());
        }
    }
    return sizes;
}

void SevenZip::extract(const QString &archive, const QString &folder, qint64 maxBytes) const
{
    if (maxBytes >= 0)
        for (const qint64 size : memberSizes(archive))
            if (size > maxBytes)
                throw RuntimeError::of(RuntimeError::Overflow);
    QTemporaryDir staging(QDir(folder).filePath(QStringLiteral(".qvr7z-XXXXXX")));
    if (!staging.isValid())
        throw RuntimeError::of(RuntimeError::PathFileAccess);
    // "-p" with no password: an encrypted archive fails at once instead of waiting for input.
    run({QStringLiteral("e"), QStringLiteral("-y"), QStringLiteral("-p"), QStringLiteral("-o") + staging.path(),
         QStringLiteral("--"), QFileInfo(archive).absoluteFilePath()});

    QDirIterator it(staging.path(), QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo member(it.next());
        if (member.isSymLink() || !member.isFile())
            continue;
        const QString target = QDir(folder).filePath(member.fileName());
        // rename() replaces a file, or a link, of that name without following it.
        if (QFileInfo(target).isDir()
            || std::rename(QFile::encodeName(member.absoluteFilePath()).constData(),
                           QFile::encodeName(target).constData()) != 0)
            throw RuntimeError::of(RuntimeError::PathFileAccess);
    }
    // A move is on the disk only once both folders are: the private one goes now, `folder` is
    // the caller's to flush.
    if (!fs::syncToDisk(staging.path()))
        throw RuntimeError::of(RuntimeError::PathFileAccess);
}

} // namespace qvr
