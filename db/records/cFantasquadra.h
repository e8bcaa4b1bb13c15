#pragma once
// A fantasy team: one row of the league file's table Fantasquadra (the column EMail is the
// field Email, the column IDDivisione the field IDDIvisione). A new record holds 0, empty
// texts and False.
#include <QString>

namespace qvr {

struct cFantasquadra
{
    qint32 ID = 0;
    qint16 NumeroSquadra = 0;
    QString Nome;
    QString Presidente;
    QString Telef1;
    QString Telef2;
    QString Telef3;
    QString Email;
    QString Codice;
    QString Password;
    qint32 CreditiBonus = 0;
    quint8 OperazioniP = 0;
    quint8 OperazioniDCA = 0;
    bool PresGioc = false;
    qint32 TipoMaglia = 0;
    qint32 TipoPantaloncino = 0;
    qint32 TipoCalzettone = 0;
    qint32 ColoreMaglia1 = 0;
    qint32 ColoreMaglia2 = 0;
    qint32 ColoreMaglia3 = 0;
    qint32 ColorePantaloncino1 = 0;
    qint32 ColorePantaloncino2 = 0;
    qint32 ColoreCalzettone1 = 0;
    qint32 ColoreCalzettone2 = 0;
    bool CMTerminato = false;
    QString PasswordPersonale;
    qint32 IDDIvisione = 0;
};

} // namespace qvr
