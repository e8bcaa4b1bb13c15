#include "matchday/archive/IstruzioneQuery.h"

#include "platform/dao/Database.h"
#include "platform/dao/JetSqlParser.h"

namespace qvr {

namespace {
namespace THIS_FILE {

const QString kMarcatore = QStringLiteral(";QUERY:");

// Collects the names every part of a statement reads or writes.
class RaccoltaTabelle
{
public:
    QStringList nomi;

    void statement(const dao::jetsql::Statement &s)
    {
        if (!s.target.isEmpty())
            nomi << s.target;
        for (const QString &t : s.deleteTargets)
            nomi << t;
        select(s.select.get());
        from(s.source.get());
        for (const dao::jetsql::ExprPtr &v : s.values)
            expr(v.get());
        for (const auto &[colonna, valore] : s.assignments) {
            expr(colonna.get());
            expr(valore.get());
        }
        expr(s.where.get());
    }

private:
    void select(const dao::jetsql::Select *s)
    {
        if (!s)
            return;
        for (const dao::jetsql::Select::Member &m : s->members) {
            select(m.nested.get());
            if (const dao::jetsql::SelectCore *c = m.core.get()) {
                for (const dao::jetsql::SelectItem &i : c->items)
                    expr(i.expr.get());
                for (const dao::jetsql::FromItemPtr &f : c->from)
                    from(f.get());
                expr(c->where.get());
                for (const dao::jetsql::ExprPtr &g : c->groupBy)
                    expr(g.get());
                expr(c->having.get());
                for (const dao::jetsql::OrderItem &o : c->orderBy)
                    expr(o.expr.get());
                if (!c->into.isEmpty())
                    nomi << c->into;
            }
        }
        for (const dao::jetsql::OrderItem &o : s->orderBy)
            expr(o.expr.get());
    }

    void from(const dao::jetsql::FromItem *f)
    {
        if (!f)
            return;
        if (f->kind == dao::jetsql::FromItem::Kind::Named)
            nomi << f->name;
        select(f->select.get());
        from(f->left.get());
        from(f->right.get());
        expr(f->on.get());
    }

    void expr(const dao::jetsql::Expr *e)
    {
        if (!e)
            return;
        for (const dao::jetsql::ExprPtr &a : e->args)
            expr(a.get());
        select(e->select.get());
    }
};

} // namespace THIS_FILE
} // namespace

QString TestoIstruzione(const QString &riga)
{
    const QString t = riga.trimmed();
    if (!t.startsWith(THIS_FILE::kMarcatore, Qt::CaseInsensitive))
        return {};
    return t.mid(THIS_FILE::kMarcatore.size()).trimmed();
}

bool EIstruzione(const QString &riga)
{
    return riga.left(THIS_FILE::kMarcatore.size()).compare(THIS_FILE::kMarcatore, Qt::CaseInsensitive) == 0;
}

QSet<QString> TabelleProprieArchivio(dao::Database &archivio)
{
    QSet<QString> tabelle;
    for (const dao::TableDef &t : archivio.TableDefs()) {
        if (!t.Connect().isEmpty() || t.Name().startsWith(QLatin1String("MSys"), Qt::CaseInsensitive))
            continue;
        tabelle.insert(t.Name().toUpper());
    }
    return tabelle;
}

bool IstruzioneArchivioAmmessa(const QString &sql, const QSet<QString> &tabelle)
{
    dao::jetsql::Statement s;
    try {
        s = dao::jetsql::parseJetSql(sql);
    } catch (const dao::jetsql::JetSqlError &) {
        return false;
    }
    if (s.kind == dao::jetsql::Statement::Kind::Select)
        return false;
    THIS_FILE::RaccoltaTabelle raccolta;
    raccolta.statement(s);
    if (raccolta.nomi.isEmpty())
        return false;
    for (const QString &nome : std::as_const(raccolta.nomi))
        if (!tabelle.contains(nome.toUpper()))
            return false;
    return true;
}

} // namespace qvr
