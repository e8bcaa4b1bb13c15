/*
 * Builds two elevens in one value: UndiciTopFlop holds the formation counts, a grid of starters, a
 * grid of reserves and the total. The best eleven comes from the team's rankings, with the
 * formation either taken from the option or chosen among candidates by total; the typical eleven
 * comes from roster and line-ups through CalcolaFormazioneTipica, then gets each player's
 * statistics. Grids are indexed by role 1 to 4 and place from 1, with index 0 a filler, while the
 * counts start at 0, so role r pairs with count r - 1. Starters are padded before they are
 * totalled.
 */
#include "views/team/UndiciSquadra.h"

#include "db/archive/StatisticsTables.h"
#include "db/records/StatisticsRecords.h"
#include "db/records/cFormazione.h"
#include "db/records/cModulo.h"
#include "db/records/cTesserato.h"
#include "db/settings/Formations.h"
#include "db/teams/LineupPositions.h"
#include "db/teams/Rosters.h"
#include "views/team/FormazioneTipica.h"
#include "views/topflop/OpzioniTop11.h"

#include <algorithm>

namespace qvr {

namespace {
namespace THIS_FILE {

cStatisticheTopFlop PostoVuoto()
{
    cStatisticheTopFlop p;
    p.ID = -1;
    return p;
}

// Adds the shown value of the first c[ruolo - 1] places of each role and skips ID -1. Because it
// stops at the counts given, one grid filled for the largest counts can be totalled for several
// formations. Places missing from a short grid add nothing.
double Totale(const GrigliaTopFlop &g, const ConteggiRuoli &c, qint16 ordine)
{
    double t = 0;
    for (int ruolo = 1; ruolo <= 4 && ruolo < g.size(); ++ruolo)
        for (int j = 1; j <= c[ruolo - 1] && j < g[ruolo].size(); ++j)
            if (g[ruolo][j].ID != -1)
                t += ValoreMostrato(g[ruolo][j], ordine);
    return t;
}

// Every place of the eleven exists, also where a role ran out of players.
void CompletaPosti(GrigliaTopFlop &g, const ConteggiRuoli &c)
{
    g.resize(std::max<qsizetype>(g.size(), 5));
    for (int ruolo = 1; ruolo <= 4; ++ruolo) {
        const qsizetype n = std::max<int>(0, c[ruolo - 1]);
        // One more than the count, as place 0 is the filler. With three attackers wanted and two
        // found the list has 3 elements and grows to 4, the last being an ID -1 record. Longer
        // lists are left alone.
        if (g[ruolo].size() < n + 1)
            g[ruolo].resize(n + 1, PostoVuoto());
    }
}

cStatisticheTopFlop StatisticheDi(LeagueDb &db, qint32 idGiocatore)
{
    if (idGiocatore == -1)
        return PostoVuoto();
    cStatisticheTopFlop s;
    s.ID = idGiocatore;
    if (!LeggiStatisticheTopFlop(db, s)) {
        // Starts again from a blank record, so that nothing a failed read may have left in it is
        // shown, and keeps the ID so that the place still counts as filled.
        s = cStatisticheTopFlop{};
        s.ID = idGiocatore;
    }
    return s;
}

} // namespace THIS_FILE
} // namespace

ConteggiRuoli ModuloDaOpzione(const QStringList &moduli, int indice)
{
    // QStringList::value gives an empty string for an index outside the list, which NumeriModulo
    // reads as three zeros; the defaults then replace them.
    const auto numeri = NumeriModulo(moduli.value(indice));
    return ConteggiConPredefiniti({1, numeri[0], numeri[1], numeri[2]});
}

UndiciTopFlop CalcolaUndiciMigliore(LeagueDb &db, qint32 idSquadra, const OpzioniTop11 &opzioni)
{
    const FiltroTopFlop filtro{opzioni.MinAff, opzioni.Ordine, true, false};
    UndiciTopFlop u;
    u.modulo = ModuloDaOpzione(ListaModuli(db), opzioni.Modulo);

    if (opzioni.Migliore) {
        const QList<cModulo> candidati = ModuliCandidati(db, opzioni.MiglioreSolo);
        if (!candidati.isEmpty()) {
            // Each candidate's eleven is a prefix of the same rankings: read them once.
            ConteggiRuoli massimi{u.modulo[0], 0, 0, 0};
            // The largest need of each role over all candidates: 4 - 3 - 3 and 3 - 5 - 2 together
            // ask for 4 defenders, 5 midfielders and 3 attackers.
            for (const cModulo &m : candidati) {
                massimi[1] = std::max<qint16>(massimi[1], m.NumDife);
                massimi[2] = std::max<qint16>(massimi[2], m.NumCent);
                massimi[3] = std::max<qint16>(massimi[3], m.NumAtta);
            }
            GrigliaTopFlop tutti;
            ListaTopRuoliFantasquadra(db, tutti, massimi, filtro, idSquadra);
            QList<double> totali;
            for (const cModulo &m : candidati)
                totali << THIS_FILE::Totale(tutti, {u.modulo[0], qint16(m.NumDife), qint16(m.NumCent), qint16(m.NumAtta)},
                                 filtro.ordine);
            // The index counts in `totali`, which has one entry per candidate in the same order;
            // the check for an empty list above is what lets the result be dereferenced.
            const cModulo &scelto = candidati[*ModuloScelto(LatoTopFlop::Top, totali)];
            u.modulo = {u.modulo[0], qint16(scelto.NumDife), qint16(scelto.NumCent), qint16(scelto.NumAtta)};
        }
    }

    // Read again with the final counts, since the grid above was filled for the largest ones and
    // is only a means to choose. Without candidates the option's formation is still in `u.modulo`.
    ListaTopRuoliFantasquadra(db, u.giocatori, u.modulo, filtro, idSquadra);
    THIS_FILE::CompletaPosti(u.giocatori, u.modulo);
    u.totale = THIS_FILE::Totale(u.giocatori, u.modulo, filtro.ordine);
    ListaTopRuoliFantasquadraRiserve(db, u.riserve, u.modulo, RiserveConPredefinite(opzioni.Riserve), filtro,
                                     idSquadra);
    return u;
}

UndiciTopFlop CalcolaUndiciTipico(LeagueDb &db, qint32 idSquadra, const QList<qint32> &incontri,
                                  ConteggiRuoli riserve, const std::function<void(int)> &avanzamento)
{
    QList<RigaRosa> rosa;
    CaricaRosa(db, idSquadra, rosa);
    QList<QList<PosizioneFormazione>> formazioni;
    QList<cModulo> moduli;
    if (rosa.size() > 1) {
        QList<cModuloAmmesso> ammessi;
        ListaModuliCompetizione(db, -1, moduli, ammessi);
        // Who played where in every match in one statement, without the grade records.
        const QHash<qint32, QList<PosizioneFormazione>> lette = CaricaPosizioniFormazioniSquadra(db, idSquadra, incontri);
        // One entry per match, in the order of `incontri`; a match with no stored positions adds
        // an empty list.
        for (qint32 idIncontro : incontri)
            formazioni.append(lette.value(idIncontro));
    }
    const FormazioneTipica tipica = CalcolaFormazioneTipica(rosa, formazioni, moduli, riserve, avanzamento);

    UndiciTopFlop u;
    u.modulo = tipica.modulo;
    u.giocatori.resize(5);
    u.riserve.resize(5);
    for (int ruolo = 1; ruolo <= 4; ++ruolo) {
        // The filler at index 0: the first player appended to a role then lands at place 1, where
        // Totale and CompletaPosti start counting.
        u.giocatori[ruolo].append(cStatisticheTopFlop{});
        u.riserve[ruolo].append(cStatisticheTopFlop{});
    }
    for (const PostoTipico &posto : tipica.titolari)
        u.giocatori[posto.ruolo].append(THIS_FILE::StatisticheDi(db, posto.idGiocatore));
    for (const PostoTipico &posto : tipica.panchina)
        u.riserve[posto.ruolo].append(THIS_FILE::StatisticheDi(db, posto.idGiocatore));
    THIS_FILE::CompletaPosti(u.giocatori, u.modulo);
    u.totale = THIS_FILE::Totale(u.giocatori, u.modulo, 0);
    return u;
}

QList<RigaUndici> RigheRiserveMigliore(const UndiciTopFlop &undici, ConteggiRuoli riserve, qint16 ordine)
{
    // RigheUndici writes every place of its counts: give it the reserves as its eleven.
    UndiciTopFlop comeUndici;
    // The padding must use the same counts that RigheUndici will read, so the defaults are applied
    // first. The reserves are copied, and `undici` keeps its own lists unpadded.
    comeUndici.modulo = RiserveConPredefinite(riserve);
    comeUndici.giocatori = undici.riserve;
    THIS_FILE::CompletaPosti(comeUndici.giocatori, comeUndici.modulo);
    QList<RigaUndici> righe = RigheUndici(comeUndici, ordine);
    for (RigaUndici &r : righe)
        r.fantasquadre.clear(); // the jersey column is the eleven's only
    return righe;
}

} // namespace qvr
