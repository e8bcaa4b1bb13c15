#include "platform/ui/gui/ProgramStyle.h"

#include <QApplication>
#include <QComboBox>
#include <QHelpEvent>
#include <QProxyStyle>
#include <QStyleOptionComboBox>
#include <QToolTip>

#include <algorithm>

namespace qvr::ui {

namespace {
namespace THIS_FILE {

// The text of the current entry as `stile` lays out the box `opzioni` describes: whole, or
// shortened to the room the style gives it, a pixel in from each side of the field, after the
// picture.
QString testoNelCampo(const QStyle &stile, const QStyleOptionComboBox &opzioni, const QWidget *widget)
{
    const QRect campo = stile.subControlRect(QStyle::CC_ComboBox, &opzioni, QStyle::SC_ComboBoxEditField, widget);
    const int icona = opzioni.currentIcon.isNull() ? 0 : opzioni.iconSize.width() + 4;
    const int spazio = std::max(0, campo.width() - 2 - icona);
    // A list that shortens its text in the middle itself, as the folders of Qt's file dialog do
    // (their start and their last folder stay), gets the same from a room a little narrower.
    const auto *combo = qobject_cast<const QComboBox *>(widget);
    const QString &testo = opzioni.currentText;
    if (combo && testo != combo->currentText() && testo.contains(u'…') && !testo.endsWith(u'…'))
        return opzioni.fontMetrics.elidedText(combo->currentText(), Qt::ElideMiddle, spazio);
    return opzioni.fontMetrics.elidedText(testo, Qt::ElideRight, spazio);
}

class StileProgramma : public QProxyStyle
{
public:
    using QProxyStyle::polish;
    using QProxyStyle::QProxyStyle;
    using QProxyStyle::unpolish;

    void drawControl(ControlElement elemento, const QStyleOption *opzione, QPainter *pittore,
                     const QWidget *widget) const override
    {
        const auto *combo = qstyleoption_cast<const QStyleOptionComboBox *>(opzione);
        if (elemento != CE_ComboBoxLabel || !combo || combo->editable) {
            QProxyStyle::drawControl(elemento, opzione, pittore, widget);
            return;
        }
        QStyleOptionComboBox accorciata(*combo);
        accorciata.currentText = testoNelCampo(*this, *combo, widget);
        QProxyStyle::drawControl(elemento, &accorciata, pittore, widget);
    }

    // Each list shows its whole text under the mouse while it draws it shortened.
    void polish(QWidget *widget) override
    {
        QProxyStyle::polish(widget);
        if (qobject_cast<QComboBox *>(widget))
            widget->installEventFilter(this);
    }
    void unpolish(QWidget *widget) override
    {
        if (qobject_cast<QComboBox *>(widget))
            widget->removeEventFilter(this);
        QProxyStyle::unpolish(widget);
    }

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override
    {
        auto *combo = qobject_cast<QComboBox *>(oggetto);
        if (evento->type() == QEvent::ToolTip && combo && !combo->isEditable()
            && comboShownText(*combo) != combo->currentText()) {
            // An entry indented under a heading is a name all the same.
            QToolTip::showText(static_cast<QHelpEvent *>(evento)->globalPos(), combo->currentText().trimmed(), combo);
            return true;
        }
        return QProxyStyle::eventFilter(oggetto, evento);
    }
};

} // namespace THIS_FILE
} // namespace

void installProgramStyle(QApplication &app)
{
    if (dynamic_cast<THIS_FILE::StileProgramma *>(QApplication::style()))
        return;
    // Over the style the system gives, or the user chose.
    app.setStyle(new THIS_FILE::StileProgramma(QApplication::style()->name()));
}

QString comboShownText(const QComboBox &combo)
{
    // The box as it describes itself to the style when it paints.
    QStyleOptionComboBox opzioni;
    opzioni.initFrom(&combo);
    opzioni.editable = combo.isEditable();
    opzioni.frame = combo.hasFrame();
    opzioni.subControls = QStyle::SC_All;
    opzioni.currentText = combo.currentText();
    opzioni.currentIcon = combo.itemIcon(combo.currentIndex());
    opzioni.iconSize = combo.iconSize();
    if (combo.isEditable())
        return opzioni.currentText;
    return THIS_FILE::testoNelCampo(*QApplication::style(), opzioni, &combo);
}

} // namespace qvr::ui
