/*
 * Turns each request into a modal Qt dialog run to its end, and translates Qt's result into the
 * program's own answers. Alongside, an event filter on the application reports modal windows as
 * they appear and vanish; each report adds or removes an entry in a list of hourglass flags, and
 * the last entry alone decides the pointer. Setting busy writes that same last entry, so window
 * events and busy calls meet in one function that compares the flag with what is on screen.
 */
#include "platform/ui/gui/QtUi.h"

#include "platform/ui/gui/SceltaFile.h"

#include <QApplication>
#include <QEvent>
#include <QFileDialog>
#include <QInputDialog>
#include <QList>
#include <QMessageBox>
#include <QWidget>

namespace qvr::ui {

namespace {
namespace THIS_FILE {

// The order of each list is the one a box's 1-based defaultButton counts in: with YesNoCancel, 2
// is No. Reordering an entry changes which button Enter presses.
QList<QMessageBox::StandardButton> buttonsOf(Buttons buttons)
{
    using B = QMessageBox;
    switch (buttons) {
    case Buttons::Ok: return {B::Ok};
    case Buttons::OkCancel: return {B::Ok, B::Cancel};
    case Buttons::YesNo: return {B::Yes, B::No};
    case Buttons::YesNoCancel: return {B::Yes, B::No, B::Cancel};
    case Buttons::RetryCancel: return {B::Retry, B::Cancel};
    case Buttons::AbortRetryIgnore: return {B::Abort, B::Retry, B::Ignore};
    }
    return {B::Ok};
}

QMessageBox::Icon iconOf(Icon icon)
{
    switch (icon) {
    case Icon::None: return QMessageBox::NoIcon;
    case Icon::Information: return QMessageBox::Information;
    case Icon::Exclamation: return QMessageBox::Warning;
    case Icon::Critical: return QMessageBox::Critical;
    case Icon::Question: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

Answer answerOf(int button)
{
    switch (button) {
    case QMessageBox::Ok: return Answer::Ok;
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Retry: return Answer::Retry;
    case QMessageBox::Abort: return Answer::Abort;
    case QMessageBox::Ignore: return Answer::Ignore;
    default: return Answer::Cancel;
    }
}

// Qt's file chooser, in Italian (SceltaFile.h). Empty when cancelled.
QString scegli(QFileDialog &dialogo)
{
    // Must come before exec(): it sets the proxy model and queues a zero-delay timer, which fires
    // in the event loop that exec() runs.
    PreparaSceltaFile(dialogo);
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return {};
    return dialogo.selectedFiles().constFirst();
}

} // namespace THIS_FILE
} // namespace

// Follows the modal windows as they are shown and hidden, whoever opens them: each one is a
// pointer level of its own. A window minimised and restored by the user keeps its level.
class QtUi::FinestreModali : public QObject
{
public:
    explicit FinestreModali(QtUi &ui) : m_ui(ui)
    {
        if (QCoreApplication *app = QCoreApplication::instance())
            app->installEventFilter(this);
    }

    bool eventFilter(QObject *oggetto, QEvent *evento) override
    {
        const QEvent::Type tipo = evento->type();
        // Spontaneous events come from the window system, as on minimise and restore, and are
        // skipped. Returning false lets the event go on to its receiver.
        if ((tipo != QEvent::Show && tipo != QEvent::Hide) || evento->spontaneous() || !oggetto->isWidgetType())
            return false;
        const auto *finestra = static_cast<const QWidget *>(oggetto);
        if (tipo == QEvent::Hide) {
            // The hide of a plain child widget arrives here too; chiusa() ignores what is not in
            // its list.
            chiusa(oggetto);
        } else if (finestra->isWindow() && finestra->isModal() && !m_aperte.contains(oggetto)) {
            m_aperte.append(oggetto);
            // A window destroyed while shown closes its level too.
            connect(oggetto, &QObject::destroyed, this, [this](QObject *distrutta) { chiusa(distrutta); });
            m_ui.finestraAperta();
        }
        return false;
    }

private:
    void chiusa(QObject *finestra)
    {
        const qsizetype i = m_aperte.indexOf(finestra);
        if (i < 0)
            return;
        m_aperte.removeAt(i);
        disconnect(finestra, &QObject::destroyed, this, nullptr);
        // The list of windows has no entry for the main windows, hence the plus one: the second
        // modal window has index 1 and level 2.
        m_ui.finestraChiusa(int(i) + 1);
    }

