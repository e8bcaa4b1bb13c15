#pragma once
// "Campi personali": the league's list of custom team fields. Adding, renaming, removing
// (a field with every team's value of it) and moving a field are written at once, inside
// the caller's transaction level; the grid's two flags ("Doc?", "Pubblica? ") only by OK.
// After it hides, confermato() tells whether OK closed it.
#include "common/gui/GenericDialog.h"
#include "views/gui/AmbienteDatiSquadra.h"
#include "common/gui/WidgetsFwd.h"

namespace qvr {

namespace grid {
class GridView;
}

class frmCampo : public GenericDialog
{
    Q_OBJECT
public:
    frmCampo(const AmbienteDatiSquadra &ambiente, QWidget *parent = nullptr);

    // Refills the grid from the stored fields, renumbering their orders 1..n.
    void CaricaElencoCampi();

    QLabel *Label1;
    grid::GridView *grdPers;
    QPushButton *btnAdd, *btnMod, *btnRim, *btnSu, *btnGiu;

protected:
    // OK stores the grid's two flags of every field.
    bool confermabile() override;

private:
    void AggiungiRigaCampo();
    int rigaAttiva() const;
    qint32 idRiga(int riga) const;
    // frmNome prepared for a field's name; nullopt when it is cancelled.
    std::optional<QString> chiediNome(const QString &nome);
    void aggiungi();
    void rinomina();
    void rimuovi();
    void sposta(int verso);
    void aggiornaSuGiu(int riga);

    AmbienteDatiSquadra m_ambiente;
};

} // namespace qvr
