/*
 * Turns field values into single-row reads and writes on one table, addressing rows by rowid and
 * fields by their index in the table's shape. The public calls that need the shape refresh it
 * first, so field lists, defaults and SQL text match the connection's current generation. On the
 * way in, newRecord fills the gaps, coerce converts one value, validate applies the field rules,
 * and insert or update binds the result; neither of these two runs those checks itself. On the way
 * out, load leaves long binaries unread, and readField, fieldSize and readChunk fetch them later.
 * Long binaries given as pieces go through blob handles, after the row statement has made room for
 * them.
 */
#include "platform/dao/internal/RowWriter.h"

#include "platform/dao/internal/ValueRules.h"

#include <sqlite3.h>

#include <optional>

namespace qvr::dao::internal {

namespace {
namespace THIS_FILE {

// Step in which long binaries are copied and written: 262,144 bytes. A value of 600,000 bytes
// takes three steps, at offsets 0, 262,144 and 524,288, the last of 75,712 bytes.
constexpr qint64 kPieceBytes = 256 * 1024;

// SQLite's handle on one stored long binary value, read or written in place by offset.
class BlobHandle
{
public:
    // A failed opening is kept in m_rc, not reported here, because SQLite also refuses a handle on
    // a Null value and the reading callers take that as an empty one. A caller that cannot go on
    // without the handle calls mustBeOpen.
    BlobHandle(Connection &c, const QString &alias, const QString &table, const QString &column, qint64 rowid, bool write)
        : m_conn(c)
    {
        m_rc = sqlite3_blob_open(c.db(), alias.toUtf8().constData(), table.toUtf8().constData(), column.toUtf8().constData(),
                                 rowid, write ? 1 : 0, &m_blob);
        if (m_rc != SQLITE_OK && m_blob) {
            sqlite3_blob_close(m_blob);
            m_blob = nullptr;
        }
    }
    ~BlobHandle()
    {
        if (m_blob)
            sqlite3_blob_close(m_blob);
    }
    BlobHandle(const BlobHandle &) = delete;
    BlobHandle &operator=(const BlobHandle &) = delete;

