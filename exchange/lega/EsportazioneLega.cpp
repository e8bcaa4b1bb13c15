/*
 * Packs the open league into a single file and delivers it to the chosen folder.
 * EseguiEsportazioneLega tidies the databases, makes a temporary folder the current one, lets
 * scriviFileDati fill it, and hands the returned names to the compressor. These names are
 * relative, so the current folder must not change between writing and packing. The archive then
 * goes to DATA and is copied from there to its destination. Failures before that last copy are
 * caught in one place and shown as one message; the copy has a message of its own.
 */
#include "exchange/lega/EsportazioneLega.h"

#include "common/Compression.h"
#include "common/RuntimeError.h"
#include "common/settings/CartellaDati.h"
#include "common/settings/Opzioni.h"
#include "db/archive/ArchiveMaintenance.h"
#include "db/archive/ArchiveProgress.h"
#include "db/core/LeagueDb.h"
#include "db/documents/DocumentLists.h"
#include "exchange/lega/FileAllData.h"
#include "exchange/lega/TabelleFile.h"
#include "platform/fs/SaveFile.h"
#include "platform/fs/SyncToDisk.h"
#include "platform/ui/Ui.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>

#include <algorithm>

namespace qvr::esportazione {

namespace {
namespace THIS_FILE {

const QString kAllData = QStringLiteral("alldata.tab");

// The clean-up bar of phase 1, shown as a percentage every 25 steps.
class BarraPulizia : public BarraAvanzamento
{
public:
    // Keeps only a reference, so the callback must outlive the bar.
    explicit BarraPulizia(const Avanzamento &a) : m_avanzamento(a) {}
    void setValue(int v) override
    {
        BarraAvanzamento::setValue(v);
        // The test on massimo prevents a division by zero. With massimo 300, step 75 reports 25
        // and step 80 reports nothing; the product is taken in 64 bits so that a large count
        // cannot overflow.
        if (massimo > 0 && v % 25 == 0)
            segnala(m_avanzamento, QStringLiteral("prcComp"), int(qint64(v) * 100 / massimo));
    }

private:
    const Avanzamento &m_avanzamento;
};

// The current folder, put back whatever happens.
struct CartellaCorrente
{
    ~CartellaCorrente() { QDir::setCurrent(salvata); }
    // Read when the object is made, so it must be declared before the first call of setCurrent.
    QString salvata = QDir::currentPath();
};

// QSaveFile writes to a temporary file and gives it the real name only on commit, so a short write
// or a full disk leaves no half file under that name. Any failure throws.
void scrivi(const QString &nome, const QByteArray &contenuto)
{
    QSaveFile f(nome);
    if (!f.open(QIODevice::WriteOnly) || f.write(contenuto) != contenuto.size() || !fs::commitSaved(f))
        throw RuntimeError::of(RuntimeError::PathFileAccess);
}

// Copies over an existing file only once the copy is whole, and on the disk.
bool copiaPoiRinomina(const QString &da, const QString &a)
{
    // The temporary name lies beside the target, so the rename stays within one folder, and an
    // existing target is untouched until then.
    const QString provvisorio = a + QStringLiteral(".qvrtmp");
    // QFile::copy refuses to overwrite, so a leftover of an earlier attempt would make each new
    // copy fail.
    QFile::remove(provvisorio);
    if (!QFile::copy(da, provvisorio))
        return false;
    if (!fs::renameDurably(provvisorio, a)) {
        QFile::remove(provvisorio);
        return false;
    }
    return true;
}

} // namespace THIS_FILE
} // namespace

EsportazioneLega::EsportazioneLega(LeagueDb &db, const Compressione &compressione)
    : m_db(db)
    , m_compressione(compressione)
{
}

QStringList EsportazioneLega::scriviFileDati(bool documenti, const Avanzamento &avanzamento)
{
    // The documents left out go inside a level that is always rolled back.
    m_db.IniziaTransazione();
    // The destructor rolls back on a normal return and on an exception alike. All reading of
    // tables and documents must therefore happen inside this function.
    struct Annulla
    {
        LeagueDb &db;
        ~Annulla() { db.AnnullaTransazione(); }
    } annulla{m_db};
    // Must run before the tables are read, so that the rows and the document query below see the
    // same reduced set.
    SvuotaDocumenti(m_db, !documenti);

    QList<TabellaEsportata> archivio = LeggiTabelleFile(m_db.archiveHandle());
    segnala(avanzamento, QStringLiteral("prcEsp"), 30);
    // The cells are already in the form the file uses. That is why the password is replaced by two
    // quote marks, the quoted form of an empty text, while a null cell stays null. Only this list
    // changes, not the database.
    QList<TabellaEsportata> lega = LeggiTabelleFile(m_db.leagueHandle());
    // The site's FTP password does not leave with the league.
    for (TabellaEsportata &t : lega)
        if (t.nome.compare(QLatin1String("Sito"), Qt::CaseInsensitive) == 0)
            for (int c = 0; c < t.colonne.size(); ++c)
                if (t.colonne[c].nome.compare(QLatin1String("FTPPassword"), Qt::CaseInsensitive) == 0)
                    for (auto &riga : t.righe)
                        if (riga[c])
                            riga[c] = QStringLiteral("\"\"");
    segnala(avanzamento, QStringLiteral("prcEsp"), 100);

    segnala(avanzamento, QStringLiteral("prcScr"), 0);
    THIS_FILE::scrivi(THIS_FILE::kAllData, ComponiAllDataLega(archivio, lega));
    segnala(avanzamento, QStringLiteral("prcScr"), 100);

    QStringList daComprimere{QString(), THIS_FILE::kAllData};
    segnala(avanzamento, QStringLiteral("prcDoc"), 0);
    if (documenti) {
        dao::Recordset rs = m_db.leagueHandle().OpenRecordset(
            QStringLiteral("SELECT ID, Oggetto FROM Documento ORDER BY Ordine, Descrizione, ID;"), dao::dbOpenSnapshot);
        // The contents are collected and the recordset closed before the icons are exported
        // through the same database. All exported documents are thus in memory at once.
        QList<std::pair<qint32, QByteArray>> contenuti;
        for (; !rs.Eof(); rs.MoveNext())
            contenuti.append({rs[0].Value().toInt(), rs[1].Value().toByteArray()});
        rs.Close();
        for (qsizetype i = 0; i < contenuti.size(); ++i) {
            const QString id = QString::number(contenuti[i].first);
            // The file is named after the document's ID: document 12 becomes 12.dcx.
            THIS_FILE::scrivi(id + QStringLiteral(".dcx"), contenuti[i].second);
            QString grande, piccola;
            EsportaIconeDocumento(m_db, contenuti[i].first, grande, piccola);
            daComprimere << id + QStringLiteral(".dcx") << grande << piccola;
            segnala(avanzamento, QStringLiteral("prcDoc"), int((i + 1) * 100 / contenuti.size()));
        }
    }
    // Brings the bar to its end also when there are no documents or none were asked for.
    segnala(avanzamento, QStringLiteral("prcDoc"), 100);
    return daComprimere;
}

bool EsportazioneLega::EseguiEsportazioneLega(const QString &nomeFile, const QString &cartella, bool documenti,
                                             const Avanzamento &avanzamento)
{
    THIS_FILE::CartellaCorrente ritorno;
    const CartellaDati &dati = m_db.cartellaDati();
    const QString cartellaData = dati.file(QStringLiteral("DATA"));
    // Stays empty until the archive has a place in DATA; the handler below uses this to know
    // whether there is a file to remove.
    QString esportato;
    try {
        THIS_FILE::BarraPulizia barra(avanzamento);
        EliminaPunteggiOrfani(m_db, barra);
        // Compacting is skipped while a transaction level is open; the deletion of orphan grade
        // records runs in both cases.
        if (m_db.ProfonditaTransazioni() == 0) {
            m_db.CompattaArchivio();
            m_db.CompattaLega();
        }
        segnala(avanzamento, QStringLiteral("prcComp"), 100);

        QTemporaryDir lavoro(dati.file(QStringLiteral("EspLega-XXXXXX")));
        if (!lavoro.isValid())
            throw RuntimeError::of(RuntimeError::PathFileAccess);
        QDir::setCurrent(lavoro.path());
        const QStringList daComprimere = scriviFileDati(documenti, avanzamento);

        const int codice = m_db.opzioni().CompExp;
        // The code only picks the label here: 30 or more shows ZIP, 29 or less shows LZMA.
        segnala(avanzamento, codice >= 30 ? QStringLiteral("lblZIP") : QStringLiteral("lblLZMA"), 1);
        const std::optional<QString> archivio = m_compressione.ComprimiFilesEsportazione(daComprimere);
        if (!archivio)
            throw RuntimeError(RuntimeError::InvalidArgument,
                               QStringLiteral("codice di compressione dell'esportazione non valido (%1)").arg(codice));
        // The finished file waits in DATA until the copy, as a failed copy leaves it there.
        QDir().mkpath(cartellaData);
        esportato = QDir(cartellaData).filePath(nomeFile);
        QFile::remove(esportato);
        // If the rename fails, a copy takes its place, and it counts only when both the file and
        // its folder have been synced to disk.
        if (!fs::renameDurably(*archivio, esportato)
            && !(QFile::copy(*archivio, esportato) && fs::syncToDisk(esportato) && fs::syncFolderOf(esportato)))
            throw RuntimeError::of(RuntimeError::PathFileAccess);
    } catch (const std::exception &e) {
        QString testo;
        // The two known error types carry a description for the user; any other exception falls
        // back to what().
        if (const auto *r = dynamic_cast<const RuntimeError *>(&e))
            testo = r->description();
        else if (const auto *d = dynamic_cast<const dao::DaoError *>(&e))
            testo = d->description();
        else
            testo = QString::fromLocal8Bit(e.what());
        if (!esportato.isEmpty())
            QFile::remove(esportato);
        m_db.ui().message({QStringLiteral("Non è stato possibile esportare la Lega: ") + testo, ui::appTitle(),
                           ui::Buttons::Ok, ui::Icon::Critical});
        return false;
    }

    // This lies outside the try block, so a failed copy does not reach the handler that deletes
    // the file in DATA.
    const QString destinazione = QDir(cartella.trimmed()).filePath(nomeFile);
    if (!THIS_FILE::copiaPoiRinomina(esportato, destinazione)) {
        m_db.ui().message({QStringLiteral("Impossibile copiare il file, probabilmente per spazio insufficiente."),
                           ui::appTitle(), ui::Buttons::Ok, ui::Icon::Critical});
        return false;
    }
    QFile::remove(esportato);
    return true;
}

} // namespace qvr::esportazione
