/*
 * Saves the open views of a league to a folder on disk and restores them, checking both the ini
 * values written and the windows that come back. The tests either call save and load directly on
 * one window surface or, in the last test, hook them to the league's closing and opening. Saving
 * needs the views still open, and loading needs them closed first, or old and restored windows
 * would be counted together. The last test also damages a page of the league file on disk, to see
 * that restored views are then refreshed rather than shown as saved.
 */
#include "app/gui/VisteSalvate.h"
#include "common/IniValori.h"
#include "db/core/StatoFileViste.h"
#include "db/opening/CurrentLeagueOpening.h"
#include "tests/app/SuperficieDiProva.h"
#include "tests/support/LeagueFactory.h"
#include "tests/support/PaginaDanneggiata.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMdiSubWindow>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

using namespace qvr;
using test::VistaDiProva;

namespace {

// The fields depend on their order of declaration: the surface takes the factory's options, and
// the saver takes the factory's database and the surface's window manager. The league is opened in
// the constructor's body, once all three exist.
class VisteSalvateTest : public ::testing::Test
{
protected:
    VisteSalvateTest()
    {
        fabbrica.openLeague();
    }

    // Worked out at each call, because the folder belongs to the league open at that moment; call
    // it only with a league open.
    QString elenco() const { return QDir(viste.cartellaLega()).filePath(QStringLiteral("Winsave.ini")); }
    // The default stands for a missing key, so a test can tell a section that was not written from
    // one holding an empty or zero value.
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
        // Sorted as text, so the comparison does not depend on the order of the windows in the
        // area. "10:" would come before "2:", which the single-digit numbers used here avoid.
        a.sort();
        return a;
    }
    void chiudiTutte()
    {
        superficie.wm->ChiudiTutteLeFinestre();
        // A closed view may still await its deferred deletion; delivering those events here keeps
        // it from being found among the views opened next.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    test::LeagueFactory fabbrica;
    test::SuperficieDiProva superficie{fabbrica.opzioni};
    VisteSalvate viste{fabbrica.db, *superficie.wm, fabbrica.cartellaDati.percorso()};
};

// Puts `bytes` in the place of page `pagina` of the file, its times kept: the change a
// failing disk makes, which no state of the file records.
void scriviPagina(const QString &file, quint32 pagina, const QByteArray &bytes)
{
    struct stat prima;
    ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &prima), 0);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // Pages count from 1 and `bytes` must be one whole page: page 3 of 4096 bytes starts at offset
    // 8192.
    ASSERT_TRUE(f.seek(qint64(pagina - 1) * bytes.size()));
    ASSERT_EQ(f.write(bytes), bytes.size());
    f.close();
    // Set after the file is closed, since the write itself moves the modification time.
    const timespec orari[2] = {prima.st_atim, prima.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(file).constData(), orari, 0), 0);
}

QByteArray leggiPagina(const QString &file, quint32 pagina)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray testata = f.read(100);
    // The SQLite header keeps the page size at offset 16, high byte first: 0x10 0x00 gives 4096.
    const int dimensione = (quint8(testata[16]) << 8) | quint8(testata[17]);
    f.seek(qint64(pagina - 1) * dimensione);
    return f.read(dimensione);
}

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
    // Closed only when all six are open: a number set free earlier would have gone to a later
    // window, and the gaps at 1, 3 and 4 would not exist.
    for (VistaFinestra *v : {uno, tre, quattro})
        v->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    squadra->txtReStart()->setText(QStringLiteral("scelta dell'utente"));

    viste.SalvaStatoFinestre(superficie.barra.get(), superficie.stato.get());
    // The highest number in use, not the count: three views are left, numbered 0, 2 and 5.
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
    // The list is asked for anew each time, and the last entry is closed before the first so that
    // the indexes still hold. Views 1 and 3 remain.
    wm.finestre(tipo_vista::Calendario)[2]->close();
    wm.finestre(tipo_vista::Calendario)[0]->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    qobject_cast<QMdiSubWindow *>(tre->parentWidget())->move(30, 45);
    // The user maximises view 1, yet the state is expected under 3, the highest number left.
    qobject_cast<QMdiSubWindow *>(uno->parentWidget())->showMaximized();

    viste.SalvaStatoFinestre(superficie.barra.get());
    EXPECT_EQ(leggi(QStringLiteral("1"), QStringLiteral("WindowState")), QStringLiteral("0"));
    EXPECT_EQ(leggi(QStringLiteral("3"), QStringLiteral("WindowState")), QStringLiteral("2"));
    // The position is written at fifteen units to the pixel, so 30 gives 450; it is kept although
    // the same section says maximised.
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
    // A single view numbered 0 would also leave MaxWin at 0; the missing kind is what tells the
    // two apart.
    EXPECT_EQ(leggi(QStringLiteral("0"), QStringLiteral("TIPO")), QStringLiteral("<nessuno>"));

    // Raised so that the load reaches section 2. Section 1 is left out altogether, a gap the load
    // has to step over.
    ScriviValoreIni(elenco(), QStringLiteral("MaxWin"), QStringLiteral("MaxWin"), QStringLiteral("2"));
    ScriviValoreIni(elenco(), QStringLiteral("0"), QStringLiteral("TIPO"), QStringLiteral("../../ALTRO"));
    // Lower case and a trailing space still name the calendar, which comes back under its own
    // number, 2.
    ScriviValoreIni(elenco(), QStringLiteral("2"), QStringLiteral("TIPO"), QStringLiteral("calendario "));
    viste.CaricaStatoFinestre(superficie.barra.get());
    EXPECT_EQ(aperte(), QStringList{QStringLiteral("2:CALENDARIO")});
}

