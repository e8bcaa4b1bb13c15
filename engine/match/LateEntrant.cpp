/*
 * Gives a team that joins after the start a score for the matchdays it missed. The overload taking
 * a ContestoVoti only wraps CalcolaTotaleFormazione in a lambda and passes it on; the other does
 * the work. It first runs checks that can return false before anything is written, then goes over
 * the earlier matchdays twice. The first pass writes the confirmed starters into the old matches,
 * the second totals those matches and stores the results, so the passes can't be swapped or merged
 * with the checks.
 */
#include "engine/match/LateEntrant.h"

#include "db/core/LeagueDb.h"
#include "db/fixtures/Entries.h"
#include "db/fixtures/GroupMatches.h"
#include "db/fixtures/MatchdayState.h"
#include "db/fixtures/Matches.h"
#include "db/records/CompetitionRecords.h"
#include "db/records/FixtureRecords.h"
#include "db/records/cFantasquadra.h"
#include "db/records/cFormazione.h"
#include "db/teams/FantasyTeams.h"
#include "db/teams/LineupMaintenance.h"
#include "db/teams/LineupRows.h"
#include "engine/grades/LineupTotal.h"
#include "engine/match/Decimals.h"
#include "platform/ui/Ui.h"

namespace qvr {

bool AssegnaPunteggioIniziale(LeagueDb &db, const TotaleFormazione &calcolaTotaleFormazione,
                              const QList<RigaFormazione> &righe, qint32 idSquadra, qint16 giornataDiA,
                              qint32 idIncontro)
{
    cFantasquadra squadra;
    squadra.ID = idSquadra;
    LeggiFantasquadra(db, squadra);
    cIncontro incontro;
    incontro.ID = idIncontro;
    LeggiIncontro(db, incontro);
    cIscritta iscritta;
    iscritta.IDSquadra = idSquadra;
    iscritta.IDGirone = incontro.IDGirone;
    iscritta.IDLega = incontro.IDLegaCasa;
    LeggiIscritta(db, iscritta);
    const qint16 ingresso = iscritta.GiornataDiIscrizione;

    // Only on the matchday the team enters, when it is the next to compute.
    const qint16 ultima = UltimaGiornataIncontriGiocata(db);
    // With entry on matchday 5, the work goes on only when giornataDiA is 5 and the last played
    // matchday is 4. Past this test giornataDiA and ingresso are equal, so the loops below end at
    // the same matchday whichever of the two they name.
    if (ultima != giornataDiA - 1 || giornataDiA != ingresso)
        return false;

    const auto incontriGranPremio = [&](qint16 giornata) {
        QList<cIncontro> incontri;
        CercaIDIncontro(db, incontri, idSquadra, giornata);
        return incontri;
    };
    // A missed match already scored: the initial score was given before.
    for (qint16 g = 1; g < ingresso; ++g) {
        for (const cIncontro &i : incontriGranPremio(g)) {
            if (i.TotCasa != 0)
                return false;
        }
    }

    for (qint16 g = 1; g < giornataDiA; ++g) {
        for (const cIncontro &i : incontriGranPremio(g)) {
            // The reset has to come first: the loop below only sets players to starter and moves
            // nobody out of the eleven.
            AzzeraFormazione(db, i.ID, idSquadra, i.IDLegaCasa);
            for (int k = 1; k < righe.size(); ++k) {
                if (righe[k].Pos != 0)
                    continue;
                cFormazione riga;
                riga.IDGIoc = righe[k].IDGiocatore;
                riga.IDIncontro = i.ID;
                riga.IDSquadra = idSquadra;
                riga.IDLega = i.IDLegaCasa;
                // A starter who left the roster has no row in the reset line-up: left out.
                if (LeggiFormazione(db, riga)) {
                    // The row was read in full just above, so the update changes pos and writes
                    // the other fields back as they were.
                    riga.pos = 0;
                    AggiornaFormazione(db, riga);
                }
            }
        }
    }

    double somma = 0;
    // Line-ups are copied from matchday 1, but totals start at the first played one: with entry on
    // 5 and first played 3, matchdays 1 to 4 get starters and only 3 and 4 get a score.
    for (qint16 g = PrimaGiornataGiocata(db); g < ingresso; ++g) {
        for (const cIncontro &i : incontriGranPremio(g)) {
            const double punteggio = calcolaTotaleFormazione(idSquadra, i.ID, i.IDLegaCasa);
            cIncontro aggiornato;
            aggiornato.ID = i.ID;
            LeggiIncontro(db, aggiornato);
            aggiornato.TotCasa = punteggio;
            aggiornato.ParzCasa = punteggio;
            aggiornato.Giocato = true;
            AggiornaIncontro(db, aggiornato);
            somma += punteggio;
        }
    }

    // False when no played matchday was missed: the scoring loop made no turn, so there is no sum
    // to announce, yet the result is still true.
    if (giornataDiA > PrimaGiornataGiocata(db)) {
        db.ui().information(QStringLiteral("La squadra ") + squadra.Nome.trimmed()
                            + QStringLiteral(" è entrata a campionato iniziato: in base alla formazione titolare "
                                             "indicata, acquista come punteggio iniziale il valore ")
                            + TestoNumero(somma).trimmed());
    }
    return true;
}

bool AssegnaPunteggioIniziale(LeagueDb &db, const ContestoVoti &contesto, const QList<RigaFormazione> &righe,
                              qint32 idSquadra, qint16 giornataDiA, qint32 idIncontro)
{
    // Capturing by reference is enough, as the lambda is used only during the call below.
    const TotaleFormazione totale = [&db, &contesto](qint32 squadra, qint32 incontro, qint32 lega) {
        return CalcolaTotaleFormazione(db, contesto, squadra, incontro, lega);
    };
    return AssegnaPunteggioIniziale(db, totale, righe, idSquadra, giornataDiA, idIncontro);
}

} // namespace qvr
