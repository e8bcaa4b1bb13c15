#include "platform/dao/internal/FirstRowPages.h"

#include "platform/dao/Constants.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/internal/Connection.h"
#include "platform/dao/internal/PageBytes.h"
#include "platform/dao/internal/WalMode.h"

#include <QFileInfo>
#include <QSet>

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <optional>

namespace qvr::dao::internal {

namespace {
namespace THIS_FILE {

// SQLite's own bound on the depth of a b-tree.
constexpr int kDeepestTree = 20;
// A row bigger than this is no settings row: the engine reads it.
constexpr quint64 kLargestRecord = 1 << 24;

// The text encoding a file's header names (bytes 56 to 59). This program writes UTF-16le; a
// file reloaded from the shell's dump is UTF-8 until its first opening for writing converts it.
enum class TextEncoding : quint32 { Utf8 = 1, Utf16le = 2, Utf16be = 3 };

// A UTF-8 text as SQLite translates it into UTF-16, which the engine's conversion of the file
// gives the program: a lead byte takes every continuation byte that follows it, however many
// its form calls for; a value too small for its bytes, a surrogate, U+FFFE or U+FFFF becomes
// U+FFFD; a continuation byte that follows no lead stands for itself (U+0080 to U+00BF); and a
// value past U+FFFF is written as SQLite writes it, in two units, even past U+10FFFF.
// QString::fromUtf8 replaces such bytes otherwise, so the quick loader would name a league
// with invalid UTF-8 unlike the program.
QString utf16AsSqliteTranslates(const uchar *in, quint32 size)
{
    // The value bits of a lead byte from 0xC0 on, by its form.
    static constexpr uchar kLeadBits[64] = {
        0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0a, 0x0b, 0x0c, 0x0d, 0x0e, 0x0f,
        0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x1a, 0x1b, 0x1c, 0x1d, 0x1e, 0x1f,
        0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0a, 0x0b, 0x0c, 0x0d, 0x0e, 0x0f,
        0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x00, 0x01, 0x02, 0x03, 0x00, 0x01, 0x00, 0x00,
    };
    QString out;
    out.reserve(qsizetype(size));
    const uchar *const end = in + size;
    while (in < end) {
        quint32 c = *in++;
        if (c >= 0xc0) {
            c = kLeadBits[c - 0xc0];
            while (in < end && (*in & 0xc0) == 0x80)
                c = (c << 6) + (0x3f & *in++);
            if (c < 0x80 || (c & 0xfffff800) == 0xd800 || (c & 0xfffffffe) == 0xfffe)
                c = 0xfffd;
        }
        if (c <= 0xffff) {
            out.append(QChar(char16_t(c)));
            continue;
        }
        const quint32 first =
            (((c >> 10) & 0x3f) + (((c - 0x10000) >> 10) & 0xc0)) | ((0xd8 + (((c - 0x10000) >> 18) & 0x03)) << 8);
        const quint32 second = (c & 0xff) | ((0xdc + ((c >> 8) & 0x03)) << 8);
        out.append(QChar(char16_t(first)));
        out.append(QChar(char16_t(second)));
    }
    return out;
}

// One value of a record as the file holds it; texts and blobs point into the record.
struct StoredValue
{
    enum class Kind { Null, Integer, Real, Text, Blob } kind = Kind::Null;
    qint64 integer = 0;
    double real = 0;
    const uchar *data = nullptr;
    quint32 size = 0;
    TextEncoding encoding = TextEncoding::Utf16le;

