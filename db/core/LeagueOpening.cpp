// Opening a league: the two files, the links between them, the record layers' handles, the
// league's rounding choice and default competition, then the upgrade steps and the refresh
// of the caches of other leagues.
#include "db/core/LeagueDb.h"

#include "common/OutsidePrograms.h"
#include "common/Paths.h"
#include "common/settings/CartellaDati.h"
#include "db/archive/ArchiveHeader.h"
#include "db/core/LeagueRow.h"
#include "db/core/upgrade/UpgradeAtLoad.h"
#include "db/records/ArchiveRecords.h"
#include "platform/ui/Ui.h"

#include <QFile>
#include <QFileInfo>

namespace qvr {

namespace {

const QString kDidascaliaCaricamento = QStringLiteral("Caricamento Lega");

// Runs a statement of the opening; in the second pass a failure is passed over.
template <class Statement>
void passo(bool saltaErrori, Statement &&statement)
{
    if (saltaErrori)
        dao::onErrorResumeNext(std::forward<Statement>(statement));
    else
        statement();
}

} // namespace

bool LeagueDb::CaricaLega(const QString &percorsoArchivio, const QString &percorsoLega)
{
    // The list's paths are relative to the data folder, and the layers above open files by
    // them too: the data folder becomes the current folder and stays so.
    try {
        CambiaCartella(m_cartellaDati.percorso());
    } catch (const std::exception &) {
        MouseNormale(m_ui);
        return false;
    }
    m_percorsoArchivio = percorsoArchivio.trimmed();
    m_percorsoLega = percorsoLega.trimmed();
    annullaTuttiILivelli();

    if (ConversioneForzata && !copiaDiSicurezzaPrimaDellaConversione()) {
        MouseNormale(m_ui);
        return false;
    }

    double primaVersioneArchivio = 0;
    try {
        m_dbArchivio = apriSulWorkspace(m_percorsoArchivio);
        m_dbLega = apriSulWorkspace(m_percorsoLega);
        apriCollegaECaricaImpostazioni(false);
        cArchivioA intestazione;
        LeggiArchivio(*this, intestazione);
        primaVersioneArchivio = intestazione.Versione;
    } catch (const std::exception &errore) {
        MouseNormale(m_ui);
        const auto *erroreDao = dynamic_cast<const dao::DaoError *>(&errore);
        if (erroreDao && erroreDao->number() == dao::jet::kFileNotFound)
            m_ui.critical(QStringLiteral("Il file di Archivio di questa Lega non è stato trovato. Probabilmente è stato "
                                         "cancellato o spostato per errore. E' impossibile caricare questa Lega. Si "
                                         "puo' provare a recuperare un backup, tuttavia."));
        // The league stays closed: nothing opened so far is left holding the files.
        ChiudiLega();
        return false;
    }

    AggiornamentoAllApertura(*this).esegui(primaVersioneArchivio, [this] { apriCollegaECaricaImpostazioni(true); });

    // Each refresh may fail on its own without keeping the other or the opening from ending.
    dao::onErrorResumeNext([&] { SincronizzaCacheNomeLega(); });
    dao::onErrorResumeNext([&] { SincronizzaCacheFantasquadra(); });
    return true;
}

void LeagueDb::apriCollegaECaricaImpostazioni(bool secondoPassaggio)
{
    const bool salta = secondoPassaggio;
    passo(salta, [&] { ApriDBArchivio(m_percorsoArchivio); });

    int massimo = 0;
    passo(salta, [&] {
        massimo = 2 * (m_dbArchivio.TableDefs().Count() + m_dbLega.TableDefs().Count()) - 12;
    });
    if (m_servizi.iniziaProgresso)
        m_servizi.iniziaProgresso(kDidascaliaCaricamento, massimo);
    int contatore = 0;
    const auto avanza = [&] {
        ++contatore;
        // Once the count passes the bar's maximum the bar stays where it is.
        if (contatore <= massimo && m_servizi.valoreProgresso)
            m_servizi.valoreProgresso(contatore);
    };

    passo(salta, [&] { rimuoviCollegamenti(m_dbArchivio, avanza, salta); });
    passo(salta, [&] { rimuoviCollegamenti(m_dbLega, avanza, salta); });
    passo(salta, [&] { collegaTabelle(m_dbLega, m_dbArchivio, m_percorsoLega, avanza, salta); });
    passo(salta, [&] { collegaTabelle(m_dbArchivio, m_dbLega, m_percorsoArchivio, avanza, salta); });

    passo(salta, [&] { ApriDBLega(m_percorsoLega); });
    passo(salta, [&] { ApprossimaLega = LeggiCampoLega(m_dbLega, QStringLiteral("Approssima")).toBool(); });
    if (m_servizi.CaricaCompetizionePredefinita)
        passo(salta, [&] { m_servizi.CaricaCompetizionePredefinita(); });

    if (m_servizi.terminaProgresso)
        m_servizi.terminaProgresso();
}

void LeagueDb::rimuoviCollegamenti(dao::Database &db, const std::function<void()> &avanza, bool saltaErrori)
{
    dao::TableDefCollection tabelle = db.TableDefs();
    for (int i = tabelle.Count() - 1; i >= 0; --i) {
        passo(saltaErrori, [&] {
            dao::TableDef tabella = tabelle[i];
            if (tabella.Attributes() & dao::dbAttachedTable)
                tabelle.Delete(tabella.Name());
        });
        avanza();
    }
}

void LeagueDb::collegaTabelle(dao::Database &origine, dao::Database &destinazione, const QString &percorsoOrigine,
                              const std::function<void()> &avanza, bool saltaErrori)
{
    dao::TableDefCollection tabelle = origine.TableDefs();
    for (int i = tabelle.Count() - 1; i >= 0; --i) {
        passo(saltaErrori, [&] {
            dao::TableDef tabella = tabelle[i];
            const QString nome = tabella.Name();
            if (nome.left(4).toUpper() == QLatin1String("MSYS") || (tabella.Attributes() & dao::dbAttachedTable))
                return;
            dao::TableDef collegamento =
                destinazione.CreateTableDef(nome, 0, nome, QStringLiteral(";DATABASE=") + percorsoOrigine);
            destinazione.TableDefs().Append(collegamento);
        });
        avanza();
    }
}

bool LeagueDb::copiaDiSicurezzaPrimaDellaConversione()
{
    // A forced conversion rewrites settings the user may have changed: each file is first
    // copied beside itself, under a name no list of leagues or archives shows and no earlier
    // copy holds.
    for (const QString &percorso : {m_percorsoLega, m_percorsoArchivio}) {
        const QString file = m_cartellaDati.file(percorso);
        if (!QFileInfo(file).isFile())
            continue; // the opening reports a missing file itself
        QString copia = file + QStringLiteral(".bak");
        for (int n = 2; QFileInfo::exists(copia); ++n)
            copia = file + QStringLiteral(".bak") + QString::number(n);
        if (!QFile::copy(file, copia)) {
            m_ui.critical(QStringLiteral("Non è stato possibile fare una copia di sicurezza dei file della lega prima "
                                         "della conversione forzata: la lega non è stata aperta e i suoi file non sono "
                                         "stati modificati."));
            return false;
        }
    }
    return true;
}

} // namespace qvr
