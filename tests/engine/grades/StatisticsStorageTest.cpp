// The statistics tables on a season of the archive: the generation with its marks, owners,
// header and stop, the Top & Flop generation and its lists by role (ranking, filters and
// reserves also on a table made by hand), the user's statistics query kept read-only, and a
// player's grades over a range.
#include "common/Paths.h"
#include "common/gui/AscoltoEsc.h"
#include "db/archive/ArchiveProgress.h"
#include "db/archive/StatisticsTables.h"
#include "db/records/SerieARecords.h"
#include "db/records/StatisticsRecords.h"
#include "db/statistics/GradesOverRange.h"
#include "db/statistics/StatisticsMarks.h"
#include "db/statistics/TopFlopLists.h"
#include "engine/grades/GradeContextFromLeague.h"
#include "engine/grades/StatisticsGeneration.h"
#include "engine/grades/TopFlopGeneration.h"
#include "tests/support/LeagueFactory.h"
#include "tests/support/SeasonArchive.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QWidget>

#include <gtest/gtest.h>

namespace qvr::test {

namespace {

int conta(LeagueDb &db, const QString &sql)
{
    dao::Recordset rs = db.archiveHandle().OpenRecordset(sql, dao::dbOpenSnapshot);
    const int n = rs.Eof() ? 0 : rs[0].Value().toInt();
    rs.Close();
    return n;
}

QString testo(LeagueDb &db, const QString &sql)
{
    dao::Recordset rs = db.archiveHandle().OpenRecordset(sql, dao::dbOpenSnapshot);
    const QString t = rs.Eof() ? QStringLiteral("<none>") : rs[0].Value().toString();
    rs.Close();
    return t;
}

// Every row of a query on the archive, its columns joined.
QStringList righe(LeagueDb &db, const QString &sql)
{
    QStringList tutte;
    dao::Recordset rs = db.archiveHandle().OpenRecordset(sql, dao::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
        QStringList colonne;
        for (int i = 0; i < rs.Fields().Count(); ++i)
            colonne << rs[i].Value().toString();
        tutte << colonne.join(QLatin1Char('|'));
    }
    rs.Close();
    return tutte;
}

} // namespace

class StatisticsStorageTest : public ::testing::Test
{
protected:
    StatisticsStorageTest()
        : db(f.openLeague())
        , stagione(SeasonArchive::riempi(db, {6, 4, 2006}))
        , contesto(ContestoDaLega(db, f.competizioni, false))
    {
        dao::Recordset rs = db.leagueHandle().OpenRecordset(QStringLiteral("SELECT ID FROM Fantasquadra ORDER BY ID;"),
                                                            dao::dbOpenSnapshot);
        for (; !rs.Eof(); rs.MoveNext())
            squadre << rs[0].Value().toInt();
        rs.Close();
        // Player 0 is on two rosters, player 1 was sold.
        tessera(stagione.giocatori[0], squadre[1], false);
        tessera(stagione.giocatori[0], squadre[0], false);
        tessera(stagione.giocatori[1], squadre[0], true);
    }

    void tessera(qint32 giocatore, qint32 squadra, bool venduto, int ruolo = 1)
    {
        db.leagueHandle().Execute(QStringLiteral("INSERT INTO Tesserato (IDGiocatore, IDSquadra, Ruolo, Venduto) VALUES (") +
                                  QString::number(giocatore) + QStringLiteral(",") + QString::number(squadra) +
                                  QStringLiteral(",") + QString::number(ruolo) + QStringLiteral(",") +
                                  (venduto ? QStringLiteral("True") : QStringLiteral("False")) + QStringLiteral(");"));
    }
    QString campo(const QString &colonna, qint32 giocatore, const QString &tabella = QStringLiteral("Statistiche"))
    {
        return testo(db, QStringLiteral("SELECT ") + colonna + QStringLiteral(" FROM ") + tabella +
                             QStringLiteral(" WHERE ID=") + QString::number(giocatore) + QStringLiteral(";"));
    }

