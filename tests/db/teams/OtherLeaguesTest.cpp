// Other league files: the caches kept of them, their identity, their file found by league
// identifier, one opened beside the open league, rosters and line-ups of their teams.
#include "db/records/CacheRecords.h"
#include "db/records/cFantasquadra.h"
#include "db/records/cFormazione.h"
#include "db/records/cTesserato.h"
#include "db/teams/LeagueFileIdentity.h"
#include "db/teams/LineupLoading.h"
#include "db/teams/OtherLeagueCache.h"
#include "db/teams/OtherLeagueFile.h"
#include "db/teams/Rosters.h"
#include "tests/support/DbTestSupport.h"
#include "tests/support/LeagueFileTestSupport.h"
#include "tests/db/teams/TeamsFixture.h"

#include <QFile>

#include <unistd.h>

#include <gtest/gtest.h>

namespace qvr::test {

namespace {

constexpr qint32 kIdAltra = 4711;

TestLeague legaAltra()
{
    TestLeague l;
    l.nome = QStringLiteral("Altra");
    l.squadre = {QStringLiteral("Lupi"), QStringLiteral("Orsi")};
    return l;
}

// The open league beside another league file of the same archive, whose team Lupi (ID 1)
// holds three players: a current goalkeeper "Zeta", a current forward "alfa" and a defender
// "Beta" whose registration has ended.
class OtherLeagues : public ::testing::Test
{
protected:
    OtherLeagues() : t(TeamsFixture::legaDiProva(), {legaAltra()}) {}

    void SetUp() override
    {
        juve = t.squadraA(QStringLiteral("Juve"));
        t.giornataA(1);
        for (auto [ruolo, nome] : QList<QPair<int, QString>>{
                 {1, QStringLiteral("Zeta")}, {4, QStringLiteral("alfa")}, {2, QStringLiteral("Beta")}}) {
            const qint32 g = t.giocatore(ruolo, nome);
            t.presenza(g, 1, juve);
            giocatori << g;
        }
        FileForEdits altra(t.f.dataFile(legaAltra().fileLega()));
        altra.db.Execute(QStringLiteral("UPDATE Lega SET IDLega=%1;").arg(kIdAltra));
        for (int i = 0; i < 3; ++i)
            addRow(altra.db, QStringLiteral("Tesserato"),
                   {{QStringLiteral("IDGiocatore"), giocatori[i]}, {QStringLiteral("IDSquadra"), 1},
                    {QStringLiteral("Ruolo"), QList<int>{1, 4, 2}[i]}, {QStringLiteral("Venduto"), i == 2},
                    {QStringLiteral("InizioInfortunio"), -1}, {QStringLiteral("IDSostituito"), 0}});
    }

    QList<QPair<QString, QString>> collegamenti()
    {
        QList<QPair<QString, QString>> c;
        dao::TableDefCollection tabelle = t.db().leagueHandle().TableDefs();
        for (int i = 0; i < tabelle.Count(); ++i)
            if (tabelle[i].Attributes() & dao::dbAttachedTable)
                c.append({tabelle[i].Name(), tabelle[i].Connect()});
        return c;
    }

