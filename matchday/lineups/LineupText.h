#pragma once
// Two quicker ways to fill the selected entry's line-up: the fast insert, which adds the one
// available roster player whose name begins with the letters typed so far, and the
// recognition of a line-up written as plain text (pasted, dropped or mailed), one player per
// line: the first eleven recognised are the starters in the order of the text, every further
// one the next reserve. Recognition stores what the text says, without the insertion's
// checks; the reload that follows shows it and tells the user about broken limits.
#include <QString>
#include <QStringList>

namespace qvr {

class ModelloFormazioni;

// The two choices recognition may ask of the user.
class DialoghiRiconoscimento
{
public:
    virtual ~DialoghiRiconoscimento() = default;
    // "Selezione giocatore": several roster players fit the line; the index of the chosen
    // one among `candidati`, or -1 (Annulla, or the close box).
    virtual int scegliTraPiu(const QString &linea, const QStringList &candidati) = 0;
    // "Riconoscimento formazione": no player fits; the index chosen in `lista` (the roster
    // players not recognised yet), or -1 to skip the line. `ferma` set: read no more lines.
    virtual int scegliNonRiconosciuto(const QString &linea, const QStringList &lista, bool &ferma) = 0;
};

// A line of a line-up text reduced to what names the player: no line ends, nothing in
// brackets, no digits or signs, upper case, a leading role marker ("P ", "D ", ...) dropped.
QString PulisciLineaFormazione(const QString &linea);

// Reads the text into the selected entry's line-up (cleared first) and reloads the entry. A
// mail's header lines, up to the first empty line, are passed over; a text without them
// should come with a first line of one character and an empty one (as a paste adds).
void RiconosciFormazioneDaTesto(ModelloFormazioni &modello, DialoghiRiconoscimento &dialoghi, const QString &testo);

// The paste's form of a clipboard text: a text that is no mail (no "RECEIVED:") gets the
// lines "*" and " " in front, so that all of it is read.
QString TestoIncollato(const QString &appunti);

// The fast insert, one key at a time.
class InserimentoVeloce
{
public:
    enum class Esito {
        Ambiguo,    // several players fit: the key goes on to the box
        Inserito,   // one fitted and was added (or refused by the insertion's checks)
        NonTrovato, // none fits: the box and the letters are emptied
    };
    // `tasto`: the typed character; '\b' for Backspace. `nome`: the player's name for the box.
    Esito tasto(ModelloFormazioni &modello, QChar tasto, QString &nome, qint32 &idGiocatore);
    const QString &prefisso() const { return m_prefisso; }

private:
    QString m_prefisso;
};

} // namespace qvr
