#include "db/core/LivelloLettura.h"

#include "db/core/LeagueDb.h"

namespace qvr {

LivelloLettura::LivelloLettura(LeagueDb &db)
    : m_db(db)
    , m_aperto(db.ProfonditaTransazioni() == 0)
{
    if (m_aperto)
        m_db.IniziaTransazione();
}

LivelloLettura::~LivelloLettura()
{
    try {
        Conferma();
    } catch (...) {
        // Only on the way out of a failed run, whose own error is reported.
    }
}

void LivelloLettura::Conferma()
{
    if (!m_aperto)
        return;
    m_aperto = false;
    m_db.ConfermaTransazione();
}

} // namespace qvr
