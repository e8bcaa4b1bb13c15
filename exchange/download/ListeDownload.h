#pragma once
// The partner portal's download lists as the program reads them: the plain list of names
// separated by "|", and the list of lines "name|date|digest" closed by a line "*end*"; their
// dates and the Last-Modified dates of the portal's replies; and the listed names made safe
// to save under.
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace qvr {

// One entry of a download list.
struct VoceListaDownload
{
    QString NomeFile;   // as listed; the name it is saved under
    QDateTime DataFile; // UTC; invalid until known
    QString MD5File;    // as listed (a carriage return may end it); empty in the plain list
};

// The plain list: every "|" ends a name, and the text's end ends the last one when it is not
// empty ("a|b|" gives a and b, "|a" an empty name and a).
QList<VoceListaDownload> LeggiTestoListaFile(const QString &testo);

// True when the text has at least two lines (split at line feeds) and its last, trimmed, is
// "*end*": nothing, not even a line end, may follow the marker.
bool ListaMD5Completa(const QString &testo);

// Every line but the last of a complete list: name and digest trimmed (a carriage return
// before the line end stays on the digest), the date read by ConvertiDataLista. A line with
// fewer than three fields, or with an empty name, is no entry.
QList<VoceListaDownload> LeggiTestoListaMD5(const QString &testo);

// "dd?mm?yyyy[ hh:mm[:ss]]" (any separator at positions 3 and 6) read as day, month, year and
// time, in UTC; invalid when it is no date.
QDateTime ConvertiDataLista(const QString &testo);

// A Last-Modified value, "Tue, 15 Dec 2026 14:05:00 GMT", in UTC; invalid when its month is
// none of JAN to DEC or its fields are no date.
QDateTime ConvertiDataHttp(const QString &testo);

// The digest as compared: trimmed, carriage returns removed.
QString DigestPulito(const QString &digest);

// The name a listed name is saved under: the part after its last "/" or "\", trimmed; empty
// when nothing is left or it is "." or "..", so nothing is ever written outside the download
// folder.
QString NomeNudo(const QString &nome);

// The list's entries with their bare names; those without one are left out and their listed
// names added to `scartati`.
QList<VoceListaDownload> VociConNomiNudi(const QList<VoceListaDownload> &voci, QStringList &scartati);

// "v<versione>/qvrfilesmd5.txt" with every "<versione>" replaced by the major version.
QString PercorsoListaMD5(const QString &listfileMD5, int versioneMaggiore);

} // namespace qvr
