#pragma once
// One league setting by its index number, 0 to 44: a contract with every caller of the
// program, which computes role settings as a group's first index plus the role (P 0, D 1,
// C 2, A 3): roster sizes from 6, purchase costs from 14, injured-list costs from 18, loan
// costs from 32.
//
//   0 Nome                 12 MaxExtracomunitari        24 PercentualeRecupero            36 RecuperaCreditiTutti
//   1 Stagione             13 ObbligaSvincolo           25 GestioneEconomicaStileGazzetta 37 PercentualeRecuperoTutti
//   2 AnnoArchivio         14-17 CostoAcquistoP..A      26 CreditiIniziali                38 LINoPrestito
//   3 nomearchivio         18-21 CostoInfortunatoP..A   27 CreditiTotali                  39 ArrotondaPerEccesso
//   4 Versione             22 GiocatoriDuplicati        28 UtilizzaTutti6                 40 PercentualeRecuperoEstero
//   5 RoseLibere           23 RecuperaCrediti           29 Approssima                     41 PercentualeRecuperoEliminata
//   6-9 GiocatoriInRosaP..A                             30 UnGiocatoreCosto0              42 IDLega
//  10 PossibileAggiungereSquadre                        31 UnitaMinimaCrediti             43 VincoloML
//  11 NumeroSquadre                                     32-35 CostoPrestitoP..A           44 VincoloData
//
// The numbers are those of the column list, LeagueColumns.h. Every call reads or writes the
// stored row afresh (the first row of Lega), so a value written by any path is seen at once.
// Neither routine handles errors: no league open, an empty Lega, a missing column or a value
// the column cannot take reaches the caller as a DaoError, nothing stored. An index outside 0-44 shows "Errore, parametro Lega fuori range"
// and gives an empty value (the writer stores nothing).
#include "db/settings/ValoreVariant.h"

namespace qvr {

class LeagueDb;

namespace dao {
class Database;
}
namespace ui {
class Ui;
}

// The column's value with its own type. A Null comes back as Null except: 37
// PercentualeRecuperoTutti and 41 PercentualeRecuperoEliminata give the 16-bit 50, 40
// PercentualeRecuperoEstero the 16-bit 100 (LeggiLega gives 50 there), 42 IDLega and 44
// VincoloData the 16-bit 0 (LeggiLega gives the date 1 January 1900 for the latter).
ValoreVariant GetParametroLega(LeagueDb &db, qint32 indice);

// Writes the value into the column; the engine converts it to the column's type and refuses
// what the column cannot hold (a season above 255, a name over 40 characters).
void SetParametroLega(LeagueDb &db, qint32 indice, const dao::Variant &valore);

// GetParametroLega on another league file that the caller opened (and closes). Its Null
// substitutes are those above, and also False for 36, 38 and 39 and the 16-bit 0 for 43.
ValoreVariant GetParametroLegaDaDatabase(ui::Ui &ui, dao::Database &database, qint32 indice);

} // namespace qvr
