// Table-type recordsets: the rows of one table in the order of its current index, read with
// one small indexed query per move, so a move costs the same on any size of table.
#include "platform/dao/internal/RecordsetImpl.h"

namespace qvr::dao::internal {

namespace {

constexpr int kNotAnIndex = 3015;

struct KeyPart
{
    QString expr;
    Variant value;
    bool desc = false;
    bool notNull = false;
};

QString param(QList<Variant> &binds, const Variant &v)
{
    binds.append(v);
    return QStringLiteral("?%1").arg(binds.size());
}

QString equalTo(const KeyPart &k, QList<Variant> &binds)
{
    if (k.value.isNull())
        return k.expr + QStringLiteral(" IS NULL");
    return k.expr + QStringLiteral(" = ") + param(binds, k.value);
}

// Rows after (greater) or before (less) the part's value, Null being the smallest value.
QString greaterThan(const KeyPart &k, QList<Variant> &binds)
{
    if (k.value.isNull())
        return k.expr + QStringLiteral(" IS NOT NULL");
    return k.expr + QStringLiteral(" > ") + param(binds, k.value);
}

QString lessThan(const KeyPart &k, QList<Variant> &binds)
{
    if (k.value.isNull())
        return {};
    const QString p = param(binds, k.value);
    if (k.notNull)
        return k.expr + QStringLiteral(" < ") + p;
    return QStringLiteral("(%1 < %2 OR %1 IS NULL)").arg(k.expr, p);
}

// The rows that come after (or before) the key in index order, the key itself too when
// `inclusive`; each part is compared in the direction of its index field.
QString keyCondition(const QList<KeyPart> &parts, bool after, bool inclusive, QList<Variant> &binds)
{
    bool simple = true;
    for (const KeyPart &k : parts)
        simple = simple && !k.value.isNull() && !k.desc && (after || k.notNull);
    if (simple) {
        QStringList exprs, params;
        for (const KeyPart &k : parts) {
            exprs << k.expr;
            params << param(binds, k.value);
        }
        const QString op = after ? (inclusive ? QStringLiteral(">=") : QStringLiteral(">"))
                                 : (inclusive ? QStringLiteral("<=") : QStringLiteral("<"));
        if (parts.size() == 1)
            return exprs[0] + QLatin1Char(' ') + op + QLatin1Char(' ') + params[0];
        return QStringLiteral("(%1) %2 (%3)").arg(exprs.join(QStringLiteral(", ")), op, params.join(QStringLiteral(", ")));
    }
    QStringList terms;
    for (int i = 0; i < parts.size(); ++i) {
        QStringList conjunction;
        for (int j = 0; j < i; ++j)
            conjunction << equalTo(parts[j], binds);
        const QString cmp = (after != parts[i].desc) ? greaterThan(parts[i], binds) : lessThan(parts[i], binds);
        if (cmp.isEmpty())
            continue;
        conjunction << cmp;
        terms << QLatin1Char('(') + conjunction.join(QStringLiteral(" AND ")) + QLatin1Char(')');
    }
    if (inclusive) {
        QStringList all;
        for (const KeyPart &k : parts)
            all << equalTo(k, binds);
        terms << QLatin1Char('(') + all.join(QStringLiteral(" AND ")) + QLatin1Char(')');
    }
    return terms.isEmpty() ? QStringLiteral("0") : QLatin1Char('(') + terms.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

Variant keyFor(const FieldMeta &f, const Variant &v)
{
    if (v.isNull())
        return v;
    if (f.isText())
        return v.kind() == Variant::Kind::Text ? v : Variant(v.toString());
    if (f.type == dbBoolean)
        return Variant(v.toBool());
    if (v.kind() == Variant::Kind::Text) {
        bool ok = false;
        const double d = v.toString().trimmed().toDouble(&ok);
        if (!ok)
            return v;
        return (f.type == dbByte || f.type == dbInteger || f.type == dbLong) && d == double(qint64(d)) ? Variant(qint64(d)) : Variant(d);
    }
    if (f.type == dbDate || f.type == dbCurrency)
        return Variant(v.toDouble());
    return v;
}

class TableRecordset final : public RecordsetImpl
{
public:
    TableRecordset(const std::shared_ptr<DatabaseImpl> &db, const std::shared_ptr<FileState> &file, const QString &table)
    {
        m_db = db;
        m_type = dbOpenTable;
        m_writer = std::make_unique<RowWriter>(db, file, table);
        sync();
        m_firstPending = true;
    }

    bool eof() const override { settled(); return m_eof; }
    bool bof() const override { settled(); return m_bof; }

    int recordCount() override
    {
        checkOpen();
        Statement st = m_db->c().prepare(QStringLiteral("SELECT count(*) FROM %1").arg(m_writer->qualifiedTable()));
        st.step();
        return int(st.int64(0));
    }

    void moveFirst() override { checkOpen(); sync(); m_firstPending = false; first(true); }
    void moveLast() override { checkOpen(); sync(); m_firstPending = false; last(true); }

    void moveNext() override
    {
        checkOpen();
        settled();
        sync();
        if (m_state == State::None) {
            if (m_bof && !m_eof)
                return first(true);
            throw jetError(jet::kNoCurrentRecord);
        }
        m_noMatch = false;
        QList<Variant> binds;
        const QString where = keyCondition(currentKey(true), true, false, binds);
        if (!fetch(where, binds, false)) {
            m_state = State::None;
            m_eof = true;
        }
    }

    void movePrevious() override
    {
        checkOpen();
        settled();
        sync();
        if (m_state == State::None) {
            if (m_eof && !m_bof && m_afterLast)
                return last(true);
            throw jetError(jet::kNoCurrentRecord);
        }
        m_noMatch = false;
        QList<Variant> binds;
        const QString where = keyCondition(currentKey(true), false, false, binds);
        if (!fetch(where, binds, true)) {
            m_state = State::None;
            m_bof = true;
            m_afterLast = false;
        }
    }

    QString index() const override { return m_indexName; }

    void setIndex(const QString &name) override
    {
        checkOpen();
        sync();
        if (name.isEmpty()) {
            m_indexName.clear();
        } else {
            const IndexMeta *ix = m_writer->meta().index(name);
            if (!ix)
                throw DaoError(kNotAnIndex, QStringLiteral("'%1' isn't an index in this table.  Look in the Indexes collection "
                                                           "of the TableDef object to determine the valid index names.").arg(name));
            m_indexName = ix->name;
        }
        resolveIndex();
        m_noMatch = false;
        m_firstPending = true;
    }

    void seek(const QString &comparison, const QList<Variant> &keys) override
    {
        checkOpen();
        sync();
        if (m_indexName.isEmpty())
            throw jetError(jet::kNoCurrentIndex);
        const QString op = comparison.trimmed();
        if (keys.isEmpty() || keys.size() > m_keyFields.size())
            throw jetError(jet::kInvalidArgument);
        QList<KeyPart> parts;
        for (int i = 0; i < keys.size(); ++i)
            parts << part(i, keyFor(m_writer->meta().fields[m_keyFields[i]], keys[i]));
        QList<Variant> binds;
        QString where;
        bool backwards = false;
        if (op == QLatin1String("=")) {
            QStringList eq;
            for (const KeyPart &k : parts)
                eq << equalTo(k, binds);
            where = eq.join(QStringLiteral(" AND "));
        } else if (op == QLatin1String(">=") || op == QLatin1String(">")) {
            where = keyCondition(parts, true, op.size() == 2, binds);
        } else if (op == QLatin1String("<=") || op == QLatin1String("<")) {
            // Searching backwards from the end: the nearest key below.
            where = keyCondition(parts, false, op.size() == 2, binds);
            backwards = true;
        } else {
            throw jetError(jet::kInvalidArgument);
        }
        // A refused comparison above leaves the recordset where it stood.
        m_firstPending = false;
        m_noMatch = !fetch(where, binds, backwards);
        if (m_noMatch) {
            m_state = State::None;
            m_eof = true;
            m_bof = false;
            m_afterLast = false;
        }
    }

protected:
    Position position() const override
    {
        settled();
        return m_state == State::Record ? Position::Record : m_state == State::Deleted ? Position::Deleted : Position::None;
    }
    qint64 currentRowid() const override { settled(); return m_rowid; }
    Slot currentSlot(int column) override { settled(); return Slot{&m_values[column], &m_loaded[column]}; }
    void settle() override { settled(); }
    void afterInsert(qint64) override {}
    void afterUpdate(qint64 rowid) override
    {
        if (m_state == State::Record && rowid == m_rowid)
            reload();
    }
    void afterDelete() override { m_state = State::Deleted; }

private:
    enum class State { Record, Deleted, None };

    // Opening and choosing an index place the recordset on its first row; most callers seek
    // at once, so that first row is read only when something asks where the recordset is.
    void settled() const
    {
        if (!m_firstPending)
            return;
        auto *self = const_cast<TableRecordset *>(this);
        self->m_firstPending = false;
        self->sync();
        self->first(false);
    }

    // Follows schema changes made while the recordset is open.
    void sync()
    {
        if (m_generation == m_db->c().generation() && !m_columns.columns.isEmpty())
            return;
        const TableShape &shape = m_writer->shape();
        setColumns(shape.columns);
        if (!m_indexName.isEmpty() && !shape.meta.index(m_indexName))
            m_indexName.clear();
        resolveIndex();
        m_generation = m_db->c().generation();
        if (m_state == State::Record && !m_columns.columns.isEmpty())
            reload();
    }

    void resolveIndex()
    {
        m_keyFields.clear();
        m_keyDesc.clear();
        const TableMeta &meta = m_writer->meta();
        if (const IndexMeta *ix = meta.index(m_indexName)) {
            for (const auto &f : ix->fields) {
                m_keyFields << meta.fieldIndex(f.name);
                m_keyDesc << bool(f.attributes & dbDescending);
            }
        }
    }

    KeyPart part(int keyIndex, const Variant &value) const
    {
        const FieldMeta &f = m_writer->meta().fields[m_keyFields[keyIndex]];
        const bool notNull = f.required || m_writer->meta().fieldRequiredByIndex(f.name) || f.type == dbBoolean;
        return KeyPart{quoteId(f.name), value, m_keyDesc[keyIndex], notNull};
    }

    QList<KeyPart> currentKey(bool withRowid) const
    {
        QList<KeyPart> parts;
        for (int i = 0; i < m_keyFields.size(); ++i)
            parts << part(i, m_keyValues[i]);
        if (withRowid)
            parts << KeyPart{QStringLiteral("rowid"), Variant(m_rowid), false, true};
        return parts;
    }

    QString orderBy(bool backwards) const
    {
        QStringList terms;
        for (int i = 0; i < m_keyFields.size(); ++i)
            terms << quoteId(m_writer->meta().fields[m_keyFields[i]].name)
                         + ((m_keyDesc[i] != backwards) ? QStringLiteral(" DESC") : QString());
        terms << (backwards ? QStringLiteral("rowid DESC") : QStringLiteral("rowid"));
        return terms.join(QStringLiteral(", "));
    }

    bool fetch(const QString &where, const QList<Variant> &binds, bool backwards)
    {
        // The statements depend on the index as well: its name leads the key.
        const TableShape &shape = m_writer->shape();
        const QString key = m_indexName.toCaseFolded() + QLatin1Char('\x1f') + where
            + (backwards ? QStringLiteral("|<") : QStringLiteral("|>"));
        QString &sql = shape.navigationSql[key];
        if (sql.isEmpty())
            sql = QStringLiteral("SELECT %1 FROM %2%3 ORDER BY %4 LIMIT 1")
                      .arg(shape.selectList, shape.qualifiedTable,
                           where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where, orderBy(backwards));
        Statement st = m_db->c().prepare(sql);
        for (int i = 0; i < binds.size(); ++i)
            st.bind(i + 1, binds[i]);
        if (!st.step())
            return false;
        m_rowid = st.int64(0);
        m_writer->load(st, m_values, m_loaded);
        m_keyValues.clear();
        for (int f : m_keyFields)
            m_keyValues << m_values[f];
        m_state = State::Record;
        m_bof = m_eof = false;
        m_afterLast = true;
        return true;
    }

    void first(bool mustExist)
    {
        m_noMatch = false;
        if (fetch({}, {}, false))
            return;
        m_state = State::None;
        m_bof = m_eof = true;
        m_afterLast = false;
        if (mustExist)
            throw jetError(jet::kNoCurrentRecord);
    }

    void last(bool mustExist)
    {
        m_noMatch = false;
        if (fetch({}, {}, true))
            return;
        m_state = State::None;
        m_bof = m_eof = true;
        if (mustExist)
            throw jetError(jet::kNoCurrentRecord);
    }

    void reload()
    {
        if (!m_writer->read(m_rowid, m_values, m_loaded)) {
            m_state = State::Deleted;
            return;
        }
        m_keyValues.clear();
        for (int f : m_keyFields)
            m_keyValues << m_values[f];
    }

    State m_state = State::None;
    bool m_firstPending = false;
    bool m_bof = true;
    bool m_eof = true;
    bool m_afterLast = false;   // EOF was reached by moving forward, so MovePrevious finds the last
    qint64 m_rowid = -1;
    QList<Variant> m_values;
    QList<bool> m_loaded;
    QString m_indexName;
    QList<int> m_keyFields;
    QList<bool> m_keyDesc;
    QList<Variant> m_keyValues;
    quint64 m_generation = ~quint64(0);
};

} // namespace

std::shared_ptr<RecordsetImpl> openTableRecordset(const std::shared_ptr<DatabaseImpl> &db,
                                                  const std::shared_ptr<FileState> &file, const QString &table)
{
    return std::make_shared<TableRecordset>(db, file, table);
}

} // namespace qvr::dao::internal
