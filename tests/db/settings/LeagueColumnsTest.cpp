// The list of the league settings row's columns (db/settings/LeagueColumns.cpp) against what
// follows from it: the table of a new league file and the row it is written with, and an older
// league file once its opening has upgraded it. Each failure names the place still to change:
// these are the checks a new column meets first once the tree builds (CONTRIBUTING.md, "A column
// of a league table").
#include "common/VersioneProgramma.h"
#include "db/core/SeparateFile.h"
#include "db/opening/NewLeague.h"
#include "db/records/cFantasquadra.h"
#include "db/records/cLega.h"
#include "db/settings/LeagueColumns.h"
#include "db/settings/LeagueSettingByIndex.h"
#include "db/settings/LeagueSettings.h"
#include "tests/db/settings/ColumnListChecks.h"
#include "tests/db/settings/SettingsFixture.h"
#include "tests/support/LeagueFactory.h"
#include "tests/support/LeagueFileTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace qvr::test {

namespace {

const QString kLega = QStringLiteral("Lega");

// The columns of Lega in the order every stored league file has them (an older file lacks the
// later ones): a new column comes after them, where the upgrade gives it to older files.
const QStringList kColonneDeiFileSalvati =
    QStringLiteral(
        "Nome Stagione AnnoArchivio NomeArchivio Versione RoseLibere GiocatoriInRosaP GiocatoriInRosaD "
        "GiocatoriInRosaC GiocatoriInRosaA PossibileAggiungereSquadre NumeroSquadre MaxExtracomunitari "
        "ObbligaSvincolo CostoAcquistoP CostoAcquistoD CostoAcquistoC CostoAcquistoA CostoInfortunatoP "
        "CostoInfortunatoD CostoInfortunatoC CostoInfortunatoA CostoPrestitoP CostoPrestitoD CostoPrestitoC "
        "CostoPrestitoA GiocatoriDuplicati RecuperaCrediti PercentualeRecupero GestioneEconomicaStileGazzetta "
        "CreditiIniziali CreditiTotali UnitaMinimaCrediti UnGiocatoreCosto0 UtilizzaTutti6 Approssima "
        "RecuperaCreditiTutti PercentualeRecuperoTutti LINoPrestito ArrotondaPerEccesso "
        "PercentualeRecuperoEstero PercentualeRecuperoEliminata IDLega VincoloML VincoloData")
        .split(u' ');

// The list's row of a column, its name compared as the engine compares it.
const ColonnaLega *rigaDi(const QString &nome)
{
    for (const ColonnaLega &colonna : ColonneLega())
        if (nome.compare(QLatin1String(colonna.nome), Qt::CaseInsensitive) == 0)
            return &colonna;
    return nullptr;
}

} // namespace

TEST(LeagueColumns, EveryColumnOfTheListIsInANewLeagueFileAfterThoseOfTheStoredFiles)
{
    LeagueFactory f;
    f.createLeague();
    FileForEdits lega(f.dataFile(TestLeague().fileLega()));

    for (const ColonnaLega &colonna : ColonneLega()) {
        const std::optional<dao::Field> campo = campoDellaTabella(lega.db, kLega, colonna.nome);
        if (!campo) {
            ADD_FAILURE() << "the column " << colonna.nome << " of the list is not in the table Lega of a new league "
                          << "file: CreaTabellaLega (db/schema/LeagueTablesSettings.cpp) makes the table from "
                          << "ColonneLega(), every row at its place; " << kRicettaColonna;
            continue;
        }
        EXPECT_EQ(campo->Type(), colonne::tipoDellaColonna(colonna))
            << "the column " << colonna.nome << " of a new league file has the engine type " << campo->Type()
            << ", which its field of cLega cannot hold: CreaTabellaLega (db/schema/LeagueTablesSettings.cpp) "
            << "takes the type from the field's";
    }

    const dao::FieldCollection campi = lega.db.TableDefs()[kLega].Fields();
    for (int i = 0; i < campi.Count(); ++i) {
        const QString nome = campi[i].Name();
        EXPECT_TRUE(rigaDi(nome)) << "the column " << nome.toStdString() << " of a new league file's Lega has no row "
                                  << "in the list of db/settings/LeagueColumns.cpp, so no field of cLega: "
                                  << kRicettaColonna;
        if (i < kColonneDeiFileSalvati.size()) {
            EXPECT_EQ(nome, kColonneDeiFileSalvati[i])
                << "a new league file has " << nome.toStdString() << " at place " << i + 1 << " of Lega, where "
                << "every stored file has " << kColonneDeiFileSalvati[i].toStdString() << ": the places of "
                << "kColonne (db/settings/LeagueColumns.cpp) up to " << kColonneDeiFileSalvati.size() << " are those "
                << "of the stored files, a new column takes posto(" << kColonneDeiFileSalvati.size() + 1
                << ") and the next, where the opening adds it to older files";
        }
    }
}

