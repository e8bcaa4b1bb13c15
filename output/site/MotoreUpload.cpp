/*
 * Walks an ordered upload list against one FTP session and then has the checksum list rebuilt.
 * EseguiUpload sorts the lines, connects, and hands each line to Cammino::passo, which picks the
 * FTP operation from the line's type and leaves sending to invia. Folder operations, deletions and
 * sends go through conRiprova, whose lost-connection flag tells the loop to stop. Lines that
 * failed or were not reached, together with the digests gathered in m_inviati, go to
 * RicalcolaDopoUpload, so that call has to come after the loop.
 */
#include "output/site/MotoreUpload.h"

#include "output/site/ListaCRC.h"
#include "output/site/PercorsiUpload.h"

#include <QElapsedTimer>
#include <QFile>
#include <QHash>

namespace qvr::sito {

namespace {
namespace THIS_FILE {

// These are compared exactly with RigaUpload::tipo, so the trailing blanks that pad them to seven
// characters are part of the value.
const QString kNuovo = QStringLiteral("Nuovo  ");
const QString kModificato = QStringLiteral("Modif. ");
const QString kEliminato = QStringLiteral("Elimin.");
const QString kACapo = QStringLiteral("\r\n");

QString Virgolettato(const QString &testo)
{
    return QLatin1Char('"') + testo + QLatin1Char('"');
}

QString Velocita(qint64 byte, qint64 secondi)
{
    // Integer division throughout: 500000 bytes in 3 seconds give 488 / 3, shown as "162 Kb/s".
    // `secondi` must not be zero, and both callers test it first.
    return QString::number(byte / 1024 / secondi) + QStringLiteral(" Kb/s");
}

// The state of a single walk. It keeps only a reference to the view, which therefore has to
// outlive it.
class Cammino
{
public:
    Cammino(const inet::ImpostazioniFtp &imp, const QString &cartellaSito, const QString &cartellaFtp, VistaUpload &v)
        : m_sessione(imp), m_vista(v), m_base(BaseRemota(cartellaFtp))
    {
        m_sito = ConvertiInSlash(cartellaSito);
        // Relative paths from the list are appended directly to m_sito, so it has to end in a
        // slash.
        if (!m_sito.endsWith(QLatin1Char('/')))
            m_sito += QLatin1Char('/');
    }

    inet::SessioneFtp m_sessione;
    VistaUpload &m_vista;
    QString m_base;
    QString m_sito;
    // Relative path to "<bytes>;<md5>", filled only for files whose sending succeeded.
    QHash<QString, QString> m_inviati;
    qint64 m_secondiTotali = 0;
    qint64 m_byteTotali = 0;
    // Describes the latest conRiprova only, because each call overwrites it; EseguiUpload reads it
    // after every line.
    bool m_connessionePersa = false;

    void esito(bool ok, const QString &risposta)
    {
        if (ok) {
            m_vista.aggiungiStato(QStringLiteral("OK"));
            m_vista.log(QStringLiteral(" [OK]") + kACapo);
        } else {
            m_vista.log(risposta + kACapo);
            m_vista.aggiungiStato(QStringLiteral("NON RIUSCITA"));
            m_vista.log(QStringLiteral(" [NON RIUSCITA]") + kACapo);
        }
    }

    // Runs an operation; a connection the server dropped is tried once more.
    template <class Op>
    bool conRiprova(Op op)
    {
        // A refusal on a live connection is not repeated, since only a lost one earns the second
        // attempt. `op` may thus run twice and has to be repeatable from its start.
        bool ok = op();
        if (!ok && m_sessione.ConnessionePersa())
            ok = op();
        m_connessionePersa = !ok && m_sessione.ConnessionePersa();
        return ok;
    }

