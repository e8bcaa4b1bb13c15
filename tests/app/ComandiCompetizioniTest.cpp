// The team and competition commands: what each refreshes after its window, the auction's
// transaction around a reopened market, the free market's warning, the market commands on a
// league without teams, the deletion's question, and which commands have a branch.
#include "app/ComandiCompetizioni.h"
#include "app/ComandiGiornate.h"
#include "app/Dispatcher.h"
#include "db/core/LeagueDb.h"
#include "db/records/cCompetizione.h"
#include "db/settings/CompetitionLists.h"
#include "db/teams/MarketStatus.h"
#include "tests/support/MatchdayLeague.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace qvr;
using namespace qvr::test;

namespace {

// Drives the real commands with scripted windows and services. Each double appends a word to
// registro, so comparing that list with the expected one checks what ran and in which order. The
// windows' answers come from risposta and salvatoMercato, which a test sets before it calls a
// command.
class ComandiCompetizioniTest : public ::testing::Test
{
protected:
    // Members are initialised in declaration order, so f has to stay before db, lega and comandi,
    // which are built from it. The windows and services are filled in only afterwards, in the
    // body, which works because the commands look them up when they run.
    ComandiCompetizioniTest()
        : db(f.openLeague(LegaPartite::lega(4)))
        , lega(LegaPartite::riempi(db, {4, 1}))
        , comandi(db, f.opzioni, f.ui, finestre, servizi)
    {
        // With the market open, the free market would show a warning and the auction would not ask
        // its question, so the tests start from a closed one.
        ChiudiCalciomercato(db);
        // Puts "Backup" in the log after a market window that answers true.
        f.opzioni.BkpCM = true;
        finestre.Calciomercato = [this](bool &salvato) {
            registro << QStringLiteral("Calciomercato");
            // Runs before salvato is written, so a hook that throws leaves the command's flag as
            // the command had set it.
            if (lavoroMercato)
                lavoroMercato();
            // The two results are independent: salvato true with the answer false stands for a
            // window that stored its work and was then left with Annulla.
            salvato = salvatoMercato;
            return risposta;
        };
        finestre.Backup = [this] { registro << QStringLiteral("Backup"); };
        finestre.Divisioni = [this] { registro << QStringLiteral("Divisioni"); };
        finestre.Wizard = [this](const QString &nome, qint16 stagione) {
            registro << QStringLiteral("Wizard %1 %2").arg(nome).arg(stagione);
        };
        finestre.ImpostazioniCompetizione = [this](qint32 id) {
            registro << QStringLiteral("Impostazioni %1").arg(id);
            if (lavoroImpostazioni)
                lavoroImpostazioni();
        };
        finestre.SchemaCompetizione = [this](qint32 id) {
            registro << QStringLiteral("Schema %1").arg(id);
            return risposta;
        };
        // Builds a service that logs a fixed word. The returned lambda keeps only the pointer, so
        // testo must outlive it, as a string literal does.
        const auto voce = [this](const char *testo) {
            return [this, testo] { registro << QString::fromLatin1(testo); };
        };
        servizi.CaricaComboCompetizioni = voce("Combo");
        servizi.AggiornaTutteLeFinestre = voce("Viste");
        servizi.CreaComandiGiornate = voce("Giornate");
        servizi.CaricaCompetizionePredefinita = voce("Predefinita");
        servizi.AggiornaSfondo = voce("Sfondo");
        servizi.CompetizioneScelta = [this] { return std::optional<qint32>(lega.competizione); };
    }

    LeagueFactory f;
    LeagueDb &db;
    LegaPartite lega;
    FinestreComandi finestre;
    ServiziPrincipale servizi;
    ComandiCompetizioni comandi;
    bool risposta = true;
    bool salvatoMercato = false; // the window saved before its Annulla
    // Empty unless a test sets it. The double tests it first, because calling an empty
    // std::function throws.
    std::function<void()> lavoroMercato;
    std::function<void()> lavoroImpostazioni; // what the settings window stores
    QStringList registro;
};

} // namespace

