#pragma once
// For the benchmarks of the main window on a whole season: a temporary folder holding the
// program folder "prog" and the documents folder "doc", whose data folder "Quorvane" has the
// options file and, in DATA, the season league closed cleanly. The views open at a league's
// closing are kept and put back when `recuperaViste`.
#include "app/ContestoApplicazione.h"
#include "tests/support/Season.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace qvr::bench {

struct CartellaStagione
{
    QTemporaryDir cartella;
    QString dati = cartella.filePath(QStringLiteral("doc/Quorvane"));
    bool pronta = false;   // false when the options file could not be written

    explicit CartellaStagione(bool recuperaViste)
    {
        QDir().mkpath(dati + QStringLiteral("/DATA"));
        QDir().mkpath(cartella.filePath(QStringLiteral("prog")));
        QFile ini(dati + QStringLiteral("/QVR.ini"));
        if (!ini.open(QIODevice::WriteOnly))
            return;
        ini.write(recuperaViste ? "[Quorvane 2006]\r\nRecuperaStatoFinestre=True\r\n"
                                : "[Quorvane 2006]\r\nRecuperaStatoFinestre=False\r\n");
        ini.close();
        test::Season stagione;
        stagione.db().ChiudiLegaCorrente();
        const test::TestLeague lega = test::Season::lega();
        for (const QString &file : {lega.fileLega(), lega.fileArchivio()})
            QFile::copy(stagione.f.dataFile(file), dati + QStringLiteral("/DATA/") + file);
        pronta = true;
    }

    ContestoApplicazione::Impostazioni impostazioni() const
    {
        ContestoApplicazione::Impostazioni i;
        i.cartellaProgramma = cartella.filePath(QStringLiteral("prog"));
        i.cartellaDocumenti = cartella.filePath(QStringLiteral("doc"));
        i.fileChiaveUtente = cartella.filePath(QStringLiteral("chiave/user.key"));
        return i;
    }
};

} // namespace qvr::bench
