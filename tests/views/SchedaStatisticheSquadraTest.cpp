// The team window's "&Statistiche" tab on the season, driven through its controls: a team's
// fifty rows, the rule rows, the comparison combo and button, the marks and the goal store.
#include "common/gui/ImageCombo.h"
#include "db/fixtures/TeamMatches.h"
#include "db/records/cCompetizione.h"
#include "db/records/cFantasquadra.h"
#include "db/settings/CompetitionRules.h"
#include "db/settings/DefaultCompetition.h"
#include "db/settings/Formations.h"
#include "db/teams/FantasyTeams.h"
#include "platform/grid/gui/CellPainter.h"
#include "platform/grid/gui/GridView.h"
#include "platform/locale/UserLocale.h"
#include "tests/support/Season.h"
#include "views/gui/SchedaStatisticheSquadra.h"

#include <QFontMetrics>
#include <QPixmap>
#include <QPushButton>
#include <QToolTip>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace qvr::test {

namespace {

constexpr grid::Colour kVerde = grid::rgb(0, 128, 0);
constexpr grid::Colour kMarrone = grid::rgb(128, 0, 0);

class SchedaStatistiche : public ::testing::Test
{
protected:
    SchedaStatistiche()
    {
        locale::resetToProgramSymbols();
        for (qint32 id : stagione.squadre.squadre) {
            const QString chiave = QStringLiteral("L%1").arg(id);
            QPixmap maglia(16, 16);
            maglia.fill(Qt::blue);
            cmbI.impostaImmagine(chiave, QIcon(maglia));
            cmbI.aggiungiVoce(nome(id), chiave, chiave);
        }
    }

    SchedaStatisticheSquadra &apri()
    {
        scheda = std::make_unique<SchedaStatisticheSquadra>(db, stagione.f.competizioni, false);
        QObject::connect(scheda.get(), &SchedaStatisticheSquadra::avanzamento, [this](int v) { passi << v; });
        QObject::connect(scheda.get(), &SchedaStatisticheSquadra::avanzamentoMostrato,
                         [this](bool m) { barra << m; });
        scheda->resize(600, 500);
        scheda->show();
        return *scheda;
    }

    // The frame's load of a team: the comparison combo, then the statistics.
    void carica(qint32 id)
    {
        scheda->aggiornaElencoConfronto(cmbI, id);
        QList<IncontroSquadra> incontri;
        ListaIncontriFantasquadra(db, incontri, id);
        scheda->carica(id, nome(id), incontri);
    }

    QString nome(qint32 id)
    {
        cFantasquadra s;
        s.ID = id;
        LeggiFantasquadra(db, s);
        return s.Nome;
    }

    qint32 squadraSenzaIncontri()
    {
        cFantasquadra s;
        s.NumeroSquadra = qint16(PrimoNumeroSquadraLibero(db));
        s.Nome = QStringLiteral("Ultima Arrivata");
        EXPECT_TRUE(AggiungiFantasquadra(db, s));
        return s.ID;
    }

    // Chooses the entry of cmbI2 that names team `id` and presses the button.
    void aggiungi(qint32 id)
    {
        const int i = scheda->cmbI2->findText(nome(id));
        ASSERT_GT(i, 0) << id;
        scheda->cmbI2->setCurrentIndex(i);
        scheda->btnAddSq->click();
    }

    const grid::Grid &g() { return scheda->grdStats->grid(); }
    // Column c is at least 20 characters wide and no text of it is cut, even in bold.
    void nienteTagliato(int c)
    {
        const double larghezza = g().ColWidth(c);
        EXPECT_GE(larghezza, 20) << c;
        for (int r = 0; r <= 50; ++r) {
            QFont f = grid::cellFont(g(), c, r);
            f.setBold(true);
            EXPECT_LE(QFontMetrics(f).horizontalAdvance(g().GetText(c, r)), larghezza * grid::GridView::kPixelsPerChar)
                << c << "," << r << " " << g().GetText(c, r).toStdString();
        }
    }
    const grid::Grid &store() { return scheda->grdMP->grid(); }
    QStringList voci()
    {
        QStringList v;
        for (int i = 0; i < scheda->cmbI2->count(); ++i)
            v << scheda->cmbI2->testo(i);
        return v;
    }

