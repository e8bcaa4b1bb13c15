/*
 * Edits one custom field's text for one team in a plain text box. The constructor loads the stored
 * value and turns its line breaks into the editor's; OK turns them back and saves under the three
 * ids received. A save that fails closes the box as cancelled, so the caller gets false.
 */
#include "views/gui/frmCampoMemo.h"

#include "common/MouseInAttesa.h"
#include "db/core/LeagueDb.h"
#include "platform/dao/DaoError.h"
#include "views/team/CampiPersonali.h"

#include <QHBoxLayout>
#include <QTextEdit>
#include <QVBoxLayout>

namespace qvr {

namespace {
namespace THIS_FILE {
constexpr int kGuidaCampoMemo = 11100;
} // namespace THIS_FILE
} // namespace

frmCampoMemo::frmCampoMemo(const AmbienteDatiSquadra &ambiente, QWidget *parent, qint32 idCampo, qint32 idSquadra,
                           qint32 idValore)
    : GenericDialog(QStringLiteral("frmCampoMemo"), ambiente.posizioni, ambiente.lega.ui(), parent)
    , m_db(ambiente.lega)
    , m_idCampo(idCampo)
    , m_idSquadra(idSquadra)
    , m_idValore(idValore)
{
    setWindowTitle(QStringLiteral("Modifica campo testuale"));
    m_rtf = named(new QTextEdit(this), "rtf");
    m_rtf->setFixedSize(440, 220);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_rtf);
    layout->addLayout(rigaPulsanti(THIS_FILE::kGuidaCampoMemo));
    restorePlacement();

    QString testo = TestoValoreMemorizzato(m_db, m_idValore);
    // The editor breaks lines on LF alone.
    testo.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // The pair must be replaced before the lone CR: in the other order "a", CR, LF, "b" would
    // become two line breaks.
    testo.replace(u'\r', u'\n');
    m_rtf->setPlainText(testo);
}

bool frmCampoMemo::confermabile()
{
    // A line typed in the editor is stored as the CR LF pair.
    QString testo = m_rtf->toPlainText();
    testo.replace(u'\n', QStringLiteral("\r\n"));
    bool memorizzato = false;
    try {
        memorizzato = SalvaValoreTesto(m_db, m_idValore, m_idCampo, m_idSquadra, testo);
    } catch (const dao::DaoError &errore) {
        m_db.GestisciErroreDB(errore, QStringLiteral("frmCampoMemo"));
    }
    // The flag is false both when the save is refused and when it throws, so the two cases share
    // this exit.
    if (!memorizzato)
        annulla();
    return memorizzato;
}

bool ModificaTestoCampo(const AmbienteDatiSquadra &ambiente, QWidget *parent, qint32 idCampo, qint32 idSquadra,
                        qint32 idValore)
{
    // Both the environment's hook and the ids pass through to the dialog, whose confirmation
    // becomes the result.
    return Conferma<frmCampoMemo>(ambiente.lega.ui(), ambiente.mostra, ambiente, parent, idCampo, idSquadra, idValore);
}

} // namespace qvr
