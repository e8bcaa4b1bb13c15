#pragma once
// In-place sorting of a range of an array by one key: Serie A teams by name, texts, line-up
// rows by role code or by name, grades. All are one quicksort with the middle element as
// pivot, so equal keys do not keep their input order (callers that want role, then name, sort
// by role first and then each run of one role by name).
//
// The arrays are the program's own: 1-based containers whose slot 0 is unused, or any
// random-access container indexed with operator[]. `first` and `last` are inclusive indexes
// and the callers pass first <= last inside the array. The record types live in the storage
// layer, so the routines are templates: a team only needs a `Nome` field (the record itself or
// a pointer to it may be stored), a line-up row gives its key through `chiave`, a pointer to
// the data member (&Row::Ruolo) or any callable taking the row.
//
// Texts compare by their UTF-16 code units: upper case before lower case, accented letters
// after "z", no locale rules. Numbers compare by value.
#include <QString>

#include <functional>
#include <utility>

namespace qvr {

namespace sorting_detail {

// The record behind an element stored by value or through a pointer.
template <typename E>
const auto &record(const E &element)
{
    if constexpr (requires { *element; })
        return *element;
    else
        return element;
}

template <typename Array, typename KeyOf>
void quicksort(Array &a, int first, int last, const KeyOf &keyOf)
{
    int low = first;
    int high = last;
    // A copy: the pivot's element may move while the range is partitioned.
    const auto pivot = keyOf(a[(first + last) / 2]);
    do {
        while (keyOf(a[low]) < pivot)
            ++low;
        while (pivot < keyOf(a[high]))
            --high;
        if (low <= high) {
            using std::swap;
            swap(a[low], a[high]);
            ++low;
            --high;
        }
    } while (low <= high);
    if (first < high)
        quicksort(a, first, high, keyOf);
    if (low < last)
        quicksort(a, low, last, keyOf);
}

template <typename Array, typename Key>
void sortRowsBy(Array &rows, int first, int last, const Key &chiave)
{
    quicksort(rows, first, last, [&chiave](const auto &row) {
        return std::invoke(chiave, record(row));
    });
}

} // namespace sorting_detail

// Serie A team records (or pointers to them) by `Nome`.
template <typename Array>
void OrdinaSquadreDiA(Array &squadre, int first, int last)
{
    sorting_detail::quicksort(squadre, first, last, [](const auto &squadra) -> QString {
        return sorting_detail::record(squadra).Nome;
    });
}

template <typename Array>
void OrdinaStringhe(Array &testi, int first, int last)
{
    sorting_detail::quicksort(testi, first, last, [](const QString &t) { return t; });
}

// Line-up rows by role code (an unsigned number, 1 to 4).
template <typename Array, typename Key>
void OrdinaElencoPerNumero(Array &righe, int first, int last, const Key &chiave)
{
    sorting_detail::sortRowsBy(righe, first, last, chiave);
}

// Line-up rows by the player's name.
template <typename Array, typename Key>
void OrdinaElencoPerNome(Array &righe, int first, int last, const Key &chiave)
{
    sorting_detail::sortRowsBy(righe, first, last, chiave);
}

// Line-up rows with grades by role code.
template <typename Array, typename Key>
void OrdinaFormazionePerNumero(Array &righe, int first, int last, const Key &chiave)
{
    sorting_detail::sortRowsBy(righe, first, last, chiave);
}

// Line-up rows with grades by the player's name.
template <typename Array, typename Key>
void OrdinaFormazionePerNome(Array &righe, int first, int last, const Key &chiave)
{
    sorting_detail::sortRowsBy(righe, first, last, chiave);
}

template <typename Array>
void OrdinaValori(Array &valori, int first, int last)
{
    sorting_detail::quicksort(valori, first, last, [](double v) { return v; });
}

} // namespace qvr
