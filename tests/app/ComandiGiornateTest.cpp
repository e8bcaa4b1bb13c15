// The matchday commands as chains of windows: which window opens on which matchday, where a
// chain stops (a window's answer, the market gate, the line-up check), and what is refreshed
// after stored results; the per-matchday entries reached through the dispatcher's third stage.
#include "app/ComandiGiornate.h"
#include "app/Dispatcher.h"
#include "db/core/LeagueDb.h"
#include "db/teams/MarketStatus.h"
#include "platform/dao/Dao.h"
#include "platform/dao/DaoError.h"
#include "tests/support/MatchdayLeague.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace qvr;
using namespace qvr::test;

namespace {

// The check window as a script: records that it was shown and answers as told.
class ControlloScriptato : public FinestraControlloFormazioni
{
public:
    // True goes on to the results without the faulty sides; false goes back to correct them and
    // ends the chain.
    bool risposta = true;
    // Must be set before the window is shown, because mostra uses it without a test. The fixture's
    // constructor does so.
    QStringList *registro = nullptr;

    // Logs the number of errors, then of warnings: "Controllo 1/0" is one error and no warning.
    // The third argument is ignored.
    bool mostra(const QStringList &errori, const QStringList &avvisi, const QString &) override
    {
        registro->append(QStringLiteral("Controllo %1/%2").arg(errori.size()).arg(avvisi.size()));
        return risposta;
    }
};

// Runs the real commands against scripted windows that log their name and matchday in registro.
// Because the doubles compute and store nothing, a test prepares the league's state itself with
// giocata, senzaFormazione or the market calls, then compares the log with the expected chain.
class ComandiGiornateTest : public ::testing::Test
{
protected:
    // The commands are built while finestre and servizi are still empty. The body fills them
    // afterwards and some tests replace a window later, so the commands must see the structures as
    // they are at each call.
    ComandiGiornateTest()
        : db(f.openLeague(LegaPartite::lega(4)))
        , lega(LegaPartite::riempi(db, {4, 2}))
        , comandi(db, f.opzioni, f.ui, finestre, servizi)
    {
        // An open market would stop the chains before the results.
        ChiudiCalciomercato(db);
        // Accounts for the "Backup" in kDopoRisultati; tests that turn it off expect the list
        // without it.
        f.opzioni.BkpCalcolo = true;
        controllo.registro = &registro;
        // Only the address is kept, so the fixture remains the owner of the check window.
        finestre.Controllo = &controllo;
        finestre.Formazioni = [this](qint16 g, bool principale) {
            // The suffix shows whether the main window was given as owner: "Formazioni 2
            // principale" for the next matchday's command, "Formazioni 1" for a chosen entry.
            registro.append(QStringLiteral("Formazioni %1%2").arg(g).arg(principale ? QStringLiteral(" principale") : QString()));
            // A window not named in risposte answers true, so a test lists just the ones that say
            // no.
            return risposte.value(QStringLiteral("Formazioni"), true);
        };
        finestre.Voti = [this](qint16 g) {
            registro.append(QStringLiteral("Voti %1").arg(g));
            return risposte.value(QStringLiteral("Voti"), true);
        };
        finestre.Risultati = [this](qint16 g, const QList<FormazioneErrata> &escluse) {
            registro.append(QStringLiteral("Risultati %1").arg(g));
            // The parameter hides the member of the same name, hence the explicit this.
            this->escluse = escluse;
            return risposte.value(QStringLiteral("Risultati"), true);
        };
        finestre.Ricalcolo = [this] {
            registro.append(QStringLiteral("Ricalcolo"));
            return risposte.value(QStringLiteral("Ricalcolo"), true);
        };
        finestre.Backup = [this] { registro.append(QStringLiteral("Backup")); };
        const auto voce = [this](const char *testo) {
            return [this, testo] { registro.append(QString::fromLatin1(testo)); };
        };
        servizi.CreaComandiGiornate = voce("CreaComandiGiornate");
        servizi.AggiornaTutteLeFinestre = voce("AggiornaTutteLeFinestre");
        servizi.AggiornaSfondo = voce("AggiornaSfondo");
        servizi.ApriFinestraCalendario = voce("Calendario");
        servizi.RiduciPrincipale = voce("Riduci");
        servizi.RipristinaPrincipale = voce("Ripristina");
    }

