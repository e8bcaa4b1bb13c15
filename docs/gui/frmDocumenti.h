#pragma once
// "Gestione Documenti": the documents the open league keeps inside its file. The window holds
// one transaction level from its opening to OK (commit, then the optional compaction) or
// Annulla (rollback; closing the frame or Esc is Annulla too); everything its commands and
// dialogs store lies inside that level. The commands themselves are LibreriaDocumenti's; the
// grid renders ModelloDocumenti.
#include "docs/LibreriaDocumenti.h"
#include "common/gui/WidgetsFwd.h"

#include <QDialog>

#include <functional>
#include <memory>

class QAction;
class QTableView;

namespace qvr {

class LeagueDb;
class SmartDialogs;
struct Opzioni;
class frmDocCategorie;
class frmDocProperties;

namespace documenti {
class ModelloDocumenti;
}

class frmDocumenti : public QDialog
{
    Q_OBJECT
public:
    struct Ambiente
    {
        LeagueDb &db;
        const Opzioni &opzioni;
        SmartDialogs &posizioni;
        QString cartellaProgramma;
        documenti::CartellaTemporanea &temporanea;
        documenti::ServiziDocumenti servizi;
        // Shows a dialog modally (tests script them); empty: exec().
        std::function<void(frmDocProperties &)> mostraProprieta;
        std::function<void(frmDocCategorie &)> mostraCategorie;
    };

    // Opens the level and fills the window; `aperta()` is false when the level was refused.
    frmDocumenti(Ambiente ambiente, QWidget *parent = nullptr);
    ~frmDocumenti() override;

    // The command "ID_Documenti": shows the window modally while a level can be opened.
    static void mostra(Ambiente ambiente, QWidget *parent);

    bool aperta() const { return m_livello > 0; }
    int RigaSelezionata() const { return m_rigaSelezionata; }
    documenti::ModelloDocumenti &modello() const { return *m_modello; }
    documenti::LibreriaDocumenti &libreria() { return m_libreria; }

    // Refills the grid from the filter, sets the row buttons, brings back the remembered row.
    void CaricaGrigliaDocumenti();
    void CaricaCategorie();

protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    void aggiungi();
    void proprieta();
    void apriMenu(bool sincronizza);
    void strumento(const QString &id);
    void modifica();
    void stampa();
    void invia();
    void sposta(bool su);
    void rimuovi();
    void categorie();
    void ok();
    void annulla();
    // The active row (1-based), 0 for none.
    int rigaAttiva() const;
    std::optional<qint32> idAttivo() const;
    void rendiAttiva(int riga);
    void impostaSuGiu(int riga);
    void riempiCategorie(frmDocProperties &dialogo, qint32 selezionata);
    void mostraDialogo(frmDocProperties &dialogo);

    Ambiente m_amb;
    documenti::LibreriaDocumenti m_libreria;
    int m_livello = 0;
    int m_rigaSelezionata = -1;
    bool m_soloEstrai = false;
    documenti::ModelloDocumenti *m_modello;
    QComboBox *m_cmbCategorie;
    QPushButton *m_btnCategorie;
    QTableView *m_grdDoc;
    QLabel *m_lblDim;
    QCheckBox *m_chkCompatta;
    QLabel *m_label11;
    QPushButton *m_btnAdd, *m_btnProprieta, *m_btnApri, *m_btnSend, *m_btnSu;
    QPushButton *m_btnRim, *m_btnSync, *m_btnModifica, *m_btnStampa, *m_btnGiu;
    QMenu *m_menuOpzioni;
    QMenu *m_menuSync;
};

} // namespace qvr
