/*
 * Stores each entry's plain text, key, picture key and indentation as item data, beside the
 * indented text that the list displays. A picture is looked up by its key when the entry is added,
 * so it has to be registered beforehand; registering it later leaves existing entries as they are.
 * Renaming writes the displayed text and the stored one together, which keeps the two in step.
 */
#include "common/gui/ImageCombo.h"

#include <QSet>
#include <QStandardItemModel>

namespace qvr {

namespace {
namespace THIS_FILE {

enum Ruolo { RuoloChiave = Qt::UserRole + 1, RuoloImmagine, RuoloRientro, RuoloTesto };

} // namespace THIS_FILE
} // namespace

ImageCombo::ImageCombo(QWidget *parent)
    : ComboAccorciata(parent)
{
}

void ImageCombo::impostaImmagine(const QString &chiave, const QIcon &icona)
{
    m_immagini.insert(chiave, icona);
}

bool ImageCombo::aggiungiVoce(const QString &testo, const QString &chiave, const QString &immagine, int rientro)
{
    // An empty key is not compared, so several entries may go without one.
    if (!chiave.isEmpty()) {
        for (int i = 0; i < count(); ++i)
            if (this->chiave(i) == chiave)
                return false;
    }
    // The indentation shows as leading blanks, as the list draws it.
    addItem(m_immagini.value(immagine), QString(rientro, u' ') + testo);
    const int i = count() - 1;
    setItemData(i, testo, THIS_FILE::RuoloTesto);
    setItemData(i, chiave, THIS_FILE::RuoloChiave);
    setItemData(i, immagine, THIS_FILE::RuoloImmagine);
    setItemData(i, rientro, THIS_FILE::RuoloRientro);
    return true;
}

int ImageCombo::aggiungiVoci(const QList<Voce> &voci)
{
    // The single insertion needs a QStandardItemModel; with another model the entries go through
    // aggiungiVoce one at a time.
    auto *modello = qobject_cast<QStandardItemModel *>(model());
    if (!modello) {
        int aggiunte = 0;
        for (const Voce &v : voci)
            aggiunte += aggiungiVoce(v.testo, v.chiave, v.immagine, v.rientro) ? 1 : 0;
        return aggiunte;
    }
    // Starts with the keys already listed and grows with each accepted entry, so a key repeated
    // within `voci` is caught too, without scanning the list again for each entry.
    QSet<QString> chiavi;
    for (int i = 0; i < count(); ++i)
        chiavi.insert(chiave(i));
    QList<QStandardItem *> righe;
    righe.reserve(voci.size());
    for (const Voce &v : voci) {
        if (!v.chiave.isEmpty()) {
            if (chiavi.contains(v.chiave))
                continue;
            chiavi.insert(v.chiave);
        }
        auto *riga = new QStandardItem(m_immagini.value(v.immagine), QString(v.rientro, u' ') + v.testo);
        riga->setData(v.testo, THIS_FILE::RuoloTesto);
        riga->setData(v.chiave, THIS_FILE::RuoloChiave);
        riga->setData(v.immagine, THIS_FILE::RuoloImmagine);
        riga->setData(v.rientro, THIS_FILE::RuoloRientro);
        righe.append(riga);
    }
    // The model takes ownership of the items here.
    if (!righe.isEmpty())
        modello->invisibleRootItem()->appendRows(righe);
    return int(righe.size());
}

QString ImageCombo::testo(int indice) const { return itemData(indice, THIS_FILE::RuoloTesto).toString(); }
QString ImageCombo::chiave(int indice) const { return itemData(indice, THIS_FILE::RuoloChiave).toString(); }
QString ImageCombo::immagine(int indice) const { return itemData(indice, THIS_FILE::RuoloImmagine).toString(); }
int ImageCombo::rientro(int indice) const { return itemData(indice, THIS_FILE::RuoloRientro).toInt(); }

void ImageCombo::impostaTesto(int indice, const QString &testo)
{
    // The indentation comes from its stored value: with 2, "Abc" is displayed after two blanks,
    // while testo() still gives "Abc".
    setItemText(indice, QString(rientro(indice), u' ') + testo);
    setItemData(indice, testo, THIS_FILE::RuoloTesto);
}

void ImageCombo::rinominaVoci(const QHash<QString, QString> &testi)
{
    for (int i = 0; i < count(); ++i) {
        const auto nuovo = testi.constFind(chiave(i));
        if (nuovo != testi.cend() && *nuovo != testo(i))
            impostaTesto(i, *nuovo);
    }
}

} // namespace qvr
