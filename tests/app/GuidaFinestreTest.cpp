// Every help entry reaches the program's help by one convention: the page of its context
// number in the help folder beside the program, opened in the browser; a page that is not
// there is named in a message. Windows of several layers, through their real buttons, and the
// routines the league and archive windows share.
#include "common/GuidaInLinea.h"
#include "common/settings/Opzioni.h"
#include "common/WindowPlacement.h"
#include "league/gui/GuidaLega.h"
#include "league/gui/frmAddClassifica.h"
#include "league/gui/frmConfBarra.h"
#include "league/gui/frmRiordMenu.h"
#include "matchday/gui/FinestraArchivio.h"
#include "messaging/gui/frmAddCollegamento.h"
#include "messaging/gui/frmAudioMsg.h"
#include "platform/shell/ShellLink.h"
#include "platform/ui/ScriptedUi.h"
#include "views/gui/DialoghiAlbo.h"
#include "tests/support/RegistratoreMuto.h"
#include "tests/support/TempDir.h"

#include <QFile>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>

using namespace qvr;

namespace {

class GuidaFinestre : public ::testing::Test
{
protected:
    GuidaFinestre()
    {
        ImpostaServizioGuida(
            &ui,
            [this](const QString &pagina) {
                aperte << pagina;
                return true;
            },
            dir.path());
    }
    ~GuidaFinestre() override { ImpostaServizioGuida(nullptr); }

    test::TempDir dir;
    ui::ScriptedUi ui;
    QStringList aperte;
};

QPushButton *pulsante(QWidget &finestra, const char *nome)
{
    auto *p = finestra.findChild<QPushButton *>(QString::fromLatin1(nome));
    EXPECT_NE(p, nullptr) << nome;
    return p;
}

} // namespace

TEST_F(GuidaFinestre, EveryHelpEntryOpensItsPageOrNamesTheMissingOne)
{
    test::RegistratoreMuto registratore;
    frmAudioMsg audio(registratore, ui, nullptr);
    frmAddCollegamento collegamento(cShellLink(),
                                    {QStringLiteral("Lega"), QStringLiteral("L.qvr"), dir.path(), dir.path()}, ui,
                                    nullptr);
    SmartDialogs posizioni(dir.path(), [] { return QString(); });
    frmAddClassifica classifica(posizioni, ui);
    // Market and roll-of-honour dialogs whose Guida did nothing.
    Opzioni opzioni;
    frmConfBarra barra(opzioni, nullptr, posizioni);
    frmRiordMenu ordine(posizioni, ui);
    frmAlboPia piazzamento(posizioni, ui);

    const struct
    {
        const char *entrata;
        int contesto;
        std::function<void()> premi;
    } entrate[] = {
        {"voice message, Guida", contesto_guida::MessaggioVocale, [&] { pulsante(audio, "btnHelp")->click(); }},
        {"voice message, Impostazioni", contesto_guida::MessaggioVocale,
         [&] { pulsante(audio, "btnSetAudio")->click(); }},
        {"shortcut", contesto_guida::CreaCollegamento, [&] { pulsante(collegamento, "btnHelp")->click(); }},
        {"standing choice", 10030, [&] { pulsante(classifica, "btnHelp")->click(); }},
        {"market bar", 10900, [&] { pulsante(barra, "btnHelp")->click(); }},
        {"free players' order", 13200, [&] { pulsante(ordine, "btnHelp")->click(); }},
        {"roll-of-honour placing", 15070, [&] { pulsante(piazzamento, "btnHelp")->click(); }},
        {"a league window", 11800, [] { ApriGuidaLega(11800); }},
        {"an archive window", 11000, [] { ApriGuidaArchivio(11000); }},
    };
    for (const auto &e : entrate) {
        SCOPED_TRACE(e.entrata);
        const QString nome = QString::number(e.contesto) + QStringLiteral(".htm");
        ui.clear();
        aperte.clear();
        e.premi();
        EXPECT_TRUE(aperte.isEmpty());
        ASSERT_EQ(ui.boxes().size(), 1);
        EXPECT_EQ(ui.boxes()[0].icon, ui::Icon::Exclamation);
        EXPECT_TRUE(ui.boxes()[0].text.startsWith(QStringLiteral("La pagina della guida \"") + nome
                                                  + QStringLiteral("\" non è presente")))
            << qPrintable(ui.boxes()[0].text);

        const QString pagina = dir.write(QStringLiteral("help/") + nome, "<html></html>");
        e.premi();
        EXPECT_EQ(aperte, QStringList{pagina});
        EXPECT_EQ(ui.boxes().size(), 1);
        QFile::remove(pagina);
    }
}

// A page that is there but that no browser opens is said so, with the page's path, so the user
// can open it by hand.
TEST_F(GuidaFinestre, APageNoBrowserOpensIsSaidWithItsPath)
{
    const QString pagina = dir.write(QStringLiteral("help/11800.htm"), "<html></html>");
    ImpostaServizioGuida(&ui, [](const QString &) { return false; }, dir.path());
    ApriGuidaLega(11800);
    ASSERT_EQ(ui.boxes().size(), 1);
    EXPECT_EQ(ui.boxes()[0].icon, ui::Icon::Exclamation);
    EXPECT_EQ(ui.texts()[0], TestoNonAperto(pagina));
    EXPECT_TRUE(ui.texts()[0].startsWith(QStringLiteral("Non è stato possibile aprire \"") + pagina + u'"'));
}
