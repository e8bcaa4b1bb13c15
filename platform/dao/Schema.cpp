// Field, Index, TableDef and Relation handles, and the schema collections of a Database.
#include "platform/dao/Schema.h"

#include "platform/dao/Database.h"
#include "platform/dao/internal/Objects.h"
#include "platform/dao/internal/RecordsetImpl.h"

#include <algorithm>

namespace qvr::dao {

namespace internal {

// ---------------------------------------------------------------- states

FieldMeta FieldState::of(const Field &f)
{
    // A Field is either a column of a recordset or a handle on a FieldState, and the recordset is
    // asked first. The column's own name replaces the one in its meta, so the result carries the
    // name the recordset knows the field by.
    if (f.m_recordset) {
        f.m_recordset->checkOpen();
        const ColumnInfo &c = f.m_recordset->column(f.m_column);
        FieldMeta m = c.meta;
        m.name = c.name;
        return m;
    }
    if (!f.m_state)
        throw jetError(jet::kObjectInvalid);
    return f.m_state->current();
}

std::shared_ptr<FieldState> FieldState::stateOf(const Field &f)
{
    // Whatever needs a state to change or to append comes through here, which is why a field of a
    // recordset can be described by of() but not redefined.
    if (f.m_recordset)
        throw jetError(jet::kInvalidOperation);
    if (!f.m_state)
        throw jetError(jet::kObjectInvalid);
    return f.m_state;
}

// Handles share the state they are given: a copy of the Field sees the same changes.
Field FieldState::handle(std::shared_ptr<FieldState> state)
{
    Field f;
    f.m_state = std::move(state);
    return f;
}

FieldMeta FieldState::current() const
{
    // A field not yet stored is described by its own meta. A stored one is read from the catalog
    // at each call, so changes made through other handles are seen.
    if (!stored())
        return meta;
    const TableMeta *t = db->catalog().table(table, tablePosition);
    if (!t)
        throw jetError(jet::kObjectInvalid);
    // The position is only a remembered guess and is checked by range and by name before use. If
    // "B" was at 1 and "A" before it is deleted, position 1 now holds another field, so "B" is
    // searched for by name and 0 is remembered.
    if (position < 0 || position >= t->fields.size() || !sameName(t->fields.at(position).name, meta.name))
        position = t->fieldIndex(meta.name);
    // The table no longer has a field of this name, so the handle is of no more use.
    if (position < 0)
        throw jetError(jet::kObjectInvalid);
    return t->fields.at(position);
}

void FieldState::change(const std::function<void(FieldMeta &)> &edit)
{
    // Fields handed out for a stored index or relation are copies; changing one would not reach
    // the database.
    if (readOnly)
        throw jetError(jet::kInvalidOperation);
    if (!stored()) {
        edit(meta);
        return;
    }
    // The edit runs first on a copy, so one that throws does so before the table is touched. It is
    // then passed on to alterField as well, so an edit must be repeatable and should do nothing
    // but set members of the meta it is given.
    FieldMeta after = current();
    edit(after);
    // The field is named by its old name here, which is why meta is replaced only afterwards. From
    // then on current() searches by the new name, and a failed change leaves the handle as it was.
    alterField(*db, table, meta.name, edit);
    meta = after;
}

std::shared_ptr<IndexState> IndexState::stateOf(const Index &i)
{
    if (!i.m_state)
        throw jetError(jet::kObjectInvalid);
    return i.m_state;
}

Index IndexState::handle(std::shared_ptr<IndexState> state)
{
    Index i;
    i.m_state = std::move(state);
    return i;
}

IndexMeta IndexState::current() const
{
    // A stored index is found again by table and index name at each call; if either is gone, the
    // handle is invalid.
    if (stored()) {
        const TableMeta *t = db->catalog().table(table);
        const IndexMeta *ix = t ? t->index(meta.name) : nullptr;
        if (!ix)
            throw jetError(jet::kObjectInvalid);
        return *ix;
    }
    // While the index is being built its fields live as Field handles, not in meta. Only their
    // names and attributes are taken over, read now, so a field changed after it was appended
    // counts with its latest name.
    IndexMeta m = meta;
    m.fields.clear();
    for (const Field &f : fields) {
        const FieldMeta fm = FieldState::of(f);
        m.fields << IndexFieldMeta{fm.name, fm.attributes};
    }
    return m;
}

void IndexState::checkBuilding() const
{
    // An index can be put together only until it is stored; both the property setters and the
    // changes to its field list check this first.
    if (stored())
        throw jetError(jet::kInvalidOperation);
}

std::shared_ptr<TableDefState> TableDefState::stateOf(const TableDef &t)
{
    if (!t.m_state)
        throw jetError(jet::kObjectInvalid);
    return t.m_state;
}

TableDef TableDefState::handle(std::shared_ptr<TableDefState> state)
{
    TableDef t;
    t.m_state = std::move(state);
    return t;
}

TableMeta TableDefState::current() const
{
    // Before it is stored, the table is put together from its handles at each call; afterwards the
    // catalog has the say.
    if (!stored())
        return assemble();
    const TableMeta *t = db->catalog().table(meta.name, position);
    if (!t)
        throw jetError(jet::kObjectInvalid);
    return *t;
}

TableMeta TableDefState::assemble() const
{
    // The two lists in meta are not kept up while building, so they are emptied and filled from
    // the handles, in the order these were appended.
    TableMeta m = meta;
    m.fields.clear();
    m.indexes.clear();
    for (const Field &f : fields)
        m.fields << FieldState::of(f);
    // Each index resolves its own fields in turn, so the result no longer depends on any handle.
    for (const Index &i : indexes)
        m.indexes << IndexState::stateOf(i)->current();
    return m;
}

void TableDefState::bindStored(const std::shared_ptr<DatabaseImpl> &database)
{
    // Called once the table exists in the database. The field and index handles the caller still
    // holds are tied to it too, so that later changes through them go to the stored table and not
    // just to their own meta.
    db = database;
    for (const Field &f : fields) {
        auto s = FieldState::stateOf(f);
        s->db = database;
        s->table = meta.name;
    }
    for (const Index &i : indexes) {
        auto s = IndexState::stateOf(i);
        s->db = database;
        s->table = meta.name;
    }
    // From here on the collections read the catalog, and the handles gathered while building are
    // no longer needed.
    fields.clear();
    indexes.clear();
}

std::shared_ptr<RelationState> RelationState::stateOf(const Relation &r)
{
    if (!r.m_state)
        throw jetError(jet::kObjectInvalid);
    return r.m_state;
}

Relation RelationState::handle(std::shared_ptr<RelationState> state)
{
    Relation r;
    r.m_state = std::move(state);
    return r;
}

RelationMeta RelationState::current() const
{
    // The same two sources as for a table: the handles while building, the catalog by name once
    // stored.
    if (!stored())
        return assemble();
    const RelationMeta *r = db->catalog().relation(meta.name);
    if (!r)
        throw jetError(jet::kObjectInvalid);
    return *r;
}

RelationMeta RelationState::assemble() const
{
    RelationMeta m = meta;
    m.fields.clear();
    // A relation field is a pair of names, and the foreign one is kept in the state rather than in
    // the meta. stateOf() throws for a field of a recordset, as it has no foreign name.
    for (const Field &f : fields) {
        auto s = FieldState::stateOf(f);
        m.fields << RelationFieldMeta{s->meta.name, s->foreignName};
    }
    return m;
}

} // namespace internal

namespace {
namespace THIS_FILE {

// Makes a field that stands on its own, tied to no database, so that its properties come from the
// values set here. The readOnly mark makes the setters throw and keeps the field from being
// appended to a table.
Field readOnlyField(const QString &name, int attributes, const QString &foreignName = {})
{
    auto s = std::make_shared<internal::FieldState>();
    s->meta.name = name;
    s->meta.attributes = attributes;
    s->foreignName = foreignName;
    s->readOnly = true;
    return internal::FieldState::handle(s);
}

// Returns the position of the first item with the name, as sameName() compares, or -1. The list is
// walked from the start; nameOf says how to get the name from an item.
template <class T, class Name>
int findIn(const QList<T> &list, const QString &name, Name nameOf)
{
    for (int i = 0; i < list.size(); ++i)
        if (internal::sameName(nameOf(list[i]), name))
            return i;
    return -1;
}

// ---------------------------------------------------------------- collection sources

class TableFieldsSource : public internal::CollectionSource<Field>
{
public:
    // The source shares the state of the TableDef, so a field appended through one collection is
    // seen through every other collection of the same handle.
    explicit TableFieldsSource(std::shared_ptr<internal::TableDefState> t)
        : m_t(std::move(t))
    {
    }
    // Each method here has two sides: the handles gathered so far for a new table, the catalog for
    // a stored one.
    int count() const override { return m_t->stored() ? int(m_t->current().fields.size()) : int(m_t->fields.size()); }
    Field at(int i) const override
    {
        if (!m_t->stored())
            return m_t->fields[i];
        // A stored table gives a fresh handle at each call, so two handles on the same field do
        // not share a state. The positions passed along spare current() a search as long as the
        // fields stay where they are.
        auto s = std::make_shared<internal::FieldState>();
        s->meta = m_t->current().fields.at(i);
        s->db = m_t->db;
        s->table = m_t->meta.name;
        s->position = i;
        s->tablePosition = m_t->position;
        return internal::FieldState::handle(s);
    }
    int find(const QString &name) const override
    {
        if (m_t->stored())
            return m_t->current().fieldIndex(name);
        return findIn(m_t->fields, name, [](const Field &f) { return internal::FieldState::of(f).name; });
    }
    void append(const Field &f) override
    {
        auto s = internal::FieldState::stateOf(f);
        // A field already in a table, or a read-only copy from an index or relation, cannot be
        // appended; a new one has to be made with CreateField.
        if (s->stored() || s->readOnly)
            throw jetError(jet::kAlreadyInCollection);
        // Checked for new and stored tables alike, before anything is changed.
        if (find(s->meta.name) >= 0)
            throw jetError(jet::kFieldDefinedTwice);
        if (m_t->stored()) {
            // On a stored table the column is added at once. The handle is tied to the table only
            // after that has succeeded, so a failure leaves it free to be appended again.
            internal::appendField(*m_t->db, m_t->meta.name, s->meta);
            s->db = m_t->db;
            s->table = m_t->meta.name;
            return;
        }
        // A new table just keeps the handle, so the field can still be changed until the table
        // itself is appended.
        m_t->fields << f;
    }
    void remove(const QString &name) override
    {
        // The name goes straight to deleteField; only a table being built is searched here.
        if (m_t->stored())
            return internal::deleteField(*m_t->db, m_t->meta.name, name);
        const int i = find(name);
        if (i < 0)
            throw jetError(jet::kItemNotFound);
        m_t->fields.removeAt(i);
    }

private:
    std::shared_ptr<internal::TableDefState> m_t;
};

class TableIndexesSource : public internal::CollectionSource<Index>
{
public:
    // Works as TableFieldsSource does, with the difference that an index brings its own list of
    // fields.
    explicit TableIndexesSource(std::shared_ptr<internal::TableDefState> t)
        : m_t(std::move(t))
    {
    }
    int count() const override { return m_t->stored() ? int(m_t->current().indexes.size()) : int(m_t->indexes.size()); }
    Index at(int i) const override
    {
        if (!m_t->stored())
            return m_t->indexes[i];
        // No position is remembered for an index: its current() searches by name each time.
        auto s = std::make_shared<internal::IndexState>();
        s->meta = m_t->current().indexes[i];
        s->db = m_t->db;
        s->table = m_t->meta.name;
        return internal::IndexState::handle(s);
    }
    int find(const QString &name) const override
    {
        if (m_t->stored())
            return m_t->current().indexIndex(name);
        // The name is read from meta directly, as current() would gather all fields of the index
        // just to compare a name.
        return findIn(m_t->indexes, name, [](const Index &i) { return internal::IndexState::stateOf(i)->meta.name; });
    }
    void append(const Index &index) override
    {
        auto s = internal::IndexState::stateOf(index);
        if (s->stored())
            throw jetError(jet::kAlreadyInCollection);
        if (find(s->meta.name) >= 0)
            throw jetError(jet::kIndexExists);
        if (m_t->stored()) {
            // current() must run while the index is still unstored, for it then resolves the field
            // handles. Once the state below is tied to the database, it would look in the catalog
            // instead.
            internal::appendIndex(*m_t->db, m_t->meta.name, s->current());
            s->db = m_t->db;
            s->table = m_t->meta.name;
            // The handles have served their purpose; the fields of a stored index come from the
            // catalog.
            s->fields.clear();
            return;
        }
        m_t->indexes << index;
    }
    void remove(const QString &name) override
    {
        if (m_t->stored())
            return internal::deleteIndex(*m_t->db, m_t->meta.name, name);
        const int i = find(name);
        if (i < 0)
            throw jetError(jet::kItemNotFound);
        m_t->indexes.removeAt(i);
    }

private:
    std::shared_ptr<internal::TableDefState> m_t;
};

class IndexFieldsSource : public internal::CollectionSource<Field>
{
public:
    // The fields of an index are references by name to fields of its table, so less is kept of
    // them than of a table's field.
    explicit IndexFieldsSource(std::shared_ptr<internal::IndexState> i)
        : m_i(std::move(i))
    {
    }
    int count() const override { return m_i->stored() ? int(m_i->current().fields.size()) : int(m_i->fields.size()); }
    Field at(int i) const override
    {
        if (!m_i->stored())
            return m_i->fields[i];
        const internal::IndexFieldMeta f = m_i->current().fields[i];
        // Only name and attributes are known for a stored index field; its type and size have to
        // be asked of the table.
        return readOnlyField(f.name, f.attributes);
    }
    int find(const QString &name) const override
    {
        if (m_i->stored())
            return findIn(m_i->current().fields, name, [](const internal::IndexFieldMeta &f) { return f.name; });
        return findIn(m_i->fields, name, [](const Field &f) { return internal::FieldState::of(f).name; });
    }
    void append(const Field &f) override
    {
        m_i->checkBuilding();
        // of() is used here and not stateOf(), since the name is all that has to be compared.
        if (find(internal::FieldState::of(f).name) >= 0)
            throw jetError(jet::kFieldDefinedTwice);
        m_i->fields << f;
    }
    void remove(const QString &name) override
    {
        m_i->checkBuilding();
        const int i = find(name);
        if (i < 0)
            throw jetError(jet::kItemNotFound);
        m_i->fields.removeAt(i);
    }

private:
    std::shared_ptr<internal::IndexState> m_i;
};

class RelationFieldsSource : public internal::CollectionSource<Field>
{
public:
    // Works as IndexFieldsSource does, for pairs of names instead of names with attributes.
    explicit RelationFieldsSource(std::shared_ptr<internal::RelationState> r)
        : m_r(std::move(r))
    {
    }
    int count() const override { return m_r->stored() ? int(m_r->current().fields.size()) : int(m_r->fields.size()); }
    Field at(int i) const override
    {
        if (!m_r->stored())
            return m_r->fields[i];
        const internal::RelationFieldMeta f = m_r->current().fields[i];
        // The attributes are given as 0, as a relation keeps none for its fields; the foreign name
        // is what the copy adds.
        return readOnlyField(f.name, 0, f.foreignName);
    }
    int find(const QString &name) const override
    {
        if (m_r->stored())
            return findIn(m_r->current().fields, name, [](const internal::RelationFieldMeta &f) { return f.name; });
        return findIn(m_r->fields, name, [](const Field &f) { return internal::FieldState::of(f).name; });
    }
    void append(const Field &f) override
    {
        // The fields of a stored relation are fixed. To change them, the relation has to be
        // removed and a new one appended.
        if (m_r->stored())
            throw jetError(jet::kInvalidOperation);
        m_r->fields << f;
    }
    void remove(const QString &name) override
    {
        if (m_r->stored())
            throw jetError(jet::kInvalidOperation);
        const int i = find(name);
        if (i < 0)
            throw jetError(jet::kItemNotFound);
        m_r->fields.removeAt(i);
    }

private:
    std::shared_ptr<internal::RelationState> m_r;
};

class TableDefsSource : public internal::CollectionSource<TableDef>
{
public:
    explicit TableDefsSource(std::shared_ptr<internal::DatabaseImpl> db)
        : m_db(std::move(db))
    {
    }
    // Positions in this collection are those of this list and not of the catalog, so at() and
    // find() must both use it: a position found by find() is then the one at() understands.
    const QStringList &names() const { return m_names.of(m_db->c(), m_db->catalog().tables); }
    int count() const override { return int(m_db->catalog().tables.size()); }
    TableDef at(int i) const override
    {
        auto s = std::make_shared<internal::TableDefState>();
        // Only the name is filled in. Everything else is read from the catalog when asked for, so
        // the handle does not go stale when the table's properties change.
        s->meta.name = names().at(i);
        s->db = m_db;
        return internal::TableDefState::handle(s);
    }
    int find(const QString &name) const override
    {
        return findIn(names(), name, [](const QString &n) { return n; });
    }
    void append(const TableDef &t) override
    {
        auto s = internal::TableDefState::stateOf(t);
        if (s->stored())
            throw jetError(jet::kAlreadyInCollection);
        // The whole table, with its fields and indexes, is passed on in one piece. If that throws,
        // bindStored() is not reached and the handle stays a table being built.
        internal::appendTable(*m_db, s->assemble());
        s->bindStored(m_db);
    }
    void remove(const QString &name) override { internal::deleteTable(*m_db, name); }

private:
    std::shared_ptr<internal::DatabaseImpl> m_db;
    mutable internal::SortedNames m_names;
};

class RelationsSource : public internal::CollectionSource<Relation>
{
public:
    explicit RelationsSource(std::shared_ptr<internal::DatabaseImpl> db)
        : m_db(std::move(db))
    {
    }
    // The same arrangement as for tables: at() and find() share one list of names.
    const QStringList &names() const { return m_names.of(m_db->c(), m_db->catalog().relations); }
    int count() const override { return int(m_db->catalog().relations.size()); }
    Relation at(int i) const override
    {
        auto s = std::make_shared<internal::RelationState>();
        s->meta.name = names().at(i);
        s->db = m_db;
        return internal::RelationState::handle(s);
    }
    int find(const QString &name) const override
    {
        return findIn(names(), name, [](const QString &n) { return n; });
    }
    void append(const Relation &r) override
    {
        auto s = internal::RelationState::stateOf(r);
        if (s->stored())
            throw jetError(jet::kAlreadyInCollection);
        // Assembled before db is set, while the fields are still held as handles. After the append
        // the catalog describes the relation and the handles are dropped.
        const internal::RelationMeta m = s->assemble();
        internal::appendRelation(*m_db, m);
        s->db = m_db;
        s->fields.clear();
    }
    void remove(const QString &name) override { internal::deleteRelation(*m_db, name); }

private:
    std::shared_ptr<internal::DatabaseImpl> m_db;
    mutable internal::SortedNames m_names;
};

} // namespace THIS_FILE
} // namespace

// ---------------------------------------------------------------- Field

QString Field::Name() const
{
    // This and the getters below go through of(), so they serve fields of recordsets, of stored
    // tables and of tables being built. Each call resolves the field anew; to read many properties
    // of one field costs as many lookups.
    return internal::FieldState::of(*this).name;
}
int Field::Type() const
{
    return internal::FieldState::of(*this).type;
}
int Field::Size() const
{
    return internal::FieldState::of(*this).size;
}
int Field::Attributes() const
{
    return internal::FieldState::of(*this).attributes;
}
QString Field::DefaultValue() const
{
    return internal::FieldState::of(*this).defaultValue;
}
int Field::OrdinalPosition() const
{
    return internal::FieldState::of(*this).ordinalPosition;
}
bool Field::Required() const
{
    return internal::FieldState::of(*this).required;
}
bool Field::AllowZeroLength() const
{
    return internal::FieldState::of(*this).allowZeroLength;
}
QString Field::ValidationRule() const
{
    return internal::FieldState::of(*this).validationRule;
}
QString Field::ValidationText() const
{
    return internal::FieldState::of(*this).validationText;
}

QString Field::ForeignName() const
{
    // Kept in the state and not in the meta, so a field of a recordset throws here while the
    // getters above accept it.
    return internal::FieldState::stateOf(*this)->foreignName;
}

void Field::SetName(const QString &name)
{
    // This and the setters below act at once on a stored table and only on the handle before that;
    // change() tells the two apart.
    internal::FieldState::stateOf(*this)->change([&](internal::FieldMeta &m) { m.name = name; });
}

void Field::SetSize(int size)
{
    internal::FieldState::stateOf(*this)->change([&](internal::FieldMeta &m) { m.size = size; });
}

void Field::SetAttributes(int attributes)
{
    internal::FieldState::stateOf(*this)->change([&](internal::FieldMeta &m) { m.attributes = attributes; });
}

void Field::SetDefaultValue(const QString &expression)
{
    internal::FieldState::stateOf(*this)->change([&](internal::FieldMeta &m) { m.defaultValue = expression; });
}

void Field::SetOrdinalPosition(int position)
{
    internal::FieldState::stateOf(*this)->change([&](internal::FieldMeta &m) { m.ordinalPosition = position; });
}

void Field::SetRequired(bool required)
{
    internal::FieldState::stateOf(*this)->change([&](internal::FieldMeta &m) { m.required = required; });
}

void Field::SetAllowZeroLength(bool allow)
{
    internal::FieldState::stateOf(*this)->change([&](internal::FieldMeta &m) {
        // The check sits inside the edit because the field's type is known only once change() has
        // read the current meta. As the edit runs on a copy first, a field that is not text is
        // refused before the table is altered.
        if (!m.isText())
            throw jetError(jet::kInvalidOperation);
        m.allowZeroLength = allow;
    });
}

void Field::SetValidationRule(const QString &rule)
{
    internal::FieldState::stateOf(*this)->change([&](internal::FieldMeta &m) { m.validationRule = rule; });
}

void Field::SetValidationText(const QString &text)
{
    internal::FieldState::stateOf(*this)->change([&](internal::FieldMeta &m) { m.validationText = text; });
}

void Field::SetForeignName(const QString &name)
{
    auto s = internal::FieldState::stateOf(*this);
    // The foreign name belongs to a relation being built and is never written through change(), so
    // only a new field of its own takes one.
    if (s->readOnly || s->stored())
        throw jetError(jet::kInvalidOperation);
    s->foreignName = name;
}

Variant Field::Value() const
{
    // Values exist only in a recordset; a field that merely describes a column of a table or index
    // has none and throws. The same holds for the four methods that follow.
    if (!m_recordset)
        throw jetError(jet::kInvalidOperation);
    return m_recordset->value(m_column);
}

void Field::SetValue(const Variant &v)
{
    if (!m_recordset)
        throw jetError(jet::kInvalidOperation);
    m_recordset->setValue(m_column, v);
}

qint64 Field::FieldSize() const
{
    if (!m_recordset)
        throw jetError(jet::kInvalidOperation);
    return m_recordset->fieldSize(m_column);
}

QByteArray Field::GetChunk(qint64 offset, qint64 bytes) const
{
    if (!m_recordset)
        throw jetError(jet::kInvalidOperation);
    // The offset and length are passed on as they are; the recordset decides what a piece beyond
    // the end gives.
    return m_recordset->getChunk(m_column, offset, bytes);
}

void Field::AppendChunk(const QByteArray &bytes)
{
    if (!m_recordset)
        throw jetError(jet::kInvalidOperation);
    m_recordset->appendChunk(m_column, bytes);
}

// ---------------------------------------------------------------- Index

QString Index::Name() const
{
    // Like the getters below, this reads a stored index from the catalog and fails once the index
    // has been deleted.
    return internal::IndexState::stateOf(*this)->current().name;
}
bool Index::Primary() const
{
    return internal::IndexState::stateOf(*this)->current().primary;
}
bool Index::Unique() const
{
    return internal::IndexState::stateOf(*this)->current().unique;
}
bool Index::Required() const
{
    return internal::IndexState::stateOf(*this)->current().required;
}
bool Index::IgnoreNulls() const
{
    return internal::IndexState::stateOf(*this)->current().ignoreNulls;
}
bool Index::Clustered() const
{
    return internal::IndexState::stateOf(*this)->current().clustered;
}

namespace {
namespace THIS_FILE {
// The one way in for the setters below. They write to meta without touching a database, and throw
// once the index is stored: a stored index is changed by deleting it and appending a new one.
void editIndex(const Index &i, const std::function<void(internal::IndexMeta &)> &edit)
{
    auto s = internal::IndexState::stateOf(i);
    s->checkBuilding();
    edit(s->meta);
}
} // namespace THIS_FILE
} // namespace

void Index::SetName(const QString &name)
{
    THIS_FILE::editIndex(*this, [&](internal::IndexMeta &m) { m.name = name; });
}
void Index::SetPrimary(bool v)
{
    // Sets this flag alone; Unique and Required stay as they are in meta.
    THIS_FILE::editIndex(*this, [&](internal::IndexMeta &m) { m.primary = v; });
}
void Index::SetUnique(bool v)
{
    THIS_FILE::editIndex(*this, [&](internal::IndexMeta &m) { m.unique = v; });
}
void Index::SetRequired(bool v)
{
    THIS_FILE::editIndex(*this, [&](internal::IndexMeta &m) { m.required = v; });
}
void Index::SetIgnoreNulls(bool v)
{
    THIS_FILE::editIndex(*this, [&](internal::IndexMeta &m) { m.ignoreNulls = v; });
}
void Index::SetClustered(bool v)
{
    THIS_FILE::editIndex(*this, [&](internal::IndexMeta &m) { m.clustered = v; });
}

Field Index::CreateField(const QString &name, int type, int size)
{
    // Called for its check alone: an empty handle throws. The new field is not part of the index
    // until it is appended to Fields().
    internal::IndexState::stateOf(*this);
    auto s = std::make_shared<internal::FieldState>();
    s->meta.name = name;
    // For an index the type and size have no effect, as IndexState::current() takes only the name
    // and attributes.
    s->meta.type = type;
    s->meta.size = size;
    return internal::FieldState::handle(s);
}

FieldCollection Index::Fields() const
{
    // The collection holds the state itself, so it stays usable after this Index handle is gone.
    return FieldCollection(std::make_shared<THIS_FILE::IndexFieldsSource>(internal::IndexState::stateOf(*this)));
}

// ---------------------------------------------------------------- TableDef

QString TableDef::Name() const
{
    auto s = internal::TableDefState::stateOf(*this);
    // For a table being built the name is taken straight from meta; current() would assemble all
    // fields and indexes, and could throw on one of them, just to give a name.
    return s->stored() ? s->current().name : s->meta.name;
}
int TableDef::Attributes() const
{
    return internal::TableDefState::stateOf(*this)->current().attributes;
}
QString TableDef::Connect() const
{
    return internal::TableDefState::stateOf(*this)->current().connect;
}
QString TableDef::SourceTableName() const
{
    return internal::TableDefState::stateOf(*this)->current().sourceTableName;
}
QString TableDef::ValidationRule() const
{
    return internal::TableDefState::stateOf(*this)->current().validationRule;
}
QString TableDef::ValidationText() const
{
    return internal::TableDefState::stateOf(*this)->current().validationText;
}

qint64 TableDef::RecordCount() const
{
    auto s = internal::TableDefState::stateOf(*this);
    // A table not yet stored has no rows, and there is no database to ask.
    if (!s->stored())
        return 0;
    const internal::TableMeta t = s->current();
    // A link holds no rows of its own, so the table it points to is looked for under its source
    // name; any other table is looked for under its own.
    const internal::LocatedTable located = s->db->locateTable(t.isLink() ? t.sourceTableName : t.name);
    // A table that cannot be located counts as empty instead of throwing, so 0 does not prove that
    // a link works.
    if (!located)
        return 0;
    internal::Statement st =
        s->db->c().prepare(QStringLiteral("SELECT count(*) FROM %1.%2")
                               .arg(internal::quoteId(located.file->alias), internal::quoteId(located.table->name)));
    // count(*) always gives exactly one row, so a single step is enough and its result needs no
    // check.
    st.step();
    return st.int64(0);
}

namespace {
namespace THIS_FILE {
// Unlike an index or a relation, a table takes property changes after it is stored: they are then
// written to the database at once, under the name the handle knows the table by.
void editTable(const TableDef &t, const std::function<void(internal::TableMeta &)> &edit)
{
    auto s = internal::TableDefState::stateOf(t);
    if (s->stored())
        internal::changeTableProperties(*s->db, s->meta.name, edit);
    else
        edit(s->meta);
}
} // namespace THIS_FILE
} // namespace

void TableDef::SetName(const QString &name)
{
    THIS_FILE::editTable(*this, [&](internal::TableMeta &m) { m.name = name; });
}
void TableDef::SetAttributes(int attributes)
{
    THIS_FILE::editTable(*this, [&](internal::TableMeta &m) { m.attributes = attributes; });
}
void TableDef::SetConnect(const QString &connect)
{
    THIS_FILE::editTable(*this, [&](internal::TableMeta &m) { m.connect = connect; });
}
void TableDef::SetSourceTableName(const QString &name)
{
    THIS_FILE::editTable(*this, [&](internal::TableMeta &m) { m.sourceTableName = name; });
}
void TableDef::SetValidationRule(const QString &rule)
{
    THIS_FILE::editTable(*this, [&](internal::TableMeta &m) { m.validationRule = rule; });
}
void TableDef::SetValidationText(const QString &text)
{
    THIS_FILE::editTable(*this, [&](internal::TableMeta &m) { m.validationText = text; });
}

Field TableDef::CreateField(const QString &name, int type, int size)
{
    // Only checks that the handle is not empty. The field is free-standing until it is appended to
    // Fields(), and for a stored table it is that append which adds the column.
    internal::TableDefState::stateOf(*this);
    auto s = std::make_shared<internal::FieldState>();
    s->meta.name = name;
    // A field made without a type becomes a text field. The size is kept as given and is not
    // checked here.
    s->meta.type = type == 0 ? dbText : type;
    s->meta.size = size;
    return internal::FieldState::handle(s);
}

Index TableDef::CreateIndex(const QString &name)
{
    // As with CreateField, the index counts for nothing until it has its fields and is appended to
    // Indexes().
    internal::TableDefState::stateOf(*this);
    auto s = std::make_shared<internal::IndexState>();
    s->meta.name = name;
    return internal::IndexState::handle(s);
}

FieldCollection TableDef::Fields() const
{
    // The collection works on the table's own state, so appending to it changes what this handle
    // and its copies describe.
    return FieldCollection(std::make_shared<THIS_FILE::TableFieldsSource>(internal::TableDefState::stateOf(*this)));
}

IndexCollection TableDef::Indexes() const
{
    return IndexCollection(std::make_shared<THIS_FILE::TableIndexesSource>(internal::TableDefState::stateOf(*this)));
}

// ---------------------------------------------------------------- Relation

QString Relation::Name() const
{
    // While the relation is being built, this and the getters below assemble it with its fields,
    // so a field that cannot be resolved makes even the name throw.
    return internal::RelationState::stateOf(*this)->current().name;
}
QString Relation::Table() const
{
    return internal::RelationState::stateOf(*this)->current().table;
}
QString Relation::ForeignTable() const
{
    return internal::RelationState::stateOf(*this)->current().foreignTable;
}
int Relation::Attributes() const
{
    return internal::RelationState::stateOf(*this)->current().attributes;
}

namespace {
namespace THIS_FILE {
// Works as editIndex does: meta may be changed until the relation is appended, and never after.
void editRelation(const Relation &r, const std::function<void(internal::RelationMeta &)> &edit)
{
    auto s = internal::RelationState::stateOf(r);
    if (s->stored())
        throw jetError(jet::kInvalidOperation);
    edit(s->meta);
}
} // namespace THIS_FILE
} // namespace

void Relation::SetName(const QString &name)
{
    THIS_FILE::editRelation(*this, [&](internal::RelationMeta &m) { m.name = name; });
}
void Relation::SetTable(const QString &table)
{
    // The name is taken as it is; no table is looked up before the relation is appended.
    THIS_FILE::editRelation(*this, [&](internal::RelationMeta &m) { m.table = table; });
}
void Relation::SetForeignTable(const QString &table)
{
    THIS_FILE::editRelation(*this, [&](internal::RelationMeta &m) { m.foreignTable = table; });
}
void Relation::SetAttributes(int attributes)
{
    THIS_FILE::editRelation(*this, [&](internal::RelationMeta &m) { m.attributes = attributes; });
}

Field Relation::CreateField(const QString &name, int type, int size)
{
    // Checks the handle only. The foreign name is still missing from the new field and has to be
    // set with SetForeignName before the relation is appended, since it is read at that moment.
    internal::RelationState::stateOf(*this);
    auto s = std::make_shared<internal::FieldState>();
    s->meta.name = name;
    // Type and size stay with this handle: assemble() takes only the two names into the relation.
    s->meta.type = type;
    s->meta.size = size;
    return internal::FieldState::handle(s);
}

FieldCollection Relation::Fields() const
{
    return FieldCollection(std::make_shared<THIS_FILE::RelationFieldsSource>(internal::RelationState::stateOf(*this)));
}

// ---------------------------------------------------------------- Database's schema

TableDefCollection Database::TableDefs() const
{
    // An empty Database handle and a closed database are told apart: the first has nothing to ask,
    // the second is for checkOpen() to refuse.
    if (!m_impl)
        throw jetError(jet::kObjectInvalid);
    m_impl->checkOpen();
    // The source shares ownership of the database object, which therefore lives at least as long
    // as the collection.
    return TableDefCollection(std::make_shared<THIS_FILE::TableDefsSource>(m_impl));
}

RelationCollection Database::Relations() const
{
    if (!m_impl)
        throw jetError(jet::kObjectInvalid);
    m_impl->checkOpen();
    return RelationCollection(std::make_shared<THIS_FILE::RelationsSource>(m_impl));
}

TableDef Database::CreateTableDef(const QString &name, int attributes, const QString &sourceTable, const QString &connect)
{
    if (!m_impl)
        throw jetError(jet::kObjectInvalid);
    m_impl->checkOpen();
    // Nothing is written and the state is given no database yet. The table comes into being when
    // the handle is appended to TableDefs(), after its fields and indexes have been added.
    auto s = std::make_shared<internal::TableDefState>();
    s->meta.name = name;
    s->meta.attributes = attributes;
    s->meta.sourceTableName = sourceTable;
    s->meta.connect = connect;
    return internal::TableDefState::handle(s);
}

Relation Database::CreateRelation(const QString &name, const QString &table, const QString &foreignTable, int attributes)
{
    if (!m_impl)
        throw jetError(jet::kObjectInvalid);
    m_impl->checkOpen();
    // As for a new table, this only fills in a description; the relation needs its fields and an
    // append to Relations() to take effect.
    auto s = std::make_shared<internal::RelationState>();
    s->meta.name = name;
    s->meta.table = table;
    s->meta.foreignTable = foreignTable;
    s->meta.attributes = attributes;
    return internal::RelationState::handle(s);
}

} // namespace qvr::dao
