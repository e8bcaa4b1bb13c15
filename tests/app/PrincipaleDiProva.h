#pragma once
// The main window over a data folder of its own, for the tests of its commands: a program
// folder "prog", the documents folder "doc" whose "Quorvane" folder is the data folder, and
// leagues copied into its DATA folder. Addresses the commands open are collected, not opened.
#include "app/ContestoApplicazione.h"
#include "app/gui/frmQVR2000.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/support/LeagueFactory.h"
#include "tests/support/TempDir.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStringList>

#include <memory>

namespace qvr::test {

class PrincipaleDiProva
{
public:
    PrincipaleDiProva()
    {
        QDir().mkpath(programma());
        QDir().mkpath(dati() + QStringLiteral("/DATA"));
        dir.write(QStringLiteral("doc/Quorvane/QVR.ini"), "[Quorvane 2006]\r\nRecuperaStatoFinestre=False\r\n");
        ContestoApplicazione::Impostazioni imp;
        imp.cartellaProgramma = programma();
        imp.cartellaDocumenti = dir.file(QStringLiteral("doc"));
        imp.fileChiaveUtente = dir.file(QStringLiteral("chiave/user.key"));
        contesto = std::make_unique<ContestoApplicazione>(ui, imp);
        contesto->fissaCartellaDati(CartellaDati(dati()));
    }

    ~PrincipaleDiProva()
    {
        finestra.reset();
        contesto->lega.ChiudiLegaCorrente();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QString programma() const { return dir.file(QStringLiteral("prog")); }
    QString dati() const { return dir.file(QStringLiteral("doc/Quorvane")); }
    QString fileDati(const QString &nome) const { return dati() + QStringLiteral("/DATA/") + nome; }

    // A league built by the factory and copied into DATA; its file name.
    QString aggiungiLega(const TestLeague &lega = {})
    {
        LeagueFactory fabbrica;
        fabbrica.openLeague(lega).ChiudiLegaCorrente();
        QFile::copy(fabbrica.dataFile(lega.fileLega()), fileDati(lega.fileLega()));
        QFile::copy(fabbrica.dataFile(lega.fileArchivio()), fileDati(lega.fileArchivio()));
        return lega.fileLega();
    }

    // A new main window over the context; `mostra` shows it (the active view of the MDI
    // area follows the user's clicks only in a shown window).
    frmQVR2000 &apri(bool mostra = false)
    {
        finestra = std::make_unique<frmQVR2000>(*contesto);
        finestra->ApriIndirizzo = [this](const QString &indirizzo) {
            aperti << indirizzo;
            return apriRiesce;
        };
        if (mostra)
            finestra->show();
        return *finestra;
    }

    // Opens the first league of the combo.
    void apriPrimaLega() { finestra->selezionaLega(0); }

    TempDir dir;
    ui::ScriptedUi ui;
    std::unique_ptr<ContestoApplicazione> contesto;
    std::unique_ptr<frmQVR2000> finestra;
    QStringList aperti;
    bool apriRiesce = true;
};

} // namespace qvr::test
