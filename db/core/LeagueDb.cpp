// The open league's handles, its nested transactions and the shared database error report.
#include "db/core/LeagueDb.h"

#include "common/RuntimeError.h"
#include "common/settings/CartellaDati.h"
#include "db/core/StatoFileViste.h"
#include "platform/ui/Ui.h"

namespace qvr {

namespace {
namespace THIS_FILE {

constexpr int kMassimoLivelli = 5;

const QString kNomeWorkspaceSeparato = QStringLiteral("wks");

// A record layer's handle opened anew replaces the earlier one, which is closed: left open,
// it would keep the file on the workspace after every other handle let it go, and a
// compaction or a restore that then replaces the file would leave the workspace writing to
// the old one, which no longer has a name.
void sostituisciHandle(dao::Database &handle, dao::Database nuovo)
{
    if (!handle.isNothing())
        handle.Close();
    handle = std::move(nuovo);
}

} // namespace THIS_FILE
} // namespace

LeagueDb::LeagueDb(dao::DBEngine &engine, const CartellaDati &cartellaDati, const Opzioni &opzioni, ui::Ui &ui)
    : m_engine(engine)
    , m_cartellaDati(cartellaDati)
    , m_opzioni(opzioni)
    , m_ui(ui)
{
    workspace().OnDamagedRead([this](const QString &file) { fileDanneggiatoInLettura(file); });
}

LeagueDb::~LeagueDb()
{
    dao::onErrorResumeNext([&] { ChiudiLega(); });
    dao::onErrorResumeNext([&] { workspace().OnDamagedRead({}); });
}

void LeagueDb::fileDanneggiatoInLettura(const QString &file)
{
    const auto nome = [](const dao::Database &db) { return db.isNothing() ? QString() : db.Name(); };
    if (!legaAperta() || (file != nome(m_dbLega) && file != nome(m_dbArchivio)))
        return;
    // A saved view comes back as it was while the files are in the state it was computed
    // from: a file found damaged may have been so then already, unseen.
    DimenticaStatoFileViste(m_cartellaDati.percorso(), m_fileLegaCorrente);
}

const InfoLega &LeagueDb::legaCorrente() const
{
    if (m_indiceLegaCorrente >= 1 && m_indiceLegaCorrente < m_elencoLeghe.size())
        return m_elencoLeghe[m_indiceLegaCorrente];
    return m_elencoLeghe.first();
}

// ---------------------------------------------------------------- handles

void LeagueDb::iniziaApertura(const QString &percorsoArchivio, const QString &percorsoLega)
{
    m_percorsoArchivio = percorsoArchivio.trimmed();
    m_percorsoLega = percorsoLega.trimmed();
    m_fileFidatiAllApertura = false;
    annullaTuttiILivelli();
}

void LeagueDb::apriFileDellApertura()
{
    m_dbArchivio = apriSulWorkspace(m_percorsoArchivio);
    m_dbLega = apriSulWorkspace(m_percorsoLega);
}

dao::Database LeagueDb::apriSulWorkspace(const QString &percorso)
{
    // The list's paths are relative to the data folder: they are resolved there, whatever
    // the current folder is.
    return workspace().OpenDatabase(m_cartellaDati.file(percorso));
}

void LeagueDb::ApriDBArchivio(const QString &percorso)
{
    THIS_FILE::sostituisciHandle(m_dbArchivioRecord, apriSulWorkspace(percorso.trimmed()));
}

void LeagueDb::ChiudiDBArchivio()
{
    if (!m_dbArchivioRecord.isNothing())
        m_dbArchivioRecord.Close();
    m_dbArchivioRecord = dao::Database();
}

void LeagueDb::SospendiDBArchivio()
{
    if (!m_dbArchivioRecord.isNothing())
        m_dbArchivioRecord.Close();
}

void LeagueDb::RiapriDBArchivio()
{
    if (m_indiceLegaCorrente < 0 || m_indiceLegaCorrente >= m_elencoLeghe.size())
        throw RuntimeError::of(RuntimeError::SubscriptOutOfRange);
    THIS_FILE::sostituisciHandle(m_dbArchivioRecord, apriSulWorkspace(m_elencoLeghe[m_indiceLegaCorrente].FileArchivio));
}

void LeagueDb::ApriDBLega(const QString &percorso)
{
    THIS_FILE::sostituisciHandle(m_dbLegaRecord, apriSulWorkspace(percorso.trimmed()));
}

void LeagueDb::ChiudiDBLega()
{
    if (!m_dbLegaRecord.isNothing())
        m_dbLegaRecord.Close();
    m_dbLegaRecord = dao::Database();
}

void LeagueDb::SospendiDBLega()
{
    if (!m_dbLegaRecord.isNothing())
        m_dbLegaRecord.Close();
}

void LeagueDb::RiapriDBLega()
{
    if (m_indiceLegaCorrente < 0 || m_indiceLegaCorrente >= m_elencoLeghe.size())
        throw RuntimeError::of(RuntimeError::SubscriptOutOfRange);
    THIS_FILE::sostituisciHandle(m_dbLegaRecord, apriSulWorkspace(m_elencoLeghe[m_indiceLegaCorrente].FileLega));
}

// ---------------------------------------------------------------- nested transactions

void LeagueDb::IniziaTransazione()
{
    if (m_livelli.size() >= THIS_FILE::kMassimoLivelli) {
        // The caller goes on inside the fifth level; its own commit or rollback must then
        // not end that level, which belongs to the window around it.
        ++m_iniziRifiutati;
        m_ui.critical(QStringLiteral("TROPPE TRANSAZIONI APERTE! Chiudere il programma e contattare l'autore!"));
        return;
    }
    try {
        workspace().BeginTrans();
    } catch (...) {
        ++m_iniziRifiutati;
        throw;
    }
    m_livelli.append(Livello{});
}

bool LeagueDb::ConfermaTransazione()
{
    if (m_iniziRifiutati > 0) {
        --m_iniziRifiutati;
        return !LivelloInternoFallito();
    }
    if (m_livelli.isEmpty())
        return true;
    // A level whose work was undone by an error report keeps nothing written after it: its
    // commit is a rollback, as the error box told the user.
    if (m_livelli.last().fallito) {
        workspace().Rollback();
        m_livelli.removeLast();
        eseguiLavoriDopoLeTransazioni();
        return false;
    }
    try {
        workspace().CommitTrans();
    } catch (const dao::DaoError &errore) {
        // The files could not take the work (a full disk, an I/O error), or the engine had
        // ended the transaction before: the level is rolled back, which the engine's failed
        // commit leaves to us, and the user is told; the levels around it are failed only
        // when the engine ended them too.
        workspace().Rollback();
        m_livelli.removeLast();
        segnaFallitiSeTransazioneFinita();
        MostraErroreDB(errore, QStringLiteral("ConfermaTransazione"));
        eseguiLavoriDopoLeTransazioni();
        return false;
    }
    m_livelli.removeLast();
    eseguiLavoriDopoLeTransazioni();
    return true;
}

void LeagueDb::AnnullaTransazione()
{
    if (m_iniziRifiutati > 0) {
        --m_iniziRifiutati;
        return;
    }
    if (m_livelli.isEmpty())
        return;
    // The engine ends a level it is asked to roll back whatever it meets (a transaction it
    // had already ended, a journal it cannot read): nothing is left to report here.
    try {
        workspace().Rollback();
    } catch (const std::exception &e) {
        qWarning("Rollback: %s", e.what());
    }
    m_livelli.removeLast();
    eseguiLavoriDopoLeTransazioni();
}

bool LeagueDb::LivelloInternoFallito() const
{
    return !m_livelli.isEmpty() && (m_livelli.last().fallito || workspace().TransactionEnded());
}

void LeagueDb::segnaFallitiSeTransazioneFinita()
{
    if (!workspace().TransactionEnded())
        return;
    for (Livello &livello : m_livelli)
        livello.fallito = true;
}

void LeagueDb::DopoLeTransazioni(std::function<void()> lavoro)
{
    m_lavoriDopoLeTransazioni.append(std::move(lavoro));
    eseguiLavoriDopoLeTransazioni();
}

void LeagueDb::eseguiLavoriDopoLeTransazioni()
{
    // A job may open and end levels of its own, which brings it back here: each is taken off
    // the list before it runs.
    while (m_livelli.isEmpty() && m_iniziRifiutati == 0 && !m_lavoriDopoLeTransazioni.isEmpty())
        m_lavoriDopoLeTransazioni.takeFirst()();
}

void LeagueDb::annullaLavoroLivelloInterno()
{
    if (m_livelli.isEmpty())
        return;
    // The level's work is undone and the level begun again at the same depth, so the window
    // that owns it still ends it with its own OK or Cancel.
    workspace().Rollback();
    try {
        workspace().BeginTrans();
        m_livelli.last().fallito = true;
    } catch (const dao::DaoError &) {
        // The level could not be begun again: its owner's commit or rollback is then the
        // one of a refused begin.
        m_livelli.removeLast();
        ++m_iniziRifiutati;
    }
    // When the engine ended the transaction, the levels around this one lost their work too.
    segnaFallitiSeTransazioneFinita();
}

void LeagueDb::annullaTuttiILivelli()
{
    while (!m_livelli.isEmpty()) {
        dao::onErrorResumeNext([&] { workspace().Rollback(); });
        m_livelli.removeLast();
    }
    m_iniziRifiutati = 0;
}

dao::Workspace LeagueDb::WorkspaceSeparato()
{
    dao::Workspace separato;
    if (dao::onErrorResumeNext([&] { separato = m_engine.Workspaces(THIS_FILE::kNomeWorkspaceSeparato); }))
        return separato;
    separato = m_engine.CreateWorkspace(THIS_FILE::kNomeWorkspaceSeparato);
    m_engine.AppendWorkspace(separato);
    return separato;
}

void LeagueDb::IniziaTransazioneSeparata()
{
    WorkspaceSeparato().BeginTrans();
}

void LeagueDb::AnnullaTransazioneSeparata()
{
    WorkspaceSeparato().Rollback();
}

// ---------------------------------------------------------------- the error report

namespace {
namespace THIS_FILE {

void mostraErrore(ui::Ui &ui, const QString &numero, const QString &descrizione, const QString &sorgente,
                  const QString &linea)
{
    ui::Box box;
    box.title = QStringLiteral("Errore rilevato");
    box.icon = ui::Icon::None;
    box.buttons = ui::Buttons::Ok;
    box.text = QStringLiteral("Errore numero ") + numero + QStringLiteral(" (") + descrizione.trimmed()
        + QStringLiteral(") nel modulo ") + sorgente + QStringLiteral(" alla linea ") + linea + QStringLiteral(".")
        + QStringLiteral("\r\n\r\n")
        + QStringLiteral("E' stata annullata l'ultima operazione al database per mantenere uno stato coerente dei "
                         "dati, ma è consigliabile riavviare il programma.");
    ui.message(box);
}

} // namespace THIS_FILE
} // namespace

void LeagueDb::MostraErroreDB(const dao::DaoError &errore, const QString &sorgente, qint64 linea)
{
    THIS_FILE::mostraErrore(m_ui, QString::number(errore.number()), errore.description(), sorgente,
                            QString::number(linea));
}

void LeagueDb::GestisciErroreDB(const QString &numero, const QString &descrizione, const QString &sorgente,
                                const QString &linea)
{
    THIS_FILE::mostraErrore(m_ui, numero, descrizione, sorgente, linea);
    annullaLavoroLivelloInterno();
}

void LeagueDb::GestisciErroreDB(qint64 numero, const QString &descrizione, const QString &sorgente, qint64 linea)
{
    GestisciErroreDB(QString::number(numero), descrizione, sorgente, QString::number(linea));
}

void LeagueDb::GestisciErroreDB(const dao::DaoError &errore, const QString &sorgente, qint64 linea)
{
    GestisciErroreDB(errore.number(), errore.description(), sorgente, linea);
}

void LeagueDb::GestisciEccezione(const std::exception &errore, const QString &sorgente)
{
    if (const auto *motore = dynamic_cast<const dao::DaoError *>(&errore))
        GestisciErroreDB(*motore, sorgente);
    else
        m_ui.exclamation(QString::fromLocal8Bit(errore.what()));
}

} // namespace qvr
