#pragma once
// The ui service on real Qt dialogs, parented to the active window.
#include "platform/ui/Ui.h"

namespace qvr::ui {

class QtUi : public Ui
{
public:
    Answer message(const Box &box) override;
    std::optional<QString> input(const QString &prompt, const QString &title,
                                 const QString &defaultText) override;
    std::optional<QString> inputPassword(const QString &prompt, const QString &title) override;
    QString chooseOpenFile(const QString &title, const QString &folder, const QString &filter) override;
    QString chooseSaveFile(const QString &title, const QString &pathOrFolder, const QString &filter) override;
    QString chooseFolder(const QString &title, const QString &folder) override;
    void setBusy(bool busy) override;
    bool busy() const override { return m_busy; }

private:
    bool m_busy = false;
};

} // namespace qvr::ui
