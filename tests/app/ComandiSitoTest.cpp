// The site commands on a season of the archive: the check of the match sheets before the
// generation, the questions of the upload when no site was generated or its folder is the
// data folder, and what the site and upload windows are asked for.
#include "app/ComandiSito.h"
#include "db/fixtures/MatchSheetCheck.h"
#include "db/records/cSito.h"
#include "db/records/cTabellino.h"
#include "db/site/SiteSettings.h"
#include "db/teams/MatchSheets.h"
#include "output/site/GeneraSito.h"
#include "platform/secret/UserSecret.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/support/Season.h"
#include "tests/support/TempDir.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace qvr;

namespace {

// Both hooks and both callbacks append to one trace list, so a test compares a single list to see
// which windows opened, in what order, and whether the background step followed.
class ComandiSitoTest : public ::testing::Test
{
protected:
    ComandiSitoTest()
    {
        // The outcome is read when the hook runs, not when it is set, so a test can change
        // esitoSito between two calls without tying the hook again.
        comandi.finestre.MostraSito = [this] {
            traccia << QStringLiteral("sito");
            return esitoSito;
        };
        comandi.finestre.MostraUploadDifferenziale = [this] { traccia << QStringLiteral("upload"); };
    }

    LeagueDb &db() { return stagione.db(); }

    // Match and team are the only fields set on the record. A failed ASSERT here returns from this
    // helper alone: the failure is recorded, but the calling test carries on.
    void eliminaTabellino(qint32 incontro, qint32 squadra)
    {
        cTabellino t;
        t.IDIncontro = incontro;
        t.IDSquadra = squadra;
        ASSERT_TRUE(EliminaTabellino(db(), t));
    }

    // The table is emptied before the row is added, so each call replaces the folder saved by the
    // one before and a loop over cases can reuse the same league.
    void salvaCartellaSito(const QString &cartella)
    {
        cSito sito;
        sito.Skin = QStringLiteral("Standard");
        sito.Cartella = cartella;
        SvuotaSito(db());
        ASSERT_TRUE(AggiungiSito(db(), segreto, sito));
    }

    // The order of these members matters, since they are built from top to bottom: segreto takes
    // its path from dir, and comandi, last, is given the database, the secret and the ui.
    test::Season stagione;
    test::TempDir dir;
    secret::UserSecret segreto{dir.file(QStringLiteral("chiave/user.key"))};
    ui::ScriptedUi ui;
    QStringList traccia;
    EsitoFinestraSito esitoSito{QStringLiteral("True"), false};
    // The first callback stands in for the dispatcher: it records the command asked for and runs
    // the generation for real, so an accepted offer leaves the generation's own steps in the trace
    // too. It names comandi itself, which is fine because it is called only once the member is
    // built.
    ComandiSito comandi{
        stagione.db(), segreto, ui,
        [this](const QString &id) {
            traccia << id;
            if (id == QLatin1String("ID_GeneraSito"))
                comandi.GeneraSito();
        },
        [this] { traccia << QStringLiteral("sfondo"); }};
};

} // namespace

TEST_F(ComandiSitoTest, EveryPlayedMatchOfTheSeasonHasItsSheetsUntilOneIsMissing)
{
    EXPECT_TRUE(VerificaTuttiTabellini(db()));

    // A match that is not played is never looked at, whatever its sheets.
    const auto [rinviato, casaRinviato, fuoriRinviato] = stagione.incontriGiornata(3).first();
    // With both sheets gone as well, the check can pass only by skipping the match because it is
    // not played.
    db().EseguiSQL(QStringLiteral("UPDATE Incontro SET Giocato=False WHERE ID=%1;").arg(rinviato), true);
    eliminaTabellino(rinviato, casaRinviato);
    eliminaTabellino(rinviato, fuoriRinviato);
    EXPECT_TRUE(VerificaTuttiTabellini(db()));

    // The away sheet of a played head-to-head match is looked for too.
    const auto [incontro, casa, fuori] = stagione.incontriGiornata(20).last();
    Q_UNUSED(casa);
    // The home sheet stays in place, so only a look at the away side can make the check fail.
    eliminaTabellino(incontro, fuori);
    EXPECT_FALSE(VerificaTuttiTabellini(db()));
}

