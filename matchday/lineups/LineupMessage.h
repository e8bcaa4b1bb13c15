#pragma once
// The line-up message: a president writes the line-up of one team and match on another
// computer, sends it by mail (or as text), and the administrator's line-up window reads it
// back into the stored line-up. A readable part for people, then a code block that is all
// the reading looks at:
//
//     [LEGA]=<league file name>\ then [IDSQUADRA]=7\ [GIORNATADIA]=12\ [IDINCONTRO]=88\ and
//     [FRMCODE]=501R11-502R10-...-511R1-601-602\ (each value ends at its backslash)
//
// one code entry per row of the text list (eleven starter places, then the bench in order),
// "R" and the penalty order after a taker. The block has no integrity guard: the league, the
// Serie A matchday, the team-list entry and the order of compile times are what the reading
// checks, and a malformed block changes nothing.
#include <QDateTime>
#include <QString>

#include <functional>

namespace qvr {

class ModelloFormazioni;
struct VoceFormazioni;

struct MessaggioFormazione
{
    QString oggetto;
    QString testo;
};

inline const QString kErroreDecodifica = QStringLiteral(
    "La decodifica di una formazione non è avvenuta correttamente. Probabilmente il messaggio è stato modificato "
    "manualmente in maniera errata.");
inline const QString kMessaggioFuoriElenco = QStringLiteral(
    "Il messaggio contiene la formazione di una squadra o di un incontro che non è tra quelli di questa giornata: "
    "la formazione non è stata importata.");
// The compile time's format.
inline const QString kFormatoDataMessaggio = QStringLiteral("dd/MM/yyyy HH:mm:ss");

// The league file name as a message carries it: the league list's "data\Amici-08-2008.qvr"
// without its folder and extension.
QString NomeFileLegaMessaggio(const QString &fileLega);

// The message of the entry selected in the model, compiled at `ora`.
MessaggioFormazione ScriviMessaggioFormazione(const ModelloFormazioni &modello, const QDateTime &ora);
// The clipboard form: the subject and a warning in front of the message.
QString FormaAppuntiMessaggio(const MessaggioFormazione &messaggio);

// The message's file "formmsg.txt" in `cartella`: the clipboard form and a line end, in the
// Windows code page, any older file replaced. Returns the file's path; empty when it could
// not be written.
inline const QString kFileMessaggioFormazione = QStringLiteral("formmsg.txt");
QString SalvaFileMessaggio(const QString &cartella, const QString &appunti);

// Reads the first message out of any text and writes the line-up it carries for its entry.
// -3: another league; -1: another Serie A matchday; otherwise the index of the named entry,
// or 0 when none matched, a key is missing, the message is not newer than the last one
// applied to the entry, or it could not be read (told to the user). Nothing is written
// unless the league, the matchday and the entry all fit and the whole code reads.
// `ammessa`, when given, decides before any write whether the named entry may take it (the
// mail's sender among the team's addresses); a refused message gives 0 and writes nothing.
qint16 DecodificaMessaggioFormazione(ModelloFormazioni &modello, const QString &testo,
                                     const std::function<bool(const VoceFormazioni &)> &ammessa = {});

// True when the text holds a line-up code.
bool ContieneMessaggioFormazione(const QString &testo);

} // namespace qvr
