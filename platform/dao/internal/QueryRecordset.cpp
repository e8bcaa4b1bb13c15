// Recordsets over SQL text or a stored query: the rows the query gives when it is opened,
// kept in memory. A dynaset whose query reads a single table keeps each row's rowid, so its
// rows can be edited and deleted, new ones added, and long binary values read on demand.
#include "platform/dao/internal/RecordsetImpl.h"

namespace qvr::dao::internal {

namespace {

struct Token
{
    QString text;       // upper-cased for words
    int start = 0;
    int end = 0;
    bool word = false;
    int depth = 0;
};

// The tokens of a SQLite statement, enough to find its top-level clauses.
QList<Token> tokenize(const QString &sql)
{
    QList<Token> tokens;
    int depth = 0;
    for (int i = 0; i < sql.size();) {
        const QChar c = sql[i];
        if (c.isSpace()) {
            ++i;
            continue;
        }
        Token t;
        t.start = i;
        t.depth = depth;
        if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('[') || c == QLatin1Char('`')) {
            const QChar close = c == QLatin1Char('[') ? QLatin1Char(']') : c;
            ++i;
            while (i < sql.size()) {
                if (sql[i] == close) {
                    if (close != QLatin1Char(']') && i + 1 < sql.size() && sql[i + 1] == close) {
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                ++i;
            }
            t.text = c == QLatin1Char('\'') ? QStringLiteral("'") : QStringLiteral("\"");
        } else if (c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$')) {
            while (i < sql.size() && (sql[i].isLetterOrNumber() || sql[i] == QLatin1Char('_') || sql[i] == QLatin1Char('$')))
                ++i;
            t.text = sql.mid(t.start, i - t.start).toUpper();
            t.word = true;
        } else {
            if (c == QLatin1Char('('))
                ++depth;
            else if (c == QLatin1Char(')'))
                t.depth = --depth;
            t.text = QString(c);
            ++i;
        }
        t.end = i;
        tokens << t;
    }
    return tokens;
}

// When `sql` is "SELECT <columns> FROM <one table> [alias] [WHERE/ORDER BY ...]", returns the
// name that qualifies that table's rowid and the place after SELECT; otherwise false.
bool singleTableSelect(const QString &sql, QString &qualifier, int &insertAt)
{
    const QList<Token> tokens = tokenize(sql);
    if (tokens.size() < 4 || tokens[0].text != QLatin1String("SELECT"))
        return false;
    static const QStringList modifiers{QStringLiteral("DISTINCT"), QStringLiteral("ALL")};
    if (modifiers.contains(tokens[1].text))
        return false;
    int from = -1;
    for (int i = 1; i < tokens.size(); ++i) {
        if (tokens[i].depth != 0 || !tokens[i].word)
            continue;
        static const QStringList refused{QStringLiteral("GROUP"), QStringLiteral("HAVING"), QStringLiteral("UNION"),
                                         QStringLiteral("INTERSECT"), QStringLiteral("EXCEPT"), QStringLiteral("WINDOW"),
                                         QStringLiteral("JOIN")};
        if (refused.contains(tokens[i].text))
            return false;
        if (tokens[i].text == QLatin1String("FROM") && from < 0)
            from = i;
    }
    if (from < 0 || from + 1 >= tokens.size())
        return false;
    // The table reference: name or schema.name, then an optional [AS] alias.
    int i = from + 1;
    QString name = sql.mid(tokens[i].start, tokens[i].end - tokens[i].start);
    if (tokens[i].text == QLatin1String("(") || (!tokens[i].word && tokens[i].text != QLatin1String("\"")))
        return false;
    ++i;
    if (i + 1 < tokens.size() && tokens[i].text == QLatin1String(".")) {
        name = sql.mid(tokens[i - 1].start, tokens[i + 1].end - tokens[i - 1].start);
        i += 2;
    }
    qualifier = name;
    static const QStringList clauses{QStringLiteral("WHERE"), QStringLiteral("ORDER"), QStringLiteral("LIMIT")};
    if (i < tokens.size() && tokens[i].text == QLatin1String("AS"))
        ++i;
    if (i < tokens.size() && (tokens[i].word || tokens[i].text == QLatin1String("\"")) && !clauses.contains(tokens[i].text)) {
        qualifier = sql.mid(tokens[i].start, tokens[i].end - tokens[i].start);
        ++i;
    }
    if (i < tokens.size() && !(tokens[i].word && clauses.contains(tokens[i].text)) && tokens[i].text != QLatin1String(";"))
        return false;
    insertAt = tokens[0].end;
    return true;
}

class QueryRecordset final : public RecordsetImpl
{
public:
    struct Row
    {
        QList<Variant> values;
        QList<bool> loaded;
        qint64 rowid = -1;
        bool deleted = false;
    };

    QueryRecordset(const std::shared_ptr<DatabaseImpl> &db, int type) { m_db = db; m_type = type; }

    void load(Statement &st, const std::shared_ptr<FileState> &baseFile, const QString &baseTable, bool withRowid)
    {
        const int first = withRowid ? 1 : 0;
        QList<ColumnInfo> columns;
        const TableMeta *base = nullptr;
        if (baseFile) {
            m_writer = std::make_unique<RowWriter>(m_db, baseFile, baseTable);
            base = &m_writer->meta();
        }
        for (int i = first; i < st.columnCount(); ++i) {
            ColumnInfo c;
            c.name = st.columnName(i);
            c.sourceTable = st.columnOriginTable(i);
            if (base) {
                c.baseField = base->fieldIndex(st.columnOriginName(i));
                c.meta = base->fields[c.baseField];
            } else {
                c.meta.type = st.declaredType(i);
                c.meta.name = c.name;
            }
            columns << c;
        }
        setColumns(columns);
        while (st.step()) {
            Row row;
            row.rowid = withRowid ? st.int64(0) : -1;
            for (int i = 0; i < m_columns.size(); ++i) {
                const ColumnInfo &c = m_columns[i];
                int type = c.meta.type;
                if (type == 0)
                    type = st.declaredType(i + first);
                if (c.baseField >= 0 && type == dbLongBinary) {
                    row.values << Variant();
                    row.loaded << false; // read when asked for
                } else {
                    row.values << st.value(i + first, type);
                    row.loaded << true;
                }
            }
            m_rows << row;
        }
        m_at = firstLive(0, 1);
        m_bof = m_eof = m_at < 0;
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
    }

protected:
    Position position() const override
    {
        if (m_at < 0 || m_at >= m_rows.size())
            return Position::None;
        return m_rows[m_at].deleted ? Position::Deleted : Position::Record;
    }
    qint64 currentRowid() const override { return m_rows[m_at].rowid; }
    Slot currentSlot(int column) override { return Slot{&m_rows[m_at].values[column], &m_rows[m_at].loaded[column]}; }

    void afterInsert(qint64 rowid) override
    {
        // A new row joins the end of the rows; the current record stays where it was.
        Row row;
        row.rowid = rowid;
        fill(row);
        m_rows << row;
        if (m_at >= m_rows.size() - 1 && m_eof)
            m_at = int(m_rows.size()); // still after the last row
    }

    void afterUpdate(qint64 rowid) override
    {
        for (Row &r : m_rows)
            if (r.rowid == rowid && !r.deleted)
                fill(r);
    }

    void afterDelete() override { m_rows[m_at].deleted = true; }

private:
    void fill(Row &row)
    {
        QList<Variant> base;
        QList<bool> loaded;
        if (!m_writer->read(row.rowid, base, loaded)) {
            row.deleted = true;
            return;
        }
        row.values.clear();
        row.loaded.clear();
        for (const ColumnInfo &c : m_columns) {
            row.values << (c.baseField >= 0 ? base[c.baseField] : Variant());
            row.loaded << (c.baseField >= 0 ? loaded[c.baseField] : true);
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
    }

    QList<Row> m_rows;
    int m_at = -1;
    bool m_bof = true;
    bool m_eof = true;
};

} // namespace

std::shared_ptr<RecordsetImpl> openQueryRecordset(const std::shared_ptr<DatabaseImpl> &db, const QString &jetSql, int type,
                                                  const std::function<std::optional<Variant>(const QString &)> &parameterValue)
{
    if (type == dbOpenTable)
        throw jetError(jet::kInvalidOperation);
    if (type == 0)
        type = dbOpenDynaset;
    auto rs = std::make_shared<QueryRecordset>(db, type);
    const BoundJetSql bound = translateJetSqlFor(*db, jetSql, parameterValue);
    if (!bound.translation.returnsRows)
        throw jetError(jet::kInvalidOperation);
    Statement st = prepareBound(*db, bound.translation.sql, bound.values);

    if (type == dbOpenDynaset && st.columnCount() > 0) {
        // Editable when the query reads one table and every column is one of its fields.
        const QString table = st.columnOriginTable(0);
        const QString schema = st.columnOriginSchema(0);
        bool sameTable = !table.isEmpty();
        for (int i = 1; i < st.columnCount() && sameTable; ++i)
            sameTable = st.columnOriginTable(i) == table && st.columnOriginSchema(i) == schema;
        const std::shared_ptr<FileState> file = sameTable ? db->conn->fileByAlias(schema) : nullptr;
        QString qualifier;
        int insertAt = 0;
        const QString sql = bound.translation.sql;
        if (file && db->conn->catalog(*file).table(table) && singleTableSelect(sql, qualifier, insertAt)) {
            const QString withRowid = sql.left(insertAt) + QLatin1Char(' ') + qualifier + QStringLiteral(".rowid,") + sql.mid(insertAt);
            std::optional<Statement> keyed;
            try {
                keyed.emplace(prepareBound(*db, withRowid, bound.values));
            } catch (const DaoError &) {
                keyed.reset(); // read-only after all
            }
            if (keyed) {
                st = Statement();
                rs->load(*keyed, file, table, true);
                return rs;
            }
        }
    }
    rs->load(st, nullptr, {}, false);
    return rs;
}

} // namespace qvr::dao::internal
