/*
 * Turns the rows of a league file into records, using SQL text built here or queries stored in the
 * file. Entries, passes, groups and criteria go through one template, leggiTutte, which pairs a
 * statement with a row reader. Matches have two readers of their own, a short one for the
 * standings and a full one, and both end in ordinaPerGiornata. Nothing is kept between calls.
 * Integers are read as 64-bit values and narrowed to the record's field, and since Null becomes 0
 * on the way, a test for Null has to be made on the raw value.
 */
#include "engine/standings/LettoriAltraLega.h"

#include "platform/dao/Dao.h"

#include <algorithm>
#include <array>
#include <tuple>
#include <optional>

namespace qvr {

namespace {
namespace THIS_FILE {

QString numero(qint32 n)
{
    return QString::number(n);
}

// A numeric field that reads 0 when Null.
qint32 interoCampo(const dao::Recordset &rs, const char *campo)
{
    return qint32(rs[campo].Value().toLongLong());
}

// Runs the statement and lets `leggi` fill one fresh record per row, in the order the rows come.
// The list is emptied before the query opens and grows row by row, so after a DaoError it holds
// just the rows read until then.
template <class Riga>
void leggiTutte(dao::Database &db, const QString &sql, QList<Riga> &lista, void (*leggi)(const dao::Recordset &, Riga &))
{
    lista.clear();
    dao::Recordset rs = db.OpenRecordset(sql, dao::dbOpenSnapshot);
    while (!rs.Eof()) {
        Riga r;
        leggi(rs, r);
        lista.append(r);
        rs.MoveNext();
    }
    rs.Close();
}

// Works on rows that carry these two columns, which both criteria statements select by name.
void leggiCriterio(const dao::Recordset &rs, cTipoClassifica &c)
{
    c.Codice = interoCampo(rs, "Codice");
    c.Descrizione = rs["Descrizione"].Value().toString();
}

void leggiIscritta(const dao::Recordset &rs, cIscritta &e)
{
    e.IDGirone = interoCampo(rs, "IDGirone");
    e.IDSquadra = interoCampo(rs, "IDSquadra");
    // The record keeps positions in 16 bits.
    e.InPosizione = qint16(interoCampo(rs, "InPosizione"));
    e.PuntiBonusMalus = rs["PuntiBonusMalus"].Value().toDouble();
    // A quint8 holds 0 to 255, and a larger number would wrap round: 256 would become 0.
    e.GiornataDiIscrizione = quint8(interoCampo(rs, "GiornataDiIscrizione"));
    e.TotaleDiIngresso = rs["TotaleDiIngresso"].Value().toDouble();
    e.IDLega = interoCampo(rs, "IDLega");
}

void leggiPassaGirone(const dao::Recordset &rs, cPassaGirone &p)
{
    p.IDGirDest = interoCampo(rs, "IDGirDest");
    p.IDGirPart = interoCampo(rs, "IDGirPart");
    p.InPosizione = qint16(interoCampo(rs, "InPosizione"));
    p.Xesimo = qint16(interoCampo(rs, "Xesimo"));
    // A Null league reads 0, the same value as a league field that stores 0.
    p.IDLegaPart = interoCampo(rs, "IDLegaPart");
    p.IDLegaDest = interoCampo(rs, "IDLegaDest");
}

void leggiPassaGruppo(const dao::Recordset &rs, cPassaGruppo &p)
{
    p.IDGirDest = interoCampo(rs, "IDGirDest");
    p.IDGruppoPart = interoCampo(rs, "IDGruppoPart");
    p.InPosizione = qint16(interoCampo(rs, "InPosizione"));
    p.Xesimo = qint16(interoCampo(rs, "Xesimo"));
    // Group-of-groups passes carry two ranks: the place within each group, here, and the place in
    // the ranking of the teams so placed, in Xesimo.
    p.PosYesima = qint16(interoCampo(rs, "PosYesima"));
    p.IDLegaPart = interoCampo(rs, "IDLegaPart");
    p.IDLegaDest = interoCampo(rs, "IDLegaDest");
}

void leggiGirone(const dao::Recordset &rs, cGirone &g)
{
    g.ID = interoCampo(rs, "ID");
    g.Nome = rs["Nome"].Value().toString();
    g.IDGruppo = interoCampo(rs, "IDGruppo");
    g.IDCompetizione = interoCampo(rs, "IDCompetizione");
    g.PosX = interoCampo(rs, "PosX");
    g.PosY = interoCampo(rs, "PosY");
}

// The one numeric field of a stored query with the group as its parameter; nothing when the
// query gives no row.
std::optional<qint64> conteggio(dao::Database &db, const QString &query, const char *campo, qint32 idGirone,
                                int tipo)
{
    // The parameter has to be set before the query is opened, since the rows are chosen at that
    // moment. `tipo` is the kind of recordset to open, which differs between the callers.
    dao::QueryDef qd = db.QueryDefs()[query];
    qd.SetParameter(QStringLiteral("[IDGirone]"), idGirone);
    dao::Recordset rs = qd.OpenRecordset(tipo);
    // Stays empty when there is no row, so a caller can tell that from a count of 0.
    std::optional<qint64> n;
    if (!rs.Eof())
        n = rs[campo].Value().toLongLong();
    rs.Close();
    qd.Close();
    return n;
}

// By Serie A matchday (a Null one first, as the engine puts it), then ID: the rows are put in
// order here, which costs the engine's sort of whole rows several times over.
void ordinaPerGiornata(QList<cIncontro> &incontri, const QList<bool> &senzaGiornata)
{
    // A small key is sorted in place of the whole match, and `riga` leads back to the match it
    // stands for.
    struct Chiave
    {
        // False sorts before true, which puts the Null matchdays first. It also keeps them apart
        // from a stored 0, since both read 0 in `giornata`.
        bool conGiornata;
        qint16 giornata;
        qint32 id;
        qsizetype riga;
    };
    // `senzaGiornata` must hold one flag per match, in the same order as `incontri`.
    QList<Chiave> chiavi;
    chiavi.reserve(incontri.size());
    for (qsizetype i = 0; i < incontri.size(); ++i)
        chiavi.append({!senzaGiornata.at(i), incontri.at(i).GiornataDiA, incontri.at(i).ID, i});
    // Matches of the same matchday are settled by ID. Rows (matchday 3, ID 5), (Null, ID 9), (3,
    // ID 2) and (0, ID 7) come out as IDs 9, 7, 2, 5.
    std::sort(chiavi.begin(), chiavi.end(), [](const Chiave &a, const Chiave &b) {
        return std::tie(a.conGiornata, a.giornata, a.id) < std::tie(b.conGiornata, b.giornata, b.id);
    });
    // The matches are copied in key order into a new list, as moving them inside the old one would
    // make the remaining `riga` values point at the wrong rows.
    QList<cIncontro> ordinati;
    ordinati.reserve(incontri.size());
    for (const Chiave &k : std::as_const(chiavi))
        ordinati.append(incontri.at(k.riga));
    incontri = std::move(ordinati);
}

// What the standings count, read straight from the statement's rows in the order the columns
// are named: the standings of a finished competition read each group's matches at every
// matchday confirmed, and a recordset kept each row's values as Variants first.
void leggiIncontriClassifica(dao::Database &db, qint32 idGirone, QList<cIncontro> &incontri)
{
    // The values are the column positions of the SELECT below, so the two lists must change
    // together: a column added to one alone shifts every later field without an error.
    enum Colonna { ID, IDTipo, GiornataDiA, IDCasa, IDFuori, Giocato, GolCasa, GolFuori, ParzCasa, ParzFuori,
                   TotCasa, TotFuori, IDLegaCasa, IDLegaFuori };
    QList<bool> senzaGiornata;
    db.CreateQueryDef(QString(),
                      QStringLiteral("SELECT ID, IDTipo, GiornataDiA, IDCasa, IDFuori, Giocato, GolCasa, GolFuori, "
                                     "ParzCasa, ParzFuori, TotCasa, TotFuori, IDLegaCasa, IDLegaFuori FROM Incontro "
                                     "WHERE IDGirone=")
                          + numero(idGirone) + u';')
        .ReadRows([&](const dao::Row &riga) {
            const auto intero = [&riga](Colonna c) { return qint32(riga[c].toLongLong()); };
            // The match is built inside the list; the reference is used for this row only, because
            // the next emplace_back may move the storage.
            cIncontro &m = incontri.emplace_back();
            m.ID = intero(ID);
            // Not among the columns read: the WHERE clause already fixes it.
            m.IDGirone = idGirone;
            m.IDTipo = intero(IDTipo);
            m.GiornataDiA = qint16(intero(GiornataDiA));
            m.IDCasa = intero(IDCasa);
            m.IDFuori = intero(IDFuori);
            m.Giocato = riga[Giocato].toBool();
            m.GolCasa = quint8(intero(GolCasa));
            m.GolFuori = quint8(intero(GolFuori));
            m.ParzCasa = riga[ParzCasa].toDouble();
            m.ParzFuori = riga[ParzFuori].toDouble();
            m.TotCasa = riga[TotCasa].toDouble();
            m.TotFuori = riga[TotFuori].toDouble();
            m.IDLegaCasa = intero(IDLegaCasa);
            m.IDLegaFuori = intero(IDLegaFuori);
            m.NGiocCasa = m.NGiocFuori = 0;   // the players fielded are not read: 0
            // Taken from the raw value, because the matchday stored above can no longer tell Null
            // from 0.
            senzaGiornata.append(riga[GiornataDiA].isNull());
        });
    ordinaPerGiornata(incontri, senzaGiornata);
}

} // namespace THIS_FILE
} // namespace

// Every field is found once by name and then read by position: another league's file may
// lack a column, which fails as a read by name does.
void ListaIncontriGironeDaDatabase(dao::Database &db, qint32 idGirone, QList<cIncontro> &incontri,
                                   bool soloClassifica)
{
    // Emptied before either path runs, as the short reader only appends.
    incontri.clear();
    if (soloClassifica) {
        THIS_FILE::leggiIncontriClassifica(db, idGirone, incontri);
        return;
    }
    // With SELECT * the column order is the file's own, so positions are looked up by name below
    // instead of being assumed.
    dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM Incontro WHERE IDGirone=") + THIS_FILE::numero(idGirone)
                                             + u';',
                                         dao::dbOpenSnapshot);
    // Must follow the order of `nomi` exactly, with NumeroColonne last because it gives the size
    // of the arrays.
    enum Colonna {
        ID, IDGiornata, IDGirone, IDTipo, GiornataDiA, IDCasa, IDFuori, Giocato, GolCasa, GolFuori, M1Casa, M2Casa,
        M3Casa, M1Fuori, M2Fuori, M3Fuori, ParzCasa, ParzFuori, TotCasa, TotFuori, IDLegaCasa, IDLegaFuori, NGiocCasa,
        NGiocFuori, NumeroColonne
    };
    // A name forgotten here would still compile and leave a null pointer in the last place.
    static const char *const nomi[NumeroColonne] = {
        "ID", "IDGiornata", "IDGirone", "IDTipo", "GiornataDiA", "IDCasa", "IDFuori", "Giocato", "GolCasa",
        "GolFuori", "M1Casa", "M2Casa", "M3Casa", "M1Fuori", "M2Fuori", "M3Fuori", "ParzCasa", "ParzFuori",
        "TotCasa", "TotFuori", "IDLegaCasa", "IDLegaFuori", "NGiocCasa", "NGiocFuori"};
    int posizione[NumeroColonne];
    const dao::FieldCollection campi = rs.Fields();
    for (int c = 0; c < NumeroColonne; ++c) {
        posizione[c] = -1;
        // The search ignores case, as the engine does with field names, and stops at the first
        // match.
        for (int i = 0; i < campi.Count() && posizione[c] < 0; ++i)
            if (campi[i].Name().compare(QLatin1String(nomi[c]), Qt::CaseInsensitive) == 0)
                posizione[c] = i;
        if (posizione[c] < 0) // a column the file lacks fails as a read by name does
            rs[nomi[c]].Value();
    }
    // A field stands for its column on whatever row is current: taken once, not per value.
    std::array<dao::Field, NumeroColonne> campo;
    for (int c = 0; c < NumeroColonne; ++c)
        if (posizione[c] >= 0)
            campo[std::size_t(c)] = campi[posizione[c]];
    // A column without a position gives an empty Variant, which the conversions below turn into 0
    // or false.
    auto valore = [&](Colonna c) { return posizione[c] < 0 ? dao::Variant() : campo[std::size_t(c)].Value(); };
    auto interoCampo = [&](Colonna c) { return qint32(valore(c).toLongLong()); };
    // Filled in step with `incontri`, one flag per row, for the sort at the end.
    QList<bool> senzaGiornata;
    while (!rs.Eof()) {
        cIncontro m;
        m.ID = interoCampo(ID);
        m.IDGiornata = interoCampo(IDGiornata);
        m.IDGirone = interoCampo(IDGirone);
        m.IDTipo = interoCampo(IDTipo);
        m.GiornataDiA = qint16(interoCampo(GiornataDiA));
        m.IDCasa = interoCampo(IDCasa);
        m.IDFuori = interoCampo(IDFuori);
        m.Giocato = valore(Giocato).toBool();
        m.GolCasa = quint8(interoCampo(GolCasa));
        m.GolFuori = quint8(interoCampo(GolFuori));
        m.M1Casa = valore(M1Casa).toDouble();
        m.M2Casa = valore(M2Casa).toDouble();
        m.M3Casa = valore(M3Casa).toDouble();
        m.M1Fuori = valore(M1Fuori).toDouble();
        m.M2Fuori = valore(M2Fuori).toDouble();
        m.M3Fuori = valore(M3Fuori).toDouble();
        m.ParzCasa = valore(ParzCasa).toDouble();
        m.ParzFuori = valore(ParzFuori).toDouble();
        m.TotCasa = valore(TotCasa).toDouble();
        m.TotFuori = valore(TotFuori).toDouble();
        m.IDLegaCasa = interoCampo(IDLegaCasa);
        m.IDLegaFuori = interoCampo(IDLegaFuori);
        // Both counts are narrowed to 8 bits, like the goals above.
        m.NGiocCasa = quint8(interoCampo(NGiocCasa));
        m.NGiocFuori = quint8(interoCampo(NGiocFuori));
        incontri.append(m);
        senzaGiornata.append(valore(GiornataDiA).isNull());
        rs.MoveNext();
    }
    rs.Close();
    // The statement has no ORDER BY; the order that callers get is made here.
    THIS_FILE::ordinaPerGiornata(incontri, senzaGiornata);
}