TEST_F(VisteSalvateTest, WithoutALeagueNothingIsWrittenAndTheStatusBarComesBack)
{
    fabbrica.db.ChiudiLegaCorrente();
    superficie.wm->ApriFinestraCalendario();
    // Hidden beforehand, so that finding it shown afterwards proves the save did it even with no
    // league to save.
    superficie.stato->hide();
    viste.SalvaStatoFinestre(superficie.barra.get(), superficie.stato.get());
    EXPECT_TRUE(viste.cartellaLega().isEmpty());
    EXPECT_FALSE(QDir(fabbrica.cartellaDati.file(QStringLiteral("Winsave"))).exists());
    EXPECT_FALSE(superficie.stato->isHidden());
    EXPECT_TRUE(superficie.barra->isHidden());
}

// The views of a league come back as they were saved while its files are as the close left
// them. A read that finds a file of the league damaged while it is open takes that back at
// once: what the saved views were computed from is forgotten, and the views saved at its
// close are computed again at the next opening, even when the file reads as sound again by
// then (a page the disk gave back) and no state of it tells it apart.
TEST_F(VisteSalvateTest, AFileFoundDamagedWhileOpenHasTheViewsComputedAgainAtTheNextOpening)
{
    ServiziApertura &servizi = fabbrica.db.servizi();
    fabbrica.opzioni.RecuperaStatoFinestre = true;
    // From here closing and opening the league save and restore the views by themselves, as the
    // test needs to follow the whole cycle.
    servizi.SalvaStatoFinestre = [&] { viste.SalvaStatoFinestre(superficie.barra.get(), superficie.stato.get()); };
    servizi.CaricaStatoFinestre = [&] { viste.CaricaStatoFinestre(superficie.barra.get(), superficie.stato.get()); };
    servizi.ChiudiTutteLeFinestre = [&] { chiudiTutte(); };
    const QString fileLega = fabbrica.db.FileLegaCorrente();
    const QString lega = fabbrica.db.leagueHandle().Name();
    const auto riapri = [&] {
        fabbrica.db.ChiudiLegaCorrente();
        ApriLegaPerNome(fabbrica.db, fileLega);
        EXPECT_TRUE(fabbrica.db.legaAperta()) << fabbrica.ui.texts().join(u'\n').toStdString();
    };
    const auto eventiDellaVista = [&] {
        const QList<VistaFinestra *> ripresa = superficie.wm->finestre(tipo_vista::Classifica);
        // Any number of standings views other than one gives "?", so a view not restored fails the
        // comparison instead of crashing on an empty list.
        return ripresa.size() == 1 ? static_cast<VistaDiProva *>(ripresa.first())->eventi
                                   : QStringList{QStringLiteral("?")};
    };
    superficie.wm->ApriFinestraClassifica();
    // A first cycle with sound files gives the events of a view restored as saved, against which
    // the later openings are compared.
    riapri();
    const QStringList comeSalvata = eventiDellaVista();
    ASSERT_FALSE(LeggiStatoFileViste(viste.cartellaLega()).isEmpty());

    // The table's root page, which any reading of its rows has to go through, so the loop below
    // cannot miss the damage.
    const quint32 pagina = test::RadiceTabella(lega, "Tabellino");
    const QByteArray sana = leggiPagina(lega, pagina);
    ASSERT_FALSE(sana.isEmpty());
    scriviPagina(lega, pagina, QByteArray(sana.size(), '\0'));
    try {
        dao::Recordset rs = fabbrica.db.leagueHandle().OpenRecordset(QStringLiteral("Tabellino"), dao::dbOpenTable);
        for (; !rs.Eof(); rs.MoveNext()) {
        }
        ADD_FAILURE() << "the zeroed page was read";
    } catch (const dao::DaoError &e) {
        EXPECT_EQ(e.number(), dao::jet::kCannotOpen);
    }
    // Checked before the close: the failed read itself must have emptied the record.
    EXPECT_TRUE(LeggiStatoFileViste(viste.cartellaLega()).isEmpty());
    fabbrica.db.ChiudiLegaCorrente();
    // Put back between the close and the opening, with the times kept, which is why `riapri`,
    // doing both in one go, cannot be used here.
    scriviPagina(lega, pagina, sana);

    ApriLegaPerNome(fabbrica.db, fileLega);
    ASSERT_TRUE(fabbrica.db.legaAperta()) << fabbrica.ui.texts().join(u'\n').toStdString();
    EXPECT_TRUE(fabbrica.ui.boxes().isEmpty()) << fabbrica.ui.texts().join(u'\n').toStdString();
    // The standings' refresh, as after any change to the league's data.
    EXPECT_EQ(eventiDellaVista(), comeSalvata + QStringList{QStringLiteral("restart")});

    // Closed with no damage met, the views come back as saved again.
    riapri();
    EXPECT_EQ(eventiDellaVista(), comeSalvata);
}
