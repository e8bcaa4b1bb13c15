/*
 * Builds the three matchday menus from the plan read from the league: tools for matchdays 1 to the
 * last, then removal of those beyond it. The numeric value of a kind indexes the menus, the
 * pictures and the command names alike, so their orders must agree. The highest matchday created
 * is kept between rebuilds, because removal finds tools only by the ids computed up to it.
 */
#include "app/gui/VociGiornate.h"

#include "app/CatalogoComandi.h"
#include "app/gui/BarraComandi.h"
#include "db/core/LeagueDb.h"

#include <QAction>
#include <QMenu>

#include <array>

namespace qvr {

namespace {
namespace THIS_FILE {

constexpr std::array<TipoVoceGiornata, 3> kTipi = {TipoVoceGiornata::Formazioni, TipoVoceGiornata::Voti,
                                                   TipoVoceGiornata::Risultati};

// The next-matchday command whose picture marks the next matchday's entry of each kind, and
// the quick tool whose picture stands in when the command has none.
constexpr const char *kComandoProssima[] = {"ID_InserisciProssimaFormazione", "ID_InserisciProssimiVoti",
                                            "ID_CalcolaProssimiRisultati"};
constexpr const char *kAccessoRapido[] = {"ID_FormazioniFast", "ID_VotiFast", "ID_RisultatiFast"};

} // namespace THIS_FILE
} // namespace

VociGiornate::VociGiornate(BarraComandi &barra, LeagueDb &db, std::function<bool(TipoVoceGiornata)> disponibile)
    : m_barra(barra)
    , m_db(db)
    , m_disponibile(std::move(disponibile))
{
}

void VociGiornate::CreaComandiGiornate()
{
    // A name made only of blanks counts as no league. The highest matchday is kept too, so the
    // tools still listed can be removed later.
    if (m_db.NomeLegaCorrente().trimmed().isEmpty()) {
        for (const QString &id : ComandiProssimaGiornata())
            m_barra.impostaAbilitato(id, false);
        return;
    }
    const PianoGiornate piano = LeggiPianoGiornate(m_db);
    costruisci(piano);
    for (const QString &id : ComandiProssimaGiornata())
        m_barra.impostaAbilitato(id, piano.giornateConIncontri() > 0);
}

void VociGiornate::costruisci(const PianoGiornate &piano)
{
    std::array<QMenu *, 3> menu{};
    std::array<QIcon, 3> immagine;
    std::array<bool, 3> avvia{};
    for (TipoVoceGiornata tipo : THIS_FILE::kTipi) {
        const int k = int(tipo);
        menu[k] = m_barra.menu(MenuGiornate().at(k));
        // Clearing deletes the separators, which the menu owns, so they do not pile up from one
        // rebuild to the next.
        menu[k]->clear();
        if (const QAction *comando = m_barra.strumento(QString::fromLatin1(THIS_FILE::kComandoProssima[k])))
            immagine[k] = comando->icon();
        if (immagine[k].isNull())
            if (const QAction *rapido = m_barra.strumento(QString::fromLatin1(THIS_FILE::kAccessoRapido[k])))
                immagine[k] = rapido->icon();
        // Without the function every kind counts as able to start.
        avvia[k] = !m_disponibile || m_disponibile(tipo);
    }

    const QString didascalia = QStringLiteral("Giornata ");
    for (int n = 1; n <= piano.ultima; ++n) {
        const bool conIncontri = piano.haIncontri(n);
        const QString testo = didascalia + QString::number(n);
        for (TipoVoceGiornata tipo : THIS_FILE::kTipi) {
            const int k = int(tipo);
            QAction *voce = m_barra.creaStrumento(IdStrumentoGiornata(tipo, n), testo, qint16(n));
            // Line-ups and results need fantasy matches on the matchday; grades do not.
            const bool abilitata = avvia[k] && (tipo == TipoVoceGiornata::Voti || conIncontri);
            // On a matchday without fantasy matches the grades entry can stay enabled while the
            // other two are disabled.
            if (!abilitata)
                m_barra.impostaAbilitato(voce->objectName(), false);
            if (piano.separatorePrima(n))
                menu[k]->addSeparator();
            if (n == piano.prossima)
                voce->setIcon(immagine[k]);
            menu[k]->addAction(voce);
            if (piano.separatoreDopo(n))
                menu[k]->addSeparator();
        }
    }
    // Tools of matchdays the archive no longer holds would be reachable by id alone.
    rimuoviDa(piano.ultima + 1);
    // Set only after the removal, which needs the old value as its upper limit: going from 38
    // matchdays to 30 removes 31 to 38.
    m_massimaCreata = piano.ultima;
}

// Does nothing when the plan has grown: from 30 to 38 the loop would start at 39 with a limit of
// 30.
void VociGiornate::rimuoviDa(int prima)
{
    for (int n = prima; n <= m_massimaCreata; ++n)
        for (TipoVoceGiornata tipo : THIS_FILE::kTipi)
            m_barra.rimuoviStrumento(IdStrumentoGiornata(tipo, n));
}

void VociGiornate::RimuoviComandiGiornate()
{
    rimuoviDa(1);
    m_massimaCreata = 0;
}

} // namespace qvr
