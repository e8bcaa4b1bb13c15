// The help menu driven through the main window: the help file, the web links and the error
// report address, the rules document and the statistics pages. None needs a league.
#include "app/gui/BarraComandi.h"
#include "app/gui/CollegaPosta.h"
#include "app/gui/ComandiAiuto.h"
#include "common/GuidaInLinea.h"
#include "tests/app/PrincipaleDiProva.h"

#include <QAction>
#include <QDir>
#include <QLabel>

#include <gtest/gtest.h>

using namespace qvr;

namespace {

// Runs help menu commands and compares what they try to open with the addresses expected. The
// fixture gathers the opened addresses in aperti and the message boxes in ui, so each test can
// tell an opened page from a refusal. Pages and settings files are written to the temporary folder
// before the window is opened, and the lists are cleared wherever a later check must see only its
// own results. The last tests follow the about box tool, which stays disabled until a window has
// been wired to it.
class ComandiAiutoTest : public ::testing::Test, public test::PrincipaleDiProva
{
protected:
    void esegui(const QString &id) { finestra->dispatcher().Esegui({id, {}}); }
};

} // namespace

TEST_F(ComandiAiutoTest, LinksAndDocumentsOpenTheirAddressWithNoLeagueOpen)
{
    // Both help pages must exist, because a missing one gives a message instead of an address.
    for (const char *pagina : {"prog/help/index.htm", "prog/help/guida.htm"})
        dir.write(QString::fromLatin1(pagina), "<html></html>");
    apri();
    const QString prog = programma();
    const struct
    {
        const char *id;
        QString indirizzo;
    } casi[] = {
        {"id_GuidainlineadiQVR", prog + QStringLiteral("/help/index.htm")},
        {"id_Usodellaguida", prog + QStringLiteral("/help/guida.htm")},
        {"id_HomePage", QStringLiteral("http://www.plivorant.example/plivorant")},
        {"id_ScaricamentoRose", QStringLiteral("http://www.plivorant.example/plivorant/downrose.php")},
        {"id_FederazioneZembolaOnline", QStringLiteral("http://www.plivorant.example/")},
        {"id_Knowledgebase",
         QStringLiteral("http://archivio.plivorant.example/index.php?page=archivio&idrub=69&cmp=KPO&tipo=plivorant")},
        {"id_ScaricamentoVoti",
         QStringLiteral("http://archivio.plivorant.example/plivorant/index.php?page=dlvoti&cmp=KPO&tipo=plivorant")},
        {"id_ScaricamentoAggiornamenti",
         QStringLiteral("http://archivio.plivorant.example/index.php?page=articolo&idrub=76&cmp=KPO&tipo=plivorant")},
        {"id_Segnalazioneerrori", QStringLiteral("mailto:supporto@quorvane.example")},
        {"ID_Regolamento", prog + QStringLiteral("/Regolamento.doc")},
    };
    for (const auto &caso : casi) {
        // Clearing on each pass lets the comparison below prove that the command opened exactly
        // one address, and not merely that the right one is somewhere in the list.
        aperti.clear();
        const QString id = QString::fromLatin1(caso.id);
        // An id may have no tool on the bar, and then only the command is tested. Where there is a
        // tool, it must be enabled even with no league open.
        if (QAction *strumento = finestra->barraComandi().strumento(id)) {
            EXPECT_TRUE(strumento->isEnabled()) << caso.id;
        }
        esegui(id);
        EXPECT_EQ(aperti, QStringList{caso.indirizzo}) << caso.id;
    }
    // The boxes are not cleared inside the loop, so this one check covers all ten commands.
    EXPECT_TRUE(ui.boxes().isEmpty());

    // Heads of menus and tools without work of their own open nothing.
    aperti.clear();
    for (const char *id : {"id_QuorvaneOnline", "id_Guidarapida", "id_GazzettadelloSportOnline", "id_?"})
        esegui(QString::fromLatin1(id));
    EXPECT_TRUE(aperti.isEmpty());
}

// A help page that is not there is named in a message, and nothing is opened.
TEST_F(ComandiAiutoTest, AMissingHelpPageIsToldAndNothingOpens)
{
    // Only one of the two pages is written: index.htm has to be reported as missing, while
    // guida.htm from the same folder still opens.
    dir.write(QStringLiteral("prog/help/guida.htm"), "<html></html>");
    apri();
    esegui(QStringLiteral("id_GuidainlineadiQVR"));
    EXPECT_TRUE(aperti.isEmpty());
    ASSERT_EQ(ui.boxes().size(), 1);
    EXPECT_EQ(ui.boxes()[0].icon, ui::Icon::Exclamation);
    EXPECT_EQ(ui.boxes()[0].text, QStringLiteral("La pagina della guida \"index.htm\" non è presente nella cartella della "
                                                 "guida (")
                                      + QDir::toNativeSeparators(programma() + QStringLiteral("/help")) + QStringLiteral(")."));
    esegui(QStringLiteral("id_Usodellaguida"));
    EXPECT_EQ(aperti, QStringList{programma() + QStringLiteral("/help/guida.htm")});

    // A page that is there but that no browser opens is told, with its path.
    ui.clear();
    // From here the attempt to open an address is made to fail, although the page itself exists.
    apriRiesce = false;
    esegui(QStringLiteral("id_Usodellaguida"));
    ASSERT_EQ(ui.boxes().size(), 1);
    EXPECT_EQ(ui.boxes()[0].icon, ui::Icon::Exclamation);
    EXPECT_EQ(ui.boxes()[0].text, TestoNonAperto(QDir::toNativeSeparators(programma() + QStringLiteral("/help/guida.htm"))));
}

