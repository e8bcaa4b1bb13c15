#pragma once
// "Importazione giocatore": asked by an import for each player of its data whom the archive
// holds neither by code nor by name. The user adds him (1), takes him for the archive player
// selected in the list (2), leaves him out (0) or cancels the whole import (-1); the answer
// is in txtRetval. The window writes nothing and only hides after each answer, so its list
// stays for the next player.
//
// Use: make it once per import, fill it with prepara(), then chiedi() for each player; the
// league import uses the reduced form (riduci(): only "Aggi&ungi" and "&Importa come..."
// can be chosen, and the close box does nothing).
#include "matchday/archive/DialoghiImportazione.h"
#include "matchday/gui/FinestraArchivio.h"
#include "common/gui/WidgetsFwd.h"

#include <memory>

namespace qvr {

class frmImportazione : public FinestraArchivio
{
    Q_OBJECT
public:
    // The role under which an entry of cmbGioc keeps the player's ID.
    static constexpr int kIdGiocatore = Qt::UserRole;

    frmImportazione(SmartDialogs &posizioni, ui::Ui &ui, QWidget *parent = nullptr);

    // Fills cmbGioc (sorted by name) with the players, each carrying his ID, and selects the
    // first entry.
    void prepara(const QList<GiocatoreRuolo> &giocatori);
    // The reduced form of the league import.
    void riduci();
    // Writes the code and the name, shows the window modally and reads the answer.
    SceltaGiocatore chiedi(const QString &codice, const QString &nome);

    QLabel *lblCod;
    QLabel *lblNome;
    QComboBox *cmbGioc;
    QPushButton *btnCome;
    QPushButton *btnNuovo;
    QPushButton *btnNon;
    QPushButton *btnAnnulla;
    QLabel *Label3_3;
    QLineEdit *txtRetval;

    // The name typed into the list's text field at each showing: the name without "[", "]",
    // "%", "^", "~", "+", "(" and ")".
    static QString NomeDaDigitare(const QString &nome);

protected:
    void showEvent(QShowEvent *event) override;
    void chiusura() override;

private:
    void rispondi(int codice);
    void onCome();
    // The entry the user means: the one whose name the text field holds, or the one the list
    // has selected for it.
    int voceScelta() const;

    bool m_ridotta = false;
};

// The dialogs of an import over the real windows, each shown modally with `padre` as owner.
class SceltaImportazioneQt : public SceltaImportazione
{
public:
    SceltaImportazioneQt(SmartDialogs &posizioni, ui::Ui &ui, QWidget *padre);
    ~SceltaImportazioneQt() override;
    void prepara(const QList<GiocatoreRuolo> &giocatori) override;
    SceltaGiocatore chiedi(const QString &codice, const QString &nome) override;
    void chiudi() override;
    frmImportazione *finestra() const { return m_finestra.get(); }

private:
    SmartDialogs &m_posizioni;
    ui::Ui &m_ui;
    QWidget *m_padre;
    std::unique_ptr<frmImportazione> m_finestra;
};

} // namespace qvr
