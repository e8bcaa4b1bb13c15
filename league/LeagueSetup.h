#pragma once
// The logic of the league settings window: what OK stores from the controls, the default
// teams and files of a new league, and the rename and the season change of the open league.
#include "db/records/cFantasquadra.h"
#include "db/records/cLega.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace qvr {

class LeagueDb;

// What the league settings window's controls show, as OK reads them.
struct ControlliLega
{
    QString txtNomeLega;
    qint16 annoArchivio = 0;
    QString cmbNomeArchivio;
    int txtStagione = 1;
    int txtNumeroSquadre = 8;
    bool chkAggiungere = false;
    bool chkTutti6 = false;
    bool optApprossima = true;
    bool optRoseLibere = false;
    std::array<int, 4> txtGiocatoriInRosa{1, 1, 1, 1}; // P, D, C, A
    bool chkLimitaExtra = false;
    int txtMaxExtra = 1;
    bool chkDuplicati = false;
    bool chkObbligaSvincolo = false;
    bool chkVinc = false;
    QString txtData;
    bool optGestecoDudud = false;
    QString txtCreditiIniziali, txtCreditiTotali, txtCreditiMinimi;
    bool chkCosto0 = false;
    std::array<QString, 4> txtCosto, txtPrest, txtCostoInf; // P, D, C, A
    bool chkRecupera = false;
    std::array<int, 3> sldRecupera{50, 50, 50};          // {MINORE}, {ESTERA}, {ELIMINATA}
    bool chkRecuperaTutti = false;
    int sldRecuperaTutti = 50;
    bool chkArrotondaPerEccesso = false;
    bool chkLINoPrestito = false;
};

// The captions OK names a wrong box by.
inline constexpr const char *kRuoli[4] = {"Portieri", "Difensori", "Centrocampisti", "Attaccanti"};

// OK's checks and storing: the message of the first failed check (the record untouched), or
// nothing with every field written as the window's rules say. An empty credit or cost box
// counts 0; one that is no whole number a 32-bit field can hold is refused by its caption.
std::optional<QString> LegaDaControlli(const ControlliLega &controlli, cLega &lega);

// The date text of the market deadline box, "dd/MM/yyyy".
QString TestoData(const QDate &data);

// The default teams of a new league: "Squadra n" of "Presidente n", kits of type 1.
QList<cFantasquadra> SquadreDefault(int numero);

// An archive name as typed or pasted: the characters file names refuse dropped, no "..", no
// leading dots, at most 20 characters.
QString NomeArchivioValido(const QString &testo);

// A season typed in the season box: a whole number from 1 to 99 ("07" is 7).
std::optional<qint16> StagioneDaTesto(const QString &testo);

// The archive year a continued league uses: the next one, 99 followed by 0.
qint16 AnnoArchivioSuccessivo(qint16 anno);

// Creates the files of a new league from the window's record: the league file the settings
// name (replaced only when `sostituisci`), the archive when missing, the default teams. The
// open league is closed first. On success the current league's file names the new one; on a
// failure (its message shown) the league open before is opened again. True when created.
bool CreaFileNuovaLega(LeagueDb &db, const cLega &lega, bool sostituisci);

// The rename and the season change of the open league: the new value stored in its settings
// row (in a level of its own), the file names for the main window to rename. `errore` holds
// the message of a refusal.
struct EsitoCambioLega
{
    bool fatto = false;
    QString errore;
    QString fileVecchio; // bare names
    QString fileNuovo;
    QString nome;
    qint16 stagione = 0;
};
EsitoCambioLega RinominaLegaAperta(LeagueDb &db, const QString &testo, qint16 stagione, qint16 annoArchivio);
EsitoCambioLega CambiaStagioneLegaAperta(LeagueDb &db, const QString &nome, const QString &testo,
                                         qint16 annoArchivio);

} // namespace qvr