    // Marks the matches of the Serie A matchday played, as stored results do.
    void giocata(int giornata)
    {
        // With dbFailOnError a failing statement raises an error here, instead of leaving the test
        // to run on a league that was not prepared.
        db.leagueHandle().Execute(QStringLiteral("UPDATE Incontro SET Giocato=True WHERE GiornataDiA=%1;").arg(giornata),
                                  dao::dbFailOnError);
    }
    // Leaves the first match of the matchday without its home line-up.
    void senzaFormazione(int giornata)
    {
        // Matchdays count from 1 and incontri from 0, so matchday 2 reads incontri[1][0]. Only the
        // row of squadre[0] goes, and the check then reports one error, not two.
        db.leagueHandle().Execute(QStringLiteral("DELETE FROM Formazione WHERE IDIncontro=%1 AND IDSquadra=%2;")
                                      .arg(lega.incontri[giornata - 1][0])
                                      .arg(lega.squadre[0]),
                                  dao::dbFailOnError);
    }

    LeagueFactory f;
    LeagueDb &db;
    LegaPartite lega;
    FinestreComandi finestre;
    ServiziPrincipale servizi;
    ComandiGiornate comandi;
    ControlloScriptato controllo;
    // Keyed by the window's name as used in the doubles, such as "Voti".
    QHash<QString, bool> risposte;
    QStringList registro;
    // The sides handed to the last results window, kept because the log shows only its matchday.
    QList<FormazioneErrata> escluse;
};

// What follows stored results, in this order: the matchday menus are rebuilt and the backup made
// before the views reload. The background comes last and belongs to the command's common end, so
// it also appears when a chain stops early.
const QStringList kDopoRisultati = {QStringLiteral("CreaComandiGiornate"), QStringLiteral("Backup"),
                                    QStringLiteral("AggiornaTutteLeFinestre"), QStringLiteral("AggiornaSfondo")};

} // namespace

TEST_F(ComandiGiornateTest, EachChainOpensItsWindowsInOrderOnTheNextMatchdayAndStopsOnTheFirstNo)
{
    giocata(1); // the next matchday to play is 2
    struct Caso
    {
        const char *nome;
        // Holds a plain member pointer as well as a lambda that adds the matchday; both are called
        // with the command object.
        std::function<void(ComandiGiornate &)> comando;
        QHash<QString, bool> risposte;
        QStringList atteso;
    };
    const QStringList sfondo{QStringLiteral("AggiornaSfondo")};
    // The expected lists show where a chain breaks. If the results window answers false, all three
    // windows have been opened but only the background is refreshed. Entries for matchday 1 still
    // run on 1, although it is already played and the next one is 2.
    const QList<Caso> casi = {
        {"line-ups to results", &ComandiGiornate::ProssimaFormazione, {},
         QStringList{"Formazioni 2 principale", "Voti 2", "Risultati 2"} + kDopoRisultati},
        {"line-ups saved and stop", &ComandiGiornate::ProssimaFormazione, {{"Formazioni", false}},
         QStringList{"Formazioni 2 principale"} + sfondo},
        {"grades saved and stop", &ComandiGiornate::ProssimaFormazione, {{"Voti", false}},
         QStringList{"Formazioni 2 principale", "Voti 2"} + sfondo},
        {"results cancelled: nothing refreshed", &ComandiGiornate::ProssimaFormazione, {{"Risultati", false}},
         QStringList{"Formazioni 2 principale", "Voti 2", "Risultati 2"} + sfondo},
        {"grades to results", &ComandiGiornate::ProssimiVoti, {}, QStringList{"Voti 2", "Risultati 2"} + kDopoRisultati},
        {"results alone", &ComandiGiornate::ProssimiRisultati, {}, QStringList{"Risultati 2"} + kDopoRisultati},
        {"recalculation", &ComandiGiornate::Ricalcola, {},
         QStringList{"Ricalcolo", "AggiornaTutteLeFinestre", "AggiornaSfondo"}},
        {"recalculation cancelled", &ComandiGiornate::Ricalcola, {{"Ricalcolo", false}},
         QStringList{"Ricalcolo", "AggiornaSfondo"}},
        {"calendar", &ComandiGiornate::Calendario, {}, QStringList{"Calendario", "AggiornaSfondo"}},
        // The entries of a chosen matchday: that matchday, and the line-ups without an owner.
        {"entry line-ups", [](ComandiGiornate &c) { c.FormazioniGiornata(1); }, {},
         QStringList{"Formazioni 1", "Voti 1", "Risultati 1"} + kDopoRisultati},
        {"entry grades", [](ComandiGiornate &c) { c.VotiGiornata(1); }, {{"Voti", false}}, QStringList{"Voti 1"} + sfondo},
        {"entry results", [](ComandiGiornate &c) { c.RisultatiGiornata(1); }, {},
         QStringList{"Risultati 1"} + kDopoRisultati},
    };
    // The scripted results store nothing, so the next matchday remains 2 for all the rows and
    // their order does not matter.
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.nome);
        registro.clear();
        risposte = caso.risposte;
        caso.comando(comandi);
        EXPECT_EQ(registro, caso.atteso);
        EXPECT_TRUE(f.ui.boxes().isEmpty());
        EXPECT_FALSE(f.ui.busy());
    }
}