// Unlike the other readers this one catches the DaoError itself, so a caller that passes no
// `errore` cannot tell a shortened list from a full one.
void ListaSquadreIncontriDaDatabase(dao::Database &db, qint32 idGirone, QList<SquadraLega> &squadre, QString *errore)
{
    squadre.clear();
    // Declared outside the try so that the handler can still close them.
    dao::QueryDef qd;
    dao::Recordset rs;
    try {
        qd = db.QueryDefs()[QStringLiteral("ListaIDSquadreIncontri")];
        qd.SetParameter(QStringLiteral("[IDGirone]"), idGirone);
        rs = qd.OpenRecordset(dao::dbOpenForwardOnly);
        while (!rs.Eof()) {
            const qint32 id = THIS_FILE::interoCampo(rs, "ID");
            // ID 0 stands for no team, as in the away side of a rest.
            if (id != 0)
                squadre.append({id, THIS_FILE::interoCampo(rs, "IDLega")});
            rs.MoveNext();
        }
        rs.Close();
        qd.Close();
    } catch (const dao::DaoError &e) {
        // Each close is guarded on its own: the recordset may never have been opened, and a
        // failure there must not keep the query from being closed or replace the first error.
        dao::onErrorResumeNext([&] { rs.Close(); });
        dao::onErrorResumeNext([&] { qd.Close(); });
        if (errore)
            *errore = QStringLiteral("Errore numero %1 (%2)").arg(e.number()).arg(e.description());
    }
}

