#include "platform/dao/FileCheck.h"

#include "platform/dao/DaoError.h"
#include "platform/dao/JetFunctions.h"
#include "platform/dao/LastCommit.h"
#include "platform/dao/internal/CheckRead.h"
#include "platform/dao/internal/CleanClose.h"
#include "platform/dao/internal/FileAsItIs.h"
#include "platform/dao/internal/IndexMend.h"
#include "platform/dao/internal/PlainConnection.h"
#include "platform/dao/internal/TextEncoding.h"
#include "platform/dao/internal/TextOrder.h"

#include <QFile>
#include <QFileInfo>
#include <QtGlobal>

#include <sqlite3.h>

namespace qvr::dao {

namespace {
namespace THIS_FILE {

// The file judged on a connection of its own (its schema read within the engine's bound), its
// lists only when `withSchema`.
// Opens the file on `c` to be judged; empty when it is open, else SQLite's words.
QString openToJudge(internal::PlainConnection &c, const QString &path)
{
    // SQLite leaves out the CHECK constraints of a file it opens for reading only, and its
    // quick check with them: the file is opened for writing, and only read (a WAL beside it is
    // read, never written into it). A journal beside it would be rolled back by the first
    // reading: such a file is opened for reading only, and refused.
    const int mode = QFile::exists(path + QStringLiteral("-journal")) ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
    return c.open(path, mode);
}

FileAsItIs judged(const QString &path, bool withSchema, internal::asItIs::Check check = internal::asItIs::Check::Quick)
{
    FileAsItIs file;
    internal::PlainConnection c;
    file.damage = openToJudge(c, path);
    if (!file.damage.isEmpty())
        return file;
    file.damage = internal::asItIs::damage(c.db(), check, &file.readRefused);
    if (file.damage.isEmpty() && withSchema)
        internal::asItIs::readSchema(c.db(), file, file.damage);
    if (file.damage.isEmpty() && withSchema)
        file.brokenIndex = internal::asItIs::brokenUniqueIndex(c.db(), file);
    return file;
}

} // namespace THIS_FILE
} // namespace

QString QuickCheckAsItIs(const QString &path)
{
    return THIS_FILE::judged(path, false).damage;
}

QString FullCheckAsItIs(const QString &path)
{
    return THIS_FILE::judged(path, false, internal::asItIs::Check::Full).damage;
}

bool IsRefusedRead(const DaoError &error)
{
    return internal::isFaultOutsideTheFile(error);
}

FullCheckJudged JudgeInFullAsItIs(const QString &path)
{
    FullCheckJudged judged;
    internal::PlainConnection c;
    judged.finding = THIS_FILE::openToJudge(c, path);
    if (!judged.finding.isEmpty())
        return judged;
    judged.finding = internal::asItIs::damage(c.db(), internal::asItIs::Check::Full, &judged.readRefused);
    if (judged.finding.isEmpty() || judged.readRefused)
        return judged;
    // Every finding is read only for a file the first one found damaged. A read refused on the
    // way leaves it so: only a judgement read to its end tells it apart.
    try {
        const internal::indexMend::Judgement all = internal::indexMend::judge(c.db(), QStringLiteral("main"));
        judged.otherOrderOnly = all.damage.isEmpty() && all.outOfStep.isEmpty() && !all.otherOrder.isEmpty();
    } catch (const DaoError &e) {
        qWarning("%s: not judged in full: %s", qPrintable(path), qPrintable(e.description()));
    }
    return judged;
}

bool InOtherTextEncoding(const QString &path)
{
    return internal::textEncoding::needsConversion(path);
}

bool RewrittenAtOpening(const QString &path)
{
    if (internal::textEncoding::needsConversion(path))
        return true;
    // The engine keeps its files in the rollback journal's mode, which a commit across the
    // league and its archive needs.
    if (!QFileInfo::exists(path + QStringLiteral("-journal")) && ReadThroughWal(path))
        return true;
    const std::optional<int> order = internal::textOrder::recordedVersionAsItIs(path);
    return order && *order != kTextOrderVersion;
}

FileAsItIs CheckAsItIs(const QString &path)
{
    return THIS_FILE::judged(path, true);
}

QString MarkDamagedAsItIs(const QString &path, const QString &finding)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    const QString notKept = internal::damage::record(absolute, finding);
    internal::cleanClose::forget(absolute, true);
    return notKept;
}

QString RecordedDamage(const QString &path)
{
    return internal::damage::recorded(QFileInfo(path).absoluteFilePath());
}

void MarkWholeAsItIs(const QString &path)
{
    internal::damage::clear(QFileInfo(path).absoluteFilePath());
}

} // namespace qvr::dao
