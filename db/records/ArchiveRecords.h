#pragma once
// Records of the player archive's single rows and teams: the archive header (table
// Archivio), the labels of the grade series (SerieQuotidiani) and a Serie A team
// (SquadraDiA). A new record holds 0, empty texts and False.
#include <QString>

namespace qvr {

struct cArchivioA
{
    QString NomeQuot1;       // display names of the three grade sources
    QString NomeQuot2;
    QString NomeQuot3;
    double Versione = 0;     // schema version of the archive file (the table's key)
    QString NomeSpeciale;    // name of the grade records' special value
    quint8 NumeroQuot1 = 0;  // series of a grade file that feeds each source (1 to 4)
    quint8 NumeroQuot2 = 0;
    quint8 NumeroQuot3 = 0;
    bool ImportaA = false;   // championships the archive follows
    bool ImportaB = false;
    bool ImportaC = false;
};

struct cSerieQuotidiani
{
    QString q1;              // columns Q1 to Q4
    QString q2;
    QString q3;
    QString Q4;
};

struct cSquadraDiA
{
    qint32 ID = 0;
    QString Nome;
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
    qint16 Penalizzazione = 0;
};

} // namespace qvr