TEST_F(ComandiGiornateTest, OptionsHideTheMainWindowAroundLineUpsAndSkipTheBackup)
{
    // The main window is reduced only around the line-ups: it is back before the grades window
    // opens.
    f.opzioni.AutoHideFormazioni = true;
    f.opzioni.BkpCalcolo = false;
    comandi.ProssimaFormazione();
    EXPECT_EQ(registro, (QStringList{"Riduci", "Formazioni 1 principale", "Ripristina", "Voti 1", "Risultati 1",
                                     "CreaComandiGiornate", "AggiornaTutteLeFinestre", "AggiornaSfondo"}));
}

TEST_F(ComandiGiornateTest, AnOpenMarketStopsLineUpsAtOnceAndGradesOnlyAfterTheirWindow)
{
    RiapriCalciomercato(db);
    struct Caso
    {
        const char *nome;
        std::function<void(ComandiGiornate &)> comando;
        // The windows expected before the market stops the chain.
        QStringList finestre;
        QString avviso;
    };
    // Nothing is played here, so the "next" commands work on matchday 1 and the entries on the
    // chosen 2. Grades can still be entered with an open market; the gate comes after their window
    // and before the results. Line-ups are refused before any window opens, with a warning of
    // their own.
    const QList<Caso> casi = {
        {"line-ups", &ComandiGiornate::ProssimaFormazione, {}, AvvisoFormazioniBloccate()},
        {"grades", &ComandiGiornate::ProssimiVoti, {"Voti 1"}, AvvisoRisultatiBloccati()},
        {"results", &ComandiGiornate::ProssimiRisultati, {}, AvvisoRisultatiBloccati()},
        {"entry line-ups", [](ComandiGiornate &c) { c.FormazioniGiornata(2); }, {}, AvvisoFormazioniBloccate()},
        {"entry grades", [](ComandiGiornate &c) { c.VotiGiornata(2); }, {"Voti 2"}, AvvisoRisultatiBloccati()},
        {"entry results", [](ComandiGiornate &c) { c.RisultatiGiornata(2); }, {}, AvvisoRisultatiBloccati()},
    };
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.nome);
        registro.clear();
        // Each row expects exactly one box, so those of the row before have to go.
        f.ui.clear();
        caso.comando(comandi);
        // A blocked command still reaches its common end.
        EXPECT_EQ(registro, caso.finestre + QStringList{"AggiornaSfondo"});
        ASSERT_EQ(f.ui.boxes().size(), 1);
        EXPECT_EQ(f.ui.boxes()[0].text, caso.avviso);
        EXPECT_EQ(f.ui.boxes()[0].icon, ui::Icon::Exclamation);
        EXPECT_FALSE(f.ui.busy());
    }
}

TEST_F(ComandiGiornateTest, ALeagueWithoutTeamsGetsAMessageInsteadOfTheMarketCheck)
{
    LeagueFactory vuota;
    TestLeague senzaSquadre;
    senzaSquadre.squadre.clear();
    LeagueDb &altra = vuota.openLeague(senzaSquadre);
    // Has its own league, options and messages but the fixture's windows, so an opened window
    // would still be logged.
    ComandiGiornate c(altra, vuota.opzioni, vuota.ui, finestre, servizi);
    for (const auto &comando : {&ComandiGiornate::ProssimaFormazione, &ComandiGiornate::ProssimiRisultati}) {
        vuota.ui.clear();
        registro.clear();
        (c.*comando)();
        EXPECT_EQ(registro, QStringList{"AggiornaSfondo"});
        EXPECT_EQ(vuota.ui.texts(), QStringList{AvvisoNessunaFantasquadra()});
    }
    // A calendar's "Tabe" likewise computes nothing.
    vuota.ui.clear();
    registro.clear();
    // Called from a calendar, the results do not refresh the background, so the log stays empty
    // here where the commands above leave "AggiornaSfondo".
    c.RisultatiDaCalendario(1);
    EXPECT_TRUE(registro.isEmpty());
    EXPECT_EQ(vuota.ui.texts(), QStringList{AvvisoNessunaFantasquadra()});
}

