/*
 * Turns short secrets into printable text and back with AES-256-GCM, under one random key kept in
 * a file. protect() reads the key, or makes and stores one, seals the UTF-8 text and puts the
 * prefix before the Base64 of the result; unprotect() undoes these steps and gives nullopt at the
 * first that fails. The key is read from the file on each call and not cached, so the path is the
 * only state an object holds.
 */
#include "platform/secret/UserSecret.h"

#include "platform/fs/SyncToDisk.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>

namespace qvr::secret {

namespace {
namespace THIS_FILE {

// AES-256 takes exactly 32 bytes; readKey() refuses a file of another length.
constexpr int kKeySize = 32;
constexpr int kNonceSize = 12;
constexpr int kTagSize = 16;
// Marks the sealed form and its version; also bound into the seal, so a value cannot be
// moved to another format version unnoticed.
const QByteArray kPrefix = QByteArrayLiteral("QVRP1:");

using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

CipherCtx newContext()
{
    return CipherCtx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
}

// Returns nonce, ciphertext and tag in one array, the layout openSealed() cuts apart. GCM
// ciphertext is as long as the plain text: 8 bytes give 12 + 8 + 16 = 36, which protect() turns
// into 48 Base64 characters after the 6 of the prefix.
std::optional<QByteArray> seal(const QByteArray &key, const QByteArray &plain)
{
    QByteArray nonce(kNonceSize, '\0');
    // A nonce must not repeat under the same key, or GCM loses both secrecy and authenticity, so a
    // random one is drawn for each call.
    if (RAND_bytes(reinterpret_cast<unsigned char *>(nonce.data()), kNonceSize) != 1)
        return std::nullopt;
    CipherCtx ctx = newContext();
    if (!ctx)
        return std::nullopt;
    const auto *k = reinterpret_cast<const unsigned char *>(key.constData());
    const auto *iv = reinterpret_cast<const unsigned char *>(nonce.constData());
    QByteArray cipher(plain.size() + kTagSize, '\0');
    auto *out = reinterpret_cast<unsigned char *>(cipher.data());
    int len = 0;
    int total = 0;
    // The order matters: cipher, nonce length, then key and nonce. The update with a null output
    // feeds in the prefix as authenticated data, which is not encrypted but is covered by the tag.
    if (EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1
        || EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) != 1
        || EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, k, iv) != 1
        || EVP_EncryptUpdate(ctx.get(), nullptr, &len,
                             reinterpret_cast<const unsigned char *>(kPrefix.constData()),
                             int(kPrefix.size())) != 1
        || EVP_EncryptUpdate(ctx.get(), out, &len,
                             reinterpret_cast<const unsigned char *>(plain.constData()),
                             int(plain.size())) != 1)
        return std::nullopt;
    total = len;
    if (EVP_EncryptFinal_ex(ctx.get(), out + total, &len) != 1)
        return std::nullopt;
    total += len;
    // The tag exists only after the final step; it goes right behind the ciphertext.
    if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, out + total) != 1)
        return std::nullopt;
    cipher.resize(total + kTagSize);
    return nonce + cipher;
}

std::optional<QByteArray> openSealed(const QByteArray &key, const QByteArray &sealed)
{
    // An empty text seals to exactly 28 bytes, so anything shorter cannot hold both a nonce and a
    // tag.
    if (sealed.size() < kNonceSize + kTagSize)
        return std::nullopt;
    const QByteArray nonce = sealed.left(kNonceSize);
    const QByteArray cipher = sealed.mid(kNonceSize, sealed.size() - kNonceSize - kTagSize);
    QByteArray tag = sealed.right(kTagSize);
    CipherCtx ctx = newContext();
    if (!ctx)
        return std::nullopt;
    // One spare byte keeps the output buffer from being empty when the ciphertext is; resize()
    // drops it.
    QByteArray plain(cipher.size() + 1, '\0');
    auto *out = reinterpret_cast<unsigned char *>(plain.data());
    int len = 0;
    int total = 0;
    if (EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1
        || EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) != 1
        || EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr,
                              reinterpret_cast<const unsigned char *>(key.constData()),
                              reinterpret_cast<const unsigned char *>(nonce.constData())) != 1
        || EVP_DecryptUpdate(ctx.get(), nullptr, &len,
                             reinterpret_cast<const unsigned char *>(kPrefix.constData()),
                             int(kPrefix.size())) != 1
        || EVP_DecryptUpdate(ctx.get(), out, &len,
                             reinterpret_cast<const unsigned char *>(cipher.constData()),
                             int(cipher.size())) != 1)
        return std::nullopt;
    total = len;
    // The final step compares the tag, so a wrong key or a changed byte fails here. What was
    // decrypted until then is unverified and must not be returned before this succeeds.
    if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()) != 1
        || EVP_DecryptFinal_ex(ctx.get(), out + total, &len) != 1)
        return std::nullopt;
    total += len;
    plain.resize(total);
    return plain;
}

