#pragma once
// The two qualification pass dialogs. Each defines one pass and hands it back; the caller
// writes it. They share the placing list, the destination group with its first free position
// worked out on every choice, the choice of a destination in another league file, a duplicate
// check on OK; after it hides, confermato() tells whether OK closed it.
//
// frmPassaGirone ("Crea/Modifica Passaggio Girone"): from a group (of this league or another)
// to a group, at most one side in another league. frmPassaGruppo ("Crea/Modifica Passaggio
// Gruppo"): from a group of groups of this league, given by the caller in txtIDGrPart, to a group.
#include "common/gui/GenericDialog.h"
#include "db/records/CompetitionRecords.h"
#include "common/gui/WidgetsFwd.h"

class QGridLayout;
class QVBoxLayout;

namespace qvr {

class LeagueDb;

class DialogoPassaggio : public GenericDialog
{
    Q_OBJECT
public:
    QComboBox *cmbXEsimo() const { return m_cmbXEsimo; }
    QLabel *lblXEsimo() const { return m_lblXEsimo; }
    QComboBox *cmbGirDest() const { return m_cmbGirDest; }
    QLabel *lblIDGirDest() const { return m_lblIDGirDest; }
    QPushButton *btnAltraLegaDest() const { return m_btnAltraLegaDest; }
    QComboBox *cmbInPosizione() const { return m_cmbInPosizione; }
    QLabel *lblInPosizione() const { return m_lblInPosizione; }
    QLabel *lblIDGirPart() const { return m_lblIDGirPart; }
    QLineEdit *txtIDGirDest() const { return m_txtIDGirDest; }
    QLineEdit *txtIDLegaDest() const { return m_txtIDLegaDest; }

    // Appends a group to the destination list (and, for frmPassaGirone, to the starting list).
    static void aggiungiGirone(QComboBox *combo, const QString &testo, qint32 idGirone);
    // Selects the entry with the item value; false, unchanged, when there is none.
    static bool seleziona(QComboBox *combo, qint32 valore);

protected:
    DialogoPassaggio(const QString &nome, LeagueDb &db, SmartDialogs &placement, QWidget *parent);
    // The layout's rows are laid out by each dialog; the buttons are added here.
    void completa(QGridLayout *righe);
    // The destination side as the record takes it.
    qint32 idGirDest() const;
    // OK's checks common to both: a destination and a placing chosen.
    bool sceltaCompleta();

    LeagueDb &m_db;
    SmartDialogs &m_placement;
    QComboBox *m_cmbXEsimo;
    QLabel *m_lblXEsimo;
    QComboBox *m_cmbGirDest;
    QLabel *m_lblIDGirDest;
    QPushButton *m_btnAltraLegaDest;
    QComboBox *m_cmbInPosizione;
    QLabel *m_lblInPosizione;
    QLabel *m_lblIDGirPart;
    QLineEdit *m_txtIDGirDest;
    QLineEdit *m_txtIDLegaDest;

private:
    void onDestinazione();
    void onAltraLegaDest();

    QVBoxLayout *m_pulsanti;
};

class frmPassaGirone : public DialogoPassaggio
{
    Q_OBJECT
public:
    frmPassaGirone(LeagueDb &db, SmartDialogs &placement, QWidget *parent = nullptr);

    QComboBox *cmbGirPart() const { return m_cmbGirPart; }
    QPushButton *btnAltraLegaPart() const { return m_btnAltraLegaPart; }
    QLineEdit *txtIDGirPart() const { return m_txtIDGirPart; }
    QLineEdit *txtIDLegaPart() const { return m_txtIDLegaPart; }

    // The pass as chosen (PuntiBonusMalus 0).
    cPassaGirone passaggio() const;

protected:
    bool confermabile() override;

private:
    void onAltraLegaPart();

    QComboBox *m_cmbGirPart;
    QPushButton *m_btnAltraLegaPart;
    QLineEdit *m_txtIDGirPart;
    QLineEdit *m_txtIDLegaPart;
};

class frmPassaGruppo : public DialogoPassaggio
{
    Q_OBJECT
public:
    frmPassaGruppo(LeagueDb &db, SmartDialogs &placement, QWidget *parent = nullptr);

    QComboBox *cmbGrPart() const { return m_cmbGrPart; }
    QComboBox *cmbPosY() const { return m_cmbPosY; }
    QLabel *lblPosY() const { return m_lblPosY; }
    QLineEdit *txtIDGrPart() const { return m_txtIDGrPart; }

    cPassaGruppo passaggio() const;

protected:
    bool confermabile() override;

private:
    QComboBox *m_cmbGrPart;
    QComboBox *m_cmbPosY;
    QLabel *m_lblPosY;
    QLineEdit *m_txtIDGrPart;
};

} // namespace qvr
