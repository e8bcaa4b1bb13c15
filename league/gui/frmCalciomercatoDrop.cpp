// The market page's drop box: a roster bought in one go from a text dropped on it (a mail
// message, a text file) or pasted from the clipboard with a right click.
#include "league/gui/frmCalciomercato.h"

#include "common/MouseInAttesa.h"
#include "db/core/LeagueDb.h"
#include "platform/codec/Cp1252.h"
#include "platform/ui/Ui.h"

#include <QClipboard>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QTableWidget>
#include <QTimer>
#include <QUrl>

namespace qvr {

namespace {
namespace THIS_FILE {

void evidenzia(QTableWidget *g, bool si)
{
    g->setStyleSheet(si ? QStringLiteral("QTableWidget#grdDrop { border: 2px solid rgb(0,0,255); }") : QString());
}

// The text a drop brings: the first file of a list of files, else the text; nullopt for
// any other content (a picture has no cell to go to here).
std::optional<QString> testoOfferto(const QMimeData *dati)
{
    if (dati->hasUrls()) {
        const QList<QUrl> file = dati->urls();
        if (!file.isEmpty() && file.first().isLocalFile()) {
            QFile f(file.first().toLocalFile());
            if (f.open(QIODevice::ReadOnly))
                return codec::fromUtf8OrCp1252(f.readAll());
            return QString();
        }
    }
    if (dati->hasText())
        return dati->text();
    return std::nullopt;
}

} // namespace THIS_FILE
} // namespace

QWidget *frmCalciomercato::casellaDrop()
{
    grdDrop = new QTableWidget(1, 1);
    grdDrop->setObjectName(QStringLiteral("grdDrop"));
    grdDrop->setToolTip(QStringLiteral("Trascina il messaggio di posta per l'importazione"));
    grdDrop->horizontalHeader()->hide();
    grdDrop->verticalHeader()->hide();
    grdDrop->horizontalHeader()->setStretchLastSection(true);
    grdDrop->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    grdDrop->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdDrop->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grdDrop->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grdDrop->setFixedSize(60, 26);
    grdDrop->setAcceptDrops(true);
    grdDrop->viewport()->setAcceptDrops(true);
    grdDrop->viewport()->installEventFilter(this);
    grdDrop->setEnabled(bool(m_servizi.rosaDaTesto));
    auto *contenitore = new QWidget;
    auto *l = new QHBoxLayout(contenitore);
    l->setContentsMargins(0, 0, 0, 0);
    // The label stays beside its box, both at the right end of the row.
    l->addStretch();
    auto *etichetta = new QLabel(QStringLiteral("DD:"));
    etichetta->setToolTip(grdDrop->toolTip());
    l->addWidget(etichetta);
    l->addWidget(grdDrop);
    return contenitore;
}

bool frmCalciomercato::eventFilter(QObject *o, QEvent *e)
{
    if (grdDrop == nullptr || o != grdDrop->viewport() || !grdDrop->isEnabled())
        return QDialog::eventFilter(o, e);
    switch (e->type()) {
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent *>(e)->button() == Qt::RightButton) {
            IncollaInDrop();
            return true;
        }
        break;
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto *d = static_cast<QDropEvent *>(e);
        THIS_FILE::evidenzia(grdDrop, true);
        d->setDropAction(Qt::CopyAction);
        d->accept();
        return true;
    }
    case QEvent::DragLeave:
        THIS_FILE::evidenzia(grdDrop, false);
        return true;
    case QEvent::Drop: {
        auto *d = static_cast<QDropEvent *>(e);
        const std::optional<QString> testo = THIS_FILE::testoOfferto(d->mimeData());
        if (testo) {
            d->setDropAction(Qt::CopyAction);
            d->accept();
            grdDrop->setItem(0, 0, new QTableWidgetItem(*testo));
            // The roster window is modal: it opens once the drop has returned to its source.
            QTimer::singleShot(0, this, [this, t = *testo] {
                AcquistaGiocatoriDaTesto(t);
                grdDrop->setItem(0, 0, new QTableWidgetItem);
            });
        } else {
            d->ignore();
        }
        THIS_FILE::evidenzia(grdDrop, false);
        return true;
    }
    default:
        break;
    }
    return QDialog::eventFilter(o, e);
}

void frmCalciomercato::IncollaInDrop()
{
    ui::Box box;
    box.text = QStringLiteral("Incollare il contenuto degli appunti?");
    box.buttons = ui::Buttons::YesNo;
    box.icon = ui::Icon::Question;
    if (m_db.ui().message(box) != ui::Answer::Yes)
        return;
    grdDrop->setCurrentCell(0, 0);
    const QMimeData *dati = QGuiApplication::clipboard()->mimeData();
    if (dati != nullptr && dati->hasText())
        AcquistaGiocatoriDaTesto(dati->text());
    else
        m_db.ui().exclamation(
            QStringLiteral("Impossibile importare dagli appunti. Gli appunti devono essere in formato testo."));
    THIS_FILE::evidenzia(grdDrop, false);
}

void frmCalciomercato::AcquistaGiocatoriDaTesto(const QString &testo)
{
    if (!m_servizi.rosaDaTesto)
        return;
    std::optional<RosaDaTesto> rosa;
    {
        MouseInAttesa lettura(m_db.ui());
        rosa = m_servizi.rosaDaTesto(testo);
    }
    if (!rosa)
        return;
    // The roster window put the normal pointer back when it closed: the purchases are a
    // command of their own.
    MouseInAttesa attesa(m_db.ui());
    const qint32 idSquadra = idSquadraCorrente();
    qvr::AcquistaGiocatoriDaTesto(m_db, m_regole, idSquadra, *rosa);
    if (rosa->resetta) {
        // Emptying the team reopened its transfer market: the phase shown follows.
        SelezionaSquadra();
    } else {
        AggiornaDopoOperazione(false, false);
    }
    modificato();
}

} // namespace qvr
