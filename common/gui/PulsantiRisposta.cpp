/*
 * Makes and names the buttons, and builds rows, leaving connections and placement to the caller.
 */
#include "common/gui/PulsantiRisposta.h"

#include "common/gui/Named.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace qvr {

std::tuple<QPushButton *, QPushButton *, QPushButton *> CreaPulsantiRisposta(bool conGuida, QWidget *box)
{
    return {named(new QPushButton(QStringLiteral("&OK"), box), "btnOk"),
            named(new QPushButton(QStringLiteral("&Annulla"), box), "btnAnnulla"),
            conGuida ? named(new QPushButton(QStringLiteral("&Guida"), box), "btnHelp") : nullptr};
}

QHBoxLayout *RigaADestra(std::initializer_list<QWidget *> elementi)
{
    // The row has no parent yet: the caller has to add it to a layout or a widget, which then owns
    // it.
    auto *riga = new QHBoxLayout;
    riga->addStretch();
    for (QWidget *w : elementi)
        riga->addWidget(w);
    return riga;
}

} // namespace qvr