    TeamsFixture t;
    qint32 juve = 0;
    QList<qint32> giocatori;
};

} // namespace

TEST(OtherLeagueCacheRows, TeamsAndNames)
{
    TeamsFixture t;
    cCacheFantasquadra squadra = TeamsFixture::squadraInCache(9, 3, QStringLiteral(" Lupi "), QStringLiteral("   "));
    squadra.ColoreMaglia2 = 77;
    AggiungiCacheFantasquadra(t.db(), squadra);
    cCacheFantasquadra letta = TeamsFixture::squadraInCache(9, 3);
    letta.Presidente = QStringLiteral("x");
    LeggiCacheFantasquadra(t.db(), letta);
    EXPECT_EQ(letta.Nome, QStringLiteral(" Lupi "));
    EXPECT_EQ(letta.Presidente, QString());
    EXPECT_EQ(letta.ColoreMaglia2, 77);
    cCacheFantasquadra mancante = TeamsFixture::squadraInCache(9, 4, QStringLiteral("resta"));
    LeggiCacheFantasquadra(t.db(), mancante);
    EXPECT_EQ(mancante.Nome, QStringLiteral("resta"));

    cCacheNomelega senzaFile{5, QStringLiteral("Lega"), QString()};
    AggiungiCacheNomeLega(t.db(), senzaFile);
    cCacheNomelega lettaLega{5, QString(), QString()};
    LeggiCacheNomeLega(t.db(), lettaLega);
    EXPECT_EQ(lettaLega.Nome, QStringLiteral("Lega"));
    EXPECT_TRUE(t.f.ui.boxes().isEmpty());
    t.db().IniziaTransazione();
    AggiungiCacheNomeLega(t.db(), cCacheNomelega{6, QString(), QString()}); // a name is required
    t.db().AnnullaTransazione();
    EXPECT_EQ(t.f.ui.boxes().size(), 1);
}

TEST_F(OtherLeagues, OpenedBesideTheOpenLeagueWithoutTouchingItsLinks)
{
    const auto prima = collegamenti();
    ASSERT_FALSE(prima.isEmpty());
    LegaTemp altra(t.db());
    altra.ChiudiLegaTemp(); // harmless when nothing is open
    altra.ApriLegaTemp(QStringLiteral(" DATA\\") + legaAltra().fileLega().toUpper());
    ASSERT_TRUE(altra.aperta());
    EXPECT_EQ(altra.LeggiIDLegaTemp(), kIdAltra);
    EXPECT_EQ(altra.LeggiNomeLegaTemp(), QStringLiteral("Altra"));
    EXPECT_EQ(altra.LeggiVersioneLegaTemp(), 8);

    QList<cFantasquadra> squadre;
    altra.LeggiFantasquadreTemp(squadre);
    ASSERT_EQ(squadre.size(), 3);
    EXPECT_EQ(squadre[1].Nome, QStringLiteral("Lupi"));
    EXPECT_EQ(squadre[2].Nome, QStringLiteral("Orsi"));

    QList<RigaRosa> rosa;
    altra.LeggiRosaTemp(squadre[1].ID, rosa);
    ASSERT_EQ(rosa.size(), 3);
    EXPECT_EQ(rosa[1].NomeGiocatore, QStringLiteral("Zeta"));

    // The open league still reaches its own archive the way it did.
    QList<RigaRosa> nostra;
    CaricaRosa(t.db(), t.squadra(1), nostra);
    EXPECT_EQ(nostra.size(), 1);
    altra.ChiudiLegaTemp();
    altra.ChiudiLegaTemp();
    EXPECT_EQ(collegamenti(), prima);

    EXPECT_THROW(altra.ApriLegaTemp(QStringLiteral("data\\Nessuna.qvr")), dao::DaoError);
    EXPECT_FALSE(altra.aperta());
}

TEST_F(OtherLeagues, AnIdentifierGivenIsUniqueInData)
{
    {
        FileForEdits f(t.f.dataFile(legaAltra().fileLega()));
        f.db.Execute(QStringLiteral("UPDATE Lega SET IDLega=0;"));
    }
    LegaTemp altra(t.db());
    altra.ApriLegaTemp(QStringLiteral("data\\") + legaAltra().fileLega());
    altra.AssegnaIDLegaTemp();
    const qint32 nuovo = altra.LeggiIDLegaTemp();
    EXPECT_NE(nuovo, 0);
    EXPECT_NE(nuovo, scalar(t.db().leagueHandle(), QStringLiteral("SELECT IDLega FROM Lega;")).toInt());
    altra.AssegnaIDLegaTemp();
    EXPECT_EQ(altra.LeggiIDLegaTemp(), nuovo);
}

TEST_F(OtherLeagues, ACachedFileNameIsTrustedOnlyWithItsLeague)
{
    // The cache names the open league's own file for league 4711: the scan finds the right one.
    cCacheNomelega lega{kIdAltra, QStringLiteral("vecchio"), t.f.cartellaDati.percorso().isEmpty()
                                                                 ? QString()
                                                                 : TeamsFixture::legaDiProva().fileLega()};
    AggiungiCacheNomeLega(t.db(), lega);
    EXPECT_EQ(CercaFileLegaPerID(t.db(), lega), legaAltra().fileLega());
    EXPECT_EQ(lega.Nome, QStringLiteral("Altra"));
    cCacheNomelega cache{kIdAltra, QString(), QString()};
    LeggiCacheNomeLega(t.db(), cache);
    EXPECT_EQ(cache.Filename, legaAltra().fileLega());

    LegaTemp altra(t.db());
    cCacheNomelega perTrova{kIdAltra, QString(), TeamsFixture::legaDiProva().fileLega()};
    ASSERT_TRUE(altra.TrovaFileLega(perTrova));
    EXPECT_EQ(altra.LeggiIDLegaTemp(), kIdAltra);
    cCacheNomelega ignota{999, QString(), QString()};
    EXPECT_FALSE(altra.TrovaFileLega(ignota));
    EXPECT_FALSE(altra.aperta());
}

// A league file of a schema this program does not read and write is refused by name, and so
// is the open league's own file reached through a link: nothing is opened.
TEST_F(OtherLeagues, UnknownVersionsAndTheOpenLeaguesOwnFileAreRefused)
{
    struct Caso
    {
        int versione;
        bool aperta;
    };
    for (const Caso &c : {Caso{2, false}, Caso{5, false}, Caso{99, false}, Caso{6, true}, Caso{8, true}}) {
        {
            FileForEdits f(t.f.dataFile(legaAltra().fileLega()));
            f.db.Execute(QStringLiteral("UPDATE Lega SET Versione=%1;").arg(c.versione));
        }
        LegaTemp altra(t.db());
        try {
            altra.ApriLegaTemp(QStringLiteral("data\\") + legaAltra().fileLega());
            EXPECT_TRUE(c.aperta) << c.versione;
        } catch (const dao::DaoError &e) {
            EXPECT_FALSE(c.aperta) << c.versione;
            EXPECT_TRUE(e.description().contains(legaAltra().fileLega())) << e.description().toStdString();
        }
        EXPECT_EQ(altra.aperta(), c.aperta) << c.versione;
    }

    const QString propria = t.f.dataFile(TeamsFixture::legaDiProva().fileLega());
    const qint32 idPropria = scalar(t.db().leagueHandle(), QStringLiteral("SELECT IDLega FROM Lega;")).toInt();
    // A symbolic link and a hard link.
    ASSERT_TRUE(QFile::link(propria, t.f.dataFile(QStringLiteral("Collegamento.qvr"))));
    ASSERT_EQ(::link(QFile::encodeName(propria).constData(),
                     QFile::encodeName(t.f.dataFile(QStringLiteral("Rimando.qvr"))).constData()),
              0);
    for (const char *nome : {"Collegamento.qvr", "Rimando.qvr"}) {
        LegaTemp altra(t.db());
        cCacheNomelega stessa{idPropria, QString(), QString::fromLatin1(nome)};
        try {
            altra.TrovaFileLega(stessa);
            ADD_FAILURE() << nome << " opened";
        } catch (const dao::DaoError &e) {
            EXPECT_TRUE(e.description().contains(QString::fromLatin1(nome))) << e.description().toStdString();
        }
        EXPECT_FALSE(altra.aperta()) << nome;
    }
    EXPECT_TRUE(t.f.ui.boxes().isEmpty());
}

// A league file the list left out because it cannot be read is reported as damaged when it
// is asked for, not as a file that is not there.
TEST_F(OtherLeagues, ADamagedLeagueFileIsNamedAsDamaged)
{
    QFile rotta(t.f.dataFile(QStringLiteral("Rotta.qvr")));
    ASSERT_TRUE(rotta.open(QIODevice::WriteOnly));
    rotta.write(QByteArray(4096, '\x5a'));
    rotta.close();
    t.db().CaricaElencoLeghe();
    LegaTemp altra(t.db());
    try {
        altra.ApriLegaTemp(QStringLiteral("data\\Rotta.qvr"));
        ADD_FAILURE() << "opened";
    } catch (const dao::DaoError &e) {
        EXPECT_NE(e.number(), dao::jet::kFileNotFound);
        EXPECT_TRUE(e.description().contains(QStringLiteral("Rotta.qvr")));
        EXPECT_TRUE(e.description().contains(QStringLiteral("danneggiato"))) << e.description().toStdString();
    }
    EXPECT_FALSE(altra.aperta());
    // A name no file has is still not found, with the path where it was looked for, not the
    // list's "data\\" name.
    try {
        altra.ApriLegaTemp(QStringLiteral("data\\Nessuna.qvr"));
        ADD_FAILURE() << "opened";
    } catch (const dao::DaoError &e) {
        EXPECT_EQ(e.number(), dao::jet::kFileNotFound);
        EXPECT_EQ(e.description(), QStringLiteral("Impossibile trovare il file '%1DATA/Nessuna.qvr'.")
                                       .arg(t.f.cartellaDati.percorso()));
    }
}

TEST_F(OtherLeagues, RosterAndLineUpOfAnotherLeaguesTeam)
{
    AggiungiCacheNomeLega(t.db(), cCacheNomelega{kIdAltra, QStringLiteral("Altra"), legaAltra().fileLega()});
    QList<RigaRosa> rosa;
    LeggiRosaInterlega(t.db(), 1, kIdAltra, rosa);
    EXPECT_EQ(rosa.size(), 3);

    // Lupi (team 1 of league 4711) in a match of the open league; "Gamma" is on no roster.
    const qint32 gamma = t.giocatore(3, QStringLiteral("Gamma"));
    t.presenza(gamma, 1, juve);
    const qint32 partita = t.incontro(1, t.squadra(1), 1, false, 1, 0, kIdAltra);
    for (qint32 g : giocatori + QList<qint32>{gamma})
        t.formazione(partita, 1, g, -1, kIdAltra);
    t.formazione(partita, 1, giocatori[0], -1, 0); // the open league's team 1: another line-up

    QList<RigaFormazione> righe;
    CaricaFormazione(t.db(), partita, 1, kIdAltra, righe);
    QList<QPair<QString, int>> viste;
    for (int i = 1; i < righe.size(); ++i)
        viste.append({righe[i].Nome, righe[i].Ruolo});
    // Roles from the other league (ended registration included, archive role for Gamma),
    // names by character code within a role.
    EXPECT_EQ(viste, (QList<QPair<QString, int>>{{QStringLiteral("Zeta"), 1},
                                                  {QStringLiteral("Beta"), 2},
                                                  {QStringLiteral("Gamma"), 3},
                                                  {QStringLiteral("alfa"), 4}}));

    QList<RigaFormazioneConPunteggio> conVoti;
    CaricaFormazioneConPunteggio(t.db(), partita, 1, kIdAltra, conVoti);
    ASSERT_EQ(conVoti.size(), 5);
    EXPECT_EQ(conVoti[1].Ruolo, 0); // Gamma: on no roster of the other league
    EXPECT_EQ(conVoti[1].Nome, QStringLiteral("Gamma"));
    EXPECT_TRUE(t.f.ui.boxes().isEmpty());

    // The other league's file is gone: one box per call, rows without roles.
    ASSERT_TRUE(QFile::remove(t.f.dataFile(legaAltra().fileLega())));
    CaricaFormazione(t.db(), partita, 1, kIdAltra, righe);
    EXPECT_EQ(righe.size(), 5);
    for (int i = 1; i < righe.size(); ++i)
        EXPECT_EQ(righe[i].Ruolo, 0);
    ASSERT_EQ(t.f.ui.boxes().size(), 1);
    EXPECT_EQ(t.f.ui.boxes()[0].text,
              QStringLiteral("Non è stato possibile trovare un file di un'altra lega per una formazione."));
    LeggiRosaInterlega(t.db(), 1, kIdAltra, rosa);
    EXPECT_EQ(rosa.size(), 1);
    EXPECT_EQ(t.f.ui.boxes().size(), 2);
}

TEST_F(OtherLeagues, IdentityOfAFileOnDisk)
{
    const QString file = legaAltra().fileLega();
    EXPECT_EQ(LeggiIDLegaFile(t.f.cartellaDati, file), kIdAltra);
    EXPECT_EQ(LeggiNomeLegaFile(t.f.cartellaDati, QStringLiteral("data\\") + file), QStringLiteral("Altra"));
    {
        FileForEdits f(t.f.dataFile(file));
        f.db.Execute(QStringLiteral("UPDATE Lega SET IDLega=Null, Versione=Null;"));
    }
    EXPECT_EQ(LeggiIDLegaFile(t.f.cartellaDati, file), 0);
    EXPECT_EQ(LeggiVersioneLegaFile(t.f.cartellaDati, file), 8);
    EXPECT_THROW(LeggiVersioneLegaFile(t.f.cartellaDati, QStringLiteral("Nessuna.qvr")), dao::DaoError);
}

} // namespace qvr::test
