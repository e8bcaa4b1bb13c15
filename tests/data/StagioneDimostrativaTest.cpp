// The demonstration season as the build ships it in the program folder's "data" folder:
// opened through the program's own league list, it holds the league of 8 teams with their
// rosters, a championship and a cup, the computed results of the first matchdays and the
// complete line-ups of the next one, over an archive of 600 invented players whose twenty
// Serie A teams wear shirts of their own; the league keeps its own identity, and two builds of
// one day give the same files.
#include "common/gui/frmTemp.h"
#include "data/Dimostrativa/StagioneDimostrativa.h"
#include "db/archive/SerieATeams.h"
#include "db/core/LeagueDb.h"
#include "db/fixtures/MatchdayState.h"
#include "db/opening/CurrentLeagueOpening.h"
#include "engine/match/LineupCheck.h"
#include "tests/support/LeagueFactory.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

using namespace qvr;

namespace {

// The shipped "data" folder beside the test program, as beside qvr.
QDir cartellaSpedita()
{
    return QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/data"));
}

// A window that would be shown: the check must find nothing to show.
class ControlloRegistrato : public FinestraControlloFormazioni
{
public:
    bool mostra(const QStringList &e, const QStringList &a, const QString &) override
    {
        errori = e;
        avvisi = a;
        return true;
    }
    QStringList errori, avvisi;
};

class StagioneDimostrativaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QStringList leghe = cartellaSpedita().entryList({QStringLiteral("*.qvr")}, QDir::Files);
        ASSERT_EQ(leghe.size(), 1) << "the shipped data folder holds one league";
        file = leghe.first();
        QDir().mkpath(f.dataFile(QString()));
        for (const QString &nome : cartellaSpedita().entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(cartellaSpedita().filePath(nome), f.dataFile(nome)));
        f.db.CaricaElencoLeghe();
        ApriLegaPerNome(f.db, QStringLiteral("data\\") + file);
        ASSERT_TRUE(f.db.legaAperta()) << f.ui.texts().join(u'\n').toStdString();
    }

    QStringList righe(dao::Database &db, const QString &sql)
    {
        QStringList r;
        dao::Recordset rs = db.OpenRecordset(sql, dao::dbOpenForwardOnly);
        for (; !rs.Eof(); rs.MoveNext()) {
            QStringList campi;
            for (int i = 0; i < rs.Fields().Count(); ++i)
                campi << rs[i].Value().toString();
            r << campi.join(u'|');
        }
        rs.Close();
        return r;
    }
    QStringList lega(const QString &sql) { return righe(f.db.leagueHandle(), sql); }
    int numero(const QString &sql) { return lega(sql).value(0).toInt(); }

    test::LeagueFactory f;
    QString file;
};

} // namespace

