/*
 * Reads and edits the league's custom fields and the teams' values of them. Edits of a definition
 * read the stored record first and change only some members, so the rest is written back as it
 * was. Text and document values share one writer, which updates the stored value or adds a new
 * one. Deleting a field is the one operation that opens its own transaction level; the others can
 * stop halfway and rely on the caller's level to undo what was already written.
 */
#include "views/team/CampiPersonali.h"

#include "common/Compression.h"
#include "common/TextHelpers.h"
#include "common/settings/CartellaDati.h"
#include "db/core/LeagueDb.h"
#include "db/documents/Documents.h"
#include "db/records/cDocumento.h"
#include "db/site/CustomFields.h"
#include "platform/dao/DaoError.h"
#include "views/team/DatiSquadra.h"

#include <optional>

namespace qvr {

namespace {
namespace THIS_FILE {

// The read routines leave a record alone when its key matches no row: a field that no
// stored row can hold tells the two apart.
constexpr qint32 kNonTrovato = -1;

// A read can succeed without finding a row, in which case Ordine still holds the -1 set here. Id 0
// means no field and is refused before any read.
bool campoEsiste(LeagueDb &db, qint32 idCampo)
{
    cCampo c;
    c.ID = idCampo;
    c.Ordine = kNonTrovato;
    return idCampo != 0 && LeggiCampo(db, c) && c.Ordine != kNonTrovato;
}

// The value `idValore` as stored; nullopt when it is not there (or could not be read).
std::optional<cCampoValore> valoreMemorizzato(LeagueDb &db, qint32 idValore)
{
    if (idValore == 0)
        return std::nullopt;
    cCampoValore v;
    v.ID = idValore;
    v.IDCampo = kNonTrovato;
    if (!LeggiCampoValore(db, v) || v.IDCampo == kNonTrovato)
        return std::nullopt;
    return v;
}

// Writes the team's value of the field through `cambia`: into the stored value when it is
// still there, otherwise into a new one.
template <typename Cambia>
bool scriviValore(LeagueDb &db, qint32 idValore, qint32 idCampo, qint32 idSquadra, Cambia cambia)
{
    // The whole stored record is handed to the callback and written back, so saving a text keeps
    // the document link and linking a document keeps the text.
    if (std::optional<cCampoValore> v = valoreMemorizzato(db, idValore)) {
        cambia(*v);
        return AggiornaCampoValore(db, *v);
    }
    // Checked before adding, so that a field deleted meanwhile does not gain a value that belongs
    // to nothing.
    if (!campoEsiste(db, idCampo))
        return false;
    cCampoValore nuovo;
    nuovo.IDCampo = idCampo;
    nuovo.IDSquadra = idSquadra;
    cambia(nuovo);
    return AggiungiCampoValore(db, nuovo);
}

QString descrizioneDocumento(LeagueDb &db, const Compressione &compressione, qint32 idDocumento)
{
    if (idDocumento == 0)
        return {};
    cDocumento d;
    d.ID = idDocumento;
    // No MD5 digest reads "-", so finding it unchanged after the read means that no row matched.
    d.MD5 = QStringLiteral("-");
    // Nothing is written out: the record alone.
    if (!LeggiDocumento(db, compressione, d) || d.MD5 == QLatin1String("-"))
        return {};
    return DecodificaACapo(d.Descrizione.trimmed());
}

} // namespace THIS_FILE
} // namespace

QList<RigaCampoPersonale> RigheCampiPersonali(LeagueDb &db, qint32 idSquadra)
{
    QList<cCampo> campi;
    QList<cCampoValore> valori;
    ListaCampi(db, campi);
    CercaValoreCampo(db, idSquadra, valori);
    const Compressione compressione(db.cartellaDati().percorso(), QString(), db.opzioni());
    QList<RigaCampoPersonale> righe;
    // Fields and values are paired by position: value i must belong to field i, and the loop ends
    // with the shorter list.
    for (qsizetype i = 0; i < campi.size() && i < valori.size(); ++i) {
        const cCampo &c = campi.at(i);
        const cCampoValore &v = valori.at(i);
        RigaCampoPersonale r;
        r.nome = c.Nome;
        r.documento = c.Tipo != 0;
        r.valore = r.documento ? THIS_FILE::descrizioneDocumento(db, compressione, v.IDDocumento) : TestoValoreCampo(v.Valore);
        r.idValore = v.ID;
        r.idCampo = c.ID;
        r.idDocumento = v.IDDocumento;
        r.tipo = c.Tipo;
        righe.append(r);
    }
    return righe;
}

QList<cCampo> ElencoCampiRinumerato(LeagueDb &db)
{
    QList<cCampo> campi;
    ListaCampi(db, campi);
    QList<qint16> ordini;
    for (const cCampo &c : campi)
        ordini.append(c.Ordine);
    // Positions count from 0 and orders from 1: stored orders 1, 3, 3 need only the row at
    // position 1 rewritten, to 2.
    for (const qsizetype i : RigheDaRinumerare(ordini)) {
        cCampo &c = campi[i];
        c.Ordine = qint16(i + 1);
        AggiornaCampo(db, c);
    }
    return campi;
}

QString NomeCampoDaMemorizzare(const QString &testo)
{
    return SostituisciVirgolette(testo.trimmed());
}

bool AggiungiCampoPersonale(LeagueDb &db, const QString &nome, qsizetype campiElencati)
{
    cCampo c;
    c.Nome = NomeCampoDaMemorizzare(nome);
    // This is the last place only while the stored orders run 1..n, as ElencoCampiRinumerato
    // leaves them: with 4 fields listed the new one gets 5.
    c.Ordine = qint16(campiElencati + 1);
    c.Pubblica = false;
    c.Tipo = 0;
    return AggiungiCampo(db, c);
}

bool RinominaCampoPersonale(LeagueDb &db, qint32 idCampo, const QString &nome)
{
    cCampo c;
    c.ID = idCampo;
    if (!LeggiCampo(db, c))
        return false;
    c.Nome = NomeCampoDaMemorizzare(nome);
    return AggiornaCampo(db, c);
}

bool EliminaCampoPersonale(LeagueDb &db, qint32 idCampo)
{
    // The depth shows whether the begin took effect: starting from 1 it must read 2 afterwards.
    // Without that check, the rollback below could undo the caller's level instead of this one.
    const int livelli = db.ProfonditaTransazioni();
    db.IniziaTransazione();
    if (db.ProfonditaTransazioni() != livelli + 1) {
        // A refused begin is paired with a commit that does nothing.
        db.ConfermaTransazione();
        return false;
    }
    cCampo c;
    c.ID = idCampo;
    bool ok = EliminaCampo(db, c);
    if (ok) {
        // This deletion reports failure by throwing, the one above by returning false. Catching it
        // here brings both to the same rollback; an exception that escaped would leave the level
        // open.
        try {
            EliminaValoriCampo(db, idCampo);
        } catch (const dao::DaoError &errore) {
            db.GestisciErroreDB(errore, QStringLiteral("EliminaCampoPersonale"));
            ok = false;
        }
    }
    // A failure in an inner level also forces the rollback, even when both deletions seemed to
    // succeed.
    if (ok && !db.LivelloInternoFallito()) {
        db.ConfermaTransazione();
        return true;
    }
    db.AnnullaTransazione();
    return false;
}

bool SpostaCampoPersonale(LeagueDb &db, qint32 idCampo, qint32 idVicino, int verso)
{
    cCampo campo;
    campo.ID = idCampo;
    cCampo vicino;
    vicino.ID = idVicino;
    if (!LeggiCampo(db, campo))
        return false;
    // Both orders are shifted, not exchanged, so the two fields must hold consecutive orders.
    // Moving up from 3 with verso -1 gives 2, and the neighbour goes from 2 to 3; orders 5 and 2
    // would become 4 and 3, leaving the sequence unchanged.
    campo.Ordine = qint16(campo.Ordine + verso);
    if (!AggiornaCampo(db, campo) || !LeggiCampo(db, vicino))
        return false;
    vicino.Ordine = qint16(vicino.Ordine - verso);
    return AggiornaCampo(db, vicino);
}

bool SalvaTipiCampi(LeagueDb &db, const QList<TipoCampo> &tipi)
{
    // Stops at the first failure, with the fields before it already updated.
    for (const TipoCampo &t : tipi) {
        cCampo c;
        c.ID = t.idCampo;
        if (!LeggiCampo(db, c))
            return false;
        c.Tipo = t.documento ? 1 : 0;
        c.Pubblica = t.pubblica;
        if (!AggiornaCampo(db, c))
            return false;
    }
    return true;
}

QString TestoValoreMemorizzato(LeagueDb &db, qint32 idValore)
{
    const std::optional<cCampoValore> v = THIS_FILE::valoreMemorizzato(db, idValore);
    // The full text with its line breaks, unlike the shortened form shown in the grid rows.
    return v ? DecodificaACapo(v->Valore) : QString();
}

bool SalvaValoreTesto(LeagueDb &db, qint32 idValore, qint32 idCampo, qint32 idSquadra, const QString &testo)
{
    // Encoded once beforehand; the callback can hold it by reference because scriviValore calls it
    // before returning.
    const QString memorizzato = CodificaACapo(testo);
    return THIS_FILE::scriviValore(db, idValore, idCampo, idSquadra, [&](cCampoValore &v) { v.Valore = memorizzato; });
}

bool CollegaDocumentoCampo(LeagueDb &db, qint32 idValore, qint32 idCampo, qint32 idSquadra, qint32 idDocumento)
{
    // A document id of 0 leaves the value without a link, and RigheCampiPersonali then shows an
    // empty description.
    return THIS_FILE::scriviValore(db, idValore, idCampo, idSquadra, [&](cCampoValore &v) { v.IDDocumento = idDocumento; });
}

} // namespace qvr
