// "alldata.tab": values written by column kind and read back, the layout of blocks, schema
// and length line, and the damaged files the reader refuses as a whole.
#include "exchange/lega/LettoreAllData.h"

#include "platform/dao/Constants.h"

#include <gtest/gtest.h>

#include <limits>

namespace qvr::esportazione {
namespace {

// Cells come in as the text that goes to the file, std::nullopt standing for no value, and this
// helper neither quotes nor converts them. A caller passes a text holding a tab already in its
// quotes or lets TestoValore make it. Without righe the table has columns but no rows.
TabellaEsportata tabella(const QString &nome, QList<ColonnaEsportata> colonne,
                         QList<QList<std::optional<QString>>> righe = {})
{
    return TabellaEsportata{nome, std::move(colonne), std::move(righe)};
}

// Every case becomes one column of a single wide table: its text is first checked alone, then
// written, read back and compared. A case that passes the first half and fails the second
// therefore points to the composer or the reader, not to TestoValore.
TEST(FileAllDataTest, ValuesAreWrittenByKindAndReadBackEqual)
{
    struct Caso
    {
        dao::Variant valore;
        QString tipo;
        // std::nullopt means TestoValore gives no text at all, as for a Null or an OLE value; an
        // empty text is different and is written as two quotes.
        std::optional<QString> testo;
    };
    // The position of a case matters: the empty text is number 18 and the last check of this test
    // addresses it by that index, so new cases belong at the end. For the dates, 39075.6458333333
    // lies a few microseconds short of 15:30:00 and must still give that second, without
    // milliseconds. In -1.25 the whole part goes one day back from 30/12/1899 and the fraction
    // counts forward within that day, hence 06:00 on the 29th.
    const QList<Caso> casi = {
        {dao::Variant(12.5), QStringLiteral("Double"), QStringLiteral("12,5")},
        {dao::Variant(-0.125), QStringLiteral("Double"), QStringLiteral("-0,125")},
        {dao::Variant(123456789.25), QStringLiteral("Double"), QStringLiteral("123456789,25")},
        {dao::Variant(2147483647), QStringLiteral("Long"), QStringLiteral("2147483647")},
        {dao::Variant(-7), QStringLiteral("Long"), QStringLiteral("-7")},
        {dao::Variant(true), QStringLiteral("Bit"), QStringLiteral("True")},
        {dao::Variant(false), QStringLiteral("Bit"), QStringLiteral("False")},
        {dao::Variant::fromOleDate(39075.6458333333), QStringLiteral("Date"), QStringLiteral("24/12/2006 15:30:00")},
        {dao::Variant::fromOleDate(-1.25), QStringLiteral("Date"), QStringLiteral("29/12/1899 06:00:00")},
        {dao::Variant(QDateTime(QDate(2006, 12, 24), QTime(15, 30, 0, 250))), QStringLiteral("Date"),
         QStringLiteral("24/12/2006 15:30:00,250")},
        {dao::Variant(QStringLiteral("Versione 1.2")), QStringLiteral("Text"), QStringLiteral("Versione 1.2")},
        {dao::Variant(QStringLiteral("12.05.2006")), QStringLiteral("Text"), QStringLiteral("12.05.2006")},
        {dao::Variant(QStringLiteral("A.C. Milan")), QStringLiteral("Text"), QStringLiteral("A.C. Milan")},
        {dao::Variant(QStringLiteral("a\tb")), QStringLiteral("Text"), QStringLiteral("\"a\tb\"")},
        {dao::Variant(QStringLiteral("riga\r\nriga")), QStringLiteral("Text"), QStringLiteral("\"riga\r\nriga\"")},
        {dao::Variant(QStringLiteral("\"citato\" qui")), QStringLiteral("Text"), QStringLiteral("\"\"\"citato\"\" qui\"")},
        {dao::Variant(QStringLiteral("  ***TAB***Finta")), QStringLiteral("Text"), QStringLiteral("\"  ***TAB***Finta\"")},
        {dao::Variant(QStringLiteral("**SCHEM**")), QStringLiteral("Text"), QStringLiteral("\"**SCHEM**\"")},
        {dao::Variant(QString()), QStringLiteral("Text"), QStringLiteral("\"\"")},
        {dao::Variant(), QStringLiteral("Long"), std::nullopt},
        {dao::Variant(QByteArray("xyz")), QStringLiteral("OLE"), std::nullopt},
    };
    QList<QList<std::optional<QString>>> righe;
    QList<ColonnaEsportata> colonne;
    for (int i = 0; i < casi.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(TestoValore(casi[i].valore, casi[i].tipo), casi[i].testo);
        // The index keeps the column names distinct, C0 to C20, and makes column i the one of case
        // i.
        colonne.append({QStringLiteral("C%1").arg(i), casi[i].tipo});
    }
    QList<std::optional<QString>> riga;
    for (const Caso &c : casi)
        riga.append(TestoValore(c.valore, c.tipo));
    // The same row goes in twice, so the second can only be right if the reader ended the first
    // one properly, past its quoted line end and its two closing cells without a value.
    const TabellaEsportata t = tabella(QStringLiteral("Prova"), colonne, {riga, riga});
    QString difetto;
    const auto letto = LeggiAllData(ComponiAllData({&t}, {&t}), &difetto);
    ASSERT_TRUE(letto) << difetto.toStdString();
    // Written as "Prova" and asked for as "prova": the lookup by name ignores case.
    const TabellaLetta *l = letto->tabella(QStringLiteral("prova"));
    ASSERT_TRUE(l);
    ASSERT_EQ(l->righe.size(), 2);
    for (int i = 0; i < casi.size(); ++i) {
        SCOPED_TRACE(i);
        const dao::Variant &v = l->righe[1][i];
        // Null comes first because a Null of type Long would otherwise reach the numeric
        // comparison. An OLE value is expected as Null although the source held bytes, since none
        // of them were written.
        if (casi[i].tipo == u"OLE" || casi[i].valore.isNull())
            EXPECT_TRUE(v.isNull());
        else if (casi[i].tipo == u"Text")
            EXPECT_EQ(v.toString(), casi[i].valore.toString());
        else if (casi[i].tipo == u"Date")
            EXPECT_EQ(TestoValore(v, casi[i].tipo), casi[i].testo);
        else
            EXPECT_EQ(v.toDouble(), casi[i].valore.toDouble());
    }
    EXPECT_FALSE(l->righe[0][18].isNull()) << "an empty text is no Null";
}

TEST(FileAllDataTest, LayoutOfBlocksSchemaAndLengthLine)
{
    // This table has a column but no rows, and its schema section below accordingly carries no
    // Col1 line.
    const TabellaEsportata vuota = tabella(QStringLiteral("Vuota"), {{QStringLiteral("ID"), QStringLiteral("Long")}});
    const TabellaEsportata piena = tabella(QStringLiteral("Piena"),
                                           {{QStringLiteral("ID"), QStringLiteral("Long")},
                                            {QStringLiteral("Nome"), QStringLiteral("Text")}},
                                           {{QStringLiteral("1"), QStringLiteral("Uno")}});
    // The first list gives the order of the data blocks, the second that of the schema sections.
    // They are opposite here, so a composer using one order for both would fail.
    const QByteArray file = ComponiAllData({&piena, &vuota}, {&vuota, &piena});
    const QByteArray atteso = "***TAB***Piena\r\n1\tUno\r\n***TAB***Vuota\r\n**SCHEM**\r\n"
                              "[Vuota.txt]\r\nFormat=TabDelimited\r\nDecimalSymbol=,\r\nColNameHeader=false\r\n"
                              "MaxScanRows=0\r\nNumberDigits=3\r\nCharacterSet=ANSI\r\n\r\n"
                              "[Piena.txt]\r\nFormat=TabDelimited\r\nDecimalSymbol=,\r\nColNameHeader=false\r\n"
                              "MaxScanRows=0\r\nNumberDigits=3\r\nCharacterSet=ANSI\r\nCol1=ID Long\r\nCol2=Nome Text\r\n\r\n";
    // The count leaves out the byte-order mark and the length line itself. The expected text is
    // plain ASCII, so bytes and characters agree: 328 of them, written after fourteen blanks and
    // followed by one more blank and the line end.
    EXPECT_EQ(file, kMarcaUtf8 + atteso + QByteArray(14, ' ') + QByteArray::number(atteso.size()) + " \r\n");
    EXPECT_EQ(SezioneSchema(vuota).size(), 8) << "an empty table: seven lines and the empty line";
    // Several database types share one word, so the schema does not preserve the exact type: an
    // Integer column comes back as Long, a Currency column as Double.
    EXPECT_EQ(ParolaTipo(dao::dbInteger), QStringLiteral("Long"));
    EXPECT_EQ(ParolaTipo(dao::dbCurrency), QStringLiteral("Double"));
    EXPECT_EQ(ParolaTipo(dao::dbMemo), QStringLiteral("Text"));
    EXPECT_EQ(ParolaTipo(dao::dbLongBinary), QStringLiteral("OLE"));
}

// Names in any alphabet come back as they left; a file without the byte-order mark is an
// older version's, in Windows-1252, and reads as before.
TEST(FileAllDataTest, EveryCharacterSurvivesAndFilesWithoutTheMarkAreWindows1252)
{
    // The names mix Greek, Cyrillic and Polish letters, and the clef lies outside the basic plane:
    // two units in a QString, four bytes in UTF-8.
    const QStringList nomi{QStringLiteral("Real Ωλ Жук"), QStringLiteral("Łódź Świętochłowice"), QStringLiteral("Città 𝄞")};
    QList<QList<std::optional<QString>>> righe;
    for (const QString &n : nomi)
        righe.append({TestoValore(dao::Variant(n), QStringLiteral("Text"))});
    const TabellaEsportata t = tabella(QStringLiteral("Squadre"), {{QStringLiteral("Nome"), QStringLiteral("Text")}}, righe);
    const QByteArray file = ComponiAllData({&t}, {&t});
    ASSERT_TRUE(file.startsWith(kMarcaUtf8));
    QString difetto;
    const auto letto = LeggiAllData(file, &difetto);
    ASSERT_TRUE(letto) << difetto.toStdString();
    QStringList riletti;
    for (const auto &riga : letto->tabelle[0].righe)
        riletti << riga[0].toString();
    EXPECT_EQ(riletti, nomi);

    // "Città" in Windows-1252 ("à" is the byte E0), as older versions wrote it.
    const QByteArray corpo = "***TAB***Squadre\r\nCitt\xE0\r\n**SCHEM**\r\n[Squadre.txt]\r\nCol1=Nome Text\r\n\r\n";
    // In Windows-1252 each character is one byte, so the byte size is also the character count the
    // length line needs. The schema here has only its Col1 line; the format lines are not required
    // for reading.
    const auto vecchio = LeggiAllData(corpo + "              " + QByteArray::number(corpo.size()) + " \r\n", &difetto);
    ASSERT_TRUE(vecchio) << difetto.toStdString();
    EXPECT_EQ(vecchio->tabelle[0].righe[0][0].toString(), QStringLiteral("Città"));
}

// A file that older versions wrote: points between digits already turned into commas.
TEST(FileAllDataTest, OlderFilesAreReadAsTheyAre)
{
    QByteArray corpo = "***TAB***Vecchia\r\n1\t12,05,2006\t6,5\t-1\t12/05/2006\r\n**SCHEM**\r\n[Vecchia.txt]\r\n"
                       "Format=TabDelimited\r\nCol1=ID Long\r\nCol2=Data Text\r\nCol3=Voto Double\r\nCol4=Ok Bit\r\n"
                       "Col5=Giorno Date\r\n\r\n";
    const QByteArray file = corpo + "              " + QByteArray::number(corpo.size()) + " \r\n";
    // The second argument may be left out when the message is of no interest.
    const auto letto = LeggiAllData(file);
    ASSERT_TRUE(letto);
    const auto &riga = letto->tabelle[0].righe[0];
    // A comma is the decimal sign only in a numeric column. In a Text column it stays as it stands
    // and is not turned back into a point.
    EXPECT_EQ(riga[1].toString(), QStringLiteral("12,05,2006"));
    EXPECT_EQ(riga[2].toDouble(), 6.5);
    // A Bit is written as True or False, but -1 must read as true as well.
    EXPECT_TRUE(riga[3].toBool());
    // A date without a time reads as midnight, and writing it again adds 00:00:00.
    EXPECT_EQ(TestoValore(riga[4], QStringLiteral("Date")), QStringLiteral("12/05/2006 00:00:00"));
}

// The reader takes the file a megabyte at a time: fields longer than that, quoted or plain,
// with doubled quotes, tabs, line ends or letters of several bytes where one piece ends,
// come back whole, and the length line still counts their characters.
TEST(FileAllDataTest, FieldsLongerThanAReadPieceComeBackWhole)
{
    // This has to follow the reader's piece size. If the reader took larger pieces than these
    // fields, the test would still pass but no longer cross a boundary.
    const qsizetype pezzo = 1 << 20;
    // The first and third texts go out plain, the second quoted. Its eight-character pattern
    // becomes nine in the file through the doubled quote, and as 9 does not divide a power of two,
    // successive piece ends fall at different places in the pattern.
    const QStringList testi{
        QString(pezzo * 2 + 17, u'x'),
        QString(QStringLiteral("a\"b\tc\r\nd")).repeated(pezzo / 4),
        QStringLiteral("Città 𝄞 ").repeated(pezzo / 5),
    };
    QList<QList<std::optional<QString>>> righe;
    // The short numbers on both sides show a lost or surplus separator: the long field would then
    // spill into its neighbour or change the number of fields.
    for (const QString &t : testi)
        righe.append({QStringLiteral("1"), TestoValore(dao::Variant(t), QStringLiteral("Text")), QStringLiteral("2")});
    const TabellaEsportata t = tabella(QStringLiteral("Lunghi"),
                                       {{QStringLiteral("Prima"), QStringLiteral("Long")},
                                        {QStringLiteral("Testo"), QStringLiteral("Text")},
                                        {QStringLiteral("Dopo"), QStringLiteral("Long")}},
                                       righe);
    QString difetto;
    const auto letto = LeggiAllData(ComponiAllData({&t}, {&t}), &difetto);
    ASSERT_TRUE(letto) << difetto.toStdString();
    ASSERT_EQ(letto->tabelle[0].righe.size(), testi.size());
    for (qsizetype i = 0; i < testi.size(); ++i) {
        SCOPED_TRACE(i);
        const QList<dao::Variant> &riga = letto->tabelle[0].righe[i];
        EXPECT_EQ(riga[0].toInt(), 1);
        // Compared inside EXPECT_TRUE, so a failure reports only that the texts differ and does
        // not print them.
        EXPECT_TRUE(riga[1].toString() == testi[i]);
        EXPECT_EQ(riga[2].toInt(), 2);
    }
}

// Each case damages one good file and expects no result at all, not even the rows before the
// fault, together with a message.
TEST(FileAllDataTest, DamagedFilesAreRefusedWhole)
{
    const TabellaEsportata t = tabella(QStringLiteral("T"),
                                       {{QStringLiteral("ID"), QStringLiteral("Long")},
                                        {QStringLiteral("Voto"), QStringLiteral("Double")},
                                        {QStringLiteral("Nome"), QStringLiteral("Text")}},
                                       {{QStringLiteral("1"), QStringLiteral("6,5"), QStringLiteral("Uno")},
                                        {QStringLiteral("2"), QStringLiteral("7"), QStringLiteral("\"a\tb\"")}});
    // The undamaged file must be accepted first, otherwise the refusals below would prove nothing.
    const QByteArray buono = ComponiAllData({&t}, {&t});
    ASSERT_TRUE(LeggiAllData(buono));
    // The length line counts the characters after the byte-order mark (all one byte here).
    const auto caratteri = [](const QByteArray &corpo) { return corpo.size() - (corpo.startsWith(kMarcaUtf8) ? 3 : 0); };
    // Gives a changed body a matching length line, so that the reader cannot refuse it for its
    // length and has to find the fault under test.
    const auto conLunghezza = [&](const QByteArray &corpo) -> QByteArray {
        return corpo + "              " + QByteArray::number(caratteri(corpo)) + " \r\n";
    };
    // The file's last line end starts at size - 2. Searching backwards from size - 3 skips it and
    // finds the one before the length line; adding 2 keeps that line end in the body.
    const QByteArray corpo = buono.left(buono.lastIndexOf("\r\n", buono.size() - 3) + 2);
    // Where a row has several faults, the first is the one told: a malformed row before a wrong
    // number of fields, and that before a value that does not read, the first one's column named.
    struct Caso
    {
        const char *nome;
        QByteArray file;
        const char *difetto = nullptr; // the message, where it matters
    };
    // Works on a copy, so corpo stays whole for the next case.
    const auto sostituita = [&](const char *riga, const char *con) { return conLunghezza(QByteArray(corpo).replace(riga, con)); };
    // Cases without conLunghezza or sostituita test the length line itself or a cut. In "a letter
    // and a field too many" the final tab is enough: it opens a fourth, empty field.
    const Caso casi[] = {
        {"cut", buono.left(buono.size() / 2)},
        {"cut at a line end", corpo},
        {"wrong length line", QByteArray(corpo + "              " + QByteArray::number(caratteri(corpo) + 1) + " \r\n")},
        {"length line not a number", QByteArray(corpo + "              12x \r\n")},
        {"a missing field", conLunghezza(QByteArray(corpo).replace("1\t6,5\tUno", "1\t6,5"))},
        {"a field too many", conLunghezza(QByteArray(corpo).replace("1\t6,5\tUno", "1\t6,5\tUno\tX"))},
        {"a letter in a number", sostituita("1\t6,5", "1\t6,x"), "T, riga 1: valore non valido in Voto"},
        {"a letter in a whole number", sostituita("2\t7", "2b\t7"), "T, riga 2: valore non valido in ID"},
        {"letters in two numbers", sostituita("1\t6,5", "1x\t6,x"), "T, riga 1: valore non valido in ID"},
        {"a letter and a missing field", sostituita("1\t6,5\tUno", "1x\t6,5"), "T, riga 1: numero di campi errato"},
        {"a letter and a field too many", sostituita("1\t6,5\tUno", "1x\t6,5\tUno\t"), "T, riga 1: numero di campi errato"},
        {"a letter and text after a closing quote", sostituita("1\t6,5", "1x\t\"6,5\"x"), "riga malformata nella tabella T"},
        {"a quote that does not close", conLunghezza(QByteArray(corpo).replace("\"a\tb\"", "\"a\tb"))},
        {"no schema", conLunghezza(corpo.left(corpo.indexOf("**SCHEM**")))},
        {"no table marker first", conLunghezza("1\t2\r\n" + corpo)},
        {"a flipped byte", [&] {
             // Both changes keep the length, so the length line still holds. "Xno" is a valid
             // text; it is "Q,5" in the Double column that gets the file refused.
             QByteArray b = buono;
             b[b.indexOf("Uno")] = 'X';
             b[b.indexOf("6,5")] = 'Q';
             return b;
         }()},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        // Declared anew for each case, so a message left by an earlier one cannot satisfy the
        // check below.
        QString difetto;
        EXPECT_FALSE(LeggiAllData(c.file, &difetto));
        EXPECT_FALSE(difetto.isEmpty());
        if (c.difetto) {
            EXPECT_EQ(difetto, QString::fromUtf8(c.difetto));
        }
    }
}

// Whole numbers read as the type word Long or Integer asks: blanks around them and a sign taken,
// anything else in them, or a number past 64 bits, refused; only blanks is Null.
TEST(FileAllDataTest, WholeNumbersReadAsTheyAreWritten)
{
    struct Caso
    {
        const char *testo;
        std::optional<qint64> numero; // std::nullopt: refused
        // When set, the text is accepted and gives a Null, and the empty numero does not mean a
        // refusal.
        bool nullo = false;
    };
    // Leading zeros are taken in 0042, yet twenty digits are refused even where their value is 1;
    // the largest 64-bit number has nineteen. The smallest number needs its own case because its
    // magnitude is one more than the largest positive, so it cannot be read as a positive and then
    // negated.
    const Caso casi[] = {
        {"42", 42},
        {" \t42  ", 42},
        {"+7", 7},
        {"-7", -7},
        {"0042", 42},
        {"-0", 0},
        {"9223372036854775807", std::numeric_limits<qint64>::max()},
        {"-9223372036854775808", std::numeric_limits<qint64>::min()},
        {"9223372036854775808", std::nullopt},
        {"-9223372036854775809", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"00000000000000000001", std::nullopt},
        {"12a", std::nullopt},
        {"1 2", std::nullopt},
        {"1,5", std::nullopt},
        {"-", std::nullopt},
        {"+-1", std::nullopt},
        {"\xd9\xa3", std::nullopt}, // an Arabic-Indic three is no digit of a data file
        {"", std::nullopt, true},
        {"   ", std::nullopt, true},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.testo);
        // Three outcomes are told apart: no value at all for a refused text, a value that is Null
        // for blanks, and a number.
        const std::optional<dao::Variant> v = ValoreDaTesto(QString::fromUtf8(c.testo), TipoTesto::Intero);
        if (c.nullo) {
            ASSERT_TRUE(v);
            EXPECT_TRUE(v->isNull());
        } else if (!c.numero) {
            EXPECT_FALSE(v);
        } else {
            ASSERT_TRUE(v);
            // Compared as 64-bit integers, since a double would round 9223372036854775807 up by
            // one and hide an error at the limits.
            EXPECT_EQ(v->toLongLong(), *c.numero);
        }
    }
}

} // namespace
} // namespace qvr::esportazione
