#include "common/gui/ImageCombo.h"

namespace qvr {

namespace {

enum Ruolo { RuoloChiave = Qt::UserRole + 1, RuoloImmagine, RuoloRientro, RuoloTesto };

} // namespace

ImageCombo::ImageCombo(QWidget *parent)
    : QComboBox(parent)
{
}

void ImageCombo::impostaImmagine(const QString &chiave, const QIcon &icona)
{
    m_immagini.insert(chiave, icona);
}

bool ImageCombo::aggiungiVoce(const QString &testo, const QString &chiave, const QString &immagine, int rientro)
{
    if (!chiave.isEmpty()) {
        for (int i = 0; i < count(); ++i)
            if (this->chiave(i) == chiave)
                return false;
    }
    // The indentation shows as leading blanks, as the list draws it.
    addItem(m_immagini.value(immagine), QString(rientro, u' ') + testo);
    const int i = count() - 1;
    setItemData(i, testo, RuoloTesto);
    setItemData(i, chiave, RuoloChiave);
    setItemData(i, immagine, RuoloImmagine);
    setItemData(i, rientro, RuoloRientro);
    return true;
}

QString ImageCombo::testo(int indice) const { return itemData(indice, RuoloTesto).toString(); }
QString ImageCombo::chiave(int indice) const { return itemData(indice, RuoloChiave).toString(); }
QString ImageCombo::immagine(int indice) const { return itemData(indice, RuoloImmagine).toString(); }
int ImageCombo::rientro(int indice) const { return itemData(indice, RuoloRientro).toInt(); }

} // namespace qvr
