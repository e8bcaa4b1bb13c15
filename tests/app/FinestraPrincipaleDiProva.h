#pragma once
// The main window fixture as a test, with test views for every kind, clicks through the
// dispatcher and the active view.
#include "tests/app/PrincipaleDiProva.h"
#include "tests/app/VistaDiProva.h"

#include <QMdiSubWindow>

#include <gtest/gtest.h>

#include <memory>

namespace qvr::test {

class FinestraPrincipaleDiProva : public ::testing::Test, public PrincipaleDiProva
{
protected:
    // Every kind gets test views; the standings start on their last tab, so that the tab a
    // command selects shows.
    void registraViste()
    {
        for (const DescrizioneTipoVista &tipo : TipiVista()) {
            const QString codice = tipo.codice, form = tipo.form;
            finestra->finestre().registraTipo(codice, [codice, form](ServiziViste &) {
                auto *vista = new VistaDiProva(codice, form);
                if (codice == tipo_vista::Classifica)
                    vista->schede->setCurrentIndex(2);
                return vista;
            });
        }
    }

    void clic(const QString &id, const QVariant &tag = {}) { finestra->dispatcher().Esegui({id, tag}); }

    VistaDiProva *attiva() const
    {
        QMdiSubWindow *cornice = finestra->areaMdi()->currentSubWindow();
        return cornice ? static_cast<VistaDiProva *>(cornice->widget()) : nullptr;
    }
    void attiva(VistaFinestra *vista)
    {
        finestra->areaMdi()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(vista->parentWidget()));
    }
    QList<VistaFinestra *> viste(const QString &codice) const { return finestra->finestre().finestre(codice); }
};

} // namespace qvr::test
