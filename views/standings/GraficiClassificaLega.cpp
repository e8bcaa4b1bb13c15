// The charts' reads from the open league: the group's teams with their names, its matches,
// its entries and its competition's points for a win.
#include "views/standings/GraficiClassifica.h"

#include "db/core/LivelloLettura.h"
#include "db/fixtures/Entries.h"
#include "db/fixtures/GroupMatches.h"
#include "db/fixtures/Groups.h"
#include "db/fixtures/MatchdayMatchLists.h"
#include "db/fixtures/MatchdayState.h"
#include "db/records/CacheRecords.h"
#include "db/records/cFantasquadra.h"
#include "db/settings/CompetitionRuleByIndex.h"
#include "db/teams/FantasyTeams.h"
#include "db/teams/OtherLeagueCache.h"
#include "platform/dao/DaoError.h"

namespace qvr {

namespace {

constexpr qint32 kPuntiPerVittoria = 9;

QList<SquadraGrafico> squadreDelGirone(LeagueDb &db, qint32 idGirone)
{
    QList<SquadraLega> elenco;
    ListaSquadreIncontriGirone(db, idGirone, elenco);
    QList<SquadraGrafico> squadre;
    squadre.reserve(elenco.size());
    for (const SquadraLega &s : std::as_const(elenco)) {
        SquadraGrafico g{s.ID, s.IDLega, {}};
        if (s.IDLega == 0) {
            cFantasquadra f;
            f.ID = s.ID;
            if (LeggiFantasquadra(db, f))
                g.nome = f.Nome;
        } else {
            cCacheFantasquadra c;
            c.IDLega = s.IDLega;
            c.IDSquadra = s.ID;
            LeggiCacheFantasquadra(db, c);
            g.nome = c.Nome;
        }
        squadre.append(g);
    }
    return squadre;
}

QList<cIncontro> incontri(LeagueDb &db, qint32 idGirone, const SelezioneClassifica &s)
{
    QList<cIncontro> elenco;
    if (s.intervallo)
        ListaIncontriGironeIntervallo(db, idGirone, s.prima, s.ultima, elenco);
    else
        ListaIncontriGirone(db, idGirone, elenco);
    return elenco;
}

DatiGrafico costruisci(LeagueDb &db, int tipoGrafico, int tipoClassifica, const SelezioneClassifica &s, bool soloVis)
{
    namespace g = tipo_grafico;
    const bool serie = tipoClassifica == tipo_classifica::SerieGiornate;
    const bool modoSoloVis = serie && soloVis;
    const QList<SquadraGrafico> squadre = squadreDelGirone(db, s.idGirone);

    if (tipoGrafico == g::Parziali || tipoGrafico == g::Totali) {
        const Punteggio p = tipoGrafico == g::Parziali ? Punteggio::Parziale : Punteggio::Totale;
        return GraficoPerGiornata(squadre, incontri(db, s.idGirone, s), p);
    }

    QList<cIncontro> precedenti;
    if (modoSoloVis)
        ListaIncontriGirone(db, s.idGirone, precedenti);
    const QList<cIncontro> elenco = incontri(db, s.idGirone, s);

    if (tipoGrafico == g::ParzialiMedi || tipoGrafico == g::TotaliMedi) {
        const Punteggio p = tipoGrafico == g::ParzialiMedi ? Punteggio::Parziale : Punteggio::Totale;
        DatiGrafico d = GraficoMedie(squadre, precedenti, s.prima, elenco, p);
        d.soloVisAbilitato = serie;
        return d;
    }

    cGirone girone;
    girone.ID = s.idGirone;
    LeggiGirone(db, girone);
    if (girone.IDCompetizione == 0) {
        DatiGrafico vuoto;
        vuoto.soloVisAbilitato = serie;
        return vuoto;
    }
    const int puntiVittoria =
        GetParametroCompetizione(db, QString::number(girone.IDCompetizione), kPuntiPerVittoria).toInt();
    QList<cIscritta> iscritte;
    ListaIscritteGirone(db, s.idGirone, iscritte);
    std::optional<std::pair<qint16, qint16>> asse;
    if (modoSoloVis)
        asse = std::pair{s.prima, s.ultima};
    DatiGrafico d = GraficoPosizione(squadre, precedenti, s.prima, iscritte, elenco, puntiVittoria,
                                     UltimaGiornataIncontriGiocata(db), asse);
    d.soloVisAbilitato = serie;
    return d;
}

} // namespace

DatiGrafico CostruisciGrafico(LeagueDb &db, int tipoGrafico, int tipoClassifica,
                              const std::optional<SelezioneClassifica> &selezione, bool soloVis)
{
    const bool serie = tipoClassifica == tipo_classifica::SerieGiornate;
    const bool medie = tipoGrafico != tipo_grafico::Parziali && tipoGrafico != tipo_grafico::Totali;
    if (!selezione || tipoGrafico < 0 || tipoGrafico >= VociTipoGrafico().size()) {
        DatiGrafico vuoto;
        vuoto.soloVisAbilitato = serie && medie;
        return vuoto;
    }
    try {
        // Some twenty reads: one level shares one lock among them.
        LivelloLettura livello(db);
        DatiGrafico dati = costruisci(db, tipoGrafico, tipoClassifica, *selezione, soloVis);
        livello.Conferma();
        return dati;
    } catch (const dao::DaoError &e) {
        DatiGrafico vuoto;
        vuoto.soloVisAbilitato = serie && medie;
        vuoto.errore = e.description();
        return vuoto;
    } catch (const std::exception &e) {
        DatiGrafico vuoto;
        vuoto.soloVisAbilitato = serie && medie;
        vuoto.errore = QString::fromLocal8Bit(e.what());
        return vuoto;
    }
}

} // namespace qvr
