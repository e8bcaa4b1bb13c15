/*
 * Copies another player archive of the data folder into the open one, phase by phase.
 * ApriArchivioImport checks the source and keeps it open in m_sorgente; the phases read from there
 * and write through the record procedures of the open league. ImportaSquadreDiA must come before
 * the results and the players, which translate team IDs through the map it fills. Each phase
 * starts with puoProseguire and passes its writes through riuscito, so a false result means that
 * the import is over. The phases open no transaction themselves: they count on a level held by the
 * caller.
 */
#include "db/archive/ArchiveImport.h"

#include "common/settings/CartellaDati.h"
#include "db/archive/ArchiveHeader.h"
#include "db/archive/ArchiveImportCheck.h"
#include "db/archive/ArchiveProgress.h"
#include "db/archive/ArchiveSql.h"
#include "db/archive/GradeRecordColumns.h"
#include "db/archive/GradeRecords.h"
#include "db/archive/SerieAMatchdays.h"
#include "db/archive/SerieAPlayers.h"
#include "db/archive/SerieATeams.h"
#include "db/core/LeagueDb.h"
#include "db/core/LeagueList.h"
#include "db/records/ArchiveRecords.h"
#include "db/records/SerieARecords.h"
#include "platform/fs/FileIdentity.h"
#include "platform/ui/Ui.h"

#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <optional>

namespace qvr {

namespace {
namespace THIS_FILE {

// The rows of a select of the source, counted first so a phase knows its progress maximum.
qint32 contaSorgente(dao::Database &sorgente, const QString &sqlConteggio)
{
    return archivio::primoValore(sorgente, sqlConteggio).toInt();
}

qint32 intero(dao::Recordset &rs, const char *colonna)
{
    return rs[QString::fromLatin1(colonna)].Value().toInt();
}

dao::Variant valore(dao::Recordset &rs, const char *colonna)
{
    return rs[QString::fromLatin1(colonna)].Value();
}

// The open archive's ID of a source team: the special team of the same name, else the team
// copied for it; nullopt when it has no counterpart.
struct MappaturaSquadre
{
    // Both arrays use the same order: 0 {SERIE MINORE}, 1 {SERIE ESTERA}, 2 {ELIMINATA}. The value
    // -1 means that the archive has no such team.
    qint32 sorgenteSpeciali[3] = {-1, -1, -1};
    qint32 apertoSpeciali[3] = {-1, -1, -1};
    // Borrowed, not owned; it must be set before either lookup is called.
    const MappaSquadre *mappa = nullptr;

    // A special team missing from the open archive gives nullopt at once, without a search in the
    // map. For example, with sorgenteSpeciali[0] = 4 and apertoSpeciali[0] = 9, source team 4
    // becomes 9; with apertoSpeciali[0] = -1 it has no counterpart.
    std::optional<qint32> destinazione(qint32 idSorgente) const
    {
        // {ELIMINATA} first, then {SERIE MINORE}, then {SERIE ESTERA}.
        for (const int i : {2, 0, 1})
            if (sorgenteSpeciali[i] != -1 && idSorgente == sorgenteSpeciali[i])
                return apertoSpeciali[i] == -1 ? std::nullopt : std::optional<qint32>(apertoSpeciali[i]);
        return perMappa(idSorgente);
    }

