#pragma once
// The line-ups of one Serie A matchday as the line-up window works on them, without the
// window: the list of teams and matches, the selected entry's loaded rows, its text list
// (eleven starter rows banded by role, then the bench in bench order), the formation, the
// penalty takers, the role counters, the numerical inferiority, and every operation that
// changes them. Each change is written to the stored rows at once, inside the one
// transaction level the model begins when it opens and ends once (Conferma, Voti or Annulla).
//
// The model keeps what a row means (in the line-up, its band's role); the window only
// renders it: nothing here reads a colour. Warnings go through the ui service, as boxes
// with the program's title.
#include "db/records/FixtureRecords.h"
#include "db/records/cFormazione.h"
#include "db/records/cModulo.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QPoint>
#include <QSet>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

namespace qvr {

class LeagueDb;
class FinestraControlloFormazioni;
struct ContestoVoti;
namespace ui {
class Ui;
}

// One entry of the team list: a fantasy team in one match of the matchday.
struct VoceFormazioni
{
    QString testo;            // the team's name; " [competition]" when it plays twice
    qint32 idSquadra = 0;
    qint32 idIncontro = 0;
    qint32 idCompetizione = 0;
    bool giocato = false;
    qint32 idLega = 0;        // 0 for the open league
};

// One row of the text list: a starter place (rows 1 to 11) or bench place (11 + position).
struct RigaElencoFormazione
{
    qint32 idGiocatore = 0;   // 0: an empty row
    qint32 codice = 0;
    QString nomeSquadra;      // "Name (Serie A team)"
    QString nome;
    qint32 idSquadraDiA = 0;
    qint16 pos = 0;
    int ruolo = 0;
    bool extracom = false;
    bool vuota() const { return idGiocatore == 0; }
};

// Texts of the warnings, used exactly as they stand.
namespace testi_formazioni {
inline const QString kModuloNonAmmesso = QStringLiteral(
    "Impossibile inserire il giocatore in formazione: il modulo che ne deriverebbe non è ammesso nella competizione.");
inline const QString kLimiteExtracom = QStringLiteral("Hai raggiunto il limite di extracomunitari in formazione.");
inline const QString kMaxRiserve = QStringLiteral("Hai già inserito il numero massimo di riserve.");
inline const QString kMaxRiserveRuolo =
    QStringLiteral("Hai già inserito il numero massimo di riserve in questo ruolo.");
inline const QString kModuloReimpostato = QStringLiteral(
    "La formazione è stata compilata in un modulo che non viene ammesso in questa competizione, e di conseguenza "
    "verrà reimpostata.");
inline const QString kInferiorita11 = QStringLiteral(
    "Impossibile settare l'inferiorità numerica dopo aver già inserito in formazione 11 giocatori. Rimuovere prima "
    "i giocatori in eccesso.");
inline const QString kLimitiSuperati = QStringLiteral(
    "La formazione è stata memorizzata, ma supera i limiti della competizione (riserve o extracomunitari in "
    "formazione): correggila prima di calcolare i risultati.");
inline const QString kCopiaModulo = QStringLiteral(
    "La formazione che si vuole copiare è in un modulo di gioco non abilitato in questa Competizione.");
inline const QString kCopiaExtracom = QStringLiteral(
    "La formazione che si vuole copiare ha un numero di extracomunitari superiore a quello consentito in questa "
    "Competizione.");
inline const QString kCopiaPanchina = QStringLiteral(
    "La formazione che si vuole copiare ha una composizione della panchina non ammessa in questa Competizione: "
    "verranno inseriti solo i giocatori titolari.");
inline const QString kCopiaVuota = QStringLiteral("La formazione sorgente è vuota! Desideri continuare ugualmente?");
inline const QString kNessunIncontro = QStringLiteral("La squadra non ha giocato nessun incontro.");
inline const QString kRosaDiversa = QStringLiteral(
    "La squadra aveva una rosa diversa nell'ultimo incontro giocato. Sono stati importati solamente i giocatori che "
    "sono presenti nella rosa attuale.");
inline const QString kInferioritaEccesso = QStringLiteral(
    "Impossibile settare l'inferiorità numerica dopo aver già inserito in formazione un numero di giocatori "
    "superiore a quello che si vuole impostare. Rimuovere prima i giocatori in eccesso.");
} // namespace testi_formazioni

class ModelloFormazioni
{
public:
    enum class Esito { Inserito, NonInRosa, GiaInFormazione, Modulo, Extracomunitari, MaxRiserve, MaxRiserveRuolo };

