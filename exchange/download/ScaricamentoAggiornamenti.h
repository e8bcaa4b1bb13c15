#pragma once
// One download run of the update window's download page: the portal's list, the grade files
// of the archive's series, a date for every file, the one program update that leads to the
// newest version, and the download of every file the download folder lacks or holds older,
// each downloaded file listed in the page's grid. It downloads and nothing more: running and
// importing belong to the window's last page.
#include "exchange/download/Internet.h"

#include <QDateTime>
#include <QString>

namespace qvr {

struct ImpostazioniDownload;
struct Opzioni;
namespace ui {
class Ui;
}

// The download page as the run sees it.
class VistaDownload : public AvanzamentoDownload
{
public:
    virtual bool scaricaVoti() const = 0;      // chkDLVoti
    virtual bool scaricaProgrammi() const = 0; // chkDLProg
    virtual bool tuttiVoti() const = 0;        // chkTuttiVoti
    virtual void svuotaGriglia() = 0;
    virtual void AddRow(const QString &nome, const QString &descrizione, const QDateTime &data) = 0;
    virtual int righeGriglia() const = 0;
    // The page's navigation, OK, Annulla and Scarica buttons; Stop stays enabled.
    virtual void abilitaPulsanti(bool abilitati) = 0;
};

struct ContestoDownload
{
    ui::Ui &ui;
    const Opzioni &opzioni;
    const ImpostazioniDownload &impostazioni;
    QString cartellaDati;  // the data folder
    qint16 annoArchivio = 0;
    int versione = 0;      // the running program's, 851 for 8.5.1
    bool importaA = false; // the series the archive imports
    bool importaB = false;
    bool importaC = false;
};

// The folder the run saves into: the data folder's "DL/<archive year>", in the spelling it
// has on disk.
QString CartellaDownload(const QString &cartellaDati, qint16 annoArchivio);

// The run of the Scarica button.
void ScaricaAggiornamenti(const ContestoDownload &contesto, VistaDownload &vista);

} // namespace qvr
