#pragma once
// qvrFantasquadreDati.js: the league's fantasy teams with their credits left, the teams of
// other league files, the published custom fields, every roster and every ledger. Players and
// Serie A teams are the xg/xa variables of the Serie A data file; ledger descriptions become
// short expressions over the xb texts, and repeated dates the xf variables when that makes the
// ledger shorter.
#include <QString>

#include <functional>

namespace qvr::sito {

struct ContestoSito;

void ScriviDatiFantasquadre(ContestoSito &c);

// A ledger description as an expression: "Acquisto di P: " + name + " al Calciomercato"
// gives xbA1+xg512+xbC when the archive knows the name (`idGiocatore` finds it), else
// xbA1+"name"+xbC.
QString EspressioneDescrizione(const QString &descrizione, const std::function<qint32(const QString &)> &idGiocatore);

// The ledger text with every date without time ("dd/mm/yyyy" between quotes before ")")
// factored into xf1, xf2... when the declarations and the shorter text together are shorter
// than the text; `dichiarazioni` gets the "var xfN=..." lines (empty when not worth it).
QString OttimizzaDate(const QString &testo, QString &dichiarazioni);

// A stored multi-line text as one HTML line: escaped, each CR LF, lone CR or lone LF as "<br>".
QString TestoHtmlSuUnaRiga(const QString &testo);

} // namespace qvr::sito
