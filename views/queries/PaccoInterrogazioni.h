#pragma once
// The saved-queries pack: every ".qry", ".ord", ".int" and ".vis" file of the Query folder,
// under its bare name, in the cabinet "QueryPack.cab" of the same folder, made by the
// outside program gcab (started with an argument list, never through a shell).
#include <QString>

namespace qvr::interrogazioni {

struct EsitoPacco
{
    bool ok = false;
    QString messaggio; // what to tell the user
    int file = 0;      // files packed
};

// Packs the folder's query files. The new cabinet replaces an old one only once it is
// complete; a folder without query files packs nothing and says so; a missing gcab is said.
EsitoPacco CreaPaccoInterrogazioni(const QString &cartellaQuery, const QString &programma = QStringLiteral("gcab"));

} // namespace qvr::interrogazioni
