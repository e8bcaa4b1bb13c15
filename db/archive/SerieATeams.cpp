/*
 * Stores the teams of the archive and finds them by ID or name. The table also holds three special
 * entries that aren't real teams, and much of the code decides whether to include, skip or
 * identify them. Record procedures work by ID through suTabellaDi; lists and name lookups query
 * the open archive directly. CercaSquadraDiAPerNome and RiempiComboSquadreDiA combine the two,
 * getting IDs first and then reading each record with LeggiSquadraDiA.
 */
#include "db/archive/SerieATeams.h"

#include "common/Sorting.h"
#include "db/archive/ArchiveSql.h"
#include "db/core/LeagueDb.h"
#include "db/records/ArchiveRecords.h"
#include "db/records/SerieARecords.h"
#include "db/settings/CampiRecord.h"
#include "db/settings/RecordLayer.h"

namespace qvr {

namespace {
namespace THIS_FILE {

const QString kSquadraDiA = QStringLiteral("SquadraDiA");

// Needs a row already in edit or add mode. The ID isn't written, as the table gives it. The name
// goes in untrimmed, which is why the lists and the special-name test trim it themselves.
void scriviSquadra(dao::Recordset &rs, const cSquadraDiA &s)
{
    rs[QStringLiteral("Nome")].SetValue(s.Nome);
    rs[QStringLiteral("TipoMaglia")].SetValue(int(s.TipoMaglia));
    rs[QStringLiteral("TipoPantaloncino")].SetValue(int(s.TipoPantaloncino));
    rs[QStringLiteral("TipoCalzettone")].SetValue(int(s.TipoCalzettone));
    rs[QStringLiteral("ColoreMaglia1")].SetValue(int(s.ColoreMaglia1));
    rs[QStringLiteral("ColoreMaglia2")].SetValue(int(s.ColoreMaglia2));
    rs[QStringLiteral("ColoreMaglia3")].SetValue(int(s.ColoreMaglia3));
    rs[QStringLiteral("ColorePantaloncino1")].SetValue(int(s.ColorePantaloncino1));
    rs[QStringLiteral("ColorePantaloncino2")].SetValue(int(s.ColorePantaloncino2));
    rs[QStringLiteral("ColoreCalzettone1")].SetValue(int(s.ColoreCalzettone1));
    rs[QStringLiteral("ColoreCalzettone2")].SetValue(int(s.ColoreCalzettone2));
    rs[QStringLiteral("Penalizzazione")].SetValue(int(s.Penalizzazione));
}

void leggiSquadra(dao::Recordset &rs, cSquadraDiA &s)
{
    campi::leggi(rs, QStringLiteral("ID"), s.ID);
    campi::leggi(rs, QStringLiteral("Nome"), s.Nome);
    campi::leggi(rs, QStringLiteral("TipoMaglia"), s.TipoMaglia);
    campi::leggi(rs, QStringLiteral("TipoPantaloncino"), s.TipoPantaloncino);
    campi::leggi(rs, QStringLiteral("TipoCalzettone"), s.TipoCalzettone);
    campi::leggi(rs, QStringLiteral("ColoreMaglia1"), s.ColoreMaglia1);
    campi::leggi(rs, QStringLiteral("ColoreMaglia2"), s.ColoreMaglia2);
    campi::leggi(rs, QStringLiteral("ColoreMaglia3"), s.ColoreMaglia3);
    campi::leggi(rs, QStringLiteral("ColorePantaloncino1"), s.ColorePantaloncino1);
    campi::leggi(rs, QStringLiteral("ColorePantaloncino2"), s.ColorePantaloncino2);
    campi::leggi(rs, QStringLiteral("ColoreCalzettone1"), s.ColoreCalzettone1);
    campi::leggi(rs, QStringLiteral("ColoreCalzettone2"), s.ColoreCalzettone2);
    // CalcolaClassificaSerieA starts the team's points from this value: with -3 stored, one win
    // brings the team to 0. Null counts as no penalty, and a later update stores it as 0.
    campi::leggiConNull(rs, QStringLiteral("Penalizzazione"), s.Penalizzazione, qint16(0));
}

// Both public lists come from here and differ only in the filter. Names are trimmed for the
// caller, but the order is that of the stored texts.
void listaSquadre(LeagueDb &db, QList<VoceSquadraDiA> &squadre, bool soloSerieA)
{
    archivio::svuota(squadre);
    dao::Recordset rs = archivio::leggi(db.archiveHandle(), QStringLiteral("SELECT Nome,ID FROM SquadraDiA ORDER BY Nome;"));
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString nome = rs[QStringLiteral("Nome")].Value().toString().trimmed();
        // Filtered here and not in the SQL, so that a special name with spaces around it or in
        // another case is skipped too.
        if (soloSerieA && eSquadraSpeciale(nome))
            continue;
        squadre.append({rs[QStringLiteral("ID")].Value().toInt(), nome});
    }
    rs.Close();
}

// The caller chooses the value for "not found": -1 for the special teams, 0 for the plain lookup.
// The name is compared as given, without trimming, and passed as a parameter so that an apostrophe
// does no harm.
qint32 idPerNome(LeagueDb &db, const QString &nome, qint32 assente)
{
    dao::Recordset rs = archivio::leggiConTesto(
        db.archiveHandle(), QStringLiteral("SELECT ID FROM SquadraDiA WHERE SquadraDiA.Nome=[NomeCercato];"),
        QStringLiteral("NomeCercato"), nome);
    const qint32 id = rs.Eof() ? assente : rs[0].Value().toInt();
    rs.Close();
    return id;
}

} // namespace THIS_FILE
} // namespace

