/*
 * Stores, reads and deletes rows of the table Tabellino, translating between a cTabellino and its
 * columns. The free functions hand suTabellaRecord a lambda for a single operation, while
 * TabellaTabellini keeps one recordset open across calls and runs the same helpers on it. Reading
 * from a recordset by column name and reading from a Row by position both end in leggiCampi, which
 * knows a column only by its index. ColonnaLetta, nomiColonneLette and the order of kValori must
 * therefore change together.
 */
#include "db/teams/MatchSheets.h"

#include "db/records/cTabellino.h"
#include "db/settings/CampiRecord.h"
#include "db/settings/RecordLayer.h"
#include "db/teams/MatchSheetTable.h"
#include "db/teams/RecordValues.h"
#include "platform/dao/RowReader.h"

namespace qvr {

namespace {
namespace THIS_FILE {

const QString kTabella = QStringLiteral("Tabellino");
// Only writing depends on this width: reading joins the two columns wherever the text was cut, so
// rows stored with another width would still read back whole.
constexpr int kLarghezzaColonna = 254;

QList<dao::Variant> chiaveTabellino(const cTabellino &t)
{
    return {t.IDIncontro, t.IDSquadra, t.IDLega};
}

// A main list: its first 254 characters in the column, the rest, whole, in the continuation.
void scriviLista(dao::Recordset &rs, const QString &colonna, const QString &testo)
{
    // Trimming comes before the cut, so outer blanks take no room: 300 remaining characters are
    // stored as 254 and 46, while 100 leave nothing for the continuation, which becomes Null.
    const QString t = testo.trimmed();
    rs[colonna].SetValue(campi::testoONull(t.left(kLarghezzaColonna)));
    rs[colonna + u'2'].SetValue(campi::testoONull(t.mid(kLarghezzaColonna)));
}

// The lists without continuation: a text the column cannot hold is refused by the engine
// (and reported), never cut.
void scriviTesto(dao::Recordset &rs, const QString &colonna, const QString &testo)
{
    rs[colonna].SetValue(campi::testoONull(testo.trimmed()));
}

// The values that come with a presence flag (the column of the same name and "Esiste").
struct ValoreConFlag
{
    const char *colonna;
    double cTabellino::*valore;
    bool cTabellino::*esiste;
};

// The order matters: nomiColonneLette appends these names in this sequence and leggiCampi walks
// them the same way. An entry added here is at once written, selected and read, provided the table
// has both of its columns.
const ValoreConFlag kValori[] = {
    {"ParzialeSquadra", &cTabellino::ParzialeSquadra, &cTabellino::ParzialeSquadraEsiste},
    {"FattoreCampo", &cTabellino::FattoreCampo, &cTabellino::FattoreCampoEsiste},
    {"ModPortiere", &cTabellino::ModPortiere, &cTabellino::ModPortiereEsiste},
    {"ModDifesa", &cTabellino::ModDifesa, &cTabellino::ModDifesaEsiste},
    {"ModCentrocampo", &cTabellino::ModCentrocampo, &cTabellino::ModCentrocampoEsiste},
    {"ModAttacco", &cTabellino::ModAttacco, &cTabellino::ModAttaccoEsiste},
    {"ModModulo", &cTabellino::ModModulo, &cTabellino::ModModuloEsiste},
    {"ModM1Pers", &cTabellino::ModM1Pers, &cTabellino::ModM1PersEsiste},
    {"ModM2Pers", &cTabellino::ModM2Pers, &cTabellino::ModM2PersEsiste},
    {"ModM3Pers", &cTabellino::ModM3Pers, &cTabellino::ModM3PersEsiste},
    {"TotaleSquadra", &cTabellino::TotaleSquadra, &cTabellino::TotaleSquadraEsiste},
};

} // namespace THIS_FILE
} // namespace

namespace {
namespace THIS_FILE {

void aggiungiTabellino(dao::Recordset &rs, const cTabellino &t)
{
    // The row is stored only by Update: a value refused before that raises its error and leaves no
    // partial sheet in the table.
    rs.AddNew();
    rs["IDSquadra"].SetValue(t.IDSquadra);
    rs["IDLega"].SetValue(t.IDLega);
    rs["IDIncontro"].SetValue(t.IDIncontro);
    scriviLista(rs, QStringLiteral("Lista"), t.Lista);
    scriviLista(rs, QStringLiteral("Ruolo"), t.Ruolo);
    scriviLista(rs, QStringLiteral("Voto"), t.Voto);
    scriviLista(rs, QStringLiteral("Modif"), t.Modif);
    scriviLista(rs, QStringLiteral("Tot"), t.Tot);
    rs["Supplementari"].SetValue(t.Supplementari);
    scriviTesto(rs, QStringLiteral("ListaSupplementari"), t.ListaSupplementari);
    scriviTesto(rs, QStringLiteral("VotoSupplementari"), t.VotoSupplementari);
    rs["ParzialeSquadraSupplementari"].SetValue(t.ParzialeSquadraSupplementari);
    rs["FattoreCampoSupplementari"].SetValue(t.FattoreCampoSupplementari);
    rs["GolSupplementari"].SetValue(int(t.GolSupplementari));
    rs["Rigori"].SetValue(t.Rigori);
    scriviTesto(rs, QStringLiteral("ListaRigori"), t.ListaRigori);
    scriviTesto(rs, QStringLiteral("VotoRigori"), t.VotoRigori);
    rs["GolRigori"].SetValue(int(t.GolRigori));
    for (const ValoreConFlag &v : kValori) {
        const QString colonna = QString::fromLatin1(v.colonna);
        // Value and flag are stored independently: a false flag does not blank the number beside
        // it.
        rs[colonna].SetValue(t.*v.valore);
        rs[colonna + QStringLiteral("Esiste")].SetValue(t.*v.esiste);
    }
    rs["Gol"].SetValue(int(t.Gol));
    rs["GolEsiste"].SetValue(t.GolEsiste);
    rs.Update();
}

// True when the key had a row.
bool elimina(dao::Recordset &rs, const cTabellino &t)
{
    // The search has to precede the deletion, since afterwards nothing would show whether the key
    // had a row. The deletion runs in either case.
    const bool trovato = cercaChiave(rs, chiaveTabellino(t));
    eliminaPerChiave(rs, chiaveTabellino(t));
    return trovato;
}

bool leggiTabellino(dao::Recordset &rs, cTabellino &t)
{
    // On entry only the three key fields of t need a value. Without a matching row the function
    // returns before touching the record.
    if (!cercaChiave(rs, chiaveTabellino(t)))
        return false;
    LeggiCampiTabellino(rs, t);
    return true;
}

} // namespace THIS_FILE
} // namespace

bool AggiungiTabellino(LeagueDb &db, const cTabellino &t)
{
    return suTabellaRecord(db, THIS_FILE::kTabella, QStringLiteral("AggiungiTabellino"),
                           [&](dao::Recordset &rs) { THIS_FILE::aggiungiTabellino(rs, t); });
}

namespace {
namespace THIS_FILE {

// The columns a sheet is read from, in this order, then each value of kValori followed by its
// flag: the matchday's sheets are selected in this order and read by place, a table's row is
// read by these names.
enum ColonnaLetta {
    // Each main list must be followed directly by its continuation, because leggiCampi reads index
    // c and then c + 1. cValori is not a column of its own but the index where the pairs of
    // kValori begin, 25 with the entries above it.
    cIDIncontro, cIDSquadra, cIDLega, cLista, cLista2, cRuolo, cRuolo2, cVoto, cVoto2, cModif, cModif2, cTot, cTot2,
    cListaSupplementari, cVotoSupplementari, cListaRigori, cVotoRigori, cSupplementari, cFattoreCampoSupplementari,
    cParzialeSquadraSupplementari, cGolSupplementari, cRigori, cGolRigori, cGol, cGolEsiste, cValori
};

const QStringList &nomiColonneLette()
{
    // Built once, on the first call, and kept for the life of the program, so callers may hold the
    // reference. With 25 fixed names and 11 pairs it has 47 entries.
    static const QStringList nomi = [] {
        QStringList n{QStringLiteral("IDIncontro"), QStringLiteral("IDSquadra"), QStringLiteral("IDLega"),
                      QStringLiteral("Lista"), QStringLiteral("Lista2"), QStringLiteral("Ruolo"),
                      QStringLiteral("Ruolo2"), QStringLiteral("Voto"), QStringLiteral("Voto2"),
                      QStringLiteral("Modif"), QStringLiteral("Modif2"), QStringLiteral("Tot"), QStringLiteral("Tot2"),
                      QStringLiteral("ListaSupplementari"), QStringLiteral("VotoSupplementari"),
                      QStringLiteral("ListaRigori"), QStringLiteral("VotoRigori"), QStringLiteral("Supplementari"),
                      QStringLiteral("FattoreCampoSupplementari"), QStringLiteral("ParzialeSquadraSupplementari"),
                      QStringLiteral("GolSupplementari"), QStringLiteral("Rigori"), QStringLiteral("GolRigori"),
                      QStringLiteral("Gol"), QStringLiteral("GolEsiste")};
        for (const ValoreConFlag &v : kValori)
            n << QString::fromLatin1(v.colonna) << QString::fromLatin1(v.colonna) + QStringLiteral("Esiste");
        return n;
    }();
    return nomi;
}

// `valore(c)` gives column c's value as the engine stores it.
template <class Valore>
void leggiCampi(const Valore &valore, cTabellino &t)
{
    // For columns that must hold a value: nonNullo raises the conversion error on a Null. The
    // result is a Variant of its own, so it does not refer to the temporary that valore(c) may
    // return.
    const auto richiesto = [&](int c) { return dao::Variant(nonNullo(valore(c))); };
    // A main list: the column and its continuation, joined.
    const auto lista = [&](int c) -> QString { return valore(c).toString() + valore(c + 1).toString(); };
    // The value goes through a double and is rounded half to even before narrowing, so 2.5 gives 2
    // and 3.5 gives 4, where a plain cast would cut the fraction off.
    const auto intero16 = [&](int c) { return qint16(dao::roundHalfEven(richiesto(c).toDouble())); };
    t.IDIncontro = richiesto(cIDIncontro).toInt();
    t.IDSquadra = richiesto(cIDSquadra).toInt();
    t.IDLega = richiesto(cIDLega).toInt();
    // The lists and the other texts bypass richiesto, because Null is the normal stored form of an
    // empty text and must not raise an error.
    t.Lista = lista(cLista);
    t.Voto = lista(cVoto);
    t.Ruolo = lista(cRuolo);
    t.Modif = lista(cModif);
    t.Tot = lista(cTot);
    t.ListaSupplementari = valore(cListaSupplementari).toString();
    t.VotoSupplementari = valore(cVotoSupplementari).toString();
    t.ListaRigori = valore(cListaRigori).toString();
    t.VotoRigori = valore(cVotoRigori).toString();
    t.Supplementari = richiesto(cSupplementari).toBool();
    t.FattoreCampoSupplementari = richiesto(cFattoreCampoSupplementari).toDouble();
    t.ParzialeSquadraSupplementari = richiesto(cParzialeSquadraSupplementari).toDouble();
    t.GolSupplementari = intero16(cGolSupplementari);
    t.Rigori = richiesto(cRigori).toBool();
    t.GolRigori = intero16(cGolRigori);
    // Each entry of kValori takes two indexes, the value and then its flag. ModPortiere, the third
    // entry, is read from 29 and 30: 25 plus two pairs, then the next.
    int c = cValori;
    for (const ValoreConFlag &v : kValori) {
        t.*v.valore = richiesto(c++).toDouble();
        t.*v.esiste = richiesto(c++).toBool();
    }
    t.Gol = intero16(cGol);
    t.GolEsiste = richiesto(cGolEsiste).toBool();
}

} // namespace THIS_FILE
} // namespace

void LeggiCampiTabellino(const dao::Recordset &rs, cTabellino &t)
{
    const QStringList &nomi = THIS_FILE::nomiColonneLette();
    // Columns are looked up by name here, so the recordset may hold them in a different order from
    // ColonnaLetta.
    THIS_FILE::leggiCampi([&](int c) { return rs[nomi[c]].Value(); }, t);
}

QString ColonneTabellino()
{
    return THIS_FILE::nomiColonneLette().join(QStringLiteral(", "));
}

void LeggiRigaTabellino(const dao::Row &riga, cTabellino &t)
{
    // Here the index is the position in the row, so the statement must select exactly what
    // ColonneTabellino lists, starting with its first column.
    THIS_FILE::leggiCampi([&](int c) { return riga[c].value(); }, t);
}

bool LeggiTabellino(LeagueDb &db, cTabellino &t)
{
    // Becomes true only when the whole sheet has been read: an error raised on the way skips the
    // assignment, so the answer stays false.
    bool letto = false;
    suTabellaRecord(db, THIS_FILE::kTabella, QStringLiteral("LeggiTabellino"),
                    [&](dao::Recordset &rs) { letto = THIS_FILE::leggiTabellino(rs, t); });
    return letto;
}

bool EliminaTabellino(LeagueDb &db, const cTabellino &t)
{
    // A key without a row and a failed deletion both give false; only the failure is reported.
    bool fatto = false;
    suTabellaRecord(db, THIS_FILE::kTabella, QStringLiteral("EliminaTabellino"), [&](dao::Recordset &rs) { fatto = THIS_FILE::elimina(rs, t); });
    return fatto;
}

TabellaTabellini::TabellaTabellini(LeagueDb &db)
    : m_db(db)
{
}

TabellaTabellini::~TabellaTabellini()
{
    // A destructor must not throw, so an error in closing is dropped here, including one for a
    // table that was not opened.
    dao::onErrorResumeNext([&] { m_rs.Close(); });
}

template <class Corpo>
bool TabellaTabellini::su(const QString &procedura, Corpo &&corpo)
{
    try {
        // The table is opened at the first operation and then reused, which spares an opening for
        // each sheet when many are stored in a row.
        if (m_rs.isNothing())
            m_rs = m_db.leagueRecordHandle().OpenRecordset(THIS_FILE::kTabella, dao::dbOpenTable);
        corpo(m_rs);
        return true;
    } catch (const dao::DaoError &e) {
        // As the free procedures: the table is closed (an unsaved row dropped), to be opened
        // again by the next call.
        dao::onErrorResumeNext([&] { m_rs.Close(); });
        // Emptying the handle is what makes the next call open the table again: isNothing would
        // otherwise be false for a recordset already closed.
        m_rs = {};
        m_db.GestisciErroreDB(e, procedura);
        return false;
    }
}

bool TabellaTabellini::Aggiungi(const cTabellino &t)
{
    // The procedure name passed on is the free function's, so a failure is reported under the same
    // name from either route.
    return su(QStringLiteral("AggiungiTabellino"), [&](dao::Recordset &rs) { THIS_FILE::aggiungiTabellino(rs, t); });
}

bool TabellaTabellini::Elimina(const cTabellino &t)
{
    // The result of su only tells that no error occurred; whether a row was there comes from
    // elimina through this variable.
    bool fatto = false;
    su(QStringLiteral("EliminaTabellino"), [&](dao::Recordset &rs) { fatto = THIS_FILE::elimina(rs, t); });
    return fatto;
}

} // namespace qvr
