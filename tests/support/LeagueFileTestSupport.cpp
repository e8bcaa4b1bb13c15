/*
 * Describes a database file as lines of text and edits its schema, so that a test can age a file,
 * let the program open it and see what changed. pictureOf writes the lines and pictureDifference
 * compares two sets of them; fieldPicture and indexFields supply parts of the picture and also
 * serve alone. FileForEdits opens one file outside the league's own connection.
 * expectSecondOpeningChangesNothing joins these pieces into a full check around a close, an open
 * and another close.
 */
#include "tests/support/LeagueFileTestSupport.h"

#include "db/opening/CurrentLeagueOpening.h"
#include "tests/support/LeagueFactory.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qvr::test {

QStringList pictureOf(dao::Database &db, bool everyProperty)
{
    // Yields nothing in the short picture, so a change to a validation rule or text shows only
    // with everyProperty. Both texts go into one arg call, so a percent sign inside the rule is
    // not taken for a placeholder.
    const auto rule = [everyProperty](const QString &text, const QString &message) {
        return everyProperty ? QStringLiteral(" rule=%1 text=%2").arg(text, message) : QString();
    };
    QStringList lines;
    QStringList tables;
    for (const dao::TableDef &t : db.TableDefs())
        tables << t.Name();
    // Table names are sorted here and rows further down, so a mere change of storage order does
    // not count as a difference. Fields, indexes, relations and queries keep the order in which
    // the database lists them.
    std::sort(tables.begin(), tables.end());
    for (const QString &name : tables) {
        dao::TableDef t = db.TableDefs()[name];
        lines << QStringLiteral("table %1 attr=%2 connect=%3 source=%4").arg(name).arg(t.Attributes()).arg(t.Connect(), t.SourceTableName())
                     + rule(t.ValidationRule(), t.ValidationText());
        // A linked table's fields and rows belong to another file, so only its table line is kept.
        if (t.Attributes() & dao::dbAttachedTable)
            continue;
        for (const dao::Field &f : t.Fields())
            lines << QStringLiteral("  field %1 %2").arg(f.Name(), fieldPicture(db, name, f.Name()))
                         + rule(f.ValidationRule(), f.ValidationText());
        for (const dao::Index &i : t.Indexes()) {
            QString fields = indexFields(db, name, i.Name()).join(u',');
            if (everyProperty) {
                fields += QStringLiteral(" nulls=%1 clustered=%2 directions=").arg(i.IgnoreNulls()).arg(i.Clustered());
                for (const dao::Field &f : i.Fields())
                    fields += QString::number(f.Attributes()) + u' ';
            }
            lines << QStringLiteral("  index %1 p=%2 u=%3 r=%4 %5")
                         .arg(i.Name())
                         .arg(i.Primary())
                         .arg(i.Unique())
                         .arg(i.Required())
                         .arg(fields);
        }
        dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM [%1];").arg(name), dao::dbOpenSnapshot);
        QStringList rows;
        for (; !rs.Eof(); rs.MoveNext()) {
            QStringList values;
            for (int c = 0; c < rs.Fields().Count(); ++c)
                values << (rs[c].Value().isNull() ? QStringLiteral("<null>") : rs[c].Value().toString());
            rows << QStringLiteral("  row ") + values.join(u'|');
        }
        rs.Close();
        std::sort(rows.begin(), rows.end());
        lines << rows;
    }
    for (const dao::Relation &r : db.Relations()) {
        lines << QStringLiteral("relation %1 %2 %3 %4").arg(r.Name(), r.Table(), r.ForeignTable()).arg(r.Attributes());
        if (everyProperty)
            for (const dao::Field &f : r.Fields())
                lines << QStringLiteral("  on %1 %2").arg(f.Name(), f.ForeignName());
    }
    for (const dao::QueryDef &q : db.QueryDefs())
        lines << QStringLiteral("query %1 %2").arg(q.Name(), q.SQL());
    return lines;
}

std::string pictureDifference(const QStringList &before, const QStringList &after)
{
    // Lines are compared by presence alone, whatever their order or number of copies. A changed
    // row gives two lines, the old one with "- " and the new one with "+ ", and all removals come
    // before the additions.
    QStringList lines;
    for (const QString &l : before)
        if (!after.contains(l))
            lines << QStringLiteral("- ") + l;
    for (const QString &l : after)
        if (!before.contains(l))
            lines << QStringLiteral("+ ") + l;
    return lines.join(u'\n').toStdString();
}

FileForEdits::FileForEdits(const QString &path)
    : m_workspace(dao::DBEngine().CreateWorkspace(QString()))
{
    // Opened in the body because db is declared before m_workspace, so the workspace does not
    // exist yet when db is initialised.
    db = m_workspace.OpenDatabase(path);
}

