#include "db/core/LivelloComando.h"

#include "db/core/LeagueDb.h"
#include "platform/dao/DaoError.h"

namespace qvr {

bool InLivelloProprio(LeagueDb &db, const QString &procedura, const std::function<bool()> &scrivi)
{
    const int profondita = db.ProfonditaTransazioni();
    db.IniziaTransazione();
    if (db.ProfonditaTransazioni() != profondita + 1) {
        // The begin was refused with its own box; the paired rollback does nothing.
        db.AnnullaTransazione();
        return false;
    }
    bool riuscito = false;
    try {
        riuscito = scrivi();
    } catch (const dao::DaoError &e) {
        db.GestisciErroreDB(e, procedura);
    }
    if (!riuscito || db.LivelloInternoFallito()) {
        db.AnnullaTransazione();
        return false;
    }
    db.ConfermaTransazione();
    return true;
}

LivelloComando::LivelloComando(LeagueDb &db)
    : m_db(db)
{
    const int profondita = db.ProfonditaTransazioni();
    db.IniziaTransazione();
    m_aperto = db.ProfonditaTransazioni() == profondita + 1;
    if (!m_aperto) {
        db.AnnullaTransazione();
        m_finito = true;
    }
}

LivelloComando::~LivelloComando()
{
    Annulla();
}

bool LivelloComando::Conferma()
{
    if (m_finito)
        return false;
    m_finito = true;
    if (m_db.LivelloInternoFallito()) {
        m_db.AnnullaTransazione();
        return false;
    }
    m_db.ConfermaTransazione();
    return true;
}

void LivelloComando::Annulla()
{
    if (m_finito)
        return;
    m_finito = true;
    m_db.AnnullaTransazione();
}

} // namespace qvr
