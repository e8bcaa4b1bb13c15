/*
 * Counts a connection's SQLite steps and elapsed time from a progress handler, and interrupts its
 * statements once either budget is spent; the destructor takes the handler off.
 */
#include "platform/dao/internal/SchemaReadBound.h"

#include <sqlite3.h>

namespace qvr::dao::internal {

namespace {
namespace THIS_FILE {

constexpr int kStepsBetweenLooks = 1000;
// A league's schema is read in about 2,500 steps, its player archive's in fewer.
constexpr qint64 kStepBudget = 500'000;
constexpr qint64 kTimeBudgetMs = 10'000;

} // namespace THIS_FILE
} // namespace

SchemaReadBound::SchemaReadBound(sqlite3 *db)
    : m_db(db)
{
    m_clock.start();
    sqlite3_progress_handler(m_db, THIS_FILE::kStepsBetweenLooks, &SchemaReadBound::look, this);
}

SchemaReadBound::~SchemaReadBound()
{
    sqlite3_progress_handler(m_db, 0, nullptr, nullptr);
}

int SchemaReadBound::look(void *self)
{
    auto *bound = static_cast<SchemaReadBound *>(self);
    bound->m_steps += THIS_FILE::kStepsBetweenLooks;
    // Look 500 still passes at 500,000 steps and look 501 interrupts; m_exceeded stays set, so
    // later statements end too.
    if (bound->m_steps > THIS_FILE::kStepBudget || bound->m_clock.hasExpired(THIS_FILE::kTimeBudgetMs))
        bound->m_exceeded = true;
    return bound->m_exceeded ? 1 : 0;
}

} // namespace qvr::dao::internal
