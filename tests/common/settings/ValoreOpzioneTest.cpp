/*
 * Pins down the life of an option value in three independent tests: text read from a settings file
 * becomes a typed value, a typed value becomes text again, and either converts to the integer,
 * long or boolean an option needs. A conversion that fails returns no value and describes the
 * error through an optional pointer.
 */
#include "common/settings/ValoreOpzione.h"

#include <gtest/gtest.h>

using qvr::InterpretaValoreLetto;
using qvr::ValoreOpzione;

namespace {

ValoreOpzione testo(const char *t) { return ValoreOpzione::testo(QString::fromUtf8(t)); }

} // namespace

TEST(ValoreOpzione, ReadRuleGivesBooleansTextOrTheCallersDefault)
{
    // An integer that no row's text spells, so a row expecting it passes only through the
    // fallback.
    const ValoreOpzione predefinito = ValoreOpzione::intero(21);
    struct Case { QString letto; ValoreOpzione atteso; };
    // Outer blanks and letter case don't count, but the whole word must match: "Veritiero" stays
    // text. A NUL ends the text, so "vero" before one is still true, and a leading one leaves
    // nothing and gives the default.
    const Case cases[] = {
        {QStringLiteral("TRUE"), ValoreOpzione::booleano(true)},
        {QStringLiteral("true"), ValoreOpzione::booleano(true)},
        {QStringLiteral("  vero  "), ValoreOpzione::booleano(true)},
        {QStringLiteral("Vero"), ValoreOpzione::booleano(true)},
        {QStringLiteral("False"), ValoreOpzione::booleano(false)},
        {QStringLiteral("falso"), ValoreOpzione::booleano(false)},
        {QStringLiteral("FALSO"), ValoreOpzione::booleano(false)},
        {QStringLiteral("Veritiero"), testo("Veritiero")},
        {QStringLiteral(" 6,5 "), testo("6,5")},
        {QString(), predefinito},
        {QStringLiteral("   "), predefinito},
        {QStringLiteral("vero") + QChar(0) + QStringLiteral("junk"), ValoreOpzione::booleano(true)},
        {QChar(0) + QStringLiteral("abc"), predefinito},
    };
    for (const Case &c : cases)
        EXPECT_EQ(InterpretaValoreLetto(c.letto, predefinito), c.atteso) << qPrintable(c.letto);
}

TEST(ValoreOpzione, TextFormOfEachType)
{
    struct Case { ValoreOpzione valore; const char *atteso; };
    // Decimals take a comma and no padding zeros (7 gives "7"), while text keeps its outer blanks.
    const Case cases[] = {
        {ValoreOpzione::booleano(true), "True"},
        {ValoreOpzione::booleano(false), "False"},
        {ValoreOpzione::intero(-5), "-5"},
        {ValoreOpzione::intero(16777215), "16777215"},
        {ValoreOpzione::decimale(6.5), "6,5"},
        {ValoreOpzione::decimale(6.05), "6,05"},
        {ValoreOpzione::decimale(7), "7"},
        {ValoreOpzione::decimale(-0.25), "-0,25"},
        {testo(" a b "), " a b "},
        {ValoreOpzione(), ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.valore.comeTesto(), QString::fromUtf8(c.atteso)) << c.atteso;
}

TEST(ValoreOpzione, ConversionsToOptionTypes)
{
    EXPECT_EQ(testo("21").aInteger(), 21);
    EXPECT_EQ(testo(" -7 ").aInteger(), -7);
    EXPECT_EQ(testo("2,5").aInteger(), 2);  // halves go to the even number
    EXPECT_EQ(testo("3.5").aInteger(), 4);
    // True is -1, not 1.
    EXPECT_EQ(ValoreOpzione::booleano(true).aInteger(), -1);
    EXPECT_EQ(ValoreOpzione::intero(16777215).aLong(), 16777215);
    EXPECT_EQ(testo("0").aBooleano(), false);
    EXPECT_EQ(testo("-1").aBooleano(), true);
    // As an integer 0,4 would round to 0; the boolean looks at the unrounded number.
    EXPECT_EQ(testo("0,4").aBooleano(), true);
    EXPECT_EQ(ValoreOpzione::booleano(false).aBooleano(), false);

    struct Errore { ValoreOpzione valore; const char *descrizione; };
    // 32768 is one past the 16-bit maximum, 32767.
    const Errore errori[] = {
        {testo("abc"), "Tipo non corrispondente"},
        {testo("1,2,3"), "Tipo non corrispondente"},
        {testo("-"), "Tipo non corrispondente"},
        {testo("32768"), "Overflow"},
    };
    for (const Errore &e : errori) {
        // Fresh for each row, so an earlier message can't satisfy the check.
        QString descrizione;
        EXPECT_FALSE(e.valore.aInteger(&descrizione).has_value()) << e.descrizione;
        EXPECT_EQ(descrizione, QString::fromUtf8(e.descrizione));
    }
    QString descrizione;
    EXPECT_FALSE(testo("abc").aBooleano(&descrizione).has_value());
    EXPECT_EQ(descrizione, QStringLiteral("Tipo non corrispondente"));
    // One past the 32-bit maximum; the new message must replace the one left above.
    EXPECT_FALSE(testo("2147483648").aLong(&descrizione).has_value());
    EXPECT_EQ(descrizione, QStringLiteral("Overflow"));
}
