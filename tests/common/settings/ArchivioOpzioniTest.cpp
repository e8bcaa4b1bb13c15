/*
 * Checks how the options travel between an Opzioni object and two ini files, QVR.ini for general
 * options and Inet.INI for proxy and login values. Tests write raw text or save an object, load
 * through archivio, then compare fields, file lines or the message boxes gathered in ui. Three
 * outcomes of a read recur: a missing or empty value takes the default, a value that does not
 * convert is reported and leaves the field as it was, and a threshold that is no number becomes 0
 * without a message. The shirt name size goes through calls of its own.
 */
#include "tests/common/settings/SettingsFixture.h"

#include <QDir>

using namespace qvr;
using namespace Qt::StringLiterals;

namespace {

class ArchivioOpzioniTest : public test::SettingsFixture
{
protected:
    void scriviFile(const QByteArray &righeOpzioni)
    {
        // The section header is put in front here, so callers pass key lines alone, with their own
        // CR LF endings.
        dir.write(QStringLiteral("QVR.ini"), "[Quorvane 2006]\r\n" + righeOpzioni);
    }

    // Every option of the load and save with a value other than its default.
    static Opzioni tutteDiverse()
    {
        // A field left at its default here would make the round trip test blind to it, since a
        // load that skipped the key would give the same value. An option added to the load and
        // save needs a value here too.
        Opzioni o;
        o.Autobackup = false; o.CompBackup = 12; o.CompDoc = 29; o.CompExp = 33; o.CompAllegati = 21;
        o.BkpAvvio = true; o.BkpChiusura = true; o.BkpCalcolo = false; o.BkpCM = true;
        o.BkpNuovaLega = false; o.BackupCartella = QStringLiteral("/backup/qui");
        o.EsportazioniFormato = 2; o.EsportazioniCartella = QStringLiteral("/esporta");
        o.InviiFormato = 1; o.EsportazioniLegaCartella = QStringLiteral("/leghe esportate");
        o.BackupLivelli = 9;
        o.BarraSq = false; o.BarraAbbre = true; o.BarraTot = false; o.BarraPres = true;
        o.BarraMax = false; o.BarraNGioc = false; o.BarraRuoli = false; o.BarraSpeed = 10;
        o.FlatButtons = true; o.RecuperaStatoFinestre = false; o.AutoHideFormazioni = true;
        o.RegistroVotiFormEff = true; o.RegistroVotiMostraParz = false;
        o.RegistroVotiMostraEntrati = false; o.RegistroVotiTooltip = false;
        o.RegistroVotiInziaCon = 1; o.AutoSempreAttivo = true; o.CalendarioOrizzontale = false;
        // Counting in whole hundredths and dividing once gives the double nearest to each decimal,
        // which a running sum of 0.05 might not. The 36 thresholds run from 1.30 to 3.05 without
        // repeats, so a key swapped with another shows up in the exact comparison.
        int centesimi = 125; // decimals as typed, each the double nearest to its text
        for (SogliaPerRuolo *s : {&o.AzzurroSeMaggioreDi, &o.VerdeSeMaggioreDi, &o.RossoSeMinoreDi,
                                  &o.MVAzzurroSeMaggioreDi, &o.MVVerdeSeMaggioreDi, &o.MVRossoSeMinoreDi,
                                  &o.FMAzzurroSeMaggioreDi, &o.FMVerdeSeMaggioreDi, &o.FMRossoSeMinoreDi}) {
            for (double &v : *s)
                v = (centesimi += 5) / 100.0;
        }
        o.UsaOutlook = true; o.EmailHTML = true; o.MP3Encode = false;
        o.MP3CommandLine = QStringLiteral("-b 32 \"%wav%\" \"%mp3%\""); o.BassaPriorita = false;
        o.HTMLEditor = -1;
        o.SfondoTipo = 4; o.SfondoImgNome = QStringLiteral("/foto/campo.jpg");
        o.SfondoImgCentrata = false; o.SfondoImgAdatta = true; o.SfondoSfumaColore1 = 255;
        o.SfondoSfumaColore2 = 65280; o.SfondoSfumaDirezione = 3; o.SfondoSfumaCicli = 4;
        o.SfondoColoreColore = 1; o.SfondoImgColore = 2; o.SfondoImgAdattaProporzioni = false;
        o.SfondoGruppoCartella = QStringLiteral("/foto/gruppo"); o.SfondoGruppoCentrata = false;
        o.SfondoGruppoAdatta = false; o.SfondoGruppoColore = 3; o.SfondoGruppoAdattaProporzioni = false;
        o.UseProxy = true; o.ProxyAddress = QStringLiteral("proxy.lan"); o.ProxyPort = QStringLiteral("3128");
        o.AutoProxy = false; o.ScaricaTutteSerie = true; o.Authentication = true;
        o.AuthUsernameReq = false; o.AuthPasswordReq = false;
        o.AuthUsernameVal = QStringLiteral("mario"); o.AuthPasswordVal = QStringLiteral("s3gr3t0 lungo");
        return o;
    }
};

} // namespace

