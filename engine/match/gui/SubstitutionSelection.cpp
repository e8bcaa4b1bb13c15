/*
 * Lets the user edit the Sel ticks of a proposal list in a modal frmSelSost, which is given a
 * lambda reading competition rule 35, and writes the ticks back to the caller's list.
 */
#include "engine/match/gui/SubstitutionSelection.h"

#include "common/OutsidePrograms.h"
#include "db/core/LeagueDb.h"
#include "db/settings/CompetitionRuleByIndex.h"
#include "engine/match/gui/frmSelSost.h"

namespace qvr {

void SelezionaSostituzioni(LeagueDb &db, SmartDialogs &placement, ProposteLato &proposte, const QString &squadra,
                           qint32 idCompetizione, bool riservaUfficioPortiere, QWidget *parent)
{
    MouseAttesa(db.ui());
    frmSelSost finestra(placement, db.ui(),
                        [&db](const QString &id) { return GetParametroCompetizione(db, id, 35).toInt(); }, parent);
    finestra.carica(proposte, squadra, QString::number(idCompetizione), riservaUfficioPortiere);
    finestra.exec();
    const ProposteLato scelta = finestra.righe();
    // Only Sel is written, matched by position, so proposte must keep its order while the window
    // is open; the double bound stops at the shorter list.
    for (int k = 0; k < proposte.size() && k < scelta.size(); ++k)
        proposte[k].Sel = scelta[k].Sel;
    MouseNormale(db.ui());
}

} // namespace qvr
