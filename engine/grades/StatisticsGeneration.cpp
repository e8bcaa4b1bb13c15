/*
 * Rebuilds the statistics table and its header inside one transaction, so readers end up with
 * either the complete new set or the earlier one. When differences are wanted, a first pass
 * averages each team on each played matchday; the second pass writes a row per player and compares
 * him with those averages. The header is saved last. A stop request, a failed write or an
 * exception rolls everything back.
 */
#include "engine/grades/StatisticsGeneration.h"

#include "common/Numbers.h"
#include "common/Paths.h"
#include "db/archive/ArchiveProgress.h"
#include "db/archive/PlayerLists.h"
#include "db/archive/SerieAMatchdays.h"
#include "db/archive/SerieAPlayers.h"
#include "db/archive/SerieATeams.h"
#include "db/archive/StatisticsTables.h"
#include "db/core/LeagueDb.h"
#include "db/records/SerieARecords.h"
#include "db/records/StatisticsRecords.h"
#include "db/statistics/StatisticsMarks.h"
#include "engine/grades/EventCounts.h"
#include "engine/grades/FantasyPoints.h"
#include "engine/grades/GradeCombination.h"
#include "engine/grades/SeasonPass.h"
#include "engine/grades/StatisticsWork.h"
#include "engine/grades/TrendLine.h"

#include <QHash>

#include <cmath>

