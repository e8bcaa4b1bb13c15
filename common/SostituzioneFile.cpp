#include "common/SostituzioneFile.h"

#include "common/settings/CartellaDati.h"
#include "platform/dao/CleanCloseLeftovers.h"
#include "platform/dao/Database.h"
#include "platform/dao/FileCheck.h"
#include "platform/dao/LastCommit.h"
#include "platform/fs/SaveFile.h"
#include "platform/fs/SyncToDisk.h"
#include "platform/ui/Ui.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QUrl>

#include <algorithm>
#include <filesystem>
#include <optional>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace qvr::backup {

namespace {
namespace THIS_FILE {

const QString kGiornale = QStringLiteral("sostituzione.txt");
const QString kVecchi = QStringLiteral("vecchi");
const QByteArray kIntestazione = QByteArrayLiteral("QVR-SOSTITUZIONE 1");

bool esiste(const QString &percorso)
{
    return QFileInfo(percorso).isFile();
}

// A file name of one folder. The journal carries names percent-encoded, so that any name a
// folder may hold travels whole.
bool nomeNudo(const QString &nome)
{
    return !nome.isEmpty() && nome != u"." && nome != u".." && !nome.contains(u'/');
}

QByteArray codificato(const QString &nome)
{
    return QUrl::toPercentEncoding(nome);
}

QString decodificato(const QByteArray &testo)
{
    return QUrl::fromPercentEncoding(testo);
}

// A path inside the work folder: bare names separated by "/".
bool sorgenteValida(const QString &sorgente)
{
    const QStringList parti = sorgente.split(u'/');
    return std::all_of(parti.begin(), parti.end(), nomeNudo);
}

struct Giornale
{
    QStringList togli;
    QList<std::pair<QString, QString>> porta; // work-folder path, name in DATA
};

std::optional<Giornale> leggiGiornale(const QString &percorso)
{
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QList<QByteArray> linee = file.readAll().split('\n');
    if (linee.isEmpty() || linee.first() != kIntestazione)
        return std::nullopt;
    Giornale g;
    for (qsizetype i = 1; i < linee.size(); ++i) {
        if (linee[i].isEmpty())
            continue;
        const QList<QByteArray> campi = linee[i].split('\t');
        if (campi.size() == 2 && campi[0] == "V" && nomeNudo(decodificato(campi[1])))
            g.togli << decodificato(campi[1]);
        else if (campi.size() == 3 && campi[0] == "N" && sorgenteValida(decodificato(campi[1]))
                 && nomeNudo(decodificato(campi[2])))
            g.porta.append({decodificato(campi[1]), decodificato(campi[2])});
        else
            return std::nullopt;
    }
    return g;
}

// A league file or archive that arrives must be one the engine opens: not empty, beginning
// with SQLite's header, as long as that header says, and passing the opening's check, in
// either text encoding (a league reloaded from the shell's dump is UTF-8, and its first opening
// converts it). Any other file is taken as it is.
bool affidabile(const QString &percorso, const QString &nome)
{
    const QString estensione = QFileInfo(nome).suffix().toLower();
    if (estensione != u"qvr" && estensione != u"qva")
        return true;
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray testata = file.read(100);
    if (testata.size() < 100 || !testata.startsWith(QByteArrayLiteral("SQLite format 3\0")))
        return false;
    const auto intero = [&testata](int da) {
        return (quint32(quint8(testata[da])) << 24) | (quint32(quint8(testata[da + 1])) << 16)
               | (quint32(quint8(testata[da + 2])) << 8) | quint32(quint8(testata[da + 3]));
    };
    const quint32 pagina = (quint32(quint8(testata[16])) << 8) | quint8(testata[17]);
    const qint64 dimensionePagina = pagina == 1 ? 65536 : pagina;
    // The page count of the header holds while its counter matches the one it was written at.
    if (intero(24) == intero(92) && qint64(intero(28)) * dimensionePagina != file.size())
        return false;
    file.close();
    // The engine reads only files of its own encoding, UTF-16le; the others are checked as they are.
    constexpr quint32 kUtf16le = 2;
    if (intero(56) != kUtf16le)
        return dao::QuickCheckAsItIs(percorso).isEmpty();
    try {
        dao::DBEngine motore;
        const dao::Database db = motore.OpenDatabase(percorso, false, true);
        return db.QuickCheck().isEmpty();
    } catch (const std::bad_alloc &) {
        throw;
    } catch (const std::exception &) {
        return false;
    }
}

// Whether the work folder's "vecchi" holds a file whose name DATA does not hold, but for what
// SQLite kept beside a file set aside: no league is there.
bool unicaCopiaDaParte(const QString &lavoro, const QString &cartellaData)
{
    const QDir vecchi(QDir(lavoro).filePath(kVecchi));
    const QStringList nomi = vecchi.entryList(QDir::Files | QDir::Hidden | QDir::System);
    return std::any_of(nomi.cbegin(), nomi.cend(), [&](const QString &nome) {
        return !dao::IsSideFileName(nome) && !esiste(QDir(cartellaData).filePath(nome));
    });
}

// What SQLite keeps in DATA beside the files named `nomi` (journals, WALs and their indexes), by
// name; with each super-journal their journals name, when every journal it lists is among
// them or no longer there: one that a file staying in DATA still needs stays with it.
QStringList fileAccanto(const QString &cartellaData, const QStringList &nomi)
{
    QStringList accanto;
    QStringList giornali; // by canonical path
    for (const QString &nome : nomi)
        for (const QString &file : dao::SideFilesOf(QDir(cartellaData).filePath(nome))) {
            accanto << QFileInfo(file).fileName();
            if (file.endsWith(QLatin1String("-journal")))
                giornali << QFileInfo(file).canonicalFilePath();
        }
    const QString data = QFileInfo(cartellaData).canonicalFilePath();
    for (const QString &giornale : std::as_const(giornali)) {
        const QFileInfo principale(dao::SuperJournalOf(giornale));
        if (!principale.isFile() || principale.canonicalPath() != data)
            continue;
        const QStringList elencati = dao::JournalsListedBy(principale.filePath());
        if (std::all_of(elencati.cbegin(), elencati.cend(), [&](const QString &elencato) {
                const QFileInfo g(elencato);
                return !g.exists() || giornali.contains(g.canonicalFilePath());
            }))
            accanto << principale.fileName();
    }
    accanto.removeDuplicates();
    return accanto;
}

// The work folders of earlier runs in the data folder, by name.
QStringList cartelleLavoro(const CartellaDati &cartellaDati)
{
    QStringList filtri;
    for (const QString &prefisso : SostituzioneFile::prefissiCartelleLavoro())
        filtri << prefisso + QStringLiteral("??????"); // as QTemporaryDir names them
    return QDir(cartellaDati.percorso()).entryList(filtri, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace THIS_FILE
} // namespace

bool Rinomina(const QString &da, const QString &a)
{
    std::error_code e;
    std::filesystem::rename(QFile::encodeName(da).toStdString(), QFile::encodeName(a).toStdString(), e);
    return !e;
}

SostituzioneFile::SostituzioneFile(const QString &lavoro, const QString &cartellaData)
    : m_lavoro(lavoro)
    , m_cartellaData(cartellaData)
{
}

void SostituzioneFile::togli(const QString &nome)
{
    if (!m_togli.contains(nome))
        m_togli << nome;
}

void SostituzioneFile::porta(const QString &sorgente, const QString &nome)
{
    m_porta.append({sorgente, nome});
}

QString SostituzioneFile::vecchio(const QString &nome) const
{
    return QDir(m_lavoro).filePath(THIS_FILE::kVecchi + u'/' + nome);
}

QString SostituzioneFile::dati(const QString &nome) const
{
    return QDir(m_cartellaData).filePath(nome);
}

QStringList SostituzioneFile::prefissiCartelleLavoro()
{
    return {QStringLiteral("Restore-"), QStringLiteral("ImpLega-"), QStringLiteral("EspLega-")};
}

bool SostituzioneFile::esegui(QString *fallito)
{
    // What goes aside: the files named, and those the new ones replace.
    for (const Arrivo &a : m_porta)
        if (THIS_FILE::esiste(dati(a.nome)))
            togli(a.nome);
    m_togli.removeIf([this](const QString &nome) { return !THIS_FILE::esiste(dati(nome)); });
    for (const QString &nome : m_togli)
        if (!THIS_FILE::nomeNudo(nome)) {
            if (fallito)
                *fallito = nome;
            return false;
        }
    for (const Arrivo &a : m_porta)
        if (!THIS_FILE::nomeNudo(a.nome) || !THIS_FILE::sorgenteValida(a.sorgente) || !THIS_FILE::esiste(QDir(m_lavoro).filePath(a.sorgente))) {
            if (fallito)
                *fallito = a.nome;
            return false;
        }
    // What SQLite keeps beside the files that go, and beside the names of those that come, goes
    // aside in the same change: a journal or a WAL left beside a new file would be played back
    // into it at its first opening.
    QStringList nomi = m_togli;
    for (const Arrivo &a : m_porta)
        nomi << a.nome;
    for (const QString &accanto : THIS_FILE::fileAccanto(m_cartellaData, nomi))
        togli(accanto);

    // The arriving files, and the folders that name them, reach the disk before the journal
    // says they are there to be moved: a cut must never find the journal beside a prepared
    // file whose bytes were still only in memory.
    for (const Arrivo &a : m_porta)
        if (!fs::syncToDisk(QDir(m_lavoro).filePath(a.sorgente))) {
            if (fallito)
                *fallito = a.nome;
            return false;
        }
    if (!QDir().mkpath(QDir(m_lavoro).filePath(THIS_FILE::kVecchi)) || !sincronizzaCartelle()) {
        if (fallito)
            *fallito = THIS_FILE::kGiornale;
        return false;
    }

    QByteArray testo = THIS_FILE::kIntestazione + '\n';
    for (const QString &nome : m_togli)
        testo += "V\t" + THIS_FILE::codificato(nome) + '\n';
    for (const Arrivo &a : m_porta)
        testo += "N\t" + THIS_FILE::codificato(a.sorgente) + '\t' + THIS_FILE::codificato(a.nome) + '\n';
    // The journal's name is durable before the first move.
    QSaveFile giornale(QDir(m_lavoro).filePath(THIS_FILE::kGiornale));
    if (!giornale.open(QIODevice::WriteOnly) || giornale.write(testo) != testo.size() || !fs::commitSaved(giornale)
        || !fs::syncToDisk(m_lavoro)) {
        QFile::remove(QDir(m_lavoro).filePath(THIS_FILE::kGiornale));
        if (fallito)
            *fallito = THIS_FILE::kGiornale;
        return false;
    }

    const bool riuscita = sposta(fallito);
    // The journal goes only once the moves (or their undoing) are on the disk: a cut after
    // it must find the files where the moves left them. A failed move whose undoing failed
    // too keeps its journal, and so does a change that could not be flushed: the next start
    // finishes or undoes it.
    if (!sincronizzaCartelle())
        m_daConservare = true;
    if (!m_daConservare)
        QFile::remove(QDir(m_lavoro).filePath(THIS_FILE::kGiornale));
    return riuscita;
}

bool SostituzioneFile::sincronizzaCartelle() const
{
    QStringList cartelle{m_cartellaData, QDir(m_lavoro).filePath(THIS_FILE::kVecchi), m_lavoro,
                         QFileInfo(m_lavoro).absolutePath()};
    for (const Arrivo &a : m_porta)
        cartelle << QFileInfo(QDir(m_lavoro).filePath(a.sorgente)).absolutePath();
    cartelle.removeDuplicates();
    bool ok = true;
    for (const QString &cartella : cartelle)
        ok = (!QFileInfo(cartella).isDir() || fs::syncToDisk(cartella)) && ok;
    return ok;
}

bool SostituzioneFile::sposta(QString *fallito)
{
    int fatti = 0;
    const auto passo = [&](const QString &da, const QString &a, const QString &nome) {
        if (primaDiSpostare)
            primaDiSpostare(fatti);
        if (!Rinomina(da, a)) {
            if (fallito)
                *fallito = nome;
            rimetti(fatti);
            return false;
        }
        ++fatti;
        return true;
    };
    for (const QString &nome : m_togli)
        if (!passo(dati(nome), vecchio(nome), nome))
            return false;
    // The old files are aside on the disk before a new one takes a name: a file system that
    // keeps each folder's names on their own could otherwise keep a new file over an old one
    // whose move aside it lost, or beside the journal of the file it replaces.
    if (!fs::syncToDisk(m_cartellaData) || !fs::syncToDisk(QDir(m_lavoro).filePath(THIS_FILE::kVecchi))) {
        if (fallito)
            *fallito = THIS_FILE::kVecchi;
        rimetti(fatti);
        return false;
    }
    for (const Arrivo &a : m_porta)
        if (!passo(QDir(m_lavoro).filePath(a.sorgente), dati(a.nome), a.nome))
            return false;
    if (primaDiSpostare)
        primaDiSpostare(fatti);
    return true;
}

void SostituzioneFile::rimetti(int fatti)
{
    // The moves made, the last first: the new files back into the work folder, then the old
    // ones back into DATA.
    const int vecchi = int(m_togli.size());
    for (int i = fatti - 1; i >= 0; --i) {
        const bool rimesso = i >= vecchi
                                 ? Rinomina(dati(m_porta[i - vecchi].nome), QDir(m_lavoro).filePath(m_porta[i - vecchi].sorgente))
                                 : Rinomina(vecchio(m_togli[i]), dati(m_togli[i]));
        if (!rimesso)
            m_daConservare = true;
    }
}

SostituzioneFile::Recupero SostituzioneFile::recupera(const QString &lavoro, const QString &cartellaData)
{
    const QString percorsoGiornale = QDir(lavoro).filePath(THIS_FILE::kGiornale);
    if (!QFileInfo::exists(percorsoGiornale)) {
        // Killed before its moves, or after them: nothing in DATA waits for it. A file set
        // aside that DATA lacks, though, may be the only copy of a league: the folder stays.
        if (THIS_FILE::unicaCopiaDaParte(lavoro, cartellaData))
            return Recupero::Lasciato;
        QDir(lavoro).removeRecursively();
        return Recupero::Nessuno;
    }
    const std::optional<THIS_FILE::Giornale> g = THIS_FILE::leggiGiornale(percorsoGiornale);
    // A journal this program did not write: the folder may hold the only copy of a league,
    // so it stays as it is.
    if (!g)
        return Recupero::Lasciato;
    SostituzioneFile s(lavoro, cartellaData);
    s.m_togli = g->togli;
    for (const auto &[sorgente, nome] : g->porta)
        s.m_porta.append({sorgente, nome});
    const auto preparato = [&](const Arrivo &a) { return THIS_FILE::esiste(QDir(lavoro).filePath(a.sorgente)); };
    const auto entrato = [&](const Arrivo &a) { return !preparato(a) && THIS_FILE::esiste(s.dati(a.nome)); };
    // A new file that came back from a power cut empty or cut short is never moved in.
    const auto affidabile = [&](const Arrivo &a) {
        return THIS_FILE::affidabile(preparato(a) ? QDir(lavoro).filePath(a.sorgente) : s.dati(a.nome), a.nome);
    };

    // Forward, when every new file is still prepared or already in, and whole: the old files
    // not yet aside go, the new ones not yet in come.
    bool completata = std::all_of(s.m_porta.cbegin(), s.m_porta.cend(), [&](const Arrivo &a) { return preparato(a) || entrato(a); });
    const bool rifiutata = completata && !std::all_of(s.m_porta.cbegin(), s.m_porta.cend(), affidabile);
    completata = completata && !rifiutata;
    if (completata) {
        for (const QString &nome : s.m_togli) {
            const bool nuovo = std::any_of(s.m_porta.cbegin(), s.m_porta.cend(),
                                           [&](const Arrivo &a) { return a.nome == nome && entrato(a); });
            if (!nuovo && THIS_FILE::esiste(s.dati(nome)) && !Rinomina(s.dati(nome), s.vecchio(nome)))
                completata = false;
        }
        for (const Arrivo &a : s.m_porta)
            if (completata && preparato(a) && !Rinomina(QDir(lavoro).filePath(a.sorgente), s.dati(a.nome)))
                completata = false;
    }
    // Otherwise back: the new files that came in return to the work folder, the old ones
    // to DATA.
    if (!completata) {
        bool rimessi = true;
        for (const Arrivo &a : s.m_porta)
            if (entrato(a) && !Rinomina(s.dati(a.nome), QDir(lavoro).filePath(a.sorgente)))
                rimessi = false;
        for (const QString &nome : s.m_togli)
            if (THIS_FILE::esiste(s.vecchio(nome)) && !Rinomina(s.vecchio(nome), s.dati(nome)))
                rimessi = false;
        if (!rimessi)
            return Recupero::Lasciato;
    }
    // The files stay in the work folder until DATA's names are on the disk.
    if (!s.sincronizzaCartelle())
        return Recupero::Lasciato;
    QDir(lavoro).removeRecursively();
    return completata ? Recupero::Completato : rifiutata ? Recupero::Rifiutato : Recupero::Annullato;
}

EsitoRecupero RecuperaLavori(const CartellaDati &cartellaDati)
{
    EsitoRecupero esito;
    const QDir cartella(cartellaDati.percorso());
    const QString cartellaData = cartellaDati.file(nomi::CartellaLeghe);
    dao::RemoveCleanCloseLeftovers(cartella.path());
    dao::RemoveCleanCloseLeftovers(cartellaData);
    // No continuation runs beside this start: the working files of one that was stopped are
    // of no use, and weigh as much as the league and archive they copied. A copy's journal
    // goes with it: left, it would be played back into the next continuation's copy.
    const QStringList avanzi = QDir(cartellaData).entryList({u'*' + nomi::SuffissoCopiaContinuazione,
                                                             u'*' + nomi::SuffissoCopiaContinuazione + QStringLiteral("-journal"),
                                                             u'*' + nomi::SuffissoDaParteContinuazione},
                                                            QDir::Files | QDir::Hidden);
    for (const QString &avanzo : avanzi)
        QFile::remove(QDir(cartellaData).filePath(avanzo));
    for (const QString &nome : THIS_FILE::cartelleLavoro(cartellaDati)) {
        switch (SostituzioneFile::recupera(cartella.filePath(nome), cartellaData)) {
        case SostituzioneFile::Recupero::Nessuno:
            break;
        case SostituzioneFile::Recupero::Completato:
            ++esito.completati;
            break;
        case SostituzioneFile::Recupero::Annullato:
            ++esito.annullati;
            break;
        case SostituzioneFile::Recupero::Rifiutato:
            ++esito.rifiutati;
            break;
        case SostituzioneFile::Recupero::Lasciato:
            esito.lasciati << nome;
            break;
        }
    }
    return esito;
}

QList<ui::Box> AvvisiRecupero(const EsitoRecupero &esito)
{
    QList<ui::Box> avvisi;
    const auto avviso = [&](ui::Icon icona, const QString &testo) {
        ui::Box box;
        box.text = testo;
        box.icon = icona;
        avvisi.append(box);
    };
    const QString interrotto = QStringLiteral("Un Restore o un'importazione di Lega è stato interrotto prima della fine");
    if (esito.completati > 0)
        avviso(ui::Icon::Information, interrotto + QStringLiteral(": è stato completato ora."));
    if (esito.annullati > 0)
        avviso(ui::Icon::Information, interrotto + QStringLiteral(" e non poteva essere completato: le Leghe sono "
                                                                  "tornate com'erano prima."));
    if (esito.rifiutati > 0)
        avviso(ui::Icon::Exclamation,
               interrotto + QStringLiteral(" e i file che doveva portare non sono integri: non è stato completato e le "
                                           "Leghe sono com'erano prima."));
    for (const QString &cartella : esito.lasciati)
        avviso(ui::Icon::Exclamation,
               interrotto + QStringLiteral(" e non è stato possibile né completarlo né annullarlo. I file delle Leghe "
                                           "sono conservati nella cartella ")
                   + cartella + QStringLiteral(" della cartella dei dati."));
    return avvisi;
}

EsitoRecupero RecuperaLavoriInterrotti(const CartellaDati &cartellaDati, ui::Ui &ui)
{
    const EsitoRecupero esito = RecuperaLavori(cartellaDati);
    for (const ui::Box &avviso : AvvisiRecupero(esito))
        ui.message(avviso);
    return esito;
}

std::optional<EsitoRecupero> RecuperaLavoriSenzaProgramma(const CartellaDati &cartellaDati)
{
    if (THIS_FILE::cartelleLavoro(cartellaDati).isEmpty())
        return std::nullopt;
    // The main program holds this lock for as long as it runs (IstanzaSingola): a work folder
    // is then either its own run's, going on, or one its start has dealt with already.
    const int lock = ::open(QFile::encodeName(QDir(cartellaDati.percorso()).filePath(nomi::FileLockIstanza)).constData(),
                            O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (lock < 0)
        return std::nullopt;
    std::optional<EsitoRecupero> esito;
    if (::flock(lock, LOCK_EX | LOCK_NB) == 0)
        esito = RecuperaLavori(cartellaDati);
    ::close(lock);
    return esito;
}

} // namespace qvr::backup
