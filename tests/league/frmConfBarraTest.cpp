// The bar configuration: its boxes and speed from the options, the preview built from the
// boxes as they stand, OK storing the choices and Annulla leaving them.
#include "common/WindowPlacement.h"
#include "common/settings/Opzioni.h"
#include "league/gui/frmConfBarra.h"
#include "tests/support/TempDir.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace qvr;

namespace {

class frmConfBarraTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        opzioni.BarraSq = true;
        opzioni.BarraAbbre = false;
        opzioni.BarraPres = false;
        opzioni.BarraTot = opzioni.BarraMax = opzioni.BarraNGioc = opzioni.BarraRuoli = true;
        opzioni.BarraSpeed = 3;
    }
    test::TempDir cartella;
    SmartDialogs smart{cartella.path(), [] { return QString(); }};
    Opzioni opzioni;
};

TEST_F(frmConfBarraTest, LeCaselleCompongonoLAnteprima)
{
    frmConfBarra d(opzioni, nullptr, smart);
    EXPECT_TRUE(d.chkSq->isChecked());
    EXPECT_FALSE(d.chkPres->isChecked());
    EXPECT_EQ(d.cmbSpeed->count(), 10);
    EXPECT_EQ(d.cmbSpeed->currentText(), QStringLiteral("3"));
    EXPECT_EQ(d.intervalloAnteprima(), 400);
    EXPECT_TRUE(d.ComponiAnteprima().startsWith(QStringLiteral("Atletico Mandorlo T:240 M:229 NG:12 <PDCA> --- ")));

    d.chkAbbre->setChecked(true);
    d.chkPres->setChecked(true);
    d.chkRuoli->setChecked(false);
    EXPECT_TRUE(d.ComponiAnteprima().startsWith(QStringLiteral("Atl (Mario Rossi) T:240 M:229 NG:12 --- ")));
    // Without the name the abbreviation means nothing and its box is off.
    d.chkSq->setChecked(false);
    EXPECT_FALSE(d.chkAbbre->isEnabled());
    for (QCheckBox *c : {d.chkPres, d.chkTot, d.chkMax, d.chkNGioc})
        c->setChecked(false);
    EXPECT_EQ(d.ComponiAnteprima(), QStringLiteral(" ---  ---  --- "));

    // Every tick shows the text one character further on.
    d.chkSq->setChecked(true);
    const QString testo = d.ComponiAnteprima();
    d.AvanzaAnteprima();
    d.AvanzaAnteprima();
    EXPECT_EQ(d.pnlBarra->text(), testo.mid(1) + testo.left(1));
    d.cmbSpeed->setCurrentIndex(9);
    EXPECT_EQ(d.intervalloAnteprima(), 50);
}

TEST_F(frmConfBarraTest, OkSalvaAnnullaLascia)
{
    {
        frmConfBarra d(opzioni, nullptr, smart);
        d.chkPres->setChecked(true);
        d.cmbSpeed->setCurrentIndex(9);
        d.btnAnnulla->click();
    }
    EXPECT_FALSE(opzioni.BarraPres);
    EXPECT_EQ(opzioni.BarraSpeed, 3);
    {
        frmConfBarra d(opzioni, nullptr, smart);
        d.chkPres->setChecked(true);
        d.chkTot->setChecked(false);
        d.cmbSpeed->setCurrentIndex(9);
        d.btnOk->click();
    }
    EXPECT_TRUE(opzioni.BarraPres);
    EXPECT_FALSE(opzioni.BarraTot);
    EXPECT_EQ(opzioni.BarraSpeed, 10);
    // A speed out of range from a hand-edited file opens as 5.
    opzioni.BarraSpeed = 42;
    frmConfBarra d(opzioni, nullptr, smart);
    EXPECT_EQ(d.cmbSpeed->currentText(), QStringLiteral("5"));
}

} // namespace
