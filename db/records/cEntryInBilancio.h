#pragma once
// One entry of a fantasy team's credits ledger (table EntryInBilancio). A new record holds 0,
// empty text and the zero date-time (30 December 1899, 00:00).
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

namespace qvr {

struct cEntryInBilancio
{
    qint32 IDSquadra = 0;
    qint32 Progressivo = 0;        // 1 upward within the team
    QString Descrizione;
    qint32 Crediti = 0;            // negative when the team spends
    qint32 IDTesserato = 0;        // the registration a purchase entry records, else 0
    QDateTime DataTransazione{QDate(1899, 12, 30), QTime(0, 0)};
    qint16 UltimaGiornata = 0;     // last Serie A matchday played when the entry was made
};

} // namespace qvr
