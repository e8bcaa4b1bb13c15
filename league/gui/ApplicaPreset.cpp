/*
 * Applies a list of preset steps to a window by finding each control by object name and converting
 * the step's value to suit the control's type. Steps run in list order, and a name that matches no
 * supported control only logs a warning.
 */
#include "league/gui/ApplicaPreset.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>

namespace qvr {

void ApplicaPreset(QWidget *finestra, const QList<PassoPreset> &passi)
{
    for (const PassoPreset &passo : passi) {
        QWidget *w = finestra->findChild<QWidget *>(passo.controllo);
        if (auto *casella = qobject_cast<QCheckBox *>(w))
            casella->setChecked(passo.valore.toBool());
        else if (auto *opzione = qobject_cast<QRadioButton *>(w)) {
            // A false value is skipped: in an exclusive group a button goes off when another one
            // is turned on.
            if (passo.valore.toBool())
                opzione->setChecked(true);
        } else if (auto *combo = qobject_cast<QComboBox *>(w))
            combo->setCurrentIndex(passo.valore.toInt());
        else if (auto *cursore = qobject_cast<QSlider *>(w))
            cursore->setValue(passo.valore.toInt());
        else if (auto *etichetta = qobject_cast<QLabel *>(w))
            etichetta->setText(passo.valore.toString());
        else if (auto *testo = qobject_cast<QLineEdit *>(w))
            testo->setText(passo.valore.toString());
        else
            qWarning("ApplicaPreset: no control %s", qPrintable(passo.controllo));
    }
}

} // namespace qvr
