#pragma once
// The two data files that stand on their own: the league header qvrLegaDati.js and the skin
// variables qvrVariabili.js.
#include <QDateTime>
#include <QString>

namespace qvr::sito {

struct ContestoSito;

// Four lines: the league's name, season, season label of its archive year and the time of
// this generation (`adesso`).
void ScriviDatiLega(ContestoSito &c, const QDateTime &adesso = QDateTime::currentDateTime());

// One line per variable stored for `skin` (letter case ignored), in storage order. A name the
// skin's script could not declare is left out and named in one warning for the whole file; a
// skin with no variables gives an empty file.
void ScriviVariabiliSkin(ContestoSito &c, const QString &skin);

// A name JavaScript accepts as a variable: a letter, "_" or "$", then also digits; no
// reserved word.
bool NomeVariabileJsValido(const QString &nome);

} // namespace qvr::sito
