// The choice of a team or group of another league file of the same archive.
#include "db/core/SeparateFile.h"
#include "db/records/CacheRecords.h"
#include "db/teams/OtherLeagueCache.h"
#include "league/OtherLeagueChoice.h"
#include "tests/league/SchemeFixture.h"
#include "tests/support/FileAltraLega.h"

namespace qvr::test {

namespace {

// The leading blanks of the first team let the tests tell the stored name from the trimmed one
// shown in lists. The same value is built again wherever the league's file name is needed.
TestLeague partner(const QString &nome)
{
    TestLeague l;
    l.nome = nome;
    l.squadre = {QStringLiteral("  Uno"), QStringLiteral("Due")};
    return l;
}

// Answers the lists in turn, recording their labels and entries.
struct Scelte
{
    // Answers are used from the front, one per list shown. An empty optional in the queue stands
    // for a cancelled list.
    QList<std::optional<int>> risposte;
    QStringList etichette;
    QList<QStringList> voci;

    SceltaDaElenco funzione()
    {
        // The callback holds a pointer to this object, so the Scelte must outlive the call it is
        // passed to. Once the answers run out, each further list counts as cancelled.
        return [this](const QString &etichetta, const QStringList &elenco) -> std::optional<int> {
            etichette << etichetta;
            voci << elenco;
            return risposte.isEmpty() ? std::nullopt : risposte.takeFirst();
        };
    }
};

} // namespace

class OtherLeagueChoiceTest : public SchemeFixture
{
protected:
    // A partner league with a competition and three groups: "A", nameless, "  Lontano".
    void creaPartner(qint32 idLega)
    {
        f.createLeague(partner(QStringLiteral("Nord")));
        FileSeparato file(f.dataFile(partner(QStringLiteral("Nord")).fileLega()));
        // Zero asks for a league with no identifier, stored as Null, so that the choice has to
        // assign one.
        if (idLega)
            file.db().Execute(QStringLiteral("UPDATE Lega SET IDLega=%1;").arg(idLega));
        else
            file.db().Execute(QStringLiteral("UPDATE Lega SET IDLega=Null;"));
        FileAltraLega altra{file.db()};
        const qint32 c = altra.competizione();
        gironi << altra.girone(c);
        gironi << altra.girone(c);
        gironi << altra.girone(c);
        altra.esegui(QStringLiteral("UPDATE Girone SET Nome=Null WHERE ID=%1;").arg(gironi[1]));
        altra.esegui(QStringLiteral("UPDATE Girone SET Nome='  Lontano' WHERE ID=%1;").arg(gironi[2]));
        altra.iscritta(gironi[2], 1, 1);
        altra.iscritta(gironi[2], 2, 2);
        // The partner file was created after the fixture opened its own league, so the list of
        // leagues is loaded again to include it.
        db.CaricaElencoLeghe();
    }

    // Opens the partner's file afresh, so the test sees what was really stored there and not a
    // value held in memory.
    qint32 idLegaPartner()
    {
        FileSeparato file(f.dataFile(partner(QStringLiteral("Nord")).fileLega()));
        dao::Recordset rs = file.db().OpenRecordset(QStringLiteral("SELECT IDLega FROM Lega;"), dao::dbOpenForwardOnly);
        const qint32 id = rs[0].Value().toInt();
        rs.Close();
        return id;
    }

