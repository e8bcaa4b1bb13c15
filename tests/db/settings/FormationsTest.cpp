// Formations and the formations a competition allows.
#include "db/core/SeparateFile.h"
#include "db/records/cCompetizione.h"
#include "db/settings/Formations.h"
#include "tests/db/settings/SettingsFixture.h"

namespace qvr::test {

namespace {

QStringList schemi(const QList<cModulo> &moduli)
{
    QStringList out;
    for (const cModulo &m : moduli)
        out << QStringLiteral("%1-%2-%3").arg(m.NumDife).arg(m.NumCent).arg(m.NumAtta);
    return out;
}

} // namespace

class FormationsTest : public SettingsTest
{
protected:
    qint32 idModulo(qint16 d, qint16 c, qint16 a)
    {
        cModulo m;
        CercaModulo(db, m, d, c, a);
        return m.ID;
    }

    qint32 campionato = aggiungi(QStringLiteral("Campionato")).ID;
};

TEST_F(FormationsTest, TheListOfAllFormationsComesOnceEachInOrderWithoutModifiers)
{
    QList<cModulo> moduli;
    QList<cModuloAmmesso> ammessi;
    ListaModuliCompetizione(db, -1, moduli, ammessi);
    ASSERT_EQ(moduli.size(), 16);
    ASSERT_EQ(ammessi.size(), 16);
    EXPECT_EQ(schemi(moduli).mid(0, 6), QStringList({QStringLiteral("3-2-5"), QStringLiteral("3-3-4"),
                                                     QStringLiteral("3-4-3"), QStringLiteral("3-5-2"),
                                                     QStringLiteral("3-6-1"), QStringLiteral("4-1-5")}));
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(ammessi[i].IDCompetizione, -1);
        EXPECT_EQ(ammessi[i].IDModulo, moduli[i].ID);
        EXPECT_EQ(ammessi[i].Modif, 0);
        EXPECT_EQ(ammessi[i].ModifAvv, 0);
    }
}

TEST_F(FormationsTest, ACompetitionsAllowedFormationsComeInOrderWithTheirModifiers)
{
    QList<cModulo> moduli{cModulo{}};
    QList<cModuloAmmesso> ammessi{cModuloAmmesso{}};
    ListaModuliCompetizione(db, campionato, moduli, ammessi);
    EXPECT_TRUE(moduli.isEmpty());
    EXPECT_TRUE(ammessi.isEmpty());

    AggiungiModuloAmmesso(db, {campionato, idModulo(5, 3, 2), 0.5, 0});
    AggiungiModuloAmmesso(db, {campionato, idModulo(3, 4, 3), 0, -1});
    AggiungiModuloAmmesso(db, {campionato, idModulo(4, 4, 2), 0, 0});
    ListaModuliCompetizione(db, campionato, moduli, ammessi);
    EXPECT_EQ(schemi(moduli), QStringList({QStringLiteral("3-4-3"), QStringLiteral("4-4-2"), QStringLiteral("5-3-2")}));
    ASSERT_EQ(ammessi.size(), 3);
    EXPECT_EQ(ammessi[0].IDCompetizione, campionato);
    EXPECT_EQ(ammessi[0].ModifAvv, -1);
    EXPECT_EQ(ammessi[2].Modif, 0.5);
    EXPECT_EQ(ammessi[2].IDModulo, moduli[2].ID);

    cModuloAmmesso letto{campionato, idModulo(5, 3, 2), 9, 9};
    LeggiModuloAmmesso(db, letto);
    EXPECT_EQ(letto.Modif, 0.5);
    EXPECT_EQ(letto.ModifAvv, 0);
    // A formation the competition does not allow leaves the record as it was.
    cModuloAmmesso assente{campionato, idModulo(6, 3, 1), 9, 8};
    LeggiModuloAmmesso(db, assente);
    EXPECT_EQ(assente.Modif, 9);
    EXPECT_EQ(assente.ModifAvv, 8);
    EXPECT_EQ(messaggi(), QStringList());
}

