#pragma once
// What league a league file of DATA holds, read from its single Lega row without opening it
// as the current league: read as it is, as the quick loader reads it (dao::ReadFirstStoredRow),
// never converted, reindexed or checkpointed, as only that league's own opening may rewrite
// its file. The file is named by a bare name or "data\" and the name; whatever its folder part
// says, it is looked up in DATA.
//
// None handles its own errors: a missing or unreadable file, or one without a Lega row,
// raises DaoError to the caller.
#include <QString>

namespace qvr {

class CartellaDati;

// IDLega; 0 when Null. A file below version 6 has no such field and raises an error.
qint32 LeggiIDLegaFile(const CartellaDati &cartellaDati, const QString &file);
// Nome; the text "0" when Null.
QString LeggiNomeLegaFile(const CartellaDati &cartellaDati, const QString &file);
// Versione as a 16-bit number; 8, the program's major version, when Null.
qint16 LeggiVersioneLegaFile(const CartellaDati &cartellaDati, const QString &file);

} // namespace qvr
