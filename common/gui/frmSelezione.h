#pragma once
// The selection box: offers a list the caller prepares and answers with the chosen entry, with
// a cancel, or, where the caller offers it, with "no entry to associate" ("Non Assoc.").
// Seleziona shows it and returns the answer; ScegliVoce is the common case of one entry chosen.
#include "common/gui/GenericDialog.h"
#include "common/gui/WidgetsFwd.h"

#include <QList>
#include <QString>

#include <optional>

namespace qvr {

struct VoceSelezione
{
    QString testo;
    qint32 valore = 0;
};

// What the selection box offers; the defaults are the box's own design.
struct DomandaSelezione
{
    QString titolo = QStringLiteral("Selezione");
    QString richiesta;
    QList<VoceSelezione> voci;
    // The entry with this value is chosen when the box opens, so OK can confirm it at once.
    std::optional<qint32> preselezionata;
    // Offers "Non Assoc.", the answer that no entry is to be associated.
    bool nonAssociare = false;
    // Annulla shown, disabled or hidden: without it the box can be left only with an entry
    // chosen (or by its frame, which cancels).
    enum class Annulla { Mostrato, Disattivato, Nascosto };
    Annulla annulla = Annulla::Mostrato;
    // Several entries may be chosen; OK gives all of them.
    bool piuVoci = false;
};

struct SceltaSelezione
{
    enum Esito { Annullata, NonAssociare, Scelta };
    Esito esito = Annullata;
    // The entry chosen, from 0, and its value; after "Non Assoc." the entry highlighted then
    // (-1 when none was).
    int posizione = -1;
    qint32 valore = 0;
    // With piuVoci, after OK: the values of every entry chosen, in the list's order.
    QList<qint32> valori;
};

class frmSelezione : public GenericDialog
{
    Q_OBJECT
public:
    frmSelezione(SmartDialogs &placement, ui::Ui &ui, const DomandaSelezione &domanda, QWidget *parent = nullptr);

    // Once the box has hidden.
    SceltaSelezione scelta() const;

protected:
    bool confermabile() override;

private:
    QListWidget *m_lst;
    bool m_nonAssociare = false;
};

// Shows the box modally over `parent` (through `mostra` when a test drives it) and gives its
// answer.
SceltaSelezione Seleziona(SmartDialogs &placement, ui::Ui &ui, QWidget *parent, const DomandaSelezione &domanda,
                          const MostraDialogo &mostra = {});
// The value of the entry chosen; nullopt after Annulla or "Non Assoc.".
std::optional<qint32> ScegliVoce(SmartDialogs &placement, ui::Ui &ui, QWidget *parent,
                                 const DomandaSelezione &domanda, const MostraDialogo &mostra = {});

} // namespace qvr
