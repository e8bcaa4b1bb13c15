// A league list entry's values as both programs take them from a file: names fit to show on
// one line of a caption, years and seasons kept in their 16 bits or the file refused.
#include "common/RuntimeError.h"
#include "common/ValoriElencoLeghe.h"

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

TEST(ValoriElencoLeghe, YearOrSeasonOutside16BitsRefusesTheFile)
{
    for (const qint64 valore : {qint64(0), qint64(2006), qint64(-32768), qint64(32767)})
        EXPECT_EQ(NumeroVoceLega(dao::Variant(valore)), valore);
    for (const qint64 valore : {qint64(99999), qint64(32768), qint64(-32769), qint64(1) << 40}) {
        try {
            NumeroVoceLega(dao::Variant(valore));
            ADD_FAILURE() << valore << " was taken";
        } catch (const RuntimeError &e) {
            EXPECT_EQ(e.number(), RuntimeError::Overflow);
        }
    }
}

} // namespace
} // namespace qvr
