#pragma once
// The guided help "Aiuto guidato": six pages that lead a user with a problem from its reason,
// through the help file and the online forum, to an e-mail to the program's support with the
// version, the install folder, the program file's digest and, on request, the open league
// (without its secrets). Loaded anew at every opening; it needs no open league.
#include "app/AiutoGuidato.h"
#include "common/gui/WidgetsFwd.h"

#include <QDialog>

#include <functional>

namespace qvr {

class ContestoApplicazione;

class frmAiuto : public QDialog
{
    Q_OBJECT
public:
    // `apri` opens an address or help page in the desktop's browser.
    frmAiuto(ContestoApplicazione &contesto, std::function<bool(const QString &)> apri, QWidget *parent = nullptr);
    ~frmAiuto() override;

    // Chooses a reason as a click on its option does ("Prosegui" becomes enabled).
    void SelezionaMotivo(MotivoAiuto motivo);

protected:
    // The pointer becomes normal when the window shows.
    void showEvent(QShowEvent *event) override;
    // A key typed into the message marks it as written.
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    // A page of the help, or the message that it is missing.
    void guida(const QString &pagina);
    QWidget *creaPagina(int numero, const QString &titolo);
    void creaPagine();
    void caricaForum();
    void paginaCambiata(int pagina);
    void avanti();
    void indietro();
    void invia();
    int paginaCorrente() const;
    void mostraPagina(int pagina);

    ContestoApplicazione &m_contesto;
    std::function<bool(const QString &)> m_apri;
    PercorsoAiuto m_percorso;
    ElencoForumAiuto m_forum;
    bool m_testoScritto = false;

    QStackedWidget *m_pagine = nullptr;
    QPushButton *m_avanti = nullptr;
    QPushButton *m_indietro = nullptr;
    QRadioButton *m_opzioni[4] = {};
    QLineEdit *m_cercaHelp = nullptr;
    QLineEdit *m_cercaForum = nullptr;
    QComboBox *m_forumRicerca = nullptr;
    QComboBox *m_forumPost = nullptr;
    QLineEdit *m_oggetto = nullptr;
    QPlainTextEdit *m_email = nullptr;
    QCheckBox *m_export = nullptr;
    QPushButton *m_invia = nullptr;
};

} // namespace qvr
