#include "engine/grades/TeamStatistics.h"

#include "db/records/FixtureRecords.h"
#include "db/records/cFantasquadra.h"
#include "db/records/cFormazione.h"
#include "db/records/cTabellino.h"
#include "db/statistics/MatchSheetsOfMatches.h"
#include "db/teams/FantasyTeams.h"
#include "db/teams/LineupLoadingMatchday.h"
#include "db/teams/LineupMaintenance.h"

#include <map>
#include <memory>
#include <tuple>

namespace qvr {

namespace {

using ChiaveTabellino = std::tuple<qint32, qint32, qint32>;

} // namespace

DatiFantasquadra DatiFantasquadraDaLega(LeagueDb &db, qint32 idSquadra, const QList<IncontroSquadra> &incontri)
{
    DatiFantasquadra dati;
    dati.nomeFantasquadra = [&db](qint32 squadra) {
        cFantasquadra f;
        f.ID = squadra;
        LeggiFantasquadra(db, f);
        return f.Nome;
    };
    if (incontri.isEmpty())
        return dati;
    // The whole season's line-ups and sheets in one read each: one read per match costs far
    // more than the figures themselves.
    const FormazioniConPunteggio formazioni = CaricaFormazioniSquadraConPunteggio(db, idSquadra);
    dati.formazione = [formazioni, idSquadra](qint32 idIncontro) {
        // The loaders keep their element 0 empty.
        return formazioni.formazione(idIncontro, idSquadra).mid(1);
    };
    QList<qint32> idIncontri;
    for (const IncontroSquadra &m : incontri)
        idIncontri << m.ID;
    auto tabellini = std::make_shared<std::map<ChiaveTabellino, cTabellino>>();
    for (const cTabellino &t : CaricaTabelliniIncontri(db, idIncontri))
        tabellini->emplace(ChiaveTabellino{t.IDIncontro, t.IDSquadra, t.IDLega}, t);
    dati.tabellino = [tabellini](qint32 idIncontro, qint32 squadra, qint32 idLega) -> std::optional<cTabellino> {
        const auto trovato = tabellini->find({idIncontro, squadra, idLega});
        if (trovato == tabellini->end())
            return std::nullopt;
        return trovato->second;
    };
    QList<qint16> titolari;
    ContaTitolariGiocatori(db, idSquadra, titolari);
    dati.titolari = titolari.mid(1);
    dati.sostituzioni = ContaEntrati(db, idSquadra);
    return dati;
}

StatisticheFantasquadra CalcolaStatisticheFantasquadra(LeagueDb &db, const ContestoVoti &contesto,
                                                        qint32 idSquadra, const QList<IncontroSquadra> &incontri)
{
    return CalcolaStatisticheFantasquadra(contesto, idSquadra, incontri,
                                          DatiFantasquadraDaLega(db, idSquadra, incontri));
}

} // namespace qvr
