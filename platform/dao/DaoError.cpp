#include "platform/dao/DaoError.h"

#include <QHash>

namespace qvr::dao {

DaoError::DaoError(int number, QString description)
    : m_number(number)
    , m_description(std::move(description))
    , m_what(QString(QString::number(number) + QStringLiteral(": ") + m_description).toUtf8())
{
}

QString jetDescription(int number, const QString &arg1, const QString &arg2)
{
    // The wording of the engine's own messages; callers show them as they are.
    static const QHash<int, QString> texts{
        {jet::kInvalidArgument, QStringLiteral("Invalid argument.")},
        {jet::kObjectExists, QStringLiteral("Object '%1' already exists.")},
        {jet::kTableExists, QStringLiteral("Table '%1' already exists.")},
        {jet::kNoCurrentIndex, QStringLiteral("Operation invalid without a current index.")},
        {jet::kUpdateWithoutEdit, QStringLiteral("Update or CancelUpdate without AddNew or Edit.")},
        {jet::kNoCurrentRecord, QStringLiteral("No current record.")},
        {jet::kDuplicateKey,
         QStringLiteral("The changes you requested to the table were not successful because they would "
                        "create duplicate values in the index, primary key, or relationship. Change the "
                        "data in the field or fields that contain duplicate data, remove the index, or "
                        "redefine the index to permit duplicate entries and try again.")},
        {jet::kFileNotFound, QStringLiteral("Could not find file '%1'.")},
        {jet::kDiskFull, QStringLiteral("Not enough space on disk.")},
        {jet::kReadOnly, QStringLiteral("Cannot update. Database or object is read-only.")},
        {jet::kNoTransaction,
         QStringLiteral("You tried to commit or rollback a transaction without first beginning a transaction.")},
        {jet::kCannotOpen,
         QStringLiteral("Cannot open database '%1'. It may not be a database that your application "
                        "recognizes, or the file may be corrupt.")},
        {jet::kNullInIndex, QStringLiteral("Index or primary key cannot contain a Null value.")},
        {jet::kTooFewParameters, QStringLiteral("Too few parameters. Expected %1.")},
        {jet::kCannotExecuteSelect, QStringLiteral("Cannot execute a select query.")},
        {jet::kSyntaxError, QStringLiteral("Syntax error in query expression '%1'.")},
        {jet::kInputTableNotFound,
         QStringLiteral("The database engine cannot find the input table or query '%1'. Make sure it "
                        "exists and that its name is spelled correctly.")},
        {jet::kFieldTooSmall,
         QStringLiteral("The field is too small to accept the amount of data you attempted to add. Try "
                        "inserting or pasting less data.")},
        {jet::kFieldNotUpdatable, QStringLiteral("Field cannot be updated.")},
        {jet::kRecordDeleted, QStringLiteral("Record is deleted.")},
        {jet::kNoUniqueIndexForRelation,
         QStringLiteral("No unique index found for the referenced field of the primary table.")},
        {jet::kFieldDefinedTwice, QStringLiteral("Cannot define field more than once.")},
        {jet::kRelatedRecordsExist,
         QStringLiteral("The record cannot be deleted or changed because table '%1' includes related records.")},
        {jet::kRelatedRecordRequired,
         QStringLiteral("You cannot add or change a record because a related record is required in table '%1'.")},
        {jet::kDatabaseExists, QStringLiteral("Database already exists.")},
        {jet::kInvalidOperation, QStringLiteral("Invalid operation.")},
        {jet::kNotSupported, QStringLiteral("Operation is not supported for this type of object.")},
        {jet::kLocked, QStringLiteral("Couldn't update; currently locked by another session on this machine.")},
        {jet::kItemNotFound, QStringLiteral("Item not found in this collection.")},
        {jet::kFieldInIndex,
         QStringLiteral("Cannot delete a field that is part of an index or is needed by the system for relationships.")},
        {jet::kPrimaryKeyExists, QStringLiteral("Primary key already exists.")},
        {jet::kIndexExists, QStringLiteral("Index already exists.")},
        {jet::kUsedInRelationship,
         QStringLiteral("Cannot delete this index or table. It is either the current index or is used in a relationship.")},
        {jet::kNullInRequiredField,
         QStringLiteral("The field '%1' cannot contain a Null value because the Required property for this "
                        "field is set to True. Enter a value in this field.")},
        {jet::kZeroLengthString, QStringLiteral("Field '%1' cannot be a zero-length string.")},
        {jet::kUnrecognizedFormat, QStringLiteral("Unrecognized database format '%1'.")},
        {jet::kQueryTooComplex, QStringLiteral("Query is too complex.")},
        {jet::kCanceled, QStringLiteral("Operation canceled by user.")},
        {jet::kAlreadyInCollection,
         QStringLiteral("Cannot append. An object with that name already exists in the collection.")},
        {jet::kRelationFieldMismatch,
         QStringLiteral("Relationship must be on the same number of fields with the same data types.")},
        {jet::kDataViolatesIntegrity,
         QStringLiteral("Data in table '%1' violates referential integrity rules.")},
        {jet::kUnknownFunctionInDefault,
         QStringLiteral("Unknown function '%1' in validation expression or default value on '%2'.")},
        {jet::kObjectInvalid, QStringLiteral("Object invalid or no longer set.")},
        {jet::kConversionError, QStringLiteral("Data type conversion error.")},
    };
    QString text = texts.value(number, QStringLiteral("Reserved error (%1); there is no message for this error."));
    if (!texts.contains(number))
        return text.arg(number);
    if (text.contains(QLatin1String("%2")))
        return text.arg(arg1, arg2);
    if (text.contains(QLatin1String("%1")))
        return text.arg(arg1);
    return text;
}

DaoError jetError(int number, const QString &arg1, const QString &arg2)
{
    return DaoError(number, jetDescription(number, arg1, arg2));
}

} // namespace qvr::dao
