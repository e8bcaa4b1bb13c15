#pragma once
// A database engine and a temporary folder for each test, and a compact way to build tables.
#include "platform/dao/Dao.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace qvr::dao::test {

struct FieldDesc
{
    const char *name;
    int type;
    int size = 0;
    bool required = false;
    bool allowZeroLength = true;
    const char *defaultValue = "";
    int attributes = 0;
};

struct IndexDesc
{
    const char *name;
    QStringList fields;
    bool primary = false;
    bool unique = false;
};

// Builds a table the way the table builders do, and appends it.
inline TableDef makeTable(Database &db, const QString &name, std::initializer_list<FieldDesc> fields,
                          std::initializer_list<IndexDesc> indexes = {})
{
    TableDef td = db.CreateTableDef(name);
    int position = 0;
    for (const FieldDesc &s : fields) {
        Field f = td.CreateField(QString::fromUtf8(s.name), s.type, s.size);
        if (s.attributes)
            f.SetAttributes(s.attributes);
        f.SetDefaultValue(QString::fromUtf8(s.defaultValue));
        f.SetOrdinalPosition(++position);
        f.SetRequired(s.required);
        if (s.type == dbText || s.type == dbMemo)
            f.SetAllowZeroLength(s.allowZeroLength);
        td.Fields().Append(f);
    }
    for (const IndexDesc &s : indexes) {
        Index ix = td.CreateIndex(QString::fromUtf8(s.name));
        ix.SetPrimary(s.primary);
        ix.SetUnique(s.unique || s.primary);
        ix.SetRequired(s.primary);
        for (const QString &f : s.fields)
            ix.Fields().Append(ix.CreateField(f));
        td.Indexes().Append(ix);
    }
    db.TableDefs().Append(td);
    return td;
}

// Runs `statement` and gives the engine's error number, 0 when it succeeded.
template <class Statement>
int errorOf(Statement &&statement)
{
    try {
        statement();
        return 0;
    } catch (const DaoError &e) {
        return e.number();
    }
}

class DaoTest : public ::testing::Test
{
protected:
    qvr::test::TempDir dir;
    DBEngine engine;

    QString path(const QString &name) const { return dir.file(name); }
    Database create(const QString &name = QStringLiteral("league.qvr")) { return engine.CreateDatabase(path(name)); }
};

} // namespace qvr::dao::test
