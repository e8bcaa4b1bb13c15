#pragma once
// League identifiers (IDLega): a random non-zero 32-bit number that names a league across
// league files. A new one is checked against the league files already in DATA, so that two
// leagues never share one and a reference from another league file never finds the wrong
// league.
#include <QSet>
#include <QString>

namespace qvr {

class CartellaDati;

// The identifiers stored in the league files of DATA, leaving out the file named
// `fileEscluso` (a bare name or "data\" and the name, compared ignoring case). Files that
// cannot be read, or carry no identifier yet, add nothing.
QSet<qint32> IDLegaInUso(const CartellaDati &cartellaDati, const QString &fileEscluso = {});

// A new identifier (GeneraIDCasuale) that none of those files carries.
qint32 GeneraIDLegaUnico(const CartellaDati &cartellaDati, const QString &fileEscluso = {});

} // namespace qvr
