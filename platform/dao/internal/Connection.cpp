#include "platform/dao/internal/Connection.h"

#include "platform/dao/internal/CheckRead.h"
#include "platform/dao/internal/CleanClose.h"
#include "platform/dao/internal/IndexMend.h"
#include "platform/dao/internal/FileStructure.h"
#include "platform/dao/internal/SchemaReadBound.h"
#include "platform/dao/internal/StoredSchema.h"
#include "platform/dao/internal/TextEncoding.h"
#include "platform/dao/internal/TextOrder.h"

#include "platform/dao/FileStamp.h"
#include "platform/dao/JetFunctions.h"
#include "platform/dao/JetSql.h"
#include "platform/dao/LastCommit.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace qvr::dao::internal {

namespace {
namespace THIS_FILE {

int g_scratchCounter = 0;
constexpr int kMaxCachedStatements = 400;
// A league is two files; parking more would only hold files open.
constexpr int kMaxParkedFiles = 2;

QString fromUtf16(const void *p)
{
    return p ? QString::fromUtf16(static_cast<const char16_t *>(p)) : QString();
}

// SQLite reads UTF-16 by pairs: a lone surrogate would swallow the unit after it (a closing
// quote, say) and change what the text means. Every text handed to SQLite goes through here.
QString wellFormed(const QString &text)
{
    if (QStringView(text).isValidUtf16())
        return text;
    QString repaired = text;
    for (qsizetype i = 0; i < repaired.size(); ++i) {
        const QChar c = repaired.at(i);
        if (c.isHighSurrogate() && i + 1 < repaired.size() && repaired.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            repaired[i] = QChar::ReplacementCharacter;
    }
    return repaired;
}

// SQL text goes to SQLite with its length: SQLite would stop reading at a NUL, so a NUL that
// reached the text (only inside a literal can one) is refused rather than cut the statement.
void checkNoNul(const QString &sql, const QString &callerText)
{
    if (sql.contains(QChar(u'\0')))
        throw jetError(jet::kSyntaxError, callerText);
}

} // namespace THIS_FILE
} // namespace

int jetTypeFromDeclaration(const char *decl)
{
    if (!decl)
        return 0;
    switch (decl[0]) {
    case 'B':
        return qstrcmp(decl, "BOOLEAN") == 0 ? dbBoolean : qstrcmp(decl, "BLOB") == 0 ? dbLongBinary : 0;
    case 'T':
        return qstrcmp(decl, "TINYINT") == 0 ? dbByte : 0;
    case 'S':
        return qstrcmp(decl, "SMALLINT") == 0 ? dbInteger : 0;
    case 'I':
        return qstrcmp(decl, "INTEGER") == 0 ? dbLong : 0;
    case 'C':
        return qstrcmp(decl, "CURRENCY") == 0 ? dbCurrency : 0;
    case 'F':
        return qstrcmp(decl, "FLOAT") == 0 ? dbSingle : 0;
    case 'D':
        return qstrcmp(decl, "DOUBLE") == 0 ? dbDouble : qstrcmp(decl, "DATETIME") == 0 ? dbDate : 0;
    case 'V':
        return qstrncmp(decl, "VARCHAR", 7) == 0 ? dbText : 0;
    case 'L':
        return qstrcmp(decl, "LONGTEXT") == 0 ? dbMemo : 0;
    default:
        return 0;
    }
}

// ---------------------------------------------------------------- Statement

Statement::Statement(Connection *conn, sqlite3_stmt *stmt, bool cached)
    : m_conn(conn), m_stmt(stmt), m_cached(cached)
{
}

Statement::Statement(Statement &&other) noexcept
    : m_conn(other.m_conn), m_stmt(other.m_stmt), m_cached(other.m_cached)
{
    other.m_stmt = nullptr;
}

Statement &Statement::operator=(Statement &&other) noexcept
{
    if (this != &other) {
        release();
        m_conn = other.m_conn;
        m_stmt = other.m_stmt;
        m_cached = other.m_cached;
        other.m_stmt = nullptr;
    }
    return *this;
}

Statement::~Statement()
{
    release();
}

void Statement::release()
{
    if (!m_stmt)
        return;
    if (m_cached) {
        m_conn->giveBack(m_stmt);
    } else {
        sqlite3_finalize(m_stmt);
    }
    m_stmt = nullptr;
}

void Statement::bind(int index1, const Variant &v)
{
    int rc = SQLITE_OK;
    switch (v.kind()) {
    case Variant::Kind::Null:
        rc = sqlite3_bind_null(m_stmt, index1);
        break;
    case Variant::Kind::Boolean:
    case Variant::Kind::Integer:
        rc = sqlite3_bind_int64(m_stmt, index1, v.toLongLong());
        break;
    case Variant::Kind::Double:
    case Variant::Kind::Currency:
    case Variant::Kind::Date:
        rc = sqlite3_bind_double(m_stmt, index1, v.toDouble());
        break;
    case Variant::Kind::Text:
        bindText(index1, v.toString());
        return;
    case Variant::Kind::Binary: {
        const QByteArray b = v.toByteArray();
        rc = sqlite3_bind_blob64(m_stmt, index1, b.constData(), sqlite3_uint64(b.size()), SQLITE_TRANSIENT);
        break;
    }
    }
    if (rc != SQLITE_OK)
        m_conn->fail(rc);
}

void Statement::bindText(int index1, const QString &text)
{
    const QString s = THIS_FILE::wellFormed(text);
    // An empty QString may have no data pointer; SQLite would then bind Null.
    static const char16_t empty[1] = {0};
    const void *data = s.isEmpty() ? static_cast<const void *>(empty) : static_cast<const void *>(s.utf16());
    const int rc = sqlite3_bind_text16(m_stmt, index1, data, int(s.size() * 2), SQLITE_TRANSIENT);
    if (rc != SQLITE_OK)
        m_conn->fail(rc);
}

void Statement::bindInt(int index1, qint64 i)
{
    const int rc = sqlite3_bind_int64(m_stmt, index1, i);
    if (rc != SQLITE_OK)
        m_conn->fail(rc);
}

int Statement::parameterCount() const
{
    return sqlite3_bind_parameter_count(m_stmt);
}

bool Statement::step()
{
    if (m_conn->transactionEnded() && !sqlite3_stmt_readonly(m_stmt))
        m_conn->refuseWritesOnceEnded();
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW) {
        ++m_conn->m_rowsRead;
        return true;
    }
    if (rc == SQLITE_DONE)
        return false;
    const DaoError e = m_conn->error(rc);
    sqlite3_reset(m_stmt);
    throw e;
}

int Statement::changes() const
{
    return sqlite3_changes(m_conn->db());
}

int Statement::columnCount() const
{
    return sqlite3_column_count(m_stmt);
}

QString Statement::columnName(int i) const
{
    return THIS_FILE::fromUtf16(sqlite3_column_name16(m_stmt, i));
}

int Statement::declaredType(int i) const
{
    return jetTypeFromDeclaration(sqlite3_column_decltype(m_stmt, i));
}

