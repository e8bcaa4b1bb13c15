#pragma once
// The line-ups (qvrFormazioniDati<g>.js) and match sheets (qvrRisultatiDati<g>.js) of every
// Serie A matchday. Players and Serie A teams are written as the variables xg<ID> and xa<ID>
// of the Serie A data file.
namespace qvr::sito {

struct ContestoSito;

// Every earlier file of the phase goes first; then one file per matchday 1 to the archive's
// last, each also without matches. Esc ends the loop after the matchday being written.
void ScriviDatiFormazioni(ContestoSito &c);
void ScriviDatiTabellini(ContestoSito &c);

void ScriviTabelliniGiornata(ContestoSito &c, int giornata);

} // namespace qvr::sito
