#pragma once
// "Proprietà documento": the properties of one document (category, description, author,
// compression, synchronisation, export, publication) and the maker of its two icons, 32 and 16
// pixels, as picture files. It touches no database: the documents window fills it, shows it
// and reads it back. Setting the folder (ImpostaCartella) starts the icon work, so the caller
// sets chkDoNotLoadPics and lblPicBig first, then lblDoc, then the folder. Destroying it deletes
// the icon files it names.
#include "common/gui/GenericDialog.h"
#include "common/gui/WidgetsFwd.h"

namespace qvr {

class frmDocProperties : public GenericDialog
{
    Q_OBJECT
public:
    // `compDoc`: the documents compression setting (checks chkComprimi when above 0);
    // `cartellaIcone`: where the icon files are made.
    frmDocProperties(SmartDialogs &placement, ui::Ui &ui, int compDoc, const QString &cartellaIcone,
                     QWidget *parent = nullptr);
    ~frmDocProperties() override;

    // Sets lblFolder and makes the icons (or loads the stored big one in stored-icon mode).
    void ImpostaCartella(const QString &cartella);

    QLabel *lblDoc() const { return m_lblDoc; }
    QLabel *lblFolder() const { return m_lblFolder; }
    QComboBox *cmbCategorie() const { return m_cmbCategorie; }
    QPlainTextEdit *txtDesc() const { return m_txtDesc; }
    QLineEdit *txtInserito() const { return m_txtInserito; }
    QCheckBox *chkComprimi() const { return m_chkComprimi; }
    QCheckBox *chkSync() const { return m_chkSync; }
    QCheckBox *chkEsporta() const { return m_chkEsporta; }
    QCheckBox *chkPubblica() const { return m_chkPubblica; }
    QCheckBox *chkDoNotLoadPics() const { return m_chkDoNotLoadPics; }
    QLabel *lblPicBig() const { return m_lblPicBig; }
    QLabel *lblPicSmall() const { return m_lblPicSmall; }
    QLabel *picBig() const { return m_picBig; }

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString salvaIcona(int lato, const QString &file);

    QString m_cartellaIcone;
    QLabel *m_lblDoc;
    QLabel *m_lblFolder;
    QComboBox *m_cmbCategorie;
    QPlainTextEdit *m_txtDesc;
    QLineEdit *m_txtInserito;
    QCheckBox *m_chkComprimi;
    QCheckBox *m_chkSync;
    QCheckBox *m_chkEsporta;
    QCheckBox *m_chkPubblica;
    QCheckBox *m_chkDoNotLoadPics;
    QLabel *m_picBig;
    QLabel *m_lblPicBig;
    QLabel *m_lblPicSmall;
};

} // namespace qvr
