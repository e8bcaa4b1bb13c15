#pragma once
// The one way logic talks to the user: message boxes, questions, text input and file or
// folder choices. Windows use the Qt implementation; tests use ScriptedUi, so logic that
// "shows a box" runs and is checked without a display.
#include <QString>

#include <optional>

namespace qvr::ui {

// Title of every box that does not name its own.
QString appTitle();

enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
enum class Icon { None, Information, Exclamation, Critical, Question };
enum class Answer { Ok, Cancel, Yes, No, Retry, Abort, Ignore };

struct Box
{
    QString text;
    QString title = appTitle();
    Buttons buttons = Buttons::Ok;
    Icon icon = Icon::None;
    int defaultButton = 1; // 1-based position of the button that Enter presses
};

// The answer a box gives when the user just presses Enter.
Answer defaultAnswer(const Box &box);

class Ui
{
public:
    virtual ~Ui() = default;

    virtual Answer message(const Box &box) = 0;
    // nullopt when the user cancels.
    virtual std::optional<QString> input(const QString &prompt, const QString &title,
                                         const QString &defaultText) = 0;
    // The same with what is typed masked, for a password (a script answers it as an input).
    virtual std::optional<QString> inputPassword(const QString &prompt, const QString &title)
    {
        return input(prompt, title, {});
    }
    // Empty text when the user cancels. `filter` uses Qt's "Text (*.txt);;All (*)" form.
    virtual QString chooseOpenFile(const QString &title, const QString &folder,
                                   const QString &filter) = 0;
    virtual QString chooseSaveFile(const QString &title, const QString &pathOrFolder,
                                   const QString &filter) = 0;
    virtual QString chooseFolder(const QString &title, const QString &folder) = 0;
    // The hourglass pointer for a longer command; calls do not nest (common/MouseInAttesa.h
    // gives a scope that does). busy() tells whether it is on.
    virtual void setBusy(bool busy) = 0;
    virtual bool busy() const = 0;

    // Shorthands for the common boxes.
    void information(const QString &text, const QString &title = appTitle());
    void exclamation(const QString &text, const QString &title = appTitle());
    void critical(const QString &text, const QString &title = appTitle());
    // True when the user answers Yes.
    bool askYesNo(const QString &text, const QString &title = appTitle(), int defaultButton = 1);
};

} // namespace qvr::ui
