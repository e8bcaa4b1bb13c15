// The team window's line-up tab on the season, driven through its controls: the best and the
// typical eleven, the options dialog, the pitch's shirts and size buttons, the double-click.
#include "common/WindowPlacement.h"
#include "common/gui/frmTemp.h"
#include "db/archive/ArchiveProgress.h"
#include "db/fixtures/TeamMatches.h"
#include "db/records/FixtureRecords.h"
#include "db/settings/LeagueOptions.h"
#include "engine/grades/GradeContextFromLeague.h"
#include "engine/grades/TopFlopGeneration.h"
#include "platform/dao/Dao.h"
#include "platform/grid/gui/GridView.h"
#include "tests/support/Season.h"
#include "views/gui/CampoUndici.h"
#include "views/gui/DisegnoUndici.h"
#include "views/gui/SchedaFormazioneSquadra.h"
#include "views/gui/frmOpzioniTop11.h"
#include "views/team/UndiciSquadra.h"
#include "views/topflop/FormazioniCampo.h"
#include "views/topflop/MagliaTopFlop.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace qvr::test {

namespace {

class SchedaFormazione : public ::testing::Test
{
protected:
    SchedaFormazione()
        : posizioni(stagione.f.cartellaDati.percorso(), [] { return QString(); })
    {
    }
    void SetUp() override
    {
        BarraAvanzamento barra;
        const ContestoVoti contesto = ContestoDaLega(db(), stagione.f.competizioni, false);
        ASSERT_TRUE(CalcolaTopFlop(db(), contesto, barra, false, 0, 0).has_value());
    }

    LeagueDb &db() { return stagione.db(); }
    qint32 squadra(int n = 0) const { return stagione.squadre.squadre.at(n); }
    QList<qint32> incontri(qint32 idSquadra)
    {
        QList<IncontroSquadra> lista;
        ListaIncontriFantasquadra(db(), lista, idSquadra);
        QList<qint32> ids;
        for (const IncontroSquadra &i : lista)
            if (i.ID != 0)
                ids.append(i.ID);
        return ids;
    }

    // The tab as the window makes it, its bar and card opener recorded.
    SchedaFormazioneSquadra &apri()
    {
        AmbienteFormazioneSquadra a{db(), &posizioni};
        a.caricaDimensione = [this] { return dimensione; };
        a.salvaDimensione = [this](qint16 d) { dimensione = d; };
        a.mostraOpzioni = [this](QDialog &d) {
            if (nelDialogo)
                nelDialogo(d);
        };
        a.apriGiocatore = [this](qint32 id) { schede << id; };
        a.verificaStatistiche = [this] { ++verifiche; };
        a.barraVisibile = [this] { return barra; };
        a.mostraBarra = [this] {
            barra = true;
            passi << -1;
        };
        a.passoBarra = [this](int v) { passi << v; };
        a.nascondiBarra = [this] {
            barra = false;
            passi << -2;
        };
        scheda = std::make_unique<SchedaFormazioneSquadra>(a);
        scheda->resize(700, 480);
        scheda->show();
        return *scheda;
    }
    // A load by the window: its bar shows at 50.
    void carica(qint32 id)
    {
        barra = true;
        passi.clear();
        scheda->carica(id, incontri(id));
        barra = false;
    }
    template <typename W>
    W *c(const char *nome)
    {
        W *w = scheda->findChild<W *>(QLatin1String(nome));
        EXPECT_NE(w, nullptr) << nome;
        return w;
    }
    QList<qint32> ids(grid::GridView *g)
    {
        QList<qint32> r;
        for (int riga = 1; riga <= g->grid().MaxRows(); ++riga)
            r << g->grid().GetText(6, riga).toInt();
        return r;
    }
    static QList<qint32> idsTitolari(const UndiciTopFlop &u)
    {
        QList<qint32> r;
        for (const RigaUndici &riga : RigheUndici(u, 0))
            r << riga.id;
        return r;
    }
    void ok(QDialog &d) { QTest::mouseClick(d.findChild<QPushButton *>(QStringLiteral("btnOk")), Qt::LeftButton); }
    // Where the shirt of place n stands, as fractions of the pitch.
    QPointF posto(int n)
    {
        CampoUndici *campo = scheda->picForm();
        const QRect m = campo->maglia(n)->geometry();
        return {m.center().x() / double(campo->width()), m.center().y() / double(campo->height())};
    }
    QImage maglia(int n) { return scheda->picForm()->maglia(n)->pixmap().toImage(); }

