// The grades register through the real window manager on the season fixture: opened by its
// kind, driven through its controls, refreshed with every view, locked while a saved view
// is restored, a grade edit rewriting one row, the table mode of the site, closing.
#include "app/gui/VisteSalvate.h"
#include "common/WindowPlacement.h"
#include "common/gui/ImageCombo.h"
#include "matchday/gui/frmRegvoti.h"
#include "matchday/register/TestiRegistro.h"
#include "platform/grid/gui/GridView.h"
#include "tests/app/ControlliLeggibili.h"
#include "tests/app/SuperficieDiProva.h"
#include "tests/support/BordoColonna.h"
#include "tests/support/CelleLette.h"
#include "tests/support/Season.h"
#include "tests/support/TestiDisegnati.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

using namespace qvr;

namespace {

class RegistroVotiTest : public ::testing::Test
{
protected:
    RegistroVotiTest()
    {
        superficie.wm->registraTipo(tipo_vista::RegVoti, [this](ServiziViste &s) -> VistaFinestra * {
            return new frmRegvoti(s, AmbienteRegistro{stagione.db(), stagione.f.competizioni, &posizioni, false,
                                                      [this](qint32 id, qint16 giornata, bool) {
                                                          modifiche << qMakePair(id, giornata);
                                                          return modifica ? modifica(id, giornata) : false;
                                                      }});
        });
    }

    frmRegvoti *apri()
    {
        return dynamic_cast<frmRegvoti *>(superficie.wm->ApriFinestraRegVoti());
    }
    // A register opened on the league's teams or on the Serie A ones, as the options start it,
    // on the screen.
    frmRegvoti *apriAllaPrimaApertura(bool lega)
    {
        stagione.f.opzioni.RegistroVotiInziaCon = lega ? 1 : 0;
        frmRegvoti *f = apri();
        if (!f || !QTest::qWaitForWindowExposed(f))
            return nullptr;
        QApplication::processEvents();
        return f;
    }
    // A register switched to the league's teams, on the screen.
    frmRegvoti *apriSulleSquadreDiLega()
    {
        frmRegvoti *f = apri();
        if (!f)
            return nullptr;
        controllo<QRadioButton>(f, "optL")->click();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(f));
        QApplication::processEvents();
        return f;
    }
    template <class T> static T *controllo(QWidget *w, const char *nome)
    {
        return w->findChild<T *>(QString::fromLatin1(nome));
    }
    // A register opened by itself on the league's teams, as the options ask, on the screen.
    frmRegvoti *apriDaSoloSulleSquadreDiLega()
    {
        stagione.f.opzioni.AutoSempreAttivo = true;
        stagione.f.opzioni.RegistroVotiInziaCon = 1;
        frmRegvoti *f = apri();
        if (!f)
            return nullptr;
        EXPECT_TRUE(QTest::qWaitForWindowExposed(f));
        QApplication::processEvents();
        return f;
    }
    static grid::Grid &griglia(frmRegvoti *f) { return f->griglia()->grid(); }
    static QStringList testiRiga(frmRegvoti *f, int riga)
    {
        QStringList t;
        for (int c = 0; c <= griglia(f).MaxCols(); ++c)
            t << griglia(f).GetText(c, riga);
        return t;
    }

    test::Season stagione;
    SmartDialogs posizioni{stagione.f.cartellaDati.percorso(), [] { return QString(); }};
    test::SuperficieDiProva superficie{stagione.f.opzioni};
    VisteSalvate viste{stagione.db(), *superficie.wm, stagione.f.cartellaDati.percorso()};
    QList<QPair<qint32, qint16>> modifiche;
    std::function<bool(qint32, qint16)> modifica;
};