    LeagueFactory f;
    LeagueDb &db;
    SeasonArchive stagione;
    ContestoVoti contesto;
    QList<qint32> squadre;
};

TEST_F(StatisticsStorageTest, GenerationWritesRowsMarksOwnersAndHeader)
{
    BarraAvanzamento barra;
    GenerazioneStatistiche generazione(db, contesto);
    const QDateTime data = generazione.CalcolaStatisticheTop(barra, true, false, 0, 0);
    EXPECT_TRUE(data.isValid());
    EXPECT_EQ(conta(db, QStringLiteral("SELECT Count(*) FROM Statistiche;")),
              SeasonArchive::kSquadre * SeasonArchive::kGiocatoriPerSquadra);
    EXPECT_EQ(barra.valore, barra.massimo);

    cStatisticheInfo info;
    LeggiStatisticheInfo(db, info);
    EXPECT_EQ(info.GiornataDa, -1);
    EXPECT_EQ(info.GiornataA, -1);
    EXPECT_TRUE(info.Delta);
    EXPECT_EQ(info.Lega, EstraiNomeFile(db.FileLegaCorrente()));

    const QString nomeA = testo(db, QStringLiteral("SELECT Nome FROM Fantasquadra WHERE ID=") + QString::number(squadre[0]));
    const QString nomeB = testo(db, QStringLiteral("SELECT Nome FROM Fantasquadra WHERE ID=") + QString::number(squadre[1]));
    EXPECT_EQ(campo(QStringLiteral("Fantasquadre"), stagione.giocatori[0]),
              QLatin1Char('+') + nomeA + QStringLiteral("++") + nomeB + QLatin1Char('+'));
    EXPECT_EQ(campo(QStringLiteral("MarkTesserato"), stagione.giocatori[0]), QStringLiteral("True"));
    EXPECT_EQ(campo(QStringLiteral("MarkTesserato"), stagione.giocatori[1]), QStringLiteral("False"));
    EXPECT_EQ(campo(QStringLiteral("Fantasquadre"), stagione.giocatori[1]), QString());
    // Reliability never passes 100 and the played matchdays are 4 of 6.
    EXPECT_EQ(conta(db, QStringLiteral("SELECT Count(*) FROM Statistiche WHERE Affidabilita>100 OR Presenze>4;")), 0);
}

TEST_F(StatisticsStorageTest, StopLeavesTheEarlierRowsAndHeaderTogether)
{
    // The earlier generation, matchdays 1 to 3 with the deltas, counting its stop tests:
    // before and after each real Serie A team in the first pass, before each in the second.
    BarraAvanzamento barra;
    GenerazioneStatistiche generazione(db, contesto);
    int passi = 0;
    generazione.lasciaPassareEventi = [&] { ++passi; };
    const QDateTime prima = generazione.CalcolaStatisticheTop(barra, true, true, 1, 3);
    constexpr int kSquadre = SeasonArchive::kSquadre;
    ASSERT_EQ(passi, 3 * kSquadre);
    // A new owner since then, so the stopped runs mark and own differently.
    const qint32 nuovo = stagione.giocatori[40];
    tessera(nuovo, squadre[1], false);

    const auto stato = [&] {
        return righe(db, QStringLiteral("SELECT * FROM Statistiche ORDER BY ID;")) +
            righe(db, QStringLiteral("SELECT ID FROM GiocatoreA WHERE MarkTesserato=True ORDER BY ID;")) +
            righe(db, QStringLiteral("SELECT * FROM StatisticheTesserato ORDER BY IDGiocatore, IDFantasquadra;")) +
            righe(db, QStringLiteral("SELECT * FROM StatisticheInfo;"));
    };
    const QStringList atteso = stato();
    ASSERT_EQ(conta(db, QStringLiteral("SELECT Count(*) FROM Statistiche;")),
              kSquadre * SeasonArchive::kGiocatoriPerSquadra);
    ASSERT_EQ(conta(db, QStringLiteral("SELECT Count(*) FROM StatisticheTesserato WHERE IDGiocatore=") +
                            QString::number(nuovo)), 0);

    struct Caso
    {
        const char *dove;
        int passo;           // the stop test that sees Esc
        int righe;           // rows of the stopped run standing at that moment
        int nuoviProprietari; // owner rows of the new owner standing then
    };
    const Caso casi[] = {
        {"before the first team of the first pass", 1, 0, 0},
        {"inside the first pass", 3, 0, 0},
        {"after the last team of the first pass", 2 * kSquadre, 0, 0},
        {"before the first team of the second pass, marks rewritten", 2 * kSquadre + 1, 0, 1},
        {"after the first team's rows", 2 * kSquadre + 2, SeasonArchive::kGiocatoriPerSquadra, 1},
        {"the last stop test, before the last team",
         3 * kSquadre, (kSquadre - 1) * SeasonArchive::kGiocatoriPerSquadra, 1},
    };
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.dove);
        passi = 0;
        int righeAllaFermata = -1, proprietariAllaFermata = -1;
        generazione.lasciaPassareEventi = [&] {
            if (++passi != caso.passo)
                return;
            righeAllaFermata = conta(db, QStringLiteral("SELECT Count(*) FROM Statistiche;"));
            proprietariAllaFermata = conta(db, QStringLiteral("SELECT Count(*) FROM StatisticheTesserato WHERE "
                                                              "IDGiocatore=") + QString::number(nuovo));
            generazione.InterrompiCalcolo();
        };
        EXPECT_EQ(generazione.CalcolaStatisticheTop(barra, true, false, 0, 0), prima);
        EXPECT_EQ(passi, caso.passo);
        EXPECT_EQ(righeAllaFermata, caso.righe);
        EXPECT_EQ(proprietariAllaFermata, caso.nuoviProprietari);
        EXPECT_EQ(stato(), atteso);
        EXPECT_EQ(db.ProfonditaTransazioni(), 0);
    }
    cStatisticheInfo info;
    LeggiStatisticheInfo(db, info);
    EXPECT_EQ(info.Data, prima);
    EXPECT_EQ(info.GiornataDa, 1);
    EXPECT_EQ(info.GiornataA, 3);
    EXPECT_TRUE(info.Delta);
}

