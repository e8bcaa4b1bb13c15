#pragma once
// The archive of sent mail: a message the user asked to keep becomes a document of category
// "Email" in the league file, an RTF text made from the template "docemail.rtf" of the data
// folder. A message stored once (same MD5 of the generated text) is not stored again.
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace qvr {

class Compressione;
class LeagueDb;
namespace ui {
class Ui;
}

inline const QString kModelloEmail = QStringLiteral("docemail.rtf");
inline const QString kMessaggioModelloMancante = QStringLiteral(
    "Il file documento standard per le email (docemail.rtf) non è stato trovato nella cartella utente. "
    "Impossibile archiviare l'email.");
inline const QString kMessaggioEmailDuplicata =
    QStringLiteral("Questa eMail, identica in tutto, è già presente nei documenti e non verrà aggiunta.");

// The composer's content when OK was pressed.
struct EmailDaArchiviare
{
    QStringList indirizziSpuntati; // the ticked rows' addresses, in grid order
    QString altriIndirizzi;        // the free-address text
    QString oggetto;
    QStringList allegati;          // full paths, before any packing
    QString testo;                 // CR LF line breaks
    QDateTime momento;             // to the second
};

// "email.", the moment as yyyyMMddHHmmss, ".rtf".
QString NomeFileEmail(const QDateTime &momento);
// The moment as the description and the "<data>" placeholder show it.
QString DataEmail(const QDateTime &momento);
// The template with its five placeholders filled; the texts put in have their RTF
// characters ("\", "{", "}") escaped, and the message's line breaks become "\par".
QString RiempiModelloEmail(const QString &modello, const EmailDaArchiviare &email);

// Stores the message; tells the user of a missing template, a duplicate, or another failure.
// Never throws. True when a document was added.
bool ArchiviaEmail(LeagueDb &db, const Compressione &compressione, ui::Ui &ui, const QString &cartellaDati,
                   const EmailDaArchiviare &email);

} // namespace qvr