    QByteArray bytes() const { return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)); }
    QString text() const
    {
        if (encoding == TextEncoding::Utf8)
            return utf16AsSqliteTranslates(data, size);
        // UTF-16 of the file's byte order, whatever the machine's
        const int low = encoding == TextEncoding::Utf16le ? 0 : 1;
        QString s(qsizetype(size / 2), Qt::Uninitialized);
        for (qsizetype i = 0; i < s.size(); ++i)
            s[i] = QChar(char16_t(data[2 * i + low] | (data[2 * i + 1 - low] << 8)));
        return s;
    }
    // Whether it is a text of `length` characters, without reading it.
    bool mayBeTextOf(qsizetype length) const
    {
        // A QString's length counts UTF-16 units: well-formed UTF-8 gives each one to three
        // bytes (a text of other bytes is no name of the program's).
        if (kind != Kind::Text)
            return false;
        if (encoding == TextEncoding::Utf8)
            return size >= quint64(length) && size <= quint64(length) * 3;
        return size == quint64(length) * 2;
    }
    bool isText(QLatin1StringView latin1) const { return mayBeTextOf(latin1.size()) && text() == latin1; }
};

// The values of a record (SQLite's record format), which they point into; nullopt when it is
// not well formed.
std::optional<QList<StoredValue>> decodeRecord(QByteArrayView record, TextEncoding encoding)
{
    const auto *p = reinterpret_cast<const uchar *>(record.data());
    const quint32 end = quint32(record.size());
    quint32 at = 0;
    quint64 headerSize = 0;
    if (!readVarint(p, at, end, headerSize) || headerSize > end || headerSize < at)
        return std::nullopt;
    QList<StoredValue> values;
    values.reserve(qsizetype(headerSize - at));
    quint64 body = headerSize;
    while (at < headerSize) {
        quint64 type = 0;
        if (!readVarint(p, at, quint32(headerSize), type))
            return std::nullopt;
        StoredValue v;
        v.encoding = encoding;
        quint64 size = 0;
        if (type >= 1 && type <= 6) {
            static const quint64 kSizes[] = {0, 1, 2, 3, 4, 6, 8};
            size = kSizes[type];
            v.kind = StoredValue::Kind::Integer;
        } else if (type == 7) {
            size = 8;
            v.kind = StoredValue::Kind::Real;
        } else if (type == 8 || type == 9) {
            v.kind = StoredValue::Kind::Integer;
            v.integer = qint64(type - 8);
        } else if (type >= 12) {
            size = (type - 12) / 2;
            v.kind = type % 2 == 0 ? StoredValue::Kind::Blob : StoredValue::Kind::Text;
        } else if (type != 0) {
            return std::nullopt; // 10 and 11 are reserved
        }
        if (body + size > end)
            return std::nullopt;
        const uchar *data = p + body;
        if (v.kind == StoredValue::Kind::Integer && size > 0) {
            // big-endian two's complement, sign-extended from its first byte
            qint64 n = qint8(data[0]);
            for (quint64 i = 1; i < size; ++i)
                n = qint64(quint64(n) << 8 | data[i]);
            v.integer = n;
        } else if (v.kind == StoredValue::Kind::Real) {
            quint64 bits = 0;
            for (int i = 0; i < 8; ++i)
                bits = bits << 8 | data[i];
            std::memcpy(&v.real, &bits, 8);
        } else if (v.kind == StoredValue::Kind::Text || v.kind == StoredValue::Kind::Blob) {
            v.data = data;
            v.size = quint32(size);
            if (v.kind == StoredValue::Kind::Text && encoding != TextEncoding::Utf8 && size % 2 != 0)
                return std::nullopt;
        }
        body += size;
        values.append(v);
    }
    return values;
}

// The pages of a file in the form read here, read through SQLite's own handle of it. Each
// page is read once in a walk: in a sound file no page lies on two paths of a tree, nor in
// two overflow chains, so a page met again is a file out of order, and the work of a walk
// never exceeds the file's size.
class TablePages
{
public:
    explicit TablePages(sqlite3_file *file) : m_file(file) {}

