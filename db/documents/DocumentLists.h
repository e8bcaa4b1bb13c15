#pragma once
// The lists and bulk operations over the documents of a league file: the lists by category
// and by team, the duplicate test by digest, the icons written to files, the content stored
// again compressed or not, the categories found by name, the files of the league export and
// import, and the emptying of the table.
//
// They run on the league query handle (the import on the database it is given) and have no
// error handler: an engine failure (DaoError) or a file failure (RuntimeError) reaches the
// caller. Lists replace the caller's list and hold the rows from index 0.
#include "db/records/cDocumento.h"

#include <QList>
#include <QStringList>

#include <optional>

namespace qvr {

class Compressione;
class LeagueDb;

namespace dao {
class Database;
}

// The documents of every category (-1) or of one, by Ordine then Descrizione, each with its
// category's name at the same index; a document whose category is gone is in no list.
void ListaDocumenti(LeagueDb &db, QList<cDocumento> &documenti, QStringList &categorie, qint32 idCategoria);
bool EsisteDocumentoMD5(LeagueDb &db, const QString &md5);
// Every category by name.
void ListaCategorieDocumenti(LeagueDb &db, QList<cDocCategoria> &categorie);
// Writes the two icons into two new temporary files and gives their paths (the caller
// deletes them); nothing for a missing document.
void LeggiIconeDocumento(LeagueDb &db, qint32 idDocumento, QString &iconaGrande, QString &iconaPiccola);

// Store the document's content again, compressed by the documents setting or not. The
// content is restored first; when that fails the document stays as it was (a DaoError or
// RuntimeError reaches the caller). Compressione, Dimensione and MD5 are the caller's to
// write afterwards. The data folder is current afterwards.
void AggiornaOggettoDocumentoCompresso(LeagueDb &db, const Compressione &compressione, qint32 idDocumento);
void AggiornaOggettoDocumento(LeagueDb &db, const Compressione &compressione, qint32 idDocumento);

// Moves the category's documents to "[Nessuna]", which is added (predefined) when missing.
void SpostaDocumentiSenzaCategoria(LeagueDb &db, qint32 idCategoria);

// The league import: stores the content file (by its bare name, in the current folder) and
// the icon files that exist into the document's row of `database`. The files are checked
// before the row changes: a missing content file leaves the row as it was.
void ImportaOggettoDocumento(dao::Database &database, qint32 idDocumento, const QString &fileContenuto,
                             const QString &iconaGrande, const QString &iconaPiccola);
// The league export: the two icons into "<ID>B.icx" and "<ID>S.icx" of the current folder.
void EsportaIconeDocumento(LeagueDb &db, qint32 idDocumento, QString &iconaGrande, QString &iconaPiccola);
// The document ID of an export file name "<ID>.dcx": digits only, in range; nullopt
// otherwise.
std::optional<qint32> IDDaFileDocumento(const QString &nomeFile);

// The ID of the category "Email" / "Immagini", added (predefined) when missing.
qint32 GetIDCategoriaEmail(LeagueDb &db);
qint32 GetIDCategoriaImmagini(LeagueDb &db);
// The IDs of the team's documents by Squadra_Ordine.
void ListaDocumentiFantasquadra(LeagueDb &db, QList<qint32> &documenti, qint32 idSquadra);
// Deletes every document (`tutti`), or those not marked for export.
void SvuotaDocumenti(LeagueDb &db, bool tutti);

} // namespace qvr