TEST_F(RegistroVotiTest, OpensOnSerieATeamsAndSwitchesModeAndTeamWithAutoOn)
{
    stagione.f.opzioni.AutoSempreAttivo = true;
    frmRegvoti *f = apri();
    ASSERT_TRUE(f);
    auto *cmbI = controllo<ImageCombo>(f, "cmbI");
    EXPECT_TRUE(controllo<QRadioButton>(f, "optA")->isChecked());
    EXPECT_EQ(cmbI->count(), test::SeasonArchive::kSquadre);
    EXPECT_EQ(controllo<QComboBox>(f, "cmbQuot")->count(), 1);
    EXPECT_EQ(griglia(f).MaxRows(), test::SeasonArchive::kGiocatoriPerSquadra + 4);
    EXPECT_EQ(griglia(f).MaxCols(), 38 + 27);
    EXPECT_TRUE(controllo<QCheckBox>(f, "chkA")->isChecked());
    EXPECT_EQ(superficie.elenco->itemText(0), QStringLiteral("Reg. Voti: ") + cmbI->testo(0));

    controllo<QRadioButton>(f, "optL")->click();
    EXPECT_EQ(cmbI->count(), test::Season::kSquadre);
    EXPECT_EQ(cmbI->chiave(0).left(1), QStringLiteral("L"));
    EXPECT_FALSE(controllo<QCheckBox>(f, "chkA")->isChecked());
    EXPECT_EQ(griglia(f).MaxRows(), test::SeasonTeams::kGiocatoriPerRosa + 5);
    EXPECT_EQ(f->lstIDWidget()->count(), test::SeasonTeams::kGiocatoriPerRosa);

    cmbI->setCurrentIndex(3);
    emit cmbI->activated(3);
    EXPECT_EQ(superficie.elenco->itemText(0), QStringLiteral("Reg. Voti: ") + cmbI->testo(3));
    EXPECT_EQ(f->statoRegistro().idSquadra, stagione.squadre.squadre[3]);

    // Page Down moves to the next team and rebuilds; on the last team it changes nothing.
    QTest::keyClick(f->griglia(), Qt::Key_PageDown);
    EXPECT_EQ(cmbI->currentIndex(), 4);
    EXPECT_EQ(f->statoRegistro().idSquadra, stagione.squadre.squadre[4]);
    cmbI->setCurrentIndex(cmbI->count() - 1);
    QTest::keyClick(f->griglia(), Qt::Key_PageDown);
    EXPECT_EQ(cmbI->currentIndex(), cmbI->count() - 1);
    QTest::keyClick(f->griglia(), Qt::Key_PageUp);
    EXPECT_EQ(cmbI->currentIndex(), cmbI->count() - 2);
}

// A first register opens roomy enough for its choices and its grades, whole, and for a
// quarter of the season beside the players' names, in the work area of the smallest screen
// the program is used on (1024x768).
TEST_F(RegistroVotiTest, AtItsFirstSizeItsTextsAreWholeAndAQuarterOfTheSeasonShows)
{
    superficie.area->resize(1016, 640);
    stagione.f.opzioni.AutoSempreAttivo = true;
    frmRegvoti *f = apri();
    ASSERT_TRUE(f);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
    QApplication::processEvents();
    const QStringList difetti = test::TestiNonLeggibili(f);
    EXPECT_TRUE(difetti.isEmpty()) << qPrintable(difetti.join(u'\n'));
    grid::GridView *vista = f->griglia();
    int giornate = 0;
    for (int c = 1; c <= 38; ++c) // matchday m is the grid's column m + 1
        if (vista->columnViewportPosition(c) + vista->columnWidth(c) <= vista->viewport()->width())
            ++giornate;
    EXPECT_GE(giornate, 9);
}

