// The mail servers' settings: every value back after a save, the passwords never in clear in
// the file, and the start-up's answer to "is there an outgoing server".
#include "common/settings/CartellaDati.h"
#include "common/settings/ImpostazioniInternet.h"
#include "messaging/ImpostazioniPosta.h"
#include "messaging/InviaPosta.h"
#include "platform/secret/UserSecret.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

using namespace qvr;

TEST(ImpostazioniPosta, EveryValueComesBackAndThePasswordsAreSealed)
{
    test::TempDir dir;
    CartellaDati cartella(dir.path());
    secret::UserSecret segreto(dir.file(QStringLiteral("chiave")));
    ImpostazioniInternet internet(cartella, segreto);
    EXPECT_FALSE(VerificaMAPI(internet));
    EXPECT_EQ(CaricaImpostazioniPosta(internet), ImpostazioniPosta{});

    ImpostazioniPosta p;
    p.serverSMTP = QStringLiteral("smtp.lega.example");
    p.portaSMTP = 587;
    p.sicurezzaSMTP = 1;
    p.utenteSMTP = QStringLiteral("admin");
    p.passwordSMTP = QStringLiteral("smtp-segreta");
    p.mittente = QStringLiteral("admin@lega.example");
    p.serverPOP3 = QStringLiteral("pop.lega.example");
    p.portaPOP3 = 995;
    p.sicurezzaPOP3 = 2;
    p.utentePOP3 = QStringLiteral("admin2");
    p.passwordPOP3 = QStringLiteral("pop-segreta");
    ASSERT_TRUE(SalvaImpostazioniPosta(internet, p));
    EXPECT_EQ(CaricaImpostazioniPosta(internet), p);
    EXPECT_TRUE(VerificaMAPI(internet));
    const QByteArray file = dir.read(QStringLiteral("Inet.INI"));
    EXPECT_TRUE(file.contains("[Posta]"));
    EXPECT_FALSE(file.contains("segreta"));

    const mail::Account smtp = AccountSmtp(p);
    EXPECT_EQ(smtp.security, mail::Security::StartTls);
    EXPECT_EQ(AccountPop3(p).security, mail::Security::Ssl);

    // Values out of range or no number read as the usual port and no security.
    dir.write(QStringLiteral("Inet.INI"), "[Posta]\r\nServerSMTP=  s  \r\nPortaSMTP=abc\r\nSicurezzaSMTP=7\r\n");
    const ImpostazioniPosta letta = CaricaImpostazioniPosta(internet);
    EXPECT_EQ(letta.serverSMTP, QStringLiteral("s"));
    EXPECT_EQ(letta.portaSMTP, 0);
    EXPECT_EQ(letta.sicurezzaSMTP, 2);
}