TEST_F(ComandiGiornateTest, ACalendarsTabeRunsTheResultsOfItsMatchday)
{
    // Every match of the matchday is checked and computed, whatever the calendar shows.
    senzaFormazione(2);
    comandi.RisultatiDaCalendario(2);
    // The check comes before the results window. The sequence is that of stored results without
    // the final "AggiornaSfondo".
    EXPECT_EQ(registro, (QStringList{"Controllo 1/0", "Risultati 2", "CreaComandiGiornate", "Backup",
                                     "AggiornaTutteLeFinestre"}));
    EXPECT_EQ(escluse.size(), 1);
    EXPECT_FALSE(f.ui.busy());

    registro.clear();
    f.opzioni.BkpCalcolo = false;
    risposte[QStringLiteral("Risultati")] = true;
    comandi.RisultatiDaCalendario(1);
    // Matchday 1 has all its line-ups, so there is nothing to report and the check window is not
    // shown.
    EXPECT_EQ(registro, (QStringList{"Risultati 1", "CreaComandiGiornate", "AggiornaTutteLeFinestre"}));

    // Results not stored: nothing refreshed. An open market: its warning and no check.
    registro.clear();
    risposte[QStringLiteral("Risultati")] = false;
    comandi.RisultatiDaCalendario(1);
    EXPECT_EQ(registro, QStringList{"Risultati 1"});
    registro.clear();
    RiapriCalciomercato(db);
    comandi.RisultatiDaCalendario(1);
    EXPECT_TRUE(registro.isEmpty());
    // The boxes were not cleared in this test, so finding the warning first also shows that the
    // earlier runs displayed none. On an empty list value(0) gives an empty string, and the test
    // fails without reading out of range.
    EXPECT_EQ(f.ui.texts().value(0), AvvisoRisultatiBloccati());
}

TEST_F(ComandiGiornateTest, TheLineUpCheckLeavesOutFaultySidesOrEndsTheChain)
{
    senzaFormazione(1);
    // Going on: the side without a line-up reaches the results window as a match to leave out.
    comandi.ProssimiRisultati();
    EXPECT_EQ(registro, (QStringList{"Controllo 1/0", "Risultati 1"} + kDopoRisultati));
    ASSERT_EQ(escluse.size(), 1);
    // The excluded side is named by team and match, the same pair whose line-up senzaFormazione(1)
    // deleted.
    EXPECT_EQ(escluse[0].IDSquadra, lega.squadre[0]);
    EXPECT_EQ(escluse[0].IDIncontro, lega.incontri[0][0]);

    // Going back to correct: no results window, nothing refreshed.
    registro.clear();
    controllo.risposta = false;
    // The line-up is still missing, so the same error comes back. Starting from the grades shows
    // that the check sits between their window and the results.
    comandi.VotiGiornata(1);
    EXPECT_EQ(registro, (QStringList{"Voti 1", "Controllo 1/0", "AggiornaSfondo"}));
}

TEST_F(ComandiGiornateTest, WarningsAloneShowTheCheckExceptInTheLineUpChain)
{
    // This change makes the check give warnings but no errors on line-ups that otherwise pass it.
    db.leagueHandle().Execute(QStringLiteral("UPDATE Competizione SET GiocInPanchinaTotale=9;"), dao::dbFailOnError);
    comandi.ProssimaFormazione();
    // After the line-ups window the chain passes over mere warnings; the same data started from
    // the results does show them.
    EXPECT_FALSE(registro.join(QLatin1Char(',')).contains(QStringLiteral("Controllo"))) << registro.join(QLatin1Char(',')).toStdString();
    registro.clear();
    comandi.ProssimiRisultati();
    ASSERT_FALSE(registro.isEmpty());
    // Only the zero errors are fixed; the number of warnings is left open.
    EXPECT_TRUE(registro[0].startsWith(QStringLiteral("Controllo 0/"))) << registro[0].toStdString();
    EXPECT_EQ(registro[1], QStringLiteral("Risultati 1"));
}

