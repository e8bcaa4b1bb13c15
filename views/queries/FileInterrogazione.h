#pragma once
// Saved queries: four files with one base name in the data folder's Query folder, the
// settings file ".qry" (sections QueryDef and Generazione) and the whole-grid saves of the
// ordering (".ord"), visible-columns (".vis") and conditions (".int") grids.
//
// A query name is a bare file name: trimmed, not empty, without a folder separator, ".."
// or a leading ".". Saving and deleting refuse any other name, so a name cannot reach a
// file outside the folder.
#include <QString>
#include <QStringList>

#include <optional>

namespace qvr::grid {
class Grid;
}

namespace qvr::interrogazioni {

// What a settings file holds. Check values are 0, 1 or 2.
struct DatiInterrogazione
{
    QString Nome;
    QString Descrizione = QStringLiteral(" ");
    QString CreataDa = QStringLiteral(" ");
    QString Versione;
    int Limita = 0;
    QString NumeroRisultati = QStringLiteral("10");
    QString SQL;
    int SQLMode = 0;
    int DatiGenerazione = 0;
    // Read only when DatiGenerazione is 1.
    int Delta = 0;
    int FiltraGiornate = 0;
    qint16 GiornataDa = 0;
    qint16 GiornataA = 0;
    QString Divisioni;
};

inline const QString kVersioneCorrente = QStringLiteral("5");
inline const QString kNomePacco = QStringLiteral("QueryPack.cab");

// Why `nome` (already trimmed) is not a query name; nullopt when it is one.
std::optional<QString> NomeNonValido(const QString &nome);

// The Query folder of the data folder (created when missing); its path ends in "/".
QString CartellaInterrogazioni(const QString &cartellaDati);
QString FileInterrogazione(const QString &cartellaQuery, const QString &nome, const QString &estensione);

// The names of the ".qry" files of the folder, without the extension, by name.
QStringList ElencoInterrogazioni(const QString &cartellaQuery);

// The file's keys with their defaults; the generation keys only when DatiGenerazione is 1.
// False, with the reason, when the file is missing or a value is not what its key holds
// (a number key that is empty or not a number, a check value outside 0 to 2).
bool LeggiDatiInterrogazione(const QString &fileQry, const QString &nomeScelto, DatiInterrogazione &dati,
                             QString *errore);

// Writes the settings file (Versione "5", keys of older releases kept) and the three grid
// files, each written whole through a temporary file. False, with the reason, on a name
// refused or a write that failed.
bool SalvaFileInterrogazione(const QString &cartellaQuery, const DatiInterrogazione &dati, const grid::Grid &grdOrd,
                             const grid::Grid &grdVis, const grid::Grid &grdInt, QString *errore);

// Deletes the ".ord", ".vis", ".int" and ".qry" files of the name that exist.
bool EliminaFileInterrogazione(const QString &cartellaQuery, const QString &nome, QString *errore);

// Loads one grid file into `g`; false and the reason when it is missing, damaged or not of
// the shape of the editor's grid its extension names (the grid is then unchanged).
bool CaricaGrigliaInterrogazione(grid::Grid &g, const QString &file, QString *errore);

// The whole-number part of a version text ("3" for a blank one); nullopt when it is no number.
std::optional<int> NumeroVersione(const QString &versione);

} // namespace qvr::interrogazioni
