/*
 * Checks the pairings of a composed matchday and stores the editor's answer. VerificaGiornata only
 * returns a message and touches no data; MemorizzaGiornataComposta does not repeat that check, so
 * it must have passed before. Storing goes in a fixed order: create the row if new, read it,
 * replace or delete the matches, then write the row.
 */
#include "matchday/archive/GiornataComposta.h"

#include "db/archive/GradeRecords.h"
#include "db/archive/SerieAMatchdays.h"
#include "db/core/LeagueDb.h"
#include "db/records/SerieARecords.h"
#include "platform/dao/DaoError.h"

namespace qvr {

QString MessaggioGiornataIncompleta()
{
    return QStringLiteral("Non è possibile salvare una giornata non completamente definita.");
}

QString MessaggioSquadraRipetuta()
{
    return QStringLiteral("Errore nella composizione della giornata: una o più squadre partecipano a più incontri.");
}

QString VerificaGiornata(const QList<QString> &testiCelle, const QList<int> &indiciScelti)
{
    for (const QString &testo : testiCelle)
        if (testo.trimmed().isEmpty())
            return MessaggioGiornataIncompleta();
    // Each pair of cells is compared once. The -1 is left out so that several cells without a team
    // are no repetition: {3, -1, 5, -1} passes, {3, 5, 3} does not.
    for (qsizetype i = 0; i < indiciScelti.size(); ++i)
        for (qsizetype j = i + 1; j < indiciScelti.size(); ++j)
            if (indiciScelti[i] == indiciScelti[j] && indiciScelti[i] != -1)
                return MessaggioSquadraRipetuta();
    return {};
}

bool MemorizzaGiornataComposta(LeagueDb &db, qint16 giornata, bool nuova, const GiornataComposta &composta)
{
    if (composta.esito == EsitoGiornata::Nulla)
        return true;
    try {
        // The row must exist before the read below, which fills the fields that this function does
        // not set.
        if (nuova && !InizializzaGiornataDiA(db, giornata))
            return false;
        cGiornataDiA riga;
        riga.Giornata = quint8(giornata);
        if (!LeggiGiornataDiA(db, riga))
            return false;
        if (nuova)
            riga.RealeA = riga.RealeB = riga.RealeC = quint8(giornata);
        riga.Giocata = composta.giocata;
        if (composta.esito == EsitoGiornata::Incontri) {
            // Each list starts with a filler 0 because the matches count from 1. One match 4
            // against 7 ending 2-1 gives {0, 4}, {0, 7}, {0, 2} and {0, 1}; the four lists must
            // keep the same length.
            QList<qint32> casa{0}, fuori{0};
            QList<qint16> golCasa{0}, golFuori{0};
            for (const IncontroComposto &i : composta.incontri) {
                casa.append(i.idCasa);
                fuori.append(i.idFuori);
                golCasa.append(i.golCasa);
                golFuori.append(i.golFuori);
            }
            if (!SalvaRisultatiGiornataDiA(db, casa, fuori, golCasa, golFuori, giornata))
                return false;
        } else {
            EliminaRisultatiGiornataDiA(db, giornata);
        }
        // The played flag is stored last, so it is not written when saving the matches fails.
        return AggiornaGiornataDiA(db, riga);
    } catch (const dao::DaoError &errore) {
        db.GestisciErroreDB(errore, QStringLiteral("MemorizzaGiornataComposta"));
        return false;
    }
}

} // namespace qvr