bool Statement::isNull(int i) const
{
    return sqlite3_column_type(m_stmt, i) == SQLITE_NULL;
}

qint64 Statement::int64(int i) const
{
    return sqlite3_column_int64(m_stmt, i);
}

namespace {
namespace THIS_FILE {

// A column's text as the database holds it (UTF-16, the encoding the connection gives every
// file), copied once into the QString.
QString textOf(sqlite3_value *v)
{
    const void *p = sqlite3_value_text16(v);
    const int bytes = sqlite3_value_bytes16(v);
    return p ? QString(static_cast<const QChar *>(p), bytes / 2) : QString();
}

QByteArray bytesOf(sqlite3_value *v)
{
    const void *p = sqlite3_value_blob(v);
    const int bytes = sqlite3_value_bytes(v);
    return p ? QByteArray(static_cast<const char *>(p), bytes) : QByteArray();
}

} // namespace THIS_FILE
} // namespace

QString Statement::text(int i) const
{
    return THIS_FILE::textOf(sqlite3_column_value(m_stmt, i));
}

Variant Statement::value(int i, int jetType) const
{
    // One call into the statement per value; the value's own accessors need no lock on this
    // connection (opened without SQLite's mutex, used by one thread at a time).
    return valueOf(sqlite3_column_value(m_stmt, i), jetType);
}

Variant Statement::valueOf(sqlite3_value *v, int jetType)
{
    const int storage = sqlite3_value_type(v);
    if (storage == SQLITE_NULL)
        return {};
    switch (jetType) {
    case dbBoolean:
        return Variant(storage == SQLITE_TEXT ? Variant(THIS_FILE::textOf(v)).toBool() : sqlite3_value_double(v) != 0);
    case dbByte:
    case dbInteger:
    case dbLong:
        if (storage == SQLITE_INTEGER)
            return Variant(qint64(sqlite3_value_int64(v)));
        // What no whole number holds (bytes, a text that is no number, a double past 64 bits:
        // only something else writes one into a whole-number column) stays as it is stored,
        // rather than pass for a number that was never stored.
        if (storage == SQLITE_BLOB)
            return Variant(THIS_FILE::bytesOf(v));
        if (storage == SQLITE_TEXT) {
            Variant text(THIS_FILE::textOf(v));
            return text.readsAsNumber() ? Variant(text.toLongLong()) : text;
        }
        if (const double real = sqlite3_value_double(v); std::fabs(real) < 0x1p63)
            return Variant(roundHalfEven(real));
        return Variant(sqlite3_value_double(v));
    case dbCurrency:
        return Variant::fromCurrency(sqlite3_value_double(v));
    case dbSingle:
    case dbDouble:
        return Variant(storage == SQLITE_TEXT ? Variant(THIS_FILE::textOf(v)).toDouble() : sqlite3_value_double(v));
    case dbDate:
        return Variant::fromOleDate(storage == SQLITE_TEXT ? Variant(THIS_FILE::textOf(v)).toOleDate() : sqlite3_value_double(v));
    case dbText:
    case dbMemo:
        return Variant(THIS_FILE::textOf(v));
    case dbLongBinary:
        return Variant(THIS_FILE::bytesOf(v));
    default:
        break;
    }
    switch (storage) {
    case SQLITE_INTEGER:
        return Variant(qint64(sqlite3_value_int64(v)));
    case SQLITE_FLOAT:
        return Variant(sqlite3_value_double(v));
    case SQLITE_TEXT:
        return Variant(THIS_FILE::textOf(v));
    default:
        return Variant(THIS_FILE::bytesOf(v));
    }
}

void Statement::reset()
{
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
}

// ---------------------------------------------------------------- Connection

namespace {
namespace THIS_FILE {

// A super-journal ("<scratch>-mj...") lists the journals of the files a commit spanned. While
// one of them is still there, that file has a commit to roll back, which needs the
// super-journal: SQLite removes it itself once the last of them is rolled back.
bool superJournalStillNeeded(const QString &path)
{
    if (!QFileInfo(path).isReadable())
        return true;
    const QStringList journals = JournalsListedBy(path);
    return std::any_of(journals.cbegin(), journals.cend(),
                       [](const QString &journal) { return QFileInfo::exists(journal); });
}

// Scratch files (with their journal and super-journals) that a program which ended without
// closing its workspaces left behind. Returns the super-journals kept because a journal they
// list is still there.
QStringList removeStaleScratchFiles(const QString &dir)
{
    const QStringList names = QDir(dir).entryList({QStringLiteral(".qvr-*.ws"), QStringLiteral(".qvr-*.ws-journal"),
                                                   QStringLiteral(".qvr-*.ws-mj*")},
                                                  QDir::Files | QDir::Hidden);
    QStringList kept;
    for (const QString &name : names) {
        const QString pid = name.section(QLatin1Char('-'), 1, 1);
        if (pid.isEmpty() || QFileInfo::exists(QStringLiteral("/proc/") + pid))
            continue;
        const QString path = QDir(dir).filePath(name);
        if (name.contains(QLatin1String(".ws-mj")) && superJournalStillNeeded(path)) {
            kept << path;
            continue;
        }
        QFile::remove(path);
    }
    return kept;
}

QString quickCheckSql(const QString &alias)
{
    return QStringLiteral("PRAGMA %1.quick_check(1)").arg(quoteId(alias));
}

// SQLite's quick check of one attached file: its first finding, empty when it finds nothing
// wrong. (SQLite compiles a check anew at every run: there is nothing to keep prepared.)
QString runQuickCheck(sqlite3 *db, const QString &alias)
{
    sqlite3_stmt *stmt = nullptr;
    const QString sql = quickCheckSql(alias);
    QString result;
    bool ran = false;
    if (sqlite3_prepare16_v2(db, sql.utf16(), int(sql.size() * 2), &stmt, nullptr) != SQLITE_OK) {
        result = fromUtf16(sqlite3_errmsg16(db));
    } else if (sqlite3_step(stmt) == SQLITE_ROW) {
        result = fromUtf16(sqlite3_column_text16(stmt, 0));
        ran = true;
    } else {
        result = fromUtf16(sqlite3_errmsg16(db));
    }
    sqlite3_finalize(stmt);
    if (!ran)
        throwIfTheCheckCouldNotRead(db);
    throwIfAFindingIsAReadRefused(result);
    return result == QLatin1String("ok") ? QString() : result;
}

// A 64-bit digest of every byte of a file, read a megabyte at a time; none when the file
// cannot be read.
std::optional<size_t> contentDigest(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray block(1 << 20, Qt::Uninitialized);
    size_t digest = 0;
    for (;;) {
        const qint64 read = file.read(block.data(), block.size());
        if (read < 0)
            return std::nullopt;
        if (read == 0)
            return digest;
        digest = qHashBits(block.constData(), size_t(read), digest);
    }
}

} // namespace THIS_FILE
} // namespace

Connection::Connection() = default;