TEST_F(StagioneDimostrativaTest, TheLeagueHasItsTeamsRostersAndCompetitions)
{
    EXPECT_TRUE(file.startsWith(dimostrativa::kNomeLega + QStringLiteral("-1-"))) << file.toStdString();
    EXPECT_EQ(lega(QStringLiteral("SELECT Nome FROM Lega")), QStringList{dimostrativa::kNomeLega});
    const QStringList squadre = lega(QStringLiteral("SELECT Nome FROM Fantasquadra ORDER BY NumeroSquadra"));
    ASSERT_EQ(squadre.size(), 8);
    EXPECT_EQ(QSet<QString>(squadre.begin(), squadre.end()).size(), 8);
    EXPECT_FALSE(squadre.first().startsWith(QStringLiteral("Squadra ")));

    // 25 players each, bought within the team's credits, the market closed.
    EXPECT_EQ(lega(QStringLiteral("SELECT Count(*) FROM Tesserato GROUP BY IDSquadra")), QStringList(8, "25"));
    EXPECT_EQ(numero(QStringLiteral("SELECT Count(*) FROM (SELECT DISTINCT IDGiocatore FROM Tesserato)")), 200);
    const int crediti = numero(QStringLiteral("SELECT CreditiIniziali FROM Lega"));
    for (const QString &spesa : lega(QStringLiteral("SELECT -Sum(Crediti) FROM EntryInBilancio GROUP BY IDSquadra")))
        EXPECT_LE(spesa.toInt(), crediti);

    EXPECT_EQ(lega(QStringLiteral("SELECT Nome FROM Competizione ORDER BY ID")),
              (QStringList{"Campionato", "Coppa di Lega"}));
    // The championship's two full rounds and the cup's quarter-finals from the start.
    EXPECT_EQ(numero(QStringLiteral("SELECT Count(*) FROM Incontro INNER JOIN Girone ON Incontro.IDGirone=Girone.ID "
                                    "INNER JOIN Competizione ON Girone.IDCompetizione=Competizione.ID WHERE "
                                    "Competizione.Nome='Campionato'")),
              28 * 4);
    EXPECT_GE(numero(QStringLiteral("SELECT Count(*) FROM Incontro INNER JOIN Girone ON Incontro.IDGirone=Girone.ID "
                                    "INNER JOIN Competizione ON Girone.IDCompetizione=Competizione.ID WHERE "
                                    "Competizione.Nome='Coppa di Lega'")),
              8);
}

TEST_F(StagioneDimostrativaTest, TheLeagueKeepsItsOwnIdentity)
{
    // The identity every draw by lot of the league derives from, not one drawn at the build.
    EXPECT_EQ(numero(QStringLiteral("SELECT IDLega FROM Lega")), dimostrativa::kIDLega);
    EXPECT_EQ(numero(QStringLiteral("SELECT Count(*) FROM EntryInBilancio")), 200);
    EXPECT_EQ(numero(QStringLiteral("SELECT Count(*) FROM EntryInBilancio WHERE DataTransazione<>(SELECT "
                                    "Min(DataTransazione) FROM EntryInBilancio)")),
              0)
        << "the purchases carry one moment";
}

TEST_F(StagioneDimostrativaTest, TheFirstMatchdaysAreComputedAndTheNextHasItsLineUps)
{
    const int calcolate = dimostrativa::kGiornateCalcolate;
    EXPECT_EQ(ProssimaGiornataDaGiocare(f.db), dimostrativa::kProssimaGiornata);
    // Every match up to the last computed matchday is played, with both sheets and a total.
    EXPECT_EQ(numero(QStringLiteral("SELECT Count(*) FROM Incontro WHERE GiornataDiA<=%1 AND Giocato=False").arg(calcolate)),
              0);
    const int giocati = numero(QStringLiteral("SELECT Count(*) FROM Incontro WHERE GiornataDiA<=%1").arg(calcolate));
    EXPECT_GE(giocati, 5 * 4);
    EXPECT_EQ(numero(QStringLiteral("SELECT Count(*) FROM Tabellino INNER JOIN Incontro ON Tabellino.IDIncontro="
                                    "Incontro.ID WHERE Incontro.GiornataDiA<=%1").arg(calcolate)),
              2 * giocati);
    EXPECT_EQ(numero(QStringLiteral("SELECT Count(*) FROM Incontro WHERE GiornataDiA<=%1 AND TotCasa>0 AND TotFuori>0")
                         .arg(calcolate)),
              giocati);
    // Nothing later is played.
    EXPECT_EQ(numero(QStringLiteral("SELECT Count(*) FROM Incontro WHERE GiornataDiA>%1 AND Giocato=True").arg(calcolate)),
              0);

    // The next matchday: its matches, every line-up complete, its grades in.
    const qint16 prossima = dimostrativa::kProssimaGiornata;
    EXPECT_EQ(numero(QStringLiteral("SELECT Count(*) FROM Incontro WHERE GiornataDiA=%1").arg(prossima)), 4);
    ControlloRegistrato finestra;
    QList<FormazioneErrata> errate;
    EXPECT_TRUE(ControllaFormazioniTutte(f.db, finestra, prossima, errate));
    EXPECT_TRUE(errate.isEmpty());
    EXPECT_EQ(finestra.errori, QStringList());
    EXPECT_EQ(numero(QStringLiteral("SELECT Count(*) FROM (SELECT DISTINCT IDIncontro, IDSquadra FROM Formazione "
                                    "INNER JOIN Incontro ON Formazione.IDIncontro=Incontro.ID WHERE "
                                    "Incontro.GiornataDiA=%1)").arg(prossima)),
              8);
    EXPECT_EQ(righe(f.db.archiveHandle(), QStringLiteral("SELECT Giocata FROM GiornataDiA WHERE Giornata<=%1")
                                               .arg(prossima)),
              QStringList(prossima, "True"));
}

