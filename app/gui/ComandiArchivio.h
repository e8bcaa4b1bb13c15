#pragma once
// The File menu's commands on the active view (print, export, send; the printer set-up),
// the player archive submenu (settings, editor, duplication, Serie A calendar, history
// import) and the exit. The reports, the archive windows and the history windows belong to
// later parts of the program: each command stays disabled until what it needs is given here.
#include "app/ImportaStorico.h"
#include "app/OutputVista.h"
#include "db/archive/ArchiveDuplication.h"

#include <QHash>
#include <QObject>

#include <functional>
#include <memory>

namespace qvr {

class ContestoApplicazione;
class Dispatcher;
class frmQVR2000;

namespace grid {
class QtPrintEngine;
}

class ComandiArchivio : public QObject
{
    Q_OBJECT
public:
    explicit ComandiArchivio(frmQVR2000 &finestra);
    ~ComandiArchivio() override;

    // The report of each printable view kind, by its kind code ("CALENDARIO", ...).
    QHash<QString, RoutineOutput> report;
    // The printer the program prints on, made at its first use (asking the system for its
    // printers can be slow, and the start does not need them), and its set-up dialog
    // (false: cancelled).
    grid::QtPrintEngine &stampante();
    std::function<bool()> ImpostaStampante;
    // The archive windows, shown modally; each works in a transaction of its own.
    std::function<void()> MostraSetupSqA;
    std::function<void()> MostraEdSqA;
    std::function<void()> MostraCalendarioA;
    // The duplication dialog (the program's own unless replaced).
    MostraDuplicaArchivio MostraDuplica;
    // The history import; its selection window is the program's own unless replaced.
    PassiImportaStorico storico;

    static ComandiArchivio *di(frmQVR2000 &finestra);

    void registra(Dispatcher &dispatcher);

private:
    // Busy pointer, the window, the background, the normal pointer.
    void mostra(const std::function<void()> &finestra);
    std::optional<qint16> scegliLega(const QList<VoceSceltaLega> &voci);

    frmQVR2000 &m_finestra;
    ContestoApplicazione &m_contesto;
    std::unique_ptr<grid::QtPrintEngine> m_stampante;
};

void registraComandiArchivio(Dispatcher &dispatcher, frmQVR2000 &finestra);

} // namespace qvr
