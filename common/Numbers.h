#pragma once
// Number parsing and the roundings that fantasy points, averages and credits go through.
#include "common/RuntimeError.h"

#include <QString>
#include <QtGlobal>

#include <limits>
#include <type_traits>

namespace qvr {

// The number a text holds, written with "," or "." as decimal sign: digits are collected in
// order, the first "," or "." starts the decimals (later ones change nothing), a "-" anywhere
// makes the number negative, and every other character is skipped. '1.234,5' gives 1.2345,
// '12,5-' gives -12.5, '3 000' gives 3000, 'abc' and "" give 0. The result is the double
// nearest to that decimal number. Never fails.
double StrToDbl(const QString &text);
double StrToDbl(QStringView text);

// |x| to three decimals, truncated towards zero; with the league's rounding option
// (`approssimaLega`, the league setting `Approssima`) the thousandth goes up when the digits
// beyond it pass one half (see CifreOltreMeta). A thousandth the double merely misses by its
// binary representation is never lost: 1.001 stays 1.001, and applying it twice changes
// nothing. The sign is kept.
double Arrotonda3Decimali(double x, bool approssimaLega);

// The rounding test on the digits that follow the third decimal, from the 1-based
// `position` on: leading 5s are skipped and the first other digit decides ("0"-"4" no,
// "6"-"9" yes); digits that run out, or a character that is not a digit, say no.
bool CifreOltreMeta(const QString &digits, int position);

// The integer part of |x|, plus 1 when `up` is set and |x| has a fractional part; the sign
// is kept. 2.3 gives 3 with `up`, 2 without.
double ArrotondaIntero(double x, bool up);

// |x| truncated to a multiple of 0.5, the sign kept: 6.75 gives 6.5, 6.95 gives 6.5.
double TroncaAMezzo(double x);

// The first when it is greater than the second, otherwise the second.
qint32 Massimo(qint32 first, qint32 second);

// Counters: add or subtract 1. Passing the end of an integer type's range throws Overflow
// instead of wrapping.
template <typename T>
void Incrementa(T &value)
{
    if constexpr (std::is_integral_v<T>) {
        if (value == std::numeric_limits<T>::max())
            throw RuntimeError::of(RuntimeError::Overflow);
    }
    value += 1;
}

template <typename T>
void Decrementa(T &value)
{
    if constexpr (std::is_integral_v<T>) {
        if (value == std::numeric_limits<T>::lowest())
            throw RuntimeError::of(RuntimeError::Overflow);
    }
    value -= 1;
}

} // namespace qvr