    // One line; true when it was done. `byte` gets the bytes of a file whose sending began.
    bool passo(const RigaUpload &r, qint64 &byte)
    {
        // Folder lines, deletions and files that cannot be opened leave this at zero, so they add
        // nothing to the total progress.
        byte = 0;
        const QString remoto = m_base + r.percorso;
        if (r.tipo == kNuovo && r.cartella()) {
            // The list marks a folder with a final slash, which the command does not carry:
            // "/www/img/" becomes "/www/img".
            const QString cartella = remoto.chopped(1);
            m_vista.stato(QStringLiteral("Ricerca cartella ") + r.percorso);
            if (conRiprova([&] { return m_sessione.EsisteCartella(cartella); })) {
                m_vista.stato(QStringLiteral("Cartella ") + r.percorso + QStringLiteral(" già presente"));
                return true;
            }
            // A false answer from EsisteCartella can mean "not there" or "connection lost".
            // Without this test the walk would go on to create a folder over a dead connection.
            if (m_connessionePersa)
                return false;
            m_vista.stato(QStringLiteral("Creazione cartella ") + r.percorso + QStringLiteral("..."));
            m_vista.log(QStringLiteral("MKDIR ") + Virgolettato(cartella));
            const bool ok = conRiprova([&] { return m_sessione.CreaCartella(cartella); });
            esito(ok, m_sessione.UltimaRisposta());
            return ok;
        }
        if (r.tipo == kNuovo || r.tipo == kModificato)
            return invia(r, remoto, byte);
        if (r.tipo == kEliminato) {
            const bool cartella = r.cartella();
            const QString bersaglio = cartella ? remoto.chopped(1) : remoto;
            m_vista.stato((cartella ? QStringLiteral("Cancellazione cartella ") : QStringLiteral("Cancellazione file "))
                          + r.percorso + QStringLiteral("..."));
            m_vista.log((cartella ? QStringLiteral("RMDIR ") : QStringLiteral("DELETE ")) + Virgolettato(bersaglio));
            const bool ok = conRiprova([&] {
                return cartella ? m_sessione.RimuoviCartella(bersaglio) : m_sessione.EliminaFile(bersaglio);
            });
            if (!ok && !m_connessionePersa) {
                // Refused for an entry the server no longer holds: there is nothing left to
                // delete, and the line would otherwise fail at every upload.
                const QString risposta = m_sessione.UltimaRisposta();
                // The refusal was copied beforehand because this query can replace the session's
                // last reply. Only a definite Assente turns the failure into a success; any other
                // answer leaves the line pending.
                if (m_sessione.PresenzaVoce(bersaglio) == inet::SessioneFtp::Presenza::Assente) {
                    m_vista.log(risposta + kACapo);
                    m_vista.aggiungiStato(QStringLiteral("OK"));
                    m_vista.log(QStringLiteral(" [OK, già assente sul server]") + kACapo);
                    return true;
                }
                esito(false, risposta);
                return false;
            }
            esito(ok, m_sessione.UltimaRisposta());
            return ok;
        }
        // An unknown type sends no command and counts as failed, so the line stays among those not
        // done.
        return false;
    }

