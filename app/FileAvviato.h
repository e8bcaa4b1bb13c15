#pragma once
// The running marker "avviato.dat" of the data folder. Empty while the program runs with no
// league opened since the start; the 1-based list position of the open league followed by
// CR LF once a league is open; absent after a clean exit. A marker found at start therefore
// means the last run ended without unloading its main window.
//
// Only the copy of the program that holds the single-instance lock of the data folder
// touches the marker, so two programs never write it at once.
#include <QString>

#include <optional>

namespace qvr {

class CartellaDati;

inline const QString kFileAvviato = QStringLiteral("avviato.dat");

// Deletes the marker when present and writes it anew: with `valore` and CR LF when given,
// empty otherwise. False when the file cannot be written.
bool ScriviFileAvviato(const CartellaDati &cartella, const std::optional<QString> &valore = std::nullopt);

// What the start-up found of the last run.
struct UltimaEsecuzione
{
    bool crash = false;  // the marker was there: the last run did not end cleanly
    QString contenuto;   // the marker's whole text as read
    // The list position of the league open at the crash: the content read as a number,
    // when its whole value is at least 1; 0 otherwise (no league, text, nothing).
    qint16 posizioneLega() const;
};

// Reads and deletes the marker (the start's step before writing it anew).
UltimaEsecuzione LeggiEdEliminaFileAvviato(const CartellaDati &cartella);

// Removes the marker at a clean exit.
void EliminaFileAvviato(const CartellaDati &cartella);

} // namespace qvr
