#pragma once
// The commands of the documents library without their windows: adding a file with its
// digest and the duplicate test, changing a document's properties (and storing its content
// again when compression is turned on or off), extracting into the private temporary folder,
// the source folder or a chosen one, opening, synchronising with the source file, editing in
// the associated program, printing, sending, reordering and removing.
//
// Everything runs on the open league inside the caller's transaction level (the documents
// window's). Questions and messages go through the league's ui service; the desktop is
// reached through ServiziDocumenti, which tests replace. Content stored again is always
// compressed by the method of the document's own code, so code and content agree whatever
// the documents setting says now.
#include "db/records/cDocumento.h"
#include "docs/CartellaTemporanea.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace qvr {

class LeagueDb;
struct Opzioni;

namespace documenti {

// What the library asks of the desktop; the defaults are the real ones (ShellDocumenti.h).
struct ServiziDocumenti
{
    // Opens a file with its handler; false when nothing could open it.
    std::function<bool(const QString &file)> apri;
    // The associated program's command for a file; nullopt when there is none.
    std::function<std::optional<QStringList>(const QString &file)> programmaAssociato;
    // Runs a command and waits for it; false when it could not start.
    std::function<bool(const QStringList &comando, const QString &cartella)> eseguiEAttendi;
    // Prints a file; false when no printing is possible.
    std::function<bool(const QString &file)> stampa;
    // The mail composer with one attachment (empty: sending is not available).
    std::function<void(const QStringList &allegati, const QString &oggetto, const QString &testo)> inviaEmail;

    static ServiziDocumenti desktop();
};

// What the properties dialog gives back.
struct ProprietaDocumento
{
    qint32 IDCategoria = 0;
    QString Descrizione;  // as typed, with real line breaks
    QString InseritoDa;
    bool Comprimi = false;
    bool Sincronizza = false;
    bool Esporta = true;
    bool PubblicaSito = false;
};

// The three flags the grid's check boxes store at once.
enum class Flag { Sincronizza, Esporta, PubblicaSito };

class LibreriaDocumenti
{
public:
    // `cartellaProgramma`: where the program's own 7za may lie.
    LibreriaDocumenti(LeagueDb &db, const Opzioni &opzioni, const QString &cartellaProgramma,
                      CartellaTemporanea &temporanea, ServiziDocumenti servizi = ServiziDocumenti::desktop());

    CartellaTemporanea &temporanea() { return m_temporanea; }

    // The document of that ID, read (content left in the file); nullopt when it is gone.
    std::optional<cDocumento> Leggi(qint32 id);

    // --------------------------------------------------------------- add and properties
    // The digest of a file about to be added; nullopt, after the message, when the file
    // cannot be read or the league holds the same bytes already.
    std::optional<QString> DigestNuovo(const QString &percorso);
    // The code a new document is stored by: the documents setting when `comprimi` and the
    // setting names a method, else 0.
    quint8 CodiceNuovo(bool comprimi) const;
    // Stores the file as a new document (Ordine 0, no team) with the two icon files; the new
    // ID, or nullopt when the store failed (reported).
    std::optional<qint32> Aggiungi(const QString &percorso, const QString &digest, const ProprietaDocumento &p,
                                   const QString &iconaGrande = {}, const QString &iconaPiccola = {});
    // Writes the dialog's fields; turning compression on or off stores the content again.
    bool AggiornaProprieta(qint32 id, const ProprietaDocumento &p);
    // Stores one check box of the grid; the content is left alone.
    bool ImpostaFlag(qint32 id, Flag flag, bool valore);

    // --------------------------------------------------------------- open and extract
    // Writes the document into the temporary folder, replacing an earlier copy (the retry
    // box when that copy cannot be deleted); the copy's path, or nullopt when the user gave
    // up or the extraction failed.
    std::optional<QString> EstraiTemporanea(cDocumento &documento);
    // The menu's three ways out. `soloEstrai`: the file written is not opened.
    void ApriTemporanea(std::optional<qint32> id, bool soloEstrai);
    // Into the source folder the league names, only once the user has said so: a question
    // names the file before it is written there (and says first when the document is a
    // program); a source folder that is hidden, or holds the file hidden, is treated as not
    // available, so the user chooses where the file goes. Nothing is written elsewhere than
    // there, the folder the user chose, or the private temporary folder.
    void ApriOriginale(std::optional<qint32> id, bool soloEstrai);
    void SalvaAltrove(std::optional<qint32> id);

    // --------------------------------------------------------------- synchronisation
    // Synchronises one document with its source file; true when the stored rows changed (the
    // list is to be refilled).
    bool SincronizzaSelezionato(std::optional<qint32> id, bool soloEstrai = true);
    // Synchronises every listed document marked Sincronizza, one after the other.
    bool SincronizzaTutti(const QList<qint32> &elencati);

    // --------------------------------------------------------------- the other commands
    // Edits a temporary copy in the associated program and stores it back when it changed;
    // true when it was stored.
    bool Modifica(std::optional<qint32> id);
    void Stampa(std::optional<qint32> id);
    void Invia(std::optional<qint32> id);
    // Numbers the listed documents 1 to n and swaps row `riga` (1-based) with the one above
    // (`su`) or below; the row where the document now stands, or nullopt when nothing moved.
    std::optional<int> Sposta(const QList<qint32> &elencati, int riga, bool su);
    // Asks, then deletes; true when the document was deleted.
    bool Rimuovi(std::optional<qint32> id);

private:
    // Deletes a file, offering Retry while it cannot; false when the user gives up.
    bool eliminaConRiprova(const QString &file, const QString &testo);
    // Writes the document into `cartella` under `nome`; the path written, or nullopt.
    std::optional<QString> estrai(cDocumento &documento, const QString &cartella, const QString &nome,
                                  bool sovrascrivi);
    // Opens a written file, asking first when it would run code.
    void apri(const QString &file);
    // Opens a file whose content the user has already agreed to open.
    void apriConfermato(const QString &file);
    // True unless `file` would run code and the user says No; the question names `mostrato`
    // (the file itself when empty).
    bool confermaProgramma(const QString &file, const QString &mostrato = {});
    // ApriOriginale; `cartellaConfermata`: the user has just agreed to write into the source
    // folder (the synchronisation asked, naming it).
    void apriOriginale(std::optional<qint32> id, bool soloEstrai, bool cartellaConfermata);
    // The save dialog; the chosen file, or nullopt when cancelled.
    std::optional<QString> sceltaSalvataggio(const QString &proposta);
    QString cartellaDocumentiUtente() const;
    // Stores the file as the document's new content, compressed by the document's own code.
    bool memorizzaContenuto(const cDocumento &documento, const QString &file);
    // The prologue of the commands on a temporary copy: `senzaSelezione` said when no document
    // is selected, then, busy, the record read and extracted; `usa` gets both. False when any
    // step failed (each says why itself).
    bool conCopiaTemporanea(std::optional<qint32> id, const QString &senzaSelezione,
                            const std::function<void(cDocumento &, const QString &)> &usa);

    LeagueDb &m_db;
    const Opzioni &m_opzioni;
    QString m_cartellaProgramma;
    CartellaTemporanea &m_temporanea;
    ServiziDocumenti m_servizi;
};

// The data and time of a file's last change, or now when it has none.
QDateTime DataFile(const QString &percorso);

} // namespace documenti
} // namespace qvr
