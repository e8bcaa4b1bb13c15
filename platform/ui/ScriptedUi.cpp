/*
 * Plays the user in tests: each call takes the oldest scripted reply from its queue, and falls
 * back to a fixed one when the queue is empty. Boxes and input prompts are recorded before the
 * reply is chosen.
 */
#include "platform/ui/ScriptedUi.h"

namespace qvr::ui {

QStringList ScriptedUi::texts() const
{
    QStringList result;
    for (const Box &b : m_boxes)
        result << b.text;
    return result;
}

void ScriptedUi::clear()
{
    m_answers.clear();
    m_inputs.clear();
    m_files.clear();
    m_folders.clear();
    m_boxes.clear();
    m_inputPrompts.clear();
}

Answer ScriptedUi::message(const Box &box)
{
    m_boxes.append(box);
    return m_answers.isEmpty() ? defaultAnswer(box) : m_answers.dequeue();
}

std::optional<QString> ScriptedUi::input(const QString &prompt, const QString &, const QString &)
{
    m_inputPrompts.append(prompt);
    // A queued nullopt is a scripted cancel, for cancelling one input and answering the next.
    return m_inputs.isEmpty() ? std::nullopt : m_inputs.dequeue();
}

QString ScriptedUi::chooseOpenFile(const QString &, const QString &, const QString &)
{
    return m_files.isEmpty() ? QString() : m_files.dequeue();
}

QString ScriptedUi::chooseSaveFile(const QString &, const QString &, const QString &)
{
    // Shares its queue with chooseOpenFile(), so paths must be queued in call order.
    return m_files.isEmpty() ? QString() : m_files.dequeue();
}

QString ScriptedUi::chooseFolder(const QString &, const QString &)
{
    return m_folders.isEmpty() ? QString() : m_folders.dequeue();
}

} // namespace qvr::ui
