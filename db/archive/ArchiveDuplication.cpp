/*
 * Copies the open league's player archive to a new file of the data folder, with year and name
 * taken from a dialog passed in as a function. DuplicaArchivio fills a DatiDuplicaArchivio, lets
 * the dialog change that same struct, then turns the answer into a file name with the helpers
 * above it. The refusals and the overwrite question come while the league's handles are still
 * open. Only the copy itself runs between ChiudiArchivioTemporaneo and RiapriArchivio.
 */
#include "db/archive/ArchiveDuplication.h"

#include "common/TextConversions.h"
#include "common/settings/CartellaDati.h"
#include "db/archive/SerieAMatchdays.h"
#include "db/core/LeagueDb.h"
#include "db/core/LeagueList.h"
#include "db/settings/LeagueSettingByIndex.h"
#include "platform/ui/Ui.h"

#include <QFile>
#include <QFileInfo>

namespace qvr {

namespace {
namespace THIS_FILE {

const QString kDomandaSovrascrivi = QStringLiteral(
    "Esiste già un archivio con questo nome. Sovrascrivendolo verranno persi tutti i dati delle leghe che lo usano. "
    "Vuoi davvero sovrascriverlo?");

// The typed name becomes part of a file name of DATA: one that would reach another folder
// is refused, never shortened into some other name.
QString nomeFileDuplicato(qint16 anno, const QString &nome)
{
    // Year 2024 and name " Prova " give "ArchivioA2024Prova.qva"; a blank name gives
    // "ArchivioA2024.qva", which is accepted.
    const QString file = QStringLiteral("ArchivioA") + IntToStr(anno) + nome.trimmed() + QStringLiteral(".qva");
    if (nome.contains(QLatin1String("..")) || NomeFileNudo(file) != file)
        return {};
    return file;
}

// The copy is the whole archive, grades included: a league that uses it computes a matchday
// with the old season's grades until the new ones are imported, and nothing else says so.
QString testoDuplicato(const QString &file, qint16 giornateGiocate)
{
    // With 0 matchdays played the text ends after this sentence; 1 gives "della giornata giocata",
    // 5 gives "delle 5 giornate giocate".
    QString testo = QStringLiteral("L'archivio è stato duplicato nel file ") + file + u'.';
    if (giornateGiocate > 0)
        testo += QStringLiteral("\n\nLa copia contiene anche i voti %1 dell'archivio originale: una lega che la usa "
                                "calcola una giornata con i voti della stagione precedente finché non vi importa quelli "
                                "della nuova (File > Aggiorna..., oppure Importa nella finestra Inserimento Voti).")
                     .arg(giornateGiocate == 1 ? QStringLiteral("della giornata giocata")
                                               : QStringLiteral("delle %1 giornate giocate").arg(giornateGiocate));
    return testo;
}

// Compares absolute paths without regard to case, so two spellings that differ only in capitals
// count as one file.
bool stessoFile(const QString &a, const QString &b)
{
    return QFileInfo(a).absoluteFilePath().compare(QFileInfo(b).absoluteFilePath(), Qt::CaseInsensitive) == 0;
}

} // namespace THIS_FILE
} // namespace

bool DuplicaArchivio(LeagueDb &db, const MostraDuplicaArchivio &mostraDialogo)
{
    const InfoLega &lega = db.legaCorrente();
    DatiDuplicaArchivio dati;
    dati.txtAnnoCorrenteTxt = IntToStr(lega.AnnoArchivio);
    dati.lblNomeSorg = GetParametroLega(db, ParametroLega::NomeArchivio).toString();
    dati.lblAnnoSorg = FormatStagione(lega.AnnoArchivio);
    dati.txtAnno = dati.lblAnnoSorg;
    mostraDialogo(dati);
    if (!dati.confermato)
        return false;

    bool annoValido = false;
    // Text that is no number, or one beyond 32767, leaves annoValido false; the file name then
    // stays empty and gets the same refusal as a bad name.
    const qint16 anno = dati.txtAnnoCorrenteTxt.trimmed().toShort(&annoValido);
    const QString file = annoValido ? THIS_FILE::nomeFileDuplicato(anno, dati.txtNomeArchivio) : QString();
    if (file.isEmpty()) {
        db.ui().exclamation(QStringLiteral("Il nome scelto non può essere il nome di un archivio: non deve contenere "
                                           "\"\\\", \"/\" né \"..\"."));
        return false;
    }
    const QString sorgente = db.cartellaDati().file(lega.FileArchivio);
    const QString destinazione = db.cartellaDati().file(QStringLiteral("data\\") + file);
    // Must come before the copy: an existing destination is removed first, and here that would be
    // the source itself.
    if (THIS_FILE::stessoFile(sorgente, destinazione)) {
        db.ui().exclamation(QStringLiteral("L'archivio scelto è quello in uso dalla lega aperta: cambiare l'anno "
                                           "dell'archivio e/o il nome."));
        return false;
    }
    const bool esiste = QFileInfo::exists(destinazione);
    if (esiste) {
        ui::Box domanda;
        domanda.text = THIS_FILE::kDomandaSovrascrivi;
        domanda.buttons = ui::Buttons::YesNo;
        domanda.icon = ui::Icon::Question;
        if (db.ui().message(domanda) != ui::Answer::Yes)
            return false;
    }

    // Counted while the archive is still open, for the message shown after the copy.
    const qint16 giocate = ContaGiornateGiocate(db);
    db.ChiudiArchivioTemporaneo();
    // QFile::copy does not overwrite, so an existing file is removed first; if the removal fails,
    // the copy is not tried. The archive is reopened before either outcome is told.
    const bool copiato = (!esiste || QFile::remove(destinazione)) && QFile::copy(sorgente, destinazione);
    db.RiapriArchivio();
    if (!copiato) {
        db.ui().critical(QStringLiteral("Impossibile copiare l'archivio in ") + file + QStringLiteral("."));
        return false;
    }
    db.ui().information(THIS_FILE::testoDuplicato(file, giocate));
    return true;
}

} // namespace qvr
