#pragma once
// What the two pasted-text windows share ("Drag & Drop Rosa" and "Importazione Crediti"):
// page 1 with the text, the separator, the joiner and the four field combos; page 2 with the
// grid of rows; Avanti, Indietro, OK and Annulla. The window is loaded once by its caller,
// keeps its choices and its player list between uses, and writes nothing: the caller reads
// the rows after OK.
#include "common/gui/GenericDialog.h"
#include "exchange/testo/TestoIncollato.h"
#include "common/gui/WidgetsFwd.h"

#include <array>
#include <functional>

class QTableWidgetItem;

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

protected:
    frmImportaTesto(const QString &nome, const QString &titolo, testo::Finestra finestra, const QStringList &voci,
                    const QString &risultato, LeagueDb &db, SmartDialogs &posizioni, ui::Ui &ui, QWidget *parent);
    // Fills the grid from a reading that passed its checks; an error text stops the reading
    // (the grid then keeps its rows).
    virtual QString riempiGriglia(const testo::LetturaTesto &lettura, const testo::SceltaCampi &scelta) = 0;
    // True when a row of the grid has no player.
    virtual bool righeSenzaGiocatore() const = 0;
    // The grid's cells: a list's entry or a number, each column edited through the delegate
    // the window sets for it (DelegatoElenco, DelegatoNumero); a cell of text alone.
    QTableWidgetItem *cellaElenco(int riga, int colonna, int scelta);
    void cellaNumero(int riga, int colonna, qint64 valore);
    void cellaTesto(int riga, int colonna, const QString &testo);
    int scelta(int riga, int colonna) const;
    qint64 numero(int riga, int colonna) const;
    // Fills the grid's `righe` rows, one `riempiRiga` each, with the grid kept still meanwhile.
    void riempi(int righe, const std::function<void(int riga)> &riempiRiga);
    static void segna(QTableWidgetItem *cella, testo::Abbinamento tipo);
    // Rows without a player go on only when the user says so.
    bool confermabile() override;

    LeagueDb &m_db;
    testo::ListaGiocatori m_giocatori;
    QWidget *m_pagina2;

private:
    void avanti();
    void campoScelto(int indice);
    void pagina1();

    testo::Finestra m_finestra;
};

} // namespace qvr
