/*
 * Imports one matchday's grades from the files of up to three series, read as a single text.
 * preparaArchivio settles the matchday and cercaFile the files; testoUnito joins them, and
 * leggiRighe sends statement lines to istruzione and player lines to rigaDati, which stores the
 * grade on the player's membership. Closing steps, file dates and lines share one transaction
 * level, and the dialogs about missing players and changed roles follow in another. The steps rely
 * on shared state: the current line's grade, the marks on players not yet met, and m_presenze,
 * which must be released before anything else touches the memberships it handles.
 */
#include "matchday/archive/ImportaVoti.h"

#include "common/MouseInAttesa.h"
#include "common/Scrambler.h"
#include "common/settings/CartellaDati.h"
#include "db/archive/ArchiveHeader.h"
#include "db/archive/GradeConsolidation.h"
#include "db/archive/GradeRecords.h"
#include "db/archive/GradeTable.h"
#include "db/archive/MatchdayAppearances.h"
#include "db/archive/PlayerLists.h"
#include "db/archive/PlayerTables.h"
#include "db/archive/SerieAMatchdays.h"
#include "db/archive/SerieAPlayers.h"
#include "db/archive/SerieATeams.h"
#include "db/core/LeagueDb.h"
#include "db/core/LivelloComando.h"
#include "db/records/ArchiveRecords.h"
#include "db/statistics/StatisticsMarks.h"
#include "matchday/archive/CampiRiga.h"
#include "matchday/archive/GiocatoriDaFile.h"
#include "matchday/archive/IstruzioneQuery.h"
#include "matchday/archive/RigheFile.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/Database.h"
#include "platform/fs/FileNames.h"
#include "platform/ui/Ui.h"

#include <QDir>
#include <QFileInfo>
#include <QTimeZone>

#include <array>
#include <cmath>

namespace qvr {

namespace {
namespace THIS_FILE {

// The letter's place here is also the series' index in m_serieFile and in the arrays of flags,
// real numbers and dates, so the order must stay the same in all of them.
const QString kSerie = QStringLiteral("ABC");

// How the line loop ended when it did not reach the end of the text.
enum class Interruzione { Nessuna, Annullata, Errore, ErroreRiportato };

// What is known of one series: preparaArchivio fills the first three fields, cercaFile the file,
// and testoUnito the date, which is therefore meaningful only when trovata is true.
struct Serie
{
    QChar lettera;
    bool importata = false;
    // The series' own matchday number, which names its file and may differ from the archive's
    // matchday.
    int reale = 0;
    bool trovata = false;
    bool sostituto = false;   // found through its initial-roster file
    QString file;             // full path of the file to read
    QDateTime data;           // the file's last write, to the minute
};

// A player whose role in the file differs from the archive's. The id is kept beside the row
// because the player has to be read again once the user has answered.
struct RuoloDiverso
{
    qint32 id = 0;
    RigaRuoloDiverso riga;
};

class ImportazioneVoti
{
public:
    ImportazioneVoti(LeagueDb &db, ServiziImportaVoti &servizi, qint16 giornata, qint32 idSerieEstera,
                     const QString &serie, bool chiaveAlternativa)
        : m_db(db)
        , m_s(servizi)
        , m_giornataRichiesta(giornata)
        , m_idSerieEstera(idSerieEstera)
        , m_serie(serie)
        , m_pezzoChiave(chiaveAlternativa ? servizi.chiavi.votiAlternativa : servizi.chiavi.voti)
    {
    }

    bool esegui(bool &votiImportati, bool &incompleto);

private:
    bool preparaArchivio();
    bool cercaFile();
    QString cartellaDownload();
    QString messaggioNessunFile() const;
    std::optional<QString> testoUnito();
    Interruzione leggiRighe(const QString &testo);
    Interruzione istruzione(const QString &sql, int numeroRiga);
    Interruzione rigaDati(const RigaFileVoti &riga);
    Interruzione giocatoreTrovato(cGiocatoreA &giocatore, const RigaFileVoti &riga);
    Interruzione nuovoGiocatore(const RigaFileVoti &riga);
    Interruzione giocatoreIdentificato(qint32 id, const RigaFileVoti &riga);
    bool leggiGiocaIn(qint32 idGiocatore, cGiocaIn &giocaIn);
    bool memorizzaVoto(qint32 idGiocatore);
    bool memorizzaVoto(cGiocaIn giocaIn);
    bool chiusuraDentroImportazione();
    bool chiusuraDialoghi();
    bool scriviDate();
    bool riempiPunteggioRiga(const RigaFileVoti &riga);
    void pulizia(Interruzione come);
    // Matchday 0 has no memberships of its own and works on those of matchday 1: 0 gives 1, while
    // 12 gives 12.
    int giornataAppartenenza() const { return m_giornata == 0 ? 1 : m_giornata; }

    LeagueDb &m_db;
    ServiziImportaVoti &m_s;
    const qint16 m_giornataRichiesta;
    const qint32 m_idSerieEstera;
    const QString m_serie;
    const QString m_pezzoChiave;