    bool readHeader()
    {
        uchar h[100];
        sqlite3_int64 size = 0;
        if (m_file->pMethods->xFileSize(m_file, &size) != SQLITE_OK || size < 100
            || m_file->pMethods->xRead(m_file, h, sizeof h, 0) != SQLITE_OK)
            return false;
        // Versions 1: a rollback journal, so what the file holds is all there is to read.
        if (std::memcmp(h, "SQLite format 3", 16) != 0 || h[18] != 1 || h[19] != 1)
            return false;
        const quint32 encoding = be32(h + 56);
        if (encoding < quint32(TextEncoding::Utf8) || encoding > quint32(TextEncoding::Utf16be))
            return false;
        m_encoding = TextEncoding(encoding);
        m_pageSize = be16(h + 16) == 1 ? 65536 : be16(h + 16);
        if (m_pageSize < 512 || m_pageSize > 65536 || (m_pageSize & (m_pageSize - 1)) != 0)
            return false;
        m_usable = m_pageSize - h[20];
        if (m_usable < 480 || size % m_pageSize != 0)
            return false;
        m_pages = quint32(size / m_pageSize);
        // The header's count is valid when written by the commit that last changed the file.
        if (std::memcmp(h + 24, h + 92, 4) == 0 && be32(h + 28) != m_pages)
            return false;
        return true;
    }

    // A walk of another tree starts: its pages may be read again.
    void startWalk() { m_seen.clear(); }

    // A page of a table's b-tree: false when it is none, was read already in this walk, or its
    // cell list leaves the page.
    bool load(quint32 number)
    {
        if (!firstVisit(number))
            return false;
        m_page.resize(m_pageSize);
        if (m_file->pMethods->xRead(m_file, m_page.data(), int(m_pageSize), qint64(number - 1) * m_pageSize) != SQLITE_OK)
            return false;
        m_header = number == 1 ? 100 : 0;
        const uchar type = bytes()[m_header];
        if (type != 5 && type != 13)
            return false;
        m_leaf = type == 13;
        m_cells = be16(bytes() + m_header + 3);
        m_pointers = m_header + (m_leaf ? 8 : 12);
        return m_pointers + 2 * m_cells <= m_usable;
    }

    TextEncoding encoding() const { return m_encoding; }
    bool leaf() const { return m_leaf; }
    quint32 cells() const { return m_cells; }

    // The child to the left of interior cell `i`; the right-most child for i == cells().
    quint32 child(quint32 i) const
    {
        if (i == m_cells)
            return be32(bytes() + m_header + 8);
        const quint32 cell = cellAt(i);
        return cell == 0 ? 0 : be32(bytes() + cell);
    }

    // The record of leaf cell `i`, with what overflows onto other pages; nullopt when it
    // leaves its page or the file. It points into the page (or the overflow's copy) until the
    // next call. `rowid` gets the row's key.
    std::optional<QByteArrayView> record(quint32 i, qint64 *rowidOut = nullptr)
    {
        quint32 at = cellAt(i);
        quint64 payload = 0;
        quint64 rowid = 0;
        if (at == 0 || !readVarint(bytes(), at, m_usable, payload) || !readVarint(bytes(), at, m_usable, rowid)
            || payload > kLargestRecord)
            return std::nullopt;
        const quint32 maxLocal = m_usable - 35;
        quint64 local = payload;
        if (payload > maxLocal) {
            const quint32 minLocal = (m_usable - 12) * 32 / 255 - 23;
            local = minLocal + (payload - minLocal) % (m_usable - 4);
            if (local > maxLocal)
                local = minLocal;
        }
        if (at + local + (local < payload ? 4 : 0) > m_usable)
            return std::nullopt;
        if (rowidOut)
            *rowidOut = qint64(rowid);
        if (local == payload)
            return QByteArrayView(m_page.constData() + at, qsizetype(local));
        m_overflowed = QByteArray(m_page.constData() + at, qsizetype(local));
        quint32 next = be32(bytes() + at + local);
        QByteArray overflow(m_pageSize, Qt::Uninitialized);
        while (quint64(m_overflowed.size()) < payload) {
            if (!firstVisit(next))
                return std::nullopt;
            if (m_file->pMethods->xRead(m_file, overflow.data(), int(m_pageSize), qint64(next - 1) * m_pageSize)
                != SQLITE_OK)
                return std::nullopt;
            const quint64 take = std::min<quint64>(m_usable - 4, payload - quint64(m_overflowed.size()));
            m_overflowed.append(overflow.constData() + 4, qsizetype(take));
            next = be32(reinterpret_cast<const uchar *>(overflow.constData()));
        }
        return QByteArrayView(m_overflowed);
    }

private:
    const uchar *bytes() const { return reinterpret_cast<const uchar *>(m_page.constData()); }

