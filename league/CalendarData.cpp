/*
 * Gathers from the league database what the calendar grid is built from. One function adds the
 * filtered matches, then the pairings without matches, to a single table; the other refills the
 * lookups and lists with which the grid turns ids and positions into text. Neither needs the other
 * to have run.
 */
#include "league/CalendarData.h"

#include "db/core/LeagueDb.h"
#include "db/fixtures/CalendarLists.h"
#include "db/fixtures/CompetitionDivisions.h"
#include "db/fixtures/Entries.h"
#include "db/fixtures/GroupQueries.h"
#include "db/fixtures/Passes.h"
#include "db/fixtures/PairingsWithoutMatches.h"
#include "db/records/CacheRecords.h"
#include "db/records/cFantasquadra.h"
#include "db/teams/TeamLists.h"

namespace qvr {

void LeggiVociCalendario(LeagueDb &db, const FiltroCalendario &filtro, TabellaIncontri &voci)
{
    const qint32 d = filtro.idDivisione;
    const qint32 c = filtro.idCompetizione;
    // A row is 29 values: room for every match and pairing is made once, not row by row.
    dao::Recordset conta = db.leagueHandle().OpenRecordset(
        QStringLiteral("SELECT (SELECT Count(*) FROM Incontro) + (SELECT Count(*) FROM Accoppiamento);"),
        dao::dbOpenForwardOnly);
    // The count ignores the filter, so it is an upper bound: 300 matches and 40 pairings make room
    // for 340 more rows even when one competition is chosen.
    if (!conta.Eof())
        voci.reserve(voci.size() + conta[0].Value().toInt());
    conta.Close();
    if (d > 0 && c > 0)
        ListaTuttiIncontriDivisioniCompetizioni(db, {c}, voci, d);
    else if (c > 0)
        ListaTuttiIncontriCompetizioni(db, {c}, voci);
    else if (d > 0)
        ListaTuttiIncontriDivisioni(db, voci, d);
    else
        ListaTuttiIncontri(db, voci);

    if (c > 0) {
        // The division plays no part here: with division 2 and competition 5 chosen, the matches
        // are asked for by both, the pairings by competition 5 alone.
        ListaAccoppiamentiSenzaIncontriCompetizioni(db, {c}, voci);
    } else if (d > 0) {
        QList<qint32> competizioni;
        ListaCompetizioniDivisione(db, d, competizioni);
        ListaAccoppiamentiSenzaIncontriCompetizioni(db, competizioni, voci);
    } else {
        ListaAccoppiamentiSenzaIncontri(db, voci);
    }
}

void LeggiNomiCalendario(LeagueDb &db, NomiCalendario &nomi)
{
    nomi = {};
    QList<cFantasquadra> squadre;
    ListaFantasquadre(db, squadre);
    for (const cFantasquadra &s : squadre)
        if (s.ID != 0)
            nomi.squadre.insert(s.ID, s.Nome);

    QList<cCacheFantasquadra> cache;
    ListaFantasquadreCache(db, cache);
    // League 0 marks this league's own teams, which the grid names from the table filled above.
    // The key holds the league too, since the grid looks up a foreign team by league and team id
    // together.
    for (const cCacheFantasquadra &s : cache)
        if (s.IDLega != 0)
            nomi.squadreCache.insert({s.IDLega, s.IDSquadra}, s.Nome);
    dao::Recordset rs = db.leagueHandle().OpenRecordset(QStringLiteral("SELECT IDLega, Nome FROM CacheNomelega;"),
                                                        dao::dbOpenForwardOnly);
    for (; !rs.Eof(); rs.MoveNext())
        nomi.nomiLega.insert(rs[0].Value().toInt(), rs[1].Value().isNull() ? QString() : rs[1].Value().toString());
    rs.Close();

    QList<cGirone> gironi;
    ListaGironi(db, gironi);
    for (const cGirone &g : gironi)
        nomi.gironi.insert(g.ID, g.Nome);
    QList<cGruppo> gruppi;
    ListaGruppi(db, gruppi);
    for (const cGruppo &g : gruppi)
        nomi.gruppi.insert(g.ID, g.Nome);

    // The order of these lists matters: the grid keeps the first entry it meets for a position
    // and, where none holds it, the first pass that fills it.
    ListaTutteIscritte(db, nomi.iscritte);
    ListaPassaGirone(db, nomi.passaGirone);
    ListaPassaGruppo(db, nomi.passaGruppo);
}

} // namespace qvr