TEST_F(ComandiCompetizioniTest, EachCommandRefreshesWhatItsWindowMayHaveChanged)
{
    const QString id = QString::number(lega.competizione);
    struct Caso
    {
        const char *nome;
        // A member pointer lets one loop run commands that differ only in name.
        void (ComandiCompetizioni::*comando)();
        bool risposta;
        QStringList atteso;
        // Defaulted, so that only the row that renames has to give it.
        bool rinomina = false; // the window renames the competition
    };
    // The order inside each list matters: the wizard refreshes the views before the matchdays, a
    // new competition does the reverse. A new competition opens the settings window with id -2
    // instead of the selected id. A cancelled scheme drops "Combo", "Giornate" and "Viste" but
    // keeps "Predefinita" and "Sfondo".
    const QList<Caso> casi = {
        {"wizard",
         &ComandiCompetizioni::Wizard,
         true,
         {QStringLiteral("Wizard Lega di prova 1"), "Combo", "Viste", "Giornate", "Predefinita", "Sfondo"}},
        {"new competition",
         &ComandiCompetizioni::NuovaCompetizione,
         true,
         {"Impostazioni -2", "Combo", "Giornate", "Viste", "Predefinita", "Sfondo"}},
        {"settings closed with nothing changed",
         &ComandiCompetizioni::ImpostazioniCompetizione,
         true,
         {QStringLiteral("Impostazioni ") + id, "Combo", "Predefinita", "Sfondo"}},
        // The views are computed with the default competition as it is now.
        {"settings that renamed the competition",
         &ComandiCompetizioni::ImpostazioniCompetizione,
         true,
         {QStringLiteral("Impostazioni ") + id, "Combo", "Predefinita", "Viste", "Sfondo"},
         true},
        {"scheme saved",
         &ComandiCompetizioni::SchemaCompetizione,
         true,
         {QStringLiteral("Schema ") + id, "Combo", "Giornate", "Viste", "Predefinita", "Sfondo"}},
        {"scheme cancelled",
         &ComandiCompetizioni::SchemaCompetizione,
         false,
         {QStringLiteral("Schema ") + id, "Predefinita", "Sfondo"}},
        {"divisions", &ComandiCompetizioni::Divisioni, true, {"Divisioni", "Sfondo"}},
        // The market renames teams and moves players: the open views show what it left.
        {"free market", &ComandiCompetizioni::MercatoLibero, true, {"Calciomercato", "Viste", "Backup", "Sfondo"}},
        {"free market cancelled", &ComandiCompetizioni::MercatoLibero, false, {"Calciomercato", "Viste", "Sfondo"}},
    };
    // The rows share one league, so the log and the settings hook are reset each time. The new
    // name stays in the database for the later rows, which do not depend on it.
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.nome);
        registro.clear();
        risposta = caso.risposta;
        lavoroImpostazioni = nullptr;
        if (caso.rinomina)
            lavoroImpostazioni = [this] {
                // The name changes while the window is open and the window returns nothing, so the
                // command can learn of it only from the stored data.
                db.leagueHandle().Execute(
                    QStringLiteral("UPDATE Competizione SET Nome='Rinominata' WHERE ID=%1;").arg(lega.competizione));
            };
        (comandi.*caso.comando)();
        EXPECT_EQ(registro, caso.atteso);
        EXPECT_TRUE(f.ui.boxes().isEmpty());
        // The busy state must be released on the cancelled paths too.
        EXPECT_FALSE(f.ui.busy());
    }
}

TEST_F(ComandiCompetizioniTest, TheAuctionKeepsAReopenedMarketWhenItsWindowAnswersOkOrSaved)
{
    struct Caso
    {
        const char *nome;
        ui::Answer riapri;
        bool risposta;
        bool chiusoDopo; // every team's market-closed flag afterwards
        QStringList atteso;
    };
    // With Yes and a plain cancel the reopening is undone, so the flag is closed again. Once the
    // window has saved, the same cancel keeps the market open, yet there is no backup because the
    // answer is still false. With No the window opens all the same, and its OK brings the backup.
    const Caso casi[] = {
        {"reopened then cancelled", ui::Answer::Yes, false, true, {"Calciomercato", "Viste", "Sfondo"}},
        {"reopened, saved, then cancelled", ui::Answer::Yes, false, false, {"Calciomercato", "Viste", "Sfondo"}},
        {"reopened then confirmed", ui::Answer::Yes, true, false, {"Calciomercato", "Viste", "Backup", "Sfondo"}},
        {"not reopened", ui::Answer::No, true, true, {"Calciomercato", "Viste", "Backup", "Sfondo"}},
    };
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.nome);
        // A row that keeps the reopening leaves the market open, and the auction would then not
        // ask, so the market is closed again before each row.
        ChiudiCalciomercato(db);
        registro.clear();
        f.ui.clear();
        f.ui.queueAnswer(caso.riapri);
        risposta = caso.risposta;
        // Taken from the row's name: only "reopened, saved, then cancelled" contains the word, so
        // renaming a row can change what it tests.
        salvatoMercato = QLatin1String(caso.nome).contains(QLatin1String("saved"));
        comandi.Calciomercato();
        EXPECT_EQ(registro, caso.atteso);
        EXPECT_EQ(VerificaMercatoTerminato(db), caso.chiusoDopo);
        // Zero depth means the transaction was ended on either path, kept or undone.
        EXPECT_EQ(db.ProfonditaTransazioni(), 0);
        ASSERT_EQ(f.ui.boxes().size(), 1);
        EXPECT_EQ(f.ui.boxes()[0].text, DomandaRientraCalciomercato());
        EXPECT_EQ(f.ui.boxes()[0].defaultButton, 2);
    }

    // A market window that fails takes the reopening with it.
    salvatoMercato = false;
    // The last row left the market closed, so the question comes up again and takes this Yes.
    f.ui.queueAnswer(ui::Answer::Yes);
    lavoroMercato = [] { throw std::runtime_error("finestra guasta"); };
    EXPECT_THROW(comandi.Calciomercato(), std::runtime_error);
    EXPECT_EQ(db.ProfonditaTransazioni(), 0);
    EXPECT_TRUE(VerificaMercatoTerminato(db));
}

