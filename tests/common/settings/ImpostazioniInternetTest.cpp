#include "common/Scrambler.h"
#include "tests/common/settings/SettingsFixture.h"

using namespace qvr;
using namespace Qt::StringLiterals;

namespace {

const QString kChiaveVecchia = u"Ab3dEf6hIj9lMn2pQr5tUv8xY"_s; // 25 letters and digits

class ImpostazioniInternetTest : public test::SettingsFixture
{
protected:
    void scriviInet(const QByteArray &testo) { dir.write(u"Inet.INI"_s, testo); }
    void configuraChiaveVecchia()
    {
        dir.write(u"QVR.ini"_s, "[Quorvane 2006]\r\nChiaveOpzioniInternet=" + kChiaveVecchia.toLatin1() + "\r\n");
    }
    QString password()
    {
        Opzioni o;
        archivio.CaricaOpzioni(o);
        return o.AuthPasswordVal;
    }
};

} // namespace

TEST_F(ImpostazioniInternetTest, ProxyPortIsTextWithEightyAsDefault)
{
    struct Case { QByteArray file; const char *porta; };
    const Case cases[] = {
        {"", "80"},
        {"[Proxy]\r\nProxyPort=\r\n", "80"},
        {"[Proxy]\r\nProxyPort=8080\r\n", "8080"},
    };
    for (const Case &c : cases) {
        scriviInet(c.file);
        Opzioni o;
        archivio.CaricaOpzioni(o);
        EXPECT_EQ(o.ProxyPort, QString::fromLatin1(c.porta)) << c.file.constData();
    }
}

TEST_F(ImpostazioniInternetTest, SystemSettingsGoBeforeTheNamedProxy)
{
    struct Case { bool autoProxy; bool useProxy; ProxySessione::Modo modo; const char *proxy; };
    const Case cases[] = {
        {true, true, ProxySessione::Modo::Sistema, ""},
        {true, false, ProxySessione::Modo::Sistema, ""},
        {false, true, ProxySessione::Modo::Proxy, "proxy.lan:3128"},
        {false, false, ProxySessione::Modo::Diretta, ""},
    };
    for (const Case &c : cases) {
        Opzioni o;
        o.AutoProxy = c.autoProxy;
        o.UseProxy = c.useProxy;
        o.ProxyAddress = u"proxy.lan"_s;
        o.ProxyPort = u"3128"_s;
        const ProxySessione s = ProxyDaOpzioni(o);
        EXPECT_EQ(s.modo, c.modo);
        EXPECT_EQ(s.proxy, QString::fromLatin1(c.proxy));
    }
}

TEST_F(ImpostazioniInternetTest, PasswordIsStoredSealedAndOnlyThisUserReadsItBack)
{
    ASSERT_TRUE(internet.ScriviOpzioneInternet(u"Authentication"_s, u"AuthPasswordVal"_s,
                                               ValoreOpzione::testo(u"  pass word  "_s), true));
    const QByteArray file = dir.read(u"Inet.INI"_s);
    EXPECT_FALSE(file.contains("pass"));
    EXPECT_TRUE(file.contains("AuthPasswordVal=QVRP1:"));
    EXPECT_EQ(password(), u"pass word"_s);

    // Another user (another key) or a changed text: the password reads as empty.
    secret::UserSecret altro(dir.file(u"altro/user-secret.key"_s));
    ImpostazioniInternet altroInternet(cartella, altro);
    EXPECT_EQ(altroInternet.LeggiOpzioneInternet(u"Authentication"_s, u"AuthPasswordVal"_s,
                                                 ValoreOpzione::testo({}), true),
              ValoreOpzione::testo({}));
    scriviInet("[Authentication]\r\nAuthPasswordVal=QVRP1:AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA\r\n");
    EXPECT_EQ(password(), QString());
    EXPECT_TRUE(ui.boxes().isEmpty());
}

TEST_F(ImpostazioniInternetTest, OlderScrambledPasswordsAreReadAndStoredSealedAtTheNextSave)
{
    configuraChiaveVecchia();
    const QString vecchia = CifraXorNumerico(kChiaveVecchia, u"vecchia"_s, true);
    ASSERT_TRUE(ImpostazioniInternet::IsFormaCifrataVecchia(vecchia));
    scriviInet("[Authentication]\r\nAuthPasswordVal=" + vecchia.toLatin1() + "\r\n");

    Opzioni o;
    archivio.CaricaOpzioni(o);
    EXPECT_EQ(o.AuthPasswordVal, u"vecchia"_s);
    archivio.SalvaOpzioni(o);
    EXPECT_FALSE(dir.read(u"Inet.INI"_s).contains(vecchia.toLatin1()));
    EXPECT_EQ(password(), u"vecchia"_s);

    // The older form of an empty password.
    scriviInet("[Authentication]\r\nAuthPasswordVal=\\\r\n");
    EXPECT_EQ(password(), QString());
}

