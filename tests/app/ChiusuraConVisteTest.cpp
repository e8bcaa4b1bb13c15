// File > Esci with views open on the season: each file the closing keeps (the placements of
// every window, the list of the saved views, each view's controls) is written once, and the
// next opening of the league puts the views back as they were.
#include "app/ContestoApplicazione.h"
#include "app/gui/WindowManager.h"
#include "app/gui/frmQVR2000.h"
#include "common/WindowPlacement.h"
#include "common/gui/VistaFinestra.h"
#include "platform/ini/IniFile.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/app/ContestoStagione.h"
#include "tests/support/TempDir.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QHash>
#include <QLineEdit>
#include <QMdiSubWindow>

#include <gtest/gtest.h>

#include <memory>

using namespace qvr;

namespace {

// The open views as "number kind: what the user chose in it", in number order.
QStringList visteAperte(frmQVR2000 &finestra)
{
    QStringList viste;
    for (VistaFinestra *v : finestra.finestre().figlie()) {
        QString scelta;
        if (auto *giornata = v->findChild<QComboBox *>(QStringLiteral("cmbGiornata")))
            scelta = giornata->currentText();
        else if (auto *squadre = v->findChild<QComboBox *>(QStringLiteral("cmbI")))
            scelta = squadre->currentText();
        const QWidget *cornice = v->parentWidget();
        viste << QStringLiteral("%1 %2: %3 at %4,%5 %6x%7")
                     .arg(v->Tag(), v->txtTipoFinestra()->text(), scelta.trimmed())
                     .arg(cornice->x())
                     .arg(cornice->y())
                     .arg(cornice->width())
                     .arg(cornice->height());
    }
    viste.sort();
    return viste;
}

} // namespace

TEST(ChiusuraConViste, QuittingWritesEachSavedFileOnceAndTheViewsComeBackAsTheyWere)
{
    test::TempDir dir;
    ui::ScriptedUi ui;
    std::unique_ptr<ContestoApplicazione> contesto = test::ContestoStagione(dir, ui);
    contesto->opzioni.RecuperaStatoFinestre = true;
    auto finestra = std::make_unique<frmQVR2000>(*contesto);
    finestra->show();
    finestra->selezionaLega(0);
    ASSERT_TRUE(contesto->lega.legaAperta());
    contesto->posizioni->ImpostaMemorizzaPosizioni(true);

    // Five views, each opened by its command, two of them set by the user.
    for (const char *id : {"id_ClassificaTestuale", "ID_SerieA", "id_StatisticheRegistrovoti", "ID_Squadra",
                           "ID_CalendarioFast"})
        ASSERT_TRUE(finestra->EseguiComando(QString::fromLatin1(id))) << id;
    QApplication::processEvents();
    WindowManager &wm = finestra->finestre();
    ASSERT_EQ(wm.figlie().size(), 5);
    auto *giornata = wm.finestre(tipo_vista::Classifica).first()->findChild<QComboBox *>(QStringLiteral("cmbGiornata"));
    ASSERT_TRUE(giornata);
    giornata->setCurrentIndex(5);
    auto *squadre = wm.finestre(tipo_vista::RegVoti).first()->findChild<QComboBox *>(QStringLiteral("cmbI"));
    ASSERT_TRUE(squadre);
    squadre->setCurrentIndex(3);
    qobject_cast<QMdiSubWindow *>(wm.finestre(tipo_vista::SerieA).first()->parentWidget())->setGeometry(40, 30, 500, 360);
    QApplication::processEvents();
    const QStringList prima = visteAperte(*finestra);

    QHash<QString, int> scritture;
    ini::IniFile::setSaveObserver([&scritture](const QString &percorso) { ++scritture[QDir::cleanPath(percorso)]; });
    ASSERT_TRUE(finestra->EseguiComando(QStringLiteral("id_FileEsci")));
    ini::IniFile::setSaveObserver({});
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(contesto->lega.legaAperta());

    const QString dati = contesto->cartellaDati.percorso();
    const QDir viste(dati + QStringLiteral("/Winsave/") + test::Season::lega().fileLega());
    QStringList attese{QDir::cleanPath(dati + QStringLiteral("/SmartWindows.ini")),
                       QDir::cleanPath(viste.filePath(QStringLiteral("Winsave.ini")))};
    for (int n = 0; n < 5; ++n)
        attese << QDir::cleanPath(viste.filePath(QStringLiteral("%1/%1.ini").arg(n)));
    for (const QString &file : attese)
        EXPECT_EQ(scritture.value(file), 1) << file.toStdString();
    for (auto it = scritture.cbegin(); it != scritture.cend(); ++it)
        EXPECT_EQ(it.value(), 1) << it.key().toStdString();

    // The program again: the league opens with its five views as they were left.
    finestra.reset();
    finestra = std::make_unique<frmQVR2000>(*contesto);
    finestra->show();
    finestra->selezionaLega(0);
    ASSERT_TRUE(contesto->lega.legaAperta());
    QApplication::processEvents();
    EXPECT_EQ(visteAperte(*finestra).join(u'\n').toStdString(), prima.join(u'\n').toStdString());

    finestra.reset();
    contesto->lega.ChiudiLegaCorrente();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
