#pragma once
// Divisions of a league's fantasy teams (table Divisione) and the divisions that take part in
// a competition (table DivComp; its column IDDivisione is the field IDDIvisione).
#include <QString>

namespace qvr {

struct cDivisione
{
    qint32 ID = 0;
    QString Nome;                // at most 100 characters; blank is stored as Null
};

struct cDivComp
{
    qint32 IDDIvisione = 0;
    qint32 IDCompetizione = 0;
};

} // namespace qvr
