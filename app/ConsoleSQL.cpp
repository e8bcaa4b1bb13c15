/*
 * Asks for a database and a statement, runs the statement in a transaction and reports the number
 * of rows changed. Leaving either question unanswered ends it before the transaction begins.
 */
#include "app/ConsoleSQL.h"

#include "db/core/LeagueDb.h"
#include "platform/ui/Ui.h"

#include <exception>

namespace qvr {

void ConsoleSQL(LeagueDb &lega, ui::Ui &ui)
{
    const QString titolo = QStringLiteral("Query Exec");
    ui::Box scelta;
    scelta.text = QStringLiteral("Premere Si per agire sul db di A, No su quello di lega, Annulla per annullare.");
    scelta.title = titolo;
    scelta.buttons = ui::Buttons::YesNoCancel;
    scelta.icon = ui::Icon::Information;
    const ui::Answer risposta = ui.message(scelta);
    if (risposta != ui::Answer::Yes && risposta != ui::Answer::No)
        return;
    // Yes gives false and selects the archive, No gives true and selects the league; the same flag
    // later picks the handle.
    const bool suLega = risposta == ui::Answer::No;

    const std::optional<QString> sql = ui.input(QStringLiteral("Inserire la query SQL."), titolo, QString());
    if (!sql || sql->trimmed().isEmpty())
        return;
    // An open league is required even when the archive was chosen.
    if (!lega.legaAperta()) {
        ui.exclamation(QStringLiteral("Nessuna lega aperta."), titolo);
        return;
    }

    // The statement runs as typed, blanks included.
    lega.IniziaTransazione();
    try {
        lega.EseguiSQL(*sql, suLega);
        // The row count must come from the handle that ran the statement. An exception from here
        // or from the commit also leads to the rollback.
        dao::Database &db = suLega ? lega.leagueHandle() : lega.archiveHandle();
        const int righe = db.RecordsAffected();
        lega.ConfermaTransazione();
        ui.information(QStringLiteral("Righe modificate: ") + QString::number(righe), titolo);
    } catch (const std::exception &e) {
        lega.AnnullaTransazione();
        ui.critical(QString::fromUtf8(e.what()), titolo);
    }
}

} // namespace qvr
