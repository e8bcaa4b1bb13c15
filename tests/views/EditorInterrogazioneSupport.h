#pragma once
// The three editor grids of a query window without the window, and the user's gestures on
// them, for the tests of the query logic.
#include "platform/grid/Grid.h"
#include "views/queries/CatalogoStatistiche.h"
#include "views/queries/EditorInterrogazione.h"

namespace qvr::test {

struct GriglieInterrogazione
{
    grid::Grid grdInt, grdOrd, grdVis;
    interrogazioni::EditorInterrogazione editor{grdInt, grdOrd, grdVis};

    explicit GriglieInterrogazione(const QStringList &squadreA = {QStringLiteral("Inter"), QStringLiteral("Milan")},
                                   const QStringList &fantasquadre = {QStringLiteral("Alfa"), QStringLiteral("Beta")})
    {
        editor.ImpostaGriglieInterrogazione(squadreA, fantasquadre);
    }

    // Ticks or clears the "+" box of a condition row, as a click does.
    void clicCondizione(int riga)
    {
        grdInt.userToggleCheck(interrogazioni::cPiu, riga);
        editor.ClicCondizione(riga);
    }
    void clicOrdinamento(int riga)
    {
        grdOrd.userToggleCheck(interrogazioni::oPiu, riga);
        editor.ClicOrdinamento(riga);
    }
    void scegli(int col, int riga, int indice)
    {
        grdInt.userSelectListItem(col, riga, indice);
        editor.CambioCondizione(col, riga);
    }
    // A condition row: field `dato` (1 to 33), first operator, first value as typed.
    void condizione(int riga, int dato, const QString &op, const QString &valore, const QString &logInt = QStringLiteral("---"))
    {
        using namespace interrogazioni;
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
        using namespace interrogazioni;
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
        if (interrogazioni::EditorInterrogazione::RigheOrdinamento(grdOrd) < riga)
            clicOrdinamento(riga);
        grdOrd.userSelectListItem(interrogazioni::oDato, riga, dato - 1);
        grdOrd.userSelectListItem(interrogazioni::oOrdine, riga, decrescente ? 1 : 0);
    }
    void visibile(int dato, bool si)
    {
        grdVis.setBlockMode(false);
        grdVis.setCol(interrogazioni::vVisibile);
        grdVis.setRow(dato);
        grdVis.setValue(si ? QStringLiteral("1") : QStringLiteral("0"));
    }
};

} // namespace qvr::test
