#pragma once
// The league's competition structure (qvrCompetizioniDati.js: competitions, divisions, their
// links, groups and groups of groups) and its roll of honour (qvrAlboDOroDati.js).
namespace qvr::sito {

struct ContestoSito;

void ScriviDatiCompetizioni(ContestoSito &c);
void ScriviDatiAlboDOro(ContestoSito &c);

} // namespace qvr::sito
