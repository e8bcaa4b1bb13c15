// The Serie A window's table and calendar, laid into grids from a small archive.
#include "db/archive/SerieAMatchdays.h"
#include "db/archive/SerieATeams.h"
#include "db/records/ArchiveRecords.h"
#include "db/records/SerieARecords.h"
#include "platform/grid/Grid.h"
#include "views/standings/SerieA.h"
#include "tests/support/LeagueFactory.h"

#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

namespace qvr::test {

namespace {

using grid::Grid;
using grid::rgb;

class SerieA : public ::testing::Test
{
protected:
    SerieA()
        : db(f.openLeague())
    {
        esegui(QStringLiteral("DELETE FROM GiornataDiA;"));
        esegui(QStringLiteral("DELETE FROM SquadraDiA WHERE Nome='Squadra 1' OR Nome='Squadra 2';"));
        PreparaGrigliaClassificaSerieA(classifica);
        PreparaGrigliaCalendarioSerieA(calendario);
    }

    void esegui(const QString &sql) { db.archiveHandle().Execute(sql); }
    qint32 squadra(const QString &nome, qint16 penalizzazione = 0)
    {
        cSquadraDiA s;
        s.Nome = nome;
        s.Penalizzazione = penalizzazione;
        EXPECT_TRUE(AggiungiSquadraDiA(db, s));
        return s.ID;
    }
    void giornata(int g, bool giocata)
    {
        cGiornataDiA r;
        r.Giornata = quint8(g);
        r.Giocata = giocata;
        EXPECT_TRUE(AggiungiGiornataDiA(db, r));
    }
    void incontro(int g, qint32 casa, qint32 fuori, int golCasa, int golFuori)
    {
        EXPECT_TRUE(AggiungiIncontraInA(db, {casa, fuori, quint8(g), quint8(golCasa), quint8(golFuori)}));
    }
    // Column 1 of rows 2 on: the names from the top.
    QStringList nomi() const
    {
        QStringList n;
        for (int r = 2; r <= classifica.MaxRows(); ++r)
            n << classifica.GetText(1, r);
        return n;
    }
    QString riga(const QString &nome) const
    {
        for (int r = 2; r <= classifica.MaxRows(); ++r)
            if (classifica.GetText(1, r) == nome) {
                QStringList celle;
                for (int c = 2; c <= 19; ++c)
                    celle << classifica.GetText(c, r);
                return celle.join(u' ');
            }
        return {};
    }

