#pragma once
// The three small dialogs of the roll-of-honour window, each shown modally for one command:
//   frmAlboComp    name and first year of a roll competition or team ("Competizione");
//   frmAlboPia     one placing ("Piazzamento");
//   frmAlboAssocia the pairing of another file's roll entries with the ones here ("Associa").
// The caller fills the fields, shows the dialog and reads confermato() and the fields; the
// dialogs write nothing to the database.
#include "common/gui/GenericDialog.h"
#include "common/gui/WidgetsFwd.h"

namespace qvr {

namespace grid {
class GridView;
}

class frmAlboComp : public GenericDialog
{
public:
    frmAlboComp(SmartDialogs &posizioni, ui::Ui &ui, QWidget *parent = nullptr);
    QLineEdit *txtNome() const { return m_txtNome; }
    QLineEdit *txtIniziata() const { return m_txtIniziata; }
    QLabel *etichettaAnno() const { return m_lblAnno; }

protected:
    bool confermabile() override;

private:
    QLineEdit *m_txtNome;
    QLineEdit *m_txtIniziata;
    QLabel *m_lblAnno;
};

class frmAlboPia : public GenericDialog
{
public:
    frmAlboPia(SmartDialogs &posizioni, ui::Ui &ui, QWidget *parent = nullptr);
    QComboBox *cmbComp() const { return m_cmbComp; }
    QComboBox *cmbSq() const { return m_cmbSq; }
    QLineEdit *txtAnno() const { return m_txtAnno; }
    QLineEdit *txtStagione() const { return m_txtStagione; }
    QLineEdit *txtPia() const { return m_txtPia; }
    QLineEdit *txtPunti() const { return m_txtPunti; }
    QLineEdit *txtPres() const { return m_txtPres; }
    QLineEdit *txtNote() const { return m_txtNote; }

protected:
    bool confermabile() override;

private:
    QComboBox *m_cmbComp;
    QComboBox *m_cmbSq;
    QLineEdit *m_txtAnno;
    QLineEdit *m_txtStagione;
    QLineEdit *m_txtPia;
    QLineEdit *m_txtPunti;
    QLineEdit *m_txtPres;
    QLineEdit *m_txtNote;
};

class frmAlboAssocia : public GenericDialog
{
public:
    frmAlboAssocia(SmartDialogs &posizioni, ui::Ui &ui, QWidget *parent = nullptr);
    // Empties the grid and fills it: the headers, one row per name with the list of
    // choices, each row on its default choice.
    void riempi(const QString &etichetta, const QString &colonna1, const QString &colonna2, const QStringList &nomi,
                const QStringList &voci);
    // The choice (item index) of each row.
    QList<int> scelte() const;
    QLabel *lbl() const { return m_lbl; }
    grid::GridView *grd() const { return m_grd; }

private:
    QLabel *m_lbl;
    grid::GridView *m_grd;
};

} // namespace qvr