TEST_F(FormationsTest, DeletingRemovesOneRowAndAMissingOneIsNoError)
{
    AggiungiModuloAmmesso(db, {campionato, idModulo(4, 4, 2), 1, 0});
    AggiungiModuloAmmesso(db, {campionato, idModulo(4, 3, 3), 1, 0});
    EliminaModuloAmmesso(db, {campionato, idModulo(4, 4, 2), 0, 0});
    EliminaModuloAmmesso(db, {campionato, idModulo(4, 4, 2), 0, 0});
    EXPECT_EQ(conta(QStringLiteral("ModuloAmmesso")), 1);
    EXPECT_EQ(messaggi(), QStringList());
}

TEST_F(FormationsTest, ARefusedAddIsReportedAndUndoesTheOpenLevel)
{
    AggiungiModuloAmmesso(db, {campionato, idModulo(4, 4, 2), 1, 0});
    struct Caso
    {
        const char *descrizione;
        cModuloAmmesso riga;
    };
    const Caso casi[] = {
        {"allowed twice", {campionato, idModulo(4, 4, 2), 2, 0}},
        {"no such formation", {campionato, 999, 0, 0}},
        {"no such competition", {campionato + 50, idModulo(4, 4, 2), 0, 0}},
    };
    for (const Caso &caso : casi) {
        f.ui.clear();
        db.IniziaTransazione();
        AggiungiModuloAmmesso(db, {campionato, idModulo(3, 4, 3), 0, 0});
        AggiungiModuloAmmesso(db, caso.riga);
        EXPECT_EQ(erroriRiportati(), 1) << caso.descrizione;
        EXPECT_EQ(conta(QStringLiteral("ModuloAmmesso")), 1) << caso.descrizione;
        db.AnnullaTransazione();
    }
}

TEST_F(FormationsTest, AFormationIsFoundByItsNumbers)
{
    cModulo m{77, 1, 1, 1};
    CercaModulo(db, m, 4, 4, 2);
    EXPECT_EQ(m.ID, 9);
    EXPECT_EQ(m.NumDife, 4);
    EXPECT_EQ(m.NumCent, 4);
    EXPECT_EQ(m.NumAtta, 2);

    cModulo assente{77, 1, 1, 1};
    EXPECT_THROW(CercaModulo(db, assente, 2, 4, 4), dao::DaoError);
    EXPECT_EQ(assente.ID, 0);
    EXPECT_EQ(assente.NumDife, 2);
}

TEST_F(FormationsTest, ModifiedFormationsAreCounted)
{
    const qint32 coppa = aggiungi(QStringLiteral("Coppa")).ID;
    const qint32 supercoppa = aggiungi(QStringLiteral("Supercoppa")).ID;
    AggiungiModuloAmmesso(db, {coppa, idModulo(4, 4, 2), 0, 0});
    AggiungiModuloAmmesso(db, {supercoppa, idModulo(4, 4, 2), 0, 0});
    AggiungiModuloAmmesso(db, {supercoppa, idModulo(4, 3, 3), 0, -0.5});
    EXPECT_FALSE(ContaModuliModificati(db, campionato)); // none allowed
    EXPECT_FALSE(ContaModuliModificati(db, coppa));      // all at 0
    EXPECT_TRUE(ContaModuliModificati(db, supercoppa));  // one opponent modifier
}

TEST_F(FormationsTest, AnotherLeagueFilesAllowedFormationsCarryItsIdentifiers)
{
    AggiungiModuloAmmesso(db, {campionato, idModulo(4, 4, 2), 1.5, -1});
    db.ChiudiLegaCorrente();
    FileSeparato altra(f.dataFile(TestLeague().fileLega()));
    QList<cModulo> moduli;
    QList<cModuloAmmesso> ammessi;
    ListaModuliCompetizioneDaDatabase(altra.db(), campionato, moduli, ammessi);
    ASSERT_EQ(ammessi.size(), 1);
    EXPECT_EQ(ammessi[0].IDModulo, 9);
    EXPECT_EQ(ammessi[0].Modif, 1.5);
    EXPECT_EQ(ammessi[0].ModifAvv, -1);
    ListaModuliCompetizioneDaDatabase(altra.db(), -1, moduli, ammessi);
    EXPECT_TRUE(moduli.isEmpty());
}

} // namespace qvr::test
