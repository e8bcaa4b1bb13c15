/*
 * Prepares one league with a few known players, then lets a target run its inputs against it one
 * at a time. The constructor imports a grade file made from the seed lines and keeps the result,
 * along with the three team ids that later imports take. After that, importa() scrambles a text to
 * disk, seeds the dialogs from the same text and runs the target's function between the start and
 * the rollback of a transaction.
 */
#include "tests/fuzz/FileKrvFuzz.h"

#include "common/Scrambler.h"
#include "db/archive/ArchiveHeader.h"
#include "db/archive/SerieATeams.h"
#include "db/records/ArchiveRecords.h"
#include "db/records/SerieARecords.h"
#include "matchday/archive/FileKrv.h"
#include "matchday/archive/ImportaVoti.h"
#include "platform/codec/Cp1252.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>

namespace qvr::fuzz {

namespace {

// The first import adds every player the file names.
struct AggiungeTutti : DialoghiFuzz
{
    // A fixed answer, because the drawn ones of DialoghiFuzz can cancel the import or leave a
    // player out.
    SceltaGiocatore chiedi(const QString &, const QString &) override { return {SceltaGiocatore::Aggiungi, 0}; }
};

} // namespace

LegaPerImportazioni::LegaPerImportazioni()
{
    contesto.creaLega();
    contesto.apriLega();
    LeagueDb &db = contesto.db;
    cArchivioA archivio;
    LeggiArchivio(db, archivio);
    archivio.ImportaA = true;
    archivio.ImportaB = false;
    archivio.ImportaC = false;
    AggiornaArchivio(db, archivio);
    for (const QString &nome : kSquadreSeme) {
        cSquadraDiA squadra;
        squadra.Nome = nome;
        if (!AggiungiSquadraDiA(db, squadra))
            std::abort();
    }
    GetIDSquadreSpeciali(db, minore, estera, eliminata);
    // ImportaVotiGiornata() is given the matchday but no path, so the file must already lie at
    // fileVoti().
    scriviKrv(fileVoti(), ChiaviFileKrv::predefinite().voti, TestoKrv(RigheVotiSeme()));
    AggiungeTutti aggiunge;
    ServiziImportaVoti servizi{aggiunge, aggiunge, aggiunge};
    bool importati = false;
    bool incompleto = false;
    if (!ImportaVotiGiornata(db, servizi, 1, minore, estera, eliminata, importati, incompleto, QStringLiteral("0"))) {
        std::fprintf(stderr, "The seed players were not imported: %s\n", qPrintable(contesto.ui.texts().join(u'\n')));
        std::abort();
    }
}

QString LegaPerImportazioni::fileVoti() const
{
    return QDir(contesto.cartellaDati.cartellaDownload(2006)).filePath(NomeFileVoti(1, u'A'));
}

void LegaPerImportazioni::scriviKrv(const QString &percorso, const QString &pezzoChiave, const QByteArray &testo) const
{
    // The key ends with the file's own name in capitals, so the same text gives other bytes under
    // another name: for Rose/ROSE01.KRV the key is the piece followed by ROSE01.KRV.
    ScriviFile(percorso, CifraXorByte(pezzoChiave + QFileInfo(percorso).fileName().trimmed().toUpper(), testo));
}

void LegaPerImportazioni::importa(const QString &percorso, const QString &pezzoChiave, const QByteArray &testo,
                                  const std::function<void(LeagueDb &)> &importa)
{
    scriviKrv(percorso, pezzoChiave, testo);
    // Reseeding for each text makes the numbers drawn depend on it alone, not on the inputs run
    // before.
    dialoghi.perIngresso(testo);
    contesto.ui.clear();
    contesto.db.IniziaTransazione();
    importa(contesto.db);
    contesto.db.AnnullaTransazione();
}

LegaPerImportazioni &AvviaLegaPerImportazioni(int *argc, char ***argv)
{
    // Constructed before the league, and so destroyed after it.
    static QCoreApplication app(*argc, *argv);
    static LegaPerImportazioni lega;
    return lega;
}

QStringList RigheVotiSeme()
{
    QStringList righe;
    for (const GiocatoreSeme &g : kGiocatoriSeme) {
        QStringList campi{QString::number(g.codice), codec::fromCp1252(g.nome),    QString(QChar(g.ruolo)),
                          kSquadreSeme[g.squadra],   QStringLiteral("10"),         QString::number(g.codice % 2),
                          QStringLiteral("Roma"),    QStringLiteral("01/02/1980"), QStringLiteral("180"),
                          QStringLiteral("75")};
        // Four grades (the last player none), goals, penalty goals, the two deciding goals, own
        // goals and the other events.
        for (int i = 0; i < 4; ++i)
            campi << (g.ruolo == 'A' ? QStringLiteral("0") : QStringLiteral("6,5"));
        // Only the C player, code 103, gets a 1, in the first of these eight fields.
        for (int i = 0; i < 8; ++i)
            campi << QString::number(i == 0 && g.ruolo == 'C' ? 1 : 0);
        // These bring a line to 10 + 4 + 8 + 13 = 35 fields.
        for (int i = 0; i < 13; ++i)
            campi << QStringLiteral("0");
        righe << campi.join(u'\t');
    }
    return righe;
}

QByteArray TestoKrv(const QStringList &righe)
{
    QString testo;
    for (const QString &r : righe)
        testo += r + QStringLiteral("\r\n");
    // An empty list still gives one CR LF.
    return codec::toCp1252(testo + QStringLiteral("\r\n"));
}

} // namespace qvr::fuzz
