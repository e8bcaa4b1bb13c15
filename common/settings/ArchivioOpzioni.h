#pragma once
// The options store: the options file "QVR.ini" of the data folder (one section,
// "Quorvane 2006"), read and written one key at a time, and the loading and saving of the
// whole option set. The proxy and log-in options go to the connection settings file through
// ImpostazioniInternet. Keys the program does not know stay in the file untouched.
#include "common/settings/ValoreOpzione.h"

#include <QList>
#include <QPair>
#include <QString>

#include <functional>

namespace qvr::ui {
class Ui;
}

namespace qvr {

class CartellaDati;
class ImpostazioniInternet;
struct Opzioni;

class ArchivioOpzioni
{
public:
    // The desktop's workspace colour (a Windows colour value), asked for at each load: the
    // default of the background colours. Without one, the classic grey 0xABABAB.
    using ColoreAreaLavoro = std::function<qint32()>;

    // Boxes about options that fail to load go through `ui`.
    ArchivioOpzioni(const CartellaDati &cartella, ImpostazioniInternet &internet, ui::Ui &ui,
                    ColoreAreaLavoro coloreAreaLavoro = {});

    QString percorsoFile() const;

    // One key: a missing key reads as the default's text; an empty value gives the default
    // itself; "TRUE"/"VERO" and "FALSE"/"FALSO" in any case give Booleans; any other value
    // comes back as text. At most 255 characters are read. A file that exists but cannot be
    // read gives the default, after "errore Carica opzione linea: 10" (once, until the file
    // is read again).
    ValoreOpzione LeggiOpzione(const QString &chiave, const ValoreOpzione &predefinito) const;

    // One key, key and value text trimmed. A write that fails is ignored (false comes back
    // for callers that care).
    bool ScriviOpzione(const QString &chiave, const ValoreOpzione &valore);
    // Several keys, each as ScriviOpzione writes it, with one write of the file.
    bool ScriviOpzioni(const QList<QPair<QString, ValoreOpzione>> &valori);

    // Every option of the load order into `opzioni`, each with its default. A stored text
    // that does not convert to its option's type shows "errore opt linea N(description)"
    // and leaves that option as it was; the load goes on with the next.
    void CaricaOpzioni(Opzioni &opzioni);

    // Every option of the set, in the order of a new file. A legacy-scrambled password read
    // at the last load is stored sealed from now on.
    void SalvaOpzioni(const Opzioni &opzioni);

    qint16 CaricaDimensioneMagliette(Opzioni &opzioni) const;
    void SalvaDimensioneMagliette(qint16 dimensione);

private:
    const CartellaDati &m_cartella;
    ImpostazioniInternet &m_internet;
    ui::Ui &m_ui;
    ColoreAreaLavoro m_coloreAreaLavoro;
    // An unreadable file has been reported, and not been read since.
    mutable bool m_letturaSegnalata = false;
};

} // namespace qvr
