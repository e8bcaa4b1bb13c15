#pragma once
// "Categorie documenti": adds, renames and removes the user's document categories (the
// built-in ones are not listed). It holds a transaction level of its own, nested in the
// documents window's: OK commits it, Annulla (and closing the frame) rolls it back. It knows
// its level: when an error has already ended it, OK and Annulla end nothing more, so the
// documents window's level stays whole.
#include "common/gui/GenericDialog.h"
#include "common/gui/WidgetsFwd.h"

namespace qvr {

class LeagueDb;

class frmDocCategorie : public GenericDialog
{
    Q_OBJECT
public:
    frmDocCategorie(LeagueDb &db, SmartDialogs &placement, QWidget *parent = nullptr);
    ~frmDocCategorie() override;

    QListWidget *lstCat() const { return m_lstCat; }

    // The name box the dialog asks names with; tests script it.
    MostraDialogo mostraNome;

protected:
    // OK commits the dialog's level, Annulla rolls it back.
    bool confermabile() override;
    void annullamento() override;

private:
    void aggiungi();
    void modifica();
    void rimuovi();
    void aggiornaPulsanti();
    // Asks a name through frmNome; nullopt when cancelled.
    std::optional<QString> chiediNome(const QString &titolo, const QString &testo);
    // Ends the dialog's level when it is still the innermost one.
    void terminaLivello(bool conferma);

    LeagueDb &m_db;
    SmartDialogs &m_placement;
    int m_livello = 0;  // the depth of the dialog's own level; 0: none
    QListWidget *m_lstCat;
    QPushButton *m_btnAdd;
    QPushButton *m_btnMod;
    QPushButton *m_btnRim;
};

} // namespace qvr
