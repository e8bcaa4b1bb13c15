#pragma once
// Things the engine derives from the schema (a table's shape, the names of a collection, the
// parameters of a text), made once and shared while the connection's schema state stays the
// same. Keys start with a kind of their own, apart from the translations kept beside them.
#include "platform/dao/internal/Connection.h"

#include <memory>

namespace qvr::dao::internal {

template <class T, class Make>
std::shared_ptr<const T> derivedFromSchema(Connection &c, const QString &key, Make &&make)
{
    const auto it = c.translations().constFind(key);
    if (it != c.translations().constEnd() && it->translation && it->generation == c.generation())
        return std::static_pointer_cast<const T>(it->translation);
    std::shared_ptr<const T> made = make();
    c.translations().insert(key, Connection::CachedTranslation{c.generation(), made});
    return made;
}

} // namespace qvr::dao::internal
