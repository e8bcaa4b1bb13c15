#pragma once
// What the portal's file names mean to the program: the list itself, program installers and
// updates, calendars, grade and roster files with their descriptions; which of them a run
// keeps; how a downloaded file is described and dated in the window's grid.
#include "exchange/download/ListeDownload.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace qvr {

// Major x 100 + minor x 10 + revision (8.5.1 gives 851).
int NumeroVersione(int maggiore, int minore, int revisione);

// "QVRFILES.TXT", the plain list itself (trimmed, any case).
bool IsFileLista(const QString &nome);
// "QVR..." and not "...TXT": a program installer or update of ours.
bool IsFileProgramma(const QString &nome);

// The version a "QVR" program file leads to: characters 4 to 6 of a name shorter than 11
// characters, 9 to 11 of a longer one; -1 when they are no digits.
int VersioneFileProgramma(const QString &nome);

// The grade files of the series the archive imports, and every other file; with `tutti` the
// list as it is.
QList<VoceListaDownload> FiltraFileVotiPerSerie(const QList<VoceListaDownload> &voci, bool tutti, bool importaA,
                                                bool importaB, bool importaC);

// The files that are no program file, and of these the one update that leads from the
// running version to the newest listed installer of its major version: "QVR<v>TO<n>.EXE"
// when listed, else "QVR<n>.EXE". Other ".EXE" names stay.
QList<VoceListaDownload> ScegliAggiornamentoProgramma(const QList<VoceListaDownload> &voci, int versione);

// The grid's description of a downloaded file ("Aggiornamento a QVR v8.5.1 da v8.5.0",
// "Voti e rose Serie A giornata 05", "Rose iniziali Serie B - Descrizione", ...).
QString DescrizioneFileScaricato(const QString &nome);

// The grid's date: "5/3/2010, 14:7" (no leading zeros, no zone conversion).
QString TestoDataRiga(const QDateTime &data);

// Sorts in place between the two indexes (both included), by character code, case counting.
void OrdinaElencoNomi(QStringList &nomi, qsizetype primo, qsizetype ultimo);

// The kind of source a needed file comes from, by its ending.
enum class FonteFile { Voti, Programmi, Altro, Mai };
FonteFile FonteDi(const QString &nome);

// The most a file of that name may hold, by its kind: a grade or roster file and its
// description 16 MB, a program 512 MB, a calendar or any other file 64 MB. A body beyond it
// is a server gone wrong (or hostile), never a file to keep.
qint64 DimensioneMassimaDownload(const QString &nome);

} // namespace qvr