    bool firstVisit(quint32 number)
    {
        if (number < 1 || number > m_pages || m_seen.contains(number))
            return false;
        m_seen.insert(number);
        return true;
    }

    // The offset of cell `i` within the page, 0 when it lies outside it.
    quint32 cellAt(quint32 i) const
    {
        if (i >= m_cells)
            return 0;
        const quint32 cell = be16(bytes() + m_pointers + 2 * i);
        return cell >= m_pointers + 2 * m_cells && cell + 4 <= m_usable ? cell : 0;
    }

    sqlite3_file *m_file;
    TextEncoding m_encoding = TextEncoding::Utf16le;
    quint32 m_pageSize = 0;
    quint32 m_usable = 0;
    quint32 m_pages = 0;
    QByteArray m_page;
    QByteArray m_overflowed; // the last record that overflowed its page
    quint32 m_header = 0;
    bool m_leaf = false;
    quint32 m_cells = 0;
    quint32 m_pointers = 0;
    QSet<quint32> m_seen;
};

// Every row of the table b-tree under `root`, in rowid order, handed to `each` with its rowid;
// false when a page is out of order or `each` stops the walk.
template <class EachRecord>
bool readEveryRecord(TablePages &pages, quint32 root, const EachRecord &each, int depth = 0)
{
    if (depth > kDeepestTree || !pages.load(root))
        return false;
    const quint32 cells = pages.cells();
    if (pages.leaf()) {
        for (quint32 i = 0; i < cells; ++i) {
            qint64 rowid = 0;
            const std::optional<QByteArrayView> record = pages.record(i, &rowid);
            if (!record || !each(*record, rowid))
                return false;
        }
        return true;
    }
    QList<quint32> children;
    for (quint32 i = 0; i <= cells; ++i)
        children.append(pages.child(i));
    for (const quint32 child : children)
        if (!readEveryRecord(pages, child, each, depth + 1))
            return false;
    return true;
}

// The first record of a table: the leftmost leaf's first, the row with the lowest rowid.
struct FirstRecord
{
    enum class Found { Row, NoRow, OutOfOrder } found = Found::OutOfOrder;
    QByteArray record; // of a Row: as stored, which may be empty
    qint64 rowid = 0;
};

FirstRecord firstRecord(TablePages &pages, quint32 root)
{
    pages.startWalk();
    quint32 page = root;
    for (int depth = 0; depth <= kDeepestTree; ++depth) {
        if (!pages.load(page))
            return {};
        if (pages.leaf()) {
            // only a root may be an empty leaf
            if (pages.cells() == 0)
                return {page == root ? FirstRecord::Found::NoRow : FirstRecord::Found::OutOfOrder, {}, 0};
            FirstRecord first;
            const std::optional<QByteArrayView> record = pages.record(0, &first.rowid);
            if (!record)
                return {};
            first.found = FirstRecord::Found::Row;
            first.record = record->toByteArray();
            return first;
        }
        page = pages.child(0);
    }
    return {};
}

// ---------------------------------------------------------------- the table's columns

struct SqlToken
{
    enum class Kind { Word, QuotedName, Open, Close, Comma, Other } kind;
    qsizetype begin = 0;
    qsizetype end = 0;
};

bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u'$' || c.unicode() > 0x7f;
}

