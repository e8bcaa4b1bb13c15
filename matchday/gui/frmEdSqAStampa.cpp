// The archive editor's printout of the Serie A players at the shown matchday: printed with
// its optional preview, exported as HTML, Excel or tab-separated text, and sent by e-mail.
#include "common/MouseInAttesa.h"
#include "common/settings/CartellaDati.h"
#include "common/settings/Opzioni.h"
#include "db/archive/PlayerPrintout.h"
#include "db/core/LeagueDb.h"
#include "db/settings/LeagueSettingByIndex.h"
#include "matchday/archive/OutputArchivio.h"
#include "matchday/gui/frmEdSqA.h"
#include "output/PrintSequence.h"
#include "output/PrintSheet.h"
#include "output/gui/frmPreview.h"
#include "output/gui/StampaDaDialogo.h"
#include "output/gui/frmStampa.h"
#include "platform/dao/DaoError.h"
#include "platform/grid/gui/GridView.h"
#include "platform/grid/gui/QtPrintEngine.h"
#include "platform/ui/Ui.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>

namespace qvr {

namespace {
namespace THIS_FILE {

// The small pennant in the Italian colours of the sheet's first row.
QByteArray gagliardetto()
{
    QImage img(51, 46, QImage::Format_ARGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPolygonF forma({{4, 4}, {47, 4}, {47, 30}, {25.5, 43}, {4, 30}});
    // The three stripes below are plain rectangles reaching down to y 44; the clip cuts them to
    // the pennant, whose point lies at y 43. It is switched off again before the outline is drawn,
    // so that the line keeps its full width.
    p.setClipRegion(QRegion(forma.toPolygon()));
    p.fillRect(QRectF(4, 4, 14.3, 40), QColor(0, 146, 70));
    p.fillRect(QRectF(18.3, 4, 14.4, 40), Qt::white);
    p.fillRect(QRectF(32.7, 4, 14.3, 40), QColor(206, 43, 55));
    p.setClipping(false);
    p.setPen(QPen(Qt::darkGray, 1));
    p.drawPolygon(forma);
    p.end();
    // The image is encoded in memory, so the sheet receives PNG bytes and no temporary file is
    // needed.
    QByteArray byte;
    QBuffer buffer(&byte);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "PNG");
    return byte;
}

// The sheet's design: six columns, the titles, the pennant row and an empty row.
void preparaFoglio(grid::Grid &g)
{
    g.setMaxRows(2);
    g.setMaxCols(6);
    const char *titoli[] = {"", "Cod", "FMld", "Ruolo", "Squadra", "Nome"};
    const double larghezze[] = {0.1, 4.79, 6.29, 12.3, 14.4, 33.7};
    // Columns count from 1 and the arrays from 0: column 2 takes titoli[1], "Cod", and the width
    // 4.79. Row 0 holds the titles.
    for (int c = 1; c <= 6; ++c) {
        g.SetText(c, 0, QString::fromLatin1(titoli[c - 1]));
        g.setColWidth(c, larghezze[c - 1]);
    }
    output::writePictureCell(g, 2, 1, gagliardetto());
    g.setRowHeight(1, 67.52 * 0.75);
    // The clubs' and the players' names.
    output::markNameColumn(g, 5);
    output::markNameColumn(g, 6);
}


} // namespace THIS_FILE
} // namespace

void frmEdSqA::OutputArchivio(int operazione)
{
    MouseInAttesa attesa(m_ui);
    frmStampa &dialogo = finestraStampa();
    dialogo.txtTipo->setText(QStringLiteral("0"));
    if (operazione >= 1 && operazione <= 3) {
        const auto op = output::Operazione(operazione);
        // Operation 1 starts on entry 0. Without stored options operation 2 starts on entry 1 and
        // operation 3 on entry 4; with them destinazioneIniziale() chooses. Any other operation
        // number leaves the box as it was.
        dialogo.cmbSel->setCurrentIndex(
            operazione == 1 || !m_servizi.opzioni ? (operazione == 1 ? 0 : operazione == 2 ? 1 : 4)
                                                  : output::destinazioneIniziale(op, *m_servizi.opzioni));
    }
    // The three sort keys are preset at each call, so a choice made for an earlier printout does
    // not carry over.
    dialogo.cmbOrdA[0]->setCurrentIndex(2);
    dialogo.cmbOrdA[1]->setCurrentIndex(4);
    dialogo.cmbOrdA[2]->setCurrentIndex(3);
    dialogo.exec();
    // Going on needs a confirmed dialog and a selected matchday, because the query and the heading
    // below both use that matchday.
    if (dialogo.txtRetval->text() != QLatin1String("True") || cmbGior->currentIndex() < 0)
        return;
    const int destinazione = dialogo.cmbSel->currentIndex();
    QString anno, nomeArchivio, nomeLega;
    // The league's texts are read before the grid is touched: on a database error the error is
    // reported, fallito() runs and nothing is output.
    try {
        anno = GetParametroLega(m_db, ParametroLega::AnnoArchivio).toString().trimmed();
        nomeArchivio = GetParametroLega(m_db, ParametroLega::NomeArchivio).toString().trimmed();
        nomeLega = GetParametroLega(m_db, ParametroLega::Nome).toString().trimmed();
    } catch (const dao::DaoError &errore) {
        m_db.GestisciErroreDB(errore, QStringLiteral("frmEdSqA"));
        fallito();
        return;
    }
    const QString nomeFile = NomeFileOutputArchivio(anno, std::max(FormatoDestinazione(destinazione), 0));
    // repaint() draws the window at once; a mere update() would wait for the event loop, which
    // does not run during the work below.
    repaint();

    grid::Grid &foglio = grdPrint->grid();
    THIS_FILE::preparaFoglio(foglio);
    // Each key pairs the entry chosen in a box with its check box, stored as 0 or 1.
    OrdineStampa ordini[3];
    for (int i = 0; i < 3; ++i)
        ordini[i] = {qint16(dialogo.cmbOrdA[size_t(i)]->currentIndex()), qint16(dialogo.chkOrdA[size_t(i)]->isChecked())};
    try {
        StampaGiocatoriSquadraDiA(m_db, foglio, dialogo.optTutte->isChecked(), squadraScelta(), qint16(giornataScelta()),
                                  ordini[0], ordini[1], ordini[2]);
    } catch (const dao::DaoError &errore) {
        m_db.GestisciErroreDB(errore, QStringLiteral("frmEdSqA"));
        fallito();
        return;
    }
    const output::PaginaStampa pagina{IntestazioneArchivio(nomeArchivio, anno, cmbGior->currentText()),
                                      QStringLiteral(" - Archivio A"), true};
    if (destinazione == 0) {
        // An engine of the window's own is made only when printing is asked for and no service
        // supplies one. It stays in the member, so later printouts reuse it.
        if (!m_servizi.stampante && !m_stampantePropria)
            m_stampantePropria = std::make_unique<grid::QtPrintEngine>();
        output::StampaDaDialogo(foglio, dialogo, m_servizi.stampante ? *m_servizi.stampante : *m_stampantePropria, pagina,
                                [this](grid::Grid &s) { return finestraAnteprima().mostra(s); }, m_ui);
    } else {
        // On this route the page texts are given to the sheet itself before it is exported or
        // sent; when printing, they travel separately in pagina.
        output::IntestaFoglioEsportato(foglio, pagina);
        ServiziOutputArchivio servizi{m_ui, m_db.cartellaDati().percorso(), m_servizi.cartellaProgramma,
                                      m_servizi.opzioni ? m_servizi.opzioni->EsportazioniCartella : QString(),
                                      m_servizi.inviaPosta};
        EsportaInviaArchivio(foglio, destinazione, dialogo.chkOptimizeHTML->isChecked(), nomeFile,
                             OggettoPostaArchivio(nomeLega), servizi);
    }
}

} // namespace qvr