// The criteria come by Ordinale, the order set for this group, and not by their code. The inner
// join leaves out a code that TipoClassifica does not have.
void ListaClassificheGironeDaDatabase(dao::Database &db, qint32 idGirone, QList<cTipoClassifica> &criteri)
{
    THIS_FILE::leggiTutte(db,
               QStringLiteral("SELECT TipoClassifica.Codice, TipoClassifica.Descrizione FROM TipoClassifica INNER JOIN "
                              "GironeUsaClassifica ON TipoClassifica.Codice = GironeUsaClassifica.CodiceClassifica "
                              "WHERE (((GironeUsaClassifica.IDGirone) = ")
                   + THIS_FILE::numero(idGirone) + QStringLiteral(")) ORDER BY GironeUsaClassifica.Ordinale;"),
               criteri, &THIS_FILE::leggiCriterio);
}

// Same reading as for a single group, but from the criteria assigned to the group of groups.
void ListaClassificheGruppoDaDatabase(dao::Database &db, qint32 idGruppo, QList<cTipoClassifica> &criteri)
{
    THIS_FILE::leggiTutte(db,
               QStringLiteral("SELECT TipoClassifica.Codice, TipoClassifica.Descrizione FROM TipoClassifica INNER JOIN "
                              "GruppoUsaClassifica ON TipoClassifica.Codice = GruppoUsaClassifica.CodiceClassifica "
                              "WHERE (((GruppoUsaClassifica.IDGruppo) = ")
                   + THIS_FILE::numero(idGruppo) + QStringLiteral(")) ORDER BY GruppoUsaClassifica.Ordinale;"),
               criteri, &THIS_FILE::leggiCriterio);
}