TEST_F(ComandiSitoTest, TheGenerationRefusesALeagueWithSheetsMissingAndOtherwiseRunsTheSiteWindow)
{
    // The season's Grand Prix matchdays have their home sheet only, and pass.
    const struct
    {
        // The upload follows the site window only when the text is exactly "True" and the flag
        // beside it is set; the other rows each break one of the two conditions.
        EsitoFinestraSito esito;
        QStringList attesa;
    } casi[] = {
        {{QStringLiteral("True"), true}, {QStringLiteral("sito"), QStringLiteral("upload"), QStringLiteral("sfondo")}},
        {{QStringLiteral("True"), false}, {QStringLiteral("sito"), QStringLiteral("sfondo")}},
        {{QStringLiteral("False"), true}, {QStringLiteral("sito"), QStringLiteral("sfondo")}},
        // closed from its title bar: its field keeps its first text, taken as a cancel
        {{QStringLiteral("Text1"), true}, {QStringLiteral("sito"), QStringLiteral("sfondo")}},
    };
    for (const auto &caso : casi) {
        traccia.clear();
        esitoSito = caso.esito;
        EXPECT_EQ(comandi.GeneraSito(), EsitoRamo::Continua);
        EXPECT_EQ(traccia, caso.attesa) << caso.esito.txtRetval.toStdString();
    }
    // The boxes are not cleared inside the loop, so this one check covers all four cases.
    EXPECT_TRUE(ui.boxes().isEmpty());

    const auto [incontro, casa, fuori] = stagione.incontriGiornata(1).first();
    Q_UNUSED(fuori);
    eliminaTabellino(incontro, casa);
    traccia.clear();
    EXPECT_EQ(comandi.GeneraSito(), EsitoRamo::Termina);
    // An empty trace shows that the refusal comes before the site window and that the background
    // step is skipped too.
    EXPECT_TRUE(traccia.isEmpty());
    ASSERT_EQ(ui.boxes().size(), 1);
    EXPECT_EQ(ui.boxes()[0].icon, ui::Icon::Exclamation);
    EXPECT_TRUE(ui.boxes()[0].text.startsWith(QStringLiteral("Questa Lega non è completa")));
    EXPECT_TRUE(ui.boxes()[0].text.contains(QStringLiteral("incontri. \r\nPer generarli")));
    EXPECT_FALSE(ui.busy());
}

TEST_F(ComandiSitoTest, TheUploadOffersTheGenerationWhenNoSiteFolderIsThere)
{
    const QString sitoSenzaCartella = QStringLiteral("Questa Lega non ha un sito definito. Prima di poterlo caricare è "
                                                     "necessario generarlo. Avviare la generazione ora?");
    const QString cartellaMancante = QStringLiteral("La cartella del sito non è esistente, è necessario rigenerarlo. "
                                                    "Avviare la generazione ora?");
    const QString cartellaDati = sito::kMessaggioCartellaSitoNeiDati + QStringLiteral(" Avviare ora la generazione "
                                                                                       "in un'altra cartella?");
    // Where the answer is Yes, "upload" is missing from the trace: the generation runs with the
    // fixture's default outcome, {"True", false}, and the command still ends with Termina. The
    // blank folder of the second row counts as no folder at all.
    const struct
    {
        QString cartella;
        QString domanda; // empty: no question
        ui::Answer risposta;
        QStringList attesa;
        EsitoRamo esito;
    } casi[] = {
        {QString(), sitoSenzaCartella, ui::Answer::No, {}, EsitoRamo::Termina},
        {QStringLiteral("   "), sitoSenzaCartella, ui::Answer::Yes,
         {QStringLiteral("ID_GeneraSito"), QStringLiteral("sito"), QStringLiteral("sfondo")}, EsitoRamo::Termina},
        {dir.file(QStringLiteral("siti/cancellato")), cartellaMancante, ui::Answer::Yes,
         {QStringLiteral("ID_GeneraSito"), QStringLiteral("sito"), QStringLiteral("sfondo")}, EsitoRamo::Termina},
        {dir.file(QStringLiteral("siti/lega")), QString(), ui::Answer::Ok,
         {QStringLiteral("upload"), QStringLiteral("sfondo")}, EsitoRamo::Continua},
        // The data folder, stored by a league from someone else: never listed for upload.
        {stagione.f.cartellaDati.percorso(), cartellaDati, ui::Answer::No, {}, EsitoRamo::Termina},
    };
    // Only siti/lega is created, so siti/cancellato is a stored path with nothing on disk.
    ASSERT_TRUE(QDir().mkpath(dir.file(QStringLiteral("siti/lega"))));
    for (const auto &caso : casi) {
        salvaCartellaSito(caso.cartella);
        traccia.clear();
        ui.clear();
        // The Ok of the row without a question is never queued; it only fills the field.
        if (!caso.domanda.isEmpty())
            ui.queueAnswer(caso.risposta);
        EXPECT_EQ(comandi.CaricaSito(), caso.esito) << caso.cartella.toStdString();
        EXPECT_EQ(traccia, caso.attesa) << caso.cartella.toStdString();
        if (caso.domanda.isEmpty()) {
            EXPECT_TRUE(ui.boxes().isEmpty());
        } else {
            // ASSERT rather than EXPECT, because the next lines read the first box and need it to
            // exist.
            ASSERT_EQ(ui.boxes().size(), 1);
            EXPECT_EQ(ui.boxes()[0].text, caso.domanda);
            EXPECT_EQ(ui.boxes()[0].buttons, ui::Buttons::YesNo);
        }
    }
}
