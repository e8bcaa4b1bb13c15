#pragma once
// The two site commands of the main window: generating the league's web site after the
// check of the match sheets (VerificaTuttiTabellini), and uploading it. The site window and the upload window belong
// to the site generator; until it provides them (FinestreSito) the commands stay disabled.
#include "app/Dispatcher.h"

#include <QString>

#include <functional>

namespace qvr {

class LeagueDb;

namespace secret {
class UserSecret;
}

namespace ui {
class Ui;
}

// What the site window answers: "True" after OK, "False" after cancel, its initial text when
// closed from its title bar; and whether the upload was asked for at the end.
struct EsitoFinestraSito
{
    QString txtRetval;
    bool chkUpload = false;
};

struct FinestreSito
{
    // The site window shown modally; it keeps the site settings in a transaction of its own.
    std::function<EsitoFinestraSito()> MostraSito;
    // The differential upload window shown modally; it reads the site settings itself.
    std::function<void()> MostraUploadDifferenziale;
};

class ComandiSito
{
public:
    // `eseguiComando` runs another tool as a click of its own; `aggiornaSfondo` repaints the
    // main window's background.
    ComandiSito(LeagueDb &lega, const secret::UserSecret &segreto, ui::Ui &ui,
                std::function<void(const QString &id)> eseguiComando, std::function<void()> aggiornaSfondo);

    FinestreSito finestre;

    bool generazioneDisponibile() const { return bool(finestre.MostraSito); }
    bool caricamentoDisponibile() const { return finestre.MostraSito && finestre.MostraUploadDifferenziale; }

    // "ID_GeneraSito": a league with sheets missing is refused and the click ends there.
    EsitoRamo GeneraSito();
    // "ID_CaricaSito": with no site generated, or its folder gone, it offers the generation
    // instead and the click ends after it.
    EsitoRamo CaricaSito();

private:
    LeagueDb &m_lega;
    const secret::UserSecret &m_segreto;
    ui::Ui &m_ui;
    std::function<void(const QString &)> m_eseguiComando;
    std::function<void()> m_aggiornaSfondo;
};

} // namespace qvr