    QList<qint32> gironi;
};

TEST_F(OtherLeagueChoiceTest, WithoutAnotherLeagueOfTheArchiveNothingOpens)
{
    Scelte s;
    EXPECT_EQ(ScegliDaAltraLega(db, VarianteAltraLega::Squadra, s.funzione()), std::nullopt);
    // No list at all is shown when there is no league to offer; the user gets the message alone.
    EXPECT_TRUE(s.etichette.isEmpty());
    EXPECT_EQ(f.ui.texts().last(),
              QStringLiteral("Non vi sono altre leghe su disco in questo anno e che usano questo Archivio Giocatori."));
}

TEST_F(OtherLeagueChoiceTest, ATeamIsChosenWithItsLeagueAndNothingIsWrittenHere)
{
    creaPartner(555);
    Scelte s;
    s.risposte = {0, 0};
    const auto scelta = ScegliDaAltraLega(db, VarianteAltraLega::Squadra, s.funzione());
    ASSERT_TRUE(scelta);
    EXPECT_EQ(scelta->IDLega, 555);
    // The chosen record keeps the name exactly as stored, blanks included, while the label and the
    // list entries use the trimmed form.
    EXPECT_EQ(scelta->Squadra.Nome, QStringLiteral("  Uno"));
    EXPECT_EQ(scelta->Etichetta, QStringLiteral("Uno {Nord}"));
    EXPECT_EQ(s.etichette, (QStringList{QStringLiteral("Seleziona la Lega in cui è presente la squadra da iscrivere a "
                                                       "questa competizione:"),
                                        QStringLiteral("Seleziona la fantasquadra da iscrivere:")}));
    EXPECT_EQ(s.voci[1], (QStringList{QStringLiteral("Uno"), QStringLiteral("Due")}));
    // Choosing a team leaves the name cache of this league empty; storing the partner's name is
    // left to a later step.
    EXPECT_EQ(conta(db, QStringLiteral("CacheNomelega")), 0);
}

TEST_F(OtherLeagueChoiceTest, AGroupChoiceRefreshesTheCachedNameAndGivesTheFirstFreePosition)
{
    creaPartner(555);
    // A stale entry for the same identifier is put in place first, so the test can see it
    // overwritten with the current name and file.
    AggiungiCacheNomeLega(db, {555, QStringLiteral("Vecchio nome"), QStringLiteral("vecchio.qvr")});
    Scelte s;
    s.risposte = {0, 2};
    const auto scelta = ScegliDaAltraLega(db, VarianteAltraLega::GironeArrivo, s.funzione());
    ASSERT_TRUE(scelta);
    // Groups show their name followed by the ID, and a nameless one shows the bare ID. Unlike team
    // names, group names keep their leading blanks.
    EXPECT_EQ(s.voci[1], (QStringList{QStringLiteral("A (%1)").arg(gironi[0]), QString::number(gironi[1]),
                                      QStringLiteral("  Lontano (%1)").arg(gironi[2])}));
    EXPECT_EQ(scelta->IDGirone, gironi[2]);
    EXPECT_EQ(scelta->Etichetta, QStringLiteral("%1 {Nord}").arg(gironi[2]));
    // Teams hold positions 1 and 2 of the third group, so the first free one is 3.
    EXPECT_EQ(scelta->PrimaPosizioneLibera, 3);
    cCacheNomelega cache;
    cache.IDLega = 555;
    LeggiCacheNomeLega(db, cache);
    EXPECT_EQ(cache.Nome, QStringLiteral("Nord"));
    EXPECT_EQ(cache.Filename, partner(QStringLiteral("Nord")).fileLega());
}

TEST_F(OtherLeagueChoiceTest, ALeagueWithoutIdentifierGetsOneEvenWhenTheSecondListIsCancelled)
{
    creaPartner(0);
    Scelte s;
    // The league is chosen and the group list cancelled. The identifier is written to the partner
    // as soon as the league is picked, so it remains although no choice is returned, and the cache
    // here is not touched.
    s.risposte = {0, std::nullopt};
    EXPECT_EQ(ScegliDaAltraLega(db, VarianteAltraLega::GironePartenza, s.funzione()), std::nullopt);
    EXPECT_NE(idLegaPartner(), 0);
    EXPECT_EQ(conta(db, QStringLiteral("CacheNomelega")), 0);
}

TEST_F(OtherLeagueChoiceTest, AnOldLeagueFileIsRefused)
{
    creaPartner(555);
    {
        // The inner block closes the partner's file before the choice opens it again.
        FileSeparato file(f.dataFile(partner(QStringLiteral("Nord")).fileLega()));
        file.db().Execute(QStringLiteral("UPDATE Lega SET Versione=5;"));
    }
    Scelte s;
    s.risposte = {0, 0};
    EXPECT_EQ(ScegliDaAltraLega(db, VarianteAltraLega::Squadra, s.funzione()), std::nullopt);
    // The version is checked after the league is picked: one list has been shown, and the second
    // never opens.
    EXPECT_EQ(s.etichette.size(), 1);
    EXPECT_TRUE(f.ui.texts().last().startsWith(QStringLiteral("Questa Lega non è aggiornata")));
}

} // namespace qvr::test
