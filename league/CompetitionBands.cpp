/*
 * Pure helpers compute on the band values handed in, and a second group writes bands and
 * competitions to the league file. The helpers keep no state and compare limits as whole
 * thousandths from Millesimi. Each write runs as a lambda inside InLivelloProprio; where a later
 * step depends on an earlier write, the lambda asks LivelloInternoFallito first and returns false
 * to give up.
 */
#include "league/CompetitionBands.h"

#include "common/NumeroCella.h"
#include "db/core/LeagueDb.h"
#include "db/records/cCompetizione.h"
#include "db/settings/CompetitionLists.h"
#include "db/settings/CompetitionRules.h"
#include "league/LivelloComando.h"

#include <QSet>

#include <cmath>

namespace qvr {

qint64 Millesimi(double valore)
{
    // Rounds rather than truncates: a typed 4.999 may be held slightly below that value, and a
    // plain cast could then give 4998.
    return qint64(std::llround(valore * 1000.0));
}

bool FasceContigue(const QList<std::pair<double, double>> &righe)
{
    bool corrette = true;
    for (qsizetype i = 0; i < righe.size(); ++i) {
        if (Millesimi(righe[i].first) >= Millesimi(righe[i].second))
            corrette = false;
        // Rows 0 to 4.999 and 5 to 5.499 pass, since 5000 is 4999 + 1; a next row from 5.001
        // leaves a gap and one from 4.999 overlaps, and both fail. The last row has no successor
        // to meet.
        if (i + 1 < righe.size() && Millesimi(righe[i + 1].first) != Millesimi(righe[i].second) + 1)
            corrette = false;
    }
    return corrette;
}

int PrimoGolLibero(const QList<int> &gol)
{
    const QSet<int> presenti(gol.begin(), gol.end());
    int candidato = 0;
    // For 0, 1, 1, 3 the answer is 2. Duplicates and negative entries have no effect.
    while (presenti.contains(candidato))
        ++candidato;
    return candidato;
}

int ValoreIntero(double valore)
{
    return int(std::nearbyint(valore)); // the default rounding mode sends halves to even
}

double SogliaInsieme(InsiemeFasce insieme, int riga)
{
    switch (insieme) {
    case InsiemeFasce::GolNuove:
        // The first two rows are 6 apart, the later ones 4: 66, 72, 77, 81, up to 149 at row 21.
        return riga == 1 ? 66 : riga == 2 ? 72 : 69 + 4 * (riga - 1);
    case InsiemeFasce::GolVecchie:
        return 66 + 6 * (riga - 1);
    case InsiemeFasce::SuppleNuove:
        return 20 + 4 * (riga - 1);
    case InsiemeFasce::SuppleVecchie:
        return 18 + 3 * (riga - 1);
    }
    return 0;
}

int RigheInsieme(InsiemeFasce insieme, int righe)
{
    return insieme == InsiemeFasce::GolNuove ? std::min(righe, 21) : righe;
}

bool UltimaFasciaGolChiude(const QList<cFascia> &fasce)
{
    // The empty test must come first, because last() needs an element. A last value of 0.5 rounds
    // to 0 goals and so closes nothing.
    return !fasce.isEmpty() && ValoreIntero(fasce.last().Valore) > 0
           && Millesimi(fasce.last().Min) < Millesimi(kInizioFasciaGolAperta);
}

QString AvvisoUltimaFasciaGol(bool supplementari, double sogliaUltima)
{
    const QString soglia = TestoNumeroCella(sogliaUltima, 3);
    return QStringLiteral("Nella tabella delle fasce di gol") + (supplementari ? QStringLiteral(" dei Tempi Supplementari") : QString())
        + QStringLiteral(" l'ultima fascia (da ") + soglia + QStringLiteral(") chiude la tabella: da ") + soglia
        + QStringLiteral(" punti in su si segnano 0 gol.");
}

bool AggiungiFasciaCompetizione(LeagueDb &db, TabellaFasce tabella, qint32 idCompetizione, double valore)
{
    return InLivelloProprio(db, QStringLiteral("AggiungiFasciaCompetizione"), [&] {
        cFascia fascia;
        fascia.Valore = valore;
        AggiungiFascia(db, fascia);
        // The link row needs the ID of a stored band, so a failed insert stops here.
        if (db.LivelloInternoFallito())
            return false;
        AggiungiLegameFascia(db, tabella, idCompetizione, fascia.ID);
        return true;
    });
}

bool RimuoviFasciaCompetizione(LeagueDb &db, TabellaFasce tabella, qint32 idCompetizione, qint32 idFascia)
{
    return InLivelloProprio(db, QStringLiteral("RimuoviFasciaCompetizione"), [&] {
        cFascia fascia;
        fascia.ID = idFascia;
        EliminaFascia(db, fascia);
        // The extra-time table has no cascade from Fascia: its link row goes by hand.
        EliminaLegameFascia(db, tabella, idCompetizione, idFascia);
        return true;
    });
}

bool AggiornaFasciaCompetizione(LeagueDb &db, const cFascia &fascia)
{
    return InLivelloProprio(db, QStringLiteral("AggiornaFasciaCompetizione"), [&] {
        AggiornaFascia(db, fascia);
        return true;
    });
}

bool CopiaDaCompetizione(LeagueDb &db, qint32 idOrigine, qint32 idDestinazione)
{
    return InLivelloProprio(db, QStringLiteral("CopiaDaCompetizione"), [&] {
        cCompetizione destinazione;
        destinazione.ID = idDestinazione;
        // Read before the copy, so the target's name is in hand whatever the copy does to the
        // stored row.
        LeggiCompetizione(db, destinazione);
        cCompetizione lavoro;
        CopiaImpostazioniCompetizione(db, db.leagueHandle(), idOrigine, idDestinazione, lavoro);
        if (db.LivelloInternoFallito())
            return false;
        // Within one league the target keeps its own name.
        lavoro.Nome = destinazione.Nome;
        AggiornaCompetizione(db, lavoro);
        return true;
    });
}

} // namespace qvr