TEST_F(ArchivioOpzioniTest, EveryOptionTakesItsDefaultAndANewFileListsThemInSaveOrder)
{
    Opzioni o;
    // Neither file exists yet. That is no error: no box appears and the load fills in the
    // defaults.
    archivio.CaricaOpzioni(o);
    EXPECT_TRUE(ui.boxes().isEmpty());
    EXPECT_TRUE(o.BkpCalcolo);
    EXPECT_EQ(o.CompBackup, 21);
    EXPECT_EQ(o.BackupCartella, dir.path() + QStringLiteral("/AUTOBKP"));
    EXPECT_EQ(o.SfondoColoreColore, kColoreAreaLavoro);
    EXPECT_EQ(o.ProxyPort, QStringLiteral("80"));
    EXPECT_EQ(o.FMAzzurroSeMaggioreDi, (SogliaPerRuolo{5.7, 6.05, 6.4, 7.15}));
    EXPECT_EQ(o.MP3CommandLine, QStringLiteral("-b 16 --abr 64 -B 128 -q 7 \"%wav%\" \"%mp3%\""));

    archivio.SalvaOpzioni(o);
    // d ends in a slash and is the whole value of the export folders, while the backup and photo
    // folders have a name appended and no closing slash.
    const QString d = dir.path() + u'/';
    const QString ws = QString::number(kColoreAreaLavoro);
    QStringList attese = {
        u"[Quorvane 2006]"_s, u"Autobackup=True"_s, u"CompBackup=21"_s, u"CompDoc=25"_s,
        u"CompExp=25"_s, u"CompAllegati=0"_s, u"BkpAvvio=False"_s, u"BkpChiusura=False"_s,
        u"BkpCalcolo=True"_s, u"BkpCM=False"_s, u"BkpNuovaLega=True"_s,
        u"BackupCartella="_s + d + u"AUTOBKP"_s, u"EsportazioniCartella="_s + d,
        u"EsportazioniFormato=0"_s, u"InviiFormato=0"_s, u"EsportazioniLegaCartella="_s + d,
        u"BarraSq=True"_s, u"BarraAbbre=False"_s, u"BarraTot=True"_s, u"BarraPres=False"_s,
        u"BarraSpeed=5"_s, u"BarraMax=True"_s, u"BarraNGioc=True"_s, u"BarraRuoli=True"_s,
        u"FlatButtons=False"_s, u"BackupLivelli=5"_s, u"RecuperaStatoFinestre=True"_s,
        u"AutoHideFormazioni=False"_s};
    // Column 0 is the start of the key; the rest are the values for Port, Dife, Cent and Atta in
    // that order, with the decimal comma used in the file.
    const char *soglie[][5] = {
        {"AzzurroSeMaggioreDi", "6,5", "7", "7", "8"},
        {"VerdeSeMaggioreDi", "7", "7,5", "7,5", "9"},
        {"RossoSeMinoreDi", "3", "5", "5", "5"},
        {"MVAzzurroSeMaggioreDi", "6,25", "6,05", "6,1", "6,05"},
        {"MVVerdeSeMaggioreDi", "6,4", "6,2", "6,25", "6,2"},
        {"MVRossoSeMinoreDi", "6,15", "5,95", "6", "5,9"},
        {"FMAzzurroSeMaggioreDi", "5,7", "6,05", "6,4", "7,15"},
        {"FMVerdeSeMaggioreDi", "5,9", "6,3", "6,7", "7,5"},
        {"FMRossoSeMinoreDi", "5,65", "5,85", "6", "6,6"},
    };
    const char *ruoli[] = {"Port", "Dife", "Cent", "Atta"};
    for (const auto &s : soglie) {
        // Role r takes its value from column r + 1. The first line built is
        // AzzurroSeMaggioreDiPort=6,5, and the nine rows give 36 lines.
        for (int r = 0; r < 4; ++r)
            attese << QString::fromLatin1(s[0]) + QString::fromLatin1(ruoli[r]) + u'=' + QString::fromLatin1(s[r + 1]);
    }
    // ScaricaTutteSerie is written to QVR.ini, while the proxy and login fields go to the two
    // sections of Inet.INI.
    attese << u"RegistroVotiFormEff=False"_s << u"RegistroVotiMostraParz=True"_s
           << u"RegistroVotiMostraEntrati=True"_s << u"RegistroVotiTooltip=True"_s
           << u"RegistroVotiInziaCon=0"_s << u"AutoSempreAttivo=False"_s << u"UsaOutlook=False"_s
           << u"EmailHTML=False"_s << u"SfondoTipo=2"_s << u"SfondoImgNome="_s
           << u"SfondoImgCentrata=True"_s << u"SfondoImgAdatta=False"_s
           << u"SfondoImgAdattaProporzioni=True"_s << u"SfondoSfumaColore1=8388608"_s
           << u"SfondoSfumaColore2=16777215"_s << u"SfondoSfumaDirezione=0"_s
           << u"SfondoSfumaCicli=1"_s << u"SfondoColoreColore="_s + ws << u"SfondoImgColore="_s + ws
           << u"SfondoGruppoCartella="_s + d + u"foto"_s << u"SfondoGruppoCentrata=True"_s
           << u"SfondoGruppoAdatta=True"_s << u"SfondoGruppoColore="_s + ws
           << u"SfondoGruppoAdattaProporzioni=True"_s << u"BassaPriorita=True"_s
           << u"HTMLEditor=1"_s << u"CalendarioOrizzontale=True"_s << u"MP3Encode=True"_s
           << u"MP3CommandLine=-b 16 --abr 64 -B 128 -q 7 \"%wav%\" \"%mp3%\""_s
           << u"ScaricaTutteSerie=False"_s;
    EXPECT_EQ(righe(QStringLiteral("QVR.ini")), attese);
    EXPECT_EQ(righe(QStringLiteral("Inet.INI")),
              (QStringList{u"[Proxy]"_s, u"UseProxy=False"_s, u"ProxyAddress=192.168.0.1"_s,
                           u"ProxyPort=80"_s, u"AutoProxy=True"_s, u"[Authentication]"_s,
                           u"Authentication=False"_s, u"AuthUsernameReq=True"_s,
                           u"AuthPasswordReq=True"_s, u"AuthUsernameVal="_s, u"AuthPasswordVal="_s}));
}

