#pragma once
// The archive editor's printout of the Serie A players, exported and mailed: its names, its
// page header, the e-mail's subject and text, and the export and send steps after the print
// dialog. Printing itself is the print sequence's (output/PrintSequence.h).
#include <QString>
#include <QStringList>

#include <functional>

namespace qvr {

namespace grid {
class Grid;
}
namespace ui {
class Ui;
}

// File formats of the export destinations.
enum FormatoOutput { FormatoHtml = 0, FormatoExcel = 1, FormatoTab = 2 };

// "ArchivioA" + the archive year + ".htm", ".xlsx" or ".tab".
QString NomeFileOutputArchivio(const QString &anno, int formato);
// The print dialog's destination (1 to 9) as its file format; -1 for printing.
int FormatoDestinazione(int destinazione);
// The owner's part of the page header: " - Archivio A " and the archive name, " anno " and
// the year, ", giornata " and the matchday, each value in bold.
QString IntestazioneArchivio(const QString &nomeArchivio, const QString &anno, const QString &giornata);
// The e-mail: "Archivio A [League]" and its text.
QString OggettoPostaArchivio(const QString &nomeLega);
QString TestoPostaArchivio();

// What the export and send steps need around them.
struct ServiziOutputArchivio
{
    ui::Ui &ui;
    QString cartellaDati;
    QString cartellaProgramma;
    QString cartellaEsportazioni;   // where the folder dialog starts; then the folder chosen
    // The mail composer with its attachments, subject and text; unset: mail is not available.
    std::function<bool(QStringList &allegati, QString &oggetto, QString &testo)> invia;
    // The workbook's sheet name and the e-mail's text: the archive's unless a printout sets
    // its own.
    QString foglioExcel = QStringLiteral("ArchivioA");
    QString testoPosta = TestoPostaArchivio();
};

// Writes the sheet as `percorso` in the format: HTML (then its fix-ups, and the HTML rewriter
// when asked: waited for when `attendi`; a rewriter that cannot start is reported and the file
// kept as written), Excel with the sheet `foglioExcel`, or tab-separated text. A file that
// cannot be written is reported; false then.
bool ScriviFoglioArchivio(grid::Grid &foglio, int formato, const QString &percorso, bool ottimizza, bool attendi,
                          ServiziOutputArchivio &servizi);

// The destinations 1 to 9 of the print dialog: export into a folder the user chooses, send
// from ExpTemp, or both. Nothing is written or sent after a cancel or a refused overwrite.
// True when the file was written (and, for a sending, handed to the composer).
bool EsportaInviaArchivio(grid::Grid &foglio, int destinazione, bool ottimizza, const QString &nomeFile,
                          const QString &oggetto, ServiziOutputArchivio &servizi);

} // namespace qvr
