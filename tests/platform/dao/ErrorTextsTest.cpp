// The engine's descriptions are what an Italian user reads in the program's error boxes,
// beside the engine's number: every number the engine raises, and the failures a user meets
// (a value of the wrong kind, a text too long, a required related record, an empty name, a
// statement typed in the SQL console) as the engine itself raises them.
#include "tests/platform/dao/DaoFixture.h"

#include <QFile>
#include <QRegularExpression>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>

#include <sys/resource.h>
#include <unistd.h>

using namespace qvr::dao;
using namespace qvr::dao::test;

namespace {

// Words of the engine's former English texts, and of English in general, that no Italian
// description holds.
bool soundsEnglish(const QString &text)
{
    // The boundaries keep Italian words apart from the English ones they contain: "Errore" does
    // not match "error", because another letter follows. Words that the Italian texts use as well
    // cannot be listed alone, which is why "query" appears only in the phrase "query expression".
    // The pattern is static, so it is built once for all the calls.
    static const QRegularExpression words(QStringLiteral(
        "\\b(the|cannot|could|error|field|table|invalid|not|found|exists|syntax|operation|already|must|with|"
        "without|query expression|reserved|number|value|deleted|locked|required)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    // SQL keywords and the names of the objects the engine speaks of are not English prose.
    QString prose = text;
    // Takes out quoted names such as 'Lega' or 'DELETE'. The space is excluded so that the
    // apostrophe of an elision does not pair with a later quote: in "L'oggetto 'qryRose' esiste"
    // the match starting at 'oggetto stops at the blank, and only 'qryRose' is removed. A quoted
    // text with a space in it, such as 'Nome Cognome', therefore stays in the prose and is
    // searched too.
    prose.remove(QRegularExpression(QStringLiteral("'[^' ]*'")));
    // This removal is case-sensitive, so UPDATE, the SQL keyword, and Update, the method, are
    // listed separately.
    for (const char *keyword : {"INSERT INTO", "SELECT", "DELETE", "UPDATE", "PROCEDURE", "ORDER BY", "JOIN", "FROM",
                                "Update", "CancelUpdate", "AddNew", "Edit", "TableDef", "Indexes", "Null", "True"})
        prose.remove(QString::fromLatin1(keyword));
    // A single listed word anywhere in what is left is enough.
    return prose.contains(words);
}

} // namespace

// Builds each error directly with jetError, without a database, so it fixes the wording alone;
// whether the engine raises the right number in a real operation is for the fixture below. Only
// the rows of the table are checked: a number or detail added to the engine needs a row of its own
// here to be covered.
TEST(EngineErrorTexts, EveryNumberTheEngineRaisesReadsInItalian)
{
    struct Case
    {
        int number;
        // Selects a more specific text under the same number. Without one the number's general
        // text is expected: 3075 has five rows, the general syntax error and four details, all
        // told apart by this field.
        std::optional<JetDetail> detail;
        // The values put into the text, left empty where the text takes none. Only 3388 uses the
        // second one, for the field whose rule or default holds the unknown function.
        const char *arg1;
        const char *arg2;
        const char *text;
    };
    // The numbers are literals rather than the names in jet::, so a row ties its text to the
    // number a user sees. The texts are compared whole, so a change to a message's punctuation or
    // accents must be made here as well.
    const Case cases[] = {
        {6, {}, "", "", "Overflow."},
        {7, {}, "", "", "Memoria insufficiente."},
        {3001, {}, "", "", "Argomento non valido."},
        {3001, JetDetail::InvalidName, "qvr_tables", "",
         "'qvr_tables' non è un nome valido. Verificare che non contenga caratteri non validi o segni di punteggiatura "
         "e che non sia troppo lungo."},
        {3010, {}, "Lega", "", "La tabella 'Lega' esiste già."},
        {3012, {}, "qryRose", "", "L'oggetto 'qryRose' esiste già."},
        {3015, {}, "Nome", "",
         "'Nome' non è un indice di questa tabella. Verificare nell'insieme Indexes dell'oggetto TableDef quali sono i "
         "nomi di indice validi."},
        {3019, {}, "", "", "Operazione non valida senza un indice corrente."},
        {3020, {}, "", "", "Update o CancelUpdate senza AddNew o Edit."},
        {3021, {}, "", "", "Nessun record corrente."},
        {3022, {}, "", "",
         "Le modifiche richieste alla tabella non sono state apportate perché creerebbero valori duplicati "
         "nell'indice, nella chiave primaria o nella relazione. Modificare i dati nel campo o nei campi che contengono "
         "dati duplicati, rimuovere l'indice o ridefinirlo in modo da consentire voci duplicate e riprovare."},
        {3024, {}, "data/Amici.qvr", "", "Impossibile trovare il file 'data/Amici.qvr'."},
        {3026, {}, "", "", "Spazio insufficiente su disco."},
        {3027, {}, "", "", "Impossibile aggiornare. Il database o l'oggetto è di sola lettura."},
        {3034, {}, "", "", "Si è tentato di confermare o annullare una transazione senza averla prima iniziata."},
        {3049, {}, "Amici.qvr", "",
         "Impossibile aprire il database 'Amici.qvr'. Potrebbe non essere un database riconosciuto dall'applicazione "
         "oppure il file potrebbe essere danneggiato."},
        {3049, JetDetail::OpenInTransaction, "Amici.qvr", "",
         "Impossibile aprire il database 'Amici.qvr': un file non può essere aperto mentre è aperta una transazione."},
        {3049, JetDetail::OtherTextEncoding, "Amici.qvr", "",
         "Impossibile aprire il database 'Amici.qvr': i suoi testi non sono nella codifica del programma (UTF-16) e non "
         "è stato possibile convertirli. La conversione scrive una copia del file nella sua stessa cartella: servono il "
         "permesso di scrivervi e lo spazio per la copia. Il file è stato lasciato com'era."},
        {3058, {}, "", "", "L'indice o la chiave primaria non può contenere un valore Null."},
        {3059, {}, "", "", "Operazione annullata dall'utente."},
        {3061, {}, "1", "", "Parametri insufficienti. Previsto 1."},
        {3065, {}, "", "", "Impossibile eseguire una query di selezione."},
        {3073, {}, "", "", "L'operazione deve utilizzare una query aggiornabile."},
        {3075, {}, "Nome =", "", "Errore di sintassi nell'espressione della query 'Nome ='."},
        {3075, JetDetail::MissingOperator, "Nome Cognome", "",
         "Errore di sintassi (operatore mancante) nell'espressione della query 'Nome Cognome'."},
        {3075, JetDetail::SyntaxInString, "'Roma", "",
         "Errore di sintassi nella stringa nell'espressione della query ''Roma'."},
        {3075, JetDetail::SyntaxInDate, "#32/13/2006#", "",
         "Errore di sintassi nella data nell'espressione della query '#32/13/2006#'."},
        {3075, JetDetail::WrongArgumentCount, "Left(Nome)", "",
         "Numero di argomenti errato utilizzato con la funzione nell'espressione della query 'Left(Nome)'."},
        {3078, {}, "Rose", "",
         "Il motore di database non trova la tabella o la query di input 'Rose'. Verificare che esista e che il nome "
         "sia stato digitato correttamente."},
        {3079, {}, "Nome", "",
         "Il campo 'Nome' specificato potrebbe fare riferimento a più tabelle elencate nella clausola FROM "
         "dell'istruzione SQL."},
        {3085, {}, "Somma", "", "Funzione 'Somma' non definita nell'espressione."},
        {3103, {}, "qryA", "", "Riferimento circolare causato da 'qryA'."},
        {3126, {}, "[Nome", "", "Parentesi quadre non valide nel nome '[Nome'."},
        {3127, {}, "Cognome", "",
         "L'istruzione INSERT INTO contiene il seguente nome di campo sconosciuto: 'Cognome'. Verificare che il nome "
         "sia stato digitato correttamente e ripetere l'operazione."},
        {3128, {}, "", "", "Specificare la tabella contenente i record da eliminare."},
        {3129, {}, "", "", "Istruzione SQL non valida. Prevista 'DELETE', 'INSERT', 'PROCEDURE', 'SELECT' o 'UPDATE'."},
        {3131, {}, "", "", "Errore di sintassi nella clausola FROM."},
        {3134, {}, "", "", "Errore di sintassi nell'istruzione INSERT INTO."},
        {3135, {}, "", "", "Errore di sintassi nell'operazione JOIN."},
        {3138, {}, "", "", "Errore di sintassi nella clausola ORDER BY."},
        {3141, {}, "", "",
         "L'istruzione SELECT include una parola riservata o un nome di argomento non corretto o mancante, oppure la "
         "punteggiatura non è corretta."},
        {3142, {}, "", "", "Sono stati trovati caratteri dopo la fine dell'istruzione SQL."},
        {3144, {}, "", "", "Errore di sintassi nell'istruzione UPDATE."},
        {3163, {}, "", "",
         "Il campo è troppo piccolo per accettare la quantità di dati che si è tentato di aggiungere. Provare a "
         "inserire o incollare una quantità minore di dati."},
        {3164, {}, "", "", "Impossibile aggiornare il campo."},
        {3167, {}, "", "", "Il record è stato eliminato."},
        {3173, {}, "", "", "Nessun indice univoco trovato per il campo di riferimento della tabella primaria."},
        {3191, {}, "", "", "Impossibile definire un campo più di una volta."},
        {3200, {}, "Formazione", "",
         "Impossibile eliminare o modificare il record perché la tabella 'Formazione' include record correlati."},
        {3201, {}, "Competizione", "",
         "Impossibile aggiungere o modificare il record perché è necessario un record correlato nella tabella "
         "'Competizione'."},
        {3204, {}, "", "", "Il database esiste già."},
        {3219, {}, "", "", "Operazione non valida."},
        {3251, {}, "", "", "Operazione non supportata per questo tipo di oggetto."},
        {3251, JetDetail::UnsupportedConstruct, "TRANSFORM ... PIVOT", "",
         "Operazione non supportata per questo tipo di oggetto: TRANSFORM ... PIVOT."},
        {3259, {}, "", "", "Tipo di dati del campo non valido."},
        {3260, {}, "", "", "Impossibile aggiornare. Attualmente bloccato da un'altra sessione su questo computer."},
        {3264, {}, "", "", "Nessun campo definito. Impossibile aggiungere la tabella o l'indice."},
        {3264, JetDetail::NoFieldForRelation, "", "", "Nessun campo definito. Impossibile aggiungere la relazione."},
        {3265, {}, "", "", "Elemento non trovato nell'insieme."},
        {3280, {}, "", "",
         "Impossibile eliminare un campo che fa parte di un indice o che è necessario al sistema per le relazioni."},
        {3283, {}, "", "", "La chiave primaria esiste già."},
        {3284, {}, "", "", "L'indice esiste già."},
        {3303, {}, "", "",
         "Impossibile eliminare l'indice o la tabella. È l'indice corrente oppure è utilizzato in una relazione."},
        {3307, {}, "", "",
         "Il numero di colonne delle due tabelle o query selezionate in una query di unione non corrisponde."},
        {3314, {}, "Squadra.Nome", "",
         "Il campo 'Squadra.Nome' non può contenere un valore Null perché la proprietà Richiesto di questo campo è "
         "impostata a True. Immettere un valore nel campo."},
        {3315, {}, "Lega.NomeArchivio", "", "Il campo 'Lega.NomeArchivio' non può essere una stringa di lunghezza zero."},
        {3317, {}, "", "", "Uno o più valori non sono consentiti da una regola di convalida del file."},
        {3343, {}, "Amici.qvr", "", "Formato di database 'Amici.qvr' non riconosciuto."},
        {3346, {}, "", "", "Il numero dei valori della query non corrisponde al numero dei campi di destinazione."},
        {3360, {}, "", "", "Query troppo complessa."},
        {3367, {}, "", "", "Impossibile aggiungere. Nell'insieme esiste già un oggetto con questo nome."},
        {3368, {}, "", "", "La relazione deve essere definita sullo stesso numero di campi, con gli stessi tipi di dati."},
        {3379, {}, "Rosa", "", "I dati della tabella 'Rosa' violano le regole di integrità referenziale."},
        {3388, {}, "Oggi", "Lega.Data",
         "Funzione 'Oggi' sconosciuta nell'espressione di convalida o nel valore predefinito di 'Lega.Data'."},
        {3420, {}, "", "", "Oggetto non valido o non più impostato."},
        {3421, {}, "", "", "Errore di conversione del tipo di dati."},
        // A number of no description of its own still reads in Italian, with the number.
        {3999, {}, "", "", "Errore riservato (3999): non esiste un messaggio per questo errore."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.number);
        const QString a1 = QString::fromUtf8(c.arg1);
        // The two forms of jetError are both exercised. The row 3075 with MissingOperator and
        // "Nome Cognome" goes through the form with a detail, which is given the first argument
        // only; the row 3388 has no detail and passes both "Oggi" and "Lega.Data". A row with a
        // detail must therefore leave arg2 empty, since it would be ignored.
        const DaoError e = c.detail ? jetError(c.number, *c.detail, a1) : jetError(c.number, a1, QString::fromUtf8(c.arg2));
        EXPECT_EQ(e.number(), c.number);
        // A row without a detail also requires that the error carries none, so code that branches
        // on the detail can tell the general case from the specific ones.
        EXPECT_EQ(e.detail(), c.detail);
        EXPECT_EQ(e.description(), QString::fromUtf8(c.text));
        // The comparison above would accept an English sentence that had been copied into the
        // table as well; this check judges the text itself.
        EXPECT_FALSE(soundsEnglish(e.description())) << e.description().toStdString();
    }
}

// Two related tables on which the failures are provoked by real operations, so that number, detail
// and inserted names come from the engine and not from the test.
class EngineErrorsMet : public DaoTest
{
protected:
    void SetUp() override
    {
        db = create();
        // Competizione stays without rows, so any IDCompetizione that is not Null lacks its
        // related record. Both tables must exist before the relation that names them.
        makeTable(db, QStringLiteral("Competizione"), {{"ID", dbLong, 4, false, true, "", 17}},
                  {{"PrimaryKey", {QStringLiteral("ID")}, true}});
        // The cases depend on these limits: NomeArchivio holds at most 8 characters, is required
        // and refuses an empty text, and AnnoArchivio takes a whole number. IDCompetizione is not
        // required, so a row can be added without any competition.
        makeTable(db, QStringLiteral("Lega"),
                  {{"IDLega", dbLong, 4, false, true, "", 17},
                   {"NomeArchivio", dbText, 8, true, false},
                   {"AnnoArchivio", dbInteger, 2},
                   {"IDCompetizione", dbLong, 4}},
                  {{"PrimaryKey", {QStringLiteral("IDLega")}, true}});
        // Competizione is the primary side and Lega the foreign one. The field created on the
        // relation carries the primary name, ID, and SetForeignName pairs it with IDCompetizione;
        // the pair is complete before the field is appended to the relation and the relation to
        // the database.
        Relation r = db.CreateRelation(QStringLiteral("CompetizioneLega"), QStringLiteral("Competizione"),
                                       QStringLiteral("Lega"), dbRelationUpdateCascade);
        Field f = r.CreateField(QStringLiteral("ID"));
        f.SetForeignName(QStringLiteral("IDCompetizione"));
        r.Fields().Append(f);
        db.Relations().Append(r);
    }

    // Gives number and description in one string, such as "6 Overflow.", so that one comparison
    // checks both. Only DaoError is caught: an exception of another type leaves the function and
    // fails the test.
    QString failure(const std::function<void()> &work)
    {
        try {
            work();
        } catch (const DaoError &e) {
            return QString::number(e.number()) + QStringLiteral(" ") + e.description();
        }
        // A text no error can produce, since those start with their number; a case that wrongly
        // succeeds is then readable in the failed comparison.
        return QStringLiteral("no error");
    }

    // Declared in the derived class, so it is destroyed before the engine and the temporary folder
    // of DaoTest, which it was created from.
    Database db;
};

// The cases share one database and run in the order of the table, so a row added by one is still
// there for those after it.
TEST_F(EngineErrorsMet, TheFailuresAUserMeetsReadInItalian)
{
    struct Case
    {
        const char *what;
        std::function<void()> work;
        const char *expected; // number and description
    };
    // The error may come from a SetValue or only from Update; the cases do not depend on which,
    // because the whole call runs inside failure().
    const auto add = [this](const QString &nome, const Variant &anno, const Variant &competizione = Variant()) {
        Recordset rs = db.OpenRecordset(QStringLiteral("Lega"));
        rs.AddNew();
        rs["NomeArchivio"].SetValue(nome);
        rs["AnnoArchivio"].SetValue(anno);
        // With the default Null the field is not assigned at all, so the cases about the name and
        // the year never meet the relation.
        if (!competizione.isNull())
            rs["IDCompetizione"].SetValue(competizione);
        rs.Update();
    };
    // Each case breaks one rule and keeps the others. "Serie" has 5 characters and fits the field
    // of 8, while "SerieAnnoLungo" has 14 and gives 3163. The null QString of the empty name must
    // count as a text of length zero, hence 3315, and not as a Null, which would be 3314.
    // Competition 9 gives 3201 because Competizione is empty.
    const Case cases[] = {
        {"a value of the wrong kind", [&] { add(QStringLiteral("Serie"), Variant(QStringLiteral("duemila"))); },
         "3421 Errore di conversione del tipo di dati."},
        {"a text longer than its field", [&] { add(QStringLiteral("SerieAnnoLungo"), Variant(2006)); },
         "3163 Il campo è troppo piccolo per accettare la quantità di dati che si è tentato di aggiungere. Provare a "
         "inserire o incollare una quantità minore di dati."},
        {"an empty archive name", [&] { add(QString(), Variant(2006)); },
         "3315 Il campo 'Lega.NomeArchivio' non può essere una stringa di lunghezza zero."},
        {"a competition that is not there", [&] { add(QStringLiteral("Serie"), Variant(2006), Variant(9)); },
         "3201 Impossibile aggiungere o modificare il record perché è necessario un record correlato nella tabella "
         "'Competizione'."},
        {"a statement typed wrong", [&] { db.Execute(QStringLiteral("SELEC * FROM Lega")); },
         "3129 Istruzione SQL non valida. Prevista 'DELETE', 'INSERT', 'PROCEDURE', 'SELECT' o 'UPDATE'."},
        {"a table that is not there", [&] { db.OpenRecordset(QStringLiteral("SELECT * FROM Rose")); },
         "3078 Il motore di database non trova la tabella o la query di input 'Rose'. Verificare che esista e che il "
         "nome sia stato digitato correttamente."},
        {"a function the engine does not know",
         [&] { db.OpenRecordset(QStringLiteral("SELECT Somma(AnnoArchivio) FROM Lega")); },
         "3085 Funzione 'Somma' non definita nell'espressione."},
        {"a whole-number division past 64 bits",
         [&] {
             // The UPDATE needs a row to work on: over an empty table the division would never be
             // computed and nothing would fail. If this add failed instead, its own error would
             // show up in place of the overflow.
             add(QStringLiteral("Serie"), Variant(2006));
             // The C++ escape leaves a single backslash, the engine's whole-number division. Its
             // left operand, 1E308, is far beyond the largest 64-bit integer, about 9.22E18, so
             // the result must be an error and not a wrapped or clipped number.
             db.Execute(QStringLiteral("UPDATE Lega SET AnnoArchivio = 1E308 \\ -1"));
         },
         "6 Overflow."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(failure(c.work), QString::fromUtf8(c.expected));
    }
}

// A statement whose function runs out of memory (a Like pattern of a hundred megabytes, in a
// process held to 1.5 GB more address space than it holds) fails with the engine's error, and
// the connection goes on with the next statement. The process is a copy of the test's own,
// started again for this case alone, so the bound reaches nothing else.
TEST_F(EngineErrorsMet, AFunctionOutOfMemoryFailsItsStatementOnly)
{
#if defined(__SANITIZE_ADDRESS__)
    // Returns from the test at once, so in such a build nothing below is run.
    GTEST_SKIP() << "the address sanitizer's shadow memory needs more address space than the bound";
#endif
    // In this style the child starts the test program anew and runs this test up to EXPECT_EXIT,
    // instead of going on from a fork. SetUp therefore runs again there, and the db used below is
    // the child's own. The style must be set before EXPECT_EXIT is reached.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Runs only in the child process. Its outcome reaches the parent through the exit code, so it
    // compares the strings itself instead of using the test macros.
    const auto inTheBoundedCopy = [this] {
        // One row with a name is needed, or Like would have nothing to compare and the statement
        // would succeed. It is added while memory is still unbounded.
        Recordset rs = db.OpenRecordset(QStringLiteral("Lega"));
        rs.AddNew();
        rs["NomeArchivio"].SetValue(QStringLiteral("Serie"));
        rs.Update();
        rs.Close();
        QueryDef q = db.CreateQueryDef(
            QString(), QStringLiteral("PARAMETERS [P] Text; SELECT Count(*) FROM Lega WHERE NomeArchivio Like [P]"));
        // QString keeps 16-bit units, so this pattern alone takes about 200 MB. It is built before
        // the bound is set, so that its own allocation cannot fail and is already part of what the
        // process holds when that is measured.
        q.SetParameter(QStringLiteral("P"), QString(100'000'000, u'a'));
        QFile statm(QStringLiteral("/proc/self/statm"));
        statm.open(QIODevice::ReadOnly);
        // The first number of statm is the size of the process's address space in pages, the same
        // quantity RLIMIT_AS limits, while the limit is in bytes. With pages of 4096 bytes, 50,000
        // pages would make 204,800,000 bytes.
        const rlim_t held = rlim_t(statm.readAll().split(' ').value(0).toLongLong()) * rlim_t(sysconf(_SC_PAGESIZE));
        // Counted from what is already held, because a fixed total would leave more or less room
        // depending on the libraries loaded. 1536 shifted by 20 is 1,610,612,736 bytes of new
        // room. The soft and the hard limit are the same, so an ordinary process cannot raise the
        // bound again.
        const rlimit bound{held + (rlim_t(1536) << 20), held + (rlim_t(1536) << 20)};
        setrlimit(RLIMIT_AS, &bound);
        // The callback ignores its rows, since only the error matters. failure() turns the
        // exception into text, so the child goes on to the next statement.
        const QString found = failure([&] { q.ReadRows([](const Row &) {}); });
        // Runs on the same connection and still under the bound: it succeeds only if the failed
        // statement has left the connection usable and given back enough memory.
        const QString next = failure([&] { db.OpenRecordset(QStringLiteral("SELECT Count(*) FROM Lega")).Close(); });
        // Written before the exit, so that when the code is not 0 the parent's failure message can
        // show what the child found.
        std::fprintf(stderr, "%s / %s\n", qPrintable(found), qPrintable(next));
        // Exits with 0 only if both results are as expected. The explicit exit is required,
        // because EXPECT_EXIT counts a statement that simply returns as a failure.
        std::exit(found == QStringLiteral("7 Memoria insufficiente.") && next == QStringLiteral("no error") ? 0 : 1);
    };
    EXPECT_EXIT(inTheBoundedCopy(), ::testing::ExitedWithCode(0), "");
}
