#pragma once
// The error that a shared routine without error handling of its own hands to its caller.
// It carries the number and description the user sees in error boxes ("[Errore N.", number,
// ": ", description, "]"), and callers that act on particular failures test the number
// (a missing path is created, a missing file counts as absent, ...).
#include <QString>

#include <stdexcept>

namespace qvr {

class RuntimeError : public std::runtime_error
{
public:
    RuntimeError(int number, const QString &description);

    int number() const { return m_number; }
    const QString &description() const { return m_description; }

    // The numbers callers test for, with the program's descriptions of them.
    static constexpr int InvalidArgument = 5;
    static constexpr int Overflow = 6;
    static constexpr int OutOfMemory = 7;
    static constexpr int SubscriptOutOfRange = 9;
    static constexpr int TypeMismatch = 13;
    static constexpr int FileNotFound = 53;
    static constexpr int DeviceUnavailable = 68;
    static constexpr int PermissionDenied = 70;
    static constexpr int PathFileAccess = 75;
    static constexpr int PathNotFound = 76;

    // An error of one of the numbers above with its standard description.
    static RuntimeError of(int number);

private:
    int m_number;
    QString m_description;
};

} // namespace qvr
