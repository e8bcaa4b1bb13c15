#pragma once
// A main window's worth of surface for the window manager's tests: MDI area, window list,
// progress bar, status bar and the eight window menus, and a window manager that makes test
// views for every kind.
#include "app/gui/VisteSalvate.h"
#include "app/gui/WindowManager.h"
#include "common/settings/Opzioni.h"
#include "db/core/LeagueDb.h"
#include "db/opening/CurrentLeagueOpening.h"
#include "tests/app/VistaDiProva.h"

#include <QApplication>
#include <QComboBox>
#include <QMdiArea>
#include <QMenu>
#include <QProgressBar>
#include <QStatusBar>

#include <memory>
#include <vector>

namespace qvr::test {

struct SuperficieDiProva
{
    explicit SuperficieDiProva(const Opzioni &opzioni)
    {
        area = std::make_unique<QMdiArea>();
        area->resize(800, 600);
        elenco = std::make_unique<QComboBox>();
        barra = std::make_unique<QProgressBar>();
        barra->setRange(0, 100);
        stato = std::make_unique<QStatusBar>();
        SuperficieFinestre s{area.get(), elenco.get(), barra.get(), stato.get(), {}};
        for (const DescrizioneTipoVista &tipo : TipiVista()) {
            menu.push_back(std::make_unique<QMenu>());
            menu.back()->setObjectName(tipo.menu);
            s.menu.insert(tipo.menu, menu.back().get());
        }
        wm = std::make_unique<WindowManager>(opzioni, s);
        for (const DescrizioneTipoVista &tipo : TipiVista()) {
            const QString codice = tipo.codice, form = tipo.form;
            wm->registraTipo(codice, [codice, form](ServiziViste &) { return new VistaDiProva(codice, form); });
        }
        area->show();
    }

    ~SuperficieDiProva()
    {
        wm->ChiudiTutteLeFinestre();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    std::unique_ptr<QMdiArea> area;
    std::unique_ptr<QComboBox> elenco;
    std::unique_ptr<QProgressBar> barra;
    std::unique_ptr<QStatusBar> stato;
    std::vector<std::unique_ptr<QMenu>> menu;
    std::unique_ptr<WindowManager> wm;
};

// The league closed with the views of the surface saved and opened again with them, as the
// main window does it (the option to keep views on for the two steps).
inline void ChiudiERiapriConViste(LeagueDb &db, Opzioni &opzioni, VisteSalvate &viste, SuperficieDiProva &s)
{
    ServiziApertura &servizi = db.servizi();
    const ServiziApertura prima = servizi;
    const bool recupera = opzioni.RecuperaStatoFinestre;
    opzioni.RecuperaStatoFinestre = true;
    servizi.SalvaStatoFinestre = [&] { viste.SalvaStatoFinestre(s.barra.get(), s.stato.get()); };
    servizi.CaricaStatoFinestre = [&] { viste.CaricaStatoFinestre(s.barra.get(), s.stato.get()); };
    servizi.ChiudiTutteLeFinestre = [&] {
        s.wm->ChiudiTutteLeFinestre();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    const QString file = db.FileLegaCorrente();
    db.ChiudiLegaCorrente();
    ApriLegaPerNome(db, file);
    servizi = prima;
    opzioni.RecuperaStatoFinestre = recupera;
}

} // namespace qvr::test
