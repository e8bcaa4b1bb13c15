#pragma once
// Small text helpers: a replace-all that ignores case, the cleaners the line-up import uses
// on pasted text, the escapes that keep a multi-line text in a single-line store, and the
// change of double quotes into apostrophes in what the user types, and a list shown in a
// message box.
#include <QString>
#include <QStringList>

namespace qvr {

// Every occurrence of `sought` in `text`, compared without regard to case, replaced by
// `replacement`, scanning from the left; replaced text is not searched again. An empty
// `sought` gives the text unchanged. Note the order: text, replacement, sought.
QString SostituisciTesto(const QString &text, const QString &replacement, const QString &sought);

// The text without carriage returns and line feeds.
QString RimuoviACapo(const QString &text);
// On each line, the text from the first "(" to the last ")" removed, both included.
QString RimuoviParentesi(const QString &text);
// The text without digits and the signs - > < : . , ; | " % & / ( ) = [ ] + # @ * ! and the
// vertical tab; letters, blanks, apostrophes and every other character stay.
QString RimuoviCifreESimboli(const QString &text);

// Line breaks replaced by markers, so the text fits a single-line store: CR LF by
// "//**CRLF**//", then a lone CR by "//**CR**//", then a lone LF by "//**LF**//".
QString CodificaACapo(const QString &text);
// The markers turned back into line breaks. A marker the text held before encoding becomes
// a line break too: there is no escape for the markers themselves.
QString DecodificaACapo(const QString &text);

// Every double quote replaced by an apostrophe, so stored names and descriptions never hold
// one.
QString SostituisciVirgolette(const QString &text);

// The entries one per line for a message box: the first 30, then `restanti` with %1 the
// number left out ("... e altri %1 giocatori."), so a long list keeps the box on the screen.
QString ElencoPerMessaggio(const QStringList &voci, const QString &restanti);

} // namespace qvr
