/*
 * Builds an RTF text from a template and a sent message, and stores it in the league file as a
 * document. The text is first written to a temporary file in the data folder, and its MD5 decides
 * whether the same document is already there. The generated file is named after the message's
 * moment and is deleted on the way out, whether or not the document was added. Failures thrown as
 * standard exceptions end in one message to the user and a false result.
 */
#include "messaging/ArchivioEmail.h"

#include "common/settings/Opzioni.h"
#include "db/core/LeagueDb.h"
#include "db/documents/DocumentLists.h"
#include "db/documents/Documents.h"
#include "platform/codec/Cp1252.h"
#include "platform/ui/Ui.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLocale>

#include <stdexcept>

namespace qvr {

namespace {
namespace THIS_FILE {

QString rtf(QString testo)
{
    // The backslash has to be escaped first. Done after the braces, it would double the
    // backslashes just added, and "{" would end as "\\{" instead of "\{".
    testo.replace(u'\\', QStringLiteral("\\\\"));
    testo.replace(u'{', QStringLiteral("\\{"));
    testo.replace(u'}', QStringLiteral("\\}"));
    return testo;
}

// Drops the last character of a trimmed list text ("a;b;" -> "a;b").
QString senzaUltimo(QString testo)
{
    testo = testo.trimmed();
    // The character goes whatever it is, so a list must end with its separator when it gets here.
    // An empty list stays empty.
    if (!testo.isEmpty())
        testo.chop(1);
    return testo;
}

} // namespace THIS_FILE
} // namespace

QString NomeFileEmail(const QDateTime &momento)
{
    return QStringLiteral("email.") + momento.toString(QStringLiteral("yyyyMMddHHmmss")) + QStringLiteral(".rtf");
}

QString DataEmail(const QDateTime &momento)
{
    return QLocale::c().toString(momento, QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}

QString RiempiModelloEmail(const QString &modello, const EmailDaArchiviare &e)
{
    QString destinatari;
    for (const QString &indirizzo : e.indirizziSpuntati)
        destinatari += indirizzo + u';';
    if (!e.altriIndirizzi.trimmed().isEmpty())
        destinatari += e.altriIndirizzi.trimmed() + u';';
    QString allegati;
    for (const QString &allegato : e.allegati)
        allegati += allegato + u',';
    // Escaping comes before the line breaks are converted, or the backslash of "\par" would be
    // doubled too. Only the CR is replaced: "A", CR, LF, "B" becomes "A\par", LF, "B", and the LF
    // left behind ends the control word. Without it the reader would see "\parB".
    QString testo = THIS_FILE::rtf(e.testo);
    testo.replace(u'\r', QStringLiteral("\\par"));

    QString out = modello;
    out.replace(QStringLiteral("<listadestinatari>"), THIS_FILE::rtf(THIS_FILE::senzaUltimo(destinatari)));
    out.replace(QStringLiteral("<oggetto>"), THIS_FILE::rtf(e.oggetto.trimmed()));
    out.replace(QStringLiteral("<listaallegati>"), THIS_FILE::rtf(THIS_FILE::senzaUltimo(allegati)));
    out.replace(QStringLiteral("<data>"), DataEmail(e.momento));
    // The message goes in last, so a placeholder typed in it, such as "<data>", stays as the user
    // wrote it.
    out.replace(QStringLiteral("<testo>"), testo.trimmed());
    return out;
}

bool ArchiviaEmail(LeagueDb &db, const Compressione &compressione, ui::Ui &ui, const QString &cartellaDati,
                   const EmailDaArchiviare &e)
{
    const QDir dati(cartellaDati);
    QFile modello(dati.filePath(kModelloEmail));
    if (!modello.exists()) {
        ui.exclamation(kMessaggioModelloMancante);
        return false;
    }
    const QString percorso = dati.filePath(NomeFileEmail(e.momento));
    // The generated file goes whatever happens.
    struct Rimozione
    {
        QString percorso;
        // Runs after the try block's locals are gone, so the file is already closed when it is
        // removed, and after AggiungiDocumento has returned, which still needs the path.
        ~Rimozione() { QFile::remove(percorso); }
    } rimozione{percorso};
    try {
        if (!modello.open(QIODevice::ReadOnly))
            throw std::runtime_error(modello.errorString().toStdString());
        // The template is read and the result written as Windows-1252. The closing line break is
        // part of the bytes, so it counts in both the size and the MD5.
        const QByteArray testo =
            codec::toCp1252(RiempiModelloEmail(codec::fromCp1252(modello.readAll()), e)) + "\r\n";
        QFile::remove(percorso);
        QFile file(percorso);
        if (!file.open(QIODevice::WriteOnly) || file.write(testo) != testo.size())
            throw std::runtime_error(file.errorString().toStdString());
        // QFile buffers what it writes. Closing puts the whole text on disk before the path is
        // handed to AggiungiDocumento.
        file.close();
        // The hash covers the filled template. Where that shows the moment, the same message sent
        // a second later is a different document.
        const QString md5 = QString::fromLatin1(QCryptographicHash::hash(testo, QCryptographicHash::Md5).toHex());
        if (EsisteDocumentoMD5(db, md5)) {
            ui.information(kMessaggioEmailDuplicata);
            return false;
        }
        cDocumento d;
        d.Compressione = quint8(db.opzioni().CompDoc);
        d.Descrizione = QStringLiteral("Email inviata il ") + DataEmail(e.momento);
        d.Dimensione = qint32(testo.size());
        d.IDCategoria = GetIDCategoriaEmail(db);
        d.InseritoDa = QStringLiteral("?");
        d.MD5 = md5;
        d.nomefile = NomeFileEmail(e.momento);
        d.PercorsoOriginale = cartellaDati;
        d.UltimoAggiornamento = e.momento;
        d.Esporta = true;
        return AggiungiDocumento(db, compressione, d, percorso);
    } catch (const std::exception &errore) {
        ui.exclamation(QStringLiteral("Impossibile archiviare l'email.\n\n") + QString::fromUtf8(errore.what()));
        return false;
    }
}

} // namespace qvr
