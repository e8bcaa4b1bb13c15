#pragma once
// What the lists of a settings record's columns share (LeagueColumns.h for Lega,
// CompetitionColumns.h for Competizione): a row names its column, the field it fills and its
// number by index, and the readers by index give a stored Null as the row says. The checks
// below let the build hold such a list to its record and to the numbering, so a field or a
// number left out stops the build where the list is.
#include "db/settings/ValoreVariant.h"

#include <array>
#include <cstddef>
#include <utility>

namespace qvr {

// What a reader by index gives for a stored Null: the Null itself, a 16-bit integer, False or
// True.
struct NullPerIndice
{
    enum class Tipo { Null, Intero, Falso, Vero };
    Tipo tipo = Tipo::Null;
    qint16 intero = 0;

    ValoreVariant valore() const;
};

constexpr NullPerIndice nullIntero(qint16 n)
{
    return {NullPerIndice::Tipo::Intero, n};
}
inline constexpr NullPerIndice kNullFalso{NullPerIndice::Tipo::Falso, 0};
inline constexpr NullPerIndice kNullVero{NullPerIndice::Tipo::Vero, 0};

namespace colonne {

// The number of fields of an aggregate: the most values it can be built from, one each.
struct QualsiasiValore
{
    template <class T>
    operator T() const;
};

template <class T, std::size_t... I>
constexpr bool costruibileDa(std::index_sequence<I...>)
{
    return requires
    {
        T{((void)I, QualsiasiValore{})...};
    };
}

template <class T, std::size_t N = 0>
constexpr std::size_t numeroCampi()
{
    if constexpr (costruibileDa<T>(std::make_index_sequence<N + 1>{}))
        return numeroCampi<T, N + 1>();
    else
        return N;
}

// No two rows fill the same field.
template <class Colonna, std::size_t N>
constexpr bool ogniCampoUnaVolta(const Colonna (&righe)[N])
{
    for (std::size_t i = 0; i < N; ++i)
        for (std::size_t j = i + 1; j < N; ++j)
            if (righe[i].membro == righe[j].membro)
                return false;
    return true;
}

// The numbers by index run from 0 to the last row's, each given once.
template <class Colonna, std::size_t N>
constexpr bool indiciDaZeroSenzaBuchi(const Colonna (&righe)[N])
{
    std::array<bool, N> visto{};
    for (const Colonna &colonna : righe) {
        if (colonna.indice < 0 || std::size_t(colonna.indice) >= N || visto[colonna.indice])
            return false;
        visto[colonna.indice] = true;
    }
    return true;
}

// Each number's row, for lists that pass the check above.
template <class Colonna, std::size_t N>
std::array<const Colonna *, N> perIndice(const Colonna (&righe)[N])
{
    std::array<const Colonna *, N> risultato{};
    for (const Colonna &colonna : righe)
        risultato[colonna.indice] = &colonna;
    return risultato;
}

} // namespace colonne
} // namespace qvr
