// The settings windows' OK, a new league and a competition scheme saved, with each of their
// writes failing in turn, as a full disk or a failing one fails them
// (tests/support/ScrittureGuaste.h), on the season fixture. Each ends with its error said,
// leaves the league's files as at their last commit, and is done whole once there is room
// again.
#include "common/WindowPlacement.h"
#include "db/core/LeagueDb.h"
#include "league/SchemeSaving.h"
#include "league/gui/frmSetupCompetizione.h"
#include "league/gui/frmSetupLega.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "tests/league/ModalHelpers.h"
#include "tests/support/ScrittureGuaste.h"
#include "tests/support/Season.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace qvr;
using namespace qvr::test;

namespace {

class ScrittureGuasteImpostazioni : public ::testing::TestWithParam<ModiDiUnaProva>
{
protected:
    void SetUp() override
    {
        if (!ScrittureGuaste::nelProcesso())
            return;
        s = std::make_unique<StagioneDaGuastare>();
        smart = std::make_unique<SmartDialogs>(s->stagione().f.folder.path(), [] { return QString(); });
    }

    LeagueDb &db() { return s->db(); }
    ui::ScriptedUi &ui() { return s->stagione().f.ui; }

    std::unique_ptr<StagioneDaGuastare> s;
    std::unique_ptr<SmartDialogs> smart;
};

struct NienteDaMostrare : AvanzamentoSchema
{
    void etichetta(const QString &) override {}
    void valore(int, int) override {}
};

// The open league's settings window: two settings changed, OK. The window closes whatever
// its commit met; the person knows the settings were stored when nothing was said.
TEST_P(ScrittureGuasteImpostazioni, TheLeagueSettingsOk)
{
    if (!ScrittureGuaste::nelProcesso())
        return RipetiSottoGuasto();
    s->fissa();
    LavoroDaGuastare l = s->lavoro(QStringLiteral("the league settings' OK"));
    l.esegui = [this] {
        const int detti = int(ui().texts().size());
        frmSetupLega w(db(), *smart);
        w.txtNL()->setText(db().NomeLegaCorrente());
        w.txtS()->setText(QString::number(db().StagioneLegaCorrente()));
        w.txtIDLega()->setText(QStringLiteral("-1"));
        controllo<QLineEdit>(w, "txtCreditiIniziali")->setText(QStringLiteral("777"));
        QCheckBox *duplicati = controllo<QCheckBox>(w, "chkDuplicati");
        duplicati->setChecked(!duplicati->isChecked());
        clic(w, "btnOk");
        EXPECT_EQ(db().ProfonditaTransazioni(), 0);
        return w.isHidden() && ui().texts().size() == detti;
    };
    l.campioni = 24;
    l.modi = GetParam().modi;
    ProvaOgniScrittura(l);
}

// The championship's rules window: its name and a formation changed, OK.
TEST_P(ScrittureGuasteImpostazioni, TheCompetitionRulesOk)
{
    if (!ScrittureGuaste::nelProcesso())
        return RipetiSottoGuasto();
    const qint32 campionato = s->stagione().competizioni.campionato;
    s->fissa();
    LavoroDaGuastare l = s->lavoro(QStringLiteral("the competition rules' OK"));
    l.esegui = [this, campionato] {
        bool salvata = false;
        {
            frmSetupCompetizione w(db(), *smart);
            w.txtIDCompetizione()->setText(QString::number(campionato));
            w.show();
            controllo<QLineEdit>(w, "txtNomeComp")->setText(QStringLiteral("Serie Zeta"));
            // The season's competitions allow no formation yet and have no goal bands: OK needs
            // a formation, and the points are not turned into goals.
            controllo<QTableWidget>(w, "grdModuli")->item(7, 2)->setCheckState(Qt::Checked);
            controllo<QCheckBox>(w, "chkConverti")->setChecked(false);
            clic(w, "btnOk");
            salvata = w.salvata();
            if (!w.isHidden())
                clic(w, "btnAnnulla");
        }
        EXPECT_EQ(db().ProfonditaTransazioni(), 0);
        return salvata;
    };
    l.campioni = 24;
    l.modi = GetParam().modi;
    ProvaOgniScrittura(l);
}

// A new league from the settings window beside the season: its files whole in DATA, or
// none of them.
TEST_P(ScrittureGuasteImpostazioni, ANewLeague)
{
    if (!ScrittureGuaste::nelProcesso())
        return RipetiSottoGuasto();
    s->fissa();
    LavoroDaGuastare l = s->lavoro(QStringLiteral("a new league"));
    l.esegui = [this] {
        frmSetupLega w(db(), *smart);
        w.oggi = QDate(2006, 9, 1);
        w.txtIDLega()->setText(QStringLiteral("-2"));
        controllo<QLineEdit>(w, "txtNomeLega")->setText(QStringLiteral("Amici"));
        clic(w, "btnOk");
        EXPECT_EQ(db().ProfonditaTransazioni(), 0);
        return w.txtRetval()->text() == QLatin1String("1");
    };
    l.campioni = 24;
    l.modi = GetParam().modi;
    ProvaOgniScrittura(l);
}

// The scheme editor's OK on the season's competitions: the boxes' places stored, the fixtures
// of every competition generated, committed. When OK says it could not, the person closes the
// editor with Annulla.
TEST_P(ScrittureGuasteImpostazioni, ACompetitionSchemeSaved)
{
    if (!ScrittureGuaste::nelProcesso())
        return RipetiSottoGuasto();
    s->fissa();
    LavoroDaGuastare l = s->lavoro(QStringLiteral("a competition scheme saved"));
    l.esegui = [this] {
        QList<PostoBox> posti;
        dao::Recordset rs = db().leagueHandle().OpenRecordset(QStringLiteral("SELECT ID FROM Girone ORDER BY ID;"),
                                                              dao::dbOpenSnapshot);
        for (int i = 0; !rs.Eof(); rs.MoveNext(), ++i)
            posti << PostoBox{rs[0].Value().toInt(), 100.0 + 50 * i, 200.0 + 25 * i};
        rs.Close();
        const int livelli = db().ProfonditaTransazioni();
        db().IniziaTransazione();
        NienteDaMostrare avanzamento;
        const bool salvato = SalvaSchema(db(), posti, avanzamento);
        if (!salvato && db().ProfonditaTransazioni() > livelli)
            db().AnnullaTransazione();
        EXPECT_EQ(db().ProfonditaTransazioni(), 0);
        return salvato;
    };
    l.campioni = 24;
    l.modi = GetParam().modi;
    ProvaOgniScrittura(l);
}

INSTANTIATE_TEST_SUITE_P(Modi, ScrittureGuasteImpostazioni, ::testing::ValuesIn(UnModoPerProva()),
                         [](const ::testing::TestParamInfo<ModiDiUnaProva> &info) { return info.param.nome; });

} // namespace