Connection::~Connection()
{
    clearStatementCache();
    // Files still open at the end: closed cleanly unless a transaction is left open, which
    // closing the connection rolls back.
    QList<std::shared_ptr<FileState>> closing;
    if (m_depth == 0)
        closing = m_files;
    if (m_db)
        sqlite3_close_v2(m_db);
    for (const auto &file : closing)
        recordCleanClose(*file, FileStamp(file->path));
    if (!m_scratchPath.isEmpty()) {
        QFile::remove(m_scratchPath);
        QFile::remove(m_scratchPath + QStringLiteral("-journal"));
    }
}

void Connection::ensureOpen(const QString &nearPath)
{
    if (m_db)
        return;
    // The scratch main file sits beside the first file opened, so that the super-journal of a
    // commit across files lands on the same disk as the files (not in a folder cleared at boot).
    QString dir = QFileInfo(nearPath).absolutePath();
    if (!QFileInfo(dir).isWritable())
        dir = QDir::tempPath();
    m_staleSuperJournals = THIS_FILE::removeStaleScratchFiles(dir);
    m_scratchPath = dir + QStringLiteral("/.qvr-%1-%2.ws").arg(QCoreApplication::applicationPid()).arg(++THIS_FILE::g_scratchCounter);
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX;
    const int rc = sqlite3_open_v2(QFile::encodeName(m_scratchPath).constData(), &m_db, flags, nullptr);
    if (rc != SQLITE_OK) {
        const DaoError e = jetError(jet::kCannotOpen, m_scratchPath);
        sqlite3_close_v2(m_db);
        m_db = nullptr;
        throw e;
    }
    sqlite3_extended_result_codes(m_db, 1);
    sqlite3_busy_timeout(m_db, kBusyWaitMs);
    // Texts are held as UTF-16, the form the text collation compares without conversion; every
    // attached file shares the main database's encoding (a file of another is converted before
    // it is attached, see TextEncoding.h).
    exec(QStringLiteral("PRAGMA encoding = 'UTF-16le'"));
    // A statement inside a transaction keeps the pages it changes in a statement journal, so a
    // failure halfway undoes it alone; past 64 KiB SQLite writes that journal to a temporary
    // file, a write per page (a third of adding a matchday's 600 appearances in one statement).
    // League files are a few megabytes: their statement journals and sorts fit in memory.
    exec(QStringLiteral("PRAGMA temp_store = MEMORY"));
    // Not deterministic, so SQLite calls it at every row of its loop rather than once.
    if (!registerJetFunctions(m_db)
        || sqlite3_create_function(m_db, kLoopCheck, -1, SQLITE_UTF8, this, &Connection::checkLoop, nullptr, nullptr)
               != SQLITE_OK)
        throw jetError(jet::kCannotOpen, m_scratchPath);
    sqlite3_set_authorizer(m_db, &Connection::authorize, this);
    sqlite3_commit_hook(
        m_db,
        [](void *self) {
            ++static_cast<Connection *>(self)->m_endedTransactions;
            return 0;
        },
        this);
    sqlite3_rollback_hook(m_db, [](void *self) { ++static_cast<Connection *>(self)->m_endedTransactions; }, this);
}

QString fileUri(const QString &absolutePath, const char *mode)
{
    return QStringLiteral("file:") + QString::fromLatin1(QUrl::toPercentEncoding(absolutePath, "/"))
        + QStringLiteral("?mode=") + QLatin1String(mode);
}

namespace {
namespace THIS_FILE {

// A caller's path as the connection keeps its files: trimmed, "/" as separator, absolute, and
// with the links resolved when the file exists.
QString keptPath(const QString &pathIn)
{
    QString path = pathIn.trimmed();
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (path.isEmpty())
        return {};
    const QFileInfo info(path);
    return info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();
}

} // namespace THIS_FILE
} // namespace

std::shared_ptr<FileState> Connection::openFile(const QString &pathIn, bool create, bool readOnly, bool throwAway)
{
    const QString absolute = THIS_FILE::keptPath(pathIn);
    if (absolute.isEmpty())
        throw jetError(jet::kFileNotFound, pathIn);
    const QFileInfo info(absolute);

    if (!create) {
        for (const auto &f : m_files) {
            if (f->path == absolute) {
                ++f->handles;
                f->detachPending = false;
                return f;
            }
        }
        if (!info.exists() || info.isDir())
            throw jetError(jet::kFileNotFound, pathIn);
    } else if (info.exists()) {
        throw jetError(jet::kDatabaseExists);
    } else if (!QFileInfo(info.absolutePath()).isDir()) {
        throw jetError(jet::kFileNotFound, pathIn);
    }

    ensureOpen(absolute);
    if (m_depth > 0) // SQLite attaches files only between transactions
        throw jetError(jet::kCannotOpen, JetDetail::OpenInTransaction, pathIn);
    if (!create)
        if (auto parked = takeParked(absolute, readOnly))
            return parked;
    detachParked();
    if (!create && textEncoding::needsConversion(absolute)) {
        if (readOnly)
            throw jetError(jet::kCannotOpen, JetDetail::OtherTextEncoding, QDir::toNativeSeparators(absolute));
        textEncoding::convertToUtf16(absolute, kBusyWaitMs);
    }
    auto file = std::make_shared<FileState>();
    file->order = m_nextAlias++;
    file->alias = QStringLiteral("f%1").arg(file->order);
    file->path = absolute;
    file->readOnly = readOnly && !create;
    file->handles = 1;

    // A file this connection did not just make is read within a bound (see SchemaReadBound).
    // An opening never runs inside a statement, so no StatementWatch is lost meanwhile.
    std::optional<SchemaReadBound> bound;
    if (!create)
        bound.emplace(m_db);
    // The path is bound, never written into the statement.
    const QString uri = fileUri(absolute, create ? "rwc" : readOnly ? "ro" : "rw");
    {
        Statement attach = prepare(QStringLiteral("ATTACH DATABASE ?1 AS ") + quoteId(file->alias));
        attach.bindText(1, uri);
        try {
            attach.step();
        } catch (const DaoError &e) {
            if (bound && bound->exceeded())
                qWarning("Opening of %s stopped: its schema took longer to read than any league's", qPrintable(absolute));
            throw jetError(e.number() == jet::kUnrecognizedFormat ? jet::kUnrecognizedFormat : jet::kCannotOpen, pathIn);
        }
    }
    m_files.append(file);
    clearStatementCache();
    bumpGeneration();

    try {
        if (throwAway) {
            // Thrown away after use (dbThrowAwayFile): no flush, and the journal in memory,
            // where it still lets a transaction roll back.
            exec(QStringLiteral("PRAGMA %1.journal_mode = MEMORY").arg(quoteId(file->alias)));
            exec(QStringLiteral("PRAGMA %1.synchronous = OFF").arg(quoteId(file->alias)));
        } else {
            exec(QStringLiteral("PRAGMA %1.journal_mode = DELETE").arg(quoteId(file->alias)));
            // A commit is durable. In the rollback-journal mode NORMAL syncs the journal once,
            // without the count of its pages written whole: after a power cut at the wrong
            // moment the rollback may play back what the disk left at the journal's end and
            // damage the file. FULL syncs the journal again once the count is in it. A commit
            // spans the league and its archive.
            exec(QStringLiteral("PRAGMA %1.synchronous = FULL").arg(quoteId(file->alias)));
        }
        // League files are a few megabytes: keeping their pages in memory saves a read per seek.
        exec(QStringLiteral("PRAGMA %1.cache_size = -16384").arg(quoteId(file->alias)));
        if (create) {
            catalog::create(*this, file->alias);
            // A file thrown away is never opened again: no record of its close.
            file->verified = !throwAway;
        } else if (!catalog::present(*this, file->alias))
            throw jetError(jet::kUnrecognizedFormat, pathIn);
        if (!create) {
            removeUnusedJournal(*file);
            textOrder::bringUpToDate(*this, *file);
            const auto closed = m_closedCatalogs.constFind(absolute);
            if (closed != m_closedCatalogs.constEnd() && !closed->stamp.isEmpty() && closed->stamp == FileStamp(absolute))
                file->catalog = closed->catalog;
            m_closedCatalogs.remove(absolute);
        }
    } catch (const DaoError &e) {
        detachNow(file);
        if (create)
            QFile::remove(absolute);
        throw (e.number() == jet::kUnrecognizedFormat || e.number() == jet::kCannotOpen)
            ? e : jetError(jet::kUnrecognizedFormat, pathIn);
    }
    removeSuperJournalsNoLongerNeeded();
    return file;
}