// What the settings window gives a new league is what its file holds, every column of it.
TEST(LeagueColumns, ANewLeagueFileHoldsEveryColumnOfTheRecordItIsMadeFrom)
{
    LeagueFactory f;
    const TestLeague lega;
    const cLega impostazioni = legaCompleta(lega.impostazioni());
    ASSERT_TRUE(CreaNuovaLega(f.db, lega.fileLega(), lega.fileArchivio(), impostazioni, {}));

    FileSeparato file(f.dataFile(lega.fileLega()));
    for (const ColonnaLega &colonna : ColonneLega()) {
        // IDLega stays 0 until the league's first opening draws one.
        const ValoreVariant scritto =
            qstrcmp(colonna.nome, "IDLega") == 0
                ? ValoreVariant::lungo(0)
                : std::visit([&](auto membro) { return atteso(impostazioni.*membro); }, colonna.membro);
        EXPECT_EQ(GetParametroLegaDaDatabase(f.ui, file.db(), colonna.indice), scritto)
            << "a new league file does not hold the " << colonna.nome << " of the record it is made from: "
            << "CreaNuovaLega (db/opening/NewLeague.cpp) writes every column of the list but IDLega";
    }
    EXPECT_EQ(f.ui.texts(), QStringList());
}

// Two older files: one of version 3, the oldest the opening upgrades, with an archive older than
// the step that adds a column to the league file when the archive reaches 6; and one of the
// program's own version as it was written before the columns of no stored file, as every league
// a user keeps is, which the versioned steps pass by.
TEST(LeagueColumns, AnOlderLeagueFileOpenedGetsEveryColumnAndReadsWhole)
{
    const struct
    {
        int versione;
        const char *manca; // what an upgrade that leaves the file without a column lacks
    } casi[] = {
        {3, kSenzaVersione},
        {kVersioneMaggiore, kSenzaVersione},
    };
    for (const auto &caso : casi) {
        SCOPED_TRACE(caso.versione);
        LeagueFactory f;
        f.createLeague();
        int tolte = 0;
        {
            FileForEdits lega(f.dataFile(TestLeague().fileLega()));
            for (const ColonnaLega &colonna : ColonneLega()) {
                const QString nome = QString::fromLatin1(colonna.nome);
                // A file of version 3 lacks too what the upgrade steps bring, as its row says.
                const bool recente = !kColonneDeiFileSalvati.contains(nome, Qt::CaseInsensitive)
                                     || (caso.versione == 3 && colonna.posto.arrivo != 0);
                if (recente && hasField(lega.db, kLega, nome)) {
                    dropField(lega.db, kLega, nome);
                    ++tolte;
                }
            }
            lega.db.Execute(QStringLiteral("UPDATE Lega SET Versione=%1;").arg(caso.versione));
        }
        if (caso.versione == 3) {
            FileForEdits archivio(f.dataFile(TestLeague().fileArchivio()));
            archivio.db.Execute(QStringLiteral("UPDATE Archivio SET Versione=5;"));
            ASSERT_GT(tolte, 0);
        }
        LeagueDb &db = f.openLeague();
        ASSERT_TRUE(db.legaAperta()) << "an older league file of version " << caso.versione << " is refused at its "
                                     << "opening (above): " << caso.manca << "; " << kRicettaColonna;
        EXPECT_EQ(f.ui.texts(), QStringList());

        for (const ColonnaLega &colonna : ColonneLega())
            EXPECT_TRUE(hasField(db.leagueHandle(), kLega, QString::fromLatin1(colonna.nome)))
                << "an older league file of version " << caso.versione << ", which lacks the column " << colonna.nome
                << ", does not get it when it is opened: " << caso.manca << "; " << kRicettaColonna;

        // The whole record read and written back, and every setting by index, on the upgraded file.
        cLega letta = TestLeague().impostazioni();
        LeggiLega(db, letta);
        EXPECT_EQ(f.ui.texts(), QStringList())
            << "LeggiLega fails on an upgraded league file: with every column there (above), a column an upgrade "
            << "step adds holds Null in the stored row until something writes it, so its row in "
            << "db/settings/LeagueColumns.cpp reads it with a Null test or tolerantly, or the step gives the stored "
            << "row a value";
        f.ui.clear();
        AggiornaLega(db, letta);
        EXPECT_EQ(f.ui.texts(), QStringList()) << "AggiornaLega fails on an upgraded league file";
        for (const ColonnaLega &colonna : ColonneLega())
            EXPECT_NO_THROW(GetParametroLega(db, colonna.indice)) << colonna.nome;
    }
}

} // namespace qvr::test