FileForEdits::~FileForEdits()
{
    // Members are destroyed in reverse order, the workspace before db, so the database is closed
    // explicitly while its workspace is still there.
    db.Close();
}

void dropIndex(dao::Database &db, const QString &table, const QString &index)
{
    db.TableDefs()[table].Indexes().Delete(index);
}

void dropField(dao::Database &db, const QString &table, const QString &field)
{
    // Names are gathered first and dropped afterwards, so the index collection does not change
    // while it is being walked. An index on several fields goes away whole even if only one of
    // them is the field to drop.
    QStringList using_;
    for (const dao::Index &i : db.TableDefs()[table].Indexes())
        for (const dao::Field &f : i.Fields())
            if (f.Name().compare(field, Qt::CaseInsensitive) == 0)
                using_ << i.Name();
    for (const QString &i : using_)
        dropIndex(db, table, i);
    db.TableDefs()[table].Fields().Delete(field);
}

void dropTable(dao::Database &db, const QString &table)
{
    db.TableDefs().Delete(table);
}

void addTable(dao::Database &db, const QString &table)
{
    dao::TableDef t = db.CreateTableDef(table);
    // The field goes in before the table is appended, since DAO does not accept a table without
    // fields.
    t.Fields().Append(t.CreateField(QStringLiteral("X"), dao::dbLong));
    db.TableDefs().Append(t);
}

void dropQuery(dao::Database &db, const QString &name)
{
    db.QueryDefs().Delete(name);
}

void addIndex(dao::Database &db, const QString &table, const QString &name, const QStringList &fields, bool primary)
{
    dao::TableDef t = db.TableDefs()[table];
    dao::Index i = t.CreateIndex(name);
    i.SetPrimary(primary);
    // A primary index is made unique and required too; any other index allows duplicates and sets
    // no such requirement.
    i.SetUnique(primary);
    i.SetRequired(primary);
    for (const QString &f : fields)
        i.Fields().Append(i.CreateField(f));
    t.Indexes().Append(i);
}

QString fieldPicture(dao::Database &db, const QString &table, const QString &field)
{
    const dao::Field f = db.TableDefs()[table].Fields()[field];
    // The default value stands in quotes so that an empty one can still be seen. The position is
    // part of the text, so a field that moves within its table also changes the picture.
    return QStringLiteral("%1 %2 %3 '%4' %5 %6 %7")
        .arg(f.Type())
        .arg(f.Size())
        .arg(f.Attributes())
        .arg(f.DefaultValue())
        .arg(f.OrdinalPosition())
        .arg(f.Required())
        .arg(f.AllowZeroLength());
}

QStringList indexFields(dao::Database &db, const QString &table, const QString &index)
{
    // In key order, which matters for an index on several fields.
    QStringList fields;
    for (const dao::Field &f : db.TableDefs()[table].Indexes()[index].Fields())
        fields << f.Name();
    return fields;
}

bool hasField(dao::Database &db, const QString &table, const QString &field)
{
    return db.TableDefs()[table].Fields().Contains(field);
}

dao::Variant scalar(dao::Database &db, const QString &sql)
{
    dao::Recordset rs = db.OpenRecordset(sql, dao::dbOpenSnapshot);
    // A query without rows gives a default Variant, so a test cannot tell it from a stored null by
    // the value alone. The value is taken out before the recordset closes.
    const dao::Variant v = rs.Eof() ? dao::Variant() : rs[0].Value();
    rs.Close();
    return v;
}

QStringList column(dao::Database &db, const QString &sql)
{
    QStringList values;
    dao::Recordset rs = db.OpenRecordset(sql, dao::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext())
        values << (rs[0].Value().isNull() ? QStringLiteral("<null>") : rs[0].Value().toString());
    rs.Close();
    return values;
}

void expectSecondOpeningChangesNothing(LeagueFactory &f)
{
    const auto picture = [&] {
        // The names come from a default TestLeague, so the factory must have been used with the
        // default league names. Both files are closed again when the lambda returns, before the
        // program opens them.
        FileForEdits lega(f.dataFile(TestLeague().fileLega()));
        FileForEdits archivio(f.dataFile(TestLeague().fileArchivio()));
        return pictureOf(lega.db) + pictureOf(archivio.db);
    };
    f.db.ChiudiLegaCorrente();
    const QStringList before = picture();
    // A failed ASSERT leaves only this function; the calling test carries on unless it checks for
    // fatal failures.
    ASSERT_TRUE(ApriLegaPerIndice(f.db, 1));
    f.db.ChiudiLegaCorrente();
    EXPECT_EQ(pictureDifference(before, picture()), "");
    // Covers every box since the ui was last cleared, so earlier messages also fail the check.
    EXPECT_TRUE(f.ui.boxes().isEmpty()) << f.ui.texts().join(u'\n').toStdString();
}

} // namespace qvr::test
