#pragma once
// The copy of the open league's player archive under another season year and name.
#include <QString>

#include <functional>

namespace qvr {

class LeagueDb;

// What the duplication dialog shows and gives back, under its controls' names.
struct DatiDuplicaArchivio
{
    QString txtAnnoCorrenteTxt;   // in: the archive year; out: the chosen year
    QString lblNomeSorg;          // the archive's name
    QString lblAnnoSorg;          // the archive's season label
    QString txtAnno;              // the season label of the year
    QString txtNomeArchivio;      // out: the chosen name
    bool confermato = false;      // out: the user confirmed
};

// Shows the dialog modally.
using MostraDuplicaArchivio = std::function<void(DatiDuplicaArchivio &)>;

// Asks the year and the name with the dialog and copies the archive file into DATA under
// that name, asking before an existing archive is replaced. The open league's handles are
// closed for the copy and reopened. False when nothing was copied (cancelled, refused, a
// name that is no file name, the open archive itself, a failed copy: each told to the user
// except the cancel).
bool DuplicaArchivio(LeagueDb &db, const MostraDuplicaArchivio &mostraDialogo);

} // namespace qvr
