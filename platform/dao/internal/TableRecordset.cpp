// Table-type recordsets: the rows of one table in the order of its current index, read with
// one small indexed query per move, so a move costs the same on any size of table.
#include "platform/dao/internal/RecordsetImpl.h"

namespace qvr::dao::internal {

namespace {
namespace THIS_FILE {

// A part of the key a navigation statement compares: an index field (or the rowid that ends
// every key) and whether the value it is compared with is Null. The values themselves are
// bound: `binds` lists, for each parameter of the statement, the part whose value it takes.
struct KeyPart
{
    QString expr;
    bool desc = false;
    bool notNull = false;
    bool null = false;
    int index = 0;
};

QString param(QList<int> &binds, const KeyPart &k)
{
    binds.append(k.index);
    return QStringLiteral("?%1").arg(binds.size());
}

QString equalTo(const KeyPart &k, QList<int> &binds)
{
    if (k.null)
        return k.expr + QStringLiteral(" IS NULL");
    return k.expr + QStringLiteral(" = ") + param(binds, k);
}

// Rows after (greater) or before (less) the part's value, Null being the smallest value.
QString greaterThan(const KeyPart &k, QList<int> &binds)
{
    if (k.null)
        return k.expr + QStringLiteral(" IS NOT NULL");
    return k.expr + QStringLiteral(" > ") + param(binds, k);
}

QString lessThan(const KeyPart &k, QList<int> &binds)
{
    if (k.null)
        return {};
    const QString p = param(binds, k);
    if (k.notNull)
        return k.expr + QStringLiteral(" < ") + p;
    return QStringLiteral("(%1 < %2 OR %1 IS NULL)").arg(k.expr, p);
}

// The rows that come after (or before) the key in index order, the key itself too when
// `inclusive`; each part is compared in the direction of its index field.
QString keyCondition(const QList<KeyPart> &parts, bool after, bool inclusive, QList<int> &binds)
{
    bool simple = true;
    for (const KeyPart &k : parts)
        simple = simple && !k.null && !k.desc && (after || k.notNull);
    if (simple) {
        QStringList exprs, params;
        for (const KeyPart &k : parts) {
            exprs << k.expr;
            params << param(binds, k);
        }
        const QString op = after ? (inclusive ? QStringLiteral(">=") : QStringLiteral(">"))
                                 : (inclusive ? QStringLiteral("<=") : QStringLiteral("<"));
        if (parts.size() == 1)
            return exprs[0] + QLatin1Char(' ') + op + QLatin1Char(' ') + params[0];
        return QStringLiteral("(%1) %2 (%3)").arg(exprs.join(QStringLiteral(", ")), op, params.join(QStringLiteral(", ")));
    }
    QStringList terms;
    for (int i = 0; i < parts.size(); ++i) {
        const qsizetype bound = binds.size();
        QStringList conjunction;
        for (int j = 0; j < i; ++j)
            conjunction << equalTo(parts[j], binds);
        const QString cmp = (after != parts[i].desc) ? greaterThan(parts[i], binds) : lessThan(parts[i], binds);
        if (cmp.isEmpty()) {
            binds.resize(bound); // no row comes before Null: the term goes, with its parameters
            continue;
        }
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
        if (!fetchAround(Move::Next)) {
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
        if (!fetchAround(Move::Previous)) {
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
        const QString before = m_indexName;
        if (name.isEmpty()) {
            m_indexName.clear();
        } else {
            const IndexMeta *ix = m_writer->meta().index(name);
            if (!ix)
                throw jetError(jet::kNotAnIndex, name);
            m_indexName = ix->name;
        }
        // A recordset kept open is given its index again before every seek: the key and the
        // statements of that index stay as they are.
        if (m_indexName != before || m_indexName.isEmpty())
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
        Move move;
        if (op == QLatin1String("="))
            move = Move::Equal;
        else if (op == QLatin1String(">="))
            move = Move::AtOrAfter;
        else if (op == QLatin1String(">"))
            move = Move::After;
        else if (op == QLatin1String("<="))
            move = Move::AtOrBefore; // searching backwards from the end: the nearest key below
        else if (op == QLatin1String("<"))
            move = Move::Before;
        else
            throw jetError(jet::kInvalidArgument);
        // A refused comparison above leaves the recordset where it stood.
        const TableMeta &meta = m_writer->meta();
        m_bindValues.resize(keys.size());
        for (int i = 0; i < keys.size(); ++i)
            m_bindValues[i] = keyFor(meta.fields[m_keyFields[i]], keys[i]);
        m_firstPending = false;
        m_noMatch = !fetch(navigation(move, int(keys.size())));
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
    // The row written is read back only when something asks for it: a routine kept on one
    // open table seeks its next row at once.
    void afterUpdate(qint64 rowid) override
    {
        if (m_state == State::Record && rowid == m_rowid)
            m_reloadPending = true;
    }
    void afterDelete() override { m_state = State::Deleted; }

private:
    enum class State { Record, Deleted, None };

    // Opening and choosing an index place the recordset on its first row; most callers seek
    // at once, so that first row is read only when something asks where the recordset is.
    void settled() const
    {
        auto *self = const_cast<TableRecordset *>(this);
        if (m_reloadPending) {
            if (m_state == State::Record)
                self->reload();
            self->m_reloadPending = false;
        }
        if (!m_firstPending)
            return;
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
        m_keyColumns.clear();
        m_navigation.clear();
        const TableShape &shape = m_writer->shape();
        const TableMeta &meta = shape.meta;
        if (const IndexMeta *ix = meta.index(m_indexName)) {
            for (const auto &f : ix->fields) {
                const int field = meta.fieldIndex(f.name);
                const FieldMeta &fm = meta.fields[field];
                m_keyFields << field;
                m_keyColumns << KeyColumn{quoteId(fm.name), bool(f.attributes & dbDescending),
                                          fm.required || shape.requiredByIndex[field] || fm.type == dbBoolean};
            }
        }
    }

    // What a navigation statement does; with the number of key parts it compares and which of
    // their values are Null, it tells the statement's text.
    enum class Move : quint32 { First, Last, Equal, AtOrAfter, After, AtOrBefore, Before, Next, Previous };

    struct KeyColumn
    {
        QString expr;
        bool desc = false;
        bool notNull = false;
    };

    // The statement of a move over the first `count` key parts, whose values are in
    // m_bindValues (Next and Previous: every index field, then the rowid). Each recordset keeps
    // the ones it used; their texts are shared by the table's recordsets through its shape.
    const NavigationStatement &navigation(Move move, int count)
    {
        quint32 nulls = 0;
        for (int i = 0; i < count; ++i)
            nulls = (nulls << 1) | (m_bindValues[i].isNull() ? 1u : 0u);
        const quint32 code = quint32(move) | (quint32(count) << 4) | (nulls << 9);
        auto it = m_navigation.constFind(code);
        if (it == m_navigation.constEnd())
            it = m_navigation.insert(code, buildNavigation(move, count, code));
        return *it;
    }

    NavigationStatement buildNavigation(Move move, int count, quint32 code) const
    {
        const TableShape &shape = m_writer->shape();
        const QString key = m_indexName.toCaseFolded() + QLatin1Char('\x1f') + QString::number(code);
        const auto known = shape.navigation.constFind(key);
        if (known != shape.navigation.constEnd())
            return *known;
        QList<KeyPart> parts;
        for (int i = 0; i < count; ++i) {
            const KeyColumn &c = i < m_keyColumns.size() ? m_keyColumns[i] : KeyColumn{QStringLiteral("rowid"), false, true};
            parts << KeyPart{c.expr, c.desc, c.notNull, m_bindValues[i].isNull(), i};
        }
        NavigationStatement nav;
        QString where;
        bool backwards = false;
        switch (move) {
        case Move::First:
            break;
        case Move::Last:
            backwards = true;
            break;
        case Move::Equal: {
            QStringList eq;
            for (const KeyPart &k : parts)
                eq << equalTo(k, nav.parts);
            where = eq.join(QStringLiteral(" AND "));
            break;
        }
        case Move::AtOrAfter:
        case Move::After:
        case Move::Next:
            where = keyCondition(parts, true, move == Move::AtOrAfter, nav.parts);
            break;
        case Move::AtOrBefore:
        case Move::Before:
        case Move::Previous:
            where = keyCondition(parts, false, move == Move::AtOrBefore, nav.parts);
            backwards = true;
            break;
        }
        nav.sql = QStringLiteral("SELECT %1 FROM %2%3 ORDER BY %4 LIMIT 1")
                      .arg(shape.selectList, shape.qualifiedTable,
                           where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where, orderBy(backwards));
        shape.navigation.insert(key, nav);
        return nav;
    }

    QString orderBy(bool backwards) const
    {
        QStringList terms;
        for (const KeyColumn &c : m_keyColumns)
            terms << c.expr + ((c.desc != backwards) ? QStringLiteral(" DESC") : QString());
        terms << (backwards ? QStringLiteral("rowid DESC") : QStringLiteral("rowid"));
        return terms.join(QStringLiteral(", "));
    }

    // The row next to the current one, in index order.
    bool fetchAround(Move move)
    {
        const int n = int(m_keyValues.size());
        m_bindValues = m_keyValues;
        m_bindValues.emplace_back(m_rowid);
        return fetch(navigation(move, n + 1));
    }

    bool fetch(const NavigationStatement &nav)
    {
        Statement st = m_db->c().prepare(nav.sql);
        for (int i = 0; i < nav.parts.size(); ++i)
            st.bind(i + 1, m_bindValues[nav.parts[i]]);
        if (!st.step())
            return false;
        m_reloadPending = false;
        m_rowid = st.int64(0);
        m_writer->load(st, m_values, m_loaded);
        takeKeyValues();
        m_state = State::Record;
        m_bof = m_eof = false;
        m_afterLast = true;
        return true;
    }

    void takeKeyValues()
    {
        m_keyValues.resize(m_keyFields.size());
        for (int i = 0; i < m_keyFields.size(); ++i)
            m_keyValues[i] = m_values[m_keyFields[i]];
    }

    void first(bool mustExist)
    {
        m_noMatch = false;
        if (fetch(navigation(Move::First, 0)))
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
        if (fetch(navigation(Move::Last, 0)))
            return;
        m_state = State::None;
        m_bof = m_eof = true;
        if (mustExist)
            throw jetError(jet::kNoCurrentRecord);
    }

    void reload()
    {
        m_reloadPending = false;
        if (!m_writer->read(m_rowid, m_values, m_loaded)) {
            m_state = State::Deleted;
            return;
        }
        takeKeyValues();
    }

    State m_state = State::None;
    bool m_firstPending = false;
    bool m_reloadPending = false;   // the current row was written since it was read
    bool m_bof = true;
    bool m_eof = true;
    bool m_afterLast = false;   // EOF was reached by moving forward, so MovePrevious finds the last
    qint64 m_rowid = -1;
    QList<Variant> m_values;
    QList<bool> m_loaded;
    QString m_indexName;
    QList<int> m_keyFields;
    QList<Variant> m_keyValues;
    QList<KeyColumn> m_keyColumns;      // by key field: how statements compare and order it
    QList<Variant> m_bindValues;        // the values of the key parts a move compares
    QHash<quint32, NavigationStatement> m_navigation;
    quint64 m_generation = ~quint64(0);
};

} // namespace THIS_FILE
} // namespace

std::shared_ptr<RecordsetImpl> openTableRecordset(const std::shared_ptr<DatabaseImpl> &db,
                                                  const std::shared_ptr<FileState> &file, const QString &table)
{
    return std::make_shared<THIS_FILE::TableRecordset>(db, file, table);
}

} // namespace qvr::dao::internal