    Season stagione;
    SmartDialogs posizioni;
    qint16 dimensione = 8;
    bool barra = false;
    QList<int> passi;
    int verifiche = 0;
    QList<qint32> schede;
    std::function<void(QDialog &)> nelDialogo;
    std::unique_ptr<SchedaFormazioneSquadra> scheda;
};

} // namespace

TEST_F(SchedaFormazione, BestAndTypicalElevenThroughTheOptionButtons)
{
    SchedaFormazioneSquadra &s = apri();
    EXPECT_TRUE(c<QRadioButton>("optFrmBest")->isChecked());
    carica(squadra());

    // "Migliore": the best eleven of the team's roster, inside the window's bar (50 to 80).
    const UndiciTopFlop migliore = CalcolaUndiciMigliore(db(), squadra(), OpzioniTop11{});
    EXPECT_EQ(s.modulo(), migliore.modulo);
    ASSERT_EQ(s.grdTit()->grid().MaxRows(), 11);
    EXPECT_EQ(ids(s.grdTit()), idsTitolari(migliore));
    EXPECT_EQ(s.grdTit()->grid().GetText(1, 1), QStringLiteral("P"));
    EXPECT_EQ(c<QLabel>("lblTot")->text(), TestoValore(migliore.totale));
    EXPECT_EQ(s.grdRis()->grid().MaxRows(), 13); // every reserve place: 1, 4, 4, 4
    EXPECT_EQ(passi, (QList<int>{56, 62, 80}));
    // The pitch: the name under the shirt, the value and the Serie A club under the name.
    const grid::Grid &g = s.grdTit()->grid();
    EXPECT_EQ(c<QLabel>("lblF1")->text(), migliore.giocatori[1][1].Nome.trimmed());
    EXPECT_TRUE(c<QLabel>("lblFn1")->text().startsWith(g.GetText(3, 1) + QStringLiteral(" (")));
    EXPECT_TRUE(c<QLabel>("lblFn1")->text().endsWith(QLatin1Char(')')));

    // "Tipica": computed alone, after the statistics check, with a bar of its own (0 to 100).
    passi.clear();
    QTest::mouseClick(c<QRadioButton>("optFrmTipica"), Qt::LeftButton);
    const UndiciTopFlop tipica = CalcolaUndiciTipico(db(), squadra(), incontri(squadra()), {1, 4, 4, 4});
    EXPECT_EQ(verifiche, 1);
    EXPECT_EQ(s.modulo(), tipica.modulo);
    EXPECT_EQ(ids(s.grdTit()), idsTitolari(tipica));
    EXPECT_EQ(s.grdRis()->grid().MaxRows(), RigheRiserve(tipica, 0).size());
    EXPECT_EQ(c<QLabel>("lblTot")->text(), TestoValore(tipica.totale));
    ASSERT_GE(passi.size(), 3);
    EXPECT_EQ(passi.first(), -1);
    EXPECT_EQ(passi.at(passi.size() - 2), 100);
    EXPECT_EQ(passi.last(), -2);
    EXPECT_FALSE(barra);
    // A refresh keeps "Tipica"; back to "Migliore".
    carica(squadra());
    EXPECT_EQ(ids(s.grdTit()), idsTitolari(tipica));
    QTest::mouseClick(c<QRadioButton>("optFrmBest"), Qt::LeftButton);
    EXPECT_EQ(ids(s.grdTit()), idsTitolari(migliore));
    EXPECT_EQ(verifiche, 2);
}

