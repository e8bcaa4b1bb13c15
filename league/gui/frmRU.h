#pragma once
// "Selezione Regolamento Ufficiale": which edition of the official rule-book a preset of the
// settings windows follows. It stores nothing itself; ScegliRegolamentoUfficiale shows it and
// returns the edition chosen. Every opening starts on the latest edition, index 5. The
// competition rules window maps that index as it is; the league settings window takes any index
// above 3 as 3.
#include "common/gui/GenericDialog.h"
#include "common/gui/WidgetsFwd.h"

#include <QList>

#include <optional>

namespace qvr {

class frmRU : public GenericDialog
{
    Q_OBJECT
public:
    static constexpr int kEdizioni = 6;

    frmRU(SmartDialogs &placement, ui::Ui &ui, QWidget *parent = nullptr);

    // The first of the options 0 to 4 that is selected, else 5.
    int Regolamento() const;

private:
    void mostraDescrizione(int indice);

    QList<QRadioButton *> m_optRU;
    QStackedLayout *m_descrizioni;
};

// Shows the chooser modally over `parent` with the hourglass brackets of its callers: the
// edition's index (0 to 5) after OK, nullopt after Annulla.
std::optional<int> ScegliRegolamentoUfficiale(SmartDialogs &placement, ui::Ui &ui, QWidget *parent = nullptr);

} // namespace qvr
