// The calendar view through the real window manager on the season fixture: opened again after
// one was closed, and restored with the league's views.
#include "app/gui/VisteSalvate.h"
#include "common/WindowPlacement.h"
#include "platform/grid/gui/GridView.h"
#include "views/gui/frmCalendario.h"
#include "tests/app/ControlliLeggibili.h"
#include "tests/app/SuperficieDiProva.h"
#include "tests/support/CelleLette.h"
#include "tests/support/FotoSchermo.h"
#include "tests/support/Season.h"
#include "tests/support/TestiDisegnati.h"

#include <QApplication>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

using namespace qvr;

namespace {

class CalendarioTest : public ::testing::Test
{
protected:
    CalendarioTest()
    {
        superficie.wm->registraTipo(tipo_vista::Calendario, [this](ServiziViste &s) -> VistaFinestra * {
            return new frmCalendario(s, AmbienteViste{stagione.db(), &posizioni}, stagione.f.opzioni, {});
        });
        superficie.wm->impostaPosizioni(&posizioni);
    }

    // The calendar on the screen; `larghezza`: its frame made as wide, to hold long matches whole.
    static frmCalendario *mostra(VistaFinestra *vista, int larghezza = 0)
    {
        auto *calendario = qobject_cast<frmCalendario *>(vista);
        EXPECT_TRUE(calendario);
        if (!calendario)
            return nullptr;
        if (larghezza > 0)
            calendario->parentWidget()->resize(larghezza, calendario->parentWidget()->height());
        calendario->window()->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(calendario->window()));
        QApplication::processEvents();
        return calendario;
    }

    // The calendar at its first size on the screen, its first two teams renamed `primo` and
    // `secondo`.
    frmCalendario *mostraConNomi(const QString &primo, const QString &secondo)
    {
        stagione.rinominaSquadra(0, primo);
        stagione.rinominaSquadra(1, secondo);
        return mostra(superficie.wm->ApriFinestraCalendario());
    }

    test::Season stagione;
    SmartDialogs posizioni{stagione.f.cartellaDati.percorso(), [] { return QString(); }};
    test::SuperficieDiProva superficie{stagione.f.opzioni};
    VisteSalvate viste{stagione.db(), *superficie.wm, stagione.f.cartellaDati.percorso()};
};

// A cell as the grid holds it and as the view draws it, scrolled to.
struct CellaLetta
{
    QString tenuto;
    QString disegnato;
};

// In each block of the calendar, the longest cell that names the team: nothing for a block
// without it.
QList<CellaLetta> CelleConLaSquadra(frmCalendario *calendario, const QString &nome)
{
    grid::GridView *vista = calendario->grdCal;
    const grid::Grid &g = vista->grid();
    QList<CellaLetta> letti;
    for (int colonna : {1, 4}) {
        int riga = 0;
        for (int r = 1; r <= g.MaxRows(); ++r)
            if (g.GetText(colonna, r).contains(nome)
                && (riga == 0 || g.GetText(colonna, r).size() > g.GetText(colonna, riga).size()))
                riga = r;
        if (riga == 0)
            continue;
        const QModelIndex indice = vista->model()->index(riga - 1, colonna - 1);
        vista->scrollTo(indice);
        QApplication::processEvents();
        const QRect cella = vista->visualRect(indice);
        QStringList scritti;
        for (const test::TestoDisegnato &t : test::TestiDisegnati(vista->viewport()))
            if (cella.contains(t.punto.toPoint()))
                scritti << t.testo;
        letti.append({g.GetText(colonna, riga), scritti.join(u'|')});
    }
    return letti;
}

} // namespace

// Teams renamed to names longer than the calendar's columns: a calendar opened again after one
// was closed (its widths remembered) draws them whole where its frame is wide enough for both
// blocks, and so does the calendar restored with the league's views after a team was renamed
// while it was open.
TEST_F(CalendarioTest, LongerNamesShowWholeInACalendarOpenedAgainAndInTheRestoredOne)
{
    superficie.area->resize(1500, 700);
    mostra(superficie.wm->ApriFinestraCalendario());
    superficie.wm->ChiudiTutteLeFinestre();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    const QString primo = QStringLiteral("Brontolo Football Club Valdarno");
    const QString secondo = QStringLiteral("Associazione Sportiva Dilettantistica Valdarno");
    const auto controlla = [](frmCalendario *calendario, const QString &nome) {
        const QList<CellaLetta> letti = CelleConLaSquadra(calendario, nome);
        EXPECT_EQ(letti.size(), 2) << qPrintable(nome);
        for (const CellaLetta &l : letti)
            EXPECT_EQ(l.disegnato.toStdString(), l.tenuto.toStdString());
    };

    stagione.rinominaSquadra(0, primo);
    {
        SCOPED_TRACE("opened again");
        frmCalendario *calendario = mostra(superficie.wm->ApriFinestraCalendario(), 1400);
        ASSERT_TRUE(calendario);
        controlla(calendario, primo);
    }

    stagione.rinominaSquadra(1, secondo);
    test::ChiudiERiapriConViste(stagione.db(), stagione.f.opzioni, viste, superficie);
    SCOPED_TRACE("restored with the league's views");
    ASSERT_EQ(superficie.wm->finestre(tipo_vista::Calendario).size(), 1);
    frmCalendario *calendario = mostra(superficie.wm->finestre(tipo_vista::Calendario).first(), 1400);
    ASSERT_TRUE(calendario);
    controlla(calendario, primo);
    controlla(calendario, secondo);
}

