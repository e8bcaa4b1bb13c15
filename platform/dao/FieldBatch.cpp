/*
 * Gathers the definitions of all the fields first, then hands them to the storage layer in a
 * single call, so a field refused here throws before the stored table is touched.
 */
#include "platform/dao/FieldBatch.h"

#include "platform/dao/internal/Objects.h"

namespace qvr::dao {

namespace {
namespace THIS_FILE {

// The definitions of fields made with CreateField and not stored yet; `error` otherwise.
QList<internal::FieldMeta> definitionsOf(const QList<Field> &fields, int error)
{
    QList<internal::FieldMeta> definitions;
    for (const Field &f : fields) {
        const auto s = internal::FieldState::stateOf(f);
        // One stored or read-only field refuses the whole list; the caller chooses the error,
        // kAlreadyInCollection when appending and kInvalidOperation when replacing.
        if (s->stored() || s->readOnly)
            throw jetError(error);
        definitions << s->meta;
    }
    return definitions;
}

} // namespace THIS_FILE
} // namespace

void AppendFields(TableDef &table, const QList<Field> &fields)
{
    const auto t = internal::TableDefState::stateOf(table);
    if (!t->stored()) {
        for (const Field &f : fields)
            table.Fields().Append(f);
        return;
    }
    internal::appendFields(*t->db, t->meta.name, THIS_FILE::definitionsOf(fields, jet::kAlreadyInCollection));
    // Reached only when the append did not throw: the caller's own Field objects are then tied to
    // the database and table that hold them.
    for (const Field &f : fields) {
        const auto s = internal::FieldState::stateOf(f);
        s->db = t->db;
        s->table = t->meta.name;
    }
}

void ReplaceFields(TableDef &table, const QList<Field> &definitions)
{
    const auto t = internal::TableDefState::stateOf(table);
    if (!t->stored())
        throw jetError(jet::kInvalidOperation);
    internal::replaceFields(*t->db, t->meta.name, THIS_FILE::definitionsOf(definitions, jet::kInvalidOperation));
}

} // namespace qvr::dao
