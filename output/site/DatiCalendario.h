#pragma once
// qvrCalendarioDati.js: every stored fantasy match and every pairing still without a match,
// with the texts of both sides (a team, a team of another league with its league in braces,
// or where a position's team will come from), sorted for display; repeated text literals are
// factored into xc variables when that makes the file shorter.
#include <QString>

namespace qvr::sito {

struct ContestoSito;

void ScriviDatiCalendario(ContestoSito &c);

// OttimizzaLetterali: the record block with each distinct factorable literal (a quoted text
// of letters, digits, blanks and . ' ° # ò è é ì à ù ( ) [ ] { } ^ $ ! | - > < + & * /) replaced
// by xc1, xc2... in order of first appearance, when the declarations (`dichiarazioni`) and the
// factored block together are strictly shorter than the block; otherwise the block unchanged
// and no declarations.
QString OttimizzaLetterali(const QString &blocco, QString &dichiarazioni);

} // namespace qvr::sito