TEST_F(ComandiCompetizioniTest, MarketCommandsWarnOfOpenPhasesAndOfALeagueWithoutTeams)
{
    // Some team still in the auction: the free market warns and opens all the same; the
    // auction asks nothing.
    RiapriCalciomercato(db);
    // Both windows answer true below, so without this "Backup" would be in the log.
    f.opzioni.BkpCM = false;
    comandi.MercatoLibero();
    EXPECT_EQ(f.ui.texts(), QStringList{AvvisoMercatoLiberoNonTerminato()});
    f.ui.clear();
    comandi.Calciomercato();
    EXPECT_TRUE(f.ui.boxes().isEmpty());
    // The log is not cleared between the two commands, so it holds both runs one after the other.
    EXPECT_EQ(registro, (QStringList{"Calciomercato", "Viste", "Sfondo", "Calciomercato", "Viste", "Sfondo"}));

    LeagueFactory vuota;
    TestLeague senzaSquadre;
    senzaSquadre.squadre.clear();
    LeagueDb &altra = vuota.openLeague(senzaSquadre);
    // Uses the fixture's windows and services, so a window opened by mistake would show up in
    // registro.
    ComandiCompetizioni c(altra, vuota.opzioni, vuota.ui, finestre, servizi);
    for (auto comando : {&ComandiCompetizioni::Calciomercato, &ComandiCompetizioni::MercatoLibero}) {
        registro.clear();
        vuota.ui.clear();
        (c.*comando)();
        EXPECT_EQ(registro, QStringList{"Sfondo"});
        EXPECT_EQ(vuota.ui.texts(), QStringList{AvvisoNessunaFantasquadra()});
        EXPECT_EQ(altra.ProfonditaTransazioni(), 0);
    }
}

TEST_F(ComandiCompetizioniTest, DeletionAsksAndThenRemovesTheSelectedCompetitionAndRefreshes)
{
    // A refused deletion does not even refresh the background, unlike a cancelled market or
    // scheme.
    f.ui.queueAnswer(ui::Answer::No);
    comandi.EliminaCompetizione();
    EXPECT_TRUE(registro.isEmpty());
    QList<cCompetizione> competizioni;
    ListaCompetizioni(db, competizioni);
    EXPECT_EQ(competizioni.size(), 1);

    f.ui.queueAnswer(ui::Answer::Yes);
    comandi.EliminaCompetizione();
    EXPECT_EQ(registro, (QStringList{"Combo", "Viste", "Giornate", "Predefinita", "Sfondo"}));
    // The list still holds the competition read before, so the next check also relies on the call
    // replacing its contents.
    ListaCompetizioni(db, competizioni);
    EXPECT_TRUE(competizioni.isEmpty());
    EXPECT_EQ(f.ui.texts(), (QStringList{DomandaEliminaCompetizione(), DomandaEliminaCompetizione()}));
    EXPECT_EQ(f.ui.boxes()[0].icon, ui::Icon::Question);

    // An empty combo: nothing to delete, nothing asked.
    registro.clear();
    servizi.CompetizioneScelta = [] { return std::optional<qint32>(); };
    comandi.EliminaCompetizione();
    EXPECT_TRUE(registro.isEmpty());
    // Still the two questions from above, since the boxes were not cleared: the third call added
    // none.
    EXPECT_EQ(f.ui.boxes().size(), 2);
}

TEST_F(ComandiCompetizioniTest, OnlyCommandsWhoseWindowsExistHaveABranch)
{
    const QStringList conFinestra = {"id_SquadreCalciomercato", "id_SquadreMercatolibero", "ID_GestioneDivisioni",
                                     "ID_Wizard", "id_CompetizioneCreanuova", "id_CompetizioneImpostazioni",
                                     "id_CompetizioneSchemacompetizione"};
    const QStringList sempre = {"id_CompetizioneElimina", "id_Squadre", "id_Competizione", "id_Competizione1"};
    Dispatcher tutte;
    RegistraComandiCompetizioni(tutte, comandi, finestre);
    FinestreComandi nessuna;
    Dispatcher senza;
    // The same comandi, whose own windows are all set, is registered here: the empty set passed as
    // third argument is what removes the branches.
    RegistraComandiCompetizioni(senza, comandi, nessuna);
    for (const QString &id : conFinestra + sempre) {
        EXPECT_TRUE(tutte.haRamo(id)) << id.toStdString();
        // One comparison covers both lists: false is expected for the window commands and true for
        // those in sempre.
        EXPECT_EQ(senza.haRamo(id), sempre.contains(id)) << id.toStdString();
    }
    // A menu header does nothing but reach the shared end.
    tutte.Esegui({QStringLiteral("id_Squadre"), {}});
    EXPECT_TRUE(registro.isEmpty());
}
