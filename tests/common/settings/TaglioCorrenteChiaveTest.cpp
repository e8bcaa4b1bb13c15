// Power cuts over the first sealing of the connection password: the user's key is made (with
// the folders it lives in) and the sealed password written to Inet.INI, in another folder.
// The job runs in a process of its own under the write log (tests/support/TaglioCorrente.h),
// replayed under the harsher model, where a name change is kept only once its own folder is
// flushed: in no state may Inet.INI hold a sealed password that the key on the disk does not
// open, or the next sealing would make a new key and the password would be gone.
#include "common/settings/CartellaDati.h"
#include "common/settings/ImpostazioniInternet.h"
#include "platform/ini/IniFile.h"
#include "platform/secret/UserSecret.h"
#include "tests/support/TaglioCorrente.h"
#include "tests/support/TempDir.h"

#include <QDir>

#include <gtest/gtest.h>

#include <cstdio>

namespace qvr::test {
namespace {

const QString kPassword = QStringLiteral("pàssword segreta");

// Below the root of a run: the data folder and the key, whose two innermost folders the first
// sealing makes.
QString cartellaDati(const QString &radice)
{
    return radice + QStringLiteral("/dati/");
}

QString fileChiave(const QString &radice)
{
    return radice + QStringLiteral("/home/.config/Quorvane/user-secret.key");
}

// The child: the password stored as the options window stores it.
TEST(TaglioCorrenteChiaveFiglio, Sigilla)
{
    const QString radice = qEnvironmentVariable("QVR_TEST_TAGLIO_RADICE");
    if (radice.isEmpty())
        GTEST_SKIP() << "run by TaglioCorrenteChiave";
    CartellaDati dati(cartellaDati(radice));
    secret::UserSecret segreto(fileChiave(radice));
    ImpostazioniInternet internet(dati, segreto);
    EXPECT_TRUE(internet.ScriviOpzioneInternet(QStringLiteral("Authentication"), QStringLiteral("AuthPasswordVal"),
                                               ValoreOpzione::testo(kPassword), true));
}

TEST(TaglioCorrenteChiave, APasswordSealedOnTheDiskHasItsKeyThere)
{
    TempDir radice;
    QDir().mkpath(radice.file(QStringLiteral("home")));
    radice.write(QStringLiteral("dati/Inet.INI"), "[Proxy]\r\nProxyPort=8080\r\n");

    TaglioCorrente taglio(radice.path());
    taglio.cambiNomiPerCartella();
    QString errore;
    ASSERT_TRUE(taglio.eseguiFiglio(QStringLiteral("TaglioCorrenteChiaveFiglio.Sigilla"),
                                    {{QStringLiteral("QVR_TEST_TAGLIO_RADICE"), radice.path()}}, &errore))
        << errore.toStdString();

    int sigillati = 0;
    int persi = 0;
    taglio.perOgniStato([&](const QString &copia) {
        const QString memorizzato = ini::IniFile(cartellaDati(copia) + QStringLiteral("Inet.INI"))
                                        .readString(QStringLiteral("Authentication"), QStringLiteral("AuthPasswordVal"));
        if (memorizzato.isEmpty())
            return; // Inet.INI as it was before
        ++sigillati;
        if (secret::UserSecret(fileChiave(copia)).unprotect(memorizzato) != kPassword)
            ++persi;
    });
    std::printf("first sealing: %d records, %d cut points, %d distinct states, %d with the password sealed\n",
                taglio.registrazioni(), taglio.puntiDiTaglio(), taglio.stati(), sigillati);
    EXPECT_GT(sigillati, 0);
    EXPECT_EQ(persi, 0) << "of " << sigillati << " states whose Inet.INI holds the sealed password, the key on the disk "
                           "does not open it";
}

} // namespace
} // namespace qvr::test
