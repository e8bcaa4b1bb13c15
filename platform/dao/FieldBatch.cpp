#include "platform/dao/FieldBatch.h"

#include "platform/dao/internal/Objects.h"

namespace qvr::dao {

using namespace internal;

void AppendFields(TableDef &table, const QList<Field> &fields)
{
    const auto t = TableDefState::stateOf(table);
    if (!t->stored()) {
        for (const Field &f : fields)
            table.Fields().Append(f);
        return;
    }
    QList<FieldMeta> definitions;
    for (const Field &f : fields) {
        const auto s = FieldState::stateOf(f);
        if (s->stored() || s->readOnly)
            throw jetError(jet::kAlreadyInCollection);
        definitions << s->meta;
    }
    appendFields(*t->db, t->meta.name, definitions);
    for (const Field &f : fields) {
        const auto s = FieldState::stateOf(f);
        s->db = t->db;
        s->table = t->meta.name;
    }
}

void ReplaceFields(TableDef &table, const QList<Field> &definitions)
{
    const auto t = TableDefState::stateOf(table);
    if (!t->stored())
        throw jetError(jet::kInvalidOperation);
    QList<FieldMeta> metas;
    for (const Field &f : definitions) {
        const auto s = FieldState::stateOf(f);
        if (s->stored() || s->readOnly)
            throw jetError(jet::kInvalidOperation);
        metas << s->meta;
    }
    replaceFields(*t->db, t->meta.name, metas);
}

} // namespace qvr::dao