    // Finds ordinary teams only, as ImportaSquadreDiA leaves the special ones out of the map. The
    // search is linear and starts at index 1, so the element at index 0 is not taken for a team.
    std::optional<qint32> perMappa(qint32 idSorgente) const
    {
        for (qsizetype i = 1; i < mappa->size(); ++i)
            if (mappa->at(i).IDPart == idSorgente)
                return mappa->at(i).IDDest;
        return std::nullopt;
    }
};

// At least one digit must follow "ArchivioA", and case is ignored: "archivioa2024Prova.QVA"
// matches, "ArchivioA.qva" does not.
const QRegularExpression &modelloNomeArchivio()
{
    static const QRegularExpression modello(QStringLiteral("^ArchivioA\\d+.*\\.qva$"),
                                            QRegularExpression::CaseInsensitiveOption);
    return modello;
}

// Stands in the archive's zero date for a Null and says so through `nulla`, so that a caller can
// tell a Null from a stored date.
QDateTime dataOZero(const dao::Variant &v, bool &nulla)
{
    nulla = v.isNull();
    return nulla ? dataZeroArchivio() : v.toDateTime();
}

QString conId(qint64 id)
{
    return QStringLiteral("riga con ID ") + QString::number(id);
}

} // namespace THIS_FILE
} // namespace

// On true the source stays open for the phases; every refusal returns false, with a message unless
// the user has just answered no. The checks run from the name to the file and then to the
// contents, so the database is opened only after the name and the file have passed. An error
// raised by OpenDatabase is not caught here.
bool ImportazioneArchivio::ApriArchivioImport(const QString &percorso)
{
    // A source left open by an earlier call is released first.
    ChiudiArchivioImport();
    // Only the bare file name of the given path is used: the archive is looked for in the data
    // folder, wherever the path pointed.
    const QString file = NomeFileNudo(percorso);
    if (!THIS_FILE::modelloNomeArchivio().match(file).hasMatch()) {
        m_db.ui().exclamation(QStringLiteral("Si può importare solo un archivio giocatori della cartella dei dati."));
        return false;
    }
    const QString assoluto = m_db.cartellaDati().file(QStringLiteral("data\\") + file);
    const QString aperto = m_db.cartellaDati().file(m_db.legaCorrente().FileArchivio);
    // However the name reaches it (another spelling, a symbolic or a hard link), the file of
    // the open archive is the open archive.
    if (QFileInfo(assoluto).absoluteFilePath().compare(QFileInfo(aperto).absoluteFilePath(), Qt::CaseInsensitive) == 0
        || fs::sameFile(assoluto, aperto)) {
        m_db.ui().exclamation(QStringLiteral("Non si può importare l'archivio in uso dalla lega aperta."));
        return false;
    }
    // Only a plain file: the engine would wait for ever on a FIFO named like an archive.
    if (QFileInfo::exists(assoluto) && !fs::isRegularFile(assoluto)) {
        m_db.ui().exclamation(QStringLiteral("Il file ") + file + QStringLiteral(" non è un archivio giocatori."));
        return false;
    }
    // Read-only, on a connection of its own: the source is never written.
    m_sorgente = m_db.WorkspaceSeparato().OpenDatabase(assoluto, false, true);
    // Kept for the message of riuscito, which names the archive when a later phase stops.
    m_nomeSorgente = file;
    // Looks for a value that does not fit before anything is written. The phases below narrow
    // numbers to quint8 and qint16 without testing them again, so they depend on this check.
    if (const std::optional<QString> fuori = PrimoValoreNonAmmesso(m_sorgente)) {
        m_db.ui().exclamation(QStringLiteral("L'archivio ") + file + QStringLiteral(" non può essere importato: ")
                              + *fuori + QStringLiteral(". Non è stato importato nulla."));
        ChiudiArchivioImport();
        return false;
    }
    // A repeated import is allowed, but only after a question: the phases add teams and players as
    // new rows and do not match them with those already present.
    if (sorgenteGiaImportata()) {
        ui::Box domanda;
        domanda.text = QStringLiteral("Tutti i giocatori dell'archivio ") + file
            + QStringLiteral(" sono già presenti in questo archivio: forse è già stato importato. Importandolo di "
                             "nuovo squadre, giocatori e risultati verranno aggiunti una seconda volta.\n\n"
                             "Vuoi importarlo comunque?");
        domanda.buttons = ui::Buttons::YesNo;
        domanda.icon = ui::Icon::Question;
        // The second button, No, is the default, so a hasty Enter does not import everything
        // twice.
        domanda.defaultButton = 2;
        if (m_db.ui().message(domanda) != ui::Answer::Yes) {
            ChiudiArchivioImport();
            return false;
        }
    }
    return true;
}

// Asked at the start of each phase. A failed inner transaction level also stops the work, since
// rows written after it could not be kept with the earlier ones.
bool ImportazioneArchivio::puoProseguire() const
{
    return sorgenteAperta() && !m_db.LivelloInternoFallito();
}

// Judges one write by two signs: the result given by the caller and the state of the transaction
// level. A write that returned true still counts as failed when the level has failed. `tabella`
// and `riga` only serve to tell the user where the import stopped.
bool ImportazioneArchivio::riuscito(bool ok, const QString &tabella, const QString &riga)
{
    if (ok && !m_db.LivelloInternoFallito())
        return true;
    // The record procedure has reported the engine's error and undone the caller's level: the
    // import stops here, with the one row named, and the next phases do not start.
    m_db.ui().exclamation(QStringLiteral("L'importazione dell'archivio ") + m_nomeSorgente
                          + QStringLiteral(" si è fermata nella tabella ") + tabella + QStringLiteral(", ") + riga
                          + QStringLiteral(": nessun dato dell'archivio è stato importato."));
    return false;
}

// May be called at any time, even with no source open. An error on closing is passed over, and the
// handle is replaced by an empty one in either case, so that it is not used again.
void ImportazioneArchivio::ChiudiArchivioImport()
{
    if (m_sorgente.isNothing())
        return;
    dao::onErrorResumeNext([&] { m_sorgente.Close(); });
    m_sorgente = dao::Database();
}

// The source counts as imported when every one of its players (code and name) is already in
// the open archive; a source without players, when every one of its ordinary teams is. The
// open archive's keys are held; the source, which may be far larger, is read row by row up
// to its first row the open archive lacks.
bool ImportazioneArchivio::sorgenteGiaImportata()
{
    enum class Chiave { CodiceENome, Nome };
    // Reads the columns by position: 0 is the code, 1 the name, and a query passed to these
    // helpers must keep that order. Code 101 with name " Alfa " gives "101|ALFA"; for a team just
    // "ALFA", because its ID differs from one archive to the other.
    const auto chiave = [](dao::Recordset &rs, Chiave tipo) {
        const QString nome = rs[1].Value().toString().trimmed().toUpper();
        return tipo == Chiave::Nome ? nome : rs[0].Value().toString() + QLatin1Char('|') + nome;
    };
    const auto chiavi = [&](dao::Database &archivio, const QString &sql, Chiave tipo) {
        QSet<QString> insieme;
        dao::Recordset rs = archivio::leggi(archivio, sql);
        for (; !rs.Eof(); rs.MoveNext())
            insieme.insert(chiave(rs, tipo));
        rs.Close();
        return insieme;
    };
    // 1 when every source row is there, 0 when one is missing, -1 when the source has none.
    const auto tutteNelAperto = [&](const QString &sql, Chiave tipo) {
        // The same query runs on both archives, so the two sides build comparable keys.
        const QSet<QString> aperto = chiavi(m_db.archiveHandle(), sql, tipo);
        dao::Recordset rs = archivio::leggi(m_sorgente, sql);
        // Stays -1 only if the loop does not run. With three source rows of which the second is
        // missing, it goes to 1, then to 0, and the third row is not read.
        int esito = -1;
        for (; !rs.Eof(); rs.MoveNext()) {
            if (!aperto.contains(chiave(rs, tipo))) {
                esito = 0;
                break;
            }
            esito = 1;
        }
        rs.Close();
        return esito;
    };
    const int giocatori = tutteNelAperto(QStringLiteral("SELECT CodiceDudud, Nome FROM GiocatoreA;"), Chiave::CodiceENome);
    // Teams decide only when the source has no players (-1); a single missing player already
    // settles the answer as not imported.
    if (giocatori >= 0)
        return giocatori == 1;
    // The special teams are left out because they would be found in both archives and say nothing
    // about an earlier import. A source with neither players nor ordinary teams gives -1 here, and
    // so false.
    return tutteNelAperto(QStringLiteral("SELECT ID, Nome FROM SquadraDiA WHERE nome NOT IN ('{SERIE MINORE}',"
                                         "'{SERIE ESTERA}','{ELIMINATA}');"),
                          Chiave::Nome)
        == 1;
}

// Adds every ordinary team of the source as a new team and records the pair of IDs. The special
// teams are not copied: ImportaGiocatori pairs them by name.
bool ImportazioneArchivio::ImportaSquadreDiA(MappaSquadre &mappa, BarraAvanzamento &barra)
{
    if (!puoProseguire())
        return false;
    barra.setValue(0);
    archivio::svuota(mappa);
    // Shared by the count and the select, so that the progress maximum agrees with the rows read.
    const QString filtro = QStringLiteral(" FROM SquadraDiA WHERE nome NOT IN ('{SERIE MINORE}','{SERIE ESTERA}',"
                                          "'{ELIMINATA}');");
    barra.setMaximum(THIS_FILE::contaSorgente(m_sorgente, QStringLiteral("SELECT Count(*)") + filtro));
    dao::Recordset rs = archivio::leggi(m_sorgente, QStringLiteral("SELECT *") + filtro);
    for (int fatte = 1; !rs.Eof(); rs.MoveNext(), ++fatte) {
        cSquadraDiA s;
        s.Nome = THIS_FILE::valore(rs, "Nome").toString();
        s.TipoMaglia = THIS_FILE::intero(rs, "TipoMaglia");
        s.TipoPantaloncino = THIS_FILE::intero(rs, "TipoPantaloncino");
        s.TipoCalzettone = THIS_FILE::intero(rs, "TipoCalzettone");
        s.ColoreMaglia1 = THIS_FILE::intero(rs, "ColoreMaglia1");
        s.ColoreMaglia2 = THIS_FILE::intero(rs, "ColoreMaglia2");
        s.ColoreMaglia3 = THIS_FILE::intero(rs, "ColoreMaglia3");
        s.ColorePantaloncino1 = THIS_FILE::intero(rs, "ColorePantaloncino1");
        s.ColorePantaloncino2 = THIS_FILE::intero(rs, "ColorePantaloncino2");
        s.ColoreCalzettone1 = THIS_FILE::intero(rs, "ColoreCalzettone1");
        s.ColoreCalzettone2 = THIS_FILE::intero(rs, "ColoreCalzettone2");
        const qint32 id = THIS_FILE::intero(rs, "ID");
        if (!riuscito(AggiungiSquadraDiA(m_db, s), QStringLiteral("SquadraDiA"), THIS_FILE::conId(id)))
            return false;
        // s.ID is the ID given by the open archive, known only after the insertion. If source team
        // 7 is stored as 31, the pair {7, 31} later turns each 7 in results and appearances into
        // 31.
        mappa.append({id, s.ID});
        barra.setValue(fatte);
    }
    return true;
}

// Merges the source's matchdays into the open archive: a missing one is created, an existing one
// is only brought up to date. It belongs before ImportaGiocatori: after it, the appearances
// carried over to a new matchday would include those of the players just imported.
bool ImportazioneArchivio::ImportaGiornateDiA(BarraAvanzamento &barra)
{
    if (!puoProseguire())
        return false;
    // One blank grade record serves all the appearances created below; it is found or added once,
    // before the loop.
    cPunteggio vuoto = punteggioVuoto();
    const std::optional<qint32> idVuoto = TrovaOAggiungiPunteggio(m_db, vuoto);
    if (!riuscito(idVuoto.has_value(), QStringLiteral("Punteggio"), QStringLiteral("del voto vuoto")))
        return false;
    barra.setValue(0);
    // Read before the loop, so that the matchdays added below do not themselves become the one
    // whose appearances are copied.
    const int ultima = UltimaGiornataDiA(m_db);
    barra.setMaximum(THIS_FILE::contaSorgente(m_sorgente, QStringLiteral("SELECT Count(*) FROM GiornataDiA;")));
    dao::Recordset rs = archivio::leggi(m_sorgente, QStringLiteral("SELECT * FROM GiornataDiA ORDER BY Giornata;"));
    for (int fatte = 1; !rs.Eof(); rs.MoveNext(), ++fatte) {
        // Every number was checked against its field when the source was opened.
        const quint8 numero = quint8(THIS_FILE::intero(rs, "Giornata"));
        const QString riga = QStringLiteral("riga con Giornata ") + QString::number(numero);
        // Giornata is the key that pairs the two archives; a Null result means that the open
        // archive has no such row.
        const bool esiste = !archivio::primoValore(m_db.archiveHandle(), QStringLiteral("SELECT Giornata FROM "
                                                                                         "GiornataDiA WHERE Giornata=")
                                                                             + archivio::n(numero) + QStringLiteral(";"))
                                 .isNull();
        bool nulla = false;
        // A Null update date of the source is stored as the zero date; `nulla` is needed only in
        // the other branch.
        if (!esiste) {
            cGiornataDiA nuova;
            nuova.Giornata = numero;
            nuova.Giocata = THIS_FILE::valore(rs, "Giocata").toBool();
            nuova.UltimoUpdateA = THIS_FILE::dataOZero(THIS_FILE::valore(rs, "UltimoUpdateA"), nulla);
            nuova.UltimoUpdateB = THIS_FILE::dataOZero(THIS_FILE::valore(rs, "UltimoUpdateB"), nulla);
            nuova.UltimoUpdateC = THIS_FILE::dataOZero(THIS_FILE::valore(rs, "UltimoUpdateC"), nulla);
            // The source's real matchdays describe the grades that arrive with its players.
            nuova.RealeA = quint8(THIS_FILE::intero(rs, "RealeA"));
            nuova.RealeB = quint8(THIS_FILE::intero(rs, "RealeB"));
            nuova.RealeC = quint8(THIS_FILE::intero(rs, "RealeC"));
            if (!riuscito(AggiungiGiornataDiA(m_db, nuova), QStringLiteral("GiornataDiA"), riga))
                return false;
            // Everyone of the open archive's last matchday keeps his team, on a blank grade.
            QList<cGiocaIn> presenze;
            // The rows are gathered in a list and the recordset is closed before the insertions,
            // because these go into the same GiocaIn table that is being read.
            dao::Recordset ultime = archivio::leggi(
                m_db.archiveHandle(), QStringLiteral("SELECT GiocaIn.IDGiocatore,GiocaIn.IDSquadra FROM GiocaIn "
                                                     "WHERE ((GiocaIn.Giornata) = ")
                                          + archivio::n(ultima) + QStringLiteral(");"));
            for (; !ultime.Eof(); ultime.MoveNext())
                presenze.append({ultime[0].Value().toInt(), ultime[1].Value().toInt(), numero, *idVuoto});
            ultime.Close();
            for (const cGiocaIn &p : presenze)
                if (!riuscito(AggiungiGiocaIn(m_db, p), QStringLiteral("GiornataDiA"), riga))
                    return false;
        } else {
            // LeggiGiornataDiA looks the row up by the number set here. The real matchdays already
            // stored are kept, while the played flag and the dates are merged.
            cGiornataDiA aperta;
            aperta.Giornata = numero;
            if (!riuscito(LeggiGiornataDiA(m_db, aperta), QStringLiteral("GiornataDiA"), riga))
                return false;
            // Played in either archive means played: an import does not turn a played matchday
            // back.
            aperta.Giocata = aperta.Giocata || THIS_FILE::valore(rs, "Giocata").toBool();
            // Takes the source's date only if it is present and later than the stored one; a Null
            // leaves the open archive's date alone.
            const auto piuRecente = [&](const char *colonna, QDateTime &data) {
                const QDateTime sorgente = THIS_FILE::dataOZero(THIS_FILE::valore(rs, colonna), nulla);
                if (!nulla && sorgente > data)
                    data = sorgente;
            };
            piuRecente("UltimoUpdateA", aperta.UltimoUpdateA);
            piuRecente("UltimoUpdateB", aperta.UltimoUpdateB);
            piuRecente("UltimoUpdateC", aperta.UltimoUpdateC);
            if (!riuscito(AggiornaGiornataDiA(m_db, aperta), QStringLiteral("GiornataDiA"), riga))
                return false;
        }
        barra.setValue(fatte);
    }
    return true;
}

// Needs the map already filled by ImportaSquadreDiA; with no pairs in it, every match would be
// skipped without an error.
bool ImportazioneArchivio::ImportaRisultatiSerieA(const MappaSquadre &mappa, BarraAvanzamento &barra)
{
    if (!puoProseguire())
        return false;
    barra.setValue(0);
    barra.setMaximum(THIS_FILE::contaSorgente(m_sorgente, QStringLiteral("SELECT Count(*) FROM IncontraInA;")));
    THIS_FILE::MappaturaSquadre mappatura;
    mappatura.mappa = &mappa;
    dao::Recordset rs = archivio::leggi(m_sorgente, QStringLiteral("SELECT * FROM IncontraInA;"));
    for (int fatte = 1; !rs.Eof(); rs.MoveNext(), ++fatte) {
        const qint32 idCasa = THIS_FILE::intero(rs, "IDCasa");
        const qint32 idFuori = THIS_FILE::intero(rs, "IDFuori");
        // Uses perMappa, not destinazione: the arrays of special teams are not filled here, and a
        // match counts only between two copied teams.
        const std::optional<qint32> casa = mappatura.perMappa(idCasa);
        const std::optional<qint32> fuori = mappatura.perMappa(idFuori);
        // A match of a team that was not copied has no place in the open archive.
        if (casa && fuori) {
            cIncontraInA incontro;
            incontro.IDCasa = *casa;
            incontro.IDFuori = *fuori;
            incontro.Giornata = quint8(THIS_FILE::intero(rs, "Giornata"));
            incontro.GolCasa = quint8(THIS_FILE::intero(rs, "GolCasa"));
            incontro.GolFuori = quint8(THIS_FILE::intero(rs, "GolFuori"));
            // Names the row by the source's IDs, not by the translated ones, so that it can be
            // found in the archive being imported.
            const QString riga = QStringLiteral("riga con IDCasa %1, IDFuori %2 e Giornata %3")
                                     .arg(idCasa)
                                     .arg(idFuori)
                                     .arg(incontro.Giornata);
            if (!riuscito(AggiungiIncontraInA(m_db, incontro), QStringLiteral("IncontraInA"), riga))
                return false;
        }
        // Skipped matches advance the bar too, since the maximum counted them.
        barra.setValue(fatte);
    }
    return true;
}

// Adds every source player as a new one, then his appearances with team and grade translated. The
// three IDs of an appearance come from different places: the player from the insertion just made,
// the team from the map or from the special teams, the grade from destinazionePunteggio.
bool ImportazioneArchivio::ImportaGiocatori(const MappaSquadre &mappa, BarraAvanzamento &barra)
{
    if (!puoProseguire())
        return false;
    barra.setValue(0);
    THIS_FILE::MappaturaSquadre mappatura;
    mappatura.mappa = &mappa;
    // The two calls must fill their arrays in the same order, because destinazione pairs the
    // special teams by index.
    GetIDSquadreSpeciali(m_db, mappatura.apertoSpeciali[0], mappatura.apertoSpeciali[1], mappatura.apertoSpeciali[2]);
    GetIDSquadreSpecialiImport(mappatura.sorgenteSpeciali[0], mappatura.sorgenteSpeciali[1],
                               mappatura.sorgenteSpeciali[2]);
    cPunteggio vuoto = punteggioVuoto();
    const std::optional<qint32> idVuoto = TrovaOAggiungiPunteggio(m_db, vuoto);
    if (!riuscito(idVuoto.has_value(), QStringLiteral("Punteggio"), QStringLiteral("del voto vuoto")))
        return false;

    // A source grade record finds the same record of the open archive every time.
    QHash<qint32, qint32> punteggioDestinazione;
    // Finds or adds the open archive's grade record for a source ID and remembers the pair. If
    // three appearances share grade 50, the first one reads it and the other two take the ID from
    // the hash. An ID without a row in the source falls back to the blank grade. A nullopt comes
    // from a failed TrovaOAggiungiPunteggio; it is not remembered, and the caller stops on it.
    const auto destinazionePunteggio = [&](qint32 idSorgente) -> std::optional<qint32> {
        if (const auto it = punteggioDestinazione.constFind(idSorgente); it != punteggioDestinazione.cend())
            return *it;
        dao::Recordset rs = archivio::leggi(m_sorgente, QStringLiteral("SELECT * FROM Punteggio WHERE ID=")
                                                            + archivio::n(idSorgente) + QStringLiteral(";"));
        std::optional<qint32> id = idVuoto;
        if (!rs.Eof()) {
            cPunteggio p;
            leggiValoriPunteggio(rs, p);
            p.Finder1 = rs[QStringLiteral("Finder1")].Value().toInt();
            p.Finder2 = rs[QStringLiteral("Finder2")].Value().toInt();
            id = TrovaOAggiungiPunteggio(m_db, p);
        }
        rs.Close();
        if (id)
            punteggioDestinazione.insert(idSorgente, *id);
        return id;
    };

    barra.setMaximum(THIS_FILE::contaSorgente(m_sorgente, QStringLiteral("SELECT Count(*) FROM GiocatoreA;")));
    // Row by row, however large the source: only the current player and his appearances are
    // held at a time.
    dao::Recordset giocatori = archivio::leggi(m_sorgente, QStringLiteral("SELECT * FROM GiocatoreA;"));
    for (int fatte = 1; !giocatori.Eof(); giocatori.MoveNext(), ++fatte) {
        const qint32 idSorgente = THIS_FILE::intero(giocatori, "ID");
        cGiocatoreA g;
        g.CodiceDudud = THIS_FILE::intero(giocatori, "CodiceDudud");
        g.Ruolo = quint8(THIS_FILE::intero(giocatori, "Ruolo"));
        g.CostoDudud = quint8(THIS_FILE::intero(giocatori, "CostoDudud"));
        g.Extracom = THIS_FILE::valore(giocatori, "Extracom").toBool();
        g.Nome = THIS_FILE::valore(giocatori, "Nome").toString();
        g.Foto = THIS_FILE::valore(giocatori, "Foto").toString();
        g.LuogoDiNascita = THIS_FILE::valore(giocatori, "LuogoDiNascita").toString();
        bool nulla = false;
        g.DataDiNascita = THIS_FILE::dataOZero(THIS_FILE::valore(giocatori, "DataDiNascita"), nulla);
        g.Altezza = qint16(THIS_FILE::intero(giocatori, "Altezza"));
        g.Peso = qint16(THIS_FILE::intero(giocatori, "Peso"));
        // Must come before the appearances: they are stored under g.ID, the player's ID in the
        // open archive.
        if (!riuscito(AggiungiGiocatoreA(m_db, g), QStringLiteral("GiocatoreA"), THIS_FILE::conId(idSorgente)))
            return false;
        dao::Recordset presenze = archivio::leggi(m_sorgente, QStringLiteral("SELECT * FROM GiocaIn WHERE IDGiocatore=")
                                                                  + archivio::n(idSorgente) + QStringLiteral(";"));
        for (; !presenze.Eof(); presenze.MoveNext()) {
            const std::optional<qint32> squadra = mappatura.destinazione(THIS_FILE::intero(presenze, "IDSquadra"));
            // Only this appearance is dropped; the player stays, with those whose team has a
            // counterpart.
            if (!squadra)
                continue;
            const quint8 giornata = quint8(THIS_FILE::intero(presenze, "Giornata"));
            const QString riga = QStringLiteral("riga con IDGiocatore %1 e Giornata %2").arg(idSorgente).arg(giornata);
            const std::optional<qint32> punteggio = destinazionePunteggio(THIS_FILE::intero(presenze, "IDPunteggio"));
            // The order of the two tests matters: *punteggio is read only once the first has made
            // sure that there is a value.
            if (!riuscito(punteggio.has_value(), QStringLiteral("GiocaIn"), riga)
                || !riuscito(AggiungiGiocaIn(m_db, {g.ID, *squadra, giornata, *punteggio}), QStringLiteral("GiocaIn"),
                             riga))
                return false;
        }
        presenze.Close();
        barra.setValue(fatte);
    }
    return true;
}

// Merges only the three import flags; the other header fields are not taken from the source.
bool ImportazioneArchivio::ImportaImpostazioniArchivio()
{
    if (!puoProseguire())
        return false;
    bool sorgenteA = false, sorgenteB = false, sorgenteC = false;
    {
        dao::Recordset rs = m_sorgente.OpenRecordset(QStringLiteral("Archivio"), dao::dbOpenTable);
        // A source whose header table is empty leaves all three flags off, and so changes nothing.
        if (!rs.Eof()) {
            // Flags an older source lacks count as off.
            dao::onErrorResumeNext([&] { sorgenteA = rs[QStringLiteral("ImportaA")].Value().toBool(); });
            dao::onErrorResumeNext([&] { sorgenteB = rs[QStringLiteral("ImportaB")].Value().toBool(); });
            dao::onErrorResumeNext([&] { sorgenteC = rs[QStringLiteral("ImportaC")].Value().toBool(); });
        }
        rs.Close();
    }
    cArchivioA intestazione;
    // AggiornaArchivio writes the whole record, so the header is read first: otherwise names and
    // version would be overwritten with blank ones.
    LeggiArchivio(m_db, intestazione);
    // A flag that is on in either archive ends up on; the import does not switch one off.
    intestazione.ImportaA = intestazione.ImportaA || sorgenteA;
    intestazione.ImportaB = intestazione.ImportaB || sorgenteB;
    intestazione.ImportaC = intestazione.ImportaC || sorgenteC;
    AggiornaArchivio(m_db, intestazione);
    // The two header procedures return nothing, so `true` is passed and the outcome rests on the
    // state of the transaction level alone.
    return riuscito(true, QStringLiteral("Archivio"), QStringLiteral("dell'intestazione"));
}

// Looks the three special teams up by name in the source. The -1 for a name not found is the same
// marker that MappaturaSquadre tests, so such a team is passed over there.
void ImportazioneArchivio::GetIDSquadreSpecialiImport(qint32 &idSerieMinore, qint32 &idSerieEstera, qint32 &idEliminata)
{
    const auto id = [&](const QString &nome) {
        // The name goes in as a query parameter, not as text joined into the SQL, so its
        // characters need no quoting.
        dao::Recordset rs = archivio::leggiConTesto(
            m_sorgente, QStringLiteral("SELECT ID FROM SquadraDiA WHERE SquadraDiA.Nome=[NomeCercato];"),
            QStringLiteral("NomeCercato"), nome);
        const qint32 trovato = rs.Eof() ? -1 : rs[0].Value().toInt();
        rs.Close();
        return trovato;
    };
    idSerieMinore = id(nomiSquadreSpeciali::SerieMinore);
    idSerieEstera = id(nomiSquadreSpeciali::SerieEstera);
    idEliminata = id(nomiSquadreSpeciali::Eliminata);
}

} // namespace qvr