// The tokens of a statement the engine wrote; nullopt on a comment or an unclosed quote,
// which the statements it writes do not hold.
std::optional<QList<SqlToken>> tokenize(QStringView sql)
{
    QList<SqlToken> tokens;
    tokens.reserve(sql.size() / 4);
    const qsizetype n = sql.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = sql[i];
        if (c.isSpace()) {
            ++i;
            continue;
        }
        if ((c == u'-' && i + 1 < n && sql[i + 1] == u'-') || (c == u'/' && i + 1 < n && sql[i + 1] == u'*'))
            return std::nullopt;
        SqlToken t{SqlToken::Kind::Other, i, i + 1};
        if (c == u'"' || c == u'`' || c == u'[' || c == u'\'') {
            const QChar close = c == u'[' ? QChar(u']') : c;
            qsizetype j = i + 1;
            for (;; ++j) {
                if (j >= n)
                    return std::nullopt;
                if (sql[j] == close) {
                    if (close != u']' && j + 1 < n && sql[j + 1] == close) {
                        ++j; // a doubled quote stands for itself
                        continue;
                    }
                    break;
                }
            }
            t = {c == u'\'' ? SqlToken::Kind::Other : SqlToken::Kind::QuotedName, i, j + 1};
        } else if (isWordChar(c)) {
            qsizetype j = i;
            while (j < n && isWordChar(sql[j]))
                ++j;
            t = {SqlToken::Kind::Word, i, j};
        } else if (c == u'(') {
            t.kind = SqlToken::Kind::Open;
        } else if (c == u')') {
            t.kind = SqlToken::Kind::Close;
        } else if (c == u',') {
            t.kind = SqlToken::Kind::Comma;
        }
        tokens.append(t);
        i = t.end;
    }
    return tokens;
}

// A name as a word or without its quotes.
QString nameOf(QStringView sql, const SqlToken &t)
{
    if (t.kind == SqlToken::Kind::Word)
        return sql.mid(t.begin, t.end - t.begin).toString();
    const QChar quote = sql[t.begin];
    QString name = sql.mid(t.begin + 1, t.end - t.begin - 2).toString();
    if (quote != u'[')
        name.replace(QString(2, quote), QString(quote));
    return name;
}

struct ColumnDecl
{
    QString name;
    QString type; // as SQLite gives it for the column: its type's words as written
    bool rowid = false; // INTEGER PRIMARY KEY: the row's key, which the record does not hold
    // An INTEGER column of a table whose own constraints name a primary key: it may be the
    // row's key, which the record holds as a Null, so a Null there is the engine's to read.
    bool nullMayBeRowid = false;
};

