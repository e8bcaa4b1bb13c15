#pragma once
// Two lists of numbers (or of enums, or of pointers) compared value by value.
//
// QList's own == (Qt 6.4) compares such lists with memcmp over their data, and an empty list
// that never held anything has no data: memcmp then gets a null pointer, which is undefined
// even for no bytes, and the sanitized build stops there. memcmp also compares the bytes, not
// the values: 0.0 and -0.0 differ for it, a NaN equals itself. Lists of other element types
// compare element by element in QList already and need none of this.
#include <QList>

#include <algorithm>

namespace qvr {

// True when both lists hold equal values in the same order; two empty lists are equal.
template <typename T>
bool StessiValori(const QList<T> &a, const QList<T> &b)
{
    return std::ranges::equal(a, b);
}

} // namespace qvr