// Looser than the exact comparison used by the standings: case and outer spaces are ignored here.
bool eSquadraSpeciale(const QString &nome)
{
    const QString n = nome.trimmed();
    return n.compare(nomiSquadreSpeciali::Eliminata, Qt::CaseInsensitive) == 0
        || n.compare(nomiSquadreSpeciali::SerieEstera, Qt::CaseInsensitive) == 0
        || n.compare(nomiSquadreSpeciali::SerieMinore, Qt::CaseInsensitive) == 0;
}

// ---------------------------------------------------------------- record procedures

bool LeggiSquadraDiA(LeagueDb &db, cSquadraDiA &squadra)
{
    return suTabellaDi(db, db.archiveRecordHandle(), THIS_FILE::kSquadraDiA, QStringLiteral("LeggiSquadraDiA"),
                       [&](dao::Recordset &rs) {
                           if (cercaChiave(rs, {int(squadra.ID)}))
                               THIS_FILE::leggiSquadra(rs, squadra);
                       });
}

bool AggiornaSquadraDiA(LeagueDb &db, cSquadraDiA &squadra)
{
    return suTabellaDi(db, db.archiveRecordHandle(), THIS_FILE::kSquadraDiA, QStringLiteral("AggiornaSquadraDiA"),
                       [&](dao::Recordset &rs) {
                           // A team that no longer exists is left alone, and the procedure still
                           // returns true because nothing failed.
                           if (!cercaChiave(rs, {int(squadra.ID)}))
                               return;
                           rs.Edit();
                           THIS_FILE::scriviSquadra(rs, squadra);
                           rs.Update();
                       });
}

bool EliminaSquadraDiA(LeagueDb &db, const cSquadraDiA &squadra)
{
    // Only the ID has to be set in the record.
    return suTabellaDi(db, db.archiveRecordHandle(), THIS_FILE::kSquadraDiA, QStringLiteral("EliminaSquadraDiA"),
                       [&](dao::Recordset &rs) { eliminaPerChiave(rs, {int(squadra.ID)}); });
}

bool AggiungiSquadraDiA(LeagueDb &db, cSquadraDiA &squadra)
{
    qint32 nuovoID = 0;
    const bool ok = suTabellaDi(db, db.archiveRecordHandle(), THIS_FILE::kSquadraDiA, QStringLiteral("AggiungiSquadraDiA"),
                                [&](dao::Recordset &rs) {
                                    rs.AddNew();
                                    // Read while the new row is still pending; after Update the
                                    // recordset would not stand on it.
                                    nuovoID = rs[QStringLiteral("ID")].Value().toInt();
                                    THIS_FILE::scriviSquadra(rs, squadra);
                                    rs.Update();
                                });
    // The record carries the new key only once the row is stored.
    if (ok)
        squadra.ID = nuovoID;
    return ok;
}

// ---------------------------------------------------------------- queries

qint16 ContaSquadreDiA(LeagueDb &db)
{
    dao::Recordset rs = db.archiveHandle().OpenRecordset(THIS_FILE::kSquadraDiA, dao::dbOpenTable);
    // A table-type recordset knows its full row count at once; other DAO types count only the rows
    // visited so far.
    const int righe = rs.RecordCount();
    rs.Close();
    return qint16(righe);
}

qint16 NumeroSquadreSerieA(LeagueDb &db)
{
    // Takes off the three special entries without looking for them: 23 rows give 20 teams. The
    // result holds only while all three are in the table.
    return qint16(ContaSquadreDiA(db) - 3);
}

void ListaIDSquadreDiA(LeagueDb &db, QList<qint32> &ids)
{
    dao::Recordset rs = archivio::leggi(db.archiveHandle(), QStringLiteral("SELECT ID FROM SquadraDiA ORDER BY ID;"));
    // With no team at all the list stays as the caller passed it, without even the empty element
    // 0. Loops from 1 up to size() cope with that, but a caller computing size() - 1 on an empty
    // list gets -1.
    if (rs.Eof()) {
        rs.Close();
        return;
    }
    archivio::svuota(ids);
    for (; !rs.Eof(); rs.MoveNext())
        ids.append(rs[0].Value().toInt());
    rs.Close();
}