    bool invia(const RigaUpload &r, const QString &remoto, qint64 &byte)
    {
        const QString locale = m_sito + r.percorso;
        m_vista.stato(QStringLiteral("Upload file ") + r.percorso + QStringLiteral("..."));
        m_vista.log(QStringLiteral("PUT ") + Virgolettato(locale) + QLatin1Char(' ')
                    + Virgolettato(remoto));
        // The local file first: a file gone since the comparison never replaces the remote one.
        QFile file(locale);
        if (!file.open(QIODevice::ReadOnly)) {
            esito(false, QStringLiteral("Impossibile aprire il file locale: ") + file.errorString());
            return false;
        }
        const qint64 lunghezza = file.size();
        byte = lunghezza;
        QElapsedTimer orologio;
        qint64 secondi = 0;
        inet::EsitoInvio inviato;
        const auto unaVolta = [&] {
            // A second attempt starts from the first byte again, with the clock and the progress
            // bar reset too.
            file.seek(0);
            orologio.start();
            m_vista.progressoFile(0, lunghezza);
            // Events are let through before fermare() is asked, so a click on Stop made during the
            // transfer is seen at this same step. Returning false asks the session to stop
            // sending.
            inviato = m_sessione.InviaFile(file, remoto, TipoTesto(r.percorso), [&](qint64 fin) {
                m_vista.lasciaEventi();
                secondi = orologio.elapsed() / 1000;
                if (secondi > 0)
                    m_vista.velocitaFile(Velocita(fin, secondi));
                m_vista.progressoFile(fin, lunghezza);
                return !m_vista.fermare();
            });
            return inviato.ok;
        };
        const bool ok = conRiprova(unaVolta);
        // A stop requested by the user is not reported as a lost connection, even if the session
        // was left looking like one.
        if (inviato.fermato)
            m_connessionePersa = false;
        m_vista.progressoFile(0, lunghezza);
        m_secondiTotali += secondi;
        m_byteTotali += inviato.byteInviati;
        // The value comes from the bytes that went out, not from a new reading of the file. If the
        // file changes on disk afterwards, the next comparison still finds it modified.
        if (ok)
            m_inviati.insert(r.percorso, ValoreFile(inviato.byteInviati, inviato.md5));
        esito(ok, m_sessione.UltimaRisposta());
        return ok;
    }
};

} // namespace THIS_FILE
} // namespace

bool TipoTesto(const QString &percorso)
{
    const QString p = percorso.trimmed();
    const qsizetype punto = p.lastIndexOf(QLatin1Char('.'));
    // The text after the last dot has to match a whole entry, in any case: "index.Htm" gives
    // "HTM". Without a dot the whole text is tested, so a file named just "txt" counts as text.
    const QString estensione = (punto < 0 ? p : p.mid(punto + 1)).trimmed().toUpper();
    static const QStringList testo{QStringLiteral("HTM"), QStringLiteral("TXT"), QStringLiteral("JS"),
                                   QStringLiteral("HTML"), QStringLiteral("CSS"), QStringLiteral("LOG"),
                                   QStringLiteral("RTF")};
    return testo.contains(estensione);
}

EsitoUpload EseguiUpload(const QStringList &righeDate, const inet::ImpostazioniFtp &impostazioni,
                         const QString &cartellaSito, const QString &cartellaFtp, VistaUpload &vista)
{
    EsitoUpload esito;
    if (righeDate.isEmpty()) {
        vista.log(QStringLiteral("Lista vuota!") + THIS_FILE::kACapo);
        return esito;
    }
    // Row numbers given to marca and the indexes of esito.righe both refer to this order, not to
    // that of righeDate.
    esito.righe = RiordinaLista(righeDate);
    const int totale = int(esito.righe.size());
    THIS_FILE::Cammino cammino(impostazioni, cartellaSito, cartellaFtp, vista);
    const QString server = inet::ScomponiServerFtp(impostazioni.server).host;
    vista.stato(QStringLiteral("Connessione con ") + server + QStringLiteral("..."));
    if (!cammino.m_sessione.Connetti()) {
        vista.aggiungiStato(QStringLiteral("NON RIUSCITA"));
        vista.log(cammino.m_sessione.UltimaRisposta() + THIS_FILE::kACapo);
        vista.log(QStringLiteral("Connessione al server NON RIUSCITA") + THIS_FILE::kACapo);
        return esito;
    }
    esito.connesso = true;
    vista.aggiungiStato(QStringLiteral("riuscita"));
    vista.stato(QStringLiteral("Impostazione tipo binario..."));
    const bool binario = cammino.m_sessione.Comando(QStringLiteral("TYPE I"));
    vista.log(cammino.m_sessione.UltimaRisposta() + THIS_FILE::kACapo);
    vista.aggiungiStato(binario ? QStringLiteral("riuscita") : QStringLiteral("NON RIUSCITA"));

    QList<RigaUpload> nonFatte;
    int k = 0;
    // On leaving the loop, k is the index of the first line not tried; the code after it relies on
    // this.
    for (; k < totale; ++k) {
        vista.lasciaEventi();
        if (vista.fermare())
            break;
        if (k > 0) {
            // The previous line gets its '>' only when the next one starts, and gets it even if it
            // failed: the mark means tried, not successful.
            vista.marca(k - 1, QLatin1Char('>'));
            esito.righe[k - 1][0] = QLatin1Char('>');
        }
        vista.contatore(QStringLiteral("%1/%2").arg(k).arg(totale));
        vista.marca(k, QLatin1Char('*'));
        esito.righe[k][0] = QLatin1Char('*');
        const RigaUpload riga = LeggiRigaUpload(esito.righe[k]);
        qint64 byte = 0;
        const bool ok = cammino.passo(riga, byte);
        if (ok) {
            ++esito.riuscite;
        } else {
            ++esito.fallite;
            nonFatte << riga;
        }
        vista.progressoTotale(byte);
        if (cammino.m_secondiTotali > 0)
            vista.velocitaTotale(THIS_FILE::Velocita(cammino.m_byteTotali, cammino.m_secondiTotali));
        if (cammino.m_connessionePersa) {
            vista.log(QStringLiteral("Connessione con il server persa: il caricamento si interrompe.") + THIS_FILE::kACapo);
            // The current line is already counted, and in nonFatte if it failed. Moving past it
            // keeps the loop below from adding it a second time.
            ++k;
            break;
        }
        if (vista.fermare()) {
            ++k;
            break;
        }
    }
    // Reaching the end of the list is not enough: if the connection drops on the fifth of five
    // lines, k is 5 as well. Failed lines do not prevent completion.
    if (k >= totale && !vista.fermare() && !cammino.m_connessionePersa) {
        vista.marca(totale - 1, QLatin1Char('>'));
        esito.righe[totale - 1][0] = QLatin1Char('>');
        vista.contatore(QStringLiteral("%1/%2").arg(totale).arg(totale));
        vista.stato(QStringLiteral("UPLOAD COMPLETATO"));
        esito.completato = true;
    }
    // With 10 lines and a stop during the fourth, k is 4 here and the lines at indexes 4 to 9 join
    // the pending ones.
    for (int i = k; i < totale; ++i)
        nonFatte << LeggiRigaUpload(esito.righe[i]);
    // Reached on every path once connected. The earlier returns, for an empty list or a failed
    // connection, do not rebuild the list.
    RicalcolaDopoUpload(cartellaSito, nonFatte, cammino.m_inviati);
    return esito;
}

} // namespace qvr::sito
