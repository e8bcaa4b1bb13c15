#include "platform/dao/extension/PageTable.h"

#include "platform/dao/SqliteInterface.h"

#include <new>
#include <string>
#include <vector>

namespace qvr::dao::extension {

namespace {
namespace THIS_FILE {

enum Column { kPage, kData, kSchema };

// Which constraints a plan hands to xFilter, in this order.
enum Arguments { kSchemaGiven = 1, kPageGiven = 2 };

struct PageTable : sqlite3_vtab
{
    sqlite3 *db = nullptr;
};

struct PageCursor : sqlite3_vtab_cursor
{
    std::string schema;
    sqlite3_file *file = nullptr;
    sqlite3_int64 pageSize = 0;
    sqlite3_int64 page = 1;
    sqlite3_int64 last = 0;
    std::vector<char> bytes;
};

int connect(sqlite3 *db, void *, int, const char *const *, sqlite3_vtab **table, char **)
{
    const int rc = sqlite3_declare_vtab(db, "CREATE TABLE x(pgno INTEGER PRIMARY KEY, data BLOB, schema HIDDEN)");
    if (rc != SQLITE_OK)
        return rc;
    // No exception may cross SQLite's frames: what the table allocates fails as SQLite's own
    // out of memory.
    auto *t = new (std::nothrow) PageTable;
    if (!t)
        return SQLITE_NOMEM;
    t->db = db;
    *table = t;
    return SQLITE_OK;
}

int disconnect(sqlite3_vtab *table)
{
    delete static_cast<PageTable *>(table);
    return SQLITE_OK;
}

int bestIndex(sqlite3_vtab *, sqlite3_index_info *info)
{
    int schema = -1, page = -1;
    for (int i = 0; i < info->nConstraint; ++i) {
        const auto &c = info->aConstraint[i];
        if (!c.usable || c.op != SQLITE_INDEX_CONSTRAINT_EQ)
            continue;
        if (c.iColumn == kSchema)
            schema = i;
        else if (c.iColumn == kPage)
            page = i;
    }
    int argument = 0;
    info->idxNum = 0;
    if (schema >= 0) {
        info->aConstraintUsage[schema].argvIndex = ++argument;
        info->aConstraintUsage[schema].omit = 1;
        info->idxNum |= kSchemaGiven;
    }
    if (page >= 0) {
        info->aConstraintUsage[page].argvIndex = ++argument;
        info->aConstraintUsage[page].omit = 1;
        info->idxNum |= kPageGiven;
        info->estimatedCost = 1;
        info->idxFlags = SQLITE_INDEX_SCAN_UNIQUE;
    } else {
        info->estimatedCost = 1000000;
    }
    if (info->nOrderBy == 1 && info->aOrderBy[0].iColumn == kPage && !info->aOrderBy[0].desc)
        info->orderByConsumed = 1;
    return SQLITE_OK;
}

int openCursor(sqlite3_vtab *, sqlite3_vtab_cursor **cursor)
{
    *cursor = new (std::nothrow) PageCursor;
    return *cursor ? SQLITE_OK : SQLITE_NOMEM;
}

int closeCursor(sqlite3_vtab_cursor *cursor)
{
    delete static_cast<PageCursor *>(cursor);
    return SQLITE_OK;
}

// The file's page size, as its header gives it to SQLite.
sqlite3_int64 pageSizeOf(sqlite3 *db, const std::string &schema)
{
    char *sql = sqlite3_mprintf("PRAGMA \"%w\".page_size", schema.c_str());
    sqlite3_stmt *st = nullptr;
    sqlite3_int64 size = 0;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
        size = sqlite3_column_int64(st, 0);
    sqlite3_finalize(st);
    sqlite3_free(sql);
    return size;
}

int filterPages(sqlite3_vtab_cursor *base, int idxNum, sqlite3_value **argv)
{
    auto *cursor = static_cast<PageCursor *>(base);
    sqlite3 *db = static_cast<PageTable *>(base->pVtab)->db;
    int argument = 0;
    cursor->schema = "main";
    if (idxNum & kSchemaGiven) {
        const auto *schema = reinterpret_cast<const char *>(sqlite3_value_text(argv[argument++]));
        cursor->schema = schema ? schema : "main";
    }
    cursor->file = nullptr;
    cursor->page = 1;
    cursor->last = 0;
    if (sqlite3_file_control(db, cursor->schema.c_str(), SQLITE_FCNTL_FILE_POINTER, &cursor->file) != SQLITE_OK)
        cursor->file = nullptr;
    cursor->pageSize = pageSizeOf(db, cursor->schema);
    sqlite3_int64 bytes = 0;
    // A database in memory has no file to read: no pages are given.
    if (!cursor->file || !cursor->file->pMethods || cursor->pageSize <= 0
        || cursor->file->pMethods->xFileSize(cursor->file, &bytes) != SQLITE_OK)
        return SQLITE_OK;
    cursor->last = bytes / cursor->pageSize;
    if (idxNum & kPageGiven) {
        const sqlite3_int64 page = sqlite3_value_int64(argv[argument]);
        cursor->page = page;
        if (page < 1 || page > cursor->last)
            cursor->last = 0;
        else
            cursor->last = page;
    }
    return SQLITE_OK;
}

int filter(sqlite3_vtab_cursor *base, int idxNum, const char *, int, sqlite3_value **argv)
{
    try {
        return filterPages(base, idxNum, argv);
    } catch (const std::bad_alloc &) {
        return SQLITE_NOMEM;
    }
}

int next(sqlite3_vtab_cursor *cursor)
{
    ++static_cast<PageCursor *>(cursor)->page;
    return SQLITE_OK;
}

int eof(sqlite3_vtab_cursor *base)
{
    const auto *cursor = static_cast<PageCursor *>(base);
    return cursor->page > cursor->last;
}

int column(sqlite3_vtab_cursor *base, sqlite3_context *ctx, int column)
{
    auto *cursor = static_cast<PageCursor *>(base);
    switch (column) {
    case kPage:
        sqlite3_result_int64(ctx, cursor->page);
        return SQLITE_OK;
    case kData: {
        try {
            cursor->bytes.assign(std::size_t(cursor->pageSize), 0);
        } catch (const std::bad_alloc &) {
            return SQLITE_NOMEM;
        }
        const int rc = cursor->file->pMethods->xRead(cursor->file, cursor->bytes.data(), int(cursor->pageSize),
                                                     (cursor->page - 1) * cursor->pageSize);
        // A page cut short by the file's end reads as zeros past it, as SQLite's own table gives it.
        if (rc != SQLITE_OK && rc != SQLITE_IOERR_SHORT_READ)
            return rc;
        sqlite3_result_blob(ctx, cursor->bytes.data(), int(cursor->pageSize), SQLITE_TRANSIENT);
        return SQLITE_OK;
    }
    default:
        sqlite3_result_text(ctx, cursor->schema.c_str(), -1, SQLITE_TRANSIENT);
        return SQLITE_OK;
    }
}

int rowid(sqlite3_vtab_cursor *cursor, sqlite3_int64 *row)
{
    *row = static_cast<PageCursor *>(cursor)->page;
    return SQLITE_OK;
}

// Read only, and only by its name (no CREATE VIRTUAL TABLE): its xCreate is left empty.
const sqlite3_module kModule = {
    0,          // iVersion
    nullptr,    // xCreate
    connect,    // xConnect
    bestIndex,  // xBestIndex
    disconnect, // xDisconnect
    nullptr,    // xDestroy
    openCursor, // xOpen
    closeCursor, // xClose
    filter,     // xFilter
    next,       // xNext
    eof,        // xEof
    column,     // xColumn
    rowid,      // xRowid
    nullptr,    // xUpdate
    nullptr,    // xBegin
    nullptr,    // xSync
    nullptr,    // xCommit
    nullptr,    // xRollback
    nullptr,    // xFindFunction
    nullptr,    // xRename
    nullptr,    // xSavepoint
    nullptr,    // xRelease
    nullptr,    // xRollbackTo
    nullptr,    // xShadowName
};

bool hasPageTable(sqlite3 *db)
{
    sqlite3_stmt *st = nullptr;
    const bool present = sqlite3_prepare_v2(db, "SELECT pgno FROM sqlite_dbpage WHERE 0", -1, &st, nullptr) == SQLITE_OK;
    sqlite3_finalize(st);
    return present;
}

} // namespace THIS_FILE
} // namespace

int registerPageTable(sqlite3 *db)
{
    if (THIS_FILE::hasPageTable(db))
        return SQLITE_OK;
    const int rc = sqlite3_create_module(db, "sqlite_dbpage", &THIS_FILE::kModule, nullptr);
    if (rc != SQLITE_OK)
        return rc;
    // The look for SQLite's own table left its failure on the connection, which a connection
    // being opened (the extension loaded on every one) would report as its own: the same look,
    // answered now, clears it.
    return THIS_FILE::hasPageTable(db) ? SQLITE_OK : SQLITE_ERROR;
}

} // namespace qvr::dao::extension
