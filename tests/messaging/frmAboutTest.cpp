// The about box: title and version, the three links from the settings, the contributors'
// messages, and the system-information launcher with and without registry values.
#include "common/settings/ImpostazioniInternet.h"
#include "messaging/gui/frmAbout.h"
#include "platform/secret/UserSecret.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/support/TempDir.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace qvr;

namespace {

// Builds the about box on made-up data and an in-memory registry, then drives it by label numbers
// and button clicks. Whatever would leave the program goes through two replaceable functions of
// the window, one opening an address and one starting a program; the tests put recorders there and
// compare the recorded lists. Messages to the user land in the scripted UI. This helper gives the
// version that every window here is built with, and addresses are added only where a test needs
// them.
DatiInformazioni dati()
{
    DatiInformazioni d;
    d.versioneMaggiore = 8;
    d.versioneMinore = 5;
    d.revisione = 0;
    return d;
}

} // namespace

TEST(frmAbout, ShowsTitleVersionAndOpensTheLinksFromTheSettings)
{
    test::TempDir dir;
    // Two of the three addresses are given; the support address is left out on purpose, to see its
    // default.
    dir.write(QStringLiteral("Inet.INI"),
              "[Supporto]\r\nContatto=autore@vantor.example\r\nPaginaProdotto=http://qvr.example/prodotto\r\n");
    CartellaDati cartella(dir.path());
    secret::UserSecret segreto(dir.file(QStringLiteral("chiave")));
    ImpostazioniInternet internet(cartella, segreto);
    DatiInformazioni d = dati();
    d.indirizzi = CaricaIndirizziInformazioni(internet);

    registry::Registry registro;
    ui::ScriptedUi ui;
    frmAbout f(d, registro, ui, nullptr);
    QStringList aperti;
    // Replaced before the first click, so that no browser or mail program is started.
    f.apriIndirizzo = [&](const QString &a) { aperti << a; };
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Informazioni su Quorvane 2006 - Vantor Edition"));
    EXPECT_EQ(f.lblTitle->text(), QStringLiteral("Fed. Zembola: Quorvane 2006 - Vantor Edition"));
    // Major, minor and revision joined by dots; a zero revision is still written.
    EXPECT_EQ(f.lblVersion->text(), QStringLiteral("Versione: 8.5.0"));
    EXPECT_EQ(f.lblDescription[21]->text(), QStringLiteral("Lead Beta & supporto tecnico:"));
    EXPECT_EQ(f.lblDescription[10]->text(), QStringLiteral("http://qvr.example/prodotto"));

    // Eleven labels are clicked but three addresses are expected, in the order of the clicks: the
    // other labels must do nothing. An e-mail address gains "mailto:", a web page is passed on as
    // it is.
    for (int i : {1, 2, 3, 4, 6, 11, 12, 21, 5, 9, 10})
        f.cliccaDescrizione(i);
    // The support address kept its default, the other two came from the settings.
    EXPECT_EQ(aperti, (QStringList{QStringLiteral("mailto:autore@vantor.example"),
                                   QStringLiteral("mailto:supporto@quorvane.example"),
                                   QStringLiteral("http://qvr.example/prodotto")}));
    EXPECT_TRUE(ui.boxes().isEmpty());
}

TEST(frmAbout, AContributorsMessageKeepsItsLinesInOrder)
{
    registry::Registry registro;
    ui::ScriptedUi ui;
    frmAbout f(dati(), registro, ui, nullptr);
    // The messages are looked up by label number, not by position: 22 is a valid key although
    // there are eleven entries.
    EXPECT_EQ(frmAbout::MessaggiCollaboratori().size(), 11);
    f.cliccaDescrizione(22);
    f.cliccaDescrizione(18);
    ASSERT_EQ(ui.boxes().size(), 2);
    EXPECT_EQ(ui.boxes()[0].title, QStringLiteral("Messaggio da..."));
    // Character 13 is the line break inside a message: one of them means two lines for label 22,
    // none a single line for label 18.
    EXPECT_EQ(ui.boxes()[0].text.count(QChar(13)), 1);
    EXPECT_EQ(ui.boxes()[0].text, frmAbout::MessaggiCollaboratori().value(22));
    EXPECT_FALSE(ui.boxes()[1].text.contains(QChar(13)));
}

