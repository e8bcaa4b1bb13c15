#pragma once
// The print and export dialog, "Stampa / Esporta": every window that prints, exports or mails
// a print sheet shows it first. The caller writes the kind of printout into txtTipo (which
// shows that kind's options frame), fills the kind's lists, preselects the destination
// (destinazioneIniziale), shows the dialog modally and, when txtRetval reads "True", reads the
// controls back and does the work. The dialog prints and writes nothing itself.
//
// One instance serves a window: OK and Cancel only hide it, so every choice stays for the
// next time. The controls are public, under the names the callers know them by.
#include "common/gui/GenericDialog.h"
#include "common/gui/WidgetsFwd.h"

#include <array>
#include <functional>

namespace qvr {

namespace grid {
class PrinterSetup;
}
class EtichettaAccorciata;
class UpDown;

class frmStampa : public GenericDialog
{
    Q_OBJECT
public:
    static constexpr int kTipi = 12;
    inline static const QString kNessunaStampante = QStringLiteral("Nessuna stampante riconosciuta");

    frmStampa(grid::PrinterSetup &printer, SmartDialogs &placement, ui::Ui &ui, QWidget *parent = nullptr);

    // Opens the help at the dialog's topic (the program's help page of this dialog, or the
    // message that it is missing); a caller may put its own.
    std::function<void()> apriGuida;

    // "Ottimizza il codice HTML" is offered only when the HTML rewriter is in the caller's
    // program folder (OttimizzatoreHtmlPresente); until a caller says so it is hidden.
    void OffriOttimizzazioneHtml(const QString &cartellaProgramma);

    // Hidden parameter and result.
    QLineEdit *txtTipo;
    QLineEdit *txtRetval;

    // Common controls.
    QComboBox *cmbSel;
    QLabel *lblStampante; // "Stampante:"
    // The printer, or the PDF file printouts go into; a long path is shortened in the middle
    // and shown whole as the tooltip, so the dialog keeps its width.
    EtichettaAccorciata *lblStamp;
    QPushButton *btnImposta;
    QCheckBox *chkColore;
    QCheckBox *chkPag;
    QLineEdit *txtNumPag;
    QLabel *lblPagine;
    QCheckBox *chkAnte;
    QLabel *txtCopie;
    UpDown *UpDown4;
    QCheckBox *chkOptimizeHTML;
    QPushButton *btnOk;
    QPushButton *btnAnnulla;
    QPushButton *btnHelp;

    // One options frame per kind.
    std::array<QGroupBox *, kTipi> frame{};
    // 0 "Archivio di A"
    std::array<QComboBox *, 3> cmbOrdA{};
    std::array<QCheckBox *, 3> chkOrdA{};
    QRadioButton *optSquadra, *optTutte;
    // 1 "Rose"
    QRadioButton *optSelezRose, *optTutteRose, *optDivRose;
    QComboBox *cmbDivRose;
    QCheckBox *chkRoseBilancio, *chkRoseSvinc;
    // 2 "Calendario"
    QCheckBox *chkGrigliaCal;
    // 3 "Formazioni": lstF1 holds, for each entry of lstInc, its competition's identifier.
    QRadioButton *optTuttiInc, *optSoloIncontri, *optSoloCompF;
    QComboBox *cmbCompF;
    QListWidget *lstInc, *lstF1;
    QCheckBox *chkAncheTribuna;
    // 4 "Risultati": the entries of lstIncR carry their competition's identifier as data.
    QRadioButton *optTuttiRis, *optSoloRis, *optSoloComp;
    QComboBox *cmbComp;
    QListWidget *lstIncR;
    QComboBox *cmbTipoStampaRis;
    // 6, 7, 9 "Stampa griglia"
    QCheckBox *chkGrigliaReg, *chkGrigliaTop, *chkSerieAGriglia;
    // 10 "Top && Flop"
    QLabel *lbl3434;
    // 11 "Albo d'Oro"
    QRadioButton *optVittorie, *optPiazzamenti, *optStorico, *optDettagliato;
    QCheckBox *chkGrigliaAlbo;

    // The role under which list and combo entries keep their item data.
    static constexpr int kItemData = Qt::UserRole;

    // The kind as a number (the text of txtTipo); -1 when it is not one.
    int tipo() const;

protected:
    void annullamento() override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildFrames();
    void mostraTipo();
    void aggiornaStampante();
    void sceltaDestinazione();
    void onOk();
    void onImposta();
    bool verifica();
    // A printout into a file that is there already replaces it only when the user agrees;
    // otherwise the dialog stays, for another file to be chosen or the printout given up.
    bool fileSostituibile();
    void collegaElencoIncontri(QListWidget *list, QRadioButton *tutti,
                               std::initializer_list<QRadioButton *> ristrette);
    void selezionaPerCompetizione(QListWidget *list, const std::function<qint64(int row)> &competitionOf,
                                  qint64 competition);

    grid::PrinterSetup &m_printer;
    // The file chosen in the printer set-up since the dialog was shown: the set-up asked
    // itself before it took a file that is there, and is not asked again.
    QString m_fileImpostato;
};

} // namespace qvr