// A Null position reads 0 in the record, so callers that index by position have to skip values
// below 1.
void ListaIscritteGironeDaDatabase(dao::Database &db, qint32 idGirone, QList<cIscritta> &iscritte)
{
    THIS_FILE::leggiTutte(db,
               QStringLiteral("SELECT * FROM Iscritta WHERE IDgirone=") + THIS_FILE::numero(idGirone)
                   + QStringLiteral(" ORDER BY InPosizione;"),
               iscritte, &THIS_FILE::leggiIscritta);
}

// Returns the passes into every group, not those of one: the caller picks by IDGirDest and
// IDLegaDest.
void ListaPassaGironeDaDatabase(dao::Database &db, QList<cPassaGirone> &passaggi)
{
    THIS_FILE::leggiTutte(db, QStringLiteral("SELECT * FROM PassaGirone;"), passaggi, &THIS_FILE::leggiPassaGirone);
}

// Also the whole table, in whatever order the engine gives the rows.
void ListaPassaGruppoDaDatabase(dao::Database &db, QList<cPassaGruppo> &passaggi)
{
    THIS_FILE::leggiTutte(db, QStringLiteral("SELECT * FROM PassaGruppo;"), passaggi, &THIS_FILE::leggiPassaGruppo);
}

// No order is asked for, so callers must not rely on the sequence of the groups.
void ListaGironiCompetizioneDaDatabase(dao::Database &db, qint32 idCompetizione, QList<cGirone> &gironi)
{
    THIS_FILE::leggiTutte(db,
               QStringLiteral("SELECT * From Girone WHERE (((Girone.IDCompetizione)=") + THIS_FILE::numero(idCompetizione)
                   + QStringLiteral("));"),
               gironi, &THIS_FILE::leggiGirone);
}

