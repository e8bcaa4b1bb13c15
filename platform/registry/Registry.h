#pragma once
// Read-only stand-in for the Windows registry. Linux has no registry: an empty Registry
// answers "not found" for every key, which is what the program sees on a machine where the
// values were never written. Tests fill in the values a case needs. Nothing in the program
// writes to the registry, so there is no write path.
#include <QHash>
#include <QString>

#include <optional>

namespace qvr::registry {

enum class Root { LocalMachine, CurrentUser };

// Value types the readers tell apart; any other registry type reads as Other.
enum class Type { String, DWord, Other };

struct Value
{
    Type type = Type::Other;
    QString text;        // Type::String, without the closing NUL
    quint32 number = 0;  // Type::DWord
};

// An open key: the values it held when it was opened.
class Key
{
public:
    // nullopt when the key has no value of that name (names ignore case).
    std::optional<Value> query(const QString &valueName) const;

private:
    friend class Registry;
    QHash<QString, Value> m_values; // by upper-cased name
};

class Registry
{
public:
    // nullopt when the key path does not exist under the root (paths ignore case and take
    // "\" or "/" between their parts).
    std::optional<Key> openKey(Root root, const QString &keyPath) const;

    // For tests: makes the value exist.
    void setValue(Root root, const QString &keyPath, const QString &valueName, const Value &value);

private:
    static QString normalised(Root root, const QString &keyPath);
    QHash<QString, Key> m_keys;
};

} // namespace qvr::registry
