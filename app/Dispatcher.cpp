/*
 * Keeps three tables of branches, one for whole ids and two for prefixes, and walks a click
 * through them. A match does not use the click up: one id can run a branch from each table, since
 * only a branch answering Termina stops the walk, and that skips the shared end too. Branches run
 * inside eseguiRamo, which turns an exception into a message. A count of the running clicks,
 * shared by nested calls of Esegui, tells the user's click from those a branch makes.
 */
#include "app/Dispatcher.h"

#include "common/RuntimeError.h"

#include <QScopeGuard>

#include <exception>
#include <new>

namespace qvr {

void Dispatcher::registra(const QString &id, Ramo ramo)
{
    m_esatti.insert(id, std::move(ramo));
}

void Dispatcher::registra(const QString &id, std::function<void()> ramo)
{
    // Wrapped as a Ramo so that both kinds share one table, where registering an id again replaces
    // its branch.
    registra(id, Ramo([ramo = std::move(ramo)](const ClicStrumento &) {
                 ramo();
                 return EsitoRamo::Continua;
             }));
}

namespace {
namespace THIS_FILE {

template<typename Prefisso>
void aggiungiPrefisso(QList<Prefisso> &prefissi, const QString &testo, typename Prefisso::Ramo ramo)
{
    for (Prefisso &p : prefissi) {
        if (p.testo == testo) {
            p.ramo = std::move(ramo);
            return;
        }
    }
    prefissi.append({testo, std::move(ramo)});
}

} // namespace THIS_FILE
} // namespace

void Dispatcher::registraVista(const QString &prefisso, Ramo ramo)
{
    // Upper-cased because Esegui compares it with an upper-cased id.
    THIS_FILE::aggiungiPrefisso(m_viste, prefisso.toUpper(), std::move(ramo));
}

void Dispatcher::registraGiornata(const QString &prefisso, Ramo ramo)
{
    THIS_FILE::aggiungiPrefisso(m_giornate, prefisso.toUpper(), std::move(ramo));
}

bool Dispatcher::disponibile(const QString &id) const
{
    if (!haRamo(id))
        return false;
    const auto condizione = m_condizioni.constFind(id);
    // A missing condition and an empty function both count as fulfilled; the test for empty comes
    // first because calling an empty std::function throws.
    return condizione == m_condizioni.cend() || !*condizione || (*condizione)();
}

bool Dispatcher::eseguiRamo(const Ramo &ramo, const ClicStrumento &clic)
{
    try {
        return ramo(clic) == EsitoRamo::Continua;
    } catch (const std::bad_alloc &) {
        if (m_segnalaErrore)
            m_segnalaErrore(RuntimeError::of(RuntimeError::OutOfMemory).description()
                            + QStringLiteral(": il comando è stato interrotto prima della fine."));
    } catch (const std::exception &e) {
        if (m_segnalaErrore)
            m_segnalaErrore(QString::fromUtf8(e.what()));
    } catch (...) {
        if (m_segnalaErrore)
            m_segnalaErrore(QStringLiteral("Errore imprevisto nel comando ") + clic.id);
    }
    // A failed branch counts as Continua, so the later stages and the shared end still run.
    return true;
}

bool Dispatcher::eseguiPrefissi(const QList<Prefisso> &prefissi, const QString &chiave, const ClicStrumento &clic,
                                bool &termina)
{
    // With "AB" registered before "ABC", the id "abcd" runs the branch of "AB" only.
    for (const Prefisso &p : prefissi) {
        if (chiave.startsWith(p.testo)) {
            termina = !eseguiRamo(p.ramo, clic);
            return true;
        }
    }
    return false;
}

void Dispatcher::Esegui(const ClicStrumento &clic)
{
    if (m_clicInCorso == 0 && m_inizioComune)
        m_inizioComune();
    ++m_clicInCorso;
    // Lowers the count on the early returns too; left above 0, it would keep m_inizioComune from
    // running again.
    const QScopeGuard finito([this] { --m_clicInCorso; });
    bool termina = false;
    // Copies: a branch may register or run other commands while it works.
    if (const auto esatto = m_esatti.constFind(clic.id); esatto != m_esatti.cend()) {
        const Ramo ramo = esatto.value();
        termina = !eseguiRamo(ramo, clic);
    }
    if (termina)
        return;
    const QString chiave = clic.id.trimmed().toUpper();
    const QList<Prefisso> viste = m_viste;
    eseguiPrefissi(viste, chiave, clic, termina);
    if (termina)
        return;
    const QList<Prefisso> giornate = m_giornate;
    eseguiPrefissi(giornate, chiave, clic, termina);
    if (termina)
        return;
    if (m_fineComune) {
        try {
            m_fineComune();
        } catch (const std::exception &e) {
            if (m_segnalaErrore)
                m_segnalaErrore(QString::fromUtf8(e.what()));
        }
    }
}

} // namespace qvr
