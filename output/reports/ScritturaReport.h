#pragma once
// The file destinations of the report frame: the folder, the overwrite question, the writer
// with the kind's dressing around it, the copy into the chosen folder and the mail.
#include "output/reports/CorniceReport.h"

namespace qvr::output {

// Removes the work folder "ExpTemp" of the data folder; nothing when there is none.
void RimuoviLavoro(const ServiziReport &servizi);

class ScritturaReport
{
public:
    ScritturaReport(ServiziReport &servizi, const TipoReport &tipo, grid::Grid &griglia)
        : m_s(servizi)
        , m_tipo(tipo)
        , m_g(griglia)
    {
    }

    // Destination 1 to 9. A cancelled dialog or a refused overwrite writes and sends
    // nothing; a file not written, fixed up or copied is reported by name and nothing is
    // sent; the work folder is gone afterwards.
    void esegui(int destinazione, int formato, bool ottimizza);

    // The file's path in a folder.
    QString percorso(const QString &cartella, int formato) const;

private:
    // The folder chosen, with leave to write the file there; empty when the user stops.
    QString scegliCartella(int formato);
    bool liberaPercorso(const QString &percorso);
    bool scrivi(const QString &percorso, int formato, int destinazione, bool ottimizza, bool attendi);
    bool scriviFile(const QString &percorso, int formato, int destinazione, bool ottimizza, bool attendi);
    void spedisci(const QString &cartellaScelta);

    ServiziReport &m_s;
    const TipoReport &m_tipo;
    grid::Grid &m_g;
};

} // namespace qvr::output
