#include "exchange/gui/frmFix.h"

#include "common/gui/GenericDialog.h"
#include "common/gui/MuoviBarra.h"
#include "db/archive/ArchiveMaintenance.h"
#include "db/archive/ArchiveProgress.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace qvr {

namespace {
namespace THIS_FILE {

class BarraFix : public BarraAvanzamento
{
public:
    explicit BarraFix(QProgressBar &barra) : m_barra(barra) {}
    void setMinimum(int valore) override
    {
        BarraAvanzamento::setMinimum(valore);
        m_barra.setMinimum(valore);
    }
    void setMaximum(int valore) override
    {
        BarraAvanzamento::setMaximum(valore);
        m_barra.setMaximum(valore);
    }
    void setValue(int valore) override
    {
        BarraAvanzamento::setValue(valore);
        MuoviBarra(&m_barra, std::clamp(valore, m_barra.minimum(), m_barra.maximum()));
    }

private:
    QProgressBar &m_barra;
};

} // namespace THIS_FILE
} // namespace

frmFix::frmFix(LeagueDb &db, SmartDialogs &placement, ui::Ui &ui, QWidget *parent)
    : FinestraAvanzamento(QStringLiteral("frmFix"), placement, ui, parent)
    , m_db(db)
{
    setWindowTitle(QStringLiteral("Controllo Archivi"));
    Label1 = named(new QLabel(QStringLiteral("Quorvane 2000 sta controllando l'integrità degli archivi. Questa operazione "
                                             "verrà eseguita solo alla prima esecuzione dopo un aggiornamento."),
                              this),
                   "Label1");
    Label1->setWordWrap(true);
    Label1->setFixedWidth(380);
    prcFix = named(new QProgressBar(this), "prcFix");
    prcFix->setValue(0);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(prcFix);
    ripristinaPosizione();
}

void frmFix::lavoro()
{
    THIS_FILE::BarraFix barra(*prcFix);
    RiparaArchivio(m_db, barra);
}

} // namespace qvr
