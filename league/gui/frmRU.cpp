/*
 * Builds a chooser of six rule-book editions as radio buttons, with a short description of the
 * selected one below them. The texts in kTesti, the buttons in m_optRU and the pages of
 * m_descrizioni share one index, 0 to 5, which is also the value Regolamento() returns. Selecting
 * a button fires its toggled signal, and mostraDescrizione() then brings up the page with that
 * index.
 */
#include "league/gui/frmRU.h"

#include "common/MouseInAttesa.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace qvr {

namespace {
namespace THIS_FILE {

struct Edizione
{
    const char *opzione;
    const char *descrizione;
};

// The position in the array is the edition's index, so the order matters: the constructor
// preselects index 5 and Regolamento() falls back on the last entry. The accented letters are
// UTF-8 bytes, which is why the texts are read with fromUtf8.
const Edizione kTesti[frmRU::kEdizioni] = {
    {"Regolamento Ufficiale fino a 2002",
     "Imposta il Regolamento \"storico\" che è stato ufficiale fino alla stagione 2001/2002."},
    {"Regolamento Ufficiale 2002/2003",
     "Nella stagione 2002/2003 sono state introdotte diverse modifiche come le diverse fasce gol, la \"differenza "
     "minima di 3\"..."},
    {"Regolamento Ufficiale 2003/2004",
     "Nella stagione 2003/2004 è stata ampliata la lista dei rigoristi e introdotto l'ottavo centrocampista."},
    {"Regolamento Ufficiale 2004/2005",
     "Nella stagione 2004/2005 è stato aumentato il Capitale Sociale, introdotto il sesto attaccante e modificato il "
     "bonus del gol fatto su rigore (+2 invece che +3)."},
    {"Regolamento Ufficiale 2005/2006",
     "Nella stagione 2005/2006 è stato introdotto il \"paradosso Drevani\" per le partite di ritorno di Coppa."},
    // The doubled ampersand shows one "&" and gives the option no access key.
    {"Regolamento Ufficiale 2006/2007 && successive",
     "Nella stagione 2006/2007 il metodo di calcolo in caso di 3 quotidiani è quello \"Preciso\" e il caso di "
     "voto+sv+sv viene dato sv."},
};

} // namespace THIS_FILE
} // namespace

frmRU::frmRU(SmartDialogs &placement, ui::Ui &ui, QWidget *parent)
    : GenericDialog(QStringLiteral("frmRU"), placement, ui, parent)
{
    setWindowTitle(QStringLiteral("Selezione Regolamento Ufficiale"));
    auto *label1 = named(new QLabel(QStringLiteral("Scegli la versione del Regolamento Ufficiale che vuoi utilizzare: in "
                                                   "ogni caso questa scelta imposta i valori delle opzioni, ma non ti "
                                                   "vieta poi di modificare tutto quello che vuoi:"),
                                    this),
                         "Label1");
    label1->setWordWrap(true);
    label1->setFixedWidth(420);

    auto *opzioni = new QVBoxLayout;
    auto *frame = named(new QGroupBox(QStringLiteral("Descrizione breve"), this), "Frame1");
    m_descrizioni = new QStackedLayout(frame);
    for (int i = 0; i < kEdizioni; ++i) {
        // The buttons have the dialog itself as parent, which makes Qt treat them as one exclusive
        // group: checking one clears the others. A button given a different parent would drop out
        // of the group.
        auto *opt = new QRadioButton(QString::fromUtf8(THIS_FILE::kTesti[i].opzione), this);
        opt->setObjectName(QStringLiteral("optRU_") + QString::number(i));
        opzioni->addWidget(opt);
        m_optRU << opt;
        auto *desc = new QLabel(QString::fromUtf8(THIS_FILE::kTesti[i].descrizione), frame);
        desc->setObjectName(QStringLiteral("lblDesc_") + QString::number(i));
        desc->setWordWrap(true);
        desc->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        m_descrizioni->addWidget(desc);
        // The signal also fires for the button being cleared, with `scelta` false; only the newly
        // selected one may pick the page.
        connect(opt, &QRadioButton::toggled, this, [this, i](bool scelta) {
            if (scelta)
                mostraDescrizione(i);
        });
    }
    // The size is fixed so that switching between a one-line and a three-line description does not
    // resize the dialog.
    frame->setFixedSize(420, 80);

    auto *sinistra = new QVBoxLayout;
    sinistra->addWidget(label1);
    sinistra->addLayout(opzioni);
    sinistra->addWidget(frame);
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(sinistra);
    layout->addLayout(colonnaPulsanti());

    m_optRU[5]->setChecked(true);
    mostraDescrizione(5);
    restorePlacement();
}

int frmRU::Regolamento() const
{
    // The last edition is not tested, so the result stays within 0 to 5 even if no button is
    // checked.
    for (int i = 0; i < kEdizioni - 1; ++i)
        if (m_optRU[i]->isChecked())
            return i;
    return kEdizioni - 1;
}

void frmRU::mostraDescrizione(int indice)
{
    // The stack shows only its current label.
    m_descrizioni->setCurrentIndex(indice);
}

std::optional<int> ScegliRegolamentoUfficiale(SmartDialogs &placement, ui::Ui &ui, QWidget *parent)
{
    return Chiedi<frmRU>(ui, {}, &frmRU::Regolamento, placement, ui, parent);
}

} // namespace qvr
