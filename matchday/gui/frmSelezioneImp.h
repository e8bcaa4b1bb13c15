#pragma once
// "Riconoscimento formazione": a line of a line-up text that names no roster player (or not
// one alone). The user picks the player from the roster players not recognised yet, skips
// the line (Annulla) or stops reading (Stop). The close box counts as Annulla.
//
// DialoghiRiconoscimentoQt asks the recognition's two questions with this dialog and with
// the generic selection box.
#include "common/gui/GenericDialog.h"
#include "matchday/lineups/LineupText.h"

class QListWidget;

namespace qvr {

class frmSelezioneImp : public GenericDialog
{
    Q_OBJECT
public:
    // `linea`: the line read; `giocatori`: the roster players not recognised yet.
    frmSelezioneImp(SmartDialogs &placement, ui::Ui &ui, QWidget *parent = nullptr, const QString &linea = {},
                    const QStringList &giocatori = {});

    // Once the box has hidden: the player chosen (from 0) after OK, -1 otherwise; and whether
    // the reading stops (Stop).
    int scelta() const;
    bool ferma() const;

protected:
    bool confermabile() override;

private:
    QListWidget *m_lst;
    bool m_stop = false;
};

class DialoghiRiconoscimentoQt : public DialoghiRiconoscimento
{
public:
    DialoghiRiconoscimentoQt(SmartDialogs &placement, ui::Ui &ui, QWidget *parent)
        : m_placement(placement), m_ui(ui), m_parent(parent)
    {
    }
    int scegliTraPiu(const QString &linea, const QStringList &candidati) override;
    int scegliNonRiconosciuto(const QString &linea, const QStringList &lista, bool &ferma) override;

private:
    SmartDialogs &m_placement;
    ui::Ui &m_ui;
    QWidget *m_parent;
};

} // namespace qvr
