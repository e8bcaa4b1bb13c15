#pragma once
// The season fixture with File > Backup Leghe at hand.
#include "common/Compression.h"
#include "exchange/backup/Backup.h"
#include "tests/support/Season.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

namespace qvr::backup {

// The season, backed up with zlib at 12:mm of 24/12/2006, the boxes of each run alone.
struct StagioneConBackup
{
    StagioneConBackup() { s.f.opzioni.CompBackup = 11; }

    // The dated folder made, empty when the backup failed.
    QString backup(int minuto, const esportazione::Avanzamento &avanzamento = {})
    {
        Backup b(s.db(), compressione);
        b.orologio = [minuto] { return QDateTime(QDate(2006, 12, 24), QTime(12, minuto)); };
        s.f.ui.clear();
        return b.EseguiBackup(avanzamento) ? b.cartellaFatta : QString();
    }

    // What a backup says of the damaged file `nome`, the newest folder that holds it whole
    // being that of 12:`minuto`.
    static QString danneggiato(const QString &nome, int minuto = 1)
    {
        return QStringLiteral("Il file %1 è danneggiato. Il backup ne ha conservato una copia così com'è. Per "
                              "riavere i dati integri si può recuperare (Restore) il backup del 24/12/2006 alle "
                              "12:%2, l'ultimo che ha il file integro: non verrà eliminato dai nuovi backup finché "
                              "il file resta danneggiato.")
            .arg(nome)
            .arg(minuto, 2, 10, QLatin1Char('0'));
    }

    test::Season s;
    Compressione compressione{s.f.cartellaDati.percorso(), QString(), s.f.opzioni};
    const test::TestLeague lega = test::Season::lega();
    const QString file = s.f.dataFile(lega.fileLega());
};

} // namespace qvr::backup
