#pragma once
// "Collegamento": shortcuts that start the program with the open league, in the places the
// user ticks. OK writes them and tells in one message what was written and what skipped.
#include "messaging/Collegamenti.h"
#include "common/gui/WidgetsFwd.h"

#include <QDialog>

#include <functional>

namespace qvr {

class SmartDialogs;
class cShellLink;
namespace ui {
class Ui;
}

class frmAddCollegamento : public QDialog
{
    Q_OBJECT
public:
    frmAddCollegamento(const cShellLink &shell, DatiCollegamento dati, ui::Ui &ui, SmartDialogs *posizioni,
                       QWidget *parent = nullptr);
    ~frmAddCollegamento() override;

    // Opens the dialog's help topic, or names the missing page; a caller may put its own.
    std::function<void()> apriGuida;

    QCheckBox *Check1[7];
    QLabel *Label1;
    QLabel *Label2;
    QPushButton *btnOk, *btnAnnulla, *btnHelp;

private:
    void ok();

    const cShellLink &m_shell;
    DatiCollegamento m_dati;
    ui::Ui &m_ui;
    SmartDialogs *m_posizioni;
};

} // namespace qvr
