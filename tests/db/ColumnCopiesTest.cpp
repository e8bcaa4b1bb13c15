// The copies of a column into another: every text column that takes the values of another
// holds each of them whole. A copy is read from the text of every stored query of a new league
// file and archive (an INSERT ... SELECT or an UPDATE ... SET that moves a column), through the
// stored queries it reads from, and from the copies the tables declare that the program makes
// itself (FieldLayout::copyOf). A copy into a shorter column stops at the first longer value
// with the engine's "field too small" in front of the user: the check names the pair.
#include "db/schema/ExpectedTables.h"
#include "db/schema/TableLayout.h"
#include "platform/dao/Dao.h"
#include "platform/dao/JetSqlErrors.h"
#include "platform/dao/JetSqlParser.h"
#include "tests/support/LeagueFactory.h"

#include <QHash>

#include <gtest/gtest.h>

namespace qvr::test {

namespace {

namespace sql = dao::jetsql;

struct Copia
{
    QString origine; // "Table.Field"
    QString copia;
    QString dove; // what makes it
};

// The columns of a set of tables and the stored queries that read them, and the copies the
// queries' texts make.
class Copie
{
public:
    void aggiungiTabelle(const QList<schema::TableLayout> &tabelle)
    {
        for (const schema::TableLayout &t : tabelle) {
            m_tabelle.insert(t.name.toUpper(), t.name);
            for (const schema::FieldLayout &f : t.fields) {
                m_campi.insert(chiave(t.name, f.name), f);
                m_nomi.insert(chiave(t.name, f.name), t.name + u'.' + f.name);
                if (!f.copiedFrom.isEmpty())
                    m_dichiarate << Copia{f.copiedFrom, t.name + u'.' + f.name, QStringLiteral("the program")};
            }
        }
    }
    void aggiungiQuery(const QString &nome, const QString &testo) { m_query.insert(nome.toUpper(), {nome, testo}); }

    // Every copy, those the queries' texts make and those declared, in that order.
    QList<Copia> tutte() const
    {
        QList<Copia> copie;
        for (const auto &[nome, testo] : m_query)
            copie << copieDellaQuery(nome, testo);
        return copie + m_dichiarate;
    }

    // What is wrong with a copy: its source or copy names no column, or a value of the source
    // does not fit the copy; empty when the copy holds every value.
    QString difetto(const Copia &c) const
    {
        const auto origine = m_campi.constFind(c.origine.toUpper());
        const auto copia = m_campi.constFind(c.copia.toUpper());
        if (origine == m_campi.cend() || copia == m_campi.cend())
            return QStringLiteral("%1 declares a copy of %2, which names no column of the two files")
                .arg(c.copia, c.origine);
        if (copia->type != dao::dbText || !origine->isText())
            return {};
        if (origine->type == dao::dbText && origine->size <= copia->size)
            return {};
        return QStringLiteral(
                   "%1 (Text %2) takes a copy of %3 (%4), made by %5: a longer value of %3 stops the copy with "
                   "the engine's \"field too small\". Widen %1 to %3's width in the table's builder, with the "
                   "repair at opening that widens it in stored files (db/opening/upgrade/RepairsAtLoad.cpp).")
            .arg(c.copia)
            .arg(copia->size)
            .arg(c.origine)
            .arg(origine->type == dao::dbMemo ? QStringLiteral("Memo") : QStringLiteral("Text %1").arg(origine->size))
            .arg(c.dove);
    }

private:
    static QString chiave(const QString &tabella, const QString &campo) { return (tabella + u'.' + campo).toUpper(); }

    // One source of a FROM list: a table, a stored query or a select in parentheses.
    struct Fonte
    {
        QString nome;    // the name or alias the statement reads it by
        QString tabella; // a table: its name
        QString query;   // a stored query: its name, upper-cased
        const sql::Select *select = nullptr;
    };

    void fonti(const sql::FromItem *f, QList<Fonte> &elenco) const
    {
        if (!f)
            return;
        if (f->kind == sql::FromItem::Kind::Join) {
            fonti(f->left.get(), elenco);
            fonti(f->right.get(), elenco);
            return;
        }
        Fonte fonte;
        fonte.nome = f->alias.isEmpty() ? f->name : f->alias;
        if (f->kind == sql::FromItem::Kind::Derived)
            fonte.select = f->select.get();
        else if (m_tabelle.contains(f->name.toUpper()))
            fonte.tabella = m_tabelle.value(f->name.toUpper());
        else
            fonte.query = f->name.toUpper();
        elenco << fonte;
    }
    QList<Fonte> fonti(const std::vector<sql::FromItemPtr> &from) const
    {
        QList<Fonte> elenco;
        for (const sql::FromItemPtr &f : from)
            fonti(f.get(), elenco);
        return elenco;
    }

