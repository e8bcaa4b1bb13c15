#pragma once
// "Dati fantasquadra": one fantasy team's own data (name, coach, league-president flag,
// e-mail, phones, bonus/malus credits, access code and password), its kit and its values
// of the league's custom fields.
//
// The dialog works inside a transaction level of its own, begun when it is made: OK commits
// it, Annulla, Esc and the close box roll it back, so the team record, the custom values and
// the field definitions changed meanwhile come back as they were. When the transaction layer
// refuses the level (five already open) it says so, and the dialog must not be shown
// (livelloAperto() is false): the callers' levels are left alone. A write that fails rolls
// back this level only and closes the dialog.
//
// Callers use ApriDatiSquadra (the hourglass, the team written into txtIDSquadra, the
// dialog shown modally), then refresh their own display however it was closed.
#include "common/gui/GenericDialog.h"
#include "views/gui/AmbienteDatiSquadra.h"
#include "common/gui/WidgetsFwd.h"

namespace qvr {

class EditorDivisa;
class GrigliaCampiPersonali;

class frmDatiSquadra : public GenericDialog
{
    Q_OBJECT
public:
    frmDatiSquadra(const AmbienteDatiSquadra &ambiente, QWidget *parent = nullptr);
    // A level still open (the dialog destroyed without OK or Annulla) is rolled back.
    ~frmDatiSquadra() override;

    bool livelloAperto() const { return m_livello == Livello::Aperto; }

    // Writes the kit of the "Divi&sa" page into the team record; false when it could not.
    bool SalvaAbbigliamento();

    QLineEdit *txtIDSquadra;
    QTabWidget *sstDati;
    QLineEdit *txtNome, *txtPresidente, *txtEMail, *txtTel1, *txtTel2, *txtTel3, *txtCred, *txtCod, *txtPwd;
    QCheckBox *chkPresidente;
    GrigliaCampiPersonali *campi;
    EditorDivisa *divisa;

protected:
    // OK stores the team (a write that fails rolls back the dialog's level and still closes it).
    bool confermabile() override;
    void annullamento() override;

private:
    enum class Livello { Aperto, Rifiutato, Chiuso };

    void caricaSquadra();
    bool SalvaDatiSquadra(qint32 crediti);

    LeagueDb &m_db;
    Livello m_livello = Livello::Chiuso;
};

// The calling protocol of both callers (the team window's data button and the market's):
// the hourglass, the dialog for the team shown modally, the normal pointer again.
void ApriDatiSquadra(const AmbienteDatiSquadra &ambiente, qint32 idSquadra, QWidget *parent = nullptr);

} // namespace qvr
