/*
 * Brings the archive in line with a roster file through one object that lives for a single run and
 * carries its state from step to step. esegui finds the file, opens a transaction level and hands
 * the text to leggi, which sends each player's line to riga and from there to a known player, a
 * new one or one the user points out. The two halves of the work are joined by a mark on the
 * players: leggi sets it on all of them, the lines clear it, and spostaNonTrovati works on the
 * list drawn from what is left, after the lines are confirmed.
 */
#include "matchday/archive/ImportaRose.h"

#include "common/MouseInAttesa.h"
#include "common/Scrambler.h"
#include "common/settings/CartellaDati.h"
#include "db/archive/GradeConsolidation.h"
#include "db/archive/GradeRecords.h"
#include "db/archive/PlayerLists.h"
#include "db/archive/PlayerTables.h"
#include "db/archive/SerieAMatchdays.h"
#include "db/archive/SerieAPlayers.h"
#include "db/archive/SerieATeams.h"
#include "db/core/LeagueDb.h"
#include "db/records/ArchiveRecords.h"
#include "db/statistics/StatisticsMarks.h"
#include "matchday/archive/BarraPercentuale.h"
#include "matchday/archive/GiocatoriDaFile.h"
#include "matchday/archive/RigheFile.h"
#include "platform/dao/DaoError.h"
#include "platform/fs/FileNames.h"
#include "platform/ui/Ui.h"

#include <QDir>
#include <QFileInfo>

namespace qvr {

namespace {
namespace THIS_FILE {

// How a step ended. Letto lets the loop go on. Errore has still to be told, so esegui shows a box
// for it; ErroreRiportato has been told already and Annullato needs no telling. Mixing up the two
// errors gives the user two boxes or none.
enum class Fine { Letto, Annullato, Errore, ErroreRiportato };

class ImportazioneRose
{
public:
    ImportazioneRose(LeagueDb &db, ServiziImportaRose &s, int giornata, bool esteso, qint32 estera)
        : m_db(db), m_s(s), m_giornata(giornata), m_esteso(esteso), m_idSerieEstera(estera)
    {
    }

    EsitoImportaRose esegui();

private:
    QString rifiutoFileIncompleto(const QString &testo, const QString &nomeFile);
    Fine leggi(const QString &testo);
    Fine riga(const RigaFileRose &r);
    Fine trovato(cGiocatoreA &g, const RigaFileRose &r);
    Fine nuovo(const RigaFileRose &r);
    Fine identificato(qint32 id, const RigaFileRose &r);
    bool spostaNonTrovati();

