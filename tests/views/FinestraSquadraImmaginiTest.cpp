// The pictures page inside the team window on the season: loaded with the team, on a team
// change and by the reload of a restored window, and adding a picture in a window that
// remembers no placement.
#include "common/gui/ImageCombo.h"
#include "common/gui/frmNome.h"
#include "tests/league/ModalHelpers.h"
#include "tests/support/TempDir.h"
#include "tests/views/FinestraClassificaSupport.h"
#include "views/gui/SchedaImmaginiSquadra.h"
#include "views/gui/frmSquadra.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <memory>

namespace qvr::test {

namespace {

class FinestraSquadraImmagini : public ::testing::Test
{
protected:
    FinestraSquadraImmagini() { ImmaginiStagione::riempi(stagione.db(), stagione.squadre.squadre); }

    frmSquadra &apri(bool nuova)
    {
        finestra = std::make_unique<frmSquadra>(servizi, AmbienteSquadra{stagione.db(), stagione.f.competizioni});
        finestra->setTag(QStringLiteral("4"));
        finestra->show();
        if (nuova)
            finestra->txtStart()->setText(QStringLiteral("**** VAI ****"));
        // The page has no meta-object of its own: found by name.
        pagina = dynamic_cast<SchedaImmaginiSquadra *>(
            finestra->findChild<QWidget *>(QStringLiteral("SchedaImmaginiSquadra")));
        EXPECT_NE(pagina, nullptr);
        return *finestra;
    }
    QString didascalia(int k)
    {
        auto *l = pagina->findChild<QLabel *>(QStringLiteral("lblImg%1").arg(k));
        return l ? l->text() : QString();
    }

    Season stagione;
    ServiziDiProva servizi;
    TempDir file;
    std::unique_ptr<frmSquadra> finestra;
    SchedaImmaginiSquadra *pagina = nullptr;
};

} // namespace

TEST_F(FinestraSquadraImmagini, ThePageFollowsTheTeamLoaded)
{
    frmSquadra &f = apri(true);
    EXPECT_EQ(f.sstb2->tabText(f.sstb2->indexOf(pagina)), QStringLiteral("&Immagini"));
    EXPECT_FALSE(pagina->btnAddImmagine()->isEnabled());
    QTest::mouseClick(f.btnPassa, Qt::LeftButton);
    EXPECT_EQ(pagina->numeroSlot(), ImmaginiStagione::kPrimaSquadra);
    EXPECT_EQ(didascalia(1), ImmaginiStagione::didascalie()[0]);
    EXPECT_TRUE(pagina->btnAddImmagine()->isEnabled());
    f.cmbI->setCurrentIndex(1);
    QTest::mouseClick(f.btnPassa, Qt::LeftButton);
    EXPECT_EQ(pagina->numeroSlot(), ImmaginiStagione::kSecondaSquadra);
    f.cmbI->setCurrentIndex(2);
    QTest::mouseClick(f.btnPassa, Qt::LeftButton);
    EXPECT_EQ(pagina->numeroSlot(), 0);

    // A picture added in a window that remembers no placement, named after the team shown.
    QImage disegno(QSize(40, 20), QImage::Format_RGB32);
    disegno.fill(Qt::magenta);
    const QString percorso = file.file(QStringLiteral("nuova.bmp"));
    ASSERT_TRUE(disegno.save(percorso));
    stagione.f.ui.queueFile(percorso);
    quandoAppare<frmNome>([](frmNome &n) {
        n.txt()->setText(QStringLiteral("Festa"));
        clic(n, "btnOk");
    });
    clic(*pagina, "btnAddImmagine");
    EXPECT_EQ(pagina->numeroSlot(), 1);
    EXPECT_EQ(didascalia(1), QStringLiteral("Festa"));
}

TEST_F(FinestraSquadraImmagini, ARestoredWindowShowsThePicturesAndAddsOnlyAfterItsFirstLoad)
{
    frmSquadra &f = apri(false);
    f.chkLockEvents()->setChecked(true);
    const QString chiave = QStringLiteral("L") + QString::number(stagione.squadre.squadre[0]);
    f.cmbI->aggiungiVoce(Season::lega().squadre[0], chiave, chiave);
    f.cmbI->setCurrentIndex(0);
    f.ReloadDati();
    f.chkLockEvents()->setChecked(false);
    EXPECT_EQ(pagina->numeroSlot(), ImmaginiStagione::kPrimaSquadra);
    EXPECT_FALSE(pagina->btnAddImmagine()->isEnabled());
    // The next refresh of every view is the first full load.
    f.txtReStart()->setText(QStringLiteral("0.5"));
    EXPECT_TRUE(pagina->btnAddImmagine()->isEnabled());
}

} // namespace qvr::test