// Two long names in one match, of 63 and 50 characters: at the calendar's first size, and at
// its smallest (no tiling makes a view smaller), both blocks of matchdays and their scores read
// whole on the first page, and every match reads whole or as its beginning ending in "…" with
// its whole text as tip; so does every other text of the window.
TEST_F(CalendarioTest, BothBlocksAndTheirScoresStayInSightBesideTwoLongNamesAlsoAtTheSmallestSize)
{
    const QString casa = QStringLiteral("Unione Sportiva Città di Brontolo Football Club e Cultura A.S.D");
    const QString fuori = QStringLiteral("Polisportiva Intercomunale Valdarno Superiore Unit");
    frmCalendario *calendario = mostraConNomi(casa, fuori);
    ASSERT_TRUE(calendario);
    grid::GridView *vista = calendario->grdCal;
    const grid::Grid &g = vista->grid();
    const auto haLaPartita = [&] {
        for (int r = 1; r <= g.MaxRows(); ++r)
            for (int c : {1, 4})
                if (g.GetText(c, r).contains(casa) && g.GetText(c, r).contains(fuori))
                    return true;
        return false;
    };
    ASSERT_TRUE(haLaPartita());
    for (const char *misura : {"first size", "smallest"}) {
        SCOPED_TRACE(misura);
        if (std::string(misura) == "smallest") {
            calendario->parentWidget()->resize(1, 1);
            QApplication::processEvents();
        }
        EXPECT_LE(vista->columnViewportPosition(4) + vista->columnWidth(4), vista->viewport()->width())
            << "the second block lies past the frame";
        const test::CelleLette prima = test::LeggiPrimaPagina(vista);
        int punteggi = 0;
        for (int r = 1; r <= g.MaxRows(); ++r)
            for (int c : {2, 5})
                if (const QString punteggio = g.GetText(c, r);
                    !prima.celle.value({c - 1, r}).isEmpty() && punteggio.contains(QStringLiteral(" - "))) {
                    ++punteggi;
                    EXPECT_EQ(prima.celle.value({c, r}), punteggio) << "row " << r;
                }
        EXPECT_GT(punteggi, 0);
        const QStringList nonLetti = test::TestiNonLetti(vista, test::Accorciati::ConSuggerimento);
        EXPECT_TRUE(nonLetti.isEmpty()) << qPrintable(nonLetti.join(u'\n'));
        const QStringList difetti = test::TestiNonLeggibili(calendario);
        EXPECT_TRUE(difetti.isEmpty()) << qPrintable(difetti.join(u'\n'));
    }
}

// The team of 63 characters at home and away, against the season's teams and against one of 50:
// at the calendar's first size every match reads both its teams, each whole or as its beginning
// ending in "…", a team of ordinary length whole beside a long one, and the whole match shows as
// its tip.
TEST_F(CalendarioTest, EveryMatchReadsBothItsTeamsBesideALongOne)
{
    const QString lunga = QStringLiteral("Unione Sportiva Città di Brontolo Football Club e Cultura A.S.D");
    const QString media = QStringLiteral("Polisportiva Inter Nos Calcio Fratellanza 1923 ASD");
    frmCalendario *calendario = mostraConNomi(lunga, media);
    ASSERT_TRUE(calendario);
    test::TieniFoto(calendario->parentWidget(), QStringLiteral("calendario-squadra-lunga"));
    grid::GridView *vista = calendario->grdCal;
    const grid::Grid &g = vista->grid();
    const test::CelleLette lette = test::LeggiCelle(vista);
    const QString giunto = QStringLiteral(" - ");
    int inCasa = 0, fuoriCasa = 0;
    for (int r = 1; r <= g.MaxRows(); ++r)
        for (int c : {1, 4}) {
            const QString partita = g.GetText(c, r);
            const qsizetype k = partita.indexOf(giunto);
            if (k < 0 || !(partita.contains(lunga) || partita.contains(media)))
                continue;
            SCOPED_TRACE(partita.toStdString());
            const QStringList squadre{partita.left(k), partita.mid(k + giunto.size())};
            inCasa += squadre[0] == lunga;
            fuoriCasa += squadre[1] == lunga;
            const QString letto = lette.celle.value({c, r});
            const qsizetype l = letto.indexOf(giunto);
            ASSERT_GT(l, 0) << qPrintable(letto);
            const QStringList lette{letto.left(l), letto.mid(l + giunto.size())};
            for (int lato : {0, 1}) {
                const bool ordinaria = squadre[lato] != lunga && squadre[lato] != media;
                EXPECT_TRUE(ordinaria ? lette[lato] == squadre[lato]
                                      : lette[lato].size() > 4 && test::InteroOInizio(lette[lato], squadre[lato]))
                    << qPrintable(letto);
            }
            if (letto != partita) {
                EXPECT_TRUE(vista->showTipAt(c, r, vista->viewport()->mapToGlobal(QPoint(1, 1))));
                EXPECT_EQ(QToolTip::text(), partita);
            }
        }
    EXPECT_GT(inCasa, 0);
    EXPECT_GT(fuoriCasa, 0);
}