// The columns of a CREATE TABLE statement, in record order; nullopt when the table is of a
// form read here only by the engine (no rowid, generated columns, a type of many words).
std::optional<QList<ColumnDecl>> tableColumns(QStringView sql)
{
    const std::optional<QList<SqlToken>> tokens = tokenize(sql);
    if (!tokens)
        return std::nullopt;
    const auto isOneOf = [&](qsizetype k, std::initializer_list<const char *> words) {
        if (k >= tokens->size() || (*tokens)[k].kind != SqlToken::Kind::Word)
            return false;
        const QStringView word = sql.mid((*tokens)[k].begin, (*tokens)[k].end - (*tokens)[k].begin);
        for (const char *w : words)
            if (word.compare(QLatin1StringView(w), Qt::CaseInsensitive) == 0)
                return true;
        return false;
    };
    // The words that begin a column's constraint: what follows a column's type.
    const auto beginsConstraint = [&](qsizetype k) {
        return isOneOf(k, {"CONSTRAINT", "PRIMARY", "NOT", "NULL", "UNIQUE", "CHECK", "DEFAULT", "COLLATE",
                           "REFERENCES", "GENERATED", "AS"});
    };
    const auto kindAt = [&](qsizetype k) { return k < tokens->size() ? (*tokens)[k].kind : SqlToken::Kind::Other; };
    // The token after the group of parentheses opened at `k`, or past the end.
    const auto afterGroup = [&](qsizetype k) {
        for (int level = 0; k < tokens->size(); ++k) {
            level += kindAt(k) == SqlToken::Kind::Open ? 1 : kindAt(k) == SqlToken::Kind::Close ? -1 : 0;
            if (level == 0)
                return k + 1;
        }
        return tokens->size() + 1;
    };
    if (!isOneOf(0, {"CREATE"}) || !isOneOf(1, {"TABLE"}))
        return std::nullopt;
    qsizetype k = 2;
    while (k < tokens->size() && kindAt(k) != SqlToken::Kind::Open)
        ++k;
    QList<ColumnDecl> columns;
    bool constraintsOfTable = false;
    bool primaryKeyOfTable = false;
    // One definition a turn, from the token after "(" or ",".
    for (++k; k < tokens->size();) {
        if (isOneOf(k, {"CONSTRAINT", "PRIMARY", "UNIQUE", "CHECK", "FOREIGN"}))
            constraintsOfTable = true; // the table's own constraints follow the columns
        if (!constraintsOfTable) {
            if (kindAt(k) != SqlToken::Kind::Word && kindAt(k) != SqlToken::Kind::QuotedName)
                return std::nullopt;
            ColumnDecl column{nameOf(sql, (*tokens)[k]), {}};
            ++k;
            if (kindAt(k) == SqlToken::Kind::Word && !beginsConstraint(k)) {
                const qsizetype begin = (*tokens)[k].begin;
                qsizetype last = k++;
                if (kindAt(k) == SqlToken::Kind::Open) {
                    k = afterGroup(k);
                    last = k - 1;
                    if (k > tokens->size())
                        return std::nullopt;
                }
                column.type = sql.mid(begin, (*tokens)[last].end - begin).toString();
                if (kindAt(k) == SqlToken::Kind::Word && !beginsConstraint(k))
                    return std::nullopt;
            }
            columns.append(column);
        }
        // The rest of the definition, up to its comma or the list's ")".
        for (; k < tokens->size() && kindAt(k) != SqlToken::Kind::Comma && kindAt(k) != SqlToken::Kind::Close;) {
            if (isOneOf(k, {"GENERATED", "AS"}))
                return std::nullopt; // a column not stored in the record
            if (constraintsOfTable && isOneOf(k, {"PRIMARY"}))
                primaryKeyOfTable = true;
            if (!constraintsOfTable && isOneOf(k, {"PRIMARY"}) && isOneOf(k + 1, {"KEY"}) && !isOneOf(k + 2, {"DESC"})
                && columns.last().type.compare(QLatin1StringView("INTEGER"), Qt::CaseInsensitive) == 0)
                columns.last().rowid = true;
            k = kindAt(k) == SqlToken::Kind::Open ? afterGroup(k) : k + 1;
        }
        if (k >= tokens->size())
            return std::nullopt;
        if (kindAt(k) == SqlToken::Kind::Close)
            break;
        ++k;
    }
    // Nothing after the list: WITHOUT ROWID and STRICT tables are the engine's.
    if (k != tokens->size() - 1 || columns.isEmpty())
        return std::nullopt;
    for (ColumnDecl &column : columns)
        column.nullMayBeRowid =
            primaryKeyOfTable && column.type.compare(QLatin1StringView("INTEGER"), Qt::CaseInsensitive) == 0;
    return columns;
}

// A stored value as the engine reads a column of `jetType` (see Statement::value); nullopt
// when it is stored in another kind, whose conversion the engine makes.
std::optional<Variant> typedValue(const StoredValue &v, int jetType)
{
    using K = StoredValue::Kind;
    const bool number = v.kind == K::Integer || v.kind == K::Real;
    const double asDouble = v.kind == K::Integer ? double(v.integer) : v.real;
    switch (jetType) {
    case dbBoolean:
        return v.kind == K::Integer ? std::optional<Variant>(Variant(v.integer != 0)) : std::nullopt;
    case dbByte:
    case dbInteger:
    case dbLong:
        return v.kind == K::Integer ? std::optional<Variant>(Variant(v.integer)) : std::nullopt;
    case dbCurrency:
        return number ? std::optional<Variant>(Variant::fromCurrency(asDouble)) : std::nullopt;
    case dbSingle:
    case dbDouble:
        return number ? std::optional<Variant>(Variant(asDouble)) : std::nullopt;
    case dbDate:
        return number ? std::optional<Variant>(Variant::fromOleDate(asDouble)) : std::nullopt;
    case dbText:
    case dbMemo:
        return v.kind == K::Text ? std::optional<Variant>(Variant(v.text())) : std::nullopt;
    case dbLongBinary:
        return v.kind == K::Blob ? std::optional<Variant>(Variant(v.bytes())) : std::nullopt;
    default:
        break;
    }
    switch (v.kind) {
    case K::Integer:
        return Variant(v.integer);
    case K::Real:
        return Variant(v.real);
    case K::Text:
        return Variant(v.text());
    case K::Blob:
        return Variant(v.bytes());
    case K::Null:
        break;
    }
    return std::nullopt;
}

