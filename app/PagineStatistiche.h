#pragma once
// The statistics pages of the statistics CD: their start page "frameset.html" lies either in
// the folder that "nisk.INI" of the program folder names (section "nisk", key "Location"), or,
// when that key says "CD" (the default), in the folder "statistiche2001" at the root of a CD.
#include <QString>

#include <functional>

namespace qvr {

namespace ui {
class Ui;
}

// The key's value, cut at its first NUL and trimmed; "CD" when the file or key is missing.
QString PosizioneStatistiche(const QString &cartellaProgramma);

// Opens the start page through `apri`, which answers whether the page was opened; a page that
// does not exist counts as not opened. On the CDs the user is asked to insert the CD until a
// page opens or he cancels; a configured folder without the page is reported.
void ApriPagineStatistiche(const QString &cartellaProgramma, ui::Ui &ui,
                           const std::function<bool(const QString &pagina)> &apri);

} // namespace qvr
