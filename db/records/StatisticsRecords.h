#pragma once
// Records of the player archive's statistics tables (Statistiche, StatisticheInfo,
// StatisticheTopFlop, StatisticheTopFlopInfo) and of the players' season history (Storico).
// A new record holds 0, empty texts, False and the date 30 December 1899 00:00.
#include "db/records/SerieARecords.h"

#include <QDateTime>
#include <QString>

namespace qvr {

// One player's figures over the range of the last full statistics generation. The table's
// columns MVAnd and FMAnd are AndamentoMV and AndamentoFM here; FantasquadreTxt is not a
// field: the add writes the first 254 characters of Fantasquadre into it.
struct cStatistiche
{
    qint32 ID = 0;
    qint32 CodiceDudud = 0;
    quint8 Ruolo = 0;
    quint8 CostoDudud = 0;
    bool Extracom = false;
    QString Nome;
    QString Squadra;
    bool MarkTesserato = false;
    double MVC = 0;
    double MVF = 0;
    double MVT = 0;
    double DevStMV = 0;
    double RendimMV = 0;
    double DeltaMV = 0;
    double FMC = 0;
    double FMF = 0;
    double FMT = 0;
    double DevStFM = 0;
    double RendimFM = 0;
    double DeltaFM = 0;
    quint8 Presenze = 0;
    quint8 Affidabilita = 0;
    quint8 GolFatti = 0;
    quint8 GolFattiSuRigore = 0;
    quint8 GolSubiti = 0;
    quint8 GolSubitiSuRigore = 0;
    quint8 Assist = 0;
    quint8 Autogol = 0;
    quint8 RigSba = 0;
    quint8 RigPar = 0;
    quint8 Amm = 0;
    quint8 Esp = 0;
    double AndamentoMV = 0;
    double AndamentoFM = 0;
    QString Fantasquadre;
};

// The header of the last full statistics generation (one row).
struct cStatisticheInfo
{
    QString Lega;              // league file name, without folder
    QDateTime Data = dataZeroArchivio();
    qint16 GiornataDa = 0;     // -1 and -1: the whole season
    qint16 GiornataA = 0;
    bool Delta = false;
    QString Divisioni;         // division ids separated by "%"; empty: every team
};

// One player's short figures of the Top & Flop views.
struct cStatisticheTopFlop
{
    qint32 ID = 0;
    qint32 CodiceDudud = 0;
    quint8 Ruolo = 0;
    QString Nome;
    QString Squadra;
    bool MarkTesserato = false;
    double MVT = 0;
    double FMT = 0;
    quint8 Presenze = 0;
    quint8 Affidabilita = 0;
    QString Fantasquadre;
};

// The header of the last Top & Flop generation (one row).
struct cStatisticheTopFlopInfo
{
    QString Lega;              // league file name, upper-cased
    QDateTime Data = dataZeroArchivio();
    qint16 GiornataDa = 0;
    qint16 GiornataA = 0;
};

// One player's season in the archive's history; the key is (IDGiocatore, Anno).
struct cStorico
{
    qint32 IDGiocatore = 0;
    qint16 Anno = 0;
    QString ListaSquadre;
    double MediaVoto1 = 0;
    double MediaVoto2 = 0;
    double MediaVoto3 = 0;
    double FantaMedia1 = 0;
    double FantaMedia2 = 0;
    double FantaMedia3 = 0;
    quint8 Presenze = 0;
    quint8 GolFatti = 0;
    quint8 GolFattiSuRigore = 0;
    quint8 GolSubiti = 0;
    quint8 Autogol = 0;
    quint8 RigoriParati = 0;
    quint8 RigoriSbagliati = 0;
    quint8 GolPareggio = 0;
    quint8 GolVittoria = 0;
    quint8 Ammonizioni = 0;
    quint8 Espulsioni = 0;
    quint8 Assist = 0;
    quint8 ValoreCrediti = 0;
};

// One season of a player's history as the player card shows it: the row, and the means of
// the averages of the sources that gave one (0 when none did).
struct StagioneStorico
{
    cStorico riga;
    double MediaVoti = 0;
    double MediaFantaMedie = 0;
};

} // namespace qvr
