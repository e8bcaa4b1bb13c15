/*
 * Attaches to a field an event filter that asks a plain function about a typed character and
 * swallows the key press when the answer is 0.
 */
#include "league/gui/FiltroTasti.h"

#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <QWidget>

namespace qvr {

namespace {
namespace THIS_FILE {

class Filtro : public QObject
{
public:
    Filtro(QObject *padre, int (*filtro)(int)) : QObject(padre), m_filtro(filtro) {}

    bool eventFilter(QObject *oggetto, QEvent *evento) override
    {
        if (evento->type() == QEvent::KeyPress) {
            const QString testo = static_cast<QKeyEvent *>(evento)->text();
            // Backspace, Enter and the like carry control characters, which are not printable, so
            // they pass without asking.
            if (testo.size() == 1 && testo.at(0).isPrint() && m_filtro(testo.at(0).unicode()) == 0)
                return true;
        }
        return QObject::eventFilter(oggetto, evento);
    }

private:
    int (*m_filtro)(int);
};

} // namespace THIS_FILE
} // namespace

void ApplicaFiltroTasti(QWidget *campo, int (*filtro)(int))
{
    // As the field's child, the filter is deleted with it.
    campo->installEventFilter(new THIS_FILE::Filtro(campo, filtro));
}

} // namespace qvr
