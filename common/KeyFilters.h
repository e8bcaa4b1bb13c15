#pragma once
// Key-press filters of the text fields. Each takes the code of a typed character and gives
// it back to let the key through, or 0 to swallow it; the field's key-press handler puts the
// result back into the event.
//
// The four numeric filters let through only their characters and the codes 3 (Ctrl+C),
// 8 (Backspace) and 37 to 40 (which arrive as "%", "&", "'" and "("); every other control
// code (Enter, Tab, Escape, Ctrl+V, ...) is swallowed. The four text filters swallow only
// their characters.
namespace qvr {

// "0"-"9". Counts, codes, heights, weights, credits, matchday numbers.
int FiltraTastoCifre(int key);
// "0"-"9", "+", "-". A team's credits.
int FiltraTastoIntero(int key);
// "0"-"9", "+", "-" and the first character of the locale's decimal symbol (none when the
// symbol is empty). Bonus and malus points, competition rules, special values.
int FiltraTastoNumerico(int key);
// "0"-"9", "+", "-", ".", ",", "?" and the first character of the decimal symbol. Grades.
int FiltraTastoVoto(int key);
// Swallows ? | : / \ ' > < " *. Names that become file names.
int FiltraTastoNomeFile(int key);
// Swallows " and &. Free texts: names, places, codes, addresses, passwords.
int FiltraTastoTesto(int key);
// Swallows ", % and &. Names of fantasy teams and of groups of groups.
int FiltraTastoNome(int key);
// Swallows ". A stored document's description and author.
int FiltraTastoVirgolette(int key);

} // namespace qvr