TEST_F(StatisticsStorageTest, UserQueryIsReadOnlyOverStatistics)
{
    BarraAvanzamento barra;
    GenerazioneStatistiche(db, contesto).CalcolaStatisticheTop(barra, false, false, 0, 0);
    ColonneStatistiche colonne{};
    colonne[26] = colonne[21] = true;
    QList<cStatistiche> righe;
    EXPECT_FALSE(CaricaStatistiche(db, QStringLiteral("SELECT * FROM Statistiche ORDER BY MVT DESC;"), righe, colonne, 10));
    EXPECT_EQ(righe.size(), 10);
    EXPECT_FALSE(righe[0].Nome.isEmpty());
    EXPECT_FALSE(CaricaStatistiche(db, QStringLiteral("SELECT ID, Squadra FROM Statistiche WHERE Ruolo=1;"), righe, {}));
    EXPECT_EQ(righe.size(), 60);

    const int prima = conta(db, QStringLiteral("SELECT Count(*) FROM Statistiche;"));
    for (const char *query : {"DELETE FROM Statistiche;", "UPDATE Statistiche SET MVT=0;",
                              "SELECT * FROM Sito;", "SELECT Statistiche.* FROM Statistiche, GiocatoreA;",
                              "SELECT * FROM Statistiche WHERE ID IN (SELECT IDGiocatore FROM Tesserato);",
                              "SELECT * FROM Statistiche; DELETE FROM Statistiche;", "SELECT * INTO X FROM Statistiche;",
                              "not sql at all"}) {
        const auto rifiuto = CaricaStatistiche(db, QString::fromLatin1(query), righe, colonne);
        EXPECT_TRUE(rifiuto.has_value()) << query;
        EXPECT_TRUE(righe.isEmpty()) << query;
    }
    EXPECT_EQ(conta(db, QStringLiteral("SELECT Count(*) FROM Statistiche;")), prima);
}

