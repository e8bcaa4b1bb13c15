#pragma once
// The roll of honour of a league file: its competitions (AlboCompetizione), its teams
// (AlboFantasquadra) and the placings (AlboPosizione), plus the two row shapes of its joined
// lists. A roll entry stands on its own and may name, through IDAttuale, a competition or a
// fantasy team of the open league (0 when it stands for none). A new record holds 0 and
// empty texts.
#include <QString>

namespace qvr {

struct cAlboCompetizione
{
    qint32 ID = 0;          // given by the table when the row is added
    qint32 IDAttuale = 0;   // Competizione.ID it stands for, or 0
    QString Nome;           // at most 254 characters, stored trimmed
    qint16 IniziataNel = 0; // archive year from which it counts
};

// Same shape: IDAttuale is a Fantasquadra.ID.
struct cAlboFantasquadra
{
    qint32 ID = 0;
    qint32 IDAttuale = 0;
    QString Nome;
    qint16 IniziataNel = 0;
};

// Key: IDCompetizione, IDFantasquadra, Anno, Stagione.
struct cAlboPosizione
{
    qint32 IDCompetizione = 0;
    qint32 IDFantasquadra = 0;
    qint16 Posizione = 0;    // 1 for the winner
    qint16 Anno = 0;         // archive year
    qint16 Stagione = 0;     // the league's season number
    QString Note;
    double Punti = 0;
    QString Presidente;
};

// One placing with the names of its roll entries and of what they stand for.
struct AlboRigaCompleta
{
    qint32 IDCompetizione = 0;
    qint32 IDFantasquadra = 0;
    qint32 IDCompAttuale = 0;
    qint32 IDFantasqAttuale = 0;
    QString NomeComp;
    QString NomeFantasq;
    qint16 Anno = 0;
    qint16 Stagione = 0;
    QString NomeCompAttuale;     // empty when the link finds no competition
    QString NomeFantasqAttuale;  // empty when the link finds no team
    qint16 Posizione = 0;
    QString Presidente;
    QString Note;
    double Punti = 0;
};

struct AlboAnnoStagione
{
    qint16 Anno = 0;
    qint16 Stagione = 0;
};

} // namespace qvr