// The values of `positions` in a record of the table, as the engine reads each column;
// nullopt when one is the engine's to read.
std::optional<QList<Variant>> typedRow(const QList<StoredValue> &row, qint64 rowid, const QList<ColumnDecl> &declared,
                                       const QList<int> &positions)
{
    QList<Variant> values;
    values.reserve(positions.size());
    for (const int position : positions) {
        const ColumnDecl &column = declared[position];
        if (column.rowid) {
            values.append(Variant(rowid));
            continue;
        }
        // A record shorter than the column list: a column added after the row, whose default
        // the engine gives.
        if (position >= row.size())
            return std::nullopt;
        const StoredValue &stored = row[position];
        if (stored.kind == StoredValue::Kind::Null) {
            if (column.nullMayBeRowid)
                return std::nullopt;
            values.append(Variant());
            continue;
        }
        const std::optional<Variant> value =
            typedValue(stored, jetTypeFromDeclaration(column.type.toLatin1().constData()));
        if (!value)
            return std::nullopt;
        values.append(*value);
    }
    return values;
}

// `file` is SQLite's own handle of the main file of a connection that holds its read lock.
FirstRowReading readRowFromPages(sqlite3_file *file, const QString &table, const QStringList &columns,
                                 const StoredKey *key, QList<Variant> &values)
{
    TablePages pages(file);
    if (!pages.readHeader())
        return FirstRowReading::NotPlain;
    // The schema's rows: type, name, tbl_name, rootpage, sql.
    bool catalogPresent = false;
    int tablesNamed = 0;
    quint32 root = 0;
    QString sql;
    pages.startWalk();
    const bool schemaRead = readEveryRecord(pages, 1, [&](QByteArrayView record, qint64) {
        const std::optional<QList<StoredValue>> row = decodeRecord(record, pages.encoding());
        if (!row || row->size() != 5 || (*row)[1].kind != StoredValue::Kind::Text)
            return false;
        const StoredValue &name = (*row)[1];
        // The engine's own mark of its files (see catalog::present).
        catalogPresent = catalogPresent || name.isText(QLatin1StringView("qvr_info"));
        if (!name.mayBeTextOf(table.size()) || name.text().compare(table, Qt::CaseInsensitive) != 0)
            return true;
        ++tablesNamed;
        if ((*row)[0].isText(QLatin1StringView("table")) && (*row)[3].kind == StoredValue::Kind::Integer
            && (*row)[4].kind == StoredValue::Kind::Text) {
            root = quint32(qBound<qint64>(0, (*row)[3].integer, 0xffffffff));
            sql = (*row)[4].text();
        }
        return true;
    });
    if (!schemaRead || !catalogPresent || tablesNamed != 1 || root == 0)
        return FirstRowReading::NotPlain;
    const std::optional<QList<ColumnDecl>> declared = tableColumns(sql);
    if (!declared)
        return FirstRowReading::NotPlain;
    const auto positionOf = [&](const QString &column) {
        for (qsizetype c = 0; c < declared->size(); ++c)
            if ((*declared)[c].name.compare(column, Qt::CaseInsensitive) == 0)
                return int(c);
        return -1;
    };
    QList<int> positions;
    for (const QString &column : columns) {
        const int found = positionOf(column);
        if (found < 0)
            return FirstRowReading::NotPlain;
        positions.append(found);
    }
    if (!key) {
        const FirstRecord first = firstRecord(pages, root);
        if (first.found == FirstRecord::Found::NoRow)
            return FirstRowReading::NoRow;
        if (first.found == FirstRecord::Found::OutOfOrder)
            return FirstRowReading::NotPlain;
        // A record stored with no bytes at all (not even its header) is read by the engine, which
        // gives its columns their defaults.
        const std::optional<QList<StoredValue>> row = decodeRecord(first.record, pages.encoding());
        if (!row || row->size() > declared->size())
            return FirstRowReading::NotPlain;
        std::optional<QList<Variant>> typed = typedRow(*row, first.rowid, *declared, positions);
        if (!typed)
            return FirstRowReading::NotPlain;
        values = std::move(*typed);
        return FirstRowReading::Row;
    }
    const int keyPosition = positionOf(key->column);
    if (keyPosition < 0)
        return FirstRowReading::NotPlain;
    // Every row in rowid order, up to the first that holds the key: a table of a few rows.
    enum class Walk { Going, Found, EnginesToRead } walk = Walk::Going;
    pages.startWalk();
    const bool walked = readEveryRecord(pages, root, [&](QByteArrayView record, qint64 rowid) {
        const std::optional<QList<StoredValue>> row = decodeRecord(record, pages.encoding());
        const std::optional<QList<Variant>> held =
            row && row->size() <= declared->size() ? typedRow(*row, rowid, *declared, {keyPosition}) : std::nullopt;
        if (!held) {
            walk = Walk::EnginesToRead;
            return false;
        }
        if (!key->heldBy(held->first()))
            return true;
        std::optional<QList<Variant>> typed = typedRow(*row, rowid, *declared, positions);
        if (!typed) {
            walk = Walk::EnginesToRead;
            return false;
        }
        values = std::move(*typed);
        walk = Walk::Found;
        return false;
    });
    if (walk == Walk::Found)
        return FirstRowReading::Row;
    if (walk == Walk::EnginesToRead || !walked)
        return FirstRowReading::NotPlain;
    return FirstRowReading::NoRow;
}

