// Deleting a competition with what hangs on it, in one transaction level, and identifiers
// that are never given again.
#include "db/records/cCompetizione.h"
#include "db/settings/Bands.h"
#include "db/settings/CompetitionDeletion.h"
#include "db/settings/Divisions.h"
#include "db/settings/Formations.h"
#include "tests/db/settings/SettingsFixture.h"

namespace qvr::test {

namespace {

using Riga = QPair<QString, dao::Variant>;

} // namespace

class CompetitionDeletionTest : public SettingsTest
{
protected:
    // A group of the competition with a pairing template, a match with a line-up row and a
    // match sheet, an entry and a standing criterion.
    qint32 gironeCompleto(qint32 competizione)
    {
        const qint32 girone = aggiungiRiga(QStringLiteral("Girone"), {Riga{QStringLiteral("IDCompetizione"), competizione}});
        aggiungiRiga(QStringLiteral("Accoppiamento"), {Riga{QStringLiteral("IDGirone"), girone},
                                                       Riga{QStringLiteral("IDGiornata"), giornata},
                                                       Riga{QStringLiteral("IDTipo"), 1}});
        const qint32 incontro = aggiungiRiga(QStringLiteral("Incontro"),
                                             {Riga{QStringLiteral("IDGirone"), girone}, Riga{QStringLiteral("IDTipo"), 1},
                                              Riga{QStringLiteral("IDCasa"), 1}, Riga{QStringLiteral("IDFuori"), 2},
                                              Riga{QStringLiteral("IDGiornata"), giornata}});
        aggiungiRiga(QStringLiteral("Formazione"), {Riga{QStringLiteral("IDIncontro"), incontro},
                                                    Riga{QStringLiteral("IDGioc"), 7}, Riga{QStringLiteral("IDSquadra"), 1}});
        aggiungiRiga(QStringLiteral("Tabellino"), {Riga{QStringLiteral("IDIncontro"), incontro},
                                                   Riga{QStringLiteral("IDSquadra"), 1}});
        aggiungiRiga(QStringLiteral("Iscritta"), {Riga{QStringLiteral("IDGirone"), girone}, Riga{QStringLiteral("IDSquadra"), 1}});
        aggiungiRiga(QStringLiteral("GironeUsaClassifica"),
                     {Riga{QStringLiteral("IDGirone"), girone}, Riga{QStringLiteral("CodiceClassifica"), 1}});
        return girone;
    }

    // A band in every band table, an allowed formation and a division link.
    void regoleComplete(qint32 competizione)
    {
        for (TabellaFasce tabella : kTutteLeTabelleFasce) {
            cFascia fascia{0, 60, 60, 1};
            AggiungiFascia(db, fascia);
            AggiungiLegameFascia(db, tabella, competizione, fascia.ID);
        }
        AggiungiModuloAmmesso(db, {competizione, 9, 1, 0});
        AggiungiDivComp(db, {divisione.ID, competizione});
    }

    int righeDi(qint32 competizione, const QList<qint32> &gironi)
    {
        QStringList inGironi;
        for (qint32 g : gironi)
            inGironi << QString::number(g);
        const QString gruppo = QStringLiteral("(") + inGironi.join(u',') + QStringLiteral(")");
        int n = conta(QStringLiteral("Competizione"), QStringLiteral("ID=%1").arg(competizione));
        for (const QString &t : {QStringLiteral("Girone"), QStringLiteral("ModuloAmmesso"), QStringLiteral("DivComp")})
            n += conta(t, QStringLiteral("IDCompetizione=%1").arg(competizione));
        for (TabellaFasce tabella : kTutteLeTabelleFasce)
            n += conta(NomeTabellaFasce(tabella), QStringLiteral("IDCompetizione=%1").arg(competizione));
        for (const QString &t : {QStringLiteral("Accoppiamento"), QStringLiteral("Incontro"), QStringLiteral("Iscritta"),
                                 QStringLiteral("GironeUsaClassifica")})
            n += conta(t, QStringLiteral("IDGirone IN ") + gruppo);
        n += conta(QStringLiteral("PassaGirone"), QStringLiteral("IDGirPart IN %1 OR IDGirDest IN %1").arg(gruppo));
        n += conta(QStringLiteral("PassaGruppo"), QStringLiteral("IDGirDest IN ") + gruppo);
        return n;
    }

