#pragma once
// The ui service for tests: records every box and input shown, and answers from a script.
// An unscripted box answers with its default button; an unscripted input or file choice
// answers as a cancel.
#include "platform/ui/Ui.h"

#include <QList>
#include <QQueue>
#include <QStringList>

namespace qvr::ui {

class ScriptedUi : public Ui
{
public:
    // Script
    void queueAnswer(Answer answer) { m_answers.enqueue(answer); }
    void queueInput(std::optional<QString> text) { m_inputs.enqueue(std::move(text)); }
    void queueFile(const QString &path) { m_files.enqueue(path); }
    void queueFolder(const QString &path) { m_folders.enqueue(path); }

    // Record
    const QList<Box> &boxes() const { return m_boxes; }
    QStringList texts() const;
    const QStringList &inputPrompts() const { return m_inputPrompts; }
    void clear();

    Answer message(const Box &box) override;
    std::optional<QString> input(const QString &prompt, const QString &title,
                                 const QString &defaultText) override;
    QString chooseOpenFile(const QString &title, const QString &folder, const QString &filter) override;
    QString chooseSaveFile(const QString &title, const QString &pathOrFolder, const QString &filter) override;
    QString chooseFolder(const QString &title, const QString &folder) override;
    void setBusy(bool busy) override { m_busy = busy; }
    bool busy() const override { return m_busy; }

private:
    QQueue<Answer> m_answers;
    QQueue<std::optional<QString>> m_inputs;
    QQueue<QString> m_files;
    QQueue<QString> m_folders;
    QList<Box> m_boxes;
    QStringList m_inputPrompts;
    bool m_busy = false;
};

} // namespace qvr::ui