TEST_F(StagioneDimostrativaTest, TheArchiveHoldsTheSerieATeamsAndSixHundredInventedPlayers)
{
    dao::Database &archivio = f.db.archiveHandle();
    const QStringList giocatori = righe(archivio, QStringLiteral("SELECT Nome FROM GiocatoreA"));
    ASSERT_EQ(giocatori.size(), 600);
    EXPECT_EQ(QSet<QString>(giocatori.begin(), giocatori.end()).size(), 600);
    for (const QString &nome : giocatori)
        ASSERT_FALSE(nome.contains(QStringLiteral("Giocatore"))) << nome.toStdString();
    EXPECT_EQ(righe(archivio, QStringLiteral("SELECT Count(*) FROM GiornataDiA")), QStringList{"38"});
    EXPECT_EQ(righe(archivio, QStringLiteral("SELECT Count(*) FROM IncontraInA")), QStringList{"380"});
    const QStringList squadreA = righe(archivio, QStringLiteral("SELECT Nome FROM SquadraDiA"));
    for (const char *nome : {"Inter", "Juventus", "Milan", "Roma"})
        EXPECT_TRUE(squadreA.contains(QString::fromLatin1(nome))) << nome;
}

TEST_F(StagioneDimostrativaTest, EveryTeamWearsAShirtOfItsOwn)
{
    // On the Top & Flop pitch, the line-up printouts and the site a team is known by its shirt:
    // each Serie A club, each fantasy team and each of the archive's special teams, drawn as
    // the program draws it, differs plainly from every other of its kind; and no fantasy or
    // special team wears the plain black shirt of a team nobody dressed.
    const QList<QPair<qint32, QString>> tipi = TipiMaglia();
    const auto disegna = [&](const QStringList &c) {
        QString modello;
        for (const auto &[id, riferimento] : tipi)
            if (id == c[1].toInt())
                modello = riferimento;
        EXPECT_FALSE(modello.isEmpty()) << "shape " << c[1].toStdString() << " of " << c[0].toStdString();
        return RicoloraModello(CaricaModello(modello.isEmpty() ? tipi[0].second : modello,
                                             QCoreApplication::applicationDirPath()),
                               c[2].toInt(), c[3].toInt(), c[4].toInt());
    };
    // The mean difference of two pictures' colours where either shirt is drawn, 0 to 255.
    const auto differenza = [](const QImage &a, const QImage &b) {
        double somma = 0;
        int punti = 0;
        for (int y = 0; y < std::min(a.height(), b.height()); ++y)
            for (int x = 0; x < std::min(a.width(), b.width()); ++x) {
                const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
                if (qAlpha(p) == 0 && qAlpha(q) == 0)
                    continue;
                somma += (std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q)))
                         / 3.0;
                ++punti;
            }
        return somma / std::max(punti, 1);
    };
    const QImage nera = disegna({QStringLiteral("nobody's"), QStringLiteral("1"), QStringLiteral("0"),
                                 QStringLiteral("0"), QStringLiteral("0")});
    const QString colonne = QStringLiteral("SELECT Nome, TipoMaglia, ColoreMaglia1, ColoreMaglia2, ColoreMaglia3 FROM ");
    struct Gruppo
    {
        const char *cosa;
        QStringList righe;
        int quante;
        bool maiNera;
    };
    QStringList serieA, speciali;
    for (const QString &riga : righe(f.db.archiveHandle(), colonne + QStringLiteral("SquadraDiA")))
        (eSquadraSpeciale(riga.section(u'|', 0, 0)) ? speciali : serieA) << riga;
    const Gruppo gruppi[] = {
        {"Serie A clubs", serieA, 20, false},
        {"special teams", speciali, 3, true},
        {"fantasy teams", righe(f.db.leagueHandle(), colonne + QStringLiteral("Fantasquadra")), 8, true},
    };
    for (const Gruppo &g : gruppi) {
        ASSERT_EQ(g.righe.size(), g.quante) << g.cosa;
        QList<QPair<QString, QImage>> maglie;
        for (const QString &riga : g.righe)
            maglie.append({riga.section(u'|', 0, 0), disegna(riga.split(u'|'))});
        for (qsizetype i = 0; i < maglie.size(); ++i) {
            if (g.maiNera) {
                EXPECT_GT(differenza(maglie[i].second, nera), 40) << maglie[i].first.toStdString() << " in plain black";
            }
            for (qsizetype j = i + 1; j < maglie.size(); ++j)
                EXPECT_GT(differenza(maglie[i].second, maglie[j].second), 40)
                    << maglie[i].first.toStdString() << " and " << maglie[j].first.toStdString();
            if (!qEnvironmentVariableIsEmpty("QVR_MAGLIE_SERIE_A"))
                maglie[i].second.scaled(96, 96).save(
                    QDir(qEnvironmentVariable("QVR_MAGLIE_SERIE_A")).filePath(maglie[i].first + QStringLiteral(".png")));
        }
    }
}

