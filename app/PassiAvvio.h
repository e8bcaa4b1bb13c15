#pragma once
// Steps of the program start that need no window: the locale check, the tidying after an
// installation and the names of the installer's markers.
#include "common/VersioneProgramma.h"
#include "platform/fs/ProgramFolderReaders.h"

#include <QString>

namespace qvr {

class CartellaDati;

namespace marcatori {
inline const QString Installazione = QStringLiteral("install.exc");
inline const QString PrimaEsecuzione = QString::fromLatin1(fs::elenco::PrimaEsecuzione);
inline const QString ElencoAggiornamenti = QStringLiteral("newex.ini");
} // namespace marcatori

// Sets the decimal symbol to "," and the grouping symbol to "." unless the first character
// of each already is that (an empty symbol counts as a blank). True when it changed them.
bool CorreggiSimboliLocale();
// The error box of a start that changed the symbols without "-forceint".
QString MessaggioSimboliLocale();

// True when the file `nome` lies in `cartella` (any case).
bool EsisteIn(const QString &cartella, const QString &nome);

// After an installation, before the main window loads: the saved toolbar layouts go.
void EliminaLayoutBarra(const CartellaDati &cartella);

// The tidying after an installation: every saved view is dropped, the season folders of
// "DL" and "Dispo" and the folders "dl" and "dispo" are made, and the installer's list of
// update programs already run becomes "dl\executed.ini". Best effort: a step that fails is
// passed over.
void RiordinoDopoInstallazione(const CartellaDati &cartella);

} // namespace qvr
