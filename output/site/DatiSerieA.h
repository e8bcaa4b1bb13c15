#pragma once
// The real championship for the site: qvrSerieADati.js (a name variable xg<ID> for every player
// and xa<ID> for every Serie A team, which the other data files refer to, the highest matchday,
// the grade sources and every Serie A match) and qvrSerieADatiDettaglio.js (each Serie A team's
// players at the last played matchday).
#include <QList>
#include <QString>

namespace qvr::sito {

struct ContestoSito;

struct FonteVoto
{
    int numero = 0; // 1, 2, 3, or the sources written together (12, 13, 23, 123)
    QString nome;
};

// The grade sources the default competition uses, then "Media dei due" or "Media dei tre";
// none at all counts as source 1 alone.
QList<FonteVoto> FontiVoto(bool usa1, bool usa2, bool usa3, const QString &nome1, const QString &nome2,
                           const QString &nome3);

void ScriviDatiSerieA(ContestoSito &c);

} // namespace qvr::sito
