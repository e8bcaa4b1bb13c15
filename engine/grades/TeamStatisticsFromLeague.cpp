#include "engine/grades/TeamStatistics.h"

#include "db/core/LeagueDb.h"
#include "db/core/LivelloLettura.h"
#include "db/records/FixtureRecords.h"
#include "db/records/cFantasquadra.h"
#include "db/records/cFormazione.h"
#include "db/records/cTabellino.h"
#include "db/statistics/MatchSheetsOfMatches.h"
#include "db/statistics/TeamLineupCounts.h"
#include "db/fixtures/TeamMatches.h"
#include "db/teams/FantasyTeamNames.h"
#include "db/teams/FantasyTeams.h"
#include "db/teams/LineupLoadingMatchday.h"
#include "platform/dao/DaoError.h"

#include <map>
#include <memory>
#include <tuple>

namespace qvr {

namespace {
namespace THIS_FILE {

using ChiaveTabellino = std::tuple<qint32, qint32, qint32>;

std::shared_ptr<const std::map<ChiaveTabellino, cTabellino>> perChiave(const QList<cTabellino> &letti)
{
    auto tabellini = std::make_shared<std::map<ChiaveTabellino, cTabellino>>();
    for (const cTabellino &t : letti)
        tabellini->emplace(ChiaveTabellino{t.IDIncontro, t.IDSquadra, t.IDLega}, t);
    return tabellini;
}

} // namespace THIS_FILE
} // namespace

LettureDiOgniSquadra CaricaLettureDiOgniSquadra(LeagueDb &db)
{
    LettureDiOgniSquadra lette;
    lette.formazioni =
        std::make_shared<const FormazioniConPunteggio>(CaricaFormazioniSquadreConPunteggio(db, &lette.conteggi));
    lette.tabellini = THIS_FILE::perChiave(CaricaModificatoriDiOgniTabellino(db));
    lette.nomi = std::make_shared<const QHash<qint32, QString>>(NomiFantasquadre(db));
    try {
        lette.incontri = ListaIncontriDiOgniFantasquadra(db);
    } catch (const dao::DaoError &) {
        lette.incontri.reset();
    }
    return lette;
}

DatiFantasquadra DatiFantasquadraDaLega(LeagueDb &db, qint32 idSquadra, const QList<IncontroSquadra> &incontri,
                                        const LettureDiOgniSquadra *lette)
{
    DatiFantasquadra dati;
    // The texts name the opponents of a handful of matches, often the same team more than once;
    // a run over every team has read every name.
    if (lette) {
        dati.nomeFantasquadra = [nomi = lette->nomi](qint32 squadra) { return nomi->value(squadra); };
    } else {
        auto nomi = std::make_shared<std::map<qint32, QString>>();
        dati.nomeFantasquadra = [&db, nomi](qint32 squadra) {
            if (const auto letto = nomi->find(squadra); letto != nomi->end())
                return letto->second;
            cFantasquadra f;
            f.ID = squadra;
            LeggiFantasquadra(db, f);
            return nomi->emplace(squadra, f.Nome).first->second;
        };
    }
    if (incontri.isEmpty())
        return dati;
    // The whole season's line-ups and sheets in one read each: one read per match costs far
    // more than the figures themselves.
    // The starts and substitutions are tallied over the same reading of the team's rows.
    ConteggioTitolariEdEntrati conteggio;
    std::shared_ptr<const FormazioniConPunteggio> formazioni;
    if (lette) {
        formazioni = lette->formazioni;
        conteggio = lette->conteggi.value(idSquadra);
    } else {
        formazioni = std::make_shared<const FormazioniConPunteggio>(
            CaricaFormazioniSquadraConPunteggio(db, idSquadra, &conteggio));
    }
    dati.formazione = [formazioni, idSquadra](qint32 idIncontro) { return formazioni->formazione(idIncontro, idSquadra); };
    // Only the matches whose modifiers count have their sheets read; those are the only ones
    // looked up, in every sheet read when `lette` has them.
    std::shared_ptr<const std::map<THIS_FILE::ChiaveTabellino, cTabellino>> tabellini;
    if (lette) {
        tabellini = lette->tabellini;
    } else {
        QList<qint32> idIncontri;
        for (const IncontroSquadra &m : incontri)
            if (GiocatoTestaATesta(m))
                idIncontri << m.ID;
        tabellini = THIS_FILE::perChiave(CaricaModificatoriTabellini(db, idIncontri));
    }
    dati.tabellino = [tabellini](qint32 idIncontro, qint32 squadra, qint32 idLega) -> std::optional<cTabellino> {
        const auto trovato = tabellini->find({idIncontro, squadra, idLega});
        if (trovato == tabellini->end())
            return std::nullopt;
        return trovato->second;
    };
    TitolariEdEntrati conteggi = conteggio.conteggi(db, idSquadra);
    dati.titolari = std::move(conteggi.titolari);
    dati.sostituzioni = conteggi.entrati;
    return dati;
}

StatisticheFantasquadra CalcolaStatisticheFantasquadra(LeagueDb &db, const ContestoVoti &contesto,
                                                        qint32 idSquadra, const QList<IncontroSquadra> &incontri,
                                                        const LettureDiOgniSquadra *lette)
{
    // Outside a transaction every statement takes and drops the file's shared lock and checks
    // the file again: a tenth of these reads.
    LivelloLettura livello(db);
    StatisticheFantasquadra s = CalcolaStatisticheFantasquadra(contesto, idSquadra, incontri,
                                                               DatiFantasquadraDaLega(db, idSquadra, incontri, lette));
    livello.Conferma();
    return s;
}

} // namespace qvr
