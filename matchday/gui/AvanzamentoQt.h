#pragma once
// The progress controls of a window as an import sees them: the phase label, the progress bar
// that carries value and maximum, and the percentage bar over it, which follows the progress
// bar (value × 100 / maximum, rounded, halves to even). `ogni` > 1 redraws the percentage
// only at values that are whole multiples of it (the compaction's clean-up relay: every 25).
#include "db/archive/ArchiveProgress.h"
#include "matchday/archive/BarraPercentuale.h"
#include "matchday/archive/DialoghiImportazione.h"
#include "common/gui/WidgetsFwd.h"

#include <memory>

class QWidget;

namespace qvr {

class AscoltoEsc;

class AvanzamentoQt : public AvanzamentoImportazione, public BarraAvanzamento
{
public:
    AvanzamentoQt(QLabel *etichetta, QProgressBar *barra, QProgressBar *percentuale, QWidget *finestra, int ogni = 1);
    ~AvanzamentoQt() override;

    // AvanzamentoImportazione
    void mostra(const QString &fase = {}) override;
    void fase(const QString &testo) override;
    void massimo(int valore) override;
    void valore(int valore) override;
    void nascondi() override;
    void ridisegna() override;
    bool escPremuto() override;
    void fineAscoltoEsc() override;

    // BarraAvanzamento
    void setMinimum(int valore) override;
    void setMaximum(int valore) override;
    void setValue(int valore) override;

private:
    void relay();

    QLabel *m_etichetta;
    QProgressBar *m_barra;
    QProgressBar *m_percentuale;
    QWidget *m_finestra;
    int m_ogni;
    std::unique_ptr<AscoltoEsc> m_esc;
};

// A percentage bar of a window as the calendar import moves it.
class BarraPercentualeQt : public BarraPercentuale
{
public:
    explicit BarraPercentualeQt(QProgressBar *barra) : m_barra(barra) {}
    void setValue(int percento) override;
    void setVisible(bool visibile) override;

private:
    QProgressBar *m_barra;
};

} // namespace qvr
