// The demonstration league in the main window at 1280x800 and 1024x768, as a new user reads it
// on the screen: the team window's line-up with the season's own names, and the register tiled
// beside the standings with one of its players renamed to 60 characters. What is read is what
// the views draw inside their viewports.
#include "app/gui/WindowManager.h"
#include "app/gui/frmQVR2000.h"
#include "common/gui/ImageCombo.h"
#include "common/gui/VistaFinestra.h"
#include "db/core/LeagueDb.h"
#include "matchday/gui/frmRegvoti.h"
#include "matchday/register/TestiRegistro.h"
#include "platform/dao/Recordset.h"
#include "platform/grid/gui/GridView.h"
#include "platform/ui/gui/ProgramStyle.h"
#include "tests/app/ContestoStagione.h"
#include "tests/app/ControlliLeggibili.h"
#include "tests/app/SessioniStagione.h"
#include "tests/support/CelleLette.h"
#include "tests/support/FotoSchermo.h"
#include "tests/support/TestiDisegnati.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolTip>

#include <gtest/gtest.h>

using namespace qvr;

namespace {

const QString kGiocatore = QStringLiteral("Baretti Alessandro Maria Giovanni Battista Pellegrino Da Ros");
const QString kSquadra = QStringLiteral("Sporting Piazza");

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
    // The first team's first player, of 60 characters; the fifth team "Sporting Piazza".
    void rinomina()
    {
        LeagueDb &db = contesto->lega;
        QList<qint32> squadre;
        dao::Recordset rs = db.leagueHandle().OpenRecordset(QStringLiteral("SELECT ID FROM Fantasquadra ORDER BY ID;"),
                                                            dao::dbOpenForwardOnly);
        for (; !rs.Eof(); rs.MoveNext())
            squadre << rs[0].Value().toInt();
        rs.Close();
        ASSERT_GE(squadre.size(), 5);
        db.leagueHandle().Execute(
            QStringLiteral("UPDATE Fantasquadra SET Nome = '%1' WHERE ID = %2;").arg(kSquadra).arg(squadre[4]));
        dao::Recordset rosa = db.leagueHandle().OpenRecordset(
            QStringLiteral("SELECT IDGiocatore FROM Tesserato WHERE IDSquadra = %1 ORDER BY ID;").arg(squadre[0]),
            dao::dbOpenForwardOnly);
        ASSERT_FALSE(rosa.Eof());
        const qint32 giocatore = rosa[0].Value().toInt();
        rosa.Close();
        db.archiveHandle().Execute(
            QStringLiteral("UPDATE GiocatoreA SET Nome = '%1' WHERE ID = %2;").arg(kGiocatore).arg(giocatore));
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

// The register on the league's teams tiled beside the standings, one above the other and side
// by side, its first team's first player renamed to 60 characters: beside him the grades of
// three matchdays at least stand whole in sight, his name reads whole or as its beginning ending
// in "…" with his whole name as tip, and the other players read whole; the team list shows
// "Sporting Piazza" whole, and the source list its newspaper whole or as its beginning ending in
// "…" with its tip.
TEST_P(LegaDimostrativa, TheRegisterTiledKeepsThreeMatchdaysInSightBesideALongPlayer)
{
    apriSulloSchermo();
    rinomina();
    contesto->opzioni.AutoSempreAttivo = true;
    contesto->opzioni.RegistroVotiInziaCon = 1;
    for (const char *comando : {"id_ClassificaTestuale", "id_StatisticheRegistrovoti"})
        ASSERT_TRUE(finestra->EseguiComando(QString::fromLatin1(comando)));
    QApplication::processEvents();
    auto *registro = dynamic_cast<frmRegvoti *>(vista(tipo_vista::RegVoti));
    ASSERT_TRUE(registro);
    grid::GridView *griglia = registro->griglia();
    const grid::Grid &g = griglia->grid();
    auto *squadre = registro->findChild<ImageCombo *>(QStringLiteral("cmbI"));
    auto *fonti = registro->findChild<QComboBox *>(QStringLiteral("cmbQuot"));
    ASSERT_TRUE(squadre && fonti);
    for (const char *comando : {"id_Affiancainorizzontale", "id_Affiancainverticale"}) {
        SCOPED_TRACE(comando);
        ASSERT_TRUE(finestra->EseguiComando(QString::fromLatin1(comando)));
        squadre->setCurrentIndex(0);
        emit squadre->activated(0);
        QApplication::processEvents();
        ASSERT_EQ(g.GetText(0, 1), kGiocatore);
        int giornate = 0;
        for (int c = 2; c <= g.MaxCols() - registro::kColonneStatisticheTotali; ++c)
            if (griglia->columnViewportPosition(c - 1) >= 0
                && griglia->columnViewportPosition(c - 1) + griglia->columnWidth(c - 1) <= griglia->viewport()->width())
                ++giornate;
        EXPECT_GE(giornate, 3) << "frame " << registro->parentWidget()->width() << " px";
        const test::CelleLette lette = test::LeggiCelle(griglia, false);
        const QString lungo = lette.righe.value(1);
        if (lungo != kGiocatore) {
            EXPECT_TRUE(lungo.size() > 1 && test::InteroOInizio(lungo, kGiocatore)) << qPrintable(lungo);
            EXPECT_TRUE(griglia->showTipAt(0, 1, griglia->mapToGlobal(QPoint(1, 1))));
            EXPECT_EQ(QToolTip::text(), kGiocatore);
        }
        for (int r = 2; r <= registro->lstIDWidget()->count(); ++r)
            EXPECT_EQ(lette.righe.value(r), g.GetText(0, r)) << "row " << r;
        fotografa(registro->parentWidget(), QStringLiteral("registro-") + QString::fromLatin1(comando).mid(3));

        squadre->setCurrentIndex(squadre->findText(kSquadra, Qt::MatchEndsWith));
        QApplication::processEvents();
        ASSERT_EQ(squadre->currentText().trimmed(), kSquadra);
        for (QComboBox *lista : {static_cast<QComboBox *>(squadre), fonti}) {
            const QString letto = test::NonLettoIntero(lista, lista->currentText().trimmed());
            EXPECT_TRUE(letto.isEmpty()) << qPrintable(letto);
        }
        EXPECT_EQ(ui::comboShownText(*squadre).trimmed(), kSquadra);
    }
}

INSTANTIATE_TEST_SUITE_P(Schermi, LegaDimostrativa, ::testing::Values(QSize(1280, 800), QSize(1024, 768)),
                         [](const ::testing::TestParamInfo<QSize> &info) {
                             return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height());
                         });
