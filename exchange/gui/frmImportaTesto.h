#pragma once
// What the two pasted-text windows share ("Drag & Drop Rosa" and "Importazione Crediti"):
// page 1 with the text, the separator, the joiner and the four field combos; page 2 with the
// grid of rows; Avanti, Indietro, OK and Annulla. The window is loaded once by its caller,
// keeps its choices and its player list between uses, and writes nothing: the caller reads
// the rows after OK.
#include "common/gui/GenericDialog.h"
#include "exchange/testo/TestoIncollato.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;
class QTextEdit;

namespace qvr {

class LeagueDb;

class frmImportaTesto : public GenericDialog
{
    Q_OBJECT
public:
    // Puts the text on page 1, shows the window modally and answers true after OK; the
    // window is then back on page 1 with its text emptied, ready for the next use.
    bool esegui(const QString &testo);

    QTabWidget *SSActiveTabs1;
    QTextEdit *rtf;
    QRadioButton *optSSpazio;
    QRadioButton *optSTab;
    QRadioButton *optSAltro;
    QLineEdit *txtSep;
    QLineEdit *txtCol;
    std::array<QComboBox *, 4> cmbCampo;
    QTableWidget *grdRosa;
    QLabel *lblRisultato;
    QPushButton *btnAvanti;
    QPushButton *btnIndietro;
    QPushButton *btnOk;
    QPushButton *btnAnnulla;
    QLineEdit *txtRetval;

protected:
    frmImportaTesto(const QString &nome, const QString &titolo, testo::Finestra finestra, const QStringList &voci,
                    const QString &risultato, LeagueDb &db, SmartDialogs &posizioni, ui::Ui &ui, QWidget *parent);
    // Fills the grid from a reading that passed its checks; an error text stops the reading
    // (the grid then keeps its rows).
    virtual QString riempiGriglia(const testo::LetturaTesto &lettura, const testo::SceltaCampi &scelta) = 0;
    // True when a row of the grid has no player.
    virtual bool righeSenzaGiocatore() const = 0;
    // A drop-down cell of the grid.
    QComboBox *cellaElenco(int riga, int colonna, const QStringList &voci, int scelta);
    static void segna(QComboBox *cella, testo::Abbinamento tipo);
    void setCancelledAnswer() override;

    LeagueDb &m_db;
    testo::ListaGiocatori m_giocatori;
    QWidget *m_pagina2;

private:
    void avanti();
    void campoScelto(int indice);
    void rispondi(bool ok);
    void pagina1();

    testo::Finestra m_finestra;
};

} // namespace qvr
