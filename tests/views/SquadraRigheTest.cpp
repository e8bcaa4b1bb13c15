// The team window's roster rows and budget rows, as tables of cases.
#include "db/records/cEntryInBilancio.h"
#include "db/records/cTesserato.h"
#include "views/team/BilancioSquadra.h"
#include "views/team/RosaSquadra.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QProcess>

#include <gtest/gtest.h>

#include <cstdio>

namespace qvr::test {

namespace {

// Gives each numeric field its own value, so a cell filled from the wrong field shows up at once:
// 18 is CostoDudud, 25 CostoAcq, 30 CostoCess, 12 InizioInfortunio, 66 IDSostituito and 77 the
// entry's ID. Keep them distinct when adding a field.
RigaRosa Voce(quint8 ruolo, qint16 contratto, bool extracom = false)
{
    RigaRosa voce;
    voce.ID = 77;
    voce.IDGiocatore = 501;
    voce.CodiceDudud = 1234;
    voce.CostoDudud = 18;
    voce.Extracom = extracom;
    voce.Ruolo = ruolo;
    voce.NomeGiocatore = QStringLiteral("Rossi Mario");
    voce.NomeSquadra = QStringLiteral("Atalanta");
    voce.AnnoDiContratto = contratto;
    voce.CostoAcq = 25;
    voce.CostoCess = 30;
    voce.InizioInfortunio = 12;
    voce.IDSostituito = 66;
    return voce;
}

// The sign of crediti decides the side of the ledger: negative is an expense, positive an income.
// The default moment has a time other than midnight, so both date and time get written.
cEntryInBilancio Movimento(qint32 progressivo, qint32 crediti, QDateTime quando = {QDate(2026, 9, 1), QTime(10, 30)})
{
    cEntryInBilancio voce;
    voce.IDSquadra = 1;
    voce.Progressivo = progressivo;
    // The blanks on both sides are there to be trimmed: the rows test expects "Voce 1" without
    // them.
    voce.Descrizione = QStringLiteral("  Voce %1  ").arg(progressivo);
    voce.Crediti = crediti;
    voce.DataTransazione = quando;
    voce.UltimaGiornata = 4;
    return voce;
}

} // namespace

TEST(SquadraRosa, ContractTextDependsOnTheGrid)
{
    struct Caso
    {
        qint16 codice;
        const char *rosa;
        const char *ceduti;
        const char *infortunati;
    };
    // The same code reads differently by grid: Rosa turns -2 and -1 into words, Ceduti only -2,
    // Infortunati neither. 103 loses its hundred and becomes "3P" in all three, while 100 itself
    // stays a plain number.
    const Caso casi[] = {
        {-2, "Pres", "Pres", "-2"},
        {-1, "Inf", "-1", "-1"},
        {103, "3P", "3P", "3P"},
        {100, "100", "100", "100"},
        {2, "2", "2", "2"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.codice);
        EXPECT_EQ(TestoContrattoGriglia(GrigliaRosa::Rosa, c.codice), QString::fromLatin1(c.rosa));
        EXPECT_EQ(TestoContrattoGriglia(GrigliaRosa::Ceduti, c.codice), QString::fromLatin1(c.ceduti));
        EXPECT_EQ(TestoContrattoGriglia(GrigliaRosa::Infortunati, c.codice), QString::fromLatin1(c.infortunati));
    }
}

TEST(SquadraRosa, EachGridFillsItsOwnColumns)
{
    struct Caso
    {
        GrigliaRosa griglia;
        std::array<const char *, 10> celle;
    };
    // Ceduti puts the 30 of CostoCess in column 6 and so pushes the 18 to column 7; Infortunati
    // has InizioInfortunio, 12, in column 6 and no 18 at all. Column 9 holds IDSostituito except
    // in Ceduti, where it stays empty, and column 10 is the entry's ID in the three grids.
    const Caso casi[] = {
        {GrigliaRosa::Rosa, {"1234", "Rossi Mario", "Atalanta", "Pres", "25", "18", "", "", "66", "77"}},
        {GrigliaRosa::Ceduti, {"1234", "Rossi Mario", "Atalanta", "Pres", "25", "30", "18", "", "", "77"}},
        {GrigliaRosa::Infortunati, {"1234", "Rossi Mario", "Atalanta", "-2", "25", "12", "", "", "66", "77"}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(int(c.griglia));
        const RigaGrigliaRosa riga = RigaGriglia(c.griglia, Voce(2, -2), 3);
        for (int k = 0; k < 10; ++k)
            EXPECT_EQ(riga.celle[k], QString::fromLatin1(c.celle[k])) << "column " << k + 1;
        // Letter and colour come from role 2 alone, so they are the same whichever grid is filled.
        EXPECT_EQ(riga.intestazione, QStringLiteral("D"));
        EXPECT_EQ(riga.colore, 0x008000);
    }
}

TEST(SquadraRosa, RoleColoursAndNonEuItalics)
{
    struct Caso
    {
        quint8 ruolo;
        const char *lettera;
        int colore;
    };
    // Role 0 stands for an unknown role: no letter, and -1 in place of a colour.
    const Caso ruoli[] = {{1, "P", 0x808000}, {2, "D", 0x008000}, {3, "C", 0x800000}, {4, "A", 0x000080}, {0, "", -1}};
    for (const Caso &c : ruoli) {
        const RigaGrigliaRosa riga = RigaGriglia(GrigliaRosa::Rosa, Voce(c.ruolo, 1), -1);
        EXPECT_EQ(riga.intestazione, QString::fromLatin1(c.lettera));
        EXPECT_EQ(riga.colore, c.colore);
    }

    struct Corsivo
    {
        qint16 limite;
        bool extracom;
        bool corsivo;
    };
    // A limit of -1 turns the italics off even for an Extracom player. A limit of 0 is still a
    // limit, so the player is in italics there as with 3.
    const Corsivo corsivi[] = {{-1, true, false}, {-1, false, false}, {3, true, true}, {3, false, false}, {0, true, true}};
    for (const Corsivo &c : corsivi)
        EXPECT_EQ(RigaGriglia(GrigliaRosa::Ceduti, Voce(3, 1, c.extracom), c.limite).corsivo, c.corsivo)
            << c.limite << " " << c.extracom;
}

TEST(SquadraRosa, RowsFollowTheLoaderSkippingElementZero)
{
    // Element 0 of a loaded list is a placeholder, so three elements give two rows and row 0 comes
    // from element 1. A list with the placeholder alone gives no rows.
    const QList<RigaRosa> voci{RigaRosa{}, Voce(1, 1), Voce(4, 2)};
    const auto righe = RigheGriglia(GrigliaRosa::Rosa, voci, -1);
    ASSERT_EQ(righe.size(), 2);
    EXPECT_EQ(righe.at(0).intestazione, QStringLiteral("P"));
    EXPECT_EQ(righe.at(1).intestazione, QStringLiteral("A"));
    EXPECT_TRUE(RigheGriglia(GrigliaRosa::Rosa, {RigaRosa{}}, -1).isEmpty());
}

TEST(SquadraRosa, EconomyStyleHidesColumns)
{
    struct Caso
    {
        GrigliaRosa griglia;
        bool stileGazzetta;
        QList<int> nascoste;
    };
    // Columns are counted from 1. The sets differ because the cells do: with the flag on, Ceduti
    // keeps column 7, where its CostoDudud sits, and with it off, Infortunati keeps column 6,
    // which holds InizioInfortunio there and not a cost.
    const Caso casi[] = {
        {GrigliaRosa::Rosa, true, {4, 7, 8, 9, 10}},
        {GrigliaRosa::Ceduti, true, {4, 8, 9, 10}},
        {GrigliaRosa::Infortunati, true, {4, 7, 8, 9, 10}},
        {GrigliaRosa::Rosa, false, {1, 6, 7, 8, 9, 10}},
        {GrigliaRosa::Ceduti, false, {1, 6, 7, 8, 9, 10}},
        {GrigliaRosa::Infortunati, false, {1, 7, 8, 9, 10}},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(ColonneNascoste(c.griglia, c.stileGazzetta), c.nascoste) << int(c.griglia) << " " << c.stileGazzetta;
}

TEST(SquadraBilancio, RowsTotalsFormulasAndRemainingCredits)
{
    const QList<cEntryInBilancio> voci{cEntryInBilancio{}, Movimento(1, -35), Movimento(2, 5),
                                       Movimento(3, 0, QDateTime(QDate(1899, 12, 30), QTime(0, 0)))};
    // The third argument is added to the starting credits along with the movements: 250 - 35 + 5 +
    // 0 + 10 = 230.
    const ProspettoBilancio p = CalcolaBilancio(voci, 250, 10);

    EXPECT_EQ(p.residui, 230);
    // Three movements plus the two total rows; the placeholder gives none.
    ASSERT_EQ(p.righe.size(), 5);
    struct Attesa
    {
        const char *descrizione;
        const char *entrate;
        const char *uscite;
        const char *progressivo;
    };
    // Amounts are written without a sign, in the column of their side, and a movement of 0 counts
    // as an expense. B is the income column and C the expense one; the formulas stop at row 3, the
    // last movement, so a total never adds itself or the other total.
    const Attesa attese[] = {
        {"Voce 1", "", "35", "1"},
        {"Voce 2", "5", "", "2"},
        {"Voce 3", "", "0", "3"},
        {"Totale Uscite", "", "SUM(C1:C3)", ""},
        {"Totale Entrate", "SUM(B1:B3)", "", ""},
    };
    for (int r = 0; r < 5; ++r) {
        SCOPED_TRACE(r + 1);
        EXPECT_EQ(p.righe.at(r).descrizione, QString::fromLatin1(attese[r].descrizione));
        EXPECT_EQ(p.righe.at(r).entrate, QString::fromLatin1(attese[r].entrate));
        EXPECT_EQ(p.righe.at(r).uscite, QString::fromLatin1(attese[r].uscite));
        EXPECT_EQ(p.righe.at(r).progressivo, QString::fromLatin1(attese[r].progressivo));
    }
    EXPECT_EQ(p.righe.at(3).tipo, TipoRigaBilancio::TotaleUscite);
    // The total row carries the sum as a number too, beside the formula text, and expenses are
    // positive here.
    EXPECT_EQ(p.righe.at(3).totale, 35);
    EXPECT_EQ(p.righe.at(4).tipo, TipoRigaBilancio::TotaleEntrate);
    EXPECT_EQ(p.righe.at(4).totale, 5);
    // 30 December 1899 at midnight is the zero of OLE dates, so it is treated as no date.
    EXPECT_EQ(p.righe.at(2).dataOra, QStringLiteral("Sconosciuta"));
    EXPECT_NE(p.righe.at(0).dataOra, QStringLiteral("Sconosciuta"));
    EXPECT_EQ(p.righe.at(0).giornata, QStringLiteral("4"));
}

// The budget's dates as the market window and the printed roster write them, whatever the
// system's locale: the day first, digits only, no month names.
TEST(SquadraBilancio, DatesReadAsTheProgramWritesThem)
{
    // The next test looks for this line in the output of its copy: change the prefix in both
    // places or neither.
    std::printf("QVR-SISTEMA|%s\n", qPrintable(QLocale::system().name()));
    // One movement for each form: date with time, midnight that drops the time, day zero with a
    // time that drops the date, and an invalid moment.
    const QList<cEntryInBilancio> voci{cEntryInBilancio{}, Movimento(1, -35),
                                       Movimento(2, 5, QDateTime(QDate(2026, 12, 24), QTime(0, 0))),
                                       Movimento(3, 0, QDateTime(QDate(1899, 12, 30), QTime(18, 5, 9))),
                                       Movimento(4, 1, QDateTime())};
    const ProspettoBilancio p = CalcolaBilancio(voci, 250, 10);
    EXPECT_EQ(p.righe.at(0).dataOra, QStringLiteral("01/09/2026 10:30:00"));
    EXPECT_EQ(p.righe.at(1).dataOra, QStringLiteral("24/12/2026"));
    EXPECT_EQ(p.righe.at(2).dataOra, QStringLiteral("18:05:09"));
    EXPECT_EQ(p.righe.at(3).dataOra, QStringLiteral("Sconosciuta"));
}

// The same in a copy of this program started on a system set to English.
TEST(SquadraBilancio, DatesReadTheSameOnAnEnglishSystem)
{
    QProcess copia;
    // The language is changed in the copy's environment only, so the tests that follow in this
    // process keep theirs.
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    // LC_ALL wins over LC_TIME and LC_TIME over LANG, so setting the three leaves no inherited
    // value in force.
    for (const char *variabile : {"LC_ALL", "LC_TIME", "LANG"})
        ambiente.insert(QString::fromLatin1(variabile), QStringLiteral("en_US.UTF-8"));
    copia.setProcessEnvironment(ambiente);
    // Other tests change the current folder and remove it: the copy starts in one that exists.
    copia.setWorkingDirectory(QDir::tempPath());
    // The filter must name the other test alone: without it the copy would run this test as well
    // and start a further copy, and so on.
    copia.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=SquadraBilancio.DatesReadAsTheProgramWritesThem")});
    // False if the copy did not start or is still running after a minute; there is no output worth
    // reading then.
    ASSERT_TRUE(copia.waitForFinished(60000));
    const QString uscita = QString::fromLocal8Bit(copia.readAllStandardOutput());
    // Shows that the copy really saw an English system; otherwise its success would prove nothing.
    EXPECT_TRUE(uscita.contains(QStringLiteral("QVR-SISTEMA|en_US"))) << qPrintable(uscita);
    // The count matters: a filter that matches nothing, after a renaming for instance, would
    // report 0 tests passed.
    EXPECT_TRUE(uscita.contains(QStringLiteral("[  PASSED  ] 1 test"))) << qPrintable(uscita);
}

TEST(SquadraBilancio, EmptyAndHugeLedgers)
{
    // With no movements the two total rows remain and their ranges end at row 0. The third
    // argument may be negative: 250 - 10 = 240.
    const ProspettoBilancio vuoto = CalcolaBilancio({cEntryInBilancio{}}, 250, -10);
    ASSERT_EQ(vuoto.righe.size(), 2);
    EXPECT_EQ(vuoto.righe.at(0).uscite, QStringLiteral("SUM(C1:C0)"));
    EXPECT_EQ(vuoto.righe.at(1).entrate, QStringLiteral("SUM(B1:B0)"));
    EXPECT_EQ(vuoto.righe.at(0).totale, 0);
    EXPECT_EQ(vuoto.residui, 240);

    // Sums past the 32-bit range do not wrap round, nor does minus the smallest entry.
    const QList<cEntryInBilancio> voci{cEntryInBilancio{}, Movimento(1, 2147483647), Movimento(2, 2147483647),
                                       Movimento(3, -2147483647 - 1)};
    const ProspettoBilancio grande = CalcolaBilancio(voci, 2147483647, 0);
    EXPECT_EQ(grande.righe.at(2).uscite, QStringLiteral("2147483648"));
    // Row 4 is the income total, after three movements and the expense total: twice 2147483647.
    EXPECT_EQ(grande.righe.at(4).totale, 4294967294LL);
    // Three times the maximum for the starting credits and the two incomes, less the expense,
    // makes 4294967293. The LL suffixes keep this sum itself in 64 bits.
    EXPECT_EQ(grande.residui, 2147483647LL * 3 - 2147483648LL);
}

} // namespace qvr::test
