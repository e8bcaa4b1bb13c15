#pragma once
// A league file whose schema an adversary has rewritten so that reading it never ends: above
// page 1, a chain of interior pages, each with all its children pointing to the next one. No
// page is its own ancestor and every path is a few pages deep, so nothing SQLite checks on
// the way down is broken, yet the schema's rows are reached along 61^5 paths.
#include <QString>

#include <chrono>

namespace qvr::test {

// Rewrites the league file `file` (made by the program) so: its pages become 512 bytes (so
// that 61 children fit an interior page) and its schema's tree gets the chain.
void AggiungiCatenaAlloSchema(const QString &file);

// Ends the test program, saying why, when the scope it guards lasts longer than `limite`:
// a test of a reading that must end fails instead of hanging the suite.
class LimiteDiTempo
{
public:
    explicit LimiteDiTempo(std::chrono::seconds limite);
    ~LimiteDiTempo();
    LimiteDiTempo(const LimiteDiTempo &) = delete;
    LimiteDiTempo &operator=(const LimiteDiTempo &) = delete;

private:
    struct Stato;
    Stato *m_stato;
};

} // namespace qvr::test
