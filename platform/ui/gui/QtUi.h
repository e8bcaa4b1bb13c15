#pragma once
// The ui service on real Qt dialogs, parented to the active window.
//
// Each modal window has a pointer of its own. It opens with the normal pointer, whatever
// hourglass the command that opened it left on, so a window never waits for the user under
// the hourglass; the hourglass the program sets while the window is up is the window's own.
// When the window closes, the pointer of the window below comes back: the hourglass again if
// the command that opened it is still at work, and also when the closing button left the
// hourglass on for that command's work (a dialog's OK that hides it for the caller).
#include "platform/ui/Ui.h"

#include <QList>

#include <memory>

namespace qvr::ui {

class QtUi : public Ui
{
public:
    QtUi();
    ~QtUi() override;
    QtUi(const QtUi &) = delete;
    QtUi &operator=(const QtUi &) = delete;

    Answer message(const Box &box) override;
    std::optional<QString> input(const QString &prompt, const QString &title,
                                 const QString &defaultText) override;
    std::optional<QString> inputPassword(const QString &prompt, const QString &title) override;
    QString chooseOpenFile(const QString &title, const QString &folder, const QString &filter) override;
    QString chooseSaveFile(const QString &title, const QString &pathOrFolder, const QString &filter) override;
    QString chooseFolder(const QString &title, const QString &folder) override;
    // The pointer of the topmost modal window, or of the main windows when none is up.
    void setBusy(bool busy) override;
    bool busy() const override { return m_attesa.last(); }

private:
    class FinestreModali;
    friend class FinestreModali;

    void finestraAperta();
    void finestraChiusa(int livello);
    void mostra();

    std::unique_ptr<FinestreModali> m_finestre;
    // Whether the hourglass is on: [0] for the main windows, then one per modal window open.
    QList<bool> m_attesa{false};
    bool m_clessidra = false;
};

} // namespace qvr::ui
