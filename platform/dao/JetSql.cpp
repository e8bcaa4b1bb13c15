/*
 * Connects callers to the lexer, parser and translator. Translation goes through one Translator
 * made for the call. The two questions about a text stop earlier, the parameter list after parsing
 * and the data-definition test after tokenizing, and both turn a JetSqlError into an empty or
 * false answer.
 */
#include "platform/dao/JetSql.h"

#include "platform/dao/JetSqlLexer.h"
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

bool isDataDefinition(const QString &jetSql)
{
    static const char *const words[] = {"CREATE", "ALTER", "DROP", "GRANT", "REVOKE"};
    try {
        const std::vector<jetsql::Token> tokens = jetsql::tokenizeJetSql(jetSql);
        // Just the first token counts, whatever its case; a bracketed [CREATE] is a Name token,
        // not a Word, and does not match.
        if (tokens.empty() || tokens.front().kind != jetsql::TokenKind::Word)
            return false;
        for (const char *word : words)
            if (tokens.front().text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0)
                return true;
    } catch (const jetsql::JetSqlError &) {
    }
    return false;
}

} // namespace qvr::dao
