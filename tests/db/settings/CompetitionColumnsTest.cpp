// The list of the competition rules row's columns (db/settings/CompetitionColumns.cpp) against
// what follows from it: the table of a new league file, in the order of the stored files, and
// an older league file once its opening has upgraded it. Each failure names the place still to
// change (CONTRIBUTING.md, "A column of a league table").
#include "db/records/cCompetizione.h"
#include "db/settings/CompetitionColumns.h"
#include "db/settings/CompetitionRuleByIndex.h"
#include "db/settings/CompetitionRules.h"
#include "tests/db/settings/ColumnListChecks.h"
#include "tests/support/LeagueFactory.h"
#include "tests/support/LeagueFileTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qvr::test {

namespace {

const QString kCompetizione = QStringLiteral("Competizione");

// The columns of Competizione in the order every stored league file has them (an older file
// lacks those from FattoreCampoSupple on): a new column comes after them, where the upgrade
// gives it to older files.
const QStringList kColonneDeiFileSalvati =
    QStringLiteral(
        "ID Nome UsaQuot1 UsaQuot2 UsaQuot3 Predefinita AutoIscrizione UsaTabellino RisVoti2VSV RisVoti3VVSV "
        "RisVoti3VSVSV PuntiPerVittoria NuovaMediaInglese ConvertiPuntiInGol PAzGolFattoP PAzGolFattoD PAzGolFattoC "
        "PAzGolFattoA PAzGolFattoRigP PAzGolFattoRigD PAzGolFattoRigC PAzGolFattoRigA PAzGolPareggio PAzGolVittoria "
        "PAzGolSubito PAzGolSubitoRigore PAzAutogol PAzAssist PAzRigSba PAzRigPar PAzAmm PAzEsp PAzPort0Gol "
        "FattoreCampo VotoDUfficio VotoDUfficioPort NumeroRisUfficio NumeroSostituzioni "
        "MaxExtracomunitariInFormazione GiocInPanchinaP GiocInPanchinaD GiocInPanchinaC GiocInPanchinaA "
        "GiocInPanchinaTotale DSostituisceC DSostituisceA CSostituisceD CSostituisceA ASostituisceD ASostituisceC "
        "RegolaPortiere RegolaDifesa RegolaCentMedia RegolaCentDiffe RegolaDiff4 RegolaDiff4Valore "
        "RegolaDiff4Dirette RegolaDiff10 RegolaDiff10Valore RegolaMin60 RegolaMin60Valore RegolaMin60Delta "
        "UsaSpeciale1 UsaSpeciale2 UsaSpeciale3 NomeSpeciale1 NomeSpeciale2 NomeSpeciale3 VUCentrocampista "
        "FattoreCampoSupple RegolaAttacco RegolaAttaccoArrotonda RegolaDelta3 RegolaDelta3Valore RegolaMin59 "
        "RegolaMin59Valore RegolaMin59Delta RegolaMin59Almeno NonApplicareRegoleSupple RegolaDifesaVU VUDifensore "
        "VotoDufficioTS RegolaDelta3Dirette TuttiRigoristi CalcoloPreciso RegolaPortiereNoRigori "
        "RegolaPortiereAvversario RegolaDelta3Drevani")
        .split(u' ');

// The list's row of a column, its name compared as the engine compares it.
const ColonnaCompetizione *rigaDi(const QString &nome)
{
    for (const ColonnaCompetizione &colonna : ColonneCompetizione())
        if (nome.compare(QLatin1String(colonna.nome), Qt::CaseInsensitive) == 0)
            return &colonna;
    return nullptr;
}

} // namespace

