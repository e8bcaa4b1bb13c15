// Lists of whole competitions, and copying a competition's settings from another league file.
#include "db/core/SeparateFile.h"
#include "db/records/cCompetizione.h"
#include "db/settings/Bands.h"
#include "db/settings/CompetitionLists.h"
#include "db/settings/CompetitionRules.h"
#include "db/settings/Divisions.h"
#include "db/settings/Formations.h"
#include "tests/db/settings/SettingsFixture.h"

namespace qvr::test {

namespace {

struct Fascia
{
    double min, max, valore;
    friend bool operator==(const Fascia &, const Fascia &) = default;
};

void PrintTo(const Fascia &f, std::ostream *os)
{
    *os << f.min << '-' << f.max << ':' << f.valore;
}

QList<Fascia> senzaIdentificatori(const QList<cFascia> &fasce)
{
    QList<Fascia> out;
    for (const cFascia &f : fasce)
        out << Fascia{f.Min, f.Max, f.Valore};
    return out;
}

TestLeague altraLega()
{
    TestLeague l;
    l.nome = QStringLiteral("Altra lega");
    return l;
}

// What a competition has of its own besides its rules, read from the open league.
struct Dotazione
{
    QList<QList<Fascia>> fasce; // by band table
    QStringList moduli;         // "d-c-a modif/modifAvv"
};

Dotazione dotazione(LeagueDb &db, qint32 competizione)
{
    Dotazione d;
    for (TabellaFasce tabella : kTutteLeTabelleFasce) {
        QList<cFascia> fasce;
        ListaFasce(db.leagueHandle(), tabella, competizione, fasce);
        d.fasce << senzaIdentificatori(fasce);
    }
    QList<cModulo> moduli;
    QList<cModuloAmmesso> ammessi;
    ListaModuliCompetizione(db, competizione, moduli, ammessi);
    for (int i = 0; i < moduli.size(); ++i)
        d.moduli << QStringLiteral("%1-%2-%3 %4/%5 id%6")
                        .arg(moduli[i].NumDife)
                        .arg(moduli[i].NumCent)
                        .arg(moduli[i].NumAtta)
                        .arg(ammessi[i].Modif)
                        .arg(ammessi[i].ModifAvv)
                        .arg(ammessi[i].IDModulo);
    return d;
}

} // namespace

class CompetitionListsTest : public SettingsTest
{
protected:
    // Another league file whose competitions are the sources of the copies: "Coppa altrove",
    // its default competition, with bands in four tables and three allowed formations, one of
    // them 4-4-2 under an identifier of its own and one 2-4-4 that the open league lacks; and
    // "Amichevole", not default, without bands or formations.
    void preparaAltraLega()
    {
        db.ChiudiLegaCorrente();
        f.openLeague(altraLega());
        sql(QStringLiteral("DELETE FROM Modulo WHERE NumDife=4 AND NumCent=4 AND NumAtta=2"));
        const qint32 nuovo442 =
            aggiungiRiga(QStringLiteral("Modulo"), {{QStringLiteral("NumDife"), 4}, {QStringLiteral("NumCent"), 4},
                                                   {QStringLiteral("NumAtta"), 2}});
        const qint32 modulo244 =
            aggiungiRiga(QStringLiteral("Modulo"), {{QStringLiteral("NumDife"), 2}, {QStringLiteral("NumCent"), 4},
                                                   {QStringLiteral("NumAtta"), 4}});
        cCompetizione sorgente = competizioneCompleta(1);
        sorgente.Nome = QStringLiteral("Coppa altrove");
        sorgente.Predefinita = true;
        origine = aggiungi(sorgente);
        cCompetizione amichevole = competizioneCompleta(0);
        amichevole.Nome = QStringLiteral("Amichevole");
        amichevoleID = aggiungi(amichevole).ID;

        const QList<QPair<TabellaFasce, QList<Fascia>>> bande = {
            {TabellaFasce::Gol, {{72, 72, 2}, {66, 66, 1}, {78, 78, 3}}},
            {TabellaFasce::GolSupple, {{20, 20, 1}}},
            {TabellaFasce::Portiere, {{6.5, 7, 1}, {4, 5.5, -1}}},
            {TabellaFasce::CentrocampoDiffe, {{-2, 2, 0}}},
        };
        for (const auto &[tabella, fasce] : bande) {
            for (const Fascia &b : fasce) {
                cFascia fascia{0, b.min, b.max, b.valore};
                AggiungiFascia(db, fascia);
                AggiungiLegameFascia(db, tabella, origine.ID, fascia.ID);
            }
        }
        AggiungiModuloAmmesso(db, {origine.ID, 3, 0.5, 0});          // 3-4-3
        AggiungiModuloAmmesso(db, {origine.ID, nuovo442, 0, -0.5});
        AggiungiModuloAmmesso(db, {origine.ID, modulo244, 1, 1});
        attesa = dotazione(db, origine.ID);
        ASSERT_EQ(messaggi(), QStringList());
        db.ChiudiLegaCorrente();
        f.openLeague();
    }

