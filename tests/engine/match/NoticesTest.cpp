/*
 * Runs a level head-to-head match through extra time and penalties and checks what the notice
 * windows show. Calcola builds the same match each time and varies only the penalty and draw
 * options and the receiver of the notices. Avvisi stands in as that receiver: before each window
 * opens it queues a callback that records the texts and presses OK, so the calculation can go on.
 * The last checks repeat the calculation with no receiver and expect the same goals.
 */
#include "common/WindowPlacement.h"
#include "engine/match/HeadToHead.h"
#include "engine/match/gui/MatchNotices.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/support/TempDir.h"
#include "MatchTestSupport.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace qvr;
using namespace qvr::test;

namespace {

// Records what each notice showed, then presses its OK.
class Avvisi : public AvvisiIncontroFinestre
{
public:
    using AvvisiIncontroFinestre::AvvisiIncontroFinestre;
    // One entry per window, in the order shown; spareggi gets one only from a window that has the
    // tie-break label, so it can be shorter than the other two.
    QStringList mostrate;
    QStringList spareggi;
    QStringList golCasa;

    void mostraSupplementari(const FoglioSupplementari &foglio) override
    {
        // Before the base call, which opens the window and waits for its OK; queued afterwards,
        // the click would come too late.
        premiOk(QStringLiteral("frmSupple"));
        AvvisiIncontroFinestre::mostraSupplementari(foglio);
    }
    void mostraRigori(const FoglioRigori &foglio) override
    {
        premiOk(QStringLiteral("frmRigori"));
        AvvisiIncontroFinestre::mostraRigori(foglio);
    }

private:
    void premiOk(const QString &nome)
    {
        // The name is copied because the callback runs after premiOk has returned.
        QTimer::singleShot(0, [this, nome] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                if (w->objectName() != nome || !w->isVisible())
                    continue;
                mostrate.append(w->windowTitle());
                if (auto *l = w->findChild<QLabel *>(QStringLiteral("lblSpareggio")))
                    spareggi.append(l->isVisible() ? l->text() : QString());
                // All texts are read before the click below closes the window.
                golCasa.append(w->findChild<QLabel *>(QStringLiteral("lblGolCasa"))->text());
                if (nome == u"frmRigori") {
                    // The scored marks follow the kicks and cannot be changed.
                    auto *grd = w->findChild<QTableWidget *>(QStringLiteral("grdCasa"));
                    EXPECT_EQ(grd->item(0, 2)->checkState(), Qt::Checked);
                    EXPECT_FALSE(grd->item(0, 2)->flags() & Qt::ItemIsUserCheckable);
                }
                QTest::mouseClick(w->findChild<QPushButton *>(QStringLiteral("btnOk")), Qt::LeftButton);
            }
        });
    }
};

// Both sides are eleven grades of 6, 66 in all, the lower edge of the first goal band, so they
// finish level and extra time follows. The ids differ (1 to 11 and 101 to 111) to keep the players
// apart. A null avvisi means no windows.
EsitoScontroDiretto Calcola(bool rigori, bool sorteggia, AvvisiIncontro *avvisi)
{
    const cCompetizione c = Competizione();
    TabelleCompetizione tab;
    tab.gol = FasceGolStandard();
    tab.golSupple = {Fascia(18, 20, 1), Fascia(21, 30, 2)};
    ParametriScontroDiretto p;
    // Only the address is kept, so tab has to live until the calculation is done.
    p.tabelle = &tab;
    p.idLega = 5;
    p.votoDufficioTS = 6;
    p.girone.Supplementari = true;
    p.girone.Rigori = rigori;
    p.girone.Sorteggia = sorteggia;
    DatiIncontroCalcolo incontro;
    incontro.ID = 9;
    incontro.IDTipo = PartitaSecca;
    incontro.NomeCasa = QStringLiteral("Casa");
    incontro.NomeFuori = QStringLiteral("Fuori");
    std::array<ProposteLato, 2> proposte;
    EsitoScontroDiretto esito;
    CalcolaScontroDiretto(c, Undici(1, 6), Undici(101, 6), incontro, p, proposte, esito, avvisi);
    return esito;
}

} // namespace

TEST(AvvisiIncontro, NoticesShowTheSheetsAndChangeNothing)
{
    test::TempDir dir;
    SmartDialogs smart(dir.path(), [] { return QString(); });
    ui::ScriptedUi ui;

    // Extra time only.
    Avvisi soloSupplementari(smart, ui);
    const EsitoScontroDiretto a = Calcola(false, false, &soloSupplementari);
    EXPECT_EQ(soloSupplementari.mostrate, QStringList({QStringLiteral("Calcolo supplementari")}));
    // The value of the first extra-time band, 18 to 20.
    EXPECT_EQ(soloSupplementari.golCasa, QStringList({QStringLiteral("+1")}));

    // Extra time, then penalties decided by lot: the tie-break line is shown.
    Avvisi entrambi(smart, ui);
    const EsitoScontroDiretto b = Calcola(true, true, &entrambi);
    EXPECT_EQ(entrambi.mostrate,
              QStringList({QStringLiteral("Calcolo supplementari"), QStringLiteral("Calcolo calci di rigore")}));
    // Two windows were shown but only the penalties one has the label.
    ASSERT_EQ(entrambi.spareggi.size(), 1);
    EXPECT_TRUE(entrambi.spareggi[0].endsWith(QStringLiteral(" vince grazie al sorteggio.")));

    // Penalties decided by the kicks (none by lot): the line stays hidden.
    Avvisi senzaSorteggio(smart, ui);
    Calcola(true, false, &senzaSorteggio);
    ASSERT_EQ(senzaSorteggio.spareggi.size(), 1);
    // premiOk records an empty string for a hidden label, whatever text it holds.
    EXPECT_EQ(senzaSorteggio.spareggi[0], QString());

    // Without notices the goals are the same.
    const EsitoScontroDiretto c = Calcola(true, true, nullptr);
    // Comparable even though a draw decides: it depends on the league and match ids, which Calcola
    // keeps at 5 and 9.
    EXPECT_EQ(c.lati[Casa].Gol, b.lati[Casa].Gol);
    EXPECT_EQ(c.lati[Fuori].Gol, b.lati[Fuori].Gol);
    EXPECT_EQ(a.lati[Casa].Gol, Calcola(false, false, nullptr).lati[Casa].Gol);
}
