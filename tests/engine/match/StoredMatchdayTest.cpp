// A whole matchday computed with its line-ups read together gives what computing each match
// on its own gives, on every matchday of the season fixture (championship, cup and Grand Prix).
#include "db/fixtures/CalendarLists.h"
#include "engine/grades/GradeContextFromLeague.h"
#include "engine/match/PlayerGrades.h"
#include "engine/match/StoredMatch.h"
#include "tests/support/Season.h"

#include <gtest/gtest.h>

using namespace qvr;

namespace {

// What a match result stores and shows, one text per match.
QString descrivi(const EsitoIncontro &e)
{
    if (e.errore)
        return QStringLiteral("%1 error %2").arg(e.incontro.ID).arg(*e.errore);
    if (e.granPremio)
        return QStringLiteral("%1 GP %2").arg(e.incontro.ID).arg(e.totaleGranPremio, 0, 'f', 3);
    QString d = QString::number(e.incontro.ID);
    for (const RisultatoLato &l : e.scontro.lati)
        d += QStringLiteral(" | %1 %2 %3 %4 %5 %6 %7 %8 gol %9")
                 .arg(l.ParzialeSquadra, 0, 'f', 3)
                 .arg(l.FattoreCampo, 0, 'f', 3)
                 .arg(l.ModPortiere, 0, 'f', 3)
                 .arg(l.ModDifesa, 0, 'f', 3)
                 .arg(l.ModCentrocampo, 0, 'f', 3)
                 .arg(l.ModAttacco, 0, 'f', 3)
                 .arg(l.ModModulo, 0, 'f', 3)
                 .arg(l.TotaleSquadra, 0, 'f', 3)
                 .arg(l.Gol);
    return d + QStringLiteral(" | et %1 pens %2").arg(e.scontro.Supplementari).arg(e.scontro.Rigori);
}

QStringList sostituti(LeagueDb &db)
{
    QStringList righe;
    dao::Recordset rs = db.leagueHandle().OpenRecordset(
        QStringLiteral("SELECT IDIncontro, IDSquadra, IDGioc FROM Formazione WHERE EntratoRiserva=True "
                       "ORDER BY IDIncontro, IDSquadra, IDGioc;"),
        dao::dbOpenForwardOnly);
    for (; !rs.Eof(); rs.MoveNext())
        righe << QStringLiteral("%1 %2 %3").arg(rs[0].Value().toInt()).arg(rs[1].Value().toInt()).arg(rs[2].Value().toInt());
    rs.Close();
    return righe;
}

} // namespace

TEST(GiornataMemorizzata, LineUpsReadTogetherGiveTheResultsOfOneMatchAtATime)
{
    test::Season perIncontro;
    test::Season insieme;
    ContestoVoti contestoA = ContestoDaLega(perIncontro.db(), perIncontro.f.competizioni, false);
    ContestoVoti contestoB = ContestoDaLega(insieme.db(), insieme.f.competizioni, false);
    ValutazioneDaVoti valutazioneA(contestoA), valutazioneB(contestoB);
    CalcoloIncontri unoAllaVolta(perIncontro.db(), valutazioneA);
    CalcoloIncontri giornata(insieme.db(), valutazioneB);
    int incontri = 0;
    for (qint16 g = 1; g <= 38; ++g) {
        QList<RigaIncontro> lista;
        ListaTuttiIncontriGiornata(perIncontro.db(), lista, g);
        QStringList attesi;
        perIncontro.db().IniziaTransazione();
        for (const RigaIncontro &incontro : lista) {
            RichiestaIncontro richiesta;
            attesi << descrivi(unoAllaVolta.Calcola(incontro, richiesta));
        }
        perIncontro.db().ConfermaTransazione();
        QStringList ottenuti;
        for (const EsitoIncontro &e : giornata.CalcolaGiornata(g))
            ottenuti << descrivi(e);
        ASSERT_EQ(ottenuti, attesi) << "matchday " << g;
        incontri += int(lista.size());
    }
    // Every championship match at least, and the substitutes' choices stored alike.
    EXPECT_GE(incontri, 38 * 10);
    EXPECT_EQ(sostituti(insieme.db()), sostituti(perIncontro.db()));
    EXPECT_EQ(insieme.db().ProfonditaTransazioni(), 0);
}

namespace {

// A season fixture with what computing its matches needs.
struct StagioneDaCalcolare
{
    test::Season stagione;
    ContestoVoti contesto = ContestoDaLega(stagione.db(), stagione.f.competizioni, false);
    ValutazioneDaVoti valutazione{contesto};
    CalcoloIncontri calcolo{stagione.db(), valutazione};
};

} // namespace

// The whole season in one call, its line-ups read in one pass: what each matchday computed
// on its own gives, and the same substitutes' choices stored.
TEST(GiornataMemorizzata, TheSeasonComputedInOneCallGivesWhatEachMatchdayGives)
{
    StagioneDaCalcolare perGiornata, stagione;
    QStringList attesi;
    QList<RigaIncontro> tutti;
    for (qint16 g = 1; g <= 38; ++g) {
        for (const EsitoIncontro &e : perGiornata.calcolo.CalcolaGiornata(g))
            attesi << descrivi(e);
        QList<RigaIncontro> lista;
        ListaTuttiIncontriGiornata(stagione.stagione.db(), lista, g);
        tutti += lista;
    }
    QStringList ottenuti;
    for (const EsitoIncontro &e : stagione.calcolo.CalcolaIncontri(tutti))
        ottenuti << descrivi(e);
    EXPECT_EQ(ottenuti, attesi);
    EXPECT_EQ(sostituti(stagione.stagione.db()), sostituti(perGiornata.stagione.db()));
}
