// The line-up window's messages and texts: sending the selected line-up, receiving the
// mailbox's line-up messages, and the texts pasted or dropped on the drop area.
#include "common/MouseInAttesa.h"
#include "common/RuntimeError.h"
#include "common/WorkFolders.h"
#include "common/settings/CartellaDati.h"
#include "db/core/LeagueDb.h"
#include "db/records/cFantasquadra.h"
#include "db/teams/FantasyTeams.h"
#include "matchday/gui/AreaRilascio.h"
#include "matchday/gui/frmFormazioni.h"
#include "matchday/lineups/LineupMessage.h"
#include "matchday/lineups/LineupText.h"
#include "messaging/Posta.h"
#include "platform/dao/DaoError.h"
#include "platform/shell/Shell.h"
#include "platform/codec/Cp1252.h"
#include "platform/ui/Ui.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QRegularExpression>
#include <QTableWidget>
#include <QUrl>

namespace qvr {

namespace {
namespace THIS_FILE {

// Captions for the outcomes below: the offer of a text file after a clipboard copy, the two
// refusals of a decoded message, and a failed write, whose %1 takes the full file path.
const QString kAppunti = QStringLiteral("Il messaggio è stato copiato negli appunti. Desideri anche creare un file di testo?");
const QString kNonLega = QStringLiteral("Il messaggio che è stato trascinato non contiene una formazione di questa Lega.");
const QString kNonGiornata =
    QStringLiteral("Il messaggio che è stato trascinato non contiene una formazione di questa Giornata di A.");
const QString kFileNonScritto = QStringLiteral("Impossibile scrivere il file \"%1\".");

// The address of a "Da:" line: what stands between "<" and ">", or the whole value.
QString indirizzo(const QString &mittente)
{
    // With "Nome <ABC>" a is 5 and b is 9, so the three characters between them come back as
    // "abc". Without a "<" the whole value is used. Lower case matters because RiceviPosta
    // compares the result with addresses it has lowered too.
    const qsizetype a = mittente.indexOf(QLatin1Char('<'));
    const qsizetype b = mittente.indexOf(QLatin1Char('>'), a + 1);
    return (a >= 0 && b > a ? mittente.mid(a + 1, b - a - 1) : mittente).trimmed().toLower();
}

} // namespace THIS_FILE
} // namespace

// Sends the selected entry's line-up by mail or, with ctrl, through the clipboard. It does nothing
// without a selected entry or for an entry whose idLega is not 0.
void frmFormazioni::InviaMessaggio(bool ctrl)
{
    const VoceFormazioni *v = m_modello->voce();
    if (!v || v->idLega != 0)
        return;
    MessaggioFormazione messaggio;
    try {
        // Declared inside the try block, so the hourglass is gone before the question about the
        // text file appears.
        MouseInAttesa attesa(m_ui);
        messaggio = ScriviMessaggioFormazione(*m_modello, QDateTime::currentDateTime());
    } catch (const dao::DaoError &errore) {
        m_db.GestisciErroreDB(errore, QStringLiteral("frmFormazioni"));
        return;
    }
    if (!ctrl) {
        // Without a mail composer the plain command ends here and shows nothing.
        if (m_posta)
            m_posta->InviaMessaggio(messaggio.oggetto, messaggio.testo, true);
        return;
    }
    const QString appunti = FormaAppuntiMessaggio(messaggio);
    // The clipboard is filled before the question, so answering No still leaves the message ready
    // to paste.
    QApplication::clipboard()->setText(appunti);
    ui::Box domanda{THIS_FILE::kAppunti, ui::appTitle(), ui::Buttons::YesNo, ui::Icon::Question, 2};
    if (m_ui.message(domanda) != ui::Answer::Yes)
        return;
    const QString percorso = SalvaFileMessaggio(m_db.cartellaDati().percorso(), appunti);
    // An empty path is the sign that the file could not be written; only a written file goes on to
    // be opened.
    if (percorso.isEmpty()) {
        m_ui.exclamation(THIS_FILE::kFileNonScritto.arg(m_db.cartellaDati().percorso() + kFileMessaggioFormazione));
        return;
    }
    shell::openWithDesktop(percorso);
}

// Acts on a decoder result: 0 or more is an index into voci(), -3 and -1 are refusals with a text
// of their own. Another value outside the list, such as -2, changes nothing and shows nothing.
// conAvvisi is false for the mailbox, where the refusals stay silent.
void frmFormazioni::applicaDecodifica(qint16 esito, bool conAvvisi)
{
    if (esito == -3 || esito == -1) {
        if (conAvvisi)
            m_ui.information(esito == -3 ? THIS_FILE::kNonLega : THIS_FILE::kNonGiornata);
        return;
    }
    if (esito >= 0 && esito < m_modello->voci().size()) {
        // The entry is selected first, because the limits call takes no argument that names one.
        m_modello->SelezionaVoce(esito);
        m_modello->AvvisaLimitiSuperati();
    }
}

// Common end of paste and drop. A text in the message format is decoded, and its result picks the
// entry to show; other text goes to the recogniser, which can put its choices to the user through
// m_riconoscimento.
void frmFormazioni::leggiTesto(const QString &testo)
{
    if (!m_modello->voce())
        return;
    if (ContieneMessaggioFormazione(testo))
        applicaDecodifica(DecodificaMessaggioFormazione(*m_modello, testo), true);
    else
        RiconosciFormazioneDaTesto(*m_modello, *m_riconoscimento, testo);
}

void frmFormazioni::Incolla()
{
    if (!m_ui.askYesNo(QStringLiteral("Incollare il contenuto degli appunti?")))
        return;
    const QMimeData *dati = QApplication::clipboard()->mimeData();
    // The clipboard may hold no data at all or data without text, such as an image; both end in
    // the same warning.
    if (!dati || !dati->hasText()) {
        m_ui.exclamation(
            QStringLiteral("Impossibile importare dagli appunti. Gli appunti devono essere in formato testo."));
        return;
    }
    MouseInAttesa attesa(m_ui);
    leggiTesto(TestoIncollato(dati->text()));
    // The cell may have no item yet, so it is emptied only when one exists.
    if (QTableWidgetItem *c = grdDrop->item(0, 0))
        c->setText(QString());
}

void frmFormazioni::Rilascia(const QMimeData &dati)
{
    QString testo;
    // Files are tested before text, because a dropped file can carry its path as text as well.
    // Only the first file is read; one that is not local or cannot be opened is ignored without a
    // message.
    if (dati.hasUrls()) {
        const QList<QUrl> file = dati.urls();
        if (file.isEmpty() || !file.first().isLocalFile())
            return;
        QFile f(file.first().toLocalFile());
        if (!f.open(QIODevice::ReadOnly))
            return;
        testo = codec::fromUtf8OrCp1252(f.readAll());
        // Shows at most the first 200 characters while the text is being read. The table takes
        // ownership of the new item and deletes the one it replaces, here and in the clearing at
        // the end.
        grdDrop->setItem(0, 0, new QTableWidgetItem(testo.left(200)));
    } else if (dati.hasText()) {
        testo = dati.text();
    } else {
        return;
    }
    MouseInAttesa attesa(m_ui);
    leggiTesto(testo);
    grdDrop->setItem(0, 0, new QTableWidgetItem(QString()));
}

// Fetches the messages into the ExpTemp folder as files, then decodes them one by one into the
// model.
void frmFormazioni::RiceviPosta()
{
    if (!m_posta)
        return;
    // "ExpTemp" is appended to this path directly further down, so it has to end with a separator.
    const QString dati = m_db.cartellaDati().percorso();
    MouseInAttesa attesa(m_ui);
    try {
        PreparaExpTemp(dati);
    } catch (const RuntimeError &e) {
        // Outside the report: the temporary folder of the data folder alone, no league.
        m_ui.exclamation(QStringLiteral("Non è stato possibile preparare la cartella %1, in cui arrivano i messaggi: "
                                        "la posta non è stata letta.\r\n[Errore N.%2: %3]")
                             .arg(QDir::toNativeSeparators(QDir(dati).filePath(QStringLiteral("ExpTemp"))))
                             .arg(e.number())
                             .arg(e.description()));
        return;
    }
    ui::Box domanda{QStringLiteral("Vuoi cercare le formazioni in tutti i messaggi e non solo in quelli "
                                   "contrassegnati come \"non letti\"? \n(La ricerca in tutti i messaggi è "
                                   "notevolmente più lunga)"),
                    ui::appTitle(), ui::Buttons::YesNoCancel, ui::Icon::Question, 2};
    const ui::Answer risposta = m_ui.message(domanda);
    // Cancel skips fetching and reading but still reaches the removal of the temporary folder at
    // the end.
    if (risposta != ui::Answer::Cancel) {
        const QString cartella = dati + QStringLiteral("ExpTemp");
        // The last argument limits the search to unread messages, so it is true for the answer No.
        m_posta->RiceviFormazioniEmail(m_modello->giornataDiA(), cartella, risposta == ui::Answer::No);
        // Dates kept from an earlier reading are reset before the first file is decoded, so they
        // do not carry over into this one.
        for (QDateTime &d : m_modello->DataUltimoMessaggio)
            d = QDateTime(QDate(1900, 1, 1), QTime(0, 0));
        const QStringList nomi =
            QDir(cartella).entryList({QStringLiteral("FRM*.TXT")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
        qint16 ultimo = 0;
        // Files are taken in name order, and each readable one overwrites ultimo. Results 4 and
        // then 7 leave entry 7 to be shown.
        for (const QString &nome : nomi) {
            QFile f(cartella + QLatin1Char('/') + nome);
            if (!f.open(QIODevice::ReadOnly))
                continue;
            // The sender is what follows the first colon of the first line, so that line must end
            // with CR LF to be told apart from the rest.
            const QString testo = codec::fromUtf8OrCp1252(f.readAll());
            // "Da: <sender>" on the first line: a message is taken only from an address of the
            // team it names.
            const QString mittente = THIS_FILE::indirizzo(testo.section(QStringLiteral("\r\n"), 0, 0).section(u':', 1));
            // The decoder calls back with the entry the message names; the answer decides whether
            // that line-up is taken.
            ultimo = DecodificaMessaggioFormazione(*m_modello, testo, [&](const VoceFormazioni &voce) {
                cFantasquadra squadra;
                squadra.ID = voce.idSquadra;
                LeggiFantasquadra(m_db, squadra);
                // One field may hold several addresses: "a; b,c" gives a, b and c, and empty
                // pieces are dropped.
                const QStringList indirizzi =
                    squadra.Email.toLower().split(QRegularExpression(QStringLiteral("[;,\\s]+")), Qt::SkipEmptyParts);
                if (!mittente.isEmpty() && indirizzi.contains(mittente))
                    return true;
                m_ui.exclamation(QStringLiteral("Il messaggio di %1 per la squadra %2 non è stato importato: il "
                                                "mittente non è tra gli indirizzi di posta della squadra.")
                                     .arg(mittente.isEmpty() ? QStringLiteral("(mittente sconosciuto)") : mittente,
                                          voce.testo.trimmed()));
                return false;
            });
        }
        if (ultimo >= 0)
            applicaDecodifica(ultimo, false);
    }
    RimuoviExpTemp(dati);
}

// Feeds one key to the quick insertion. True means the key has been dealt with; false is returned
// for keys it has no use for and while the typed text is still ambiguous.
bool frmFormazioni::tastoVeloce(QKeyEvent *evento)
{
    QChar tasto;
    // Backspace and Enter are recognised by key code, because their text is a control character
    // that fails the isPrint test.
    if (evento->key() == Qt::Key_Backspace)
        tasto = QLatin1Char('\b');
    else if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter)
        tasto = QLatin1Char('\r');
    else if (!evento->text().isEmpty() && evento->text().at(0).isPrint())
        tasto = evento->text().at(0);
    else
        return false;
    QString nome;
    qint32 id = 0;
    switch (m_veloce.tasto(*m_modello, tasto, nome, id)) {
    case InserimentoVeloce::Esito::Ambiguo:
        return false;
    case InserimentoVeloce::Esito::Inserito:
        txtFast->setText(nome);
        txtFast->selectAll();
        // The roster cursor follows the inserted player: the id is looked up in the code column's
        // user data, and rows without an item there are passed over.
        for (int r = 0; r < grdRosa->rowCount(); ++r)
            if (grdRosa->item(r, ColCodice) && grdRosa->item(r, ColCodice)->data(Qt::UserRole).toInt() == id)
                grdRosa->setCurrentCell(r, ColNome);
        QApplication::beep();
        QApplication::beep();
        return true;
    case InserimentoVeloce::Esito::NonTrovato:
        QApplication::beep();
        txtFast->clear();
        QApplication::beep();
        return true;
    }
    return false;
}

} // namespace qvr
