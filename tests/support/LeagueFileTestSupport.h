#pragma once
// Helpers for the tests of the league core: a text picture of a database file (schema and
// rows) to tell whether an opening changed it, and the edits that turn a new file into an
// older one by taking away what an upgrade step adds.
#include "platform/dao/Dao.h"

#include <QString>
#include <QStringList>

#include <string>

namespace qvr::test {

class LeagueFactory;

// Every table (with its properties, fields and indexes), relation, stored query and row of
// the file, one line each, in a fixed order. Links are listed by name, source and connect.
// With `everyProperty`, also each table's and field's validation rule and text, each index's
// other switches and field directions, and each relation's fields.
QStringList pictureOf(dao::Database &db, bool everyProperty = false);
// The lines that differ between two pictures, for a readable failure message ("" when none).
std::string pictureDifference(const QStringList &before, const QStringList &after);

// A file of a league's pair opened by itself for a test's edits, closed at the end.
class FileForEdits
{
public:
    explicit FileForEdits(const QString &path);
    ~FileForEdits();
    dao::Database db;

private:
    dao::Workspace m_workspace;
};

// Takes away a field, first dropping the indexes that use it.
void dropField(dao::Database &db, const QString &table, const QString &field);
void dropTable(dao::Database &db, const QString &table);
// A table with one Long field X.
void addTable(dao::Database &db, const QString &table);
void dropQuery(dao::Database &db, const QString &name);
void dropIndex(dao::Database &db, const QString &table, const QString &index);
void addIndex(dao::Database &db, const QString &table, const QString &name, const QStringList &fields,
              bool primary = false);
// The properties of a stored field, one text: "type size attributes default position
// required zerolength".
QString fieldPicture(dao::Database &db, const QString &table, const QString &field);
QStringList indexFields(dao::Database &db, const QString &table, const QString &index);
bool hasField(dao::Database &db, const QString &table, const QString &field);
// The first value of a one-column query.
dao::Variant scalar(dao::Database &db, const QString &sql);
// One column of every row of a query, as texts.
QStringList column(dao::Database &db, const QString &sql);

// Closes the factory's league (the one at list position 1), opens it again and closes it:
// neither of its two files may change, and no message may be shown.
void expectSecondOpeningChangesNothing(LeagueFactory &f);

} // namespace qvr::test
