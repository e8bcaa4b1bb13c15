/*
 * Asks for one line of text, with the prompt, picture, limits and buttons taken from a
 * DomandaNome. Input is checked twice: the event filter drops unwanted characters as they are
 * typed, and confermabile judges the whole text. ChiediNome is the entry point, naming testo as
 * the source of the result.
 */
#include "common/gui/frmNome.h"

#include "common/KeyFilters.h"
#include "common/MouseInAttesa.h"
#include "platform/ui/Ui.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qvr {

frmNome::frmNome(SmartDialogs &placement, ui::Ui &ui, const DomandaNome &domanda, QWidget *parent)
    : GenericDialog(QStringLiteral("frmNome"), placement, ui, parent)
    , m_vuotoAmmesso(domanda.vuotoAmmesso)
{
    // The placement is remembered under the design caption, whatever the caller's.
    setWindowTitle(DomandaNome{}.titolo);

    auto *lbl = named(new QLabel(domanda.richiesta, this), "lbl");
    // Callers put names in the prompt.
    lbl->setTextFormat(Qt::PlainText);
    lbl->setWordWrap(true);
    auto *img = named(new QLabel(this), "img");
    img->setPixmap(domanda.immagine);
    m_txt = named(new QLineEdit(this), "txt");
    // A starting text longer than this limit is cut to it.
    m_txt->setMaxLength(domanda.lunghezzaMassima);
    m_txt->setText(domanda.testo);
    // Without the selection the cursor stays at the end, so typing adds to the text.
    if (domanda.testoSelezionato)
        m_txt->selectAll();

    auto *prompt = new QHBoxLayout;
    prompt->addWidget(img);
    prompt->addWidget(lbl, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(prompt);
    layout->addWidget(m_txt);
    QHBoxLayout *pulsanti = rigaPulsanti();
    layout->addLayout(pulsanti);
    // A hidden button takes no room in the row.
    m_btnAnnulla->setVisible(domanda.annullabile);
    // The layout fixes the box's size (restorePlacement), so the width comes from the field.
    m_txt->setMinimumWidth(318);
    m_txt->installEventFilter(this);

    restorePlacement();
    setWindowTitle(domanda.titolo);
}

QString frmNome::testo() const
{
    return m_txt->text();
}

bool frmNome::confermabile()
{
    // Trimming serves the test only: three spaces count as empty, but testo returns an accepted
    // text with its outer spaces.
    if (m_vuotoAmmesso || !m_txt->text().trimmed().isEmpty())
        return true;
    m_ui.exclamation(QStringLiteral("Il testo deve essere definito."));
    return false;
}

bool frmNome::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_txt && event->type() == QEvent::KeyPress) {
        // Only typed characters pass the filter; keys without text (arrows, Delete) go on.
        const QString typed = static_cast<QKeyEvent *>(event)->text();
        // A result of 0 marks a refused character; returning true consumes the key press before
        // the field sees it.
        if (typed.size() == 1 && FiltraTastoTesto(typed.at(0).unicode()) == 0)
            return true;
    }
    return GenericDialog::eventFilter(watched, event);
}

std::optional<QString> ChiediNome(SmartDialogs &placement, ui::Ui &ui, QWidget *parent, const DomandaNome &domanda,
                                  const MostraDialogo &mostra)
{
    // The arguments after testo follow the order of frmNome's constructor.
    return Chiedi<frmNome>(ui, mostra, &frmNome::testo, placement, ui, domanda, parent);
}

} // namespace qvr