    LeagueDb &m_db;
    ServiziImportaRose &m_s;
    const int m_giornata;
    const bool m_esteso;
    const qint32 m_idSerieEstera;
    // Ids of the two fixed grade records. A new player's memberships point to the first from the
    // chosen matchday on, and to the second before it.
    qint32 m_idVuoto = 0;
    qint32 m_idSenzaVoto = 0;
    // The archive's last matchday, upper end of the moves and of a new player's memberships.
    int m_ultima = 0;
    std::optional<NomiSquadreDiA> m_nomi;
    // The tables every line of the file seeks, opened as the lines begin.
    std::optional<TabelleGiocatori> m_giocatori;
    // The first element stands for no player: rows are taken from index 1.
    QList<GiocatoreInElenco> m_nonTrovati;
    // Set once the choice dialog has been prepared, so that an earlier failure does not close it.
    bool m_dialogo = false;
    SquadreNonTrovate m_squadreNonTrovate;
    // What an error tells the user, when it says more than the import's usual message.
    QString m_rifiuto;
};

EsitoImportaRose ImportazioneRose::esegui()
{
    MouseInAttesa attesa(m_db.ui());
    try {
        cPunteggio vuoto = punteggioVuoto();
        cPunteggio senzaVoto = punteggioSenzaVoto();
        // Both records are stored before the import's level begins, so undoing the import leaves
        // them in place.
        const auto idVuoto = TrovaOAggiungiPunteggio(m_db, vuoto);
        const auto idSenzaVoto = idVuoto ? TrovaOAggiungiPunteggio(m_db, senzaVoto) : std::nullopt;
        if (!idVuoto || !idSenzaVoto)
            return EsitoImportaRose::Errore;
        m_idVuoto = *idVuoto;
        m_idSenzaVoto = *idSenzaVoto;
    } catch (const dao::DaoError &errore) {
        m_db.GestisciErroreDB(errore, QStringLiteral("ImportaRose"));
        return EsitoImportaRose::Errore;
    }

    QDir dati(m_db.cartellaDati().percorso());
    // The folder is used under the name found on disk; when there is none, mkpath creates "Rose".
    const QString rose = fs::findEntry(dati.path(), QStringLiteral("Rose")).value_or(QStringLiteral("Rose"));
    dati.mkpath(rose);
    const QDir cartella(dati.filePath(rose));
    const QString nome = NomeFileRose(m_giornata);
    const auto trovato = fs::findEntry(cartella.path(), nome);
    // A folder that bears the file's name counts as a missing file.
    if (!trovato || !QFileInfo(cartella.filePath(*trovato)).isFile()) {
        m_db.ui().exclamation(QStringLiteral("Il file di aggiornamento (") + nome
                              + QStringLiteral(") non è stato trovato nella directory ROSE di ") + ui::appTitle()
                              + QStringLiteral(". Controlla di aver selezionato la giornata corretta."));
        return EsitoImportaRose::FileMancante;
    }

    // Every way out below has to close this level, with AnnullaTransazione on failure or
    // ConfermaTransazione on success.
    m_db.IniziaTransazione();
    m_s.avanzamento.mostra();
    m_s.avanzamento.massimo(100);
    m_s.avanzamento.valore(0);
    Fine esito = Fine::Errore;
    try {
        const std::optional<QString> testo = LeggiFileKrv(cartella.filePath(*trovato), m_s.chiavi.rose);
        // A text that cannot be read or lacks CR LF lines leaves esito at Errore and m_rifiuto
        // empty, which gives the usual message.
        if (testo && TestoConRigheCrLf(*testo)) {
            m_rifiuto = rifiutoFileIncompleto(*testo, *trovato);
            esito = m_rifiuto.isEmpty() ? leggi(*testo) : Fine::Errore;
            if (esito == Fine::Letto) {
                // The list depends on the marks the lines left, so it is taken before they are
                // reset.
                ListaGiocatoriSerieAGiornata(m_db, m_nonTrovati, qint16(m_giornata));
                ResettaTesseratiStatistiche(m_db);
            }
        }
    } catch (const dao::DaoError &errore) {
        m_db.GestisciErroreDB(errore, QStringLiteral("ImportaRose"));
        esito = Fine::ErroreRiportato;
    }
    if (esito != Fine::Letto) {
        if (esito == Fine::Errore)
            m_db.ui().critical(m_rifiuto.isEmpty() ? MessaggioErroreImportazioneRose() : m_rifiuto);
        m_db.AnnullaTransazione();
        m_s.avanzamento.nascondi();
        if (m_dialogo)
            m_s.scelta.chiudi();
        return esito == Fine::Annullato ? EsitoImportaRose::Annullato : EsitoImportaRose::Errore;
    }
    m_db.ConfermaTransazione();
    // Told only now, as an import that was undone has no teams to report.
    m_squadreNonTrovate.comunica(m_db.ui());
    bool mossi = false;
    try {
        mossi = spostaNonTrovati();
    } catch (const dao::DaoError &errore) {
        m_db.GestisciErroreDB(errore, QStringLiteral("ImportaRose"));
        m_db.AnnullaTransazione();
    }
    m_s.avanzamento.nascondi();
    m_s.scelta.chiudi();
    return mossi ? EsitoImportaRose::Importato : EsitoImportaRose::Errore;
}

// A file cut short would be read as complete up to its last line break, and every player
// after it offered for a move out of his team.
QString ImportazioneRose::rifiutoFileIncompleto(const QString &testo, const QString &nomeFile)
{
    if (!TestoKrvChiuso(testo, false))
        return MessaggioFileIncompleto({nomeFile}, MotivoSenzaACapoFinale(1));
    // A count of zero passes here and is refused by leggi, which ends in Errore when no player was
    // read.
    const int nelFile = ContaRigheGiocatori(testo);
    const int inArchivio = ContaGiocatoriSerieAGiornata(m_db, qint16(m_giornata));
    if (nelFile > 0 && PochiGiocatori(nelFile, inArchivio))
        return MessaggioFileIncompleto({nomeFile}, MotivoPochiGiocatori(1, nelFile, inArchivio, m_giornata));
    return {};
}

Fine ImportazioneRose::leggi(const QString &testo)
{
    QList<GiocatoreRuolo> giocatori;
    ListaGiocatoriRuoli(m_db, giocatori);
    // The first element is not offered as a player. removeFirst needs a list that is not empty, so
    // this relies on ListaGiocatoriRuoli giving at least that element.
    giocatori.removeFirst();
    m_s.scelta.prepara(giocatori);
    m_dialogo = true;
    // Must come before the first line: a mark set later would put players the file does list among
    // those not found.
    MarcaTuttiGiocatori(m_db);
    m_ultima = UltimaGiornataDiA(m_db);
    m_nomi.emplace(m_db);
    m_giocatori.emplace(m_db);
    const int totale = int(testo.count(u'\r'));
    int numero = 0;
    int giocatoriLetti = 0;
    qint32 cr = 0;
    // cr carries the place where the last line ended, and the next reading starts one past it. The
    // line comes with its two-character break, cut off below.
    for (QString linea = LeggiRiga(testo, 0, cr); !linea.isEmpty(); linea = LeggiRiga(testo, cr + 1, cr)) {
        ++numero;
        const QString contenuto = linea.left(linea.size() - 2);
        // Comment lines are skipped after being counted, so the number in a refusal is the line's
        // place in the file.
        if (contenuto.startsWith(u';'))
            continue;
        RigaFileRose r;
        switch (LeggiRigaRose(contenuto, m_esteso, r)) {
        case EsitoRiga::Saltata:
            continue;
        case EsitoRiga::Malformata:
            return Fine::Errore;
        case EsitoRiga::Dati:
            break;
        }
        // Empty for a good line, so a later Errore from riga falls back to the usual message.
        m_rifiuto = RifiutoTestoTroppoLungo(numero, r.codice, r.nome, r.luogo);
        if (!m_rifiuto.isEmpty())
            return Fine::Errore;
        // Counts players read, not players stored: a file whose players the user all declines is
        // still a good file.
        ++giocatoriLetti;
        if (const Fine f = riga(r); f != Fine::Letto)
            return f;
        m_s.avanzamento.valore(std::min(100, Percentuale(numero, totale)));
    }
    // A file without a single player would offer every player of the archive for a move.
    return giocatoriLetti == 0 ? Fine::Errore : Fine::Letto;
}

Fine ImportazioneRose::riga(const RigaFileRose &r)
{
    cGiocatoreA g;
    if (CercaGiocatoreDaFile(*m_giocatori, r.codice, r.nome, g))
        return trovato(g, r);
    const SceltaGiocatore scelta = m_s.scelta.chiedi(QString::number(r.codice).trimmed(), r.nome.trimmed());
    m_s.avanzamento.ridisegna();
    switch (scelta.codice) {
    // The player is left out and the reading goes on with the next line.
    case SceltaGiocatore::NonImportare:
        return Fine::Letto;
    case SceltaGiocatore::Aggiungi:
        return nuovo(r);
    case SceltaGiocatore::ImportaCome:
        // A choice of "import as" with id 0 names no player and ends the import.
        return scelta.idGiocatore == 0 ? Fine::Errore : identificato(scelta.idGiocatore, r);
    default:
        return Fine::Annullato;
    }
}

// Updates a player the archive knows and moves him if the file gives another team. His stored
// name, role and birth data stay as they are.
Fine ImportazioneRose::trovato(cGiocatoreA &g, const RigaFileRose &r)
{
    g.CodiceDudud = r.codice;
    g.CostoDudud = r.costo;
    g.Extracom = r.extracom;
    g.MarkTesserato = false;
    if (!m_giocatori->AggiornaGiocatoreA(g))
        return Fine::ErroreRiportato;
    cGiocaIn giocaIn;
    giocaIn.IDGiocatore = g.ID;
    giocaIn.Giornata = quint8(m_giornata);
    // Preset to -1, which remains when the matchday holds no membership for him.
    giocaIn.IDSquadra = -1;
    if (!m_giocatori->LeggiGiocaIn(giocaIn))
        return Fine::ErroreRiportato;
    if (NomiSquadreDiA::stessoNome(m_nomi->nome(giocaIn.IDSquadra), r.squadra))
        return Fine::Letto;
    cSquadraDiA squadra;
    squadra.Nome = r.squadra;
    // The move covers the chosen matchday to the last one; earlier matchdays keep the old team.
    if (CercaSquadraDiAPerNome(m_db, squadra))
        return SpostaGiocatore(m_db, g.ID, m_giornata, m_ultima, squadra.ID) ? Fine::Letto : Fine::ErroreRiportato;
    // An unknown team does not stop the import: the player stays where he is and the user is told
    // at the end.
    m_squadreNonTrovate.nonTrasferito(g.Nome, r.squadra);
    return Fine::Letto;
}

Fine ImportazioneRose::nuovo(const RigaFileRose &r)
{
    cSquadraDiA squadra;
    squadra.Nome = r.squadra;
    qint32 idSquadra = 0;
    if (CercaSquadraDiAPerNome(m_db, squadra)) {
        idSquadra = squadra.ID;
    } else {
        // A new player needs some team, so with an unknown one he goes to the first of the archive
        // and is reported.
        idSquadra = GetIDPrimaSquadraDiA(m_db);
        m_squadreNonTrovate.inPrimaSquadra(r.nome, r.squadra);
    }
    cGiocatoreA g;
    g.CodiceDudud = r.codice;
    g.Nome = r.nome;
    g.Ruolo = r.ruolo;
    g.CostoDudud = r.costo;
    g.Extracom = r.extracom;
    g.Altezza = r.altezza;
    g.Peso = r.peso;
    g.DataDiNascita = r.dataNascita;
    g.LuogoDiNascita = r.luogo;
    g.MarkTesserato = false;
    if (!AggiungiGiocatoreA(m_db, g))
        return Fine::ErroreRiportato;
    // With chosen matchday 5 and last matchday 8, matchdays 1 to 4 get the foreign-series team and
    // the no-grade record, 5 to 8 the player's team and the empty record.
    for (int m = 1; m <= m_ultima; ++m) {
        const bool prima = m < m_giornata;
        const cGiocaIn giocaIn{g.ID, prima ? m_idSerieEstera : idSquadra, quint8(m), prima ? m_idSenzaVoto : m_idVuoto};
        if (!AggiungiGiocaIn(m_db, giocaIn))
            return Fine::ErroreRiportato;
    }
    return Fine::Letto;
}

Fine ImportazioneRose::identificato(qint32 id, const RigaFileRose &r)
{
    cGiocatoreA g;
    g.ID = id;
    // A name no player bears. The read can succeed without finding a record, and the name left
    // untouched is what shows it.
    g.Nome = QStringLiteral("\x01");
    if (!LeggiGiocatoreA(m_db, g))
        return Fine::ErroreRiportato;
    if (g.Nome == QLatin1String("\x01"))
        return Fine::Errore;
    // Storing the file's code on the chosen player lets a later import look him up by it.
    g.CodiceDudud = r.codice;
    g.CostoDudud = r.costo;
    g.Extracom = r.extracom;
    g.MarkTesserato = false;
    return AggiornaGiocatoreA(m_db, g) ? Fine::Letto : Fine::ErroreRiportato;
}

bool ImportazioneRose::spostaNonTrovati()
{
    // One element is the leading one alone, so there is nobody to ask about.
    if (m_nonTrovati.size() <= 1)
        return true;
    QList<RigaNonTrovato> righe;
    for (qsizetype i = 1; i < m_nonTrovati.size(); ++i)
        righe.append({m_nonTrovati[i].CodiceDudud, m_nonTrovati[i].Nome, m_nonTrovati[i].NomeSquadra, m_nonTrovati[i].ID});
    // The answers are collected before the level opens, so it is not held while the dialog waits.
    const QList<int> azioni = m_s.listaNonTrovati.nonTrovati(righe);
    qint32 speciali[3] = {-1, -1, -1};
    m_db.IniziaTransazione();
    GetIDSquadreSpeciali(m_db, speciali[0], speciali[1], speciali[2]);
    // Answers are matched to rows by position, and rows beyond the last answer are left alone.
    for (qsizetype i = 0; i < righe.size() && i < azioni.size(); ++i) {
        // Actions 1 to 3 pick a special team, action 2 for instance speciali[1]; other values
        // leave the player in his team.
        if (azioni[i] < 1 || azioni[i] > 3)
            continue;
        if (!SpostaGiocatore(m_db, righe[i].id, m_giornata, m_ultima, speciali[azioni[i] - 1])) {
            m_db.AnnullaTransazione();
            return false;
        }
    }
    m_db.ConfermaTransazione();
    return true;
}

} // namespace THIS_FILE
} // namespace

QString MessaggioErroreImportazioneRose()
{
    return QStringLiteral("Si è verificato un errore durante l'importazione del file delle rose (il file è probabilmente "
                          "incompleto o errato). Il processo verrà annullato.");
}

EsitoImportaRose ImportaRose(LeagueDb &db, ServiziImportaRose &servizi, int giornata, bool esteso,
                             qint32 idSerieMinore, qint32 idSerieEstera, qint32 idEliminata)
{
    Q_UNUSED(idSerieMinore);
    Q_UNUSED(idEliminata);
    THIS_FILE::ImportazioneRose importazione(db, servizi, giornata, esteso, idSerieEstera);
    return importazione.esegui();
}

} // namespace qvr
