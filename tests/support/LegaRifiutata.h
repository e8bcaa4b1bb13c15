#pragma once
// A league of DATA that its own opening refuses before it writes a byte of either file: both
// written again by the shell in UTF-8 (the usual repair), so that its opening would convert
// them, and its archive damaged. Another league's opening, or its scheme, reads it as it is
// and never writes it: only its own opening may rewrite its files.
#include "tests/support/LeagueFactory.h"

#include <QByteArray>

namespace qvr::test {

struct LegaRifiutata
{
    TestLeague lega; // "Nord", with an archive of its own; teams "Lupi" and "Orsi"
    qint32 idLega = 0;
    QString nome; // its name as the program reads it: no UTF-8 holds the text stored
    QByteArray byteLega;
    QByteArray byteArchivio;

    // Both files hold the bytes they held when it was made.
    bool intatta(const LeagueFactory &f) const;
};

// Made in `f`'s DATA with the identifier `idLega`; `f`'s list is not rebuilt.
LegaRifiutata CreaLegaRifiutata(LeagueFactory &f, qint32 idLega);

// Its own opening, asked for by name, refuses it with the message that names its archive as
// damaged and left as it was, and both files keep every byte. `f` has no league open.
void EspettaRifiutataDallaSuaApertura(LeagueFactory &f, const LegaRifiutata &l);

} // namespace qvr::test
