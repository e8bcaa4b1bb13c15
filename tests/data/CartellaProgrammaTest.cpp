// The files the build ships in the program folder, as a user's first start meets them: the
// first-run copy finds each of them, the start gives the statistics queries their titles, and
// each file holds what its reader expects (the options without a build folder's paths, the
// mail template's placeholders, the demonstration league's standings columns and line-up
// message, the readme and the help).
#include "common/settings/ArchivioOpzioni.h"
#include "common/settings/CartellaDati.h"
#include "common/settings/ImpostazioniInternet.h"
#include "common/settings/Opzioni.h"
#include "common/settings/RinominaQuery.h"
#include "data/Dimostrativa/StagioneDimostrativa.h"
#include "db/core/LeagueDb.h"
#include "db/fixtures/GroupQueries.h"
#include "db/opening/CurrentLeagueOpening.h"
#include "db/opening/upgrade/SchemaUpgrade.h"
#include "db/records/FixtureRecords.h"
#include "db/records/cCompetizione.h"
#include "db/settings/CompetitionRules.h"
#include "db/settings/DefaultCompetition.h"
#include "engine/grades/GradeContextFromLeague.h"
#include "engine/standings/ColonneClassifica.h"
#include "matchday/lineups/LineupMessage.h"
#include "matchday/lineups/LineupModel.h"
#include "platform/codec/Cp1252.h"
#include "platform/fs/FileNames.h"
#include "platform/grid/Grid.h"
#include "platform/secret/UserSecret.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/support/TempDir.h"
#include "views/queries/ComponiSQL.h"
#include "views/queries/FileInterrogazione.h"
#include "views/standings/GrigliaClassifica.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace qvr;

namespace {

QString cartellaProgramma()
{
    return QCoreApplication::applicationDirPath();
}

// A file of the program folder, where the build wrote it beside the test (a shipped file that no
// first run copies is read here, not in the data folder).
QString nelProgramma(const QString &nome)
{
    return QDir(cartellaProgramma()).filePath(nome);
}

QByteArray leggi(const QString &percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A user's first start: an empty documents folder, the data folder filled from the program
// folder beside the test program (the build's, as beside qvr).
class PrimaEsecuzione : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const EsitoPreparazione esito =
            PreparaCartellaDati({cartellaProgramma(), documenti.path(), false}, ui);
        ASSERT_TRUE(esito.ok) << esito.errore.toStdString();
        cartella = esito.cartella;
    }

    // The data folder's entry of that name, whatever its case, or empty: the copy a first run made.
    QString trova(const QString &nome) const
    {
        const auto trovato = fs::findEntry(cartella.percorso(), nome);
        return trovato ? cartella.percorso() + *trovato : QString();
    }

    test::TempDir documenti;
    ui::ScriptedUi ui;
    CartellaDati cartella;
};

} // namespace