// A query exchanged between users can join Statistiche with itself and run for hours: Esc
// stops it, and so does its time bound, each with its message, no rows and nothing changed;
// the next query runs as usual.
TEST_F(StatisticsStorageTest, ALongUserQueryStopsOnEscOrAtItsTimeOrMemoryBoundAndChangesNothing)
{
    BarraAvanzamento barra;
    GenerazioneStatistiche(db, contesto).CalcolaStatisticheTop(barra, false, false, 0, 0);
    const int prima = conta(db, QStringLiteral("SELECT Count(*) FROM Statistiche;"));
    // Hours of work in little memory, and a sort that takes memory as fast as it can.
    const QString lunga = QStringLiteral("SELECT a.ID, a.Squadra FROM Statistiche AS a, Statistiche AS b, Statistiche AS c, "
                                         "Statistiche AS d WHERE a.MVT + b.MVT + c.MVT + d.MVT < -1000;");
    const QString ordinata = QStringLiteral("SELECT a.ID, a.Squadra FROM Statistiche AS a, Statistiche AS b, Statistiche AS c, "
                                            "Statistiche AS d ORDER BY a.MVT + b.MVT + c.MVT + d.MVT;");
    ColonneStatistiche colonne{};
    QList<cStatistiche> righe;

    QWidget finestra;
    finestra.show();
    {
        AscoltoEsc esc;
        QCoreApplication::postEvent(&finestra, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
        QElapsedTimer durata;
        durata.start();
        const auto rifiuto = CaricaStatistiche(db, lunga, righe, colonne, std::nullopt, {[&] { return esc.premuto(); }, 600000});
        ASSERT_TRUE(rifiuto.has_value());
        EXPECT_EQ(rifiuto->messaggio,
                  QStringLiteral("La query delle statistiche è stata interrotta. Nessun dato è stato modificato."));
        EXPECT_TRUE(righe.isEmpty());
        EXPECT_LT(durata.elapsed(), 20000);
    }
    {
        QElapsedTimer durata;
        durata.start();
        const auto rifiuto = CaricaStatistiche(db, lunga, righe, colonne, std::nullopt, {{}, 2000});
        ASSERT_TRUE(rifiuto.has_value());
        EXPECT_EQ(rifiuto->messaggio, QStringLiteral("La query delle statistiche è stata interrotta perché durava più di "
                                                     "2 secondi. Nessun dato è stato modificato."));
        EXPECT_TRUE(righe.isEmpty());
        EXPECT_GE(durata.elapsed(), 2000);
        EXPECT_LT(durata.elapsed(), 20000);
    }
    {
        // A sort of the table joined with itself grows the engine's memory by hundreds of
        // megabytes a second: it stops at its memory bound.
        QElapsedTimer durata;
        durata.start();
        const auto rifiuto = CaricaStatistiche(db, ordinata, righe, colonne, std::nullopt, {{}, 600000, 16 * 1024 * 1024});
        ASSERT_TRUE(rifiuto.has_value());
        EXPECT_EQ(rifiuto->messaggio, QStringLiteral("La query delle statistiche è stata interrotta perché occupava più "
                                                     "di 16 MB di memoria. Nessun dato è stato modificato."));
        EXPECT_TRUE(righe.isEmpty());
        EXPECT_LT(durata.elapsed(), 20000);
    }
    {
        // A join of the table with itself without a sort keeps the engine's memory flat while
        // its rows pour out: what the reading holds of them meets the same bound, long before
        // the time bound.
        const QString incrociata = QStringLiteral("SELECT a.* FROM Statistiche AS a, Statistiche AS b, Statistiche AS c, "
                                                  "Statistiche AS d;");
        ColonneStatistiche tutte{};
        tutte.fill(true);
        const auto rifiuto = CaricaStatistiche(db, incrociata, righe, tutte, std::nullopt, {{}, 1500, 16 * 1024 * 1024});
        ASSERT_TRUE(rifiuto.has_value());
        EXPECT_EQ(rifiuto->messaggio, QStringLiteral("La query delle statistiche è stata interrotta perché occupava più "
                                                     "di 16 MB di memoria. Nessun dato è stato modificato."));
        EXPECT_TRUE(righe.isEmpty());
    }
    EXPECT_FALSE(CaricaStatistiche(db, QStringLiteral("SELECT * FROM Statistiche ORDER BY MVT DESC;"), righe, colonne, 10));
    EXPECT_EQ(righe.size(), 10);
    EXPECT_EQ(conta(db, QStringLiteral("SELECT Count(*) FROM Statistiche;")), prima);
    EXPECT_EQ(db.ProfonditaTransazioni(), 0);
}

TEST_F(StatisticsStorageTest, MarksByDivisionAndTheirReset)
{
    BarraAvanzamento barra;
    GenerazioneStatistiche(db, contesto).CalcolaStatisticheTop(barra, false, false, 0, 0);
    ResettaTesseratiTabellaStatistiche(db);
    MarcaTesseratiDivisioniStatistiche(db, {});
    EXPECT_EQ(conta(db, QStringLiteral("SELECT Count(*) FROM Statistiche WHERE MarkTesserato=True;")), 0);
    EXPECT_EQ(conta(db, QStringLiteral("SELECT Count(*) FROM StatisticheTesserato;")), 0);
    cStatisticheInfo info;
    LeggiStatisticheInfo(db, info);
    EXPECT_FALSE(info.Lega.isEmpty());

    MarcaTesseratiTabellaStatistiche(db);
    EXPECT_EQ(conta(db, QStringLiteral("SELECT Count(*) FROM Statistiche WHERE MarkTesserato=True;")), 1);
    EXPECT_EQ(conta(db, QStringLiteral("SELECT Count(*) FROM StatisticheTesserato;")), 2);
    ResettaTesseratiStatistiche(db);
    LeggiStatisticheInfo(db, info);
    EXPECT_TRUE(info.Lega.isEmpty());
}

TEST_F(StatisticsStorageTest, TopFlopGenerationAndListsByRole)
{
    BarraAvanzamento barra;
    ASSERT_TRUE(CalcolaTopFlop(db, contesto, barra, false, 0, 0));
    const int righe = conta(db, QStringLiteral("SELECT Count(*) FROM StatisticheTopFlop;"));
    EXPECT_EQ(righe, SeasonArchive::kSquadre * SeasonArchive::kGiocatoriPerSquadra);
    cStatisticheTopFlopInfo info;
    LeggiStatisticheTopFlopInfo(db, info);
    EXPECT_EQ(info.GiornataDa, 1);
    EXPECT_EQ(info.GiornataA, 6);
    EXPECT_EQ(info.Lega, EstraiNomeFile(db.FileLegaCorrente()).trimmed().toUpper());

    // A range that runs backwards is refused before anything is cleared.
    EXPECT_FALSE(CalcolaTopFlop(db, contesto, barra, true, 5, 2));
    EXPECT_EQ(conta(db, QStringLiteral("SELECT Count(*) FROM StatisticheTopFlop;")), righe);

    GrigliaTopFlop griglia;
    FiltroTopFlop filtro;
    ListaTopRuoli(db, griglia, {1, 4, 0, 200}, filtro);
    ASSERT_EQ(griglia.size(), 5);
    EXPECT_GT(griglia[1][1].ID, 0);
    EXPECT_EQ(griglia[1][1].Ruolo, 1);
    EXPECT_GE(griglia[2][1].FMT, griglia[2][2].FMT);
    EXPECT_EQ(griglia[3].size(), 0);
    EXPECT_EQ(griglia[4][200].ID, -1);

    GrigliaTopFlop flop;
    ListaFlopRuoli(db, flop, {60, 0, 0, 0}, filtro);
    for (int j = 1; j <= 60; ++j) {
        if (flop[1][j].ID != -1) {
            EXPECT_TRUE(flop[1][j].MVT != 0 || flop[1][j].FMT != 0);
        }
    }

    GrigliaTopFlop riserve;
    ListaTopRuoliRiserve(db, riserve, {1, 4, 4, 2}, {1, 4, 4, 2}, filtro);
    // The first reserve defender is a player, none of the four defenders of the eleven: the
    // one ranked fifth. Every reserve is the player ranked right after the skipped ones.
    EXPECT_NE(riserve[2][1].ID, -1);
    for (int j = 1; j <= 4; ++j)
        EXPECT_NE(riserve[2][1].ID, griglia[2][j].ID) << j;
    GrigliaTopFlop undici;
    ListaTopRuoli(db, undici, {2, 8, 8, 4}, filtro);
    const ConteggiRuoli conteggi{1, 4, 4, 2};  // skipped and filled alike
    for (int r = 1; r <= 4; ++r)
        for (int j = 1; j <= conteggi[std::size_t(r - 1)]; ++j)
            EXPECT_EQ(riserve[r][j].ID, undici[r][conteggi[std::size_t(r - 1)] + j].ID) << r << ' ' << j;

    FiltroTopFlop nessuno;
    nessuno.minimaAffidabilita = 101;
    ListaTopRuoli(db, griglia, {1, 1, 1, 1}, nessuno);
    for (int r = 1; r <= 4; ++r)
        EXPECT_EQ(griglia[r][1].ID, -1);

    // The team's list: the sold player is left out, the held one taken under the roster role.
    ResettaTesseratiStatistiche(db);
    MarcaTesseratiStatistiche(db);
    AggiornaFantasquadreTopFlop(db);
    GrigliaTopFlop squadra;
    ListaTopRuoliFantasquadra(db, squadra, {3, 0, 0, 0}, filtro, squadre[0]);
    EXPECT_EQ(squadra[1][1].ID, stagione.giocatori[0]);
    EXPECT_EQ(squadra[1][2].ID, -1);
}

// A Top & Flop table made by hand, for the lists' ranking, filters and reserves.
class TopFlopListsTest : public StatisticsStorageTest
{
protected:
    struct Riga
    {
        const char *nome;
        int giocatore;   // index into the season's players
        int ruolo;
        bool tesserato;
        double mvt, fmt;
        int affidabilita;
    };

    TopFlopListsTest()
    {
        SvuotaTopFlop(db);
        for (const Riga &r : righe) {
            db.archiveHandle().Execute(
                QStringLiteral("INSERT INTO StatisticheTopFlop (ID, CodiceDudud, Ruolo, Nome, Squadra, MarkTesserato, "
                               "MVT, FMT, Presenze, Affidabilita) "
                               "VALUES (%1, 0, %2, '%3', 'Ascoli', %4, %5, %6, 1, %7);")
                    .arg(stagione.giocatori[r.giocatore])
                    .arg(r.ruolo)
                    .arg(QString::fromLatin1(r.nome))
                    .arg(r.tesserato ? QStringLiteral("True") : QStringLiteral("False"))
                    .arg(r.mvt)
                    .arg(r.fmt)
                    .arg(r.affidabilita));
        }
    }

    // The names in the cells of role r, ranks 1 to n; "-" for an ID -1 cell, "?" for another.
    QStringList nomi(const GrigliaTopFlop &g, int r, int n) const
    {
        QStringList l;
        for (int j = 1; j <= n; ++j) {
            const qint32 id = j < g.value(r).size() ? g[r][j].ID : 0;
            QString nome = id == -1 ? QStringLiteral("-") : QStringLiteral("?");
            for (const Riga &riga : righe)
                if (stagione.giocatori[riga.giocatore] == id)
                    nome = QString::fromLatin1(riga.nome);
            l << nome;
        }
        return l;
    }

    static constexpr Riga righe[] = {
        {"P1", 0, 1, true, 6, 5, 100},
        {"D1", 3, 2, true, 7, 9, 100},    {"D2", 4, 2, false, 6.5, 9, 80}, {"D3", 5, 2, true, 7.5, 8, 60},
        {"D4", 6, 2, false, 6, 6, 100},   {"D5", 7, 2, false, 0, 0, 0},    {"D6", 8, 2, true, 5.5, 7, 40},
        {"D7", 9, 2, true, 8, 11, 100},
        {"A1", 21, 4, false, 6.5, 10, 100}, {"A2", 22, 4, false, 0, 0, 0}, {"A3", 23, 4, true, 5, 4, 90},
    };
};

TEST_F(TopFlopListsTest, OrderFlagRosteredFreeAndReliabilityFilters)
{
    struct Caso
    {
        bool flop;
        qint16 ordine;
        bool tesserati, liberi;
        qint16 affidabilita;
        const char *difensori;
    };
    const Caso casi[] = {
        // Top by FMT then MVT (D1 and D2 tie on FMT), or by MVT then FMT for any other flag.
        {false, 0, true, true, 0, "D7 D1 D2 D3 D6 D4 D5 -"},
        {false, 0, false, false, 0, "D7 D1 D2 D3 D6 D4 D5 -"},
        {false, 5, true, true, 0, "D7 D3 D1 D2 D4 D6 D5 -"},
        {false, 0, true, false, 0, "D7 D1 D3 D6 - - - -"},
        {false, 1, false, true, 0, "D2 D4 D5 - - - - -"},
        {false, 0, true, true, 80, "D7 D1 D2 D4 - - - -"},
        // Flop: lowest first, the tie the other way, never a player without grades (D5).
        {true, 0, true, true, 0, "D4 D6 D3 D2 D1 D7 - -"},
        {true, 1, true, true, 0, "D6 D4 D2 D1 D3 D7 - -"},
        {true, 0, false, true, 0, "D4 D2 - - - - - -"},
        {true, 1, true, false, 60, "D1 D3 D7 - - - - -"},
    };
    for (const Caso &caso : casi) {
        SCOPED_TRACE(QStringLiteral("flop %1 order %2 rostered %3 free %4 reliability %5")
                         .arg(int(caso.flop))
                         .arg(caso.ordine)
                         .arg(int(caso.tesserati))
                         .arg(int(caso.liberi))
                         .arg(caso.affidabilita)
                         .toStdString());
        FiltroTopFlop filtro;
        filtro.ordine = caso.ordine;
        filtro.tesserati = caso.tesserati;
        filtro.liberi = caso.liberi;
        filtro.minimaAffidabilita = caso.affidabilita;
        GrigliaTopFlop griglia;
        if (caso.flop)
            ListaFlopRuoli(db, griglia, {0, 8, 0, 0}, filtro);
        else
            ListaTopRuoli(db, griglia, {0, 8, 0, 0}, filtro);
        EXPECT_EQ(nomi(griglia, 2, 8).join(QLatin1Char(' ')), QString::fromLatin1(caso.difensori));
    }
    // A cell holds the player's whole row.
    GrigliaTopFlop griglia;
    ListaTopRuoli(db, griglia, {0, 1, 0, 0}, {});
    EXPECT_EQ(griglia[2][1].Nome, QStringLiteral("D7"));
    EXPECT_EQ(griglia[2][1].MVT, 8);
    EXPECT_EQ(griglia[2][1].FMT, 11);
    EXPECT_EQ(griglia[2][1].Affidabilita, 100);
    EXPECT_TRUE(griglia[2][1].MarkTesserato);
}

TEST_F(TopFlopListsTest, FlopReservesFollowTheSkippedPlayers)
{
    // Every cell of ranks 1 to 4 holds a stale record first.
    cStatisticheTopFlop vecchio;
    vecchio.ID = 4242;
    GrigliaTopFlop griglia(5, QList<cStatisticheTopFlop>(5, vecchio));
    FiltroTopFlop filtro;
    ListaFlopRuoliRiserve(db, griglia, {1, 2, 0, 1}, {2, 3, 1, 2}, filtro);
    // Up to the largest fill count (3) every role starts with ID -1; rank 4 is left alone.
    EXPECT_EQ(nomi(griglia, 1, 3), QStringList({"-", "-", "-"}));
    EXPECT_EQ(nomi(griglia, 2, 3), QStringList({"D3", "D2", "D1"}));
    EXPECT_EQ(nomi(griglia, 3, 3), QStringList({"-", "-", "-"}));
    // A2 has no grades and is no Flop player: after A3 comes A1, then nobody.
    EXPECT_EQ(nomi(griglia, 4, 3), QStringList({"A1", "-", "-"}));
    for (int r = 1; r <= 4; ++r)
        EXPECT_EQ(griglia[r][4].ID, 4242) << r;
    EXPECT_EQ(griglia[2][1].MVT, 7.5);

    // Ranked by grade among the free players: D4, D2; one skipped.
    filtro.ordine = 1;
    filtro.tesserati = false;
    ListaFlopRuoliRiserve(db, griglia, {0, 1, 0, 0}, {0, 2, 0, 0}, filtro);
    EXPECT_EQ(nomi(griglia, 2, 2), QStringList({"D2", "-"}));
}

TEST_F(TopFlopListsTest, TeamReservesTakeItsUnsoldPlayersUnderTheRosterRole)
{
    // P1 is held by teams 1 and 0 (the fixture's registrations).
    tessera(stagione.giocatori[9], squadre[0], false, 2);   // D7
    tessera(stagione.giocatori[3], squadre[0], false, 2);   // D1
    tessera(stagione.giocatori[5], squadre[0], false, 3);   // D3, held as a midfielder
    tessera(stagione.giocatori[8], squadre[0], true, 2);    // D6, sold
    tessera(stagione.giocatori[4], squadre[1], false, 2);   // D2, another team's
    tessera(stagione.giocatori[23], squadre[0], false, 4);  // A3
    // Rostered players only, as the team window asks. D7 is skipped; D6, sold, never follows D1.
    FiltroTopFlop filtro;
    filtro.liberi = false;
    GrigliaTopFlop griglia;
    ListaTopRuoliFantasquadraRiserve(db, griglia, {0, 1, 0, 0}, {1, 3, 1, 1}, filtro, squadre[0]);
    EXPECT_EQ(nomi(griglia, 1, 3), QStringList({"P1", "-", "-"}));
    EXPECT_EQ(nomi(griglia, 2, 3), QStringList({"D1", "-", "-"}));
    EXPECT_EQ(nomi(griglia, 3, 3), QStringList({"D3", "-", "-"}));
    EXPECT_EQ(nomi(griglia, 4, 3), QStringList({"A3", "-", "-"}));
    // The record is the archive's row: D3 stays a defender there.
    EXPECT_EQ(griglia[3][1].Ruolo, 2);

    ListaTopRuoliFantasquadraRiserve(db, griglia, {1, 0, 1, 0}, {1, 2, 1, 0}, FiltroTopFlop{}, squadre[1]);
    EXPECT_EQ(nomi(griglia, 1, 2), QStringList({"-", "-"}));
    EXPECT_EQ(nomi(griglia, 2, 2), QStringList({"D2", "-"}));
    EXPECT_EQ(nomi(griglia, 3, 2), QStringList({"-", "-"}));
}

TEST_F(StatisticsStorageTest, GradesOverARangeIndexedByMatchday)
{
    QList<std::optional<cPunteggio>> uno, due;
    ListaPunteggiGiocatoreIntervallo(db, stagione.giocatori[0], uno, 2, 5);
    ListaPunteggiGiocatoreIntervallo2(db, stagione.giocatori[0], due, 2, 5);
    ASSERT_EQ(uno.size(), 6);
    EXPECT_FALSE(uno[1].has_value());
    for (int m = 2; m <= 5; ++m) {
        ASSERT_TRUE(uno[m].has_value()) << m;
        EXPECT_EQ(uno[m]->Voto1, due[m]->Voto1);
        EXPECT_EQ(uno[m]->ID, 0);
    }
    ListaPunteggiGiocatoreIntervallo(db, stagione.giocatori[0], uno, 3, 3);
    EXPECT_EQ(uno.size(), 4);
    EXPECT_FALSE(uno[2].has_value());
    ListaPunteggiGiocatoreIntervallo(db, 987654, uno, 1, 4);
    for (const auto &p : uno)
        EXPECT_FALSE(p.has_value());
}

} // namespace qvr::test
