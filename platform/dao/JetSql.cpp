#include "platform/dao/JetSql.h"

namespace qvr::dao {

// First cut: passes the text through. The full translation replaces this.
SqlTranslation translateJetSql(const QString &jetSql, const JetSchema &)
{
    SqlTranslation t;
    t.ok = true;
    t.sql = jetSql;
    const QString head = jetSql.trimmed().left(6).toUpper();
    t.returnsRows = head == QLatin1String("SELECT");
    return t;
}

} // namespace qvr::dao
