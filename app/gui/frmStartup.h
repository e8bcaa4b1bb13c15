#pragma once
// The splash window shown while the program starts: the splash picture, the name of the
// current phase and a progress bar from 0 to 100. It has no logic of its own: the start-up
// and the main window's load write its phase and progress, and the start-up closes it.
#include "common/gui/WidgetsFwd.h"

#include <QWidget>

namespace qvr {

class frmStartup : public QWidget
{
    Q_OBJECT
public:
    explicit frmStartup(QWidget *parent = nullptr);

    // The phase text paints at once, without waiting for the event loop.
    void impostaFase(const QString &testo);
    void impostaProgresso(int valore);
    QString fase() const;
    int progresso() const;

private:
    QLabel *m_picture1;
    QLabel *m_lblLoad;
    QProgressBar *m_prcLoad;
};

// The splash picture, drawn by the program: a green pitch with the program's title.
QPixmap ImmagineSplash();

} // namespace qvr
