/*
 * Builds a new fantasy team, stores it with its automatic entries, and removes one while closing
 * the gaps this leaves in the groups. Building only fills a record in memory; storing must come
 * first when adding, because the entries need the ID it assigns. A removal and the renumbering
 * after it share one outer level, so a failure in either fails both. Steps report failure by
 * returning false, or through LivelloInternoFallito where a call's own result is not read. The
 * functions at the end only compose texts.
 */
#include "league/MarketTeams.h"

#include "db/archive/SerieAMatchdays.h"
#include "db/core/LeagueDb.h"
#include "db/fixtures/Entries.h"
#include "db/fixtures/GroupQueries.h"
#include "db/fixtures/MatchdayState.h"
#include "db/fixtures/Matchdays.h"
#include "db/fixtures/Matches.h"
#include "db/fixtures/Passes.h"
#include "db/fixtures/Placings.h"
#include "db/records/CompetitionRecords.h"
#include "db/records/FixtureRecords.h"
#include "db/records/cCompetizione.h"
#include "db/records/cFantasquadra.h"
#include "db/settings/CompetitionLists.h"
#include "db/teams/FantasyTeams.h"
#include "db/teams/TeamLists.h"
#include "league/LivelloComando.h"
#include "league/MarketRules.h"
#include "platform/ui/Ui.h"

#include <QSet>

#include <algorithm>

