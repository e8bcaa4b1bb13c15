#pragma once
// "Modifica campo testuale": the text value of one custom field for one fantasy team.
//
// The caller writes the field's ID into txtIDCampo and the team's into txtIDSquadra, then
// the value's ID (0 when the team has none yet) into txtID, which loads the stored text with
// its line breaks; it shows the window modally and reads txtRetval: "True" when the text was
// stored, "False" after Annulla or when nothing could be stored.
#include "common/gui/GenericDialog.h"
#include "views/gui/AmbienteDatiSquadra.h"

class QLineEdit;
class QPushButton;
class QTextEdit;

namespace qvr {

class frmCampoMemo : public GenericDialog
{
    Q_OBJECT
public:
    frmCampoMemo(const AmbienteDatiSquadra &ambiente, QWidget *parent = nullptr);

    QLineEdit *txtIDCampo, *txtIDSquadra, *txtID, *txtRetval;
    QTextEdit *rtf;
    QPushButton *btnOk, *btnAnnulla, *btnHelp;

protected:
    void setCancelledAnswer() override;

private:
    void carica();
    void conferma();

    LeagueDb &m_db;
};

} // namespace qvr
