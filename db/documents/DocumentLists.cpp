#include "db/documents/DocumentLists.h"

#include "common/Compression.h"
#include "common/Paths.h"
#include "common/RuntimeError.h"
#include "common/WorkFolders.h"
#include "common/settings/CartellaDati.h"
#include "db/core/LeagueDb.h"
#include "db/documents/DocumentFiles.h"
#include "db/documents/Documents.h"
#include "platform/dao/Dao.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace qvr {

namespace {
namespace THIS_FILE {

QString numero(qint64 n) { return QString::number(n); }

// The ID of the category with that name; nullopt when there is none.
std::optional<qint32> categoriaPerNome(LeagueDb &db, const QString &nome)
{
    dao::QueryDef q = db.leagueHandle().CreateQueryDef(
        {}, QStringLiteral("PARAMETERS [pNome] Text; SELECT ID FROM DocCategoria WHERE Categoria=[pNome];"));
    q.SetParameter(QStringLiteral("pNome"), nome);
    dao::Recordset rs = q.OpenRecordset(dao::dbOpenForwardOnly);
    std::optional<qint32> id;
    if (!rs.Eof())
        id = rs[0].Value().toInt();
    rs.Close();
    return id;
}

qint32 categoriaPredefinita(LeagueDb &db, const QString &nome)
{
    if (const std::optional<qint32> id = categoriaPerNome(db, nome))
        return *id;
    cDocCategoria nuova;
    nuova.Categoria = nome;
    nuova.Default = true;
    if (!AggiungiDocCategoria(db, nuova))
        throw RuntimeError::of(RuntimeError::InvalidArgument);
    return nuova.ID;
}

void scriviIcone(dao::Database &database, qint32 id, const QString &grande, const QString &piccola)
{
    dao::Recordset rs = database.OpenRecordset(
        QStringLiteral("SELECT ID, IconaGrande, IconaPiccola FROM Documento WHERE ID=") + numero(id) +
            QStringLiteral(";"),
        dao::dbOpenDynaset);
    if (!rs.Eof()) {
        documenti::scriviColonna(rs, QStringLiteral("IconaGrande"), grande, documenti::kPezzoIcona);
        documenti::scriviColonna(rs, QStringLiteral("IconaPiccola"), piccola, documenti::kPezzoIcona);
    }
    rs.Close();
}

bool haRiga(LeagueDb &db, qint32 id)
{
    dao::Recordset rs = db.leagueHandle().OpenRecordset(
        QStringLiteral("SELECT ID FROM Documento WHERE ID=") + numero(id) + QStringLiteral(";"), dao::dbOpenForwardOnly);
    const bool c = !rs.Eof();
    rs.Close();
    return c;
}

void sostituisciOggetto(LeagueDb &db, const Compressione &compressione, qint32 id, bool comprimi)
{
    const QString dati = db.cartellaDati().percorso();
    const QString lavoro = QDir(dati).filePath(PreparaExtractTemp(dati));
    cDocumento documento;
    documento.ID = id;
    Estrazione estrazione;
    estrazione.cartella = lavoro;
    const bool letto = LeggiDocumento(db, compressione, documento, estrazione);
    try {
        // A restore that failed (reported by LeggiDocumento) must reach the caller too: it
        // would otherwise write the new code over content stored by the old one.
        if (!letto)
            throw RuntimeError::of(RuntimeError::FileNotFound);
        if (haRiga(db, id)) {
            // The restored file must be there before the stored content is touched.
            const QString restaurato =
                QDir(lavoro).filePath(documenti::nomeNudo(documento.nomefile).value_or(QString()));
            documenti::verificaLeggibile(restaurato);
            QString daMemorizzare = restaurato;
            if (comprimi) {
                const std::optional<QString> compresso = compressione.ComprimiDocumento(restaurato);
                if (!compresso)
                    throw RuntimeError::of(RuntimeError::InvalidArgument);
                daMemorizzare = *compresso;
            }
            dao::Recordset rs = db.leagueHandle().OpenRecordset(
                QStringLiteral("SELECT * FROM Documento WHERE ID=") + numero(id) + QStringLiteral(";"),
                dao::dbOpenDynaset);
            rs.Edit();
            documenti::appendiFile(rs, QStringLiteral("Oggetto"), daMemorizzare, documenti::kPezzoContenuto);
            rs.Update();
            rs.Close();
        }
    } catch (...) {
        RimuoviCompTemp(dati);
        RimuoviExtractTemp(dati);
        throw;
    }
    RimuoviCompTemp(dati);
    RimuoviExtractTemp(dati);
}

} // namespace THIS_FILE
} // namespace