TEST_F(ArchivioOpzioniTest, SaveAndLoadGiveBackEveryValue)
{
    const Opzioni salvate = tutteDiverse();
    archivio.SalvaOpzioni(salvate);
    Opzioni caricate;
    archivio.CaricaOpzioni(caricate);
    EXPECT_TRUE(ui.boxes().isEmpty());
    EXPECT_TRUE(caricate == salvate);
    EXPECT_EQ(caricate.AuthPasswordVal, salvate.AuthPasswordVal);
    EXPECT_EQ(caricate.MVRossoSeMinoreDi, salvate.MVRossoSeMinoreDi);
    // The password never stands in clear in either file.
    EXPECT_FALSE(dir.read(QStringLiteral("Inet.INI")).contains("s3gr3t0"));
    EXPECT_FALSE(dir.read(QStringLiteral("QVR.ini")).contains("s3gr3t0"));
}

TEST_F(ArchivioOpzioniTest, BooleanWordsInAnyCaseAndEmptyValuesTakingTheDefault)
{
    // BkpAvvio defaults to False, BkpCalcolo to True.
    struct Case { const char *memorizzato; bool bkpAvvio; bool bkpCalcolo; };
    // The same word is given to two options with opposite defaults. Where both come out alike, the
    // word decided; where they differ, as for an empty or blank value, the defaults false and true
    // show through. Blanks around a word are ignored, as in the case of vero between two blanks.
    const Case cases[] = {
        {"", false, true},       {"   ", false, true},   {"TRUE", true, true},
        {"true", true, true},    {" vero ", true, true}, {"Vero", true, true},
        {"VERO", true, true},    {"FALSE", false, false}, {"false", false, false},
        {"falso", false, false}, {"FaLsO", false, false}, {"1", true, true},
        {"0", false, false},
    };
    for (const Case &c : cases) {
        scriviFile("BkpAvvio=" + QByteArray(c.memorizzato) + "\r\nBkpCalcolo=" + c.memorizzato + "\r\n");
        Opzioni o;
        archivio.CaricaOpzioni(o);
        EXPECT_EQ(o.BkpAvvio, c.bkpAvvio) << '"' << c.memorizzato << '"';
        EXPECT_EQ(o.BkpCalcolo, c.bkpCalcolo) << '"' << c.memorizzato << '"';
    }
    EXPECT_TRUE(ui.boxes().isEmpty());
}

