#pragma once
// The last page of the update window without its widgets: the program update waiting in the
// download folder (checked against the portal's MD5 list, fetched anew, before it is armed
// for the exit or run), the grade and roster files the archive still needs and their import
// with the Serie A scores, their descriptions, and the downloaded Serie A calendar.
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace qvr {

class BarraPercentuale;
class CartellaDati;
class LeagueDb;
struct ImpostazioniDownload;
struct Opzioni;
struct ServiziImportaVoti;
namespace ui {
class Ui;
}

// The page as its logic sees it.
class VistaAggiornamenti
{
public:
    virtual ~VistaAggiornamenti() = default;
    // lblAggPrg; `armato`: the dark red bold text of an update waiting for the exit.
    virtual void testoProgramma(const QString &testo, bool armato) = 0;
    virtual void testoVoti(const QString &testo) = 0; // lblAggVoti
    // lstGio, its label, btnDesc and btnImporta together.
    virtual void mostraElenco(bool visibile) = 0;
    virtual void svuotaElenco() = 0;
    virtual void aggiungiRiga(const QString &testo) = 0; // selected
    virtual int righe() const = 0;
    virtual QString testoRiga(int riga) const = 0;
    virtual void impostaTestoRiga(int riga, const QString &testo) = 0;
    virtual bool selezionata(int riga) const = 0;
    virtual int rigaCorrente() const = 0; // -1: none
    virtual void fase(const QString &testo) = 0; // label10
    virtual void ridisegna() {}
};

// What the page reaches outside the archive.
struct ServiziAggiornamenti
{
    ui::Ui &ui;
    const Opzioni &opzioni;
    const ImpostazioniDownload &impostazioni;
    const CartellaDati &cartellaDati;
    int versione = 0; // the running program's, 851 for 8.5.1
    // Starts a program by its full path, no shell, and waits for it; false when it did not start.
    std::function<bool(const QString &programma)> esegui;
    // Opens a text file on the desktop, not waited for.
    std::function<bool(const QString &file)> apriDescrizione;
    // Arms the program update started at exit, with the digest it was verified against.
    std::function<void(const QString &programma, const QString &digest)> armaUscita;
    // The percentage bar the calendar import moves; none: nothing shown.
    BarraPercentuale *barra = nullptr;
};

// The matchday record behind a grade file and whether the file is newer than the record's last
// import of its series, to the minute.
bool FileVotiDaImportare(const QDateTime &dataFileUtc, const QDateTime &ultimoUpdate);

class PaginaAggiornamenti
{
public:
    PaginaAggiornamenti(LeagueDb &db, ServiziAggiornamenti &servizi, VistaAggiornamenti &vista);

    // Everything entering the page does: the program update, the list of grade files, the
    // UPDATE programs and the calendar, in that order.
    void Entra();
    // btnImporta; `alternativa`: Shift was held, the files' alternative key piece.
    void Importa(ServiziImportaVoti &import, bool alternativa);
    void Descrizione();

    QStringList FileDaImportare;
    bool AggiornamentiDaEseguire = false;
    QString NomeCalendario;

    // The digest the MD5 list gives the file, when the list can be read, names it and the
    // file's own digest equals it; a message says why an update failed otherwise.
    std::optional<QString> VerificaProgramma(const QString &nome);

    // The QVR update to install among names of the folder, for the running version; empty
    // when none is newer.
    static QString ScegliProgramma(const QStringList &nomi, int versione);

private:
    QString cartella() const;
    void programma();
    void costruisciElenco();
    void eseguiUpdate(const QStringList &update);
    void offriCalendario();
    bool rendiEseguibile(const QString &percorso);

    LeagueDb &m_db;
    ServiziAggiornamenti &m_s;
    VistaAggiornamenti &m_vista;
};

} // namespace qvr
