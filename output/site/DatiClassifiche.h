#pragma once
// qvrClassificaDati.js: the standings of every group computed now by the standings engine,
// one record per team, and the columns the site shows for each group.
#include <QString>

namespace qvr {
class FlagColonneClassifica;
}

namespace qvr::sito {

struct ContestoSito;

void ScriviDatiClassifiche(ContestoSito &c);

// The 32 column flags as the site reads them: "1" shown, "0" hidden, name, president,
// points, bonus/malus, then the results, English average, goals and score figures.
QString TestoColonneClassifica(const FlagColonneClassifica &flag);

} // namespace qvr::sito
