#pragma once
// "Configura barra": which parts of the market window's scrolling team bar show, and its
// speed, with a scrolling preview of three sample teams. OK stores the choices in the program
// options and saves them; Annulla keeps the options as they were read when it opened.
#include "common/gui/WidgetsFwd.h"

#include <QDialog>

class QTimer;

namespace qvr {

class ArchivioOpzioni;
class SmartDialogs;
struct OpzioniBarra;
struct Opzioni;

class frmConfBarra : public QDialog
{
    Q_OBJECT
public:
    // `archivio` null: the options are neither reloaded nor saved, only changed in `opzioni`.
    frmConfBarra(Opzioni &opzioni, ArchivioOpzioni *archivio, SmartDialogs &posizioni, QWidget *parent = nullptr);
    ~frmConfBarra() override;

    QCheckBox *chkSq, *chkAbbre, *chkPres, *chkTot, *chkMax, *chkNGioc, *chkRuoli;
    QComboBox *cmbSpeed;
    QLabel *pnlBarra;
    QPushButton *btnOk, *btnAnnulla, *btnHelp;

    // The preview text of the three sample teams, from the boxes as they are now.
    QString ComponiAnteprima() const;
    // The preview's tick, as the timer runs it.
    void AvanzaAnteprima();
    int intervalloAnteprima() const;

private:
    OpzioniBarra scelte() const;
    void onOk();

    Opzioni &m_opzioni;
    ArchivioOpzioni *m_archivio;
    SmartDialogs &m_posizioni;
    QTimer *m_timer;
    int m_posizione = 0;
};

} // namespace qvr
