#pragma once
// The statistics a query can use: 33 fields of the archive's table Statistiche, always in
// this order. A field's number (1 to 33) is its row in the visible-columns grid, one more
// than the position of its title in the field lists, and its flag in the reader's columns;
// the query grids, the query files and the results grid all refer to a field by it.
#include <QString>
#include <QStringList>

#include <array>

namespace qvr::interrogazioni {

// What the condition grid's value cells hold for a field, and so how its value becomes a
// literal of the statement.
enum class TipoValore {
    Intero,       // number with no decimals
    Decimale,     // number with three decimals
    Testo,        // free text (Nome)
    Ruolo,        // "PORT", "DIFE", "CENT", "ATTA"
    SquadraA,     // a Serie A team name
    SiNo,         // "No", "Si"
    Fantasquadra, // a fantasy team name, matched in the owners list
};

struct VoceCatalogo
{
    const char *titoloElenco; // in the field lists of the condition and ordering grids
    const char *titoloGriglia; // "Dato" of the visible-columns grid
    const char *abbreviazione;
    const char *campo;        // column of Statistiche
    TipoValore tipo;
};

inline constexpr int kNumeroDati = 33;
inline constexpr int kDatoNome = 26;
inline constexpr int kDatoRuolo = 30;
inline constexpr int kDatoSquadra = 31;
inline constexpr int kDatoTesserato = 32;
inline constexpr int kDatoFantasquadre = 33;

// Entry `dato` (1 to 33).
const VoceCatalogo &Dato(int dato);
// The 33 list titles in order: the drop-down list of the field cells ("Affidabilità %", ...).
const QStringList &ElencoDati();

// The lists of the other drop-down cells, in the order their positions mean.
const QStringList &ElencoLogEst();    // "E", "E NON", "O", "O NON"
const QStringList &ElencoLogInt();    // the same and "---"
const QStringList &ElencoOperatori(); // ">", ">=", "<", "<=", "=", "<>"
const QStringList &ElencoOrdine();    // "Crescente", "Decrescente"
const QStringList &ElencoRuoli();     // "PORT", "DIFE", "CENT", "ATTA"
const QStringList &ElencoSiNo();      // "No", "Si"

// The index of "---" in the inner connectives, of "=" in the operators.
inline constexpr int kLogIntNessuno = 4;
inline constexpr int kOperatoreUguale = 4;

} // namespace qvr::interrogazioni
