#pragma once
// What a Recordset handle points to: the columns, the current record, the edit buffer, and the
// navigation that each kind of recordset does its own way.
#include "platform/dao/Collection.h"
#include "platform/dao/internal/LongBinaryBuffer.h"
#include "platform/dao/internal/Objects.h"
#include "platform/dao/internal/RowWriter.h"

#include <memory>

namespace qvr::dao::internal {

class RecordsetImpl : public CollectionSource<Field>, public std::enable_shared_from_this<RecordsetImpl>
{
public:
    ~RecordsetImpl() override = default;

    // Fields
    int count() const override { return int(m_columns.columns.size()); }
    Field at(int index) const override;
    // The same field, from a handle the caller already holds (no weak-pointer lock).
    static Field fieldOf(const std::shared_ptr<RecordsetImpl> &recordset, int index);
    int find(const QString &name) const override;
    void append(const Field &) override { throw jetError(jet::kInvalidOperation); }
    void remove(const QString &) override { throw jetError(jet::kInvalidOperation); }
    const ColumnInfo &column(int i) const { return m_columns.columns.at(i); }

    int type() const { return m_type; }
    void checkOpen() const;
    void close();

    virtual bool eof() const = 0;
    virtual bool bof() const = 0;
    virtual int recordCount() = 0;
    virtual void moveFirst() = 0;
    virtual void moveLast() = 0;
    virtual void moveNext() = 0;
    virtual void movePrevious() = 0;
    virtual QString index() const { return {}; }
    virtual void setIndex(const QString &) { throw jetError(jet::kNotSupported); }
    virtual void seek(const QString &, const QList<Variant> &) { throw jetError(jet::kNotSupported); }
    bool noMatch() const { return m_noMatch; }
    bool updatable() const { return m_writer != nullptr && m_type != dbOpenSnapshot && m_type != dbOpenForwardOnly; }

    int editMode() const { return m_editMode; }
    void addNew();
    void edit();
    void update();
    void cancelUpdate();
    void deleteCurrent();

    Variant value(int column)
    {
        // The common read, a value of the current record outside any edit, straight from the
        // row the recordset points at; anything else (closed, no current record, an edit
        // buffer, a value not read yet) takes the full path.
        if (m_currentRow && m_editMode == dbEditNone && !m_closed && m_db->open
            && (!m_currentLoaded || m_currentLoaded[column]))
            return m_currentRow[column];
        return fullValue(column);
    }
    void setValue(int column, const Variant &v);
    qint64 fieldSize(int column);
    QByteArray getChunk(int column, qint64 offset, qint64 bytes);
    void appendChunk(int column, const QByteArray &bytes);

protected:
    // The current record, as each kind keeps it.
    enum class Position { Record, Deleted, None };
    virtual Position position() const = 0;
    virtual qint64 currentRowid() const = 0;
    struct Slot
    {
        Variant *value;
        bool *loaded;
    };
    virtual Slot currentSlot(int column) = 0;
    virtual void afterInsert(qint64 rowid) = 0;
    virtual void afterUpdate(qint64 rowid) = 0;
    virtual void afterDelete() = 0;
    // Called before a new row is added: a kind that places itself lazily takes its place now,
    // so the current record after the insert is the one before it.
    virtual void settle() {}

    void setColumns(const ColumnSet &columns) { m_columns = columns; }
    // The values of the current record, one per column, for value()'s quick read: a kind of
    // recordset that keeps its rows so sets them whenever the current record or its storage
    // changes, and clears them when there is no current record. `loaded` (may be null) flags
    // the values already read.
    void pointAtCurrent(const Variant *row, const bool *loaded)
    {
        m_currentRow = row;
        m_currentLoaded = loaded;
    }
    void requireCurrent() const;
    void endEdit();

    std::shared_ptr<DatabaseImpl> m_db;
    int m_type = dbOpenDynaset;
    bool m_closed = false;
    bool m_noMatch = false;
    std::unique_ptr<RowWriter> m_writer;   // null when the rows cannot be changed
    ColumnSet m_columns;

private:
    Variant fullValue(int column);
    int baseFieldOf(int column) const;
    const Variant *m_currentRow = nullptr;
    const bool *m_currentLoaded = nullptr;
    int m_editMode = dbEditNone;
    qint64 m_editRowid = -1;
    QList<Variant> m_base;          // the whole base record being added or edited
    QList<bool> m_baseLoaded;
    QList<bool> m_changed;          // by base field
    QList<bool> m_chunked;          // by base field: AppendChunk began in this edit
    // By base field: long binaries AppendChunk is building in this edit; m_base holds Null for
    // them until Update.
    QHash<int, std::shared_ptr<LongBinaryBuffer>> m_pieces;
};

std::shared_ptr<RecordsetImpl> openTableRecordset(const std::shared_ptr<DatabaseImpl> &db,
                                                  const std::shared_ptr<FileState> &file, const QString &table);
// Dynasets over a single table can be edited; snapshots and forward-only recordsets never are.
std::shared_ptr<RecordsetImpl> openQueryRecordset(const std::shared_ptr<DatabaseImpl> &db, const QString &jetSql,
                                                  int type, const ParameterLookup &parameterValue);

} // namespace qvr::dao::internal
