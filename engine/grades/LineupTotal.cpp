/*
 * Scores a line-up by walking from the match to its group and from there to its competition, whose
 * rules then govern each starter's grade and points. Each starter that counts as present becomes
 * one sum with its number of terms. SommaTotaleFormazione does the adding and rounding at the end,
 * so nothing is rounded in the loop.
 */
#include "engine/grades/LineupTotal.h"

#include "db/archive/GradeRecords.h"
#include "db/archive/SerieAPlayers.h"
#include "db/fixtures/Groups.h"
#include "db/fixtures/Matches.h"
#include "db/records/CompetitionRecords.h"
#include "db/records/FixtureRecords.h"
#include "db/records/SerieARecords.h"
#include "db/records/cCompetizione.h"
#include "db/records/cFormazione.h"
#include "db/settings/CompetitionRules.h"
#include "db/settings/LeagueSettingByIndex.h"
#include "db/teams/LineupLoading.h"
#include "engine/grades/FantasyPoints.h"
#include "engine/grades/GradeCombination.h"

namespace qvr {

double CalcolaTotaleFormazione(LeagueDb &db, const ContestoVoti &contesto, qint32 idSquadra, qint32 idIncontro,
                               qint32 idLega)
{
    // The order of the reads matters: the match supplies the group's key and the group supplies
    // the competition's.
    cIncontro incontro;
    incontro.ID = idIncontro;
    LeggiIncontro(db, incontro);
    QList<RigaFormazione> righe;
    CaricaFormazione(db, idIncontro, idSquadra, idLega, righe);
    cGirone girone;
    girone.ID = incontro.IDGirone;
    LeggiGirone(db, girone);
    cCompetizione c;
    c.ID = girone.IDCompetizione;
    LeggiCompetizione(db, c);
    const bool tutti6 = GetParametroLega(db, ParametroLega::UtilizzaTutti6).toBool();

    QList<SommaVoti> titolari;
    // Rows start at index 1, and Pos 0 marks a starter; the bench is passed over without any
    // replacement.
    for (qsizetype i = 1; i < righe.size(); ++i) {
        const RigaFormazione &riga = righe[i];
        if (riga.Pos != 0)
            continue;
        // Fresh records for each starter: a missing row leaves nothing of an earlier one.
        cGiocaIn giocaIn;
        giocaIn.IDGiocatore = riga.IDGiocatore;
        giocaIn.Giornata = quint8(incontro.GiornataDiA);
        // A zero IDPunteggio means the appearance has no grade record to look up.
        if (!LeggiGiocaIn(db, giocaIn) || giocaIn.IDPunteggio == 0)
            continue;
        cPunteggio letto;
        letto.ID = giocaIn.IDPunteggio;
        letto.Voto1 = -2;  // no stored grade is -2: it tells a missing record
        if (!LeggiPunteggio(db, letto) || letto.Voto1 == -2)
            continue;
        // This test must come before the append, because the precise sum divides by each term's
        // NumeroVoti.
        if (!VerificaPresenzaVoto(contesto, c.RisVoti2vsv, c.RisVoti3vvsv, c.risvoti3vsvsv, c.UsaQuot1, c.UsaQuot2,
                                  c.UsaQuot3, tutti6, giocaIn.IDSquadra, incontro.GiornataDiA, letto.Voto1, letto.Voto2,
                                  letto.Voto3, letto.Esp))
            continue;
        titolari.append(CalcolaFantapuntiIncontro(contesto, c.RisVoti2vsv, c.RisVoti3vvsv, c.risvoti3vsvsv, c.UsaQuot1,
                                                  c.UsaQuot2, c.UsaQuot3, c.UsaTabellino, tutti6, c.ID,
                                                  giocaIn.IDSquadra, incontro.GiornataDiA, letto, riga.Ruolo,
                                                  std::nullopt, c.CalcoloPreciso));
    }
    // With the precise method a starter with sum 13 over 2 grades enters as 13 * (6 / 2) = 39
    // sixths, and the final division by 6 gives back 6.5.
    return SommaTotaleFormazione(titolari, c.CalcoloPreciso, contesto.approssima);
}

} // namespace qvr