    qint32 giornata = aggiungiRiga(QStringLiteral("Giornata"), {Riga{QStringLiteral("Desc"), QStringLiteral("1a")}});
    cDivisione divisione = [this] {
        cDivisione d{0, QStringLiteral("Divisione 1")};
        AggiungiDivisione(db, d);
        return d;
    }();
};

TEST_F(CompetitionDeletionTest, TheCompetitionGoesWithEverythingThatHangsOnIt)
{
    const qint32 coppa = aggiungi(QStringLiteral("Coppa")).ID;
    const qint32 campionato = aggiungi(QStringLiteral("Campionato")).ID;
    const qint32 g1 = gironeCompleto(coppa);
    const qint32 g2 = gironeCompleto(coppa);
    const qint32 h = gironeCompleto(campionato);
    regoleComplete(coppa);
    regoleComplete(campionato);
    // A pass from the other competition's group into the deleted one, one out of it, and one
    // from a group of groups into it.
    aggiungiRiga(QStringLiteral("PassaGirone"), {Riga{QStringLiteral("IDGirPart"), h}, Riga{QStringLiteral("IDGirDest"), g2}});
    aggiungiRiga(QStringLiteral("PassaGirone"), {Riga{QStringLiteral("IDGirPart"), g1}, Riga{QStringLiteral("IDGirDest"), h}});
    aggiungiRiga(QStringLiteral("PassaGruppo"), {Riga{QStringLiteral("IDGruppoPart"), 1}, Riga{QStringLiteral("IDGirDest"), g1}});
    const int righeCampionato = righeDi(campionato, {h});
    ASSERT_GT(righeDi(coppa, {g1, g2}), 20);

    EliminaCompetizione(db, coppa);

    EXPECT_EQ(righeDi(coppa, {g1, g2}), 0);
    // The passes were the only rows the other competition shared with it.
    EXPECT_EQ(righeDi(campionato, {h}), righeCampionato - 2);
    EXPECT_EQ(conta(QStringLiteral("Formazione")), 1);
    // What the deletion leaves: the match sheets and the bands.
    EXPECT_EQ(conta(QStringLiteral("Tabellino")), 3);
    EXPECT_EQ(conta(QStringLiteral("Fascia")), 16);
    EXPECT_EQ(db.ProfonditaTransazioni(), 0);
    EXPECT_EQ(messaggi(), QStringList());
}

TEST_F(CompetitionDeletionTest, AnIdentifierOfNoCompetitionDeletesNothing)
{
    const qint32 campionato = aggiungi(QStringLiteral("Campionato")).ID;
    const qint32 g = gironeCompleto(campionato);
    regoleComplete(campionato);
    const int prima = righeDi(campionato, {g});
    EliminaCompetizione(db, campionato + 1);
    EXPECT_EQ(righeDi(campionato, {g}), prima);
}

TEST_F(CompetitionDeletionTest, AFailingStatementTakesBackTheWholeDeletion)
{
    const qint32 campionato = aggiungi(QStringLiteral("Campionato")).ID;
    gironeCompleto(campionato);
    regoleComplete(campionato);
    togliTabella(QStringLiteral("DivComp")); // its statement comes last but one

    db.IniziaTransazione();
    EXPECT_THROW(EliminaCompetizione(db, campionato), dao::DaoError);
    // The caller's level is still its own to end, and nothing of the deletion stayed.
    EXPECT_EQ(db.ProfonditaTransazioni(), 1);
    db.ConfermaTransazione();
    for (const QString &tabella : {QStringLiteral("Competizione"), QStringLiteral("Girone"), QStringLiteral("Incontro"),
                                   QStringLiteral("Iscritta"), QStringLiteral("Accoppiamento"),
                                   QStringLiteral("GironeUsaClassifica"), QStringLiteral("ModuloAmmesso"),
                                   QStringLiteral("TabellaGol"), QStringLiteral("TabellaGolSupple")})
        EXPECT_EQ(conta(tabella), 1) << tabella.toStdString();
}

TEST_F(CompetitionDeletionTest, IdentifiersAreNeverGivenAgainAfterADeletionOrACompaction)
{
    aggiungi(QStringLiteral("Campionato"));
    const qint32 ultima = aggiungi(QStringLiteral("Coppa")).ID;
    cFascia fascia{0, 1, 1, 1};
    AggiungiFascia(db, fascia);
    cDivisione seconda{0, QStringLiteral("Divisione 2")};
    AggiungiDivisione(db, seconda);

    EliminaCompetizione(db, ultima);
    EliminaFascia(db, fascia);
    sql(QStringLiteral("DELETE FROM Divisione WHERE ID=%1").arg(seconda.ID));
    EXPECT_GT(aggiungi(QStringLiteral("Dopo la cancellazione")).ID, ultima);

    const qint32 ultimaDopo = aggiungi(QStringLiteral("Da cancellare")).ID;
    EliminaCompetizione(db, ultimaDopo);
    db.CompattaLega();
    EXPECT_GT(aggiungi(QStringLiteral("Dopo la compattazione")).ID, ultimaDopo);
    cFascia nuova{0, 2, 2, 2};
    AggiungiFascia(db, nuova);
    EXPECT_GT(nuova.ID, fascia.ID);
    cDivisione terza{0, QStringLiteral("Divisione 3")};
    AggiungiDivisione(db, terza);
    EXPECT_GT(terza.ID, seconda.ID);
    EXPECT_EQ(messaggi(), QStringList());
}

} // namespace qvr::test
