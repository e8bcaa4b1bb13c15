#include "db/documents/Documents.h"

#include "common/Compression.h"
#include "common/Paths.h"
#include "common/RandomNumbers.h"
#include "common/RuntimeError.h"
#include "common/WorkFolders.h"
#include "common/settings/CartellaDati.h"
#include "db/core/LeagueDb.h"
#include "db/documents/DocumentFiles.h"
#include "db/documents/DocumentLists.h"
#include "db/settings/RecordLayer.h"
#include "platform/ui/Ui.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace qvr {

namespace {
namespace THIS_FILE {

const QString kDocumento = QStringLiteral("Documento");


// The frame of the document routines: engine and file failures alike go to the shared
// report, and the current folder noted at the start can be restored.
template <class Corpo>
bool suDocumenti(LeagueDb &db, const QString &procedura, Corpo &&corpo)
{
    dao::Recordset rs;
    try {
        rs = db.leagueRecordHandle().OpenRecordset(kDocumento, dao::dbOpenTable);
        corpo(rs);
        rs.Close();
        return true;
    } catch (const dao::DaoError &e) {
        dao::onErrorResumeNext([&] { rs.Close(); });
        db.GestisciErroreDB(e, procedura);
    } catch (const RuntimeError &e) {
        dao::onErrorResumeNext([&] { rs.Close(); });
        db.GestisciErroreDB(e.number(), e.description(), procedura, 0);
    }
    return false;
}

// The file to store: the compressed copy in CompTemp when the record asks for compression.
QString fileDaMemorizzare(const Compressione &compressione, const cDocumento &d, const QString &percorso)
{
    if (d.Compressione == 0)
        return percorso;
    const std::optional<QString> compresso = compressione.ComprimiDocumento(percorso);
    if (!compresso)
        throw RuntimeError::of(RuntimeError::InvalidArgument);
    return *compresso;
}

void scriviCampiComuni(dao::Recordset &rs, const cDocumento &d)
{
    rs["MD5"].SetValue(d.MD5);
    rs["Ordine"].SetValue(int(d.Ordine));
    rs["UltimoAggiornamento"].SetValue(d.UltimoAggiornamento.isValid() ? dao::Variant(d.UltimoAggiornamento)
                                                                        : dao::Variant(QDateTime::currentDateTime()));
    rs["InseritoDa"].SetValue(d.InseritoDa);
    rs["Sincronizza"].SetValue(d.Sincronizza);
    rs["Squadra_ID"].SetValue(int(d.Squadra_ID));
    rs["Squadra_Nome"].SetValue(d.Squadra_Nome);
    rs["Squadra_Ordine"].SetValue(int(d.Squadra_Ordine));
    rs["Esporta"].SetValue(d.Esporta);
    rs["PubblicaSito"].SetValue(d.PubblicaSito);
}

// The path's folder, without a closing separator ("" for a bare name).
QString cartellaDi(const QString &percorso)
{
    const QString p = percorso.trimmed();
    const qsizetype separatore = qMax(p.lastIndexOf(QLatin1Char('\\')), p.lastIndexOf(QLatin1Char('/')));
    return separatore < 0 ? QString() : p.left(separatore);
}

// Restores the current folder when the routine ends, however it ends.
class CartellaCorrente
{
public:
    CartellaCorrente() : m_cartella(QDir::currentPath()) {}
    ~CartellaCorrente() { QDir::setCurrent(m_cartella); }

private:
    QString m_cartella;
};

// Removes ExtractTemp2 when the write-out ends, however it ends: a failed one must not leave
// the decompressed document behind in the data folder.
class ExtractTemp2Temporanea
{
public:
    explicit ExtractTemp2Temporanea(const QString &dati) : m_dati(dati) {}
    ~ExtractTemp2Temporanea()
    {
        try {
            RimuoviExtractTemp2(m_dati);
        } catch (const std::exception &) {
            // Best effort, as every removal of a work folder.
        }
    }
    ExtractTemp2Temporanea(const ExtractTemp2Temporanea &) = delete;
    ExtractTemp2Temporanea &operator=(const ExtractTemp2Temporanea &) = delete;

private:
    QString m_dati;
};

} // namespace THIS_FILE
} // namespace