TEST_F(PrimaEsecuzione, TheFirstRunCopyFindsEveryShippedFile)
{
    // The warning before the copy, and nothing else.
    ASSERT_EQ(ui.boxes().size(), 1);
    EXPECT_TRUE(ui.boxes()[0].text.startsWith(QStringLiteral("Attenzione: ora Quorvane copierà")));

    // The files of the first-run table the program folder ships, and the options file that
    // makes every later start a normal one.
    for (const char *nome : {"colonneclassifica.ini", "qvr.ini", "docemail.rtf", "formmsg.txt", "firstex.exc"}) {
        SCOPED_TRACE(nome);
        const QString copia = trova(QString::fromLatin1(nome));
        ASSERT_FALSE(copia.isEmpty());
        EXPECT_EQ(leggi(copia), leggi(nelProgramma(QString::fromLatin1(nome))));
    }
    EXPECT_TRUE(QFileInfo::exists(cartella.file(nomi::FileOpzioni)));
    // The league and its archive in DATA.
    const QDir leghe(cartella.file(nomi::CartellaLeghe));
    EXPECT_EQ(leghe.entryList({QStringLiteral("*.qvr")}, QDir::Files).size(), 1);
    EXPECT_EQ(leghe.entryList({QStringLiteral("*.qva")}, QDir::Files).size(), 1);
    EXPECT_TRUE(leghe.entryList({QStringLiteral("*.qvr")}).value(0).startsWith(dimostrativa::kNomeLega));
    // 32 queries of four files, and the marker that has them renamed.
    const QDir query(trova(QStringLiteral("query")));
    EXPECT_EQ(query.entryList({QStringLiteral("*.qry")}, QDir::Files).size(), 32);
    EXPECT_EQ(query.entryList(QDir::Files).size(), 32 * 4 + 1);
    EXPECT_TRUE(query.exists(QStringLiteral("Rename!.txt")));
    // The folders the program folder does not ship are made empty.
    for (const char *vuota : {"Autobkp", "dispo", "dl", "foto", "siti", "winsave"})
        EXPECT_TRUE(QFileInfo(trova(QString::fromLatin1(vuota))).isDir()) << vuota;

    // The help, the readme and the icon of the shortcuts stay in the program folder; the icon
    // is a picture the desktop can show.
    EXPECT_TRUE(QFileInfo::exists(nelProgramma(QStringLiteral("leggimi.htm"))));
    EXPECT_TRUE(leggi(nelProgramma(QStringLiteral("qvr.svg"))).contains("<svg "));
    EXPECT_TRUE(QFileInfo::exists(nelProgramma(QStringLiteral("help/index.htm"))));
}

TEST_F(PrimaEsecuzione, TheStartGivesTheQueriesTheirTitlesAndEachComposesItsStatement)
{
    ASSERT_TRUE(RinominaQueryStatistiche(cartella).ok);
    const QString query = trova(QStringLiteral("query"));
    const QStringList salvate = interrogazioni::ElencoInterrogazioni(query + u'/');
    ASSERT_EQ(salvate.size(), 32);
    EXPECT_TRUE(salvate.contains(QStringLiteral("Classifica Cannonieri")));
    EXPECT_FALSE(QFileInfo::exists(query + QStringLiteral("/Rename!.txt")));
    EXPECT_FALSE(QFileInfo::exists(query + QStringLiteral("/1.qry")));

    for (const QString &nome : salvate) {
        SCOPED_TRACE(nome.toStdString());
        interrogazioni::DatiInterrogazione dati;
        QString errore;
        ASSERT_TRUE(interrogazioni::LeggiDatiInterrogazione(
            interrogazioni::FileInterrogazione(query + u'/', nome, QStringLiteral(".qry")), nome, dati, &errore))
            << errore.toStdString();
        EXPECT_EQ(dati.Versione, interrogazioni::kVersioneCorrente);
        // The window loads a query under this key.
        EXPECT_EQ(dati.Nome, nome);
        EXPECT_FALSE(dati.Descrizione.trimmed().isEmpty());
        // The grids read back give the statement stored with them.
        grid::Grid grdOrd, grdVis, grdInt;
        for (const auto &[g, estensione] : {std::pair{&grdOrd, ".ord"}, {&grdVis, ".vis"}, {&grdInt, ".int"}})
            ASSERT_TRUE(interrogazioni::CaricaGrigliaInterrogazione(
                *g, interrogazioni::FileInterrogazione(query + u'/', nome, QString::fromLatin1(estensione)), &errore))
                << errore.toStdString();
        const interrogazioni::SQLComposto sql =
            interrogazioni::ComponiSQL(grdVis, grdInt, grdOrd, dati.Limita != 0, dati.NumeroRisultati);
        ASSERT_TRUE(sql.ok()) << sql.errore.toStdString();
        EXPECT_EQ(sql.sql, dati.SQL);
        EXPECT_TRUE(dati.SQL.contains(QStringLiteral(" WHERE ")) && dati.SQL.contains(QStringLiteral(" ORDER BY ")));
    }
}

