#pragma once
// The options window: the program-wide options and the proxy settings on ten pages. It
// reloads the stored values when it opens and previews the gradient background live; OK
// copies every control into the option set, asks two confirmations and saves the whole set;
// Cancel saves nothing and puts back the gradient the preview changed.
#include "common/gui/cLogo.h"
#include "common/gui/WidgetsFwd.h"

#include <QColor>
#include <QDialog>

#include <array>
#include <functional>
#include <optional>

class QWidget;

namespace qvr {

class ContestoApplicazione;

class frmOpzioni : public QDialog
{
    Q_OBJECT
public:
    explicit frmOpzioni(ContestoApplicazione &contesto, QWidget *parent = nullptr);
    ~frmOpzioni() override;

    // The colour dialog: the colour chosen, or nullopt when the user cancels.
    std::function<std::optional<QColor>(const QColor &attuale)> sceltaColore;
    // Opens a help page in the desktop's browser; true when the desktop took it.
    std::function<bool(const QString &pagina)> apriGuida;

    // Shows the picture named by lblNomeImg in the preview.
    void LoadPic();
    // The pictures of the folder of lblCart, or of the previous / data folder when it has none.
    void ElencaImmaginiGruppo();

private:
    void creaPagine();
    QWidget *paginaGenerale();
    QWidget *paginaEsportazioni();
    QWidget *paginaColori();
    QWidget *paginaMP3();
    QWidget *paginaCalendario();
    QWidget *paginaSfondo();
    QWidget *paginaRegistroVoti();
    QWidget *paginaInternet();
    QWidget *paginaCompressione();
    QWidget *paginaHTML();

    void carica();
    void caricaConnessioni();
    void salvaConnessioni();
    void ok();
    // Cancel, Esc or the close button: nothing is saved and the gradient goes back.
    void reject() override;
    QString controllaCartella(const QString &cartella, const QString &domanda);
    void aggiornaAnteprima();
    void mostraTipoSfondo();
    void scegliColore(QLabel *campione);
    void scegliCartella(QLabel *etichetta, const QString &titolo);
    void scegliImmagine();
    void scegliCartellaGruppo();
    template <typename T>
    T *c(const char *nome) const
    {
        return findChild<T *>(QString::fromLatin1(nome));
    }

    ContestoApplicazione &m_contesto;
    QTabWidget *m_schede = nullptr;
    cLogo m_anteprima;
    // The gradient as loaded, for Cancel.
    qint32 m_sfuma1 = 0, m_sfuma2 = 0;
    qint16 m_cicli = 0, m_direzione = 0;
    QString m_cartellaImmaginiPrecedente;
};

} // namespace qvr
