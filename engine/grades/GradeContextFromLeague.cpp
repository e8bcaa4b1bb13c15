#include "engine/grades/GradeContextFromLeague.h"

#include "db/archive/SerieAMatchdays.h"
#include "db/core/LeagueDb.h"
#include "db/settings/DefaultCompetition.h"
#include "db/settings/LeagueSettingByIndex.h"

namespace qvr {

ContestoVoti ContestoDaLega(LeagueDb &db, CompetizionePredefinita &competizioni, bool scartaVotoLontano)
{
    ContestoVoti c;
    c.predefinita = competizioni.ImpostazioniVotoPredefinite();
    c.puntiPredefiniti = PuntiAzione::daCompetizione(competizioni.competizione());
    c.approssima = db.ApprossimaLega;
    c.scartaVotoLontano = scartaVotoLontano;
    c.utilizzaTutti6 = GetParametroLega(db, ParametroLega::UtilizzaTutti6).toBool();
    // Asked for every player's points: one look-up in the cache, which also follows its
    // reloads, for all nineteen events.
    c.puntiCompetizione = [&competizioni](qint32 idCompetizione) {
        return PuntiAzione::daCompetizione(competizioni.PuntiCompetizione(idCompetizione));
    };
    c.esisteTutti6 = [&db](qint32 idSquadra, qint16 giornata, qint16 fonte) {
        return EsisteTutti6(db, idSquadra, giornata, fonte);
    };
    return c;
}

} // namespace qvr
