#include "platform/dao/JetSql.h"

#include "platform/dao/JetSqlParser.h"
#include "platform/dao/JetSqlTranslator.h"

namespace qvr::dao {

SqlTranslation translateJetSql(const QString &jetSql, const JetSchema &schema, const JetSqlOptions &options)
{
    jetsql::Translator translator(schema);
    return translator.translate(jetSql, options);
}

QList<QPair<QString, QString>> declaredJetParameters(const QString &jetSql)
{
    QList<QPair<QString, QString>> declared;
    try {
        for (const jetsql::ParameterDecl &decl : jetsql::parseJetSql(jetSql).parameters)
            declared.append({decl.name, decl.type});
    } catch (const jetsql::JetSqlError &) {
        declared.clear();
    }
    return declared;
}

} // namespace qvr::dao
