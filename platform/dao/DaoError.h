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
#include <utility>

namespace qvr::dao {

class DaoError : public std::exception
{
public:
    DaoError(int number, QString description);
    int number() const { return m_number; }
    const QString &description() const { return m_description; }
    const char *what() const noexcept override { return m_what.constData(); }

private:
    int m_number;
    QString m_description;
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
inline constexpr int kZeroLengthString = 3315;
inline constexpr int kUnrecognizedFormat = 3343;
inline constexpr int kQueryTooComplex = 3360;
inline constexpr int kAlreadyInCollection = 3367;
inline constexpr int kRelationFieldMismatch = 3368;
inline constexpr int kDataViolatesIntegrity = 3379;
inline constexpr int kUnknownFunctionInDefault = 3388;
inline constexpr int kObjectInvalid = 3420;
inline constexpr int kConversionError = 3421;
} // namespace jet

// The engine's description of each number above, with %1, %2 filled by the arguments.
QString jetDescription(int number, const QString &arg1 = {}, const QString &arg2 = {});
DaoError jetError(int number, const QString &arg1 = {}, const QString &arg2 = {});

} // namespace qvr::dao
