#pragma once
// "Modifica manuale risultati": the matches of one competition on one Serie A matchday with
// their played box, goals and scores, typed by hand; OK writes them all in one transaction
// (placeholder sheets for played matches without a computed one) and regenerates the
// following fixtures when "Ricalcola passaggi dopo modifica" is ticked. The work is
// ModificaGiornata's.
//
//     frmModGiornata finestra(db, posizioni, ui, parent);
//     if (finestra.carica(idCompetizione, giornataDiA))   // false: nothing to edit (said)
//         changed = finestra.mostra();
#include "common/gui/GenericDialog.h"
#include "matchday/results/ModificaGiornata.h"
#include "common/gui/WidgetsFwd.h"

class QTableWidgetItem;

namespace qvr {

class frmModGiornata : public GenericDialog
{
public:
    frmModGiornata(LeagueDb &db, SmartDialogs &posizioni, ui::Ui &ui, QWidget *parent = nullptr);

    // Lists the competition's matches on the matchday. Without any it says so and answers
    // false: the window is not to be shown.
    bool carica(qint32 idCompetizione, qint16 giornataDiA);
    // Modal; true after OK (the matches written).
    bool mostra();

    // The whole use from the calendar: loaded, shown, its answer.
    static bool modifica(LeagueDb &db, SmartDialogs &posizioni, ui::Ui &ui, qint32 idCompetizione,
                         qint16 giornataDiA, QWidget *parent = nullptr);

    // Columns of grdMod (0-based).
    enum Colonna { ColCasa, ColFuori, ColGiocato, ColGolC, ColGolF, ColID, ColVuota, ColParzC, ColParzF, ColTotC,
                   ColTotF, ColTipo };

    QLabel *lblComp, *lblGio;
    QTableWidget *grdMod;
    QCheckBox *chkRical;
    QProgressBar *prc, *EclipseBar1;

protected:
    // OK stores the results typed (and recomputes, when asked); the figures refused stay to be
    // mended.
    bool confermabile() override;
    void annullamento() override;

private:
    void mostraRiga(int i);
    void cambiata(QTableWidgetItem *cella);

    ModificaGiornata m_modifica;
    bool m_esito = false;
    bool m_mostrando = false;
};

} // namespace qvr
