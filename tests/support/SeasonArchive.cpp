/*
 * Hands the options to the stagione library's RiempiArchivio, then copies the IDs and counts it
 * gives back into the tests' own struct.
 */
#include "tests/support/SeasonArchive.h"

#include "data/stagione/ArchivioStagione.h"

#include <gtest/gtest.h>

namespace qvr::test {

const QStringList &SeasonArchive::nomiSquadre()
{
    return stagione::ArchivioStagione::nomiSquadre();
}

SeasonArchive SeasonArchive::riempi(LeagueDb &db, const OpzioniStagioneArchivio &opzioni)
{
    stagione::OpzioniArchivio o;
    o.giornate = opzioni.giornate;
    o.giornateGiocate = opzioni.giornateGiocate;
    o.seme = opzioni.seme;
    // Each check the filler reports becomes a non-fatal expectation; ok is handed back so that the
    // filler learns the outcome too.
    const stagione::ArchivioStagione a = stagione::RiempiArchivio(db, o, [](bool ok, const char *cosa) {
        EXPECT_TRUE(ok) << cosa;
        return ok;
    });
    SeasonArchive s;
    s.squadre = a.squadre;
    s.giocatori = a.giocatori;
    s.giornate = a.giornate;
    s.giornateGiocate = a.giornateGiocate;
    return s;
}

} // namespace qvr::test
