#pragma once
// Per-user protection of the short secrets that settings files keep (the connection log-in
// password). A random 256-bit key lives in a file that only its user can read (mode 0600);
// values are sealed with AES-256-GCM under it. Another user, a copy of the settings file on
// another machine, or a changed text cannot be turned back: such a value reads as unknown.
#include <QByteArray>
#include <QString>

#include <optional>

namespace qvr::secret {

class UserSecret
{
public:
    // `keyFilePath`: where the user's key is kept; the folder is created when missing.
    explicit UserSecret(QString keyFilePath);

    // The key file of the user running the program, in the user's configuration folder.
    static QString defaultKeyFilePath();

    const QString &keyFilePath() const { return m_keyFilePath; }

    // The sealed text of `plain`: printable, without blanks, and never of the digits-and-"-"
    // form of older settings files. The key file is created on first use. nullopt when no
    // usable key can be read or made (the caller then stores nothing).
    std::optional<QString> protect(const QString &plain);

    // The plain text back; nullopt when `sealed` is not a text this user's key sealed
    // (another user or machine, a damaged or hand-edited value, no key file).
    std::optional<QString> unprotect(const QString &sealed) const;

    // True when `text` has the form protect() gives (it may still fail to unprotect).
    static bool looksSealed(const QString &text);

private:
    std::optional<QByteArray> readKey() const;
    std::optional<QByteArray> readOrCreateKey();

    QString m_keyFilePath;
};

} // namespace qvr::secret