    // `contesto` gives the combined grade of the loan counts and the initial scores.
    ModelloFormazioni(LeagueDb &db, ui::Ui &ui, const ContestoVoti &contesto);
    ~ModelloFormazioni();
    ModelloFormazioni(const ModelloFormazioni &) = delete;
    ModelloFormazioni &operator=(const ModelloFormazioni &) = delete;

    // ------------------------------------------------------------------ the window's life
    // Begins the transaction level and repairs the archive's appearance rows inside it.
    void Apri();
    bool aperta() const { return m_transazioneAperta; }
    // OK: initial scores, then commit.
    void Conferma();
    // Cancel and the close box: roll back.
    void Annulla();
    // The grades button: checks every line-up; when something is found shows `controllo`,
    // and only when the user goes on commits. True when committed (the window ends "True").
    bool Voti(FinestraControlloFormazioni &controllo);

    // ------------------------------------------------------------------ entries
    // Builds the team list of the matchday and selects its first entry.
    void CaricaElencoSquadre(qint16 giornataDiA);
    qint16 giornataDiA() const { return m_giornata; }
    const QList<VoceFormazioni> &voci() const { return m_voci; }
    int voceScelta() const { return m_voce; }
    const VoceFormazioni *voce() const;
    // True when the entry's team and league play more than one match of the matchday.
    bool GiocaPiuIncontri(int indice) const;
    void SelezionaVoce(int indice);
    // One date per entry (0 to the entry count); the order of received messages.
    QList<QDateTime> DataUltimoMessaggio;

    // ------------------------------------------------------------------ the selected entry
    // The loaded rows, element 0 unused, by role and name (the roster grid's rows).
    const QList<RigaFormazione> &righe() const { return m_righe; }
    // The roster grid's name text of loaded row i (1-based): "Name (Serie A team)", and
    // " [n]" after a player on loan.
    QString testoRosa(int i) const;
    // The roster's mark: the player is in the line-up (the silver grey row).
    bool inFormazione(qint32 idGiocatore) const { return m_inFormazione.contains(idGiocatore); }
    // The count of graded matches played for the team, for a player of its youth or loan
    // registrations; -1 for any other player.
    int presenzePrestito(qint32 idGiocatore) const { return m_presenzePrestito.value(idGiocatore, -1); }
    // The text list: element i is row i + 1.
    const QList<RigaElencoFormazione> &elenco() const { return m_elenco; }
    // The role band of starter rows 1 to 11 (element 0 is row 1).
    const std::array<int, 11> &bande() const { return m_bande; }
    // The allowed formations, in list order, and the one selected (-1: none).
    const QList<cModulo> &moduli() const { return m_moduli; }
    int moduloScelto() const { return m_moduloScelto; }
    // Picks a formation by hand: bands and pitch follow, nothing is stored.
    void ApplicaModulo(int indice);
    // The centre of each pitch place 1 to 11 (element 0), as the last known formation put them.
    const std::array<QPoint, 11> &posti() const { return m_posti; }
    // Starters on show (rows 1 to 11 holding a player) and every filled row.
    int ContaTitolari() const;
    int ContaGiocatoriInFormazione() const;
    int ContaExtracomunitariInFormazione() const;
    // The counters of the "Inseriti" panel from the loaded rows: element r for role r (1-4),
    // element 0 the total.
    std::array<int, 5> titolariCaricati() const;
    std::array<int, 5> riserveCaricate() const;

    // The competition's limits (-1: none) and rules.
    int maxRiserve() const { return m_maxRiserve; }
    bool tuttiRigoristi() const { return m_tuttiRigoristi; }
    // The bench strip's columns as laid out for the competition: each column's role (0 when
    // the columns come from the bench total alone); empty without any limit.
    const QList<int> &colonnePanchina() const { return m_colonnePanchina; }

    // The penalty page: usable for kinds 6, 7 and 8; its caption.
    bool paginaRigori() const { return m_paginaRigori; }
    QString titoloPaginaRigori() const { return m_titoloRigori; }
    // The penalty takers' list: row k (element k - 1) holds the k-th taker, 0 a free row.
    const QList<qint32> &rigoristi() const { return m_rigoristi; }
    // Swaps the takers of two rows (1-based); nothing when either is free.
    bool ScambiaRigoristi(int riga, int altra);

