#pragma once
// The small string routines the upload shares: cutting a text at a separator, replacing, the
// two path separators and a path relative to the site folder. Plain strings, no file touched;
// "/" and "\" are accepted alike where a path is split.
#include <QString>

namespace qvr::sito {

// Cuts off and returns the text before the first `separatore` (exact match); `testo` keeps
// what follows it. Without the separator the whole text is returned and `testo` is emptied.
QString EstraiToken(QString &testo, const QString &separatore);
// Every occurrence of `trova` (not empty) replaced, left to right, without overlap.
QString Sostituisci(QString testo, const QString &trova, const QString &sostituto);
QString ConvertiInSlash(const QString &percorso);
QString ConvertiInBackslash(const QString &percorso);
// `destinazione` relative to the folder `base`, ".." for each level to climb, names compared
// without regard to case, "\" between names (the checksum list's own separator). The base
// itself gives "".
QString PercorsoRelativo(QString base, QString destinazione);

// A name the upload can carry to the server: no control character (a line break would end
// the FTP command that names it) and no "\" (a folder separator to some servers). The site's
// generation writes no other, and the upload list leaves any other out.
bool NomeCaricabile(const QString &nome);

// The remote folder as the upload writes paths under it: "" and "/" give "/", "www" gives
// "www/", "/www" and "\www\" give "/www/".
QString BaseRemota(const QString &cartellaFtp);

} // namespace qvr::sito
