#pragma once
// Print, export and send of the active view window: which report runs, with which mode, and
// the refusal for the two kinds that have no report (the player card and the team window).
#include <QHash>
#include <QString>

#include <functional>

namespace qvr {

namespace ui {
class Ui;
}

// A report of a view kind, working on the active view of its kind; the mode is 1 print,
// 2 export to a file, 3 send by e-mail.
using RoutineOutput = std::function<void(qint16 &modo)>;

struct ComandoOutput
{
    QString id;
    qint16 modo = 1;
    QString rifiutoGiocatore;
    QString rifiutoSquadra;
};

// "id_FileStampa", "ID_FileEsportaDati" and "ID_FileInvia".
const QList<ComandoOutput> &ComandiOutput();

// The command on the active view whose kind (its hidden type field) is `tipoAttivo`; no
// active view (`finestraAttiva` false), or a kind with no report given, does nothing.
// After a report the background is repainted and the pointer set back to normal.
void OutputFinestraAttiva(const ComandoOutput &comando, bool finestraAttiva, const QString &tipoAttivo,
                          const QHash<QString, RoutineOutput> &report, ui::Ui &ui,
                          const std::function<void()> &aggiornaSfondo);

} // namespace qvr
