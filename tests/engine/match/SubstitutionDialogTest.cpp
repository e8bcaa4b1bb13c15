/*
 * Checks the rules for a side's choice of substitutes, first as a plain function over rows and
 * then through the dialog that shows those rows. Both tests build their rows with one helper, from
 * a string of role letters and a string of ticks. The dialog test follows one session: load the
 * rows, read the grid, have OK refuse a wrong count, correct one tick, and read the rows back
 * after OK has closed the window.
 */
#include "common/WindowPlacement.h"
#include "engine/match/SubstitutionChoice.h"
#include "engine/match/gui/frmSelSost.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/support/TempDir.h"

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace qvr;

namespace {

// Makes one row per role letter; an x at the same index ticks it and any other character leaves it
// unticked. The tick string must be at least as long as the role string, because it is indexed by
// role position.
ProposteLato Lista(const QString &ruoli, const QString &tick)
{
    ProposteLato lista;
    for (int i = 0; i < ruoli.size(); ++i) {
        SostituzioneProposta p;
        p.Ruolo = ruoli.mid(i, 1);
        p.Entra = QStringLiteral("Entra %1").arg(i + 1);
        p.Esce = QStringLiteral("Esce %1").arg(i + 1);
        p.Voto = 6.5;
        p.Tot = 7.25;
        p.Sel = tick[i] == u'x';
        // A distinct value for each row, so a test can tell that a row came back as itself: the
        // fourth row gets 23.
        p.RigaEntra = static_cast<qint16>(20 + i);
        lista.append(p);
    }
    return lista;
}

const QString kInizio = QStringLiteral("Le sostituzioni non sono selezionate correttamente: \r");
const QString kPortiere = QStringLiteral(" - La sostituzione del portiere è obbligatoria.\r");
const QString kOrdine =
    QStringLiteral(" - Non è possibile far entrare la seconda riserva di un ruolo se non entra anche la prima.\r");

} // namespace

TEST(SceltaSostituzioni, RulesAndTheirMessage)
{
    // An empty messaggio stands for an accepted choice, since the check's empty optional is turned
    // into an empty string before comparing.
    struct Caso { const char *ruoli; const char *tick; int richieste; QString messaggio; };
    // Broken rules add up behind a single heading, the goalkeeper line before the count. In PDCAA
    // with .xxxx four ticks exceed 3 and the goalkeeper is unticked, so both lines appear; in PDCA
    // with .xxx the count is right and only the goalkeeper line does.
    const Caso casi[] = {
        {"PDCA", "xxx.", 3, QString()},
        {"PDCA", "xx..", 3, kInizio + QStringLiteral(" - Hai selezionato meno di 3 sostituti.\r")},
        {"PDCA", ".xxx", 3, kInizio + kPortiere},
        {"PDCAA", ".xxxx", 3, kInizio + kPortiere + QStringLiteral(" - Hai selezionato più di 3 sostituti.\r")},
        {"PDD", "x.x", 2, kInizio + kOrdine},
        {"DDC", ".xx", 2, QStringLiteral("%1 - Non è possibile far entrare la seconda riserva di un ruolo se non "
                                         "entra anche la prima.\r").arg(kInizio)},
        {"DCA", "..x", 1, QString()},     // no goalkeeper row, no goalkeeper rule
        {"DDC", "xx.", 2, QString()},
    };
    for (const Caso &c : casi) {
        const auto esito = VerificaSceltaSostituzioni(Lista(QString::fromLatin1(c.ruoli), QString::fromLatin1(c.tick)),
                                                      c.richieste);
        EXPECT_EQ(esito.value_or(QString()), c.messaggio) << c.ruoli << " " << c.tick;
    }
}

