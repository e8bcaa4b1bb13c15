#pragma once
// What the lists of a settings record's columns share (LeagueColumns.h for Lega,
// CompetitionColumns.h for Competizione): a row names its column, the field it fills and its
// number by index, and the readers by index give a stored Null as the row says. The checks
// below let the build hold such a list to its record and to the numbering, so a field or a
// number left out stops the build where the list is.
#include "db/settings/ValoreVariant.h"
#include "platform/dao/Constants.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <type_traits>
#include <utility>
#include <variant>

// QVR_CAMPO_PER_NOME(Record, nome, header): `&Record::nome`, the field a row of a list fills, by
// its name. Where the record lacks the field, the build stops at the row saying where to add it,
// rather than at an unknown member of the file's alias and then at the checks of the list below:
// the row is given a null field, which only the check of the fields against the rows reports
// after it.
#define QVR_CAMPO_PER_NOME(Record, nome, header)                                                                       \
    [](auto record) constexpr                                                                                          \
    {                                                                                                                  \
        using Tipo = typename decltype(record)::type;                                                                  \
        if constexpr (requires { &Tipo::nome; }) {                                                                     \
            return &Tipo::nome;                                                                                        \
        } else {                                                                                                       \
            static_assert(                                                                                             \
                requires { &Tipo::nome; }, "the column " #nome " has no field: add it to " #Record " (" header         \
                                           "), after the last, in the type of its column");                            \
            return static_cast<bool Tipo::*>(nullptr);                                                                 \
        }                                                                                                              \
    }                                                                                                                  \
    (std::type_identity<Record>{})

// QVR_NUMERO_PER_NOME(Numeri, nome, header): `Numeri::nome`, the number by index a row of a list
// takes by its name in the enum Numeri::Numero. Where the enum lacks the name, the build stops at
// the row saying where to give it one, rather than at an unknown name and then at the checks of
// the list below, which the erroneous row would fail as well: the row is given -1, a number no
// column has, which only the check of the numbers reports after it.
#define QVR_NUMERO_PER_NOME(Numeri, nome, header)                                                                      \
    [](auto numeri) constexpr                                                                                          \
    {                                                                                                                  \
        using Numero = typename decltype(numeri)::type;                                                                \
        if constexpr (requires { Numero::nome; }) {                                                                    \
            return qint32(Numero::nome);                                                                               \
        } else {                                                                                                       \
            static_assert(                                                                                             \
                requires { Numero::nome; },                                                                            \
                "the column " #nome " has no number by index: name it in " #Numeri " (" header                         \
                "), after the last as the number after the last; its row takes it by that name");                      \
            return qint32(-1);                                                                                         \
        }                                                                                                              \
    }                                                                                                                  \
    (std::type_identity<Numeri::Numero>{})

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

// Where a column stands in its table and how the table holds it: what a new file's table is
// made with (CreaTabellaLega, CreaTabellaCompetizione) and what the upgrade adds to a file that
// lacks the column, with since when files have it and what the rows stored before it get. The
// engine type follows from the field's type; a row reads as the table's builders do:
// `posto(4).testo(20).req()`, `posto(85).def("0").versione(7).esistenti("True")`.
struct PostoColonna
{
    int posizione = 0;                   // in the table, from 1
    int lunghezza = 0;                   // a text's greatest length; 0 for every other type
    const char *predefinito = "";        // the default expression as stored; "" for none
    bool richiesto = false;              // Required
    bool zeroLength = false;             // a text that takes the empty text (AllowZeroLength)
    bool contatore = false;              // a Long the table numbers by itself
    const char *nomeInTabella = nullptr; // the table's spelling, where the record layer's differs
    // Since when files have the column: the league file's version whose upgrade step brings it,
    // 4 to 8; kConArchivio6, the league's step under the archive's step to version 6; or 0, no
    // version: every opening adds it to a file that lacks it (as it does a column of a version
    // the file has reached), so that a file of any version gets it.
    int arrivo = 0;
    const char *righeSalvate = ""; // what the rows stored before it get, as SQL; "": Null (False for a yes/no)

private:
    // Defined before the members that call it: clang evaluates a constant list's rows with
    // only the member templates defined above the call, and would stop at the list.
    template <class T, class V>
    constexpr PostoColonna con(T PostoColonna::*membro, V valore) const
    {
        PostoColonna copia = *this;
        copia.*membro = valore;
        return copia;
    }

public:
    constexpr PostoColonna testo(int massimo) const { return con(&PostoColonna::lunghezza, massimo); }
    constexpr PostoColonna def(const char *espressione) const { return con(&PostoColonna::predefinito, espressione); }
    constexpr PostoColonna req() const { return con(&PostoColonna::richiesto, true); }
    constexpr PostoColonna conZeroLength() const { return con(&PostoColonna::zeroLength, true); }
    constexpr PostoColonna numerata() const { return con(&PostoColonna::contatore, true); }
    constexpr PostoColonna scritta(const char *nome) const { return con(&PostoColonna::nomeInTabella, nome); }
    constexpr PostoColonna versione(int numero) const { return con(&PostoColonna::arrivo, numero); }
    constexpr PostoColonna conArchivio6() const { return con(&PostoColonna::arrivo, kConArchivio6); }
    constexpr PostoColonna esistenti(const char *valore) const { return con(&PostoColonna::righeSalvate, valore); }

