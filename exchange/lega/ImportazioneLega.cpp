#include "exchange/lega/ImportazioneLega.h"

#include "common/Compression.h"
#include "common/RandomNumbers.h"
#include "common/RuntimeError.h"
#include "common/ZlibFile.h"
#include "common/settings/CartellaDati.h"
#include "db/core/LeagueDb.h"
#include "db/core/LeagueList.h"
#include "db/core/SeparateFile.h"
#include "db/documents/DocumentLists.h"
#include "db/schema/ArchiveSchema.h"
#include "db/schema/LeagueSchema.h"
#include "common/SostituzioneFile.h"
#include "exchange/lega/FileAllData.h"
#include "exchange/lega/LettoreAllData.h"
#include "exchange/lega/NomeEsportazione.h"
#include "exchange/lega/TabelleFile.h"
#include "platform/dao/LastCommit.h"
#include "platform/ui/Ui.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <new>
#include <memory>

namespace qvr::esportazione {

namespace {
namespace THIS_FILE {

const QString kFileAllData = QStringLiteral("alldata.tab");

struct CartellaCorrenteImportazione
{
    ~CartellaCorrenteImportazione() { QDir::setCurrent(salvata); }
    QString salvata = QDir::currentPath();
};

QString nomeProvvisorio(const QString &radice)
{
    return radice + QString::number(NumeroCasuale(99999999)) + QStringLiteral(".mdb");
}

enum class Estrazione
{
    Fatta,
    Danneggiata,
    TroppoGrande,
};

// Unpacks the container into the current folder, no file of it past `massimo` bytes.
Estrazione estrai(const Compressione &compressione, const NomeEsportazione &nome, const QString &percorso, qint64 massimo)
{
    try {
        if (nome.tipo == u'B')
            expandFileZlib(percorso, QDir::current().filePath(kFileAllData), massimo);
        else
            compressione.EstraiEsportazione(percorso, QString(nome.tipo), massimo);
    } catch (const RuntimeError &e) {
        return e.number() == RuntimeError::Overflow ? Estrazione::TroppoGrande : Estrazione::Danneggiata;
    } catch (const std::exception &) {
        return Estrazione::Danneggiata;
    }
    const QFileInfo dati(QDir::current().filePath(kFileAllData));
    if (!dati.isFile())
        return Estrazione::Danneggiata;
    return dati.size() > massimo ? Estrazione::TroppoGrande : Estrazione::Fatta;
}

} // namespace THIS_FILE
} // namespace

ImportazioneLega::ImportazioneLega(LeagueDb &db, const Compressione &compressione, FinestreImportazione finestre)
    : m_db(db)
    , m_compressione(compressione)
    , m_finestre(std::move(finestre))
{
}

bool ImportazioneLega::EseguiImportazioneLega(const QString &percorso, const Avanzamento &avanzamento)
{
    try {
        return importa(percorso, avanzamento);
    } catch (const std::bad_alloc &) {
        // The work folder and the files in it went with the unwinding; DATA was not touched.
        m_db.ui().message({RuntimeError::of(RuntimeError::OutOfMemory).description()
                               + QStringLiteral(": la Lega non è stata importata e i dati non sono stati modificati."),
                           ui::appTitle(), ui::Buttons::Ok, ui::Icon::Critical});
        return false;
    }
}

bool ImportazioneLega::importa(const QString &percorso, const Avanzamento &avanzamento)
{
    ui::Ui &ui = m_db.ui();
    const auto avvisa = [&ui](const QString &testo) {
        ui.message({testo, ui::appTitle(), ui::Buttons::Ok, ui::Icon::Critical});
        return false;
    };
    const QString file = percorso.trimmed();
    const NomeEsportazione nome = LeggiNomeEsportazione(file);
    if (nome.senzaParentesi)
        ui.message({QStringLiteral("Attenzione: il file dell'esportazione della Lega è stato rinominato, togliendo i dati tra "
                                   "parentesi quadre. Quorvane tenterà ugualmente di importare, ma è necessario che le "
                                   "informazioni tra parentesi quadre non vengano rimosse (-[l]-[700] per esempio)"),
                    ui::appTitle(), ui::Buttons::Ok, ui::Icon::Information});
    const QString fileLega = NomeFileNudo(nome.fileLega);
    if (fileLega.isEmpty() || fileLega == QLatin1String(".qvr"))
        return avvisa(kFileDanneggiato);

    THIS_FILE::CartellaCorrenteImportazione ritorno;
    const CartellaDati &dati = m_db.cartellaDati();
    const QString cartellaData = dati.file(QStringLiteral("DATA"));
    QTemporaryDir lavoro(dati.file(QStringLiteral("ImpLega-XXXXXX")));
    if (!lavoro.isValid())
        return avvisa(kFileDanneggiato);
    QDir::setCurrent(lavoro.path());

    // Phase 1 and 2: the container and the data file, checked whole.
    segnala(avanzamento, nome.tipo == u'Z' ? QStringLiteral("lblZIP") : QStringLiteral("lblLZMA"), 1);
    switch (THIS_FILE::estrai(m_compressione, nome, file, massimoAllData)) {
    case THIS_FILE::Estrazione::Fatta:
        break;
    case THIS_FILE::Estrazione::Danneggiata:
        return avvisa(kFileDanneggiato);
    case THIS_FILE::Estrazione::TroppoGrande:
        return avvisa(kFileTroppoGrande);
    }
    segnala(avanzamento, nome.tipo == u'Z' ? QStringLiteral("lblZIP") : QStringLiteral("lblLZMA"), 2);
    segnala(avanzamento, QStringLiteral("EclipseBar1"), 100);
    QFile datiFile(THIS_FILE::kFileAllData);
    if (!datiFile.open(QIODevice::ReadOnly))
        return avvisa(kFileDanneggiato);
    const std::optional<LettoreAllData> letto = LettoreAllData::apri(datiFile, nullptr, massimoAllData);
    if (!letto)
        return avvisa(kFileDanneggiato);
    QList<std::pair<qint32, QString>> documenti;
    for (const QString &doc : QDir().entryList({QStringLiteral("*.dcx")}, QDir::Files, QDir::Name)) {
        const std::optional<qint32> id = IDDaFileDocumento(doc);
        if (!id)
            return avvisa(kFileDanneggiato);
        documenti.append({*id, doc});
    }
    segnala(avanzamento, QStringLiteral("prcLet"), 100);

    // Phase 3: two fresh files in the work folder.
    const QString provvisorioA = QDir(lavoro.path()).filePath(THIS_FILE::nomeProvvisorio(QStringLiteral("$$$ImportA")));
    const QString provvisorioL = QDir(lavoro.path()).filePath(THIS_FILE::nomeProvvisorio(QStringLiteral("$$$ImportL")));
    QString errore;
    if (!CreaArchivioA(m_db.engine(), provvisorioA, errore))
        return avvisa(QStringLiteral("Errore nella creazione del database di A. Impossibile importare.\r") + errore);
    if (!CreaArchivioLega(m_db.engine(), provvisorioL, errore))
        return avvisa(QStringLiteral("Errore nella creazione del database di Lega. Impossibile importare.\r") + errore);

    qint16 anno = 0;
    QString nomeArchivio;
    try {
        FileSeparato archivio(provvisorioA);
        FileSeparato lega(provvisorioL);
        for (dao::Database *db : {&archivio.db(), &lega.db()}) {
            bool danneggiato = false;
            const QString tabella = CaricaTabelleFile(*db, *letto, &errore, &danneggiato);
            if (danneggiato)
                return avvisa(kFileDanneggiato);
            if (!tabella.isEmpty())
                return avvisa(QStringLiteral("Impossibile importare la Lega: la tabella ") + tabella
                              + QStringLiteral(" non può essere caricata (") + errore + QStringLiteral(")."));
            segnala(avanzamento, QStringLiteral("prcImp"), db == &archivio.db() ? 30 : 100);
        }
        // Phase 4: the documents' content and icons into their rows.
        for (qsizetype i = 0; i < documenti.size(); ++i) {
            const QString id = QString::number(documenti[i].first);
            ImportaOggettoDocumento(lega.db(), documenti[i].first, documenti[i].second, id + QStringLiteral("B.icx"),
                                    id + QStringLiteral("S.icx"));
            segnala(avanzamento, QStringLiteral("prcDoc"), int((i + 1) * 100 / documenti.size()));
        }
        segnala(avanzamento, QStringLiteral("prcDoc"), 100);
        dao::Recordset impostazioni = lega.db().OpenRecordset(QStringLiteral("Lega"), dao::dbOpenTable);
        if (impostazioni.Eof())
            return avvisa(kFileDanneggiato);
        anno = qint16(impostazioni[QStringLiteral("AnnoArchivio")].Value().toInt());
        nomeArchivio = impostazioni[QStringLiteral("NomeArchivio")].Value().toString().trimmed();
        impostazioni.Close();
    } catch (const std::bad_alloc &) {
        throw;
    } catch (const std::exception &) {
        return avvisa(kFileDanneggiato);
    }
    // The archive's name becomes a file name of DATA: a name that would reach another folder,
    // or that holds a control character, is no archive name.
    const QString fileArchivio = NomeFileArchivio(anno, nomeArchivio);
    if (nomeArchivio.isEmpty() || NomeFileNudo(nomeArchivio) != nomeArchivio || fileArchivio.isEmpty())
        return avvisa(kFileDanneggiato);

    // Phase 5: the archive, shared or not. Everything is made in the work folder; DATA
    // changes only at the end, all at once.
    backup::SostituzioneFile sostituzione(lavoro.path(), cartellaData);
    const auto nelLavoro = [&lavoro](const QString &percorsoFile) { return QDir(lavoro.path()).relativeFilePath(percorsoFile); };
    QString archivioFinale = provvisorioA;
    QString nomeArchivioFinale = fileArchivio;
    if (QFileInfo::exists(QDir(cartellaData).filePath(fileArchivio))) {
        const std::optional<int> risposta = m_finestre.condivisione ? m_finestre.condivisione(nomeArchivio) : std::optional<int>(2);
        if (!risposta || *risposta < 0 || *risposta > 3) {
            ui.message({QStringLiteral("Importazione interrotta dall'utente: la Lega non è stata importata e la cartella "
                                       "dei dati è rimasta com'era."),
                        ui::appTitle(), ui::Buttons::Ok, ui::Icon::Information});
            return false;
        }
        if (*risposta == 1) {
            int i = 2;
            while (QFileInfo::exists(QDir(cartellaData).filePath(NomeFileArchivio(anno, nomeArchivio + QString::number(i)))))
                ++i;
            const QString nuovoNome = nomeArchivio + QString::number(i);
            try {
                FileSeparato lega(provvisorioL);
                dao::Recordset rs = lega.db().OpenRecordset(QStringLiteral("Lega"), dao::dbOpenTable);
                rs.Edit();
                rs[QStringLiteral("NomeArchivio")].SetValue(nuovoNome);
                rs.Update();
                rs.Close();
            } catch (const dao::DaoError &e) {
                return avvisa(QStringLiteral("Impossibile importare la Lega: ") + e.description());
            }
            nomeArchivioFinale = NomeFileArchivio(anno, nuovoNome);
        } else if (*risposta >= 2) {
            // Work copies of what changes: the archive already there and, for "2", the other
            // leagues that use it; each as at its last commit (a commit cut short rolled back
            // first, another tool's WAL taken in), never the file alone.
            const QString archivioInData = QDir(cartellaData).filePath(fileArchivio);
            const QString copiaA = QDir(lavoro.path()).filePath(QStringLiteral("archivio.qva"));
            if (!dao::CopyAtLastCommit(archivioInData, copiaA).isEmpty())
                return avvisa(QStringLiteral("Impossibile copiare l'Archivio Giocatori ") + fileArchivio + u'.');
            QList<std::pair<QString, QString>> copieLeghe;
            if (*risposta == 2) {
                const QStringList altre = ElencaAltreLegheStessoArchivio(dati, ui, anno, nomeArchivio, fileLega);
                for (qsizetype i = 1; i < altre.size(); ++i) {
                    const QString copia = QDir(lavoro.path()).filePath(QStringLiteral("lega%1.qvr").arg(i));
                    if (!dao::CopyAtLastCommit(QDir(cartellaData).filePath(altre[i]), copia).isEmpty())
                        return avvisa(QStringLiteral("Impossibile copiare la Lega ") + altre[i] + u'.');
                    copieLeghe.append({copia, altre[i]});
                }
            }
            try {
                CondivisioneArchivio condivisione(m_db, m_finestre.giocatore);
                bool riuscita = false;
                {
                    FileSeparato esistente(copiaA);
                    FileSeparato importato(provvisorioA);
                    std::vector<std::unique_ptr<FileSeparato>> aperte;
                    QList<dao::Database *> leghe;
                    if (*risposta == 2) {
                        for (const auto &c : copieLeghe) {
                            aperte.push_back(std::make_unique<FileSeparato>(c.first));
                            leghe << &aperte.back()->db();
                        }
                    } else {
                        aperte.push_back(std::make_unique<FileSeparato>(provvisorioL));
                        leghe << &aperte.back()->db();
                    }
                    const auto percento = [&avanzamento](int v) { segnala(avanzamento, QStringLiteral("prcCond"), v); };
                    riuscita = *risposta == 2
                                   ? condivisione.Condividi(esistente.db(), importato.db(), leghe, true, errore, percento)
                                   : condivisione.Condividi(importato.db(), esistente.db(), leghe, false, errore, percento);
                }
                if (!riuscita)
                    return avvisa(errore);
            } catch (const std::bad_alloc &) {
                throw;
            } catch (const std::exception &e) {
                const auto *d = dynamic_cast<const dao::DaoError *>(&e);
                return avvisa(QStringLiteral("Impossibile condividere l'Archivio Giocatori: ")
                              + (d ? d->description() : QString::fromLocal8Bit(e.what())));
            }
            if (*risposta == 3)
                archivioFinale = copiaA;
            for (const auto &[copia, altra] : copieLeghe)
                sostituzione.porta(nelLavoro(copia), altra);
        }
    }

    // The league's links to the archive it will have, then every file into DATA, the league
    // file last, replacing a league of the same name only now.
    try {
        m_db.RicollegaArchivioLega(QDir(dati.percorso()).relativeFilePath(provvisorioL), archivioFinale);
    } catch (const std::bad_alloc &) {
        throw;
    } catch (const std::exception &) {
        return avvisa(kFileDanneggiato);
    }
    sostituzione.porta(nelLavoro(archivioFinale), nomeArchivioFinale);
    sostituzione.porta(nelLavoro(provvisorioL), fileLega);
    QString fallito;
    QDir().mkpath(cartellaData);
    const bool sostituiti = sostituzione.esegui(&fallito);
    if (sostituzione.daConservare())
        lavoro.setAutoRemove(false);
    if (!sostituiti)
        return avvisa(QStringLiteral("Impossibile spostare il file ") + fallito
                      + QStringLiteral(" nella cartella dei dati: i dati non sono stati modificati."));
    return true;
}

} // namespace qvr::esportazione
