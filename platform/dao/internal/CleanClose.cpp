#include "platform/dao/internal/CleanClose.h"

#include "platform/dao/CleanCloseLeftovers.h"
#include "platform/fs/SyncToDisk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryFile>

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

// Written beside the old one and renamed over it. A new record need not wait for the disk: one
// that a power failure loses, cuts short or leaves old matches no file's present state, and so
// only brings the full check back; a record that cannot be written does the same. A record taken
// back from a file found damaged, though, must outlast a cut (`durable`): the old one would
// vouch for the file again, and its damage would go unsaid at every opening.
void save(const QString &recordFile, const QMap<QString, QByteArray> &records, bool durable)
{
    const auto removed = [&] { return QFile::remove(recordFile) && (!durable || fs::syncFolderOf(recordFile)); };
    if (records.isEmpty()) {
        removed();
        return;
    }
    QByteArray text;
    for (auto it = records.cbegin(); it != records.cend(); ++it)
        text += it.value().toHex() + '\t' + QFile::encodeName(it.key()) + '\n';
    QTemporaryFile file(recordFile + kCopySuffix);
    file.setAutoRemove(false);
    bool written = file.open() && file.write(text) == text.size();
    const QString temporary = file.fileName();
    file.close();
    if (written && durable)
        written = fs::renameDurably(temporary, recordFile);
    else if (written)
        written = std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(recordFile).constData()) == 0;
    if (!written) {
        QFile::remove(temporary);
        removed();
    }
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

QString recorded(const QString &path)
{
    namespace F = cleanClose::THIS_FILE;
    return QString::fromUtf8(F::load(F::recordFileOf(path, F::kDamageFile)).value(QFileInfo(path).fileName()));
}

void record(const QString &path, const QString &finding)
{
    namespace F = cleanClose::THIS_FILE;
    const QString recordFile = F::recordFileOf(path, F::kDamageFile);
    QMap<QString, QByteArray> records = F::load(recordFile);
    const QString name = QFileInfo(path).fileName();
    const QByteArray text = finding.isEmpty() ? QByteArrayLiteral("?") : finding.toUtf8();
    if (records.value(name) == text)
        return;
    records.insert(name, text);
    F::save(recordFile, records, true);
}

void clear(const QString &path)
{
    namespace F = cleanClose::THIS_FILE;
    const QString recordFile = F::recordFileOf(path, F::kDamageFile);
    QMap<QString, QByteArray> records = F::load(recordFile);
    // Lost in a power cut, it only brings the full check back once.
    if (records.remove(QFileInfo(path).fileName()) > 0)
        F::save(recordFile, records, false);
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
