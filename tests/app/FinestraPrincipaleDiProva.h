#pragma once
// A main window over a data folder of its own, shown offscreen, for the tests of its
// commands: leagues copied into DATA, test views for every kind, clicks through the
// dispatcher and the active view.
#include "app/ContestoApplicazione.h"
#include "app/gui/frmQVR2000.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/app/VistaDiProva.h"
#include "tests/support/LeagueFactory.h"
#include "tests/support/TempDir.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMdiSubWindow>

#include <gtest/gtest.h>

#include <memory>

namespace qvr::test {

class FinestraPrincipaleDiProva : public ::testing::Test
{
protected:
    FinestraPrincipaleDiProva()
    {
        QDir().mkpath(dir.file(QStringLiteral("prog")));
        QDir().mkpath(dati() + QStringLiteral("/DATA"));
        dir.write(QStringLiteral("doc/Quorvane/QVR.ini"), "[Quorvane 2006]\r\nRecuperaStatoFinestre=False\r\n");
        ContestoApplicazione::Impostazioni imp;
        imp.cartellaProgramma = dir.file(QStringLiteral("prog"));
        imp.cartellaDocumenti = dir.file(QStringLiteral("doc"));
        imp.fileChiaveUtente = dir.file(QStringLiteral("chiave/user.key"));
        contesto = std::make_unique<ContestoApplicazione>(ui, imp);
        contesto->fissaCartellaDati(CartellaDati(dati()));
    }

    ~FinestraPrincipaleDiProva() override
    {
        finestra.reset();
        contesto->lega.ChiudiLegaCorrente();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QString dati() const { return dir.file(QStringLiteral("doc/Quorvane")); }
    QString fileInData(const QString &nome) const { return dati() + QStringLiteral("/DATA/") + nome; }

    // A league built by the factory and copied into DATA; its file name.
    QString aggiungiLega(const TestLeague &lega)
    {
        LeagueFactory fabbrica;
        fabbrica.openLeague(lega).ChiudiLegaCorrente();
        QFile::copy(fabbrica.dataFile(lega.fileLega()), fileInData(lega.fileLega()));
        QFile::copy(fabbrica.dataFile(lega.fileArchivio()), fileInData(lega.fileArchivio()));
        return lega.fileLega();
    }

    // A new main window over the context; `mostra` shows it (the active view of the MDI
    // area follows the user's clicks only in a shown window).
    frmQVR2000 &apri(bool mostra = false)
    {
        finestra = std::make_unique<frmQVR2000>(*contesto);
        if (mostra)
            finestra->show();
        return *finestra;
    }

    // Every kind gets test views; the standings start on their last tab, so that the tab a
    // command selects shows.
    void registraViste()
    {
        for (const DescrizioneTipoVista &tipo : TipiVista()) {
            const QString codice = tipo.codice, form = tipo.form;
            finestra->finestre().registraTipo(codice, [codice, form](ServiziViste &) {
                auto *vista = new VistaDiProva(codice, form);
                if (codice == tipo_vista::Classifica)
                    vista->schede->setCurrentIndex(2);
                return vista;
            });
        }
    }

    void clic(const QString &id, const QVariant &tag = {}) { finestra->dispatcher().Esegui({id, tag}); }

    VistaDiProva *attiva() const
    {
        QMdiSubWindow *cornice = finestra->areaMdi()->currentSubWindow();
        return cornice ? static_cast<VistaDiProva *>(cornice->widget()) : nullptr;
    }
    void attiva(VistaFinestra *vista)
    {
        finestra->areaMdi()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(vista->parentWidget()));
    }
    QList<VistaFinestra *> viste(const QString &codice) const { return finestra->finestre().finestre(codice); }

    TempDir dir;
    ui::ScriptedUi ui;
    std::unique_ptr<ContestoApplicazione> contesto;
    std::unique_ptr<frmQVR2000> finestra;
};

} // namespace qvr::test
