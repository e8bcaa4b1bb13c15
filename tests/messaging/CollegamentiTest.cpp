// League shortcuts written into a test home: the places, the entry's content and name, the
// one message, and the dialog's OK following its tick boxes.
#include "messaging/Collegamenti.h"
#include "messaging/gui/frmAddCollegamento.h"
#include "platform/shell/ShellLink.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/support/TempDir.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

using namespace qvr;

namespace {

// HOME and the desktop's folders of a test, restored afterwards.
class CasaDiProva
{
public:
    // Saves the old values first, then points all three variables into the temporary folder.
    // Create it before anything asks QStandardPaths for a folder, or the shortcuts would land in
    // the real home of whoever runs the tests.
    CasaDiProva()
    {
        for (const char *v : kVariabili)
            m_prima << qgetenv(v);
        qputenv("HOME", casa.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", casa.file(QStringLiteral(".config")).toLocal8Bit());
        qputenv("XDG_DATA_HOME", casa.file(QStringLiteral(".local/share")).toLocal8Bit());
    }
    // Runs before the member casa is destroyed, so the variables no longer name the temporary
    // folder when it goes.
    ~CasaDiProva()
    {
        for (int i = 0; i < 3; ++i) {
            // qgetenv returns a null array for a variable that was not set and an empty one for a
            // variable set to nothing. The first must be unset again, since an empty HOME is not
            // the same as none.
            if (m_prima[i].isNull())
                qunsetenv(kVariabili[i]);
            else
                qputenv(kVariabili[i], m_prima[i]);
        }
    }
    test::TempDir casa;

private:
    // Saving and restoring both walk this list, and m_prima[i] belongs to name i. The count of 3
    // in the destructor must follow its length.
    static constexpr const char *kVariabili[] = {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"};
    QList<QByteArray> m_prima;
};

} // namespace

TEST(Collegamenti, EveryPlaceOfThisDesktopGetsOneEntryWithTheProgramsIcon)
{
    CasaDiProva casa;
    // The slash in the league's name can't stand in a file name and becomes A_B. The backslash in
    // the relative path becomes a slash once it is joined to the data folder.
    const DatiCollegamento dati{QStringLiteral("A/B"), QStringLiteral("data\\A-1-2006.qvr"),
                                QStringLiteral("/home/u/Documenti/Dati QVR/"), QStringLiteral("/opt/qvr")};
    // No Favorites here, and the Start menu and its Programs are one applications menu.
    EXPECT_EQ(LuoghiDisponibili(cShellLink()), (QList<int>{0, 1, 3, 4, 6}));
    // Seven places are asked for, but five files and one skipped name come back: the remaining
    // place shares the applications menu, so it is neither written twice nor reported as missing.
    const EsitoCollegamenti esito = CreaCollegamentiLega(cShellLink(), dati, {0, 1, 2, 3, 4, 5, 6});
    const QString c = casa.casa.path();
    const QString app = QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation) + u'/';
    const QString autostart = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u'/';
    // The expected paths come from QStandardPaths too, so this makes sure that they really lie in
    // the test home.
    ASSERT_TRUE(app.startsWith(c) && autostart.startsWith(c));
    EXPECT_EQ(esito.scritti,
              (QStringList{c + QStringLiteral("/Desktop/A_B.desktop"), c + QStringLiteral("/Documents/A_B.desktop"),
                           autostart + QStringLiteral("autostart/A_B.desktop"), app + QStringLiteral("A_B.desktop"),
                           app + QStringLiteral("Quorvane 2006 - Vantor Edition/A_B.desktop")}));
    // A place the desktop lacks, ticked all the same, is named as not made.
    EXPECT_EQ(esito.saltati, QStringList{QStringLiteral("Cartella Preferiti")});
    QFile f(esito.scritti[0]);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString testo = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(testo.contains(QStringLiteral("\nName=A_B\n")));
    // The data folder's blank keeps the argument whole.
    EXPECT_TRUE(testo.contains(QStringLiteral("\nExec=/opt/qvr/qvr \"/home/u/Documenti/Dati QVR/data/A-1-2006.qvr\"\n")))
        << testo.toStdString();
    EXPECT_TRUE(testo.contains(QStringLiteral("\nPath=/opt/qvr\n")));
    // The icon is a picture the desktop can show, not the program file.
    EXPECT_TRUE(testo.contains(QStringLiteral("\nIcon=/opt/qvr/qvr.svg\n"))) << testo.toStdString();
    // The shared applications menu was asked for twice, yet its path may appear just once in the
    // message.
    const QString messaggio = MessaggioCollegamenti(esito);
    EXPECT_EQ(messaggio.count(app + QStringLiteral("A_B.desktop")), 1);
}

TEST(Collegamenti, EntriesNeedAPathAndATargetAndArgumentsAreQuotedByTheDesktopRules)
{
    CasaDiProva casa;
    const cShellLink shell;
    // An empty link path or an empty target is refused, and the second refusal must leave no file.
    EXPECT_FALSE(shell.CreateShellLink({}, QStringLiteral("/bin/true"), {}, {}, {}));
    EXPECT_FALSE(shell.CreateShellLink(casa.casa.file(QStringLiteral("x.desktop")), {}, {}, {}, {}));
    EXPECT_FALSE(QFile::exists(casa.casa.file(QStringLiteral("x.desktop"))));
    // A blank puts the whole argument in double quotes, with ", $ and the backtick escaped by a
    // backslash inside them. A percent sign needs no quotes but is doubled, because a single one
    // starts a field code in an Exec line.
    const struct
    {
        const char *argomento, *exec;
    } casi[] = {
        {"/dati/Lega.qvr", "/dati/Lega.qvr"},
        {"/da ti/L\"e$ga`.qvr", "\"/da ti/L\\\"e\\$ga\\`.qvr\""},
        {"/dati/100%.qvr", "/dati/100%%.qvr"},
    };
    for (const auto &caso : casi)
        EXPECT_EQ(ArgomentoExec(QString::fromUtf8(caso.argomento)), QString::fromUtf8(caso.exec)) << caso.argomento;
    // A marker value: a failed lookup must leave the caller's string as it was.
    QString percorso = QStringLiteral("invariato");
    EXPECT_FALSE(shell.GetSystemFolderPath(0, cShellLink::Preferiti, percorso));
    EXPECT_EQ(percorso, QStringLiteral("invariato"));
    EXPECT_TRUE(shell.GetSystemFolderPath(0, cShellLink::Desktop, percorso));
    EXPECT_EQ(percorso, casa.casa.path() + QStringLiteral("/Desktop"));
}

TEST(Collegamenti, TheDialogsOkFollowsItsTicksAndWritesWhereTicked)
{
    CasaDiProva casa;
    ui::ScriptedUi ui;
    frmAddCollegamento f(cShellLink(), {QStringLiteral("Lega"), QStringLiteral("data\\L.qvr"), QStringLiteral("/d/"),
                                        QStringLiteral("/p")},
                         ui, nullptr);
    EXPECT_EQ(f.Label1->text(), QStringLiteral("Creando un collegamento puoi avviare Quorvane 2006 - Vantor Edition "
                                               "caricando automaticamente la Lega selezionata. Scegli dove ti "
                                               "risulta più comodo crearlo."));
    // Its text fills its label: no blank band above or below it.
    f.show();
    // The label gets its final width only when the window is laid out, and heightForWidth depends
    // on that width. The check allows 2 pixels of slack.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    EXPECT_LE(f.Label1->height(), f.Label1->heightForWidth(f.Label1->width()) + 2);
    // The places offered are this desktop's, each once, in words of this desktop.
    QStringList offerti;
    for (QCheckBox *c : f.Check1)
        if (!c->isHidden())
            offerti << c->text();
    EXPECT_EQ(offerti, (QStringList{QStringLiteral("Desktop"), QStringLiteral("Cartella documenti"),
                                    QStringLiteral("Cartella di Esecuzione Automatica"),
                                    QStringLiteral("Menu delle applicazioni"),
                                    QStringLiteral("Menu delle applicazioni -> Cartella QVR")}));
    EXPECT_FALSE(f.btnOk->isEnabled());
    // Ticking and clearing again shows that OK is worked out at each change and not just switched
    // on by the first tick.
    f.Check1[3]->setChecked(true);
    EXPECT_TRUE(f.btnOk->isEnabled());
    f.Check1[3]->setChecked(false);
    EXPECT_FALSE(f.btnOk->isEnabled());
    f.Check1[0]->setChecked(true);
    // Place 3 was ticked and cleared before, so no autostart entry may appear: what counts is the
    // state of the boxes at the click.
    f.btnOk->click();
    EXPECT_TRUE(QFile::exists(casa.casa.file(QStringLiteral("Desktop/Lega.desktop"))));
    EXPECT_FALSE(QFile::exists(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                               + QStringLiteral("/autostart/Lega.desktop")));
    // One message for the whole run, already recorded here because click() calls its slots
    // directly.
    ASSERT_EQ(ui.boxes().size(), 1);
}
