// A whole matchday computed with its line-ups read together gives what computing each match
// on its own gives, on every matchday of the season fixture (championship, cup and Grand Prix).
#include "db/fixtures/CalendarLists.h"
#include "db/opening/CurrentLeagueOpening.h"
#include "engine/grades/GradeContextFromLeague.h"
#include "engine/match/PlayerGrades.h"
#include "engine/match/StoredMatch.h"
#include "platform/dao/JetFunctions.h"
#include "tests/support/LeagueFileTestSupport.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/Season.h"

#include <QFile>

#include <gtest/gtest.h>
#include <sqlite3.h>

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

namespace {

// The indexes SQLite holds for the tables of the file, the engine's own left out, sorted.
QStringList indiciDi(const QString &file, const QStringList &tabelle)
{
    sqlite3 *h = nullptr;
    sqlite3_open_v2(QFile::encodeName(file).constData(), &h, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(h,
                       "SELECT name, tbl_name FROM sqlite_schema WHERE type = 'index' AND sql IS NOT NULL "
                       "AND name NOT LIKE 'qvr\\_%' ESCAPE '\\' ORDER BY name",
                       -1, &st, nullptr);
    QStringList indici;
    while (sqlite3_step(st) == SQLITE_ROW)
        if (tabelle.contains(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 1)))))
            indici << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    sqlite3_close(h);
    return indici;
}

// Drops the indexes as the stock shell does, with the file's functions loaded: the file's
// definitions of them stay.
void togliNellaShell(const QString &file, const QStringList &indici)
{
    sqlite3 *h = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(file).constData(), &h, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    dao::registerJetFunctions(h);
    for (const QString &indice : indici)
        EXPECT_EQ(sqlite3_exec(h, QStringLiteral("DROP INDEX \"%1\"").arg(indice).toUtf8().constData(), nullptr,
                               nullptr, nullptr),
                  SQLITE_OK)
            << sqlite3_errmsg(h);
    sqlite3_close(h);
}

QStringList giornataCalcolata(test::Season &s, qint16 giornata)
{
    ContestoVoti contesto = ContestoDaLega(s.db(), s.f.competizioni, false);
    ValutazioneDaVoti valutazione(contesto);
    CalcoloIncontri calcolo(s.db(), valutazione);
    QStringList esiti;
    for (const EsitoIncontro &e : calcolo.CalcolaGiornata(giornata))
        esiti << descrivi(e);
    return esiti;
}

} // namespace

// Another program dropped the indexes of the line-ups and of the matches (the shell, leaving
// their definitions; one of them with its definition too): the next opening builds them again,
// with no word, and the matchday is computed as before, through them.
TEST(GiornataMemorizzata, IndexesAnotherProgramDroppedAreBuiltAgainAndTheMatchdayComputed)
{
    test::Season s;
    constexpr qint16 kGiornata = 7;
    const QStringList prima = giornataCalcolata(s, kGiornata);
    ASSERT_FALSE(prima.isEmpty());
    const QString lega = s.db().leagueHandle().Name();
    const QStringList tabelle{QStringLiteral("Formazione"), QStringLiteral("Incontro")};
    const QStringList indici = indiciDi(lega, tabelle);
    ASSERT_TRUE(indici.contains(QStringLiteral("Formazione$IDIncontro")));
    ASSERT_TRUE(indici.contains(QStringLiteral("Incontro$KeyAddSePresente")));
    s.db().ChiudiLegaCorrente();
    {
        test::FileForEdits file(lega);
        test::dropIndex(file.db, QStringLiteral("Incontro"), QStringLiteral("KeyAddSePresente"));
    }
    togliNellaShell(lega, indiciDi(lega, tabelle));
    ASSERT_TRUE(indiciDi(lega, tabelle).isEmpty());

    ASSERT_TRUE(ApriLegaPerIndice(s.db(), test::Season::indiceNellElenco(s.db())));
    EXPECT_TRUE(s.f.ui.boxes().isEmpty()) << s.f.ui.texts().join(u'\n').toStdString();
    EXPECT_EQ(indiciDi(lega, tabelle), indici);
    EXPECT_TRUE(s.db().leagueHandle().TableDefs()[QStringLiteral("Incontro")].Indexes().Contains(
        QStringLiteral("KeyAddSePresente")));
    EXPECT_EQ(giornataCalcolata(s, kGiornata), prima);
}