void ListaDocumenti(LeagueDb &db, QList<cDocumento> &documenti, QStringList &categorie, qint32 idCategoria)
{
    documenti.clear();
    categorie.clear();
    QString istruzione = QStringLiteral("SELECT Documento.*, DocCategoria.Categoria FROM Documento INNER JOIN "
                                        "DocCategoria ON Documento.IDCategoria = DocCategoria.ID");
    if (idCategoria != -1)
        istruzione += QStringLiteral(" WHERE IDCategoria=") + THIS_FILE::numero(idCategoria);
    istruzione += QStringLiteral(" ORDER BY Ordine, Descrizione;");
    dao::Recordset rs = db.leagueHandle().OpenRecordset(istruzione, dao::dbOpenForwardOnly);
    for (; !rs.Eof(); rs.MoveNext()) {
        cDocumento d;
        documenti::leggiRigaDocumento(rs, d);
        documenti.append(d);
        const dao::Variant c = rs[QStringLiteral("Categoria")].Value();
        categorie.append(c.isNull() ? QString() : c.toString());
    }
    rs.Close();
}

bool EsisteDocumentoMD5(LeagueDb &db, const QString &md5)
{
    dao::QueryDef q = db.leagueHandle().CreateQueryDef(
        {}, QStringLiteral("PARAMETERS [pMD5] Text; SELECT ID FROM Documento WHERE MD5=[pMD5];"));
    q.SetParameter(QStringLiteral("pMD5"), md5);
    dao::Recordset rs = q.OpenRecordset(dao::dbOpenForwardOnly);
    const bool trovato = !rs.Eof();
    rs.Close();
    return trovato;
}

void ListaCategorieDocumenti(LeagueDb &db, QList<cDocCategoria> &categorie)
{
    categorie.clear();
    dao::Recordset rs = db.leagueHandle().OpenRecordset(QStringLiteral("SELECT * FROM DocCategoria ORDER By Categoria;"),
                                                        dao::dbOpenForwardOnly);
    for (; !rs.Eof(); rs.MoveNext()) {
        const dao::Variant nome = rs["Categoria"].Value();
        categorie.append({rs["ID"].Value().toInt(), nome.isNull() ? QString() : nome.toString(),
                          rs["Default"].Value().toBool()});
    }
    rs.Close();
}

void LeggiIconeDocumento(LeagueDb &db, qint32 idDocumento, QString &iconaGrande, QString &iconaPiccola)
{
    if (!THIS_FILE::haRiga(db, idDocumento))
        return;
    const QString grande = GetNomeFileTemp(QStringLiteral("qvr"));
    const QString piccola = GetNomeFileTemp(QStringLiteral("qvr"));
    THIS_FILE::scriviIcone(db.leagueHandle(), idDocumento, grande, piccola);
    iconaGrande = grande;
    iconaPiccola = piccola;
}

void AggiornaOggettoDocumentoCompresso(LeagueDb &db, const Compressione &compressione, qint32 idDocumento)
{
    THIS_FILE::sostituisciOggetto(db, compressione, idDocumento, true);
}

void AggiornaOggettoDocumento(LeagueDb &db, const Compressione &compressione, qint32 idDocumento)
{
    THIS_FILE::sostituisciOggetto(db, compressione, idDocumento, false);
}