TEST(StagioneDimostrativaBuild, TwoBuildsOfOneDayGiveTheSameFiles)
{
    const QDate giorno(2026, 9, 14);
    // Built where the generator builds, in memory when the system allows, which is quicker.
    const QString modello = dimostrativa::CartellaDiLavoro() + QStringLiteral("/qvr-dimostrativa-XXXXXX");
    QTemporaryDir prima(modello), seconda(modello);
    ASSERT_TRUE(prima.isValid() && seconda.isValid());
    const auto costruisci = [&](const QTemporaryDir &cartella) {
        const dimostrativa::EsitoDimostrativa esito = dimostrativa::CostruisciStagioneDimostrativa(
            cartella.path(), QCoreApplication::applicationDirPath(), giorno);
        EXPECT_TRUE(esito.ok) << esito.errore.toStdString();
        return esito;
    };
    const dimostrativa::EsitoDimostrativa a = costruisci(prima);
    const dimostrativa::EsitoDimostrativa b = costruisci(seconda);
    ASSERT_TRUE(a.ok && b.ok);
    const auto leggi = [](const QString &percorso) {
        QFile file(percorso);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << percorso.toStdString();
        return file.readAll();
    };
    const QString leghe = QStringLiteral("DATA/");
    for (const QString &nome : QStringList{leghe + a.fileLega, leghe + a.fileArchivio}) {
        const QByteArray uno = leggi(prima.filePath(nome)), due = leggi(seconda.filePath(nome));
        EXPECT_FALSE(uno.isEmpty()) << nome.toStdString();
        qsizetype diversi = std::abs(uno.size() - due.size());
        for (qsizetype i = 0; i < std::min(uno.size(), due.size()); ++i)
            diversi += uno[i] != due[i];
        EXPECT_EQ(diversi, 0) << nome.toStdString() << " differs between two builds of one day";
    }
    EXPECT_EQ(leggi(a.fileColonne), leggi(b.fileColonne));
    EXPECT_EQ(leggi(a.fileMessaggio), leggi(b.fileMessaggio));
}
