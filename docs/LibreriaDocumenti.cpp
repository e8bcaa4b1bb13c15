/*
 * Moves documents between the league's database and files on disk, and keeps the two in step.
 * Commands that change a record read it with Leggi, alter that copy and write it back, with a
 * compressor built for the call. Extraction ends in estrai: commands that need a passing copy
 * reach it through conCopiaTemporanea and EstraiTemporanea, those that work on the original folder
 * through apriOriginale or SincronizzaSelezionato. Opening, printing and running programs go
 * through the functions in ServiziDocumenti, and questions to the user through the league's ui
 * object.
 */
#include "docs/LibreriaDocumenti.h"

#include "common/Compression.h"
#include "common/MouseInAttesa.h"
#include "common/RuntimeError.h"
#include "common/TextHelpers.h"
#include "common/settings/CartellaDati.h"
#include "common/settings/Opzioni.h"
#include "db/core/LeagueDb.h"
#include "db/documents/DocumentLists.h"
#include "db/documents/Documents.h"
#include "docs/Digest.h"
#include "docs/ShellDocumenti.h"
#include "platform/dao/Dao.h"
#include "platform/shell/ShellLink.h"
#include "platform/ui/Ui.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <limits>

namespace qvr::documenti {

namespace {
namespace THIS_FILE {

const QString kSalvaTitolo = QStringLiteral("Salva documento");
const QString kFiltro = QStringLiteral("Tutti i file (*)");
const QString kSelezionaAprire = QStringLiteral("Seleziona prima un documento da aprire.");
// The three retry questions differ in which file is blocked; eliminaConRiprova adds the path below
// the text.
const QString kRiprovaTemporanea = QStringLiteral(
    "Non è stato possibile sovrascrivere il file nella cartella temporanea, è probabile che sia bloccato da un "
    "altro programma. Riprovare?");
const QString kRiprovaOriginale = QStringLiteral(
    "Non è stato possibile sovrascrivere il file originale, è probabile che sia bloccato da un altro programma. "
    "Riprovare?");
const QString kRiprovaFile = QStringLiteral(
    "Non è stato possibile sovrascrivere il file, è probabile che sia bloccato da un altro programma. Riprovare?");
const QString kGiaPresente = QStringLiteral("Il file è già presente. Sovrascrivere?");

// A compressor whose documents method is a given code, so that content stored again is
// compressed by the method its stored code names, not by whatever the setting says now.
struct CompressioneDelCodice
{
    CompressioneDelCodice(const Opzioni &opzioni, quint8 codice, const QString &dati, const QString &cartellaProgramma)
        : copia(opzioni)
        , compressione(dati, cartellaProgramma, copia)
    {
        copia.CompDoc = qint16(codice);
    }
    // Must stay declared before `compressione`: members are initialised in declaration order, and
    // the compressor is constructed from this copy. Working on a copy also leaves the program's
    // own setting untouched.
    Opzioni copia;
    Compressione compressione;
};

// Codes 10 to 29 inclusive name a compression method for documents; with any other setting, such
// as 0, 9 or 30, content is stored uncompressed.
bool comprimibile(int codice)
{
    return codice >= 10 && codice <= 29;
}

// A description as typed (a text box may give bare line feeds) in the stored form, whose line
// breaks are CR LF pairs turned into markers.
QString descrizioneMemorizzata(const QString &testo)
{
    QString t = testo;
    // Existing pairs are reduced to bare line feeds first, or the next step would turn CR LF into
    // CR CR LF. "a\r\nb\nc" becomes "a\nb\nc" and then "a\r\nb\r\nc".
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(u'\n', QStringLiteral("\r\n"));
    return CodificaACapo(t);
}

// The full path after a question's text, so the user sees which file it is about.
QString conPercorso(const QString &testo, const QString &file)
{
    return testo + QStringLiteral("\n\n") + QDir::toNativeSeparators(file);
}

// Where the league says a document comes from, fit to be written into without the user
// choosing it: a folder that exists, and neither it nor the file hidden (a dot folder holds
// settings and programs that start by themselves, a dot file is a program's settings).
bool CartellaOriginaleUsabile(const QString &cartella, const QString &nome)
{
    if (cartella.isEmpty() || nome.isEmpty() || !QFileInfo(cartella).isDir())
        return false;
    // cleanPath removes "." and ".." parts before the test, so they are not mistaken for hidden
    // folders: "/home/u/doc/../a.pdf" is tested as "/home/u/a.pdf" and accepted, while
    // "/home/u/.config/a.pdf" is refused.
    const QString percorso = QDir::cleanPath(QFileInfo(QDir(cartella).filePath(nome)).absoluteFilePath());
    for (const QString &parte : percorso.split(u'/', Qt::SkipEmptyParts)) {
        if (parte.startsWith(u'.'))
            return false;
    }
    return true;
}

} // namespace THIS_FILE
} // namespace

// The sending function inviaEmail is not set here, so a caller that wants to send must fill it in.
// The commands test each function before calling it, so one may be left empty.
ServiziDocumenti ServiziDocumenti::desktop()
{
    ServiziDocumenti s;
    s.apri = ApriConDesktop;
    s.programmaAssociato = ProgrammaAssociato;
    s.eseguiEAttendi = EseguiEAttendi;
    s.stampa = StampaFile;
    return s;
}

// A file that is missing or has no readable date gets the current time, so the result is a valid
// date that can be stored and compared.
QDateTime DataFile(const QString &percorso)
{
    const QDateTime data = QFileInfo(percorso).lastModified();
    return data.isValid() ? data : QDateTime::currentDateTime();
}

LibreriaDocumenti::LibreriaDocumenti(LeagueDb &db, const Opzioni &opzioni, const QString &cartellaProgramma,
                                     CartellaTemporanea &temporanea, ServiziDocumenti servizi)
    : m_db(db)
    , m_opzioni(opzioni)
    , m_cartellaProgramma(cartellaProgramma)
    , m_temporanea(temporanea)
    , m_servizi(std::move(servizi))
{
}

// Reads the properties without extracting the content, which is why the compressor can carry code
// 0. A failed read and a missing row both give nullopt, and callers treat them alike.
std::optional<cDocumento> LibreriaDocumenti::Leggi(qint32 id)
{
    cDocumento d;
    d.ID = id;
    d.MD5 = QStringLiteral("\x01");  // a marker no row holds: tells a missing row apart
    const THIS_FILE::CompressioneDelCodice c(m_opzioni, 0, m_db.cartellaDati().percorso(), m_cartellaProgramma);
    if (!LeggiDocumento(m_db, c.compressione, d) || d.MD5 == QStringLiteral("\x01"))
        return std::nullopt;
    return d;
}

// ------------------------------------------------------------------------ add, properties

std::optional<QString> LibreriaDocumenti::DigestNuovo(const QString &percorso)
{
    // Each way of returning nullopt has already been reported to the user (unreadable file,
    // database error, identical document present), so the caller has only to stop. The digest
    // returned is the one to hand to Aggiungi.
    const std::optional<QString> digest = DigestFile(percorso);
    if (!digest) {
        m_db.ui().exclamation(THIS_FILE::conPercorso(QStringLiteral("Impossibile leggere il file da aggiungere."), percorso));
        return std::nullopt;
    }
    bool presente = false;
    try {
        presente = EsisteDocumentoMD5(m_db, *digest);
    } catch (const dao::DaoError &e) {
        m_db.GestisciErroreDB(e, QStringLiteral("DigestNuovo"));
        return std::nullopt;
    }
    if (presente) {
        m_db.ui().message({QStringLiteral("Il documento è già presente, identico, nella Lega."), ui::appTitle(),
                           ui::Buttons::Ok, ui::Icon::Information});
        return std::nullopt;
    }
    return digest;
}

// With the setting at 15, a request to compress gives 15; with the setting at 5, or without the
// request, it gives 0, the code of uncompressed content.
quint8 LibreriaDocumenti::CodiceNuovo(bool comprimi) const
{
    return comprimi && THIS_FILE::comprimibile(m_opzioni.CompDoc) ? quint8(m_opzioni.CompDoc) : quint8(0);
}

// `digest` is stored as given and not computed again, so it must belong to this very file, as
// DigestNuovo returns it. The folder and the bare name are stored apart; apriOriginale and
// SincronizzaSelezionato join them again to find the source file.
std::optional<qint32> LibreriaDocumenti::Aggiungi(const QString &percorso, const QString &digest,
                                                  const ProprietaDocumento &p, const QString &iconaGrande,
                                                  const QString &iconaPiccola)
{
    const QString file = percorso.trimmed();
    const QFileInfo info(file);
    cDocumento d;
    d.Compressione = CodiceNuovo(p.Comprimi);
    d.Descrizione = THIS_FILE::descrizioneMemorizzata(p.Descrizione);
    // The field holds 32 bits, so the size is capped: a file of 3221225472 bytes is recorded as
    // 2147483647 rather than as a negative number.
    d.Dimensione = qint32(qMin<qint64>(info.size(), std::numeric_limits<qint32>::max()));
    d.IDCategoria = p.IDCategoria;
    d.InseritoDa = p.InseritoDa;
    d.MD5 = digest;
    d.nomefile = info.fileName();
    d.PercorsoOriginale = QDir::toNativeSeparators(info.absolutePath());
    d.Sincronizza = p.Sincronizza;
    d.Esporta = p.Esporta;
    d.PubblicaSito = p.PubblicaSito;
    d.UltimoAggiornamento = DataFile(file);
    const THIS_FILE::CompressioneDelCodice c(m_opzioni, d.Compressione, m_db.cartellaDati().percorso(), m_cartellaProgramma);
    // An empty icon path means that no icon was given, which AggiungiDocumento receives as
    // nullopt.
    const auto icona = [](const QString &f) { return f.isEmpty() ? std::nullopt : std::optional<QString>(f); };
    if (!AggiungiDocumento(m_db, c.compressione, d, file, icona(iconaGrande), icona(iconaPiccola)))
        return std::nullopt;
    return d.ID;
}

// Works in up to three steps: the properties are written with the old compression code, the
// content is converted if the choice changed, and the new code is written last. When the
// conversion throws, this method returns false without having written the new code, but the
// properties of the first step have already been passed to the database.
bool LibreriaDocumenti::AggiornaProprieta(qint32 id, const ProprietaDocumento &p)
{
    std::optional<cDocumento> d = Leggi(id);
    if (!d)
        return false;
    d->Descrizione = THIS_FILE::descrizioneMemorizzata(p.Descrizione);
    d->IDCategoria = p.IDCategoria;
    d->InseritoDa = p.InseritoDa;
    d->Sincronizza = p.Sincronizza;
    d->Esporta = p.Esporta;
    d->PubblicaSito = p.PubblicaSito;
    const THIS_FILE::CompressioneDelCodice attuale(m_opzioni, quint8(m_opzioni.CompDoc), m_db.cartellaDati().percorso(),
                                        m_cartellaProgramma);
    if (!AggiornaDocumento(m_db, attuale.compressione, *d))
        return false;
    const quint8 vecchio = d->Compressione;
    quint8 nuovo = vecchio;
    try {
        // Conversion happens only between compressed and uncompressed. A document stored with code
        // 12 keeps it when Comprimi is set, even if the setting is now 20; and with a setting
        // outside 10 to 29 an uncompressed document stays as it is and the answer is still true.
        if (p.Comprimi && vecchio == 0) {
            if (THIS_FILE::comprimibile(m_opzioni.CompDoc)) {
                AggiornaOggettoDocumentoCompresso(m_db, attuale.compressione, id);
                nuovo = quint8(m_opzioni.CompDoc);
            }
        } else if (!p.Comprimi && vecchio != 0) {
            AggiornaOggettoDocumento(m_db, attuale.compressione, id);
            nuovo = 0;
        }
    } catch (const dao::DaoError &e) {
        m_db.GestisciErroreDB(e, QStringLiteral("AggiornaProprieta"));
        return false;
    } catch (const RuntimeError &e) {
        m_db.GestisciErroreDB(e.number(), e.description(), QStringLiteral("AggiornaProprieta"), 0);
        return false;
    }
    if (nuovo == vecchio)
        return true;
    d->Compressione = nuovo;
    return AggiornaDocumento(m_db, attuale.compressione, *d);
}

// The nested conditional selects the field itself, not its value, so the assignment changes one
// flag of the record. Any flag other than Sincronizza and Esporta ends at PubblicaSito. The whole
// record is then written back, the other fields as just read.
bool LibreriaDocumenti::ImpostaFlag(qint32 id, Flag flag, bool valore)
{
    const MouseInAttesa attesa(m_db.ui());
    std::optional<cDocumento> d = Leggi(id);
    if (!d)
        return false;
    (flag == Flag::Sincronizza ? d->Sincronizza : flag == Flag::Esporta ? d->Esporta : d->PubblicaSito) = valore;
    const THIS_FILE::CompressioneDelCodice c(m_opzioni, d->Compressione, m_db.cartellaDati().percorso(), m_cartellaProgramma);
    return AggiornaDocumento(m_db, c.compressione, *d);
}

// ------------------------------------------------------------------------ extraction

bool LibreriaDocumenti::eliminaConRiprova(const QString &file, const QString &testo)
{
    // exists() follows links and is false for a link whose target is gone, hence the second test;
    // removing a link leaves its target alone. The condition is checked again after each Retry, so
    // a file that has gone away meanwhile counts as success, as does one that was never there.
    while (QFileInfo(file).exists() || QFileInfo(file).isSymLink()) {
        if (QFile::remove(file))
            return true;
        const ui::Answer risposta = m_db.ui().message(
            {THIS_FILE::conPercorso(testo, file), ui::appTitle(), ui::Buttons::RetryCancel, ui::Icon::Exclamation});
        if (risposta != ui::Answer::Retry)
            return false;
    }
    return true;
}

// `documento` should come from Leggi, because its Compressione decides how the stored content is
// unpacked. The name is made bare again here, so whatever the caller passes, the destination lies
// directly in `cartella`.
std::optional<QString> LibreriaDocumenti::estrai(cDocumento &documento, const QString &cartella, const QString &nome,
                                                 bool sovrascrivi)
{
    const std::optional<QString> bare = NomeNudo(nome);
    if (!bare)
        return std::nullopt;
    Estrazione e;
    e.cartella = cartella;
    e.nome = *bare;
    e.sovrascrivi = sovrascrivi;
    const THIS_FILE::CompressioneDelCodice c(m_opzioni, documento.Compressione, m_db.cartellaDati().percorso(),
                                  m_cartellaProgramma);
    const QString destinazione = QDir(cartella).filePath(*bare);
    if (!LeggiDocumento(m_db, c.compressione, documento, e))
        return std::nullopt;
    // A successful read of the record is not enough: the path is returned only when a regular file
    // really stands there, since callers open it or change its permissions.
    if (!QFileInfo(destinazione).isFile())
        return std::nullopt;
    return destinazione;
}

// The name goes through NomeNudo both in percorsoPer and in estrai, so the path cleared beforehand
// is the one then written. A leftover copy held by another program leads to the retry question,
// and Cancel there ends the command with nullopt.
std::optional<QString> LibreriaDocumenti::EstraiTemporanea(cDocumento &documento)
{
    const std::optional<QString> copia = m_temporanea.percorsoPer(documento.nomefile);
    if (!copia)
        return std::nullopt;
    if (!eliminaConRiprova(*copia, THIS_FILE::kRiprovaTemporanea))
        return std::nullopt;
    const std::optional<QString> scritto = estrai(documento, QFileInfo(*copia).absolutePath(), documento.nomefile, true);
    if (scritto)
        RendiPrivato(*scritto);
    return scritto;
}

// A file that is not a program passes without a question. `mostrato` replaces the path in the
// question when the file tested is a stand-by copy: apriOriginale tests the temporary copy but
// shows the original path.
bool LibreriaDocumenti::confermaProgramma(const QString &file, const QString &mostrato)
{
    if (!EUnProgramma(file))
        return true;
    return m_db.ui().askYesNo(THIS_FILE::conPercorso(QStringLiteral("Il documento è un programma: aprirlo comunque?"),
                                          mostrato.isEmpty() ? file : mostrato),
                              ui::appTitle(), 2);
}

void LibreriaDocumenti::apri(const QString &file)
{
    if (confermaProgramma(file))
        apriConfermato(file);
}

// Opens without asking about programs, so the caller must have called confermaProgramma first. An
// unset opening function and a failed opening give the same message.
void LibreriaDocumenti::apriConfermato(const QString &file)
{
    if (!m_servizi.apri || !m_servizi.apri(file))
        m_db.ui().exclamation(QStringLiteral(
            "Impossibile aprire il documento, non esiste alcuna applicazione associata a questo tipo di file."));
}

QString LibreriaDocumenti::cartellaDocumentiUtente() const
{
    QString cartella;
    if (!cShellLink().GetSystemFolderPath(0, cShellLink::Documenti, cartella))
        cartella = QDir::homePath();
    return cartella;
}

std::optional<QString> LibreriaDocumenti::sceltaSalvataggio(const QString &proposta)
{
    const QString scelto = m_db.ui().chooseSaveFile(THIS_FILE::kSalvaTitolo, proposta, THIS_FILE::kFiltro);
    // Closing the dialog gives an empty path, which becomes nullopt; callers take it as a
    // cancelled command.
    if (scelto.trimmed().isEmpty())
        return std::nullopt;
    return scelto;
}

// Shared course of opening, editing, printing and sending: check the selection, read the record,
// extract the copy, then run `usa` on both. True means that `usa` was run, not that it succeeded.
// The copy is not removed here: `usa` decides, and one left behind is deleted by the next
// extraction of the same name. The wait cursor lasts until `usa` returns.
bool LibreriaDocumenti::conCopiaTemporanea(std::optional<qint32> id, const QString &senzaSelezione,
                                           const std::function<void(cDocumento &, const QString &)> &usa)
{
    if (!id) {
        m_db.ui().information(senzaSelezione);
        return false;
    }
    const MouseInAttesa attesa(m_db.ui());
    std::optional<cDocumento> d = Leggi(*id);
    if (!d)
        return false;
    const std::optional<QString> copia = EstraiTemporanea(*d);
    if (!copia)
        return false;
    usa(*d, *copia);
    return true;
}

void LibreriaDocumenti::ApriTemporanea(std::optional<qint32> id, bool soloEstrai)
{
    conCopiaTemporanea(id, THIS_FILE::kSelezionaAprire, [&](cDocumento &, const QString &copia) {
        if (!soloEstrai)
            apri(copia);
    });
}

void LibreriaDocumenti::ApriOriginale(std::optional<qint32> id, bool soloEstrai)
{
    apriOriginale(id, soloEstrai, false);
}

// Writes the document to its original folder when that is usable, otherwise to a place the user
// picks, and opens it unless `soloEstrai` is set. `cartellaConfermata` says that the user has
// already agreed to write there, so the question is not put twice.
void LibreriaDocumenti::apriOriginale(std::optional<qint32> id, bool soloEstrai, bool cartellaConfermata)
{
    if (!id) {
        m_db.ui().information(THIS_FILE::kSelezionaAprire);
        return;
    }
    const MouseInAttesa attesa(m_db.ui());
    std::optional<cDocumento> d = Leggi(*id);
    if (!d)
        return;
    // Outside Windows this call changes nothing, so a stored path with backslashes normally fails
    // the folder test below and the user is asked for another folder.
    const QString cartella = QDir::fromNativeSeparators(d->PercorsoOriginale);
    const std::optional<QString> nome = NomeNudo(d->nomefile);
    if (!nome)
        return;
    const QString sorgente = QDir(cartella).filePath(*nome);
    // The source folder is the league's word, and a league may come from someone else: a copy
    // in the private folder shows what the document is, and the user answers before anything
    // is written where the league says.
    if (!soloEstrai) {
        const std::optional<QString> copia = EstraiTemporanea(*d);
        if (!copia || !confermaProgramma(*copia, sorgente))
            return;
    }
    // Opens through apriConfermato because the question about programs was already put on the
    // temporary copy above; going through apri would ask it again. A nullopt, from a failed or
    // declined extraction, opens nothing.
    const auto apriSeServe = [&](const std::optional<QString> &scritto) {
        if (scritto && !soloEstrai)
            apriConfermato(*scritto);
    };
    if (THIS_FILE::CartellaOriginaleUsabile(cartella, *nome)) {
        if (!QFileInfo(sorgente).exists()) {
            if (!cartellaConfermata
                && !m_db.ui().askYesNo(THIS_FILE::conPercorso(
                    QStringLiteral("Il documento verrà scritto nella sua cartella originale. Proseguire?"), sorgente)))
                return;
            apriSeServe(estrai(*d, cartella, *nome, false));
            return;
        }
        const ui::Answer risposta = m_db.ui().message(
            {THIS_FILE::conPercorso(QStringLiteral("Il file è già presente nella cartella originale (") + d->PercorsoOriginale +
                             QStringLiteral("). Sovrascriverlo con la copia nell'archivio?"),
                         sorgente),
             ui::appTitle(), ui::Buttons::YesNoCancel, ui::Icon::Question});
        // Yes replaces the original, No saves under a path the user chooses, starting from the
        // original one, and Cancel does nothing. On Yes the old file is deleted first, so the
        // extraction finds the place free and a locked file is met by the retry question.
        if (risposta == ui::Answer::Yes) {
            if (!eliminaConRiprova(sorgente, THIS_FILE::kRiprovaOriginale))
                return;
            apriSeServe(estrai(*d, cartella, *nome, false));
        } else if (risposta == ui::Answer::No) {
            const std::optional<QString> scelto = sceltaSalvataggio(sorgente);
            if (!scelto)
                return;
            const std::optional<QString> scritto =
                estrai(*d, QFileInfo(*scelto).absolutePath(), QFileInfo(*scelto).fileName(), false);
            if (scritto) {
                apriSeServe(scritto);
            } else if (!soloEstrai && QFileInfo(*scelto).isFile()) {
                // Answered No to the overwrite question, the file already there is opened: it is
                // not the document, so it is looked at on its own.
                apri(*scelto);
            }
        }
        return;
    }
    if (!m_db.ui().askYesNo(
            QStringLiteral("La cartella originale del documento non è disponibile. Salvare in un'altra cartella?")))
        return;
    const std::optional<QString> scelto = sceltaSalvataggio(cartellaDocumentiUtente());
    if (!scelto)
        return;
    // The overwrite question and the deletion come before the extraction, which then runs with
    // `sovrascrivi` false on a free path.
    if (QFileInfo(*scelto).exists()) {
        if (!m_db.ui().askYesNo(THIS_FILE::conPercorso(THIS_FILE::kGiaPresente, *scelto)))
            return;
        if (!eliminaConRiprova(*scelto, THIS_FILE::kRiprovaOriginale))
            return;
    }
    apriSeServe(estrai(*d, QFileInfo(*scelto).absolutePath(), QFileInfo(*scelto).fileName(), false));
}

void LibreriaDocumenti::SalvaAltrove(std::optional<qint32> id)
{
    if (!id)
        return;
    const MouseInAttesa attesa(m_db.ui());
    std::optional<cDocumento> d = Leggi(*id);
    if (!d)
        return;
    // A stored name that names no file leaves the proposal at the folder alone, and the user types
    // the name. Unlike apriOriginale, the stored folder serves only as a starting point for the
    // dialog, so it is not tested.
    const std::optional<QString> nome = NomeNudo(d->nomefile);
    const QString cartella = QDir::fromNativeSeparators(d->PercorsoOriginale);
    const std::optional<QString> scelto = sceltaSalvataggio(QDir(cartella).filePath(nome.value_or(QString())));
    if (!scelto)
        return;
    estrai(*d, QFileInfo(*scelto).absolutePath(), QFileInfo(*scelto).fileName(), false);
}

// ------------------------------------------------------------------------ synchronisation

bool LibreriaDocumenti::memorizzaContenuto(const cDocumento &documento, const QString &file)
{
    // The compressor follows the code in the record, which is written in the same call, so the
    // stored code keeps describing the stored content.
    const THIS_FILE::CompressioneDelCodice c(m_opzioni, documento.Compressione, m_db.cartellaDati().percorso(),
                                  m_cartellaProgramma);
    return AggiornaDocumento(m_db, c.compressione, documento, file);
}

// Brings the archived document and its original file into agreement, asking before either is
// replaced. True is returned after the archive is updated from the local file or after extraction
// to a newly chosen folder; identical copies, refusals and an update of the local file give false.
bool LibreriaDocumenti::SincronizzaSelezionato(std::optional<qint32> id, bool soloEstrai)
{
    if (!id)
        return false;
    const MouseInAttesa attesa(m_db.ui());
    std::optional<cDocumento> d = Leggi(*id);
    if (!d)
        return false;
    const QString cartella = QDir::fromNativeSeparators(d->PercorsoOriginale);
    // A document without a usable name passes an empty one, which the test refuses, so it also
    // takes this branch and gets its name from the user.
    if (!THIS_FILE::CartellaOriginaleUsabile(cartella, NomeNudo(d->nomefile).value_or(QString()))) {
        if (!m_db.ui().askYesNo(
                QStringLiteral("La cartella originale del documento non esiste. Estrarlo in una nuova cartella?")))
            return false;
        const std::optional<QString> scelto =
            sceltaSalvataggio(QDir(cartellaDocumentiUtente()).filePath(NomeNudo(d->nomefile).value_or(QString())));
        if (!scelto)
            return false;
        if (QFileInfo(*scelto).exists()) {
            if (!m_db.ui().askYesNo(THIS_FILE::conPercorso(THIS_FILE::kGiaPresente, *scelto)))
                return false;
            if (!eliminaConRiprova(*scelto, THIS_FILE::kRiprovaFile))
                return false;
        }
        const QFileInfo info(*scelto);
        if (!estrai(*d, info.absolutePath(), info.fileName(), true))
            return false;
        // Yes ties the document to the file just written: folder and name are replaced by the
        // chosen ones, so the next synchronisation compares with that file. On No the record keeps
        // its old folder and name.
        if (m_db.ui().askYesNo(QStringLiteral("Mantenere sincronizzato il documento?"))) {
            d->PercorsoOriginale = QDir::toNativeSeparators(info.absolutePath());
            d->nomefile = info.fileName();
            d->Sincronizza = true;
            const THIS_FILE::CompressioneDelCodice c(m_opzioni, d->Compressione, m_db.cartellaDati().percorso(),
                                          m_cartellaProgramma);
            AggiornaDocumento(m_db, c.compressione, *d);
        }
        return true;
    }
    const std::optional<QString> nome = NomeNudo(d->nomefile);
    if (!nome)
        return false;
    const QString sorgente = QDir(cartella).filePath(*nome);
    // The question here already covers writing to the original folder, so apriOriginale is told
    // that it is confirmed. The archive does not change, hence false.
    if (!QFileInfo(sorgente).isFile()) {
        if (m_db.ui().askYesNo(QStringLiteral("Non esiste il file originale nella cartella ") + d->PercorsoOriginale +
                               QStringLiteral(". Estrarre il documento nella cartella?")))
            apriOriginale(id, soloEstrai, true);
        return false;
    }
    const std::optional<QString> digest = DigestFile(sorgente);
    if (!digest) {
        m_db.ui().exclamation(THIS_FILE::conPercorso(QStringLiteral("Impossibile leggere il file originale."), sorgente));
        return false;
    }
    // Contents are compared before dates, so a local file that was merely touched or copied, with
    // a new date and the same bytes, causes no update.
    if (DigestUguali(*digest, d->MD5)) {
        m_db.ui().information(QStringLiteral("La copia locale e la copia archiviata del documento sono identiche."));
        return false;
    }
    // A record without a valid date counts as changed now, so a local file dated in the past is
    // taken as the older of the two.
    const QDateTime archiviato = d->UltimoAggiornamento.isValid() ? d->UltimoAggiornamento : QDateTime::currentDateTime();
    const QDateTime locale = DataFile(sorgente);
    // The difference is counted in whole seconds from the archived date to the local one. Archived
    // at 10:00:00 and local at 10:00:05 give 5, and the archive is offered the local file; 0 or
    // less goes on to the offer to replace the local file.
    if (archiviato.secsTo(locale) > 0) {
        if (!m_db.ui().askYesNo(QStringLiteral(
                "Il documento locale è più recente di quello nell'archivio. Aggiornare il file nell'archivio?")))
            return false;
        // Stored back in place: the row keeps its ID, so the links to it stay; the icons of a
        // file of the same name stay as they are.
        d->MD5 = *digest;
        d->UltimoAggiornamento = locale;
        d->Dimensione = qint32(qMin<qint64>(QFileInfo(sorgente).size(), std::numeric_limits<qint32>::max()));
        memorizzaContenuto(*d, sorgente);
        return true;
    }
    if (!m_db.ui().askYesNo(THIS_FILE::conPercorso(
            QStringLiteral("Il documento nell'archivio è più recente di quello locale. Aggiornare il file locale?"),
            sorgente)))
        return false;
    if (!eliminaConRiprova(sorgente, THIS_FILE::kRiprovaOriginale))
        return false;
    estrai(*d, cartella, *nome, true);
    return false;
}

bool LibreriaDocumenti::SincronizzaTutti(const QList<qint32> &elencati)
{
    const MouseInAttesa attesa(m_db.ui());
    bool cambiati = false;
    for (qint32 id : elencati) {
        const std::optional<cDocumento> d = Leggi(id);
        // The call stands to the left of ||, so it runs for each document marked for
        // synchronisation; with the operands swapped, the first change would stop the remaining
        // documents from being handled. Passing true extracts without opening anything.
        if (d && d->Sincronizza)
            cambiati = SincronizzaSelezionato(id, true) || cambiati;
    }
    return cambiati;
}

// ------------------------------------------------------------------------ edit, print, send

bool LibreriaDocumenti::Modifica(std::optional<qint32> id)
{
    bool memorizzato = false;
    conCopiaTemporanea(id, THIS_FILE::kSelezionaAprire, [&](cDocumento &d, const QString &copia) {
        // The program is looked up before anything is started, because it has to be run directly
        // and waited for: the copy can be compared only once the person has finished with it.
        const std::optional<QStringList> programma =
            m_servizi.programmaAssociato ? m_servizi.programmaAssociato(copia) : std::nullopt;
        if (!programma) {
            m_db.ui().exclamation(QStringLiteral("Impossibile aprire, non c'è nessuna applicazione associata a questo file."));
            return;
        }
        if (confermaProgramma(copia)) {
            bool avviato = false;
            {
                // The person works in the other program meanwhile.
                MouseNormaleDurante modifica(m_db.ui());
                // The inner block ends as soon as the program has returned, so the wait cursor is
                // back while the digest is computed and the content stored. An unset function
                // counts as a failed start.
                avviato = m_servizi.eseguiEAttendi && m_servizi.eseguiEAttendi(*programma, m_temporanea.percorso());
            }
            if (!avviato) {
                m_db.ui().exclamation(
                    QStringLiteral("Impossibile aprire, non c'è nessuna applicazione associata a questo file."));
            } else if (const std::optional<QString> digest = DigestFile(copia);
                       digest && digest->compare(d.MD5, Qt::CaseInsensitive) != 0
                       && m_db.ui().askYesNo(QStringLiteral("Il documento è stato modificato. Aggiornarlo nell'archivio?"))) {
                // The record is read again because the editing may have taken long: changes made
                // to its other fields meanwhile are kept, and only digest, size and date are
                // replaced. If the document was deleted in the meantime, nothing is stored.
                if (std::optional<cDocumento> attuale = Leggi(*id)) {
                    attuale->MD5 = *digest;
                    attuale->Dimensione = qint32(qMin<qint64>(QFileInfo(copia).size(), std::numeric_limits<qint32>::max()));
                    attuale->UltimoAggiornamento = DataFile(copia);
                    memorizzato = memorizzaContenuto(*attuale, copia);
                }
            }
        }
        QFile::remove(copia);
    });
    return memorizzato;
}

void LibreriaDocumenti::Stampa(std::optional<qint32> id)
{
    conCopiaTemporanea(id, QStringLiteral("Seleziona prima un documento da stampare."),
                       [&](cDocumento &, const QString &copia) {
                           // The copy is left in place, since the printing program may still be
                           // reading it after the call returns.
                           if (!m_servizi.stampa || !m_servizi.stampa(copia))
                               m_db.ui().exclamation(QStringLiteral("Impossibile stampare, non c'è nessuna applicazione "
                                                                    "per la stampa associata a questo file."));
                       });
}

void LibreriaDocumenti::Invia(std::optional<qint32> id)
{
    conCopiaTemporanea(id, QStringLiteral("Seleziona prima un documento da inviare."),
                       [&](cDocumento &d, const QString &copia) {
                           // The subject has to be a single line: the stored markers are decoded
                           // to line breaks and each break becomes one space, so "Rose" and
                           // "finali" on two lines give "Rose finali". Pairs are replaced before
                           // bare line feeds, or the carriage returns would remain.
                           QString oggetto =
                               DecodificaACapo(d.Descrizione).replace(QStringLiteral("\r\n"), QStringLiteral(" "));
                           oggetto.replace(u'\n', u' ');
                           if (oggetto.trimmed().isEmpty())
                               oggetto = QStringLiteral("Documento");
                           if (m_servizi.inviaEmail)
                               m_servizi.inviaEmail({copia}, oggetto,
                                                    QStringLiteral("Documento inviato da ") + ui::appTitle());
                           // The copy goes as soon as inviaEmail returns, so that function must
                           // have taken over the file's content by then.
                           QFile::remove(copia);
                       });
}

// `riga` counts from 1, while the list counts from 0. The answer is the document's new row, for
// the caller to select; nullopt means that no move is possible: fewer than two documents, a row
// outside the list, the first one up or the last one down.
std::optional<int> LibreriaDocumenti::Sposta(const QList<qint32> &elencati, int riga, bool su)
{
    const MouseInAttesa attesa(m_db.ui());
    const int n = int(elencati.size());
    if (n < 2 || riga < 1 || riga > n || (su && riga < 2) || (!su && riga >= n))
        return std::nullopt;
    const THIS_FILE::CompressioneDelCodice c(m_opzioni, 0, m_db.cartellaDati().percorso(), m_cartellaProgramma);
    // Only the record is written, with no file passed, so code 0 is enough for the compressor. An
    // ID whose row cannot be read is skipped.
    const auto numera = [&](qint32 id, int ordine) {
        if (std::optional<cDocumento> d = Leggi(id)) {
            d->Ordine = qint16(ordine);
            AggiornaDocumento(m_db, c.compressione, *d);
        }
    };
    // All rows are first numbered 1 to n as listed, since stored numbers may repeat or have gaps
    // and exchanging two equal numbers would move nothing. Then the two neighbours trade places:
    // moving row 3 up gives the third document 2 and the second one 3, and returns 2.
    for (int i = 1; i <= n; ++i)
        numera(elencati[i - 1], i);
    const int altra = su ? riga - 1 : riga + 1;
    numera(elencati[riga - 1], altra);
    numera(elencati[altra - 1], riga);
    return altra;
}

bool LibreriaDocumenti::Rimuovi(std::optional<qint32> id)
{
    if (!id) {
        m_db.ui().information(QStringLiteral("Seleziona prima un documento da eliminare."));
        return false;
    }
    const MouseInAttesa attesa(m_db.ui());
    if (!m_db.ui().askYesNo(QStringLiteral("Vuoi veramente eliminare questo documento dalla Lega?")))
        return false;
    // The deletion needs no prior read: a record that carries just the ID is passed on. The answer
    // is that of EliminaDocumento, so true comes only after the user has agreed.
    cDocumento d;
    d.ID = *id;
    return EliminaDocumento(m_db, d);
}

} // namespace qvr::documenti
