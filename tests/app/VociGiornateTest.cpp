// The per-matchday entries of a 38-matchday season: three menus listing every Serie A matchday
// with the next one marked and set apart, the entries without fantasy matches disabled, and
// the sweep of the tools whatever the archive holds when the league closes.
#include "app/CatalogoComandi.h"
#include "app/gui/BarraComandi.h"
#include "app/gui/VociGiornate.h"
#include "db/core/LeagueDb.h"
#include "platform/dao/Dao.h"
#include "tests/support/Season.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QPixmap>

#include <gtest/gtest.h>

using namespace qvr;
using namespace qvr::test;

namespace {

const char *const kComandi[] = {"ID_InserisciProssimaFormazione", "ID_InserisciProssimiVoti",
                                "ID_CalcolaProssimiRisultati"};

class VociGiornateTest : public ::testing::Test
{
protected:
    VociGiornateTest()
        : barra(finestra)
        , voci(barra, stagione.db(), {})
    {
        // Each next-matchday command gets a picture of its own, to see which entry carries it.
        const Qt::GlobalColor colori[] = {Qt::red, Qt::green, Qt::blue};
        for (int k = 0; k < 3; ++k) {
            QPixmap immagine(16, 16);
            immagine.fill(colori[k]);
            barra.strumento(QString::fromLatin1(kComandi[k]))->setIcon(QIcon(immagine));
        }
        // The season's matches start unplayed (byes are always played).
        stagione.db().leagueHandle().Execute(QStringLiteral("UPDATE Incontro SET Giocato=False WHERE IDTipo<>2;"),
                                             dao::dbFailOnError);
    }

    void giocateFinoA(int giornata)
    {
        stagione.db().leagueHandle().Execute(
            QStringLiteral("UPDATE Incontro SET Giocato=True WHERE GiornataDiA<=%1;").arg(giornata), dao::dbFailOnError);
    }

    // A menu in short: matchday numbers, runs as "a..b", "*" on the entry that carries the
    // picture of its next-matchday command, "x" on a disabled one, "|" for a separator.
    std::string forma(int tipo)
    {
        const qint64 immagine = barra.strumento(QString::fromLatin1(kComandi[tipo]))->icon().cacheKey();
        QStringList parti;
        int inizio = 0, fine = 0;
        QString coda;
        const auto chiudi = [&] {
            if (inizio)
                parti << (inizio == fine ? QString::number(inizio) : QStringLiteral("%1..%2").arg(inizio).arg(fine)) + coda;
            inizio = 0;
        };
        for (QAction *voce : barra.menu(MenuGiornate().at(tipo))->actions()) {
            if (voce->isSeparator()) {
                chiudi();
                parti << QStringLiteral("|");
                continue;
            }
            const int n = voce->data().toInt();
            EXPECT_EQ(voce->text(), QStringLiteral("Giornata %1").arg(n));
            EXPECT_EQ(voce->objectName(), PrefissiGiornate().at(tipo) + QString::number(n));
            const bool marcata = !voce->icon().isNull() && voce->icon().cacheKey() == immagine;
            const QString segni = QString(marcata ? QStringLiteral("*") : QString())
                + (voce->isEnabled() ? QString() : QStringLiteral("x"));
            if (inizio && n == fine + 1 && segni == coda && !marcata) {
                fine = n;
                continue;
            }
            chiudi();
            inizio = fine = n;
            coda = segni;
            if (marcata)
                chiudi();
        }
        chiudi();
        return parti.join(QLatin1Char(' ')).toStdString();
    }

    bool richiesto(const char *id) { return barra.abilitatoRichiesto(QString::fromLatin1(id)); }

    Season stagione;
    QMainWindow finestra;
    BarraComandi barra;
    VociGiornate voci;
};

} // namespace

TEST_F(VociGiornateTest, EveryMatchdayListedWithTheNextOneMarkedBetweenSeparators)
{
    struct Caso
    {
        const char *nome;
        int giocate;   // fantasy matches played up to this Serie A matchday
        int giornate;  // matchdays of the archive
        const char *attesa;
    };
    const Caso casi[] = {
        {"next matchday 10", 9, 38, "1..9 | 10* | 11..38"},
        {"nothing played", 0, 38, "1* | 2..38"},
        {"everything played", 38, 38, "1..37 | 38*"},
        {"a single matchday", 0, 1, "1*"},
    };
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.nome);
        stagione.db().leagueHandle().Execute(QStringLiteral("UPDATE Incontro SET Giocato=False WHERE IDTipo<>2;"),
                                             dao::dbFailOnError);
        giocateFinoA(caso.giocate);
        impostaGiornateArchivio(stagione.db(), caso.giornate);
        voci.CreaComandiGiornate();
        for (int tipo = 0; tipo < 3; ++tipo)
            EXPECT_EQ(forma(tipo), caso.attesa) << PrefissiGiornate().at(tipo).toStdString();
        EXPECT_TRUE(richiesto("ID_InserisciProssimaFormazione"));
        EXPECT_TRUE(richiesto("ID_CalcolaProssimiRisultati"));
    }
}

