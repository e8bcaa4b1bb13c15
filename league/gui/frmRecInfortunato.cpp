/*
 * Shows the injured players of a roster in a table and lets the user pick one. The constructor
 * fills grdInf and m_id in the same loop, so a table row and the m_id entry with the same number
 * belong to the same registration, and scelto() uses that to turn the current row into an ID. OK
 * and a double-click on a cell accept the dialog, Annulla rejects it.
 */
#include "league/gui/frmRecInfortunato.h"
#include "league/gui/ColoriRuolo.h"
#include "league/gui/GuidaLega.h"

#include "common/gui/GenericDialog.h"
#include "common/gui/PulsantiRisposta.h"
#include "db/teams/Rosters.h"
#include "league/MarketRules.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qvr {

frmRecInfortunato::frmRecInfortunato(const QList<RigaRosa> &infortunati, const std::function<QString(qint32)> &sostituti,
                                     bool corsivo, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmRecInfortunato"));
    setWindowTitle(QStringLiteral("Recupera infortunato"));
    setModal(true);
    Label1 = named(new QLabel(QStringLiteral("Seleziona il giocare da reintegrare in rosa:")), "Label1");
    grdInf = named(new QTableWidget, "grdInf");
    grdInf->setColumnCount(7);
    grdInf->setHorizontalHeaderLabels({QStringLiteral("Cod"), QStringLiteral("Nome"), QStringLiteral("Squadra"),
                                       QStringLiteral("Con"), QStringLiteral("$Acq"), QStringLiteral("Gio.Inf"),
                                       QStringLiteral("Sostituito da")});
    grdInf->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdInf->setSelectionMode(QAbstractItemView::SingleSelection);
    grdInf->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Counting from 1 skips the unused element, so infortunati[3] lands in row 2; a list with no
    // further elements leaves the table empty.
    for (qsizetype i = 1; i < infortunati.size(); ++i) {
        const RigaRosa &r = infortunati[i];
        const int riga = grdInf->rowCount();
        grdInf->insertRow(riga);
        // A contract year above 100 is shown with 100 taken off: 103 reads 3, while 100 stays 100.
        // `sostituti` is called here once per row and not kept, so it needs to live only as long
        // as the constructor runs.
        const QStringList testi{QString::number(r.CodiceDudud),
                                r.NomeGiocatore,
                                r.NomeSquadra,
                                QString::number(r.AnnoDiContratto > 100 ? r.AnnoDiContratto - 100 : r.AnnoDiContratto),
                                QString::number(r.CostoAcq),
                                QString::number(r.InizioInfortunio),
                                sostituti(r.ID).trimmed()};
        for (int c = 0; c < testi.size(); ++c) {
            auto *cella = new QTableWidgetItem(testi[c]);
            // A role without a valid colour gets an empty brush, which leaves the text in the
            // default colour.
            cella->setForeground(ColoreRuoloQt(r.Ruolo).isValid() ? QBrush(ColoreRuoloQt(r.Ruolo)) : QBrush());
            if (corsivo) {
                QFont f = cella->font();
                f.setItalic(r.Extracom);
                cella->setFont(f);
            }
            grdInf->setItem(riga, c, cella);
        }
        grdInf->setVerticalHeaderItem(riga, new QTableWidgetItem(LetteraRuolo(r.Ruolo)));
        // Anything that sorts, inserts or removes rows later must do the same to m_id.
        m_id << r.ID;
    }
    grdInf->resizeColumnsToContents();
    grdInf->horizontalHeader()->setStretchLastSection(true);
    // Selecting the row also makes it current, so OK pressed straight away returns the first
    // player.
    if (grdInf->rowCount() > 0)
        grdInf->selectRow(0);
    std::tie(btnOk, btnAnnulla, btnHelp) = CreaPulsantiRisposta();
    connect(btnHelp, &QPushButton::clicked, this, [] { ApriGuidaLega(12900); });
    QHBoxLayout *pulsanti = RigaADestra({btnOk, btnAnnulla, btnHelp});
    auto *tutto = new QVBoxLayout(this);
    tutto->addWidget(Label1);
    tutto->addWidget(grdInf);
    tutto->addLayout(pulsanti);
    resize(620, 300);
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);
    connect(grdInf, &QTableWidget::cellDoubleClicked, this, &QDialog::accept);
}

qint32 frmRecInfortunato::scelto() const
{
    // With no current row Qt gives -1, which the range test turns into 0.
    const int riga = grdInf->currentRow();
    return riga >= 0 && riga < m_id.size() ? m_id[riga] : 0;
}

} // namespace qvr
