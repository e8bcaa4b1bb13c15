/*
 * Holds the application title and the parts of the ui service that do not depend on how a box is
 * shown. The helpers of Ui build a Box and pass it to message(), which the implementing class
 * supplies.
 */
#include "platform/ui/Ui.h"

#include <QList>

namespace qvr::ui {

QString appTitle()
{
    return QStringLiteral("Quorvane 2006 - Vantor Edition");
}

namespace {
namespace THIS_FILE {

// The order counts: defaultAnswer() picks from this list by position.
QList<Answer> answersOf(Buttons buttons)
{
    switch (buttons) {
    case Buttons::Ok: return {Answer::Ok};
    case Buttons::OkCancel: return {Answer::Ok, Answer::Cancel};
    case Buttons::YesNo: return {Answer::Yes, Answer::No};
    case Buttons::YesNoCancel: return {Answer::Yes, Answer::No, Answer::Cancel};
    case Buttons::RetryCancel: return {Answer::Retry, Answer::Cancel};
    case Buttons::AbortRetryIgnore: return {Answer::Abort, Answer::Retry, Answer::Ignore};
    }
    return {Answer::Ok};
}

} // namespace THIS_FILE
} // namespace

Answer defaultAnswer(const Box &box)
{
    const QList<Answer> answers = THIS_FILE::answersOf(box.buttons);
    // Default buttons count from 1: with YesNo, 2 gives No, while 0 or 3 is out of range and gives
    // the first answer, Yes.
    const int i = box.defaultButton - 1;
    return (i >= 0 && i < answers.size()) ? answers[i] : answers.front();
}

void Ui::information(const QString &text, const QString &title)
{
    message({text, title, Buttons::Ok, Icon::Information});
}

void Ui::exclamation(const QString &text, const QString &title)
{
    message({text, title, Buttons::Ok, Icon::Exclamation});
}

void Ui::critical(const QString &text, const QString &title)
{
    message({text, title, Buttons::Ok, Icon::Critical});
}

bool Ui::askYesNo(const QString &text, const QString &title, int defaultButton)
{
    // Any answer other than Yes counts as no.
    return message({text, title, Buttons::YesNo, Icon::Question, defaultButton}) == Answer::Yes;
}

} // namespace qvr::ui