// Writes the key so that no other user can read it at any moment: a fresh file created with
// mode 0600 is filled, flushed, then renamed over the key file. The key's name, and the names
// of the folders made for it, reach the disk before the caller seals anything with it: a text
// sealed with a key that a power cut then took would be lost for good.
bool writeKeyFile(const QString &path, const QByteArray &key)
{
    const QString dir = QFileInfo(path).absolutePath();
    // A folder that already exists keeps its mode; only one made here is narrowed to its owner.
    if (!QFileInfo(dir).isDir()) {
        if (!fs::makeFoldersDurably(dir))
            return false;
        ::chmod(QFile::encodeName(dir).constData(), 0700);
    }
    const QByteArray temp = QFile::encodeName(path + QStringLiteral(".new"));
    ::unlink(temp.constData());
    // O_EXCL fails when the name exists, hence the unlink() of a file left by an interrupted run.
    const int fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    // A short write counts as a failure too. fsync() comes before the rename, or a power cut could
    // leave the key's name on a file without its content.
    const bool written = ::write(fd, key.constData(), size_t(key.size())) == key.size()
                         && ::fsync(fd) == 0;
    ::close(fd);
    // Until the rename succeeds, a key file already there is untouched.
    if (!written || ::rename(temp.constData(), QFile::encodeName(path).constData()) != 0) {
        ::unlink(temp.constData());
        return false;
    }
    return fs::syncToDisk(dir);
}

} // namespace THIS_FILE
} // namespace

UserSecret::UserSecret(QString keyFilePath)
    : m_keyFilePath(std::move(keyFilePath))
{
}

QString UserSecret::defaultKeyFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/Quorvane/user-secret.key");
}

bool UserSecret::looksSealed(const QString &text)
{
    return text.startsWith(QLatin1String(THIS_FILE::kPrefix));
}

std::optional<QByteArray> UserSecret::readKey() const
{
    QFile f(m_keyFilePath);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Asks for one byte more than a key, so a file that is too long shows as 33 bytes and is
    // refused instead of being cut to a key that looks valid.
    const QByteArray key = f.read(THIS_FILE::kKeySize + 1);
    if (key.size() != THIS_FILE::kKeySize)
        return std::nullopt;
    return key;
}

std::optional<QByteArray> UserSecret::readOrCreateKey()
{
    if (auto key = readKey())
        return key;
    // No key yet, or a damaged one: whatever it sealed cannot be turned back anyway.
    QByteArray key(THIS_FILE::kKeySize, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char *>(key.data()), THIS_FILE::kKeySize) != 1)
        return std::nullopt;
    if (!THIS_FILE::writeKeyFile(m_keyFilePath, key))
        return std::nullopt;
    return key;
}

std::optional<QString> UserSecret::protect(const QString &plain)
{
    const auto key = readOrCreateKey();
    if (!key)
        return std::nullopt;
    const auto sealed = THIS_FILE::seal(*key, plain.toUtf8());
    if (!sealed)
        return std::nullopt;
    return QString::fromLatin1(THIS_FILE::kPrefix + sealed->toBase64());
}

std::optional<QString> UserSecret::unprotect(const QString &sealedText) const
{
    if (!looksSealed(sealedText))
        return std::nullopt;
    // By default Qt skips characters outside the Base64 alphabet; this option makes a stray one an
    // error.
    const auto decoded = QByteArray::fromBase64Encoding(
        sealedText.mid(THIS_FILE::kPrefix.size()).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    // Not readOrCreateKey(): a new key could open nothing sealed before it, and reading a value
    // must not write files.
    const auto key = readKey();
    if (!key)
        return std::nullopt;
    const auto plain = THIS_FILE::openSealed(*key, *decoded);
    if (!plain)
        return std::nullopt;
    return QString::fromUtf8(*plain);
}

} // namespace qvr::secret
