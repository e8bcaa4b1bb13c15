// The roll of honour: keys handed back by the adds, trimmed names, the placing key, what the
// deletes keep and remove, and which placings the lists leave out.
#include "db/honours/RollOfHonour.h"
#include "db/records/cCompetizione.h"
#include "tests/db/settings/SettingsFixture.h"

namespace qvr::test {

namespace {

// Builds a placing in memory and stores nothing. The president and the note carry outer spaces on
// purpose: a read that gives back "Rossi" and "nota" proves both that the store trimmed them and
// that the read overwrote the field.
cAlboPosizione posizione(qint32 comp, qint32 squadra, qint16 anno, qint16 stagione, qint16 pos = 1)
{
    cAlboPosizione p;
    p.IDCompetizione = comp;
    p.IDFantasquadra = squadra;
    p.Anno = anno;
    p.Stagione = stagione;
    p.Posizione = pos;
    p.Punti = 41.5;
    p.Presidente = QStringLiteral("  Rossi ");
    p.Note = QStringLiteral(" nota ");
    return p;
}

} // namespace

class RollOfHonourTest : public SettingsTest
{
protected:
    // Stores an honours competition and returns it with the key the add wrote into it, so callers
    // can use its ID for placings. attuale is the ID of the linked competition, with 0 for no
    // link. The check is an EXPECT because an ASSERT can't be used in a function that returns a
    // value.
    cAlboCompetizione competizione(const QString &nome, qint32 attuale = 0)
    {
        cAlboCompetizione c;
        c.Nome = nome;
        c.IDAttuale = attuale;
        c.IniziataNel = 2006;
        EXPECT_TRUE(AggiungiAlboCompetizione(db, c));
        return c;
    }
    cAlboFantasquadra squadra(const QString &nome, qint32 attuale = 0)
    {
        cAlboFantasquadra s;
        s.Nome = nome;
        s.IDAttuale = attuale;
        EXPECT_TRUE(AggiungiAlboFantasquadra(db, s));
        return s;
    }
};

TEST_F(RollOfHonourTest, AddsHandBackNewKeysAndNamesAreStoredTrimmed)
{
    cAlboCompetizione c;
    c.Nome = QStringLiteral("  Campionato  ");
    ASSERT_TRUE(AggiungiAlboCompetizione(db, c));
    // Copied now because the second add takes the same record and overwrites its ID. That add also
    // shows that a key already set in the record is ignored and that two entries may share a name.
    const qint32 primo = c.ID;
    ASSERT_TRUE(AggiungiAlboCompetizione(db, c));
    EXPECT_NE(c.ID, primo);
    EXPECT_GT(primo, 0);

    // Only the key is filled in, so the name compared below can come only from the table.
    cAlboCompetizione letto;
    letto.ID = primo;
    ASSERT_TRUE(LeggiAlboCompetizione(db, letto));
    EXPECT_EQ(letto.Nome, QStringLiteral("Campionato"));
    EXPECT_EQ(conta(QStringLiteral("AlboCompetizione")), 2);

    // The update trims as the add does, so " Coppa " is stored as "Coppa".
    letto.Nome = QStringLiteral(" Coppa ");
    ASSERT_TRUE(AggiornaAlboCompetizione(db, letto));
    cAlboCompetizione riletto;
    riletto.ID = primo;
    LeggiAlboCompetizione(db, riletto);
    EXPECT_EQ(riletto.Nome, QStringLiteral("Coppa"));
}

TEST_F(RollOfHonourTest, MissingKeysLeaveRecordsAndTablesAsTheyWere)
{
    cAlboCompetizione c;
    c.ID = 999;
    c.Nome = QStringLiteral("immutato");
    // True here means that no error occurred, not that a row was found. A caller that needs to
    // know whether the key exists must look at the fields, which keep their former values.
    EXPECT_TRUE(LeggiAlboCompetizione(db, c));
    EXPECT_EQ(c.Nome, QStringLiteral("immutato"));

    cAlboFantasquadra s;
    s.ID = 999;
    // An update of an unknown key succeeds without inserting a row, hence the count of 0.
    EXPECT_TRUE(AggiornaAlboFantasquadra(db, s));
    EXPECT_EQ(conta(QStringLiteral("AlboFantasquadra")), 0);

    cAlboPosizione p = posizione(1, 2, 2010, 1);
    p.Note = QStringLiteral("immutato");
    EXPECT_TRUE(LeggiAlboPosizione(db, p));
    EXPECT_EQ(p.Note, QStringLiteral("immutato"));
    EXPECT_TRUE(EliminaAlboPosizione(db, p));
    EXPECT_EQ(erroriRiportati(), 0);
}

TEST_F(RollOfHonourTest, PlacingKeyAllowsOtherSeasonsAndRefusesDuplicates)
{
    // Neither competition 1 nor squad 2 has been added, and the placing is still accepted:
    // placings don't require their entries to exist. The later tests rely on this to store
    // orphans.
    ASSERT_TRUE(AggiungiAlboPosizione(db, posizione(1, 2, 2010, 1)));
    ASSERT_TRUE(AggiungiAlboPosizione(db, posizione(1, 2, 2010, 2)));
    // Competition, squad, year and season together repeat the row above, so the add returns false
    // and reports one error. The row before it differed in season alone and was accepted.
    EXPECT_FALSE(AggiungiAlboPosizione(db, posizione(1, 2, 2010, 2)));
    EXPECT_EQ(erroriRiportati(), 1);

    // The record starts with the right key but other values: points 0, an empty note and an
    // untrimmed president. Each expectation below therefore fails if the read leaves its field
    // alone.
    cAlboPosizione letta = posizione(1, 2, 2010, 1);
    letta.Punti = 0;
    letta.Note.clear();
    ASSERT_TRUE(LeggiAlboPosizione(db, letta));
    EXPECT_EQ(letta.Note, QStringLiteral("nota"));
    EXPECT_EQ(letta.Presidente, QStringLiteral("Rossi"));
    EXPECT_DOUBLE_EQ(letta.Punti, 41.5);
}

TEST_F(RollOfHonourTest, DeletesKeepOrRemoveThePlacingsAsNamed)
{
    const cAlboCompetizione campionato = competizione(QStringLiteral("Campionato"));
    const cAlboCompetizione coppa = competizione(QStringLiteral("Coppa"));
    const cAlboFantasquadra aquile = squadra(QStringLiteral("Aquile"));
    AggiungiAlboPosizione(db, posizione(campionato.ID, aquile.ID, 2010, 1));
    AggiungiAlboPosizione(db, posizione(campionato.ID, aquile.ID, 2010, 2));
    AggiungiAlboPosizione(db, posizione(campionato.ID, aquile.ID, 2011, 1));
    AggiungiAlboPosizione(db, posizione(coppa.ID, aquile.ID, 2010, 1));

    // Removes both 2010 seasons of the championship. Its 2011 placing and the cup's 2010 one stay,
    // so 2 of the 4 rows remain.
    EliminaAlboPosizioniAnno(db, campionato.ID, 2010);
    EXPECT_EQ(conta(QStringLiteral("AlboPosizione")), 2);

    // Deletes the cup's entry but keeps its placing, so the table still has 2 rows. The complete
    // list needs the entry and shows only the championship's 2011 row.
    EliminaAlboCompetizione(db, coppa);
    EXPECT_EQ(conta(QStringLiteral("AlboPosizione")), 2);
    QList<AlboRigaCompleta> completo;
    ListaAlboCompleto(db, completo);
    ASSERT_EQ(completo.size(), 1);
    EXPECT_EQ(completo[0].Anno, 2011);

    EliminaAlboCompetizioneConPosizioni(db, campionato.ID);
    // Counted by competition because the cup's orphan placing is not part of this delete and would
    // show up in a count of the whole table.
    EXPECT_EQ(conta(QStringLiteral("AlboPosizione"), QStringLiteral("IDCompetizione=") + QString::number(campionato.ID)),
              0);
}

TEST_F(RollOfHonourTest, ListsLeaveOutPlacingsWithoutEntriesAndJoinTheLinkedNames)
{
    const qint32 idComp = aggiungi(QStringLiteral("Serie Fanta")).ID;
    const cAlboCompetizione collegata = competizione(QStringLiteral(" Serie "), idComp);
    const cAlboCompetizione scollegata = competizione(QStringLiteral("Vecchia"), 0);
    // No competition has this ID, which gives a link whose target can't be found, as distinct from
    // the 0 of an entry with no link.
    const cAlboCompetizione perduta = competizione(QStringLiteral("Perduta"), 987654);
    const cAlboFantasquadra zeta = squadra(QStringLiteral("Zeta"));
    const cAlboFantasquadra alfa = squadra(QStringLiteral("Alfa"));
    AggiungiAlboPosizione(db, posizione(collegata.ID, zeta.ID, 2010, 1));
    AggiungiAlboPosizione(db, posizione(scollegata.ID, alfa.ID, 2009, 1));
    AggiungiAlboPosizione(db, posizione(perduta.ID, alfa.ID, 2008, 1));
    // Squad 0 has no entry, so of the four stored placings the lists below show three. The key
    // doesn't clash with the first placing because the squad differs.
    AggiungiAlboPosizione(db, posizione(collegata.ID, 0, 2010, 1));

    QList<cAlboPosizione> posizioni;
    ListaAlboPosizioni(db, posizioni);
    ASSERT_EQ(posizioni.size(), 3);
    // The 2008 placing was added third, so its place at the front comes from the list's order and
    // not from insertion.
    EXPECT_EQ(posizioni[0].Anno, 2008);
    EXPECT_EQ(posizioni[0].Note, QStringLiteral("nota"));

    QList<AlboRigaCompleta> righe;
    // With true as the last argument the rows come by squad name: the two of Alfa first, then
    // Zeta, although Zeta was added first.
    ListaAlboCompleto(db, righe, true);
    ASSERT_EQ(righe.size(), 3);
    EXPECT_EQ(righe[0].NomeFantasq, QStringLiteral("Alfa"));
    EXPECT_EQ(righe[2].NomeFantasq, QStringLiteral("Zeta"));
    EXPECT_EQ(righe[2].NomeComp, QStringLiteral("Serie"));
    EXPECT_EQ(righe[2].IDCompAttuale, idComp);
    EXPECT_EQ(righe[2].NomeCompAttuale, QStringLiteral("Serie Fanta"));
    // Both Alfa rows share a squad name and their order is not fixed here, so they are found by
    // competition name. A missing linked competition must not drop the row: its name is empty
    // while the stored ID, 0 or 987654, is kept.
    for (const AlboRigaCompleta &r : righe) {
        if (r.NomeComp == QStringLiteral("Vecchia")) {
            EXPECT_EQ(r.IDCompAttuale, 0);
            EXPECT_TRUE(r.NomeCompAttuale.isEmpty());
        }
        if (r.NomeComp == QStringLiteral("Perduta")) {
            EXPECT_EQ(r.IDCompAttuale, 987654);
            EXPECT_TRUE(r.NomeCompAttuale.isEmpty());
        }
    }

    QList<qint16> anni;
    ListaAnniAlbo(db, anni);
    // Two placings are stored for 2010, season 1, yet the year and the season pair are each listed
    // once.
    EXPECT_EQ(anni, (QList<qint16>{2008, 2009, 2010}));
    QList<AlboAnnoStagione> stagioni;
    ListaStagioniAlbo(db, stagioni);
    EXPECT_EQ(stagioni.size(), 3);

    QList<cAlboCompetizione> competizioni;
    ListaAlboCompetizioni(db, competizioni);
    ASSERT_EQ(competizioni.size(), 3);
    EXPECT_EQ(competizioni[0].Nome, QStringLiteral("Perduta"));
    // This variant takes the database handle instead of the LeagueDb. The list still holds three
    // entries from the call before, so a size of 3 also shows that it is replaced and not appended
    // to.
    ListaAlboCompetizioniTutte(db.leagueHandle(), competizioni);
    EXPECT_EQ(competizioni.size(), 3);
}

TEST_F(RollOfHonourTest, EmptyTablesGiveEmptyLists)
{
    // Each list starts with one element, so an empty result proves that the call clears it even
    // when no row is found.
    QList<cAlboCompetizione> c{cAlboCompetizione{}};
    QList<AlboRigaCompleta> r{AlboRigaCompleta{}};
    QList<qint16> a{1};
    ListaAlboCompetizioni(db, c);
    ListaAlboCompleto(db, r);
    ListaAnniAlbo(db, a);
    EXPECT_TRUE(c.isEmpty());
    EXPECT_TRUE(r.isEmpty());
    EXPECT_TRUE(a.isEmpty());
}

} // namespace qvr::test
