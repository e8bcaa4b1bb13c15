#pragma once
// Formations (table Modulo: numbers of defenders, midfielders and forwards; the goalkeeper
// is not counted) and the formations a competition allows (table ModuloAmmesso) with the
// modifier a team fielding it receives and the one its opponent receives.
#include <QtGlobal>

namespace qvr {

struct cModulo
{
    qint32 ID = 0;
    quint8 NumDife = 0;
    quint8 NumCent = 0;
    quint8 NumAtta = 0;
};

struct cModuloAmmesso
{
    qint32 IDCompetizione = 0;   // -1 in the list of all formations
    qint32 IDModulo = 0;
    double Modif = 0;
    double ModifAvv = 0;
};

} // namespace qvr
