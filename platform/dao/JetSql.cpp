#include "platform/dao/JetSql.h"

#include "platform/dao/JetSqlTranslator.h"

namespace qvr::dao {

SqlTranslation translateJetSql(const QString &jetSql, const JetSchema &schema)
{
    jetsql::Translator translator(schema);
    return translator.translate(jetSql);
}

} // namespace qvr::dao
