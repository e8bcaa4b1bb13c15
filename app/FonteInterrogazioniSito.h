#pragma once
// The published queries of the site, read and run as the statistics query window runs them:
// the statement is built from the query's saved grids (never taken from the file's own SQL
// text, which a query received from someone else may hold anything in) and read through the
// archive's statistics reader; the statistics are generated again when the query's saved
// generation data (or the league) differ from the last generation.
#include "engine/grades/GradeContext.h"
#include "output/site/ContestoSito.h"
#include "output/site/DatiInterrogazioni.h"

namespace qvr {

class LeagueDb;

// `cartellaDati` holds the Query folder. `voti` is what a regeneration computes with.
sito::FonteInterrogazioni FonteInterrogazioniSito(LeagueDb &db, const QString &cartellaDati, const ContestoVoti &voti,
                                                  sito::AvanzamentoSito &avanzamento);

} // namespace qvr