    // The table column an expression is, through the stored queries and selects it reads;
    // empty when it is no plain column.
    QString colonna(const sql::Expr *e, const QList<Fonte> &da, int profondita = 0) const
    {
        if (!e || e->kind != sql::ExprKind::Name || e->parts.isEmpty() || e->parts.size() > 2 || profondita > 16)
            return {};
        const QString campo = e->parts.last();
        for (const Fonte &f : da) {
            if (e->parts.size() == 2 && f.nome.compare(e->parts.first(), Qt::CaseInsensitive) != 0)
                continue;
            if (!f.tabella.isEmpty()) {
                if (m_campi.contains(chiave(f.tabella, campo)))
                    return chiave(f.tabella, campo);
                continue;
            }
            std::optional<sql::Statement> letta;
            const sql::Select *select = f.select;
            if (!select && m_query.contains(f.query)) {
                letta = leggi(m_query.value(f.query).second);
                select = letta && letta->kind == sql::Statement::Kind::Select ? letta->select.get() : nullptr;
            }
            if (const QString c = colonnaDellaSelect(select, campo, profondita + 1); !c.isEmpty())
                return c;
        }
        return {};
    }
    // The column a select gives under `nome`: the item of that alias, or the plain column of
    // that name.
    QString colonnaDellaSelect(const sql::Select *select, const QString &nome, int profondita) const
    {
        if (!select || select->members.empty() || !select->members.front().core)
            return {};
        const sql::SelectCore &core = *select->members.front().core;
        for (const sql::SelectItem &i : core.items) {
            const bool chiamata = i.alias.isEmpty()
                                      ? i.expr && i.expr->kind == sql::ExprKind::Name && !i.expr->parts.isEmpty()
                                            && i.expr->parts.last().compare(nome, Qt::CaseInsensitive) == 0
                                      : i.alias.compare(nome, Qt::CaseInsensitive) == 0;
            if (chiamata)
                return colonna(i.expr.get(), fonti(core.from), profondita);
        }
        return {};
    }

    static std::optional<sql::Statement> leggi(const QString &testo)
    {
        try {
            return sql::parseJetSql(testo);
        } catch (const sql::JetSqlError &) {
            return std::nullopt;
        }
    }

    QList<Copia> copieDellaQuery(const QString &nome, const QString &testo) const
    {
        QList<Copia> copie;
        const std::optional<sql::Statement> s = leggi(testo);
        if (!s)
            return copie;
        const QString dove = QStringLiteral("the stored query ") + nome;
        if (s->kind == sql::Statement::Kind::Insert && s->select) {
            const QString tabella = m_tabelle.value(s->target.toUpper());
            for (const sql::Select::Member &m : s->select->members) {
                if (!m.core || tabella.isEmpty())
                    continue;
                const QList<Fonte> da = fonti(m.core->from);
                for (std::size_t i = 0; i < m.core->items.size() && int(i) < s->targetColumns.size(); ++i) {
                    const QString origine = colonna(m.core->items[i].expr.get(), da);
                    const QString copia = chiave(tabella, s->targetColumns[int(i)]);
                    if (!origine.isEmpty() && m_campi.contains(copia))
                        copie << Copia{m_nomi.value(origine), m_nomi.value(copia), dove};
                }
            }
        }
        if (s->kind == sql::Statement::Kind::Update) {
            QList<Fonte> da;
            fonti(s->source.get(), da);
            for (const auto &[sinistra, destra] : s->assignments) {
                const QString copia = colonna(sinistra.get(), da);
                const QString origine = colonna(destra.get(), da);
                if (!copia.isEmpty() && !origine.isEmpty())
                    copie << Copia{m_nomi.value(origine), m_nomi.value(copia), dove};
            }
        }
        return copie;
    }

