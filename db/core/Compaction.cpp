// Compaction of the open files, and their release around a copy made by another program.
#include "db/core/LeagueDb.h"

#include "common/DatabaseCompaction.h"
#include "common/Paths.h"
#include "common/settings/CartellaDati.h"

namespace qvr {

namespace {
namespace THIS_FILE {

void richiediAperto(const dao::Database &db)
{
    if (db.isNothing())
        throw dao::jetError(dao::jet::kObjectInvalid);
}

} // namespace THIS_FILE
} // namespace

void LeagueDb::CompattaArchivio()
{
    THIS_FILE::richiediAperto(m_dbArchivio);
    m_dbArchivio.Close();
    ChiudiDBArchivio();
    compattaSeRilasciato(m_percorsoArchivio);
    m_dbArchivio = apriSulWorkspace(m_percorsoArchivio);
    ApriDBArchivio(m_percorsoArchivio);
}

void LeagueDb::CompattaLega()
{
    THIS_FILE::richiediAperto(m_dbLega);
    m_dbLega.Close();
    ChiudiDBLega();
    compattaSeRilasciato(m_percorsoLega);
    m_dbLega = apriSulWorkspace(m_percorsoLega);
    ApriDBLega(m_percorsoLega);
}

void LeagueDb::compattaSeRilasciato(const QString &percorso)
{
    // The compacted copy takes the file's place on disk: a handle still open on the file
    // would keep the workspace on the replaced one, where every later write fails as on a
    // read-only file. The compaction only saves room, so it is left for another time.
    // A failed compaction is reported by CompattaDatabase, and the file stays as it was.
    if (!workspace().HoldsFile(m_cartellaDati.file(percorso)))
        CompattaDatabase(percorso, m_cartellaDati.percorso(), CompattaConMotore, m_ui);
    CambiaCartella(m_cartellaDati.percorso());
}

void LeagueDb::ChiudiArchivioTemporaneo()
{
    if (!m_dbArchivio.isNothing())
        m_dbArchivio.Close();
    SospendiDBArchivio();
}

void LeagueDb::RiapriArchivio()
{
    if (m_indiceLegaCorrente < 1)
        return;
    m_dbArchivio = apriSulWorkspace(m_elencoLeghe[m_indiceLegaCorrente].FileArchivio);
    RiapriDBArchivio();
}

void LeagueDb::ChiudiLegaTemporanea()
{
    if (!m_dbLega.isNothing())
        m_dbLega.Close();
    SospendiDBLega();
}

void LeagueDb::RiapriLega()
{
    if (m_indiceLegaCorrente < 1)
        return;
    m_dbLega = apriSulWorkspace(m_elencoLeghe[m_indiceLegaCorrente].FileLega);
    RiapriDBLega();
}

} // namespace qvr
