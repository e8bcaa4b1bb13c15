#pragma once
// "Aggiungi classifica": the choice of one entry of a list the caller gives (standing criteria,
// or member groups for the group-of-groups editor, with a caption and prompt of its own).
// ScegliClassifica shows it and returns the value of the entry chosen.
#include "common/gui/GenericDialog.h"
#include "common/gui/frmSelezione.h"

#include <optional>

class QComboBox;

namespace qvr {

struct DomandaClassifica
{
    QString titolo = QStringLiteral("Aggiungi classifica");
    QString richiesta = QStringLiteral("Seleziona la classifica da aggiungere al girone: verrà inserita alla fine delle "
                                       "classifiche già presenti. Sarà poi possibile cambiare la sua priorità con i "
                                       "pulsanti Su e Giu.");
    // The first one is chosen when the box opens.
    QList<VoceSelezione> voci;
};

class frmAddClassifica : public GenericDialog
{
    Q_OBJECT
public:
    frmAddClassifica(SmartDialogs &placement, ui::Ui &ui, QWidget *parent = nullptr,
                     const DomandaClassifica &domanda = {});

    // The value of the entry chosen (0 with none).
    qint32 scelta() const;

private:
    QComboBox *m_cmbClass;
};

// Shows the box modally over `parent`: the value of the entry chosen after OK, nullopt after
// Annulla.
std::optional<qint32> ScegliClassifica(SmartDialogs &placement, ui::Ui &ui, QWidget *parent,
                                       const DomandaClassifica &domanda);

} // namespace qvr
