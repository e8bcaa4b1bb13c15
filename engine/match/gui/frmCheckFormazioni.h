#pragma once
// "Controllo formazioni": the sides with a missing or incomplete starting line-up (lstE) and
// those with a short bench (lstA). "&Ignora" (its OK) goes on, "&Correggi" (its Annulla) goes
// back; the window has no close box. FinestraControlloFormazioniQt::mostra fills and shows it.
#include "common/gui/GenericDialog.h"
#include "engine/match/LineupCheck.h"
#include "common/gui/WidgetsFwd.h"

namespace qvr {

class frmCheckFormazioni : public GenericDialog
{
    Q_OBJECT
public:
    frmCheckFormazioni(SmartDialogs &placement, ui::Ui &ui, QWidget *parent = nullptr);

    // Fills both lists and enables each, with its icon and label, when it has entries.
    void carica(const QStringList &errori, const QStringList &avvisi);

    QListWidget *lstE() const { return m_lstE; }
    QListWidget *lstA() const { return m_lstA; }
    QLabel *lblNota1() const { return m_lblNota1; }

protected:
    // Left only through its two buttons.
    void reject() override {}

private:
    QListWidget *m_lstE;
    QListWidget *m_lstA;
    QLabel *m_imgE;
    QLabel *m_imgA;
    QLabel *m_lblE;
    QLabel *m_lblA;
    QLabel *m_lblNota1;
};

// The program's window for the line-up check.
class FinestraControlloFormazioniQt : public FinestraControlloFormazioni
{
public:
    FinestraControlloFormazioniQt(SmartDialogs &placement, ui::Ui &ui, QWidget *parent = nullptr)
        : m_placement(placement), m_ui(ui), m_parent(parent)
    {
    }
    bool mostra(const QStringList &errori, const QStringList &avvisi, const QString &nota) override;

private:
    SmartDialogs &m_placement;
    ui::Ui &m_ui;
    QWidget *m_parent;
};

} // namespace qvr