    // ------------------------------------------------------------------ changes
    // Puts the player into the line-up, as a starter while the starters have room.
    Esito Inserisci(qint32 idGiocatore);
    // Every insertion goes to the bench (the best-eleven hand-over).
    bool forzaPanchina = false;
    // Takes the player out; nothing when he is not in the line-up.
    void Rimuovi(qint32 idGiocatore);
    // Takes out the player of a row of the text list (1-based).
    void RimuoviRiga(int riga);
    // Every row out of the line-up, came-in flags and manual substitutions cleared.
    void SvuotaFormazione();

    // Copying (LineupCopy.cpp). The other entries of the same team and league, in list order.
    QList<int> CandidatiCopia() const;
    // Copies the line-up of another entry of the team, when it fits the selected entry's
    // competition (formation, non-EU players; only the starters when the benches differ).
    void CopiaDaVoce(int sorgente);
    // Copies the team's last played match, for the players still on the roster.
    void CopiaDaPrecedente();

    // The numerical inferiority: the box and the chosen number (0 none, else 8, 9, 10).
    bool inferioritaAttiva() const { return m_infSpuntata; }
    int sceltaInferiorita() const { return m_infScelta; }
    void SpuntaInferiorita(bool spunta);
    void ScegliInferiorita(int giocatori);
    // The starters allowed: 11, or the chosen number while the box is ticked.
    int titolariAmmessi() const;

    // The match of the selected entry and whether the entry is its home side.
    cIncontro incontro() const;

    // Called after every change the window must show (may be empty).
    std::function<void()> cambiata;

    // Tells the user when the stored line-up holds more reserves (in all or of a role) or
    // more non-EU players than the competition allows; true when it does. Lines that come
    // from a message or a text are stored as they are, and checked only here.
    bool AvvisaLimitiSuperati();

    LeagueDb &db() const { return m_db; }
    ui::Ui &ui() const { return m_ui; }

private:
    void MostraFormazione();
    void caricaRighe();
    void leggiRegoleCompetizione(qint32 idCompetizione);
    void contaPrestiti();
    void scegliModulo(int p, int d, int c, int a);
    void applicaBande(int indice);
    void inserisciRigaCaricata(const RigaFormazione &r);
    void RiordinaTitolari();
    void CaricaRigoristi();
    void rigoristaAutomatico(int riga, bool titolare);
    int primaPosizionePanchinaLibera() const;
    void scriviInferiorita(int valore);
    void scriviRigaIncontro(qint32 idIncontro, qint32 idGiocatore, qint16 pos, int rig);
    void ricarica();
    void mostraInferiorita();
    void assegnaPunteggiIniziali();
    void scriviRiga(qint32 idGiocatore, const std::function<void(cFormazione &)> &cambia);
    RigaElencoFormazione rigaElenco(const RigaFormazione &r) const;
    const RigaFormazione *rigaCaricata(qint32 idGiocatore) const;
    void avvisa(const QString &testo);
    void notifica();
    // Runs a storage operation; a database failure goes to the shared error report.
    void protetto(const std::function<void()> &operazione);

    LeagueDb &m_db;
    ui::Ui &m_ui;
    const ContestoVoti &m_contesto;
    bool m_transazioneAperta = false;

    qint16 m_giornata = 0;
    QList<VoceFormazioni> m_voci;
    QList<QPair<qint32, qint32>> m_squadreDoppie; // (team, league)
    int m_voce = -1;

    QList<RigaFormazione> m_righe;
    QSet<qint32> m_inFormazione;
    QHash<qint32, int> m_presenzePrestito;
    QList<RigaElencoFormazione> m_elenco;
    std::array<int, 11> m_bande{};
    std::array<QPoint, 11> m_posti{};
    QList<cModulo> m_moduli;
    int m_moduloScelto = -1;
    std::array<int, 5> m_titolari{};
    std::array<int, 5> m_riserve{};
    std::array<int, 5> m_maxRiserveRuolo{};
    int m_maxRiserve = -1;
    int m_maxExtracom = -1;
    bool m_tuttiRigoristi = false;
    QList<int> m_colonnePanchina;
    bool m_paginaRigori = false;
    QString m_titoloRigori = QStringLiteral("Rig.(opz.)");
    QList<qint32> m_rigoristi;
    bool m_infSpuntata = false;
    int m_infScelta = 0;
    bool m_inReimpostazione = false;
};

} // namespace qvr
