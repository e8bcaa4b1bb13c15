#pragma once
// The name box: asks for one line of text (a team, league or division name, a season, a
// caption). ChiediNome shows it with the caller's caption, prompt and starting text and returns
// the text typed. A double quote or "&" typed never reaches the text.
#include "common/gui/GenericDialog.h"
#include "common/gui/WidgetsFwd.h"

#include <QPixmap>
#include <QString>

#include <optional>

namespace qvr {

// What the name box asks; the defaults are the box's own design.
struct DomandaNome
{
    QString titolo = QStringLiteral("Nome squadra");
    QString richiesta = QStringLiteral("Inserisci il nome della squadra da aggiungere.");
    QString testo;
    // The starting text selected whole, so typing replaces it.
    bool testoSelezionato = false;
    int lunghezzaMassima = 40;
    // An empty text (or one of blanks) may be confirmed; else OK says it must be given.
    bool vuotoAmmesso = false;
    // False hides Annulla: the box can only be confirmed.
    bool annullabile = true;
    // Beside the prompt (usually the picture of the caller's own button).
    QPixmap immagine;
};

class frmNome : public GenericDialog
{
    Q_OBJECT
public:
    frmNome(SmartDialogs &placement, ui::Ui &ui, const DomandaNome &domanda, QWidget *parent = nullptr);

    // The text as typed, blanks included.
    QString testo() const;

protected:
    bool confermabile() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit *m_txt;
    bool m_vuotoAmmesso;
};

// Shows the box modally over `parent` (through `mostra` when a test drives it): the text typed
// after OK, as typed (the caller cuts blanks), nullopt after Annulla.
std::optional<QString> ChiediNome(SmartDialogs &placement, ui::Ui &ui, QWidget *parent, const DomandaNome &domanda,
                                  const MostraDialogo &mostra = {});

} // namespace qvr
