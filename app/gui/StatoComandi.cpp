/*
 * Turns the state of the league and its competitions into enabled commands and filled combos on
 * the command bar. Enabling works in two steps: whole groups are switched on, then the commands
 * whose tables the open league lacks are switched off again with a reason. The matchday commands
 * go through two optional callbacks, with a plain enable or disable when no creating callback is
 * set.
 */
#include "app/gui/StatoComandi.h"

#include "app/CatalogoComandi.h"
#include "app/ComandiSenzaTabelle.h"
#include "app/gui/BarraComandi.h"
#include "common/settings/ImpostazioniInternet.h"
#include "db/core/LeagueDb.h"
#include "db/opening/upgrade/UpgradeAtLoad.h"
#include "db/records/cCompetizione.h"
#include "db/settings/CompetitionLists.h"

#include <QAction>
#include <QComboBox>

namespace qvr {

StatoComandi::StatoComandi(BarraComandi &barra, LeagueDb &lega, const ImpostazioniInternet &internet)
    : m_barra(barra)
    , m_lega(lega)
    , m_internet(internet)
{
}

void StatoComandi::comandiLega(bool abilitati)
{
    for (const QString &id : ComandiSoloLega())
        m_barra.impostaAbilitato(id, abilitati);
    // The first ten competition commands follow the league; the rest change only with the
    // competition, so the order of that list matters.
    for (const QString &id : ComandiCompetizione().mid(0, 10))
        m_barra.impostaAbilitato(id, abilitati);
}

void StatoComandi::DisabilitaComandiLega()
{
    comandiLega(false);
    // Reasons about missing tables belong to the league being left, so they go with it.
    for (const QString &id : ComandiConTabelleAggiunte())
        m_barra.impostaMotivo(id, QString());
    if (RimuoviComandiGiornate)
        RimuoviComandiGiornate();
    DisabilitaComandiCompetizione();
    if (CreaComandiGiornate) {
        CreaComandiGiornate();
    } else {
        for (const QString &id : ComandiProssimaGiornata())
            m_barra.impostaAbilitato(id, m_lega.legaAperta());
    }
}

void StatoComandi::AbilitaComandiLega()
{
    comandiLega(true);
    // Must follow comandiLega(true), which would otherwise enable these commands again.
    togliComandiSenzaTabelle();
    if (CreaComandiGiornate) {
        CreaComandiGiornate();
    } else {
        for (const QString &id : ComandiProssimaGiornata())
            m_barra.impostaAbilitato(id, m_lega.legaAperta());
    }
}

void StatoComandi::CaricaComboCompetizioni()
{
    QList<cCompetizione> competizioni;
    ListaCompetizioni(m_lega, competizioni);
    QComboBox *combo = m_barra.combo(QStringLiteral("id_Competizione1"));
    // Signals aren't blocked here, unlike in the league and forum combos, so listeners hear the
    // selection change.
    combo->clear();
    for (const cCompetizione &c : competizioni)
        combo->addItem(c.Nome.trimmed(), c.ID);
    if (combo->count() == 0) {
        DisabilitaComandiCompetizione();
    } else {
        combo->setCurrentIndex(0);
        AbilitaComandiCompetizione();
    }
}

void StatoComandi::AbilitaComandiCompetizione()
{
    for (const QString &id : ComandiCompetizione())
        m_barra.impostaAbilitato(id, true);
    togliComandiSenzaTabelle();
}

void StatoComandi::togliComandiSenzaTabelle()
{
    // Clearing every reason first keeps one from an earlier league off a command that now has its
    // tables.
    for (const QString &id : ComandiConTabelleAggiunte())
        m_barra.impostaMotivo(id, QString());
    for (const ComandoNonDisponibile &c : ComandiNonDisponibili(TabelleMancanti(m_lega))) {
        m_barra.impostaAbilitato(c.id, false);
        m_barra.impostaMotivo(c.id, c.motivo);
    }
}

void StatoComandi::DisabilitaComandiCompetizione()
{
    // The combo is emptied too, so no competition stays selected while its commands are off.
    m_barra.combo(QStringLiteral("id_Competizione1"))->clear();
    for (const QString &id : ComandiCompetizione())
        m_barra.impostaAbilitato(id, false);
}

void StatoComandi::CaricaComboLeghe()
{
    m_lega.CaricaElencoLeghe();
    QComboBox *combo = m_barra.combo(QStringLiteral("id_Leghe"));
    // Filling the combo must not look like the user choosing a league.
    const QSignalBlocker quieto(combo);
    combo->clear();
    const QList<InfoLega> &elenco = m_lega.ElencoLeghe();
    // Element 0 of the list is skipped. Each entry carries its position as data, which holds only
    // until the list is loaded anew. Name "Amici", season 3 and archive year 2001 read "Amici
    // [3:2001]".
    for (int posizione = 1; posizione < elenco.size(); ++posizione) {
        const InfoLega &l = elenco[posizione];
        combo->addItem(l.Nome + QStringLiteral(" [") + QString::number(l.Stagione) + QLatin1Char(':')
                           + QString::number(l.AnnoArchivio) + QLatin1Char(']'),
                       posizione);
    }
    // Qt selects the first item added to an empty combo; this takes that selection back.
    combo->setCurrentIndex(-1);
}

void StatoComandi::CaricaListaForum()
{
    QComboBox *combo = m_barra.combo(QStringLiteral("ID_ListaForum"));
    const QSignalBlocker quieto(combo);
    combo->clear();
    // The data -1 marks the entry for all forums; the others carry their forum's number.
    combo->addItem(QStringLiteral("- Tutti i Forum -"), -1);
    for (const VoceForum &forum : m_internet.ElencoForum())
        combo->addItem(forum.nome, forum.numero);
    combo->setCurrentIndex(0);
}

} // namespace qvr