TEST_F(ComandiAiutoTest, TheHostsAndTheSupportAddressComeFromTheConnectionSettings)
{
    // The settings replace the host and the support address only: the path after the host, such as
    // /plivorant, stays as it is without them.
    dir.write(QStringLiteral("doc/Quorvane/Inet.INI"),
              "[Supporto]\r\nHostPortale=portale.test\r\nHostArchivio=archivio.test\r\nSupporto=aiuto@test.it\r\n");
    apri();
    for (const char *id : {"id_HomePage", "id_Knowledgebase", "id_Segnalazioneerrori"})
        esegui(QString::fromLatin1(id));
    ASSERT_EQ(aperti.size(), 3);
    EXPECT_EQ(aperti[0], QStringLiteral("http://portale.test/plivorant"));
    // Only the beginning is compared, since the host is what the settings change here.
    EXPECT_TRUE(aperti[1].startsWith(QStringLiteral("http://archivio.test/index.php?")));
    EXPECT_EQ(aperti[2], QStringLiteral("mailto:aiuto@test.it"));
}

TEST_F(ComandiAiutoTest, TheStatisticsPagesComeFromTheConfiguredFolderOrTheCd)
{
    // The path returned by the write is also the address expected in the first case, where
    // Location names the folder and the command has to find frameset.html in it.
    const QString pagine = dir.write(QStringLiteral("stat/frameset.html"), "<html></html>");
    const QString cartella = dir.file(QStringLiteral("stat"));
    const QString nonSulCd = QStringLiteral("Inserire il CD di Quorvane 2002 per consultare le statistiche e premere Ok.");
    const QString nonTrovato =
        QStringLiteral("Non è stato trovato il file delle statistiche. Verificare il percorso nel file nisk.ini");
    const struct
    {
        QByteArray nisk; // empty: no nisk.INI
        // Answers are used in order, one for each time the CD is asked for. Ok followed by Cancel
        // therefore gives two identical messages in the third case, while a single Cancel gives
        // one in the fourth.
        QList<ui::Answer> risposte;
        QStringList aperti;
        QStringList messaggi;
    } casi[] = {
        {"[nisk]\r\nLocation=" + cartella.toUtf8() + "\r\n", {}, {pagine}, {}},
        {"[nisk]\r\nLocation=" + dir.file(QStringLiteral("vuota")).toUtf8() + "\r\n", {}, {}, {nonTrovato}},
        // No CD in any drive: the question comes back after every OK until Cancel.
        {"[nisk]\r\nLocation=  cd  \r\n", {ui::Answer::Ok, ui::Answer::Cancel}, {}, {nonSulCd, nonSulCd}},
        {{}, {ui::Answer::Cancel}, {}, {nonSulCd}},
    };
    for (const auto &caso : casi) {
        // The file left by the previous case is removed first, so that the case with no text
        // really runs without nisk.INI.
        QFile::remove(programma() + QStringLiteral("/nisk.INI"));
        if (!caso.nisk.isEmpty())
            dir.write(QStringLiteral("prog/nisk.INI"), caso.nisk);
        apri();
        // Whatever opening the window may have left in the lists is dropped, so that the checks
        // see the command's own messages and pages.
        ui.clear();
        aperti.clear();
        for (ui::Answer r : caso.risposte)
            ui.queueAnswer(r);
        esegui(QStringLiteral("ID_StatistichesuCD"));
        EXPECT_EQ(aperti, caso.aperti) << caso.nisk.toStdString();
        EXPECT_EQ(ui.texts(), caso.messaggi) << caso.nisk.toStdString();
        EXPECT_FALSE(ui.busy());
    }
}

TEST_F(ComandiAiutoTest, TheAboutBoxWaitsForItsWindowAndLeavesTheVersionInTheStatusBar)
{
    apri();
    QAction *informazioni = finestra->barraComandi().strumento(QStringLiteral("id_Informazionisu..."));
    // The tool is on the bar from the start but stays disabled as long as MostraInformazioni has
    // not been set.
    EXPECT_FALSE(informazioni->isEnabled());

    QLabel *versione = finestra->findChild<QLabel *>(QStringLiteral("Panel4"));
    const QString testo = versione->text();
    int mostrata = 0;
    // The function put in place of the about window also spoils the version label, so the check on
    // the text below passes only if the command puts the version back afterwards.
    ComandiAiuto::di(*finestra)->MostraInformazioni = [&] {
        ++mostrata;
        versione->setText(QStringLiteral("altro"));
    };
    // Setting the function does not by itself change the tool, so the availability is refreshed
    // here.
    finestra->barraComandi().aggiornaDisponibilita();
    ASSERT_TRUE(informazioni->isEnabled());
    // Triggering a disabled action does nothing in Qt, which is why the enabled state is asserted
    // first.
    informazioni->trigger();
    EXPECT_EQ(mostrata, 1);
    EXPECT_EQ(versione->text(), testo);
    EXPECT_TRUE(testo.startsWith(QStringLiteral("Ver. ")));
    EXPECT_FALSE(ui.busy());
}

// The program wires its mail and about windows after the main window is made: the about box
// is offered at once, before any league is opened.
TEST_F(ComandiAiutoTest, TheAboutBoxIsOfferedAsSoonAsItsWindowIsWired)
{
    apri();
    QAction *informazioni = finestra->barraComandi().strumento(QStringLiteral("id_Informazionisu..."));
    ASSERT_NE(informazioni, nullptr);
    EXPECT_FALSE(informazioni->isEnabled());
    CollegaPosta(*finestra, *contesto);
    // No refresh is called between the wiring and this check, so CollegaPosta has to bring the
    // tool up to date by itself.
    EXPECT_TRUE(informazioni->isEnabled());
}
