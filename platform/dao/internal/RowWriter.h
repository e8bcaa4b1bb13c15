#pragma once
// Reads and writes the rows of one stored table, applying the engine's value rules: types and
// ranges, text sizes, zero-length texts, Required fields, defaults and auto-increment numbers.
// What SQLite checks as well (unique indexes, relations, the same value rules for SQL) comes
// back as the engine's errors through Connection::error.
#include "platform/dao/internal/LongBinaryBuffer.h"
#include "platform/dao/internal/Objects.h"
#include "platform/dao/internal/TableShape.h"

namespace qvr::dao::internal {

class RowWriter
{
public:
    RowWriter(std::shared_ptr<DatabaseImpl> db, std::shared_ptr<FileState> file, const QString &table);

    const TableMeta &meta() { return shape().meta; }   // follows schema changes (3420 when the table is gone)
    const TableShape &shape();
    Connection &conn() const { return m_db->c(); }
    const QString &qualifiedTable() { return shape().qualifiedTable; }   // "f1"."Table"
    const QString &alias() const { return m_file->alias; }

    // A new record: each field's default, the auto-increment field's next number; written
    // over `values`, whose storage is kept. The fields `given` marks get their values from the
    // caller next: their defaults are not worked out (the auto-increment number still is).
    void newRecord(QList<Variant> &values, const QList<bool> *given = nullptr);
    // A value as the field stores it: 3421 when it cannot be one, 3163 for a text too long,
    // 3164 for the auto-increment field.
    Variant coerce(int field, const Variant &v);
    // The rules of a whole record: 3314 for Null in a Required field, 3058 in a key, 3315 for a
    // zero-length text where it is not allowed. `changed` limits the test to the fields written.
    void validate(const QList<Variant> &values, const QList<bool> *changed);

    // Long binary values built in pieces (by field), written without being held whole; their
    // entries in `values` are not used.
    using Pieces = QHash<int, const LongBinaryBuffer *>;
    qint64 insert(const QList<Variant> &values, const Pieces &pieces = {});
    void update(qint64 rowid, const QList<Variant> &values, const QList<bool> &changed, const Pieces &pieces = {});
    void remove(qint64 rowid);

    // The columns of a row; long binary columns are left out (loaded false) until asked for.
    bool read(qint64 rowid, QList<Variant> &values, QList<bool> &loaded);
    Variant readField(qint64 rowid, int field);
    qint64 fieldSize(qint64 rowid, int field);
    QByteArray readChunk(qint64 rowid, int field, qint64 offset, qint64 bytes);

    // The SELECT list that read() and the table-type navigation use: rowid, then every field.
    const QString &selectList() { return shape().selectList; }
    // Fills a record from a statement whose columns are selectList().
    void load(const Statement &st, QList<Variant> &values, QList<bool> &loaded);

private:
    void refresh();
    void writePieces(qint64 rowid, const Pieces &pieces);
    std::shared_ptr<DatabaseImpl> m_db;
    std::shared_ptr<FileState> m_file;
    QString m_table;
    qint64 dataVersion();
    std::shared_ptr<const TableShape> m_shape;
    quint64 m_generation = ~quint64(0);

    // A stretch of a long binary value read ahead by readChunk, and what it was read from.
    struct ReadAhead
    {
        static constexpr qint64 kBytes = 1024 * 1024;
        struct Stamp
        {
            qint64 rowid = -1;
            int field = -1;
            quint64 generation = 0;
            qint64 changes = 0;
            qint64 dataVersion = 0;
            bool operator==(const Stamp &) const = default;
        };
        Stamp stamp;
        qint64 offset = 0;
        QByteArray bytes;
    };
    ReadAhead m_readAhead;
};

} // namespace qvr::dao::internal
