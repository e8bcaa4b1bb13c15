#include "platform/registry/Registry.h"

namespace qvr::registry {

std::optional<Value> Key::query(const QString &valueName) const
{
    const auto it = m_values.constFind(valueName.toUpper());
    if (it == m_values.constEnd())
        return std::nullopt;
    return *it;
}

QString Registry::normalised(Root root, const QString &keyPath)
{
    QString path = keyPath.toUpper();
    path.replace(u'/', u'\\');
    while (path.endsWith(u'\\'))
        path.chop(1);
    while (path.startsWith(u'\\'))
        path.remove(0, 1);
    return (root == Root::LocalMachine ? QStringLiteral("HKLM\\") : QStringLiteral("HKCU\\")) + path;
}

std::optional<Key> Registry::openKey(Root root, const QString &keyPath) const
{
    const auto it = m_keys.constFind(normalised(root, keyPath));
    if (it == m_keys.constEnd())
        return std::nullopt;
    return *it;
}

void Registry::setValue(Root root, const QString &keyPath, const QString &valueName,
                        const Value &value)
{
    m_keys[normalised(root, keyPath)].m_values.insert(valueName.toUpper(), value);
}

} // namespace qvr::registry