    // The open league's side: the competition being edited, with bands, formations, a group
    // and a division link of its own, and the league's default competition.
    void preparaDestinazione()
    {
        cCompetizione c = competizioneCompleta(0);
        c.Nome = QStringLiteral("Campionato");
        destinazione = aggiungi(c).ID;
        cCompetizione p = competizioneCompleta(0);
        p.Nome = QStringLiteral("Predefinita");
        p.Predefinita = true;
        predefinita = aggiungi(p).ID;
        for (TabellaFasce tabella : {TabellaFasce::Gol, TabellaFasce::Difesa}) {
            cFascia fascia{0, 50, 50, 9};
            AggiungiFascia(db, fascia);
            AggiungiLegameFascia(db, tabella, destinazione, fascia.ID);
        }
        AggiungiModuloAmmesso(db, {destinazione, 12, 0, 0}); // 5-3-2
        cDivisione divisione{0, QStringLiteral("Divisione 1")};
        AggiungiDivisione(db, divisione);
        AggiungiDivComp(db, {divisione.ID, destinazione});
        aggiungiRiga(QStringLiteral("Girone"), {{QStringLiteral("IDCompetizione"), destinazione}});
    }

    cCompetizione origine;
    qint32 amichevoleID = 0;
    Dotazione attesa;
    qint32 destinazione = 0;
    qint32 predefinita = 0;
};

TEST_F(CompetitionListsTest, TheOpenLeaguesCompetitionsAreListedInFull)
{
    QList<cCompetizione> lista{cCompetizione{}};
    ListaCompetizioni(db, lista);
    EXPECT_TRUE(lista.isEmpty());

    const cCompetizione prima = aggiungi(competizioneCompleta(0));
    cCompetizione seconda = competizioneCompleta(1);
    seconda.Nome = QStringLiteral("Coppa");
    seconda = aggiungi(seconda);
    ListaCompetizioni(db, lista);
    ASSERT_EQ(lista.size(), 2);
    expectUguali(prima, lista[0]);
    expectUguali(seconda, lista[1]);
}

TEST_F(CompetitionListsTest, AFactoryLeagueComesWithTheCompetitionsItAsksFor)
{
    db.ChiudiLegaCorrente();
    TestLeague conCompetizioni = altraLega();
    conCompetizioni.competizioni = QStringList{QStringLiteral("Campionato"), QStringLiteral("Coppa")};
    LeagueDb &lega = f.openLeague(conCompetizioni);
    QList<cCompetizione> lista;
    ListaCompetizioni(lega, lista);
    ASSERT_EQ(lista.size(), 2);
    EXPECT_TRUE(lista[0].Predefinita);
    EXPECT_FALSE(lista[1].Predefinita);
    EXPECT_EQ(f.competizioni.GetPuntiAzione(28, lista[1].ID), -0.5);
    const Dotazione coppa = dotazione(lega, lista[1].ID);
    EXPECT_EQ(coppa.fasce[0].size(), 10);
    EXPECT_EQ(coppa.fasce[1].first(), (Fascia{18, 18, 1}));
    EXPECT_EQ(coppa.moduli.size(), 7);
}

TEST_F(CompetitionListsTest, AnotherLeagueFilesCompetitionsAreListedInFull)
{
    preparaAltraLega();
    FileSeparato altra(f.dataFile(altraLega().fileLega()));
    QList<cCompetizione> lista;
    ListaCompetizioniDaDatabase(altra.db(), lista);
    ASSERT_EQ(lista.size(), 2);
    expectUguali(origine, lista[0]);
    EXPECT_EQ(lista[1].Nome, QStringLiteral("Amichevole"));

    // The previous contents go even when the list then fails.
    dao::Workspace separato = dao::DBEngine().CreateWorkspace(QString());
    dao::Database vuota = separato.CreateDatabase(f.folder.file(QStringLiteral("vuota.qvr")));
    EXPECT_THROW(ListaCompetizioniDaDatabase(vuota, lista), dao::DaoError);
    EXPECT_TRUE(lista.isEmpty());
}

TEST_F(CompetitionListsTest, TheCopyTakesRulesBandsAndFormationsButKeepsTheOpenLeaguesOwn)
{
    preparaAltraLega();
    preparaDestinazione();
    FileSeparato altra(f.dataFile(altraLega().fileLega()));
    cCompetizione lavoro;
    CopiaImpostazioniCompetizione(db, altra.db(), origine.ID, destinazione, lavoro);
    EXPECT_EQ(messaggi(), QStringList());
    EXPECT_EQ(lavoro.ID, destinazione);

    // Every rule of the source, its name included; the default mark stays the open league's.
    cCompetizione copiata;
    copiata.ID = destinazione;
    LeggiCompetizione(db, copiata);
    cCompetizione attesaRegole = origine;
    attesaRegole.ID = destinazione;
    attesaRegole.Predefinita = false;
    expectUguali(attesaRegole, copiata);
    EXPECT_EQ(conta(QStringLiteral("Competizione"), QStringLiteral("Predefinita=True")), 1);

    // The source's bands, in ascending Min, as new bands; the target's former ones gone.
    const Dotazione ottenuta = dotazione(db, destinazione);
    EXPECT_EQ(ottenuta.fasce, attesa.fasce);
    EXPECT_EQ(conta(QStringLiteral("Fascia")), 7);
    // The formations matched by their numbers; the one the open league lacks left out.
    EXPECT_EQ(ottenuta.moduli, QStringList({QStringLiteral("3-4-3 0.5/0 id3"), QStringLiteral("4-4-2 0/-0.5 id9")}));
    // What else hangs on the target stays.
    EXPECT_EQ(conta(QStringLiteral("Girone"), QStringLiteral("IDCompetizione=%1").arg(destinazione)), 1);
    EXPECT_EQ(conta(QStringLiteral("DivComp"), QStringLiteral("IDCompetizione=%1").arg(destinazione)), 1);
}

TEST_F(CompetitionListsTest, CopyingAgainGivesTheSameSettingsWithNewBands)
{
    preparaAltraLega();
    preparaDestinazione();
    FileSeparato altra(f.dataFile(altraLega().fileLega()));
    cCompetizione lavoro;
    CopiaImpostazioniCompetizione(db, altra.db(), origine.ID, destinazione, lavoro);
    QList<cFascia> primi;
    ListaFasceTabellaGol(db, destinazione, primi);

    cCompetizione secondo;
    CopiaImpostazioniCompetizione(db, altra.db(), origine.ID, destinazione, secondo);
    expectUguali(lavoro, secondo);
    QList<cFascia> rifatti;
    ListaFasceTabellaGol(db, destinazione, rifatti);
    EXPECT_EQ(senzaIdentificatori(rifatti), senzaIdentificatori(primi));
    ASSERT_EQ(rifatti.size(), 3);
    EXPECT_GT(rifatti[0].ID, primi[2].ID);
    // Added in ascending Min, so their identifiers ascend with it.
    EXPECT_LT(rifatti[0].ID, rifatti[1].ID);
    EXPECT_LT(rifatti[1].ID, rifatti[2].ID);
    EXPECT_EQ(dotazione(db, destinazione).moduli.size(), 2);
    EXPECT_EQ(conta(QStringLiteral("Fascia")), 7);
}

TEST_F(CompetitionListsTest, TheDefaultCompetitionStaysDefaultWhateverTheSource)
{
    preparaAltraLega();
    preparaDestinazione();
    FileSeparato altra(f.dataFile(altraLega().fileLega()));
    cCompetizione lavoro;
    CopiaImpostazioniCompetizione(db, altra.db(), amichevoleID, predefinita, lavoro);
    EXPECT_TRUE(lavoro.Predefinita);
    EXPECT_EQ(valore(QStringLiteral("SELECT ID FROM Competizione WHERE Predefinita=True")).toInt(), predefinita);
    // A source without bands or formations leaves the target without them.
    const Dotazione ottenuta = dotazione(db, predefinita);
    for (const QList<Fascia> &fasce : ottenuta.fasce)
        EXPECT_TRUE(fasce.isEmpty());
    EXPECT_TRUE(ottenuta.moduli.isEmpty());
}

TEST_F(CompetitionListsTest, AnOlderSourceFileGivesTheDefaultsOfItsMissingRules)
{
    preparaAltraLega();
    preparaDestinazione();
    {
        FileSeparato altra(f.dataFile(altraLega().fileLega()));
        altra.db().Execute(QStringLiteral("UPDATE Competizione SET VUCentrocampista = Null"));
        altra.db().TableDefs()[QStringLiteral("Competizione")].Fields().Delete(QStringLiteral("NomeSpeciale1"));
        altra.db().TableDefs()[QStringLiteral("Competizione")].Fields().Delete(QStringLiteral("VotoDufficioTS"));
    }
    FileSeparato altra(f.dataFile(altraLega().fileLega()));
    cCompetizione lavoro;
    CopiaImpostazioniCompetizione(db, altra.db(), origine.ID, destinazione, lavoro);
    EXPECT_EQ(lavoro.VUCentrocampista, 0);
    EXPECT_EQ(lavoro.NomeSpeciale1, QString());
    EXPECT_EQ(lavoro.VotoDufficioTS, 2);
    EXPECT_EQ(lavoro.NomeSpeciale2, origine.NomeSpeciale2);
    EXPECT_EQ(messaggi(), QStringList());
}

TEST_F(CompetitionListsTest, ASourceWithoutTheExtraTimeTableStopsTheCopyThere)
{
    preparaAltraLega();
    preparaDestinazione();
    {
        FileSeparato altra(f.dataFile(altraLega().fileLega()));
        altra.db().TableDefs().Delete(QStringLiteral("TabellaGolSupple"));
    }
    FileSeparato altra(f.dataFile(altraLega().fileLega()));
    cCompetizione lavoro;
    EXPECT_THROW(CopiaImpostazioniCompetizione(db, altra.db(), origine.ID, destinazione, lavoro), dao::DaoError);
    // The rules and the goal bands were copied before the failing list.
    EXPECT_EQ(dotazione(db, destinazione).fasce.first(), attesa.fasce.first());
}

} // namespace qvr::test
