#pragma once
// Records of the player archive's Serie A side: matchdays (GiornataDiA), real matches
// (IncontraInA), "Tutti 6" marks (Tutti6), players (GiocatoreA), their appearances
// (GiocaIn) and the shared grade records (Punteggio), with the entries of the lists built
// from them. Each mirrors its table column for column under the same names. A new record
// holds 0, empty texts, False and the date 30 December 1899 00:00.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

namespace qvr {

// The engine's zero date: 30 December 1899, 00:00.
inline QDateTime dataZeroArchivio()
{
    // Made once: every record of the archive starts from it, and a local-time date costs a
    // conversion each time it is made.
    static const QDateTime zero(QDate(1899, 12, 30), QTime(0, 0));
    return zero;
}

// One archive matchday. RealeA..RealeC name the real matchday of each series whose grades
// it holds; a stored 0 reads as the matchday's own number.
struct cGiornataDiA
{
    quint8 Giornata = 0;
    bool Giocata = false;
    QDateTime UltimoUpdateA = dataZeroArchivio();
    QDateTime UltimoUpdateB = dataZeroArchivio();
    QDateTime UltimoUpdateC = dataZeroArchivio();
    quint8 RealeA = 0;
    quint8 RealeB = 0;
    quint8 RealeC = 0;
};

// One real Serie A match; the key is (IDCasa, IDFuori, Giornata).
struct cIncontraInA
{
    qint32 IDCasa = 0;
    qint32 IDFuori = 0;
    quint8 Giornata = 0;
    quint8 GolCasa = 0;
    quint8 GolFuori = 0;
};

// Grade source Quotidiano (1 to 3) gave every player of the team a flat 6 on the matchday.
struct cTutti6
{
    qint32 IDSquadra = 0;
    qint16 Giornata = 0;
    qint16 Quotidiano = 0;
};

// A Serie A player. Ruolo: 1 P, 2 D, 3 C, 4 A.
struct cGiocatoreA
{
    qint32 ID = 0;
    qint32 CodiceDudud = 0;
    quint8 Ruolo = 0;
    quint8 CostoDudud = 0;
    bool Extracom = false;
    QString Nome;
    QString Foto;
    bool MarkTesserato = false;   // a work mark of the bulk jobs
    QDateTime DataDiNascita = dataZeroArchivio();
    QString LuogoDiNascita;
    qint16 Altezza = 0;
    qint16 Peso = 0;
};

// A player's appearance: his Serie A team on one matchday and the grade record of it.
// The key is (IDGiocatore, Giornata).
struct cGiocaIn
{
    qint32 IDGiocatore = 0;
    qint32 IDSquadra = 0;
    quint8 Giornata = 0;
    qint32 IDPunteggio = 0;
};

// A grade record, shared by every appearance with the same 25 values (the fields between
// ID and Finder1) and never changed once stored. The digit is the grade source; Voto -1 is
// "no grade"; Def true means the source has been filled in.
struct cPunteggio
{
    qint32 ID = 0;
    quint8 GolFatti1 = 0;
    quint8 GolFatti2 = 0;
    quint8 GolFatti3 = 0;
    quint8 GolFattiSuRigore1 = 0;
    quint8 GolFattiSuRigore2 = 0;
    quint8 GolFattiSuRigore3 = 0;
    bool GolVittoria = false;
    bool GolPareggio = false;
    double Voto1 = 0;
    double Voto2 = 0;
    double Voto3 = 0;
    double ValoreSpeciale = 0;
    bool Def1 = false;
    bool Def2 = false;
    bool Def3 = false;
    quint8 RigSba = 0;
    quint8 RigPar = 0;
    quint8 Autogol1 = 0;
    quint8 Autogol2 = 0;
    quint8 Autogol3 = 0;
    quint8 GolSubiti = 0;
    quint8 GolSubitiSuRigore = 0;
    quint8 Assist = 0;
    bool Amm = false;
    bool Esp = false;
    qint32 Finder1 = 0;
    qint32 Finder2 = 0;
};

// ---------------------------------------------------------------- list entries

// A Serie A team in the team lists (the name trimmed).
struct VoceSquadraDiA
{
    qint32 ID = 0;
    QString Nome;
};

// The short player entry of the player lists.
struct GiocatoreRuolo
{
    qint16 Ruolo = 0;
    qint32 ID = 0;
    QString Nome;
};

// A player whose code other players share.
struct CodiceDuplicato
{
    qint32 CodiceDudud = 0;
    QString Nome;
};

// A player with his Serie A team's name at a matchday.
struct GiocatoreInElenco
{
    qint32 ID = 0;
    qint32 CodiceDudud = 0;
    qint16 CostoDudud = 0;
    bool Extracom = false;
    QString Nome;
    QString NomeSquadra;
    qint16 Ruolo = 0;
};

// One Serie A team a player belonged to, from his first to his last matchday with it.
struct AppartenenzaSquadra
{
    qint32 Iniziale = 0;
    qint32 Finale = 0;
    qint32 IDSquadra = 0;
    QString Nome;
};

} // namespace qvr