TEST_F(PrimaEsecuzione, TheOptionsLoadWithoutABuildFoldersPaths)
{
    test::TempDir chiave;
    secret::UserSecret segreto(chiave.file(QStringLiteral("k")));
    ImpostazioniInternet internet(cartella, segreto, &ui);
    ArchivioOpzioni archivio(cartella, internet, ui);
    Opzioni opzioni;
    ui.clear();
    archivio.CaricaOpzioni(opzioni);
    EXPECT_EQ(ui.texts(), QStringList());
    EXPECT_TRUE(opzioni.BkpCalcolo);
    EXPECT_EQ(QDir::cleanPath(opzioni.BackupCartella), QDir::cleanPath(cartella.file(QStringLiteral("AUTOBKP"))));
    const QString testo = QString::fromUtf8(leggi(trova(QStringLiteral("qvr.ini"))));
    EXPECT_FALSE(testo.contains(cartellaProgramma()));
    EXPECT_FALSE(testo.contains(QStringLiteral("BackupCartella")));
    EXPECT_TRUE(testo.contains(QStringLiteral("BkpCalcolo=True")));
}

TEST_F(PrimaEsecuzione, TheMailTemplateAndTheReadme)
{
    const QByteArray rtf = leggi(trova(QStringLiteral("docemail.rtf")));
    EXPECT_TRUE(rtf.startsWith("{\\rtf1"));
    for (const char *segnaposto : {"<listadestinatari>", "<oggetto>", "<listaallegati>", "<data>", "<testo>"})
        EXPECT_TRUE(rtf.contains(segnaposto)) << segnaposto;
    EXPECT_TRUE(leggi(trova(QStringLiteral("firstex.exc"))).isEmpty());

    const QString leggimi = QString::fromUtf8(leggi(nelProgramma(QStringLiteral("leggimi.htm"))));
    EXPECT_TRUE(leggimi.contains(dimostrativa::kNomeLega));
    EXPECT_TRUE(leggimi.contains(QStringLiteral("href=\"help/index.htm\"")));
}

// The demonstration league opened from the copied data folder: the shipped standings columns
// and line-up message belong to it.
TEST_F(PrimaEsecuzione, TheColumnsAndTheLineUpMessageBelongToTheDemonstrationLeague)
{
    dao::DBEngine engine;
    Opzioni opzioni;
    LeagueDb db(engine, cartella, opzioni, ui);
    CompetizionePredefinita competizioni(db);
    db.servizi().CaricaCompetizionePredefinita = [&] { competizioni.CaricaCompetizionePredefinita(); };
    CollegaAggiornamentiSchema(db);
    const QString file = QDir(cartella.file(nomi::CartellaLeghe)).entryList({QStringLiteral("*.qvr")}).value(0);
    db.CaricaElencoLeghe();
    ApriLegaPerNome(db, QStringLiteral("data\\") + file);
    ASSERT_TRUE(db.legaAperta()) << ui.texts().join(u'\n').toStdString();

    // Head-to-head columns for the championship, knock-out ones for the cup's groups.
    QList<cGirone> gironi;
    ListaGironi(db, gironi);
    ASSERT_GE(gironi.size(), 4);
    for (const cGirone &girone : std::as_const(gironi)) {
        cCompetizione c;
        c.ID = girone.IDCompetizione;
        LeggiCompetizione(db, c);
        EXPECT_EQ(CaricaColonneClassifica(db, girone.ID), *PreimpostazioneColonne(c.Nome == QStringLiteral("Campionato") ? 0 : 2))
            << girone.ID;
    }

    // The message reads back in the line-up window's model of the next matchday.
    const QString messaggio = codec::fromCp1252(leggi(trova(QStringLiteral("formmsg.txt"))));
    ASSERT_TRUE(ContieneMessaggioFormazione(messaggio));
    const ContestoVoti contesto = ContestoDaLega(db, competizioni, false);
    ModelloFormazioni modello(db, ui, contesto);
    modello.Apri();
    modello.CaricaElencoSquadre(qint16(dimostrativa::kProssimaGiornata));
    ui.clear();
    const qint16 voce = DecodificaMessaggioFormazione(modello, messaggio);
    EXPECT_GE(voce, 0);
    EXPECT_EQ(ui.texts(), QStringList());
    modello.SelezionaVoce(voce);
    EXPECT_EQ(modello.ContaTitolari(), 11);
    modello.Annulla();
}
