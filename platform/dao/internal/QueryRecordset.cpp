// Recordsets over SQL text or a stored query: the rows the query gives when it is opened,
// kept in memory. A dynaset whose query reads a single table keeps each row's rowid (the
// translation adds it), so its rows can be edited and deleted, new ones added, and long binary
// values read on demand.
#include "platform/dao/internal/RecordsetImpl.h"


namespace qvr::dao::internal {

namespace {
namespace THIS_FILE {

// What a value takes in a recordset beside its own slot: the text or bytes it holds.
qint64 heldBeyondSlot(const Variant &v)
{
    switch (v.kind()) {
    case Variant::Kind::Text: return v.toString().size() * qint64(sizeof(QChar));
    case Variant::Kind::Binary: return v.toByteArray().size();
    default: return 0;
    }
}

// While a watch bounds the workspace's statements, the rows read from one count against its
// memory bound as they are copied, and are taken off once the statement has ended: a cross
// join returns rows far faster than the engine's own memory grows.
class RowsBeingRead
{
public:
    explicit RowsBeingRead(qint64 *count) : m_count(count) {}
    ~RowsBeingRead()
    {
        if (m_count)
            *m_count -= m_added;
    }
    RowsBeingRead(const RowsBeingRead &) = delete;
    RowsBeingRead &operator=(const RowsBeingRead &) = delete;

    bool counting() const { return m_count != nullptr; }
    void add(qint64 bytes)
    {
        *m_count += bytes;
        m_added += bytes;
    }

private:
    qint64 *m_count;
    qint64 m_added = 0;
};

class QueryRecordset final : public RecordsetImpl
{
public:
    // The values of all rows lie in one list, row after row, so reading a large result costs
    // no allocation per row.
    struct Row
    {
        qint64 rowid = -1;
        bool deleted = false;
    };

    QueryRecordset(const std::shared_ptr<DatabaseImpl> &db, int type) { m_db = db; m_type = type; }

    // Reads the rows of `st`: its first `visible` columns are the recordset's; when `baseFile`
    // is given, column `rowidColumn` holds the base table's rowid and baseColumns[i] names the
    // field column i shows (empty for a computed column).
    void load(Statement &st, int visible, const std::shared_ptr<FileState> &baseFile, const QString &baseTable,
              int rowidColumn, const QStringList &baseColumns)
    {
        QList<ColumnInfo> columns;
        const TableMeta *base = nullptr;
        if (baseFile) {
            m_writer = std::make_unique<RowWriter>(m_db, baseFile, baseTable);
            base = &m_writer->meta();
        }
        for (int i = 0; i < visible; ++i) {
            ColumnInfo c;
            c.name = st.columnName(i);
            c.baseField = base ? base->fieldIndex(baseColumns.value(i)) : -1;
            if (c.baseField >= 0) {
                c.meta = base->fields[c.baseField];
            } else {
                c.meta.type = st.declaredType(i);
                c.meta.name = c.name;
            }
            columns << c;
        }
        setColumns(ColumnSet(columns));
        QList<int> types;
        // Long binaries of the base table are read when asked for, in rows that have a rowid.
        QList<int> deferred;
        for (int i = 0; i < visible; ++i) {
            types << (columns[i].meta.type ? columns[i].meta.type : st.declaredType(i));
            if (columns[i].baseField >= 0 && types[i] == dbLongBinary)
                deferred << i;
        }
        m_width = visible;
        RowsBeingRead held(m_db->workspace ? m_db->workspace->rowsBeingRead : nullptr);
        const qint64 slotsOfRow = sizeof(Row) + qint64(visible) * qint64(sizeof(Variant) + sizeof(bool));
        while (st.step()) {
            Row row;
            row.rowid = base && !st.isNull(rowidColumn) ? st.int64(rowidColumn) : -1;
            const bool deferring = !deferred.isEmpty() && row.rowid >= 0;
            for (int i = 0; i < visible; ++i)
                m_values.emplaceBack(deferring && deferred.contains(i) ? Variant() : st.value(i, types[i]));
            m_loaded.resize(m_loaded.size() + visible, true);
            if (deferring)
                for (int i : deferred)
                    m_loaded[m_loaded.size() - visible + i] = false;
            m_rows.push_back(row);
            if (held.counting()) {
                qint64 bytes = slotsOfRow;
                for (qsizetype i = m_values.size() - visible; i < m_values.size(); ++i)
                    bytes += heldBeyondSlot(m_values[i]);
                held.add(bytes);
            }
        }
        m_at = firstLive(0, 1);
        m_bof = m_eof = m_at < 0;
        showCurrent();
    }

    bool eof() const override { return m_eof; }
    bool bof() const override { return m_bof; }

    int recordCount() override
    {
        checkOpen();
        int n = 0;
        for (const Row &r : m_rows)
            n += r.deleted ? 0 : 1;
        return n;
    }

    void moveFirst() override { checkOpen(); moveTo(firstLive(0, 1)); }
    void moveLast() override { checkOpen(); moveTo(firstLive(int(m_rows.size()) - 1, -1)); }

