#pragma once
// The four temporary work folders, direct sub-folders of the data folder `cartellaDati`:
//   ExpTemp       files gathered to be mailed (exports, attachments and their archive)
//   CompTemp      a document and its archive while it is compressed into the league file
//   ExtractTemp   a stored document taken out while its stored content is rewritten
//   ExtractTemp2  the compressed content of a document being extracted, and its expansion
// Every preparation empties the folder again, so a job that prepares a folder owns its
// content until it ends. At exit they are removed in the order ExpTemp, ExtractTemp2,
// ExtractTemp, CompTemp.
//
// Every routine here ends with the data folder as the process's current folder; callers
// enter a folder by its bare name from there.
#include <QString>
#include <QStringList>

namespace qvr {

// Creates the folder when missing and deletes its files (sub-folders, hidden files and
// files that cannot be deleted stay). A data folder that cannot be entered, or a work folder
// that cannot be created, throws RuntimeError.
void PreparaExpTemp(const QString &cartellaDati);
// The same for their folders; the result is the folder's bare name ("CompTemp", ...).
QString PreparaCompTemp(const QString &cartellaDati);
QString PreparaExtractTemp(const QString &cartellaDati);
QString PreparaExtractTemp2(const QString &cartellaDati);

// Deletes the folder's files and removes the folder; nothing when it does not exist. Every
// failure past that test is ignored: a folder that still holds something stays.
void RimuoviExpTemp(const QString &cartellaDati);
void RimuoviCompTemp(const QString &cartellaDati);
void RimuoviExtractTemp(const QString &cartellaDati);
void RimuoviExtractTemp2(const QString &cartellaDati);

// Resets `list` to the single empty element 0 and appends the full path of every file of
// ExpTemp. A missing ExpTemp throws RuntimeError (callers prepare it first).
void ElencaFileExpTemp(const QString &cartellaDati, QStringList &list);

} // namespace qvr
