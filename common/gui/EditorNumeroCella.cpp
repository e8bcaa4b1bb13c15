#include "common/gui/EditorNumeroCella.h"

#include "common/NumeroCella.h"

#include <QLineEdit>
#include <QValidator>

namespace qvr {

namespace {
namespace THIS_FILE {

// Lets through digits, a sign where the range has negatives and the decimals the cell takes.
// A number out of the range can be typed but not entered: Enter leaves the editor open on it,
// and leaving the cell keeps what the cell held.
class ValidatoreNumeroCella : public QValidator
{
public:
    ValidatoreNumeroCella(double minimo, double massimo, int decimali, QObject *padre)
        : QValidator(padre), m_minimo(minimo), m_massimo(massimo), m_decimali(decimali)
    {
    }

    State validate(QString &testo, int &) const override
    {
        const FormaNumeroCella forma = EsaminaNumeroCella(testo);
        if (!forma.valida || forma.decimali > m_decimali || (m_decimali == 0 && forma.segnoDecimale)
            || (forma.negativa && m_minimo >= 0))
            return Invalid;
        if (!forma.completa)
            return Intermediate;
        const double valore = *LeggiNumeroCella(testo);
        return valore >= m_minimo && valore <= m_massimo ? Acceptable : Intermediate;
    }

private:
    double m_minimo, m_massimo;
    int m_decimali;
};

} // namespace THIS_FILE
} // namespace

EditorNumeroCella::EditorNumeroCella(QObject *padre, double minimo, double massimo, int decimali)
    : QStyledItemDelegate(padre), m_minimo(minimo), m_massimo(massimo), m_decimali(decimali)
{
}

QWidget *EditorNumeroCella::createEditor(QWidget *padre, const QStyleOptionViewItem &, const QModelIndex &) const
{
    auto *editor = new QLineEdit(padre);
    editor->setObjectName(QStringLiteral("editorNumeroCella"));
    editor->setAlignment(Qt::AlignCenter);
    editor->setValidator(new THIS_FILE::ValidatoreNumeroCella(m_minimo, m_massimo, m_decimali, editor));
    return editor;
}

void EditorNumeroCella::setModelData(QWidget *editor, QAbstractItemModel *modello, const QModelIndex &indice) const
{
    const auto *riga = static_cast<QLineEdit *>(editor);
    if (!riga->hasAcceptableInput())
        return;
    modello->setData(indice, TestoNumeroCella(*LeggiNumeroCella(riga->text()), m_decimali));
}

} // namespace qvr
