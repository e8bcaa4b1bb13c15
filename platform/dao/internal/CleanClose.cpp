#include "platform/dao/internal/CleanClose.h"

#include "platform/dao/CleanCloseLeftovers.h"
#include "platform/dao/DaoError.h"
#include "platform/fs/SyncToDisk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QMutex>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>

namespace qvr::dao::internal::cleanClose {

namespace {
namespace THIS_FILE {

const QString kRecordFile = QStringLiteral(".qvr-chiusure");
const QString kDamageFile = QStringLiteral(".qvr-danni");
// The copy a new record is written to, renamed over the record once written.
const QString kCopySuffix = QStringLiteral("-XXXXXX");

QString recordFileOf(const QString &path, const QString &name = kRecordFile)
{
    return QFileInfo(path).absoluteDir().filePath(name);
}

// One line per file: the stamp (or the finding, in UTF-8) in hexadecimal, a tab, the file's
// bare name.
QMap<QString, QByteArray> load(const QString &recordFile)
{
    QMap<QString, QByteArray> records;
    QFile file(recordFile);
    if (!file.open(QIODevice::ReadOnly))
        return records;
    // A few lines per folder; anything larger is not ours.
    if (file.size() > 1 << 20)
        return records;
    for (const QByteArray &line : file.readAll().split('\n')) {
        const qsizetype tab = line.indexOf('\t');
        if (tab <= 0)
            continue;
        const QByteArray stamp = QByteArray::fromHex(line.left(tab));
        if (!stamp.isEmpty())
            records.insert(QFile::decodeName(line.mid(tab + 1)), stamp);
    }
    return records;
}

// Written beside the old one and renamed over it (`durable`: once on the disk, its folder
// flushed after). 0 when written, else the errno of the step that failed; the record is then as
// it was.
int write(const QString &recordFile, const QMap<QString, QByteArray> &records, bool durable)
{
    QByteArray text;
    for (auto it = records.cbegin(); it != records.cend(); ++it)
        text += it.value().toHex() + '\t' + QFile::encodeName(it.key()) + '\n';
    QTemporaryFile file(recordFile + kCopySuffix);
    file.setAutoRemove(false);
    // The bytes reach the file when it is flushed: a full disk refuses the flush, not the write.
    bool written = file.open() && file.write(text) == text.size() && file.flush();
    int error = written ? 0 : errno;
    const QString temporary = file.fileName();
    file.close();
    if (written) {
        written =
            durable
                ? fs::renameDurably(temporary, recordFile)
                : std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(recordFile).constData()) == 0;
        error = written ? 0 : errno;
    }
    if (!written)
        QFile::remove(temporary);
    return written ? 0 : error != 0 ? error : EIO;
}

// A new record need not wait for the disk: one that a power failure loses, cuts short or leaves
// old matches no file's present state, and so only brings the full check back; a record that
// cannot be written is removed, which does the same. A record taken back from a file found
// damaged, though, must outlast a cut (`durable`): the old one would vouch for the file again,
// and its damage would go unsaid at every opening.
void save(const QString &recordFile, const QMap<QString, QByteArray> &records, bool durable)
{
    if ((records.isEmpty() || write(recordFile, records, durable) != 0) && QFile::remove(recordFile) && durable)
        fs::syncFolderOf(recordFile);
}

} // namespace THIS_FILE
} // namespace

QByteArray recorded(const QString &path)
{
    return THIS_FILE::load(THIS_FILE::recordFileOf(path)).value(QFileInfo(path).fileName());
}

void record(const QString &path, const QByteArray &stamp)
{
    if (stamp.isEmpty())
        return forget(path);
    const QString recordFile = THIS_FILE::recordFileOf(path);
    QMap<QString, QByteArray> records = THIS_FILE::load(recordFile);
    const QString name = QFileInfo(path).fileName();
    if (records.value(name) == stamp)
        return;
    records.insert(name, stamp);
    THIS_FILE::save(recordFile, records, false);
}

void forget(const QString &path, bool durably)
{
    const QString recordFile = THIS_FILE::recordFileOf(path);
    QMap<QString, QByteArray> records = THIS_FILE::load(recordFile);
    if (records.remove(QFileInfo(path).fileName()) > 0)
        THIS_FILE::save(recordFile, records, durably);
}

} // namespace qvr::dao::internal::cleanClose

