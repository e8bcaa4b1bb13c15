#include "exchange/download/PaginaAggiornamenti.h"

#include "common/MouseInAttesa.h"
#include "common/settings/CartellaDati.h"
#include "common/settings/ImpostazioniInternet.h"
#include "db/archive/ArchiveHeader.h"
#include "db/archive/SerieAMatchdays.h"
#include "db/archive/SerieATeams.h"
#include "db/core/LeagueDb.h"
#include "db/core/LeagueList.h"
#include "db/records/ArchiveRecords.h"
#include "db/records/SerieARecords.h"
#include "engine/match/SerieAResults.h"
#include "exchange/download/Eseguiti.h"
#include "exchange/download/Internet.h"
#include "exchange/download/NomiDownload.h"
#include "exchange/download/ScaricamentoAggiornamenti.h"
#include "matchday/archive/BarraPercentuale.h"
#include "matchday/archive/ImportaCalendario.h"
#include "matchday/archive/ImportaVoti.h"
#include "platform/fs/FileNames.h"
#include "platform/fs/Md5File.h"
#include "platform/ui/Ui.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTimeZone>

#include <array>

namespace qvr {

namespace {
namespace THIS_FILE {

const QString kDomandaUpdate =
    QStringLiteral("Sono stati scaricati uno o più aggiornamenti diversi del programma. Vuoi eseguirli ora?");
const QString kDomandaCalendario = QStringLiteral(
    "E' stato scaricato il file che definisce gli incontri delle squadre reali (Calendario). Vuoi importarlo? (In "
    "situazioni normali si consiglia di rispondere si: rispondere no solamente le squadre nell'archivio non sono "
    "quelle reali della corrente stagione.)");
const QString kNormaleVoti = QStringLiteral(
    "Questo Archivio Giocatori richiede l'aggiornamento dei voti e delle rose delle giornate indicate qui a fianco. "
    "Seleziona le giornate a destra e premi Importa per aggiornare.");
const QString kNienteVoti = QStringLiteral(
    "L'Archivio Giocatori non richiede aggiornamento. Premi Ok per uscire da questa finestra.");

// Minutes since the epoch of a date read as UTC, its seconds dropped.
qint64 minuti(const QDateTime &t)
{
    const qint64 s = QDateTime(t.date(), t.time(), QTimeZone::utc()).toSecsSinceEpoch();
    return s >= 0 ? s / 60 : (s - 59) / 60;
}

bool dueCifre(const QString &k)
{
    return k.size() >= 7 && k[4].isDigit() && k[5].isDigit();
}

// Whether the archive imports the series of the letter.
bool importa(const cArchivioA &a, QChar serie)
{
    return (serie == u'A' && a.ImportaA) || (serie == u'B' && a.ImportaB) || (serie == u'C' && a.ImportaC);
}

} // namespace THIS_FILE
} // namespace

bool FileVotiDaImportare(const QDateTime &dataFileUtc, const QDateTime &ultimoUpdate)
{
    return THIS_FILE::minuti(ultimoUpdate) - THIS_FILE::minuti(dataFileUtc.toUTC()) < 0;
}

PaginaAggiornamenti::PaginaAggiornamenti(LeagueDb &db, ServiziAggiornamenti &servizi, VistaAggiornamenti &vista)
    : m_db(db)
    , m_s(servizi)
    , m_vista(vista)
{
}

QString PaginaAggiornamenti::cartella() const
{
    return CartellaDownload(m_s.cartellaDati.percorso(), m_db.legaCorrente().AnnoArchivio);
}

QString PaginaAggiornamenti::ScegliProgramma(const QStringList &nomi, int versione)
{
    int piuNuova = -1;
    QString primo;
    for (const QString &n : nomi) {
        const int v = VersioneFileProgramma(n);
        if (v > piuNuova) {
            piuNuova = v;
            primo = n;
        }
    }
    if (piuNuova <= versione)
        return {};
    QString scelto = primo;
    for (const QString &n : nomi)
        if (n.trimmed().toUpper() == QStringLiteral("QVR%1.EXE").arg(piuNuova))
            scelto = n;
    for (const QString &n : nomi)
        if (n.trimmed().toUpper() == QStringLiteral("QVR%1TO%2.EXE").arg(versione).arg(piuNuova))
            scelto = n;
    return scelto;
}

void PaginaAggiornamenti::Entra()
{
    const QString dl = cartella();
    QDir().mkpath(dl);
    const QDir dir(dl);
    const QStringList update = dir.entryList({QStringLiteral("UPDATE???.EXE")}, QDir::Files, QDir::Unsorted);

    cArchivioA archivio;
    LeggiArchivio(m_db, archivio);
    NomeCalendario.clear();
    if (int(archivio.ImportaA) + int(archivio.ImportaB) + int(archivio.ImportaC) < 2) {
        const QString serie = archivio.ImportaA   ? QStringLiteral("calendarioa")
                              : archivio.ImportaB ? QStringLiteral("calendariob")
                              : archivio.ImportaC ? QStringLiteral("calendarioc")
                                                  : QString();
        if (!serie.isEmpty())
            NomeCalendario = fs::findEntry(dl, serie + QString::number(m_db.legaCorrente().AnnoArchivio)
                                                   + QStringLiteral(".MDB"))
                                 .value_or(QString());
    }

    programma();
    costruisciElenco();

    AggiornamentiDaEseguire = false;
    for (const QString &n : update)
        AggiornamentiDaEseguire = AggiornamentiDaEseguire || LeggiEseguito(m_s.cartellaDati, n) == 0;
    if (AggiornamentiDaEseguire && m_s.ui.askYesNo(THIS_FILE::kDomandaUpdate))
        eseguiUpdate(update);

    offriCalendario();
}

void PaginaAggiornamenti::programma()
{
    const QStringList nomi =
        QDir(cartella()).entryList({QStringLiteral("QVR*.EXE")}, QDir::Files, QDir::Unsorted);
    const QString nome = ScegliProgramma(nomi, m_s.versione);
    if (nome.isEmpty()) {
        m_vista.testoProgramma(ui::appTitle() + QStringLiteral(" è già aggiornato all'ultima versione disponibile."),
                               false);
        return;
    }
    const std::optional<QString> digest = VerificaProgramma(nome);
    const QString percorso = QDir(cartella()).filePath(nome);
    if (!digest || !rendiEseguibile(percorso)) {
        m_vista.testoProgramma(QStringLiteral("L'aggiornamento scaricato ") + nome
                                   + QStringLiteral(" non ha superato la verifica e non verrà installato."),
                               false);
        return;
    }
    if (m_s.armaUscita)
        m_s.armaUscita(percorso, *digest);
    const QString v = QString::number(VersioneFileProgramma(nome));
    m_vista.testoProgramma(QStringLiteral("E' stata scaricata la versione ") + v[0] + u'.' + v[1] + u'.' + v[2]
                               + QStringLiteral(" di ") + ui::appTitle()
                               + QStringLiteral(". E' necessario uscire dal programma per completare l'aggiornamento."),
                           true);
    SegnaEseguito(m_s.cartellaDati, nome);
}

std::optional<QString> PaginaAggiornamenti::VerificaProgramma(const QString &nome)
{
    const ImpostazioniDownload &d = m_s.impostazioni;
    const QString fallita = QStringLiteral("L'aggiornamento ") + nome
                            + QStringLiteral(" non corrisponde alla lista MD5 del sito e non è stato eseguito.");
    if (d.Server.trimmed().isEmpty()) {
        m_s.ui.critical(QStringLiteral("Il server degli aggiornamenti non è impostato in Inet.INI."));
        m_s.ui.exclamation(fallita);
        return std::nullopt;
    }
    Internet internet(m_s.ui, m_s.opzioni);
    inet::Sessione sessione = internet.ApriConnessioneInternet();
    const std::optional<QList<VoceListaDownload>> lista =
        internet.LeggiListaMD5(sessione, d.Server, d.Folder, PercorsoListaMD5(d.ListfileMD5, m_s.versione / 100));
    if (lista) {
        const QString proprio = fs::Md5File(QDir(cartella()).filePath(nome));
        for (const VoceListaDownload &v : *lista) {
            const QString atteso = DigestPulito(v.MD5File);
            if (NomeNudo(v.NomeFile).compare(nome.trimmed(), Qt::CaseInsensitive) == 0 && atteso.size() == 32
                && proprio.compare(atteso, Qt::CaseInsensitive) == 0)
                return atteso;
        }
    }
    m_s.ui.exclamation(fallita);
    return std::nullopt;
}

bool PaginaAggiornamenti::rendiEseguibile(const QString &percorso)
{
    QFile file(percorso);
    return file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
}

void PaginaAggiornamenti::eseguiUpdate(const QStringList &update)
{
    MouseInAttesa attesa(m_s.ui);
    for (const QString &nome : update) {
        if (!VerificaProgramma(nome))
            continue;
        const QString percorso = QDir(cartella()).filePath(nome);
        if (!rendiEseguibile(percorso) || !m_s.esegui || !m_s.esegui(percorso)) {
            m_s.ui.critical(QStringLiteral("Impossibile avviare l'aggiornamento ") + nome + u'.');
            continue;
        }
        SegnaEseguito(m_s.cartellaDati, nome);
    }
}

void PaginaAggiornamenti::costruisciElenco()
{
    m_vista.svuotaElenco();
    FileDaImportare.clear();
    cArchivioA archivio;
    LeggiArchivio(m_db, archivio);
    const QDir dir(cartella());
    // A season's files name each matchday up to three times: each is looked up once.
    QHash<QString, int> numeri;
    QHash<int, cGiornataDiA> giornate;
    for (const QString &nome : dir.entryList({QStringLiteral("*.KRV")}, QDir::Files, QDir::Unsorted)) {
        const QString k = nome.trimmed().toUpper();
        if (!THIS_FILE::dueCifre(k) || !THIS_FILE::importa(archivio, k[6]))
            continue;
        const QString serie(k[6]);
        const int n = k.mid(4, 2).toInt();
        auto numero = numeri.find(k.mid(4, 3));
        if (numero == numeri.end()) {
            int g = GiornataDaReale(m_db, qint16(n == 0 ? 1 : n), serie);
            if (g == 0)
                g = PrimaGiornataReale(m_db, serie);
            numero = numeri.insert(k.mid(4, 3), g);
        }
        auto letta = giornate.find(*numero);
        if (letta == giornate.end()) {
            cGiornataDiA g;
            g.Giornata = quint8(*numero);
            LeggiGiornataDiA(m_db, g);
            letta = giornate.insert(*numero, g);
        }
        const cGiornataDiA &giornata = *letta;
        const QDateTime &ultimo = serie == u'A'   ? giornata.UltimoUpdateA
                                  : serie == u'B' ? giornata.UltimoUpdateB
                                                  : giornata.UltimoUpdateC;
        const QFileInfo info(dir.filePath(nome));
        if (info.lastModified().isValid() && FileVotiDaImportare(info.lastModified().toUTC(), ultimo))
            FileDaImportare << k;
    }
    if (FileDaImportare.size() > 1)
        OrdinaElencoNomi(FileDaImportare, 0, FileDaImportare.size() - 1);
    if (FileDaImportare.isEmpty()) {
        m_vista.testoVoti(THIS_FILE::kNienteVoti);
        m_vista.mostraElenco(false);
        return;
    }
    m_vista.testoVoti(THIS_FILE::kNormaleVoti);
    for (const QString &k : FileDaImportare) {
        const QString n = k.mid(4, 2);
        const QString serie = QStringLiteral("(") + k[6] + u')';
        m_vista.aggiungiRiga(n != QLatin1String("00") ? QString(QStringLiteral("Giornata ") + n + u' ' + serie)
                                                      : QString(QStringLiteral("Rose iniziali ") + serie));
    }
    m_vista.mostraElenco(true);
}

void PaginaAggiornamenti::Importa(ServiziImportaVoti &import, bool alternativa)
{
    MouseInAttesa attesa(m_s.ui);
    qint32 minore = 0, estera = 0, eliminata = 0;
    GetIDSquadreSpeciali(m_db, minore, estera, eliminata);
    bool qualcuna = false;
    for (int r = 0; r < m_vista.righe(); ++r)
        qualcuna = qualcuna || m_vista.selezionata(r);
    if (!qualcuna) {
        m_s.ui.information(QStringLiteral("Seleziona almeno una giornata da importare."));
        return;
    }
    for (int r = 0; r < m_vista.righe(); ++r) {
        const QString t = m_vista.testoRiga(r).trimmed();
        if (t.endsWith(QLatin1String(":OK")))
            m_vista.impostaTestoRiga(r, t.chopped(3));
        else if (t.endsWith(QLatin1String(":ERR")))
            m_vista.impostaTestoRiga(r, t.chopped(4));
    }
    std::array<std::optional<bool>, 1000> esiti{};
    for (int i = 0; i < FileDaImportare.size() && i < m_vista.righe(); ++i) {
        bool incompleto = false;
        if (m_vista.selezionata(i)) {
            const QString &k = FileDaImportare[i];
            const QString serie = k.mid(6, 1).trimmed().toUpper();
            const int m = k.mid(4, 2).toInt();
            m_vista.fase(m != 0 ? QStringLiteral("Importazione ") + QString::number(m) + QStringLiteral("...")
                                : QStringLiteral("Importazione rose iniziali..."));
            if (!esiti[size_t(m)]) {
                bool importati = false;
                esiti[size_t(m)] = ImportaVotiGiornata(m_db, import, qint16(m), minore, estera, eliminata, importati,
                                                       incompleto, serie, alternativa);
                if (m != 0 && *esiti[size_t(m)])
                    AggiornaRisultatiSerieA(m_db, qint16(m));
            }
            if (incompleto)
                m_s.ui.information(QStringLiteral("Questo Archivio Giocatori richiede l'importazione di più file dei "
                                                  "voti, tuttavia non tutti sono stati trovati ed importati."));
            m_vista.impostaTestoRiga(i, m_vista.testoRiga(i) + (*esiti[size_t(m)] ? QStringLiteral(":OK")
                                                                                    : QStringLiteral(":ERR")));
        }
        m_vista.ridisegna();
    }
}

void PaginaAggiornamenti::Descrizione()
{
    const int r = m_vista.rigaCorrente();
    if (r < 0 || r >= FileDaImportare.size()) {
        m_s.ui.information(
            QStringLiteral("Seleziona una giornata per avere maggiori informazioni sul file dei voti scaricato."));
        return;
    }
    const QString nome = QStringLiteral("voti") + FileDaImportare[r].mid(4, 3) + QStringLiteral(".des");
    const QString dl = cartella();
    QDir().mkpath(dl);
    const std::optional<QString> trovato = fs::findEntry(dl, nome);
    if (trovato && QFileInfo(QDir(dl).filePath(*trovato)).isFile()) {
        if (m_s.apriDescrizione)
            m_s.apriDescrizione(QDir(dl).filePath(*trovato));
        return;
    }
    m_s.ui.exclamation(QStringLiteral("Non è stato scaricato un file di dettagli per questa giornata."));
}

void PaginaAggiornamenti::offriCalendario()
{
    if (NomeCalendario.isEmpty() || LeggiEseguito(m_s.cartellaDati, NomeCalendario) != 0)
        return;
    if (!m_s.ui.askYesNo(THIS_FILE::kDomandaCalendario))
        return;
    MouseInAttesa attesa(m_s.ui);
    BarraPercentuale nessuna;
    ImportaCalendarioA(m_db, QDir(cartella()).filePath(NomeCalendario), m_s.barra ? *m_s.barra : nessuna);
    SegnaEseguito(m_s.cartellaDati, NomeCalendario);
}

} // namespace qvr
