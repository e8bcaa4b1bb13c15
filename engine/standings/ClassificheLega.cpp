/*
 * Each call builds its own reader over the open league and an engine with the default rules, which
 * are those of the open league, then passes them with a name source or a store to the code that
 * does the work. All of these are locals, so a call leaves no standings behind and the next one
 * computes them again.
 */
#include "engine/standings/ClassificheLega.h"

#include "engine/standings/FonteClassificaLega.h"
#include "engine/standings/MagazzinoGenerazioneLega.h"
#include "engine/standings/MostraClassifica.h"
#include "engine/standings/NomiClassificaLega.h"

namespace qvr {

bool MostraClassificaGirone(LeagueDb &db, qint32 idCompetizione, qint32 idGirone, grid::Grid &griglia,
                            std::optional<bool> statistiche, const Classifiche::Progresso *progresso)
{
    FonteClassificaLega fonte(db);
    // The engine keeps a reference to the reader, so the reader is declared first and destroyed
    // last.
    Classifiche classifiche(fonte);
    NomiClassificaLega nomi(db);
    return MostraClassificaGirone(classifiche, nomi, idCompetizione, idGirone, griglia, statistiche, progresso);
}

bool MostraClassificaGironeIntervallo(LeagueDb &db, qint32 idCompetizione, qint32 idGirone, grid::Grid &griglia,
                                      qint16 prima, qint16 ultima, std::optional<bool> statistiche,
                                      const Classifiche::Progresso *progresso)
{
    FonteClassificaLega fonte(db);
    Classifiche classifiche(fonte);
    NomiClassificaLega nomi(db);
    return MostraClassificaGironeIntervallo(classifiche, nomi, idCompetizione, idGirone, griglia, prima, ultima,
                                            statistiche, progresso);
}

EsitoGenerazioneIncontri GeneraIncontri(LeagueDb &db, const GenerazioneIncontri::Progresso *progresso)
{
    FonteClassificaLega fonte(db);
    Classifiche classifiche(fonte);
    MagazzinoGenerazioneLega magazzino(db);
    GenerazioneIncontri generazione(magazzino, classifiche);
    return generazione.GeneraIncontri(progresso);
}

} // namespace qvr