    QHash<QString, QString> m_tabelle;                   // upper-cased name -> name
    QHash<QString, schema::FieldLayout> m_campi;         // "TABLE.FIELD" upper-cased
    QHash<QString, QString> m_nomi;                      // "TABLE.FIELD" upper-cased -> as written
    QHash<QString, std::pair<QString, QString>> m_query; // upper-cased name -> name, text
    QList<Copia> m_dichiarate;
};

// The tables the builders of both files make, as their descriptions give them.
QList<schema::TableLayout> tabelleDeiDueFile()
{
    schema::TableLayoutCollector raccolte;
    dao::Database nessuno;
    for (const QList<schema::SchemaStep> *builders :
         {&schema::LeagueFileTableBuilders(), &schema::ArchiveTableBuilders()})
        for (const schema::SchemaStep &builder : *builders) {
            QString errore;
            builder(nessuno, errore);
        }
    return raccolte.tables;
}

QStringList difetti(const Copie &copie)
{
    QStringList elenco;
    for (const Copia &c : copie.tutte())
        if (const QString d = copie.difetto(c); !d.isEmpty())
            elenco << d;
    return elenco;
}

} // namespace

TEST(ColumnCopies, EveryCopyOfATextColumnHoldsEachValueOfItsSource)
{
    Copie copie;
    copie.aggiungiTabelle(tabelleDeiDueFile());
    LeagueFactory f;
    LeagueDb &db = f.openLeague();
    for (dao::Database *file : {&db.leagueHandle(), &db.archiveHandle()})
        for (const dao::QueryDef &q : file->QueryDefs())
            copie.aggiungiQuery(q.Name(), q.SQL());

    // The owners' names of the statistics, copied by a stored query from the teams' names
    // through another stored query: seen, so the reading of the texts finds what it looks for.
    bool vista = false;
    for (const Copia &c : copie.tutte())
        vista = vista
                || (c.origine == QLatin1String("Fantasquadra.Nome")
                    && c.copia == QLatin1String("StatisticheTesserato.Fantasquadra")
                    && c.dove == QLatin1String("the stored query MarcaTesseratiInStatisticheTesserato"));
    EXPECT_TRUE(vista);
    const QStringList trovati = difetti(copie);
    EXPECT_TRUE(trovati.isEmpty()) << trovati.join(QStringLiteral("\n")).toStdString();
}

// The check itself, on two small tables: each way of copying B's longer text into A is named,
// a copy that fits is not.
TEST(ColumnCopies, ACopyIntoAShorterColumnIsNamedWhereverItIsMade)
{
    const QList<schema::TableLayout> tabelle{
        schema::table("Corta", {schema::longField("ID"), schema::text("Nome", 40), schema::text("Note", 254)}, {}),
        schema::table("Lunga", {schema::longField("ID"), schema::text("Nome", 250), schema::memo("Testo")}, {}),
    };
    struct Caso
    {
        const char *come;
        QString query;
        QString dichiarata; // a field of Corta declared as a copy of this column
        QString nominata;   // what the failure names first; empty: no failure
    };
    const QString sopra = QStringLiteral("SELECT Lunga.ID, Lunga.Nome AS Chi FROM Lunga;");
    const Caso casi[] = {
        {"insert from a table",
         QStringLiteral("INSERT INTO Corta ( ID, Nome ) SELECT Lunga.ID, Lunga.Nome FROM Lunga;"),
         {},
         QStringLiteral("Corta.Nome (Text 40) takes a copy of Lunga.Nome (Text 250), made by the stored query Copia")},
        {"insert from a stored query, by its alias",
         QStringLiteral("INSERT INTO Corta ( ID, Nome ) SELECT Sopra.ID, Sopra.Chi FROM Sopra;"),
         {},
         QStringLiteral("Corta.Nome (Text 40) takes a copy of Lunga.Nome (Text 250)")},
        {"update over a join",
         QStringLiteral("UPDATE Corta INNER JOIN Lunga ON Corta.ID = Lunga.ID SET Corta.Note = Lunga.Testo;"),
         {},
         QStringLiteral("Corta.Note (Text 254) takes a copy of Lunga.Testo (Memo)")},
        {"declared",
         {},
         QStringLiteral("Lunga.Nome"),
         QStringLiteral("Corta.Nome (Text 40) takes a copy of Lunga.Nome (Text 250), made by the program")},
        {"declared, of no column",
         {},
         QStringLiteral("Lunga.Cognome"),
         QStringLiteral("Corta.Nome declares a copy of Lunga.Cognome, which names no column")},
        {"a copy that fits",
         QStringLiteral("INSERT INTO Lunga ( ID, Nome ) SELECT Corta.ID, Corta.Nome FROM Corta;"),
         {},
         {}},
        {"a value, not a column", QStringLiteral("UPDATE Corta SET Corta.Nome = 'x';"), {}, {}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.come);
        QList<schema::TableLayout> conDichiarata = tabelle;
        if (!c.dichiarata.isEmpty())
            conDichiarata[0].fields[1].copiedFrom = c.dichiarata;
        Copie copie;
        copie.aggiungiTabelle(conDichiarata);
        copie.aggiungiQuery(QStringLiteral("Sopra"), sopra);
        if (!c.query.isEmpty())
            copie.aggiungiQuery(QStringLiteral("Copia"), c.query);
        const QStringList trovati = difetti(copie);
        if (c.nominata.isEmpty()) {
            EXPECT_TRUE(trovati.isEmpty()) << trovati.join(QStringLiteral("\n")).toStdString();
        } else {
            ASSERT_EQ(trovati.size(), 1) << trovati.join(QStringLiteral("\n")).toStdString();
            EXPECT_TRUE(trovati[0].startsWith(c.nominata)) << trovati[0].toStdString();
        }
    }
}

} // namespace qvr::test
