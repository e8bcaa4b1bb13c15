#pragma once
// The two windows of a player's transfer:
//   frmTrasferisci ("Trasferisci giocatore"): moves the player of txtIDGioc to the team chosen,
//     from the matchday chosen to the last; it writes the memberships itself on OK;
//   frmScegliTrasferimento ("Giocatore trovato"): for a player who cannot be removed because a
//     roster holds him, the special team to move him to: ScegliTrasferimento returns 1
//     {SERIE MINORE}, 2 {SERIE ESTERA}, 3 {ELIMINATA}, 0 cancelled (also by the close box).
#include "matchday/gui/FinestraArchivio.h"
#include "common/gui/WidgetsFwd.h"

namespace qvr {

class LeagueDb;

class frmTrasferisci : public FinestraArchivio
{
    Q_OBJECT
public:
    // The team list is a copy of the editor's `squadre` (texts and IDs); `giornataEditor` is
    // the editor's matchday position: the one after it is preselected (the last stays last).
    frmTrasferisci(LeagueDb &db, SmartDialogs &posizioni, ui::Ui &ui, const QComboBox &squadre, int giornataEditor,
                   QWidget *parent = nullptr);

    QComboBox *cmbSq;
    QComboBox *cmbGior;
    QLineEdit *txtIDGioc;

    // True when OK's writing failed (reported).
    bool fallito() const { return m_fallito; }

protected:
    // OK moves the player.
    bool confermabile() override;

private:
    LeagueDb &m_db;
    bool m_fallito = false;
};

class frmScegliTrasferimento : public FinestraArchivio
{
    Q_OBJECT
public:
    frmScegliTrasferimento(SmartDialogs &posizioni, ui::Ui &ui, QWidget *parent = nullptr);

    QRadioButton *optMinore;
    QRadioButton *optEstera;
    QRadioButton *optEliminata;

    // Once the window has hidden: 1 to 3, or 0 when it was cancelled.
    int scelta() const;
};

// Shows the window modally over `parent` and gives its choice.
int ScegliTrasferimento(SmartDialogs &posizioni, ui::Ui &ui, QWidget *parent);

} // namespace qvr