    // The league's columns that came with the archive's step to version 6 (the archive's version
    // gates them, not the league file's).
    static constexpr int kConArchivio6 = -6;
};

constexpr PostoColonna posto(int posizione)
{
    PostoColonna p;
    p.posizione = posizione;
    return p;
}

namespace colonne {

template <class T>
struct TipoDiMembro;
template <class T, class Record>
struct TipoDiMembro<T Record::*>
{
    using Tipo = T;
};

// The engine type of the column a field of type T is stored in.
template <class T>
constexpr int tipoPerIlCampo()
{
    if constexpr (std::is_same_v<T, bool>)
        return dao::dbBoolean;
    else if constexpr (std::is_same_v<T, quint8>)
        return dao::dbByte;
    else if constexpr (std::is_same_v<T, qint16>)
        return dao::dbInteger;
    else if constexpr (std::is_same_v<T, qint32>)
        return dao::dbLong;
    else if constexpr (std::is_same_v<T, double>)
        return dao::dbDouble;
    else if constexpr (std::is_same_v<T, QString>)
        return dao::dbText;
    else {
        static_assert(std::is_same_v<T, QDate>, "a settings column holds a yes/no, a number, a text or a date");
        return dao::dbDate;
    }
}

// The engine type of a row's column.
template <class Colonna>
constexpr int tipoDellaColonna(const Colonna &colonna)
{
    return std::visit([](auto membro) { return tipoPerIlCampo<typename TipoDiMembro<decltype(membro)>::Tipo>(); },
                      colonna.membro);
}

// The name the table gives a row's column.
template <class Colonna>
constexpr const char *nomeInTabella(const Colonna &colonna)
{
    return colonna.posto.nomeInTabella ? colonna.posto.nomeInTabella : colonna.nome;
}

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

// The places in the table run from 1 to the number of rows, each given once.
template <class Colonna, std::size_t N>
constexpr bool postiDaUnoSenzaBuchi(const Colonna (&righe)[N])
{
    std::array<bool, N + 1> visto{};
    for (const Colonna &colonna : righe) {
        const int p = colonna.posto.posizione;
        if (p < 1 || std::size_t(p) > N || visto[p])
            return false;
        visto[p] = true;
    }
    return true;
}

// A text column has its greatest length, no other column has one; only a Long numbers itself.
template <class Colonna, std::size_t N>
constexpr bool lunghezzeDeiTesti(const Colonna (&righe)[N])
{
    for (const Colonna &colonna : righe) {
        const int tipo = tipoDellaColonna(colonna);
        if ((tipo == dao::dbText) != (colonna.posto.lunghezza > 0))
            return false;
        if (colonna.posto.contatore && tipo != dao::dbLong)
            return false;
    }
    return true;
}

// Each column comes with a version whose upgrade step brings columns of Lega and Competizione
// (4 to 8), with the league's step under the archive's step to 6, or with no version.
template <class Colonna, std::size_t N>
constexpr bool arriviNoti(const Colonna (&righe)[N])
{
    for (const Colonna &colonna : righe) {
        const int arrivo = colonna.posto.arrivo;
        if (arrivo != 0 && arrivo != PostoColonna::kConArchivio6 && (arrivo < 4 || arrivo > 8))
            return false;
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

// A stored default of a yes/no or a number as the record holds it: Yes and True are 1, No and
// False 0; nothing for a text, a date or an expression.
std::optional<double> valoreDelPredefinito(const char *espressione);

// The rows whose stored default a default-built record does not hold in its field: one line for
// each, naming the row, both values and where to mend it. A path that writes a new record then
// stores what a row written without the field gets. The records' texts and dates cannot be made
// while the tree compiles, so the build runs this (db/settings/main.cpp) instead of a static_assert.
template <class Record, class Colonna>
QStringList valoriInizialiDiversi(std::span<const Colonna> righe, const char *record, const char *intestazione,
                                  const char *lista)
{
    const Record nuovo{};
    QStringList diversi;
    for (const Colonna &colonna : righe) {
        std::optional<double> predefinito = valoreDelPredefinito(colonna.posto.predefinito);
        const std::optional<double> iniziale = std::visit(
            [&](auto membro) -> std::optional<double> {
                using Tipo = typename TipoDiMembro<decltype(membro)>::Tipo;
                if constexpr (std::is_same_v<Tipo, bool>) {
                    // The engine's True is -1: any number but 0 is a yes.
                    if (predefinito)
                        predefinito = *predefinito != 0 ? 1 : 0;
                    return nuovo.*membro ? 1 : 0;
                } else if constexpr (std::is_arithmetic_v<Tipo>) {
                    return double(nuovo.*membro);
                } else {
                    return std::nullopt;
                }
            },
            colonna.membro);
        if (!predefinito || !iniziale || *predefinito == *iniziale)
            continue;
        diversi << QStringLiteral("%1: the row of %2 stores the default \"%3\" where a new %4 (%5) holds %6: give the "
                                  "field its row's default")
                       .arg(QLatin1String(lista), QLatin1String(colonna.nome), QLatin1String(colonna.posto.predefinito),
                            QLatin1String(record), QLatin1String(intestazione))
                       .arg(*iniziale);
    }
    return diversi;
}

} // namespace colonne
} // namespace qvr