TEST_F(ArchivioOpzioniTest, AValueThatDoesNotConvertIsReportedAndKeepsTheEarlierValue)
{
    scriviFile("CompBackup=99999\r\nBackupLivelli=abc\r\nBarraSq=forse\r\nRecuperaStatoFinestre=False\r\n"
               "SfondoSfumaColore1=4294967296\r\n");
    Opzioni o;
    archivio.CaricaOpzioni(o);
    // The number names a step of the load and not a line of the file: BackupLivelli stands on the
    // third line but reports 16. A number out of range and a text of the wrong type get different
    // messages; 4294967296 is 2 to the power 32.
    EXPECT_EQ(ui.texts(), (QStringList{u"errore opt linea 2(Overflow)"_s,
                                       u"errore opt linea 16(Tipo non corrispondente)"_s,
                                       u"errore opt linea 25(Tipo non corrispondente)"_s,
                                       u"errore opt linea 77(Overflow)"_s}));
    EXPECT_EQ(ui.boxes().front().title, ui::appTitle());
    // At start-up the zero of the type, not the default; later the value loaded before.
    EXPECT_EQ(o.BackupLivelli, 0);
    EXPECT_EQ(o.CompBackup, 0);
    EXPECT_FALSE(o.BarraSq);
    EXPECT_FALSE(o.RecuperaStatoFinestre); // the load went on
    // CompDoc is not in the file and takes its default of 25, which is how a missing value differs
    // from a bad one.
    EXPECT_EQ(o.CompDoc, 25);

    Opzioni gia;
    // With values already present, the same failures leave 7 and 42 standing instead of bringing
    // in the defaults.
    gia.BackupLivelli = 7;
    gia.SfondoSfumaColore1 = 42;
    archivio.CaricaOpzioni(gia);
    EXPECT_EQ(gia.BackupLivelli, 7);
    EXPECT_EQ(gia.SfondoSfumaColore1, 42);
}

