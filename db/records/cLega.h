#pragma once
// The league settings: one row of the league file's table Lega, field for field under the
// columns' names (the column NomeArchivio is the field nomearchivio). A new record holds what a
// row stored without the field gets: the column's default, written in its row of the column
// list (db/settings/LeagueColumns.cpp), and 0, empty texts, False and the date 30 December
// 1899 where the column has none. The build stops at an initial value that differs from its
// row's default, naming the row.
#include <QDate>
#include <QString>

namespace qvr {

struct cLega
{
    QString Nome;                      // at most 40 characters; with Stagione the row's key
    quint8 Stagione = 0;
    qint16 AnnoArchivio = 0;           // year of the player archive the league uses
    QString nomearchivio;              // its name: the archive is "ArchivioA" + year + name + ".qva"
    double Versione = 3;               // schema version of the league file
    bool RoseLibere = false;
    quint8 GiocatoriInRosaP = 1;
    quint8 GiocatoriInRosaD = 1;
    quint8 GiocatoriInRosaC = 1;
    quint8 GiocatoriInRosaA = 1;
    bool PossibileAggiungereSquadre = false;
    quint8 NumeroSquadre = 8;
    qint16 MaxExtracomunitari = -1; // -1: no limit
    bool ObbligaSvincolo = false;
    qint32 CostoAcquistoP = 0;
    qint32 CostoAcquistoD = 0;
    qint32 CostoAcquistoC = 0;
    qint32 CostoAcquistoA = 0;
    qint32 CostoInfortunatoP = 0;
    qint32 CostoInfortunatoD = 0;
    qint32 CostoInfortunatoC = 0;
    qint32 CostoInfortunatoA = 0;
    qint32 CostoPrestitoP = 0;
    qint32 CostoPrestitoD = 0;
    qint32 CostoPrestitoC = 0;
    qint32 CostoPrestitoA = 0;
    bool GiocatoriDuplicati = false;
    bool RecuperaCrediti = true;
    quint8 PercentualeRecupero = 50;
    bool RecuperaCreditiTutti = false;
    quint8 PercentualeRecuperoTutti = 0;
    quint8 PercentualeRecuperoEstero = 0;
    quint8 PercentualeRecuperoEliminata = 0;
    bool LINoPrestito = false;
    bool ArrotondaPerEccesso = false;
    bool GestioneEconomicaStileGazzetta = false;
    qint32 CreditiIniziali = 240;
    qint32 CreditiTotali = 300;
    qint32 UnitaMinimaCrediti = 0;
    bool UnGiocatoreCosto0 = false;
    bool UtilizzaTutti6 = false;
    bool Approssima = false;
    qint32 IDLega = 0;                 // the league's identifier across league files
    bool VincoloML = false;
    QDate VincoloData{1899, 12, 30};
};

} // namespace qvr