bool AggiungiDocumento(LeagueDb &db, const Compressione &compressione, cDocumento &documento,
                       const QString &percorso, const std::optional<QString> &iconaGrande,
                       const std::optional<QString> &iconaPiccola)
{
    const QString dati = db.cartellaDati().percorso();
    qint32 nuovo = 0;
    const bool ok = THIS_FILE::suDocumenti(db, QStringLiteral("AggiungiDocumento"), [&](dao::Recordset &rs) {
        documenti::verificaLeggibile(percorso);
        rs.AddNew();
        nuovo = rs["ID"].Value().toInt();
        rs["IDCategoria"].SetValue(int(documento.IDCategoria));
        rs["Descrizione"].SetValue(documento.Descrizione);
        rs["Compressione"].SetValue(int(documento.Compressione));
        rs["Nomefile"].SetValue(documenti::nomeNudo(percorso).value_or(QString()));
        rs["Dimensione"].SetValue(qint64(QFileInfo(percorso).size()));
        documenti::appendiFile(rs, QStringLiteral("Oggetto"),
                               THIS_FILE::fileDaMemorizzare(compressione, documento, percorso),
                               documenti::kPezzoContenuto);
        if (iconaGrande)
            documenti::appendiFile(rs, QStringLiteral("IconaGrande"), *iconaGrande, documenti::kPezzoIcona);
        if (iconaPiccola)
            documenti::appendiFile(rs, QStringLiteral("IconaPiccola"), *iconaPiccola, documenti::kPezzoIcona);
        rs["PercorsoOriginale"].SetValue(THIS_FILE::cartellaDi(percorso));
        THIS_FILE::scriviCampiComuni(rs, documento);
        rs.Update();
    });
    RimuoviCompTemp(dati);
    if (ok)
        documento.ID = nuovo;
    return ok;
}

bool LeggiDocumento(LeagueDb &db, const Compressione &compressione, cDocumento &documento,
                    const Estrazione &estrazione)
{
    THIS_FILE::CartellaCorrente ripristina;
    const QString dati = db.cartellaDati().percorso();
    return THIS_FILE::suDocumenti(db, QStringLiteral("LeggiDocumento"), [&](dao::Recordset &rs) {
        if (!cercaChiave(rs, {dao::Variant(int(documento.ID))}))
            return;
        documenti::leggiRigaDocumento(rs, documento);
        const QString nomeMemorizzato = documento.nomefile;
        if (estrazione.nome)
            documento.nomefile = *estrazione.nome;
        if (!estrazione.cartella)
            return;
        const std::optional<QString> nome = documenti::nomeNudo(documento.nomefile);
        if (!nome)
            throw RuntimeError::of(RuntimeError::InvalidArgument);
        const QString destinazione = QDir(*estrazione.cartella).filePath(*nome);
        if (QFileInfo(destinazione).isFile()) {
            if (!estrazione.sovrascrivi &&
                !db.ui().askYesNo(QStringLiteral("Il file ") + *nome +
                                  QStringLiteral(" esiste già nella cartella specificata. Desideri sovrascriverlo "
                                                 "con la copia estratta?")))
                return;
            if (!QFile::remove(destinazione))
                throw RuntimeError::of(RuntimeError::PermissionDenied);
        }
        if (documento.Compressione == 0) {
            documenti::scriviColonna(rs, QStringLiteral("Oggetto"), destinazione, documenti::kPezzoContenuto);
            return;
        }
        const QString lavoro = QDir(dati).filePath(PreparaExtractTemp2(dati));
        const THIS_FILE::ExtractTemp2Temporanea pulizia(dati);
        const QString archivio = QStringLiteral("arc") + QString::number(NumeroCasuale(999999)) + QStringLiteral(".z");
        documenti::scriviColonna(rs, QStringLiteral("Oggetto"), QDir(lavoro).filePath(archivio),
                                 documenti::kPezzoContenuto);
        QString scelto = archivio;
        if (!estrazione.comeMemorizzato) {
            QDir::setCurrent(lavoro);
            const QString ripristinato = compressione.DecomprimiDocumento(documento.Compressione, nomeMemorizzato, archivio);
            if (!ripristinato.isEmpty() && QFileInfo(QDir(lavoro).filePath(ripristinato)).isFile())
                scelto = ripristinato;
        }
        if (!QFile::copy(QDir(lavoro).filePath(scelto), destinazione))
            throw RuntimeError::of(RuntimeError::PathFileAccess);
    });
}