    Season stagione;
    LeagueDb &db = stagione.db();
    const QList<qint32> &squadre = stagione.squadre.squadre;
    ImageCombo cmbI;
    std::unique_ptr<SchedaStatisticheSquadra> scheda;
    QList<int> passi;
    QList<bool> barra;
};

} // namespace

TEST_F(SchedaStatistiche, ATeamsFiftyRowsWithLabelsTipsAndBands)
{
    apri();
    EXPECT_FALSE(scheda->btnAddSq->isEnabled());
    EXPECT_EQ(scheda->btnAddSq->text(), QStringLiteral("Aggiungi &e confronta"));
    EXPECT_TRUE(scheda->grdMP->isHidden());
    const qint32 id = squadre.at(2);
    carica(id);

    ASSERT_EQ(g().MaxRows(), 50);
    ASSERT_EQ(g().MaxCols(), 1);
    EXPECT_EQ(g().GetText(1, 0), nome(id));
    nienteTagliato(1);
    EXPECT_EQ(g().GetText(0, 1), QStringLiteral("PMed"));
    EXPECT_EQ(g().GetText(0, 48), QStringLiteral("Mper2A"));

    // A team of the season has played: its figures are there, in their forms.
    EXPECT_GT(g().GetNumber(1, 1).value_or(0), 40);
    EXPECT_GT(g().GetNumber(1, 10).value_or(0), g().GetNumber(1, 5).value_or(0));
    EXPECT_TRUE(g().GetText(1, 13).contains(QStringLiteral(" : ")));
    EXPECT_TRUE(g().GetText(1, 23).endsWith(u')'));
    for (int r : {11, 12}) {
        const QString testo = g().GetText(1, r);
        const int prima = r == 11 ? 1 : 3;
        SCOPED_TRACE(r);
        // A shown result has its goals in the store, an empty one none.
        EXPECT_EQ(store().GetNumber(1, prima).has_value(), !testo.isEmpty());
        if (!testo.isEmpty()) {
            const QStringList gol = testo.section(QStringLiteral(" : "), 0, 0).split(QStringLiteral(" - "));
            ASSERT_EQ(gol.size(), 2);
            const int fatti = int(*store().GetNumber(1, prima));
            const int subiti = int(*store().GetNumber(1, prima + 1));
            EXPECT_TRUE((gol == QStringList{QString::number(fatti), QString::number(subiti)})
                        || (gol == QStringList{QString::number(subiti), QString::number(fatti)}))
                << testo.toStdString();
            EXPECT_EQ(r == 11 ? fatti > subiti : fatti < subiti, true) << testo.toStdString();
        }
    }

    const std::pair<int, grid::Colour> fasce[] = {{1, grid::rgb(255, 153, 153)},  {10, grid::rgb(255, 153, 153)},
                                                  {11, grid::rgb(153, 255, 160)}, {22, grid::rgb(153, 189, 255)},
                                                  {23, grid::rgb(255, 250, 153)}, {50, grid::rgb(255, 157, 255)}};
    for (const auto &[r, colore] : fasce) {
        EXPECT_EQ(g().cell(1, r).fmt().back, colore) << r;
        EXPECT_EQ(g().cell(1, r).fmt().fore, grid::colour::Black) << r;
        EXPECT_FALSE(g().cell(1, r).fmt().bold) << r;
    }

    // The frame's list, with its empty element 0, gives the same column.
    QStringList colonna;
    for (int r = 1; r <= 50; ++r)
        colonna << g().GetText(1, r);
    QList<IncontroSquadra> incontri{IncontroSquadra{}};
    ListaIncontriFantasquadra(db, incontri, id);
    scheda->carica(id, nome(id), incontri);
    for (int r = 1; r <= 50; ++r)
        EXPECT_EQ(g().GetText(1, r), colonna.at(r - 1)) << r;

    // Tips over the labels of rows 1 to 32 only.
    struct Tip
    {
        int col, row;
        const char *testo;
    };
    const Tip tips[] = {{0, 1, "Parziale Squadra Medio"},
                        {0, 20, "Partite consecutive senza vittorie "},
                        {0, 32, "Espulsioni"},
                        {0, 33, nullptr},
                        {1, 1, nullptr},
                        {0, 0, nullptr}};
    for (const Tip &t : tips) {
        SCOPED_TRACE(t.row);
        QToolTip::hideText();
        EXPECT_EQ(scheda->grdStats->showTipAt(t.col, t.row, QPoint(10, 10)), t.testo != nullptr);
        if (t.testo) {
            EXPECT_EQ(QToolTip::text(), QString::fromUtf8(t.testo));
        }
    }
}