TEST_F(SchedaFormazione, NoTeamComputesNothingOnAClick)
{
    SchedaFormazioneSquadra &s = apri();
    QTest::mouseClick(c<QRadioButton>("optFrmTipica"), Qt::LeftButton);
    EXPECT_EQ(verifiche, 0);
    EXPECT_EQ(s.grdTit()->grid().MaxRows(), 0);
}

// OK keeps the typical eleven's formation while "Tipica" shows, and redraws it only when the
// shirts change; with "Migliore" it recomputes in the new formation.
TEST_F(SchedaFormazione, OptionsDialogKeepsTheTypicalFormation)
{
    SchedaFormazioneSquadra &s = apri();
    c<QRadioButton>("optFrmTipica")->setChecked(true);
    carica(squadra());
    const ConteggiRuoli tipica = s.modulo();
    ASSERT_EQ(tipica, (ConteggiRuoli{1, 4, 4, 2}));
    const QString totale = c<QLabel>("lblTot")->text();
    const QString valore = c<QLabel>("lblFn2")->text();

    nelDialogo = [this](QDialog &d) {
        auto *modulo = d.findChild<QComboBox *>(QStringLiteral("cmbModulo"));
        modulo->setCurrentIndex(modulo->findText(QStringLiteral("3 - 4 - 3")));
        ok(d);
    };
    QTest::mouseClick(c<QPushButton>("btnImposta"), Qt::LeftButton);
    EXPECT_EQ(GetOpzione(db(), QStringLiteral("Top11Migliore"), 1), QStringLiteral("0"));
    EXPECT_EQ(s.modulo(), tipica);
    EXPECT_EQ(c<QLabel>("lblFn2")->text(), valore);
    // A redraw (here the size button) lays the typical eleven out in its own 4-4-2.
    QTest::mouseClick(c<QPushButton>("btnSizeAumenta"), Qt::LeftButton);
    const auto posti442 = *PostiFormazione(QStringLiteral("4 - 4 - 2"));
    EXPECT_NEAR(posto(2).x(), posti442[0].x(), 0.02);
    EXPECT_NEAR(posto(11).y(), posti442[9].y(), 0.02);

    // The fantasy team's shirt: the typical eleven is drawn again, its own players without
    // a club after the value (the shirt says it).
    nelDialogo = [this](QDialog &d) {
        d.findChild<QComboBox *>(QStringLiteral("cmbMaglia"))->setCurrentIndex(1);
        ok(d);
    };
    QTest::mouseClick(c<QPushButton>("btnImposta"), Qt::LeftButton);
    EXPECT_EQ(s.modulo(), tipica);
    EXPECT_EQ(c<QLabel>("lblTot")->text(), totale);
    EXPECT_EQ(c<QLabel>("lblFn2")->text(), s.grdTit()->grid().GetText(3, 2));
    EXPECT_TRUE(s.picForm()->isVisible());

    // "Migliore" recomputes with the stored choice: 3-4-3 without the search.
    QTest::mouseClick(c<QRadioButton>("optFrmBest"), Qt::LeftButton);
    EXPECT_EQ(s.modulo(), (ConteggiRuoli{1, 3, 4, 3}));
    const auto posti343 = *PostiFormazione(QStringLiteral("3 - 4 - 3"));
    EXPECT_NEAR(posto(2).x(), posti343[0].x(), 0.02);
}

// The shirt and the club after the value follow the options as stored, also when another
// window changed them after this one read its copy.
TEST_F(SchedaFormazione, ShirtsFollowTheStoredOptions)
{
    SchedaFormazioneSquadra &s = apri();
    SetOpzione(db(), QStringLiteral("Top11Maglia"), 1);
    carica(squadra());
    const QString fantasquadre = s.grdTit()->grid().GetText(5, 1);
    const MagliaPosizione attesa = MagliaFantasquadra(db(), fantasquadre);
    ASSERT_FALSE(attesa.ripiego);
    EXPECT_EQ(maglia(1), DisegnaMaglia(attesa, TipiMaglia(), QString()).toImage());
    EXPECT_EQ(c<QLabel>("lblFn1")->text(), s.grdTit()->grid().GetText(3, 1));

    // Names off: bare values with the Serie A shirt too.
    SetOpzione(db(), QStringLiteral("Top11Maglia"), 0);
    SetOpzione(db(), QStringLiteral("Top11NomeSquadra"), 0);
    carica(squadra());
    EXPECT_EQ(c<QLabel>("lblFn1")->text(), s.grdTit()->grid().GetText(3, 1));
    EXPECT_NE(maglia(1), DisegnaMaglia(attesa, TipiMaglia(), QString()).toImage());
}

