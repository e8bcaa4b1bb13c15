/*
 * Builds the engine's errors: a number, an optional detail and the Italian description that
 * belongs to them. The descriptions sit in one constant table keyed by number and detail. Each
 * jetError overload asks the matching jetDescription for the text; that one looks up the row with
 * find() and has filled() put the arguments in. A pair without a row falls back to the number's
 * main description, and a number without one to a general text, so building an error never fails
 * for want of a description.
 */
#include "platform/dao/DaoError.h"

#include <optional>

namespace qvr::dao {

// m_what is made from m_description because the parameter has already been moved from. Members are
// initialised in the order the class declares them, so m_description must stay declared before
// m_what. For number 3265 with the description "Elemento non trovato nell'insieme." the result is
// "3265: Elemento non trovato nell'insieme.", held as UTF-8 bytes.
DaoError::DaoError(int number, QString description, std::optional<JetDetail> detail)
    : m_number(number)
    , m_description(std::move(description))
    , m_detail(detail)
    , m_what(QString(QString::number(number) + QStringLiteral(": ") + m_description).toUtf8())
{
}

namespace {
namespace THIS_FILE {

// One row of the description table. Number and detail together are the key and should occur once:
// with two equal rows, find() would reach only the first.
struct JetText
{
    int number;
    // The {} written in a row gives an empty optional. A number used with details still needs such
    // a row, since details without a text of their own fall back to it.
    std::optional<JetDetail> detail; // none: the number's main description
    // May hold %1, or %1 and %2. A text with %2 must have %1 too: arg() hands out its arguments
    // from the lowest placeholder number up, so a lone %2 would receive the first argument.
    const char *text;                // UTF-8
};

// Every description the engine gives, in the words an Italian user of the program reads.
// clang-format off
const JetText kJetTexts[] = {
    {jet::kOverflow, {}, "Overflow."},
    {jet::kOutOfMemory, {}, "Memoria insufficiente."},
    {jet::kInvalidArgument, {}, "Argomento non valido."},
    {jet::kInvalidArgument, JetDetail::InvalidName,
     "'%1' non è un nome valido. Verificare che non contenga caratteri non validi o segni di punteggiatura e che non "
     "sia troppo lungo."},
    {jet::kTableExists, {}, "La tabella '%1' esiste già."},
    {jet::kObjectExists, {}, "L'oggetto '%1' esiste già."},
    {jet::kNotAnIndex, {},
     "'%1' non è un indice di questa tabella. Verificare nell'insieme Indexes dell'oggetto TableDef quali sono i nomi "
     "di indice validi."},
    {jet::kNoCurrentIndex, {}, "Operazione non valida senza un indice corrente."},
    {jet::kUpdateWithoutEdit, {}, "Update o CancelUpdate senza AddNew o Edit."},
    {jet::kNoCurrentRecord, {}, "Nessun record corrente."},
    {jet::kDuplicateKey, {},
     "Le modifiche richieste alla tabella non sono state apportate perché creerebbero valori duplicati nell'indice, "
     "nella chiave primaria o nella relazione. Modificare i dati nel campo o nei campi che contengono dati duplicati, "
     "rimuovere l'indice o ridefinirlo in modo da consentire voci duplicate e riprovare."},
    {jet::kFileNotFound, {}, "Impossibile trovare il file '%1'."},
    {jet::kDiskFull, {}, "Spazio insufficiente su disco."},
    {jet::kDiskIO, {}, "Errore del disco o della rete."},
    {jet::kReadOnly, {}, "Impossibile aggiornare. Il database o l'oggetto è di sola lettura."},
    {jet::kNoTransaction, {},
     "Si è tentato di confermare o annullare una transazione senza averla prima iniziata."},
    {jet::kCannotOpen, {},
     "Impossibile aprire il database '%1'. Potrebbe non essere un database riconosciuto dall'applicazione oppure il "
     "file potrebbe essere danneggiato."},
    {jet::kCannotOpen, JetDetail::OpenInTransaction,
     "Impossibile aprire il database '%1': un file non può essere aperto mentre è aperta una transazione."},
    {jet::kCannotOpen, JetDetail::OtherTextEncoding,
     "Impossibile aprire il database '%1': i suoi testi non sono nella codifica del programma (UTF-16) e non è stato "
     "possibile convertirli. La conversione scrive una copia del file nella sua stessa cartella: servono il permesso "
     "di scrivervi e lo spazio per la copia. Il file è stato lasciato com'era."},
    {jet::kNullInIndex, {}, "L'indice o la chiave primaria non può contenere un valore Null."},
    {jet::kCanceled, {}, "Operazione annullata dall'utente."},
    {jet::kTooFewParameters, {}, "Parametri insufficienti. Previsto %1."},
    {jet::kCannotExecuteSelect, {}, "Impossibile eseguire una query di selezione."},
    {jet::kNotUpdatableQuery, {}, "L'operazione deve utilizzare una query aggiornabile."},
    {jet::kSyntaxError, {}, "Errore di sintassi nell'espressione della query '%1'."},
    {jet::kSyntaxError, JetDetail::MissingOperator,
     "Errore di sintassi (operatore mancante) nell'espressione della query '%1'."},
    {jet::kSyntaxError, JetDetail::SyntaxInString, "Errore di sintassi nella stringa nell'espressione della query '%1'."},
    {jet::kSyntaxError, JetDetail::SyntaxInDate, "Errore di sintassi nella data nell'espressione della query '%1'."},
    {jet::kSyntaxError, JetDetail::WrongArgumentCount,
     "Numero di argomenti errato utilizzato con la funzione nell'espressione della query '%1'."},
    {jet::kInputTableNotFound, {},
     "Il motore di database non trova la tabella o la query di input '%1'. Verificare che esista e che il nome sia "
     "stato digitato correttamente."},
    {jet::kAmbiguousField, {},
     "Il campo '%1' specificato potrebbe fare riferimento a più tabelle elencate nella clausola FROM dell'istruzione "
     "SQL."},
    {jet::kUndefinedFunction, {}, "Funzione '%1' non definita nell'espressione."},
    {jet::kCircularReference, {}, "Riferimento circolare causato da '%1'."},
    {jet::kInvalidBracketing, {}, "Parentesi quadre non valide nel nome '%1'."},
    {jet::kUnknownInsertField, {},
     "L'istruzione INSERT INTO contiene il seguente nome di campo sconosciuto: '%1'. Verificare che il nome sia stato "
     "digitato correttamente e ripetere l'operazione."},
    {jet::kDeleteTableNeeded, {}, "Specificare la tabella contenente i record da eliminare."},
    {jet::kInvalidStatement, {},
     "Istruzione SQL non valida. Prevista 'DELETE', 'INSERT', 'PROCEDURE', 'SELECT' o 'UPDATE'."},
    {jet::kSyntaxInFrom, {}, "Errore di sintassi nella clausola FROM."},
    {jet::kSyntaxInInsert, {}, "Errore di sintassi nell'istruzione INSERT INTO."},
    {jet::kSyntaxInJoin, {}, "Errore di sintassi nell'operazione JOIN."},
    {jet::kSyntaxInOrderBy, {}, "Errore di sintassi nella clausola ORDER BY."},
    {jet::kReservedWord, {},
     "L'istruzione SELECT include una parola riservata o un nome di argomento non corretto o mancante, oppure la "
     "punteggiatura non è corretta."},
    {jet::kCharactersAfterEnd, {}, "Sono stati trovati caratteri dopo la fine dell'istruzione SQL."},
    {jet::kSyntaxInUpdate, {}, "Errore di sintassi nell'istruzione UPDATE."},
    {jet::kFieldTooSmall, {},
     "Il campo è troppo piccolo per accettare la quantità di dati che si è tentato di aggiungere. Provare a inserire "
     "o incollare una quantità minore di dati."},
    {jet::kFieldNotUpdatable, {}, "Impossibile aggiornare il campo."},
    {jet::kRecordDeleted, {}, "Il record è stato eliminato."},
    {jet::kNoUniqueIndexForRelation, {},
     "Nessun indice univoco trovato per il campo di riferimento della tabella primaria."},
    {jet::kFieldDefinedTwice, {}, "Impossibile definire un campo più di una volta."},
    {jet::kRelatedRecordsExist, {},
     "Impossibile eliminare o modificare il record perché la tabella '%1' include record correlati."},
    {jet::kRelatedRecordRequired, {},
     "Impossibile aggiungere o modificare il record perché è necessario un record correlato nella tabella '%1'."},
    {jet::kDatabaseExists, {}, "Il database esiste già."},
    {jet::kInvalidOperation, {}, "Operazione non valida."},
    {jet::kNotSupported, {}, "Operazione non supportata per questo tipo di oggetto."},
    {jet::kNotSupported, JetDetail::UnsupportedConstruct, "Operazione non supportata per questo tipo di oggetto: %1."},
    {jet::kInvalidFieldType, {}, "Tipo di dati del campo non valido."},
    {jet::kLocked, {}, "Impossibile aggiornare. Attualmente bloccato da un'altra sessione su questo computer."},
    {jet::kNoFieldDefined, {}, "Nessun campo definito. Impossibile aggiungere la tabella o l'indice."},
    {jet::kNoFieldDefined, JetDetail::NoFieldForRelation, "Nessun campo definito. Impossibile aggiungere la relazione."},
    {jet::kItemNotFound, {}, "Elemento non trovato nell'insieme."},
    {jet::kFieldInIndex, {},
     "Impossibile eliminare un campo che fa parte di un indice o che è necessario al sistema per le relazioni."},
    {jet::kPrimaryKeyExists, {}, "La chiave primaria esiste già."},
    {jet::kIndexExists, {}, "L'indice esiste già."},
    {jet::kUsedInRelationship, {},
     "Impossibile eliminare l'indice o la tabella. È l'indice corrente oppure è utilizzato in una relazione."},
    {jet::kUnionColumns, {},
     "Il numero di colonne delle due tabelle o query selezionate in una query di unione non corrisponde."},
    {jet::kNullInRequiredField, {},
     "Il campo '%1' non può contenere un valore Null perché la proprietà Richiesto di questo campo è impostata a "
     "True. Immettere un valore nel campo."},
    {jet::kZeroLengthString, {}, "Il campo '%1' non può essere una stringa di lunghezza zero."},
    {jet::kValueProhibited, {}, "Uno o più valori non sono consentiti da una regola di convalida del file."},
    {jet::kUnrecognizedFormat, {}, "Formato di database '%1' non riconosciuto."},
    {jet::kValuesCount, {}, "Il numero dei valori della query non corrisponde al numero dei campi di destinazione."},
    {jet::kQueryTooComplex, {}, "Query troppo complessa."},
    {jet::kAlreadyInCollection, {}, "Impossibile aggiungere. Nell'insieme esiste già un oggetto con questo nome."},
    {jet::kRelationFieldMismatch, {},
     "La relazione deve essere definita sullo stesso numero di campi, con gli stessi tipi di dati."},
    {jet::kDataViolatesIntegrity, {}, "I dati della tabella '%1' violano le regole di integrità referenziale."},
    {jet::kUnknownFunctionInDefault, {},
     "Funzione '%1' sconosciuta nell'espressione di convalida o nel valore predefinito di '%2'."},
    {jet::kObjectInvalid, {}, "Oggetto non valido o non più impostato."},
    {jet::kConversionError, {}, "Errore di conversione del tipo di dati."},
};
// clang-format on

const JetText *find(int number, std::optional<JetDetail> detail)
{
    // Two empty optionals are equal and an empty one never equals a set one. Asking for
    // kSyntaxError without a detail therefore gives its main text and never the one for
    // MissingOperator, whatever the order of the rows.
    for (const JetText &t : kJetTexts)
        if (t.number == number && t.detail == detail)
            return &t;
    // Null is an ordinary answer: the detail overload of jetDescription then tries the main
    // description, and filled() turns it into the general text.
    return nullptr;
}

// Turns a row into the finished sentence. Which arguments are used depends on the placeholders in
// the text alone, so callers may pass an argument that the text has no place for. `number` matters
// only when there is no row.
QString filled(const JetText *t, int number, const QString &arg1, const QString &arg2)
{
    // The number is the one thing that can still be told here; both arguments are dropped.
    if (!t)
        return QStringLiteral("Errore riservato (%1): non esiste un messaggio per questo errore.").arg(number);
    const QString text = QString::fromUtf8(t->text);
    // Tested before %1, since a text with %2 holds both. The two go in with one call: with
    // arg(arg1).arg(arg2), a "%2" inside the first argument would be replaced by the second. For
    // kUnknownFunctionInDefault, "Foo" and "Campo" give "Funzione 'Foo' sconosciuta [...] di
    // 'Campo'."
    if (text.contains(QLatin1String("%2")))
        return text.arg(arg1, arg2);
    // Qt prints a warning when arg() finds no placeholder, hence the test. An empty argument
    // leaves empty quotes, as in "La tabella '' esiste già."
    if (text.contains(QLatin1String("%1")))
        return text.arg(arg1);
    // Reached with no placeholder in the text. The field name AppendRows passes with kItemNotFound
    // ends here, so the description does not show it.
    return text;
}

} // namespace THIS_FILE
} // namespace

// Looks only at rows without a detail; a number that has none of these gets the general text even
// if it has rows with details.
QString jetDescription(int number, const QString &arg1, const QString &arg2)
{
    return THIS_FILE::filled(THIS_FILE::find(number, std::nullopt), number, arg1, arg2);
}

// Returns the error and does not throw it: the caller writes `throw jetError(...)`.
DaoError jetError(int number, const QString &arg1, const QString &arg2)
{
    return DaoError(number, jetDescription(number, arg1, arg2));
}

// The description for one special case of a number. It takes a single argument, so a %2 in the
// text would be filled with nothing.
QString jetDescription(int number, JetDetail detail, const QString &arg1)
{
    const THIS_FILE::JetText *t = THIS_FILE::find(number, detail);
    // The exact row wins, then the number's main one. kNotSupported with UnsupportedConstruct and
    // "X" ends in "oggetto: X."; kOverflow with InvalidName has no row of its own and gives
    // "Overflow."
    return THIS_FILE::filled(t ? t : THIS_FILE::find(number, std::nullopt), number, arg1, {});
}

// The detail is stored in the error even when the text fell back to the main description. It keeps
// apart cases that share a number, such as OpenInTransaction and OtherTextEncoding, both
// kCannotOpen, without relying on the wording.
DaoError jetError(int number, JetDetail detail, const QString &arg1)
{
    return DaoError(number, jetDescription(number, detail, arg1), detail);
}

} // namespace qvr::dao
