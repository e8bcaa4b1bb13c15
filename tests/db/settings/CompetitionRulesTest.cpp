// The competition rules record read, updated and added whole.
#include "db/records/cCompetizione.h"
#include "db/settings/CompetitionRules.h"
#include "tests/db/settings/SettingsFixture.h"

namespace qvr::test {

using CompetitionRulesTest = SettingsTest;

// Both writers go through the same reader: an add with variant 0, then an update with variant 1 on
// the same row. A column left out of either statement shows as a difference wherever its value is
// not the one the row would hold anyway.
TEST_F(CompetitionRulesTest, EveryFieldAddedOrUpdatedComesBackUnchanged)
{
    cCompetizione aggiunta = aggiungi(competizioneCompleta(0));
    cCompetizione letta;
    letta.ID = aggiunta.ID;
    LeggiCompetizione(db, letta);
    expectUguali(aggiunta, letta);

    cCompetizione aggiornata = competizioneCompleta(1);
    // The ID picks the row to update, so the second variant has to take over the one given by the
    // add.
    aggiornata.ID = aggiunta.ID;
    AggiornaCompetizione(db, aggiornata);
    EXPECT_EQ(aggiornata.ID, aggiunta.ID);
    // Starts again from an empty record. Otherwise a field the second read skipped would still
    // hold the value of the first read.
    letta = cCompetizione{};
    letta.ID = aggiunta.ID;
    LeggiCompetizione(db, letta);
    expectUguali(aggiornata, letta);
    EXPECT_EQ(messaggi(), QStringList());
}

TEST_F(CompetitionRulesTest, AnAddUsesTheRecordsValuesNotTheTablesDefaults)
{
    // Apart from the name and UsaTabellino the record keeps its initial values, and these must
    // reach the row as they are.
    cCompetizione coppa;
    coppa.Nome = QStringLiteral("Coppa");
    coppa.UsaTabellino = 4;
    const cCompetizione c = aggiungi(coppa);
    const cCompetizione seconda = aggiungi(QStringLiteral("Supercoppa"));
    EXPECT_NE(c.ID, seconda.ID);
    // The table's own default for UsaTabellino is 1: the record's 4 is stored instead.
    EXPECT_EQ(valore(QStringLiteral("SELECT UsaTabellino FROM Competizione WHERE ID=%1").arg(c.ID)).toInt(), 4);
    // The special names were left empty in the record, and an empty special name is stored as
    // Null, not as an empty text.
    EXPECT_EQ(conta(QStringLiteral("Competizione"),
                    QStringLiteral("ID=%1 AND NomeSpeciale1 Is Null AND NomeSpeciale2 Is Null AND NomeSpeciale3 Is Null")
                        .arg(c.ID)),
              1);
    cCompetizione letta;
    letta.ID = c.ID;
    LeggiCompetizione(db, letta);
    expectUguali(c, letta);
}

// The table is empty here, so 77 matches nothing. The read must leave the record as it was, with
// no error and no field reset, and the update must not turn into an add.
TEST_F(CompetitionRulesTest, AnIdentifierThatMatchesNoRowChangesNothing)
{
    cCompetizione letta;
    letta.ID = 77;
    LeggiCompetizione(db, letta);
    cCompetizione attesa;
    attesa.ID = 77;
    expectUguali(attesa, letta);

    cCompetizione scritta = competizioneCompleta();
    scritta.ID = 77;
    AggiornaCompetizione(db, scritta);
    // Still no row after the update: a caller that wants a new competition has to add it.
    EXPECT_EQ(conta(QStringLiteral("Competizione")), 0);
    EXPECT_EQ(messaggi(), QStringList());
}

TEST_F(CompetitionRulesTest, SpecialNamesOfBlanksAreStoredAsNullAndOtherBlanksKept)
{
    cCompetizione c = competizioneCompleta();
    // Three blanks and an empty string both end as Null, while the blanks around "Bonus" are kept:
    // the text is tested for being blank but is not trimmed when stored.
    c.NomeSpeciale1 = QStringLiteral("   ");
    c.NomeSpeciale2 = QString();
    c.NomeSpeciale3 = QStringLiteral("  Bonus  ");
    c = aggiungi(c);
    EXPECT_EQ(conta(QStringLiteral("Competizione"), QStringLiteral("NomeSpeciale1 Is Null AND NomeSpeciale2 Is Null")), 1);
    cCompetizione letta;
    letta.ID = c.ID;
    LeggiCompetizione(db, letta);
    // Null comes back as an empty string. Qt compares a null and an empty QString as equal, so
    // this check does not tell them apart.
    EXPECT_EQ(letta.NomeSpeciale1, QString());
    EXPECT_EQ(letta.NomeSpeciale2, QString());
    EXPECT_EQ(letta.NomeSpeciale3, QStringLiteral("  Bonus  "));
}

TEST_F(CompetitionRulesTest, NullsInTheDefaultedColumnsGiveTheFieldTable)
{
    const cCompetizione c = aggiungi(competizioneCompleta());
    struct Caso
    {
        const char *colonna;
        // A pointer to member, so that one loop can check the fields through letta.*campo. It can
        // point to double fields only.
        double cCompetizione::*campo;
        double valore;
    };
    // Substitutes of the whole-record reader. For VotoDufficioTS and VUCentrocampista they differ
    // from the by-index reader, which gives 4 and Null where this one gives 2 and 5.
    const Caso casi[] = {
        {"FattoreCampoSupple", &cCompetizione::FattoreCampoSupple, 2},
        {"VUDifensore", &cCompetizione::VUDifensore, 5},
        {"VUCentrocampista", &cCompetizione::VUCentrocampista, 5},
        {"VotoDufficioTS", &cCompetizione::VotoDufficioTS, 2},
        {"RegolaDelta3Valore", &cCompetizione::RegolaDelta3Valore, 3},
        {"RegolaMin59Valore", &cCompetizione::RegolaMin59Valore, 59},
        {"RegolaMin59Delta", &cCompetizione::RegolaMin59Delta, 3},
        {"RegolaMin59Almeno", &cCompetizione::RegolaMin59Almeno, 59},
    };
    // Collects eleven assignments, three names and the eight columns of casi, into a single
    // UPDATE. It has no WHERE because the table holds one row.
    QStringList nulli{QStringLiteral("NomeSpeciale1 = Null"), QStringLiteral("NomeSpeciale2 = Null"),
                      QStringLiteral("NomeSpeciale3 = Null")};
    for (const Caso &caso : casi)
        nulli << QString::fromLatin1(caso.colonna) + QStringLiteral(" = Null");
    sql(QStringLiteral("UPDATE Competizione SET ") + nulli.join(QStringLiteral(", ")));

    // The record is filled beforehand, so a Null that merely left its field untouched would show
    // up as the old value instead of the substitute.
    cCompetizione letta = competizioneCompleta(1);
    letta.ID = c.ID;
    LeggiCompetizione(db, letta);
    for (const Caso &caso : casi)
        EXPECT_EQ(letta.*caso.campo, caso.valore) << caso.colonna;
    EXPECT_EQ(letta.NomeSpeciale1, QString());
    EXPECT_EQ(letta.NomeSpeciale3, QString());
    // A column not set to Null still gives what the row holds.
    EXPECT_EQ(letta.RegolaDiff10Valore, c.RegolaDiff10Valore);
    EXPECT_EQ(messaggi(), QStringList());
}

TEST_F(CompetitionRulesTest, AnOlderFileWithoutTheLaterColumnsReadsTheirDefaults)
{
    const cCompetizione c = aggiungi(competizioneCompleta());
    // The nineteen columns the reader can do without, the same that have the numbers 69 to 87 in
    // the by-index numbering. A column outside this list, such as NomeSpeciale1, makes the read
    // fail when it is missing.
    const QStringList tolleranti = {
        QStringLiteral("FattoreCampoSupple"), QStringLiteral("RegolaAttacco"), QStringLiteral("RegolaAttaccoArrotonda"),
        QStringLiteral("RegolaDelta3"), QStringLiteral("RegolaDelta3Valore"), QStringLiteral("RegolaMin59"),
        QStringLiteral("RegolaMin59Valore"), QStringLiteral("RegolaMin59Delta"), QStringLiteral("RegolaMin59Almeno"),
        QStringLiteral("NonApplicareRegoleSupple"), QStringLiteral("RegolaDifesaVU"), QStringLiteral("VUDifensore"),
        QStringLiteral("VotoDufficioTS"), QStringLiteral("RegolaDelta3Dirette"), QStringLiteral("TuttiRigoristi"),
        QStringLiteral("CalcoloPreciso"), QStringLiteral("RegolaPortiereNoRigori"),
        QStringLiteral("RegolaPortiereAvversario"), QStringLiteral("RegolaDelta3Drevani"),
    };
    for (const QString &colonna : tolleranti)
        togliColonna(QStringLiteral("Competizione"), colonna);

    cCompetizione letta = competizioneCompleta(1);
    letta.ID = c.ID;
    LeggiCompetizione(db, letta);
    // Starts from the stored record, so the fields not replaced below must still come from the row
    // although other columns are gone.
    cCompetizione attesa = c;
    attesa.FattoreCampoSupple = 2;
    attesa.VUDifensore = 5;
    attesa.VotoDufficioTS = 2;
    attesa.RegolaDelta3Valore = 3;
    attesa.RegolaMin59Valore = 59;
    attesa.RegolaMin59Delta = 3;
    attesa.RegolaMin59Almeno = 59;
    // The one yes/no column of the list that reads as true when missing; the other eleven read as
    // false.
    attesa.CalcoloPreciso = true;
    attesa.RegolaAttacco = attesa.RegolaAttaccoArrotonda = attesa.RegolaDelta3 = attesa.RegolaMin59 = false;
    // RegolaDelta3Dirette is false here, while the by-index reader has true as its substitute for
    // Null: the two tables of defaults must not be merged.
    attesa.NonApplicareRegoleSupple = attesa.RegolaDifesaVU = attesa.RegolaDelta3Dirette = false;
    attesa.TuttiRigoristi = attesa.RegolaPortiereNoRigori = attesa.RegolaPortiereAvversario = false;
    attesa.RegolaDelta3Drevani = false;
    expectUguali(attesa, letta);
    EXPECT_EQ(messaggi(), QStringList());
}

TEST_F(CompetitionRulesTest, AMissingColumnThatMustBeThereIsReportedAndStopsTheRead)
{
    const cCompetizione c = aggiungi(competizioneCompleta());
    togliColonna(QStringLiteral("Competizione"), QStringLiteral("NomeSpeciale1"));
    db.IniziaTransazione();
    // An unrelated change inside the open transaction, there to show what the failing read does to
    // the caller's pending work.
    sql(QStringLiteral("UPDATE Lega SET CreditiIniziali = 999"));
    cCompetizione letta;
    letta.ID = c.ID;
    LeggiCompetizione(db, letta);
    EXPECT_EQ(erroriRiportati(), 1);
    // Back to 250 before the transaction is cancelled below: the failed read has already undone
    // it, so a caller loses what it wrote earlier in that transaction. The error is reported to
    // the user and does not reach the caller as an exception.
    EXPECT_EQ(valore(QStringLiteral("SELECT CreditiIniziali FROM Lega")).toInt(), 250);
    db.AnnullaTransazione();
    // Read up to the special names, nothing after them.
    EXPECT_EQ(letta.UsaSpeciale3, c.UsaSpeciale3);
    EXPECT_EQ(letta.RegolaMin59Almeno, c.RegolaMin59Almeno);
    EXPECT_EQ(letta.NomeSpeciale2, QString());
    // The zeros are the initial values of the record. Not even the substitutes 5 and 2 are given,
    // so after a reported error the record is partly filled and must not be used as a set of
    // rules.
    EXPECT_EQ(letta.VUCentrocampista, 0);
    EXPECT_EQ(letta.VotoDufficioTS, 0);
}

TEST_F(CompetitionRulesTest, ANameTheTableRefusesIsReportedAndNothingIsStored)
{
    const cCompetizione esistente = aggiungi(competizioneCompleta());
    struct Caso
    {
        const char *descrizione;
        QString nome;
        QString speciale;
    };
    // Each case breaks the rule of one column and leaves the other name valid, so the refusal can
    // be traced to that column.
    const Caso casi[] = {
        {"empty name", QString(), QStringLiteral("ok")},
        {"name of 101 characters", QString(101, u'n'), QStringLiteral("ok")},
        {"special name of 41 characters", QStringLiteral("Coppa"), QString(41, u's')},
    };
    for (const Caso &caso : casi) {
        f.ui.clear();
        cCompetizione c = competizioneCompleta(1);
        c.Nome = caso.nome;
        c.NomeSpeciale2 = caso.speciale;
        AggiungiCompetizione(db, c);
        EXPECT_EQ(erroriRiportati(), 1) << caso.descrizione;
        EXPECT_EQ(conta(QStringLiteral("Competizione")), 1) << caso.descrizione;

        // Cleared so that the count of 1 below belongs to the update alone and not to the add
        // before it.
        f.ui.clear();
        c.ID = esistente.ID;
        AggiornaCompetizione(db, c);
        EXPECT_EQ(erroriRiportati(), 1) << caso.descrizione;
        cCompetizione letta;
        letta.ID = esistente.ID;
        LeggiCompetizione(db, letta);
        // The refused record differs from the stored one in more than its name. The whole record
        // is compared because a refused update must not leave some of the columns written.
        expectUguali(esistente, letta);
    }
}

} // namespace qvr::test