TEST(frmSelSost, OkChecksTheTicksAgainstTheCompetitionsLimit)
{
    test::TempDir dir;
    SmartDialogs smart(dir.path(), [] { return QString(); });
    ui::ScriptedUi ui;
    QString idLetto;
    // The callback records the id it is asked about and answers with a limit of 3. It captures
    // idLetto by reference, so idLetto is declared before the box and outlives it.
    frmSelSost box(smart, ui, [&idLetto](const QString &id) {
        idLetto = id;
        return 3;
    });
    ProposteLato lista = Lista(QStringLiteral("PDCA"), QStringLiteral("xxx."));
    // Grades and scores read as the results window writes them: the decimal comma, three
    // decimals at most, no trailing zeros.
    const double voti[][2] = {{5, 6}, {6.5, 7.25}, {5.5, 6.125}, {7, -0.5}};
    for (int i = 0; i < 4; ++i) {
        lista[i].Voto = voti[i][0];
        lista[i].Tot = voti[i][1];
    }
    box.carica(lista, QStringLiteral("Real Amici"), QStringLiteral("12"), true);
    // The box must be shown first: isVisible on a child label is true only while its window is
    // visible.
    box.show();
    EXPECT_EQ(box.windowTitle(), QStringLiteral("Selezione sostituzioni"));
    EXPECT_EQ(box.findChild<QLabel *>(QStringLiteral("lblNome"))->text(), QStringLiteral("Real Amici"));
    QTableWidget *grd = box.findChild<QTableWidget *>(QStringLiteral("grdSost"));
    ASSERT_NE(grd, nullptr);
    EXPECT_EQ(grd->rowCount(), 4);
    EXPECT_EQ(grd->item(1, 1)->text(), QStringLiteral("Entra 2"));
    const char *testi[][2] = {{"5", "6"}, {"6,5", "7,25"}, {"5,5", "6,125"}, {"7", "-0,5"}};
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(grd->item(r, 3)->text(), QString::fromLatin1(testi[r][0])) << r;
        EXPECT_EQ(grd->item(r, 4)->text(), QString::fromLatin1(testi[r][1])) << r;
    }
    EXPECT_EQ(grd->item(1, 0)->foreground().color(), QColor(0, 128, 0));
    EXPECT_TRUE(grd->isColumnHidden(6));
    EXPECT_TRUE(box.findChild<QLabel *>(QStringLiteral("lblRU"))->isVisible());

    // With the goalkeeper's official reserve, two of three: three ticks are one too many.
    QTest::mouseClick(box.findChild<QPushButton *>(QStringLiteral("btnOk")), Qt::LeftButton);
    EXPECT_EQ(idLetto, QStringLiteral("12"));
    ASSERT_EQ(ui.boxes().size(), 1);
    EXPECT_EQ(ui.boxes()[0].text, kInizio + QStringLiteral(" - Hai selezionato più di 2 sostituti.\r"));
    EXPECT_EQ(ui.boxes()[0].icon, ui::Icon::Exclamation);
    EXPECT_TRUE(box.isVisible());
    // Esc does not close it: there is no cancel.
    QTest::keyClick(&box, Qt::Key_Escape);
    EXPECT_TRUE(box.isVisible());

    // Column 5 carries the tick. Clearing it in the third row leaves the goalkeeper and the
    // defender, exactly the 2 allowed, so the next OK adds no message box and closes the window.
    grd->item(2, 5)->setCheckState(Qt::Unchecked);
    QTest::mouseClick(box.findChild<QPushButton *>(QStringLiteral("btnOk")), Qt::LeftButton);
    EXPECT_EQ(ui.boxes().size(), 1);
    EXPECT_FALSE(box.isVisible());
    const ProposteLato scelta = box.righe();
    EXPECT_TRUE(scelta[0].Sel);
    EXPECT_TRUE(scelta[1].Sel);
    EXPECT_FALSE(scelta[2].Sel);
    // The unticked fourth row is still returned, with the 20 + 3 that the helper gave it.
    EXPECT_EQ(scelta[3].RigaEntra, 23);
}
