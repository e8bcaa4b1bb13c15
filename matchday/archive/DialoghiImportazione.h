#pragma once
// What the grade-file and roster-file imports ask of the windows around them: the choice for
// a player the archive does not hold (frmImportazione), the lists of players a file no longer
// names and of roles that differ (frmListaNonTrovati), and the progress display of the calling
// window. The windows implement them; tests script them.
#include "db/records/SerieARecords.h"

#include <QList>
#include <QString>

namespace qvr {

// The user's decision for a player the archive holds neither by code nor by name.
struct SceltaGiocatore
{
    enum Codice { Annulla = -1, NonImportare = 0, Aggiungi = 1, ImportaCome = 2 };
    int codice = Annulla;
    // With ImportaCome: the archive player chosen; 0 when no entry was selected.
    qint32 idGiocatore = 0;
};

class SceltaImportazione
{
public:
    virtual ~SceltaImportazione() = default;
    // Loads the dialog with every archive player (name and ID); once per import.
    virtual void prepara(const QList<GiocatoreRuolo> &giocatori) = 0;
    // Asks about one player (code and name trimmed).
    virtual SceltaGiocatore chiedi(const QString &codice, const QString &nome) = 0;
    // Unloads the dialog.
    virtual void chiudi() = 0;
};

// A row of the not-found layout: the caller reads back one action per row, 0 keep him, 1 to
// {SERIE MINORE}, 2 to {SERIE ESTERA}, 3 to {ELIMINATA}.
struct RigaNonTrovato
{
    qint32 codice = 0;
    QString nome;
    QString squadra;
    qint32 id = 0;
};

// A row of the role layout: 0 leave the difference, 1 take the file's role.
struct RigaRuoloDiverso
{
    qint32 codice = 0;
    QString nome;
    QString squadra;
    quint8 ruoloArchivio = 0;
    quint8 ruoloFile = 0;
};

class ListaNonTrovati
{
public:
    virtual ~ListaNonTrovati() = default;
    // One action per row, in row order.
    virtual QList<int> nonTrovati(const QList<RigaNonTrovato> &righe) = 0;
    virtual QList<int> ruoli(const QList<RigaRuoloDiverso> &righe) = 0;
};

// The caller's progress controls: a bar with a percentage shown over it and a phase label.
class AvanzamentoImportazione
{
public:
    virtual ~AvanzamentoImportazione() = default;
    // Shows the label (with its text, when one is given) and the bars, the bar at 0.
    virtual void mostra(const QString &fase = {}) { Q_UNUSED(fase); }
    virtual void fase(const QString &testo) { Q_UNUSED(testo); }
    // The bar's maximum and value; the percentage follows them.
    virtual void massimo(int valore) { Q_UNUSED(valore); }
    virtual void valore(int valore) { Q_UNUSED(valore); }
    virtual void nascondi() {}
    // Repaints the calling window after a dialog closed over it.
    virtual void ridisegna() {}
    // While a statement of the file runs: true once the user pressed Esc. The window listens
    // from the first question to `fineAscoltoEsc`, so its dialogs keep their keys meanwhile.
    virtual bool escPremuto() { return false; }
    virtual void fineAscoltoEsc() {}
};

} // namespace qvr