bool AggiornaDocumento(LeagueDb &db, const Compressione &compressione, const cDocumento &documento,
                       const std::optional<QString> &nuovoContenuto)
{
    const QString dati = db.cartellaDati().percorso();
    const bool ok = THIS_FILE::suDocumenti(db, QStringLiteral("AggiornaDocumento"), [&](dao::Recordset &rs) {
        if (!cercaChiave(rs, {dao::Variant(int(documento.ID))}))
            return;
        // The new content is checked before anything of the row changes.
        if (nuovoContenuto)
            documenti::verificaLeggibile(*nuovoContenuto);
        rs.Edit();
        rs["IDCategoria"].SetValue(int(documento.IDCategoria));
        rs["Descrizione"].SetValue(documento.Descrizione);
        rs["Dimensione"].SetValue(int(documento.Dimensione));
        rs["Nomefile"].SetValue(documento.nomefile);
        rs["PercorsoOriginale"].SetValue(documento.PercorsoOriginale);
        rs["Compressione"].SetValue(int(documento.Compressione));
        THIS_FILE::scriviCampiComuni(rs, documento);
        if (nuovoContenuto)
            documenti::appendiFile(rs, QStringLiteral("Oggetto"),
                                   THIS_FILE::fileDaMemorizzare(compressione, documento, *nuovoContenuto),
                                   documenti::kPezzoContenuto);
        rs.Update();
    });
    if (nuovoContenuto)
        RimuoviCompTemp(dati);
    return ok;
}

bool EliminaDocumento(LeagueDb &db, const cDocumento &documento)
{
    return THIS_FILE::suDocumenti(db, QStringLiteral("EliminaDocumento"),
                       [&](dao::Recordset &rs) { eliminaPerChiave(rs, {dao::Variant(int(documento.ID))}); });
}

bool AggiungiDocCategoria(LeagueDb &db, cDocCategoria &categoria)
{
    qint32 nuovo = 0;
    const bool ok = suTabellaRecord(db, QStringLiteral("DocCategoria"), QStringLiteral("AggiungiDocCategoria"),
                                    [&](dao::Recordset &rs) {
                                        rs.AddNew();
                                        nuovo = rs["ID"].Value().toInt();
                                        rs["Categoria"].SetValue(categoria.Categoria);
                                        rs["Default"].SetValue(categoria.Default);
                                        rs.Update();
                                    });
    if (ok)
        categoria.ID = nuovo;
    return ok;
}

bool AggiornaDocCategoria(LeagueDb &db, const cDocCategoria &categoria)
{
    return suTabellaRecord(db, QStringLiteral("DocCategoria"), QStringLiteral("AggiornaDocCategoria"),
                           [&](dao::Recordset &rs) {
                               if (!cercaChiave(rs, {dao::Variant(int(categoria.ID))}))
                                   return;
                               rs.Edit();
                               rs["Categoria"].SetValue(categoria.Categoria);
                               rs["Default"].SetValue(categoria.Default);
                               rs.Update();
                           });
}

bool EliminaDocCategoria(LeagueDb &db, const cDocCategoria &categoria)
{
    try {
        SpostaDocumentiSenzaCategoria(db, categoria.ID);
    } catch (const dao::DaoError &e) {
        db.GestisciErroreDB(e, QStringLiteral("EliminaDocCategoria"));
        return false;
    }
    return suTabellaRecord(db, QStringLiteral("DocCategoria"), QStringLiteral("EliminaDocCategoria"),
                           [&](dao::Recordset &rs) { eliminaPerChiave(rs, {dao::Variant(int(categoria.ID))}); });
}

void documenti::leggiRigaDocumento(dao::Recordset &rs, cDocumento &d)
{
    d.ID = rs["ID"].Value().toInt();
    d.IDCategoria = rs["IDCategoria"].Value().toInt();
    d.Dimensione = rs["Dimensione"].Value().toInt();
    d.Compressione = quint8(rs["Compressione"].Value().toInt());
    d.Ordine = qint16(rs["Ordine"].Value().toInt());
    d.Sincronizza = rs["Sincronizza"].Value().toBool();
    d.Descrizione = rs["Descrizione"].Value().toString();
    d.nomefile = rs["Nomefile"].Value().toString();
    d.PercorsoOriginale = rs["PercorsoOriginale"].Value().toString();
    d.MD5 = rs["MD5"].Value().toString();
    d.Squadra_Nome = rs["Squadra_Nome"].Value().toString();
    d.InseritoDa = rs["InseritoDa"].Value().toString();
    d.Squadra_ID = rs["Squadra_ID"].Value().toInt();
    d.Squadra_Ordine = qint16(rs["Squadra_Ordine"].Value().toInt());
    d.Esporta = rs["Esporta"].Value().toBool();
    d.PubblicaSito = rs["PubblicaSito"].Value().toBool();
    const dao::Variant data = rs["UltimoAggiornamento"].Value();
    d.UltimoAggiornamento = data.isNull() ? QDateTime::currentDateTime() : data.toDateTime();
}

} // namespace qvr
