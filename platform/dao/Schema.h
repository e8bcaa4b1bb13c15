#pragma once
// Schema objects: Field, Index, TableDef, Relation.
//
// Each is a handle. Made by CreateTableDef/CreateField/CreateIndex/CreateRelation it is a
// definition under construction, held by the caller; once appended it stands for the object in
// the file, and reading a property reads the file's catalog. Properties are read as Name(),
// Required()... and written as SetName(), SetRequired()...; writing a property of a stored field
// changes the table at once (rebuilding it, rows kept, where SQLite needs that).
#include "platform/dao/Collection.h"
#include "platform/dao/Constants.h"
#include "platform/dao/Variant.h"

#include <QString>

#include <memory>

namespace qvr::dao {

namespace internal {
struct FieldState;
struct IndexState;
struct TableDefState;
struct RelationState;
class RecordsetImpl;
} // namespace internal

class Field
{
public:
    Field() = default;

    QString Name() const;
    int Type() const;
    int Size() const;
    int Attributes() const;
    QString DefaultValue() const;
    int OrdinalPosition() const;
    bool Required() const;
    bool AllowZeroLength() const;
    QString ValidationRule() const;
    QString ValidationText() const;
    QString ForeignName() const;            // a relation's field: the field of the foreign table

    void SetName(const QString &name);
    void SetSize(int size);                 // Text fields of a stored table: rebuilt, rows kept
    void SetAttributes(int attributes);
    void SetDefaultValue(const QString &expression);
    void SetOrdinalPosition(int position);
    void SetRequired(bool required);
    void SetAllowZeroLength(bool allow);
    void SetValidationRule(const QString &rule);
    void SetValidationText(const QString &text);
    void SetForeignName(const QString &name);

    // The value in the current record of a recordset (3021 without one).
    Variant Value() const;
    void SetValue(const Variant &v);
    // Long binary (and Memo) data in pieces, without the whole value in memory for reading.
    qint64 FieldSize() const;
    QByteArray GetChunk(qint64 offset, qint64 bytes) const;
    void AppendChunk(const QByteArray &bytes);

    bool isNothing() const { return !m_state && !m_recordset; }

private:
    friend struct internal::FieldState;
    friend class internal::RecordsetImpl;
    friend class TableDef;
    friend class Index;
    friend class Relation;
    std::shared_ptr<internal::FieldState> m_state;
    std::shared_ptr<internal::RecordsetImpl> m_recordset;
    int m_column = -1;
};

using FieldCollection = Collection<Field>;

class Index
{
public:
    Index() = default;

    QString Name() const;
    bool Primary() const;
    bool Unique() const;
    bool Required() const;
    bool IgnoreNulls() const;
    bool Clustered() const;

    void SetName(const QString &name);
    void SetPrimary(bool v);
    void SetUnique(bool v);
    void SetRequired(bool v);
    void SetIgnoreNulls(bool v);
    void SetClustered(bool v);

    // An index field is made by name; its attributes are 0 (ascending) or dbDescending.
    Field CreateField(const QString &name, int type = 0, int size = 0);
    FieldCollection Fields() const;

    bool isNothing() const { return !m_state; }

private:
    friend struct internal::IndexState;
    friend struct internal::TableDefState;
    friend class TableDef;
    std::shared_ptr<internal::IndexState> m_state;
};

using IndexCollection = Collection<Index>;

class TableDef
{
public:
    TableDef() = default;

    QString Name() const;
    int Attributes() const;
    QString Connect() const;
    QString SourceTableName() const;
    QString ValidationRule() const;
    QString ValidationText() const;
    qint64 RecordCount() const;

    void SetName(const QString &name);
    void SetAttributes(int attributes);
    void SetConnect(const QString &connect);
    void SetSourceTableName(const QString &name);
    void SetValidationRule(const QString &rule);
    void SetValidationText(const QString &text);

    Field CreateField(const QString &name, int type = 0, int size = 0);
    Index CreateIndex(const QString &name);
    FieldCollection Fields() const;
    IndexCollection Indexes() const;

    bool isNothing() const { return !m_state; }

private:
    friend struct internal::TableDefState;
    std::shared_ptr<internal::TableDefState> m_state;
};

using TableDefCollection = Collection<TableDef>;

class Relation
{
public:
    Relation() = default;

    QString Name() const;
    QString Table() const;
    QString ForeignTable() const;
    int Attributes() const;

    void SetName(const QString &name);
    void SetTable(const QString &table);
    void SetForeignTable(const QString &table);
    void SetAttributes(int attributes);

    // A relation field is made by the name of the primary table's field; SetForeignName names
    // the field of the foreign table.
    Field CreateField(const QString &name, int type = 0, int size = 0);
    FieldCollection Fields() const;

    bool isNothing() const { return !m_state; }

private:
    friend struct internal::RelationState;
    std::shared_ptr<internal::RelationState> m_state;
};

using RelationCollection = Collection<Relation>;

} // namespace qvr::dao
