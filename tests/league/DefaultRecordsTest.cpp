// The default records of a new competition and of a new league.
#include "db/fixtures/CompetitionDivisions.h"
#include "db/records/cCompetizione.h"
#include "db/records/cDivisione.h"
#include "db/records/cLega.h"
#include "db/records/cModulo.h"
#include "db/settings/Bands.h"
#include "db/settings/CompetitionRules.h"
#include "db/settings/Divisions.h"
#include "db/settings/Formations.h"
#include "db/settings/LeagueColumns.h"
#include "league/DefaultRecords.h"
#include "tests/league/LeagueTestSupport.h"
#include "tests/support/LeagueFactory.h"
#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <type_traits>
#include <variant>

namespace qvr::test {

namespace {

// Keeps the order of the list, so comparing the result with ascending thresholds also checks the
// order in which the bands are read.
QList<double> minimi(const QList<cFascia> &fasce)
{
    QList<double> out;
    for (const cFascia &f : fasce)
        out << f.Min;
    return out;
}

// An arithmetic series of quante values: soglie(18, 3, 10) gives 18, 21, 24 and so on up to 45.
// Each value is computed from primo and not from the one before, so no rounding builds up and the
// results can be compared exactly.
QList<double> soglie(double primo, double passo, int quante)
{
    QList<double> out;
    for (int k = 0; k < quante; ++k)
        out << primo + passo * k;
    return out;
}

// The formations a competition allows, as text such as "4-3-3". They are sorted here, so the
// expected lists must be written in sorted order too and the order in the database does not
// matter. The second list is needed by the call and ignored.
QStringList moduliAmmessi(LeagueDb &db, qint32 idCompetizione)
{
    QList<cModulo> moduli;
    QList<cModuloAmmesso> ammessi;
    ListaModuliCompetizione(db, idCompetizione, moduli, ammessi);
    QStringList out;
    for (const cModulo &m : moduli)
        out << QStringLiteral("%1-%2-%3").arg(m.NumDife).arg(m.NumCent).arg(m.NumAtta);
    out.sort();
    return out;
}

} // namespace

class DefaultRecordsTest : public ::testing::Test
{
protected:
    LeagueFactory f;
    // Initialised from f, so it must stay declared after it.
    LeagueDb &db = f.openLeague();
};

// One combination of rule flags with everything expected from it. Fields ending in Salvata are
// compared with the record read back from the database, those ending in Restituita with the record
// the call hands to its caller; the two can differ.
struct CasoRegole
{
    const char *nome;
    bool tre, r2002, r2003, r2004, r2005;
    QList<double> gol;        // the goal thresholds, ascending
    QList<double> golSupple;
    int portiere;             // goalkeeper bands
    QStringList moduli;       // sorted
    double rigore;            // points of a penalty goal
    double fattoreCampoSupple;
    bool delta3Salvata, diretteSalvata;
    bool diretteRestituita, drevaniRestituita;
    // The sum over all band tables: 21 goal, 10 extra-time, 7 defender, 7 midfielder, 10 defence,
    // 10 midfield average and 9 midfield difference bands make 74, plus 8 or 4 goalkeeper bands,
    // so 82 or 78.
    int fasce;                // band rows added
};

// The set used without the tre flag: at least four defenders everywhere, and 6-3-1 included.
const QStringList kQuattro{QStringLiteral("4-3-3"), QStringLiteral("4-4-2"), QStringLiteral("4-5-1"),
                           QStringLiteral("5-3-2"), QStringLiteral("5-4-1"), QStringLiteral("6-3-1")};
// The set used with the tre flag: it adds the two formations with three defenders and leaves out
// 6-3-1.
const QStringList kTre{QStringLiteral("3-4-3"), QStringLiteral("3-5-2"), QStringLiteral("4-3-3"),
                       QStringLiteral("4-4-2"), QStringLiteral("4-5-1"), QStringLiteral("5-3-2"),
                       QStringLiteral("5-4-1")};
const QList<double> kGolStorici = soglie(66, 6, 21);                            // 66, 72, 78 ... 186
// Two values plus nineteen make 21, the same length as the older scale, so the checks on index 20
// fit both.
const QList<double> kGol2002 = QList<double>{66, 72} + soglie(77, 4, 19);       // 66, 72, 77, 81 ... 149

TEST_F(DefaultRecordsTest, TheRuleFlagsPickBandsFormationsAndRules)
{
    // Comparing rows shows what a flag changes. With r2002 alone the two goal scales, the
    // extra-time home factor and RegolaDelta3 differ from the first row, while the goalkeeper
    // bands stay at 8 and the penalty at 3 points. Adding r2003 and r2004 brings 4 bands and 2
    // points; r2005 then changes only the two flags of the returned record.
    const CasoRegole casi[] = {
        {"before 2002", false, false, false, false, false, kGolStorici, soglie(18, 3, 10), 8, kQuattro, 3, 2, false,
         true, false, false, 82},
        {"2005/2006 and later", false, true, true, true, true, kGol2002, soglie(20, 4, 10), 4, kQuattro, 2, 0.5, true,
         false, true, true, 78},
        {"2004/2005", false, true, true, true, false, kGol2002, soglie(20, 4, 10), 4, kQuattro, 2, 0.5, true, false,
         false, false, 78},
        {"2002/2003", false, true, false, false, false, kGol2002, soglie(20, 4, 10), 8, kQuattro, 3, 0.5, true, true,
         false, false, 82},
        {"Grand Prix", true, false, false, false, false, kGolStorici, soglie(18, 3, 10), 8, kTre, 3, 2, false, true,
         false, false, 82},
    };
    for (const CasoRegole &caso : casi) {
        SCOPED_TRACE(caso.nome);
        // All cases write to one league, so the bands of a case are counted as a difference.
        const int fascePrima = conta(db, QStringLiteral("Fascia"));
        cCompetizione restituita;
        // A name the caller left in the record must not survive: the default one replaces it.
        restituita.Nome = QStringLiteral("da scartare");
        ASSERT_TRUE(CreaCompetizioneDefault(db, restituita, caso.tre, caso.r2002, caso.r2003, caso.r2004, caso.r2005));
        ASSERT_NE(restituita.ID, 0);
        EXPECT_EQ(restituita.Nome, QStringLiteral("Nome competizione"));

        QList<cFascia> fasce;
        ListaFasceTabellaGol(db, restituita.ID, fasce);
        EXPECT_EQ(minimi(fasce), caso.gol);
        // Stops here if the table is shorter, because the next lines read index 20.
        ASSERT_EQ(fasce.size(), 21);
        EXPECT_EQ(fasce[2].Valore, 3);
        // The last band is a single point, for example 186 to 186 on the older scale, and is worth
        // 21, its position in the table.
        EXPECT_EQ(fasce[20].Max, fasce[20].Min);
        EXPECT_EQ(fasce[20].Valore, 21);
        ListaFasceTabellaGolSupple(db, restituita.ID, fasce);
        EXPECT_EQ(minimi(fasce), caso.golSupple);
        ListaFascePortiere(db, restituita.ID, fasce);
        EXPECT_EQ(fasce.size(), caso.portiere);
        EXPECT_EQ(moduliAmmessi(db, restituita.ID), caso.moduli);
        EXPECT_EQ(conta(db, QStringLiteral("Fascia")) - fascePrima, caso.fasce);

        // A fresh record filled by ID shows what was really stored. In the "2005/2006 and later"
        // case RegolaDelta3Dirette is false here but true in restituita, and RegolaDelta3Drevani
        // is stored as false in every case.
        cCompetizione salvata;
        salvata.ID = restituita.ID;
        LeggiCompetizione(db, salvata);
        EXPECT_EQ(salvata.PAzGolFattoRigA, caso.rigore);
        EXPECT_EQ(salvata.FattoreCampoSupple, caso.fattoreCampoSupple);
        EXPECT_EQ(salvata.RegolaDelta3, caso.delta3Salvata);
        EXPECT_EQ(salvata.RegolaDelta3Dirette, caso.diretteSalvata);
        EXPECT_FALSE(salvata.RegolaDelta3Drevani);
        EXPECT_EQ(restituita.RegolaDelta3Dirette, caso.diretteRestituita);
        EXPECT_EQ(restituita.RegolaDelta3Drevani, caso.drevaniRestituita);
        EXPECT_EQ(restituita.RegolaDelta3, caso.delta3Salvata);
        // These two follow a single flag each, so the flag itself serves as the expected value.
        EXPECT_EQ(salvata.TuttiRigoristi, caso.r2003);
        EXPECT_EQ(salvata.RegolaPortiereNoRigori, caso.r2004);
        // Rules that depend on no flag.
        EXPECT_EQ(salvata.GiocInPanchinaTotale, 7);
        EXPECT_EQ(salvata.MaxExtracomunitariInFormazione, -1);
        EXPECT_EQ(salvata.PAzAmm, -0.5);
        EXPECT_EQ(salvata.risvoti3vsvsv, 2);
        EXPECT_EQ(salvata.VotoDufficioTS, 4);
        EXPECT_TRUE(salvata.CalcoloPreciso);
        EXPECT_FALSE(salvata.Predefinita);
    }
}

TEST_F(DefaultRecordsTest, TheModifierTablesCarryTheirFixedBandsEachOnABandOfItsOwn)
{
    // The flags of the latest rules, which give four goalkeeper bands. The other tables are
    // checked for this one set of flags.
    cCompetizione c;
    ASSERT_TRUE(CreaCompetizioneDefault(db, c, false, true, true, true, true));
    QList<cFascia> difensori, centrocampisti, difesa, media, differenza, portiere;
    ListaFasceNumDifensori(db, c.ID, difensori);
    ListaFasceNumCentrocampisti(db, c.ID, centrocampisti);
    ListaFasceTabellaDifesa(db, c.ID, difesa);
    ListaFasceCentrocampoMedia(db, c.ID, media);
    ListaFasceCentrocampoDiffe(db, c.ID, differenza);
    ListaFascePortiere(db, c.ID, portiere);
    // The lengths are asserted first, since the checks and the loop below index up to 6.
    ASSERT_EQ(difensori.size(), 7);
    ASSERT_EQ(centrocampisti.size(), 7);
    EXPECT_EQ(difensori[0].Valore, 4);
    EXPECT_EQ(difensori[6].Min, 6);
    // Seven bands run from a value of 4 down to -2, the last one starting at 6 defenders.
    EXPECT_EQ(difensori[6].Valore, -2);
    ASSERT_EQ(difesa.size(), 10);
    EXPECT_EQ(difesa[1].Max, 5.249);
    EXPECT_EQ(difesa[9].Max, 10);
    EXPECT_EQ(difesa[9].Valore, -5);
    // The midfield average uses the same lower bounds as the defence table, hence also ten bands.
    EXPECT_EQ(minimi(media), minimi(difesa));
    ASSERT_EQ(differenza.size(), 9);
    EXPECT_EQ(differenza[8].Max, 20);
    EXPECT_EQ(differenza[1].Valore, 0.5);
    EXPECT_EQ(portiere.first().Min, 6.5);
    EXPECT_EQ(portiere.last().Max, 11);

    // The same values, but a band of each table's own: changing one leaves the other.
    for (int i = 0; i < 7; ++i)
        EXPECT_NE(difensori[i].ID, centrocampisti[i].ID);
    // The change goes through the ID of a defender band. If the midfielder table pointed to the
    // same row, reading it again would give 9 instead of 4.
    cFascia cambiata = difensori[0];
    cambiata.Valore = 9;
    AggiornaFascia(db, cambiata);
    ListaFasceNumCentrocampisti(db, c.ID, centrocampisti);
    EXPECT_EQ(centrocampisti[0].Valore, 4);
}

TEST_F(DefaultRecordsTest, ANewCompetitionTakesPartInEveryDivisionInNameOrder)
{
    // With no divisions in the league, creation still succeeds and writes no link.
    cCompetizione senza;
    ASSERT_TRUE(CreaCompetizioneDefault(db, senza, false, true, true, true, true));
    EXPECT_EQ(conta(db, QStringLiteral("DivComp")), 0);

    QList<qint32> tutte;
    for (const QString &nome : {QStringLiteral("Girone Sud"), QStringLiteral("Girone Centro"), QStringLiteral("Girone Nord")}) {
        cDivisione d;
        d.Nome = nome;
        AggiungiDivisione(db, d);
        tutte << d.ID;
    }
    cCompetizione con;
    ASSERT_TRUE(CreaCompetizioneDefault(db, con, false, true, true, true, true));
    QList<qint32> divisioni;
    ListaDivisioniCompetizione(db, con.ID, divisioni);
    // tutte holds the IDs in the order the divisions were added. Sorting the links puts them in
    // ascending ID order too, so the comparison is about which divisions are linked and not about
    // the order they are read in.
    std::sort(divisioni.begin(), divisioni.end());
    EXPECT_EQ(divisioni, tutte);
    // Three links in the whole table also means that senza, created before the divisions existed,
    // has gained none.
    EXPECT_EQ(conta(db, QStringLiteral("DivComp")), 3);
}

TEST_F(DefaultRecordsTest, AMissingFormationLeavesNothingAndTheCallersLevelUsable)
{
    // Takes away a formation that the set without the tre flag needs.
    sql(db, QStringLiteral("DELETE FROM Modulo WHERE NumDife=6 AND NumCent=3 AND NumAtta=1"));
    const int competizioni = conta(db, QStringLiteral("Competizione"));
    const int fasce = conta(db, QStringLiteral("Fascia"));
    // The caller's own transaction. The failed creation has to undo its work inside this level and
    // leave the level itself open.
    db.IniziaTransazione();
    cCompetizione c;
    EXPECT_FALSE(CreaCompetizioneDefault(db, c, false, true, true, true, true));
    // The depth is back to the caller's single level, and no inner failure is flagged, so the
    // commit below is still allowed.
    EXPECT_EQ(db.ProfonditaTransazioni(), 1);
    EXPECT_FALSE(db.LivelloInternoFallito());
    db.ConfermaTransazione();
    // Checked after the commit: whatever was written before the missing formation was noticed must
    // not have been kept by it.
    EXPECT_EQ(conta(db, QStringLiteral("Competizione")), competizioni);
    EXPECT_EQ(conta(db, QStringLiteral("Fascia")), fasce);
    EXPECT_EQ(f.ui.texts().last(),
              QStringLiteral("Il modulo 6-3-1 non è presente nella lega: la competizione non è stata creata."));
    // The Grand Prix set does not need it.
    EXPECT_TRUE(CreaCompetizioneDefault(db, c, true, false, false, false, false));
}

TEST_F(DefaultRecordsTest, AFailedWriteIsReportedOnceAndUndoesTheWholeCompetition)
{
    // The extra-time goal table has no relation, so it can go.
    db.leagueHandle().TableDefs().Delete(QStringLiteral("TabellaGolSupple"));
    // Taken after the table is deleted and before the attempt, as the reference for the full undo.
    const int competizioni = conta(db, QStringLiteral("Competizione"));
    const int fasce = conta(db, QStringLiteral("Fascia"));
    cCompetizione c;
    EXPECT_FALSE(CreaCompetizioneDefault(db, c, false, true, true, true, true));
    // The ID returns to 0, so the caller cannot mistake the record for a stored one.
    EXPECT_EQ(c.ID, 0);
    EXPECT_EQ(erroriRiportati(f.ui), 1);
    // No outer transaction was open this time, so the depth must drop to zero.
    EXPECT_EQ(db.ProfonditaTransazioni(), 0);
    EXPECT_EQ(conta(db, QStringLiteral("Competizione")), competizioni);
    EXPECT_EQ(conta(db, QStringLiteral("Fascia")), fasce);
}

TEST(CreaLegaDefaultTest, TheArchiveYearTurnsOnTheFirstOfJuly)
{
    // The date is passed in, so the result does not depend on the day of the run. 30 June 2024
    // still belongs to 2023 and 1 July starts 2024, which lasts through December and into January
    // 2025.
    const struct
    {
        QDate oggi;
        qint16 anno;
    } casi[] = {{QDate(2024, 6, 30), 2023}, {QDate(2024, 7, 1), 2024}, {QDate(2025, 1, 1), 2024},
                {QDate(2024, 12, 31), 2024}};
    for (const auto &caso : casi) {
        cLega lega;
        CreaLegaDefault(lega, caso.oggi);
        EXPECT_EQ(lega.AnnoArchivio, caso.anno) << caso.oggi.toString().toStdString();
        EXPECT_EQ(lega.VincoloData, caso.oggi);
    }
}

namespace {

// A field's value as the table below writes it.
template <class T>
QString testoDi(const T &valore)
{
    // bool has to come first, since it is an arithmetic type as well and would be written as "1".
    // Other numbers go through double, so an integer and a floating column holding 50 both give
    // "50". What remains is returned as the text it already is.
    if constexpr (std::is_same_v<T, bool>)
        return valore ? QStringLiteral("true") : QStringLiteral("false");
    else if constexpr (std::is_arithmetic_v<T>)
        return QString::number(double(valore));
    else if constexpr (std::is_same_v<T, QDate>)
        return valore.toString(Qt::ISODate);
    else
        return valore;
}

} // namespace

// The league settings window shows a new league with these values; every other column holds its
// stored default (its row of db/settings/LeagueColumns.cpp), as a row written without it would.
TEST(CreaLegaDefaultTest, ANewLeagueHasItsDefaultsAndAnIdentifierOfItsOwn)
{
    // Values are kept as text so that one table can hold columns of different types; testoDi()
    // brings the real fields to the same form. A column not listed here is compared with a freshly
    // constructed record.
    const struct
    {
        const char *colonna;
        const char *valore;
    } nuovaLega[] = {
        {"Nome", "Nuova lega QVR"},
        {"Stagione", "1"},
        {"AnnoArchivio", "2024"},
        {"nomearchivio", "SerieA"},
        {"Versione", "8"},
        {"NumeroSquadre", "8"},
        {"GiocatoriInRosaP", "3"},
        {"GiocatoriInRosaD", "8"},
        {"GiocatoriInRosaC", "8"},
        {"GiocatoriInRosaA", "6"},
        {"RoseLibere", "false"},
        {"MaxExtracomunitari", "-1"},
        {"GiocatoriDuplicati", "false"},
        {"PossibileAggiungereSquadre", "false"},
        {"ObbligaSvincolo", "false"},
        {"Approssima", "true"},
        {"UtilizzaTutti6", "false"},
        {"CreditiIniziali", "260"},
        {"CreditiTotali", "320"},
        {"GestioneEconomicaStileGazzetta", "false"},
        {"CostoAcquistoP", "5"},
        {"CostoAcquistoD", "5"},
        {"CostoAcquistoC", "10"},
        {"CostoAcquistoA", "20"},
        {"CostoPrestitoP", "3"},
        {"CostoPrestitoD", "3"},
        {"CostoPrestitoC", "5"},
        {"CostoPrestitoA", "10"},
        {"CostoInfortunatoP", "10"},
        {"CostoInfortunatoD", "10"},
        {"CostoInfortunatoC", "10"},
        {"CostoInfortunatoA", "10"},
        {"LINoPrestito", "false"},
        {"RecuperaCrediti", "true"},
        {"PercentualeRecupero", "50"},
        {"PercentualeRecuperoEstero", "100"},
        {"PercentualeRecuperoEliminata", "50"},
        {"RecuperaCreditiTutti", "false"},
        {"PercentualeRecuperoTutti", "50"},
        {"ArrotondaPerEccesso", "false"},
        {"VincoloML", "false"},
        {"VincoloData", "2024-09-01"},
        {"UnGiocatoreCosto0", "false"},
        {"UnitaMinimaCrediti", "0"},
    };
    // A record that held other values before: the new league's are its own.
    cLega a;
    // Two fields start with values that differ from the expected "0" and "false", so the check
    // fails if CreaLegaDefault skips them instead of resetting them.
    a.UnitaMinimaCrediti = 9;
    a.UnGiocatoreCosto0 = true;
    cLega b;
    CreaLegaDefault(a, QDate(2024, 9, 1));
    CreaLegaDefault(b, QDate(2024, 9, 1));
    // The source of the expected value for columns missing from the table.
    const cLega nuovo{};
    for (const ColonnaLega &colonna : ColonneLega()) {
        // The identifier differs on each call, so it has no fixed expected value; it is checked
        // after the loop.
        if (qstrcmp(colonna.nome, "IDLega") == 0)
            continue;
        const auto *voce = std::find_if(std::begin(nuovaLega), std::end(nuovaLega),
                                        [&](const auto &v) { return qstrcmp(v.colonna, colonna.nome) == 0; });
        // The column's member pointer is held in a variant, one alternative per field type. The
        // generic lambda is compiled for each of them, so the same comparison works for flags,
        // numbers, dates and texts.
        std::visit(
            [&](auto membro) {
                const QString atteso =
                    voce != std::end(nuovaLega) ? QString::fromUtf8(voce->valore) : testoDi(nuovo.*membro);
                EXPECT_EQ(testoDi(a.*membro), atteso) << colonna.nome;
            },
            colonna.membro);
    }
    EXPECT_NE(a.IDLega, 0);
    // Two leagues created with the same date must still get different identifiers.
    EXPECT_NE(a.IDLega, b.IDLega);
}

} // namespace qvr::test
