// The real Serie A standings from the played matchdays' results.
#include "db/archive/SerieAMatchdays.h"
#include "db/archive/SerieAStandings.h"
#include "tests/db/archive/ArchiveTestSupport.h"
#include "tests/support/QtPrinters.h"

namespace qvr::test {

namespace {

class Standings : public ArchiveTest
{
protected:
    void SetUp() override
    {
        esegui(QStringLiteral("DELETE FROM SquadraDiA WHERE Nome='Squadra 1' OR Nome='Squadra 2';"));
        a = aggiungiSquadra(QStringLiteral(" Alfa "), -2);
        b = aggiungiSquadra(QStringLiteral("Beta"));
        aggiungiGiornata(1, true);
        aggiungiGiornata(2, true);
        aggiungiGiornata(3, false);
    }

    // The row of a team by its trimmed name.
    RigaClassificaSerieA riga(const QList<RigaClassificaSerieA> &classifica, const QString &nome)
    {
        for (qsizetype i = 1; i < classifica.size(); ++i)
            if (classifica[i].Nome == nome)
                return classifica[i];
        ADD_FAILURE() << "no row " << nome.toStdString();
        return {};
    }

    // Columns 2 to 18 of a row.
    static QList<qint32> colonne(const RigaClassificaSerieA &r)
    {
        return QList<qint32>(r.colonne.begin() + 2, r.colonne.end());
    }

    qint32 a = 0, b = 0;
};

} // namespace

TEST_F(Standings, WithoutPlayedResultsEveryTeamHasItsPenaltyPoints)
{
    ASSERT_TRUE(AggiungiIncontraInA(db, {a, b, 3, 4, 0})); // matchday 3 is not played
    QList<RigaClassificaSerieA> classifica;
    CalcolaClassificaSerieA(db, classifica);
    ASSERT_EQ(classifica.size(), 3); // row 0 and the two ordinary teams
    EXPECT_EQ(classifica[1].Nome, QStringLiteral("Alfa"));
    EXPECT_EQ(colonne(classifica[1]), (QList<qint32>{-2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(riga(classifica, QStringLiteral("Beta"))[2], 0);
}

TEST_F(Standings, WinsDrawsAndLossesFillTheirColumns)
{
    struct Caso
    {
        int golCasa, golFuori;
        QList<qint32> casa, fuori; // columns 2 to 18
    };
    const Caso casi[] = {
        {2, 1, {3, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 2, 1, 0, 0, 2, 1}, {0, 0, 0, 0, 0, 0, 1, 0, 0, 1, -1, 0, 0, 1, 2, 1, 2}},
        {0, 0, {1, 0, 1, 0, 0, 0, 0, 0, 1, 0, -2, 0, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0}},
        {1, 3, {0, 0, 0, 1, 0, 0, 0, 0, 0, 1, -3, 1, 3, 0, 0, 1, 3}, {3, 0, 0, 0, 1, 0, 0, 1, 0, 0, 2, 0, 0, 3, 1, 3, 1}},
    };
    for (const Caso &c : casi) {
        esegui(QStringLiteral("DELETE FROM IncontraInA;"));
        ASSERT_TRUE(AggiungiIncontraInA(db, {b, a, 1, quint8(c.golCasa), quint8(c.golFuori)}));
        QList<RigaClassificaSerieA> classifica;
        CalcolaClassificaSerieA(db, classifica);
        QList<qint32> fuori = c.fuori;
        fuori[0] -= 2; // Alfa starts from its penalty
        EXPECT_EQ(colonne(riga(classifica, QStringLiteral("Beta"))), c.casa) << c.golCasa << "-" << c.golFuori;
        EXPECT_EQ(colonne(riga(classifica, QStringLiteral("Alfa"))), fuori) << c.golCasa << "-" << c.golFuori;
    }
}

TEST_F(Standings, PenaltyAddsToPointsAndSpecialTeamsGetNoRowNorCount)
{
    ASSERT_TRUE(AggiungiIncontraInA(db, {a, b, 1, 1, 0}));
    ASSERT_TRUE(AggiungiIncontraInA(db, {b, a, 2, 2, 0}));
    // A match naming a special team counts for nobody and is never written past the table.
    ASSERT_TRUE(AggiungiIncontraInA(db, {a, speciale(QStringLiteral("{ELIMINATA}")), 2, 5, 0}));
    esegui(QStringLiteral("UPDATE SquadraDiA SET Nome='{ELIMINATA} ' WHERE Nome='{SERIE ESTERA}';"));
    QList<RigaClassificaSerieA> classifica;
    CalcolaClassificaSerieA(db, classifica);
    // "{ELIMINATA} " is no special name once it has a blank: it gets a row.
    ASSERT_EQ(classifica.size(), 4);
    const RigaClassificaSerieA alfa = riga(classifica, QStringLiteral("Alfa"));
    EXPECT_EQ(alfa[2], 1);
    EXPECT_EQ(alfa[9] + alfa[10] + alfa[11], 2);
    EXPECT_EQ(alfa[17], 1);
}

} // namespace qvr::test