// An options file or a connection settings file that is there but cannot be read (a folder
// in its place: not even the administrator reads it) says so once, with the step that failed,
// and the load goes on with the defaults. Once readable again, a new failure is said again.
TEST_F(ArchivioOpzioniTest, AnUnreadableSettingsFileIsReportedOnceAndTheDefaultsLoad)
{
    const struct
    {
        const char *file;
        QStringList attesi;
    } casi[] = {
        {"QVR.ini", {u"errore Carica opzione linea: 10"_s}},
        {"Inet.INI", {u"Errore carica opzioni internet linea 190"_s}},
    };
    for (const auto &caso : casi) {
        ui.clear();
        const QString file = QString::fromLatin1(caso.file);
        ASSERT_TRUE(QDir().mkpath(dir.file(file))) << caso.file;
        Opzioni o;
        // Both fields start away from their defaults, so True and 80 afterwards prove that the
        // load assigned them. An unreadable file thus resets fields, unlike a single value that
        // does not convert.
        o.BkpCalcolo = false;
        o.ProxyPort = u"1"_s;
        archivio.CaricaOpzioni(o);
        EXPECT_EQ(ui.texts(), caso.attesi) << caso.file;
        EXPECT_EQ(ui.boxes().front().title, ui::appTitle());
        EXPECT_TRUE(o.BkpCalcolo) << caso.file;
        EXPECT_EQ(o.ProxyPort, u"80"_s) << caso.file;

        // Readable again, then not: said again.
        ASSERT_TRUE(QDir(dir.file(file)).removeRecursively());
        // This load succeeds, a missing file being no error, and so the next failure is reported
        // again: one box from the first load and one from the third make 2. Without it the count
        // would stay at 1.
        archivio.CaricaOpzioni(o);
        ASSERT_TRUE(QDir().mkpath(dir.file(file)));
        archivio.CaricaOpzioni(o);
        EXPECT_EQ(ui.texts().size(), 2) << caso.file;
        ASSERT_TRUE(QDir(dir.file(file)).removeRecursively());
    }
}

TEST_F(ArchivioOpzioniTest, ThresholdsReadEitherDecimalSignAndNeverFail)
{
    scriviFile("AzzurroSeMaggioreDiPort=6,75\r\nAzzurroSeMaggioreDiDife=6.75\r\n"
               "AzzurroSeMaggioreDiCent=x\r\nAzzurroSeMaggioreDiAtta=\r\nRossoSeMinoreDiAtta=vero\r\n");
    Opzioni o;
    archivio.CaricaOpzioni(o);
    EXPECT_TRUE(ui.boxes().isEmpty());
    // Comma and point both give 6.75, x gives 0 and the empty value gives the default 8. Unlike
    // the integer and boolean options above, a threshold with unusable text raises no box; vero is
    // no number either, so it also gives 0.
    EXPECT_EQ(o.AzzurroSeMaggioreDi, (SogliaPerRuolo{6.75, 6.75, 0, 8}));
    EXPECT_EQ(o.RossoSeMinoreDi[3], 0);
}

TEST_F(ArchivioOpzioniTest, OneKeyReadsAndWrites)
{
    // For a missing key, an integer default is expected back as the text 8, but a boolean default
    // as a boolean.
    const ValoreOpzione predefinito = ValoreOpzione::intero(8);
    EXPECT_EQ(archivio.LeggiOpzione(u"Manca"_s, predefinito), ValoreOpzione::testo(u"8"_s));
    EXPECT_EQ(archivio.LeggiOpzione(u"Manca"_s, ValoreOpzione::booleano(true)), ValoreOpzione::booleano(true));

    archivio.ScriviOpzione(u"  Chiave "_s, ValoreOpzione::testo(u"  un valore  "_s));
    archivio.ScriviOpzione(u"Vuota"_s, ValoreOpzione::testo({}));
    archivio.ScriviOpzione(u"Lungo"_s, ValoreOpzione::testo(QString(300, u'x')));
    // Blanks around key and value are gone from the file, while the one inside the value stays.
    // The slice skips the section header.
    EXPECT_EQ(righe(u"QVR.ini"_s).mid(1, 2), (QStringList{u"Chiave=un valore"_s, u"Vuota="_s}));
    EXPECT_EQ(archivio.LeggiOpzione(u"CHIAVE"_s, predefinito), ValoreOpzione::testo(u"un valore"_s));
    EXPECT_EQ(archivio.LeggiOpzione(u"Vuota"_s, predefinito), predefinito);
    EXPECT_EQ(archivio.LeggiOpzione(u"Lungo"_s, predefinito).comeTesto().size(), 255);

    Opzioni o;
    // Here the 300 characters are put in the file directly, so the cut to 255 takes place on
    // reading.
    scriviFile("SfondoImgNome=" + QByteArray(300, 'n') + "\r\n");
    archivio.CaricaOpzioni(o);
    EXPECT_EQ(o.SfondoImgNome, QString(255, u'n'));
}