void ListaSquadreSerieA(LeagueDb &db, QList<VoceSquadraDiA> &squadre)
{
    THIS_FILE::listaSquadre(db, squadre, true);
}

void ListaSquadreDiA(LeagueDb &db, QList<VoceSquadraDiA> &squadre)
{
    THIS_FILE::listaSquadre(db, squadre, false);
}

// Fills the combo with every team, special ones included, and on the way notes the IDs of the
// special ones. Each pointer may be null when the caller doesn't need that ID; when no team has
// the name, the target keeps its earlier value.
void RiempiComboSquadreDiA(LeagueDb &db, ComboSquadre &combo, qint32 *idSerieMinore, qint32 *idSerieEstera,
                           qint32 *idEliminata)
{
    QList<qint32> ids;
    ListaIDSquadreDiA(db, ids);
    // Element 0 is a filler, so that the teams sit at 1 to n as the sort below expects.
    QList<cSquadraDiA> squadre{cSquadraDiA{}};
    for (qsizetype i = 1; i < ids.size(); ++i) {
        // A new record each turn, so a field that the read leaves alone can't carry over from the
        // team before.
        cSquadraDiA s;
        s.ID = ids[i];
        LeggiSquadraDiA(db, s);
        const QString nome = s.Nome.trimmed();
        const auto ricorda = [&](const QString &speciale, qint32 *destinazione) {
            if (destinazione && nome.compare(speciale, Qt::CaseInsensitive) == 0)
                *destinazione = s.ID;
        };
        ricorda(nomiSquadreSpeciali::SerieMinore, idSerieMinore);
        ricorda(nomiSquadreSpeciali::SerieEstera, idSerieEstera);
        ricorda(nomiSquadreSpeciali::Eliminata, idEliminata);
        squadre.append(s);
    }
    // Without teams the range would be 1 to 0, so the sort is skipped.
    if (squadre.size() > 1)
        OrdinaSquadreDiA(squadre, 1, int(squadre.size() - 1));
    combo.clear();
    // The ID is attached at the index returned by addItem, which ties it to the right entry. The
    // name is shown as stored, not trimmed.
    for (qsizetype i = 1; i < squadre.size(); ++i)
        combo.setItemData(combo.addItem(squadre[i].Nome), squadre[i].ID);
}

bool CercaSquadraDiAPerNome(LeagueDb &db, cSquadraDiA &squadra)
{
    dao::Recordset rs = db.archiveHandle().OpenRecordset(THIS_FILE::kSquadraDiA, dao::dbOpenTable);
    rs.SetIndex(QStringLiteral("Nome"));
    // Seeks the index chosen just above with the trimmed name; the record's own text isn't changed
    // by the search.
    rs.Seek(QStringLiteral("="), {dao::Variant(squadra.Nome.trimmed())});
    const bool trovata = !rs.NoMatch();
    // The ID has to be copied before Close, after which the row can't be read.
    const qint32 id = trovata ? rs[QStringLiteral("ID")].Value().toInt() : 0;
    rs.Close();
    if (!trovata)
        return false;
    // Reached only on a hit, so a miss leaves the record untouched. The read then replaces all its
    // fields by the stored ones.
    squadra.ID = id;
    LeggiSquadraDiA(db, squadra);
    return true;
}

qint32 GetIDPrimaSquadraDiA(LeagueDb &db)
{
    // Ordering by ID makes the first value the lowest ID among the ordinary teams: if 1, 2 and 3
    // are the special entries and 4 and 5 are not, the result is 4.
    const dao::Variant id = archivio::primoValore(
        db.archiveHandle(), QStringLiteral("SELECT ID FROM SquadraDiA WHERE Nome<>'{SERIE MINORE}' AND "
                                           "Nome<>'{SERIE ESTERA}' AND Nome<>'{ELIMINATA}' ORDER BY ID;"));
    // No row comes back as Null, which toInt alone would turn into 0; the test makes it -1.
    return id.isNull() ? -1 : id.toInt();
}

void GetIDSquadreSpeciali(LeagueDb &db, qint32 &idSerieMinore, qint32 &idSerieEstera, qint32 &idEliminata)
{
    // Each output is always assigned, -1 standing for an entry that isn't there, whereas
    // RiempiComboSquadreDiA leaves the target alone in that case.
    idSerieMinore = THIS_FILE::idPerNome(db, nomiSquadreSpeciali::SerieMinore, -1);
    idSerieEstera = THIS_FILE::idPerNome(db, nomiSquadreSpeciali::SerieEstera, -1);
    idEliminata = THIS_FILE::idPerNome(db, nomiSquadreSpeciali::Eliminata, -1);
}

qint32 CercaIDSquadraDiAPerNome(LeagueDb &db, const QString &nome)
{
    // Here 0 means "not found", not the -1 of the special lookups, so the two results can't be
    // tested the same way.
    return THIS_FILE::idPerNome(db, nome, 0);
}

} // namespace qvr
