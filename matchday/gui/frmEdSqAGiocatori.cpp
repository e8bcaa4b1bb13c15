// The archive editor's player list and details: filling the list for the chosen team and
// matchday, showing a player, saving his edited details, moving from player to player.
#include "common/MouseInAttesa.h"
#include "db/core/LeagueDb.h"
#include "db/archive/PlayerLists.h"
#include "db/archive/SerieAPlayers.h"
#include "matchday/archive/CampiRiga.h"
#include "matchday/archive/ModificheArchivio.h"
#include "matchday/gui/frmEdSqA.h"
#include "matchday/gui/frmListaNonTrovati.h"
#include "output/PrintSheet.h"
#include "platform/dao/DaoError.h"
#include "platform/grid/gui/GridView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace qvr {

namespace {
namespace THIS_FILE {

QString testoData(const QDateTime &data)
{
    if (!data.isValid() || data == dataZeroArchivio())
        return {};
    return data.date().toString(QStringLiteral("dd/MM/yyyy"));
}

qint64 numeroCampo(const QLineEdit *campo)
{
    QString cifre = campo->text();
    cifre.removeIf([](QChar c) { return !c.isDigit(); });
    return cifre.isEmpty() ? 0 : cifre.toLongLong();
}

} // namespace THIS_FILE
} // namespace

void frmEdSqA::campoModificato()
{
    if (!m_mostrando)
        m_modificato = true;
}

void frmEdSqA::CaricaGiocatoriSquadra(bool mantieniPosizione)
{
    MouseInAttesa attesa(m_ui);
    grid::Grid &g = grdSq->grid();
    g.setReDraw(false);
    g.setMaxRows(0);
    txtIDSq->setText(cmbSq->currentIndex() < 0 ? QStringLiteral("x") : QString::number(squadraScelta()));
    QList<cGiocatoreA> giocatori;
    bool letti = true;
    if (cmbSq->currentIndex() >= 0 && cmbGior->currentIndex() >= 0) {
        try {
            letti = ListaGiocatoriSquadraCompleta(m_db, giocatori, squadraScelta(), qint16(giornataScelta()));
        } catch (const dao::DaoError &errore) {
            m_db.GestisciErroreDB(errore, QStringLiteral("frmEdSqA"));
            letti = false;
        }
    }
    if (giocatori.isEmpty())
        giocatori.append(cGiocatoreA{});
    m_giocatori = giocatori;
    const int n = numeroGiocatori();
    g.setMaxRows(n);
    for (int k = 1; k <= n; ++k) {
        const cGiocatoreA &p = m_giocatori[k];
        g.SetText(1, k, int(p.ID));
        g.SetText(2, k, int(p.CodiceDudud));
        g.SetText(3, k, int(p.CostoDudud));
        g.SetText(4, k, p.Extracom ? QStringLiteral("X") : QStringLiteral(" "));
        g.SetText(5, k, p.Nome.trimmed());
        g.SetText(6, k, ParolaRuolo(p.Ruolo));
        g.setCol(2);
        g.setRow(k);
        g.setCol2(6);
        g.setRow2(k);
        g.setBlockMode(true);
        g.setForeColor(p.Ruolo >= 1 && p.Ruolo <= 4 ? output::roleColour(p.Ruolo) : grid::colour::Black);
        g.setBlockMode(false);
    }
    // The role words, "Centrocampista" the longest, are wider than the design's width.
    grdSq->widenColumnToFit(6, 1, n);
    allargaNomi();
    if (!m_ricerca)
        g.setReDraw(true);
    tabSq->update();

    const QList<QWidget *> dettagli{txtNome, cmbRuolo, txtCodice, txtFMld, chkExtra, txtLuogo, txtData, txtAltezza, txtPeso};
    if (n > 0) {
        if (!mantieniPosizione || m_posizione > n || m_posizione < 1)
            m_posizione = 1;
        for (QWidget *w : dettagli)
            w->setEnabled(true);
        for (QPushButton *b : {btnCerca, btnFoto, btnAgg, btnRim, btnTras})
            b->setEnabled(true);
        abilitaSpostamenti();
        MostraGiocatore();
    } else {
        m_posizione = 0;
        for (QPushButton *b : {btnPrec, btnSucc, btnFoto, btnRim, btnTras})
            b->setEnabled(false);
        btnCerca->setEnabled(true);
        btnAgg->setEnabled(true);
        svuotaDettagli();
        for (QWidget *w : dettagli)
            w->setEnabled(false);
    }
    CaricaAbbigliamento();
    if (!letti)
        fallito();
}

