#pragma once
// The mail composer, "Invio messaggio di posta elettronica": recipients among the league's
// teams and the cached teams of other league files (all, none or by division), free
// addresses, subject and text, attachments and voice messages, blind copy, packing and
// archiving. The entry procedures of Composizione fill it, show it modally and read it back;
// OK packs as asked and sends through `invia`: once the message has gone it is archived as
// asked and the window hides ("True" in txtRetval); a send that fails leaves the window open
// with everything typed. Annulla deletes the voice messages it made and hides it ("False").
// Closing it any other way counts as Annulla.
#include "messaging/ImpostazioniPosta.h"
#include "common/gui/WidgetsFwd.h"

#include <QDateTime>
#include <QDialog>
#include <QStringList>

#include <functional>

namespace qvr {

class Compressione;
class LeagueDb;
class SmartDialogs;
struct Opzioni;
namespace ui {
class Ui;
}

// What the composer works with; owned by the caller.
struct ServiziComposizione
{
    LeagueDb &lega;
    const Opzioni &opzioni;
    ui::Ui &ui;
    const Compressione &compressione;
    QString cartellaDati;
    QString cartellaProgramma;
    SmartDialogs *posizioni = nullptr;
    // Records a voice message under that name; the WAV's full path, or empty for none.
    std::function<QString(const QString &nomeMessaggio)> registraAudio;
    // Shows a dialog of the composer's (the division choice) modally; tests answer for it.
    std::function<void(QDialog &)> mostraDialogo;
    // The help at the composer's topic; empty: the program's help page of the composer.
    std::function<void()> apriGuida;
    // The mail servers as they stand (for the receiving).
    std::function<ImpostazioniPosta()> impostazioniPosta;
};

class frmSelIndirizzi : public QDialog
{
    Q_OBJECT
public:
    enum Colonna { ColNome = 0, ColEmail, ColInvia, ColID, ColDivisione, NumeroColonne };
    // Item data of a cmbAlle entry: true for a file the composer made (a voice message).
    static constexpr int kRuoloTemporaneo = Qt::UserRole;

    frmSelIndirizzi(const ServiziComposizione &servizi, QWidget *parent = nullptr);
    ~frmSelIndirizzi() override;

    // The line-up window's mode: subject locked, its own captions.
    void impostaModoFormazione();
    // Appends an attachment to both lists; selects the first entry when none is.
    void aggiungiAllegato(const QString &percorso, bool temporaneo);

    // Sends what the window holds with these attachments (the archive alone after packing);
    // true once the server accepted it. Empty: OK only confirms.
    std::function<bool(const QStringList &allegati)> invia;

    // Read back after OK.
    QStringList indirizziSpuntati() const; // ticked rows' addresses, grid order
    qint16 tipoDestinatari() const;        // 1, or 3 with chkBCC
    QStringList allegati() const;          // lstAlle (the archive alone after packing)
    QStringList allegatiTemporanei() const; // files the composer made, by path
    bool confermato() const;

    QTableWidget *grdGioc;
    QLineEdit *txtAltri;
    QLineEdit *txtSubject;
    QPlainTextEdit *txtTesto;
    QListWidget *lstAlle; // hidden: the full paths
    QComboBox *cmbAlle;
    QCheckBox *chkBCC;
    QCheckBox *chkComprimi;
    QCheckBox *chkArchivia;
    QLabel *lblComp;
    QLabel *Label2;
    QLabel *Label1[5];
    QPushButton *btnOk, *btnAnnulla, *btnHelp, *btnT, *btnN, *btnSelDiv, *btnAllegato, *btnRimuovi, *btnAudioMsg;
    QLineEdit *txtRetval;

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void reject() override;

private:
    void caricaDestinatari();
    void aggiungiRiga(const QString &nome, const QString &email, bool presidente, bool altraLega,
                      const QString &id, const QString &divisione);
    bool qualcunoSpuntato() const;
    void rivalutaOk();
    void spuntaTutti(bool spunta);
    void selezionaDivisione();
    void allegaFile();
    void rimuoviAllegato();
    void messaggioAudio();
    // The attachments as they go: the list, or the archive that packs it. The archive of a
    // send that failed is used again while the list is the same, as packing empties ExpTemp
    // of the caller's exports.
    QStringList allegatiDaInviare();
    void ok();
    void annulla();

    ServiziComposizione m_servizi;
    QList<std::pair<qint32, QString>> m_divisioni;
    QStringList m_temporanei; // the voice messages made here, by full path
    QStringList m_allegatiCompressi; // what the last archive packed
    QString m_archivio;
    int m_contatoreAudio = 1;
    bool m_caricamento = true;
};

} // namespace qvr