namespace qvr::dao::internal::damage {

namespace {
namespace THIS_FILE {

// The findings a record could not keep on the disk (a full disk, an I/O error, its name taken),
// by record and file name, for as long as the program runs: every reading of the record sees
// them, and every later writing of the same record takes them to the disk.
struct Waiting
{
    QMutex mutex;
    QHash<QString, QMap<QString, QByteArray>> findings;
};

Waiting &waiting()
{
    static Waiting w;
    return w;
}

// What kept the record off the disk, in the words the person reads.
QString reasonFor(int error, const QString &recordFile)
{
    const QFileInfo info(recordFile);
    if (info.exists() && !info.isFile())
        return QStringLiteral("Al posto del file %1, in cui il programma annota i danni trovati nei file della sua "
                              "cartella, c'è una cartella con lo stesso nome.")
            .arg(info.fileName());
    // A folder on a read-only disk, or one the program may not write into: no fault of the disk.
    if (error == EROFS || error == EACCES || error == EPERM)
        return QStringLiteral("La cartella è di sola lettura.");
    return jetError(error == ENOSPC || error == EDQUOT ? jet::kDiskFull : jet::kDiskIO).description();
}

} // namespace THIS_FILE
} // namespace

QString recorded(const QString &path)
{
    namespace F = cleanClose::THIS_FILE;
    const QString recordFile = F::recordFileOf(path, F::kDamageFile);
    const QString name = QFileInfo(path).fileName();
    THIS_FILE::Waiting &w = THIS_FILE::waiting();
    const QMutexLocker lock(&w.mutex);
    const QMap<QString, QByteArray> waitingHere = w.findings.value(recordFile);
    return QString::fromUtf8(waitingHere.contains(name) ? waitingHere.value(name) : F::load(recordFile).value(name));
}

QString record(const QString &path, const QString &finding)
{
    namespace F = cleanClose::THIS_FILE;
    const QString recordFile = F::recordFileOf(path, F::kDamageFile);
    const QString name = QFileInfo(path).fileName();
    const QByteArray text = finding.isEmpty() ? QByteArrayLiteral("?") : finding.toUtf8();
    THIS_FILE::Waiting &w = THIS_FILE::waiting();
    const QMutexLocker lock(&w.mutex);
    QMap<QString, QByteArray> records = F::load(recordFile);
    if (records.value(name) == text && !w.findings.contains(recordFile))
        return {};
    QMap<QString, QByteArray> &waitingHere = w.findings[recordFile];
    waitingHere.insert(name, text);
    records.insert(waitingHere);
    const int error = F::write(recordFile, records, true);
    if (error != 0)
        return THIS_FILE::reasonFor(error, recordFile);
    w.findings.remove(recordFile);
    return {};
}

void clear(const QString &path)
{
    namespace F = cleanClose::THIS_FILE;
    const QString recordFile = F::recordFileOf(path, F::kDamageFile);
    const QString name = QFileInfo(path).fileName();
    THIS_FILE::Waiting &w = THIS_FILE::waiting();
    const QMutexLocker lock(&w.mutex);
    const auto waitingHere = w.findings.find(recordFile);
    if (waitingHere != w.findings.end() && waitingHere->remove(name) > 0 && waitingHere->isEmpty())
        w.findings.erase(waitingHere);
    QMap<QString, QByteArray> records = F::load(recordFile);
    if (records.remove(name) == 0)
        return;
    records.insert(w.findings.value(recordFile));
    if (records.isEmpty()) {
        QFile::remove(recordFile);
        return;
    }
    // Lost in a power cut, or not written, the old record only brings the full check back once.
    if (F::write(recordFile, records, false) == 0)
        w.findings.remove(recordFile);
}

} // namespace qvr::dao::internal::damage

namespace qvr::dao {

void RemoveCleanCloseLeftovers(const QString &folder)
{
    // The copies are named as QTemporaryFile names them: the record's name and six letters.
    const QString letters =
        QString(internal::cleanClose::THIS_FILE::kCopySuffix).replace(QLatin1Char('X'), QLatin1Char('?'));
    const QDir dir(folder);
    for (const QString &name : dir.entryList({internal::cleanClose::THIS_FILE::kRecordFile + letters,
                                              internal::cleanClose::THIS_FILE::kDamageFile + letters},
                                             QDir::Files | QDir::Hidden | QDir::System))
        QFile::remove(dir.filePath(name));
}

} // namespace qvr::dao
