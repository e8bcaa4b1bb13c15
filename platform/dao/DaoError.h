#pragma once
// Errors of the database engine.
//
// The one pattern: every engine call that fails throws DaoError, which carries the engine's
// error number and description (the numbers callers test: 3022, 3314, 3024...). A procedure
// that "handles its errors" catches DaoError at its own boundary, the way an error handler of
// its own would, and no DaoError ever escapes it:
//
//     bool CreaTabellaX(Database &db, QString &errorText)
//     {
//         try { ...engine calls...; return true; }
//         catch (const DaoError &e) { errorText = e.description(); return false; }
//     }
//
// Code that goes on after a failing statement runs each statement through onErrorResumeNext().
// Nothing else in the engine throws on purpose; a non-DaoError exception is a program fault.
#include <QString>

#include <exception>
#include <optional>
#include <utility>

namespace qvr::dao {

// A few numbers have more than one description: which one, beside the number.
enum class JetDetail {
    InvalidName,           // 3001: a name the engine refuses
    OpenInTransaction,     // 3049: a file attached while a transaction is open
    MissingOperator,       // 3075
    SyntaxInString,        // 3075
    SyntaxInDate,          // 3075
    WrongArgumentCount,    // 3075
    UnsupportedConstruct,  // 3251: %1 names what is not supported
    NoFieldForRelation,    // 3264
    OtherTextEncoding,     // 3049: a file in a text encoding not the program's, that could not be converted
};

class DaoError : public std::exception
{
public:
    DaoError(int number, QString description, std::optional<JetDetail> detail = std::nullopt);
    int number() const { return m_number; }
    const QString &description() const { return m_description; }
    // Which of the number's descriptions, when it has more than one.
    std::optional<JetDetail> detail() const { return m_detail; }
    const char *what() const noexcept override { return m_what.constData(); }

private:
    int m_number;
    QString m_description;
    std::optional<JetDetail> m_detail;
    QByteArray m_what;
};

// Runs one statement; a DaoError it throws is swallowed. Returns false when it failed.
template <class Statement>
bool onErrorResumeNext(Statement &&statement)
{
    try {
        std::forward<Statement>(statement)();
        return true;
    } catch (const DaoError &) {
        return false;
    }
}

// The engine's error numbers that callers and tests rely on.
namespace jet {
// A value no number of its kind holds, met by a function of a statement; and a statement that
// ran out of memory.
inline constexpr int kOverflow = 6;
inline constexpr int kOutOfMemory = 7;
inline constexpr int kInvalidArgument = 3001;
inline constexpr int kObjectExists = 3012;          // a query or relation of that name exists
inline constexpr int kTableExists = 3010;
inline constexpr int kNoCurrentIndex = 3019;
inline constexpr int kUpdateWithoutEdit = 3020;
inline constexpr int kNoCurrentRecord = 3021;
inline constexpr int kDuplicateKey = 3022;
inline constexpr int kFileNotFound = 3024;
inline constexpr int kDiskFull = 3026;
inline constexpr int kReadOnly = 3027;
inline constexpr int kNoTransaction = 3034;
inline constexpr int kDiskIO = 3043; // a read or a write the disk refused
inline constexpr int kCannotOpen = 3049;
inline constexpr int kNullInIndex = 3058;
inline constexpr int kCanceled = 3059;            // a statement stopped by its watch
inline constexpr int kTooFewParameters = 3061;
inline constexpr int kCannotExecuteSelect = 3065;
inline constexpr int kSyntaxError = 3075;
inline constexpr int kInputTableNotFound = 3078;
inline constexpr int kFieldTooSmall = 3163;
inline constexpr int kFieldNotUpdatable = 3164;
inline constexpr int kRecordDeleted = 3167;
inline constexpr int kNoUniqueIndexForRelation = 3173;
inline constexpr int kFieldDefinedTwice = 3191;
inline constexpr int kRelatedRecordsExist = 3200;
inline constexpr int kRelatedRecordRequired = 3201;
inline constexpr int kDatabaseExists = 3204;
inline constexpr int kInvalidOperation = 3219;
inline constexpr int kLocked = 3260;
inline constexpr int kNotSupported = 3251;
inline constexpr int kItemNotFound = 3265;
inline constexpr int kFieldInIndex = 3280;
inline constexpr int kPrimaryKeyExists = 3283;
inline constexpr int kIndexExists = 3284;
inline constexpr int kUsedInRelationship = 3303;
inline constexpr int kNullInRequiredField = 3314;
inline constexpr int kValueProhibited = 3317;       // a rule of the file refused the change
inline constexpr int kZeroLengthString = 3315;
inline constexpr int kUnrecognizedFormat = 3343;
inline constexpr int kQueryTooComplex = 3360;
inline constexpr int kAlreadyInCollection = 3367;
inline constexpr int kRelationFieldMismatch = 3368;
inline constexpr int kDataViolatesIntegrity = 3379;
inline constexpr int kUnknownFunctionInDefault = 3388;
inline constexpr int kObjectInvalid = 3420;
inline constexpr int kConversionError = 3421;
// Numbers the SQL translation raises (platform/dao/JetSqlErrors.h names them for its callers).
inline constexpr int kNotAnIndex = 3015;
inline constexpr int kNotUpdatableQuery = 3073;
inline constexpr int kAmbiguousField = 3079;
inline constexpr int kUndefinedFunction = 3085;
inline constexpr int kCircularReference = 3103;
inline constexpr int kInvalidBracketing = 3126;
inline constexpr int kUnknownInsertField = 3127;
inline constexpr int kDeleteTableNeeded = 3128;
inline constexpr int kInvalidStatement = 3129;
inline constexpr int kSyntaxInFrom = 3131;
inline constexpr int kSyntaxInInsert = 3134;
inline constexpr int kSyntaxInJoin = 3135;
inline constexpr int kSyntaxInOrderBy = 3138;
inline constexpr int kReservedWord = 3141;
inline constexpr int kCharactersAfterEnd = 3142;
inline constexpr int kSyntaxInUpdate = 3144;
inline constexpr int kInvalidFieldType = 3259;
inline constexpr int kNoFieldDefined = 3264;
inline constexpr int kUnionColumns = 3307;
inline constexpr int kValuesCount = 3346;
} // namespace jet

// The engine's descriptions are Italian, as the user reads them in the program's error boxes
// beside the number (which support and the callers go by). Every number the engine raises has
// its text in one table (DaoError.cpp); %1 and %2 are filled by the arguments.
QString jetDescription(int number, const QString &arg1 = {}, const QString &arg2 = {});
DaoError jetError(int number, const QString &arg1 = {}, const QString &arg2 = {});

QString jetDescription(int number, JetDetail detail, const QString &arg1 = {});
DaoError jetError(int number, JetDetail detail, const QString &arg1 = {});

} // namespace qvr::dao
