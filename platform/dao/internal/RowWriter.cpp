#include "platform/dao/internal/RowWriter.h"

#include "platform/dao/internal/ValueRules.h"

#include <sqlite3.h>

namespace qvr::dao::internal {

RowWriter::RowWriter(std::shared_ptr<DatabaseImpl> db, std::shared_ptr<FileState> file, const QString &table)
    : m_db(std::move(db)), m_file(std::move(file)), m_table(table)
{
    refresh();
}

void RowWriter::refresh()
{
    Connection &c = m_db->c();
    if (m_generation == c.generation())
        return;
    m_shape = tableShape(c, *m_file, m_table);
    m_generation = c.generation();
}

const TableShape &RowWriter::shape()
{
    refresh();
    return *m_shape;
}

QList<Variant> RowWriter::newRecord()
{
    refresh();
    QList<Variant> values;
    values.reserve(m_shape->meta.fields.size());
    for (int i = 0; i < m_shape->meta.fields.size(); ++i) {
        const FieldMeta &f = m_shape->meta.fields[i];
        if (f.isCounter()) {
            values.append(Variant(m_db->c().reserveCounter(m_file->alias, m_shape->meta.name)));
            continue;
        }
        Variant v = defaultFor(m_shape->defaults[i]);
        if (v.isNull() && f.type == dbBoolean)
            v = Variant(false); // an unset Boolean is False
        values.append(v);
    }
    return values;
}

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

void RowWriter::validate(const QList<Variant> &values, const QList<bool> *changed)
{
    refresh();
    for (int i = 0; i < m_shape->meta.fields.size(); ++i) {
        if (changed && !changed->value(i))
            continue;
        const FieldMeta &f = m_shape->meta.fields[i];
        const Variant &v = values.at(i);
        if (v.isNull()) {
            if (f.required)
                throw jetError(jet::kNullInRequiredField, m_shape->meta.name + QLatin1Char('.') + f.name);
            if (m_shape->meta.fieldRequiredByIndex(f.name) && !f.isCounter())
                throw jetError(jet::kNullInIndex);
        } else if (f.isText() && !f.allowZeroLength && v.kind() == Variant::Kind::Text && v.toString().isEmpty()) {
            throw jetError(jet::kZeroLengthString, m_shape->meta.name + QLatin1Char('.') + f.name);
        }
    }
}

qint64 RowWriter::insert(const QList<Variant> &values)
{
    refresh();
    Connection &c = m_db->c();
    Statement st = c.prepare(m_shape->insertSql);
    for (int i = 0; i < values.size(); ++i)
        st.bind(i + 1, values[i]);
    st.step();
    return sqlite3_last_insert_rowid(c.db());
}

void RowWriter::update(qint64 rowid, const QList<Variant> &values, const QList<bool> &changed)
{
    refresh();
    QStringList sets;
    QList<int> fields;
    for (int i = 0; i < m_shape->meta.fields.size(); ++i) {
        if (!changed.value(i))
            continue;
        fields << i;
        sets << QStringLiteral("%1 = ?%2").arg(quoteId(m_shape->meta.fields[i].name)).arg(fields.size());
    }
    if (fields.isEmpty())
        return;
    Statement st = m_db->c().prepare(QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?%3")
                                          .arg(qualifiedTable(), sets.join(QStringLiteral(", ")))
                                          .arg(fields.size() + 1));
    for (int k = 0; k < fields.size(); ++k)
        st.bind(k + 1, values[fields[k]]);
    st.bindInt(fields.size() + 1, rowid);
    st.step();
    if (st.changes() == 0)
        throw jetError(jet::kRecordDeleted);
}

void RowWriter::remove(qint64 rowid)
{
    Statement st = m_db->c().prepare(QStringLiteral("DELETE FROM %1 WHERE rowid = ?1").arg(qualifiedTable()));
    st.bindInt(1, rowid);
    st.step();
    if (st.changes() == 0)
        throw jetError(jet::kRecordDeleted);
}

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
        const QByteArray all = readField(rowid, field).toByteArray();
        return offset >= all.size() ? QByteArray() : all.mid(offset, bytes);
    }
    // Only the piece asked for is read from the file.
    sqlite3_blob *blob = nullptr;
    const int rc = sqlite3_blob_open(m_db->c().db(), m_file->alias.toUtf8().constData(), m_shape->meta.name.toUtf8().constData(),
                                     f.name.toUtf8().constData(), rowid, 0, &blob);
    if (rc != SQLITE_OK) {
        if (blob)
            sqlite3_blob_close(blob);
        return {}; // a Null or empty value
    }
    const qint64 size = sqlite3_blob_bytes(blob);
    QByteArray out;
    if (offset < size && bytes > 0) {
        const qint64 n = std::min(bytes, size - offset);
        out.resize(n);
        if (sqlite3_blob_read(blob, out.data(), int(n), int(offset)) != SQLITE_OK)
            out.clear();
    }
    sqlite3_blob_close(blob);
    return out;
}

} // namespace qvr::dao::internal
