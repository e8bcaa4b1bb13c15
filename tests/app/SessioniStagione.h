#pragma once
// The season league in the main window, as the tests of the views after a change drive it:
// opened, quit (File > Esci, its views saved) and started again as many times as a test asks;
// the modal windows a command opens answered step by step; and the texts a view shows.
#include "app/ContestoApplicazione.h"
#include "app/gui/frmQVR2000.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/support/TempDir.h"

#include <QObject>
#include <QRegularExpression>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>

namespace qvr {

class VistaFinestra;

namespace test {

class SessioniStagione
{
public:
    // The context of the league to drive, ContestoStagione's or ContestoDimostrativa's
    // (tests/app/ContestoStagione.h).
    using Contesto = std::function<std::unique_ptr<ContestoApplicazione>(TempDir &, ui::Ui &)>;

    SessioniStagione();
    explicit SessioniStagione(const Contesto &contesto);
    ~SessioniStagione();

    // The main window started on the season league (the first of the list), its saved views
    // restored.
    void apri();
    // File > Esci: the league closes, saving its views.
    void esci();

    // The one open view of a kind, or null.
    VistaFinestra *vista(const QString &tipo) const;
    // The names in the standings' name column, top to bottom, as the open standings show them.
    QStringList nomiInClassifica() const;
    QString fileLega() const;

    TempDir dir;
    ui::ScriptedUi ui;
    std::unique_ptr<ContestoApplicazione> contesto;
    std::unique_ptr<frmQVR2000> finestra;
};

// Every text a view shows in its grids (headings included) and lists, and its entry in the
// main window's list of windows.
QStringList TestiVista(const SessioniStagione &sessione, VistaFinestra *vista);

// Whether the view shows `nome` in any of those texts, leaving out of each the parts that
// `altro` matches: texts that hold the name without being it. The season's presidents are
// named after their teams ("Presidente Fantasquadra 01") and keep that name when a team
// takes another: a president's name is no team's.
bool MostraNome(const SessioniStagione &sessione, VistaFinestra *vista, const QString &nome,
                const QRegularExpression &altro = {});

// Runs each step on the modal window of its name once it is the active one, in order: a
// window's steps may open dialogs of their own, which the next steps answer.
class PassiModali : public QObject
{
public:
    using Passo = std::pair<QString, std::function<void(QWidget &)>>;
    explicit PassiModali(QList<Passo> passi);
    qsizetype fatti() const { return m_fatti; }

private:
    QList<Passo> m_passi;
    qsizetype m_fatti = 0;
    QTimer m_tempo;
};

} // namespace test
} // namespace qvr
