#pragma once
// The desktop's opener of a test: while this object lives, PATH leads only to an "xdg-open" of
// its own, which notes what it was asked to open and ends with the exit code given (3 is what
// xdg-open answers when no program, no browser, is there to open it); with no exit code there
// is no opener at all. PATH is given back when the object goes.
#include "tests/support/TempDir.h"

#include <QByteArray>
#include <QStringList>

#include <optional>

namespace qvr::test {

class ApritoreDiProva
{
public:
    explicit ApritoreDiProva(std::optional<int> uscita);
    ~ApritoreDiProva();
    ApritoreDiProva(const ApritoreDiProva &) = delete;
    ApritoreDiProva &operator=(const ApritoreDiProva &) = delete;

    // What the opener was asked to open, in order.
    QStringList aperti() const;

private:
    TempDir m_cartella;
    QByteArray m_path;
};

} // namespace qvr::test
