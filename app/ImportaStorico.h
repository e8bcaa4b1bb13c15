#pragma once
// The import of the players' season history from another league: the history is computed
// in the chosen league over its own archive, then copied into the archive of the league that
// was open, which is open again at the end.
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace qvr {

class LeagueDb;

namespace ui {
class Ui;
}

struct VoceSceltaLega
{
    QString testo;      // "Nome [Stagione:AnnoArchivio]"
    qint16 posizione;   // the league's position in the league list
};

struct PassiImportaStorico
{
    // The selection window: the list position of the league chosen (OK, or "Non Assoc."
    // with an entry highlighted), nullopt when cancelled or nothing is highlighted.
    std::function<std::optional<qint16>(const QList<VoceSceltaLega> &voci)> ScegliLega;
    // The history window: computes the season history over the open league's archive.
    std::function<void()> CalcolaDatiStorici;
    // Associates the players of the two archives (files as the league list names them) and
    // copies the history rows of the source year; both files are closed meanwhile.
    std::function<void(const QString &archivioSorgente, const QString &archivioDestinazione,
                       const QString &annoSorgente, const QString &annoDestinazione)>
        CopiaDatiStorici;
    // The league that was open is open again: its commands and competition combo.
    std::function<void()> LegaRiaperta;
    std::function<void()> AggiornaSfondo;
};

// The leagues offered: every one of the list but the open one, in list order.
QList<VoceSceltaLega> LegheDaCuiImportare(const LeagueDb &lega);

// Runs the import. A chosen league whose league file or archive is missing is refused with a
// message, and the open league stays open.
void ImportaDatiStorici(LeagueDb &lega, ui::Ui &ui, const PassiImportaStorico &passi);

} // namespace qvr
