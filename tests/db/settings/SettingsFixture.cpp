/*
 * Builds filled league and competition records, compares two of them field by field, and reads or
 * alters the open league file for tests. The builders and the comparisons visit the member
 * pointers of the same column lists, so a field's position in its list decides the value it gets.
 * The fixture's database helpers share the one league that the constructor opens through the
 * factory. The helpers that change the file turn a DAO error into a test failure and go on, while
 * a query that fails throws through valore and conta to the caller.
 */
#include "tests/db/settings/SettingsFixture.h"

#include "db/records/cCompetizione.h"
#include "db/records/cLega.h"
#include "db/settings/CompetitionColumns.h"
#include "db/settings/CompetitionRules.h"
#include "db/settings/LeagueColumns.h"
#include "db/settings/LeagueSettings.h"

namespace qvr::test {

namespace {

// A value of its own for the field at `posizione`.
struct Riempitore
{
    int variante;
    // Each overload increments this before using it, so the first column gets 1 and every visited
    // column takes up one position, even when a builder replaces its value afterwards.
    int posizione = 0;

    // With variante 0 the flags at positions 3, 6 and 9 are False, with variante 1 those at 1, 4
    // and 7. The remainder is 0, 1 or 2, so a variante outside that range makes all flags True.
    void operator()(bool &b) { b = (++posizione % 3) != variante; }
    // The cast wraps modulo 256: position 5 gives 105 with variante 1, but position 56 gives 0
    // with variante 2.
    void operator()(quint8 &n) { n = quint8(++posizione + 100 * variante); }
    // Negative, so a column read as unsigned shows up: position 4 with variante 1 gives -104.
    void operator()(qint16 &n) { n = qint16(-(++posizione) - 100 * variante); }
    // From position 33 on the value passes 32767, so it no longer fits a 16-bit column.
    void operator()(qint32 &n) { n = 1000 * (++posizione) + variante; }
    // A quarter is exact in binary, which lets the comparison use plain equality.
    void operator()(double &d) { d = ++posizione + 0.25 + 100 * variante; }
    void operator()(QString &s) { s = QStringLiteral("T%1-%2").arg(++posizione).arg(variante); }
    // Position and variante are simply added, so position 2 with variante 0 and position 1 with
    // variante 1 both give 3 January 2006.
    void operator()(QDate &d) { d = QDate(2006, 1, 1).addDays(++posizione + variante); }
};

template <class T>
void confronta(const char *campo, const T &a, const T &b)
{
    // EXPECT rather than ASSERT, so one run names all the fields that differ.
    EXPECT_EQ(a, b) << "field " << campo;
}

} // namespace

// Both records are filled and compared field by field as their column lists give them
// (db/settings/CompetitionColumns.cpp, db/settings/LeagueColumns.cpp), so a new column needs no
// line here.
cCompetizione competizioneCompleta(int variante)
{
    cCompetizione c;
    Riempitore r{variante};
    // The overloads take non-const references, so a field binds only to the one of its exact type.
    // A column of a new type fails to compile here until Riempitore has an overload for it.
    for (const ColonnaCompetizione &colonna : ColonneCompetizione())
        std::visit([&](auto membro) { r(c.*membro); }, colonna.membro);
    // Set after the loop, which would otherwise overwrite them.
    c.ID = 0;
    c.Nome = QStringLiteral("Campionato %1").arg(variante);
    c.Predefinita = false;
    return c;
}

cLega legaCompleta(const cLega &chiave, int variante)
{
    cLega l;
    Riempitore r{variante};
    for (const ColonnaLega &colonna : ColonneLega())
        std::visit([&](auto membro) { r(l.*membro); }, colonna.membro);
    l.Nome = chiave.Nome;
    l.Stagione = chiave.Stagione;
    // Ten characters at most are kept before the variant's digits: "ABCDEFGHIJKL" with variante 1
    // becomes "ABCDEFGHIJ1".
    l.nomearchivio = chiave.nomearchivio.left(10) + QString::number(variante);
    return l;
}

void expectUguali(const cCompetizione &atteso, const cCompetizione &letto)
{
    for (const ColonnaCompetizione &colonna : ColonneCompetizione())
        std::visit([&](auto membro) { confronta(colonna.nome, atteso.*membro, letto.*membro); }, colonna.membro);
}

void expectUguali(const cLega &atteso, const cLega &letto)
{
    for (const ColonnaLega &colonna : ColonneLega())
        std::visit([&](auto membro) { confronta(colonna.nome, atteso.*membro, letto.*membro); }, colonna.membro);
}

// The overload is chosen by the C++ type of the argument, so a plain number literal becomes a
// lungo; a Byte or Integer column needs a quint8 or qint16.
ValoreVariant atteso(bool b) { return ValoreVariant::boolean(b); }
ValoreVariant atteso(quint8 n) { return ValoreVariant::byte(n); }
ValoreVariant atteso(qint16 n) { return ValoreVariant::integer(n); }
ValoreVariant atteso(qint32 n) { return ValoreVariant::lungo(n); }
ValoreVariant atteso(double d) { return ValoreVariant::doppio(d); }
ValoreVariant atteso(const QString &s) { return ValoreVariant::testo(s); }
// Dates count days from 30 December 1899, the zero day of OLE dates: 1 January 1900 gives 2.
ValoreVariant atteso(const QDate &d) { return ValoreVariant::data(double(QDate(1899, 12, 30).daysTo(d))); }

// The class declares f before db, so the factory exists when openLeague is called on it.
SettingsTest::SettingsTest()
    : db(f.openLeague())
{
}

cCompetizione SettingsTest::aggiungi(cCompetizione c)
{
    // Works on its own copy, so the caller must use the returned record to have the new ID. If the
    // add fails, the texts of the boxes shown become the failure message.
    AggiungiCompetizione(db, c);
    EXPECT_GT(c.ID, 0) << messaggi().join(u'\n').toStdString();
    return c;
}

cCompetizione SettingsTest::aggiungi(const QString &nome)
{
    cCompetizione c;
    c.Nome = nome;
    return aggiungi(c);
}

cLega SettingsTest::legaAttuale()
{
    cLega l = TestLeague().impostazioni();
    LeggiLega(db, l);
    return l;
}

qint32 SettingsTest::aggiungiRiga(const QString &tabella, const QList<QPair<QString, dao::Variant>> &valori)
{
    qint32 id = 0;
    try {
        dao::Recordset rs = db.leagueHandle().OpenRecordset(tabella, dao::dbOpenTable);
        rs.AddNew();
        // Read between AddNew and Update, while the new row is still the one being edited. Only
        // this read may fail quietly, which leaves 0 for a table without an ID column; an error on
        // any other field reaches the catch below.
        dao::onErrorResumeNext([&] { id = rs["ID"].Value().toInt(); });
        for (const auto &[campo, v] : valori)
            rs[campo].SetValue(v);
        rs.Update();
        rs.Close();
    } catch (const dao::DaoError &e) {
        ADD_FAILURE() << "adding to " << tabella.toStdString() << ": " << e.description().toStdString();
    }
    return id;
}

void SettingsTest::sql(const QString &istruzione)
{
    try {
        // Without dbFailOnError the engine would skip rows it cannot change and report nothing.
        db.leagueHandle().Execute(istruzione, dao::dbFailOnError);
    } catch (const dao::DaoError &e) {
        ADD_FAILURE() << istruzione.toStdString() << ": " << e.description().toStdString();
    }
}

dao::Variant SettingsTest::valore(const QString &query)
{
    dao::Recordset rs = db.leagueHandle().OpenRecordset(query, dao::dbOpenSnapshot);
    const dao::Variant v = rs.Eof() ? dao::Variant() : rs[0].Value();
    rs.Close();
    return v;
}

int SettingsTest::conta(const QString &tabella, const QString &dove)
{
    // Both arguments go into the statement as they are, so a caller quotes its own text values.
    // Count(*) yields a row even for an empty table.
    return valore(QStringLiteral("SELECT Count(*) FROM ") + tabella + (dove.isEmpty() ? QString() : QStringLiteral(" WHERE ") + dove))
        .toInt();
}

void SettingsTest::togliColonna(const QString &tabella, const QString &colonna)
{
    try {
        db.leagueHandle().TableDefs()[tabella].Fields().Delete(colonna);
    } catch (const dao::DaoError &e) {
        ADD_FAILURE() << "dropping " << colonna.toStdString() << ": " << e.description().toStdString();
    }
}

void SettingsTest::togliTabella(const QString &tabella)
{
    try {
        db.leagueHandle().TableDefs().Delete(tabella);
    } catch (const dao::DaoError &e) {
        ADD_FAILURE() << "dropping " << tabella.toStdString() << ": " << e.description().toStdString();
    }
}

int SettingsTest::erroriRiportati() const
{
    int n = 0;
    // Counted by title, so boxes with other titles appear in messaggi() but not here.
    for (const ui::Box &box : f.ui.boxes())
        n += box.title == QStringLiteral("Errore rilevato");
    return n;
}

} // namespace qvr::test
