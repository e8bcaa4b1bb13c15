/*
 * Drives the whole job in a fixed order: copy the old league, make or complete the archive copy,
 * reset the league copy, install both, then open the installed league to generate its fixtures.
 * Work that can fail is wrapped in passi.esegui, which may run the same lambda again, so a step
 * has to bear repetition. Giving up arrives as ContinuazioneAnnullata from whichever step it
 * happened in, and the single catch in ContinuaLega undoes the files. FileContinuazione keeps
 * track of those files until either conferma or annulla closes the job.
 */
#include "exchange/continuation/ContinuazioneLega.h"

#include "common/RuntimeError.h"
#include "common/settings/CartellaDati.h"
#include "db/archive/ArchiveSql.h"
#include "db/core/LeagueDb.h"
#include "db/core/LeagueIdentity.h"
#include "db/core/LeagueList.h"
#include "db/core/SeparateFile.h"
#include "db/opening/CurrentLeagueOpening.h"
#include "engine/standings/ClassificheLega.h"
#include "exchange/continuation/NuovoArchivio.h"
#include "exchange/continuation/PassiContinuazione.h"

#include <QDir>

namespace qvr {

namespace {
namespace THIS_FILE {

// Cut from the names the league list gives, to reach the bare file name, and put back in front of
// the new name when the league is opened through that list.
const QString kPrefissoData = QStringLiteral("data\\");

// Phase 4 on the new league's working copy: its settings row, the tables a new season starts
// without, the market reopened and a new identifier.
void preparaNuovaLega(const QString &percorso, const DatiContinuazione &dati, qint32 idLega,
                      ProgressoContinuazione &progresso, PassiContinuazione &passi)
{
    progresso.suffisso(QStringLiteral(" (completamento)"));
    progresso.barra(0);
    // The bar's seven steps are shared out: 1 to 5 are reached here, 6 and 7 in ContinuaLega after
    // this function returns.
    progresso.massimo(7);
    // Phases 2 and 3 are closed here for both routes, the archive made new and the existing one
    // given the history, since both come through this point.
    progresso.evidenzia(3, false);
    progresso.evidenzia(2, false);
    progresso.fatta(2);
    progresso.fatta(3);
    progresso.evidenzia(4, true);
    progresso.ridisegna();

    // The connection lasts until this function returns, so the copy is closed before ContinuaLega
    // puts it in place. Leaving by an exception before CommitTrans drops the changes with the
    // connection.
    FileSeparato file = passi.esegui([&] { return FileSeparato(percorso); });
    dao::Database &lega = file.db();
    passi.esegui([&] { file.workspace().BeginTrans(); });
    passi.esegui([&] {
        dao::Recordset rs = lega.OpenRecordset(QStringLiteral("Lega"), dao::dbOpenTable);
        // An empty table has no row to edit; the exception makes it a failed step with a reason of
        // its own.
        if (rs.Eof())
            throw RuntimeError(RuntimeError::InvalidArgument, QStringLiteral("la lega non ha impostazioni"));
        rs.MoveFirst();
        rs.Edit();
        rs[QStringLiteral("NomeArchivio")].SetValue(dao::Variant(dati.nomeArchivio));
        rs[QStringLiteral("Stagione")].SetValue(dao::Variant(int(dati.stagione)));
        rs[QStringLiteral("AnnoArchivio")].SetValue(dao::Variant(int(dati.anno)));
        rs.Update();
        rs.Close();
    });
    progresso.barra(1);
    // Each statement is a step by itself, so Riprova repeats only the one that failed and not the
    // deletions already done in this transaction. The dot on the phase label comes after the
    // statement has succeeded.
    const auto esegui = [&](const char *sql) {
        passi.esegui([&] { lega.Execute(QString::fromLatin1(sql)); });
        progresso.aggiungi(4, QStringLiteral("."));
    };
    esegui("DELETE FROM Tesserato;");
    progresso.ridisegna();
    progresso.barra(2);
    for (const char *sql : {"DELETE FROM Formazione;", "DELETE FROM Tabellino;", "DELETE FROM Sito;",
                            "DELETE FROM SitoVariabili;"})
        esegui(sql);
    progresso.ridisegna();
    progresso.barra(3);
    esegui("DELETE FROM Incontro;");
    progresso.ridisegna();
    progresso.barra(4);
    esegui("DELETE FROM EntryInBilancio;");
    progresso.ridisegna();
    progresso.barra(5);
    esegui("UPDATE Fantasquadra SET CMTerminato=false;");
    // Built at run time from the identifier, so it does not go through the lambda above, which
    // takes fixed Latin-1 text, and it adds no dot.
    passi.esegui([&] { lega.Execute(QStringLiteral("UPDATE Lega SET IDLega=") + archivio::n(idLega) + u';'); });
    passi.esegui([&] { file.workspace().CommitTrans(); });
    progresso.ridisegna();
}

} // namespace THIS_FILE
} // namespace

bool ContinuaLega(LeagueDb &db, const DatiContinuazione &dati, ProgressoContinuazione &progresso,
                  DialogoAssociazione &dialogo)
{
    PassiContinuazione passi(db.ui());
    progresso.evidenzia(0, true);
    progresso.ridisegna();
    // With the prefix, "data\serie" is cut after its 5 characters and leaves "serie"; without it
    // the cut starts at 0 and the name stays whole.
    const QString vecchiaLega = NomeFileNudo(dati.fileLega.mid(dati.fileLega.startsWith(THIS_FILE::kPrefissoData, Qt::CaseInsensitive)
                                                                   ? THIS_FILE::kPrefissoData.size()
                                                                   : 0));
    const QString vecchioArchivio = NomeFileNudo(
        dati.fileArchivio.mid(dati.fileArchivio.startsWith(THIS_FILE::kPrefissoData, Qt::CaseInsensitive) ? THIS_FILE::kPrefissoData.size() : 0));
    const QString nuovaLega = NomeFileNudo(dati.nuovoFileLega);
    const QString nuovoArchivio = NomeFileNudo(dati.nuovoFileArchivio);
    const QString cartella = db.cartellaDati().file(nomi::CartellaLeghe);

    // Declared outside the try so that the catch can still reach it to undo the files.
    FileContinuazione files(cartella);
    try {
        passi.esegui([&] {
            if (!QDir().mkpath(cartella))
                throw RuntimeError::of(RuntimeError::PathNotFound);
        });
        // The comparison ignores case because Windows file names do: a new name differing only in
        // case would be the old file itself, which the installation would then replace.
        if (vecchiaLega.isEmpty() || nuovaLega.isEmpty() || nuovoArchivio.isEmpty()
            || nuovaLega.compare(vecchiaLega, Qt::CaseInsensitive) == 0
            || nuovoArchivio.compare(vecchioArchivio, Qt::CaseInsensitive) == 0)
            passi.esegui([] {
                // Thrown inside a step so that the refusal is shown like other failures and leaves
                // through the same cancellation.
                throw RuntimeError(RuntimeError::InvalidArgument, QStringLiteral("nomi dei file non validi"));
            });
        const QString copiaLega =
            passi.esegui([&] { return files.copiaTemporanea(files.percorso(vecchiaLega), nuovaLega); });

        if (!files.esiste(nuovoArchivio)) {
            const QString copiaArchivio =
                passi.esegui([&] { return files.copiaTemporanea(files.percorso(vecchioArchivio), nuovoArchivio); });
            PreparaNuovoArchivio(copiaArchivio, progresso, passi);
        } else {
            // With the new archive already there, nothing has to be built: the first three phases
            // are marked done and the display goes straight to the association.
            progresso.evidenzia(0, false);
            progresso.fatta(0);
            progresso.fatta(1);
            progresso.fatta(2);
            progresso.evidenzia(3, true);
            progresso.ridisegna();
            // Other leagues may use the existing archive: the history goes into a copy, which
            // replaces it only when the whole job has succeeded.
            const QString copiaArchivio =
                passi.esegui([&] { return files.copiaTemporanea(files.percorso(nuovoArchivio), nuovoArchivio); });
            // The history wanted is that of the season just ended: for a new archive year of 2025
            // the rows of 2024 are transferred.
            TrasferisciDatiStorici(copiaArchivio, files.percorso(vecchioArchivio), qint16(dati.anno - 1), progresso,
                                   dialogo, passi);
        }

        // Unique among the league files of DATA; the file this one replaces does not count.
        const qint32 idLega = passi.esegui([&] { return GeneraIDLegaUnico(db.cartellaDati(), nuovaLega); });
        THIS_FILE::preparaNuovaLega(copiaLega, dati, idLega, progresso, passi);
        progresso.barra(6);
        progresso.evidenzia(4, false);
        progresso.fatta(4);
        progresso.evidenzia(5, true);
        progresso.ridisegna();

        // The archive first: a job cut between the two leaves the new archive without its
        // league, which a new continuation completes, never the new league beside an archive
        // that is missing or lacks the history.
        passi.esegui([&] {
            // The test lets a repeated step pass when the temporary copy is no longer there. The
            // archive and the league are separate steps, so a failure on the league does not
            // install the archive a second time.
            if (files.esiste(nuovoArchivio + nomi::SuffissoCopiaContinuazione))
                files.installa(nuovoArchivio);
        });
        passi.esegui([&] {
            if (files.esiste(nuovaLega + nomi::SuffissoCopiaContinuazione))
                files.installa(nuovaLega);
        });

        passi.esegui([&] {
            db.CaricaElencoLeghe();
            // A repeated step may find the league already open, and then does not open it again.
            // The second test turns an opening that ended without a league into a failure of this
            // step.
            if (!db.legaAperta())
                ApriLegaPerNome(db, THIS_FILE::kPrefissoData + nuovaLega, true);
            if (!db.legaAperta())
                throw RuntimeError(RuntimeError::FileNotFound, QStringLiteral("impossibile aprire la nuova lega"));
        });
        progresso.barra(7);
        progresso.suffisso(QStringLiteral(" (generazione incontri)"));
        passi.esegui([&] {
            db.IniziaTransazione();
            try {
                GeneraIncontri(db);
            } catch (...) {
                // Rolled back before the exception reaches esegui, so that a repeated step starts
                // a transaction of its own and not one inside the old.
                db.AnnullaTransazione();
                throw;
            }
            // Asked before the commit ends the transaction it is about. Either this or a refused
            // commit makes the step fail.
            const bool fallito = db.LivelloInternoFallito();
            // A commit the disk refused has said so, and the fixtures are not stored.
            const bool confermato = db.ConfermaTransazione();
            if (fallito || !confermato)
                throw RuntimeError(RuntimeError::InvalidArgument,
                                   QStringLiteral("impossibile generare gli incontri della nuova lega"));
        });
        progresso.aggiungi(5, QStringLiteral("..."));
        progresso.ridisegna();
        progresso.ridisegna();
        // The league is closed first, then conferma gives up the way back: up to this line a
        // cancellation could still restore the files set aside.
        db.ChiudiLegaCorrente();
        files.conferma();
        return true;
    } catch (const ContinuazioneAnnullata &) {
        // The new league is closed before its files go; the list forgets it.
        db.ChiudiLegaCorrente();
        files.annulla();
        db.CaricaElencoLeghe();
        return false;
    }
}

} // namespace qvr