// A place without a player draws the empty shirt, an empty name and the value 0, never what
// the place showed before; a double-click opens only a player's card.
TEST_F(SchedaFormazione, EmptyPlacesAndDoubleClicks)
{
    SetOpzione(db(), QStringLiteral("Top11Migliore"), 0); // the option's 4-3-3
    SchedaFormazioneSquadra &s = apri();
    carica(squadra());
    const QImage vuota = MagliaVuota(TipiMaglia(), QString()).toImage();
    ASSERT_FALSE(vuota.isNull());
    ASSERT_NE(maglia(11), vuota);

    // The team's forwards sold: the three forward places are empty.
    db().leagueHandle().Execute(
        QStringLiteral("UPDATE Tesserato SET Venduto=True WHERE Ruolo=4 AND IDSquadra=%1;").arg(squadra()));
    carica(squadra());
    ASSERT_EQ(s.modulo(), (ConteggiRuoli{1, 4, 3, 3}));
    for (int n = 9; n <= 11; ++n) {
        EXPECT_EQ(s.grdTit()->grid().GetText(6, n), QStringLiteral("-1")) << n;
        EXPECT_EQ(maglia(n), vuota) << n;
        EXPECT_TRUE(c<QLabel>(qPrintable(QStringLiteral("lblF%1").arg(n)))->text().isEmpty());
        EXPECT_EQ(c<QLabel>(qPrintable(QStringLiteral("lblFn%1").arg(n)))->text(), QStringLiteral("0"));
    }
    EXPECT_NE(maglia(8), vuota);

    // Double-clicks: a starter, a reserve; nothing for the header or an empty place.
    const qint32 portiere = s.grdTit()->grid().GetText(6, 1).toInt();
    const qint32 riserva = s.grdRis()->grid().GetText(6, 1).toInt();
    emit s.grdTit()->DblClick(2, 1);
    emit s.grdTit()->DblClick(2, 0);
    emit s.grdTit()->DblClick(2, 10);
    emit s.grdRis()->DblClick(3, 1);
    const int ultima = s.grdRis()->grid().MaxRows();
    ASSERT_EQ(s.grdRis()->grid().GetText(6, ultima), QStringLiteral("-1")); // no forward in reserve
    emit s.grdRis()->DblClick(2, ultima);
    EXPECT_EQ(schede, (QList<qint32>{portiere, riserva}));

    // No team: every place empty.
    carica(0);
    for (int n = 1; n <= 11; ++n)
        EXPECT_EQ(maglia(n), vuota) << n;
    EXPECT_EQ(c<QLabel>("lblTot")->text(), QStringLiteral("0"));
}