TEST_F(ComandiGiornateTest, AWindowNotYetInTheProgramStopsTheChainWithAMessage)
{
    // Cleared after the commands were built, and both the chain and disponibile take notice.
    finestre.Voti = nullptr;
    // The line-ups window still opens, since a missing window matters only when the chain reaches
    // it.
    comandi.FormazioniGiornata(1);
    EXPECT_EQ(registro, (QStringList{"Formazioni 1", "AggiornaSfondo"}));
    EXPECT_EQ(f.ui.texts(), QStringList{AvvisoFinestraNonDisponibile(QStringLiteral("Inserimento Voti"))});
    EXPECT_FALSE(comandi.disponibile(TipoVoceGiornata::Voti));
    EXPECT_TRUE(comandi.disponibile(TipoVoceGiornata::Formazioni));
}

TEST_F(ComandiGiornateTest, DispatcherRunsTheEntryOfTheTaggedMatchdayAndOnlyCommandsWhoseWindowsExist)
{
    Dispatcher d;
    RegistraComandiGiornate(d, comandi);
    // The matchday comes from the tag value; the prefix is compared whatever the letter case.
    const QList<std::pair<ClicStrumento, QString>> clic = {
        {{QStringLiteral("FormGiornata 2"), qint16(2)}, QStringLiteral("Formazioni 2")},
        {{QStringLiteral(" votigiornata 9"), qint16(1)}, QStringLiteral("Voti 1")},
        {{QStringLiteral("RisultatiGiornata 2"), qint16(2)}, QStringLiteral("Risultati 2")},
    };
    // For " votigiornata 9" with tag 1 the grades open on matchday 1: the number in the text is
    // not used and the leading blank does no harm. Only the first window is compared, because the
    // rest of each chain has its own test.
    for (const auto &[c, primo] : clic) {
        registro.clear();
        d.Esegui(c);
        ASSERT_FALSE(registro.isEmpty());
        EXPECT_EQ(registro[0], primo);
    }
    EXPECT_TRUE(d.haRamo(QStringLiteral("ID_InserisciProssimaFormazione")));
    EXPECT_TRUE(d.haRamo(QStringLiteral("ID_Ricalcolaincontri")));

    // A window that fails: the error is reported, and the next click works as before.
    QStringList errori;
    d.impostaSegnalaErrore([&errori](const QString &messaggio) { errori << messaggio; });
    // The body only throws, so without the written return type the lambda would be deduced as void
    // and could not stand in for a window that answers a bool.
    finestre.Risultati = [](qint16, const QList<FormazioneErrata> &) -> bool {
        throw dao::DaoError(3022, QStringLiteral("Indice duplicato"));
    };
    d.Esegui({QStringLiteral("RisultatiGiornata 1"), qint16(1)});
    ASSERT_EQ(errori.size(), 1);
    EXPECT_TRUE(errori[0].contains(QStringLiteral("Indice duplicato")));
    registro.clear();
    d.Esegui({QStringLiteral("VotiGiornata 1"), qint16(1)});
    EXPECT_EQ(registro.value(0), QStringLiteral("Voti 1"));
    // The grades window opens and answers true, so the chain goes on to the results window that
    // still fails: one error from each click.
    EXPECT_EQ(errori.size(), 2);

    // Without the program's windows only the calendar command has a branch.
    FinestreComandi nessuna;
    // Here the registration receives no window structure, so what is available has to come from
    // the commands object, built on an empty set.
    ComandiGiornate senzaFinestre(db, f.opzioni, f.ui, nessuna, servizi);
    Dispatcher vuoto;
    RegistraComandiGiornate(vuoto, senzaFinestre);
    // The calendar is opened through a service and not through one of the windows, so its branch
    // does not depend on them.
    EXPECT_TRUE(vuoto.haRamo(QStringLiteral("id_IncontroCalendario")));
    for (const char *id : {"ID_InserisciProssimaFormazione", "ID_FormazioniFast", "ID_InserisciProssimiVoti",
                           "ID_VotiFast", "ID_CalcolaProssimiRisultati", "ID_RisultatiFast", "ID_Ricalcolaincontri"})
        EXPECT_FALSE(vuoto.haRamo(QString::fromLatin1(id))) << id;
}
