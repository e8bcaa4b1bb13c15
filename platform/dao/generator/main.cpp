// Writes JetTextKeyTable.cpp, the key of every character in the JETTEXT text order, from the
// Unicode data of the Qt it is built with. The table is written once and kept in the sources,
// so the order of a league file's text indexes no longer depends on the Qt the program is
// built with:
//
//     build/bin/qvr_genera_chiavi_testo > platform/dao/JetTextKeyTable.cpp
//
// A table that comes out different from the one kept is a different order: existing files
// must then be reindexed, so kTextOrderVersion (JetFunctionsText.h) goes up with it.
#include "platform/dao/JetTextKeyTable.h"

#include <QChar>
#include <QString>

#include <cstdio>
#include <vector>

namespace {

namespace jettext = qvr::dao::jettext;

// Symbols weigh their code, digits come after every symbol and letters after every digit; a
// letter weighs its base letter in upper case, its accents make its secondary weight.
jettext::CharKey computeKey(char32_t c)
{
    jettext::CharKey key;
    key.folded = QChar::toCaseFolded(c);
    if (c == u'-' || c == u'\'' || c == 0x00AD || c == 0x2010 || c == 0x2011 || c == 0x2018 || c == 0x2019) {
        key.ignorable = true;
        return key;
    }
    if (QChar::isDigit(c)) {
        key.primary = jettext::kDigitBase + quint32(QChar::digitValue(c));
        key.secondary = c < 0x80 ? 0 : quint16(c & 0xFFFF);
        return key;
    }
    if (!QChar::isLetter(c)) {
        key.primary = c;
        return key;
    }
    // A precomposed letter is its base letter plus combining marks; the marks make the accent.
    char32_t base = c;
    quint32 accent = 0;
    while (base <= 0xFFFF && QChar::decompositionTag(base) == QChar::Canonical) {
        const QString parts = QChar::decomposition(base);
        if (parts.size() < 2)
            break;
        accent = accent * 0x71 + quint32(parts[1].unicode() >= 0x300 ? parts[1].unicode() - 0x2FF : 0x70);
        base = parts[0].unicode();
    }
    key.primary = jettext::kLetterBase + QChar::toUpper(base);
    key.secondary = quint16(accent & 0xFFFF);
    return key;
}

bool sameKey(const jettext::CharKey &a, const jettext::CharKey &b)
{
    return a.primary == b.primary && a.secondary == b.secondary && a.ignorable == b.ignorable && a.folded == b.folded;
}

// Whether `next`, the character after the run's last, continues the run's steps.
bool continues(const jettext::KeyRun &run, char32_t next, const jettext::CharKey &key)
{
    return sameKey(jettext::keyInRun(run, next), key);
}

} // namespace

int main()
{
    // Every value a UTF-8 sequence of up to four bytes can carry, the malformed ones included.
    constexpr char32_t kEnd = 0x200000;
    std::vector<jettext::KeyRun> runs;
    for (char32_t c = 0; c < kEnd; ++c) {
        const jettext::CharKey key = computeKey(c);
        if (!runs.empty() && continues(runs.back(), c, key))
            continue;
        // The run's steps are those from its first character to its second.
        jettext::KeyRun run{c, key.primary, 0, 0, key.ignorable, key.secondary, 0, key.folded};
        if (c + 1 < kEnd) {
            const jettext::CharKey second = computeKey(c + 1);
            const qint64 primaryStep = qint64(second.primary) - key.primary;
            const qint64 foldedStep = qint64(second.folded) - key.folded;
            if (second.ignorable == key.ignorable && (primaryStep == 0 || primaryStep == 1)
                && (foldedStep == 0 || foldedStep == 1)) {
                run.primaryStep = quint8(primaryStep);
                run.foldedStep = quint8(foldedStep);
                run.secondaryStep = quint16(second.secondary - key.secondary);
            }
        }
        runs.push_back(run);
    }
    // The table read back gives every key it was made from.
    std::size_t at = 0;
    for (char32_t c = 0; c < kEnd; ++c) {
        while (at + 1 < runs.size() && runs[at + 1].first <= c)
            ++at;
        if (!sameKey(jettext::keyInRun(runs[at], c), computeKey(c))) {
            std::fprintf(stderr, "the table gives a wrong key for U+%04X\n", unsigned(c));
            return 1;
        }
    }

    std::printf("// Written by platform/dao/generator (see there) from the Unicode data of Qt %s: not to be\n"
                "// edited by hand.\n"
                "#include \"platform/dao/JetTextKeyTable.h\"\n"
                "\n"
                "namespace qvr::dao::jettext {\n"
                "\n"
                "// first, primary, primaryStep, foldedStep, ignorable, secondary, secondaryStep, folded\n"
                "const KeyRun kKeyRuns[] = {\n",
                qVersion());
    for (const jettext::KeyRun &r : runs)
        std::printf("    {0x%06X, 0x%06X, %u, %u, %s, 0x%04X, 0x%04X, 0x%06X},\n", unsigned(r.first), unsigned(r.primary),
                    unsigned(r.primaryStep), unsigned(r.foldedStep), r.ignorable ? "true" : "false",
                    unsigned(r.secondary), unsigned(r.secondaryStep), unsigned(r.folded));
    std::printf("};\n"
                "\n"
                "const std::size_t kKeyRunCount = sizeof(kKeyRuns) / sizeof(kKeyRuns[0]);\n"
                "\n"
                "} // namespace qvr::dao::jettext\n");
    return 0;
}