// A column is as wide as its widest text in bold, and never under 20 characters: long team
// names reach the extremes' texts, while the figures, far shorter, are not laid out one by one.
TEST_F(SchedaStatistiche, AColumnTakesTheWidthOfItsLongestText)
{
    db.leagueHandle().Execute(
        QStringLiteral("UPDATE Fantasquadra SET Nome = 'Associazione Sportiva Dilettantistica ' & Nome;"));
    apri();
    const qint32 id = squadre.at(2);
    carica(id);

    int larghezza = 0;
    for (int r = 0; r <= 50; ++r) {
        QFont f = grid::cellFont(g(), 1, r);
        f.setBold(true);
        larghezza = std::max(larghezza, QFontMetrics(f).horizontalAdvance(g().GetText(1, r)));
    }
    EXPECT_GT(g().ColWidth(1), 20);
    EXPECT_EQ(g().ColWidth(1), std::ceil(larghezza / grid::GridView::kPixelsPerChar) + 1);
    nienteTagliato(1);
}

TEST_F(SchedaStatistiche, RuleRowsFollowTheDefaultCompetitionAtOpening)
{
    cCompetizione c;
    c.ID = GetIDCompetizionePredefinita(db);
    ASSERT_NE(c.ID, 0);
    const bool moduli = ContaModuliModificati(db, c.ID);
    struct Caso
    {
        const char *nome;
        std::function<void(cCompetizione &)> regole;
        QList<int> coppie; // first rows of the pairs shown
    };
    const Caso casi[] = {
        {"nessuna", [](cCompetizione &) {}, {}},
        {"portiere e speciale 3",
         [](cCompetizione &k) {
             k.RegolaPortiere = true;
             k.UsaSpeciale3 = true;
         },
         {35, 49}},
        {"centrocampo per differenza", [](cCompetizione &k) { k.RegolaCentDiffe = true; }, {39}},
        {"difesa, attacco, speciali 1 e 2",
         [](cCompetizione &k) {
             k.RegolaDifesa = true;
             k.RegolaAttacco = true;
             k.UsaSpeciale1 = true;
             k.UsaSpeciale2 = true;
         },
         {37, 41, 45, 47}},
    };
    for (const Caso &k : casi) {
        SCOPED_TRACE(k.nome);
        LeggiCompetizione(db, c);
        c.RegolaPortiere = c.RegolaDifesa = c.RegolaCentMedia = c.RegolaCentDiffe = c.RegolaAttacco = false;
        c.UsaSpeciale1 = c.UsaSpeciale2 = c.UsaSpeciale3 = false;
        k.regole(c);
        AggiornaCompetizione(db, c);
        apri();
        carica(squadre.first());
        QList<int> coppie = k.coppie;
        if (moduli)
            coppie << 43;
        for (int r = 1; r <= 50; ++r) {
            const bool mostrata = r <= 34 || coppie.contains(r - (r - 35) % 2);
            EXPECT_EQ(!g().isRowHidden(r), mostrata) << r;
            if (!mostrata) {
                EXPECT_EQ(g().GetText(1, r), QString()) << r;
            } else if (r >= 35) {
                EXPECT_TRUE(g().GetNumber(1, r)) << r;
            }
        }
    }

    // The flags were read when the tab opened: a later change shows in tabs opened afterwards.
    LeggiCompetizione(db, c);
    c.RegolaPortiere = true;
    AggiornaCompetizione(db, c);
    carica(squadre.first());
    EXPECT_TRUE(g().isRowHidden(35));
}

