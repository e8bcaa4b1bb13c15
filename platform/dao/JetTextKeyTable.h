#pragma once
// The weights of every character in the JETTEXT text order (JetFunctionsText.h), kept in the
// sources as a table so that the order stored in a file's text indexes stays the same whatever
// Unicode data the Qt the program is built with carries. JetTextKeyTable.cpp is written by the
// generator in generator/ and is not edited by hand.
//
// The table is a list of runs: consecutive characters whose weights grow by a fixed step from
// one character to the next (the letters A to Z, a block of ideographs, a range of symbols).
#include <QtGlobal>

#include <cstddef>

namespace qvr::dao::jettext {

// Symbols weigh their code, digits come after every symbol and letters after every digit.
inline constexpr quint32 kDigitBase = 0x110000;
inline constexpr quint32 kLetterBase = 0x120000;

struct CharKey
{
    quint32 primary = 0;
    quint16 secondary = 0;   // the accent: 0 for none
    bool ignorable = false;  // hyphens and apostrophes, passed over
    char32_t folded = 0;     // the character without case, the order's last level
};

struct KeyRun
{
    char32_t first;          // the run's first character; it lasts up to the next run's
    quint32 primary;         // the weights of `first`; each character after it adds the steps
    quint8 primaryStep;      // 0 or 1
    quint8 foldedStep;       // 0 or 1
    bool ignorable;
    quint16 secondary;
    quint16 secondaryStep;   // added modulo 2^16
    char32_t folded;
};

// The weights of `c`, a character of `run` (not before its first).
constexpr CharKey keyInRun(const KeyRun &run, char32_t c)
{
    const quint32 offset = quint32(c - run.first);
    return CharKey{run.primary + run.primaryStep * offset, quint16(run.secondary + run.secondaryStep * offset),
                   run.ignorable, char32_t(run.folded + run.foldedStep * offset)};
}

// Sorted by `first`, the first run starting at 0; the last one lasts to the end of the
// characters a text can hold.
extern const KeyRun kKeyRuns[];
extern const std::size_t kKeyRunCount;

} // namespace qvr::dao::jettext
