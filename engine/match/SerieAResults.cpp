/*
 * Rebuilds the real match scores of a matchday from the stored grades and then marks the matchday
 * played. EsistonoVotiGiornata guards the whole update, so an ungraded matchday is left untouched.
 */
#include "engine/match/SerieAResults.h"

#include "db/archive/SerieAMatchdays.h"
#include "db/core/LeagueDb.h"
#include "db/records/SerieARecords.h"

#include <QList>

namespace qvr {

bool EsistonoVotiGiornata(LeagueDb &db, qint16 giornata)
{
    // One matching row is enough, hence TOP 1: the answer is just whether the recordset starts at
    // its end.
    dao::QueryDef q = db.archiveHandle().CreateQueryDef(
        QString(), QStringLiteral("PARAMETERS [pGiornata] Short; SELECT TOP 1 GiocaIn.IDGiocatore FROM GiocaIn "
                                  "INNER JOIN Punteggio ON GiocaIn.IDPunteggio = Punteggio.ID "
                                  "WHERE GiocaIn.Giornata = [pGiornata] AND ((Punteggio.Voto1 <> -1 AND Punteggio.Voto1 <> 0) "
                                  "OR (Punteggio.Voto2 <> -1 AND Punteggio.Voto2 <> 0) "
                                  "OR (Punteggio.Voto3 <> -1 AND Punteggio.Voto3 <> 0))"));
    q.SetParameter(QStringLiteral("pGiornata"), giornata);
    dao::Recordset rs = q.OpenRecordset(dao::dbOpenForwardOnly);
    const bool esistono = !rs.Eof();
    rs.Close();
    q.Close();
    return esistono;
}

void AggiornaRisultatiSerieA(LeagueDb &db, qint16 giornata)
{
    if (!EsistonoVotiGiornata(db, giornata))
        return;
    QList<cIncontraInA> incontri;
    CaricaIncontriGiornataDiA(db, incontri, giornata);
    // The list's element 0 holds no match.
    for (qsizetype k = 1; k < incontri.size(); ++k) {
        cIncontraInA &incontro = incontri[k];
        // Crossed: if the away side's players conceded 2, GolCasa becomes 2.
        incontro.GolCasa = static_cast<quint8>(GolSubitiSquadraDiA(db, incontro.IDFuori, giornata));
        incontro.GolFuori = static_cast<quint8>(GolSubitiSquadraDiA(db, incontro.IDCasa, giornata));
        AggiornaIncontraInA(db, incontro);
    }
    cGiornataDiA g;
    g.Giornata = static_cast<quint8>(giornata);
    // The record is looked up by the number set above, and a matchday that is not found is not
    // written.
    if (LeggiGiornataDiA(db, g)) {
        g.Giocata = true;
        AggiornaGiornataDiA(db, g);
    }
}

} // namespace qvr