TEST_F(SchedaStatistiche, AddingTeamsOneByOneThenTutte)
{
    apri();
    const qint32 mostrata = squadre.at(0);
    carica(mostrata);

    // "Tutte" first, then every other team in the team combo's order.
    const QStringList attese = [&] {
        QStringList v{QStringLiteral("Tutte")};
        for (qint32 id : squadre)
            if (id != mostrata)
                v << nome(id);
        return v;
    }();
    EXPECT_EQ(voci(), attese);
    EXPECT_EQ(scheda->cmbI2->chiave(0), QStringLiteral("L0"));
    EXPECT_EQ(scheda->cmbI2->rientro(0), 1);
    EXPECT_TRUE(scheda->cmbI2->itemIcon(0).isNull());
    EXPECT_EQ(scheda->cmbI2->chiave(1), QStringLiteral("L%1").arg(squadre.at(1)));
    EXPECT_FALSE(scheda->cmbI2->itemIcon(1).isNull());
    EXPECT_EQ(scheda->cmbI2->currentIndex(), 0);
    EXPECT_TRUE(scheda->btnAddSq->isEnabled());

    aggiungi(squadre.at(5));
    ASSERT_EQ(g().MaxCols(), 2);
    ASSERT_EQ(store().MaxCols(), 2);
    EXPECT_EQ(g().GetText(2, 0), nome(squadre.at(5)));
    nienteTagliato(2);
    EXPECT_FALSE(voci().contains(nome(squadre.at(5))));
    EXPECT_EQ(voci().size(), attese.size() - 1);
    EXPECT_EQ(scheda->cmbI2->currentIndex(), 0);
    EXPECT_TRUE(scheda->btnAddSq->isEnabled());
    // One team added: no progress bar.
    EXPECT_TRUE(barra.isEmpty());
    EXPECT_TRUE(passi.isEmpty());

    // "Tutte" adds every team still listed, after the columns already there, in list order.
    const QStringList restanti = voci().mid(1);
    scheda->cmbI2->setCurrentIndex(0);
    scheda->btnAddSq->click();
    ASSERT_EQ(g().MaxCols(), 2 + restanti.size());
    for (qsizetype k = 0; k < restanti.size(); ++k)
        EXPECT_EQ(g().GetText(3 + int(k), 0), restanti.at(k));
    EXPECT_EQ(scheda->cmbI2->count(), 0);
    EXPECT_EQ(scheda->cmbI2->currentText(), QString());
    EXPECT_FALSE(scheda->btnAddSq->isEnabled());
    EXPECT_EQ(barra, (QList<bool>{true, false}));
    ASSERT_EQ(passi.size(), restanti.size() + 1);
    EXPECT_EQ(passi.first(), 0);
    EXPECT_EQ(passi.at(1), 6); // 1 × 100 / 18, rounded
    EXPECT_EQ(passi.last(), 100);
    // Each added column has its bands.
    EXPECT_EQ(g().cell(g().MaxCols(), 17).fmt().back, grid::rgb(153, 189, 255));
    nienteTagliato(g().MaxCols());

    // The best win: the one top column has the most goals scored there, and among those the
    // fewest conceded, the last of equals winning.
    int top = 0;
    for (int c = 1; c <= g().MaxCols(); ++c)
        if (g().cell(c, 11).fmt().fore == kVerde) {
            EXPECT_EQ(top, 0) << "a second top column " << c;
            top = c;
        }
    ASSERT_GT(top, 0);
    const auto chiave = [&](int c) {
        return std::pair{int(store().GetNumber(c, 1).value_or(-1)), -int(store().GetNumber(c, 2).value_or(0))};
    };
    for (int c = 1; c <= g().MaxCols(); ++c) {
        if (c < top) {
            EXPECT_LE(chiave(c), chiave(top)) << c;
        } else if (c > top) {
            EXPECT_LT(chiave(c), chiave(top)) << c;
        }
    }

    // A new load of a team drops the comparison and lists every other team again.
    carica(squadre.at(1));
    EXPECT_EQ(g().MaxCols(), 1);
    EXPECT_EQ(store().MaxCols(), 1);
    EXPECT_EQ(voci().size(), attese.size());
    EXPECT_TRUE(scheda->btnAddSq->isEnabled());
}

