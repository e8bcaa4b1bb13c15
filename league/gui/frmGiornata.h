#pragma once
// "Fantagiornata": the name of a fantasy matchday, new or changed. ChiediNomeGiornata shows it
// and returns the name typed; an empty name is accepted.
#include "common/gui/GenericDialog.h"

#include <optional>

class QLineEdit;

namespace qvr {

class frmGiornata : public GenericDialog
{
    Q_OBJECT
public:
    // With `nome`, the box changes that name: "Modifica nome giornata", without its picture.
    frmGiornata(SmartDialogs &placement, ui::Ui &ui, QWidget *parent = nullptr,
                const std::optional<QString> &nome = std::nullopt);

    QString nome() const;

private:
    QLineEdit *m_txt;
};

// Shows the box modally over `parent`: the name after OK, as typed, nullopt after Annulla.
std::optional<QString> ChiediNomeGiornata(SmartDialogs &placement, ui::Ui &ui, QWidget *parent,
                                          const std::optional<QString> &nome = std::nullopt);

} // namespace qvr