    bool isOpen() const { return m_blob != nullptr; }
    void mustBeOpen() const
    {
        if (!m_blob)
            m_conn.fail(m_rc);
    }
    qint64 size() const { return m_blob ? sqlite3_blob_bytes(m_blob) : 0; }
    bool read(char *into, qint64 bytes, qint64 offset) const
    {
        return sqlite3_blob_read(m_blob, into, int(bytes), int(offset)) == SQLITE_OK;
    }
    // Overwrites bytes in place and cannot lengthen the value, so the row must already hold at
    // least offset + bytes.size() bytes in this column.
    void write(const QByteArray &bytes, qint64 offset)
    {
        const int rc = sqlite3_blob_write(m_blob, bytes.constData(), int(bytes.size()), int(offset));
        if (rc != SQLITE_OK)
            m_conn.fail(rc);
    }
    void close()
    {
        // m_blob is emptied before the result is looked at, so the destructor finds nothing left
        // to close if fail leaves by an exception.
        const int rc = sqlite3_blob_close(std::exchange(m_blob, nullptr));
        if (rc != SQLITE_OK)
            m_conn.fail(rc);
    }

private:
    Connection &m_conn;
    sqlite3_blob *m_blob = nullptr;
    int m_rc = SQLITE_OK;
};

void bindZeroBlob(Statement &st, int index1, qint64 bytes, Connection &c)
{
    const int rc = sqlite3_bind_zeroblob64(st.get(), index1, sqlite3_uint64(bytes));
    if (rc != SQLITE_OK)
        c.fail(rc);
}

} // namespace THIS_FILE
} // namespace

RowWriter::RowWriter(std::shared_ptr<DatabaseImpl> db, std::shared_ptr<FileState> file, const QString &table)
    : m_db(std::move(db)), m_file(std::move(file)), m_table(table)
{
    refresh();
}

void RowWriter::refresh()
{
    Connection &c = m_db->c();
    // The shape is built again only when the connection's generation has moved, so calling this at
    // the start of each operation costs one comparison in the usual case.
    if (m_generation == c.generation())
        return;
    m_shape = tableShape(c, *m_file, m_table);
    m_generation = c.generation();
}

// The reference is to the shape held now; a later refresh may put another in its place, so ask
// again rather than keep it.
const TableShape &RowWriter::shape()
{
    refresh();
    return *m_shape;
}

// Completes a record before it is inserted. Fields flagged in `given` keep the value already in
// `values`, and the others get their default; with a null `given`, all but counters get defaults.
// With given = {true, false} and three ordinary fields, the first is kept and the other two are
// filled, the third because the list ends before it.
void RowWriter::newRecord(QList<Variant> &values, const QList<bool> *given)
{
    refresh();
    const qsizetype n = m_shape->meta.fields.size();
    values.resize(n);
    for (qsizetype i = 0; i < n; ++i) {
        const FieldMeta &f = m_shape->meta.fields[i];
        if (f.isCounter()) {
            // A counter takes a newly reserved number even when `given` flags it, and the number
            // is taken here, before any row is written.
            values[i] = Variant(m_db->c().reserveCounter(m_file->alias, m_shape->meta.name));
            continue;
        }
        if (given && i < given->size() && given->at(i))
            continue;
        Variant v = defaultFor(m_shape->defaults[i]);
        if (v.isNull() && f.type == dbBoolean)
            v = Variant(false); // an unset Boolean is False
        values[i] = std::move(v);
    }
}

// Gives the value in the form the field's type stores, or throws. Null passes through, except that
// a Boolean turns it into False; whether the field may be Null is left to validate.
Variant RowWriter::coerce(int field, const Variant &v)
{
    refresh();
    const FieldMeta &f = m_shape->meta.fields.at(field);
    if (f.isCounter())
        throw jetError(jet::kFieldNotUpdatable);
    if (v.isNull())
        return f.type == dbBoolean ? Variant(false) : Variant();
    const std::optional<Variant> stored = storedValue(v, f.type);
    if (!stored)
        throw jetError(jet::kConversionError);
    // The size of a Text field counts UTF-16 units (an emoji is two), NULs included.
    if (f.type == dbText && stored->toString().size() > f.size)
        throw jetError(jet::kFieldTooSmall);
    return *stored;
}

// Throws at the first field, in table order, that breaks a rule. With `changed` given, only
// flagged fields are looked at, so an edit is not refused for an old value it leaves alone.
void RowWriter::validate(const QList<Variant> &values, const QList<bool> *changed)
{
    refresh();
    for (int i = 0; i < m_shape->meta.fields.size(); ++i) {
        if (changed && !changed->value(i))
            continue;
        const FieldMeta &f = m_shape->meta.fields[i];
        const Variant &v = values.at(i);
        if (v.isNull()) {
            // Tested before the index rule, so a field under both reports the required-field
            // error, which names the table and field. Only the index rule exempts counters.
            if (f.required)
                throw jetError(jet::kNullInRequiredField, m_shape->meta.name + QLatin1Char('.') + f.name);
            if (m_shape->requiredByIndex[i] && !f.isCounter())
                throw jetError(jet::kNullInIndex);
        } else if (f.isText() && !f.allowZeroLength && v.kind() == Variant::Kind::Text && v.toString().isEmpty()) {
            throw jetError(jet::kZeroLengthString, m_shape->meta.name + QLatin1Char('.') + f.name);
        }
    }
}

// Values given in pieces are written in two steps, inside one savepoint: the row gets
// zero-filled space of their size, then the pieces are written into it in place. SQLite never
// holds such a value whole, as long as nothing but empty space follows it in the record.
void RowWriter::writePieces(qint64 rowid, const Pieces &pieces)
{
    Connection &c = m_db->c();
    for (auto it = pieces.constBegin(); it != pieces.constEnd(); ++it) {
        const LongBinaryBuffer &value = *it.value();
        // Zero-filled space of length 0 is already the whole value.
        if (value.size() == 0)
            continue;
        THIS_FILE::BlobHandle blob(c, m_file->alias, m_shape->meta.name, m_shape->meta.fields[it.key()].name, rowid, true);
        blob.mustBeOpen();
        for (qint64 at = 0; at < value.size(); at += THIS_FILE::kPieceBytes)
            blob.write(value.read(at, THIS_FILE::kPieceBytes), at);
        // Closed here rather than left to the destructor, which would drop an error SQLite reports
        // at the close.
        blob.close();
    }
}

qint64 RowWriter::insert(const QList<Variant> &values, const Pieces &pieces)
{
    refresh();
    Connection &c = m_db->c();
    std::optional<AtomicOp> op;
    // Opened before the row statement so that the zero-filled row and its contents stand or fall
    // together. Without pieces the single INSERT is atomic by itself.
    if (!pieces.isEmpty())
        op.emplace(c);
    qint64 rowid = 0;
    {
        // The block ends the statement before writePieces opens handles on the new row.
        Statement st = c.prepare(m_shape->insertSql);
        for (int i = 0; i < values.size(); ++i) {
            if (const LongBinaryBuffer *value = pieces.value(i))
                THIS_FILE::bindZeroBlob(st, i + 1, value->size(), c);
            else
                st.bind(i + 1, values[i]);
        }
        st.step();
        // Read straight after the step, since another insert on this connection would replace it.
        rowid = sqlite3_last_insert_rowid(c.db());
    }
    if (op) {
        writePieces(rowid, pieces);
        op->commit();
    }
    return rowid;
}

// Writes the flagged fields of one row and throws kRecordDeleted when the rowid matches none. The
// two lists are copied because the pieces may draw in fields the caller did not name.
void RowWriter::update(qint64 rowid, const QList<Variant> &values, const QList<bool> &changedIn, const Pieces &piecesIn)
{
    refresh();
    Connection &c = m_db->c();
    QList<bool> changed = changedIn;
    Pieces pieces = piecesIn;
    // The row's other long binaries are written in pieces too (copied in pieces first): a stored
    // value following the new one's space in the record would make SQLite build it whole.
    std::vector<std::unique_ptr<LongBinaryBuffer>> copies;
    if (!pieces.isEmpty()) {
        for (int i = 0; i < m_shape->meta.fields.size(); ++i) {
            if (m_shape->meta.fields[i].type != dbLongBinary || pieces.contains(i))
                continue;
            auto copy = std::make_unique<LongBinaryBuffer>();
            if (changed.value(i)) {
                // A field being set to Null stays flagged and is bound as Null with the ordinary
                // values.
                if (values[i].isNull())
                    continue;
                copy->append(values[i].toByteArray());
            } else {
                const THIS_FILE::BlobHandle stored(c, m_file->alias, m_shape->meta.name, m_shape->meta.fields[i].name, rowid, false);
                if (stored.size() == 0)
                    continue; // a Null or empty value stays as it is
                QByteArray piece;
                for (qint64 at = 0; at < stored.size(); at += THIS_FILE::kPieceBytes) {
                    piece.resize(std::min(THIS_FILE::kPieceBytes, stored.size() - at));
                    if (!stored.read(piece.data(), piece.size(), at))
                        throw jetError(jet::kRecordDeleted);
                    copy->append(piece);
                }
            }
            pieces.insert(i, copy.get());
            // Flagged so that the UPDATE also gives this field zero-filled space. If A arrives in
            // pieces and an untouched B holds 1 MB, B is copied out, and both are zeroed and then
            // written in place.
            changed[i] = true;
            copies.push_back(std::move(copy));
        }
    }
    QList<int> fields;
    for (int i = 0; i < m_shape->meta.fields.size(); ++i)
        if (changed.value(i))
            fields << i;
    // Nothing to set means no statement runs, so a missing row goes unnoticed here.
    if (fields.isEmpty())
        return;
    // Statement text is kept in the shape by its list of fields, which is in ascending order, so
    // the same set finds the same text. Fields 0 and 2 give "SET a = ?1, c = ?2 WHERE rowid = ?3":
    // parameters count places in the list, not field indexes.
    auto text = m_shape->updates.constFind(fields);
    if (text == m_shape->updates.constEnd()) {
        QStringList sets;
        for (qsizetype k = 0; k < fields.size(); ++k)
            sets << QStringLiteral("%1 = ?%2").arg(quoteId(m_shape->meta.fields[fields[k]].name)).arg(k + 1);
        text = m_shape->updates.insert(fields, QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?%3")
                                                   .arg(qualifiedTable(), sets.join(QStringLiteral(", ")))
                                                   .arg(fields.size() + 1));
    }
    std::optional<AtomicOp> op;
    if (!pieces.isEmpty())
        op.emplace(c);
    {
        Statement st = c.prepare(*text);
        for (int k = 0; k < fields.size(); ++k) {
            if (const LongBinaryBuffer *value = pieces.value(fields[k]))
                THIS_FILE::bindZeroBlob(st, k + 1, value->size(), c);
            else
                st.bind(k + 1, values[fields[k]]);
        }
        st.bindInt(fields.size() + 1, rowid);
        st.step();
        // Checked before the pieces are written; throwing here leaves the savepoint uncommitted.
        if (st.changes() == 0)
            throw jetError(jet::kRecordDeleted);
    }
    if (op) {
        writePieces(rowid, pieces);
        op->commit();
    }
}

void RowWriter::remove(qint64 rowid)
{
    Statement st = m_db->c().prepare(QStringLiteral("DELETE FROM %1 WHERE rowid = ?1").arg(qualifiedTable()));
    st.bindInt(1, rowid);
    st.step();
    if (st.changes() == 0)
        throw jetError(jet::kRecordDeleted);
}

// Expects a statement from readSql standing on a row, and the shape it was prepared from, as it
// does not refresh. Field i lies in column i + 1. Long binaries come back as Null with loaded
// false, which tells the caller that the Null is not the stored value.
void RowWriter::load(const Statement &st, QList<Variant> &values, QList<bool> &loaded)
{
    const int n = m_shape->meta.fields.size();
    values.resize(n);
    loaded.resize(n);
    for (int i = 0; i < n; ++i) {
        const int type = m_shape->meta.fields[i].type;
        if (type == dbLongBinary) {
            values[i] = Variant();
            loaded[i] = false;
        } else {
            values[i] = st.value(i + 1, type);
            loaded[i] = true;
        }
    }
}

bool RowWriter::read(qint64 rowid, QList<Variant> &values, QList<bool> &loaded)
{
    refresh();
    Statement st = m_db->c().prepare(m_shape->readSql);
    st.bindInt(1, rowid);
    if (!st.step())
        return false;
    load(st, values, loaded);
    return true;
}

// Fetches the whole value, long binaries included; readChunk is the way to part of one.
Variant RowWriter::readField(qint64 rowid, int field)
{
    refresh();
    const FieldMeta &f = m_shape->meta.fields.at(field);
    Statement st = m_db->c().prepare(QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?1").arg(quoteId(f.name), qualifiedTable()));
    st.bindInt(1, rowid);
    if (!st.step())
        throw jetError(jet::kRecordDeleted);
    return st.value(0, f.type);
}

qint64 RowWriter::fieldSize(qint64 rowid, int field)
{
    refresh();
    const FieldMeta &f = m_shape->meta.fields.at(field);
    if (f.type == dbLongBinary) {
        // The size SQLite keeps with the value: nothing of the value itself is read.
        const THIS_FILE::BlobHandle blob(m_db->c(), m_file->alias, m_shape->meta.name, f.name, rowid, false);
        if (blob.isOpen())
            return blob.size();
    }
    // Serves other types, and long binaries whose handle did not open: a Null gives 0, a missing
    // row throws. The cast makes length count bytes rather than characters, so "é" counts 2 in a
    // UTF-8 database.
    Statement st = m_db->c().prepare(QStringLiteral("SELECT length(CAST(%1 AS BLOB)) FROM %2 WHERE rowid = ?1")
                                          .arg(quoteId(f.name), qualifiedTable()));
    st.bindInt(1, rowid);
    if (!st.step())
        throw jetError(jet::kRecordDeleted);
    return st.isNull(0) ? 0 : st.int64(0);
}

QByteArray RowWriter::readChunk(qint64 rowid, int field, qint64 offset, qint64 bytes)
{
    refresh();
    const FieldMeta &f = m_shape->meta.fields.at(field);
    if (f.type != dbLongBinary) {
        // Other types are read whole for each call and cut afterwards, with no read-ahead.
        const QByteArray all = readField(rowid, field).toByteArray();
        return offset >= all.size() ? QByteArray() : all.mid(offset, bytes);
    }
    if (bytes <= 0)
        return {};
    // Reaching an offset makes SQLite walk the value's pages from the first, so a value read
    // in small pieces from its start is read ahead a few megabytes at a time. What was read
    // ahead serves while nothing was written since, here or by another connection.
    Connection &c = m_db->c();
    const ReadAhead::Stamp stamp{rowid, field, c.generation(), sqlite3_total_changes64(c.db()), dataVersion()};
    ReadAhead &ahead = m_readAhead;
    // The stamp must match in every part and the offset must lie inside the block; an empty block
    // therefore serves nothing.
    const bool fresh = ahead.stamp == stamp && offset >= ahead.offset && offset < ahead.offset + ahead.bytes.size();
    if (!fresh) {
        // Dropped before the new read, so the early returns below leave no outdated block and two
        // blocks are not held at once.
        ahead = ReadAhead();
        const THIS_FILE::BlobHandle blob(c, m_file->alias, m_shape->meta.name, f.name, rowid, false);
        if (!blob.isOpen())
            return {}; // a Null or empty value
        const qint64 size = blob.size();
        if (offset >= size)
            return {};
        // Reads at least the read-ahead size but stops at the value's end. For 100 bytes at offset
        // 200 of a 1,000-byte value, n is 800; the caller gets 100 and the rest waits for the next
        // calls.
        const qint64 n = std::min(std::max(bytes, ReadAhead::kBytes), size - offset);
        QByteArray out(n, Qt::Uninitialized);
        if (!blob.read(out.data(), n, offset))
            return {};
        // The request used up all that was read, so there is nothing to keep.
        if (n <= bytes)
            return out;
        ahead = ReadAhead{stamp, offset, std::move(out)};
    }
    const QByteArray out = ahead.bytes.mid(offset - ahead.offset, bytes);
    // With a block over offsets 0 to 999, a request for 200 bytes at 900 takes 100 here and asks
    // again for 100 at 1,000. At the value's end that second call returns nothing, which ends the
    // recursion.
    if (out.size() < bytes && offset + out.size() == ahead.offset + ahead.bytes.size()) {
        ahead = ReadAhead(); // the piece goes on past what was read ahead
        return out + readChunk(rowid, field, offset + out.size(), bytes - out.size());
    }
    return out;
}

qint64 RowWriter::dataVersion()
{
    // Changes committed by other connections; this connection's own ones are counted apart.
    Statement st = m_db->c().prepare(QStringLiteral("PRAGMA %1.data_version").arg(quoteId(m_file->alias)));
    return st.step() ? st.int64(0) : 0;
}

} // namespace qvr::dao::internal
