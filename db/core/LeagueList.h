#pragma once
// The league list: one entry per league file of the DATA folder, read from the first row of
// the file's table Lega, and the scans of DATA that answer which leagues use an archive and
// which archives a season has.
//
// Every file is read as it is, as the quick loader reads it (dao::ReadFirstStoredRow), on a
// connection of its own for the moment it is read, so a scan never disturbs the open league or
// a transaction pending on the default workspace, and never writes a league file: only the
// league's own opening rewrites it (dao::RewrittenAtOpening: another text encoding, indexes of
// text in another order, a WAL another tool left), and that opening judges both of its files
// before it writes either.
// Paths in the entries are relative to the data folder ("data\" and the file name); the
// routines here resolve them against the data folder they are given and never move the
// current folder.
#include <QList>
#include <QString>
#include <QStringList>

namespace qvr {

class CartellaDati;

namespace ui {
class Ui;
}

struct InfoLega
{
    QString Nome;          // Lega.Nome
    QString FileLega;      // "data\" and the league file's name
    QString FileArchivio;  // "data\ArchivioA", the archive year, the trimmed archive name, ".qva"
    qint16 AnnoArchivio = 0;
    qint16 Stagione = 0;
    QString nomearchivio;  // Lega.NomeArchivio as stored, blanks included
};

// The league list of DATA, position 0 the empty entry, the leagues at 1 to n sorted by
// name and two-digit season. DATA is created when missing. A file that cannot be read is
// reported ("Errore nel caricamento della lega ...") and left out; the others are listed.
QList<InfoLega> CaricaElencoLeghe(const CartellaDati &cartellaDati, ui::Ui &ui);

// Fills Nome, AnnoArchivio, Stagione, nomearchivio and FileArchivio (without "data\") of an
// entry whose FileLega holds a bare file name of DATA, as the quick loader reads them (see
// ValoriElencoLeghe.h: the name fit to show). Throws (DaoError) when the file cannot be
// opened, has no Lega row or a Null in one of the four columns, and RuntimeError when the
// year or the season does not fit the entry.
void LeggiInfoLega(const CartellaDati &cartellaDati, InfoLega &info);

// True when the league file (a path; only its name counts) is in DATA but cannot be read as
// a league, the files the list leaves out: a caller that looked for it in the list names it
// as damaged instead of as missing.
bool LegaIlleggibile(const CartellaDati &cartellaDati, const QString &fileLega);

// Deletes a league file of DATA (a list entry's file, "data\" and its name, in any letter
// case) together with a journal the database engine left beside it. The player archive is
// not touched: other leagues may use it. False when the file is still there.
bool EliminaFileLega(const CartellaDati &cartellaDati, const QString &fileLega);

// Sorts positions 1 to n by name and two-digit season, ignoring case; equal keys keep
// their order.
void OrdinaElencoLeghe(QList<InfoLega> &elenco);

// The archive file of a league: "ArchivioA", the year, the trimmed archive name and ".qva",
// reduced to a bare file name, so that an archive name read from a file cannot lead outside
// DATA.
QString NomeFileArchivio(qint16 annoArchivio, const QString &nomeArchivio);

// A name taken from a file's contents as a bare file name of DATA: the part after the last
// "/" or "\", trimmed; "." and "..", and a name holding a control character, give "".
QString NomeFileNudo(const QString &testo);

// The bare names of the league files of DATA whose league uses the archive of that year and
// name (compared trimmed, ignoring case), position 0 empty, in listing order. A file that
// cannot be read is reported with the error's text and listed, as if it used the archive.
QStringList ElencaLegheStessoArchivio(const CartellaDati &cartellaDati, ui::Ui &ui, qint16 annoArchivio,
                                      const QString &nomeArchivio);
// The same, leaving out `fileEscluso` (compared trimmed, ignoring case) without opening it.
QStringList ElencaAltreLegheStessoArchivio(const CartellaDati &cartellaDati, ui::Ui &ui, qint16 annoArchivio,
                                           const QString &nomeArchivio, const QString &fileEscluso);
// Whether the league file (a path, relative ones resolved in DATA) uses that archive. A
// missing archive year never matches. Throws when the file cannot be read.
bool LegaUsaArchivio(const CartellaDati &cartellaDati, qint16 annoArchivio, const QString &nomeArchivio,
                     const QString &fileLega);
// The names of the archives of that year in DATA, position 0 empty, in listing order. A
// file name that does not follow the archive pattern is reported and skipped.
QStringList ElencaArchiviStagione(const CartellaDati &cartellaDati, ui::Ui &ui, qint16 annoArchivio);

// "ArchivioA2006Standard.qva" gives 2006 and "Standard" (the part after the last "\" or
// "/", trimmed). Both throw RuntimeError when the name does not follow the pattern.
qint16 AnnoDaFileArchivio(const QString &fileArchivio);
QString NomeDaFileArchivio(const QString &fileArchivio);

} // namespace qvr