namespace qvr {

// The name follows the count passed in and the number follows the free numbers, so the two can
// differ: with three teams numbered 1, 2 and 4, the new one is called "Squadra 4" and takes number
// 3. Nothing is written to the database here.
cFantasquadra NuovaSquadraMercato(LeagueDb &db, int squadreEsistenti, qint32 idDivisione)
{
    cFantasquadra s;
    s.Nome = QStringLiteral("Squadra ") + QString::number(squadreEsistenti + 1);
    s.NumeroSquadra = qint16(PrimoNumeroSquadraLibero(db));
    s.IDDIvisione = idDivisione;
    s.CMTerminato = false;
    s.TipoMaglia = s.TipoPantaloncino = s.TipoCalzettone = 1;
    s.ColoreMaglia1 = s.ColorePantaloncino1 = s.ColoreCalzettone1 = 0x800000;
    s.ColoreMaglia2 = 0xc0c0c0;
    s.ColoreMaglia3 = s.ColorePantaloncino2 = s.ColoreCalzettone2 = 128;
    return s;
}

// With matchday 5 played in an archive that ends at 38 this gives 6; with 38 played it stays at
// 38, as no later matchday exists.
qint16 GiornataDiIscrizione(LeagueDb &db)
{
    // The same rule as the first matchday of an injury.
    return GiornataInizioInfortunio(UltimaGiornataIncontriGiocata(db), qint16(UltimaGiornataDiA(db)));
}

namespace {
namespace THIS_FILE {

// The competition, group, pairing, entry and pass lists of the fixtures store count from 0.
bool iscriviAutomaticamente(LeagueDb &db, qint32 idSquadra)
{
    const quint8 giornata = quint8(GiornataDiIscrizione(db));
    // Shared by all groups of all competitions, not reset for each one. If fantasy matchday 7 has
    // Grand Prix pairings in two groups, only the group visited first gives the team a pairing and
    // a match for it.
    QSet<qint32> giornateSegnate;
    QList<cCompetizione> competizioni;
    ListaCompetizioni(db, competizioni);
    for (qsizetype c = 0; c < competizioni.size(); ++c) {
        if (!competizioni[c].AutoIscrizione)
            continue;
        QList<cGirone> gironi;
        ListaGironiCompetizione(db, competizioni[c].ID, gironi);
        for (qsizetype g = 0; g < gironi.size(); ++g) {
            const qint32 idGirone = gironi[g].ID;
            cIscritta i;
            i.IDGirone = idGirone;
            i.IDSquadra = idSquadra;
            i.IDLega = 0;
            // Read before the entry is added, while the place is still free. The placing and the
            // pairings below use this same number, so the three records agree.
            i.InPosizione = PrimaPosizioneLiberaGirone(db, idGirone);
            i.GiornataDiIscrizione = giornata;
            if (!AggiungiIscritta(db, i))
                return false;
            cPiazzamento p;
            p.IDGirone = idGirone;
            p.Classificata = i.InPosizione;
            p.Piazzamento = i.InPosizione;
            // Clears a placing that may already be stored for this place before the new one is
            // added. The result of the delete is not read, so the level's flag is tested before
            // going on.
            EliminaPiazzamento(db, p);
            if (db.LivelloInternoFallito() || !AggiungiPiazzamento(db, p))
                return false;
            QList<cAccoppiamento> accoppiamenti;
            ListaAccoppiamentiGirone(db, idGirone, accoppiamenti);
            // The list was filled before the loop, so the pairings added inside it are not visited
            // in turn. A group without type 3 pairings gives the team an entry and a placing, but
            // no match.
            for (qsizetype a = 0; a < accoppiamenti.size(); ++a) {
                const cAccoppiamento &esistente = accoppiamenti[a];
                if (esistente.IDTipo != 3 || giornateSegnate.contains(esistente.IDGiornata))
                    continue;
                cAccoppiamento nuovo;
                nuovo.IDGirone = idGirone;
                nuovo.IDTipo = 3;
                nuovo.IDGiornata = esistente.IDGiornata;
                nuovo.GiornataDiA = esistente.GiornataDiA;
                // The pairing refers to the team by its position in the group, while the match
                // below refers to it by ID. Both carry 0 for the away side.
                nuovo.PosCasa = i.InPosizione;
                nuovo.PosFuori = 0;
                cIncontro incontro;
                incontro.IDTipo = 3;
                incontro.IDGirone = idGirone;
                incontro.IDGiornata = esistente.IDGiornata;
                incontro.GiornataDiA = esistente.GiornataDiA;
                incontro.IDCasa = idSquadra;
                incontro.IDFuori = 0;
                incontro.NGiocCasa = incontro.NGiocFuori = 11;
                if (!AggiungiAccoppiamento(db, nuovo) || !AggiungiIncontro(db, incontro))
                    return false;
                giornateSegnate.insert(esistente.IDGiornata);
            }
        }
    }
    return true;
}

// One thing that holds a position of a group.
struct Occupante
{
    qint16 posizione = 0;
    int tipo = 1; // 1 entry, 2 pass from a group, 3 pass from a group of groups
    // Only the record that matches `tipo` is filled; the other two keep their defaults and must
    // not be read.
    cIscritta iscritta;
    cPassaGirone passaGirone;
    cPassaGruppo passaGruppo;
};

// `passiSpostati` tells the caller that a pass was moved, so its lists of passes are stale.
bool ricompattaGirone(LeagueDb &db, qint32 idGirone, const QList<cPassaGirone> &passiGirone,
                      const QList<cPassaGruppo> &passiGruppo, bool &passiSpostati)
{
    // Entries and both kinds of pass share one numbering within a group, so they are gathered into
    // a single list before any position is judged.
    QList<Occupante> occupanti;
    QList<cIscritta> iscritte;
    CaricaIscritteNonPassate(db, idGirone, passiGirone, passiGruppo, iscritte);
    for (qsizetype i = 0; i < iscritte.size(); ++i) {
        Occupante o;
        o.posizione = iscritte[i].InPosizione;
        o.tipo = 1;
        o.iscritta = iscritte[i];
        occupanti << o;
    }
    // A destination league of 0 means this league. A pass towards another league may carry the
    // same group number, and counting it would take up a position here.
    for (qsizetype i = 0; i < passiGirone.size(); ++i)
        if (passiGirone[i].IDGirDest == idGirone && passiGirone[i].IDLegaDest == 0) {
            Occupante o;
            o.posizione = passiGirone[i].InPosizione;
            o.tipo = 2;
            o.passaGirone = passiGirone[i];
            occupanti << o;
        }
    for (qsizetype i = 0; i < passiGruppo.size(); ++i)
        if (passiGruppo[i].IDGirDest == idGirone && passiGruppo[i].IDLegaDest == 0) {
            Occupante o;
            o.posizione = passiGruppo[i].InPosizione;
            o.tipo = 3;
            o.passaGruppo = passiGruppo[i];
            occupanti << o;
        }
    // Occupants with the same position keep the order they were gathered in: entries, then passes
    // from a group, then passes from a group of groups. The result is therefore the same on each
    // run.
    std::stable_sort(occupanti.begin(), occupanti.end(),
                     [](const Occupante &a, const Occupante &b) { return a.posizione < b.posizione; });
    // Positions 1, 2, 3 pass this test and nothing is written; 1, 3, 4 fail it at the second
    // occupant. An empty group counts as in order.
    bool inOrdine = true;
    for (qsizetype k = 0; k < occupanti.size(); ++k)
        inOrdine = inOrdine && occupanti[k].posizione == k + 1;
    if (inOrdine)
        return true;

    RinumeroAccoppiamenti rinumero(db, idGirone);
    // Every entry is written again, in the order of its new position, as it would be deleted
    // and added back one at a time: one handle does them all.
    QList<cIscritta> riscritte;
    for (qsizetype k = 0; k < occupanti.size(); ++k) {
        Occupante &o = occupanti[k];
        const qint16 nuova = qint16(k + 1);
        bool fatto = true;
        if (o.tipo == 1) {
            riscritte.append(o.iscritta);
            riscritte.last().InPosizione = nuova;
        } else if (o.tipo == 2) {
            passiSpostati = true;
            cPassaGirone p = o.passaGirone;
            // The delete gets the pass as it was loaded, with its old position; only then is the
            // copy changed and added again. Changing the position first would describe a row that
            // is not the stored one.
            fatto = EliminaPassaGirone(db, p);
            p.InPosizione = nuova;
            fatto = fatto && AggiungiPassaGirone(db, p);
        } else {
            passiSpostati = true;
            cPassaGruppo p = o.passaGruppo;
            fatto = EliminaPassaGruppo(db, p);
            p.InPosizione = nuova;
            fatto = fatto && AggiungiPassaGruppo(db, p);
        }
        if (!fatto)
            return false;
        // Parked under minus the new position, so a later occupant's move cannot catch them.
        if (nuova != o.posizione)
            rinumero.Parcheggia(o.posizione, nuova);
    }
    // Skipped when only passes occupy the group.
    if (!riscritte.isEmpty() && !RiscriviIscritte(db, riscritte))
        return false;
    // Must follow the last parking. With occupants at 1, 3, 4, the pairings of 3 wait at -2 and
    // those of 4 at -3, and here they become 2 and 3.
    rinumero.Ripristina();
    // Neither parking nor restoring hands back a result here, so their failures show only in this
    // flag.
    return !db.LivelloInternoFallito();
}

} // namespace THIS_FILE
} // namespace

// Works on a copy, so after a failure the caller's record is unchanged and carries no ID of a team
// that was not kept.
qint32 AggiungiSquadraMercato(LeagueDb &db, cFantasquadra &squadra)
{
    cFantasquadra nuova = squadra;
    const bool fatto = InLivelloProprio(db, QStringLiteral("AggiungiSquadra"), [&] {
        return AggiungiFantasquadra(db, nuova) && THIS_FILE::iscriviAutomaticamente(db, nuova.ID);
    });
    if (!fatto)
        return 0;
    squadra = nuova;
    return squadra.ID;
}

bool RicompattaPosizioniGironi(LeagueDb &db)
{
    return InLivelloProprio(db, QStringLiteral("RicompattaPosizioniGironi"), [&] {
        QList<cCompetizione> competizioni;
        ListaCompetizioni(db, competizioni);
        QList<cPassaGirone> passiGirone;
        QList<cPassaGruppo> passiGruppo;
        // Starts true so that the first group loads the lists. The call below receives it as its
        // output flag and only ever sets it, which makes the next group, even in another
        // competition, load them again.
        bool passiDaLeggere = true;
        for (qsizetype c = 0; c < competizioni.size(); ++c) {
            QList<cGirone> gironi;
            ListaGironiCompetizione(db, competizioni[c].ID, gironi);
            for (qsizetype g = 0; g < gironi.size(); ++g) {
                // Read again after a group whose renumbering rewrote some of them.
                if (passiDaLeggere) {
                    ListaPassaGirone(db, passiGirone);
                    ListaPassaGruppo(db, passiGruppo);
                    passiDaLeggere = false;
                }
                if (!THIS_FILE::ricompattaGirone(db, gironi[g].ID, passiGirone, passiGruppo, passiDaLeggere))
                    return false;
            }
        }
        return true;
    });
}

bool EliminaSquadraMercato(LeagueDb &db, qint32 idSquadra)
{
    return InLivelloProprio(db, QStringLiteral("EliminaSquadra"), [&] {
        // The removal is what opens the holes, so it must come before the renumbering, which is
        // not attempted if the removal failed.
        EliminaFantasquadra(db, idSquadra);
        return !db.LivelloInternoFallito() && RicompattaPosizioniGironi(db);
    });
}

QString AvvisoTroppeSquadre()
{
    return ui::appTitle() + QStringLiteral(" permette di gestire al massimo 999 squadre.");
}

QString DomandaEliminaSquadra(const QString &nome)
{
    // Trimming keeps the question mark next to the name: "Squadra 4 " gives "... la squadra
    // Squadra 4?".
    return QStringLiteral("Vuoi davvero eliminare la squadra ") + nome.trimmed() + u'?';
}

QString AvvisoUnicaSquadra()
{
    return QStringLiteral("C'è un'unica squadra definita. Prima di poterla eliminare è necessario crearne un'altra.");
}

} // namespace qvr
