/*
 * Fetches messages from a POP3 server into numbered text files and remembers which ones were
 * fetched. RiceviFormazioniEmail checks the settings and shows failures; RiceviMessaggi does the
 * work without a window. The log of received messages is read before the session starts and grows
 * by one line after each file written, so a receive that breaks off can be taken up again without
 * losing or repeating the finished ones.
 */
#include "messaging/RiceviPosta.h"

#include "messaging/ImpostazioniPosta.h"
#include "platform/codec/Cp1252.h"
#include "platform/ui/Ui.h"

#include <QDir>
#include <QFile>
#include <QSet>

namespace qvr {

namespace {
namespace THIS_FILE {

QString chiaveAccount(const mail::Account &a)
{
    return a.user.trimmed() + u'@' + a.host.trimmed().toLower() + u':' + QString::number(a.port);
}

// A log that cannot be opened, as before the first receive, gives an empty set, so every message
// counts as new.
QSet<QString> giaRicevuti(const QString &file, const QString &account)
{
    QSet<QString> ids;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return ids;
    // The tab is part of the prefix so that an account ending in ":11" does not match the lines of
    // one ending in ":110".
    const QString prefisso = account + u'\t';
    for (const QByteArray &riga : f.readAll().split('\n')) {
        const QString testo = QString::fromUtf8(riga).trimmed();
        if (testo.startsWith(prefisso))
            ids.insert(testo.mid(prefisso.size()));
    }
    return ids;
}

} // namespace THIS_FILE
} // namespace

QByteArray TestoFileFRM(const mail::ReceivedText &t)
{
    QString corpo = t.body;
    // Line breaks are first reduced to LF and then widened, so a body that mixes both kinds comes
    // out even. Widening alone would turn an existing CR LF into CR CR LF.
    corpo.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    corpo.replace(u'\n', QStringLiteral("\r\n"));
    const QString testo = QStringLiteral("Da: ") + t.from + QStringLiteral("\r\nOggetto: ") + t.subject
                          + QStringLiteral("\r\n\r\n") + corpo;
    return codec::toCp1252(testo);
}

EsitoRicezione RiceviMessaggi(const mail::Account &account, const QString &cartella, bool soloNonLetti,
                              const QString &fileRicevuti)
{
    EsitoRicezione esito;
    if (!QDir().mkpath(cartella)) {
        esito.errore = QStringLiteral("Impossibile creare la cartella ") + cartella;
        return esito;
    }
    const QString chiave = THIS_FILE::chiaveAccount(account);
    const QSet<QString> letti = THIS_FILE::giaRicevuti(fileRicevuti, chiave);
    mail::Pop3Session sessione(account);
    QList<mail::Pop3Session::Entry> voci;
    mail::Result r = sessione.list(voci);
    if (!r.ok) {
        esito.errore = r.error;
        return esito;
    }
    QFile registro(fileRicevuti);
    // If the log cannot be opened the receive goes on, and its messages are simply not remembered.
    const bool registroAperto = registro.open(QIODevice::Append);
    for (const mail::Pop3Session::Entry &voce : voci) {
        if (soloNonLetti && letti.contains(voce.uidl))
            continue;
        QByteArray grezzo;
        r = sessione.retrieve(voce.number, grezzo, voce.size);
        if (!r.ok) {
            esito.errore = r.error;
            return esito;
        }
        // A plain write: syncing every file to the disk would cost more than the whole receive.
        QFile file(QDir(cartella).filePath(QStringLiteral("FRM%1.TXT").arg(voce.number)));
        const QByteArray testo = TestoFileFRM(mail::readMessage(grezzo));
        // flush is part of the test because writes are buffered, and a full disk may show only
        // there.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(testo) != testo.size()
            || !file.flush()) {
            // The reason is taken before close and remove, which can reset it. The partial file is
            // then deleted, while those of earlier messages stay.
            esito.errore = QStringLiteral("Impossibile scrivere ") + file.fileName() + QStringLiteral(": ")
                           + file.errorString();
            file.close();
            file.remove();
            return esito;
        }
        file.close();
        esito.scritti << voce.number;
        // Logged only after the file is complete: an interruption in between means the message is
        // fetched again, not lost. Messages are logged without soloNonLetti too, and the set drops
        // the repeated lines.
        if (registroAperto) {
            registro.write((chiave + u'\t' + voce.uidl + u'\n').toUtf8());
            registro.flush();
        }
    }
    // Reached only when each entry was either skipped or written; an empty mailbox also counts as
    // success.
    esito.riuscita = true;
    return esito;
}

bool RiceviFormazioniEmail(const ImpostazioniPosta &posta, const QString &cartellaDati, const QString &cartella,
                           bool soloNonLetti, ui::Ui &ui)
{
    if (posta.serverPOP3.trimmed().isEmpty()) {
        ui.exclamation(kMessaggioPop3NonConfigurato);
        return false;
    }
    const EsitoRicezione esito = RiceviMessaggi(AccountPop3(posta), cartella, soloNonLetti,
                                                QDir(cartellaDati).filePath(kFileMessaggiRicevuti));
    if (!esito.riuscita) {
        ui::Box box;
        box.text = kMessaggioErroreRicezione;
        if (!esito.errore.trimmed().isEmpty())
            box.text += QStringLiteral("\n\n") + esito.errore.trimmed();
        box.icon = ui::Icon::Exclamation;
        ui.message(box);
    }
    return esito.riuscita;
}

} // namespace qvr