// "Tutte" reads all its teams inside one level: each column it adds shows, row by row, what the
// same team's column shows when it is added alone, with its goal store, and no level stays open.
TEST_F(SchedaStatistiche, TutteGivesEachTeamTheColumnItGetsAlone)
{
    const qint32 mostrata = squadre.at(4);
    const auto colonna = [this](int c) {
        QStringList testi;
        for (int r = 0; r <= 50; ++r)
            testi << g().GetText(c, r);
        for (int r = 1; r <= 4; ++r)
            testi << store().GetText(c, r);
        return testi;
    };
    QHash<QString, QStringList> sole;
    for (qint32 id : squadre) {
        if (id == mostrata)
            continue;
        apri();
        carica(mostrata);
        aggiungi(id);
        ASSERT_EQ(g().MaxCols(), 2);
        sole.insert(g().GetText(2, 0), colonna(2));
    }

    apri();
    carica(mostrata);
    scheda->cmbI2->setCurrentIndex(0);
    scheda->btnAddSq->click();
    ASSERT_EQ(g().MaxCols(), squadre.size());
    for (int c = 2; c <= g().MaxCols(); ++c) {
        SCOPED_TRACE(g().GetText(c, 0).toStdString());
        ASSERT_TRUE(sole.contains(g().GetText(c, 0)));
        EXPECT_EQ(colonna(c), sole.value(g().GetText(c, 0)));
    }
    EXPECT_EQ(db.ProfonditaTransazioni(), 0);
}

TEST_F(SchedaStatistiche, MarksAgainstATeamWithoutMatches)
{
    const qint32 nuova = squadraSenzaIncontri();
    cmbI.aggiungiVoce(nome(nuova), QStringLiteral("L%1").arg(nuova));
    apri();
    const qint32 mostrata = squadre.at(3);
    carica(mostrata);
    aggiungi(nuova);
    ASSERT_EQ(g().MaxCols(), 2);

    // The team without matches: starting values, no best win nor worst defeat.
    EXPECT_EQ(g().GetText(2, 1), QStringLiteral("0"));
    EXPECT_EQ(g().GetText(2, 11), QString());
    EXPECT_EQ(g().GetText(2, 14), QStringLiteral("0"));
    EXPECT_EQ(g().GetText(2, 23), QStringLiteral("0 (0)"));
    for (int r = 1; r <= 4; ++r)
        EXPECT_FALSE(store().GetNumber(2, r)) << r;

    const auto segno = [&](int c, int r) {
        const grid::CellFormat &f = g().cell(c, r).fmt();
        if (f.fore == kVerde && f.bold)
            return 'M';
        if (f.fore == kMarrone && f.bold)
            return 'm';
        if (f.fore == grid::colour::Black && !f.bold && f.back == g().cell(1, r).fmt().back)
            return '.';
        return '?';
    };
    struct Caso
    {
        int riga;
        char mostrata, nuova;
    };
    const Caso casi[] = {
        {1, 'M', 'm'},  // a mean above 0 against 0
        {5, 'M', 'm'},  // the sum
        {14, 'M', 'm'}, // the lowest partial against "0": no match counted counts as 0
        {23, 'M', 'm'}, // goals before the "("
        {31, 'M', 'm'}, // bookings
        // The empty cells of the team without matches take no part in rows 11 and 12.
        {11, store().GetNumber(1, 1) ? 'M' : '.', '.'},
        {12, store().GetNumber(1, 3) ? 'M' : '.', '.'},
    };
    for (const Caso &k : casi) {
        SCOPED_TRACE(k.riga);
        EXPECT_EQ(segno(1, k.riga), k.mostrata);
        EXPECT_EQ(segno(2, k.riga), k.nuova);
    }
    // Equal values mark every column as highest: the rule rows nobody uses are both empty.
    for (int r = 35; r <= 50; ++r)
        if (g().isRowHidden(r)) {
            EXPECT_EQ(segno(1, r), 'M') << r;
            EXPECT_EQ(segno(2, r), 'M') << r;
        }

    // Showing the team without matches after one with a best win empties its row and store.
    carica(nuova);
    EXPECT_EQ(g().GetText(1, 11), QString());
    EXPECT_EQ(g().GetText(1, 16), QStringLiteral("0"));
    for (int r = 1; r <= 4; ++r)
        EXPECT_FALSE(store().GetNumber(1, r)) << r;
    EXPECT_EQ(g().cell(1, 1).fmt().fore, grid::colour::Black);
}

