#pragma once
// The application context over a data folder of its own ("doc/Quorvane" under `dir`, with the
// program folder "prog") whose DATA holds a copy of the season league, for the tests that
// drive the main window on a whole season.
#include "app/ContestoApplicazione.h"
#include "tests/support/Season.h"
#include "tests/support/TempDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <memory>

namespace qvr::test {

inline std::unique_ptr<ContestoApplicazione> ContestoStagione(TempDir &dir, ui::Ui &ui)
{
    const QString dati = dir.file(QStringLiteral("doc/Quorvane"));
    QDir().mkpath(dir.file(QStringLiteral("prog")));
    QDir().mkpath(dati + QStringLiteral("/DATA"));
    dir.write(QStringLiteral("doc/Quorvane/QVR.ini"), "[Quorvane 2006]\r\nRecuperaStatoFinestre=False\r\n");
    {
        Season stagione;
        stagione.db().ChiudiLegaCorrente();
        const TestLeague lega = Season::lega();
        for (const QString &file : {lega.fileLega(), lega.fileArchivio()})
            QFile::copy(stagione.f.dataFile(file), dati + QStringLiteral("/DATA/") + file);
    }
    ContestoApplicazione::Impostazioni imp;
    imp.cartellaProgramma = dir.file(QStringLiteral("prog"));
    imp.cartellaDocumenti = dir.file(QStringLiteral("doc"));
    imp.fileChiaveUtente = dir.file(QStringLiteral("chiave/user.key"));
    auto contesto = std::make_unique<ContestoApplicazione>(ui, imp);
    contesto->fissaCartellaDati(CartellaDati(dati));
    return contesto;
}

// The help pages and the site's skin in the context's program folder, as the program folder
// ships them beside the test program.
inline void CopiaGuidaESkin(const ContestoApplicazione &contesto)
{
    for (const char *cartellaProgramma : {"help", "skin"}) {
        const QDir origine(QCoreApplication::applicationDirPath() + u'/' + QString::fromLatin1(cartellaProgramma));
        const QDir copia(contesto.cartellaProgramma + u'/' + QString::fromLatin1(cartellaProgramma));
        QDir().mkpath(copia.path());
        for (const QString &file : origine.entryList(QDir::Files))
            QFile::copy(origine.filePath(file), copia.filePath(file));
    }
}

} // namespace qvr::test
