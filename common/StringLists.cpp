#include "common/StringLists.h"

#include "common/RuntimeError.h"

namespace qvr {

void AccodaStringa(const QString &text, QStringList &list)
{
    if (list.isEmpty())
        throw RuntimeError::of(RuntimeError::SubscriptOutOfRange);
    list.append(text);
}

bool ContieneStringa(const QString &text, const QStringList &list)
{
    const QString sought = text.trimmed();
    for (const QString &element : list) {
        if (element.trimmed() == sought)
            return true;
    }
    return false;
}

void CompattaArrayStringhe(QStringList &list)
{
    list.removeIf([](const QString &element) { return element.trimmed().isEmpty(); });
}

} // namespace qvr
