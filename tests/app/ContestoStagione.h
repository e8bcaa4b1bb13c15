#pragma once
// The application context over a data folder of its own ("doc/Quorvane" under `dir`, with the
// program folder "prog") whose DATA holds a copy of the season league, for the tests that
// drive the main window on a whole season, or of the demonstration league.
#include "app/ContestoApplicazione.h"
#include "tests/support/Season.h"
#include "tests/support/TempDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <functional>
#include <memory>

namespace qvr::test {

// The context over such a data folder whose DATA `copia` fills, given its path.
inline std::unique_ptr<ContestoApplicazione> ContestoConLeghe(TempDir &dir, ui::Ui &ui,
                                                              const std::function<void(const QString &)> &copia)
{
    const QString dati = dir.file(QStringLiteral("doc/Quorvane"));
    QDir().mkpath(dir.file(QStringLiteral("prog")));
    QDir().mkpath(dati + QStringLiteral("/DATA"));
    dir.write(QStringLiteral("doc/Quorvane/QVR.ini"), "[Quorvane 2006]\r\nRecuperaStatoFinestre=False\r\n");
    copia(dati + QStringLiteral("/DATA/"));
    ContestoApplicazione::Impostazioni imp;
    imp.cartellaProgramma = dir.file(QStringLiteral("prog"));
    imp.cartellaDocumenti = dir.file(QStringLiteral("doc"));
    imp.fileChiaveUtente = dir.file(QStringLiteral("chiave/user.key"));
    auto contesto = std::make_unique<ContestoApplicazione>(ui, imp);
    contesto->fissaCartellaDati(CartellaDati(dati));
    return contesto;
}

inline std::unique_ptr<ContestoApplicazione> ContestoStagione(TempDir &dir, ui::Ui &ui)
{
    return ContestoConLeghe(dir, ui, [](const QString &cartella) {
        Season stagione;
        stagione.db().ChiudiLegaCorrente();
        const TestLeague lega = Season::lega();
        for (const QString &file : {lega.fileLega(), lega.fileArchivio()})
            QFile::copy(stagione.f.dataFile(file), cartella + file);
    });
}

// The same over a copy of the demonstration league that the build puts beside this program
// (data/Dimostrativa), the league a new user first opens.
inline std::unique_ptr<ContestoApplicazione> ContestoDimostrativa(TempDir &dir, ui::Ui &ui)
{
    return ContestoConLeghe(dir, ui, [](const QString &cartella) {
        const QDir spedita(QCoreApplication::applicationDirPath() + QStringLiteral("/data"));
        for (const QString &file : spedita.entryList(QDir::Files))
            QFile::copy(spedita.filePath(file), cartella + file);
    });
}

// The program folder beside the test program as an installation holds it (the files the build
// writes or copies there, its programs and libraries apart), in the context's program folder: a
// window that shows a shipped file (the help, the site's skin, the round-robin templates, the
// queries) shows it as the program does.
inline void CopiaCartellaProgramma(const ContestoApplicazione &contesto)
{
    const QDir origine(QCoreApplication::applicationDirPath());
    QDirIterator file(origine.path(), QDir::Files, QDirIterator::Subdirectories);
    while (file.hasNext()) {
        const QFileInfo spedito(file.next());
        const QString percorso = origine.relativeFilePath(spedito.filePath());
        if (!percorso.contains(u'/') && (spedito.isExecutable() || spedito.suffix() == QLatin1String("so")))
            continue;
        const QString copia = contesto.cartellaProgramma + u'/' + percorso;
        QDir().mkpath(QFileInfo(copia).path());
        QFile::copy(spedito.filePath(), copia);
    }
}

} // namespace qvr::test
