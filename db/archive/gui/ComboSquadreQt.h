#pragma once
// The team combo of RiempiComboSquadreDiA on a window's QComboBox: each item carries the
// team's ID as its data.
#include "db/archive/SerieATeams.h"

class QComboBox;

namespace qvr {

class ComboSquadreQt : public ComboSquadre
{
public:
    explicit ComboSquadreQt(QComboBox &combo) : m_combo(combo) {}
    void clear() override;
    int addItem(const QString &testo) override;
    void setItemData(int indice, qint32 valore) override;

private:
    QComboBox &m_combo;
};

} // namespace qvr
