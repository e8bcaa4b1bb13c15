#include "app/OutputVista.h"

#include "platform/ui/Ui.h"

#include <QList>

namespace qvr {

const QList<ComandoOutput> &ComandiOutput()
{
    static const QList<ComandoOutput> comandi{
        {QStringLiteral("id_FileStampa"), 1, QStringLiteral("Non è possibile stampare la Scheda giocatore."),
         QStringLiteral("Non è possibile stampare la Scheda squadra.")},
        {QStringLiteral("ID_FileEsportaDati"), 2, QStringLiteral("Non è possibile esportare la Scheda giocatore."),
         QStringLiteral("Non è possibile esportare la Scheda squadra.")},
        {QStringLiteral("ID_FileInvia"), 3, QStringLiteral("Non è possibile inviare la Scheda giocatore."),
         QStringLiteral("Non è possibile inviare la Scheda squadra.")},
    };
    return comandi;
}

void OutputFinestraAttiva(const ComandoOutput &comando, bool finestraAttiva, const QString &tipoAttivo,
                          const QHash<QString, RoutineOutput> &report, ui::Ui &ui,
                          const std::function<void()> &aggiornaSfondo)
{
    if (!finestraAttiva)
        return;
    const QString tipo = tipoAttivo.trimmed();
    if (tipo == QLatin1String("GIOCATORE")) {
        ui.information(comando.rifiutoGiocatore);
        return;
    }
    if (tipo == QLatin1String("SQUADRA")) {
        ui.information(comando.rifiutoSquadra);
        return;
    }
    const RoutineOutput routine = report.value(tipo);
    if (!routine)
        return;
    qint16 modo = comando.modo;
    routine(modo);
    aggiornaSfondo();
    // The window's print dialog leaves the hourglass on for the output when it closes with OK.
    ui.setBusy(false);
}

} // namespace qvr