TEST_F(ImpostazioniInternetTest, OlderScrambledPasswordsWithoutTheOlderKeyReadAsEmpty)
{
    const QString vecchia = CifraXorNumerico(kChiaveVecchia, u"vecchia"_s, true);
    scriviInet("[Authentication]\r\nAuthPasswordVal=" + vecchia.toLatin1() + "\r\n");
    EXPECT_EQ(password(), QString());
    dir.write(u"QVR.ini"_s, "[Quorvane 2006]\r\nChiaveOpzioniInternet=troppo corta\r\n");
    EXPECT_EQ(password(), QString());
    EXPECT_EQ(internet.ChiaveOpzioniInternet(), QString());
}

TEST_F(ImpostazioniInternetTest, ProtectedReadOfAMissingKeyGivesTheDefault)
{
    EXPECT_EQ(internet.LeggiOpzioneInternet(u"Authentication"_s, u"Manca"_s, ValoreOpzione::testo({}), true),
              ValoreOpzione::testo({}));
    EXPECT_EQ(internet.LeggiOpzioneInternet(u"Authentication"_s, u"Manca"_s,
                                            ValoreOpzione::testo(u"abc"_s), true),
              ValoreOpzione::testo(u"abc"_s));
}

TEST_F(ImpostazioniInternetTest, DownloadSettingsWithTheirDefaults)
{
    ImpostazioniDownload d = internet.LeggiImpostazioniDownload();
    EXPECT_EQ(d.Folder, u"/plivorant/qvrfiles"_s);
    EXPECT_EQ(d.FolderDownload, u"/zembola"_s);
    EXPECT_EQ(d.Listfile, u"qvrfiles.txt"_s);
    EXPECT_EQ(d.ListfileMD5, u"v<versione>/qvrfilesmd5.txt"_s);
    EXPECT_FALSE(d.MD5);
    EXPECT_TRUE(d.Server.isEmpty());

    struct Case { const char *md5; bool atteso; };
    for (const Case &c : {Case{"FALSO", false}, Case{"false", false}, Case{"Vero", true}, Case{"TRUE", true}}) {
        scriviInet(QByteArray("[Download]\r\nServer=www.portale.example\r\nMD5=") + c.md5 + "\r\n");
        d = internet.LeggiImpostazioniDownload();
        EXPECT_EQ(d.MD5, c.atteso) << c.md5;
        EXPECT_EQ(d.Server, u"www.portale.example"_s);
    }
}

TEST_F(ImpostazioniInternetTest, ForumAddressesAndList)
{
    EXPECT_TRUE(internet.ElencoForum().isEmpty());
    EXPECT_TRUE(internet.CaricaIndirizziForum().Address.isEmpty());

    scriviInet("[Forum]\r\nAddress=forum.example\r\n"
               "SearchString=/search.php?keywords=<KEYWORDS>&fid[]=<fid>\r\n"
               "BrowseString=/viewforum.php?f=<fid>\r\nPostString=/posting.php?mode=post&f=<Fid>\r\n"
               "ForumList=Regolamento [Zembola]|Programma [Plivorant]|Senza numero [Altro]\r\n"
               "ForumIDZembola=12\r\nForumIDPlivorant= 7 \r\n");
    const IndirizziForum indirizzi = internet.CaricaIndirizziForum();
    EXPECT_EQ(indirizzi.Address, u"forum.example"_s);
    EXPECT_EQ(indirizzi.PostString, u"/posting.php?mode=post&f=<Fid>"_s);

    const QList<VoceForum> forum = internet.ElencoForum();
    ASSERT_EQ(forum.size(), 3);
    EXPECT_EQ(forum[0].nome, u"Regolamento"_s);
    EXPECT_EQ(forum[0].codice, u"Zembola"_s);
    EXPECT_EQ(forum[0].numero, 12);
    EXPECT_EQ(forum[1].numero, 7);
    EXPECT_EQ(forum[2].numero, 0); // no ForumID key

    EXPECT_EQ(ImpostazioniInternet::IndirizzoForum(indirizzi, indirizzi.SearchString, 12, u"rigori+parati"_s),
              u"http://forum.example/search.php?keywords=rigori+parati&fid[]=12"_s);
    EXPECT_EQ(ImpostazioniInternet::IndirizzoForum(indirizzi, indirizzi.PostString, 7),
              u"http://forum.example/posting.php?mode=post&f=7"_s);
}