TEST(frmAbout, SystemInformationStartsWhatTheRegistryNamesOrSaysItCannot)
{
    test::TempDir dir;
    dir.write(QStringLiteral("MSINFO32.EXE"), "x");
    const registry::Value percorso{registry::Type::String, QStringLiteral("/usr/bin/msinfo --report"), 0};
    // The folder ends in a backslash, as a Windows registry may hold it; the expected program path
    // has one forward slash there instead.
    const registry::Value cartella{registry::Type::String, dir.path() + u'\\', 0};
    // A folder that was never created, so the program cannot be in it.
    const registry::Value vuota{registry::Type::String, dir.file(QStringLiteral("altrove")), 0};
    const QString chiave = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
    const QString chiaveVecchia = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location");
    // An absent optional means that the value is not in the registry. With both present the
    // command line wins over the folder, and it is taken as written: the test creates no such
    // program, whereas the folder counts only if MSINFO32.EXE is in it.
    struct Caso
    {
        const char *nome;
        std::optional<registry::Value> nuova, vecchia;
        QString avviato; // empty: the message
    } casi[] = {
        {"no values", std::nullopt, std::nullopt, {}},
        {"the command line", percorso, cartella, QStringLiteral("/usr/bin/msinfo --report")},
        {"the older folder value", std::nullopt, cartella, dir.path() + QStringLiteral("/MSINFO32.EXE")},
        {"the older folder without the program", std::nullopt, vuota, {}},
    };
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.nome);
        registry::Registry registro;
        if (caso.nuova)
            registro.setValue(registry::Root::LocalMachine, chiave, QStringLiteral("PATH"), *caso.nuova);
        if (caso.vecchia)
            registro.setValue(registry::Root::LocalMachine, chiaveVecchia, QStringLiteral("MSINFO"), *caso.vecchia);
        ui::ScriptedUi ui;
        frmAbout f(dati(), registro, ui, nullptr);
        // Offered only where there is a program to start: a Linux desktop's registry names none.
        EXPECT_EQ(f.cmdSysInfo->isVisibleTo(&f), !caso.avviato.isEmpty());
        QStringList avviati;
        // The comma expression records the command line and then returns true, the answer for a
        // program that started.
        f.avviaProgramma = [&](const QString &riga) { return avviati << riga, true; };
        // click() also works on a hidden button, which lets the cases without a program check that
        // the handler answers with the message instead of starting something.
        f.cmdSysInfo->click();
        if (caso.avviato.isEmpty()) {
            EXPECT_TRUE(avviati.isEmpty());
            EXPECT_EQ(ui.texts(), QStringList{kMessaggioInfoSistema});
        } else {
            EXPECT_EQ(avviati, QStringList{caso.avviato});
            EXPECT_TRUE(ui.boxes().isEmpty());
        }
    }

    // A number reads as its digits; another type leaves the value as it was.
    registry::Registry registro;
    registro.setValue(registry::Root::LocalMachine, QStringLiteral("K"), QStringLiteral("N"),
                      {registry::Type::DWord, {}, 42});
    registro.setValue(registry::Root::LocalMachine, QStringLiteral("K"), QStringLiteral("B"), {registry::Type::Other, {}, 0});
    QString v = QStringLiteral("prima");
    EXPECT_TRUE(GetKeyValue(registro, HKEY_LOCAL_MACHINE, QStringLiteral("K"), QStringLiteral("N"), v));
    EXPECT_EQ(v, QStringLiteral("42"));
    // Reset, because the call before left "42" here and the next check needs to see an untouched
    // value.
    v = QStringLiteral("prima");
    EXPECT_TRUE(GetKeyValue(registro, HKEY_LOCAL_MACHINE, QStringLiteral("K"), QStringLiteral("B"), v));
    EXPECT_EQ(v, QStringLiteral("prima"));
    // A missing value returns false and also empties v, unlike the unsupported type above, which
    // returns true and leaves v alone.
    EXPECT_FALSE(GetKeyValue(registro, HKEY_LOCAL_MACHINE, QStringLiteral("K"), QStringLiteral("X"), v));
    EXPECT_TRUE(v.isEmpty());
}
