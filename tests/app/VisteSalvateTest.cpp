#include "app/gui/VisteSalvate.h"
#include "common/IniValori.h"
#include "tests/app/SuperficieDiProva.h"
#include "tests/support/LeagueFactory.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMdiSubWindow>

#include <gtest/gtest.h>

using namespace qvr;
using test::VistaDiProva;

namespace {

class VisteSalvateTest : public ::testing::Test
{
protected:
    VisteSalvateTest()
    {
        fabbrica.openLeague();
    }

    QString elenco() const { return QDir(viste.cartellaLega()).filePath(QStringLiteral("Winsave.ini")); }
    QString leggi(const QString &sezione, const QString &chiave) const
    {
        return LeggiValoreIni(elenco(), sezione, chiave, QStringLiteral("<nessuno>"));
    }
    // The open views as "number:kind", in the area's order.
    QStringList aperte() const
    {
        QStringList a;
        for (VistaFinestra *v : superficie.wm->figlie())
            a << v->Tag() + u':' + v->txtTipoFinestra()->text();
        a.sort();
        return a;
    }
    void chiudiTutte()
    {
        superficie.wm->ChiudiTutteLeFinestre();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    test::LeagueFactory fabbrica;
    test::SuperficieDiProva superficie{fabbrica.opzioni};
    VisteSalvate viste{fabbrica.db, *superficie.wm, fabbrica.cartellaDati.percorso()};
};

} // namespace

TEST_F(VisteSalvateTest, ViewsComeBackUnderTheirNumbersWithTheirControls)
{
    WindowManager &wm = *superficie.wm;
    wm.ApriFinestraCalendario();                   // 0
    VistaFinestra *uno = wm.ApriFinestraTop();     // 1
    wm.ApriFinestraTopFlop();                      // 2
    VistaFinestra *tre = wm.ApriFinestraClassifica(); // 3
    VistaFinestra *quattro = wm.ApriFinestraSerieA(); // 4
    auto *squadra = static_cast<VistaDiProva *>(wm.ApriFinestraSquadra()); // 5
    for (VistaFinestra *v : {uno, tre, quattro})
        v->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    squadra->txtReStart()->setText(QStringLiteral("scelta dell'utente"));

    viste.SalvaStatoFinestre(superficie.barra.get(), superficie.stato.get());
    EXPECT_EQ(leggi(QStringLiteral("MaxWin"), QStringLiteral("MaxWin")), QStringLiteral("5"));
    EXPECT_EQ(leggi(QStringLiteral("2"), QStringLiteral("TIPO")), QStringLiteral("TFLOP"));
    EXPECT_EQ(leggi(QStringLiteral("1"), QStringLiteral("TIPO")), QStringLiteral("<nessuno>"));
    EXPECT_TRUE(QFile::exists(QDir(viste.cartellaLega()).filePath(QStringLiteral("5/5.ini"))));
    EXPECT_TRUE(superficie.barra->isHidden());

    test::ChiudiERiapriConViste(fabbrica.db, fabbrica.opzioni, viste, superficie);
    ASSERT_TRUE(fabbrica.db.legaAperta());
    EXPECT_EQ(aperte(), (QStringList{QStringLiteral("0:CALENDARIO"), QStringLiteral("2:TFLOP"),
                                     QStringLiteral("5:SQUADRA")}));
    const QList<VistaFinestra *> squadre = wm.finestre(tipo_vista::Squadra);
    ASSERT_EQ(squadre.size(), 1);
    auto *ripresa = static_cast<VistaDiProva *>(squadre.first());
    EXPECT_EQ(ripresa->txtReStart()->text(), QStringLiteral("scelta dell'utente"));
    EXPECT_EQ(ripresa->eventi, QStringList{QStringLiteral("ReloadDati")}); // its events were held off
    EXPECT_FALSE(ripresa->eventiBloccati());
    EXPECT_EQ(static_cast<VistaDiProva *>(wm.finestre(tipo_vista::TopFlop).first())->eventi,
              QStringList{QStringLiteral("AggiornaDati")});
    // The restored numbers are taken: the next window gets 1.
    EXPECT_EQ(wm.ApriFinestraCalendario()->Tag(), QStringLiteral("1"));
}

TEST_F(VisteSalvateTest, OnlyTheHighestNumberCarriesTheMaximisedState)
{
    WindowManager &wm = *superficie.wm;
    wm.ApriFinestraCalendario(); // 0
    VistaFinestra *uno = wm.ApriFinestraCalendario();
    wm.ApriFinestraCalendario(); // 2
    VistaFinestra *tre = wm.ApriFinestraClassifica();
    wm.finestre(tipo_vista::Calendario)[2]->close();
    wm.finestre(tipo_vista::Calendario)[0]->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    qobject_cast<QMdiSubWindow *>(tre->parentWidget())->move(30, 45);
    qobject_cast<QMdiSubWindow *>(uno->parentWidget())->showMaximized();

    viste.SalvaStatoFinestre(superficie.barra.get());
    EXPECT_EQ(leggi(QStringLiteral("1"), QStringLiteral("WindowState")), QStringLiteral("0"));
    EXPECT_EQ(leggi(QStringLiteral("3"), QStringLiteral("WindowState")), QStringLiteral("2"));
    EXPECT_EQ(leggi(QStringLiteral("3"), QStringLiteral("Left")), QStringLiteral("450"));

    chiudiTutte();
    viste.CaricaStatoFinestre(superficie.barra.get());
    const QList<VistaFinestra *> classifiche = wm.finestre(tipo_vista::Classifica);
    ASSERT_EQ(classifiche.size(), 1);
    EXPECT_TRUE(classifiche.first()->parentWidget()->isMaximized());
}

TEST_F(VisteSalvateTest, HandEditedKindsAreTrimmedAndUnknownOnesSkipped)
{
    viste.SalvaStatoFinestre(superficie.barra.get());
    // A league closed with no view: only MaxWin, 0.
    EXPECT_EQ(leggi(QStringLiteral("MaxWin"), QStringLiteral("MaxWin")), QStringLiteral("0"));
    EXPECT_EQ(leggi(QStringLiteral("0"), QStringLiteral("TIPO")), QStringLiteral("<nessuno>"));

    ScriviValoreIni(elenco(), QStringLiteral("MaxWin"), QStringLiteral("MaxWin"), QStringLiteral("2"));
    ScriviValoreIni(elenco(), QStringLiteral("0"), QStringLiteral("TIPO"), QStringLiteral("../../ALTRO"));
    ScriviValoreIni(elenco(), QStringLiteral("2"), QStringLiteral("TIPO"), QStringLiteral("calendario "));
    viste.CaricaStatoFinestre(superficie.barra.get());
    EXPECT_EQ(aperte(), QStringList{QStringLiteral("2:CALENDARIO")});
}

TEST_F(VisteSalvateTest, WithoutALeagueNothingIsWrittenAndTheStatusBarComesBack)
{
    fabbrica.db.ChiudiLegaCorrente();
    superficie.wm->ApriFinestraCalendario();
    superficie.stato->hide();
    viste.SalvaStatoFinestre(superficie.barra.get(), superficie.stato.get());
    EXPECT_TRUE(viste.cartellaLega().isEmpty());
    EXPECT_FALSE(QDir(fabbrica.cartellaDati.file(QStringLiteral("Winsave"))).exists());
    EXPECT_FALSE(superficie.stato->isHidden());
    EXPECT_TRUE(superficie.barra->isHidden());
}
