#include "db/core/LivelloComando.h"

#include "db/core/LeagueDb.h"
#include "platform/dao/DaoError.h"

namespace qvr {

void AnnullaLivelliSopra(LeagueDb &db, int profondita)
{
    while (db.ProfonditaTransazioni() > profondita)
        db.AnnullaTransazione();
}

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
        AnnullaLivelliSopra(db, profondita + 1);
        db.GestisciErroreDB(e, procedura);
    }
    AnnullaLivelliSopra(db, profondita + 1);
    if (!riuscito) {
        db.AnnullaTransazione();
        return false;
    }
    // A level failed or ended by the engine is rolled back by its commit, which says why when
    // nothing has said it yet.
    return db.ConfermaTransazione();
}

LivelloComando::LivelloComando(LeagueDb &db)
    : m_db(db)
{
    m_livello = db.ProfonditaTransazioni() + 1;
    db.IniziaTransazione();
    m_aperto = db.ProfonditaTransazioni() == m_livello;
    if (!m_aperto) {
        db.AnnullaTransazione();
        m_finito = true;
    }
}

LivelloComando::~LivelloComando()
{
    // Met while an exception unwinds the command too: nothing may leave it.
    try {
        Annulla();
    } catch (const std::exception &e) {
        qWarning("A command's level not rolled back: %s", e.what());
    }
}

bool LivelloComando::Conferma()
{
    if (m_finito)
        return false;
    m_finito = true;
    AnnullaLivelliSopra(m_db, m_livello);
    return m_db.ConfermaTransazione();
}

void LivelloComando::Annulla()
{
    if (m_finito)
        return;
    m_finito = true;
    AnnullaLivelliSopra(m_db, m_livello);
    m_db.AnnullaTransazione();
}

void LivelloComando::Segnala(const dao::DaoError &errore, const QString &procedura)
{
    if (!m_finito)
        AnnullaLivelliSopra(m_db, m_livello);
    m_db.GestisciErroreDB(errore, procedura);
}

} // namespace qvr
