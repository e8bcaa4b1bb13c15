/*
 * Decides whether the stored statistics can serve the requested period, then either refreshes them
 * inside a transaction or has the caller's callback generate them again.
 * VerificaStatisticheTopFlop reads the header and hands it to ValutaStatisticheTopFlop, which only
 * compares values, then acts on the answer, putting a question to the user when it is Chiedi. The
 * period must first satisfy PeriodoCompleto, because the generation step dereferences its
 * matchdays.
 */
#include "views/topflop/StatisticheTopFlop.h"

#include "common/Paths.h"
#include "db/archive/SerieAMatchdays.h"
#include "db/archive/StatisticsTables.h"
#include "db/core/LeagueDb.h"
#include "db/records/StatisticsRecords.h"
#include "db/statistics/StatisticsMarks.h"
#include "platform/ui/Ui.h"

namespace qvr {

bool PeriodoCompleto(const PeriodoTopFlop &p)
{
    switch (p.tipo) {
    case 0: return p.giornata.has_value();
    case 1: return true;
    case 2: return p.da.has_value() && p.a.has_value();
    default: return false;
    }
}

ValutazioneStatistiche ValutaStatisticheTopFlop(const cStatisticheTopFlopInfo &info, const QString &fileLega,
                                                const PeriodoTopFlop &p, int ultimaGiornataDiA, const QDate &oggi)
{
    const QString lega = info.Lega.trimmed();
    // An empty name in the header never matches; otherwise case and outer blanks are ignored.
    const bool stessaLega =
        !lega.isEmpty() && lega.toUpper() == EstraiNomeFile(fileLega).trimmed().toUpper();
    bool stessoPeriodo = true;
    switch (p.tipo) {
    case 0: stessoPeriodo = info.GiornataDa == p.giornata && info.GiornataA == p.giornata; break;
    // The season must reach the archive's current last matchday: statistics for 1 to 12 stop
    // fitting once that becomes 13.
    case 1: stessoPeriodo = info.GiornataDa == 1 && info.GiornataA == ultimaGiornataDiA; break;
    case 2: stessoPeriodo = info.GiornataDa == p.da && info.GiornataA == p.a; break;
    default: break;
    }
    if (!stessaLega || !stessoPeriodo)
        return {AzioneStatistiche::Rigenera, 0};
    // Counts calendar days, not hours: from 1 to 7 March is 6 and refreshes, to 8 March is 7 and
    // asks. A later stored date gives a negative count and refreshes.
    const qint64 giorni = info.Data.date().daysTo(oggi);
    if (giorni >= 7)
        return {AzioneStatistiche::Chiedi, giorni};
    return {AzioneStatistiche::Aggiorna, giorni};
}

QString DomandaStatisticheVecchie(qint64 giorni)
{
    return QStringLiteral("Attenzione: i dati statistici sono stati generati ") + QString::number(giorni) +
           QStringLiteral(" giorni fa. Per avere dei risultati accurati, è consigliabile rigenerare i dati. "
                          "Rigenerare?");
}

EsitoStatistiche VerificaStatisticheTopFlop(LeagueDb &db, const PeriodoTopFlop &p, const GeneraTopFlop &genera,
                                           const QDate &oggi)
{
    if (p.tipo == 2 && p.da && p.a && *p.da > *p.a) {
        db.ui().information(kSerieRovesciata);
        return EsitoStatistiche::Rifiutate;
    }
    cStatisticheTopFlopInfo info;
    if (!LeggiStatisticheTopFlopInfo(db, info))
        info = cStatisticheTopFlopInfo{};
    const ValutazioneStatistiche v = ValutaStatisticheTopFlop(info, db.FileLegaCorrente(), p, UltimaGiornataDiA(db), oggi);
    bool rigenera = v.azione == AzioneStatistiche::Rigenera;
    if (v.azione == AzioneStatistiche::Chiedi)
        rigenera = db.ui().askYesNo(DomandaStatisticheVecchie(v.giorni));
    // Answering no to the question also leads here, so old figures are kept but still get the
    // refresh.
    if (!rigenera) {
        // One level for the three passes: row by row on their own, each write would be
        // flushed to disk by itself.
        db.IniziaTransazione();
        try {
            ResettaTesseratiStatistiche(db);
            MarcaTesseratiStatistiche(db);
            AggiornaFantasquadreTopFlop(db);
        } catch (...) {
            // Undoes the passes together, so a failure cannot leave the reset stored without the
            // steps after it; the caller still receives the error.
            db.AnnullaTransazione();
            throw;
        }
        db.ConfermaTransazione();
        return EsitoStatistiche::Aggiornate;
    }
    bool fatto = false;
    switch (p.tipo) {
    case 0: fatto = genera(true, *p.giornata, *p.giornata); break;
    // The season passes the flag off with zeros, whereas a single matchday is a range with equal
    // ends.
    case 1: fatto = genera(false, 0, 0); break;
    case 2: fatto = genera(true, *p.da, *p.a); break;
    default: return EsitoStatistiche::NonGenerate;
    }
    return fatto ? EsitoStatistiche::Rigenerate : EsitoStatistiche::NonGenerate;
}

} // namespace qvr
