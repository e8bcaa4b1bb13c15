#pragma once
// "Modifica campo testuale": the text value of one custom field for one fantasy team.
// ModificaTestoCampo shows it on the stored text, with its line breaks, and stores the text
// written on OK.
#include "common/gui/GenericDialog.h"
#include "views/gui/AmbienteDatiSquadra.h"

class QTextEdit;

namespace qvr {

class frmCampoMemo : public GenericDialog
{
    Q_OBJECT
public:
    // `idValore` 0: the team has no value for the field yet.
    frmCampoMemo(const AmbienteDatiSquadra &ambiente, QWidget *parent = nullptr, qint32 idCampo = 0,
                 qint32 idSquadra = 0, qint32 idValore = 0);

protected:
    // OK stores the text; when nothing could be stored (it has been said why) the box closes
    // as cancelled.
    bool confermabile() override;

private:
    LeagueDb &m_db;
    qint32 m_idCampo;
    qint32 m_idSquadra;
    qint32 m_idValore;
    QTextEdit *m_rtf;
};

// Shows the editor modally over `parent` (through the environment's hook): true when the text
// was stored.
bool ModificaTestoCampo(const AmbienteDatiSquadra &ambiente, QWidget *parent, qint32 idCampo, qint32 idSquadra,
                        qint32 idValore);

} // namespace qvr