TEST_F(VociGiornateTest, MatchdaysWithoutFantasyMatchesDisableLineUpsAndResultsButNotGrades)
{
    stagione.db().leagueHandle().Execute(QStringLiteral("DELETE FROM Incontro WHERE GiornataDiA>=30;"),
                                         dao::dbFailOnError);
    giocateFinoA(9);
    voci.CreaComandiGiornate();
    EXPECT_EQ(forma(0), "1..9 | 10* | 11..29 30..38x");
    EXPECT_EQ(forma(1), "1..9 | 10* | 11..38");
    EXPECT_EQ(forma(2), "1..9 | 10* | 11..29 30..38x");

    // No fantasy match at all: the next matchday is the first, and the two next-matchday
    // commands that need matches are disabled.
    stagione.db().leagueHandle().Execute(QStringLiteral("DELETE FROM Incontro;"), dao::dbFailOnError);
    voci.CreaComandiGiornate();
    EXPECT_EQ(forma(0), "1*x | 2..38x");
    EXPECT_EQ(forma(1), "1* | 2..38");
    EXPECT_FALSE(richiesto("ID_InserisciProssimaFormazione"));
    EXPECT_FALSE(richiesto("ID_CalcolaProssimiRisultati"));
    EXPECT_TRUE(richiesto("ID_InserisciProssimiVoti"));
}

TEST_F(VociGiornateTest, AnArchiveWithoutMatchdaysListsNothingAndDisablesTheNextMatchdayCommands)
{
    voci.CreaComandiGiornate();
    impostaGiornateArchivio(stagione.db(), 0);
    voci.CreaComandiGiornate();
    for (int tipo = 0; tipo < 3; ++tipo)
        EXPECT_EQ(forma(tipo), "");
    EXPECT_FALSE(richiesto("ID_InserisciProssimaFormazione"));
    EXPECT_FALSE(richiesto("ID_CalcolaProssimiRisultati"));
    EXPECT_EQ(voci.massimaCreata(), 0);
}

TEST_F(VociGiornateTest, EntriesOfAKindWhoseWindowIsMissingAreListedDisabled)
{
    VociGiornate soloVoti(barra, stagione.db(), [](TipoVoceGiornata tipo) { return tipo == TipoVoceGiornata::Voti; });
    soloVoti.CreaComandiGiornate();
    EXPECT_EQ(forma(0), "1*x | 2..38x");
    EXPECT_EQ(forma(1), "1* | 2..38");
    EXPECT_EQ(forma(2), "1*x | 2..38x");
}

TEST_F(VociGiornateTest, WithNoLeagueOnlyTheTwoNextMatchdayCommandsAreDisabled)
{
    voci.CreaComandiGiornate();
    stagione.db().ChiudiLegaCorrente();
    voci.CreaComandiGiornate();
    EXPECT_EQ(forma(1), "1* | 2..38");
    EXPECT_FALSE(richiesto("ID_InserisciProssimaFormazione"));
    EXPECT_FALSE(richiesto("ID_CalcolaProssimiRisultati"));
}

TEST_F(VociGiornateTest, TheSweepRemovesEveryToolCreatedWhateverTheArchiveHoldsNow)
{
    const auto strumenti = [this] {
        int trovati = 0;
        for (int n = 1; n <= 80; ++n)
            for (const QString &prefisso : PrefissiGiornate())
                trovati += barra.strumento(prefisso + QString::number(n)) != nullptr;
        return trovati;
    };
    voci.CreaComandiGiornate();
    EXPECT_EQ(strumenti(), 3 * 38);

    // The archive shrinks after the tools were made: the sweep still reaches matchday 38.
    impostaGiornateArchivio(stagione.db(), 20);
    voci.RimuoviComandiGiornate();
    EXPECT_EQ(strumenti(), 0);

    // A rebuild on the smaller archive leaves no tool of a matchday it no longer holds.
    impostaGiornateArchivio(stagione.db(), 38);
    voci.CreaComandiGiornate();
    impostaGiornateArchivio(stagione.db(), 20);
    voci.CreaComandiGiornate();
    EXPECT_EQ(strumenti(), 3 * 20);
    EXPECT_EQ(forma(1), "1* | 2..20");

    // More matchdays than any fixed bound would sweep, and back to the season's 38.
    impostaGiornateArchivio(stagione.db(), 70);
    voci.CreaComandiGiornate();
    EXPECT_EQ(strumenti(), 3 * 70);
    voci.RimuoviComandiGiornate();
    EXPECT_EQ(strumenti(), 0);
    impostaGiornateArchivio(stagione.db(), 38);
    voci.CreaComandiGiornate();
    EXPECT_EQ(strumenti(), 3 * 38);
    EXPECT_EQ(voci.massimaCreata(), 38);
}
