// The player archive to version 8 (it has no version 7): the tables where the statistics
// windows keep the results of their last generation.
#include "db/opening/upgrade/SchemaUpgrade.h"

#include "db/archive/ArchiveHeader.h"
#include "db/core/LeagueDb.h"
#include "db/opening/upgrade/UpgradeAtLoad.h"
#include "db/opening/upgrade/UpgradeVocabulary.h"
#include "db/records/ArchiveRecords.h"
#include "db/schema/ArchiveSchema.h"

#include <cmath>

namespace qvr {

void MigraTabelleStatistiche(LeagueDb &db)
{
    cArchivioA intestazione;
    // A header that cannot be read is reported there and counts as version 0.
    LeggiArchivio(db, intestazione);
    // Compared as a whole number, a half going to the even neighbour (7.5 counts as 8, 6.5 as
    // 6): nearbyint in the default rounding mode.
    if (std::nearbyint(intestazione.Versione) >= 8 && !db.ConversioneForzata)
        return;
    eseguiPassoAggiornamento(db, QStringLiteral("dell'archivio alla versione 8"), [&] {
        dao::Database &archivio = db.archiveHandle();
        aggiornamento::creaTabella(archivio, QStringLiteral("StatisticheTopFlop"), CreaTabellaStatisticheTopFlop);
        aggiornamento::creaTabella(archivio, QStringLiteral("StatisticheTopFlopInfo"),
                                   CreaTabellaStatisticheTopFlopInfo);
        aggiornamento::creaTabella(archivio, QStringLiteral("StatisticheInfo"), CreaTabellaStatisticheInfo);
        // The header read again, so every other field keeps what is stored.
        LeggiArchivioDa(archivio, intestazione);
        intestazione.Versione = 8;
        ScriviArchivio(archivio, intestazione);
    });
}

} // namespace qvr
