/*
 * Gives the archive windows one way out and filters the keys of their text boxes. The close box
 * and Esc both arrive at the virtual chiusura instead of Qt's own closing, so a subclass changes
 * both by overriding that one method.
 */
#include "matchday/gui/FinestraArchivio.h"

#include "common/GuidaInLinea.h"
#include "common/gui/PosizioneSulloSchermo.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace qvr {

namespace {
namespace THIS_FILE {

class Filtro : public QObject
{
public:
    // The box is the filter's parent, so the filter is deleted with it.
    Filtro(QLineEdit *box, int (*filtro)(int)) : QObject(box), m_filtro(filtro) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const QString testo = static_cast<QKeyEvent *>(event)->text();
            // Only a result of 0 matters, and it swallows the key; any other result lets the
            // original character through unchanged.
            if (testo.size() == 1 && testo.at(0).unicode() >= 32 && m_filtro(testo.at(0).unicode()) == 0)
                return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    int (*m_filtro)(int);
};

} // namespace THIS_FILE
} // namespace

FinestraArchivio::FinestraArchivio(const QString &nome, SmartDialogs &posizioni, ui::Ui &ui, QWidget *parent)
    : GenericDialog(nome, posizioni, ui, parent)
    , m_posizioni(posizioni)
{
    setWindowFlag(Qt::WindowCloseButtonHint);
}

void FinestraArchivio::ripristinaPosizione()
{
    // A window that chose its own opening size keeps it (its sizeHint would squeeze its
    // grid); wherever it was left, it opens on the screen.
    RipristinaPosizioneSulloSchermo(m_posizioni, this);
}

void FinestraArchivio::closeEvent(QCloseEvent *event)
{
    event->ignore();
    chiusura();
}

void FinestraArchivio::reject()
{
    // The base reject is not called, so a chiusura that called reject() would recurse without end.
    chiusura();
}

void FiltraTasti(QLineEdit *box, int (*filtro)(int))
{
    box->installEventFilter(new THIS_FILE::Filtro(box, filtro));
}

void ApriGuidaArchivio(int contesto)
{
    ApriGuidaContesto(contesto);
}

} // namespace qvr