void SpostaDocumentiSenzaCategoria(LeagueDb &db, qint32 idCategoria)
{
    const qint32 nessuna = THIS_FILE::categoriaPredefinita(db, QStringLiteral("[Nessuna]"));
    if (nessuna == idCategoria)
        return;
    db.leagueHandle().Execute(QStringLiteral("UPDATE Documento SET IDCategoria=") + THIS_FILE::numero(nessuna) +
                              QStringLiteral(" WHERE IDCategoria=") + THIS_FILE::numero(idCategoria) + QStringLiteral(";"));
}

void ImportaOggettoDocumento(dao::Database &database, qint32 idDocumento, const QString &fileContenuto,
                             const QString &iconaGrande, const QString &iconaPiccola)
{
    const QString contenuto = EstraiNomeFile(fileContenuto);
    documenti::verificaLeggibile(contenuto);
    dao::Recordset rs = database.OpenRecordset(
        QStringLiteral("SELECT * FROM Documento WHERE ID=") + THIS_FILE::numero(idDocumento) + QStringLiteral(";"),
        dao::dbOpenDynaset);
    if (rs.Eof()) {
        rs.Close();
        return;
    }
    rs.Edit();
    documenti::appendiFile(rs, QStringLiteral("Oggetto"), contenuto, documenti::kPezzoContenuto);
    for (const auto &[colonna, file] : {QPair<QString, QString>{QStringLiteral("IconaGrande"), iconaGrande},
                                        QPair<QString, QString>{QStringLiteral("IconaPiccola"), iconaPiccola}}) {
        if (QFileInfo(file).isFile())
            documenti::appendiFile(rs, colonna, file, documenti::kPezzoIcona);
        else
            rs[colonna].SetValue(dao::Variant());
    }
    rs.Update();
    rs.Close();
}

void EsportaIconeDocumento(LeagueDb &db, qint32 idDocumento, QString &iconaGrande, QString &iconaPiccola)
{
    if (!THIS_FILE::haRiga(db, idDocumento))
        return;
    const QString grande = THIS_FILE::numero(idDocumento) + QStringLiteral("B.icx");
    const QString piccola = THIS_FILE::numero(idDocumento) + QStringLiteral("S.icx");
    THIS_FILE::scriviIcone(db.leagueHandle(), idDocumento, grande, piccola);
    iconaGrande = grande;
    iconaPiccola = piccola;
}

std::optional<qint32> IDDaFileDocumento(const QString &nomeFile)
{
    static const QRegularExpression forma(QStringLiteral("^([0-9]{1,10})\\.dcx$"),
                                          QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = forma.match(nomeFile);
    if (!m.hasMatch())
        return std::nullopt;
    bool ok = false;
    const qint32 id = m.captured(1).toInt(&ok);
    if (!ok)
        return std::nullopt;
    return id;
}

qint32 GetIDCategoriaEmail(LeagueDb &db) { return THIS_FILE::categoriaPredefinita(db, QStringLiteral("Email")); }

qint32 GetIDCategoriaImmagini(LeagueDb &db) { return THIS_FILE::categoriaPredefinita(db, QStringLiteral("Immagini")); }

void ListaDocumentiFantasquadra(LeagueDb &db, QList<qint32> &documenti, qint32 idSquadra)
{
    documenti.clear();
    dao::Recordset rs = db.leagueHandle().OpenRecordset(QStringLiteral("SELECT ID From Documento WHERE Squadra_ID = ") +
                                                            THIS_FILE::numero(idSquadra) + QStringLiteral(" ORDER BY Squadra_Ordine;"),
                                                        dao::dbOpenForwardOnly);
    for (; !rs.Eof(); rs.MoveNext())
        documenti.append(rs[0].Value().toInt());
    rs.Close();
}

void SvuotaDocumenti(LeagueDb &db, bool tutti)
{
    db.leagueHandle().Execute(tutti ? QStringLiteral("DELETE FROM Documento;")
                                    : QStringLiteral("DELETE FROM Documento WHERE Esporta=false;"));
}

} // namespace qvr