// A connection on the file alone, closed (its read transaction with it) when this ends.
struct ReadingConnection
{
    sqlite3 *db = nullptr;
    ~ReadingConnection() { sqlite3_close_v2(db); }
};

} // namespace THIS_FILE
} // namespace

FirstRowReading readFirstRowUnderReadLock(const QString &path, const QString &table, const QStringList &columns,
                                          QList<Variant> &values)
{
    return readRowUnderReadLock(path, table, columns, nullptr, values);
}

FirstRowReading readRowUnderReadLock(const QString &path, const QString &table, const QStringList &columns,
                                     const StoredKey *key, QList<Variant> &values)
{
    const QString absolute = QFileInfo(path).canonicalFilePath();
    if (absolute.isEmpty() || !QFileInfo(absolute).isFile())
        return FirstRowReading::NotPlain;
    THIS_FILE::ReadingConnection connection;
    const QByteArray uri = fileUri(absolute, "ro").toUtf8();
    if (sqlite3_open_v2(uri.constData(), &connection.db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX,
                        nullptr)
        != SQLITE_OK)
        return FirstRowReading::NotPlain;
    // The file alone is not all there is to read, and this connection would read through the
    // WAL leaving the WAL's index beside it.
    if (readsThroughWal(connection.db))
        return FirstRowReading::ThroughWal;
    sqlite3_busy_timeout(connection.db, kBusyWaitMs);
    sqlite3_extended_result_codes(connection.db, 1);
    // Reading a header value starts a read transaction without compiling the schema: SQLite
    // takes the file's shared lock, which no commit passes until the connection closes, and
    // refuses a file that an unfinished commit left to roll back.
    const int rc = sqlite3_exec(connection.db, "BEGIN; PRAGMA user_version;", nullptr, nullptr, nullptr);
    if ((rc & 0xff) == SQLITE_BUSY)
        throw jetError(jet::kCannotOpen, path); // the engine would wait as long again
    if (rc == SQLITE_READONLY_ROLLBACK)
        return FirstRowReading::UnfinishedCommit;
    if (rc != SQLITE_OK)
        return FirstRowReading::NotPlain;
    // SQLite's own handle of the file: a handle of ours, closed, would drop the process's locks
    // on the file, SQLite's among them.
    sqlite3_file *file = nullptr;
    if (sqlite3_file_control(connection.db, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file
        || !file->pMethods)
        return FirstRowReading::NotPlain;
    return THIS_FILE::readRowFromPages(file, table, columns, key, values);
}

} // namespace qvr::dao::internal
