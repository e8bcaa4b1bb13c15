#pragma once
// One league setting by its index number, one of ParametroLega below (from 0, each once, as
// many as the columns of Lega): a contract with every caller of the program, which computes role
// settings as a group's first index plus the role (P 0, D 1, C 2, A 3): roster sizes from
// GiocatoriInRosaP, purchase costs from CostoAcquistoP, injured-list costs from
// CostoInfortunatoP, loan costs from CostoPrestitoP.
//
// The numbers are named below as the columns they read, ParametroLega::VincoloML, and a role's
// setting is its group's first plus the role, ParametroLega::CostoAcquistoP + ruolo;
// each column's row of the list (LeagueColumns.cpp) takes its number from there, and the list's
// build stops at a number left out or given twice. Every call reads or writes the stored row
// afresh (the first row of Lega), so a value written by any path is seen at once. Neither
// routine handles errors: no league open, an empty Lega, a missing column or a value the column
// cannot take reaches the caller as a DaoError, nothing stored. An index that ParametroLega does
// not name shows "Errore, parametro Lega fuori range" and gives an empty value (the writer stores
// nothing).
#include "db/settings/ValoreVariant.h"

namespace qvr {

// The settings' numbers by index.
namespace ParametroLega {
enum Numero : qint32 {
    Nome = 0,
    Stagione = 1,
    AnnoArchivio = 2,
    NomeArchivio = 3,
    Versione = 4,
    RoseLibere = 5,
    GiocatoriInRosaP = 6,
    GiocatoriInRosaD = 7,
    GiocatoriInRosaC = 8,
    GiocatoriInRosaA = 9,
    PossibileAggiungereSquadre = 10,
    NumeroSquadre = 11,
    MaxExtracomunitari = 12,
    ObbligaSvincolo = 13,
    CostoAcquistoP = 14,
    CostoAcquistoD = 15,
    CostoAcquistoC = 16,
    CostoAcquistoA = 17,
    CostoInfortunatoP = 18,
    CostoInfortunatoD = 19,
    CostoInfortunatoC = 20,
    CostoInfortunatoA = 21,
    GiocatoriDuplicati = 22,
    RecuperaCrediti = 23,
    PercentualeRecupero = 24,
    GestioneEconomicaStileGazzetta = 25,
    CreditiIniziali = 26,
    CreditiTotali = 27,
    UtilizzaTutti6 = 28,
    Approssima = 29,
    UnGiocatoreCosto0 = 30,
    UnitaMinimaCrediti = 31,
    CostoPrestitoP = 32,
    CostoPrestitoD = 33,
    CostoPrestitoC = 34,
    CostoPrestitoA = 35,
    RecuperaCreditiTutti = 36,
    PercentualeRecuperoTutti = 37,
    LINoPrestito = 38,
    ArrotondaPerEccesso = 39,
    PercentualeRecuperoEstero = 40,
    PercentualeRecuperoEliminata = 41,
    IDLega = 42,
    VincoloML = 43,
    VincoloData = 44,
};
} // namespace ParametroLega

class LeagueDb;

namespace dao {
class Database;
}
namespace ui {
class Ui;
}

// The column's value with its own type. A stored Null comes back as the column's row of the
// list says (ColonnaLega::nullLegaAperta): Null, or a substitute that may differ from
// LeggiLega's (PercentualeRecuperoEstero gives the 16-bit 100 here, 50 there; VincoloData the
// 16-bit 0 here, the date 1 January 1900 there).
ValoreVariant GetParametroLega(LeagueDb &db, qint32 indice);

// Writes the value into the column; the engine converts it to the column's type and refuses
// what the column cannot hold (a season above 255, a name over 40 characters).
void SetParametroLega(LeagueDb &db, qint32 indice, const dao::Variant &valore);

// GetParametroLega on another league file that the caller opened (and closes). Its Null
// substitutes are the rows' own for another file (ColonnaLega::nullAltraLega): those above, and
// some for columns GetParametroLega gives as Null (RecuperaCreditiTutti reads False there).
ValoreVariant GetParametroLegaDaDatabase(ui::Ui &ui, dao::Database &database, qint32 indice);

} // namespace qvr