    void moveNext() override
    {
        checkOpen();
        if (m_eof)
            throw jetError(jet::kNoCurrentRecord);
        const int next = firstLive(m_at < 0 ? 0 : m_at + 1, 1);
        if (next < 0) {
            m_at = int(m_rows.size());
            m_eof = true;
        } else {
            m_at = next;
            m_bof = false;
        }
        showCurrent();
    }

    void movePrevious() override
    {
        checkOpen();
        if (m_bof)
            throw jetError(jet::kNoCurrentRecord);
        const int previous = firstLive(std::min(m_at, int(m_rows.size())) - 1, -1);
        if (previous < 0) {
            m_at = -1;
            m_bof = true;
        } else {
            m_at = previous;
            m_eof = false;
        }
        showCurrent();
    }

protected:
    Position position() const override
    {
        if (m_at < 0 || m_at >= m_rows.size())
            return Position::None;
        return m_rows[m_at].deleted ? Position::Deleted : Position::Record;
    }
    qint64 currentRowid() const override { return m_rows[m_at].rowid; }
    Slot currentSlot(int column) override
    {
        const std::size_t at = std::size_t(m_at) * m_width + column;
        return Slot{&m_values[at], &m_loaded[at]};
    }

    void afterInsert(qint64 rowid) override
    {
        // A new row joins the end of the rows; the current record stays where it was.
        Row row;
        row.rowid = rowid;
        m_values.resize(m_values.size() + m_width);
        m_loaded.resize(m_loaded.size() + m_width);
        m_rows << row;
        fill(int(m_rows.size()) - 1);
        if (m_at >= m_rows.size() - 1 && m_eof)
            m_at = int(m_rows.size()); // still after the last row
        showCurrent(); // the values may have moved
    }

    void afterUpdate(qint64 rowid) override
    {
        for (int i = 0; i < m_rows.size(); ++i)
            if (m_rows[i].rowid == rowid && !m_rows[i].deleted)
                fill(i);
        showCurrent();
    }

    void afterDelete() override
    {
        m_rows[m_at].deleted = true;
        showCurrent();
    }

private:
    void fill(int at)
    {
        Row &row = m_rows[at];
        QList<Variant> base;
        QList<bool> loaded;
        if (!m_writer->read(row.rowid, base, loaded)) {
            row.deleted = true;
            return;
        }
        std::size_t i = std::size_t(at) * m_width;
        for (const ColumnInfo &c : m_columns.columns) {
            m_values[i] = c.baseField >= 0 ? base[c.baseField] : Variant();
            m_loaded[i] = c.baseField >= 0 ? loaded[c.baseField] : true;
            ++i;
        }
    }

    int firstLive(int from, int step) const
    {
        for (int i = from; i >= 0 && i < m_rows.size(); i += step)
            if (!m_rows[i].deleted)
                return i;
        return -1;
    }

    void moveTo(int at)
    {
        if (at < 0)
            throw jetError(jet::kNoCurrentRecord);
        m_at = at;
        m_bof = m_eof = false;
        showCurrent();
    }

    void showCurrent()
    {
        if (position() == Position::Record) {
            const std::size_t at = std::size_t(m_at) * m_width;
            pointAtCurrent(m_values.data() + at, m_loaded.constData() + at);
        } else {
            pointAtCurrent(nullptr, nullptr);
        }
    }

    QList<Row> m_rows;
    int m_width = 0;                // values per row
    // Row by row. A QList, not a std::vector: values are relocatable, so a growing list is
    // moved by realloc (large blocks are remapped, not copied) instead of value by value.
    QList<Variant> m_values;
    QList<bool> m_loaded;           // beside each value: false for a long binary not read yet
    int m_at = -1;
    bool m_bof = true;
    bool m_eof = true;
};

} // namespace THIS_FILE
} // namespace

std::shared_ptr<RecordsetImpl> openQueryRecordset(const std::shared_ptr<DatabaseImpl> &db, const QString &jetSql, int type,
                                                  const ParameterLookup &parameterValue)
{
    if (type == dbOpenTable)
        throw jetError(jet::kInvalidOperation);
    if (type == 0)
        type = dbOpenDynaset;
    auto rs = std::make_shared<THIS_FILE::QueryRecordset>(db, type);
    const BoundJetSql bound = translateJetSqlFor(*db, jetSql, parameterValue, type == dbOpenDynaset);
    const SqlTranslation &t = *bound.translation;
    if (!t.returnsRows)
        throw jetError(jet::kInvalidOperation);
    Statement st = prepareBound(*db, jetSql, t.sql, bound.values);
    const int visible = t.columns.isEmpty() ? st.columnCount() : int(t.columns.size());

    // Editable when the query reads one table of a file open here.
    if (t.rowIdTables.size() == 1) {
        const LocatedTable base = db->locateTable(t.rowIdTables[0]);
        if (base) {
            QStringList baseColumns;
            for (const SqlColumn &c : t.columns)
                baseColumns << (c.rowIdColumn == visible && sameName(c.baseTable, base.table->name) ? c.baseColumn : QString());
            rs->load(st, visible, base.file, base.table->name, visible, baseColumns);
            return rs;
        }
    }
    rs->load(st, visible, nullptr, {}, -1, {});
    return rs;
}

} // namespace qvr::dao::internal