// A commit killed before it wrote to the files leaves their journals of no use and the
// super-journal that lists them; a commit killed halfway, journals that SQLite rolls back.
// Either happens once the file is open, after the stale files were looked at: the
// super-journals kept then go as soon as none of the journals they list is left.
void Connection::removeSuperJournalsNoLongerNeeded()
{
    m_staleSuperJournals.removeIf([](const QString &path) {
        if (!QFileInfo::exists(path))
            return true;
        if (THIS_FILE::superJournalStillNeeded(path))
            return false;
        QFile::remove(path);
        return true;
    });
}

bool Connection::holdsFile(const QString &pathIn) const
{
    const QString absolute = THIS_FILE::keptPath(pathIn);
    return std::any_of(m_files.cbegin(), m_files.cend(),
                       [&](const std::shared_ptr<FileState> &f) { return f->path == absolute && f->handles > 0; });
}

// A program killed before a commit wrote the first page of a file (a program killed between
// creating the journal and filling it, or a transaction killed halfway, up to megabytes of
// a recalculation's journal) leaves a journal that SQLite reads past and leaves there for
// good: every later opening sees it and checks the file in full. It goes once this connection
// holds the file's write lock, so that no writer can be between creating its journal and
// making it hot; a file someone else is writing keeps it.
void Connection::removeUnusedJournal(const FileState &file)
{
    const QString journal = file.path + QStringLiteral("-journal");
    if (file.readOnly || !QFileInfo::exists(journal) || !JournalOfNoUse(journal))
        return;
    // Never wait: the journal can go at the next opening as well.
    sqlite3_busy_timeout(m_db, 0);
    if (sqlite3_exec(m_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK) {
        if (JournalOfNoUse(journal))
            QFile::remove(journal);
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    sqlite3_busy_timeout(m_db, kBusyWaitMs);
}

void Connection::releaseFile(const std::shared_ptr<FileState> &file)
{
    if (!file || file->handles <= 0)
        return;
    if (--file->handles > 0)
        return;
    if (m_depth > 0) {
        // A file leaves the connection only between transactions.
        file->detachPending = true;
        return;
    }
    park(file);
}

void Connection::park(const std::shared_ptr<FileState> &file)
{
    file->parkedStamp = FileStamp(file->path);
    recordCleanClose(*file, file->parkedStamp);
    if (file->parkedStamp.isEmpty()) { // a file that cannot be told apart from its successor
        detachNow(file);
        return;
    }
    m_files.removeAll(file);
    file->detachPending = false;
    forgetReservedCounters(*file);
    m_parked.append(file);
    while (m_parked.size() > THIS_FILE::kMaxParkedFiles && detachNow(m_parked.first())) {
    }
    bumpGeneration();
}

std::shared_ptr<FileState> Connection::takeParked(const QString &absolutePath, bool readOnly)
{
    const auto it = std::find_if(m_parked.cbegin(), m_parked.cend(),
                                 [&](const std::shared_ptr<FileState> &f) { return f->path == absolutePath; });
    if (it == m_parked.cend())
        return nullptr;
    const std::shared_ptr<FileState> file = *it;
    if (file->readOnly != readOnly || file->parkedStamp != FileStamp(absolutePath)) {
        if (!detachNow(file))
            throw jetError(jet::kCannotOpen, absolutePath);
        return nullptr;
    }
    m_parked.removeAll(file);
    // SQLite trusts the pages it read while the file was open for as long as the change
    // counter says the file is as it was, and a damaged disk changes no counter: the pages are
    // read again, so the checks of the opening see the file as it is now.
    sqlite3_db_release_memory(m_db);
    file->parkedStamp.clear();
    file->handles = 1;
    file->detachPending = false;
    m_files.append(file);
    bumpGeneration();
    return file;
}

void Connection::detachParked()
{
    const auto parked = m_parked;
    for (const auto &file : parked)
        detachNow(file);
}

// SQLite looks a name the statement does not qualify up in the order the files were
// attached: a parked file attached before an open one would answer for the tables they share.
void Connection::detachParkedBeforeOpenFiles()
{
    const auto parked = m_parked;
    for (const auto &file : parked)
        if (std::any_of(m_files.cbegin(), m_files.cend(), [&](const auto &open) { return open->order > file->order; }))
            detachNow(file);
}

void Connection::forgetReservedCounters(const FileState &file)
{
    const QString prefix = file.alias + QLatin1Char('.');
    for (auto it = m_reservedCounters.begin(); it != m_reservedCounters.end();)
        it = it.key().startsWith(prefix) ? m_reservedCounters.erase(it) : std::next(it);
    m_lastCounter.reset();
}

bool Connection::detachNow(const std::shared_ptr<FileState> &file)
{
    clearStatementCache();
    const bool wasRestricted = m_restricted;
    m_restricted = false;
    const int rc = sqlite3_exec(m_db, QStringLiteral("DETACH DATABASE %1").arg(quoteId(file->alias)).toUtf8().constData(),
                                nullptr, nullptr, nullptr);
    m_restricted = wasRestricted;
    if (rc != SQLITE_OK) {
        file->detachPending = true;
        return false;
    }
    m_files.removeAll(file);
    m_parked.removeAll(file);
    // A parked file's catalog is the one of the state it was parked in, whatever came since.
    if (file->catalog.loaded)
        m_closedCatalogs.insert(file->path, ClosedCatalog{file->parkedStamp.isEmpty() ? FileStamp(file->path) : file->parkedStamp,
                                                          file->catalog});
    forgetReservedCounters(*file);
    bumpGeneration();
    return true;
}

qint64 Connection::reserveCounter(const QString &alias, const QString &table)
{
    // Rows added one after another in a write transaction: the table's sequence can have
    // moved only through the row saved with the last number, which takes it no further than
    // that number. No other connection writes while this one holds the file for writing.
    if (m_lastCounter && m_lastCounter->alias == alias && m_lastCounter->table == table
        && m_lastCounter->generation == m_generation && m_lastCounter->endedTransactions == m_endedTransactions) {
        LastCounter &last = *m_lastCounter;
        const qint64 changes = sqlite3_total_changes64(m_db) - last.totalChanges;
        const qint64 inserted = sqlite3_last_insert_rowid(m_db);
        if (changes == 0 || (changes == 1 && inserted == last.value && last.lastInsert != inserted)) {
            last.value += 1;
            last.totalChanges += changes;
            last.lastInsert = inserted;
            m_reservedCounters.insert(last.key, last.value);
            return last.value;
        }
    }
    Statement st = prepare(QStringLiteral("SELECT seq FROM %1.sqlite_sequence WHERE name = ?1 COLLATE NOCASE").arg(quoteId(alias)));
    st.bindText(1, table);
    const qint64 seq = st.step() ? st.int64(0) : 0;
    const QString key = alias + QLatin1Char('.') + table.toCaseFolded();
    const qint64 next = std::max(seq, m_reservedCounters.value(key, 0)) + 1;
    m_reservedCounters.insert(key, next);
    const QByteArray schema = alias.toUtf8();
    if (sqlite3_txn_state(m_db, schema.constData()) == SQLITE_TXN_WRITE)
        m_lastCounter = LastCounter{alias, table, key, next, sqlite3_total_changes64(m_db), sqlite3_last_insert_rowid(m_db),
                                    m_endedTransactions, m_generation};
    else
        m_lastCounter.reset();
    return next;
}

void Connection::detachPending()
{
    const auto files = m_files;
    for (const auto &f : files)
        if (f->detachPending && f->handles <= 0)
            park(f);
}

std::shared_ptr<FileState> Connection::fileByAlias(const QString &alias) const
{
    for (const auto &f : m_files)
        if (f->alias == alias)
            return f;
    return nullptr;
}

Catalog &Connection::catalog(FileState &file)
{
    if (!file.catalog.loaded) {
        file.catalog = catalog::load(*this, file.alias);
        file.catalog.loaded = true;
    }
    return file.catalog;
}

void Connection::invalidateCatalogs()
{
    for (const auto &f : m_files)
        f->catalog.loaded = false;
    bumpGeneration();
}

Statement Connection::prepare(const QString &sqlIn)
{
    // The cache holds texts already made well-formed: one found as it is needs no repair.
    auto it = m_cache.constFind(sqlIn);
    if (it != m_cache.constEnd() && !m_inUse.contains(it.value())) {
        m_inUse.insert(it.value());
        return Statement(this, it.value(), true);
    }
    const QString sql = THIS_FILE::wellFormed(sqlIn);
    it = m_cache.constFind(sql);
    if (it != m_cache.constEnd() && !m_inUse.contains(it.value())) {
        m_inUse.insert(it.value());
        return Statement(this, it.value(), true);
    }
    sqlite3_stmt *stmt = nullptr;
    const int rc = sqlite3_prepare16_v3(m_db, sql.utf16(), int(sql.size() * 2), SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
    if (rc != SQLITE_OK)
        fail(rc, sql);
    if (it == m_cache.constEnd()) {
        if (m_cache.size() > THIS_FILE::kMaxCachedStatements)
            clearStatementCache();
        m_cache.insert(sql, stmt);
        m_inUse.insert(stmt);
        return Statement(this, stmt, true);
    }
    return Statement(this, stmt, false);
}

Statement Connection::prepareUser(const QString &sqlIn, const QString &callerText)
{
    const QString sql = THIS_FILE::wellFormed(sqlIn);
    THIS_FILE::checkNoNul(sql, callerText);
    detachParkedBeforeOpenFiles();
    const QString key = QStringLiteral("\x01") + sql; // apart from the engine's own statements
    auto it = m_cache.constFind(key);
    if (it != m_cache.constEnd() && !m_inUse.contains(it.value())) {
        m_inUse.insert(it.value());
        return Statement(this, it.value(), true);
    }
    sqlite3_stmt *stmt = nullptr;
    const char16_t *tail = nullptr;
    m_restricted = true;
    const int rc = sqlite3_prepare16_v3(m_db, sql.utf16(), int(sql.size() * 2), SQLITE_PREPARE_PERSISTENT, &stmt,
                                        reinterpret_cast<const void **>(&tail));
    m_restricted = false;
    if (rc != SQLITE_OK)
        fail(rc, callerText);
    if (!stmt)
        throw jetError(jet::kSyntaxError, callerText);
    // One statement per text: what follows the first one may only be blanks and semicolons.
    if (tail) {
        for (const char16_t *p = tail; *p; ++p) {
            if (*p != u';' && !QChar::isSpace(*p)) {
                sqlite3_finalize(stmt);
                throw jetError(jet::kSyntaxError, callerText);
            }
        }
    }
    if (it == m_cache.constEnd()) {
        // Texts that carry their values (built by concatenation) would grow the cache without end.
        if (m_cache.size() > THIS_FILE::kMaxCachedStatements)
            clearStatementCache();
        m_cache.insert(key, stmt);
        m_inUse.insert(stmt);
        return Statement(this, stmt, true);
    }
    return Statement(this, stmt, false);
}

void Connection::exec(const QString &sql)
{
    refuseWritesOnceEnded();
    char *message = nullptr;
    const int rc = sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &message);
    sqlite3_free(message);
    if (rc != SQLITE_OK)
        fail(rc, sql);
}

void Connection::giveBack(sqlite3_stmt *stmt)
{
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    m_inUse.remove(stmt);
}

void Connection::clearStatementCache()
{
    for (auto it = m_cache.begin(); it != m_cache.end();) {
        if (m_inUse.contains(it.value())) {
            ++it; // still held by someone; it is finalized when given back... keep it cached
            continue;
        }
        sqlite3_finalize(it.value());
        it = m_cache.erase(it);
    }
}

int Connection::control(const QString &sql)
{
    return sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, nullptr);
}

void Connection::refuseWritesOnceEnded() const
{
    if (m_ended)
        throw *m_ended;
}

void Connection::beginTrans()
{
    if (!m_db)
        throw jetError(jet::kInvalidOperation);
    const QString sql = QStringLiteral("SAVEPOINT qvr_t%1").arg(m_depth + 1);
    const int rc = control(sql);
    if (rc != SQLITE_OK)
        fail(rc, sql);
    ++m_depth;
    m_generationAtBegin.append(m_generation);
}

void Connection::commitTrans()
{
    if (m_depth <= 0)
        throw jetError(jet::kNoTransaction);
    // Nothing of the level is left to commit, and a RELEASE now would end a savepoint of the
    // levels begun again empty, or commit statements run in autocommit.
    refuseWritesOnceEnded();
    const QString sql = QStringLiteral("RELEASE qvr_t%1").arg(m_depth);
    const int rc = control(sql);
    if (rc != SQLITE_OK) {
        // A commit that failed writing the files has rolled the work back, though SQLite
        // still counts a transaction open; one refused (busy) keeps the work, which a second
        // try could commit without what a caller that went on meanwhile lost. Either way the
        // level is over but for its owner's rollback, and nothing more is written in it.
        const DaoError e = error(rc, sql);
        noteEndedTransaction(e);
        throw e;
    }
    --m_depth;
    m_generationAtBegin.removeLast();
    if (m_depth == 0)
        detachPending();
}

void Connection::rollback()
{
    if (m_depth <= 0)
        throw jetError(jet::kNoTransaction);
    // The outermost level is rolled back as a whole transaction: a savepoint rolled back and
    // released would commit an empty transaction, which writes the file's header (a new
    // change counter) and can itself fail on a full disk.
    const QString sql =
        m_depth == 1 ? QStringLiteral("ROLLBACK") : QStringLiteral("ROLLBACK TO qvr_t%1; RELEASE qvr_t%1").arg(m_depth);
    const int rc = control(sql);
    // Once SQLite ended the transaction the statement may find nothing to roll back: the
    // level is over all the same.
    std::optional<DaoError> failed;
    if (rc != SQLITE_OK && !m_ended)
        failed = describe(rc, sql);
    --m_depth;
    // Every change to a catalog moves the generation: when it has not moved since this level
    // began, the schema the rollback returns to is the one the catalogs hold. What is derived
    // by generation is made again all the same, and recordsets read their rows anew.
    if (m_generationAtBegin.takeLast() == m_generation)
        bumpGeneration();
    else
        invalidateCatalogs();
    if (failed) {
        // The level's pages could not be put back (a journal that cannot be read): nothing of
        // the transaction can be trusted, so it ends here, as when SQLite ends it itself. A
        // failed rollback of the outermost level leaves its journal hot, and SQLite plays it
        // back before anything reads the file again.
        qWarning("Rollback of a transaction level failed: %s", qPrintable(failed->description()));
        if (m_depth > 0) {
            control(QStringLiteral("ROLLBACK"));
            noteEndedTransaction(*failed);
        }
    }
    if (m_depth == 0) {
        m_ended.reset();
        if (!sqlite3_get_autocommit(m_db))
            control(QStringLiteral("ROLLBACK"));
        detachPending();
    }
}

void Connection::noteEndedTransaction(const DaoError &cause)
{
    if (!m_db || m_depth <= 0 || m_ended)
        return;
    m_ended = cause;
    qWarning("The transaction of %d open levels is over: %s", m_depth, qPrintable(cause.description()));
    // What the transaction changed in the schema is gone with it, and so is what the counters
    // and the catalogs knew of it.
    invalidateCatalogs();
    m_lastCounter.reset();
    // Levels SQLite no longer has are begun again, empty, so that what reads meanwhile reads
    // inside them; after a failed commit SQLite still counts its transaction open.
    const bool beginAgain = sqlite3_get_autocommit(m_db);
    for (int level = 1; beginAgain && level <= m_depth; ++level) {
        if (control(QStringLiteral("SAVEPOINT qvr_t%1").arg(level)) != SQLITE_OK) {
            // Reads then run in autocommit; writes and commits are refused all the same.
            if (!sqlite3_get_autocommit(m_db))
                control(QStringLiteral("ROLLBACK"));
            break;
        }
    }
}

DaoError Connection::error(int rc, const QString &context)
{
    // A statement whose reading the end of the transaction cut short fails with the cause.
    if (m_ended && m_db && (sqlite3_extended_errcode(m_db) & 0xff) == SQLITE_ABORT)
        return *m_ended;
    const DaoError e = describe(rc, context);
    if (m_depth > 0 && m_db && sqlite3_get_autocommit(m_db))
        noteEndedTransaction(e);
    return e;
}

DaoError Connection::describe(int rc, const QString &context)
{
    const int code = m_db ? sqlite3_extended_errcode(m_db) : rc;
    const QString message = m_db ? THIS_FILE::fromUtf16(sqlite3_errmsg16(m_db)) : QString();
    const int primary = code & 0xff;

    // Rules the engine enforces itself carry their number in the message: "qvr:3201:Table".
    static const QRegularExpression coded(QStringLiteral("qvr:(\\d+):([^\"]*)"));
    const auto m = coded.match(message);
    if (m.hasMatch())
        return jetError(m.captured(1).toInt(), m.captured(2));

    switch (primary) {
    case SQLITE_CONSTRAINT:
        if (code == SQLITE_CONSTRAINT_NOTNULL) {
            // "NOT NULL constraint failed: Table.Field"
            const QString target = message.section(QLatin1String(": "), 1).trimmed();
            const QString table = target.section(QLatin1Char('.'), 0, 0);
            const QString field = target.section(QLatin1Char('.'), 1);
            for (const auto &f : m_files) {
                if (!f->catalog.loaded)
                    continue;
                if (const TableMeta *t = f->catalog.table(table))
                    if (const FieldMeta *fm = t->field(field))
                        return fm->required ? jetError(jet::kNullInRequiredField, t->name + QLatin1Char('.') + fm->name)
                                            : jetError(jet::kNullInIndex);
            }
            return jetError(jet::kNullInRequiredField, target);
        }
        if (code == SQLITE_CONSTRAINT_UNIQUE || code == SQLITE_CONSTRAINT_PRIMARYKEY)
            return jetError(jet::kDuplicateKey);
        // The rules this engine makes carry their number; this one was added to the file by
        // someone else (a trigger, a check): it refused the values, no conversion failed.
        return jetError(jet::kValueProhibited);
    case SQLITE_READONLY:
        return jetError(jet::kReadOnly);
    case SQLITE_CORRUPT:
        return damagedFileError();
    case SQLITE_NOTADB:
        return jetError(jet::kUnrecognizedFormat, context);
    case SQLITE_CANTOPEN:
        return jetError(jet::kCannotOpen, context);
    case SQLITE_AUTH:
        return jetError(jet::kInvalidOperation);
    default:
        if (const std::optional<int> number = faultOutsideTheFile(primary))
            return jetError(*number);
        break;
    }
    if (message == QLatin1String(kJetOverflow))
        return jetError(jet::kOverflow);
    // SQLite's own bounds on nesting and size: the caller's text is too complex to run.
    if (message == QLatin1String("parser stack overflow") || message.startsWith(QLatin1String("Expression tree is too large"))
        || message.startsWith(QLatin1String("too many ")) || message.startsWith(QLatin1String("at most ")))
        return jetError(jet::kQueryTooComplex);
    if (message.startsWith(QLatin1String("no such table: "))) {
        QString name = message.mid(15);
        if (name.contains(QLatin1Char('.')))
            name = name.section(QLatin1Char('.'), 1);
        return jetError(jet::kInputTableNotFound, name);
    }
    // A statement that names the index it reads by, on a file that lacks it.
    if (message.startsWith(QLatin1String("no such index: ")))
        return jetError(jet::kNotAnIndex, message.mid(15));
    if (message.startsWith(QLatin1String("no such column: ")))
        return jetError(jet::kTooFewParameters, QStringLiteral("1"));
    // SQLite's own words stay in the log: the user reads the engine's description.
    qWarning("SQLite: %s", qPrintable(message));
    return jetError(jet::kSyntaxError, context);
}

QString Connection::quickCheck(const QString &alias)
{
    // The check reads nothing but the file, so a file whose every byte is as it was when it
    // last passed the check passes it again: comparing a digest of its bytes costs a fraction
    // of the check, most of which goes into compiling it. A damaged disk changes bytes, not
    // counters or times, so nothing short of the bytes is compared. A file with a journal
    // beside it is checked in full: SQLite reads it through the journal.
    const std::shared_ptr<FileState> file = fileByAlias(alias);
    const QString path = file ? file->path : QString();
    const std::optional<size_t> before = path.isEmpty() || QFileInfo::exists(path + QStringLiteral("-journal"))
        ? std::nullopt
        : THIS_FILE::contentDigest(path);
    const auto clean = m_checkedClean.constFind(path);
    if (before && clean != m_checkedClean.constEnd() && *clean == *before)
        return {};
    const QString finding = THIS_FILE::runQuickCheck(m_db, alias);
    m_checkedClean.remove(path);
    // Recorded only when nothing changed the file while it was checked.
    if (finding.isEmpty() && before && THIS_FILE::contentDigest(path) == before)
        m_checkedClean.insert(path, *before);
    return finding;
}

QString Connection::openingCheck(const QString &alias, bool *full)
{
    const std::shared_ptr<FileState> file = fileByAlias(alias);
    const QString path = file ? file->path : QString();
    if (file)
        file->verified = false;
    // A journal beside the file is a commit that did not end: SQLite reads the file through
    // it, and the full check judges what it reads.
    const QByteArray stamp = path.isEmpty() || QFileInfo::exists(path + QStringLiteral("-journal"))
        ? QByteArray()
        : FileStamp(path);
    // Damage a check found earlier is looked for by the full check until it finds the file
    // whole: the quick check does not see an index out of step with its rows, and a record of
    // a clean close the file got since would vouch for it again.
    const QString damageFound = path.isEmpty() ? QString() : damage::recorded(path);
    const bool trusted = damageFound.isEmpty() && !stamp.isEmpty() && cleanClose::recorded(path) == stamp;
    bool fullCheck = !trusted;
    QString finding;
    if (trusted) {
        TreeRoots &known = m_treeRoots[path];
        if (known.stamp != stamp) {
            known = TreeRoots{stamp, {}};
            Statement st = prepare(QStringLiteral("SELECT type, rootpage, sql FROM %1.sqlite_schema WHERE rootpage > 0")
                                       .arg(quoteId(alias)));
            while (st.step())
                known.roots.append(
                    {quint32(st.int64(1)), st.text(0) == QLatin1String("index")
                                               || st.text(2).contains(QLatin1String("WITHOUT ROWID"), Qt::CaseInsensitive)});
        }
        // What the structural check finds, the full check judges: it alone refuses a file.
        if (!checkFileStructure(path, known.roots).isEmpty())
            fullCheck = true;
    }
    if (file) {
        file->indexesOutOfStep.clear();
        file->rowsOutOfStep.clear();
        file->indexesInOtherOrder.clear();
    }
    if (!damageFound.isEmpty()) {
        indexMend::Judgement judged = indexMend::judge(m_db, alias);
        // Indexes in another order only leave the file sound: they are built again with the
        // indexes of text of a file no record vouches for, and the record goes then.
        finding = !judged.damage.isEmpty() ? judged.damage : judged.outOfStep.isEmpty() ? QString() : judged.first;
        if (judged.first.isEmpty())
            damage::clear(path);
        if (file && judged.damage.isEmpty()) {
            file->indexesOutOfStep = judged.outOfStep;
            file->rowsOutOfStep = asDeclared(*file, std::move(judged.rowsNotBorneOut));
            file->indexesInOtherOrder = judged.otherOrder;
        }
    } else if (fullCheck) {
        finding = THIS_FILE::runQuickCheck(m_db, alias);
    }
    if (full)
        *full = fullCheck;
    if (file) {
        file->verified = finding.isEmpty();
        file->textIndexesUntrusted = !trusted;
    }
    // Open now, so a program that ends without closing it leaves no record behind; or found
    // damaged, so no record may vouch for it, not even after a power cut.
    if (!path.isEmpty())
        cleanClose::forget(path, !finding.isEmpty());
    return finding;
}

QList<RowAgainstIndex> Connection::asDeclared(FileState &file, QList<RowAgainstIndex> rows)
{
    // The check reads values as SQLite stores them: a yes or no is a number, a date a count of
    // days. Read back through a statement, each is the value its field is declared to hold, as
    // every reader of the field gets it.
    const Catalog &known = catalog(file);
    Statement st = prepare(QStringLiteral("SELECT ?1, ?2"));
    for (RowAgainstIndex &row : rows) {
        const TableMeta *table = known.table(row.table);
        const FieldMeta *field = table ? table->field(row.field) : nullptr;
        if (!field)
            continue;
        st.bind(1, row.inTable);
        st.bind(2, row.inIndex);
        if (st.step()) {
            row.inTable = st.value(0, field->type);
            row.inIndex = st.value(1, field->type);
        }
        st.reset();
    }
    return rows;
}

QList<IndexOutOfStep> Connection::indexesOutOfStep(const QString &alias) const
{
    const std::shared_ptr<FileState> file = fileByAlias(alias);
    return file ? file->indexesOutOfStep : QList<IndexOutOfStep>();
}

QList<RowAgainstIndex> Connection::rowsOutOfStep(const QString &alias) const
{
    const std::shared_ptr<FileState> file = fileByAlias(alias);
    return file ? file->rowsOutOfStep : QList<RowAgainstIndex>();
}

QString Connection::rebuildIndexes(const QString &alias, const QStringList &indexes)
{
    const std::shared_ptr<FileState> file = fileByAlias(alias);
    if (!file || m_depth > 0)
        throw jetError(jet::kInvalidOperation);
    QStringList all = indexes;
    for (const QString &index : std::as_const(file->indexesInOtherOrder))
        if (!all.contains(index))
            all << index;
    const QString left = indexMend::rebuild(*this, alias, all);
    if (!left.isEmpty())
        return left;
    damage::clear(file->path);
    file->indexesOutOfStep.clear();
    file->rowsOutOfStep.clear();
    file->indexesInOtherOrder.clear();
    file->verified = true;
    return {};
}

QString Connection::rebuildUntrustedTextIndexes(const std::function<QString()> &alsoInTheTransaction)
{
    QList<std::shared_ptr<FileState>> untrusted;
    for (const auto &file : m_files) {
        if (!file->textIndexesUntrusted || !file->verified)
            continue;
        // Until its indexes of text are built again, no record of a clean close vouches for
        // it: its next opening checks it in full and tries again.
        file->verified = false;
        if (file->readOnly)
            qWarning("%s: indexes of text of unknown order; the file is read-only and stays so", qPrintable(file->path));
        else
            untrusted << file;
    }
    if (untrusted.isEmpty())
        return {};
    // One transaction of its own, so that a clash rolls it back whole and the files keep every
    // byte (a savepoint rolled back and released would still commit a new change counter).
    // Inside a caller's transaction, a savepoint of it.
    const bool outermost = m_depth == 0;
    const auto rollBackOwn = [&] {
        if (outermost && !sqlite3_get_autocommit(m_db))
            sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        invalidateCatalogs();
    };
    // Files a check found damaged, and sound but for indexes in another order: checked in full
    // once those are built again, before the commit, and their record goes after it.
    QList<std::shared_ptr<FileState>> recorded;
    try {
        std::optional<AtomicOp> op;
        if (outermost)
            exec(QStringLiteral("BEGIN IMMEDIATE"));
        else
            op.emplace(*this);
        // Indexes another program dropped are built after the text order is right, so once;
        // the triggers of relations it dropped with them.
        for (const auto &file : untrusted) {
            if (!textOrder::rebuild(*this, *file).isEmpty()
                || !restoreMissingIndexesAndTriggers(*this, *file).isEmpty()) {
                op.reset();
                rollBackOwn();
                return file->path;
            }
            if (damage::recorded(file->path).isEmpty())
                continue;
            // An index in another order that orders no text (one of a function of the other
            // program's) is built again here too.
            for (const QString &index : std::as_const(file->indexesInOtherOrder))
                exec(QStringLiteral("REINDEX %1.%2").arg(quoteId(file->alias), quoteId(index)));
            if (!indexMend::firstFinding(m_db, file->alias).isEmpty()) {
                op.reset();
                rollBackOwn();
                return file->path;
            }
            recorded << file;
        }
        if (alsoInTheTransaction) {
            const QString damaged = alsoInTheTransaction();
            if (!damaged.isEmpty()) {
                op.reset();
                rollBackOwn();
                return damaged;
            }
        }
        if (outermost)
            exec(QStringLiteral("COMMIT"));
        else
            op->commit();
    } catch (const DaoError &e) {
        rollBackOwn();
        // Busy, full, or a folder that cannot be written: the files are as they were, and the
        // caller says what stopped it.
        qWarning("Indexes of text not built again: %s", qPrintable(e.description()));
        throw;
    }
    for (const auto &file : untrusted) {
        file->textIndexesUntrusted = false;
        file->verified = true;
    }
    // Committed: a power cut from here on leaves the record, and the next opening's full check
    // finds the file whole and takes it back.
    for (const auto &file : recorded) {
        damage::clear(file->path);
        file->indexesInOtherOrder.clear();
    }
    return {};
}

void Connection::recordCleanClose(FileState &file, const QByteArray &stamp)
{
    if (!file.verified)
        return;
    if (stamp.isEmpty() || QFileInfo::exists(file.path + QStringLiteral("-journal")))
        cleanClose::forget(file.path);
    else
        cleanClose::record(file.path, stamp);
}

void Connection::distrust(FileState &file)
{
    file.verified = false;
    cleanClose::forget(file.path, true);
}

// A damaged page read in the middle of some work: the error names the damaged file, found
// by checking each open file in full (this path is taken only when something is already wrong).
// A file opened unchecked because its record of a clean close vouched for it loses the
// record now, whatever the program does next: the next opening checks it in full and says
// what it finds. When the check finds nothing, every open file is named and loses its record.
DaoError Connection::damagedFileError()
{
    QList<std::shared_ptr<FileState>> damaged;
    QStringList findings;
    for (const auto &f : m_files) {
        // A check a lock or the disk stops finds nothing: the files are then all named below.
        QString finding;
        try {
            finding = THIS_FILE::runQuickCheck(m_db, f->alias);
        } catch (const DaoError &) {
        }
        if (!finding.isEmpty()) {
            damaged << f;
            findings << finding;
        }
    }
    // What the quick check does not see (an index out of step with its rows) is left to the
    // full check of the next opening of each file.
    if (damaged.isEmpty()) {
        damaged = m_files;
        while (findings.size() < damaged.size())
            findings << QStringLiteral("a damaged page was read");
    }
    QStringList names;
    for (qsizetype i = 0; i < damaged.size(); ++i) {
        const auto &f = damaged[i];
        names << QDir::toNativeSeparators(f->path);
        damage::record(f->path, findings[i]);
        distrust(*f);
        if (m_damagedRead) {
            try {
                m_damagedRead(f->path);
            } catch (const std::exception &e) {
                qWarning("%s: %s", qPrintable(f->path), e.what());
            }
        }
    }
    return jetError(jet::kCannotOpen, names.join(QStringLiteral("', '")));
}

void Connection::fail(int rc, const QString &context)
{
    throw error(rc, context);
}

void Connection::checkLoop(sqlite3_context *context, int, sqlite3_value **)
{
    const auto *conn = static_cast<const Connection *>(sqlite3_user_data(context));
    if (conn->m_loopStop && *conn->m_loopStop != StatementStop::None) {
        sqlite3_result_error(context, "qvr:3059:", -1);
        return;
    }
    sqlite3_result_int(context, 1);
}

int Connection::authorize(void *self, int action, const char *a, const char *, const char *, const char *)
{
    auto *conn = static_cast<Connection *>(self);
    if (!conn->m_restricted)
        return SQLITE_OK;
    switch (action) {
    case SQLITE_INSERT:
    case SQLITE_UPDATE:
    case SQLITE_DELETE:
        // The catalog and SQLite's own tables are the engine's to change.
        if (a && (qstrnicmp(a, "qvr_", 4) == 0 || qstrnicmp(a, "sqlite_", 7) == 0))
            return SQLITE_DENY;
        return SQLITE_OK;
    case SQLITE_SELECT:
    case SQLITE_READ:
    case SQLITE_FUNCTION:
    case SQLITE_RECURSIVE:
        return SQLITE_OK;
    default:
        // Schema changes, ATTACH, PRAGMA and transaction control go through the engine's objects.
        return SQLITE_DENY;
    }
}

// ---------------------------------------------------------------- AtomicOp

AtomicOp::AtomicOp(Connection &c)
    : m_conn(c)
{
    m_conn.exec(QStringLiteral("SAVEPOINT qvr_op"));
}

AtomicOp::~AtomicOp()
{
    if (m_done)
        return;
    // Fails harmlessly when SQLite ended the transaction itself, the savepoint with it.
    m_conn.control(QStringLiteral("ROLLBACK TO qvr_op; RELEASE qvr_op"));
    m_conn.invalidateCatalogs();
}

void AtomicOp::commit()
{
    m_conn.refuseWritesOnceEnded();
    const QString sql = QStringLiteral("RELEASE qvr_op");
    if (const int rc = m_conn.control(sql); rc != SQLITE_OK)
        m_conn.fail(rc, sql);
    m_done = true;
}

} // namespace qvr::dao::internal