    QtUi &m_ui;
    // The modal windows open, in the order they came up; the pointer level of each is its
    // position plus one.
    QList<QObject *> m_aperte;
};

QtUi::QtUi() : m_finestre(std::make_unique<FinestreModali>(*this)) {}

QtUi::~QtUi()
{
    // The filter goes first because it calls back into this object and its list of levels, which
    // must still exist while it can run.
    m_finestre.reset();
    if (m_clessidra)
        QApplication::restoreOverrideCursor();
}

void QtUi::finestraAperta()
{
    // A list of [true] becomes [true, false]: the pointer turns normal while the opener's flag
    // waits below.
    m_attesa.append(false);
    mostra();
}

void QtUi::finestraChiusa(int livello)
{
    // Level 0 belongs to the main windows and is never removed, so last() has an entry to return
    // at any time.
    if (livello <= 0 || livello >= m_attesa.size())
        return;
    // takeAt() shrinks the list first, so a level equal to the new size was the top one: closing
    // level 1 of [false, true] leaves size 1 and gives [true]. A window closed beneath another
    // drops its flag without passing it on.
    const bool lasciata = m_attesa.takeAt(livello);
    // The topmost window closed with the hourglass on: its button left it for the work of the
    // command that opened it.
    if (lasciata && livello == m_attesa.size())
        m_attesa.last() = true;
    mostra();
}

void QtUi::mostra()
{
    const bool clessidra = m_attesa.last();
    // Qt stacks override cursors, so each set needs one restore. Acting only on a change keeps a
    // repeated setBusy(true) from pushing a second one.
    if (clessidra == m_clessidra)
        return;
    m_clessidra = clessidra;
    if (clessidra)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

Answer QtUi::message(const Box &box)
{
    QMessageBox mb(THIS_FILE::iconOf(box.icon), box.title, box.text, QMessageBox::NoButton,
                   QApplication::activeWindow());
    // The texts carry names and file contents as they were typed: "<P>" is text, not markup.
    mb.setTextFormat(Qt::PlainText);
    const auto buttons = THIS_FILE::buttonsOf(box.buttons);
    for (auto b : buttons)
        mb.addButton(b);
    const int i = box.defaultButton - 1;
    // A position outside the list falls back to the first button, as 0 does, or 3 with YesNo.
    mb.setDefaultButton(buttons.value(i >= 0 && i < buttons.size() ? i : 0));
    const int result = mb.exec();
    // With no button recorded as clicked, the answer is Cancel where the box offers it, else its
    // last button: No for YesNo, Ignore for AbortRetryIgnore.
    if (mb.clickedButton() == nullptr)
        return buttons.contains(QMessageBox::Cancel) ? Answer::Cancel : THIS_FILE::answerOf(buttons.back());
    return THIS_FILE::answerOf(result);
}

std::optional<QString> QtUi::input(const QString &prompt, const QString &title,
                                   const QString &defaultText)
{
    bool ok = false;
    const QString text = QInputDialog::getText(QApplication::activeWindow(), title, prompt,
                                               QLineEdit::Normal, defaultText, &ok);
    // ok tells a cancel apart from an empty text the user accepted.
    if (!ok)
        return std::nullopt;
    return text;
}

std::optional<QString> QtUi::inputPassword(const QString &prompt, const QString &title)
{
    bool ok = false;
    const QString text =
        QInputDialog::getText(QApplication::activeWindow(), title, prompt, QLineEdit::Password, {}, &ok);
    if (!ok)
        return std::nullopt;
    return text;
}

QString QtUi::chooseOpenFile(const QString &title, const QString &folder, const QString &filter)
{
    QFileDialog dialogo(QApplication::activeWindow(), title, folder, filter);
    dialogo.setFileMode(QFileDialog::ExistingFile);
    return THIS_FILE::scegli(dialogo);
}

QString QtUi::chooseSaveFile(const QString &title, const QString &pathOrFolder, const QString &filter)
{
    QFileDialog dialogo(QApplication::activeWindow(), title, pathOrFolder, filter);
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setFileMode(QFileDialog::AnyFile);
    return THIS_FILE::scegli(dialogo);
}

QString QtUi::chooseFolder(const QString &title, const QString &folder)
{
    QFileDialog dialogo(QApplication::activeWindow(), title, folder);
    dialogo.setFileMode(QFileDialog::Directory);
    dialogo.setOption(QFileDialog::ShowDirsOnly);
    return THIS_FILE::scegli(dialogo);
}

void QtUi::setBusy(bool busy)
{
    m_attesa.last() = busy;
    mostra();
}

} // namespace qvr::ui
