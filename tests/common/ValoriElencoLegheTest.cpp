// A league list entry's values as both programs take them from a file: names fit to show on
// one line of a caption, years and seasons kept in their 16 bits or the file refused.
#include "common/RuntimeError.h"
#include "common/ValoriElencoLeghe.h"

#include <cmath>

#include <gtest/gtest.h>

namespace qvr {
namespace {

TEST(ValoriElencoLeghe, NameShownOnOneLineWithoutInvisibleCharacters)
{
    struct Caso
    {
        const char *nome;
        QString testo;
        int lunghezza;
        QString mostrato;
    };
    const QString faccina = QString::fromUcs4(U"\U0001F600", 1);
    const QList<Caso> casi = {
        {"a plain name", QStringLiteral("Amici del bar"), 40, QStringLiteral("Amici del bar")},
        {"accents and apostrophes stay", QStringLiteral("Città d'Oro"), 40, QStringLiteral("Città d'Oro")},
        {"line breaks, tabs and a NUL become blanks", QStringLiteral("A\tB\r\nC") + QChar(u'\0') + u'D', 40,
         QStringLiteral("A B  C D")},
        {"line and paragraph separators become blanks", QStringLiteral("A\u2028B\u2029C"), 40, QStringLiteral("A B C")},
        {"direction marks, overrides and isolates go", QStringLiteral("\u200fA\u202eB\u2066C\u2069\u200d"), 40,
         QStringLiteral("ABC")},
        {"cut to the field's size", QString(50, u'x'), 40, QString(40, u'x')},
        {"a character of two units is never cut through", QString(39, u'x') + faccina, 40, QString(39, u'x')},
        {"a character of two units within the size stays", QString(38, u'x') + faccina, 40, QString(38, u'x') + faccina},
        {"an invisible character of two units goes", QStringLiteral("A") + QString::fromUcs4(U"\U000E0041", 1) + u'B', 40,
         QStringLiteral("AB")},
        {"a lone half of a pair goes", QStringLiteral("A") + QChar(0xd800) + u'B', 40, QStringLiteral("AB")},
    };
    for (const Caso &caso : casi)
        EXPECT_EQ(TestoDaMostrare(caso.testo, caso.lunghezza), caso.mostrato) << caso.nome;
}

TEST(ValoriElencoLeghe, YearOrSeasonOutside16BitsOrNoNumberRefusesTheFile)
{
    struct Caso
    {
        const char *nome;
        dao::Variant valore;
        int errore; // 0: taken, as `preso`
        qint16 preso;
    };
    const QList<Caso> casi = {
        {"a year", dao::Variant(2006), 0, 2006},
        {"zero", dao::Variant(0), 0, 0},
        {"the ends of 16 bits", dao::Variant(-32768), 0, -32768},
        {"the other end", dao::Variant(32767), 0, 32767},
        {"a fraction, rounded half to even", dao::Variant(2006.5), 0, 2006},
        {"past 16 bits", dao::Variant(99999), RuntimeError::Overflow, 0},
        {"just past the top", dao::Variant(32768), RuntimeError::Overflow, 0},
        {"just past the bottom", dao::Variant(-32769), RuntimeError::Overflow, 0},
        {"rounded past the top", dao::Variant(32767.5), RuntimeError::Overflow, 0},
        {"past 32 bits", dao::Variant(qint64(1) << 40), RuntimeError::Overflow, 0},
        {"a double past 64 bits", dao::Variant(1e300), RuntimeError::Overflow, 0},
        {"no number at all", dao::Variant(std::nan("")), RuntimeError::Overflow, 0},
        {"a text", dao::Variant(QStringLiteral("abc")), RuntimeError::TypeMismatch, 0},
        {"bytes", dao::Variant(QByteArray("\x07\xd6", 2)), RuntimeError::TypeMismatch, 0},
    };
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.nome);
        try {
            const qint16 preso = NumeroVoceLega(caso.valore);
            EXPECT_EQ(caso.errore, 0) << preso << " was taken";
            EXPECT_EQ(preso, caso.preso);
        } catch (const RuntimeError &e) {
            EXPECT_EQ(e.number(), caso.errore);
        }
    }
}

} // namespace
} // namespace qvr
