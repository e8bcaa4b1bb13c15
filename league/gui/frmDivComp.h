#pragma once
// "Seleziona Divisioni": which of the league's divisions take part in one competition.
// ScegliDivisioniCompetizione shows it and says whether OK stored the new links. OK's writes
// nest in a level of their own inside the caller's (the scheme editor's).
#include "common/gui/GenericDialog.h"
#include "db/records/cDivisione.h"

#include <QList>

class QTableWidget;

namespace qvr {

class LeagueDb;

class frmDivComp : public GenericDialog
{
    Q_OBJECT
public:
    enum Colonna { ColNome, ColScelta, ColID, NumeroColonne };

    frmDivComp(LeagueDb &db, SmartDialogs &placement, QWidget *parent = nullptr, qint32 idCompetizione = 0);

protected:
    // OK stores the links chosen, at least one.
    bool confermabile() override;

private:
    void CaricaDivisioniCompetizione();

    LeagueDb &m_db;
    qint32 m_idCompetizione;
    QList<cDivisione> m_divisioni;
    QList<cDivComp> m_legami;
    QTableWidget *m_grdDivisioni;
};

// Shows the box modally over `parent` on the competition's divisions: true when OK stored the
// new links.
bool ScegliDivisioniCompetizione(LeagueDb &db, SmartDialogs &placement, QWidget *parent, qint32 idCompetizione);

} // namespace qvr
