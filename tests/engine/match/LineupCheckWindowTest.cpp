/*
 * Checks the rules that judge a side's starters and bench, then the window that lists the sides
 * found at fault. The first test feeds a table of cases to ValutaRegolePanchina, which answers
 * through three flags. The second opens the window once per button and drives it from a timer
 * queued beforehand, because mostra gives its answer only after a button is pressed.
 */
#include "common/WindowPlacement.h"
#include "engine/match/LineupCheck.h"
#include "engine/match/gui/frmCheckFormazioni.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/support/TempDir.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace qvr;

TEST(RegolePanchina, StartersBenchAndDeclaredNumbers)
{
    struct Caso
    {
        const char *nome;
        std::array<qint16, 4> limiti;
        // Counts only when one of the four limits is -1. With {1, 2, 2, 2} the bench needs 1+2+2+2
        // = 7 and the 9 is ignored; with {1, -1, 2, 2} it needs 9, so 8 is short. If this is -1
        // too, even an empty bench is long enough.
        qint16 totale;
        // With dichiarati at 0, ten starters are incomplete. With 9 declared, fielding 9 raises
        // inferiorita alone and fielding 10 raises incompleta alone.
        int titolari, panchina, dichiarati;
        bool incompleta, inferiorita, corta;
    };
    const Caso casi[] = {
        {"full side, ten starters", {1, 2, 2, 2}, 9, 10, 7, 0, true, false, false},
        {"full side, twelve starters", {1, 2, 2, 2}, 9, 12, 7, 11, false, false, false},
        {"per-role limits add up to 7: 6 is short", {1, 2, 2, 2}, 9, 11, 6, 0, false, false, true},
        {"per-role limits add up to 7: 7 is enough", {1, 2, 2, 2}, 9, 11, 7, 0, false, false, false},
        {"one role without limit: the total counts", {1, -1, 2, 2}, 9, 11, 8, 0, false, false, true},
        {"no limit at all", {-1, 2, 2, 2}, -1, 11, 0, 0, false, false, false},
        {"declared 9, fielding 9", {1, 2, 2, 2}, 9, 9, 7, 9, false, true, false},
        {"declared 9, fielding 10", {1, 2, 2, 2}, 9, 10, 7, 9, true, false, false},
    };
    for (const Caso &c : casi) {
        bool incompleta = false;
        bool inferiorita = false;
        bool corta = false;
        ValutaRegolePanchina(c.limiti.data(), c.totale, c.titolari, c.panchina, c.dichiarati, incompleta, inferiorita,
                             corta);
        EXPECT_EQ(incompleta, c.incompleta) << c.nome;
        EXPECT_EQ(inferiorita, c.inferiorita) << c.nome;
        EXPECT_EQ(corta, c.corta) << c.nome;
    }
}

TEST(frmCheckFormazioni, ListsAndAnswers)
{
    test::TempDir dir;
    SmartDialogs smart(dir.path(), [] { return QString(); });
    ui::ScriptedUi ui;
    FinestraControlloFormazioniQt finestra(smart, ui);
    for (const char *pulsante : {"btnOk", "btnAnnulla"}) {
        QStringList errori;
        QStringList nota;
        bool listaAvvisiAttiva = true;
        // Has to be queued before mostra, whose event loop runs it. Capturing by reference works
        // because the locals outlive that call.
        QTimer::singleShot(0, [&] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                // topLevelWidgets lists hidden windows as well, hence the visibility test.
                if (w->objectName() != u"frmCheckFormazioni" || !w->isVisible())
                    continue;
                EXPECT_EQ(w->windowTitle(), QStringLiteral("Controllo formazioni"));
                auto *lstE = w->findChild<QListWidget *>(QStringLiteral("lstE"));
                for (int i = 0; i < lstE->count(); ++i)
                    errori << lstE->item(i)->text();
                listaAvvisiAttiva = w->findChild<QListWidget *>(QStringLiteral("lstA"))->isEnabled();
                nota << w->findChild<QLabel *>(QStringLiteral("lblNota1"))->text();
                // Esc does not leave it.
                QTest::keyClick(w, Qt::Key_Escape);
                EXPECT_TRUE(w->isVisible());
                QTest::mouseClick(w->findChild<QPushButton *>(QLatin1String(pulsante)), Qt::LeftButton);
            }
        });
        const bool risposta = finestra.mostra({QStringLiteral("Aquile"), QStringLiteral("Briganti [inferiorità]")}, {},
                                              QString::fromUtf16(kNotaErroriFormazioni));
        // QByteArray compares the text; two char pointers would compare addresses.
        EXPECT_EQ(risposta, QByteArray(pulsante) == "btnOk");
        EXPECT_EQ(errori, QStringList({QStringLiteral("Aquile"), QStringLiteral("Briganti [inferiorità]")}));
        // The list of warnings passed in was empty. The flag starts as true, so a timer that never
        // found the window fails here.
        EXPECT_FALSE(listaAvvisiAttiva);
        // A list instead of a string: it also shows that exactly one window was visited.
        EXPECT_EQ(nota, QStringList({QString::fromUtf16(kNotaErroriFormazioni)}));
    }
}