// "+" works while the names are at most 18 points, "-" while they are at least 4; each
// change is kept at once. A size of 0 draws names at 8 points, values at 6.
TEST_F(SchedaFormazione, SizeButtons)
{
    const struct
    {
        qint16 prima;
        const char *pulsante;
        qint16 dopo;
        int nome;
        int valore;
    } casi[] = {
        {8, "btnSizeAumenta", 10, 10, 8},  {18, "btnSizeAumenta", 20, 20, 18},
        {20, "btnSizeAumenta", 20, 20, 18}, {4, "btnSizeDiminuisci", 2, 2, 1},
        {2, "btnSizeDiminuisci", 2, 2, 1},  {0, "btnSizeAumenta", 2, 2, 1},
    };
    for (const auto &caso : casi) {
        dimensione = caso.prima;
        SchedaFormazioneSquadra &s = apri();
        carica(squadra());
        if (caso.prima == 0) {
            EXPECT_EQ(c<QLabel>("lblF1")->font().pointSize(), 8);
            EXPECT_EQ(c<QLabel>("lblFn1")->font().pointSize(), 6);
        }
        QTest::mouseClick(c<QPushButton>(caso.pulsante), Qt::LeftButton);
        EXPECT_EQ(s.dimensioneMagliette(), caso.dopo) << caso.prima << caso.pulsante;
        EXPECT_EQ(dimensione, caso.dopo);
        EXPECT_EQ(c<QLabel>("lblF5")->font().pointSize(), caso.nome) << caso.prima;
        EXPECT_EQ(c<QLabel>("lblFn5")->font().pointSize(), caso.valore) << caso.prima;
        EXPECT_EQ(s.picForm()->maglia(5)->width(), LatoMaglia(caso.nome));
    }
    // Big shirts reach the row in front: every text stays over every shirt.
    const QObjectList figli = scheda->picForm()->children();
    for (int n = 1; n <= 11; ++n)
        EXPECT_GT(figli.indexOf(scheda->picForm()->nome(n)), figli.indexOf(scheda->picForm()->maglia(11))) << n;
    // The buttons stay in the bottom corners of a resized pitch.
    scheda->resize(900, 640);
    QTest::qWait(1);
    CampoUndici *campo = scheda->picForm();
    EXPECT_EQ(campo->meno()->geometry().bottomLeft(), QPoint(0, campo->height() - 1));
    EXPECT_EQ(campo->piu()->geometry().bottomRight(), QPoint(campo->width() - 1, campo->height() - 1));
}

} // namespace qvr::test

namespace qvr::test {

// Long names on a pitch of the tab's first size: no name or value runs over another place's
// or past the pitch; a name cut to its room keeps the whole of it in its tip, and one that
// fits is whole.
TEST_F(SchedaFormazione, LongNamesStayInsideThePitchAndApart)
{
    db().EseguiSQL(QStringLiteral("UPDATE GiocatoreA SET Nome = Nome & ' Castellanos Giménez de la Fuente';"), false);
    BarraAvanzamento barra;
    ASSERT_TRUE(CalcolaTopFlop(db(), ContestoDaLega(db(), stagione.f.competizioni, false), barra, false, 0, 0).has_value());
    SchedaFormazioneSquadra &s = apri();
    carica(squadra());
    QTest::qWait(20);
    CampoUndici *campo = s.picForm();
    std::vector<std::pair<int, QLabel *>> testi;
    int tagliati = 0;
    for (int n = 1; n <= 11; ++n)
        for (QLabel *l : {campo->nome(n), campo->valore(n)})
            if (!l->text().isEmpty()) {
                testi.push_back({n, l});
                EXPECT_GE(l->x(), 0) << qPrintable(l->objectName());
                EXPECT_LE(l->geometry().right(), campo->width() - 1) << qPrintable(l->objectName());
                if (!l->toolTip().isEmpty()) {
                    ++tagliati;
                    EXPECT_TRUE(l->text().endsWith(QChar(0x2026))) << qPrintable(l->text());
                    EXPECT_TRUE(l->toolTip().startsWith(l->text().chopped(1))) << qPrintable(l->toolTip());
                }
            }
    for (std::size_t i = 0; i < testi.size(); ++i)
        for (std::size_t j = i + 1; j < testi.size(); ++j)
            if (testi[i].first != testi[j].first) {
                EXPECT_FALSE(testi[i].second->geometry().intersects(testi[j].second->geometry()))
                    << qPrintable(testi[i].second->text()) << " / " << qPrintable(testi[j].second->text());
            }
    EXPECT_GT(tagliati, 0);
    EXPECT_TRUE(campo->nome(1)->toolTip().isEmpty() || campo->nome(1)->toolTip().endsWith(QStringLiteral("de la Fuente")));

    // A wider pitch gives the names their room back.
    scheda->resize(1600, 900);
    QTest::qWait(20);
    EXPECT_TRUE(campo->nome(1)->text().endsWith(QStringLiteral("de la Fuente"))) << qPrintable(campo->nome(1)->text());
}

} // namespace qvr::test
