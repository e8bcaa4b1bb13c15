#pragma once
// Stored queries and their parameters.
//
// A QueryDef made with a name by Database::CreateQueryDef is stored in the file at once, its
// SQL text kept character for character; one made without a name is a temporary query that
// only runs. Parameters are the names a text declares (PARAMETERS) or asks for ([Name] that is
// no column), those of the stored queries it reads included; they are set by name and always
// bound, never written into the SQL.
#include "platform/dao/Collection.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/RowReader.h"
#include "platform/dao/Variant.h"

#include <memory>

namespace qvr::dao {

namespace internal {
struct QueryDefState;
}

class Parameter
{
public:
    QString Name() const;
    int Type() const;          // from the PARAMETERS clause; 0 when the text does not declare it
    Variant Value() const;
    void SetValue(const Variant &v);

private:
    friend struct internal::QueryDefState;
    std::shared_ptr<internal::QueryDefState> m_query;
    int m_index = -1;
};

using ParameterCollection = Collection<Parameter>;

class QueryDef
{
public:
    QueryDef() = default;

    QString Name() const;
    QString SQL() const;
    void SetSQL(const QString &jetSql);      // a stored query keeps the new text in the file
    bool ReturnsRecords() const;

    ParameterCollection Parameters() const;  // 3265 for a name the text does not ask for
    void SetParameter(const QString &name, const Variant &value);

    Recordset OpenRecordset(int type = dbOpenDynaset, int options = 0);
    // Each row of the query in turn, read straight from the statement (see RowReader.h):
    // the values a forward-only recordset would hold. Nothing may change the tables the query
    // reads before it returns.
    void ReadRows(const EachRow &eachRow);
    // As ReadRows, for a query over one stored table, each row also telling its place in the
    // table's storage order (Row::storagePlace): rows an index gives in its own order can be
    // put back in the order they were stored in. 3219 for any other query.
    void ReadRowsWithStoragePlace(const EachRow &eachRow);
    void Execute(int options = 0);
    int RecordsAffected() const;
    void Close();

    bool isNothing() const { return !m_state; }

private:
    friend struct internal::QueryDefState;
    std::shared_ptr<internal::QueryDefState> m_state;
};

using QueryDefCollection = Collection<QueryDef>;

} // namespace qvr::dao