void frmEdSqA::svuotaDettagli()
{
    m_mostrando = true;
    txtID->setText(QStringLiteral("x"));
    txtNome->clear();
    txtLuogo->clear();
    txtData->clear();
    cmbRuolo->setCurrentIndex(0);
    txtCodice->setText(QStringLiteral("0"));
    txtFMld->setText(QStringLiteral("0"));
    txtAltezza->setText(QStringLiteral("0"));
    txtPeso->setText(QStringLiteral("0"));
    chkExtra->setChecked(false);
    txtFoto->clear();
    m_mostrando = false;
    m_modificato = false;
}

void frmEdSqA::abilitaSpostamenti()
{
    btnPrec->setEnabled(m_posizione > 1);
    btnSucc->setEnabled(m_posizione >= 1 && m_posizione < numeroGiocatori());
}

void frmEdSqA::MostraGiocatore()
{
    if (m_posizione < 1 || m_posizione > numeroGiocatori())
        return;
    const cGiocatoreA &p = m_giocatori[m_posizione];
    m_mostrando = true;
    txtNome->setText(p.Nome.trimmed());
    // A name longer than its field shows its start until the user moves in it.
    txtNome->setCursorPosition(0);
    txtID->setText(QString::number(p.ID));
    cmbRuolo->setCurrentIndex(p.Ruolo >= 1 && p.Ruolo <= 4 ? p.Ruolo - 1 : -1);
    txtCodice->setText(QString::number(p.CodiceDudud));
    txtFMld->setText(QString::number(p.CostoDudud));
    txtLuogo->setText(p.LuogoDiNascita);
    txtData->setText(THIS_FILE::testoData(p.DataDiNascita));
    txtAltezza->setText(QString::number(p.Altezza));
    txtPeso->setText(QString::number(p.Peso));
    chkExtra->setChecked(p.Extracom);
    // The photo comes after the code, which its loader reads.
    txtFoto->setText(p.Foto);
    if (p.Foto.trimmed().isEmpty())
        mostraFoto();
    m_mostrando = false;
    m_modificato = false;
    txtIDSq->setText(QString::number(squadraScelta()));
}

void frmEdSqA::SalvaDati()
{
    if (!m_modificato || txtID->text().trimmed() == QLatin1String("x") || m_chiusa)
        return;
    cGiocatoreA g;
    g.ID = txtID->text().trimmed().toInt();
    g.Nome = txtNome->text().trimmed().left(kLunghezzaTesto);
    g.Ruolo = quint8(cmbRuolo->currentIndex() < 0 ? 0 : cmbRuolo->currentIndex() + 1);
    g.CodiceDudud = qint32(THIS_FILE::numeroCampo(txtCodice));
    g.CostoDudud = quint8(THIS_FILE::numeroCampo(txtFMld));
    g.Extracom = chkExtra->isChecked();
    g.LuogoDiNascita = txtLuogo->text().trimmed().left(kLunghezzaTesto);
    g.DataDiNascita = DataDaTesto(txtData->text()).value_or(dataZeroArchivio());
    g.Altezza = qint16(THIS_FILE::numeroCampo(txtAltezza));
    g.Peso = qint16(THIS_FILE::numeroCampo(txtPeso));
    g.Foto = txtFoto->text().trimmed().left(kLunghezzaTesto);
    g.MarkTesserato = false;
    m_modificato = false;
    if (!AggiornaGiocatoreA(m_db, g)) {
        fallito();
        return;
    }
    CaricaGiocatoriSquadra(true);
}

void frmEdSqA::MoveToIndex(int p)
{
    SalvaDati();
    if (m_chiusa)
        return;
    m_posizione = p;
    MostraGiocatore();
    abilitaSpostamenti();
    tabSq->setCurrentIndex(0);
}

} // namespace qvr
