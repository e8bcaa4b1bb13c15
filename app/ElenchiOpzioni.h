#pragma once
// The fixed lists of the options window: compression choices with their codes, the MP3
// encoder presets, and the move of a folder out of the program folder.
#include <QList>
#include <QPair>
#include <QString>

#include <optional>

namespace qvr {

using VoceCodice = QPair<QString, qint16>;

// The entries of the backup and documents list, of the league export list and of the
// attachments list, in order, each with its compression code.
QList<VoceCodice> VociCompressioneBackup();
QList<VoceCodice> VociCompressioneEsportazione();
QList<VoceCodice> VociCompressioneAllegati();
// The entry of a stored code; -1 when none matches. With `livelliZlibSenzaMetodo` a stored
// 0 to 9 selects the zlib entry of that level (older files kept the bare level).
int PosizioneCodice(const QList<VoceCodice> &voci, qint16 codice, bool livelliZlibSenzaMetodo = false);

// The ten presets of the MP3 encoder: name and command-line switches.
QList<QPair<QString, QString>> PresetMP3();
// The preset whose switches the parameters are (blanks between them aside); -1 for switches
// of the user's own.
int PresetMP3Corrispondente(const QString &parametri);

// The folder check: a folder that lies inside the program folder moves, on the user's Yes,
// to the same sub-path under the data folder. nullopt when the folder is not inside it.
std::optional<QString> CartellaFuoriDalProgramma(const QString &cartella, const QString &cartellaProgramma,
                                                 const QString &cartellaDati);

} // namespace qvr
