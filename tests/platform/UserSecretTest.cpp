/*
 * Checks the sealing and unsealing of text with a key kept in a file. Each test works inside its
 * own temporary folder, where objects given the same path share the key through that file and
 * another path means another key. protect() makes the key file, or replaces a damaged one, when it
 * seals; unprotect() gives an empty optional for the texts here that its key did not seal.
 */
#include "platform/secret/UserSecret.h"
#include "tests/support/TempDir.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>

using qvr::secret::UserSecret;
using qvr::test::TempDir;

class UserSecretTest : public ::testing::Test
{
protected:
    TempDir dir;
    // Initialised from dir, so dir must stay declared above it.
    QString keyPath = dir.file(QStringLiteral("conf/Quorvane/user-secret.key"));
};

TEST_F(UserSecretTest, SealedTextTurnsBackAndNeverShowsThePlainText)
{
    UserSecret secret(keyPath);
    const QString plain = QStringLiteral("pàssword segreta 123");
    const auto sealed = secret.protect(plain);
    ASSERT_TRUE(sealed.has_value());
    EXPECT_FALSE(sealed->contains(QStringLiteral("segreta")));
    EXPECT_FALSE(sealed->contains(u' '));
    EXPECT_TRUE(UserSecret::looksSealed(*sealed));
    EXPECT_EQ(secret.unprotect(*sealed), plain);
    // A fresh nonce each time: equal passwords do not give equal texts.
    EXPECT_NE(secret.protect(plain), sealed);
    // Separate objects seal and open, so the key has to come from the file; an empty text comes
    // back as an empty text, not as a failure.
    EXPECT_EQ(UserSecret(keyPath).unprotect(*UserSecret(keyPath).protect(QString())), QString());
}

TEST_F(UserSecretTest, KeyFileIsMadeOnFirstUseAndOnlyItsUserCanReadIt)
{
    UserSecret secret(keyPath);
    // Constructing the object does not make the file; the first protect() does.
    EXPECT_FALSE(QFileInfo::exists(keyPath));
    ASSERT_TRUE(secret.protect(QStringLiteral("x")).has_value());
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(keyPath).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(st.st_size, 32);
    const QByteArray keyBefore = dir.read(QStringLiteral("conf/Quorvane/user-secret.key"));
    ASSERT_TRUE(secret.protect(QStringLiteral("y")).has_value());
    EXPECT_EQ(dir.read(QStringLiteral("conf/Quorvane/user-secret.key")), keyBefore);
}

TEST_F(UserSecretTest, TextsThisKeyDidNotSealDoNotTurnBack)
{
    UserSecret mine(keyPath);
    UserSecret other(dir.file(QStringLiteral("other/user-secret.key")));
    const QString sealed = *mine.protect(QStringLiteral("segreto"));

    EXPECT_FALSE(other.unprotect(sealed).has_value());                 // another user
    EXPECT_FALSE(UserSecret(dir.file(QStringLiteral("none.key"))).unprotect(sealed).has_value());

    QString changed = sealed;
    const qsizetype last = changed.size() - 3;
    // Puts in a letter that is sure to differ: A becomes B, anything else becomes A.
    changed[last] = changed[last] == u'A' ? u'B' : u'A';
    for (const QString &text : {changed, sealed.left(sealed.size() - 4), QStringLiteral("QVRP1:!!"),
                                QStringLiteral("115-101-\\"), QStringLiteral("segreto"), QString()})
        EXPECT_FALSE(mine.unprotect(text).has_value()) << qPrintable(text);
}

TEST_F(UserSecretTest, ADamagedKeyFileIsReplacedWhenSealing)
{
    // Five bytes, where a whole key file has the 32 checked at the end.
    dir.write(QStringLiteral("conf/Quorvane/user-secret.key"), "short");
    UserSecret secret(keyPath);
    const auto sealed = secret.protect(QStringLiteral("nuova"));
    ASSERT_TRUE(sealed.has_value());
    EXPECT_EQ(secret.unprotect(*sealed), QStringLiteral("nuova"));
    EXPECT_EQ(QFileInfo(keyPath).size(), 32);
}