    LeagueFactory f;
    LeagueDb &db;
    Grid classifica;
    Grid calendario;
};

} // namespace

TEST_F(SerieA, TableCountsPlayedMatchdaysFromThePenalty)
{
    const qint32 alfa = squadra(QStringLiteral("Alfa"), -3);
    const qint32 beta = squadra(QStringLiteral("Beta"));
    const qint32 gamma = squadra(QStringLiteral("Gamma"));
    giornata(1, true);
    giornata(2, false);
    incontro(1, alfa, beta, 2, 0);
    incontro(2, beta, gamma, 5, 0); // not played: not counted

    QList<int> progressi;
    RiempiClassifica(db, classifica, [&](int p) { progressi << p; });
    EXPECT_EQ(progressi.first(), 10);
    EXPECT_EQ(progressi.last(), 50);
    ASSERT_EQ(classifica.MaxRows(), 4);
    // Points, home W/D/L, away W/D/L, W/D/L, MI, goals home, away, total, goal difference.
    EXPECT_EQ(riga(QStringLiteral("Alfa")), QStringLiteral("0 1 0 0 0 0 0 1 0 0 0 2 0 0 0 2 0 2"));
    EXPECT_EQ(riga(QStringLiteral("Beta")), QStringLiteral("0 0 0 0 0 0 1 0 0 1 -1 0 0 0 2 0 2 -2"));
    EXPECT_EQ(riga(QStringLiteral("Gamma")), QStringLiteral("0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0"));
    // Level on points: the goal difference decides.
    EXPECT_EQ(nomi(), (QStringList{"Alfa", "Gamma", "Beta"}));
    for (int r = 2; r <= 4; ++r)
        EXPECT_EQ(classifica.GetText(0, r), QString::number(r - 1));
}

TEST_F(SerieA, PenaltyPutsATeamBelowOneWithNoPoints)
{
    squadra(QStringLiteral("Alfa"), -3);
    squadra(QStringLiteral("Zeta"));
    RiempiClassifica(db, classifica);
    EXPECT_EQ(nomi(), (QStringList{"Zeta", "Alfa"}));
    EXPECT_EQ(classifica.GetText(2, 3), QStringLiteral("-3"));
}

TEST_F(SerieA, FiveKeysRankPointsGoalDifferenceGoalsMediaInglese)
{
    const qint32 a = squadra(QStringLiteral("A"));
    const qint32 b = squadra(QStringLiteral("B"));
    const qint32 c = squadra(QStringLiteral("C"));
    const qint32 d = squadra(QStringLiteral("D"));
    giornata(1, true);
    giornata(2, true);
    // Every team ends on 3 points.
    incontro(1, a, b, 3, 0); // A +3
    incontro(1, c, d, 0, 1); // D wins away
    incontro(2, b, a, 2, 0); // B +2 -3
    incontro(2, d, c, 0, 1); // C wins away
    RiempiClassifica(db, classifica);
    // A: difference +1; B: −1; C and D: 0, one goal each and the same Media Inglese (a home
    // loss and an away win): the name decides.
    EXPECT_EQ(nomi(), (QStringList{"A", "C", "D", "B"}));
}

TEST_F(SerieA, TitleClickSortsAscendingThenDescending)
{
    const qint32 a = squadra(QStringLiteral("A"));
    const qint32 b = squadra(QStringLiteral("B"));
    squadra(QStringLiteral("C"));
    giornata(1, true);
    incontro(1, a, b, 0, 4);
    RiempiClassifica(db, classifica);
    EXPECT_EQ(nomi(), (QStringList{"B", "C", "A"}));

    OrdineSerieA ordine;
    ordine = OrdineDopoClic(ordine, 18); // goals conceded
    OrdinaClassificaSerieA(classifica, ordine);
    EXPECT_EQ(nomi(), (QStringList{"B", "C", "A"}));
    ordine = OrdineDopoClic(ordine, 18);
    OrdinaClassificaSerieA(classifica, ordine);
    EXPECT_EQ(nomi(), (QStringList{"A", "B", "C"}));
    // The row headers stay where they are; the formula column follows its row.
    for (int r = 2; r <= 4; ++r) {
        EXPECT_EQ(classifica.GetText(0, r), QString::number(r - 1));
        EXPECT_EQ(classifica.GetNumber(19, r), *classifica.GetNumber(17, r) - *classifica.GetNumber(18, r));
    }
}

TEST_F(SerieA, ArchiveWithoutTeamsGivesTheTitleRowAlone)
{
    // Only the three special teams are left.
    RiempiClassifica(db, classifica);
    EXPECT_EQ(classifica.MaxRows(), 1);
    classifica.setCol(2);
    classifica.setRow(1);
    EXPECT_EQ(classifica.TypeButtonText(), QStringLiteral("PT"));
    RiempiCalendario(db, calendario);
    EXPECT_EQ(calendario.MaxRows(), 0);
}

TEST(SerieALayout, BandsOfTwoMatchdays)
{
    struct Caso
    {
        int squadre, giornate;
        int banda, righe;
        int intestazione5, intestazione6;
    };
    const Caso casi[] = {
        {20, 38, 12, 228, 25, 25},
        {20, 5, 12, 36, 25, 25},
        {19, 3, 12, 24, 25, 25}, // an odd team count gets a row for the team left over
        {4, 0, 4, 0, 9, 9},
    };
    for (const Caso &c : casi) {
        EXPECT_EQ(RigheBandaCalendario(c.squadre), c.banda) << c.squadre;
        EXPECT_EQ(RigheCalendario(c.giornate, c.squadre), c.righe) << c.squadre << " " << c.giornate;
        EXPECT_EQ(RigaIntestazioneGiornata(5, c.squadre), c.intestazione5);
        EXPECT_EQ(RigaIntestazioneGiornata(6, c.squadre), c.intestazione6);
    }
    EXPECT_EQ(ColonnaGiornata(5), 1);
    EXPECT_EQ(ColonnaGiornata(6), 4);
}

TEST_F(SerieA, CalendarShowsMatchdaysInColour)
{
    const qint32 a = squadra(QStringLiteral(" Alfa "));
    const qint32 b = squadra(QStringLiteral("Beta"));
    const qint32 c = squadra(QStringLiteral("Gamma"));
    const qint32 d = squadra(QStringLiteral("Delta"));
    giornata(1, true);
    giornata(2, false);
    giornata(3, true);
    incontro(1, c, d, 1, 1);
    incontro(1, a, b, 2, 0);
    incontro(2, b, c, 0, 0);
    incontro(3, d, a, 0, 3);

    QList<int> progressi;
    RiempiCalendario(db, calendario, [&](int p) { progressi << p; });
    EXPECT_EQ(progressi, (QList<int>{67, 83, 100}));
    // Four teams: bands of four rows; three matchdays: two bands.
    ASSERT_EQ(calendario.MaxRows(), 8);
    EXPECT_EQ(calendario.GetText(1, 1), QStringLiteral("Giornata: 1"));
    EXPECT_EQ(calendario.GetText(4, 1), QStringLiteral("Giornata: 2"));
    EXPECT_EQ(calendario.GetText(1, 5), QStringLiteral("Giornata: 3"));
    EXPECT_EQ(calendario.GetText(4, 5), QString()); // the odd matchday's band has its right half empty
    EXPECT_EQ(calendario.cell(1, 1).fmt().fore, rgb(0, 0, 255));
    EXPECT_EQ(calendario.cell(4, 1).fmt().fore, rgb(255, 0, 0));
    EXPECT_TRUE(calendario.cell(1, 1).fmt().bold);
    // Matches by home team name, results only where played.
    EXPECT_EQ(calendario.GetText(1, 2), QStringLiteral("Alfa - Beta"));
    EXPECT_EQ(calendario.GetText(2, 2), QStringLiteral("2 - 0"));
    EXPECT_EQ(calendario.GetText(1, 3), QStringLiteral("Gamma - Delta"));
    EXPECT_EQ(calendario.GetText(4, 2), QStringLiteral("Beta - Gamma"));
    EXPECT_EQ(calendario.GetText(5, 2), QString());
    // The second row of the block is empty but keeps its colours.
    EXPECT_EQ(calendario.GetText(4, 3), QString());
    EXPECT_EQ(calendario.cell(4, 2).fmt().back, rgb(255, 255, 128));
    EXPECT_EQ(calendario.cell(4, 3).fmt().back, rgb(255, 255, 255));
    EXPECT_EQ(calendario.cell(1, 2).fmt().hAlign, grid::AlignCenter);
}

} // namespace qvr::test
