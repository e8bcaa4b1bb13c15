/*
 * Builds a window with a single button; each click packs the queries folder found under the data
 * folder, waits for the result and shows its message.
 */
#include "views/gui/frmCab.h"

#include "common/MouseInAttesa.h"
#include "platform/ui/Ui.h"
#include "views/queries/FileInterrogazione.h"
#include "views/queries/PaccoInterrogazioni.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace qvr {

// The folder path is copied, but `ui` is kept by reference and must outlive the window.
frmCab::frmCab(const QString &cartellaDati, ui::Ui &ui, QWidget *parent)
    : QDialog(parent)
    , m_cartellaDati(cartellaDati)
    , m_ui(ui)
{
    setObjectName(QStringLiteral("frmCab"));
    setWindowTitle(QStringLiteral("Form1"));
    btnCompress = new QPushButton(QStringLiteral("Command1"), this);
    btnCompress->setObjectName(QStringLiteral("btnCompress"));
    auto *l = new QVBoxLayout(this);
    l->addWidget(btnCompress);
    connect(btnCompress, &QPushButton::clicked, this, [this] { comprimi(); });
}

void frmCab::comprimi()
{
    MouseInAttesa attesa(m_ui);
    const interrogazioni::EsitoPacco esito =
        interrogazioni::CreaPaccoInterrogazioni(interrogazioni::CartellaInterrogazioni(m_cartellaDati));
    // Both outcomes carry their text in `messaggio`; `ok` only chooses the kind of message box.
    if (esito.ok)
        m_ui.information(esito.messaggio);
    else
        m_ui.exclamation(esito.messaggio);
}

} // namespace qvr
