/*
 * Keeps a log, in order of arrival, of what reaches the view through its hidden fields and its two
 * refresh overrides, so a test can compare the log with what it expects. The two radio buttons
 * refill the same combo with fixed entries.
 */
#pragma once
// A view window for the tests of the window manager: it has the controls the manager reads
// of every kind, and it counts the loads its hidden fields start.
#include "common/gui/ImageCombo.h"
#include "common/gui/VistaFinestra.h"
#include "platform/grid/gui/GridView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QStringList>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qvr::test {

class VistaDiProva : public VistaFinestra
{
public:
    VistaDiProva(const QString &tipo, const QString &form, QWidget *parent = nullptr)
        : VistaFinestra(tipo, form, parent)
    {
        auto *layout = new QVBoxLayout(this);
        cmbI = new ImageCombo(this);
        cmbI->setObjectName(QStringLiteral("cmbI"));
        optA = new QRadioButton(QStringLiteral("&A"), this);
        optA->setObjectName(QStringLiteral("optA"));
        optL = new QRadioButton(QStringLiteral("&Lega"), this);
        optL->setObjectName(QStringLiteral("optL"));
        schede = new QTabWidget(this);
        schede->setObjectName(QStringLiteral("SSActiveTabs1"));
        for (const char *t : {"Sc&heda", "&Statistiche", "&Grafico"})
            schede->addTab(new QWidget(schede), QString::fromUtf8(t));
        grdDati = new grid::GridView(this);
        grdDati->setObjectName(QStringLiteral("grdDati"));
        cmbQuery = new QComboBox(this);
        cmbQuery->setObjectName(QStringLiteral("cmbQuery"));
        // The combo gets no items here; being editable, it can still hold a text that matches
        // none.
        cmbQuery->setEditable(true);
        for (QWidget *w : std::initializer_list<QWidget *>{cmbI, optA, optL, schede, grdDati, cmbQuery})
            layout->addWidget(w);

        // The signal comes only when the text differs, so writing "5" twice logs a single
        // "start:5". A change made while events are blocked is lost, not logged later.
        connect(txtStart(), &QLineEdit::textChanged, this, [this](const QString &t) {
            if (!eventiBloccati())
                eventi << QStringLiteral("start:") + t;
        });
        connect(txtReStart(), &QLineEdit::textChanged, this, [this] {
            if (!eventiBloccati())
                eventi << QStringLiteral("restart");
        });
        connect(txtID(), &QLineEdit::textChanged, this, [this](const QString &t) {
            if (t != QLatin1String("-1") && !eventiBloccati())
                eventi << QStringLiteral("id:") + t;
        });
        // The field txtSingolo is read only at the moment the button goes on, so it has to be set
        // first. The signal also comes when the button goes off, and without the early return that
        // would refill the list too.
        connect(optA, &QRadioButton::toggled, this, [this](bool on) {
            if (!on)
                return;
            cmbI->clear();
            // Team headings with their players, or the one player of txtSingolo.
            cmbI->aggiungiVoce(QStringLiteral("Inter"), QStringLiteral("S1"), {}, 0);
            // Empty gives both players, "10" only Rossi, "11" only Bianchi; another text leaves
            // the heading alone.
            if (txtSingolo()->text().isEmpty() || txtSingolo()->text() == QLatin1String("10"))
                cmbI->aggiungiVoce(QStringLiteral("Rossi"), QStringLiteral("P10"), {}, 2);
            if (txtSingolo()->text().isEmpty() || txtSingolo()->text() == QLatin1String("11"))
                cmbI->aggiungiVoce(QStringLiteral("Bianchi"), QStringLiteral("D11"), {}, 2);
        });
        connect(optL, &QRadioButton::toggled, this, [this](bool on) {
            if (!on)
                return;
            cmbI->clear();
            cmbI->aggiungiVoce(QStringLiteral("Aquile"), QStringLiteral("L1"));
            cmbI->aggiungiVoce(QStringLiteral("Briganti"), QStringLiteral("L2"));
        });
    }

    // Unlike the field handlers, the two overrides log even while events are blocked, and they
    // reload nothing.
    void AggiornaDati() override { eventi << QStringLiteral("AggiornaDati"); }
    void ReloadDati() override { eventi << QStringLiteral("ReloadDati"); }

    // Nothing in this class empties the log, so entries pile up over the view's life.
    QStringList eventi;
    // The pointers below are children of the view, which deletes them with itself.
    ImageCombo *cmbI;
    QRadioButton *optA;
    QRadioButton *optL;
    QTabWidget *schede;
    grid::GridView *grdDati;
    QComboBox *cmbQuery;
};

} // namespace qvr::test