// Compares three counts and stops at the first that settles the answer. With 6 templates, 5
// matches give false without the played ones being counted; 6 matches with 5 played give false,
// and 6 with 6 played give true.
bool GironeTerminatoDaDatabase(dao::Database &db, qint32 idGirone)
{
    const auto accoppiamenti = THIS_FILE::conteggio(db, QStringLiteral("NumeroAccoppiamentiGirone"), "NumeroAccoppiamenti",
                                         idGirone, dao::dbOpenForwardOnly);
    // A group without templates has not ended; without this test 0 matches out of 0 would pass as
    // finished.
    if (!accoppiamenti || *accoppiamenti == 0)
        return false;
    const auto conIncontro =
        THIS_FILE::conteggio(db, QStringLiteral("AccConIncontro"), "AccConIncontro", idGirone, dao::dbOpenDynaset);
    // Past this line `conIncontro` surely holds a value: an empty one counts as 0, and the
    // templates are not 0. That is why it can be dereferenced below.
    if (conIncontro.value_or(0) != *accoppiamenti)
        return false;
    const auto giocati =
        THIS_FILE::conteggio(db, QStringLiteral("NumeroIncontriGiocatiGirone"), "Giocati", idGirone, dao::dbOpenForwardOnly);
    // No row from the query counts as no match played, hence false.
    return giocati.value_or(0) == *conIncontro;
}

} // namespace qvr
