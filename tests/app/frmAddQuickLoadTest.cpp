/*
 * Clicks through the offer to start the quick loader automatically and checks what is left on
 * disk. Offerta builds a context inside a temporary folder and replaces the two outward steps of
 * the dialog, the choice of the autostart folder and the launch of the loader, so the user's
 * session is not touched.
 */
#include "app/CollegamentoDesktop.h"
#include "app/ContestoApplicazione.h"
#include "app/gui/frmAddQuickLoad.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace qvr;

namespace {

struct Offerta
{
    Offerta()
    {
        ContestoApplicazione::Impostazioni imp;
        imp.cartellaProgramma = dir.file(QStringLiteral("Programmi/Quorvane 2006"));
        imp.fileChiaveUtente = dir.file(QStringLiteral("chiave"));
        contesto = std::make_unique<ContestoApplicazione>(ui, imp);
    }
    void mostra(bool accetta)
    {
        // Each call makes a new dialog. The replacements must be in place before the click, which
        // runs the whole action on a dialog that is never shown.
        frmAddQuickLoad f(*contesto);
        f.cartellaAvvioAutomatico = [this] { return dir.file(QStringLiteral("autostart")); };
        // Records the path and reports success without starting a process.
        f.avviaLoader = [this](const QString &p) {
            avviati << p;
            return true;
        };
        f.findChild<QPushButton *>(accetta ? QStringLiteral("btnOk") : QStringLiteral("btnAnnulla"))->click();
    }
    QString voce() const
    {
        return dir.file(QStringLiteral("autostart/Quorvane 2006 - Vantor Edition Quick Loader.desktop"));
    }
    // Declared first, so the folder is destroyed last, after the context that works in it.
    test::TempDir dir;
    ui::ScriptedUi ui;
    std::unique_ptr<ContestoApplicazione> contesto;
    QStringList avviati;
};

} // namespace

TEST(frmAddQuickLoad, AcceptingMakesOneAutostartEntryAndStartsTheLoader)
{
    Offerta o;
    o.mostra(true);
    o.mostra(true); // after a second installation: the same entry again
    ASSERT_TRUE(QFile::exists(o.voce()));
    EXPECT_EQ(QDir(o.dir.file(QStringLiteral("autostart"))).entryList(QDir::Files).size(), 1);
    const QString testo = QString::fromUtf8(o.dir.read(QStringLiteral("autostart/Quorvane 2006 - Vantor Edition Quick Loader.desktop")));
    // A program folder with blanks is quoted on the Exec line.
    EXPECT_TRUE(testo.contains(QStringLiteral("Exec=\"") + o.dir.file(QStringLiteral("Programmi/Quorvane 2006/qvrload")) + u'"'))
        << qPrintable(testo);
    // Its icon is the program's picture, which the desktop can show.
    EXPECT_TRUE(testo.contains(QStringLiteral("\nIcon=") + o.dir.file(QStringLiteral("Programmi/Quorvane 2006/qvr.svg")) + u'\n'))
        << qPrintable(testo);
    // Each acceptance starts the loader, though the entry was written to the same file both times.
    EXPECT_EQ(o.avviati.size(), 2);
}

TEST(frmAddQuickLoad, RefusingMakesNothing)
{
    Offerta o;
    o.mostra(false);
    EXPECT_FALSE(QFile::exists(o.voce()));
    EXPECT_TRUE(o.avviati.isEmpty());
}

TEST(CollegamentoDesktop, AnEntryNeedsAPathAndATarget)
{
    // Neither an empty description nor one with a file but no target is accepted, so both parts
    // are required.
    EXPECT_FALSE(CreaCollegamento({}));
    CollegamentoDesktop c;
    c.file = QStringLiteral("/tmp/x.desktop");
    EXPECT_FALSE(CreaCollegamento(c));
}
