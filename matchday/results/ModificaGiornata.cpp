/*
 * Reads the matches of one competition on a matchday into rows of text, lets the caller change
 * those rows, and writes them back to the league's database. Carica fills m_righe, ImpostaGiocato
 * and edits through Righe change it, and Verifica and Conferma work on what it then holds. Both
 * parse the text with the same function, so a figure that Verifica accepts is the figure Conferma
 * stores. Conferma does its writing inside one LivelloComando, which it confirms as its last step.
 */
#include "matchday/results/ModificaGiornata.h"

#include "common/NumeroCella.h"
#include "db/core/LeagueDb.h"
#include "db/core/LivelloComando.h"
#include "db/fixtures/CalendarLists.h"
#include "db/fixtures/Matches.h"
#include "db/settings/CompetitionRules.h"
#include "db/records/CacheRecords.h"
#include "db/records/FixtureRecords.h"
#include "db/records/cCompetizione.h"
#include "db/records/cTabellino.h"
#include "db/teams/MatchSheets.h"
#include "db/teams/OtherLeagueCache.h"
#include "engine/standings/ClassificheLega.h"
#include "platform/dao/DaoError.h"

#include <algorithm>
#include <cmath>

namespace qvr {

namespace {
namespace THIS_FILE {

QString testoPunteggio(double v)
{
    return TestoNumeroCella(v, 3);
}

// An emptied figure counts 0; a sign, or anything but digits and one decimal sign, is no
// number.
std::optional<double> numeroDecimale(const QString &testo)
{
    // Signs are refused here, so callers need no check for negative figures: "-1" and "+1" give
    // none, while an empty or blank text gives 0.
    const QString t = testo.trimmed();
    if (t.isEmpty())
        return 0.0;
    if (t.startsWith(u'-') || t.startsWith(u'+'))
        return std::nullopt;
    return LeggiNumeroCella(t);
}

// The placeholder sheet of one team: nothing but the figures typed.
cTabellino segnaposto(qint32 idIncontro, qint32 idSquadra, qint32 idLega)
{
    cTabellino t;
    t.IDIncontro = idIncontro;
    t.IDSquadra = idSquadra;
    t.IDLega = idLega;
    return t;
}

} // namespace THIS_FILE
} // namespace

bool RigaModifica::presente(ValoreModifica v) const
{
    if (tipo == Riposo)
        return false;
    return tipo == ScontroDiretto || v == TotCasa;
}

bool RigaModifica::modificabile(ValoreModifica v) const
{
    return giocato && presente(v);
}

ModificaGiornata::ModificaGiornata(LeagueDb &db)
    : m_db(db)
{
}

QString ModificaGiornata::nomeSquadra(qint32 idLega, qint32 idSquadra, const QString &nome) const
{
    if (idLega == 0)
        return nome.trimmed();
    // Fresh records: a team missing from the caches never shows the name of the row before.
    cCacheNomelega lega;
    lega.IDLega = idLega;
    LeggiCacheNomeLega(m_db, lega);
    cCacheFantasquadra squadra;
    squadra.IDLega = idLega;
    squadra.IDSquadra = idSquadra;
    LeggiCacheFantasquadra(m_db, squadra);
    return squadra.Nome.trimmed() + QStringLiteral(" {") + lega.Nome.trimmed() + u'}';
}

QString ModificaGiornata::Carica(qint32 idCompetizione, qint16 giornataDiA)
{
    m_righe.clear();
    QList<RigaIncontro> incontri;
    ListaIncontriModificaGiornata(m_db, incontri, giornataDiA);
    for (const RigaIncontro &m : incontri) {
        if (m.IDCompetizione != idCompetizione || m.IDTipo < 1 || m.IDTipo > 8)
            continue;
        RigaModifica r;
        r.idIncontro = m.ID;
        // Type 2 is a rest and 3 a Grand Prix; 1 and 4 to 8 are all edited as head-to-head
        // matches.
        r.tipo = m.IDTipo == 2 ? RigaModifica::Riposo
                 : m.IDTipo == 3 ? RigaModifica::GranPremio
                                 : RigaModifica::ScontroDiretto;
        const QString casa = nomeSquadra(m.IDLegaCasa, m.IDCasa, m.NomeCasa);
        switch (r.tipo) {
        case RigaModifica::ScontroDiretto:
            r.casa = casa + u' ';
            r.fuori = u' ' + nomeSquadra(m.IDLegaFuori, m.IDFuori, m.NomeFuori);
            break;
        case RigaModifica::GranPremio:
            r.casa = casa + u' ';
            r.fuori = QStringLiteral("[Granpremio]");
            break;
        case RigaModifica::Riposo:
            r.casa = m.IDLegaCasa == 0 ? m.NomeCasa : casa + u' ';
            r.fuori = QStringLiteral(" Riposa");
            break;
        }
        r.giocato = r.tipo != RigaModifica::Riposo && m.Giocato;
        if (r.tipo == RigaModifica::ScontroDiretto) {
            // The order must follow ValoreModifica, because the figures are later found with that
            // enum as index. An unplayed match shows zeros even if its record holds other values.
            r.valori = {QString::number(r.giocato ? m.GolCasa : 0), QString::number(r.giocato ? m.GolFuori : 0),
                        THIS_FILE::testoPunteggio(r.giocato ? m.ParzCasa : 0), THIS_FILE::testoPunteggio(r.giocato ? m.ParzFuori : 0),
                        THIS_FILE::testoPunteggio(r.giocato ? m.TotCasa : 0), THIS_FILE::testoPunteggio(r.giocato ? m.TotFuori : 0)};
        } else if (r.tipo == RigaModifica::GranPremio) {
            r.valori[TotCasa] = THIS_FILE::testoPunteggio(r.giocato ? m.TotCasa : 0);
        }
        m_righe.append(r);
    }
    // Row numbers passed to ImpostaGiocato refer to this sorted order. Equal names keep the order
    // of the list, because the sort is stable.
    std::stable_sort(m_righe.begin(), m_righe.end(), [](const RigaModifica &a, const RigaModifica &b) {
        return a.casa.compare(b.casa, Qt::CaseInsensitive) < 0;
    });
    cCompetizione competizione;
    competizione.ID = idCompetizione;
    LeggiCompetizione(m_db, competizione);
    return competizione.Nome.trimmed();
}

void ModificaGiornata::ImpostaGiocato(int i, bool giocato)
{
    RigaModifica &r = m_righe[i];
    if (r.tipo == RigaModifica::Riposo)
        return;
    r.giocato = giocato;
    // Typed figures are lost on ticking as well as on unticking. Goals restart as a plain "0",
    // scores in the score format, and figures the row lacks stay empty. The loop relies on the
    // enum running without gaps from GolCasa to TotFuori, goals first.
    for (int v = GolCasa; v <= TotFuori; ++v)
        if (r.presente(ValoreModifica(v)))
            r.valori[size_t(v)] = v <= GolFuori ? QStringLiteral("0") : THIS_FILE::testoPunteggio(0);
}

std::optional<QString> ModificaGiornata::Verifica() const
{
    // Stops at the first figure refused, in row order. Unplayed rows are passed over because
    // Conferma stores zeros for them whatever their text.
    for (const RigaModifica &r : m_righe) {
        if (!r.giocato)
            continue;
        const QString incontro = r.tipo == RigaModifica::GranPremio ? r.casa.trimmed()
                                                                     : r.casa.trimmed() + QStringLiteral(" - ")
                                                                           + r.fuori.trimmed();
        for (int v = GolCasa; v <= TotFuori; ++v) {
            if (!r.modificabile(ValoreModifica(v)))
                continue;
            const std::optional<double> x = THIS_FILE::numeroDecimale(r.valori[size_t(v)]);
            // Both texts go into one arg call, so a "%2" inside a typed figure or a name is not
            // taken for a placeholder.
            if (!x)
                return QStringLiteral("Incontro %1: \"%2\" non è un numero.").arg(incontro, r.valori[size_t(v)]);
            // The bound and the whole-number test make the quint8 casts in Conferma exact: 255
            // passes, 256 is refused, and so is 2.5, whose floor is 2.
            if (v <= GolFuori && (*x > 255 || *x != std::floor(*x)))
                return QStringLiteral("Incontro %1: i gol devono essere un numero intero da 0 a 255.").arg(incontro);
            if (*x > 999.999)
                return QStringLiteral("Incontro %1: i punteggi non possono superare 999,999.").arg(incontro);
        }
    }
    return std::nullopt;
}

bool ModificaGiornata::Conferma(bool rigenera, const std::function<void(int)> *progresso)
{
    if (Verifica())
        return false;
    LivelloComando livello(m_db);
    if (!livello.aperto())
        return false;
    const auto valore = [](const RigaModifica &r, ValoreModifica v) {
        return THIS_FILE::numeroDecimale(r.valori[size_t(v)]).value_or(0);
    };
    try {
        for (const RigaModifica &r : m_righe) {
            if (r.tipo == RigaModifica::Riposo)
                continue;
            // The stored record is read first so that what the rows do not carry, such as the team
            // and league ids used for the sheets below, is at hand.
            cIncontro m;
            m.ID = r.idIncontro;
            if (!LeggiIncontro(m_db, m))
                return false;
            m.Giocato = r.giocato;
            if (!r.giocato) {
                m.GolCasa = m.GolFuori = 0;
                m.ParzCasa = m.ParzFuori = m.TotCasa = m.TotFuori = 0;
            } else if (r.tipo == RigaModifica::GranPremio) {
                m.TotCasa = m.ParzCasa = valore(r, TotCasa);
            } else {
                m.GolCasa = quint8(valore(r, GolCasa));
                m.GolFuori = quint8(valore(r, GolFuori));
                m.ParzCasa = valore(r, ParzCasa);
                m.ParzFuori = valore(r, ParzFuori);
                m.TotCasa = valore(r, TotCasa);
                m.TotFuori = valore(r, TotFuori);
            }
            if (!AggiornaIncontro(m_db, m))
                return false;
            if (!m.Giocato)
                continue;
            // A computed match keeps its sheets; otherwise each team gets a placeholder.
            cTabellino casa = THIS_FILE::segnaposto(m.ID, m.IDCasa, m.IDLegaCasa);
            LeggiTabellino(m_db, casa);
            // The home sheet decides for both teams: a Lista with content marks a computed match,
            // and then neither sheet is touched.
            if (!casa.Lista.trimmed().isEmpty())
                continue;
            const bool granPremio = r.tipo == RigaModifica::GranPremio;
            // Started afresh, since the read may have filled the record with the figures of an
            // older sheet.
            casa = THIS_FILE::segnaposto(m.ID, m.IDCasa, m.IDLegaCasa);
            casa.Gol = granPremio ? 0 : m.GolCasa;
            casa.GolEsiste = !granPremio;
            casa.ParzialeSquadra = granPremio ? m.TotCasa : m.ParzCasa;
            casa.ParzialeSquadraEsiste = !granPremio;
            casa.TotaleSquadra = m.TotCasa;
            casa.TotaleSquadraEsiste = true;
            // A placeholder from an earlier save has an empty Lista too and comes back here, so
            // the old sheet goes before the new one is added.
            EliminaTabellino(m_db, casa);
            if (!AggiungiTabellino(m_db, casa))
                return false;
            if (granPremio)
                continue;
            cTabellino fuori = THIS_FILE::segnaposto(m.ID, m.IDFuori, m.IDLegaFuori);
            fuori.Gol = m.GolFuori;
            fuori.GolEsiste = true;
            fuori.ParzialeSquadra = m.ParzFuori;
            fuori.ParzialeSquadraEsiste = true;
            fuori.TotaleSquadra = m.TotFuori;
            fuori.TotaleSquadraEsiste = true;
            EliminaTabellino(m_db, fuori);
            if (!AggiungiTabellino(m_db, fuori))
                return false;
        }
        // Runs after all rows are written, so the fixtures are built from the new results, and
        // inside the same level, so a failure here undoes the results too.
        if (rigenera)
            GeneraIncontri(m_db, progresso);
    } catch (const dao::DaoError &errore) {
        m_db.GestisciErroreDB(errore, QStringLiteral("frmModGiornata"));
        return false;
    }
    // Every earlier return leaves the level unconfirmed, so the matches and sheets already written
    // in this call are not kept.
    return livello.Conferma();
}

} // namespace qvr
