#pragma once
// The progress windows of the export, the import, the backup and the restore: phase labels
// and bars in a grid, the job given by the caller and run once as the window appears. The job
// drives the controls by name (esportazione::Avanzamento): a bar takes the value, a label is
// shown (1), hidden (0) or reads "...completa..." (2), and "max" sets the maximum of the
// count bars.
#include "exchange/gui/FinestraAvanzamento.h"
#include "exchange/lega/Avanzamento.h"
#include "common/gui/WidgetsFwd.h"

#include <functional>

class QGridLayout;

namespace qvr {

class FinestraScambio : public FinestraAvanzamento
{
    Q_OBJECT
public:
    using Lavoro = std::function<void(const esportazione::Avanzamento &)>;

    // Shows the window modally, runs the job once inside it and closes.
    void esegui(const Lavoro &lavoro);
    // What the job reports to the window.
    esportazione::Avanzamento avanzamento();

protected:
    FinestraScambio(const QString &nome, const QString &titolo, SmartDialogs &posizioni, ui::Ui &ui, QWidget *parent);
    // A phase label and its bar on the next row (no bar when `barra` is null).
    QProgressBar *fase(const char *etichetta, const QString &testo, const char *barra, bool conteggio = false);
    QLabel *etichetta(const char *nome, const QString &testo, bool visibile);
    void lavoro() override;

    QGridLayout *m_griglia;

private:
    Lavoro m_lavoro;
};

} // namespace qvr
