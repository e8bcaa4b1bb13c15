// The matchday's jobs with each of their writes failing in turn, as a full disk or a failing
// one fails them (tests/support/ScrittureGuaste.h), on the season fixture: the results
// window's confirmation, the recalculation, a grade import, a line-up stored. Each job ends with its error said, leaves the league's files as at
// their last commit, and is done whole once there is room again.
#include "common/WindowPlacement.h"
#include "db/archive/SerieATeams.h"
#include "db/core/LeagueDb.h"
#include "engine/grades/GradeContextFromLeague.h"
#include "matchday/archive/ImportaVoti.h"
#include "matchday/gui/frmFormazioni.h"
#include "matchday/gui/frmRicalcolo.h"
#include "matchday/gui/frmRisultati.h"
#include "tests/matchday/FormazioniStagione.h"
#include "tests/matchday/SupportoArchivio.h"
#include "tests/support/FileKrv.h"
#include "tests/support/ScrittureGuaste.h"
#include "tests/support/Season.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

using namespace qvr;
using namespace qvr::test;

namespace {

constexpr qint16 kGiornata = 13;

// The season as the program has it open (built in the child only).
class ScrittureGuasteGiornata : public ::testing::TestWithParam<ModiDiUnaProva>
{
protected:
    void SetUp() override
    {
        if (!ScrittureGuaste::nelProcesso())
            return;
        s = std::make_unique<StagioneDaGuastare>();
        posizioni = std::make_unique<SmartDialogs>(s->stagione().f.folder.path(), [] { return QString(); });
    }

    LeagueDb &db() { return s->db(); }
    Season &stagione() { return s->stagione(); }