// A fantasy team's columns are headed by their matches' titles ("1a (Campionato)"): each
// heading shows its whole title, and the whole title shows over it with the register's tips on.
TEST_F(RegistroVotiTest, AFantasyTeamsMatchesAreHeadedByTheirWholeTitles)
{
    stagione.f.opzioni.AutoSempreAttivo = true;
    for (bool suggerimenti : {true, false}) {
        SCOPED_TRACE(suggerimenti);
        stagione.f.opzioni.RegistroVotiTooltip = suggerimenti;
        frmRegvoti *f = apriSulleSquadreDiLega();
        ASSERT_TRUE(f);
        ASSERT_GT(griglia(f).MaxCols(), 27 + 30);
        const QString titolo = griglia(f).GetText(2, 0);
        EXPECT_TRUE(titolo.endsWith(u')')) << qPrintable(titolo);
        EXPECT_FALSE(f->griglia()->headerShortened(2));
        EXPECT_EQ(test::LeggiCelle(f->griglia()).intestazioni.value(2), titolo);
        if (suggerimenti) {
            ASSERT_TRUE(f->griglia()->showTipAt(2, 0, f->mapToGlobal(QPoint(50, 50))));
            EXPECT_TRUE(QToolTip::text().contains(titolo)) << qPrintable(QToolTip::text());
        }
        const QStringList difetti = test::TestiNonLeggibili(f);
        EXPECT_TRUE(difetti.isEmpty()) << qPrintable(difetti.join(u'\n'));
        superficie.wm->ChiudiTutteLeFinestre();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// At the first opening on the Serie A teams and on the league's, with the partials beside the
// totals ("66,000 (64,500)"), a person scrolling the register reads every heading, name and
// figure whole.
TEST_F(RegistroVotiTest, AtTheFirstOpeningEveryHeadingNameAndFigureReadsWhole)
{
    stagione.f.opzioni.AutoSempreAttivo = true;
    stagione.f.opzioni.RegistroVotiMostraParz = true;
    for (bool lega : {false, true}) {
        SCOPED_TRACE(lega ? "league's teams" : "Serie A teams");
        frmRegvoti *f = apriAllaPrimaApertura(lega);
        ASSERT_TRUE(f);
        ASSERT_EQ(controllo<QRadioButton>(f, "optL")->isChecked(), lega);
        const QStringList nonInteri = test::TestiNonInteri(f->griglia());
        EXPECT_TRUE(nonInteri.isEmpty()) << qPrintable(nonInteri.join(u'\n'));
        superficie.wm->ChiudiTutteLeFinestre();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Under the players, every figure of the summary rows reads on the screen in the three decimals
// of the season figures beside it ("6,000", not "6"; "6,240", not "6,24"): the averages of each
// matchday on a Serie A team, and on a fantasy team its totals with their partials too.
TEST_F(RegistroVotiTest, TheSummaryRowsWriteEveryFigureWithThreeDecimals)
{
    stagione.f.opzioni.AutoSempreAttivo = true;
    stagione.f.opzioni.RegistroVotiMostraParz = true;
    static const QRegularExpression treDecimali(QStringLiteral("^-?\\d+,\\d{3}(?: \\(-?\\d+,\\d{3}\\))?$"));
    static const QRegularExpression zeroInFondo(QStringLiteral("0(?:$|\\))"));
    for (bool lega : {false, true}) {
        SCOPED_TRACE(lega ? "a fantasy team" : "a Serie A team");
        frmRegvoti *f = apriAllaPrimaApertura(lega);
        ASSERT_TRUE(f);
        const grid::Grid &g = griglia(f);
        const int r = g.MaxRows(), c = g.MaxCols();
        ASSERT_EQ(g.GetText(0, r - 3), QStringLiteral("Media voto"));
        const test::CelleLette lette = test::LeggiCelle(f->griglia());
        QStringList difetti;
        int cifre = 0, conZeroInFondo = 0;
        // The matchdays' columns and the season figures of "MVC" to "Max".
        for (int riga = lega ? r - 4 : r - 3; riga <= r - 2; ++riga)
            for (int col = 2; col <= c - 12; ++col) {
                const QString letto = lette.celle.value({col, riga}).trimmed();
                if (letto.isEmpty() || letto == u'?' || letto == QStringLiteral("---"))
                    continue;
                ++cifre;
                conZeroInFondo += letto.contains(zeroInFondo);
                if (!treDecimali.match(letto).hasMatch())
                    difetti << QStringLiteral("%1, %2: %3").arg(g.GetText(0, riga), g.GetText(col, 0), letto);
            }
        EXPECT_GT(cifre, 3 * 10);
        // Figures that the shortest form would write with fewer decimals are there to be read.
        EXPECT_GT(conZeroInFondo, 0);
        EXPECT_TRUE(difetti.isEmpty()) << qPrintable(difetti.join(u'\n'));
        superficie.wm->ChiudiTutteLeFinestre();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// An opponent with a name of 63 characters: the columns of its matches stay as wide as their
// grades and headings need, no wider than those of the other matches, and the name shows as much
// of itself as its column holds, ending in "…", whole as its tip; every heading and figure reads
// whole.
TEST_F(RegistroVotiTest, ALongOpponentsNameIsShortenedInColumnsAsWideAsTheirGrades)
{
    const QString avversario = QStringLiteral("Associazione Sportiva Dilettantistica Borgo San Lorenzo Vecchio");
    ASSERT_EQ(avversario.size(), 63);
    stagione.rinominaSquadra(1, avversario);
    frmRegvoti *f = apriDaSoloSulleSquadreDiLega();
    ASSERT_TRUE(f);
    ASSERT_TRUE(controllo<QRadioButton>(f, "optL")->isChecked());
    grid::GridView *vista = f->griglia();
    const grid::Grid &g = griglia(f);
    const int riga = g.MaxRows() - 1;
    ASSERT_EQ(g.GetText(0, riga), QStringLiteral("Avversario"));
    QList<int> controLui;
    int altre = 0; // the widest column of the other matches
    for (int c = 2; c <= g.MaxCols() - registro::kColonneStatisticheTotali; ++c) {
        // Upper case at home, lower case away.
        if (g.GetText(c, riga).compare(avversario, Qt::CaseInsensitive) == 0)
            controLui << c;
        else
            altre = std::max(altre, vista->columnWidth(c - 1));
    }
    ASSERT_FALSE(controLui.isEmpty());
    for (int c : controLui)
        EXPECT_LE(vista->columnWidth(c - 1), altre) << qPrintable(g.GetText(c, 0));

    const QStringList nonLetti = test::TestiNonLetti(vista, test::Accorciati::ConSuggerimento);
    EXPECT_TRUE(nonLetti.isEmpty()) << qPrintable(nonLetti.join(u'\n'));
    const QString letto = test::LeggiCelle(vista).celle.value({controLui.first(), riga});
    EXPECT_TRUE(letto.endsWith(u'…') && g.GetText(controLui.first(), riga).startsWith(letto.chopped(1)))
        << qPrintable(letto);
}

// Opponents of 15 and 17 characters, written in capitals for the home matches: at the first
// opening every opponent reads whole under its grades, as before the columns took the width of
// their grades. The team on show, of 63 characters, reads in the team list whole or as its
// beginning ending in "…" with its tip, at the register's first size and at its smallest.
TEST_F(RegistroVotiTest, OpponentsOfOrdinaryLengthReadWholeAndALongTeamInTheListWithItsTip)
{
    const QString squadra = QStringLiteral("Unione Sportiva Città di Brontolo Football Club e Cultura A.S.D");
    const QStringList avversari{QStringLiteral("Sporting Piacenza"), QStringLiteral("Dinamo Cantiano")};
    stagione.rinominaSquadra(0, squadra);
    stagione.rinominaSquadra(1, avversari[0]);
    stagione.rinominaSquadra(2, avversari[1]);
    frmRegvoti *f = apriDaSoloSulleSquadreDiLega();
    ASSERT_TRUE(f);
    auto *elenco = controllo<ImageCombo>(f, "cmbI");
    ASSERT_TRUE(elenco);
    elenco->setCurrentIndex(elenco->findText(squadra, Qt::MatchEndsWith));
    QApplication::processEvents();
    ASSERT_EQ(elenco->currentText().trimmed(), squadra);

    grid::GridView *vista = f->griglia();
    const grid::Grid &g = griglia(f);
    const int riga = g.MaxRows() - 1;
    ASSERT_EQ(g.GetText(0, riga), QStringLiteral("Avversario"));
    const test::CelleLette lette = test::LeggiCelle(vista);
    int contro = 0;
    for (int c = 1; c <= g.MaxCols(); ++c) {
        const QString avversario = g.GetText(c, riga);
        if (avversari.contains(avversario, Qt::CaseInsensitive)) {
            ++contro;
            EXPECT_EQ(lette.celle.value({c, riga}), avversario) << qPrintable(g.GetText(c, 0));
        }
    }
    EXPECT_GE(contro, 4);

    for (const char *misura : {"first size", "smallest"}) {
        SCOPED_TRACE(misura);
        if (std::string(misura) == "smallest") {
            f->parentWidget()->resize(1, 1);
            QApplication::processEvents();
        }
        const QString letto = test::NonLettoIntero(elenco, squadra);
        EXPECT_TRUE(letto.isEmpty()) << qPrintable(letto);
        const QStringList difetti = test::TestiNonLeggibili(f);
        EXPECT_TRUE(difetti.isEmpty()) << qPrintable(difetti.join(u'\n'));
    }
}

// A fantasy team's totals with their partials ("77,5 (75,5)") in a column the user narrowed:
// the cell shows what fits of its text ending in "…", and the whole text as its tip, with the
// register's tips on and off, the second window as the first.
TEST_F(RegistroVotiTest, ATotalInAColumnTheUserNarrowedEndsInAnEllipsisWithTheWholeTextAsItsTip)
{
    stagione.f.opzioni.AutoSempreAttivo = true;
    stagione.f.opzioni.RegistroVotiMostraParz = true;
    for (bool suggerimenti : {true, false}) {
        SCOPED_TRACE(suggerimenti);
        stagione.f.opzioni.RegistroVotiTooltip = suggerimenti;
        frmRegvoti *f = apriSulleSquadreDiLega();
        ASSERT_TRUE(f);
        grid::GridView *vista = f->griglia();
        const grid::Grid &g = griglia(f);
        const int riga = g.MaxRows() - 4;
        ASSERT_EQ(g.GetText(0, riga), QStringLiteral("Tot. Squadra (Prz)"));
        // The first match on the screen with a total and its partial.
        int colonna = 0;
        for (int c = 2; c <= g.MaxCols() && !colonna; ++c)
            if (g.GetText(c, riga).contains(QStringLiteral(" ("))
                && vista->columnViewportPosition(c - 1) + vista->columnWidth(c - 1) <= vista->viewport()->width())
                colonna = c;
        ASSERT_GT(colonna, 0) << qPrintable(testiRiga(f, riga).join(u'|'));
        const QString intero = g.GetText(colonna, riga);
        const QFontMetrics fm(vista->model()->index(riga - 1, colonna - 1).data(Qt::FontRole).value<QFont>());
        test::TrascinaBordoColonna(vista, colonna, fm.horizontalAdvance(intero) / 2 - vista->columnWidth(colonna - 1));
        ASSERT_TRUE(vista->columnSizedByUser(colonna));

        const QRect cella = vista->visualRect(vista->model()->index(riga - 1, colonna - 1));
        QStringList nellaCella;
        for (const test::TestoDisegnato &t : test::TestiDisegnati(vista->viewport()))
            if (cella.contains(t.punto.toPoint()))
                nellaCella << t.testo;
        ASSERT_EQ(nellaCella.size(), 1) << qPrintable(nellaCella.join(u'|'));
        EXPECT_TRUE(nellaCella.first().endsWith(u'…')) << qPrintable(nellaCella.first());
        EXPECT_TRUE(intero.startsWith(nellaCella.first().chopped(1))) << qPrintable(nellaCella.first() + u'|' + intero);

        ASSERT_TRUE(vista->showTipAt(colonna, riga, vista->viewport()->mapToGlobal(cella.center())));
        EXPECT_EQ(QToolTip::text(), intero);
        superficie.wm->ChiudiTutteLeFinestre();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(RegistroVotiTest, WithAutoOffNothingBuildsUntilAskedThenF5AndTheRefreshOfEveryView)
{
    stagione.f.opzioni.AutoSempreAttivo = false;
    stagione.f.opzioni.RegistroVotiInziaCon = 1;
    frmRegvoti *f = apri();
    ASSERT_TRUE(f);
    EXPECT_TRUE(controllo<QRadioButton>(f, "optL")->isChecked());
    EXPECT_EQ(griglia(f).MaxRows(), 0) << "only the provisional headers";
    EXPECT_EQ(griglia(f).GetText(2, 0), QStringLiteral("1"));
    EXPECT_EQ(griglia(f).GetText(griglia(f).MaxCols(), 0), QStringLiteral("E"));

    controllo<QPushButton>(f, "btnPassa")->click();
    const int righe = test::SeasonTeams::kGiocatoriPerRosa + 5;
    EXPECT_EQ(griglia(f).MaxRows(), righe);

    griglia(f).setMaxRows(0);
    QTest::keyClick(f->griglia(), Qt::Key_F5);
    EXPECT_EQ(griglia(f).MaxRows(), righe);

    griglia(f).setMaxRows(0);
    superficie.wm->AggiornaTutteLeFinestre();
    EXPECT_EQ(griglia(f).MaxRows(), righe);
}

TEST_F(RegistroVotiTest, TheLockStopsTheWindowsOwnHandlersButNotTheButton)
{
    stagione.f.opzioni.AutoSempreAttivo = true;
    frmRegvoti *f = apri();
    ASSERT_TRUE(f);
    f->chkLockEvents()->setChecked(true);
    griglia(f).setMaxRows(0);
    f->txtReStart()->setText(QStringLiteral("0,123"));
    controllo<QRadioButton>(f, "optL")->click();
    EXPECT_EQ(griglia(f).MaxRows(), 0);
    EXPECT_EQ(controllo<ImageCombo>(f, "cmbI")->chiave(0).left(1), QStringLiteral("S")) << "the mode did not reload";

    superficie.elenco->setItemText(0, QStringLiteral("Reg. Voti"));
    f->chkLockEvents()->setChecked(false);
    EXPECT_EQ(superficie.elenco->itemText(0),
              QStringLiteral("Reg. Voti: ") + controllo<ImageCombo>(f, "cmbI")->testo(0))
        << "unlocking names the entry without a rebuild";
    EXPECT_EQ(griglia(f).MaxRows(), 0);

    f->chkLockEvents()->setChecked(true);
    controllo<QPushButton>(f, "btnPassa")->click();
    EXPECT_GT(griglia(f).MaxRows(), 0);
}

TEST_F(RegistroVotiTest, DoubleClickEditsTheGradeAndRewritesThatRowOnly)
{
    stagione.f.opzioni.AutoSempreAttivo = true;
    frmRegvoti *f = apri();
    ASSERT_TRUE(f);
    const int riga = 2, colonna = 7; // matchday 6
    const qint32 id = f->lstIDWidget()->item(riga - 1)->text().toInt();
    const QStringList prima = testiRiga(f, riga), altra = testiRiga(f, riga + 1);
    const QStringList riepilogo = testiRiga(f, griglia(f).MaxRows() - 3);
    modifica = [this](qint32 giocatore, qint16 giornata) {
        stagione.db().archiveHandle().Execute(
            QStringLiteral("UPDATE Punteggio SET Voto1 = 9.5, Voto2 = 9.5, Voto3 = 9.5, Esp = True WHERE ID IN "
                           "(SELECT IDPunteggio FROM GiocaIn WHERE IDGiocatore = %1 AND Giornata = %2)")
                .arg(giocatore)
                .arg(giornata));
        return true;
    };
    emit f->griglia()->DblClick(colonna, riga);
    ASSERT_EQ(modifiche, (QList<QPair<qint32, qint16>>{{id, 6}}));
    const QStringList dopo = testiRiga(f, riga);
    EXPECT_TRUE(dopo[colonna].startsWith(QStringLiteral("9,5"))) << dopo[colonna].toStdString();
    EXPECT_NE(dopo, prima);
    EXPECT_EQ(testiRiga(f, riga + 1), altra);
    EXPECT_EQ(testiRiga(f, griglia(f).MaxRows() - 3), riepilogo) << "summaries keep the last build";

    // A cancelled edit, a summary row, the button column and the headers change nothing.
    modifica = [](qint32, qint16) { return false; };
    emit f->griglia()->DblClick(colonna, riga);
    emit f->griglia()->DblClick(colonna, griglia(f).MaxRows() - 2);
    emit f->griglia()->DblClick(1, riga);
    emit f->griglia()->DblClick(colonna, 0);
    EXPECT_EQ(modifiche.size(), 2);
    EXPECT_EQ(testiRiga(f, riga), dopo);
}

TEST_F(RegistroVotiTest, ASavedRegisterComesBackLockedWhileRestoredAndStillEdits)
{
    stagione.f.opzioni.AutoSempreAttivo = true;
    frmRegvoti *f = apri();
    ASSERT_TRUE(f);
    auto *cmbI = controllo<ImageCombo>(f, "cmbI");
    cmbI->setCurrentIndex(2);
    emit cmbI->activated(2);
    const QStringList riga = testiRiga(f, 3);
    const QString voce = superficie.elenco->itemText(0);

    test::ChiudiERiapriConViste(stagione.db(), stagione.f.opzioni, viste, superficie);

    const QList<VistaFinestra *> riaperte = superficie.wm->finestre(tipo_vista::RegVoti);
    ASSERT_EQ(riaperte.size(), 1);
    auto *ripresa = dynamic_cast<frmRegvoti *>(riaperte.first());
    EXPECT_FALSE(ripresa->chkLockEvents()->isChecked());
    EXPECT_EQ(testiRiga(ripresa, 3), riga) << "the saved grid, not a new build";
    EXPECT_EQ(superficie.elenco->itemText(0), voce);
    EXPECT_FALSE(ripresa->statoRegistro().colonneValide);

    modifica = [](qint32, qint16) { return true; };
    emit ripresa->griglia()->DblClick(5, 3);
    ASSERT_EQ(modifiche.size(), 1);
    EXPECT_EQ(modifiche[0].second, 4) << "the column tables were made again";
}

TEST_F(RegistroVotiTest, TipsFollowTheOptionAndShiftsToggle)
{
    stagione.f.opzioni.AutoSempreAttivo = true;
    stagione.f.opzioni.RegistroVotiTooltip = true;
    frmRegvoti *f = apri();
    ASSERT_TRUE(f);
    const QPoint dove = f->mapToGlobal(QPoint(50, 50));
    EXPECT_TRUE(f->griglia()->showTipAt(griglia(f).MaxCols(), 0, dove));
    QTest::keyClick(f->griglia(), Qt::Key_Shift);
    EXPECT_FALSE(f->griglia()->showTipAt(griglia(f).MaxCols(), 0, dove));
    QTest::keyClick(f->griglia(), Qt::Key_Shift);
    EXPECT_TRUE(f->griglia()->showTipAt(3, 1, dove));
}

TEST_F(RegistroVotiTest, TableModeBuildsTheSitesTableForEveryTeamAndSource)
{
    auto *f = dynamic_cast<frmRegvoti *>(superficie.wm->ApriFinestraRegVotiTabella());
    ASSERT_TRUE(f);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(superficie.elenco->count(), 0);
    EXPECT_TRUE(controllo<QRadioButton>(f, "optL")->isChecked());
    auto *cmbI = controllo<ImageCombo>(f, "cmbI");
    ASSERT_EQ(cmbI->count(), test::Season::kSquadre);
    controllo<QCheckBox>(f, "chkAutoPassa")->setChecked(false);
    for (int i : {0, 7}) {
        cmbI->setCurrentIndex(i);
        f->txtReStart()->setText(QString::number(i + 1));
        const TabellaRegistro &t = f->tabellaRegistro();
        ASSERT_EQ(t.size(), test::SeasonTeams::kGiocatoriPerRosa + 6);
        EXPECT_EQ(f->lstIDWidget()->count(), test::SeasonTeams::kGiocatoriPerRosa);
        EXPECT_EQ(f->lstRuoliWidget()->count(), test::SeasonTeams::kGiocatoriPerRosa);
        EXPECT_EQ(t[0][t[0].size() - 1].Testo, QStringLiteral("E"));
        EXPECT_EQ(f->statoRegistro().idSquadra, stagione.squadre.squadre[i]);
    }
    EXPECT_EQ(griglia(f).MaxRows(), 0) << "the table build leaves the grid alone";
    delete f;
    EXPECT_TRUE(superficie.wm->finestre(tipo_vista::RegVoti).isEmpty());
}

TEST_F(RegistroVotiTest, ClosingTakesTheWindowOutOfTheListAndTheRegistry)
{
    frmRegvoti *f = apri();
    ASSERT_TRUE(f);
    EXPECT_EQ(superficie.wm->finestre(tipo_vista::RegVoti).size(), 1);
    f->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(superficie.wm->finestre(tipo_vista::RegVoti).isEmpty());
    EXPECT_EQ(superficie.elenco->count(), 0);
}

} // namespace
