/*
 * Runs the main window through repeated sessions over a single application context. The
 * constructor builds that context and it outlives the windows, so what one session saves is there
 * for the next. A test calls apri() before anything that reads the window, then esci() and apri()
 * again for a restart. The remaining functions gather the texts of a view and answer modal dialogs
 * from a timer while a command is still running.
 */
#include "tests/app/SessioniStagione.h"

#include "app/gui/WindowManager.h"
#include "common/gui/VistaFinestra.h"
#include "platform/grid/Grid.h"
#include "platform/grid/gui/GridView.h"
#include "tests/app/ContestoStagione.h"
#include "tests/support/Season.h"
#include "views/gui/frmClassifica.h"

#include <QApplication>
#include <QComboBox>

#include <gtest/gtest.h>

namespace qvr::test {

SessioniStagione::SessioniStagione()
    : SessioniStagione(ContestoStagione)
{
}

SessioniStagione::SessioniStagione(const Contesto &crea)
{
    contesto = crea(dir, ui);
    contesto->opzioni.RecuperaStatoFinestre = true;
}

SessioniStagione::~SessioniStagione()
{
    // The window was built on a reference to the context, so it goes first. The league is still
    // open here when a test ends without esci().
    finestra.reset();
    if (contesto->lega.legaAperta())
        contesto->lega.ChiudiLegaCorrente();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void SessioniStagione::apri()
{
    finestra = std::make_unique<frmQVR2000>(*contesto);
    finestra->show();
    finestra->selezionaLega(0);
    // A failed ASSERT leaves this method, not the test that called it.
    ASSERT_TRUE(contesto->lega.legaAperta());
    QApplication::processEvents();
}

void SessioniStagione::esci()
{
    ASSERT_TRUE(finestra->EseguiComando(QStringLiteral("id_FileEsci")));
    finestra.reset();
    // No event loop runs between two sessions, so objects released with deleteLater() are
    // destroyed here, before the next window is built.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(contesto->lega.legaAperta());
}

VistaFinestra *SessioniStagione::vista(const QString &tipo) const
{
    // Two open views of the same kind give null, just as none does.
    const QList<VistaFinestra *> aperte = finestra->finestre().finestre(tipo);
    return aperte.size() == 1 ? aperte.first() : nullptr;
}

QStringList SessioniStagione::nomiInClassifica() const
{
    auto *classifica = qobject_cast<frmClassifica *>(vista(tipo_vista::Classifica));
    // The count stands in for the names, so a failed comparison reads for example "0 standings
    // open".
    if (!classifica)
        return {QStringLiteral("%1 standings open").arg(finestra->finestre().finestre(tipo_vista::Classifica).size())};
    grid::Grid &g = classifica->grid();
    QStringList nomi;
    // Row 0 holds the heading, so the names start at row 1; GetText takes the column before the
    // row.
    for (int riga = 1; riga <= g.MaxRows(); ++riga)
        nomi << g.GetText(1, riga);
    return nomi;
}

QString SessioniStagione::fileLega() const
{
    return contesto->cartellaDati.percorso() + QStringLiteral("/DATA/") + Season::lega().fileLega();
}

QStringList TestiVista(const SessioniStagione &sessione, VistaFinestra *vista)
{
    QStringList testi;
    if (!vista)
        return testi;
    for (grid::GridView *griglia : vista->findChildren<grid::GridView *>()) {
        const grid::Grid &g = griglia->grid();
        for (int r = 0; r <= g.MaxRows(); ++r)
            for (int c = 0; c <= g.MaxCols(); ++c)
                if (const QString t = g.GetText(c, r).trimmed(); !t.isEmpty())
                    testi << t;
    }
    // Every entry of a list counts, not just the selected one.
    for (QComboBox *combo : vista->findChildren<QComboBox *>())
        for (int i = 0; i < combo->count(); ++i)
            testi << combo->itemText(i).trimmed();
    if (const QComboBox *elenco = sessione.finestra->finestre().superficie().elenco)
        if (const int voce = elenco->findData(vista->numero()); voce >= 0)
            testi << elenco->itemText(voce).trimmed();
    return testi;
}

bool MostraNome(const SessioniStagione &sessione, VistaFinestra *vista, const QString &nome,
                const QRegularExpression &altro)
{
    for (QString t : TestiVista(sessione, vista)) {
        if (!altro.pattern().isEmpty())
            t.remove(altro);
        // With nome "Fantasquadra 01", the text "Presidente Fantasquadra 01" contains it but is
        // passed over. The comparison is exact and comes after the removal, so a longer text
        // holding both still counts.
        if (t.contains(nome) && t != QStringLiteral("Presidente ") + nome)
            return true;
    }
    return false;
}

PassiModali::PassiModali(QList<Passo> passi)
    : m_passi(std::move(passi))
{
    // A tick does nothing until the active modal window bears the name the next step expects.
    // m_fatti advances when a step is queued, before it runs, so fatti() counts steps started
    // rather than finished. The window is the context of the queued call: if it is destroyed
    // first, the step is dropped though already counted.
    connect(&m_tempo, &QTimer::timeout, this, [this] {
        QWidget *modale = QApplication::activeModalWidget();
        if (m_fatti >= m_passi.size() || !modale || modale->objectName() != m_passi[m_fatti].first)
            return;
        // A step may open a dialog and wait in it: it runs apart from this timer, which goes
        // on and answers the dialog with the next step.
        QTimer::singleShot(0, modale, [modale, passo = m_passi[m_fatti++].second] { passo(*modale); });
    });
    m_tempo.start(20);
}

} // namespace qvr::test
