// Competition rules by index: every index against the field and the column it names, the Null
// substitutes beside those of the record reader, the range message, a missing row, and the
// reader of another league file.
#include "db/core/SeparateFile.h"
#include "db/records/cCompetizione.h"
#include "db/settings/CompetitionColumns.h"
#include "db/settings/CompetitionRuleByIndex.h"
#include "db/settings/CompetitionRules.h"
#include "tests/db/settings/SettingsFixture.h"

#include <QMap>

#include <algorithm>
#include <functional>

namespace qvr::test {

namespace {

struct Indice
{
    int indice;
    // The field, named as its column but for the letter case of RisVoti2VSV, RisVoti3VVSV and
    // RisVoti3VSVSV (the engine names columns ignoring it).
    const char *campo;
    std::function<ValoreVariant(const cCompetizione &)> valore;
};
#define QVR_CAMPO(nome) #nome, [](const cCompetizione &c) { return atteso(c.nome); }

// The numbering every caller relies on.
const QList<Indice> kIndici = {
    {0, QVR_CAMPO(ID)},
    {1, QVR_CAMPO(Nome)},
    {2, QVR_CAMPO(UsaQuot1)},
    {3, QVR_CAMPO(UsaQuot2)},
    {4, QVR_CAMPO(UsaQuot3)},
    {5, QVR_CAMPO(UsaTabellino)},
    {6, QVR_CAMPO(RisVoti2vsv)},
    {7, QVR_CAMPO(RisVoti3vvsv)},
    {8, QVR_CAMPO(risvoti3vsvsv)},
    {9, QVR_CAMPO(PuntiPerVittoria)},
    {10, QVR_CAMPO(NuovaMediaInglese)},
    {11, QVR_CAMPO(ConvertiPuntiInGol)},
    {12, QVR_CAMPO(PAzGolFattoP)},
    {13, QVR_CAMPO(PAzGolFattoD)},
    {14, QVR_CAMPO(PAzGolFattoC)},
    {15, QVR_CAMPO(PAzGolFattoA)},
    {16, QVR_CAMPO(PAzGolFattoRigP)},
    {17, QVR_CAMPO(PAzGolFattoRigD)},
    {18, QVR_CAMPO(PAzGolFattoRigC)},
    {19, QVR_CAMPO(PAzGolFattoRigA)},
    {20, QVR_CAMPO(PAzGolPareggio)},
    {21, QVR_CAMPO(PAzGolVittoria)},
    {22, QVR_CAMPO(PAzGolSubito)},
    {23, QVR_CAMPO(PAzGolSubitoRigore)},
    {24, QVR_CAMPO(PAzAutogol)},
    {25, QVR_CAMPO(PAzAssist)},
    {26, QVR_CAMPO(PAzRigSba)},
    {27, QVR_CAMPO(PAzRigPar)},
    {28, QVR_CAMPO(PAzAmm)},
    {29, QVR_CAMPO(PAzEsp)},
    {30, QVR_CAMPO(PAzPort0Gol)},
    {31, QVR_CAMPO(FattoreCampo)},
    {32, QVR_CAMPO(VotoDUfficio)},
    {33, QVR_CAMPO(VotoDUfficioPort)},
    {34, QVR_CAMPO(NumeroRisUfficio)},
    {35, QVR_CAMPO(NumeroSostituzioni)},
    {36, QVR_CAMPO(MaxExtracomunitariInFormazione)},
    {37, QVR_CAMPO(GiocInPanchinaP)},
    {38, QVR_CAMPO(GiocInPanchinaD)},
    {39, QVR_CAMPO(GiocInPanchinaC)},
    {40, QVR_CAMPO(GiocInPanchinaA)},
    {41, QVR_CAMPO(DSostituisceC)},
    {42, QVR_CAMPO(DSostituisceA)},
    {43, QVR_CAMPO(CSostituisceD)},
    {44, QVR_CAMPO(CSostituisceA)},
    {45, QVR_CAMPO(ASostituisceD)},
    {46, QVR_CAMPO(ASostituisceC)},
    {47, QVR_CAMPO(RegolaPortiere)},
    {48, QVR_CAMPO(RegolaDifesa)},
    {49, QVR_CAMPO(RegolaCentMedia)},
    {50, QVR_CAMPO(RegolaCentDiffe)},
    {51, QVR_CAMPO(RegolaDiff4)},
    {52, QVR_CAMPO(RegolaDiff4Valore)},
    {53, QVR_CAMPO(RegolaDiff4Dirette)},
    {54, QVR_CAMPO(RegolaDiff10)},
    {55, QVR_CAMPO(RegolaDiff10Valore)},
    {56, QVR_CAMPO(RegolaMin60)},
    {57, QVR_CAMPO(RegolaMin60Valore)},
    {58, QVR_CAMPO(RegolaMin60Delta)},
    {59, QVR_CAMPO(UsaSpeciale1)},
    {60, QVR_CAMPO(UsaSpeciale2)},
    {61, QVR_CAMPO(UsaSpeciale3)},
    {62, QVR_CAMPO(NomeSpeciale1)},
    {63, QVR_CAMPO(NomeSpeciale2)},
    {64, QVR_CAMPO(NomeSpeciale3)},
    {65, QVR_CAMPO(VUCentrocampista)},
    {66, QVR_CAMPO(GiocInPanchinaTotale)},
    {67, QVR_CAMPO(AutoIscrizione)},
    {68, QVR_CAMPO(Predefinita)},
    {69, QVR_CAMPO(RegolaAttacco)},
    {70, QVR_CAMPO(RegolaDelta3)},
    {71, QVR_CAMPO(RegolaDelta3Valore)},
    {72, QVR_CAMPO(RegolaMin59)},
    {73, QVR_CAMPO(RegolaMin59Valore)},
    {74, QVR_CAMPO(RegolaMin59Delta)},
    {75, QVR_CAMPO(RegolaMin59Almeno)},
    {76, QVR_CAMPO(FattoreCampoSupple)},
    {77, QVR_CAMPO(NonApplicareRegoleSupple)},
    {78, QVR_CAMPO(RegolaAttaccoArrotonda)},
    {79, QVR_CAMPO(RegolaDifesaVU)},
    {80, QVR_CAMPO(VUDifensore)},
    {81, QVR_CAMPO(VotoDufficioTS)},
    {82, QVR_CAMPO(RegolaDelta3Dirette)},
    {83, QVR_CAMPO(TuttiRigoristi)},
    {84, QVR_CAMPO(CalcoloPreciso)},
    {85, QVR_CAMPO(RegolaPortiereNoRigori)},
    {86, QVR_CAMPO(RegolaPortiereAvversario)},
    {87, QVR_CAMPO(RegolaDelta3Drevani)},
};
#undef QVR_CAMPO

const QString kFuoriRange = QStringLiteral("Errore, parametro Comp fuori range");

QString testo(qint32 id)
{
    return QString::number(id);
}

// The first number past the last column's.
qint32 primoFuoriRange()
{
    return qint32(ColonneCompetizione().size());
}

// The last number of the contract: a column the design adds after it gives a Null the
// substitute its row in the list says.
constexpr qint32 kUltimoDelContratto = 87;

} // namespace

using CompetitionRuleByIndexTest = SettingsTest;

TEST_F(CompetitionRuleByIndexTest, EveryIndexGivesTheFieldItNamesWithItsType)
{
    ASSERT_EQ(kIndici.size(), ColonneCompetizione().size())
        << "the table kIndici holds one row for every number of the column list (db/settings/CompetitionColumns.cpp)";
    for (int variante : {0, 1}) {
        cCompetizione c = competizioneCompleta(variante);
        c.Predefinita = variante == 1;
        c = aggiungi(c);
        for (const Indice &riga : kIndici)
            EXPECT_EQ(GetParametroCompetizione(db, testo(c.ID), riga.indice), riga.valore(c))
                << "index " << riga.indice;
    }
    EXPECT_EQ(messaggi(), QStringList());

    // Two yes/no fields may hold the same value: the column each number names tells them apart.
    for (const Indice &riga : kIndici)
        EXPECT_EQ(ColonnaParametroCompetizione(riga.indice).compare(QLatin1String(riga.campo), Qt::CaseInsensitive), 0)
            << "index " << riga.indice << " names " << ColonnaParametroCompetizione(riga.indice).toStdString();
    for (int indice : {primoFuoriRange(), -1})
        EXPECT_EQ(ColonnaParametroCompetizione(indice), QString()) << indice;
}

// The numbers of the column list (db/settings/CompetitionColumns.cpp) are those of the table
// above: a column the design adds is given the next number, and that number is written here too.
TEST_F(CompetitionRuleByIndexTest, EveryNumberOfTheColumnListIsInTheTableOfTheNumbering)
{
    for (const ColonnaCompetizione &colonna : ColonneCompetizione()) {
        const bool scritto = std::any_of(kIndici.begin(), kIndici.end(),
                                         [&](const Indice &riga) { return riga.indice == colonna.indice; });
        EXPECT_TRUE(scritto) << "the column " << colonna.nome << " has the number " << colonna.indice
                             << " in db/settings/CompetitionColumns.cpp, which the table kIndici of this test lacks: "
                             << "add {" << colonna.indice << ", QVR_CAMPO(<its field>)} there";
    }
}

TEST_F(CompetitionRuleByIndexTest, NullsGiveThisReadersSubstitutesNotTheRecordReaders)
{
    const cCompetizione c = aggiungi(competizioneCompleta());
    sql(QStringLiteral("UPDATE Competizione SET PuntiPerVittoria = Null, NomeSpeciale1 = Null, VUCentrocampista = "
                       "Null, RegolaDelta3Valore = Null, RegolaMin59Valore = Null, RegolaMin59Delta = Null, "
                       "RegolaMin59Almeno = Null, FattoreCampoSupple = Null, VUDifensore = Null, VotoDufficioTS = Null"));
    struct Caso
    {
        int indice;
        ValoreVariant perIndice;
    };
    const Caso casi[] = {
        {9, ValoreVariant::null()},           {62, ValoreVariant::null()},          {65, ValoreVariant::null()},
        {71, ValoreVariant::integer(3)},      {73, ValoreVariant::integer(59)},     {74, ValoreVariant::integer(3)},
        {75, ValoreVariant::integer(59)},     {76, ValoreVariant::integer(2)},      {80, ValoreVariant::integer(5)},
        {81, ValoreVariant::integer(4)},
    };
    for (const Caso &caso : casi)
        EXPECT_EQ(GetParametroCompetizione(db, testo(c.ID), caso.indice), caso.perIndice) << "index " << caso.indice;

    // The whole-record reader, on the same row (PuntiPerVittoria given back first: it must
    // not be Null for that reader), keeps its own substitutes.
    sql(QStringLiteral("UPDATE Competizione SET PuntiPerVittoria = 3"));
    cCompetizione letta;
    letta.ID = c.ID;
    LeggiCompetizione(db, letta);
    EXPECT_EQ(letta.VotoDufficioTS, 2);
    EXPECT_EQ(letta.VUCentrocampista, 5);
    EXPECT_EQ(letta.NomeSpeciale1, QString());
    EXPECT_EQ(messaggi(), QStringList());
}

TEST_F(CompetitionRuleByIndexTest, TheYesNoSubstitutesDifferFromTheRecordReadersToo)
{
    // Every index's substitute, none where none is written here; a column past the contract has
    // the one its row gives. A yes/no column of this engine never holds Null, so the by-index
    // rule is checked on its own table, and the record reader's rule through a file that lacks
    // the column.
    const QMap<int, ValoreVariant> sostituti = {
        {69, ValoreVariant::boolean(false)}, {70, ValoreVariant::boolean(false)}, {71, ValoreVariant::integer(3)},
        {72, ValoreVariant::boolean(false)}, {73, ValoreVariant::integer(59)},    {74, ValoreVariant::integer(3)},
        {75, ValoreVariant::integer(59)},    {76, ValoreVariant::integer(2)},     {77, ValoreVariant::boolean(false)},
        {78, ValoreVariant::boolean(false)}, {79, ValoreVariant::boolean(false)}, {80, ValoreVariant::integer(5)},
        {81, ValoreVariant::integer(4)},     {82, ValoreVariant::boolean(true)},  {83, ValoreVariant::boolean(false)},
        {84, ValoreVariant::boolean(true)},  {85, ValoreVariant::boolean(false)}, {86, ValoreVariant::boolean(false)},
        {87, ValoreVariant::boolean(false)},
    };
    for (int indice = -1; indice <= primoFuoriRange(); ++indice) {
        const ColonnaCompetizione *nuova = indice > kUltimoDelContratto ? ColonnaCompetizioneDiIndice(indice) : nullptr;
        EXPECT_EQ(SostitutoNullCompetizione(indice),
                  nuova ? nuova->nullPerIndice.valore() : sostituti.value(indice, ValoreVariant::null()))
            << "index " << indice;
    }

    cCompetizione c = competizioneCompleta();
    c.RegolaDelta3Dirette = true;
    c = aggiungi(c);
    togliColonna(QStringLiteral("Competizione"), QStringLiteral("RegolaDelta3Dirette"));
    cCompetizione letta;
    letta.ID = c.ID;
    LeggiCompetizione(db, letta);
    EXPECT_FALSE(letta.RegolaDelta3Dirette);
    // By index a missing column is no Null: it reaches the caller.
    EXPECT_THROW(GetParametroCompetizione(db, testo(c.ID), 82), dao::DaoError);
}

TEST_F(CompetitionRuleByIndexTest, AnIndexOutOfRangeShowsTheMessageEvenWithoutARow)
{
    const cCompetizione c = aggiungi(competizioneCompleta());
    for (int indice : {primoFuoriRange(), -1}) {
        f.ui.clear();
        EXPECT_TRUE(GetParametroCompetizione(db, testo(c.ID), indice).isEmpty());
        EXPECT_EQ(messaggi(), QStringList{kFuoriRange}) << indice;
    }
    f.ui.clear();
    EXPECT_TRUE(GetParametroCompetizione(db, testo(c.ID + 10), primoFuoriRange() + 12).isEmpty());
    EXPECT_EQ(messaggi(), QStringList{kFuoriRange});
}

TEST_F(CompetitionRuleByIndexTest, AnIdentifierWithNoRowFailsToTheCaller)
{
    const cCompetizione c = aggiungi(competizioneCompleta());
    EXPECT_THROW(GetParametroCompetizione(db, testo(c.ID + 10), 5), dao::DaoError);
    EXPECT_THROW(GetParametroCompetizione(db, QString(), 5), dao::DaoError);
    EXPECT_EQ(GetParametroCompetizione(db, QStringLiteral(" %1 ").arg(c.ID), 1), ValoreVariant::testo(c.Nome));
    EXPECT_EQ(messaggi(), QStringList());
}

TEST_F(CompetitionRuleByIndexTest, ARuleWrittenIsReadAtOnce)
{
    cCompetizione c = aggiungi(competizioneCompleta());
    EXPECT_EQ(GetParametroCompetizione(db, testo(c.ID), 24), ValoreVariant::doppio(c.PAzAutogol));
    c.PAzAutogol = -3;
    AggiornaCompetizione(db, c);
    EXPECT_EQ(GetParametroCompetizione(db, testo(c.ID), 24), ValoreVariant::doppio(-3));
}

TEST_F(CompetitionRuleByIndexTest, AnotherLeagueFileKnowsTheIndexesUpTo85)
{
    const cCompetizione c = aggiungi(competizioneCompleta());
    sql(QStringLiteral("UPDATE Competizione SET RegolaDelta3Valore = Null"));
    db.ChiudiLegaCorrente();
    f.ui.clear();

    FileSeparato altra(f.dataFile(TestLeague().fileLega()));
    for (const Indice &riga : kIndici) {
        if (riga.indice == 71 || riga.indice > 85)
            continue;
        EXPECT_EQ(GetParametroCompetizioneDaDatabase(f.ui, altra.db(), testo(c.ID), riga.indice), riga.valore(c))
            << "index " << riga.indice;
    }
    EXPECT_EQ(GetParametroCompetizioneDaDatabase(f.ui, altra.db(), testo(c.ID), 71), ValoreVariant::integer(3));
    EXPECT_EQ(messaggi(), QStringList());
    for (int indice : {86, 87, -1})
        EXPECT_TRUE(GetParametroCompetizioneDaDatabase(f.ui, altra.db(), testo(c.ID), indice).isEmpty());
    EXPECT_EQ(messaggi(), QStringList({kFuoriRange, kFuoriRange, kFuoriRange}));
    EXPECT_THROW(GetParametroCompetizioneDaDatabase(f.ui, altra.db(), testo(c.ID + 1), 9), dao::DaoError);
}

} // namespace qvr::test
