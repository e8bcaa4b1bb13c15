#include "exchange/backup/Backup.h"

#include "common/Compression.h"
#include "common/RuntimeError.h"
#include "common/ZlibFile.h"
#include "common/settings/BackupIni.h"
#include "common/settings/CartellaDati.h"
#include "common/settings/Opzioni.h"
#include "db/core/LeagueDb.h"
#include "common/SostituzioneFile.h"
#include "exchange/backup/ContenutoBackup.h"
#include "exchange/backup/RegistroCartella.h"
#include "platform/dao/FileCheck.h"
#include "platform/dao/FileStamp.h"
#include "platform/dao/LastCommit.h"
#include "platform/fs/Md5File.h"
#include "platform/fs/SyncToDisk.h"
#include "platform/ui/Ui.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <future>
#include <optional>

namespace qvr::backup {

namespace {
namespace THIS_FILE {

const QString kMarcaLavoro = QStringLiteral("~");
const QString kSuffisso7z = QStringLiteral("-[l].bkp");
const QString kSuffissoZlib = QStringLiteral("-[z].bkp");

// A failure of the run: the step it happened at and what failed; or, for a failure said in
// words of its own, the whole text.
struct Guasto
{
    int linea;
    int numero;
    QString descrizione;
    QString testo = {};
};

[[noreturn]] void fallisce(int linea, int numero = RuntimeError::PathFileAccess, const QString &descrizione = {})
{
    throw Guasto{linea, numero, descrizione.isEmpty() ? RuntimeError::of(numero).description() : descrizione};
}

struct CartellaCorrente
{
    ~CartellaCorrente() { QDir::setCurrent(salvata); }
    QString salvata = QDir::currentPath();
};

// The open league's files are released while they are read or replaced, and opened again.
struct LegaSospesa
{
    explicit LegaSospesa(LeagueDb &db)
        : db(db)
    {
        db.ChiudiArchivioTemporaneo();
        db.ChiudiLegaTemporanea();
    }
    ~LegaSospesa()
    {
        try {
            db.RiapriLega();
            db.RiapriArchivio();
            // Opened again, a file keeps the trust of its first opening, and its next clean
            // close would vouch for it anew.
            for (dao::Database *file : {&db.leagueHandle(), &db.archiveHandle()})
                if (!file->isNothing() && danneggiati.contains(QFileInfo(file->Name()).canonicalFilePath()))
                    file->MarkDamaged();
        } catch (...) {
        }
    }
    LeagueDb &db;
    // The files found damaged meanwhile, by canonical path.
    QStringList danneggiati;
};

// The league files and archives of DATA: archives first, then leagues, by name.
QStringList fileDaSalvare(const QString &cartellaData)
{
    QStringList archivi, leghe;
    for (const QFileInfo &f : QDir(cartellaData).entryInfoList(QDir::Files, QDir::Name)) {
        const QString estensione = f.suffix().toLower();
        if (estensione == u"qva")
            archivi << f.fileName();
        else if (estensione == u"qvr")
            leghe << f.fileName();
    }
    return archivi + leghe;
}

// The file of DATA `sorgente` as at its last commit, which is what the backup digests, checks
// and compresses. A commit cut short (a hot journal beside it) is rolled back in place, as its
// next opening would roll it back: the start's league list opens the leagues, never an
// archive. A file whose last commits lie in another tool's WAL is copied with them into `copia`,
// a folder of the run's, and DATA's file stays as it is. The path of the file to back up.
QString allUltimoCommit(const QString &sorgente, const QString &copia)
{
    QString file = sorgente;
    QString perche;
    if (dao::HasWal(sorgente)) {
        file = QDir(copia).filePath(QFileInfo(sorgente).fileName());
        perche = QDir().mkpath(copia) ? dao::CopyAtLastCommit(sorgente, file) : QStringLiteral("no work folder");
    } else {
        perche = dao::RollBackCutCommit(sorgente);
    }
    if (!perche.isEmpty()) {
        qWarning("%s not brought to its last commit: %s", qPrintable(sorgente), qPrintable(perche));
        throw Guasto{125, RuntimeError::PathFileAccess, perche,
                     QStringLiteral("Non è stato possibile riportare il file %1 al suo ultimo salvataggio completo. Il "
                                    "backup non è stato completato: i backup precedenti sono rimasti come erano.")
                         .arg(QFileInfo(sorgente).fileName())};
    }
    return file;
}

// An archive taken over from the previous dated folder, and its own digest.
struct Ripresa
{
    QString archivio;
    QString digest;
};

// The archive of the file `nome` taken over from the previous dated folder into the work
// folder, when the previous folder's record names the file's `digest` for it (a folder of an
// older version, without a record, is never copied from) and the copy gives the file back: a
// record can name other bytes, and a disk can change a byte of an archive. The copy's own
// digest tells whether it is the very archive the record knows to give the file back; any
// other is expanded as a restore expands it. Nothing, with no copy left, when the file is to
// be compressed anew.
std::optional<Ripresa> ripreso(const Compressione &compressione, const QString &precedente,
                               const RegistroCartella &registro, const QString &lavoro, const QString &nome,
                               const QString &digest)
{
    if (precedente.isEmpty())
        return std::nullopt;
    for (const QString &suffisso : {kSuffisso7z, kSuffissoZlib}) {
        const QString archivio = nome + suffisso;
        const QString copia = QDir(precedente).filePath(archivio);
        if (!registro.contiene(archivio, digest) || !QFileInfo::exists(copia))
            continue;
        const QString arrivo = QDir(lavoro).filePath(archivio);
        const int linea = suffisso == kSuffisso7z ? 150 : 180;
        const QString proprio = fs::CopiaConMd5(copia, arrivo);
        if (proprio.isEmpty())
            fallisce(linea);
        if (registro.provato(archivio, proprio, digest)
            || RestituisceIlFile(compressione, arrivo, nome, digest, lavoro))
            return Ripresa{archivio, proprio};
        if (!QFile::remove(arrivo))
            fallisce(linea + 10);
    }
    return std::nullopt;
}

// SQLite's full check of a database file, judged as the file's opening judges it
// (dao::JudgeInFullAsItIs), run on a thread of its own from its making until its finding is
// taken, while the caller compresses the same file. A check whose finding is never taken is
// waited for all the same, so that its file stays while it reads it.
class VerificaAccanto
{
public:
    explicit VerificaAccanto(const QString &file)
        : m_esito(std::async(std::launch::async, [file] { return dao::JudgeInFullAsItIs(file); }))
    {
    }
    // What the check found; once.
    dao::FullCheckJudged esito() { return m_esito.get(); }

private:
    std::future<dao::FullCheckJudged> m_esito;
};

// What the backup says of the file `nome` whose indexes another program built in its own order:
// its rows are whole, so it is no damage to restore.
QString testoAltroOrdine(const QString &nome)
{
    return QStringLiteral("Gli indici del file %1 sono in un ordine diverso da quello di Quorvane, come li lascia un "
                          "altro programma che li ha ricostruiti. I dati sono integri: gli indici verranno ricostruiti "
                          "alla prossima apertura della Lega.")
        .arg(nome);
}

// What the backup says of the damaged file `nome`: the newest dated folder of `cartella` that
// holds it whole is the one to restore, and the rotation keeps it while the file is damaged.
QString testoDanneggiato(const QString &cartella, const QString &nome)
{
    const QStringList cartelle = CartelleBackup(cartella);
    for (auto it = cartelle.crbegin(); it != cartelle.crend(); ++it) {
        if (!RegistroCartella::leggi(QDir(cartella).filePath(*it)).haIntegro(nome))
            continue;
        return QStringLiteral("Il file %1 è danneggiato. Il backup ne ha conservato una copia così com'è. Per riavere "
                              "i dati integri si può recuperare (Restore) il backup del %2 alle %3, l'ultimo che ha il "
                              "file integro: non verrà eliminato dai nuovi backup finché il file resta danneggiato.")
            .arg(nome, DataCartellaBackup(*it), OraCartellaBackup(*it));
    }
    return QStringLiteral("Il file %1 è danneggiato. Il backup ne ha conservato una copia così com'è; nessun backup "
                          "precedente ha il file integro.")
        .arg(nome);
}

// The file's damage that its record in DATA could not keep, `perche` what kept it off: the
// openings find it while the program runs, and after it only the next backup does.
QString testoDannoNonAnnotato(const QString &nome, const QString &perche)
{
    return QStringLiteral("Il danno del file %1 non è stato annotato nella cartella DATA. %2 Finché il programma resta "
                          "aperto, ogni apertura del file lo ritrova e lo dice; una volta chiuso il programma, lo "
                          "ritroverà il prossimo backup.")
        .arg(nome, perche);
}

// A dated folder that goes (an older level, or one of the same minute made anew) first takes
// the name of a stopped backup's leftover, and that name reaches the disk before any of its
// files goes: a cut midway never leaves a folder named as a backup with only some files.
// The new name, or empty when the folder could not be renamed.
QString comeAvanzo(const QString &cartella, const QString &nome)
{
    const QString avanzo = QDir(cartella).filePath(kMarcaLavoro + nome + QStringLiteral("-via"));
    if (QFileInfo::exists(avanzo))
        QDir(avanzo).removeRecursively();
    if (!Rinomina(QDir(cartella).filePath(nome), avanzo) || !fs::syncToDisk(cartella))
        return {};
    return avanzo;
}

} // namespace THIS_FILE
} // namespace

QString NomeCartellaBackup(const QDateTime &momento)
{
    return kPrefissoCartella + momento.toString(QStringLiteral("yyyyMMddHHmm"));
}

QStringList CartelleBackup(const QString &cartellaBackup)
{
    QStringList nomi;
    for (const QString &nome : QDir(cartellaBackup).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (nome.startsWith(kPrefissoCartella))
            nomi << nome;
    nomi.sort();
    return nomi;
}

QString DataCartellaBackup(const QString &n)
{
    return n.mid(12, 2) + u'/' + n.mid(10, 2) + u'/' + n.mid(6, 4);
}

QString OraCartellaBackup(const QString &n)
{
    return n.mid(14, 2) + u':' + n.mid(16, 2);
}

QString TestoCartellaBackup(const QString &n)
{
    return QStringLiteral("Data: ") + DataCartellaBackup(n) + QStringLiteral(" Ora: ") + OraCartellaBackup(n);
}

QString CartellaBackupOpzioni(const LeagueDb &db)
{
    QString cartella = db.opzioni().BackupCartella.trimmed();
    while (cartella.size() > 1 && (cartella.endsWith(u'/') || cartella.endsWith(u'\\')))
        cartella.chop(1);
    if (cartella.isEmpty())
        cartella = db.cartellaDati().percorso() + QStringLiteral("AUTOBKP");
    return cartella;
}

std::optional<QString> NomeRipristinato(const QString &nomeBackup, bool &setteZip)
{
    static const QRegularExpression marca(QStringLiteral("-\\[([lz])\\]\\."));
    QRegularExpressionMatch ultima;
    for (auto it = marca.globalMatch(nomeBackup); it.hasNext();)
        ultima = it.next();
    setteZip = ultima.hasMatch() && ultima.captured(1) == u"l";
    if (setteZip)
        return std::nullopt; // the name comes from inside the archive
    QString nome = nomeBackup;
    if (nome.endsWith(THIS_FILE::kSuffissoZlib))
        nome.chop(THIS_FILE::kSuffissoZlib.size());
    else if (nome.endsWith(QLatin1String(".bkp")))
        nome.chop(4);
    else
        return std::nullopt;
    const QString estensione = QFileInfo(nome).suffix().toLower();
    if ((estensione != u"qvr" && estensione != u"qva") || nome.contains(u'/') || nome.contains(u'\\'))
        return std::nullopt;
    return nome;
}

// ---------------------------------------------------------------- backup

Backup::Backup(LeagueDb &db, const Compressione &compressione)
    : m_db(db)
    , m_compressione(compressione)
{
}

QMap<QString, QStringList> Backup::ruota(const QString &cartella, QStringList &cartelle, const QStringList &files)
{
    const int livelli = m_db.opzioni().BackupLivelli;
    int daTogliere = livelli <= 1 ? int(cartelle.size()) : std::max(0, int(cartelle.size()) - livelli + 1);
    // The newest folder that holds each file whole: while the file is damaged it is the copy
    // to restore, and it stays whatever the levels.
    QMap<QString, QString> ultimaIntegra;
    for (qsizetype i = cartelle.size() - 1; i >= 0 && ultimaIntegra.size() < files.size(); --i) {
        const RegistroCartella registro = RegistroCartella::leggi(QDir(cartella).filePath(cartelle[i]));
        for (const QString &nome : files)
            if (!ultimaIntegra.contains(nome) && registro.haIntegro(nome))
                ultimaIntegra.insert(nome, cartelle[i]);
    }
    QMap<QString, QStringList> trattenute;
    while (daTogliere-- > 0 && !cartelle.isEmpty()) {
        const QString nome = cartelle.takeFirst();
        const QStringList integri = ultimaIntegra.keys(nome);
        if (integri.isEmpty())
            togli(cartella, nome);
        else
            trattenute.insert(nome, integri);
    }
    return trattenute;
}

void Backup::togli(const QString &cartella, const QString &nome)
{
    const QString inizio = QStringLiteral("Quorvane non è stato in grado di ");
    const QString seguito = QStringLiteral("Questo non impedisce la creazione di un nuovo backup ma "
                                           "sarà necessario cancellare manualmente il precedente. ");
    const auto cartellaRimasta = [&](const QString &nome) {
        m_db.ui().message({inizio + QStringLiteral("cancellare una cartella di un precedente backup. ") + seguito
                               + QStringLiteral("\r\rLa cartella che non è stato possibile eliminare ha nome: \r--> ") + nome
                               + QStringLiteral("\re si trova nella cartella: \r--> ") + cartella,
                           QStringLiteral("Backup"), ui::Buttons::Ok, ui::Icon::Exclamation});
    };
    const QString percorso = THIS_FILE::comeAvanzo(cartella, nome);
    if (percorso.isEmpty()) {
        cartellaRimasta(nome);
        return;
    }
    QDir dir(percorso);
    for (const QString &file : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (!dir.remove(file))
            m_db.ui().message({inizio + QStringLiteral("cancellare un file di un precedente backup. ") + seguito
                                   + QStringLiteral("\r\rIl file che non è stato possibile eliminare ha nome: \r--> ")
                                   + file + QStringLiteral("\re si trova nella cartella: \r--> ") + percorso,
                               QStringLiteral("Backup"), ui::Buttons::Ok, ui::Icon::Exclamation});
    }
    if (!QDir(cartella).rmdir(dir.dirName()))
        cartellaRimasta(dir.dirName());
}

bool Backup::EseguiBackup(const esportazione::Avanzamento &avanzamento)
{
    compressi = 0;
    cartellaFatta.clear();
    THIS_FILE::CartellaCorrente ritorno;
    const QString cartella = CartellaBackupOpzioni(m_db);
    const QString cartellaData = m_db.cartellaDati().file(QStringLiteral("DATA"));
    const int codice = m_db.opzioni().CompBackup;
    const bool setteZip = codice >= 20 && codice <= 29;
    QString lavoro;
    QString fatta;
    int linea = 0;
    try {
        std::optional<THIS_FILE::LegaSospesa> sospesa;
        if (m_db.legaAperta())
            sospesa.emplace(m_db);

        linea = 4;
        if (!QDir().mkpath(cartella))
            THIS_FILE::fallisce(linea, RuntimeError::PathNotFound);
        // What a stopped backup left.
        for (const QString &resto : QDir(cartella).entryList({THIS_FILE::kMarcaLavoro + kPrefissoCartella + u'*'}, QDir::Dirs | QDir::Hidden))
            QDir(QDir(cartella).filePath(resto)).removeRecursively();
        linea = 6;
        QStringList cartelle = CartelleBackup(cartella);
        QDir().mkpath(cartellaData);
        const QStringList files = THIS_FILE::fileDaSalvare(cartellaData);
        // Folders the levels would remove that hold a file whole, kept until the end: once the
        // file is found whole again they go, else they stay.
        const QMap<QString, QStringList> trattenute = ruota(cartella, cartelle, files);

        linea = 112;
        const QString nuova = NomeCartellaBackup(orologio());
        cartelle.removeAll(nuova); // a backup of the same minute is replaced, not reused
        const QString precedente = cartelle.isEmpty() ? QString() : QDir(cartella).filePath(cartelle.last());
        linea = 118;
        lavoro = QDir(cartella).filePath(THIS_FILE::kMarcaLavoro + nuova);
        if (!QDir().mkpath(lavoro))
            THIS_FILE::fallisce(linea);

        linea = 122;
        esportazione::segnala(avanzamento, QStringLiteral("max"), int(files.size()));
        esportazione::segnala(avanzamento, QStringLiteral("lblLZMA"), setteZip ? 1 : 0);
        // What the previous folder proved of its files and archives, and the new folder's own
        // record; the digests of the files compressed anew, for Backup.INI.
        const RegistroCartella provati =
            precedente.isEmpty() ? RegistroCartella() : RegistroCartella::leggi(precedente);
        RegistroCartella registro;
        QList<std::pair<QString, ValoreOpzione>> digestNuovi;
        // The files found whole by this backup.
        QStringList integri;
        // Where a file whose last commits lie in a WAL is copied with them, removed at the end.
        const QString copie = QDir(lavoro).filePath(QStringLiteral(".ultimo-commit"));
        for (qsizetype i = 0; i < files.size(); ++i) {
            const QString &nome = files[i];
            const QString inData = QDir(cartellaData).filePath(nome);
            linea = 125;
            const QString sorgente = THIS_FILE::allUltimoCommit(inData, copie);
            const QByteArray stato = dao::FileStamp(sorgente);
            const QString digest = fs::Md5File(sorgente);
            if (digest.isEmpty())
                THIS_FILE::fallisce(linea, RuntimeError::PathFileAccess);
            // A damage the opening does not read (a page a record of a clean close spares it, an
            // index entry that no longer matches its row) is found here and said, while the
            // earlier backups may still hold the file whole. Bytes the previous backup found
            // whole are whole. The check reads every index against its rows, which takes about
            // as long as the compression: it runs beside the compression of the same file, on a
            // thread of its own (the SQLite connection it opens is that thread's alone), so that
            // on a computer of more than one core it adds no wait of its own.
            std::optional<THIS_FILE::VerificaAccanto> verifica;
            if (!provati.verificato(nome, digest))
                verifica.emplace(sorgente);
            bool fermo = true;
            if (const auto ripresa = THIS_FILE::ripreso(m_compressione, precedente, provati, lavoro, nome, digest)) {
                registro.aggiungiArchivio(ripresa->archivio, digest, ripresa->digest);
            } else {
                QString archivio;
                if (setteZip) {
                    linea = 220;
                    QDir::setCurrent(lavoro);
                    const QString compresso = m_compressione.ComprimiBackup(sorgente);
                    linea = 230;
                    archivio = nome + THIS_FILE::kSuffisso7z;
                    QFile::remove(archivio);
                    if (!QFile::rename(compresso, archivio))
                        THIS_FILE::fallisce(linea);
                } else {
                    linea = 240;
                    const int livello = codice >= 10 && codice <= 19 ? codice - 10 : -1;
                    archivio = nome + THIS_FILE::kSuffissoZlib;
                    compressFileZlib(sorgente, QDir(lavoro).filePath(archivio), livello);
                }
                // The archive gives back the bytes of the digest when the file is in the state it
                // had before its digest was taken: a file that changed meanwhile leaves the
                // archive to be proved by the next backup, and the check to be made again.
                fermo = !stato.isEmpty() && dao::FileStamp(sorgente) == stato;
                registro.aggiungiArchivio(archivio, digest,
                                          fermo ? fs::Md5File(QDir(lavoro).filePath(archivio)) : QString());
                ++compressi;
                digestNuovi.append({nome, ValoreOpzione::testo(digest)});
                esportazione::segnala(avanzamento, QStringLiteral("prcComp"), int(i + 1));
            }
            const dao::FullCheckJudged danno = verifica ? verifica->esito() : dao::FullCheckJudged();
            if (danno.readRefused) {
                // The check could not read the file: nothing is known of its damage. Nothing is
                // recorded of it, and it is not counted whole.
                qWarning("%s: not checked: %s", qPrintable(inData), qPrintable(danno.finding));
            } else if (!danno.finding.isEmpty()) {
                qWarning("%s: %s", qPrintable(inData), qPrintable(danno.finding));
                // Recorded all the same, so that the next opening checks the file in full and
                // builds those indexes again.
                const QString nonAnnotato = dao::MarkDamagedAsItIs(inData, danno.finding);
                if (sospesa)
                    sospesa->danneggiati << QFileInfo(inData).canonicalFilePath();
                // Its rows are whole here as in the folders before: none of them is held back,
                // once the check read the same file the archive took.
                if (danno.otherOrderOnly && fermo)
                    integri << nome;
                m_db.ui().message({danno.otherOrderOnly ? THIS_FILE::testoAltroOrdine(nome)
                                                        : THIS_FILE::testoDanneggiato(cartella, nome),
                                   QStringLiteral("Backup"), ui::Buttons::Ok,
                                   danno.otherOrderOnly ? ui::Icon::Information : ui::Icon::Exclamation});
                if (!nonAnnotato.isEmpty())
                    m_db.ui().message({THIS_FILE::testoDannoNonAnnotato(nome, nonAnnotato), QStringLiteral("Backup"),
                                       ui::Buttons::Ok, ui::Icon::Exclamation});
            } else if (fermo) {
                integri << nome;
                if (!dao::RecordedDamage(inData).isEmpty())
                    dao::MarkWholeAsItIs(inData);
                registro.aggiungiVerificato(nome, digest);
            }
            if (sorgente != inData && !QFile::remove(sorgente))
                THIS_FILE::fallisce(linea);
            esportazione::segnala(avanzamento, QStringLiteral("prcComp"), int(i + 1));
            esportazione::segnala(avanzamento, QStringLiteral("prcCopia"), int(i + 1));
        }
        if (QFileInfo::exists(copie) && !QDir(copie).removeRecursively())
            THIS_FILE::fallisce(linea);

        // Complete: its record beside its files, all of them and their names reach the disk,
        // it takes its dated name and that name reaches the disk. A folder named as a backup
        // thus always carries the record of what it holds, whatever happens to Backup.INI.
        linea = 280;
        if (!registro.scrivi(lavoro) || !fs::syncTree(lavoro))
            THIS_FILE::fallisce(linea);
        const QString finale = QDir(cartella).filePath(nuova);
        if (QFileInfo::exists(finale)) {
            const QString via = THIS_FILE::comeAvanzo(cartella, nuova);
            if (via.isEmpty() || !QDir(via).removeRecursively())
                THIS_FILE::fallisce(linea);
        }
        if (!Rinomina(lavoro, finale) || !fs::syncToDisk(cartella))
            THIS_FILE::fallisce(linea);
        lavoro.clear();
        fatta = finale;
        // The backup is whole under its name: digests that do not reach Backup.INI only make
        // the next backup compress those files again.
        if (!ScriviValoriBackupIni(cartella, digestNuovi))
            qWarning("Backup.INI of %s not written", qPrintable(cartella));
        for (auto it = trattenute.cbegin(); it != trattenute.cend(); ++it)
            if (std::all_of(it.value().cbegin(), it.value().cend(),
                            [&](const QString &f) { return integri.contains(f); }))
                togli(cartella, it.key());
    } catch (const THIS_FILE::Guasto &g) {
        if (!lavoro.isEmpty())
            QDir(lavoro).removeRecursively();
        m_db.ui().message({g.testo.isEmpty() ? QStringLiteral("Non è stato possibile completare il processo di backup, "
                                                              "probabilmente per mancanza di spazio su disco. Errore: "
                                                              "%1, %2 alla linea %3")
                                                   .arg(g.numero)
                                                   .arg(g.descrizione)
                                                   .arg(g.linea)
                                             : g.testo,
                           ui::appTitle(), ui::Buttons::Ok, ui::Icon::Exclamation});
        return false;
    } catch (const RuntimeError &e) {
        if (!lavoro.isEmpty())
            QDir(lavoro).removeRecursively();
        m_db.ui().message({QStringLiteral("Non è stato possibile completare il processo di backup, probabilmente per "
                                          "mancanza di spazio su disco. Errore: %1, %2 alla linea %3")
                               .arg(e.number())
                               .arg(e.description())
                               .arg(linea),
                           ui::appTitle(), ui::Buttons::Ok, ui::Icon::Exclamation});
        return false;
    }
    cartellaFatta = fatta;
    return true;
}

// ---------------------------------------------------------------- restore

Restore::Restore(LeagueDb &db, const Compressione &compressione)
    : m_db(db)
    , m_compressione(compressione)
{
}

bool Restore::EseguiRestore(const std::function<int(const QStringList &voci)> &scelta,
                            const esportazione::Avanzamento &avanzamento)
{
    ui::Ui &ui = m_db.ui();
    if (ui.message({QStringLiteral("Attenzione: effettuando il Restore verrà ristabilito lo stato di TUTTE le Leghe come era "
                                   "al momento del backup. Le eventuali Leghe che sono state create dopo il backup verranno "
                                   "eliminate. Proseguire?"),
                    ui::appTitle(), ui::Buttons::YesNo, ui::Icon::Question})
        != ui::Answer::Yes)
        return false;
    THIS_FILE::CartellaCorrente ritorno;
    const QString cartella = CartellaBackupOpzioni(m_db);
    const QStringList cartelle = CartelleBackup(cartella);
    if (cartelle.isEmpty()) {
        ui.message({QStringLiteral("Non ci sono Backup da recuperare."), ui::appTitle(), ui::Buttons::Ok, ui::Icon::Information});
        return false;
    }
    QStringList voci;
    for (const QString &c : cartelle)
        voci << TestoCartellaBackup(c);
    const int scelto = scelta ? scelta(voci) : -1;
    if (scelto < 0 || scelto >= cartelle.size())
        return false;
    const QString dalBackup = QDir(cartella).filePath(cartelle[scelto]);

    const QString cartellaData = m_db.cartellaDati().file(QStringLiteral("DATA"));
    QDir().mkpath(cartellaData);
    QTemporaryDir lavoro(m_db.cartellaDati().file(QStringLiteral("Restore-XXXXXX")));
    const auto guasto = [&ui](const QString &file, const QString &perche) {
        ui.message({QStringLiteral("Non è stato possibile recuperare il file ") + file + QStringLiteral(" (") + perche
                        + QStringLiteral("). I dati non sono stati modificati."),
                    ui::appTitle(), ui::Buttons::Ok, ui::Icon::Critical});
        return false;
    };
    if (!lavoro.isValid())
        return guasto(cartelle[scelto], RuntimeError::of(RuntimeError::PathFileAccess).description());
    const QString espansi = QDir(lavoro.path()).filePath(QStringLiteral("nuovi"));
    QDir().mkpath(espansi);

    // Everything expanded first, only league files and archives under bare names.
    const QStringList bkp = QDir(dalBackup).entryList({QStringLiteral("*.bkp")}, QDir::Files, QDir::Name);
    esportazione::segnala(avanzamento, QStringLiteral("max"), int(bkp.size()));
    for (qsizetype j = 0; j < bkp.size(); ++j) {
        bool setteZip = false;
        const std::optional<QString> nome = NomeRipristinato(bkp[j], setteZip);
        try {
            if (setteZip) {
                const QString estrazione = QDir(lavoro.path()).filePath(QStringLiteral("7z"));
                QDir(estrazione).removeRecursively();
                QDir().mkpath(estrazione);
                for (const QString &f : Espandi7z(m_compressione, QDir(dalBackup).filePath(bkp[j]), estrazione)) {
                    QFile::remove(QDir(espansi).filePath(f));
                    if (!QFile::rename(QDir(estrazione).filePath(f), QDir(espansi).filePath(f)))
                        throw RuntimeError::of(RuntimeError::PathFileAccess);
                }
                // The moves into 7z/ and out of it are on the disk once it is flushed too (the
                // swap flushes nuovi/): a file system may keep a rename only when both its
                // folders are, and the file would be at no name after a cut.
                if (!fs::syncToDisk(estrazione))
                    throw RuntimeError::of(RuntimeError::PathFileAccess);
            } else if (nome) {
                expandFileZlib(QDir(dalBackup).filePath(bkp[j]), QDir(espansi).filePath(*nome));
            }
        } catch (const RuntimeError &e) {
            QDir::setCurrent(lavoro.path());
            return guasto(bkp[j], e.description());
        }
        esportazione::segnala(avanzamento, QStringLiteral("prcComp"), int(j + 1));
        esportazione::segnala(avanzamento, QStringLiteral("prcCopia"), int(j + 1));
    }

    // The swap: the league is closed, the old files step aside, the restored ones come in,
    // all or none, also when the program is killed meanwhile (SostituzioneFile).
    m_db.ChiudiLegaCorrente();
    SostituzioneFile sostituzione(lavoro.path(), cartellaData);
    sostituzione.primaDiSpostare = primaDiSpostare;
    for (const QString &f : THIS_FILE::fileDaSalvare(cartellaData))
        sostituzione.togli(f);
    for (const QString &f : QDir(espansi).entryList(QDir::Files))
        sostituzione.porta(QStringLiteral("nuovi/") + f, f);
    QString fallito;
    const bool sostituiti = sostituzione.esegui(&fallito);
    if (sostituzione.daConservare())
        lavoro.setAutoRemove(false);
    if (!sostituiti)
        return guasto(fallito, RuntimeError::of(RuntimeError::PathFileAccess).description());
    return true;
}

} // namespace qvr::backup