TEST(CompetitionColumns, EveryColumnOfTheListIsInANewLeagueFileWithItsFieldsType)
{
    LeagueFactory f;
    f.createLeague();
    FileForEdits lega(f.dataFile(TestLeague().fileLega()));

    for (const ColonnaCompetizione &colonna : ColonneCompetizione()) {
        const std::optional<dao::Field> campo = campoDellaTabella(lega.db, kCompetizione, colonna.nome);
        if (!campo) {
            ADD_FAILURE() << "the column " << colonna.nome << " of the list is not in the table Competizione of a new "
                          << "league file: CreaTabellaCompetizione (db/schema/LeagueTablesCompetition.cpp) makes the "
                          << "table from ColonneCompetizione(), every row at its place; " << kRicettaColonna;
            continue;
        }
        EXPECT_EQ(campo->Type(), colonne::tipoDellaColonna(colonna))
            << "the column " << colonna.nome << " of a new league file has the engine type " << campo->Type()
            << ", which its field of cCompetizione cannot hold: CreaTabellaCompetizione "
            << "(db/schema/LeagueTablesCompetition.cpp) takes the type from the field's";
    }

    const dao::FieldCollection campi = lega.db.TableDefs()[kCompetizione].Fields();
    for (int i = 0; i < campi.Count(); ++i) {
        const QString nome = campi[i].Name();
        EXPECT_TRUE(rigaDi(nome)) << "the column " << nome.toStdString() << " of a new league file's Competizione "
                                  << "has no row in the list of db/settings/CompetitionColumns.cpp, so no field of "
                                  << "cCompetizione: " << kRicettaColonna;
        if (i < kColonneDeiFileSalvati.size()) {
            EXPECT_EQ(nome, kColonneDeiFileSalvati[i])
                << "a new league file has " << nome.toStdString() << " at place " << i + 1 << " of Competizione, "
                << "where every stored file has " << kColonneDeiFileSalvati[i].toStdString() << ": the places of "
                << "kColonne (db/settings/CompetitionColumns.cpp) up to " << kColonneDeiFileSalvati.size()
                << " are those of the stored files, a new column takes posto(" << kColonneDeiFileSalvati.size() + 1
                << ") and the next, where the opening adds it to older files";
        }
    }
}

TEST(CompetitionColumns, AnOlderLeagueFileOpenedGetsTheLaterColumnsAndReadsWhole)
{
    LeagueFactory f;
    TestLeague conCompetizione;
    conCompetizione.competizioni = {QStringLiteral("Campionato")};
    f.openLeague(conCompetizione).ChiudiLegaCorrente();
    // A file of version 3 without the columns later versions added, those read tolerantly.
    int tolte = 0;
    {
        FileForEdits lega(f.dataFile(TestLeague().fileLega()));
        for (const ColonnaCompetizione &colonna : ColonneCompetizione()) {
            const QString nome = QString::fromLatin1(colonna.nome);
            if (colonna.lettura == campi::Lettura::Tollerante && hasField(lega.db, kCompetizione, nome)) {
                dropField(lega.db, kCompetizione, nome);
                ++tolte;
            }
        }
        lega.db.Execute(QStringLiteral("UPDATE Lega SET Versione=3;"));
    }
    {
        FileForEdits archivio(f.dataFile(TestLeague().fileArchivio()));
        archivio.db.Execute(QStringLiteral("UPDATE Archivio SET Versione=5;"));
    }
    ASSERT_GT(tolte, 0);
    LeagueDb &db = f.openLeague(conCompetizione);
    ASSERT_TRUE(db.legaAperta());
    EXPECT_EQ(f.ui.texts(), QStringList());

    for (const ColonnaCompetizione &colonna : ColonneCompetizione())
        EXPECT_TRUE(hasField(db.leagueHandle(), kCompetizione, QString::fromLatin1(colonna.nome)))
            << "an older league file, which lacks the column " << colonna.nome << ", does not get it when it is "
            << "opened: " << kSenzaVersione << "; " << kRicettaColonna;

    // Every rule of the file's competitions, whole and by index, on the upgraded file.
    dao::Recordset rs =
        db.leagueHandle().OpenRecordset(QStringLiteral("SELECT ID FROM Competizione;"), dao::dbOpenForwardOnly);
    ASSERT_FALSE(rs.Eof());
    for (; !rs.Eof(); rs.MoveNext()) {
        cCompetizione letta;
        letta.ID = rs[0].Value().toInt();
        LeggiCompetizione(db, letta);
        EXPECT_EQ(f.ui.texts(), QStringList()) << "LeggiCompetizione fails on an upgraded league file";
        f.ui.clear();
        AggiornaCompetizione(db, letta);
        EXPECT_EQ(f.ui.texts(), QStringList()) << "AggiornaCompetizione fails on an upgraded league file";
        for (const ColonnaCompetizione &colonna : ColonneCompetizione())
            EXPECT_NO_THROW(GetParametroCompetizione(db, QString::number(letta.ID), colonna.indice)) << colonna.nome;
    }
    rs.Close();
}

} // namespace qvr::test
