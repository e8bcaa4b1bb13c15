#pragma once
// "Selezione sostituzioni": the administrator ticks which of a side's possible substitutions
// to make. OK accepts only a choice that keeps the rules (the goalkeeper first, the exact
// number, first candidates before second ones) and then hides the window; there is no cancel.
// The caller fills it with `carica`, shows it modally, reads `righe()` and recomputes.
#include "common/gui/GenericDialog.h"
#include "engine/match/MatchTypes.h"
#include "common/gui/WidgetsFwd.h"

#include <functional>

namespace qvr {

class frmSelSost : public GenericDialog
{
    Q_OBJECT
public:
    // `numeroSostituzioni` gives the competition's NumeroSostituzioni from its ID as text.
    frmSelSost(SmartDialogs &placement, ui::Ui &ui, std::function<int(const QString &)> numeroSostituzioni,
               QWidget *parent = nullptr);

    // The side's stored list, its team's name, the competition's ID and whether the
    // goalkeeper's official reserve came in (one substitution fewer to choose).
    void carica(const ProposteLato &righe, const QString &squadra, const QString &idCompetizione,
                bool riservaUfficioPortiere);
    // The rows with the ticks as they stand.
    ProposteLato righe() const;

    QTableWidget *grdSost() const { return m_grdSost; }
    QLabel *lblNome() const { return m_lblNome; }
    QLabel *lblRU() const { return m_lblRU; }
    QLineEdit *txtIDCompetizione() const { return m_txtIDCompetizione; }

protected:
    // The ticks must make as many substitutions as the rules ask.
    bool confermabile() override;

private:
    std::function<int(const QString &)> m_numeroSostituzioni;
    ProposteLato m_righe;
    QTableWidget *m_grdSost;
    QLabel *m_lblNome;
    QLabel *m_lblRU;
    QLineEdit *m_txtIDCompetizione;
};

} // namespace qvr
