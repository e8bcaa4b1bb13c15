// Custom team fields: keys handed back, blank names stored as Null, the per-team value list
// that always matches the field list, and the joined list by team and field order.
#include "db/site/CustomFields.h"
#include "tests/db/settings/SettingsFixture.h"

namespace qvr::test {

// Both helpers return the record as it stands after the add, so a test can use the key it was
// given. A failed add marks the test as failed but does not stop it.
class CustomFieldsTest : public SettingsTest
{
protected:
    cCampo campo(const QString &nome, qint16 ordine)
    {
        cCampo c;
        c.Nome = nome;
        c.Ordine = ordine;
        EXPECT_TRUE(AggiungiCampo(db, c));
        return c;
    }
    cCampoValore aggiungiValore(qint32 idCampo, qint32 squadra, const QString &testo)
    {
        cCampoValore v;
        v.IDCampo = idCampo;
        v.IDSquadra = squadra;
        v.Valore = testo;
        EXPECT_TRUE(AggiungiCampoValore(db, v));
        return v;
    }
};

TEST_F(CustomFieldsTest, AddsHandBackKeysAndBlankNamesReadEmpty)
{
    // A name of blanks only, next to one with blanks around it: the first has to end as Null in
    // the file, the second as "Stadio".
    const cCampo a = campo(QStringLiteral("   "), 1);
    const cCampo b = campo(QStringLiteral("  Stadio "), 2);
    EXPECT_NE(a.ID, b.ID);
    const qint32 v1 = aggiungiValore(b.ID, 4, QStringLiteral("y")).ID;
    // An empty value still gets a row and a key of its own.
    const qint32 v2 = aggiungiValore(b.ID, 5, {}).ID;
    EXPECT_GT(v1, 0);
    EXPECT_NE(v1, v2);

    cCampo letto;
    letto.ID = a.ID;
    // Filled beforehand, so an empty name after the read shows that the Null replaced it.
    letto.Nome = QStringLiteral("prima");
    ASSERT_TRUE(LeggiCampo(db, letto));
    EXPECT_TRUE(letto.Nome.isEmpty());
    // The record shows an empty name for a Null and for an empty text alike, so the column itself
    // is queried.
    EXPECT_TRUE(valore(QStringLiteral("SELECT Nome FROM Campo WHERE ID=") + QString::number(a.ID)).isNull());
    letto.ID = b.ID;
    LeggiCampo(db, letto);
    EXPECT_EQ(letto.Nome, QStringLiteral("Stadio"));

    // Updating a key that has no row returns true, adds nothing (the count stays at the two fields
    // above) and shows no error box.
    cCampo assente;
    assente.ID = 999;
    EXPECT_TRUE(AggiornaCampo(db, assente));
    cCampoValore valoreAssente;
    valoreAssente.ID = 999;
    EXPECT_TRUE(AggiornaCampoValore(db, valoreAssente));
    EXPECT_EQ(conta(QStringLiteral("Campo")), 2);
    EXPECT_EQ(erroriRiportati(), 0);
}

TEST_F(CustomFieldsTest, TeamValuesFollowTheFieldListAndOutliveTheirField)
{
    // Starts with one element, so an empty result shows that the call clears the list when there
    // are no fields.
    QList<cCampoValore> valori{cCampoValore{}};
    CercaValoreCampo(db, 3, valori);
    EXPECT_TRUE(valori.isEmpty());

    const cCampo primo = campo(QStringLiteral("Primo"), 1);
    const cCampo secondo = campo(QStringLiteral("Secondo"), 2);
    const cCampo terzo = campo(QStringLiteral("Terzo"), 3);
    // Only the middle field has a value for team 3. The list still gets three entries in field
    // order, and those without a row have ID 0.
    aggiungiValore(secondo.ID, 3, QStringLiteral("valore"));
    CercaValoreCampo(db, 3, valori);
    ASSERT_EQ(valori.size(), 3);
    EXPECT_EQ(valori[0].ID, 0);
    EXPECT_EQ(valori[1].Valore, QStringLiteral("valore"));
    EXPECT_EQ(valori[2].ID, 0);

    // Deleting the field leaves its value row in the table. The per-team list drops to two entries
    // because it follows the fields, and the joined list leaves the orphan row out.
    EliminaCampo(db, secondo);
    EXPECT_EQ(conta(QStringLiteral("CampoValore")), 1);
    CercaValoreCampo(db, 3, valori);
    EXPECT_EQ(valori.size(), 2);
    QList<cCampo> campi;
    ListaCampiValori(db, campi, valori);
    EXPECT_TRUE(valori.isEmpty());
    // The orphan row can still be removed by its field's key, and the call for a field without
    // values does no harm.
    EliminaValoriCampo(db, secondo.ID);
    EliminaValoriCampo(db, terzo.ID);
    EXPECT_EQ(conta(QStringLiteral("CampoValore")), 0);
    Q_UNUSED(primo);
}

TEST_F(CustomFieldsTest, JoinedListByTeamThenFieldOrder)
{
    // Fields and values are added against the expected order, team 7 before 3 and order 2 before
    // 1, so neither keys nor insertion order could give the right result by chance.
    const cCampo dopo = campo(QStringLiteral("Dopo"), 2);
    const cCampo prima = campo(QStringLiteral("Prima"), 1);
    aggiungiValore(dopo.ID, 7, QStringLiteral("7b"));
    aggiungiValore(prima.ID, 7, QStringLiteral("7a"));
    aggiungiValore(dopo.ID, 3, QStringLiteral("3b"));
    aggiungiValore(prima.ID, 3, QStringLiteral("3a"));
    QList<cCampo> campi;
    QList<cCampoValore> valori;
    ListaCampiValori(db, campi, valori);
    ASSERT_EQ(valori.size(), 4);
    QStringList testi;
    for (qsizetype i = 0; i < valori.size(); ++i) {
        testi << valori[i].Valore;
        // The two lists run in parallel: the field at an index belongs to the value at that index.
        EXPECT_EQ(campi[i].ID, valori[i].IDCampo);
    }
    EXPECT_EQ(testi, (QStringList{"3a", "3b", "7a", "7b"}));
}

} // namespace qvr::test