namespace qvr {

GenerazioneStatistiche::GenerazioneStatistiche(LeagueDb &db, const ContestoVoti &contesto)
    : m_db(db)
    , m_contesto(contesto)
{
}

// Events are let through before the flag is read, so a stop raised while they run takes effect at
// this very check.
bool GenerazioneStatistiche::fermato()
{
    if (lasciaPassareEventi)
        lasciaPassareEventi();
    return m_interrompi;
}

QDateTime GenerazioneStatistiche::CalcolaStatisticheTop(BarraAvanzamento &barra, bool delta, bool intervallo,
                                                        qint16 da, qint16 a)
{
    LavoroStatistiche lavoro(m_db);
    // Clears a stop left over from before, which would otherwise end this run at its first check.
    m_interrompi = false;

    // The earlier header is read before anything is emptied, because its date is what a cancelled
    // run returns.
    cStatisticheInfo precedente;
    precedente.GiornataDa = precedente.GiornataA = 0;
    LeggiStatisticheInfo(m_db, precedente);

    m_db.IniziaTransazione();
    // Whatever ends the generation early leaves the earlier rows and header as they were.
    auto annulla = [&] {
        m_db.AnnullaTransazione();
        m_interrompi = false;
        return precedente.Data;
    };
    try {
        // Emptying belongs inside the transaction; done earlier, a rollback could not bring the
        // rows back.
        SvuotaStatistiche(m_db);
        const qint16 riferimento = lavoro.giornataDiRiferimento();
        const int giocatori = ContaGiocatoriSerieAGiornata(m_db, riferimento);
        const int ultima = UltimaGiornataDiA(m_db);
        // Without an interval the caller's limits are overwritten by the whole season so far.
        if (!intervallo) {
            da = 1;
            a = qint16(ultima);
        }
        lavoro.caricaSquadreEGiornate(false, ultima);
        lavoro.caricaArchivio();
        const QList<VoceSquadraDiA> &squadre = lavoro.squadre();

        // First pass: each team's averages on each played matchday of the range.
        QList<QList<double>> mediaVoto, mediaPunti;
        // The averages are filled only when differences are wanted; the second pass tests the same
        // flag before indexing them.
        if (delta) {
            barra.setValue(0);
            barra.setMaximum(int(squadre.size()));
            mediaVoto.resize(squadre.size());
            mediaPunti.resize(squadre.size());
            for (qsizetype s = 0; s < squadre.size(); ++s) {
                if (fermato())
                    return annulla();
                // Slots are indexed by matchday, with slot 0 unused: a = 5 needs 6 slots. The
                // lower bound keeps the size valid if `a` is negative.
                mediaVoto[s].resize(qMax<int>(a, 0) + 1);
                mediaPunti[s].resize(qMax<int>(a, 0) + 1);
                for (int j = qMax<int>(1, da); j <= a; ++j) {
                    if (!lavoro.giocata(j))
                        continue;
                    QList<cPunteggio> punteggi;
                    QList<qint16> ruoli;
                    lavoro.punteggiSquadra(squadre[s].ID, j, punteggi, ruoli);
                    CalcolaMedieGiocatore(m_contesto, punteggi, ruoli, mediaVoto[s][j], mediaPunti[s][j]);
                }
                lavoro.avanza(barra);
                if (fermato())
                    return annulla();
            }
        }

        // Second pass: one row per player of a real team on the reference matchday.
        barra.setValue(0);
        ResettaTesseratiStatistiche(m_db);
        MarcaTesseratiStatistiche(m_db);
        barra.setMaximum(giocatori > 0 ? giocatori : 1);
        for (const VoceSquadraDiA &squadra : squadre) {
            // In this pass the stop is checked between teams, before the next one's players are
            // read.
            if (fermato())
                return annulla();
            QList<cGiocatoreA> giocatoriSquadra;
            ListaGiocatoriSquadraCompleta(m_db, giocatoriSquadra, squadra.ID, riferimento);
            // The player list is one-based, so index 0 is skipped.
            for (qsizetype g = 1; g < giocatoriSquadra.size(); ++g) {
                const cGiocatoreA &giocatore = giocatoriSquadra[g];
                cStatistiche riga;
                riga.ID = giocatore.ID;
                riga.CodiceDudud = giocatore.CodiceDudud;
                riga.CostoDudud = giocatore.CostoDudud;
                riga.Extracom = giocatore.Extracom;
                riga.MarkTesserato = giocatore.MarkTesserato;
                riga.Nome = giocatore.Nome;
                riga.Ruolo = giocatore.Ruolo;
                riga.Squadra = squadra.Nome;

                // With an interval the records are read only up to its last matchday.
                const ListaStagione punteggi = lavoro.punteggi(giocatore.ID, intervallo ? a : ultima);
                QList<qint16> casa, fuori;
                lavoro.giornateCasaFuori(giocatore.ID, casa, fuori);
                // This must precede the lines below, which build on the presences and averages it
                // puts in the row.
                CalcolaRigaStatistiche(m_contesto, punteggi, riga, da, a, lavoro.giocate(), casa, fuori);

                riga.DeltaMV = riga.DeltaFM = 0;
                // A player without presences has no average to compare, so his differences stay 0.
                if (delta && riga.Presenze > 0) {
                    double smv = 0, sfm = 0;
                    int k = 0;
                    for (int j = qMax<int>(1, da); j <= a; ++j) {
                        if (!lavoro.giocata(j))
                            continue;
                        // The team is looked up for each matchday, so a player who changed teams
                        // is measured against the one he belonged to that day. Matchdays without a
                        // team are left out of the divisor, but those where he had no grade still
                        // count.
                        const std::optional<qsizetype> s = lavoro.squadraDelGiocatore(giocatore.ID, j);
                        if (!s)
                            continue;
                        smv += mediaVoto[*s][j];
                        sfm += mediaPunti[*s][j];
                        ++k;
                    }
                    if (k >= 1) {
                        // For example, an average of 6.5 against team averages of 6.0 and 6.2
                        // gives 6.5 - 12.2 / 2 = 0.4. Rounding comes after the subtraction, not on
                        // the team average.
                        riga.DeltaMV = m_contesto.arrotonda3(riga.MVT - smv / k);
                        riga.DeltaFM = m_contesto.arrotonda3(riga.FMT - sfm / k);
                    }
                }
                // Yield is average per unit of cost, so 7.0 at cost 14 gives 0.5; a cost of 0 gets
                // 0 instead of a division by zero.
                if (riga.CostoDudud != 0) {
                    riga.RendimFM = m_contesto.arrotonda3(riga.FMT / riga.CostoDudud);
                    riga.RendimMV = m_contesto.arrotonda3(riga.MVT / riga.CostoDudud);
                } else {
                    riga.RendimFM = riga.RendimMV = 0;
                }
                // One row that cannot be written cancels the whole generation, not just that
                // player.
                if (!AggiungiStatistiche(m_db, riga))
                    return annulla();
                lavoro.avanza(barra);
            }
        }

        cStatisticheInfo info;
        // A pair of -1 in the header marks a generation over the whole season.
        info.GiornataDa = intervallo ? da : qint16(-1);
        info.GiornataA = intervallo ? a : qint16(-1);
        info.Delta = delta;
        info.Data = QDateTime::currentDateTime();
        info.Lega = EstraiNomeFile(m_db.FileLegaCorrente());
        info.Divisioni.clear();
        AggiornaFantasquadreStatistiche(m_db);
        // The header is part of the same transaction, so its date and range match the stored rows.
        if (!SalvaStatisticheInfo(m_db, info))
            return annulla();
        m_db.ConfermaTransazione();
        return info.Data;
    } catch (...) {
        // The rollback comes first, then the same exception goes on to the caller, who finds the
        // earlier statistics in place.
        annulla();
        throw;
    }
}

} // namespace qvr
