#pragma once
// The three editor grids of a query without its window, and the user's gestures on them: the
// queries shipped with the program are composed this way, and the tests of the query logic
// drive them the same way.
#include "platform/grid/Grid.h"
#include "views/queries/CatalogoStatistiche.h"
#include "views/queries/EditorInterrogazione.h"

namespace qvr::interrogazioni {

struct GriglieInterrogazione
{
    grid::Grid grdInt, grdOrd, grdVis;
    EditorInterrogazione editor{grdInt, grdOrd, grdVis};

    GriglieInterrogazione(const QStringList &squadreA, const QStringList &fantasquadre)
    {
        editor.ImpostaGriglieInterrogazione(squadreA, fantasquadre);
    }

    // Ticks or clears the "+" box of a condition row, as a click does.
    void clicCondizione(int riga)
    {
        grdInt.userToggleCheck(cPiu, riga);
        editor.ClicCondizione(riga);
    }
    void clicOrdinamento(int riga)
    {
        grdOrd.userToggleCheck(oPiu, riga);
        editor.ClicOrdinamento(riga);
    }
    void scegli(int col, int riga, int indice)
    {
        grdInt.userSelectListItem(col, riga, indice);
        editor.CambioCondizione(col, riga);
    }
    // A condition row: field `dato` (1 to 33), first operator, first value as typed; the
    // outer connective of a row after the first is chosen apart (scegli on cLogEst).
    void condizione(int riga, int dato, const QString &op, const QString &valore,
                    const QString &logInt = QStringLiteral("---"))
    {
        if (EditorInterrogazione::RigheCondizione(grdInt) < riga)
            clicCondizione(riga);
        scegli(cDato, riga, dato - 1);
        scegli(cLogInt, riga, int(ElencoLogInt().indexOf(logInt)));
        if (ElencoOperatori().indexOf(op) >= 0 && grdInt.cell(cOp1, riga).fmt().type == grid::CellType::ComboBox
            && !grdInt.cell(cOp1, riga).fmt().locked)
            grdInt.userSelectListItem(cOp1, riga, int(ElencoOperatori().indexOf(op)));
        valoreCella(cValore1, riga, valore);
    }
    void secondo(int riga, const QString &op, const QString &valore)
    {
        grdInt.userSelectListItem(cOp2, riga, int(ElencoOperatori().indexOf(op)));
        valoreCella(cValore2, riga, valore);
    }
    void valoreCella(int col, int riga, const QString &valore)
    {
        const grid::Cell &c = grdInt.cell(col, riga);
        if (c.fmt().type == grid::CellType::ComboBox)
            grdInt.userSelectListItem(col, riga, int(c.fmt().list.indexOf(valore)));
        else
            grdInt.userSetText(col, riga, valore);
    }
    void ordina(int riga, int dato, bool decrescente)
    {
        if (EditorInterrogazione::RigheOrdinamento(grdOrd) < riga)
            clicOrdinamento(riga);
        grdOrd.userSelectListItem(oDato, riga, dato - 1);
        grdOrd.userSelectListItem(oOrdine, riga, decrescente ? 1 : 0);
    }
    void visibile(int dato, bool si)
    {
        grdVis.setBlockMode(false);
        grdVis.setCol(vVisibile);
        grdVis.setRow(dato);
        grdVis.setValue(si ? QStringLiteral("1") : QStringLiteral("0"));
    }
};

} // namespace qvr::interrogazioni
