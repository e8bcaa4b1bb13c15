/*
 * Runs stored and temporary Jet queries and binds their parameters by name. The public handles
 * hold a shared QueryDefState, and stateOf checks it and its database before a method uses it.
 * Parameter names come from analysing the SQL text, so analyse must run before indexOf or any
 * access by position; set values are kept apart from those lists, under the case-folded name, and
 * reach the statement through valueOf when the query is opened or executed. A stored query takes
 * its text from the catalog each time, while a temporary one carries it in the state.
 */
#include "platform/dao/QueryDef.h"

#include "platform/dao/Database.h"
#include "platform/dao/internal/Objects.h"
#include "platform/dao/internal/RecordsetImpl.h"
#include "platform/dao/internal/SchemaCache.h"

#include <algorithm>

namespace qvr::dao {

namespace internal {

// Copies of a QueryDef share one state, so closing one copy makes this throw for all of them.
std::shared_ptr<QueryDefState> QueryDefState::stateOf(const QueryDef &q)
{
    if (!q.m_state || !q.m_state->open)
        throw jetError(jet::kObjectInvalid);
    q.m_state->db->checkOpen();
    return q.m_state;
}

QueryDef QueryDefState::handle(std::shared_ptr<QueryDefState> state)
{
    QueryDef q;
    q.m_state = std::move(state);
    return q;
}

namespace {
namespace THIS_FILE {

// The parameters a text asks for, in the order Parameters() lists them.
struct ParameterList
{
    QStringList names;
    QList<int> types;
};

// Declared parameters come first, then the names the text merely asks for. With A declared and the
// text asking for A and B, the names are A, B and the types are A's declared type and 0.
std::shared_ptr<const ParameterList> listParameters(const DatabaseImpl &db, const QString &sql)
{
    auto list = std::make_shared<ParameterList>();
    const std::shared_ptr<const SqlTranslation> t = cachedTranslation(db, sql, false);
    // While the tables a text reads cannot be reached, its declared parameters still count.
    const auto declared = t->ok ? t->declaredParameters : declaredJetParameters(sql);
    for (const auto &p : declared) {
        list->names << p.first;
        list->types << jetTypeFromParameterType(p.second);
    }
    for (const QString &name : t->parameters) {
        // The search covers names this loop has added as well as the declared ones, so a name
        // reported twice gets one entry.
        const bool known = std::any_of(list->names.begin(), list->names.end(),
                                       [&](const QString &n) { return sameName(n, name); });
        if (!known) {
            list->names << name;
            // names and types run in parallel: each name added needs its type at the same index.
            list->types << 0;
        }
    }
    return list;
}

} // namespace THIS_FILE
} // namespace

// Brings the parameter lists in line with the current text and schema. Positions handed out
// earlier refer to whatever the lists hold after the latest call, while values already set stay,
// since they are kept by name.
void QueryDefState::analyse()
{
    // The text may have been changed through another handle, so it is fetched again before the
    // test below; a query no longer in the catalog throws.
    if (stored) {
        if (const QueryMeta *q = db->catalog().query(name))
            sql = q->sql;
        else
            throw jetError(jet::kObjectInvalid);
    }
    // Setting parameters one by one asks again each time: the text is analysed once per
    // schema state, and once per connection for all the QueryDefs that run it.
    Connection &c = db->c();
    // isSharedWith compares only the strings' buffers, which spares comparing the characters when
    // the text is the very same string. A null analysedSql marks a state not analysed yet.
    if (analysedGeneration == c.generation() && !analysedSql.isNull()
        && (analysedSql.isSharedWith(sql) || analysedSql == sql))
        return;
    // The alias is part of the key because the same text can ask for different parameters in two
    // databases: a name that is a column in one may be a parameter in the other.
    const QString key = QStringLiteral("\x02" "parameters\x1f") + db->alias() + QLatin1Char('\x1f') + sql;
    const auto list = derivedFromSchema<THIS_FILE::ParameterList>(c, key, [&] { return THIS_FILE::listParameters(*db, sql); });
    parameterNames = list->names;
    parameterTypes = list->types;
    parameterFolded.clear();
    parameterAt.clear();
    parameterAtExact.clear();
    // Both maps keep the lowest index. If the text declares Id and ID, the exact map holds Id at 0
    // and ID at 1, while the folded map holds only 0, so asking for iD finds the first.
    for (int i = 0; i < parameterNames.size(); ++i) {
        parameterFolded << parameterNames[i].toCaseFolded();
        if (!parameterAt.contains(parameterFolded[i]))   // the first of a name
            parameterAt.insert(parameterFolded[i], i);
        if (!parameterAtExact.contains(parameterNames[i]))
            parameterAtExact.insert(parameterNames[i], i);
    }
    // Recorded last, so that an exception while listing leaves the old mark and the next call
    // analyses again.
    analysedSql = sql;
    analysedGeneration = c.generation();
}

// The name as the text writes it comes first, and mostly matches; then with or without its
// brackets, in any letter case, the first parameter of that name.
int QueryDefState::indexOf(const QString &parameterName) const
{
    // " [Id] " is trimmed to "[Id]" and then cut to "Id". Brackets are taken off only as a pair.
    QString n = parameterName.trimmed();
    if (n.startsWith(QLatin1Char('[')) && n.endsWith(QLatin1Char(']')))
        n = n.mid(1, n.size() - 2);
    const auto exact = parameterAtExact.constFind(n);
    if (exact != parameterAtExact.constEnd())
        return exact.value();
    return parameterAt.value(n.toCaseFolded(), -1);
}

// Nothing returned means the parameter was never set, which the caller can tell from one set to an
// empty Variant. The name is folded but not trimmed or stripped of brackets, unlike in indexOf.
std::optional<Variant> QueryDefState::valueOf(const QString &parameterName) const
{
    const auto it = values.constFind(parameterName.toCaseFolded());
    if (it == values.constEnd())
        return std::nullopt;
    return it.value();
}

// The Parameter shares ownership of the state, so it stays usable after the QueryDef handle is
// gone. The state must itself be held by a shared_ptr for shared_from_this to work.
Parameter QueryDefState::parameter(int index)
{
    Parameter p;
    p.m_query = shared_from_this();
    p.m_index = index;
    return p;
}

namespace {
namespace THIS_FILE {

// A view of the lists in the query's state, analysed once when the collection is made. The text
// alone decides which parameters exist, so adding and removing are refused.
class ParametersSource : public internal::CollectionSource<Parameter>
{
public:
    explicit ParametersSource(std::shared_ptr<QueryDefState> q) : m_q(std::move(q)) { m_q->analyse(); }
    int count() const override { return int(m_q->parameterNames.size()); }
    Parameter at(int i) const override { return m_q->parameter(i); }
    int find(const QString &name) const override { return m_q->indexOf(name); }
    void append(const Parameter &) override { throw jetError(jet::kInvalidOperation); }
    void remove(const QString &) override { throw jetError(jet::kInvalidOperation); }

private:
    std::shared_ptr<QueryDefState> m_q;
};

// Lists a database's stored queries by position in the sorted names; at and find must use the same
// list for their positions to agree.
class QueryDefsSource : public internal::CollectionSource<QueryDef>
{
public:
    explicit QueryDefsSource(std::shared_ptr<DatabaseImpl> db) : m_db(std::move(db)) {}
    // Record layers fetch a stored query by name on every call: the sorted names are kept
    // per connection, not per collection.
    const QStringList &names() const
    {
        // The shared list is held here until the connection's generation moves on, so repeated
        // lookups within one generation need not even build the cache key.
        if (!m_names || m_generation != m_db->c().generation()) {
            m_names = derivedFromSchema<QStringList>(m_db->c(), QStringLiteral("\x02" "querynames\x1f") + m_db->alias(), [&] {
                SortedNames sorted;
                return std::make_shared<const QStringList>(sorted.of(m_db->c(), m_db->catalog().queries));
            });
            m_generation = m_db->c().generation();
        }
        return *m_names;
    }
    int count() const override { return int(m_db->catalog().queries.size()); }
    QueryDef at(int i) const override
    {
        // Each call makes a new state, so parameter values set through one handle are not seen by
        // another fetched for the same query. The text is left out because stored queries read it
        // from the catalog.
        auto s = std::make_shared<QueryDefState>();
        s->db = m_db;
        s->name = names().at(i);
        s->stored = true;
        return QueryDefState::handle(s);
    }
    int find(const QString &name) const override
    {
        const QStringList &n = names();
        for (int i = 0; i < n.size(); ++i)
            if (sameName(n[i], name))
                return i;
        return -1;
    }
    void append(const QueryDef &q) override
    {
        // The state passed in is the one marked as stored, so the caller's own handle becomes the
        // stored query. The mark follows storeQuery: if that throws, the query stays temporary.
        auto s = QueryDefState::stateOf(q);
        if (s->stored)
            throw jetError(jet::kAlreadyInCollection);
        internal::storeQuery(*m_db, s->name, s->sql);
        s->stored = true;
    }
    void remove(const QString &name) override { deleteQuery(*m_db, name); }

private:
    std::shared_ptr<DatabaseImpl> m_db;
    mutable std::shared_ptr<const QStringList> m_names;
    mutable quint64 m_generation = 0;
};

} // namespace THIS_FILE
} // namespace

} // namespace internal

// ---------------------------------------------------------------- Parameter

QString Parameter::Name() const
{
    if (!m_query)
        throw jetError(jet::kObjectInvalid);
    return m_query->parameterNames.value(m_index);
}

int Parameter::Type() const
{
    if (!m_query)
        throw jetError(jet::kObjectInvalid);
    return m_query->parameterTypes.value(m_index);
}

Variant Parameter::Value() const
{
    return m_query->valueOf(Name()).value_or(Variant());
}

void Parameter::SetValue(const Variant &v)
{
    if (!m_query)
        throw jetError(jet::kObjectInvalid);
    // Stored under the folded name, the key valueOf looks up, so parameters that differ only in
    // letter case share one value.
    m_query->values.insert(m_query->parameterFolded.value(m_index), v);
}

// ---------------------------------------------------------------- QueryDef

QString QueryDef::Name() const
{
    return internal::QueryDefState::stateOf(*this)->name;
}

QString QueryDef::SQL() const
{
    auto s = internal::QueryDefState::stateOf(*this);
    // A stored query's text comes from the catalog, so a change made through another handle shows
    // here at once.
    if (s->stored) {
        const internal::QueryMeta *q = s->db->catalog().query(s->name);
        if (!q)
            throw jetError(jet::kObjectInvalid);
        return q->sql;
    }
    return s->sql;
}

void QueryDef::SetSQL(const QString &jetSql)
{
    auto s = internal::QueryDefState::stateOf(*this);
    // The file is changed first: if that throws, the state keeps its old text. Values set earlier
    // remain for parameters of the same name in the new text.
    if (s->stored)
        internal::changeQuerySql(*s->db, s->name, jetSql);
    s->sql = jetSql;
}

bool QueryDef::ReturnsRecords() const
{
    auto s = internal::QueryDefState::stateOf(*this);
    // The text is translated against the current schema without being run.
    const internal::EngineSchema schema(*s->db);
    return translateJetSql(SQL(), schema).returnsRows;
}

ParameterCollection QueryDef::Parameters() const
{
    return ParameterCollection(
        std::make_shared<internal::THIS_FILE::ParametersSource>(internal::QueryDefState::stateOf(*this)));
}

void QueryDef::SetParameter(const QString &name, const Variant &value)
{
    // As Parameters()[name].SetValue(value), without making the collection for each value: a
    // reader sets dozens of them before every run of its statement.
    auto s = internal::QueryDefState::stateOf(*this);
    // indexOf reads maps that analyse fills, and they may be empty or belong to an older text
    // until then.
    s->analyse();
    const int i = s->indexOf(name);
    if (i < 0)
        throw jetError(jet::kItemNotFound);
    s->values.insert(s->parameterFolded[i], value);
}

Recordset QueryDef::OpenRecordset(int type, int options)
{
    Q_UNUSED(options);
    auto s = internal::QueryDefState::stateOf(*this);
    const QString sql = SQL();
    // The callback holds its own reference to the state, so the values outlive this handle for as
    // long as the callback is kept.
    return Recordset(
        internal::openQueryRecordset(s->db, sql, type, [s](const QString &name) { return s->valueOf(name); }));
}

void QueryDef::Execute(int options)
{
    Q_UNUSED(options);
    auto s = internal::QueryDefState::stateOf(*this);
    const internal::BoundJetSql bound =
        internal::translateJetSqlFor(*s->db, SQL(), [s](const QString &name) { return s->valueOf(name); });
    // Checked before the statement is prepared, so a query that returns rows is refused without
    // running.
    if (bound.translation->returnsRows)
        throw jetError(jet::kCannotExecuteSelect);
    internal::Statement st = internal::prepareBound(*s->db, SQL(), bound.translation->sql, bound.values);
    st.step();
    // The count is taken after the step and kept twice, for this query and for the database's last
    // action.
    s->recordsAffected = st.changes();
    s->db->recordsAffected = s->recordsAffected;
}

int QueryDef::RecordsAffected() const
{
    return internal::QueryDefState::stateOf(*this)->recordsAffected;
}

void QueryDef::Close()
{
    // Only marks the shared state, so closing twice or closing an empty handle does nothing more.
    if (m_state)
        m_state->open = false;
}

// ---------------------------------------------------------------- Database's queries

QueryDefCollection Database::QueryDefs() const
{
    if (!m_impl)
        throw jetError(jet::kObjectInvalid);
    m_impl->checkOpen();
    return QueryDefCollection(std::make_shared<internal::THIS_FILE::QueryDefsSource>(m_impl));
}

QueryDef Database::CreateQueryDef(const QString &name, const QString &jetSql)
{
    if (!m_impl)
        throw jetError(jet::kObjectInvalid);
    m_impl->checkOpen();
    auto s = std::make_shared<internal::QueryDefState>();
    s->db = m_impl;
    s->name = name;
    s->sql = jetSql;
    // An empty name makes a temporary query. Otherwise the query is stored before a handle exists,
    // so a failure in storeQuery leaves the caller without one.
    if (!name.isEmpty()) {
        internal::storeQuery(*m_impl, name, jetSql);
        s->stored = true;
    }
    return internal::QueryDefState::handle(s);
}

} // namespace qvr::dao