    std::unique_ptr<StagioneDaGuastare> s;
    std::unique_ptr<SmartDialogs> posizioni;
};

// The window opens on the matchday (its first match computed and stored at once) and OK
// stores the rest and commits; when OK says it could not, the person closes it with Annulla.
TEST_P(ScrittureGuasteGiornata, TheResultsWindowsConfirmation)
{
    if (!ScrittureGuaste::nelProcesso())
        return RipetiSottoGuasto();
    // The matchday's results not stored yet, as before its first confirmation.
    db().leagueHandle().Execute(
        QStringLiteral("UPDATE Incontro SET Giocato=False WHERE GiornataDiA=%1;").arg(kGiornata));
    db().leagueHandle().Execute(QStringLiteral("DELETE FROM Tabellino WHERE IDIncontro IN (SELECT ID FROM Incontro "
                                               "WHERE GiornataDiA=%1);")
                                    .arg(kGiornata));
    s->fissa();
    LavoroDaGuastare l = s->lavoro(QStringLiteral("the confirmation of a matchday"));
    l.esegui = [this] {
        const ContestoVoti contesto = ContestoDaLega(db(), stagione().f.competizioni, false);
        frmRisultati finestra(db(), contesto, *posizioni, stagione().f.ui);
        if (!finestra.avvia(kGiornata, {}, {}, true))
            return false;
        QTimer::singleShot(0, &finestra, [&finestra] {
            finestra.findChild<QPushButton *>(QStringLiteral("btnOk"))->click();
            if (finestra.isVisible())
                finestra.findChild<QPushButton *>(QStringLiteral("btnAnnulla"))->click();
        });
        const bool confermata = finestra.mostra();
        EXPECT_EQ(db().ProfonditaTransazioni(), 0);
        return confermata;
    };
    l.passo = 14;
    l.modi = GetParam().modi;
    ProvaOgniScrittura(l);
}

// The recalculation wizard over two matchdays (the backup it offers is another job): Inizia
// runs it, OK commits; a run that could not store everything is closed with Annulla.
TEST_P(ScrittureGuasteGiornata, TheRecalculation)
{
    if (!ScrittureGuaste::nelProcesso())
        return RipetiSottoGuasto();
    db().leagueHandle().Execute(
        QStringLiteral("UPDATE Incontro SET Giocato=False, GolCasa=0, GolFuori=0 WHERE GiornataDiA=%1 AND IDTipo<>2;")
            .arg(kGiornata));
    s->fissa();
    LavoroDaGuastare l = s->lavoro(QStringLiteral("the recalculation of two matchdays"));
    l.esegui = [this] {
        const ContestoVoti contesto = ContestoDaLega(db(), stagione().f.competizioni, false);
        frmRicalcolo finestra(db(), contesto, *posizioni, stagione().f.ui, {});
        QTimer::singleShot(0, &finestra, [&finestra] {
            finestra.btnAvanti->click();
            finestra.chkFiltraGiornate->setChecked(true);
            finestra.cmbGDa->setCurrentIndex(kGiornata - 2);
            finestra.cmbGA->setCurrentIndex(kGiornata - 1);
            finestra.btnAvanti->click();
            finestra.btnAvanti->click();
            finestra.btnInizia->click();
            (finestra.btnOk->isEnabled() ? finestra.btnOk : finestra.btnAnnulla)->click();
        });
        const bool fatto = finestra.mostra();
        EXPECT_EQ(db().ProfonditaTransazioni(), 0);
        return fatto;
    };
    l.passo = 20;
    l.modi = GetParam().modi;
    ProvaOgniScrittura(l);
}

// The grade file of a matchday, with other grades than the season's, imported into the archive.
TEST_P(ScrittureGuasteGiornata, AGradeImport)
{
    if (!ScrittureGuaste::nelProcesso())
        return RipetiSottoGuasto();
    constexpr qint16 kImportata = 6;
    QStringList righe;
    for (const RigaVotiTest &r : RigheStagione(db(), kImportata))
        righe << r.testo();
    ScriviFileKrv(QDir(CartellaVoti(db())).filePath(QStringLiteral("VOTI06A.KRV")), ChiaviFileKrv::predefinite().voti,
                  righe);
    qint32 minore = 0, estera = 0, eliminata = 0;
    GetIDSquadreSpeciali(db(), minore, estera, eliminata);
    s->fissa();
    LavoroDaGuastare l = s->lavoro(QStringLiteral("a grade import"));
    l.esegui = [&, this] {
        DialoghiScritti dialoghi;
        ServiziImportaVoti servizi{dialoghi, dialoghi, dialoghi};
        bool importati = false;
        bool incompleto = false;
        const bool fatto = ImportaVotiGiornata(db(), servizi, kImportata, minore, estera, eliminata, importati,
                                               incompleto, QStringLiteral("0"));
        EXPECT_EQ(db().ProfonditaTransazioni(), 0);
        return fatto && importati;
    };
    l.passo = 8;
    l.modi = GetParam().modi;
    ProvaOgniScrittura(l);
}

// A line-up through its window: an entry emptied, eleven players put in it, OK. The window
// writes each change at once in its own level, which OK commits; the person knows it was
// stored when nothing was said.
TEST_P(ScrittureGuasteGiornata, ALineUpStored)
{
    if (!ScrittureGuaste::nelProcesso())
        return RipetiSottoGuasto();
    AmmettiModuliStagione(stagione());
    s->fissa();
    LavoroDaGuastare l = s->lavoro(QStringLiteral("a line-up stored"));
    l.esegui = [this] {
        const int detti = int(stagione().f.ui.texts().size());
        frmFormazioni f(db(), stagione().f.competizioni, *posizioni, stagione().f.ui, ServiziFormazioni{});
        f.txtGiornataDiA->setText(QStringLiteral("5"));
        f.cmbSq->setCurrentIndex(f.cmbSq->findText(QStringLiteral("Fantasquadra 02 [Campionato]")));
        QTest::mouseClick(f.btnReset, Qt::LeftButton);
        QHash<QString, QList<int>> ruoli;
        for (int r = 0; r < f.grdRosa->rowCount(); ++r)
            ruoli[f.grdRosa->verticalHeaderItem(r)->text()] << r;
        for (const auto &[ruolo, quanti] : {std::pair{"P", 1}, {"D", 4}, {"C", 4}, {"A", 2}}) {
            for (int i = 0; i < quanti; ++i) {
                f.grdRosa->setCurrentCell(ruoli.value(QString::fromLatin1(ruolo)).value(i), frmFormazioni::ColNome);
                QTest::mouseClick(f.btnAdd, Qt::LeftButton);
            }
        }
        QTest::mouseClick(f.btnOk, Qt::LeftButton);
        EXPECT_EQ(db().ProfonditaTransazioni(), 0);
        return stagione().f.ui.texts().size() == detti;
    };
    l.passo = 2;
    l.modi = GetParam().modi;
    ProvaOgniScrittura(l);
}

INSTANTIATE_TEST_SUITE_P(Modi, ScrittureGuasteGiornata, ::testing::ValuesIn(UnModoPerProva()),
                         [](const ::testing::TestParamInfo<ModiDiUnaProva> &info) { return info.param.nome; });

} // namespace