TEST_F(ArchivioOpzioniTest, SavingKeepsUnknownKeysAndTheFileOrder)
{
    // BkpCalcolo is rewritten from vero to True on the line it already had, while keys the file
    // lacked follow after the existing ones, beginning with Autobackup. The comment line and the
    // two keys that are not among the options keep their places.
    scriviFile("; note\r\nTLBLargeIcons=True\r\nBkpCalcolo=vero\r\nChiaveDiUnaVersioneFutura=42\r\n");
    dir.write(u"Inet.INI"_s, "[Forum]\r\nAddress=forum.example\r\n[Proxy]\r\nUseProxy=True\r\n");
    Opzioni o;
    archivio.CaricaOpzioni(o);
    archivio.SalvaOpzioni(o);
    const QStringList opzioni = righe(u"QVR.ini"_s);
    EXPECT_EQ(opzioni.mid(0, 5), (QStringList{u"[Quorvane 2006]"_s, u"; note"_s, u"TLBLargeIcons=True"_s,
                                              u"BkpCalcolo=True"_s, u"ChiaveDiUnaVersioneFutura=42"_s}));
    EXPECT_EQ(opzioni.at(5), u"Autobackup=True"_s);
    const QStringList inet = righe(u"Inet.INI"_s);
    EXPECT_EQ(inet.mid(0, 4), (QStringList{u"[Forum]"_s, u"Address=forum.example"_s, u"[Proxy]"_s,
                                           u"UseProxy=True"_s}));
}

TEST_F(ArchivioOpzioniTest, MachineDefaultsFollowTheDataFolderAsItIsOnDisk)
{
    // These folders exist with other capitals than the AUTOBKP and foto used when nothing is on
    // disk. The defaults take the spelling found there, which keeps the paths valid where file
    // names are case sensitive.
    QDir().mkpath(dir.file(u"Autobkp"_s));
    QDir().mkpath(dir.file(u"Foto"_s));
    Opzioni o;
    archivio.CaricaOpzioni(o);
    EXPECT_EQ(o.BackupCartella, dir.path() + u"/Autobkp"_s);
    EXPECT_EQ(o.SfondoGruppoCartella, dir.path() + u"/Foto"_s);
    EXPECT_EQ(o.EsportazioniCartella, dir.path() + u'/');
    EXPECT_EQ(o.SfondoGruppoColore, kColoreAreaLavoro);
}

TEST_F(ArchivioOpzioniTest, ShirtNameSizeHasItsOwnPairOfRoutines)
{
    Opzioni o;
    EXPECT_EQ(archivio.CaricaDimensioneMagliette(o), 8);
    EXPECT_EQ(o.DimensioneMagliette, 8);
    archivio.SalvaDimensioneMagliette(12);
    EXPECT_EQ(archivio.CaricaDimensioneMagliette(o), 12);
    // A full load and save in between must leave the stored 12 alone; the key is also absent from
    // the lines that a full save is expected to write.
    archivio.CaricaOpzioni(o);
    archivio.SalvaOpzioni(o);
    EXPECT_EQ(archivio.CaricaDimensioneMagliette(o), 12);
}
