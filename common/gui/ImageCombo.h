#pragma once
// The image combo of the view windows: a drop-down list whose entries carry, besides their
// text, a key, the key of their picture in the combo's image list, and an indentation
// (team headings at 0, players under them at 2). Its entries are names of any length: the
// one shown ends in "…" where the box ends, with its whole text as tip (the program's style).
#include "common/gui/ComboAccorciata.h"

#include <QHash>
#include <QIcon>

namespace qvr {

class ImageCombo : public ComboAccorciata
{
    Q_OBJECT
public:
    explicit ImageCombo(QWidget *parent = nullptr);

    // The pictures the entries name by key.
    void impostaImmagine(const QString &chiave, const QIcon &icona);
    void svuotaImmagini() { m_immagini.clear(); }

    // Appends an entry; false (and nothing added) when `chiave` is already used by another
    // entry, as keys are unique within the list.
    bool aggiungiVoce(const QString &testo, const QString &chiave = {}, const QString &immagine = {},
                      int rientro = 0);
    // Appends the entries in order, each as aggiungiVoce would (an entry whose key is
    // already used is left out), in one insertion: long lists are built this way. The
    // number of entries added.
    struct Voce
    {
        QString testo;
        QString chiave;
        QString immagine;
        int rientro = 0;
    };
    int aggiungiVoci(const QList<Voce> &voci);
    // The entry's text as added, without the indentation the list shows.
    QString testo(int indice) const;
    // Gives the entry another text (a team renamed), keeping its indentation.
    void impostaTesto(int indice, const QString &testo);
    // Gives each entry whose key `testi` holds the text it holds there (the names a refresh
    // read anew); the entries, their order and the selection stay.
    void rinominaVoci(const QHash<QString, QString> &testi);
    QString chiave(int indice) const;
    QString immagine(int indice) const;
    int rientro(int indice) const;

private:
    QHash<QString, QIcon> m_immagini;
};

} // namespace qvr