    cArchivioA m_archivio;
    // Whether the archive's version has the full line format; it decides how lines are split,
    // which columns feed the sources and whether birth data is stored.
    bool m_completo = true;
    // The matchday the grades and memberships are stored on: the one passed with series
    // "0", the one found through the real numbering with a letter (0 stays 0).
    qint16 m_giornata = 0;
    // The matchday record whose real numbers name the files and which receives their dates. It can
    // differ from m_giornata when matchday 0 is asked for with a series letter: that one stays 0,
    // this one is a real record.
    qint16 m_giornataBersaglio = 0;
    std::array<Serie, 3> m_serieFile;
    // True when a series the archive imports has no file. Players absent from the text then prove
    // nothing, so the checks and steps based on absence are left out.
    bool m_incompleto = false;
    qint32 m_idVuoto = 0;
    qint32 m_idSenzaVoto = 0;
    int m_ultimaGiornata = 0;
    // The current line's grade, filled by rigaDati before it looks for the player, so every branch
    // that stores a grade finds it ready.
    cPunteggio m_punteggioRiga;
    QList<RuoloDiverso> m_ruoli;
    QList<GiocatoreInElenco> m_nonTrovati;
    std::optional<NomiSquadreDiA> m_nomiSquadre;
    // The tables every line of the file seeks, opened as the lines begin.
    std::optional<TabelleGiocatori> m_giocatori;
    // Finds or adds grade records for the lines; it must be told to forget what it knows when a
    // statement may have changed them.
    std::optional<TabellaPunteggi> m_punteggi;
    // Built on the two tables above and declared after them, so it is destroyed before they are.
    std::optional<PresenzeGiornata> m_presenze;
    // The archive's own tables, against which each statement line is checked before it runs.
    QSet<QString> m_tabelleArchivio;
    // True while the choice dialog is prepared and not yet closed; pulizia closes it only then.
    bool m_dialogoCaricato = false;
    SquadreNonTrovate m_squadreNonTrovate;
    // What an error tells the user, when it says more than the import's usual message.
    QString m_rifiuto;
    // Where the files were looked for, and the names looked for there.
    QString m_cartella;
    QStringList m_cercati;
};

// The grade-file columns (1 to 4) that feed the three sources.
std::array<int, 3> colonneFonti(const cArchivioA &a, bool completo)
{
    // The short format has a fixed order. In the full one the archive chooses: numbers 4, 1, 2
    // mean that the first source reads column 4.
    if (!completo)
        return {1, 2, 3};
    return {a.NumeroQuot1, a.NumeroQuot2, a.NumeroQuot3};
}

// Drops seconds and milliseconds from the UTC time: 14:37:52 UTC gives 14:37. The result holds the
// UTC date and hour but is not itself marked as UTC.
QDateTime alMinuto(const QDateTime &utc)
{
    const QDateTime t = utc.toUTC();
    return QDateTime(t.date(), QTime(t.time().hour(), t.time().minute()));
}

// Returns true only after a whole import, dialogs included. When no file is found it returns false
// but still sets both flags, provided the dates were written; on the other failures the flags are
// left as the caller had them.
bool ImportazioneVoti::esegui(bool &votiImportati, bool &incompleto)
{
    MouseInAttesa attesa(m_db.ui());
    m_ruoli.clear();
    try {
        if (!preparaArchivio())
            return false;
    } catch (const dao::DaoError &errore) {
        m_db.GestisciErroreDB(errore, QStringLiteral("ImportaVotiGiornata"));
        return false;
    }
    const bool trovati = cercaFile();
    if (!trovati) {
        m_db.ui().exclamation(messaggioNessunFile());
    } else {
        // Depth of the import's own level. If the caller is at depth 1 this is 2, and a step that
        // throws with a level 3 open has that one undone by AnnullaLivelliSopra; pulizia then
        // undoes level 2 with its single call.
        const int livello = m_db.ProfonditaTransazioni() + 1;
        m_db.IniziaTransazione();
        Interruzione fine = Interruzione::Nessuna;
        try {
            const std::optional<QString> testo = testoUnito();
            // No text means a file was refused; testoUnito has left the reason in m_rifiuto when
            // there is more to say than the usual message.
            if (!testo) {
                fine = Interruzione::Errore;
            } else {
                m_s.avanzamento.mostra();
                m_s.avanzamento.massimo(100);
                m_s.avanzamento.valore(0);
                fine = leggiRighe(*testo);
                if (fine == Interruzione::Nessuna)
                    fine = chiusuraDentroImportazione() ? Interruzione::Nessuna : Interruzione::ErroreRiportato;
            }
        } catch (const dao::DaoError &errore) {
            AnnullaLivelliSopra(m_db, livello);
            m_db.GestisciErroreDB(errore, QStringLiteral("ImportaVotiGiornata"));
            fine = Interruzione::ErroreRiportato;
        }
        // The dates of the files read say that what they hold is in the archive: they are
        // stored with it, in its level, or not at all (a matchday whose grades are stored
        // without them is only imported again).
        if (fine == Interruzione::Nessuna) {
            try {
                if (!scriviDate())
                    fine = Interruzione::ErroreRiportato;
            } catch (const dao::DaoError &errore) {
                AnnullaLivelliSopra(m_db, livello);
                m_db.GestisciErroreDB(errore, QStringLiteral("ImportaVotiGiornata"));
                fine = Interruzione::ErroreRiportato;
            }
        }
        // Any ending but Nessuna undoes lines, closing steps and dates together.
        if (fine != Interruzione::Nessuna) {
            pulizia(fine);
            return false;
        }
        // A commit the disk refuses has said so, and left nothing of the import.
        const bool confermata = m_db.ConfermaTransazione();
        m_s.avanzamento.nascondi();
        m_s.scelta.chiudi();
        // The dialog has just been closed, and the flag must agree with it.
        m_dialogoCaricato = false;
        if (!confermata)
            return false;
        // Waits for the commit, so the user hears of teams only for players who were really
        // stored.
        m_squadreNonTrovate.comunica(m_db.ui());
        try {
            if (!chiusuraDialoghi())
                return false;
        } catch (const dao::DaoError &errore) {
            // The import's level is closed by now, so chiusuraDialoghi has opened its own at the
            // same depth. Deeper levels go first, then that one.
            AnnullaLivelliSopra(m_db, livello);
            m_db.GestisciErroreDB(errore, QStringLiteral("ImportaVotiGiornata"));
            m_db.AnnullaTransazione();
            return false;
        }
        incompleto = m_incompleto;
        votiImportati = true;
        return true;
    }
    // The final step of an import that found no file: the zero date for every series.
    const int livello = m_db.ProfonditaTransazioni() + 1;
    bool dateScritte = false;
    try {
        dateScritte = scriviDate();
    } catch (const dao::DaoError &errore) {
        AnnullaLivelliSopra(m_db, livello);
        m_db.GestisciErroreDB(errore, QStringLiteral("ImportaVotiGiornata"));
        m_db.AnnullaTransazione();
    }
    if (!dateScritte)
        return false;
    incompleto = m_incompleto;
    votiImportati = true;
    return false;
}

// Settles the matchday, the real numbers and the two fixed grade records. It writes nothing to the
// matchday's record, which scriviDate updates at the end.
bool ImportazioneVoti::preparaArchivio()
{
    LeggiArchivio(m_db, m_archivio);
    // Archives from version 5 on use the full format.
    m_completo = m_archivio.Versione >= 5;
    const std::array<bool, 3> importa = {m_archivio.ImportaA, m_archivio.ImportaB, m_archivio.ImportaC};

    // The target matchday, whose real numbers name the files.
    if (m_serie == QLatin1String("0")) {
        m_giornataBersaglio = m_giornataRichiesta;
    } else {
        // With a letter the number passed is that series' real one, and the archive's matchday is
        // looked up from it.
        m_giornataBersaglio = qint16(GiornataDaReale(m_db, m_giornataRichiesta, m_serie));
        // No matchday has that real number, as may happen with 0: the series' first real matchday
        // is taken instead.
        if (m_giornataBersaglio == 0)
            m_giornataBersaglio = qint16(GiornataDaReale(m_db, qint16(PrimaGiornataReale(m_db, m_serie)), m_serie));
    }
    m_giornata = m_giornataRichiesta == 0 ? qint16(0) : m_giornataBersaglio;
    cGiornataDiA riga;
    riga.Giornata = quint8(m_giornataBersaglio);
    // The real numbers start out equal to the matchday, so they still name files if the read
    // leaves them untouched.
    riga.RealeA = riga.RealeB = riga.RealeC = quint8(m_giornataBersaglio);
    if (!LeggiGiornataDiA(m_db, riga))
        return false;
    // With a record for matchday 7 whose RealeB is 5, the file of series B is looked for under
    // number 5.
    const std::array<int, 3> reali = {riga.RealeA, riga.RealeB, riga.RealeC};
    for (int i = 0; i < 3; ++i)
    {
        Serie &s = m_serieFile[size_t(i)];
        s.lettera = kSerie.at(i);
        s.importata = importa[size_t(i)];
        s.reale = reali[size_t(i)];
    }

    // The two fixed records, before the import's level begins.
    cPunteggio vuoto = punteggioVuoto();
    const auto idVuoto = TrovaOAggiungiPunteggio(m_db, vuoto);
    if (!idVuoto)
        return false;
    cPunteggio senzaVoto = punteggioSenzaVoto();
    const auto idSenzaVoto = TrovaOAggiungiPunteggio(m_db, senzaVoto);
    if (!idSenzaVoto)
        return false;
    // Stored before the import's level begins, these records outlast an import that is undone.
    m_idVuoto = *idVuoto;
    m_idSenzaVoto = *idSenzaVoto;
    return true;
}

// Creates the folder when it is missing, so the one named in the not-found message is there for
// the user to fill.
QString ImportazioneVoti::cartellaDownload()
{
    const QString cartella = m_db.cartellaDati().cartellaDownload(m_db.legaCorrente().AnnoArchivio);
    QDir().mkpath(cartella);
    return cartella;
}

QString ImportazioneVoti::messaggioNessunFile() const
{
    // The folder as the user finds it on disk, and the names to put there. The sentence ends
    // at the folder: after a whole path, "di" and the program's title would read as the
    // folder's owner.
    return QStringLiteral("I file di aggiornamento per questa giornata non sono stati trovati nella directory:\n")
           + QDir::toNativeSeparators(QDir::cleanPath(m_cartella)) + QDir::separator() + u'\n'
           + (m_cercati.size() == 1 ? QStringLiteral("File cercato: ") : QStringLiteral("File cercati: "))
           + m_cercati.join(QStringLiteral(", ")) + u'.';
}

// Looks for one file per imported series and goes through all of them even after a hit, because a
// single missing one makes the import incomplete. Returns whether at least one was found.
bool ImportazioneVoti::cercaFile()
{
    const QString cartella = cartellaDownload();
    m_cartella = cartella;
    m_cercati.clear();
    // Gives the full path under the name found on disk, or an empty string when there is no such
    // entry or it is a folder.
    const auto percorso = [&cartella](const QString &nome) -> QString {
        const auto trovato = fs::findEntry(cartella, nome);
        return trovato && QFileInfo(QDir(cartella).filePath(*trovato)).isFile() ? QDir(cartella).filePath(*trovato)
                                                                                : QString();
    };
    bool qualcuna = false;
    for (Serie &s : m_serieFile) {
        if (!s.importata)
            continue;
        const QString regolare = percorso(NomeFileVoti(s.reale, s.lettera));
        // Only real matchday 1 may fall back on the file numbered 0. When both exist the regular
        // one is read.
        const QString iniziale = s.reale == 1 ? percorso(NomeFileVoti(0, s.lettera)) : QString();
        m_cercati << NomeFileVoti(s.reale, s.lettera)
                         + (s.reale == 1 ? QStringLiteral(" (o ") + NomeFileVoti(0, s.lettera) + u')' : QString());
        if (!regolare.isEmpty()) {
            s.trovata = true;
            s.file = regolare;
        } else if (!iniziale.isEmpty()) {
            // A series found through its initial-roster file reads that file, whatever the
            // matchday: the regular file does not exist.
            s.trovata = true;
            s.sostituto = true;
            s.file = iniziale;
        } else {
            // Reached only for series the archive imports; one switched off does not count as
            // missing.
            m_incompleto = true;
        }
        qualcuna = qualcuna || s.trovata;
    }
    return qualcuna;
}

// Joins the texts in the order A, B, C. One refused file refuses the whole import, since a partial
// text would pass for a complete one.
std::optional<QString> ImportazioneVoti::testoUnito()
{
    QString unito;
    QStringList nomi;
    for (Serie &s : m_serieFile) {
        if (!s.trovata)
            continue;
        // Taken before the file is read: if the file is replaced in between, the older date is
        // stored, not one that vouches for contents never read.
        s.data = alMinuto(QFileInfo(s.file).lastModified().toUTC());
        std::optional<QString> testo = LeggiFileKrv(s.file, m_pezzoChiave);
        if (!testo || !TestoConRigheCrLf(*testo))
            return std::nullopt;
        // The texts are joined, each without its closing line break: one cut short would run
        // into the next one's first line, or pass for a complete file with fewer players.
        if (!TestoKrvChiuso(*testo, true)) {
            m_rifiuto = MessaggioFileIncompleto({QFileInfo(s.file).fileName()}, MotivoSenzaACapoFinale(1));
            return std::nullopt;
        }
        // Correct only after the check above, which makes sure these two characters are a line
        // break and not part of a player's line.
        testo->chop(2);
        unito += *testo;
        nomi << QFileInfo(s.file).fileName();
    }
    // With a series missing its file the text lacks that series' players by right.
    if (!m_incompleto) {
        // The count is made on the joined text because the archive's figure covers the players of
        // all series together.
        const int nelFile = ContaRigheGiocatori(unito);
        const int inArchivio = ContaGiocatoriSerieAGiornata(m_db, qint16(giornataAppartenenza()));
        // A text with no player at all passes here and is refused at the end of leggiRighe.
        if (nelFile > 0 && PochiGiocatori(nelFile, inArchivio)) {
            m_rifiuto = MessaggioFileIncompleto(
                nomi, MotivoPochiGiocatori(int(nomi.size()), nelFile, inArchivio, giornataAppartenenza()));
            return std::nullopt;
        }
    }
    return unito;
}

// Prepares the dialog, the marks and the tables, then takes the lines one by one. The first line
// that ends in anything but Nessuna stops the reading, and esegui undoes what was stored so far.
Interruzione ImportazioneVoti::leggiRighe(const QString &testo)
{
    QList<GiocatoreRuolo> giocatori;
    ListaGiocatoriRuoli(m_db, giocatori);
    // The first element is not a player to offer, and removeFirst needs it to be there.
    giocatori.removeFirst();
    m_s.scelta.prepara(giocatori);
    m_dialogoCaricato = true;
    // Has to precede the lines: each player met loses his mark, and those who keep it are later
    // given "no grade" and offered for a move.
    MarcaTuttiGiocatori(m_db);
    m_ultimaGiornata = UltimaGiornataDiA(m_db);
    m_nomiSquadre.emplace(m_db);
    m_giocatori.emplace(m_db);
    m_punteggi.emplace(m_db);
    // Works on the memberships of a single matchday, which is 1 when the grades are for matchday
    // 0.
    m_presenze.emplace(m_db, *m_giocatori, *m_punteggi, quint8(giornataAppartenenza()));
    m_tabelleArchivio = TabelleProprieArchivio(m_db.archiveHandle());

    // The window listens for Esc from a statement line on, through the statement lines that
    // follow it; a data line may ask about its player, and the file's end may show a box: the
    // window's keys are its own again before either.
    struct FineAscolto
    {
        AvanzamentoImportazione &avanzamento;
        // Runs on each return below, so an early exit does not leave the window listening for Esc.
        ~FineAscolto() { avanzamento.fineAscoltoEsc(); }
    } fineAscolto{m_s.avanzamento};
    const int totale = int(testo.count(u'\r'));
    int numeroRiga = 0;
    int righeDati = 0;
    qint32 cr = 0;
    // An empty result ends the text. The next reading starts one past cr, which LeggiRiga sets for
    // each line.
    for (QString riga = LeggiRiga(testo, 0, cr); !riga.isEmpty(); riga = LeggiRiga(testo, cr + 1, cr)) {
        // Counts comments and statements too, so the number in a message is the line's place in
        // the joined text.
        ++numeroRiga;
        const QString contenuto = riga.left(riga.size() - 2);
        if (contenuto.startsWith(u';')) {
            if (EIstruzione(contenuto)) {
                const QString sql = TestoIstruzione(contenuto);
                // A statement that is not admitted is passed over without a message, and the
                // import goes on.
                if (IstruzioneArchivioAmmessa(sql, m_tabelleArchivio))
                    if (const Interruzione fine = istruzione(sql, numeroRiga); fine != Interruzione::Nessuna)
                        return fine;
            }
            continue;
        }
        m_s.avanzamento.fineAscoltoEsc();
        RigaFileVoti valori;
        switch (LeggiRigaVoti(contenuto, m_completo, valori)) {
        case EsitoRiga::Saltata:
            continue;
        case EsitoRiga::Malformata:
            return Interruzione::Errore;
        case EsitoRiga::Dati:
            break;
        }
        // Reset by each good line, so an error later in the same line gets the usual message.
        m_rifiuto = RifiutoTestoTroppoLungo(numeroRiga, valori.codice, valori.nome, valori.luogo);
        if (!m_rifiuto.isEmpty())
            return Interruzione::Errore;
        // Counted before the player is looked up: lines the user chooses not to import still make
        // the file a good one.
        ++righeDati;
        if (const Interruzione fine = rigaDati(valori); fine != Interruzione::Nessuna)
            return fine;
        m_s.avanzamento.valore(std::min(100, int(std::lround(double(numeroRiga) * 100 / totale))));
    }
    // A file without a single player would leave every player without a grade.
    return righeDati == 0 ? Interruzione::Errore : Interruzione::Nessuna;
}

// Grade files come over plain HTTP: a statement line may join the archive's tables with
// themselves for hours or sort until the memory is gone. It runs within the bounds of the
// statistics queries, and Esc stops it; Esc is also looked for before each statement line, as
// a file of many short statements, each over before the watch's first look, may be long.
Interruzione ImportazioneVoti::istruzione(const QString &sql, int numeroRiga)
{
    // A copy, so that the stop test set here, which refers to this object, does not remain in the
    // caller's services.
    dao::StatementBounds limiti = m_s.limitiIstruzioni;
    limiti.stop = [this] { return m_s.avanzamento.escPremuto(); };
    dao::StatementStop fermata = dao::StatementStop::None;
    if (limiti.stop()) {
        fermata = dao::StatementStop::Asked;
    } else {
        // The statement works on the stored tables, so the memberships must be released first;
        // otherwise it and the lines after it could disagree.
        if (!m_presenze->Libera())
            return Interruzione::ErroreRiportato;
        // The statement may delete or change grade records.
        m_punteggi->Dimentica();
        try {
            fermata = m_db.archiveHandle().ExecuteFromOutside(sql, limiti);
        } catch (const dao::DaoError &) {
            // A statement the database rejects is treated as a faulty file: it gets the import's
            // message, not the database error's.
            return Interruzione::Errore;
        }
    }
    if (fermata == dao::StatementStop::None)
        return Interruzione::Nessuna;
    // The message can promise that nothing changed because Errore makes pulizia undo the whole
    // level.
    m_rifiuto = QStringLiteral("L'istruzione alla riga %1 del file voti è stata interrotta%2. Il processo verrà "
                               "annullato: nessun dato è stato modificato.")
                    .arg(numeroRiga)
                    .arg(MotivoInterruzione(fermata, limiti));
    return Interruzione::Errore;
}

// Turns the line's columns into the three sources of a grade record. Fails when the archive names
// a column outside 1 to 4, before any is used as an index.
bool ImportazioneVoti::riempiPunteggioRiga(const RigaFileVoti &riga)
{
    const std::array<int, 3> colonne = colonneFonti(m_archivio, m_completo);
    for (const int c : colonne)
        if (c < 1 || c > 4)
            return false;
    cPunteggio &p = m_punteggioRiga;
    // Starts from a fresh record, so nothing of the previous player's grade is left in it.
    p = cPunteggio{};
    // From source to array index: if the first source reads column 4, col(0) is 3 and Voto1 comes
    // from voti[3].
    const auto col = [&](int fonte) { return size_t(colonne[size_t(fonte)] - 1); };
    p.Voto1 = riga.voti[col(0)];
    p.Voto2 = riga.voti[col(1)];
    p.Voto3 = riga.voti[col(2)];
    p.GolFatti1 = riga.gol[col(0)];
    p.GolFatti2 = riga.gol[col(1)];
    p.GolFatti3 = riga.gol[col(2)];
    // Penalty goals are part of the goals and cannot exceed them: 1 goal with 2 from penalties is
    // stored as 1 and 1.
    p.GolFattiSuRigore1 = std::min(riga.golRigore[col(0)], p.GolFatti1);
    p.GolFattiSuRigore2 = std::min(riga.golRigore[col(1)], p.GolFatti2);
    p.GolFattiSuRigore3 = std::min(riga.golRigore[col(2)], p.GolFatti3);
    p.Autogol1 = riga.autogol[col(0)];
    p.Autogol2 = riga.autogol[col(1)];
    p.Autogol3 = riga.autogol[col(2)];
    // From here on the line has one value for all sources, so no column is chosen.
    p.GolPareggio = riga.golPareggio;
    p.GolVittoria = riga.golVittoria;
    p.GolSubiti = riga.golSubiti;
    // The same limit for goals conceded: 2 conceded with 3 from penalties gives 2.
    p.GolSubitiSuRigore = std::min(riga.golSubitiRigore, riga.golSubiti);
    p.Assist = riga.assist;
    p.RigPar = riga.rigoriParati;
    p.RigSba = riga.rigoriSbagliati;
    p.Amm = riga.ammonito;
    p.Esp = riga.espulso;
    return true;
}

// Fills the grade, then finds whose it is: by code and name in the archive, or by asking the user.
Interruzione ImportazioneVoti::rigaDati(const RigaFileVoti &riga)
{
    if (!riempiPunteggioRiga(riga))
        return Interruzione::Errore;
    cGiocatoreA giocatore;
    if (CercaGiocatoreDaFile(*m_giocatori, riga.codice, riga.nome, giocatore))
        return giocatoreTrovato(giocatore, riga);

    const SceltaGiocatore scelta = m_s.scelta.chiedi(QString::number(riga.codice).trimmed(), riga.nome.trimmed());
    m_s.avanzamento.ridisegna();
    switch (scelta.codice) {
    // Nothing is stored for the line, and the reading goes on.
    case SceltaGiocatore::NonImportare:
        return Interruzione::Nessuna;
    case SceltaGiocatore::Aggiungi:
        return nuovoGiocatore(riga);
    case SceltaGiocatore::ImportaCome:
        // Id 0 means that no player was actually chosen.
        return scelta.idGiocatore == 0 ? Interruzione::Errore : giocatoreIdentificato(scelta.idGiocatore, riga);
    default:
        return Interruzione::Annullata;
    }
}

// Updates a known player, moves him if his team has changed, and only then stores the grade, as
// the grade is written on the membership the move may have replaced.
Interruzione ImportazioneVoti::giocatoreTrovato(cGiocatoreA &g, const RigaFileVoti &riga)
{
    g.CostoDudud = riga.costo;
    g.Extracom = riga.extracom;
    g.CodiceDudud = riga.codice;
    g.MarkTesserato = false;
    if (m_completo) {
        g.Altezza = riga.altezza;
        // A date that cannot be read leaves the stored one in place.
        if (const auto data = DataDaTesto(riga.dataNascita))
            g.DataDiNascita = *data;
        g.Peso = riga.peso;
        g.LuogoDiNascita = riga.luogo;
    } else {
        // The short format carries none of these, so they are set back to their defaults.
        g.Altezza = 0;
        g.DataDiNascita = DataNascitaPredefinita();
        g.Peso = 0;
        g.LuogoDiNascita.clear();
    }
    if (!m_giocatori->AggiornaGiocatoreA(g))
        return Interruzione::ErroreRiportato;

    cGiocaIn giocaIn;
    if (!leggiGiocaIn(g.ID, giocaIn))
        return Interruzione::ErroreRiportato;
    if (!NomiSquadreDiA::stessoNome(m_nomiSquadre->nome(giocaIn.IDSquadra), riga.squadra)) {
        cSquadraDiA squadra;
        squadra.Nome = riga.squadra;
        // The membership is released, rewritten by the move and read again. Without the second
        // reading, memorizzaVoto would work on the record of the old team.
        if (CercaSquadraDiAPerNome(m_db, squadra)) {
            // The move rewrites the membership just read.
            if (!m_presenze->Libera(g.ID)
                || !SpostaGiocatore(m_db, g.ID, std::max<int>(m_giornata, 1), m_ultimaGiornata, squadra.ID)
                || !leggiGiocaIn(g.ID, giocaIn))
                return Interruzione::ErroreRiportato;
        } else {
            // The player keeps his team and still gets his grade; the user is told after the
            // commit.
            m_squadreNonTrovate.nonTrasferito(g.Nome, riga.squadra);
        }
    }
    // The role is not changed here. The difference is set aside for the dialog, and the grade is
    // stored either way.
    if (g.Ruolo != riga.ruolo) {
        RuoloDiverso r;
        r.id = g.ID;
        r.riga = RigaRuoloDiverso{riga.codice, g.Nome, riga.squadra.trimmed(), g.Ruolo, riga.ruolo};
        m_ruoli.append(r);
    }
    return memorizzaVoto(giocaIn) ? Interruzione::Nessuna : Interruzione::ErroreRiportato;
}

// The player's membership of the matchday the grades go to; IDSquadra -1 when he has none.
bool ImportazioneVoti::leggiGiocaIn(qint32 idGiocatore, cGiocaIn &giocaIn)
{
    giocaIn = cGiocaIn{};
    giocaIn.IDGiocatore = idGiocatore;
    giocaIn.Giornata = quint8(giornataAppartenenza());
    // Stays -1 when the read finds no membership, which memorizzaVoto takes as nothing to do.
    giocaIn.IDSquadra = -1;
    return m_presenze->LeggiGiocaIn(giocaIn);
}

// For a caller that has only the player's id: reads his membership and passes it on.
bool ImportazioneVoti::memorizzaVoto(qint32 idGiocatore)
{
    cGiocaIn giocaIn;
    return leggiGiocaIn(idGiocatore, giocaIn) && memorizzaVoto(giocaIn);
}

// Points the membership at a grade record. The copy it receives is changed freely; the archive
// changes through Punta.
bool ImportazioneVoti::memorizzaVoto(cGiocaIn giocaIn)
{
    if (giocaIn.IDSquadra == -1)
        return true;   // no membership at that matchday: nothing to point
    // Matchday 0 brings rosters and no grades, so the empty record is used.
    if (m_giornata == 0) {
        giocaIn.IDPunteggio = m_idVuoto;
    } else {
        // A special value typed by hand survives the import.
        cPunteggio precedente;
        // The record the membership points to now is read only for its special value.
        precedente.ID = giocaIn.IDPunteggio;
        if (!m_presenze->LeggiPunteggio(giocaIn, precedente))
            return false;
        cPunteggio p = m_punteggioRiga;
        // Set the same way in nuovoGiocatore, so equal grades of old and new players can share a
        // record.
        p.Def1 = p.Def2 = p.Def3 = true;
        p.ValoreSpeciale = precedente.ValoreSpeciale;
        // Records are looked up by content and may be shared, so a changed grade means pointing to
        // another record, never editing this one.
        const auto id = m_punteggi->TrovaOAggiungiPunteggio(p);
        if (!id)
            return false;
        giocaIn.IDPunteggio = *id;
    }
    return m_presenze->Punta(giocaIn);
}

// Adds a player with one membership for each matchday. For matchday 3 of 6, matchdays 1 and 2 get
// the foreign-series team and "no grade", 4 to 6 his team and the empty record, and 3, added last,
// his team and the line's grade.
Interruzione ImportazioneVoti::nuovoGiocatore(const RigaFileVoti &riga)
{
    cSquadraDiA squadra;
    squadra.Nome = riga.squadra;
    qint32 idSquadra = 0;
    if (CercaSquadraDiAPerNome(m_db, squadra)) {
        idSquadra = squadra.ID;
    } else {
        // He must have a team, so an unknown one is replaced by the archive's first and reported.
        idSquadra = GetIDPrimaSquadraDiA(m_db);
        m_squadreNonTrovate.inPrimaSquadra(riga.nome, riga.squadra);
    }
    cGiocatoreA g;
    g.CodiceDudud = riga.codice;
    g.MarkTesserato = false;
    g.CostoDudud = riga.costo;
    g.Extracom = riga.extracom;
    g.Nome = riga.nome;
    g.Ruolo = riga.ruolo;
    if (m_completo) {
        g.Altezza = riga.altezza;
        g.Peso = riga.peso;
        // A new player has no stored date to keep, so an unreadable one becomes the default.
        g.DataDiNascita = DataDaTesto(riga.dataNascita).value_or(DataNascitaPredefinita());
        g.LuogoDiNascita = riga.luogo;
    } else {
        g.DataDiNascita = DataNascitaPredefinita();
    }
    // His memberships are added here, not through the matchday's.
    if (!AggiungiGiocatoreA(m_db, g) || !m_presenze->Libera(g.ID))
        return Interruzione::ErroreRiportato;

    const auto aggiungi = [&](int giornata, qint32 squadra, qint32 punteggio) {
        return AggiungiGiocaIn(m_db, cGiocaIn{g.ID, squadra, quint8(giornata), punteggio});
    };
    // For matchday 0 there is nothing before: matchday 1 gets the empty record below and the loop
    // that follows starts at 2.
    if (m_giornata != 0)
        for (int m = 1; m < m_giornata; ++m)
            if (!aggiungi(m, m_idSerieEstera, m_idSenzaVoto))
                return Interruzione::ErroreRiportato;
    for (int m = giornataAppartenenza() + 1; m <= m_ultimaGiornata; ++m)
        if (!aggiungi(m, idSquadra, m_idVuoto))
            return Interruzione::ErroreRiportato;
    qint32 idPunteggio = m_idVuoto;
    if (m_giornata != 0) {
        cPunteggio p = m_punteggioRiga;
        p.Def1 = p.Def2 = p.Def3 = true;
        // A new player has no earlier grade whose special value could be kept.
        p.ValoreSpeciale = 0;
        const auto id = TrovaOAggiungiPunteggio(m_db, p);
        if (!id)
            return Interruzione::ErroreRiportato;
        idPunteggio = *id;
    }
    return aggiungi(giornataAppartenenza(), idSquadra, idPunteggio) ? Interruzione::Nessuna
                                                                    : Interruzione::ErroreRiportato;
}

// Stores the file's code, price and flag on the player the user chose, then his grade. The new
// code lets a later import look him up without asking.
Interruzione ImportazioneVoti::giocatoreIdentificato(qint32 id, const RigaFileVoti &riga)
{
    cGiocatoreA g;
    g.ID = id;
    // A name no player bears: still there after a successful read, it shows that no record was
    // found.
    g.Nome = QStringLiteral("\x01");
    if (!LeggiGiocatoreA(m_db, g))
        return Interruzione::ErroreRiportato;
    if (g.Nome == QLatin1String("\x01"))
        return Interruzione::Errore;   // the chosen player is gone
    g.CodiceDudud = riga.codice;
    g.CostoDudud = riga.costo;
    g.Extracom = riga.extracom;
    g.MarkTesserato = false;
    if (!AggiornaGiocatoreA(m_db, g))
        return Interruzione::ErroreRiportato;
    return memorizzaVoto(g.ID) ? Interruzione::Nessuna : Interruzione::ErroreRiportato;
}

// The steps that depend on all lines having been read. They run in the import's level, so a
// failure here undoes the lines too.
bool ImportazioneVoti::chiusuraDentroImportazione()
{
    // The calls below go straight to the archive's tables, so the memberships are released first.
    if (!m_presenze->Libera())
        return false;
    // With a series missing its file, the players of that series were not in the text: nobody
    // is given "no grade" for it, and nobody is offered for a move.
    if (!m_incompleto) {
        // List and grades both rest on the marks still set, so they come before the reset at the
        // end.
        ListaGiocatoriSerieAGiornata(m_db, m_nonTrovati, qint16(giornataAppartenenza()));
        AssegnaPunteggioGiocatoriMarcati(m_db, qint16(giornataAppartenenza()), m_idSenzaVoto);
    } else {
        m_nonTrovati.clear();
    }
    ResettaTesseratiStatistiche(m_db);
    return true;
}

// Asks about the players not found and the roles that differ, and applies the answers in one
// level: a failure in the roles undoes the moves as well. Each false return closes the level
// itself; an exception leaves that to esegui.
bool ImportazioneVoti::chiusuraDialoghi()
{
    m_db.IniziaTransazione();
    // The first element stands for no player, so a single one means an empty list.
    if (m_nonTrovati.size() > 1) {
        QList<RigaNonTrovato> righe;
        for (qsizetype i = 1; i < m_nonTrovati.size(); ++i) {
            const GiocatoreInElenco &g = m_nonTrovati[i];
            righe.append({g.CodiceDudud, g.Nome, g.NomeSquadra, g.ID});
        }
        const QList<int> azioni = m_s.listaNonTrovati.nonTrovati(righe);
        qint32 speciali[3] = {-1, -1, -1};
        GetIDSquadreSpeciali(m_db, speciali[0], speciali[1], speciali[2]);
        // Stops at the shorter of the two lists, so a row without an answer changes nothing.
        for (qsizetype i = 0; i < righe.size() && i < azioni.size(); ++i) {
            const int azione = azioni[i];
            // Actions 1 to 3 choose a special team, action 3 for instance speciali[2]. The rest
            // leave the player where he is.
            if (azione < 1 || azione > 3)
                continue;
            if (!SpostaGiocatore(m_db, righe[i].id, std::max<int>(m_giornata, 1), m_ultimaGiornata, speciali[azione - 1])) {
                m_db.AnnullaTransazione();
                return false;
            }
        }
    }
    if (!m_ruoli.isEmpty()) {
        QList<RigaRuoloDiverso> righe;
        for (const RuoloDiverso &r : std::as_const(m_ruoli))
            righe.append(r.riga);
        const QList<int> azioni = m_s.listaNonTrovati.ruoli(righe);
        for (qsizetype i = 0; i < m_ruoli.size() && i < azioni.size(); ++i) {
            // Only answer 1 takes the file's role.
            if (azioni[i] != 1)
                continue;
            // Read afresh so that writing the player back changes his role and nothing the import
            // has stored since.
            cGiocatoreA g;
            g.ID = m_ruoli[i].id;
            if (!LeggiGiocatoreA(m_db, g)) {
                m_db.AnnullaTransazione();
                return false;
            }
            g.Ruolo = m_ruoli[i].riga.ruoloFile;
            if (!AggiornaGiocatoreA(m_db, g)) {
                m_db.AnnullaTransazione();
                return false;
            }
        }
    }
    m_db.ConfermaTransazione();
    return true;
}

// Stores the date of each file read, and the zero date for a series without one, even if a date
// was there before. Its level is nested in the import's when files were found and stands by itself
// otherwise.
bool ImportazioneVoti::scriviDate()
{
    m_db.IniziaTransazione();
    cGiornataDiA riga;
    // The record is that of the target matchday, as m_giornata may be 0.
    riga.Giornata = quint8(m_giornataBersaglio);
    // The whole record is read first, so that writing it back keeps the fields other than the
    // three dates.
    if (!LeggiGiornataDiA(m_db, riga)) {
        m_db.AnnullaTransazione();
        return false;
    }
    QDateTime *date[3] = {&riga.UltimoUpdateA, &riga.UltimoUpdateB, &riga.UltimoUpdateC};
    for (int i = 0; i < 3; ++i) {
        const Serie &s = m_serieFile[size_t(i)];
        *date[i] = s.trovata ? s.data : dataZeroArchivio();
    }
    if (!AggiornaGiornataDiA(m_db, riga)) {
        m_db.AnnullaTransazione();
        return false;
    }
    m_db.ConfermaTransazione();
    return true;
}

// Closes an import that failed or was cancelled. Errore alone gets a box, since ErroreRiportato
// has been told and Annullata was the user's wish. The import's level must be the innermost one
// open, as a single level is undone.
void ImportazioneVoti::pulizia(Interruzione come)
{
    if (come == Interruzione::Errore)
        m_db.ui().critical(m_rifiuto.isEmpty() ? MessaggioErroreImportazioneVoti() : m_rifiuto);
    m_db.AnnullaTransazione();
    m_s.avanzamento.nascondi();
    if (m_dialogoCaricato)
        m_s.scelta.chiudi();
}

} // namespace THIS_FILE
} // namespace

QString MessaggioErroreImportazioneVoti()
{
    return QStringLiteral("Si è verificato un errore durante l'importazione del file voti (il file è probabilmente "
                          "incompleto o errato). Il processo verrà annullato.");
}

bool ImportaVotiGiornata(LeagueDb &db, ServiziImportaVoti &servizi, qint16 giornata, qint32 idSerieMinore,
                         qint32 idSerieEstera, qint32 idEliminata, bool &votiImportati, bool &incompleto,
                         const QString &serie, bool chiaveAlternativa)
{
    Q_UNUSED(idSerieMinore);
    Q_UNUSED(idEliminata);
    // A new object for each call, so no marks, names or refusals pass from one import to the next.
    THIS_FILE::ImportazioneVoti importazione(db, servizi, giornata, idSerieEstera, serie, chiaveAlternativa);
    return importazione.esegui(votiImportati, incompleto);
}

} // namespace qvr
