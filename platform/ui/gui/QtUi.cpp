#include "platform/ui/gui/QtUi.h"

#include "platform/ui/gui/SceltaFile.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QList>
#include <QMessageBox>

namespace qvr::ui {

namespace {
namespace THIS_FILE {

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
    PreparaSceltaFile(dialogo);
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return {};
    return dialogo.selectedFiles().constFirst();
}

} // namespace THIS_FILE
} // namespace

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
    mb.setDefaultButton(buttons.value(i >= 0 && i < buttons.size() ? i : 0));
    // While a box is up the hourglass would hide the pointer the user needs.
    const bool wasBusy = m_busy;
    if (wasBusy)
        setBusy(false);
    const int result = mb.exec();
    if (wasBusy)
        setBusy(true);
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
    if (busy == m_busy)
        return;
    m_busy = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

} // namespace qvr::ui
