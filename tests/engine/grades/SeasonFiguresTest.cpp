// The figures that read the league on the season fixture: a fantasy team's statistics from
// its stored matches, line-ups and sheets, a late entrant's line-up total, and a player's
// best-eleven figures with his opponent.
#include "db/archive/GradeLists.h"
#include "db/fixtures/TeamMatches.h"
#include "db/records/FixtureRecords.h"
#include "db/records/SerieARecords.h"
#include "db/records/cFormazione.h"
#include "db/records/cTabellino.h"
#include "db/statistics/MatchSheetsOfMatches.h"
#include "db/statistics/TeamLineupCounts.h"
#include "db/teams/LineupLoading.h"
#include "db/teams/LineupMaintenance.h"
#include "db/teams/MatchSheets.h"
#include "engine/grades/BestElevenFigures.h"
#include "engine/grades/GradeContextFromLeague.h"
#include "engine/grades/LineupTotal.h"
#include "engine/grades/TeamStatistics.h"
#include "platform/dao/Dao.h"
#include "tests/engine/grades/GradeTestSupport.h"
#include "tests/support/LeagueFactory.h"
#include "tests/support/Season.h"
#include "tests/support/SeasonArchive.h"

#include <gtest/gtest.h>

namespace qvr::test {

class SeasonFiguresTest : public ::testing::Test
{
protected:
    Season stagione;
    LeagueDb &db = stagione.db();
    ContestoVoti contesto = ContestoDaLega(db, stagione.f.competizioni, false);
};

TEST_F(SeasonFiguresTest, TeamStatisticsReadTheStoredSeason)
{
    const qint32 squadra = stagione.squadre.squadre.first();
    QList<IncontroSquadra> incontri;
    ListaIncontriFantasquadra(db, incontri, squadra);
    ASSERT_FALSE(incontri.isEmpty());
    const StatisticheFantasquadra s = CalcolaStatisticheFantasquadra(db, contesto, squadra, incontri);
    int giocate = 0;
    for (const IncontroSquadra &m : incontri)
        giocate += m.Giocato && m.IDTipo != 2 && m.IDTipo != 3;
    EXPECT_GT(giocate, 0);
    EXPECT_GT(s.MediaParziale, 0);
    EXPECT_LT(s.PeggiorParziale.Cifra, 10000);
    EXPECT_FALSE(s.PeggiorParziale.Dettaglio.isEmpty());
    EXPECT_GT(s.IndiceTitolari, 0);
    EXPECT_GE(s.AmmonizioniTot, s.AmmonizioniEntrati);
    EXPECT_GT(s.SerieSenzaSconfitte + s.SerieSconfitte, 0);
}

namespace {

// Every figure the line-ups and sheets feed, and the texts.
QStringList figure(const StatisticheFantasquadra &s)
{
    QStringList testo{s.PeggiorParziale.Dettaglio, s.MigliorParziale.Dettaglio, s.PeggiorTotale.Dettaglio,
                      s.MigliorTotale.Dettaglio, s.MigliorVittoria.Dettaglio, s.MigliorVittoria.Risultato,
                      s.PeggiorSconfitta.Dettaglio, s.PeggiorSconfitta.Risultato};
    for (double v : {s.MediaParziale, s.PeggiorParziale.Cifra, s.MigliorParziale.Cifra, s.AndamentoParziale,
                     s.DeviazioneParziale, s.MediaParzialeAvversari, s.SommaParziali, s.MediaTotale,
                     s.PeggiorTotale.Cifra, s.MigliorTotale.Cifra, s.AndamentoTotale, s.DeviazioneTotale,
                     s.MediaTotaleAvversari, s.SommaTotali, s.IndiceTitolari})
        testo << QString::number(v, 'g', 17);
    for (qint16 v : {s.MigliorVittoria.GolPropri, s.MigliorVittoria.GolAvversari, s.PeggiorSconfitta.GolPropri,
                     s.PeggiorSconfitta.GolAvversari, s.SerieVittorie, s.SerieSconfitte, s.SerieSenzaVittorie,
                     s.SerieSenzaSconfitte, s.SerieConGol, s.SerieSenzaGol, s.GolFattiTot, s.GolRigoreTot, s.GolSubitiTot, s.GolSubitiRigoreTot, s.AutogolTot, s.AssistTot,
                     s.RigoriParatiTot, s.RigoriSbagliatiTot, s.AmmonizioniTot, s.EspulsioniTot, s.GolFattiEntrati,
                     s.GolRigoreEntrati, s.GolSubitiEntrati, s.GolSubitiRigoreEntrati, s.AutogolEntrati,
                     s.AssistEntrati, s.RigoriParatiEntrati, s.RigoriSbagliatiEntrati, s.AmmonizioniEntrati,
                     s.EspulsioniEntrati, s.SostituzioniEffettuate})
        testo << QString::number(v);
    for (const MediaModificatore &m : {s.MediaModPortiere, s.MediaModDifesa, s.MediaModCentrocampo, s.MediaModAttacco,
                                       s.MediaModModulo, s.MediaModM1Pers, s.MediaModM2Pers, s.MediaModM3Pers})
        testo << QString::number(m.MediaPropria, 'g', 17) << QString::number(m.MediaAvversario, 'g', 17);
    return testo;
}

} // namespace

// The team statistics read the whole season's line-ups and sheets at once; reading them match
// by match, as the line-up window and the sheet layer do, must give the same sheets and figures.
TEST_F(SeasonFiguresTest, SeasonReadsMatchThePerMatchReads)
{
    for (const qint32 squadra : stagione.squadre.squadre.mid(0, 3)) {
        SCOPED_TRACE(squadra);
        QList<IncontroSquadra> incontri;
        ListaIncontriFantasquadra(db, incontri, squadra);
        QList<qint32> idIncontri;
        for (const IncontroSquadra &m : incontri)
            idIncontri << m.ID;
        // The season's sheets hold no modifiers: give both sides of one match some, so the
        // modifier figures show which sheet and column was read for which side.
        for (const qint32 lato : {incontri.first().IDCasa, incontri.first().IDFuori}) {
            cTabellino t;
            t.IDIncontro = incontri.first().ID;
            t.IDSquadra = lato;
            t.IDLega = lato == incontri.first().IDCasa ? incontri.first().IDLegaCasa : incontri.first().IDLegaFuori;
            ASSERT_TRUE(LeggiTabellino(db, t));
            ASSERT_TRUE(EliminaTabellino(db, t));
            // A value of its own for each modifier, so none can be read for another.
            double *modificatori[] = {&t.ModPortiere, &t.ModDifesa, &t.ModCentrocampo, &t.ModAttacco,
                                      &t.ModModulo,   &t.ModM1Pers, &t.ModM2Pers,      &t.ModM3Pers};
            for (int i = 0; i < 8; ++i)
                *modificatori[i] = (lato == squadra ? 1 : -1) * (i + 1.5);
            t.ModDifesaEsiste = true;
            ASSERT_TRUE(AggiungiTabellino(db, t));
        }
        QHash<QString, cTabellino> tabellini;
        for (const cTabellino &t : CaricaModificatoriTabellini(db, idIncontri))
            tabellini.insert(QStringLiteral("%1 %2 %3").arg(t.IDIncontro).arg(t.IDSquadra).arg(t.IDLega), t);
        int conTabellino = 0;
        for (const IncontroSquadra &m : incontri) {
            for (const auto &[lato, lega] : {std::pair{m.IDCasa, m.IDLegaCasa}, std::pair{m.IDFuori, m.IDLegaFuori}}) {
                cTabellino atteso;
                atteso.IDIncontro = m.ID;
                atteso.IDSquadra = lato;
                atteso.IDLega = lega;
                const bool letto = LeggiTabellino(db, atteso);
                const auto trovato = tabellini.constFind(QStringLiteral("%1 %2 %3").arg(m.ID).arg(lato).arg(lega));
                ASSERT_EQ(trovato != tabellini.constEnd(), letto) << "match " << m.ID << " team " << lato;
                conTabellino += letto;
                if (letto) {
                    const auto modificatori = [](const cTabellino &t) {
                        return QList<double>{t.ModPortiere, t.ModDifesa, t.ModCentrocampo, t.ModAttacco,
                                             t.ModModulo,   t.ModM1Pers, t.ModM2Pers,      t.ModM3Pers};
                    };
                    EXPECT_EQ(modificatori(*trovato), modificatori(atteso)) << "match " << m.ID << " team " << lato;
                }
            }
        }
        EXPECT_GT(conTabellino, 0);

        // Two substitutions in the first match, and a row of another league's team with the
        // same identifier: its start does not count, its substitution does.
        db.leagueHandle().Execute(QStringLiteral("UPDATE Formazione SET Entrato=True WHERE IDSquadra=%1 AND "
                                                 "IDIncontro=%2 AND IDLega=0 AND Pos IN (1, 2);")
                                      .arg(squadra)
                                      .arg(incontri.first().ID));
        for (const auto &[giocatore, pos, entrato] : {std::tuple{1, 0, 0}, std::tuple{2, 1, -1}})
            db.leagueHandle().Execute(QStringLiteral("INSERT INTO Formazione (IDGioc, IDIncontro, IDSquadra, Pos, "
                                                     "Entrato, IDLega) VALUES (%1, %2, %3, %4, %5, 7);")
                                          .arg(giocatore)
                                          .arg(incontri.first().ID)
                                          .arg(squadra)
                                          .arg(pos)
                                          .arg(entrato));
        QList<qint16> titolari;
        ContaTitolariGiocatori(db, squadra, titolari);
        titolari.removeFirst();
        const TitolariEdEntrati conteggi = ContaTitolariEdEntrati(db, squadra);
        EXPECT_EQ(conteggi.titolari, titolari);
        EXPECT_EQ(conteggi.entrati, ContaEntrati(db, squadra));
        EXPECT_EQ(conteggi.entrati, 3);

        DatiFantasquadra perPartita = DatiFantasquadraDaLega(db, squadra, incontri);
        perPartita.titolari = titolari;
        perPartita.sostituzioni = ContaEntrati(db, squadra);
        perPartita.formazione = [&](qint32 idIncontro) {
            QList<RigaFormazioneConPunteggio> righe;
            CaricaFormazioneConPunteggio(db, idIncontro, squadra, 0, righe);
            return righe;
        };
        perPartita.tabellino = [&](qint32 idIncontro, qint32 idSquadra, qint32 idLega) -> std::optional<cTabellino> {
            cTabellino t;
            t.IDIncontro = idIncontro;
            t.IDSquadra = idSquadra;
            t.IDLega = idLega;
            if (!LeggiTabellino(db, t))
                return std::nullopt;
            return t;
        };
        const StatisticheFantasquadra attese = CalcolaStatisticheFantasquadra(contesto, squadra, incontri, perPartita);
        EXPECT_GT(attese.MediaModDifesa.MediaPropria, 0);
        EXPECT_LT(attese.MediaModDifesa.MediaAvversario, 0);
        EXPECT_EQ(figure(CalcolaStatisticheFantasquadra(db, contesto, squadra, incontri)), figure(attese));
        // The same from the line-ups and sheets of every team read at once.
        const LettureDiOgniSquadra lette = CaricaLettureDiOgniSquadra(db);
        EXPECT_EQ(figure(CalcolaStatisticheFantasquadra(db, contesto, squadra, incontri, &lette)), figure(attese));
    }
}

// Every team's statistics from the line-ups, starts, substitutions and sheets of every team
// read at once are those of its own reads.
TEST_F(SeasonFiguresTest, EveryTeamReadAtOnceAsAlone)
{
    const LettureDiOgniSquadra lette = CaricaLettureDiOgniSquadra(db);
    ASSERT_EQ(lette.conteggi.size(), stagione.squadre.squadre.size());
    for (const qint32 squadra : stagione.squadre.squadre) {
        QList<IncontroSquadra> incontri;
        ListaIncontriFantasquadra(db, incontri, squadra);
        ASSERT_GT(incontri.size(), 40);
        EXPECT_EQ(figure(CalcolaStatisticheFantasquadra(db, contesto, squadra, incontri, &lette)),
                  figure(CalcolaStatisticheFantasquadra(db, contesto, squadra, incontri)))
            << "team " << squadra;
    }
}

// The statistics read in a level of their own only where no window holds one: inside a
// window's level they see what it wrote so far and leave the level open for the window to end.
TEST_F(SeasonFiguresTest, TeamStatisticsLeaveTheTransactionLevelsAsTheyFoundThem)
{
    const qint32 squadra = stagione.squadre.squadre.first();
    QList<IncontroSquadra> incontri;
    ListaIncontriFantasquadra(db, incontri, squadra);
    const QStringList prima = figure(CalcolaStatisticheFantasquadra(db, contesto, squadra, incontri));
    EXPECT_EQ(db.ProfonditaTransazioni(), 0);
    EXPECT_EQ(figure(CalcolaStatisticheFantasquadra(db, contesto, squadra, incontri)), prima);

    db.IniziaTransazione();
    db.leagueHandle().Execute(
        QStringLiteral("UPDATE Tabellino SET ModPortiere = ModPortiere + 1 WHERE IDSquadra = %1").arg(squadra));
    const StatisticheFantasquadra nelLivello = CalcolaStatisticheFantasquadra(db, contesto, squadra, incontri);
    EXPECT_NE(figure(nelLivello), prima);
    EXPECT_EQ(db.ProfonditaTransazioni(), 1);
    db.AnnullaTransazione();
    EXPECT_EQ(figure(CalcolaStatisticheFantasquadra(db, contesto, squadra, incontri)), prima);
}

TEST_F(SeasonFiguresTest, LateEntrantTotalAndBestElevenFigures)
{
    const auto [incontro, casa, fuori] = stagione.incontriGiornata(1).first();
    const double totale = CalcolaTotaleFormazione(db, contesto, casa, incontro, 0);
    EXPECT_GT(totale, 0);
    EXPECT_LT(totale, 11 * 30);

    const qint32 giocatore = stagione.archivio.giocatori.first();
    QList<std::optional<cPunteggio>> punteggi;
    ListaPunteggiGiocatore(db, giocatore, punteggi);
    const FigureStagione f = CalcolaMedieStagione(db, contesto, giocatore, punteggi, 1);
    EXPECT_NE(f.Avversario, QStringLiteral("?"));
    EXPECT_EQ(f.InCasa == -1, f.Avversario == f.Avversario.toUpper());
    EXPECT_LE(f.Affidabilita, 100);
}

// The best-eleven figures over a range: on the archive fixture's six matchdays (1 to 4 played)
// the first team is at home on the odd matchdays and away on the even ones, against the
// second to the seventh team in turn.
TEST(FigureIntervallo, RangeSidesReliabilityTrendsAndOpponent)
{
    LeagueFactory f;
    LeagueDb &db = f.openLeague();
    const SeasonArchive archivio = SeasonArchive::riempi(db, {6, 4, 2006});
    const qint32 squadra = archivio.squadre[0];
    for (int giornata = 1; giornata <= 6; ++giornata) {
        dao::Recordset rs = db.archiveHandle().OpenRecordset(
            QStringLiteral("SELECT IDCasa, IDFuori FROM IncontraInA WHERE Giornata=%1 AND (IDCasa=%2 OR IDFuori=%2);")
                .arg(giornata)
                .arg(squadra),
            dao::dbOpenSnapshot);
        ASSERT_FALSE(rs.Eof()) << giornata;
        const qint32 avversaria = archivio.squadre[giornata];
        EXPECT_EQ(rs[0].Value().toInt(), giornata % 2 == 1 ? squadra : avversaria) << giornata;
        EXPECT_EQ(rs[1].Value().toInt(), giornata % 2 == 1 ? avversaria : squadra) << giornata;
        rs.Close();
    }

    // A forward of that team; source 1 grades, goals worth 3. Matchday 1 lies before the
    // range and must not count, though at home and graded.
    const qint32 attaccante = archivio.giocatori[21];
    const ContestoVoti c = contesto(true, false, false, 0, 0, 2, 1);
    ListaStagione punteggi{std::nullopt, voti(10), voti(6), voti(7), voti(-1), voti(0)};
    punteggi[3]->GolFatti1 = 1;
    punteggi[4]->Assist = 1;
    punteggi[5]->Amm = true;

    // Range 2 to 5: graded 2 (away, 6 points) and 3 (home, 7 + 3); played 2, 3 and 4.
    FigureStagione f25 = CalcolaMedieIntervallo(db, c, attaccante, punteggi, 6, 2, 5);
    EXPECT_DOUBLE_EQ(f25.MVT, 6.5);
    EXPECT_DOUBLE_EQ(f25.FMT, 8);
    EXPECT_DOUBLE_EQ(f25.MVC, 7);
    EXPECT_DOUBLE_EQ(f25.FMC, 10);
    EXPECT_DOUBLE_EQ(f25.MVF, 6);
    EXPECT_DOUBLE_EQ(f25.FMF, 6);
    EXPECT_EQ(f25.Affidabilita, 66);
    EXPECT_DOUBLE_EQ(f25.AndamentoMV, 1);
    EXPECT_DOUBLE_EQ(f25.AndamentoFM, 4);
    // The opponent at matchday 6, outside the range: away at the seventh team.
    EXPECT_EQ(f25.Avversario, SeasonArchive::nomiSquadre()[6].toLower());
    EXPECT_EQ(f25.InCasa, 0);

    // Range 5 to 6, where nothing is played: one graded matchday gives reliability 100.
    ListaStagione tardi{std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, voti(8), voti(-1)};
    const FigureStagione f56 = CalcolaMedieIntervallo(db, c, attaccante, tardi, 5, 5, 6);
    EXPECT_DOUBLE_EQ(f56.MVT, 8);
    EXPECT_DOUBLE_EQ(f56.MVC, 8);
    EXPECT_DOUBLE_EQ(f56.MVF, 0);
    EXPECT_EQ(f56.Affidabilita, 100);
    EXPECT_DOUBLE_EQ(f56.AndamentoMV, 0);
    EXPECT_EQ(f56.Avversario, SeasonArchive::nomiSquadre()[5].toUpper());
    EXPECT_EQ(f56.InCasa, -1);

    // Nothing graded in the range: every figure 0.
    const FigureStagione vuota = CalcolaMedieIntervallo(db, c, attaccante, punteggi, 1, 4, 5);
    EXPECT_EQ(vuota.MVT, 0);
    EXPECT_EQ(vuota.FMT, 0);
    EXPECT_EQ(vuota.MVC, 0);
    EXPECT_EQ(vuota.Affidabilita, 0);
    EXPECT_EQ(vuota.AndamentoFM, 0);
    EXPECT_EQ(vuota.Avversario, SeasonArchive::nomiSquadre()[1].toUpper());
}

} // namespace qvr::test
