#include "platform/dao/JetSql.h"

#include "platform/dao/JetSqlTranslator.h"

namespace qvr::dao {

SqlTranslation translateJetSql(const QString &jetSql, const JetSchema &schema, const JetSqlOptions &options)
{
    jetsql::Translator translator(schema);
    return translator.translate(jetSql, options);
}

} // namespace qvr::dao
