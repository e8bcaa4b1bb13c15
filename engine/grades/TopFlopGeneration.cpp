/*
 * Rebuilds the table in a single transaction: it empties the old rows, walks the Serie A teams
 * with their players on the reference matchday, inserts a row for each player and finishes with
 * the header. LavoroStatistiche supplies the teams, matchdays and grades that the loop draws on,
 * so its loading calls come before the loop. Once the transaction is open, each way out either
 * confirms it or rolls it back.
 */
#include "engine/grades/TopFlopGeneration.h"

#include "common/Paths.h"
#include "db/archive/ArchiveProgress.h"
#include "db/archive/PlayerLists.h"
#include "db/archive/SerieAMatchdays.h"
#include "db/archive/StatisticsTables.h"
#include "db/core/LeagueDb.h"
#include "db/records/SerieARecords.h"
#include "db/records/StatisticsRecords.h"
#include "db/statistics/StatisticsMarks.h"
#include "engine/grades/StatisticsWork.h"

namespace qvr {

std::optional<QDateTime> CalcolaTopFlop(LeagueDb &db, const ContestoVoti &contesto, BarraAvanzamento &barra,
                                        bool intervallo, qint16 da, qint16 a)
{
    // Equal bounds pass and give a single matchday; without `intervallo` both arguments are
    // ignored and overwritten below.
    if (intervallo && da > a)
        return std::nullopt;
    LavoroStatistiche lavoro(db);
    db.IniziaTransazione();
    try {
        SvuotaTopFlop(db);
        const qint16 riferimento = lavoro.giornataDiRiferimento();
        const int giocatori = ContaGiocatoriGiornata(db, riferimento);
        const int ultima = UltimaGiornataDiA(db);
        if (!intervallo) {
            da = 1;
            a = qint16(ultima);
        }
        lavoro.caricaSquadreEGiornate(true, ultima);
        lavoro.caricaArchivio();
        barra.setValue(0);
        ResettaTesseratiStatistiche(db);
        MarcaTesseratiStatistiche(db);
        // A count of 0 becomes 1, so the bar's maximum stays above zero.
        barra.setMaximum(giocatori > 0 ? giocatori : 1);
        for (const VoceSquadraDiA &squadra : lavoro.squadre()) {
            QList<cGiocatoreA> giocatoriSquadra;
            ListaGiocatoriSquadraCompleta(db, giocatoriSquadra, squadra.ID, riferimento);
            // Element 0 is skipped, so a list holding nothing else yields no row.
            for (qsizetype g = 1; g < giocatoriSquadra.size(); ++g) {
                const cGiocatoreA &giocatore = giocatoriSquadra[g];
                cStatisticheTopFlop riga;
                riga.CodiceDudud = giocatore.CodiceDudud;
                riga.ID = giocatore.ID;
                riga.MarkTesserato = giocatore.MarkTesserato;
                riga.Nome = giocatore.Nome;
                riga.Ruolo = giocatore.Ruolo;
                riga.Squadra = squadra.Nome;
                // For a range of 5 to 10 the grades are requested up to 10, and the row's figures
                // then start from 5.
                const ListaStagione punteggi = lavoro.punteggi(giocatore.ID, intervallo ? a : ultima);
                CalcolaRigaTopFlop(contesto, punteggi, riga, da, a, lavoro.giocate());
                // A refused insert returns false instead of throwing, so the catch below does not
                // run and the rollback has to happen here.
                if (!AggiungiStatisticheTopFlop(db, riga)) {
                    db.AnnullaTransazione();
                    return std::nullopt;
                }
                LavoroStatistiche::avanza(barra);
            }
        }
        cStatisticheTopFlopInfo info;
        info.Data = QDateTime::currentDateTime();
        info.GiornataDa = da;
        info.GiornataA = a;
        info.Lega = EstraiNomeFile(db.FileLegaCorrente()).trimmed().toUpper();
        AggiornaFantasquadreTopFlop(db);
        if (!AggiungiStatisticheTopFlopInfo(db, info)) {
            db.AnnullaTransazione();
            return std::nullopt;
        }
        db.ConfermaTransazione();
        return info.Data;
    } catch (...) {
        db.AnnullaTransazione();
        throw;
    }
}

} // namespace qvr