TEST_F(SchedaStatistiche, ALeagueOfOneTeamListsOnlyTutte)
{
    ImageCombo sola;
    const qint32 id = squadre.first();
    sola.aggiungiVoce(nome(id), QStringLiteral("L%1").arg(id));
    apri();
    scheda->aggiornaElencoConfronto(sola, id);
    QList<IncontroSquadra> incontri;
    ListaIncontriFantasquadra(db, incontri, id);
    scheda->carica(id, nome(id), incontri);
    EXPECT_EQ(voci(), QStringList{QStringLiteral("Tutte")});
    ASSERT_TRUE(scheda->btnAddSq->isEnabled());

    scheda->btnAddSq->click();
    EXPECT_EQ(g().MaxCols(), 1);
    EXPECT_EQ(scheda->cmbI2->count(), 0);
    EXPECT_FALSE(scheda->btnAddSq->isEnabled());
    // The markers still run over column 1 alone: every text row is its highest.
    for (int r : {1, 13, 17, 23, 33})
        EXPECT_EQ(g().cell(1, r).fmt().fore, kVerde) << r;
    EXPECT_EQ(g().cell(1, 11).fmt().fore == kVerde, store().GetNumber(1, 1).has_value());
}

TEST_F(SchedaStatistiche, AStorageFailureIsSaidAndTheColumnsAddedStay)
{
    apri();
    carica(squadre.at(0));
    // The third team listed: its matches cannot be read (a required figure is missing from
    // its Grand Prix days, which no other team shares).
    const qint32 guasta = squadre.at(3);
    db.leagueHandle().Execute(
        QStringLiteral("UPDATE Incontro SET ParzCasa=Null WHERE IDCasa=%1 AND (IDFuori Is Null OR IDFuori=0);").arg(guasta));
    const qsizetype messaggi = stagione.f.ui.boxes().size();
    const int voci = scheda->cmbI2->count();

    scheda->cmbI2->setCurrentIndex(0);
    scheda->btnAddSq->click();
    ASSERT_EQ(stagione.f.ui.boxes().size(), messaggi + 1);
    EXPECT_TRUE(stagione.f.ui.boxes().last().text.startsWith(QStringLiteral("Errore numero 3421")))
        << stagione.f.ui.boxes().last().text.toStdString();
    EXPECT_FALSE(stagione.f.ui.busy());
    // The two teams before it are there, whole; no half column of the third.
    ASSERT_EQ(g().MaxCols(), 3);
    EXPECT_EQ(store().MaxCols(), 3);
    EXPECT_EQ(g().GetText(2, 0), nome(squadre.at(1)));
    EXPECT_EQ(g().GetText(3, 0), nome(squadre.at(2)));
    EXPECT_TRUE(g().ReDraw());
    EXPECT_EQ(barra, (QList<bool>{true, false}));
    // Nothing taken from the list: the user can try again.
    EXPECT_EQ(scheda->cmbI2->count(), voci);
    EXPECT_TRUE(scheda->btnAddSq->isEnabled());
}

} // namespace qvr::test
