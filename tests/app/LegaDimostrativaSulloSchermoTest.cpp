// The demonstration league in the main window at 1280x800 and 1024x768, as a new user reads it
// on the screen: the team window's line-up with the season's own names. What is read is what the
// views draw inside their viewports.
#include "app/gui/WindowManager.h"
#include "app/gui/frmQVR2000.h"
#include "common/gui/ImageCombo.h"
#include "common/gui/VistaFinestra.h"
#include "platform/grid/gui/GridView.h"
#include "tests/app/ContestoStagione.h"
#include "tests/app/ControlliLeggibili.h"
#include "tests/app/SessioniStagione.h"
#include "tests/support/CelleLette.h"
#include "tests/support/FotoSchermo.h"
#include "tests/support/TestiDisegnati.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <gtest/gtest.h>

using namespace qvr;

namespace {

class LegaDimostrativa
    : public ::testing::TestWithParam<QSize>
    , public test::SessioniStagione
{
protected:
    LegaDimostrativa()
        : SessioniStagione(test::ContestoDimostrativa)
    {
    }

    // The main window on the demonstration league, as large as the screen.
    void apriSulloSchermo()
    {
        apri();
        finestra->resize(GetParam());
        QApplication::processEvents();
    }
    // Keeps a picture of `w` for a person to look at, named after the screen too.
    void fotografa(QWidget *w, const QString &nome) const
    {
        test::TieniFoto(w, QStringLiteral("%1-%2x%3").arg(nome).arg(GetParam().width()).arg(GetParam().height()));
    }
};

bool mostraScheda(QWidget *finestra, const QString &scheda)
{
    for (QTabWidget *t : finestra->findChildren<QTabWidget *>())
        for (int i = 0; i < t->count(); ++i)
            if (test::TestoMostrato(t->tabText(i)) == scheda) {
                t->setCurrentIndex(i);
                QApplication::processEvents();
                return true;
            }
    return false;
}

// The players of a line-up grid that do not read whole beside the first columns, scrolling it
// down only, and every other text of it that does not read whole, nor as its beginning ending in
// "…" with its tip, where the user scrolls to it.
QStringList nonLetti(grid::GridView *vista)
{
    QStringList difetti = test::TestiNonLetti(vista, test::Accorciati::ConSuggerimento);
    const test::CelleLette prima = test::LeggiCelle(vista, false);
    const grid::Grid &g = vista->grid();
    for (int r = 1; r <= g.MaxRows(); ++r)
        if (const QString nome = g.GetText(2, r); !nome.isEmpty() && prima.celle.value({2, r}) != nome)
            difetti << QStringLiteral("%1 row %2: «%3» for «%4»")
                           .arg(vista->objectName())
                           .arg(r)
                           .arg(prima.celle.value({2, r}), nome);
    return difetti;
}

} // namespace

// Squadre > Squadra, tab "Formazione", each team of the league in turn, the best and the typical
// eleven: every player with his club, names of ordinary length all, reads whole on the first
// page of the starters and of the reserves; the grades and the owners read whole where the
// user scrolls to them.
TEST_P(LegaDimostrativa, TheTeamWindowsLineUpReadsEveryPlayerWhole)
{
    apriSulloSchermo();
    ASSERT_TRUE(finestra->EseguiComando(QStringLiteral("ID_Squadra")));
    QApplication::processEvents();
    VistaFinestra *squadra = vista(tipo_vista::Squadra);
    ASSERT_TRUE(squadra);
    ASSERT_TRUE(mostraScheda(squadra, QStringLiteral("Formazione")));
    auto *squadre = squadra->findChild<ImageCombo *>(QStringLiteral("cmbI"));
    ASSERT_TRUE(squadre);
    ASSERT_GT(squadre->count(), 1);
    for (int i = 0; i < squadre->count(); ++i)
        for (const char *scelta : {"optFrmBest", "optFrmTipica"}) {
            SCOPED_TRACE(squadre->itemText(i).toStdString() + " " + scelta);
            squadre->setCurrentIndex(i);
            squadra->findChild<QPushButton *>(QStringLiteral("btnPassa"))->click();
            squadra->findChild<QRadioButton *>(QString::fromLatin1(scelta))->setChecked(true);
            QApplication::processEvents();
            for (const char *nome : {"grdTit", "grdRis"}) {
                auto *griglia = squadra->findChild<grid::GridView *>(QString::fromLatin1(nome));
                ASSERT_TRUE(griglia);
                ASSERT_GT(griglia->grid().MaxRows(), 0);
                const QStringList difetti = nonLetti(griglia);
                EXPECT_TRUE(difetti.isEmpty()) << qPrintable(difetti.join(u'\n'));
            }
            if (i == 0 && std::string(scelta) == "optFrmBest")
                fotografa(squadra->parentWidget(), QStringLiteral("squadra-formazione"));
        }
}

INSTANTIATE_TEST_SUITE_P(Schermi, LegaDimostrativa, ::testing::Values(QSize(1280, 800), QSize(1024, 768)),
                         [](const ::testing::TestParamInfo<QSize> &info) {
                             return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height());
                         });
